// The tenant hand-over file and the tenant information file: any file is read into lines, and each
// line is made into a device record as the insertion does (the fields the options empty are empty
// afterwards), and completes a tenant record.
#include <unistd.h>

#include "app/foundation/pipe.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Steuer s = fuzz::Teilen(data, size);
  const std::string pfad = fuzz::TempDatei(s.rest, ".dat");
  const std::vector<String> zeilen = mandanten::UebergabeLesen(pfad);
  const bool auftraege = s.wahl & 1, zubehoer = s.wahl & 2, bemerkung = s.wahl & 4, zustaendig = s.wahl & 8,
             historie = s.wahl & 16;
  // The tenant record completion looks through all lines for each: the first lines are enough.
  for (size_t i = 0; i < zeilen.size() && i < 200; ++i) {
    const String& zeile = zeilen[i];
    if (zeile.empty() || zeile[0] != '|') continue;
    DateiPipe(1, 1, zeile, "!!");
    const String satz = mandanten::UebergabeSatz(zeile, auftraege, zubehoer, bemerkung, zustaendig, historie);
    // An emptied field stays empty unless a restored line break moved the fields.
    if (satz.find_first_of("\r\n") == String::npos) {
      const std::pair<int, bool> leer[] = {
          {56, auftraege}, {57, zubehoer}, {58, bemerkung}, {59, zustaendig}, {60, historie}};
      for (const auto& [feld, an] : leer)
        if (an && !DateiPipe(1, feld, satz, "").empty()) fuzz::Verstoss("geleertes Feld nicht leer", satz);
    }
    DateiPipe(1, 61, satz, "");
    DateiPipe(2, 61, satz, "");
    mandanten::MitInfo("|velorin_6_test|", zeilen);
    mandanten::MitInfo(zeile, zeilen);
  }
  const std::vector<String> info = mandanten::InfoZeilen(pfad);
  if (info != zeilen) fuzz::Verstoss("Informationsdatei anders gelesen");
  unlink(pfad.c_str());
  return 0;
}
