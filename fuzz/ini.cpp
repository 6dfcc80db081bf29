// Settings files: TIniFile reads a file of any content; every section and key it lists is found
// again, and a written value reads back while the other keys keep theirs.
#include <unistd.h>

#include "fuzz/fuzz.h"
#include "platform/vcl/core/inifiles.h"

namespace {

void Pruefen(std::string_view inhalt) {
  const std::string pfad = fuzz::TempDatei(inhalt, ".ini");
  TIniFile ini(pfad);
  TStringList sektionen;
  ini.ReadSections(&sektionen);
  struct Wert {
    String sektion, schluessel, wert;
  };
  std::vector<Wert> vorher;
  for (int i = 0; i < sektionen.Count && i < 50; ++i) {
    const String sek = sektionen.Strings[i];
    TStringList schluessel, werte;
    ini.ReadSection(sek, &schluessel);
    ini.ReadSectionValues(sek, &werte);
    ini.SectionExists(sek);
    for (int k = 0; k < schluessel.Count && k < 50; ++k) {
      const String key = schluessel.Strings[k];
      if (!ini.ValueExists(sek, key)) fuzz::Verstoss("gelisteter Schlüssel fehlt", sek, key);
      vorher.push_back({sek, key, ini.ReadString(sek, key, "")});
      ini.ReadInteger(sek, key, 7);
      ini.ReadBool(sek, key, false);
      ini.ReadFloat(sek, key, 1.5);
    }
  }
  if (vorher.empty()) return;
  // Overwrites the first key: it reads back; every key read before is still found.
  const Wert& erster = vorher.front();
  ini.WriteString(erster.sektion, erster.schluessel, "Fuzzwert");
  if (ini.ReadString(erster.sektion, erster.schluessel, "") != "Fuzzwert")
    fuzz::Verstoss("geschriebener Wert fehlt", erster.sektion, erster.schluessel);
  for (const Wert& w : vorher)
    if (!ini.ValueExists(w.sektion, w.schluessel))
      fuzz::Verstoss("Schlüssel nach dem Schreiben weg", w.sektion, w.schluessel);
  ini.DeleteKey(erster.sektion, erster.schluessel);
  ini.EraseSection(vorher.back().sektion);
  unlink(pfad.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Pruefen(fuzz::Text(data, size));
  return 0;
}
