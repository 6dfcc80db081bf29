// The database editor's record dialog: the input panel, writing and deleting the row, the clipboard
// and the export.
#include <set>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

namespace {

// The two kEintragen texts serve both the change and the new row, in the message box and in the
// status bar. In the box a failure text gets kWeitere appended, which points the user to the log
// that Fehlerzeile writes to.
const char* const kEintragenOk = "Eintragen des Datensatzes (Record) erfolgreich.";
const char* const kEintragenFehler = "Eintragen des Datensatzes (Record) NICHT erfolgreich.";
const char* const kLoeschenOk = "Löschen des Datensatzes (Record) erfolgreich.";
const char* const kLoeschenFehler = "Löschen des Datensatzes (Record) NICHT erfolgreich.";
const char* const kWeitere = "\r\rSie finden weitere Informationen im Reiter 'Status'.";

// Has the signature the three statement builders take as a function pointer, so that they need no
// connection themselves. Escaping goes through the main window's connection.
String Literal(const String& Wert) { return EscapeLiteral(Program()->frm1_sqlConnect1, Wert); }

// CR LF and LF CR as a single CR, trimmed after each replacement.
String EinCR(String s) {
  // "a\r\nb" and "a\n\rb" both end as "a\rb". A lone LF is left as it is, and the trimming also
  // takes blanks and line breaks at either end of the text.
  s = Trim(StringReplace(s, "\r\n", "\r", TReplaceFlags() << rfReplaceAll));
  return Trim(StringReplace(s, "\n\r", "\r", TReplaceFlags() << rfReplaceAll));
}

// The column names of a table; empty when they cannot be read.
std::set<String> Spalten(const String& Tabelle) {
  std::set<String> namen;
  // LIMIT 0 fetches no rows; only the column names of the result are wanted.
  const String s = DB_TabelleLesen(40, 1, "SELECT * FROM " + QuoteIdentifier(Tabelle) + " LIMIT 0", "|", nullptr);
  // On these error texts the set stays empty, so every field name a caller looks up counts as
  // unknown and nothing is written or deleted.
  if (s == "sql_error" || s == "db_fehler" || s == "sql_befehl?") return namen;
  for (int i = 1;; ++i) {
    const String n = DateiPipe(1, i, s, "!!");
    if (n.empty()) break;
    // Names are kept in upper case because MySQL compares column names without regard to case; a
    // lookup in this set must go through UpperCase too.
    namen.insert(UpperCase(n));
  }
  return namen;
}

// Whether the table holds a row whose key column has this value.
bool ZeileDa(const String& Tabelle, const Feld& Schluessel) {
  // Selecting the constant 1 keeps the answer independent of the table's contents: "1" means
  // found, and an empty result or an error text means not found.
  const String s = DB_TabelleLesen(0, 1,
                                   "SELECT 1 FROM " + QuoteIdentifier(Tabelle) + " WHERE " +
                                       QuoteIdentifier(Schluessel.Name) + " = " + Literal(Schluessel.Wert) + " LIMIT 1",
                                   "", nullptr);
  return DateiPipe(1, 1, s, "!!") == "1";
}

void Fehlerzeile(const String& Text) { TextRTF(100, clRed, 8, "Arial", -1, Program()->StatusLog(), Text); }

}  // namespace

// ---- Statements ---------------------------------------------------------------------------------

String AenderungSQL(const String& Tabelle, const std::vector<Feld>& Felder, const Feld& Schluessel,
                    String (*Lit)(const String&)) {
  // For table t, fields a=1 and b=2 and key id=7 this gives, quoting aside, UPDATE t SET a = 1, b
  // = 2 WHERE id = 7 LIMIT 1. The key is passed apart from the fields, so a new key value can
  // stand in SET while WHERE still names the old one.
  String s = "UPDATE " + QuoteIdentifier(Tabelle) + " SET ";
  for (size_t i = 0; i < Felder.size(); ++i)
    s += (i ? ", " : "") + QuoteIdentifier(Felder[i].Name) + " = " + Lit(Felder[i].Wert);
  return s + " WHERE " + QuoteIdentifier(Schluessel.Name) + " = " + Lit(Schluessel.Wert) + " LIMIT 1";
}

