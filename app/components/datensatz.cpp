// Component record operations: the data grid of the working record with its field input panel,
// new and copy through the new-record panel with its name check, store, delete, discard and the
// question for unsaved changes when the window closes.
#include "app/components/akintern.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akintern;

namespace {

// Both arrays are indexed by the task in the Tag of frm33_btn3_Eintragen: 0 store, 1 copy, 2 new.
// Tag 2, for example, gives the verb "neu anlegen" and checks right 31. Keep their order in step.
const char* const kVerb[3] = {"eintragen", "kopieren", "neu anlegen"};
const int kRecht[3] = {34, 32, 31};
const char* const kUngueltig =
    "Bitte korrigieren Sie Ihre Angaben.\r\rDer Komponentenname ist nicht gültig bzw. schon vorhanden.";

// Rows of the data grid without direct input.
bool Gesperrt(int row) { return row <= 3 || row == 12 || row == 15; }

// True when the table already has a component of this name (as the database compares names, so
// that a store never overwrites a row another workstation inserted meanwhile).
bool InDatenbank(const String& name) {
  // Without a connection the answer is false, which here means "not found", not "name is free".
  // The store that follows does its own connection check in DarfSchreiben.
  if (!Verbunden()) return false;
  const String sql = "SELECT " + QuoteIdentifier("01_Bezeichnung") + " FROM " + QuoteIdentifier("ak_komponenten") +
                     " WHERE " + QuoteIdentifier("01_Bezeichnung") + " = " +
                     EscapeLiteral(Program()->frm1_sqlConnect1, name) + " LIMIT 1";
  // An answer that starts with the separator counts as a found row; an empty one, or one that
  // starts otherwise, counts as no row.
  const String r = DB_TabelleLesen(55, 1, sql, "|", Program()->StatusLog());
  return !r.empty() && r[0] == '|';
}

// The checks before a write, in this order: the right, the observer mode, the connection.
bool DarfSchreiben(int recht, const char* ohneVerbindung) {
  if (!Sicherheit(1, recht, "")) return false;
  if (Beobachter()) {
    ShowMessage(kBeobachterText);
    return false;
  }
  if (!Verbunden()) {
    ShowMessage(String(ohneVerbindung) + "\r\rEine Bearbeitung der Komponenten ist ohne DB Anbindung nicht möglich!");
    return false;
  }
  return true;
}

// Shows or hides the new-record panel and switches the reload button and the record grid the
// opposite way, so that the working record is not edited through the grid while a name is being
// entered.
void Panel(TForm33* f, bool zeigen) {
  f->frm33_btn2_Aktuell->Enabled = !zeigen;
  f->frm33_grd2_Daten->Enabled = !zeigen;
  f->frm33_pan2_Daten->Visible = zeigen;
}

// Selects the whole proposal so that the first key replaces it. Callers must show the panel first:
// a control on a hidden panel cannot take the focus, and the VCL raises an exception when SetFocus
// is tried on one.
void NameFokus(TForm33* f) {
  f->frm33_ed21_Name->SelectAll();
  if (f->Active && f->frm33_ed21_Name->CanFocus()) f->frm33_ed21_Name->SetFocus();
}

// A text that is not in the list falls back to the first entry, so the drop-down does not stay
// without a choice.
void ListeWaehlen(TComboBox* cb, const String& text) {
  const int i = cb->Items->IndexOf(text);
  cb->ItemIndex = i >= 0 ? i : 0;
}

}  // namespace

// Brings the tab back to the loaded record: sets the buttons by call mode and by whether a
// component is selected, then refills the working record and the information fields.
void TForm33::frm33_btn2_AktuellClick(TObject*) {
  const bool gewaehlt = !frm33_lblKomponente->Caption().empty();
  // The pick button needs both the caller tag 14 and call mode 1 to be seen; to be enabled it also
  // needs a selected component.
  frm33_btnAuswahl->Visible = Tag == 14 && frm33_btnAuswahl->Tag == 1;
  frm33_btnAuswahl->Enabled = gewaehlt && frm33_btnAuswahl->Tag == 1;
  for (TButton* b : {frm33_btn2_Eintragen, frm33_btn2_Loeschen, frm33_btn2_Kopieren}) b->Enabled = gewaehlt;
  // The loaded record overwrites the working record, so edits not yet stored are dropped. This
  // must come before the information fields are read from the working record below.
  ArbeitssatzSetzen(frm33_lbl2_Daten->Caption());
  const String satz = Arbeitssatz();
  frm33_ed4_Name->Text = F(1, satz);
  frm33_ed4_HE->Text = F(2, satz);
  frm33_ed4_Slot->Text = F(3, satz);
}

