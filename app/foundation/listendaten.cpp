// The personal lists' file: reading, ordering and writing the lines, and the masks they keep.
#include "app/foundation/listendaten.h"

#include <algorithm>
#include <set>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"

namespace listen {

const char* const kNameUngueltig =
    "Die Listenbezeichnung darf die Zeichen '|', '°' und '~' nicht enthalten.\r\r"
    "Bitte geben Sie eine andere Bezeichnung an.";

String Datei(const String& KundePfad) { return KundePfad + "Konfiguration/Persönliche_Listen.txt"; }

std::vector<String> Laden(const String& Datei) {
  std::vector<String> zeilen;
  // A missing file is a normal state here, since Schreiben creates the file on demand.
  if (!FileExists(Datei)) return zeilen;
  TStringList sl;
  sl.LoadFromFile(Datei);
  for (int i = 0; i < sl.Count; ++i) {
    const String z = sl.Strings[i];
    if (!z.empty() && z[0] == '|') zeilen.push_back(z);
  }
  return zeilen;
}

std::vector<String> Ordnen(const std::vector<String>& Zeilen) {
  std::vector<String> out;
  std::set<String> gesehen;
  for (const String& z : Zeilen)
    if (!Trim(z).empty() && gesehen.insert(z).second) out.push_back(z);
  // Only exact duplicates were dropped above, so lines that AnsiCompareText holds equal may both
  // be present; the stable sort keeps them in their incoming order.
  std::stable_sort(out.begin(), out.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
  return out;
}

void Schreiben(const String& Datei, const std::vector<String>& Zeilen) {
  const String ordner = ExtractFilePath(Datei);
  // A bare file name has no folder part, so there is nothing to create.
  if (!ordner.empty() && !DirectoryExists(ordner)) ForceDirectories(ordner);
  TStringList sl;
  for (const String& z : Ordnen(Zeilen)) sl.Add(z);
  sl.SaveToFile(Datei);
}

// The search works on single bytes, so "°" is given as its CP1252 code B0.
bool NameErlaubt(const String& Name) { return Name.find_first_of("|\xB0~") == String::npos; }

String Angleichen(const String& Maske, int Felder) {
  // Maske "0203" with five fields gives "11010": field 1 is forced on, 2 and 3 become "1", and the
  // missing fifth counts as "0".
  String m;
  for (int i = 1; i <= Felder; ++i) {
    const char c = i <= static_cast<int>(Maske.size()) ? Maske[static_cast<size_t>(i - 1)] : '0';
    m += (i == 1 || (c >= '1' && c <= '9')) ? '1' : '0';
  }
  return m;
}

}  // namespace listen