String NeuSQL(const String& Tabelle, const std::vector<Feld>& Felder, String (*Lit)(const String&)) {
  // Both lists grow in the same loop, so the nth value belongs to the nth name.
  String namen, werte;
  for (size_t i = 0; i < Felder.size(); ++i) {
    namen += (i ? ", " : "") + QuoteIdentifier(Felder[i].Name);
    werte += (i ? ", " : "") + Lit(Felder[i].Wert);
  }
  return "INSERT INTO " + QuoteIdentifier(Tabelle) + " (" + namen + ") VALUES (" + werte + ")";
}

String LoeschenSQL(const String& Tabelle, const Feld& Schluessel, String (*Lit)(const String&)) {
  return "DELETE FROM " + QuoteIdentifier(Tabelle) + " WHERE " + QuoteIdentifier(Schluessel.Name) + " = " +
         Lit(Schluessel.Wert) + " LIMIT 1";
}

// ---- Input panel --------------------------------------------------------------------------------

void TForm2::Eingabe(bool Offen) {
  // Menus, navigation and grid are locked together while the panel is open, so the row cannot be
  // changed or stepped away from under an unfinished input.
  for (TMenuItem* m : {frm2_MenuDatei, frm2_MenuBearbeiten, frm2_MenuNavigation}) m->Enabled = !Offen;
  frm2_panNavi->Visible = !Offen;
  frm2_grdDaten->Enabled = !Offen;
  // While the panel is open, Escape cancels the input instead of leaving the dialog.
  frm2_btnBeenden->Cancel = !Offen;
}

void TForm2::frm2_grdDatenSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  // Only the value column can be edited, and not the heading row 0. With the first-field
  // protection on, row 1 is refused as well, so editing starts at row 2.
  CanSelect = ACol == 1 && ARow >= 1 && !(Index1() && ARow == 1);
}

void TForm2::frm2_grdDatenGetEditText(TObject*, int ACol, int ARow, String& Value) {
  RunGuarded("TForm2::frm2_grdDatenGetEditText()", [&] {
    // The handler applies the same rule as the cell selection, so a request for the text of a
    // locked cell opens no panel.
    bool waehlbar = false;
    frm2_grdDatenSelectCell(frm2_grdDaten, ACol, ARow, waehlbar);
    if (!waehlbar) return;
    Value = frm2_grdDaten->Cells[ACol][ARow];
    // The three labels hold the state of the open input: column, row and the text the cell gets
    // when the panel closes. That text starts as the old value, so closing without OK puts the old
    // value back.
    frm2_lblP_Col->Caption = IntToStr(ACol);
    frm2_lblP_Row->Caption = IntToStr(ARow);
    frm2_lblP_Text->Caption = Value;
    frm2_cbP_Eingabe->Enabled = true;
    frm2_cbP_Eingabe->Color = clWhite;
    frm2_cbP_Eingabe->Text = Value;
    // The list of dropped characters belongs to one input; leftovers from a cancelled one must not
    // be reported for this cell.
    zEntfernt.clear();
    frm2_rtfP_Edit->Text = Value;
    frm2_rtfP_Edit->Visible = false;
    frm2_btnP_OK->Default = true;
    frm2_btnP_Cancel->Cancel = true;
    const TRect zelle = frm2_grdDaten->CellRect(ACol, ARow);
    // The panel is laid over the cell, 3 pixels higher: with the grid at 60 and the cell at 40 it
    // opens at 97. The height 27 is the small form that frm2_imgP_EditClick recognises.
    frm2_panEingabe->SetBounds(frm2_grdDaten->Left() + zelle.Left, frm2_grdDaten->Top() + zelle.Top - 3, 345, 27);
    Eingabe(true);
    frm2_panEingabe->Visible = true;
    frm2_panEingabe->BringToFront();
    frm2_cbP_Eingabe->SelectAll();
    if (frm2_cbP_Eingabe->CanFocus()) frm2_cbP_Eingabe->SetFocus();
  });
}