// Row n shows field n + 1 of a pipe record: row 4, for example, paints field 5 in maroon. The
// texts are cut out of the two records held in row 0 at paint time, so the cells of the other rows
// need no content and a changed record needs just a repaint.
void TForm33::frm33_grd2_DatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
  RunGuarded("TForm33::frm33_grd2_DatenDrawCell()", [&] {
    TStringGrid* g = frm33_grd2_Daten;
    TCanvas* c = g->Canvas;
    String text;
    TColor hg, farbe = clBlack;
    if (ACol == 0) {
      // Cell (0, 0) holds the captions of all rows as one pipe text; debug mode puts the row
      // number in front.
      text = F(ARow + 1, g->Cells[0][0]);
      if (Debug()) text = IntToStr(ARow) + " => " + text;
      hg = farbe::kHellblau;
      if (Gesperrt(ARow)) farbe = clRed;
    } else {
      text = F(ARow + 1, Arbeitssatz());
      hg = oStil.ZeileOdd && ARow % 2 == 1 ? farbe::kHellgrau : clWhite;
      switch (ARow + 1) {
        case 1: farbe = clBlue; break;
        case 2: farbe = clGreen; break;
        case 3: farbe = clGray; break;
        case 5: farbe = clMaroon; break;
        case 6: farbe = clRed; break;
        default: break;
      }
    }
    if (!g->Enabled()) farbe = clGray;
    TextZelle(c, Rect, text, farbe, hg);
    kit::Linien(c, Rect, clSkyBlue, oStil.RahmenZ || ACol == 0, oStil.RahmenS || ACol == 0);
    if (ACol == 1 && State.Contains(gdSelected)) kit::Rahmen(c, Rect, clRed);
  });
}

// Turns a click on a row into the opening of the input panel. CanSelect stays false on each path,
// so the grid's own selection does not move. View mode returns silently, while pick mode and the
// locked rows tell the user why nothing opens.
void TForm33::frm33_grd2_DatenSelectCell(TObject*, int, int ARow, bool& CanSelect) {
  CanSelect = false;
  RunGuarded("TForm33::frm33_grd2_DatenSelectCell()", [&] {
    if (frm33_btnAuswahl->Tag == 2) return;
    if (frm33_btnAuswahl->Tag == 1) {
      ShowMessage("Im Auswahlmodus können Sie die Felder nicht editieren.");
      return;
    }
    if (Gesperrt(ARow)) {
      ShowMessage("Dieses Feld kann nicht direkt editiert werden.");
      return;
    }
    const TRect r = frm33_grd2_Daten->CellRect(1, ARow);
    // Cell coordinates count from the grid, the panel's from the tab, so the grid's top is added.
    // The 4 taken off is the inset of the combo box in the panel: with the grid at 40 and the row
    // at 80 the panel sits at 116 and the combo box at 120, level with the row.
    frm33_pan2_Eingabe->Top = frm33_grd2_Daten->Top() + r.Top - 4;
    // Rows 4 and 7 offer choices from a database table; the other rows are free text with an empty
    // list. Without a connection these two rows are free text as well.
    const String tabelle = ARow == 4 ? "hersteller" : ARow == 7 ? "kuehlung" : "";
    frm33_cb2_Bereiche->Items->Clear();
    if (Verbunden() && !tabelle.empty()) {
      TStringList liste;
      const String sql = "SELECT * FROM " + QuoteIdentifier(tabelle);
      DB_TabelleLesen(67, 1, sql, "|", &liste);
      const String datei = Program()->zTempPfad + "AK-Editor_Auswahl.txt";
      liste.SaveToFile(datei);
      frm33_cb2_Bereiche->Items->LoadFromFile(datei);
      if (Debug()) ShowMessage("zMaske: " + sql + "\r\rzData:\r" + Arbeitssatz());
    }
    // Esc presses the button whose Cancel is set. It is moved from the window's close button to
    // the panel's, so that Esc gives up the input and does not close the editor; Enter confirms.
    // frm33_img2_EingabeNoClick reverses all three settings.
    frm33_btnBeenden->Cancel = false;
    frm33_btn2_EingabeNo->Cancel = true;
    frm33_btn2_EingabeOK->Default = true;
    frm33_img2_EingabeEdit->Visible = !tabelle.empty();
    frm33_pan2_Eingabe->Visible = true;
    // Hint and Tag carry the target to the later handlers: the table name for
    // frm33_img2_EingabeEditClick and the field number for the confirmation. A click on row 7
    // leaves "kuehlung" and 8, so OK writes field 8.
    frm33_cb2_Bereiche->Hint = tabelle;
    frm33_cb2_Bereiche->Tag = ARow + 1;
    frm33_cb2_Bereiche->Text = F(ARow + 1, Arbeitssatz());
    frm33_cb2_Bereiche->SelectAll();
    if (Active && frm33_cb2_Bereiche->CanFocus()) frm33_cb2_Bereiche->SetFocus();
  });
}

