#pragma once
// The importers of older products' data files: the maker's password manager, the main program's
// releases 1 to 3, the help-desk product and the info-center product. They share one record-import
// procedure (altimport.cpp) and differ by their record rules (altimportregeln.cpp).
//
// All four take the same arguments: Modus and Text are not evaluated (the import run passes 1 and
// ""); Index is the row of the main window's import mapping list frm1_slImport; Ordner is the source
// folder (ending with a separator, as the run passes it: lower-cased, "\" allowed); Dateien is the
// file list whose items name the files of that folder to load, in order; Log is the import page's
// log. Result: true when every listed file was handled, false when the import did not start or
// stopped at a failed record.
//
// Every value is bound to its statement: apostrophes, acute accents and backticks are stored as they
// are, a backslash is stored as the byte 166 (the system's stored form of "\"). The target table must
// exist; its name is taken in the connected database's spelling, its columns from the server.
#include <functional>
#include <optional>
#include <vector>

#include "platform/vcl/core/types.h"

class TCustomListBox;
class TRichEdit;

namespace dbeditor {

bool Import_Pellmoor(int Modus, int Index, const String& Ordner, const String& Text, TCustomListBox* Dateien,
                     TRichEdit* Log);
bool Import_Velorin(int Modus, int Index, const String& Ordner, const String& Text, TCustomListBox* Dateien,
                    TRichEdit* Log);
bool Import_Quarvo_ZizoVezu(int Modus, int Index, const String& Ordner, const String& Text, TCustomListBox* Dateien,
                            TRichEdit* Log);
bool Import_DravelInfocenter(int Modus, int Index, const String& Ordner, const String& Text, TCustomListBox* Dateien,
                             TRichEdit* Log);

// The wait after each record while detailed texts are suppressed ([DB_Import] ImportPause, in
// milliseconds). An empty function restores the real wait; tests record the pauses instead.
void SetImportPause(std::function<void(int Millisekunden)> Pause);

// ---- Record rules (pure: the record of one line or file -> the row's values) ------------------------
namespace altimport {

// The source products, each with its own record rules.
enum class Produkt { Pellmoor, Velorin, Quarvo, Dravel };

// The values 1 .. Spalten - 1 of a pipe record (the columns after FELD_ID), each trimmed; a missing
// field gives an empty value.
std::vector<String> Werte(const String& Satz, int Spalten);
// A line as a record: a line without "|" is one value ("|" + line + "|").
String AlsSatz(const String& Zeile);
// A date and time read from the start of a time stamp "dd.mm.yyyy, hh:nn:ss" (characters 1 to 10 and
// 13 to 20, each trimmed) as "yyyy-mm-dd" and "hh:nn:ss"; today and the current time stand in for
// a part that cannot be read.
void DatumZeit(const String& Zeitstempel, String& Datum, String& Zeit);

// Password manager: whether a line of the file at the lower-cased path is taken by the row's kind
// (0: only "profile.dat", 1: every other file, any other kind: every file).
bool PellmoorNimmt(int Art, const String& PfadKlein);

// Shows an intermediate text of a record rule (debug mode); empty: nothing is shown.
using Anzeige = std::function<void(const String& Text)>;

// The main program's older releases, one row per file (modes 2 to 5): the file's lines, its name as
// listed; nullopt for a mode that imports line by line.
std::optional<std::vector<String>> VelorinDatei(int Modus, const std::vector<String>& Zeilen, const String& Dateiname,
                                                int Spalten, const Anzeige& Zeigen = {});
// Help-desk record rule of a mode for line k (from 1) of a file; nullopt: the line is skipped. The
// record is the line's record filled up with Spalten + 2 "|".
std::optional<std::vector<String>> QuarvoSatz(int Modus, int k, const String& Zeile, const String& Satz, int Spalten);
// The selection list of a help-desk mode 10 to 15 ("Auswahltext_<n>"), "" for other modes.
String QuarvoAuswahlliste(int Modus);
// Info-center file rules of mode 1 by the lower-cased path.
std::vector<String> DravelSatz(int Modus, const String& PfadKlein, const String& Zeile, const String& Satz,
                               int Spalten);
// The value replacements of a product: the release-3 folder name in both its spellings as the
// release-4 name (main program and help-desk product), then every backslash as the byte 166.
void Ersetzen(std::vector<String>& Werte, Produkt Quelle);

}  // namespace altimport
}  // namespace dbeditor