void TForm2::frm2_cbP_EingabeKeyPress(TObject*, char& Key) {
  const char getippt = Key;
  // The filter hands back the character to use, or 0 to drop it. Only a key that was something
  // before and is 0 afterwards counts as dropped; one that was merely replaced is not noted.
  Key = ASCII_Korrektur(0, Key, "");
  if (getippt != '\0' && Key == '\0' && zEntfernt.find(getippt) == String::npos) zEntfernt += getippt;
}

namespace {
// The dropped characters as the box names them: a blank as "Leerzeichen", each in brackets.
String EntfernteZeichen(const String& Zeichen) {
  // "* " becomes "[*] [Leerzeichen]".
  String text;
  for (const char c : Zeichen)
    text += (text.empty() ? "" : " ") + String("[") + (c == ' ' ? String("Leerzeichen") : String(1, c)) + "]";
  return text;
}
}  // namespace

void TForm2::frm2_imgP_EditClick(TObject*) {
  RunGuarded("TForm2::frm2_imgP_EditClick()", [&] {
    // The row label is -1 when no input is open; row 1 then stands in, so that CellRect gets a
    // usable row.
    const int row = StrToIntDef(frm2_lblP_Row->Caption(), 1);
    const TRect zelle = frm2_grdDaten->CellRect(1, row < 0 ? 1 : row);
    int oben = zelle.Top + frm2_grdDaten->Top() - 3;
    // The panel's height is the switch between its two forms: 27 is the one-line box, 170 the
    // large one with the multi-line field. Each change carries the text over to the other control,
    // and the combo box's Enabled tells frm2_imgP_OKClick which of them holds the current text.
    if (frm2_panEingabe->Height >= 30) {
      frm2_panEingabe->SetBounds(frm2_panEingabe->Left, oben, 345, 27);
      frm2_cbP_Eingabe->Enabled = true;
      frm2_cbP_Eingabe->Color = clWhite;
      frm2_cbP_Eingabe->Text = frm2_rtfP_Edit->Text;
      frm2_rtfP_Edit->Visible = false;
      frm2_cbP_Eingabe->SelectAll();
      if (frm2_cbP_Eingabe->CanFocus()) frm2_cbP_Eingabe->SetFocus();
    } else {
      // Keeps the large panel inside the window with 50 pixels to spare below: at a client height
      // of 600 the top is at most 380, so a cell at 450 gets the panel at 380.
      if (oben > ClientHeight - 170 - 50) oben = ClientHeight - 170 - 50;
      frm2_panEingabe->SetBounds(frm2_panEingabe->Left, oben, 412, 170);
      frm2_cbP_Eingabe->Enabled = false;
      frm2_cbP_Eingabe->Color = farbe::kHellgrau;
      frm2_rtfP_Edit->Text = EinCR(frm2_cbP_Eingabe->Text);
      frm2_rtfP_Edit->Visible = true;
      if (frm2_rtfP_Edit->CanFocus()) frm2_rtfP_Edit->SetFocus();
    }
  });
}

void TForm2::frm2_imgP_OKClick(TObject*) {
  RunGuarded("TForm2::frm2_imgP_OKClick()", [&] {
    // Reads the control that is active; only text from the multi-line field has its line breaks
    // unified.
    const String text = frm2_cbP_Eingabe->Enabled ? String(frm2_cbP_Eingabe->Text) : EinCR(frm2_rtfP_Edit->Text);
    // Must come before the call of frm2_imgP_CancelClick, which copies this label into the cell.
    // OK and Cancel share that one way of closing and differ only in what the label holds.
    frm2_lblP_Text->Caption = text;
    frm2_grdDaten->Enabled = true;
    frm2_btnAendern->Enabled = true;
    frm2_btnNeu->Enabled = true;
    frm2_imgP_CancelClick(frm2_imgP_OK);
    // Lets the closed panel and the new cell text be drawn before a message box or the write holds
    // things up.
    Application->ProcessMessages();
    // The key filter stays; the user learns what it took from the input before it is written.
    if (!zEntfernt.empty()) {
      ShowMessage("Bei der Eingabe wurden Zeichen entfernt: " + EntfernteZeichen(zEntfernt) + "\r\r=> " + text +
                  "\r\r(mind. 1 Filter aktiv: Zeichen aus SonderAscii werden bei der Eingabe entfernt)");
      zEntfernt.clear();
    }
    if (oAutoSicher) {
      // Automatic saving is a change of the loaded row; a 1 left in Tag would turn it into a new
      // row.
      frm2_btnAendern->Tag = 0;
      frm2_btnAendernClick(frm2_btnAendern);
    }
  });
}

