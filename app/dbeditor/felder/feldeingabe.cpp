// The field administration dialog's property input: the input panel over a value cell with its
// choice lists and key filters, "Anzeige löschen", and the property list through the clipboard.
#include <algorithm>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/objects/datensatzdialogbasis.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

namespace {

bool Eingabezeile(int Zeile) { return Zeile == 1 || Zeile == 2 || Zeile == 3 || (Zeile >= 8 && Zeile <= 11); }

const char* const kZiffern = "0123456789";

}  // namespace

bool NurAuswahl(int Zeile) { return Zeile == 2 || Zeile == 9 || Zeile == 10 || Zeile == 11; }

String Auswahlliste(int Zeile, TStrings* Kollationen) {
  switch (Zeile) {
    case 2:
      return UpperCase(
          "|Bool|Date|DateTime|Float|Graphic|Integer|Memo|SmallInt|String|Time|TimeStamp|Variant|"
          "WideString|Word||||");
    case 8: {
      String s = "| |";
      for (int i = 0; Kollationen && i < Kollationen->Count; ++i) s += String(Kollationen->Strings[i]) + "|";
      return s;
    }
    case 9: return "| |application/octetstream|image/jpeg|image/png|text/plain||";
    case 10: return "|0|-1||";
    case 11: return "|0|-1|NULL||";
    default: return String();
  }
}

char FeldFilter(int Zeile, char Zeichen, const String& TypZelle, const String& FieldAscii) {
  if (Zeile < 0) return Zeichen;
  if (Zeichen == '"') return '\0';
  if (static_cast<unsigned char>(Zeichen) < ' ') return Zeichen;
  if (Zeile == 1) return ASCII_Korrektur(0, Zeichen, FieldAscii);
  if (Zeile == 3) return ASCII_Korrektur(1, Zeichen, kZiffern);
  if (Zeile != 2) return Zeichen;
  const String t = TypZelle;
  if (t == "INTEGER" || t == "FLOAT" || t == "SMALLINT" || t == "TINYINT" || t == "WORD")
    return ASCII_Korrektur(1, Zeichen, kZiffern);
  if (t == "BOOL") return ASCII_Korrektur(1, Zeichen, "01");
  if (t == "DATE" || t == "DATETIME" || t == "TIME" || t == "TIMESTAMP")
    return ASCII_Korrektur(1, Zeichen, "0123456789.: ");
  if (t == "MEMO" || t == "STRING" || t == "WIDESTRING")
    return ASCII_Korrektur(0, Zeichen, "!§$%&/()=`´°^,;.:öäüÖÄÜ*+'-_#ß\\}][{) ");
  return Zeichen;
}

String FeldGefiltert(int Zeile, const String& Text, const String& TypZelle, const String& FieldAscii) {
  String s;
  for (char c : Text)
    if (const char k = FeldFilter(Zeile, c, TypZelle, FieldAscii)) s += k;
  return s;
}

String EigenschaftenAlsText(TStringGrid* Grid) {
  return DatensatzDialog::ZwischenablageText(Grid->RowCount, 2,
                                             [Grid](int r, int c) { return String(Grid->Cells[c][r]); });
}

// ---- Input panel --------------------------------------------------------------------------------

void TForm5::Eingabe(bool Offen) {
  for (TMenuItem* m : {frm5_MenuDatei, frm5_MenuBearbeiten, frm5_MenuNavigation}) m->Enabled = !Offen;
  frm5_panNavi->Visible = !Offen;
  frm5_grdDaten->Enabled = !Offen;
  // While the panel is open, Escape cancels the input instead of leaving the dialog.
  frm5_btnBeenden->Cancel = !Offen;
}

void TForm5::frm5_grdDatenSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  CanSelect = ACol == 1 && Eingabezeile(ARow) && !Geschuetzt();
}

