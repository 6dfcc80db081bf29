// Helper of tools/run-demo: turns the demo's secrets into the stored forms the main program reads.
//   velorin_demo_secrets dbpasswort           stdin: database password -> [Datenbank] Passwort value
//   velorin_demo_secrets benutzer NAME RECHTE stdin: login password    -> one line of "benutzer.ini"
//   velorin_demo_secrets aktuell NAME RECHTE                           -> [Benutzer] Aktuell value
// Secrets come on stdin, so that they never show in a process list. The result goes to stdout without
// a line end. Exit code 1 when the stored form would not survive an INI or text line (blanks and
// control characters at either end are trimmed when read): the caller then picks another password.
#include <iostream>
#include <iterator>
#include <string>

#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "common/passwords.h"

namespace {

bool Uebersteht(const String& s) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; };
  return !s.empty() && !blank(s.front()) && !blank(s.back());
}

String Eingabe() {
  std::string s((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

int Ausgabe(const String& s) {
  if (!Uebersteht(s)) return 1;
  std::cout << s;
  return 0;
}

int Nutzung() {
  std::cerr << "usage: velorin_demo_secrets dbpasswort | benutzer NAME RECHTE | aktuell NAME RECHTE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Nutzung();
  const std::string mode = argv[1];
  try {
    if (mode == "dbpasswort" && argc == 2) {
      const String pw = Eingabe();
      if (pw.empty()) return Nutzung();
      return Ausgabe(Codierer(2, kCodiererDBPasswort, pw));
    }
    if ((mode == "benutzer" || mode == "aktuell") && argc == 4) {
      const String name = argv[2], rechte = argv[3];
      if (name.find('|') != String::npos || rechte.find('|') != String::npos) return Nutzung();
      // User record: name, password hash (empty in the remembered record), rights, time stamp of
      // the last change, time stamp of the last login.
      const String hash = mode == "benutzer" ? passwords::Hash(Eingabe()) : String();
      const String record = "|" + name + "|" + hash + "|" + rechte + "|" + ZeitStempel(12, "") + "||";
      return Ausgabe(Codierer(2, kCodiererBenutzer, record));
    }
  } catch (const std::exception& e) {
    std::cerr << "velorin_demo_secrets: " << e.what() << "\n";
    return 3;
  }
  return Nutzung();
}
