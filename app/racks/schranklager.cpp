// Rack list, rack rows and journal texts.
#include "app/racks/schranklager.h"

#include <algorithm>
#include <cstring>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/racks/schrankdaten.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace schrank {

namespace {

// Serves both as the fallback sort column and as the key column named to DB_RecordFunktion, so it
// stands here without backquotes; the ORDER BY gets it through QuoteIdentifier.
constexpr const char* kSchluessel = "01_Schrankname";

const String kTabelle = "`schraenke`";
String Tabelle() { return kTabelle; }

// Dereferences Program() unchecked, so it is called only from catch blocks that lie behind a
// successful Offen().
void Fehler(const std::exception& e) {
  TextRTF(100, clRed, 0, "Arial", -1, Program()->StatusLog(), "\tTabelle schraenke Fehler => " + String(e.what()));
}

// The record of the query's current row from column `erste` on, as the database layer reads rows.
// Built in one piece from the fields' texts in place; it begins and ends with "|", so there is
// nothing to trim.
String Zeile(TSQLQuery* q, int erste) {
  const int n = q->FieldCount;
  // One byte for the leading "|", then each field's length plus its closing "|". Fields "R1", ""
  // and "EG" give 1 + 3 + 1 + 3 = 8, the length of "|R1||EG|", so the loop below appends without
  // growing the buffer.
  size_t laenge = 1;
  for (int i = erste; i < n; ++i) laenge += q->Fields[i]->AsView().size() + 1;
  String s;
  s.reserve(laenge);
  s += '|';
  for (int i = erste; i < n; ++i) {
    s += q->Fields[i]->AsView();
    s += '|';
  }
  // A one-byte replacement keeps the length, so it runs in place. After a hit p moves on by one;
  // at the end of the text memchr gets length 0 and returns null, which ends the loop.
  for (char* p = s.data(); (p = static_cast<char*>(std::memchr(p, '\xA6', s.data() + s.size() - p))); ++p) *p = '\\';
  return s;
}

// The order matters: Program() may be null, and the connection test runs only when the window
// already counts as connected.
bool Offen() { return Program() && Program()->Connected() && DB_ConnectPruefen(0); }

// Another workstation's lock on the row, read just before a write.
bool FremdGesperrt(const String& name, const String& benutzer, const String& computer, String& sperre, bool& fehler) {
  // A false result means "not locked by others" or "could not be read", so callers test fehler
  // right after it. On success sperre holds the row's lock text even when nothing blocks;
  // SchrankSchreiben writes that text back.
  fehler = !SperreLesen(name, sperre);
  return !fehler && !SperreFrei(sperre) && !SperreEigen(sperre, benutzer, computer);
}

// The guard of the writes and deletes: applied only while the row's lock is free or this
// workstation's own, tested by the statement itself.
DB_Sperre Waechter(const String& benutzer, const String& computer) {
  // FremdGesperrt reads the lock some time before the write, and another workstation can set one
  // in between; this test covers that gap. The lambda holds its own copies of user and computer
  // and so does not depend on the caller's strings.
  return DB_Sperre{"SCHUTZ", [benutzer, computer](const String& text) {
                     return SperreFrei(text) || SperreEigen(text, benutzer, computer);
                   }};
}

// The result of a guarded write or delete; a refusal reads the lock that refused it into `sperre`.
Ablage Ergebnis(int ergebnis, const String& name, String& sperre) {
  // The lock is read again because the earlier read found none in the way. If this read fails,
  // sperre comes back empty although the result is still Gesperrt.
  if (ergebnis == kDB_Gesperrt) {
    SperreLesen(name, sperre);
    return Ablage::Gesperrt;
  }
  // Only a result of exactly 1 counts as done; 0 and every other code become Fehler.
  return ergebnis == 1 ? Ablage::Erledigt : Ablage::Fehler;
}

}  // namespace

std::vector<String> Spalten() {
  std::vector<String> namen;
  if (!Offen()) return namen;
  try {
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    // LIMIT 0 transfers no rows, yet the opened query still describes its columns.
    q->SQL->Text = "SELECT * FROM " + Tabelle() + " LIMIT 0";
    q->Open();
    for (int i = 0; i < q->FieldCount; ++i) namen.push_back(q->Fields[i]->FieldName);
    q->Close();
  } catch (const std::exception& e) {
    Fehler(e);
    // Drops names collected before the exception, so callers can take an empty list as failure.
    namen.clear();
  }
  // With the leading FELD_ID gone, name k belongs to record field k + 1, the same numbering that
  // Zeile(q, 1) gives by starting at column 1.
  if (!namen.empty() && SameText(namen.front(), "FELD_ID")) namen.erase(namen.begin());
  return namen;
}

// A column name cannot be bound as a value, so only a name found in spalten gets into the ORDER
// BY. The comparison is exact, letter case included; an empty field or an empty spalten gives the
// key column.
String SortSpalte(const String& feldListe, int nr, const std::vector<String>& spalten) {
  const String s = DateiPipe(1, nr < 1 ? 1 : nr, feldListe, "!!");
  for (const String& n : spalten)
    if (!s.empty() && n == s) return s;
  return kSchluessel;
}

