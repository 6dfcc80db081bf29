#pragma once
// The editor's read-only statements (records page, SQL search, export page): a statement typed by
// the user is sent only when its text is one SELECT, and then runs once inside a read-only
// transaction that is rolled back, so neither its text nor the functions it calls can change data.
#include <functional>
#include <vector>

#include "app/dbeditor/nurlesen/nurlesenpruefung.h"
#include "platform/vcl/core/types.h"

class TListBox;
class TRichEdit;
class TSQLQuery;
class TStringGrid;

namespace dbeditor {

// The refusal box of the records page, the export page and the SQL search: the SELECT message
// naming Tabelle between Hochkomma, "\r\r=> " and Grund (NurLesenGrund); Gefiltert adds that the
// mask's key filter dropped typed characters.
String NurLesenMeldung(const String& Grund, const String& Tabelle, const String& Hochkomma, bool Gefiltert);

// Runs SQL on the main connection once inside START TRANSACTION READ ONLY ... ROLLBACK and hands
// the open result to `Ergebnis` (called once, inside the transaction). A statement the text check
// refuses is never sent. The server ends the statement one second before the connection's read
// time-out (SET STATEMENT max_statement_time), so the session stays; the rows are read one by one
// and at most the editor's row limit ([SQL] ZeilenGrenze) of them kept, and only whole rows within
// its byte limit ([SQL] ByteGrenze): a longer result is cut and its statement ended on the server.
// After the rollback the session's named locks are released (a stored function may have taken
// one). Results: "|records|columns||", "|records|columns|1|" when the row limit cut the result,
// "|records|columns|2|" when the byte limit did (NurLesenAbgeschnitten); "db_fehler" without connection;
// "sql_befehl?" for an empty statement; "sql_error" when refused or failed (logged in red into
// the status log; a failure of the server also in the box "Form1 -> SQL Fehler!" unless error
// boxes are off).
String NurLesendLesen(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis);

// The records page's and the SQL search's form: the column description into Felder (the layout
// of DB_TabelleLesen mode 11: names, types, sizes, numbers, indexes, count, ...) and the records
// into Grid (mode 2: column count = columns + 1, row r's record "|" + values + "|" in column 0,
// at least two rows). Either target may be null.
String NurLesendLesen(const String& SQL, TListBox* Felder, TStringGrid* Grid);

// True for a result of NurLesendLesen that the row or the byte limit cut.
bool NurLesenAbgeschnitten(const String& Ergebnis);
// The words a status line adds for such a result, naming the limit that cut ("" otherwise).
String NurLesenGrenzeText(const String& Ergebnis);

// After a connect: true when the connection's account holds the FILE privilege (the only one that
// lets a SELECT read or write the server's files). The first time in a run that it does, a line
// in the status log says so. False without connection or when the grants cannot be read.
bool DateiRechtMelden();
namespace nurlesen {
// Whether the grant lines of SHOW GRANTS give FILE on *.* (FILE or ALL PRIVILEGES).
bool DateiRecht(const std::vector<String>& Grants);
}  // namespace nurlesen

// The parts of a statement mask around its table (the records and export pages put the chosen
// table in): everything up to and with "FROM ", and everything after the name that follows it;
// false when the mask has no "FROM ".
bool MaskeTeilen(const String& Maske, String& Vorne, String& Hinten);

namespace nurlesen {
// The run without the text check: only the server's read-only transaction guards it. For the
// tests that show the transaction stops what the text check would have refused.
String OhneTextpruefung(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis);
}  // namespace nurlesen

}  // namespace dbeditor
