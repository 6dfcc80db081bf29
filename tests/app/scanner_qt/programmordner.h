#pragma once
// The program folder the scanner's screen tests start the program in: the sample options file, the
// users (stored coded, Admin remembered, no login at each start) and the desktop's settings folder
// inside it; the fixture's base makes the folder and sets it as the program's folder and path.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/foundation/rechte.h"
#include "platform/vcl/core/classes.h"

namespace scannertest {

// Fills the test folder `Dir` (made by the fixture, which also makes it the program folder) as
// the program folder: `Benutzer` holds one record "|name|password|rights|last login||" per user.
// The desktop's settings go to Dir/xdg until DesktopOrdnerZurueck().
inline void ProgrammordnerFuellen(const std::filesystem::path& Dir, const std::vector<String>& Benutzer) {
  std::filesystem::create_directories(Dir / "Kunde" / "Konfiguration");
  setenv("XDG_CONFIG_HOME", (Dir / "xdg").c_str(), 1);
  std::filesystem::copy_file(
      std::filesystem::path(VELORIN_FIXTURES) / ".." / ".." / "data" / "Optionen_Zarazuderud.dat",
      Dir / "Kunde" / "Konfiguration" / "Optionen_Zarazuderud.dat");
  TStringList liste;
  for (const String& b : Benutzer) liste.Add(Codierer(2, kCodiererBenutzer, b));
  liste.SaveToFile((Dir / "Kunde" / "Konfiguration" / "benutzer.ini").string());
  std::ofstream((Dir / "Kunde" / "kunde_Zarazuderud.ini").string(), std::ios::binary)
      << "[Allgemein]\r\nPasswort=0\r\n[Benutzer]\r\nAktuell=|Admin|||||\r\n";
}

inline void DesktopOrdnerZurueck() { unsetenv("XDG_CONFIG_HOME"); }

}  // namespace scannertest