// On false, zeilen may already hold rows read before the error, so the result must be checked
// before the list is used.
bool SchrankListe(const String& spalte, bool absteigend, std::vector<String>& zeilen) {
  zeilen.clear();
  if (!Offen()) return false;
  // Spalten() runs a main query of its own and is finished with it before this function takes one.
  // If it fails, the empty list merely makes the sort fall back to the rack name.
  const std::vector<String> namen = Spalten();
  const String sortiert = SortSpalte("|" + spalte + "|", 1, namen);
  try {
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    // No values: the plain text protocol, which reads large rows faster than a prepared statement.
    q->SQL->Text =
        "SELECT * FROM " + Tabelle() + " ORDER BY " + QuoteIdentifier(sortiert) + (absteigend ? " DESC" : " ASC");
    q->Open();
    for (; !q->Eof; q->Next()) zeilen.push_back(Zeile(q, 1));
    q->Close();
    return true;
  } catch (const std::exception& e) {
    Fehler(e);
    return false;
  }
}

String ComboText(const String& satz, bool ohneOrte) {
  const String name = DateiPipe(1, kFeldName, satz, "!!"), ort = DateiPipe(1, 3, satz, "!!");
  return ort.empty() || ohneOrte ? name : name + "  (" + ort + ")";
}

String ComboName(const String& text) {
  // The two blanks are part of the mark: "R1  (EG)" gives p = 3 and so "R1", while a name such as
  // "R1 (alt)" with a single blank stays whole.
  const int p = Pos("  (", text);
  return Trim(p > 0 ? Copy(text, 1, p - 1) : text);
}

// Fehlt and Fehler are kept apart so that a caller does not take a failed query for a rack that is
// not there.
Gelesen SchrankLesen(const String& name, String& satz) {
  satz.clear();
  if (!Offen()) return Gelesen::Fehler;
  try {
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    q->Open("SELECT * FROM " + Tabelle() + " WHERE `01_Schrankname` = ? LIMIT 1", {name});
    const bool da = !q->Eof;
    if (da) satz = Zeile(q, 1);
    q->Close();
    return da ? Gelesen::Da : Gelesen::Fehlt;
  } catch (const std::exception& e) {
    Fehler(e);
    return Gelesen::Fehler;
  }
}

// False also comes back after an error, so fehler must be tested before the name is taken as
// unused. Blanks around the name are ignored on both sides: " r1 " finds a stored "R1".
bool NameVorhanden(const String& name, bool& fehler) {
  fehler = !Offen();
  if (fehler) return false;
  try {
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    q->Open("SELECT 1 FROM " + Tabelle() + " WHERE UPPER(TRIM(`01_Schrankname`)) = UPPER(?) LIMIT 1", {Trim(name)});
    const bool da = !q->Eof;
    q->Close();
    return da;
  } catch (const std::exception& e) {
    Fehler(e);
    fehler = true;
    return false;
  }
}

// Checks the lock, fits the record to the table's current columns, then inserts or updates. The
// lock check comes first for new racks too: a name that exists and is locked elsewhere gives
// Gesperrt, not Vorhanden. A name without a row reads as an empty lock and passes.
Ablage SchrankSchreiben(const String& satz, const String& benutzer, const String& computer, String& sperre, bool neu) {
  const String name = DateiPipe(1, kFeldName, satz, "!!");
  bool fehler = false;
  if (FremdGesperrt(name, benutzer, computer, sperre, fehler)) return Ablage::Gesperrt;
  if (fehler) return Ablage::Fehler;
  const std::vector<String> namen = Spalten();
  if (namen.empty()) return Ablage::Fehler;
  // The record fitted to the columns; the lock column keeps what the row holds (a new row: free).
  const String gespeichert = Speicherform(satz);
  String zeile = "|";
  for (size_t k = 0; k < namen.size(); ++k) {
    String wert = DateiPipe(1, static_cast<int>(k) + 1, gespeichert, "");
    // The lock text inside satz is ignored, since it may be older than the row's; writing it could
    // wipe out or revive a lock.
    if (SameText(namen[k], "SCHUTZ")) wert = sperre.empty() ? String(kKeinSchutz) : sperre;
    zeile += wert + "|";
  }
  // An insert has no existing row whose lock could be tested, so it goes without the guard.
  if (neu) {
    const int n = DB_RecordFunktion(101, 0, "schraenke", kSchluessel, zeile, Program()->StatusLog());
    return n == kDB_Vorhanden ? Ablage::Vorhanden : n == 1 ? Ablage::Erledigt : Ablage::Fehler;
  }
  return Ergebnis(
      DB_RecordFunktion(1, 0, "schraenke", kSchluessel, zeile, Program()->StatusLog(), Waechter(benutzer, computer)),
      name, sperre);
}

// Works like the update: early lock check, then a guarded statement. The record passed consists of
// the key alone, "|R1|" for rack R1.
Ablage SchrankLoeschen(const String& name, const String& benutzer, const String& computer, String& sperre) {
  bool fehler = false;
  if (FremdGesperrt(name, benutzer, computer, sperre, fehler)) return Ablage::Gesperrt;
  if (fehler) return Ablage::Fehler;
  return Ergebnis(DB_RecordFunktion(5, 0, "schraenke", kSchluessel, "|" + name + "|", Program()->StatusLog(),
                                    Waechter(benutzer, computer)),
                  name, sperre);
}

// The outcome is written as "-1" for true and "0" for false, as in the other journal lines: "...
// Schrank: R1   DB: -1".
String JournalSpeichern(const String& verb, const String& name, bool ok) {
  return "Schrank " + verb + "   Schrank: " + name + "   DB: " + (ok ? "-1" : "0");
}

String JournalLoeschen(const String& name, bool ok) {
  return "Schrank gelöscht  Schrank: " + name + "   DB: " + (ok ? "-1" : "0");
}

String JournalPanel(const String& panel, const String& schrank, bool leer) {
  return "Schrank  Panel geändert (Panel: " + panel + "   Schrank: " + schrank + "   Löschen? " + (leer ? "-1" : "0") +
         ")";
}

}  // namespace schrank