// Writes the trimmed input into the field noted in the combo box's Tag. A refused value leaves the
// panel open with the text as typed. The changed state is entered on each accepted input, even
// when the value equals the old one.
void TForm33::frm33_img2_EingabeOKClick(TObject*) {
  const String wert = Trim(frm33_cb2_Bereiche->Text());
  if (!akomp::WertErlaubt(wert)) {
    ShowMessage(akomp::WertAbgelehnt(wert));
    return;
  }
  ArbeitssatzSetzen(DateiPipe(2, frm33_cb2_Bereiche->Tag, Arbeitssatz(), wert));
  Aenderungszustand();
  // The cancel handler is also the common way to close the panel; by now the value is already in
  // the working record.
  frm33_img2_EingabeNoClick(nullptr);
}

// Closes the input panel without touching the working record and gives Esc back to the window's
// close button. The repaint is needed because the grid draws from the record and would otherwise
// still show the old value after a confirmation.
void TForm33::frm33_img2_EingabeNoClick(TObject*) {
  frm33_btn2_EingabeNo->Cancel = false;
  frm33_btnBeenden->Cancel = true;
  frm33_btn2_EingabeOK->Default = false;
  frm33_grd2_Daten->Enabled = true;
  frm33_grd2_Daten->Invalidate();
  frm33_pan2_Eingabe->Visible = false;
}

void TForm33::frm33_img2_EingabeEditClick(TObject*) {
  RunGuarded("TForm33::frm33_img2_EingabeEditClick()", [&] {
    if (!Sicherheit(1, 9, "")) return;
    const String tabelle = frm33_cb2_Bereiche->Hint();
    ShowMessage("Die Auswahltexte bearbeiten Sie mit dem DB_Editor in der Tabelle '" + tabelle + "'.\r\r" +
                "Sie müssen im Datenbankeditor also in dieser Tabelle den Inhalt\r" +
                "den Inhalt der Spalten '01_Bezeichnung' bearbeiten.");
    // Closing the panel drops what was typed. The table name was copied out of the Hint above and
    // is still used for the start below.
    frm33_img2_EingabeNoClick(nullptr);
    SpawnRequest req;
    req.Argv = {Program()->zProgPfad + "Ternwick_DB_Editor", "-table=\"" + tabelle + "\""};
    req.WorkDir = Program()->zProgPfad;
    // A failed start is not shown in a message box; it goes to the status log as a red line.
    if (!GetLauncher().Spawn(req).Started)
      TextRTF(100, clRed, 0, "", 9, Program()->StatusLog(),
              "Datenbankeditor konnte nicht gestartet werden: " + req.Argv[0]);
  });
}

// Locks the catalogue tab, its grid and the HE filter, since picking another component would
// replace the working record with its unsaved edits. New, copy and delete make way for store and
// discard. frm33_btn3_VerwerfenClick undoes each setting, so a control added here has to be added
// there too.
void TForm33::Aenderungszustand() {
  frm33_tab1_Auswahl->Enabled = false;
  frm33_grd1_Auswahl->Enabled = false;
  frm33_cb1_HE->Enabled = false;
  for (TButton* b : {frm33_btn2_Eintragen, frm33_btn3_Eintragen, frm33_btn3_Verwerfen}) b->Visible = true;
  for (TButton* b : {frm33_btn2_Loeschen, frm33_btn2_Kopieren, frm33_btn2_Neu}) b->Visible = false;
  frm33_lblKomponente->Color = clLime;
  frm33_lbl1->Color = clLime;
}

void TForm33::frm33_btn2_NeuClick(TObject*) {
  RunGuarded("TForm33::frm33_btn2_NeuClick()", [&] {
    if (!Sicherheit(1, 31, "")) return;
    if (Beobachter()) {
      ShowMessage(kBeobachterText);
      return;
    }
    frm33_lbl21_Info->Caption = "<neue Komponente>";
    frm33_lbl21_Datei->Caption = "<neue Komponente>";
    // The placeholder contains "<", which the name check refuses, so the field starts red and OK
    // is turned down until a real name is typed.
    frm33_ed21_Name->Text = "<neue komponente>";
    ListeWaehlen(frm33_cb21_HE, "1");
    ListeWaehlen(frm33_cb21_Slot, "24");
    frm33_cb21_HE->Enabled = true;
    frm33_cb21_Slot->Enabled = true;
    // Run by hand once the lists are set, because the check builds its label from the HE value as
    // well.
    frm33_ed21_NameChange(nullptr);
    frm33_grp21_Daten->Caption = "Neue Komponente anlegen";
    // An empty caption marks a new component; the OK handler tells new and copy apart by this
    // label alone.
    frm33_lbl21_Daten->Caption = "";
    Panel(this, true);
    NameFokus(this);
  });
}

