#pragma once
// The database layer: one connection to the current tenant database (frm1_sqlConnect1 of the
// program window) with one query (frm1_sqlQuery1), the text forms of query results,
// record write and delete by key columns, and a second short-lived connection to the server's
// database "mysql" for server users and databases.
//
// Every function reports its own failures (status log line, message box unless oCatchError) and
// returns its failure value; none lets an exception out. Values enter statements only as escaped
// literals or bound parameters; table and column names are quoted or checked.
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/zustand/verbindung.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

class TListBox;
class TRichEdit;
class TSQLConnection;
class TStringGrid;

// ---- Connection ------------------------------------------------------------------------------

// Opens the main connection when it is closed (true on success), closes it when it is open (false).
// Parameter: the connection parameter record "|driver|host|database|compress|login|encrypted|user|
// password|" (flags "-1"/"0"); empty = built from the main window's stored settings. Mode and flag
// are not evaluated.
bool DB_Connect(int Modus, int Flag, const String& Parameter);
// Mode 0: the main connection is open, after at most one reconnect through the connect handler.
// Mode 1: the second connection is open. Mode 5: the main connection is open (no reconnect, no
// message). Any other mode: true.
bool DB_ConnectPruefen(int Modus);
// Disconnects and reconnects by clicking the connect button twice, with Tag on the button each time.
bool DB_ConnectReset(int Tag, TButton* Button);

// Reads the connection settings of a kunde_db_editor.ini ([Datenbank] and [SQL]) into the program
// window's connection state; `Bankname` is the database when the file names none. The stored
// password is unscrambled (the installation's default when none is stored). `Fehlerschalter` is the
// row of the switch that turns the database error boxes off (oCatchError).
void DBEinstellungenLesen(const String& Datei, const String& Bankname,
                          const einstellung::Zeile<ConnectionState>& Fehlerschalter);

// The error switch as Velorin_6 and the scanner read it: [Datenbank] CatchError, default on. They
// only read it.
inline einstellung::Zeile<ConnectionState> CatchErrorZeile() {
  return einstellung::B<ConnectionState>("Datenbank", "CatchError", &ConnectionState::oCatchError, true, false);
}

// The installation's default database password: used when kunde_db_editor.ini holds none.
// One setting for the whole program; the connect handler reads it through this function.
String DBStandardPasswort();
void SetDBStandardPasswort(const String& Passwort);

// ---- Queries ---------------------------------------------------------------------------------

// Runs a SELECT on the main query and returns the DB result text of the mode:
//   0 (and unknown modes) summary "|rows|columns||";  1 trace listing into a rich edit;
//   2 / 22 row records (22 without the first column) into column 0 of a string grid;
//   3 column names into the header of a string grid;  4 first row as one line;
//   5 / 55 all rows as one text (55 without the first column);
//   56 / 57 row count + rows each ended by "NEXT_DATA:" (56 without the first column);
//   6 / 66 / 67 row records into a string list (67: first data column only);
//   10 / 11 column description (into a list box, or as text);  40 / 42 column names as one line.
// Failures: "db_fehler" (no connection), "sql_befehl?" (no statement), "sql_error" (also for a
// statement that does not only read: SELECT, SHOW, DESCRIBE, EXPLAIN, WITH, VALUES, TABLE; such a
// statement is never sent).
// Separator: empty = zImportTrenn; "TAB" = a tab character.
// The type name the column descriptions show ("String", "Smallint", "Integer", "Word", "Bool", "Float",
// "Date", "Time", "DateTime", "Memo", "Graphic", "WideString", "Variant", "TimeStamp", else "Unknown").
String DB_FeldTypname(TFieldType t);
// The column description of an open query's result into Felder, as mode 11 gives it: the lines of
// names, types, data sizes, numbers, indexes, the column count, index flags, sizes, NULL flags, the
// row count, the column count again and a "0" per column.
void DB_Spaltenbeschreibung(TSQLQuery* q, TListBox* Felder);
// The row record of an open query's current row as the grid and list modes give it: "|" + every
// column from `erste` to before `n`, each followed by "|", character 166 turned back into "\",
// trimmed; `Usv` also writes "USV_Notstrom" as "USV-Notstrom", as DB_TabelleLesen does (the
// editor's read-only run shows the stored text).
String DB_Zeilensatz(TSQLQuery* q, int erste, int n, bool Usv = true);
// The query a database call of the main connection runs on while it lives: the main query, unless
// a call before it still holds that one with its result open (a read whose progress window lets
// pending paints and timers run between its rows, and they read in turn). Such a nested call gets
// a query of its own on the same connection, so that it neither closes nor moves the result the
// outer call is reading. One per call; on the program's thread only.
class DB_Hauptabfrage {
 public:
  DB_Hauptabfrage();
  ~DB_Hauptabfrage();
  DB_Hauptabfrage(const DB_Hauptabfrage&) = delete;
  DB_Hauptabfrage& operator=(const DB_Hauptabfrage&) = delete;
  TSQLQuery* get() const { return q_; }

