#pragma once
// The editor's read-only statements (records page, SQL search, export page): a statement typed by
// the user is sent only when its text is one SELECT, and then runs once inside a read-only
// transaction that is rolled back, so neither its text nor the functions it calls can change data.
#include <functional>

#include "platform/vcl/core/types.h"

class TListBox;
class TRichEdit;
class TSQLQuery;
class TStringGrid;

namespace dbeditor {

// The text check: empty when SQL is one statement whose first keyword after blanks and plain
// comments is SELECT (upper case, as the keyword correction writes it), with no executable comment
// ("/*!", "/*M!"), no INTO and no ";" but a final one outside literals, quoted names and comments;
// otherwise the reason it is refused.
String NurLesenGrund(const String& SQL);
inline bool NurLesenErlaubt(const String& SQL) { return NurLesenGrund(SQL).empty(); }

// Runs SQL on the main connection once inside START TRANSACTION READ ONLY ... ROLLBACK and hands
// the open result to `Ergebnis` (called once, inside the transaction). A statement the text check
// refuses is never sent. Results: "|records|columns||"; "db_fehler" without connection;
// "sql_befehl?" for an empty statement; "sql_error" when refused or failed (logged in red into
// the status log; a failure of the server also in the box "Form1 -> SQL Fehler!" unless error
// boxes are off).
String NurLesendLesen(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis);

// The records page's and the SQL search's form: the column description into Felder (the layout
// of DB_TabelleLesen mode 11: names, types, sizes, numbers, indexes, count, ...) and the records
// into Grid (mode 2: column count = columns + 1, row r's record "|" + values + "|" in column 0,
// at least two rows). Either target may be null.
String NurLesendLesen(const String& SQL, TListBox* Felder, TStringGrid* Grid);

namespace nurlesen {
// The run without the text check: only the server's read-only transaction guards it. For the
// tests that show the transaction stops what the text check would have refused.
String OhneTextpruefung(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis);
}  // namespace nurlesen

}  // namespace dbeditor