void TForm5::frm5_grdDatenGetEditText(TObject*, int ACol, int ARow, String& Value) {
  RunGuarded("TForm5::frm5_grdDatenGetEditText()", [&] {
    bool waehlbar = false;
    frm5_grdDatenSelectCell(frm5_grdDaten, ACol, ARow, waehlbar);
    if (!waehlbar || ARow >= frm5_grdDaten->RowCount) return;
    const String text = frm5_grdDaten->Cells[ACol][ARow];
    Value = text;
    frm5_lblP_Col->Caption = IntToStr(ACol);
    frm5_lblP_Row->Caption = IntToStr(ARow);
    frm5_lblP_Text->Caption = text;
    frm5_btnP_OK->Default = true;
    frm5_btnP_Cancel->Cancel = true;
    const String liste = Auswahlliste(ARow, Hauptfenster()->Tabellenseite->frm1_cb3_Kollation
                                                ? Hauptfenster()->Tabellenseite->frm1_cb3_Kollation->Items
                                                : nullptr);
    frm5_cbP_Eingabe->Style = NurAuswahl(ARow) ? csDropDownList : csDropDown;
    frm5_cbP_Eingabe->Items->Clear();
    for (int i = 1; i <= 98; ++i) {
      const String e = kit::F(i, liste);
      if (e.empty()) break;
      frm5_cbP_Eingabe->Items->Add(e);
    }
    frm5_cbP_Eingabe->Hint = text;
    if (NurAuswahl(ARow)) {
      int gefunden = -1;
      for (int i = 0; i < frm5_cbP_Eingabe->Items->Count && gefunden < 0; ++i)
        if (SameText(String(frm5_cbP_Eingabe->Items->Strings[i]), text)) gefunden = i;
      frm5_cbP_Eingabe->ItemIndex = gefunden;
      if (gefunden < 0) frm5_cbP_Eingabe->Text = "";
    } else {
      frm5_cbP_Eingabe->Text = text;
    }
    const TRect zelle = frm5_grdDaten->CellRect(ACol, ARow);
    const bool debug = Program()->oDebug;
    // The panel stays inside the grid: where the value column is narrower than the panel, its combo
    // gets shorter and its images stay at its right end, so they never cover the buttons beside
    // the grid.
    const int links = frm5_grdDaten->Left() + zelle.Left;
    const int breite = debug ? 480 : std::clamp(frm5_grdDaten->Left() + frm5_grdDaten->Width() - links, 150, 330);
    const int rand = debug ? 330 : breite;
    frm5_cbP_Eingabe->Width = rand - 50;
    frm5_imgP_OK->Left = rand - 42;
    frm5_imgP_Cancel->Left = rand - 22;
    frm5_panEingabe->SetBounds(links, frm5_grdDaten->Top() + zelle.Top - 3, breite, debug ? 67 : 27);
    frm5_panEingabe->Visible = true;
    frm5_panEingabe->BringToFront();
    Eingabe(true);
    frm5_grdDaten->Invalidate();
    if (frm5_cbP_Eingabe->CanFocus()) frm5_cbP_Eingabe->SetFocus();
    frm5_cbP_Eingabe->SelectAll();
    if (debug) Caption = IntToStr(ARow) + " => " + liste;
  });
}

void TForm5::frm5_cbP_EingabeKeyPress(TObject*, char& Key) {
  RunGuarded("TForm5::frm5_cbP_EingabeKeyPress()", [&] {
    const int row = StrToIntDef(frm5_lblP_Row->Caption(), -1);
    if (row < 0) return;
    if (Program()->oDebug) Caption = "iRow: " + IntToStr(row) + " KeyPress: " + String(1, Key);
    Key = FeldFilter(row, Key, frm5_grdDaten->Cells[1][2], Hauptfenster()->zFieldAscii);
  });
}

void TForm5::frm5_imgP_OKClick(TObject*) {
  RunGuarded("TForm5::frm5_imgP_OKClick()", [&] {
    frm5_lblP_Text->Caption = frm5_cbP_Eingabe->Text;
    frm5_grdDaten->Enabled = true;
    for (TButton* b : {frm5_btnAendern, frm5_btnNeuVorne, frm5_btnNeuMitte, frm5_btnNeuHinten}) b->Enabled = true;
    frm5_imgP_CancelClick(frm5_imgP_OK);
  });
}