void TForm2::frm2_imgP_CancelClick(TObject*) {
  RunGuarded("TForm2::frm2_imgP_CancelClick()", [&] {
    // The position is read before the labels are reset below. With no input open both values are
    // -1 and the grid is left untouched, so the method can also be called when the panel is
    // closed.
    const int col = StrToIntDef(frm2_lblP_Col->Caption(), -1), row = StrToIntDef(frm2_lblP_Row->Caption(), -1);
    // The grid's own cell editor, opened with the panel, ends first: it gives its cell back its
    // text and no longer covers it, and a later write of that cell opens no panel again.
    frm2_grdDaten->EditorMode = false;
    // The row is checked against RowCount because the grid may have fewer rows than when the input
    // was opened.
    if (col >= 0 && row >= 0 && row < frm2_grdDaten->RowCount)
      frm2_grdDaten->Cells[col][row] = frm2_lblP_Text->Caption();
    // The edited cell is taken once: a later close or load never writes this text again.
    frm2_lblP_Col->Caption = "-1";
    frm2_lblP_Row->Caption = "-1";
    // Overrides what frm2_imgP_OKClick has just set: a change is offered only when the first field
    // has a value to show for the row.
    frm2_btnAendern->Enabled = !String(frm2_grdDaten->Cells[1][1]).empty();
    // Enter and Escape are taken from the panel's buttons before it is hidden; Eingabe(false) then
    // gives Escape back to the leave button.
    frm2_btnP_OK->Default = false;
    frm2_btnP_Cancel->Cancel = false;
    frm2_panEingabe->Visible = false;
    Eingabe(false);
    frm2_grdDaten->Invalidate();
    if (frm2_grdDaten->CanFocus()) frm2_grdDaten->SetFocus();
    if (Program()->oDebug)
      Caption = "iCol/iRow: " + IntToStr(col) + "/" + IntToStr(row) + "   zTxt: " + frm2_lblP_Text->Caption();
  });
}

void TForm2::frm2_imgP_ZWKopierenClick(TObject*) { Clipboard()->AsText = frm2_rtfP_Edit->SelText; }

void TForm2::frm2_imgP_ZWAnzeigenClick(TObject*) { frm2_imgZWClipboardClick(this); }

// ---- Writing and deleting -------------------------------------------------------------------------

void TForm2::frm2_btnNeuClick(TObject*) {
  // Tag on the change button chooses the task for the shared write: 1 is a new row, 0 a change.
  frm2_btnAendern->Tag = 1;
  frm2_btnAendernClick(frm2_btnNeu);
}

