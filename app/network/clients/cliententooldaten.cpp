// The client tool's data functions.
#include "app/network/clients/cliententooldaten.h"

#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"

namespace cliententool {

const char* const kPlatzhalter = "|?|?|?|?|?|?|?|?|";
const char* const kTitel = "|Nr.|Client-PC|Aktiver Benutzer|Online seit|Version|Reserve|Programmpfad|Updatepfad||";

String Zeilensatz(int r, const String& Satz) {
  String s = "|" + IntToStr(r) + Satz;
  for (int f : {7, 8}) s = DateiPipe(2, f, s, LowerCase(DateiPipe(1, f, s, "")));
  return s;
}

int Minuten(int Wert) { return Wert == 0 || Wert > 15 || Wert < 0 ? 5 : Wert; }

String Benutzer(const String& Eintrag) {
  String u = Trim(Eintrag);
  if (u.size() >= 2 && u.front() == '[' && u.back() == ']') u = u.substr(1, u.size() - 2);
  return u == "." || u == ".." ? String() : u;
}

String Updateordner(const String& UserPfad, const String& User, String& Teil) {
  Teil = User;
  const String ordner = UserPfad + User + "\\Velorin_6\\Update\\";
  if (DirectoryExists(ordner)) return ordner;
  Teil = User + "\\Quarvo\\";
  return UserPfad + User + "\\Quarvo\\Velorin_6\\Update\\";
}

String KundeIni(const String& UserPfad, const String& User) {
  const String datei = UserPfad + User + "\\Velorin_6\\Kunde\\kunde.ini";
  return FileExists(datei) ? datei : UserPfad + User + "\\Quarvo\\Velorin_6\\Kunde\\kunde.ini";
}

std::vector<String> Berichtzeilen(const std::vector<String>& Zeilen, bool NurNetzwerk) {
  std::vector<String> aus;
  bool drin = false;
  for (const String& z : Zeilen) {
    const String zeile = StringReplace(z, "=", "\t", rfReplaceAll);
    if (LowerCase(zeile).find("[netzwerk]") != String::npos) drin = true;
    if (drin || !NurNetzwerk) {
      aus.push_back(zeile);
      if (Trim(zeile).empty()) drin = false;
    }
  }
  return aus;
}

std::vector<String> Updatedateien(const std::vector<String>& Zeilen) {
  std::vector<String> namen;
  for (const String& z : Zeilen) {
    if (Trim(z).empty()) continue;
    const String n = Trim(DateiPipe(1, 1, z, ""));
    if (!n.empty()) namen.push_back(n);
  }
  return namen;
}

}  // namespace cliententool