// Prepares the same panel as for a new component, but with a proposed name and with HE and slot
// count taken from the source.
void TForm33::frm33_btn2_KopierenClick(TObject*) {
  RunGuarded("TForm33::frm33_btn2_KopierenClick()", [&] {
    if (!Sicherheit(1, 32, "")) return;
    if (Beobachter()) {
      ShowMessage(kBeobachterText);
      return;
    }
    const String name = frm33_lblKomponente->Caption();
    if (name.empty()) {
      ShowMessage("Bitte markieren Sie im Reiter 'Auswahl' erst eine Komponente.");
      return;
    }
    frm33_lbl21_Info->Caption = "Aktuell: " + name;
    frm33_lbl21_Datei->Caption = "Kopie_" + name;
    String vorschlag = AnsiLowerCase("Kopie_" + name);
    // Cuts the proposal behind the first "he_", so the "Komp_..HE_" prefix falls away:
    // "Komp_4HE_Server" becomes "kopie_komp_4he_server" and then "server". A name without "he_"
    // keeps the whole text, as in "kopie_switch".
    const size_t p = vorschlag.find("he_");
    if (p != String::npos) vorschlag = vorschlag.substr(p + 3);
    frm33_ed21_Name->Text = vorschlag;
    const String satz = Arbeitssatz();
    ListeWaehlen(frm33_cb21_HE, FT(2, satz));
    ListeWaehlen(frm33_cb21_Slot, FT(3, satz));
    // A copy keeps the height and slot count of its source, so both lists are locked;
    // frm33_btn2_NeuClick unlocks them again.
    frm33_cb21_HE->Enabled = false;
    frm33_cb21_Slot->Enabled = false;
    frm33_ed21_NameChange(nullptr);
    frm33_grp21_Daten->Caption = "Vorhandene Komponente kopieren";
    // The full source record waits in this hidden label until OK. Being non-empty, it also marks
    // the task as a copy.
    frm33_lbl21_Daten->Caption = satz;
    Panel(this, true);
    NameFokus(this);
  });
}

// Checks the name on each change of the name, HE or slot field. The result is kept in the colour
// of the edit: frm33_btn21_OKClick reads clRed as "refused", so changing the colour changes the
// logic.
void TForm33::frm33_ed21_NameChange(TObject*) {
  RunGuarded("TForm33::frm33_ed21_NameChange()", [&] {
    const String name = Trim(frm33_ed21_Name->Text());
    const String he = Trim(StringReplace(frm33_cb21_HE->Text(), ",", ".", rfReplaceAll));
    // Shown for information; the record gets the bare name. HE "1,5" and name "server" give
    // "Komp_1.5HE_server".
    frm33_lbl21_Datei->Caption = "Komp_" + he + "HE_" + name;
    const bool vorhanden = ImKatalog(name);
    const bool gueltig = !name.empty() && name.find('<') == String::npos && name.find("Kopie") == String::npos &&
                         !vorhanden && akomp::WertErlaubt(name);
    frm33_ed21_Name->Color = gueltig ? clLime : clRed;
    frm33_ed21_Name->Font->Color = gueltig ? clBlack : clWhite;
    // The status covers just the existence check. With "<neue komponente>" the field is red
    // although the status reads "Nicht vorhanden - OK".
    frm33_lbl21_Exist->Caption = "Status: " + String(vorhanden ? "Vorhanden - NICHT OK!" : "Nicht vorhanden - OK");
    frm33_lbl21_Exist->Color = vorhanden ? clRed : farbe::kSilbergrau;
    frm33_lbl21_Exist->Font->Color = vorhanden ? clWhite : clBlack;
  });
}

// Setting Key to 0 swallows the character. '\xB0' is the degree sign in Latin-1; the catalogue
// index ends each record with three of them, so one in a name could be mistaken for part of that
// mark.
void TForm33::frm33_ed21_NameKeyPress(TObject*, char& Key) {
  const String weg = "!*./:?|";
  if (Key == '\xB0' || (Key != 0 && weg.find(Key) != String::npos)) Key = 0;
}