void TForm5::frm5_imgP_CancelClick(TObject*) {
  RunGuarded("TForm5::frm5_imgP_CancelClick()", [&] {
    const int col = StrToIntDef(frm5_lblP_Col->Caption(), -1), row = StrToIntDef(frm5_lblP_Row->Caption(), -1);
    // The grid's own cell editor, opened with the panel, ends first: it gives its cell back its
    // text and no longer covers it, and a later write of that cell opens no panel again.
    frm5_grdDaten->EditorMode = false;
    if (frm5_panEingabe->Visible && col >= 0 && row >= 0 && row < frm5_grdDaten->RowCount)
      frm5_grdDaten->Cells[col][row] = frm5_lblP_Text->Caption();
    frm5_btnAendern->Enabled = !String(frm5_grdDaten->Cells[1][1]).empty();
    frm5_btnP_OK->Default = false;
    frm5_btnP_Cancel->Cancel = false;
    frm5_panEingabe->Visible = false;
    Eingabe(false);
    frm5_grdDaten->Enabled = !Geschuetzt();
    frm5_grdDaten->Invalidate();
    if (frm5_grdDaten->CanFocus()) frm5_grdDaten->SetFocus();
    if (Program()->oDebug)
      Caption = "iCol/iRow: " + IntToStr(col) + "/" + IntToStr(row) + "   zTxt: " + frm5_lblP_Text->Caption();
  });
}

void TForm5::frm5_imgSchereClick(TObject*) {
  RunGuarded("TForm5::frm5_imgSchereClick()", [&] {
    if (Geschuetzt()) return;
    for (int r = 1; r < frm5_grdDaten->RowCount; ++r) frm5_grdDaten->Cells[1][r] = "";
    if (frm5_grdDaten->RowCount > 2) frm5_grdDaten->Cells[1][2] = "Memo";
    if (frm5_grdDaten->RowCount > 8) frm5_grdDaten->Cells[1][8] = Hauptfenster()->zKollation;
    frm5_grdDaten->Selection = TGridRect(1, 1, 1, 1);
    if (frm5_grdDaten->CanFocus()) frm5_grdDaten->SetFocus();
    String v;
    frm5_grdDatenGetEditText(frm5_grdDaten, 1, 1, v);
  });
}

// ---- Clipboard --------------------------------------------------------------------------------------

void TForm5::frm5_imgZWKopierenClick(TObject*) {
  RunGuarded("TForm5::frm5_imgZWKopierenClick()", [&] {
    Screen->Cursor = crHourGlass;
    Clipboard()->AsText = EigenschaftenAlsText(frm5_grdDaten);
    Screen->Cursor = crDefault;
    ShowMessage("Aktuelle Felddaten (Field) in Zwischenablage kopiert.");
  });
}

void TForm5::frm5_imgZWEinfuegenClick(TObject*) {
  RunGuarded("TForm5::frm5_imgZWEinfuegenClick()", [&] {
    if (Geschuetzt()) return;
    TClipboard* zw = Clipboard();
    zw->Open();
    const String text = zw->HasFormat(CF_TEXT) ? String(zw->AsText) : String();
    zw->Close();
    // Only the values of the rows that take input, each through that row's key filter; a row taken
    // from a list only keeps its value unless the pasted one is empty or an entry of its list (as OK
    // can write them).
    TStrings* kollationen = Hauptfenster()->Tabellenseite->frm1_cb3_Kollation
                                ? Hauptfenster()->Tabellenseite->frm1_cb3_Kollation->Items
                                : nullptr;
    auto einfuegen = [&](int r, const String& zeile) {
      if (!Eingabezeile(r)) return;
      String wert =
          FeldGefiltert(r, Trim(DateiPipe(1, 2, zeile, "!!")), frm5_grdDaten->Cells[1][2], Hauptfenster()->zFieldAscii);
      if (NurAuswahl(r) && !wert.empty()) {
        const String liste = Auswahlliste(r, kollationen);
        bool gefunden = false;
        for (int i = 1; i <= 98 && !gefunden; ++i) {
          const String e = kit::F(i, liste);
          if (e.empty()) break;
          gefunden = SameText(Trim(e), wert);
        }
        if (!gefunden) return;
      }
      frm5_grdDaten->Cells[1][r] = wert;
    };
    Screen->Cursor = crHourGlass;
    const bool passt = DatensatzDialog::ZwischenablageLesen(text, frm5_grdDaten->RowCount, einfuegen);
    Screen->Cursor = crDefault;
    if (!passt) {
      ShowMessage("Keine passenden Felddaten in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.\r\r=>\r" +
                  text);
      return;
    }
    frm5_grdDaten->Invalidate();
  });
}

void TForm5::frm5_imgZWClipboardClick(TObject*) { ShowClipboardViewer(); }

}  // namespace dbeditor