 private:
  TSQLQuery* q_ = nullptr;
  std::unique_ptr<TSQLQuery> eigen_;
  bool haelt_ = false;
};
String DB_TabelleLesen(int Modus, int Leise, const String& SQL, const String& Trenn, TObject* Ziel);
// The same with values bound to the "?" placeholders of SQL, one value per placeholder in order.
String DB_TabelleLesen(int Modus, int Leise, const String& SQL, const TParamValues& Werte, const String& Trenn,
                       TObject* Ziel);
// Runs a SELECT with values bound to its "?" placeholders on the main query and hands each row to
// `Zeile` as views of its columns (NULL: an empty view), valid during that call only; the values are
// the stored bytes (character 166 is not turned back into "\\"). Failures are reported as
// DB_TabelleLesen reports them; returns false on a failure or without connection. For callers that
// read many rows of a few columns and keep them in their own structures.
bool DB_ZeilenLesen(const String& SQL, const TParamValues& Werte, TRichEdit* Log,
                    const std::function<void(std::span<const std::string_view> Spalten)>& Zeile);
// Executes a statement without result rows (modes 1 to 3); 1 on success or when nothing ran, 0 on
// failure or without connection.
int DB_TabelleFunktionen(int Modus, const String& Name, const String& SQL, TRichEdit* Log);
// The same with values bound to the "?" placeholders of SQL, one value per placeholder in order.
int DB_TabelleFunktionen(int Modus, const String& Name, const String& SQL, const TParamValues& Werte, TRichEdit* Log);
// The same for one statement, reporting failures alike: the rows it changed (for UPDATE: rows whose
// values changed), -1 on failure or without connection.
int DB_Ausfuehren(const String& Name, const String& SQL, TRichEdit* Log);
// The text of the database layer's last failed statement or connect (the server's message with its
// number, as the exception carried it), for a caller that names the reason in its own box or page;
// DB_FehlerMerken sets it (empty: clears it before a call whose failure the caller reports).
String DB_LetzterFehler();
void DB_FehlerMerken(const String& Text);
// The box of a failed read, unless oCatchError: "Form1 -> SQL Fehler!\r\rSQL: " + Gezeigt captioned
// "FunktionDatenbank::DB_TabelleLesen", through the program window (DatenMelden). Both read paths
// show it: DB_TabelleLesen and DB_ZeilenLesen with the statement as it may be shown (passwords masked,
// cut short), the editor's read-only run (NurLesendLesen) with the statement as typed.
void DB_LesefehlerMelden(const String& Gezeigt);

// ---- Records ---------------------------------------------------------------------------------