// Builds the record, hands it to the common store handler as the working record, then looks the
// component up in the catalogue and goes to the editor tab.
void TForm33::frm33_btn21_OKClick(TObject*) {
  RunGuarded("TForm33::frm33_btn21_OKClick()", [&] {
    const String name = Trim(frm33_ed21_Name->Text());
    const String he = frm33_cb21_HE->Text();
    const String slots = frm33_cb21_Slot->Text();
    // The catalogue is as old as its last load, so the database is asked as well. It comes last,
    // which spares the query when the colour or the catalogue already refuses the name.
    if (frm33_ed21_Name->Color == clRed || ImKatalog(name) || InDatenbank(name)) {
      ShowMessage(kUngueltig);
      NameFokus(this);
      return;
    }
    const String kopie = frm33_lbl21_Daten->Caption();
    // A new component starts from the template record, a copy from its source. Fields 1 to 3 are
    // then overwritten with name, HE and slots; the remaining fields come along unchanged.
    String satz = kopie.empty() ? String(akomp::kNeuerSatz) : kopie;
    satz = DateiPipe(2, 1, satz, name);
    satz = DateiPipe(2, 2, satz, he);
    satz = DateiPipe(2, 3, satz, slots);
    if (Debug()) ShowMessage("Neue Komponente:\r" + satz);
    ArbeitssatzSetzen(satz);
    // Tells the store handler which verb and right apply. It must be set directly before the call,
    // as the handler resets it to 0.
    frm33_btn3_Eintragen->Tag = kopie.empty() ? 2 : 1;
    frm33_btn3_EintragenClick(nullptr);
    // Rebuilds the spelling of the filter entries, where whole numbers are padded to the width of
    // a decimal: "4" becomes "4   HE" and "1.5" becomes "1.5 HE".
    const String filter = he + (he.find('.') == String::npos ? "  " : "") + " HE";
    const int i = frm33_cb1_HE->Items->IndexOf(filter);
    // Entry 0 and "not found" (-1) both leave the filter as it is.
    if (i > 0) {
      frm33_cb1_HE->ItemIndex = i;
      frm33_cb1_HEChange(nullptr);
    }
    frm33_ed1_Suche->Text = name;
    TStringGrid* g = frm33_grd1_Auswahl;
    // Starts at row 1, leaving out row 0. Column 0 holds the record of each row, and its first
    // field is the name.
    for (int r = 1; r < g->RowCount; ++r)
      if (F(1, g->Cells[0][r]) == name) {
        g->Row = r;
        break;
      }
    frm33_ed1_Suche->Text = "<Ihre Angabe>";
    // Set last on purpose of order: a successful store has just switched to the selection tab, and
    // this line overrides that.
    frm33_tabReiter->ActivePage = frm33_tab3_Editor;
  });
}

void TForm33::frm33_btn21_AbbrechenClick(TObject*) { Panel(this, false); }

// The one store path for the buttons of both tabs and for the new-record panel. It writes the
// working record, not the loaded one.
void TForm33::frm33_btn3_EintragenClick(TObject*) {
  RunGuarded("TForm33::frm33_btn3_EintragenClick()", [&] {
    frm33_lbl1_AktHE->Caption = frm33_cb1_HE->Text();
    int aufgabe = frm33_btn3_Eintragen->Tag;
    // Read once and reset at once, before any return, so that a refused or cancelled copy does not
    // make the next plain store run as a copy. Values outside 0 to 2 count as a plain store, which
    // keeps the array access in range.
    frm33_btn3_Eintragen->Tag = 0;
    if (aufgabe < 0 || aufgabe > 2) aufgabe = 0;
    const String verb = kVerb[aufgabe];
    if (!DarfSchreiben(kRecht[aufgabe], "Komponenten bearbeiten - keine aktive Datenbankverbindung!?")) return;
    String satz = Arbeitssatz();
    const String name = F(1, satz);
    if (name.empty()) {
      ShowMessage("Bitte markieren Sie erst eine gültige Komponente im Reiter 'Auswahl' in der Auflistung.");
      return;
    }
    if (Debug())
      ShowMessage("Komponente zName: " + name + "\r\rAufgabe iTag: " + IntToStr(aufgabe) + " (" + verb +
                  ")\r\rzData:\r" + satz);
    KomponentenHost* host = Komponentenhost();
    // The host can switch the question off; it is then not shown at all. Answering no puts the
    // loaded record back, so the edits are lost and not just left unstored.
    if (!(host && host->AKOhneNachfrage()) &&
        !kit::Frage("Wollen Sie die Komponente >" + name + "< " + verb + "?", kFrageTitel, MB_ICONQUESTION, true)) {
      ArbeitssatzSetzen(frm33_lbl2_Daten->Caption());
      return;
    }
    // Backslashes are swapped for the character 0xA6 in the local copy that goes to the database;
    // the working record keeps them.
    satz = Trim(StringReplace(satz, "\\", "\xA6", rfReplaceAll));
    if (Debug())
      ShowMessage("Trage Komponente in DB ein: " + name + "\r\rAufgabe iTag: " + IntToStr(aufgabe) + " (" + verb +
                  ")\r\rz1:\r" + satz);
    Screen->Cursor = crHourGlass;
    const int ok = DB_RecordFunktion(1, 0, "ak_komponenten", "01_Bezeichnung", satz, Program()->StatusLog());
    Screen->Cursor = crDefault;
    // The journal gets an entry for failed writes too: "DB: -1" stands for success, "DB: 0" for
    // failure.
    BerichtFunktion(3, 4, "Kommponente " + verb + "   AK-Komponente: " + name + "   DB: " + (ok ? "-1" : "0"));
    if (ok) {
      frm33_tabReiter->ActivePage = frm33_tab1_Auswahl;
      frm33_tmrStartTimer(nullptr);
    } else {
      ShowMessage("Komponente >" + name + "< konnte nicht in der DB eingetragen werden!?\r\r" +
                  "Benutzen Sie das Datenbanktool und prüfen Sie die Tabelle 'ak_komponente'.");
    }
  });
  // Repeated outside the guarded block, so that the hourglass does not stay if an exception caught
  // by RunGuarded skips the reset inside.
  Screen->Cursor = crDefault;
}

