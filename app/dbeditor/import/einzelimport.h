#pragma once
// The single-file import of the import page: a text file whose lines are split into columns at a
// separator becomes a table with one row per record. The whole file is read and checked before the
// server is touched; the rows go into a work table of the run's own that replaces the named table
// by one RENAME TABLE only when every row (or, with refused rows ignored, every row the server
// took) is in, so a failed import leaves the named table as it was. Two runs into one table: the
// last rename wins; it says that it replaced another run's table, and the run whose table was
// replaced after its rename says so too. Work tables left by killed runs go when provably orphaned.
//
// Reading: values are split at the separator with RFC 4180 quotes (a quoted value may hold the
// separator, doubled quotes and line breaks); blanks around an unquoted value are dropped. With
// the separator "|" a line is a pipe record: a line without a leading "|" is read as if it had one.
// The characters 143 and 144 (the exports' form of CR and LF inside a value) are read as CR and LF.
// A UTF-8 file is taken in the program's code page (ImportTextLesen); a character it cannot hold
// refuses the file with its line.
#include <cstdint>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"

class TButton;
class TComboBox;
class TProgressBar;
class TRichEdit;

namespace dbeditor {

namespace einzelimport {

// The separator of a first line: tab, "|", ";" or "," (in that order, the first that occurs);
// 0 when it holds none of them.
int TrennerErmitteln(std::string_view ErsteZeile);

// The column names of a title's values: blanks become "_", umlauts and "ß" two letters, "`", "´"
// and "/" are removed; an empty name is "Feld_" + its number.
std::vector<String> Spaltennamen(const std::vector<String>& Titel, int Spalten);
// Why the column names cannot be taken ("" when they can): a name twice (compared as the server
// compares column names, without regard to case; "FELD_ID" is the key column's) or longer than 64
// characters.
String SpaltennamenFehler(const std::vector<String>& Namen);

// The most columns a table takes beside its key FELD_ID (InnoDB: 1,017 columns in all), and why a
// file or a column count beyond it is refused, naming the count.
constexpr int kSpaltenHoechstens = 1016;
String SpaltenZuViele(long long Anzahl);

// The records of a file's text, each with the number of the line it starts on (from 1).
struct Datensatz {
  int Zeile = 0;
  std::vector<String> Werte;
};
struct Gelesen {
  std::vector<Datensatz> Saetze;
  int FehlerZeile = 0;  // 0: the text was read whole
  String Grund;         // why the line is refused
};
// Reads the text at the separator (a character code) for the number of columns: a record with
// fewer values is filled up with empty ones; a NUL byte, a quote left open at the end of the text,
// or a value beyond the columns that is not empty refuse the text at that line (a record of more
// values than a table takes names their number). An empty line is a record of empty values. Only
// the values that can become columns are kept.
Gelesen Lesen(std::string_view Text, int Trenner, int Spalten);

// The message of a refused file: the reason behind "=> ", with its line when Zeile > 0.
String FehlerMeldung(int Zeile, const String& Grund);

// The table's CREATE statement: the key FELD_ID, then each column as TEXT NOT NULL, InnoDB, latin1
// with the collation.
String SqlTabelle(const String& Tabelle, const std::vector<String>& Namen, const String& Kollation);

// Where a work table comes from: the run that made it, as the table's COMMENT holds it
// ("Einzelimport;" + token + ";" + node + ";" + connection id + ";" + start). The rows are written
// into the work table "_einzelimport_neu_" + token; the replaced table is set aside for a moment
// as "_einzelimport_alt_" + token. The token is random per run: connection ids are per node and
// begin anew when a server restarts. The table the work table becomes keeps the comment.
struct Herkunft {
  String Kennung;          // the run's token (16 hexadecimal digits)
  String Knoten;           // the server node (@@hostname)
  int64_t Verbindung = 0;  // the run's connection id on that node
  String Start;            // the run's start in the server's time, "YYYY-MM-DD HH:MM:SS"
};
String NeueKennung();
String Arbeitstabelle(const String& Kennung);
String Beiseitetabelle(const String& Kennung);
String Kommentar(const Herkunft& h);
bool KommentarLesen(const String& Text, Herkunft& h);  // false: not a run's comment
String Beschreibung(const Herkunft& h);                // "Knoten …, Verbindung …, Start …"

// What a run knows of the server when it meets another run's table.
struct Lage {
  String Knoten;                   // its own node
  int64_t Eigene = 0;              // its own connection id
  bool Prozessrecht = false;       // the session holds PROCESS (sees every connection)
  std::set<int64_t> Verbindungen;  // the connection ids of the node's process list
};
// Whether a table of the run `h` (nullptr: origin unknown) provably belongs to no running import:
// older than 24 hours (`Aelter`), or made on this node by this session's earlier run, or by a
// connection gone from the process list while the session sees every connection.
bool Verwaist(const Herkunft* h, bool Aelter, const Lage& l);

// The seams between the steps of a run (tests stop or kill a run there): the other runs' tables
// and the process list read by the clean-up (before it checks each one again and drops it), the
// work table made, every row written, the work table renamed into place.
enum class Schritt { Aufgeraeumt, Angelegt, Geschrieben, Umbenannt };
void SetSchrittpunkt(std::function<void(Schritt)> Punkt);
void Schrittpunkt(Schritt s);

}  // namespace einzelimport

// What the import takes of the import page: its parameters and the controls it reports to.
struct EinzelAuftrag {
  String Datei;              // the file's full path
  String Tabelle;            // the table to create or replace (trimmed here)
  int Trenner = 0;           // character code; 0: detected from the first line
  int Spalten = 1;           // number of columns
  bool Titel = false;        // the first line holds the column titles
  bool Ignorieren = true;    // refused rows are skipped (listed in the log) instead of ending the import
  bool Detail = false;       // one log line per row
  bool OhneAbfrage = false;  // replacing a table asks no question
  String Kollation = "latin1_general_ci";
  TRichEdit* Log = nullptr;        // the page's status log
  TComboBox* Tabellen = nullptr;   // the Tables page's table list (refilled by the reconnect)
  TButton* Verbinden = nullptr;    // the connect button the reconnect clicks
  TProgressBar* Balken = nullptr;  // the main window's progress bar
};

// Runs the single-file import; true when the table holds the file's rows.
bool EinzelImport(const EinzelAuftrag& Auftrag);

}  // namespace dbeditor
