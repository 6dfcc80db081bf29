#pragma once
// The connection page "Konfiguration" of the database editor: the connection settings, their
// take-over into the settings file, the connect command, the server's database list, the connected
// database's table list and connection profiles (text files of ten lines in the profile folder).
#include "platform/vcl/core/types.h"

namespace dbeditor {

// The scrambler key of the password line of a profile (another key than the settings file's; its
// shifts keep a scrambled password free of NUL, CR and LF).
inline constexpr int kCodiererProfil = 0xF4;

// The lines of a profile file.
inline constexpr int kProfilZeilen = 10;

// One connection profile as its ten lines hold it.
struct Verbindungsprofil {
  String Art = "MySQL";
  String Host, Datenbank;
  bool LoginManu = false, Compress = false, StartProg = true, Encrypted = false;
  String Benutzer, Passwort, Hochkomma;
  bool operator==(const Verbindungsprofil&) const = default;
};

// The file text of a profile: ten lines ended by CR LF, flags "-1" / "0", user, password and quote
// trimmed, the password scrambled under the profile key.
String ProfilText(const Verbindungsprofil& Profil);
// A profile read back from its file text (missing lines are empty; a yes/no line that reads as
// neither gives its default: yes for line 5, no for lines 3, 4 and 6).
Verbindungsprofil ProfilLesen(const String& Text);
// A yes/no line: any number but 0 and "true" are yes, "0" and "false" no (any case); other texts
// give Standard.
bool ProfilJaNein(const String& Zeile, bool Standard);

// The password check of the take-over: both entries trimmed, at least 4 characters and equal.
bool PasswortGueltig(const String& Passwort1, const String& Passwort2);

// The example under the quote chooser.
String HochkommaBeispiel(const String& Hochkomma);

}  // namespace dbeditor
