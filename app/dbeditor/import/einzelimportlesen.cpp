// The single-file import's reading: the file's text split at the separator by libcsv into
// records of a fixed number of columns, and the checks of the column names.
#include <csv.h>

#include <cstring>
#include <unordered_map>

#include "app/dbeditor/import/einzelimport.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace dbeditor {

namespace einzelimport {

namespace {

// libcsv's parser states (csv.h keeps them private): a field has begun.
constexpr int kFeldBegonnen = 2;

struct Leser {
  int Trenner = 0;
  int Spalten = 0;
  bool Pipe = false;
  int Start = 1;  // line of the record being read
  // The values of the record being read: only those that can become columns are kept; of the
  // others only their number and whether one is not empty.
  std::vector<String> Werte;
  size_t Anzahl = 0;      // values read
  size_t BisLetzter = 0;  // values up to the last one that is not empty
  bool Ueberzaehlig = false;
  Gelesen* Ergebnis = nullptr;
};

void WertGelesen(void* s, size_t n, void* d) {
  auto* l = static_cast<Leser*>(d);
  const size_t behalten = static_cast<size_t>(l->Spalten) + (l->Pipe ? 1 : 0);
  if (l->Anzahl++ < behalten)
    l->Werte.emplace_back(s ? static_cast<const char*>(s) : "", s ? n : 0);
  else if (s && n > 0)
    l->Ueberzaehlig = true;
  if (s && n > 0) l->BisLetzter = l->Anzahl;
}

void SatzGelesen(int, void* d) {
  auto* l = static_cast<Leser*>(d);
  Gelesen& e = *l->Ergebnis;
  std::vector<String> werte = std::move(l->Werte);
  const size_t anzahl = l->BisLetzter;
  const bool ueberzaehlig = l->Ueberzaehlig;
  l->Werte.clear();
  l->Anzahl = l->BisLetzter = 0;
  l->Ueberzaehlig = false;
  if (e.FehlerZeile) return;
  // A pipe record's text before its first "|" is no value.
  if (l->Pipe && !werte.empty()) werte.erase(werte.begin());
  const size_t n = anzahl - (l->Pipe && anzahl > 0 ? 1 : 0);
  bool zuviel = ueberzaehlig;
  for (size_t i = static_cast<size_t>(l->Spalten); i < werte.size(); ++i) zuviel |= !werte[i].empty();
  if (zuviel && l->Spalten > 0) {
    e.FehlerZeile = l->Start;
    e.Grund = n > static_cast<size_t>(kSpaltenHoechstens)
                  ? SpaltenZuViele(static_cast<long long>(n))
                  : "mehr Werte (" + IntToStr(static_cast<int>(n)) + ") als Spalten (" + IntToStr(l->Spalten) + ")";
    return;
  }
  werte.resize(l->Spalten);
  for (String& w : werte)
    for (char& c : w) {
      if (c == '\x8F')
        c = '\r';
      else if (c == '\x90')
        c = '\n';
    }
  e.Saetze.push_back({l->Start, std::move(werte)});
}

// One physical line of the text: its content and the line break that ends it (may be empty).
struct Zeile {
  std::string_view Inhalt, Umbruch;
};
Zeile NaechsteZeile(std::string_view t, size_t& pos) {
  const size_t a = pos;
  size_t e = a;
  while (e < t.size() && t[e] != '\n' && t[e] != '\r') ++e;
  size_t b = e;
  if (b < t.size()) b += (t[b] == '\r' && b + 1 < t.size() && t[b + 1] == '\n') ? 2 : 1;
  pos = b;
  return {t.substr(a, e - a), t.substr(e, b - e)};
}

int ZeileBei(std::string_view t, size_t Stelle) {
  int nr = 0;
  for (size_t pos = 0; pos < t.size();) {
    ++nr;
    NaechsteZeile(t, pos);
    if (pos > Stelle) return nr;
  }
  return nr + 1;
}

}  // namespace

int TrennerErmitteln(std::string_view ErsteZeile) {
  for (const char c : {'\t', '|', ';', ','})
    if (ErsteZeile.find(c) != std::string_view::npos) return static_cast<unsigned char>(c);
  return 0;
}

std::vector<String> Spaltennamen(const std::vector<String>& Titel, int Spalten) {
  static const char* const kErsetzen[][2] = {{" ", "_"},  {"ö", "oe"}, {"ä", "ae"}, {"ü", "ue"},
                                             {"Ö", "OE"}, {"Ä", "AE"}, {"Ü", "UE"}, {"ß", "ss"},
                                             {"`", ""},   {"´", ""},   {"/", ""}};
  std::vector<String> namen;
  for (int i = 1; i <= Spalten; ++i) {
    String n = i <= static_cast<int>(Titel.size()) ? Titel[i - 1] : String();
    for (const auto& [alt, neu] : kErsetzen) n = StringReplace(n, alt, neu, rfReplaceAll);
    n = Trim(n);
    namen.push_back(n.empty() ? "Feld_" + IntToStr(i) : n);
  }
  return namen;
}

String SpaltennamenFehler(const std::vector<String>& Namen) {
  // Names that compare equal have the same first collation level: each name is compared only with
  // the names of its own level.
  std::unordered_map<String, std::vector<const String*>> gesehen;
  static const String kSchluessel = "FELD_ID";
  gesehen[AnsiPrimaryKey(kSchluessel)].push_back(&kSchluessel);
  for (const String& n : Namen) {
    if (n.size() > 64) return "Spaltenname >" + n + "< ist länger als 64 Zeichen";
    std::vector<const String*>& gleich = gesehen[AnsiPrimaryKey(n)];
    for (const String* g : gleich)
      if (AnsiSameText(*g, n)) return "Spaltenname >" + n + "< kommt doppelt vor";
    gleich.push_back(&n);
  }
  return String();
}

String SpaltenZuViele(long long Anzahl) {
  return IntToStr(Anzahl) + " Spalten: eine Tabelle nimmt höchstens " + IntToStr(kSpaltenHoechstens) +
         " Spalten neben FELD_ID";
}

Gelesen Lesen(std::string_view Text, int Trenner, int Spalten) {
  Gelesen e;
  if (const void* nul = std::memchr(Text.data(), 0, Text.size())) {
    e.FehlerZeile = ZeileBei(Text, static_cast<size_t>(static_cast<const char*>(nul) - Text.data()));
    e.Grund = "NUL-Zeichen in der Zeile";
    return e;
  }
  Leser l;
  l.Trenner = Trenner;
  l.Spalten = Spalten < 0 ? 0 : Spalten;
  l.Pipe = Trenner == '|';
  l.Ergebnis = &e;
  csv_parser p{};
  csv_init(&p, CSV_REPALL_NL);
  csv_set_delim(&p, static_cast<unsigned char>(Trenner));
  // Blanks around an unquoted value go; a tab only when it does not separate.
  static int tabTrennt = 0;
  tabTrennt = Trenner == '\t';
  csv_set_space_func(&p, [](unsigned char c) { return static_cast<int>(c == ' ' || (c == '\t' && !tabTrennt)); });
  int nr = 0;
  for (size_t pos = 0; pos < Text.size() && !e.FehlerZeile;) {
    const Zeile z = NaechsteZeile(Text, pos);
    ++nr;
    const bool neu = p.pstate == 0;
    if (neu) l.Start = nr;
    if (neu && l.Pipe && (z.Inhalt.empty() || z.Inhalt[0] != '|')) csv_parse(&p, "|", 1, WertGelesen, SatzGelesen, &l);
    csv_parse(&p, z.Inhalt.data(), z.Inhalt.size(), WertGelesen, SatzGelesen, &l);
    // Inside a quoted value the line break is part of the value; else it ends the record.
    if (p.pstate == kFeldBegonnen && p.quoted)
      csv_parse(&p, z.Umbruch.data(), z.Umbruch.size(), WertGelesen, SatzGelesen, &l);
    else
      csv_parse(&p, "\n", 1, WertGelesen, SatzGelesen, &l);
  }
  if (!e.FehlerZeile && p.pstate == kFeldBegonnen && p.quoted) {
    e.FehlerZeile = l.Start;
    e.Grund = "Anführungszeichen nicht geschlossen";
  }
  csv_fini(&p, WertGelesen, SatzGelesen, &l);
  csv_free(&p);
  if (e.FehlerZeile) e.Saetze.clear();
  return e;
}

String FehlerMeldung(int Zeile, const String& Grund) {
  return "Importdatei fehlerhaft, es wurde nichts importiert.\r\r=> " +
         (Zeile > 0 ? "Zeile " + IntToStr(Zeile) + ": " : String()) + Grund;
}

}  // namespace einzelimport

}  // namespace dbeditor
