#pragma once
// The database editor's own functions of its database layer, beside the foundation's shared layer
// (app/foundation/datenbank/datenbank.h) that serves the editor with the same contracts: the table overview
// of the current database, the key filter of the input fields and the keyword case of statements.
#include "platform/vcl/core/types.h"

class TControl;
class TListBox;
class TRichEdit;

namespace dbeditor {

// Lists the tables of the current database. Modus 0: checks that the table names can be read,
// "db_ok"; 1: writes every table with its record and field count into `Log`, ""; any other mode
// does nothing and gives "". Anzeigen 1 first shows the connection parameters (password masked).
// Text names the call in the failure messages; Liste is accepted and not used. "db_error" without
// a connection, "sql_error" after a failure.
String DB_DBank_Lesen(int Modus, int Anzeigen, const String& Text, TRichEdit* Log, TListBox* Liste);

// The key filter of the input fields. Liste empty = zSonderAscii of the main window.
// Modus 0: 0 (key dropped) when Taste stands in the list, else Taste; 1: Taste when it stands in the
// list, else 0; 10 / 11: Taste in lower / upper case (Windows code page); any other mode: Taste.
// An empty list (after the default) passes every key.
char ASCII_Korrektur(int Modus, char Taste, const String& Liste);

// The statement with its SQL keywords (the list zSQLBefehle, the default list when that is empty)
// in upper case where they are written in lower case as whole words outside string literals and
// quoted names; trimmed. A one-line edit as Ziel takes the result. An empty statement gives "".
String SQL_Korrektur(int, int, const String& SQL, TControl* Ziel);

// The default keyword list of SQL_Korrektur.
inline constexpr const char* kSQLBefehle =
    "|SET|SELECT|FROM|INSERT|SHOW|DATABASE|ORDER|BY|LIMIT|WHERE|ALIAS|LIKE|BETWEEN|IN|LEFT|JOIN|ALTER|TABLE|"
    "CREATE|DELETE|DROP|VIEW|INTO|TRUNCATE|INDEX|";

}  // namespace dbeditor
