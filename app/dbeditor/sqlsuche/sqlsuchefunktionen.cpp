// The SQL search's record functions: delete the shown records from the current table, copy them into
// another table of the same layout, or move them (copy, then delete). A record is deleted only when
// it identifies exactly one row of the table; no other row is deleted or changed.
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

namespace {

// Splits a record that starts and ends with '|'. "|a|b|c|" has four separators and so n = 3
// fields: a, b and c. An empty text gives n = -1 and therefore an empty vector, which the callers
// treat as unknown columns.
std::vector<String> Felder(const String& Satz) {
  std::vector<String> f;
  const int n = static_cast<int>(std::count(Satz.begin(), Satz.end(), '|')) - 1;
  for (int i = 1; i <= n; ++i) f.push_back(DateiPipe(1, i, Satz, "!!"));
  return f;
}

// Returns the index of the first match, ignoring case, or -1 when the name does not occur. Callers
// must test for -1 before using it as an index.
int Position(const std::vector<String>& Namen, const String& Name) {
  for (size_t i = 0; i < Namen.size(); ++i)
    if (SameText(Namen[i], Name)) return static_cast<int>(i);
  return -1;
}

// Names must agree in number and order, only case is ignored: A,B equals a,b but not B,A. Values
// are copied by position, so a different order would put them into the wrong columns.
bool Gleich(const std::vector<String>& a, const std::vector<String>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameText(a[i], b[i])) return false;
  return true;
}

// Takes the vector by value, so the caller's list keeps its FELD_ID.
std::vector<String> OhneFeldID(std::vector<String> v) {
  const int p = Position(v, "FELD_ID");
  if (p >= 0) v.erase(v.begin() + p);
  return v;
}

// LIMIT 0 brings back the column names without reading a row. The error codes are turned into an
// empty text; otherwise they could be taken for a column list. With an empty list both
// LoeschSchluessel and KopierSatz refuse every record.
String Spaltenliste(const String& Tabelle) {
  const String r = DB_TabelleLesen(40, 0, "SELECT * FROM " + QuoteIdentifier(Tabelle) + " LIMIT 0", "|",
                                   Hauptfenster()->frm1_rtf1_Status);
  return r == "db_fehler" || r == "sql_error" || r == "sql_befehl?" ? String() : r;
}

// Deletes the row a record stands for when it identifies exactly one row.
bool Loeschen(const String& Tabelle, const String& Kopf, const String& Spalten, const String& Satz) {
  const Schluessel k = LoeschSchluessel(Kopf, Spalten, Satz);
  if (!k.Grund.empty()) return false;
  const String wo = " WHERE " + QuoteIdentifier(k.Spalte) + " = ?";
  // The count comes before the delete because the key column need not be unique. A count of 0, 2
  // or an error text all differ from "1", and the record is then left alone.
  const String anzahl = DB_TabelleLesen(4, 1, "SELECT COUNT(*) FROM " + QuoteIdentifier(Tabelle) + wo,
                                        TParamValues{k.Wert}, "|", Hauptfenster()->frm1_rtf1_Status);
  if (DateiPipe(1, 1, anzahl, "!!") != "1") return false;
  // LIMIT 1 additionally holds the statement to a single row, whatever the count before it said.
  const String sql = "DELETE FROM " + QuoteIdentifier(Tabelle) + " WHERE " + QuoteIdentifier(k.Spalte) + "=" +
                     SQLText(k.Wert) + " LIMIT 1";
  if (Hauptfenster()->oDebug) ShowMessage("Lösche Datensatz...\r\r" + sql);
  return DB_TabelleFunktionen(1, Tabelle, sql, Hauptfenster()->frm1_rtf1_Status) == 1;
}

}  // namespace