// Mode 1: update the row with the record's key values, or insert it; mode 101: insert; mode 5:
// delete the row with these key values. Key: one column name (value = field 1) or a pipe record of
// up to 10 leading key columns. Result 1 on success (other modes: 1), 0 on failure, without
// connection, or when the record's field count differs from the table's data columns; mode 101
// gives kDB_Vorhanden and writes nothing when a unique key of the table (the name) is taken.
int DB_RecordFunktion(int Modus, int Leise, const String& Tabelle, const String& FNamen, const String& Daten,
                      TRichEdit* Log);

// A record lock that guards writes and deletes: the column that holds the lock text, and the test
// whether a text lets this workstation write (an empty column is tested like any text).
struct DB_Sperre {
  String Spalte;
  std::function<bool(const String& Text)> Frei;
  // The row's lock as the caller read it before in the same run (`Da`: the row was there): the
  // first attempt tests this text instead of reading the row again, so that a bulk write that
  // knows the lock sends one statement per record. The statement's condition still decides; a
  // delete looks again for a row the caller did not find.
  bool Gelesen = false;
  bool Da = false;
  String Text = String();
};
// Result of DB_RecordFunktion when the lock refused the write or delete: nothing was written.
constexpr int kDB_Gesperrt = 2;
// Result of DB_RecordFunktion mode 101 when a row of that unique key exists: nothing was written.
constexpr int kDB_Vorhanden = 3;
// Modes 1 and 5 guarded by a lock: the write or delete applies only while the row's lock column
// still holds the text that was tested (one conditional statement, decided by the changed-row
// count; a row changed in between is tested again). A row whose lock `Sperre.Frei` refuses gives
// kDB_Gesperrt and is left as it is; a row that is not there is inserted (mode 1) or counts as
// deleted (mode 5).
int DB_RecordFunktion(int Modus, int Leise, const String& Tabelle, const String& FNamen, const String& Daten,
                      TRichEdit* Log, const DB_Sperre& Sperre);

// Either form with statements that belong to the write (a journal row): START TRANSACTION, the
// write, each statement of `Dazu` in turn, COMMIT, so that the write and its statements make one
// transaction (one write set on a cluster). When the server rolls the transaction back for a
// conflict (1213: a deadlock, or a write set that lost certification), the whole of it runs once
// more; a second conflict is reported as a failure. A statement of `Dazu` that fails on its own is
// undone alone and the write goes on: `DazuOk` (when given) tells per statement whether it was
// committed. A write that gives anything but 1 is rolled back with its statements. `Sperre` null:
// the unguarded form. Not for a caller with a transaction of its own open (its START TRANSACTION
// would commit that one).
int DB_RecordFunktion(int Modus, int Leise, const String& Tabelle, const String& FNamen, const String& Daten,
                      TRichEdit* Log, const DB_Sperre* Sperre, const std::vector<String>& Dazu,
                      std::vector<char>* DazuOk);

// Test seam: called in the transaction of DB_RecordFunktion with `Dazu` once the write and its
// statements ran, before the COMMIT. Empty = nothing.
void DB_SetVorDemCommit(std::function<void()> f);

// Keeps the column list DB_RecordFunktion reads while it lives (a bulk write reads it once instead
// of once per record), starting and ending with an empty cache, so that no list outlives the run.
class DB_SpaltenMerken {
 public:
  DB_SpaltenMerken();
  ~DB_SpaltenMerken();
  DB_SpaltenMerken(const DB_SpaltenMerken&) = delete;
  DB_SpaltenMerken& operator=(const DB_SpaltenMerken&) = delete;

 private:
  bool vorher_ = false;
};

// ---- Server users and databases ----------------------------------------------------------------

// Opens the second connection (to "mysql" unless the parameter record names another database) for
// one call: mode 1 rows into a string grid, mode 2 a statement without rows, mode 3 first column into
// a list box (every row). Empty statement: true without connecting.
bool DB_BenutzerFunktionen(int Modus, const String& Parameter, const String& SQL, TObject* Ziel, TRichEdit* Log);