void TForm2::frm2_btnAendernClick(TObject*) {
  RunGuarded("TForm2::frm2_btnOKClick()", [&] {
    const int tag = frm2_btnAendern->Tag;
    // Reset at once, before any of the returns below, so a refused right or a declined question
    // cannot leave the next change running as an insert.
    frm2_btnAendern->Tag = 0;
    if (!Sicherheit(1, tag == 1 ? 30 : 31, "")) return;
    // The key's name comes from the first grid row, its value from the cell as it stands now. This
    // value is for the question and for zSchluessel after success; the UPDATE searches with the
    // loaded value.
    const Feld schluessel{Trim(String(frm2_grdDaten->Cells[0][1])), frm2_grdDaten->Cells[1][1]};
    if (oMitAbfrage &&
        !kit::Frage("Wollen Sie den aktuellen Datensatz " + String(tag == 1 ? "NEU eintragen" : "ändern") + "?\r\r" +
                        schluessel.Name + "=" + schluessel.Wert,
                    "Sicherheitsabfrage", MB_ICONQUESTION, false))
      return;
    const String tabelle = Tabelle();
    bool ok = DB_ConnectPruefen(0);
    String sql;
    if (ok) {
      // Only columns of the table are written (a pasted grid may carry other names).
      const std::set<String> spalten = Spalten(tabelle);
      std::vector<Feld> felder;
      String werte = "|";
      // With the first field protected, writing starts at row 2: a grid of 5 rows writes rows 2 to
      // 4. A new row then leaves the key out of the INSERT, and the server fills it by the
      // column's own default. The string werte is only for the debug box.
      for (int k = Index1() ? 2 : 1; k < frm2_grdDaten->RowCount; ++k) {
        felder.push_back({Trim(String(frm2_grdDaten->Cells[0][k])), frm2_grdDaten->Cells[1][k]});
        werte += felder.back().Wert + "|";
      }
      // The loop runs on after the first unknown name, so the log lists all of them; a single one
      // stops the write.
      for (const Feld& f : felder)
        if (!spalten.count(UpperCase(f.Name))) {
          Fehlerzeile("\tFeld nicht in Tabelle " + tabelle + " => " + f.Name);
          ok = false;
        }
      if (ok && tag == 0) {
        // The change goes to the row as it was loaded; an edited key never reaches another row.
        const Feld geladen{schluessel.Name, zSchluessel};
        // An UPDATE that matches no row is no error in SQL, so a row deleted in the meantime would
        // pass as a successful change. Looking for it first turns that case into a failure.
        if (!spalten.count(UpperCase(geladen.Name)) || !ZeileDa(tabelle, geladen)) {
          Fehlerzeile("\tDatensatz nicht gefunden => " + tabelle + ": " + geladen.Name + "=" + geladen.Wert);
          ok = false;
        } else {
          sql = AenderungSQL(tabelle, felder, geladen, Literal);
        }
      } else if (ok) {
        // An insert needs no look at the loaded row; whether the key may occur twice is left to
        // the table's own indexes.
        sql = NeuSQL(tabelle, felder, Literal);
      }
      if (ok) {
        if (Program()->oDebug)
          ShowMessage("Trage Datensatz/Record ein:\r\r" + werte + "\r\rzMaske:\r\r" + sql +
                      "\r\rAufgabe iTag: " + IntToStr(tag));
        ok = DB_TabelleFunktionen(1, tabelle, sql, Program()->StatusLog()) != 0;
      }
    }
    if (oInfoZeigen || Program()->oDebug) ShowMessage(ok ? String(kEintragenOk) : String(kEintragenFehler) + kWeitere);
    // The result goes to the status bar even when the message box is switched off, so a failed
    // automatic save still shows there.
    Hauptfenster()->frm1_stbStatus->Panels->Items[0]->Text =
        " " + ZeitStempel(12, "") + ": " + (ok ? kEintragenOk : kEintragenFehler);
    if (!ok) return;
    // Follows a changed key: a row loaded as 7 and saved as 9 is now found under 9, and the next
    // change or deletion must look there. After an insert the dialog keeps the key of the row it
    // loaded.
    if (tag == 0) zSchluessel = schluessel.Wert;
    // Both buttons stay off until another input is confirmed, so a second click does not write the
    // same data again.
    frm2_btnAendern->Enabled = false;
    frm2_btnNeu->Enabled = false;
    // The mark Verlassen looks for, so that the main window reads its page again. It has to be set
    // before the automatic closing in the next step.
    frm2_btnBeenden->Tag = 99;
    if (oAutoEnde) frm2_btnBeendenClick(frm2_btnBeenden);
  });
}