// Finds the column and value that stand for a record. FELD_ID is preferred; without it the first
// column serves, but only if the result has exactly the table's columns. A filled Grund means the
// record must not be deleted. Whether the value is unique is not decided here but by the count in
// Loeschen.
Schluessel LoeschSchluessel(const String& Kopf, const String& Spalten, const String& Datensatz) {
  const std::vector<String> kopf = Felder(Kopf), spalten = Felder(Spalten), werte = Felder(Datensatz);
  Schluessel s;
  const int id = Position(kopf, "FELD_ID");
  // FELD_ID must be in the result, to have a value, and in the table, to be usable in the WHERE.
  if (id >= 0 && Position(spalten, "FELD_ID") >= 0) {
    s.Spalte = "FELD_ID";
    // The position comes from the heading of the result, since a SELECT can put its columns in
    // another order than the table. With heading "|NAME|FELD_ID|" and record "|Test|17|" id is 1
    // and the value 17. A record that is too short gives an empty value and so a Grund.
    s.Wert = id < static_cast<int>(werte.size()) ? werte[id] : String();
    if (s.Wert.empty()) s.Grund = "FELD_ID leer";
    return s;
  }
  // A selection of columns, a different order or a calculated column is turned away here, because
  // the first column of the result would then not have to be the first of the table.
  if (spalten.empty() || !Gleich(kopf, spalten)) {
    s.Grund = "Felder des Ergebnisses nicht die der Tabelle";
    return s;
  }
  const int k = SameText(spalten[0], "FELD_ID") && spalten.size() > 1 ? 1 : 0;
  s.Spalte = spalten[k];
  s.Wert = k < static_cast<int>(werte.size()) ? werte[k] : String();
  return s;
}

// Brings a record into the form for the target table, without FELD_ID, so that the number from the
// source is not carried over. Heading and target "|FELD_ID|A|B|" with record "|7|x|y|" give
// "|x|y|" and Key "A". If the layouts differ the result is empty and Key stays untouched.
String KopierSatz(const String& Kopf, const String& ZielSpalten, const String& Datensatz, String& Key) {
  const std::vector<String> kopf = Felder(Kopf), ziel = OhneFeldID(Felder(ZielSpalten));
  if (ziel.empty() || !Gleich(OhneFeldID(kopf), ziel)) return String();
  Key = ziel[0];
  const int id = Position(kopf, "FELD_ID");
  const std::vector<String> werte = Felder(Datensatz);
  String satz = "|";
  // Without FELD_ID in the heading id is -1, which no index equals, so all values are taken.
  for (size_t i = 0; i < werte.size(); ++i)
    if (static_cast<int>(i) != id) satz += werte[i] + "|";
  return satz;
}

void TForm7::ZielAuswahl(int Modus) {
  if (!kit::Frage("Bitte beachten Sie, dass diese Funktion nur innerhalb von\rTabellen mit gleichem Feldaufbau "
                  "möglich ist!\r\rWollen Sie den Vorgang wirklich fortführen?",
                  "Sicherheitshinweis", MB_ICONWARNING, false))
    return;
  frm7_clb2_Optionen->Visible = false;
  frm7_pan2_Auswahl->Tag = Modus;
  // The mode waits in Tag until OK is pressed: 0 for copying, 1 for moving.
  frm7_btn2_OK->Tag = Modus;
  frm7_lbl2_Pan1->Caption =
      Modus == 0 ? "Datensätze in andere Tabelle kopieren" : "Datensätze in andere Tabelle verschieben";
  frm7_lbl2_Pan2->Caption = frm7_cb1_Tabelle->Text;
  frm7_btn2_Funktionen->Enabled = false;
  frm7_pan2_Auswahl->Visible = true;
  // While the panel is open the grid takes no clicks and the functions button is off, so neither
  // the rows nor the chosen function can change under it. frm7_img2_CancelClick undoes both.
  frm7_grd2_Daten->Enabled = false;
  frm7_grd2_Daten->Invalidate();
}

