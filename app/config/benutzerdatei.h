#pragma once
// The user file "benutzer.ini" of the program's configuration folder and the user list of the
// program window (frm1_slBenutzer): the login, the configuration dialog's users page and the user
// switch read and change it through these functions.
#include <functional>

#include "platform/vcl/core/classes.h"

// The user file of the program: its own file of the configuration folder while that exists (see
// ProgramWindow::EigeneBenutzerdatei), else "benutzer.ini" there. Loading, saving and the password
// change all use this one.
String Benutzerdatei();

// A stored user line as a record: trimmed, and unscrambled unless it starts with "|".
String BenutzerDatensatz(const String& Zeile);

// Index of the first record of the program's user list whose name (field 1, trimmed) equals Name
// byte for byte; -1 when there is none. Datensatz receives the unscrambled record.
int BenutzerSuchen(const String& Name, String* Datensatz = nullptr);

// Loads "benutzer.ini" of the program's configuration folder into its user list, sorted
// case-insensitively as the lines are stored, each scrambled line unscrambled in place. Without the
// file the list gets the two default users of the installation (nothing is written) and the result
// is false.
bool BenutzerDateiLaden();

// Replaces field 2 of one user's line in "benutzer.ini" of the configuration folder by Feld2. The
// file is read again first under the file's lock (held until the replacement), so that changes made
// meanwhile or at the same time by other workstations survive; only this
// user's line changes, every plain line is stored scrambled, and the file is replaced atomically
// with mode 0600. Without a file the program's user list is written. Throws when the file
// no longer holds the user or cannot be written.
void BenutzerDateiSchreiben(const String& Name, const String& Feld2);

// One change of "benutzer.ini" of the configuration folder beside other workstations: the file is
// read again (the program's user list when there is none), Aenderung changes its plain records
// and, unless it returns false, they are sorted case-insensitively and the file is replaced
// atomically with mode 0600, every line scrambled. Datensaetze receives the records written.
// Returns false when Aenderung refused the change (nothing written); throws when the file cannot be
// written.
bool BenutzerDateiAendern(const std::function<bool(TStringList&)>& Aenderung, TStringList& Datensaetze);

// The two users the user list gets when the user file "benutzer.ini" is missing, in this order:
// "Admin" with every right (100 times "1") and "Kunde" with every right but the administrator's
// ("0" and 99 times "1"), field 4 and 5 empty. Their initial passwords are settings of the
// installation: [Benutzer] StandardpasswortAdmin and StandardpasswortKunde of the program's settings
// file (zKundeIni), read when the user file is missing, "2847" and "5183" unless it sets others; they
// stand in the records in clear and are replaced by a hash at the first login.
String StandardBenutzerAdmin();
String StandardBenutzerKunde();
void SetStandardPasswoerter(const String& Admin, const String& Kunde);
