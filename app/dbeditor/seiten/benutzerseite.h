#pragma once
// The "DB Benutzer" page of the database editor: the server's accounts (user name and host) read
// from its user table over the second connection. The page only reads; the stored password hash is
// never selected.
#include "platform/vcl/core/types.h"

namespace dbeditor {

// The title record of the account grid.
inline constexpr const char* kBenutzerTitel = "|Nr.|Benutzername|Host|Password|?|?|";

// The statement that reads the accounts of Tabelle in Datenbank: user name and host only, both names
// in backticks. "" when a name is no valid name (1 to 64 characters, no NUL, no blank at the end).
String SqlBenutzerLesen(const String& Datenbank, const String& Tabelle);

}  // namespace dbeditor