void TForm7::frm7_menuDatenKopierenClick(TObject*) {
  RunGuarded("TForm7::frm7_menuDatenKopierenClick()", [&] { ZielAuswahl(0); });
}
void TForm7::frm7_menuDatenVerschiebenClick(TObject*) {
  RunGuarded("TForm7::frm7_menuDatenVerschiebenClick()", [&] { ZielAuswahl(1); });
}

void TForm7::frm7_btn2_OKClick(TObject*) {
  RunGuarded("TForm7::frm7_btn2_OKClick()", [&] {
    const int tag = frm7_btn2_OK->Tag;
    frm7_btn2_OK->Tag = 0;
    const String ziel = frm7_cb2_Tabelle->Text;
    if (ziel.empty() || ziel == String(frm7_cb1_Tabelle->Text())) {
      // Tag was cleared above, so it is put back when the choice is not valid. Otherwise a second
      // press of OK would turn a move into a copy.
      frm7_btn2_OK->Tag = tag;
      ShowMessage("Bitte wählen Sie erst eine gültige Zieltabelle aus.");
      return;
    }
    // Closes the panel and enables the controls again. The target table stays readable, because
    // the combo box is only hidden.
    frm7_img2_CancelClick(nullptr);
    // Shifts the mode by one, as 0 means deleting in the shared handler: copying goes from 0 to 1,
    // moving from 1 to 2.
    frm7_menuAlleLoeschen->Tag = tag + 1;
    frm7_menuAlleLoeschenClick(nullptr);
  });
}

void TForm7::frm7_img2_CancelClick(TObject*) {
  frm7_btn2_Funktionen->Enabled = true;
  frm7_pan2_Auswahl->Visible = false;
  frm7_grd2_Daten->Enabled = true;
  frm7_grd2_Daten->Invalidate();
}