void TForm2::frm2_imgDBLoeschenClick(TObject*) {
  RunGuarded("TForm2::frm2_imgDBLoeschenClick()", [&] {
    if (!Sicherheit(1, 32, "")) return;
    // The value is the loaded key, not the cell's text: with 7 loaded and 9 typed but not saved,
    // the question names row 7 and row 7 is deleted.
    const Feld schluessel{Trim(String(frm2_grdDaten->Cells[0][1])), zSchluessel};
    if (!kit::Frage(
            "Wollen Sie den aktuellen Datensatz wirklich löschen!?\r\r" + schluessel.Name + "=" + schluessel.Wert,
            "Sicherheitsabfrage", MB_ICONWARNING, true))
      return;
    const String tabelle = Tabelle();
    // The order matters: without a connection neither query is sent, and the column name is
    // confirmed before it is used in the search for the row.
    bool ok =
        DB_ConnectPruefen(0) && Spalten(tabelle).count(UpperCase(schluessel.Name)) && ZeileDa(tabelle, schluessel);
    if (ok) {
      const String sql = LoeschenSQL(tabelle, schluessel, Literal);
      if (Program()->oDebug) ShowMessage("Lösche Datensatz...\r\r" + sql);
      ok = DB_TabelleFunktionen(1, tabelle, sql, Program()->StatusLog()) != 0;
    } else {
      Fehlerzeile("\tDatensatz nicht gefunden => " + tabelle + ": " + schluessel.Name + "=" + schluessel.Wert);
    }
    ShowMessage(ok ? String(kLoeschenOk) : String(kLoeschenFehler) + kWeitere);
    if (!ok) return;
    // With the row gone, neither button may write the values still shown in the grid.
    frm2_btnAendern->Enabled = false;
    frm2_btnNeu->Enabled = false;
    frm2_btnBeenden->Tag = 99;
    if (oAutoEnde) frm2_btnBeendenClick(frm2_btnBeenden);
  });
}

// ---- Clipboard and export -----------------------------------------------------------------------

void TForm2::frm2_imgZWKopierenClick(TObject*) {
  RunGuarded("TForm2::frm2_imgZWKopierenClick()", [&] {
    Screen->Cursor = crHourGlass;
    TStringGrid* g = frm2_grdDaten;
    Clipboard()->AsText =
        ZwischenablageText(g->RowCount, g->ColCount, [g](int r, int c) { return String(g->Cells[c][r]); });
    Screen->Cursor = crDefault;
    ShowMessage("Aktuelle Daten (Record) in Zwischenablage kopiert.");
  });
}

void TForm2::frm2_imgZWEinfuegenClick(TObject*) {
  RunGuarded("TForm2::frm2_imgZWEinfuegenClick()", [&] {
    TClipboard* zw = Clipboard();
    // Holding the clipboard open over the format test and the read keeps another program from
    // replacing its contents in between. Content that is not text counts as an empty string.
    zw->Open();
    const String text = zw->HasFormat(CF_TEXT) ? String(zw->AsText) : String();
    zw->Close();
    TStringGrid* g = frm2_grdDaten;
    // Line r fills the cells of grid row r, trimmed.
    auto zeile = [g](int r, const String& satz) {
      // The parts of a line are numbered from 1, the grid's columns from 0. All columns are
      // filled, the field names in column 0 too, which is why the write checks the names against
      // the table.
      for (int c = 0; c < g->ColCount; ++c) g->Cells[c][r] = DateiPipe(1, c + 1, satz, "!!");
    };
    Screen->Cursor = crHourGlass;
    // Pasting changes only the grid; nothing reaches the database until the row is written. The
    // grid's row count is passed along for the text to be matched against.
    const bool passt = ZwischenablageLesen(text, g->RowCount, zeile);
    Screen->Cursor = crDefault;
    if (!passt)
      ShowMessage("Keine passenden Daten in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.\r\r=>\r" + text);
  });
}

void TForm2::frm2_imgExportClick(TObject*) { Exportieren(7, 1, 0, "", "", frm2_grdDaten); }

}  // namespace dbeditor
