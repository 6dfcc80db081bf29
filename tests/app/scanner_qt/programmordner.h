#pragma once
// The program folder the scanner's screen tests start the program in: the sample options file, the
// users (stored coded, Admin remembered, no login at each start), the program's folder and path,
// and the desktop's settings folder inside it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/foundation/rights.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/paths.h"

namespace scannertest {

// `Benutzer`: one record "|name|password|rights|last login||" per user.
inline void ProgrammordnerAnlegen(const std::filesystem::path& Dir, const std::vector<String>& Benutzer) {
  std::filesystem::remove_all(Dir);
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
  SetProgramFolderForTests(Dir.string() + "/");
  SetParamsForTests({Dir.string() + "/Ternwick_Zarazuderud"});
}

// The folder removed and what ProgrammordnerAnlegen set undone.
inline void ProgrammordnerEntfernen(const std::filesystem::path& Dir) {
  SetProgramFolderForTests("");
  SetParamsForTests({});
  unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(Dir);
}

}  // namespace scannertest