// Carries out all three functions, told apart by the menu entry's Tag: 0 deletes, 1 copies, 2
// moves. A click on the entry itself finds Tag 0 and so deletes; the other two modes come in
// through frm7_btn2_OKClick.
void TForm7::frm7_menuAlleLoeschenClick(TObject*) {
  RunGuarded("TForm7::frm7_menuAlleLoeschenClick()", [&] {
    const int modus = frm7_menuAlleLoeschen->Tag;
    // Reset at once, so that no early return below can leave a copy or move mode behind for the
    // next click on the delete entry.
    frm7_menuAlleLoeschen->Tag = 0;
    TStringGrid* g = frm7_grd2_Daten;
    int n = 0;
    // Row 0 is the heading. The blank row of an empty grid has no text in column 0 and does not
    // count.
    for (int r = 1; r < g->RowCount; ++r)
      if (!String(g->Cells[0][r]).empty()) ++n;
    if (n == 0) {
      ShowMessage("Es ist kein Datensatz für diese Funktion vorhanden.");
      return;
    }
    // Copying writes new or changed rows into another table: rights 30 and 31; deleting takes rows
    // away: right 32; moving does both.
    const bool schreiben = modus == 0 || (Sicherheit(1, 30, "") && Sicherheit(1, 31, ""));
    if (!schreiben || (modus != 1 && !Sicherheit(1, 32, ""))) return;
    if (!DB_ConnectPruefen(0)) {
      ShowMessage("Kein Connect zur Datenbank. Funktion zur Zeit nicht möglich.");
      return;
    }
    const String quelle = frm7_cb1_Tabelle->Text;
    const String ziel = modus == 0 ? quelle : String(frm7_cb2_Tabelle->Text());
    const char* namen[] = {"Datensätze löschen", "Datensätze kopieren", "Datensätze verschieben"};
    const String frage = modus == 0 ? "Wollen Sie jetzt wirklich alle angezeigten Datensätze (" + IntToStr(n) +
                                          ")\rin der aktuellen Table >" + quelle + "< löschen!?"
                         : modus == 1 ? "Wollen Sie jetzt alle angezeigten Datensätze (" + IntToStr(n) +
                                            ")\rin die Table >" + ziel + "< kopieren?"
                                      : "Wollen Sie jetzt wirklich alle angezeigten Datensätze (" + IntToStr(n) +
                                            ")\rin die Table >" + ziel + "< verschieben!?";
    if (!kit::Frage(frage, "Sicherheitsabfrage", modus == 1 ? MB_ICONQUESTION : MB_ICONERROR, modus != 1)) return;
    // Both lists are read once for the whole loop. If one of them cannot be read it is empty, the
    // records that depend on it are refused one by one, and the loop still runs to its end.
    const String quellSpalten = Spaltenliste(quelle);
    const String zielSpalten = Spaltenliste(ziel);
    if (Hauptfenster()->oDebug)
      ShowMessage("iTag: " + IntToStr(modus) + "\r\rzAktuelle Table: " + quelle + "\rZieltabelle: " + ziel +
                  "\r\r1. Feldname zFName: " + DateiPipe(1, 1, zielSpalten, "!!") + "\r\rRückgabe zDB:\r" +
                  zielSpalten);
    const String kopf = g->Cells[0][0];
    frm7_pro2_Balken->Max = n;
    frm7_btn2_Funktionen->Enabled = false;
    frm7_pan2_Auswahl->Visible = false;
    // The loop below handles messages, so the user could otherwise click a heading and sort the
    // rows while r is walking through them. Records would then be skipped or taken twice.
    g->Enabled = false;
    g->Invalidate();
    Screen->Cursor = crHourGlass;
    int anzahl = 0, zaehler = 0;
    for (int r = 1; r < g->RowCount; ++r) {
      frm7_pro2_Balken->Position = r;
      // Lets the window repaint and the progress bar move during a long run.
      Application->ProcessMessages();
      const String satz = g->Cells[0][r];
      if (satz.empty()) continue;
      if (modus == 0) {
        if (Loeschen(quelle, kopf, quellSpalten, satz)) ++anzahl;
      } else {
        if (Hauptfenster()->oDebug)
          ShowMessage(String(modus == 1 ? "Kopiere" : "Verschiebe") + " Datensatz...\r\r" + satz);
        String key;
        const String daten = KopierSatz(kopf, zielSpalten, satz, key);
        // An empty daten, from a target with another layout, ends the test before the database is
        // called.
        const bool kopiert =
            !daten.empty() && DB_RecordFunktion(1, 0, ziel, key, daten, Hauptfenster()->frm1_rtf1_Status) == 1;
        if (kopiert) ++anzahl;
        // A move deletes the source row only after its copy was reported as written, so a failed
        // copy leaves the record where it was.
        if (kopiert && modus == 2) Loeschen(quelle, kopf, quellSpalten, satz);
      }
      // Gives the server a break at the 251st record and after each further 251; blank rows are
      // not counted.
      if (++zaehler > 250) {
        Pause(2000);
        zaehler = 0;
      }
    }
    frm7_pro2_Balken->Position = 0;
    frm7_btn2_Funktionen->Enabled = true;
    g->Enabled = true;
    // After at least one success the rows shown no longer match the tables, so the grid is emptied
    // and the first page comes up. With none, the result stays for another attempt.
    if (anzahl > 0) {
      frm7_lbl2_Titel->Caption = "Inhalt der Tabelle (0):";
      g->RowCount = 2;
      g->Cells[0][1] = "";
      frm7_tabReiter->ActivePage = frm7_tab1_Vorgaben;
    }
    g->Invalidate();
    Screen->Cursor = crDefault;
    Application->MessageBox("Funktion\t: " + String(namen[modus]) + "\rAnzahl  \t: " + IntToStr(anzahl) + "\r\r",
                            "Information", MB_OK | MB_ICONINFORMATION);
  });
  // Repeated after the guarded block, so that a loop that broke off does not leave the grid and
  // button locked.
  Screen->Cursor = crDefault;
  frm7_grd2_Daten->Enabled = true;
  frm7_btn2_Funktionen->Enabled = true;
}

}  // namespace dbeditor