// Deletes the component of the working record after right, observer mode, connection and name are
// checked. Unlike the store, the question is asked whatever the host says.
void TForm33::frm33_btn2_LoeschenClick(TObject*) {
  RunGuarded("TForm33::frm33_btn2_LoeschenClick()", [&] {
    // Shown first, so that the user sees the record in question before confirming.
    frm33_tabReiter->ActivePage = frm33_tab2_Daten;
    if (!DarfSchreiben(33, "Komponenten löschen - keine aktive Datenbankverbindung!?")) return;
    const String name = F(1, Arbeitssatz());
    if (name.empty()) {
      frm33_tabReiter->ActivePage = frm33_tab1_Auswahl;
      ShowMessage("Bitte markieren Sie erst eine gültige Komponente in der Auswahlliste.");
      return;
    }
    if (!kit::Frage("Wollen Sie wirklich die Komponente >" + name + "< komplett löschen!?", kFrageTitel, MB_ICONERROR,
                    true))
      return;
    Screen->Cursor = crHourGlass;
    const int ok = DB_RecordFunktion(5, 0, "ak_komponenten", "01_Bezeichnung", Arbeitssatz(), Program()->StatusLog());
    Screen->Cursor = crDefault;
    BerichtFunktion(3, 4, "Komponente gelöscht  Komponente: " + name + "   DB: " + (ok ? "-1" : "0"));
    if (ok) {
      frm33_tmrStartTimer(nullptr);
    } else {
      ShowMessage("Komponente >" + name + "< konnte nicht in der DB gelöscht werden!?\r\r" +
                  "Benutzen Sie das Datenbanktool und prüfen Sie die Tabelle 'ak_komponenten'.");
    }
  });
  Screen->Cursor = crDefault;
}

// Reverses Aenderungszustand, closes the new-record panel and the element dialog, and puts the
// loaded record back. Any answer but yes leaves everything as it is.
void TForm33::frm33_btn3_VerwerfenClick(TObject*) {
  if (!kit::Frage("Wollen Sie alle Änderungen an der aktuellen Komponente verwerfen?", kFrageTitel, MB_ICONQUESTION,
                  false))
    return;
  frm33_tab1_Auswahl->Enabled = true;
  frm33_grd1_Auswahl->Enabled = true;
  frm33_cb1_HE->Enabled = true;
  frm33_pan2_Daten->Visible = false;
  frm33_btn31_AbbrechenClick(nullptr);
  for (TButton* b : {frm33_btn2_Eintragen, frm33_btn3_Eintragen, frm33_btn3_Verwerfen}) b->Visible = false;
  for (TButton* b : {frm33_btn2_Loeschen, frm33_btn2_Kopieren, frm33_btn2_Neu}) b->Visible = true;
  frm33_lblKomponente->Color = clBtnFace;
  frm33_lbl1->Color = clBtnFace;
  ArbeitssatzSetzen(frm33_lbl2_Daten->Caption());
  frm33_tmrAuswahl->Enabled = true;
}

