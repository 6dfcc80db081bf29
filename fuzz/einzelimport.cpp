// The database editor's single-file import: any file in the program's code page, its separator
// detected or given, read by libcsv into records of a fixed number of columns, the first record
// made into column names and checked. A taken file has records of exactly the columns' values; a
// refused one has none and names a line of the file; the names check finds a name twice exactly
// when a comparison of every pair does.
#include <algorithm>

#include "app/dbeditor/import/einzelimport.h"
#include "app/foundation/importtext.h"
#include "fuzz/fuzz.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

using namespace dbeditor::einzelimport;

namespace {

// The names check by comparing every pair (the key column FELD_ID first).
bool NamenFehlerPaarweise(const std::vector<String>& namen) {
  std::vector<String> alle{"FELD_ID"};
  alle.insert(alle.end(), namen.begin(), namen.end());
  for (size_t i = 0; i < alle.size(); ++i) {
    if (alle[i].size() > 64) return true;
    for (size_t k = 0; k < i; ++k)
      if (AnsiSameText(alle[i], alle[k])) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Steuer s = fuzz::Teilen(data, size);
  // The steering byte: the separator (detected, TAB, ",", ";" or "|") and the number of columns.
  static const int kTrenner[] = {0, '\t', ',', ';', '|'};
  int trenner = kTrenner[(s.wahl >> 5) % 5];
  const int spalten = s.wahl & 31;
  const ImportText text = ImportTextLesen(std::string(s.rest));
  if (text.fehlerZeile > 0) {
    if (!text.text.empty()) fuzz::Verstoss("abgelehnter Text nicht leer", text.text);
    return 0;
  }
  const std::string_view t = text.text;
  if (trenner == 0) trenner = TrennerErmitteln(t.substr(0, t.find_first_of("\r\n")));
  if (trenner == 0) return 0;
  const Gelesen g = Lesen(t, trenner, spalten);
  const int zeilen = static_cast<int>(std::count(t.begin(), t.end(), '\n') + std::count(t.begin(), t.end(), '\r')) + 1;
  if (g.FehlerZeile != 0) {
    if (!g.Saetze.empty()) fuzz::Verstoss("abgelehnte Datei mit Sätzen", g.Grund);
    if (g.FehlerZeile < 1 || g.FehlerZeile > zeilen || g.Grund.empty())
      fuzz::Verstoss("Ablehnung ohne Zeile der Datei", IntToStr(g.FehlerZeile), g.Grund);
    return 0;
  }
  int vorige = 0;
  for (const Datensatz& d : g.Saetze) {
    if (static_cast<int>(d.Werte.size()) != spalten) fuzz::Verstoss("Satz mit anderer Spaltenzahl", IntToStr(d.Zeile));
    if (d.Zeile <= vorige || d.Zeile > zeilen) fuzz::Verstoss("Zeilennummer außer der Reihe", IntToStr(d.Zeile));
    vorige = d.Zeile;
    for (const String& w : d.Werte)
      if (w.find_first_of("\x8F\x90") != String::npos) fuzz::Verstoss("143 oder 144 im Wert", w);
  }
  const std::vector<String> namen = Spaltennamen(g.Saetze.empty() ? std::vector<String>{} : g.Saetze[0].Werte, spalten);
  if (static_cast<int>(namen.size()) != spalten) fuzz::Verstoss("Spaltennamen fehlen");
  for (const String& n : namen)
    if (n.empty() || n.find_first_of(" `\xB4/") != String::npos) fuzz::Verstoss("Spaltenname nicht ersetzt", n);
  if (SpaltennamenFehler(namen).empty() == NamenFehlerPaarweise(namen))
    fuzz::Verstoss("Namensprüfung weicht ab", SpaltennamenFehler(namen));
  return 0;
}
