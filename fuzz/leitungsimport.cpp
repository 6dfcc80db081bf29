// The line editor's import of ";"- or TAB-separated files: the text in the program's code page,
// the split into values and the row's working form filled with them, as the import button does.
// A file that is taken has no "|" in any value, so the row keeps its fields 1 and 2 and gets "-"
// as field 4.
#include "app/foundation/importtext.h"
#include "app/foundation/pipe.h"
#include "app/lines/leitungsdaten.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ImportText text = ImportTextLesen(std::string(fuzz::Text(data, size)));
  if (text.fehlerZeile > 0) {
    if (!text.text.empty()) fuzz::Verstoss("abgelehnter Text nicht leer", text.text);
    return 0;
  }
  const leitung::Import im = leitung::ImportLesen(leitung::ImportZeilen(text.text));
  if (im.fehlerZeile > 0 && !im.zeilen.empty()) fuzz::Verstoss("abgelehnte Datei mit Zeilen", im.fehler);
  if (!im.trennzeichen || im.fehlerZeile > 0) return 0;
  const String form = "|P001|Port 1|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|";
  for (const std::vector<String>& werte : im.zeilen) {
    for (const String& w : werte)
      if (w.find('|') != String::npos) fuzz::Verstoss("Wert mit Trennzeichen übernommen", w);
    const String zeile = leitung::ImportZeile(form, werte);
    if (DateiPipe(1, 1, zeile, "") != "P001" || DateiPipe(1, 2, zeile, "") != "Port 1" ||
        DateiPipe(1, 4, zeile, "") != "-")
      fuzz::Verstoss("Arbeitsform verschoben", zeile);
  }
  return 0;
}