void TForm33::frm33_btnBeendenClick(TObject*) {
  RunGuarded("TForm33::frm33_btnBeendenClick()", [&] {
    // The question appears just for unsaved changes. "No" is the preset button, and each answer
    // but yes keeps the window open.
    if (Geaendert() &&
        Application->MessageBox("Sie haben Änderungen an der aktuellen Komponente vorgenommen\r"
                                "und noch nicht eingetragen (grüner Button 'Eintragen').\r\r"
                                "Wollen Sie jetzt wirklich den Komponenteneditor verlassen!?",
                                "Sicherheitsabfrage", MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) != IDYES)
      return;
    Close();
  });
}

// Tab "Komponentendaten": the record grid, its field input panel and the new-record panel.
void TForm33::DatenBauen() {
  using namespace akbau;
  TTabSheet* d = frm33_tab2_Daten;
  frm33_btn2_Neu = Knopf(this, d, "frm33_btn2_Neu", "Neu", 8, 6, 90);
  frm33_btn2_Neu->OnClick = [this](TObject* s) { frm33_btn2_NeuClick(s); };
  frm33_btn2_Kopieren = Knopf(this, d, "frm33_btn2_Kopieren", "Kopieren", 103, 6, 90);
  frm33_btn2_Kopieren->OnClick = [this](TObject* s) { frm33_btn2_KopierenClick(s); };
  frm33_btn2_Loeschen = Knopf(this, d, "frm33_btn2_Loeschen", "Löschen", 198, 6, 90);
  frm33_btn2_Loeschen->OnClick = [this](TObject* s) { frm33_btn2_LoeschenClick(s); };
  frm33_btn2_Eintragen = Knopf(this, d, "frm33_btn2_Eintragen", "Eintragen", 293, 6, 90);
  // Shares the handler of the editor tab's store button, whose Tag is 0 outside the new-record
  // panel's call, so this is a plain store.
  frm33_btn2_Eintragen->OnClick = [this](TObject* s) { frm33_btn3_EintragenClick(s); };
  frm33_btn2_Aktuell = Knopf(this, d, "frm33_btn2_Aktuell", "Aktualisieren", 388, 6, 90);
  frm33_btn2_Aktuell->OnClick = [this](TObject* s) { frm33_btn2_AktuellClick(s); };
  frm33_btn2_Aktuell->Visible = false;
  frm33_lbl2_BeModus = Label(this, d, "frm33_lbl2_BeModus", "Beobachtermodus aktiv", 490, 12, 150);
  frm33_lbl2_BeModus->Font->Color = clRed;
  frm33_lbl2_BeModus->Visible = false;
  frm33_img2_Hilfe = kit::NeuesSymbol(this, d, "frm33_img2_Hilfe", 770, 10, 58, "Aktuelle Hilfe");
  // Invisible storage, not a display: it holds the loaded record, from which discard, reload and a
  // declined store refill the working record.
  frm33_lbl2_Daten = Label(this, d, "frm33_lbl2_Daten", "", 8, 520, 700);
  frm33_lbl2_Daten->Visible = false;
  // One row for each of the 16 fields. No row may be fixed, because row 0 is already field 1.
  frm33_grd2_Daten = NeuGrid(this, d, "frm33_grd2_Daten", 2, 16, 8, 40, 770, 485);
  frm33_grd2_Daten->FixedRows = 0;
  frm33_grd2_Daten->FixedCols = 0;
  frm33_grd2_Daten->Cells[0][0] = kAKTitel;
  frm33_grd2_Daten->ColWidths[0] = 150;
  frm33_grd2_Daten->ColWidths[1] = 600;
  frm33_grd2_Daten->DefaultRowHeight = 19;
  // The handler paints the cells completely. With default drawing the grid would also paint the
  // raw pipe records stored in row 0.
  frm33_grd2_Daten->DefaultDrawing = false;
  frm33_grd2_Daten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd2_DatenDrawCell(s, c, r, rc, st);
  };
  frm33_grd2_Daten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm33_grd2_DatenSelectCell(s, c, r, ok);
  };

  frm33_pan2_Eingabe = Neu<TPanel>(this, d, "frm33_pan2_Eingabe", 160, 60, 420, 30);
  frm33_pan2_Eingabe->Visible = false;
  // A VCL panel takes its name as caption, so it has to be cleared.
  frm33_pan2_Eingabe->Caption = "";
  frm33_cb2_Bereiche = Neu<TComboBox>(this, frm33_pan2_Eingabe, "frm33_cb2_Bereiche", 4, 4, 260, 21);
  frm33_cb2_Bereiche->Sorted = true;
  frm33_img2_EingabeOK =
      kit::NeuesSymbol(this, frm33_pan2_Eingabe, "frm33_img2_EingabeOK", 270, 7, 63, "Auswahl übernehmen");
  frm33_img2_EingabeOK->OnClick = [this](TObject* s) { frm33_img2_EingabeOKClick(s); };
  // Does the same as the picture beside it, but is needed as well: Enter and Esc work through
  // Default and Cancel, which a button has and an image does not.
  frm33_btn2_EingabeOK = Knopf(this, frm33_pan2_Eingabe, "frm33_btn2_EingabeOK", "OK", 290, 3, 40);
  frm33_btn2_EingabeOK->Hint = "Auswahl übernehmen";
  frm33_btn2_EingabeOK->OnClick = [this](TObject* s) { frm33_img2_EingabeOKClick(s); };
  frm33_img2_EingabeNo =
      kit::NeuesSymbol(this, frm33_pan2_Eingabe, "frm33_img2_EingabeNo", 335, 7, 64, "Eingabe abbrechen/löschen");
  frm33_img2_EingabeNo->OnClick = [this](TObject* s) { frm33_img2_EingabeNoClick(s); };
  frm33_btn2_EingabeNo = Knopf(this, frm33_pan2_Eingabe, "frm33_btn2_EingabeNo", "X", 355, 3, 30);
  frm33_btn2_EingabeNo->Hint = "Eingabe abbrechen/löschen";
  frm33_btn2_EingabeNo->OnClick = [this](TObject* s) { frm33_img2_EingabeNoClick(s); };
  frm33_img2_EingabeEdit =
      kit::NeuesSymbol(this, frm33_pan2_Eingabe, "frm33_img2_EingabeEdit", 395, 7, 15, "Auswahltexte bearbeiten");
  frm33_img2_EingabeEdit->OnClick = [this](TObject* s) { frm33_img2_EingabeEditClick(s); };

  frm33_pan2_Daten = Neu<TPanel>(this, d, "frm33_pan2_Daten", 150, 80, 460, 230);
  frm33_pan2_Daten->Visible = false;
  frm33_pan2_Daten->Caption = "";
  frm33_grp21_Daten = Neu<TGroupBox>(this, frm33_pan2_Daten, "frm33_grp21_Daten", 5, 5, 450, 220);
  TGroupBox* gr = frm33_grp21_Daten;
  frm33_lbl21_Info = Label(this, gr, "frm33_lbl21_Info", "", 10, 20, 420);
  frm33_lbl21_Datei = Label(this, gr, "frm33_lbl21_Datei", "", 10, 40, 420);
  Label(this, gr, "frm33_lbl21_1", "Name:", 10, 66, 60);
  frm33_ed21_Name = Neu<TEdit>(this, gr, "frm33_ed21_Name", 80, 62, 250, 21);
  frm33_ed21_Name->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
  frm33_ed21_Name->OnKeyPress = [this](TObject* s, char& k) { frm33_ed21_NameKeyPress(s, k); };
  Label(this, gr, "frm33_lbl21_2", "HE:", 10, 96, 60);
  frm33_cb21_HE = Neu<TComboBox>(this, gr, "frm33_cb21_HE", 80, 92, 80, 21);
  frm33_cb21_HE->Style = csDropDownList;
  // The file label contains the HE value, so a new choice has to run the name check again.
  frm33_cb21_HE->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
  Label(this, gr, "frm33_lbl21_3", "Slots:", 180, 96, 40);
  frm33_cb21_Slot = Neu<TComboBox>(this, gr, "frm33_cb21_Slot", 225, 92, 80, 21);
  frm33_cb21_Slot->Style = csDropDownList;
  frm33_cb21_Slot->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
  frm33_lbl21_Exist = Label(this, gr, "frm33_lbl21_Exist", "", 10, 130, 320);
  // A transparent label would not show its background, and the name check signals an existing name
  // by a red one.
  frm33_lbl21_Exist->Transparent = false;
  frm33_lbl21_Daten = Label(this, gr, "frm33_lbl21_Daten", "", 10, 150, 10);
  frm33_lbl21_Daten->Visible = false;
  frm33_btn21_OK = Knopf(this, gr, "frm33_btn21_OK", "&OK", 230, 180, 100);
  frm33_btn21_OK->OnClick = [this](TObject* s) { frm33_btn21_OKClick(s); };
  frm33_btn21_Abbrechen = Knopf(this, gr, "frm33_btn21_Abbrechen", "&Abbrechen", 340, 180, 100);
  frm33_btn21_Abbrechen->OnClick = [this](TObject* s) { frm33_btn21_AbbrechenClick(s); };
  frm33_img21_Hilfe = kit::NeuesSymbol(this, gr, "frm33_img21_Hilfe", 425, 16, 58, "Aktuelle Hilfe");
}
