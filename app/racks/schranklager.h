#pragma once
// The racks in the table `schraenke`: the rack list, reading one rack, storing and deleting it
// with the lock check, the entries of the rack combo and the journal lines. Values are bound or
// escaped by the database layer; the sort column is used only when it is a column of the table.
#include <vector>

#include "app/racks/schranksperre.h"
#include "platform/vcl/core/types.h"

namespace schrank {

// The data column names of `schraenke` in table order (FELD_ID left out); empty on failure.
std::vector<String> Spalten();
// Field `nr` (1 when below 1) of the column list when it names one of `spalten`, else
// "01_Schrankname".
String SortSpalte(const String& feldListe, int nr, const std::vector<String>& spalten);
// The row records of every rack, sorted by `spalte` (checked as above), descending on request;
// false after a database error.
bool SchrankListe(const String& spalte, bool absteigend, std::vector<String>& zeilen);

// The combo entry of a rack: the name, and "  (" + location + ")" when it has one and the
// locations are not hidden.
String ComboText(const String& satz, bool ohneOrte);
// The rack name of a combo entry: the text before "  (", trimmed.
String ComboName(const String& text);

enum class Gelesen { Da, Fehlt, Fehler };
// The record of the rack (without FELD_ID, "\" for character 166, trimmed).
Gelesen SchrankLesen(const String& name, String& satz);
// A rack of this name exists, whatever its letter case; `fehler` after a database error.
bool NameVorhanden(const String& name, bool& fehler);

enum class Ablage { Erledigt, Gesperrt, Vorhanden, Fehler };
// Stores the record (its stored form, fitted to the table's columns) unless another workstation
// holds the rack's lock (its text in `sperre`); the lock column is written as the row holds it. A new
// rack or copy (`neu`) is only inserted: a rack of that name stored meanwhile gives Vorhanden.
Ablage SchrankSchreiben(const String& satz, const String& benutzer, const String& computer, String& sperre,
                        bool neu = false);
// Deletes the rack unless another workstation holds its lock.
Ablage SchrankLoeschen(const String& name, const String& benutzer, const String& computer, String& sperre);

// Journal lines of kind 4.
String JournalSpeichern(const String& verb, const String& name, bool ok);
String JournalLoeschen(const String& name, bool ok);
String JournalPanel(const String& panel, const String& schrank, bool leer);

}  // namespace schrank
