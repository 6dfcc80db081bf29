#pragma once
// The single-file import of the import page: a text file whose lines are split into columns at a
// separator becomes a table with one row per record. The whole file is read and checked before the
// server is touched; the rows go into a table of their own that replaces the named table by one
// RENAME TABLE only when every row (or, with refused rows ignored, every row the server took) is
// in, so a failed import leaves the named table as it was.
//
// Reading: values are split at the separator with RFC 4180 quotes (a quoted value may hold the
// separator, doubled quotes and line breaks); blanks around an unquoted value are dropped. With
// the separator "|" a line is a pipe record: a line without a leading "|" is read as if it had one.
// The characters 143 and 144 (the exports' form of CR and LF inside a value) are read as CR and LF.
// A UTF-8 file is taken in the program's code page (ImportTextLesen); a character it cannot hold
// refuses the file with its line.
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
// or a value beyond the columns that is not empty refuse the text at that line. An empty line is a
// record of empty values.
Gelesen Lesen(std::string_view Text, int Trenner, int Spalten);

// The message of a refused file: the reason behind "=> ", with its line when Zeile > 0.
String FehlerMeldung(int Zeile, const String& Grund);

// The table's CREATE statement: the key FELD_ID, then each column as TEXT NOT NULL, MyISAM, latin1
// with the collation.
String SqlTabelle(const String& Tabelle, const std::vector<String>& Namen, const String& Kollation);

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
  TRichEdit* Log = nullptr;             // the page's status log
  TComboBox* Tabellen = nullptr;        // the Tables page's table list (refilled by the reconnect)
  TButton* Verbinden = nullptr;         // the connect button the reconnect clicks
  TProgressBar* Balken = nullptr;       // the main window's progress bar
};

// Runs the single-file import; true when the table holds the file's rows.
bool EinzelImport(const EinzelAuftrag& Auftrag);

}  // namespace dbeditor
