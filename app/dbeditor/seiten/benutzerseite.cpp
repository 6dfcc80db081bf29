// The "DB Benutzer" page: reading, listing, exporting and clearing the server's accounts.
#include "app/dbeditor/seiten/benutzerseite.h"

#include <algorithm>

#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/seiten/verbindungsseite.h"
#include "app/dbeditor/seitenbau.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/canvas.h"

namespace dbeditor {

String SqlBenutzerLesen(const String& Datenbank, const String& Tabelle) {
  if (!NameZulaessig(Datenbank) || !NameZulaessig(Tabelle)) return String();
  return "SELECT User, Host FROM " + QuoteIdentifier(Datenbank) + "." + QuoteIdentifier(Tabelle);
}

BenutzerSeite::BenutzerSeite(TForm1& f) : f_(f) {
  using bau::Neu;
  TWinControl* s = f_.frm1_tabBenutzer;
  Neu<TLabel>(&f_, s, "frm1_lbl8_Einrichtung", 8, 8, 250, 13)->Caption = "Funktionen für erste Einrichtung:";
  Neu<TLabel>(&f_, s, "frm1_lbl8_Datenbank", 8, 33, 60, 13)->Caption = "Database:";
  frm1_ed8_Datenbank = Neu<TEdit>(&f_, s, "frm1_ed8_Datenbank", 70, 30, 120, 21);
  frm1_ed8_Datenbank->MaxLength = 50;
  frm1_ed8_Datenbank->Text = "mysql";
  Neu<TLabel>(&f_, s, "frm1_lbl8_Tabelle", 200, 33, 75, 13)->Caption = "User Tabelle:";
  frm1_ed8_Tabelle = Neu<TEdit>(&f_, s, "frm1_ed8_Tabelle", 278, 30, 120, 21);
  frm1_ed8_Tabelle->Text = "user";
  for (TEdit* e : {frm1_ed8_Datenbank, frm1_ed8_Tabelle})
    e->OnChange = [this](TObject* x) { f_.Verbindungsseite->frm1_cb2_DatenbankChange(x); };
  frm1_btn8_Standard = Neu<TButton>(&f_, s, "frm1_btn8_Standard", 406, 28, 80, 25);
  frm1_btn8_Standard->Caption = "Stan&dard";
  frm1_btn8_Standard->OnClick = [this](TObject* x) { frm1_btn8_StandardClick(x); };
  frm1_btn8_Auslesen = Neu<TButton>(&f_, s, "frm1_btn8_Auslesen", 492, 28, 240, 25);
  frm1_btn8_Auslesen->Caption = "DB verbinden und Benutzer aus&lesen";
  frm1_btn8_Auslesen->OnClick = [this](TObject* x) { frm1_btn8_AuslesenClick(x); };
  frm1_lbl8_Titel = Neu<TLabel>(&f_, s, "frm1_lbl8_Titel", 8, 54, 200, 13);
  frm1_lbl8_Titel->Caption = "Benutzerdaten (0):";
  frm1_pan8_Info = Neu<TPanel>(&f_, s, "frm1_pan8_Info", 560, 4, 260, 20);
  frm1_pan8_Info->Caption = "Informationen";
  auto bild = [&](TImage*& ziel, const char* name, int symbol, const char* hint, int x, TNotifyEvent klick) {
    ziel = kit::NeuesSymbol(&f_, s, name, x, 52, symbol, hint, std::move(klick));
  };
  bild(frm1_img8_Optionen, "frm1_img8_Optionen", 91, "Optionen für die Tabelle", 740,
       [this](TObject* x) { frm1_img8_OptionenClick(x); });
  bild(frm1_img8_Export, "frm1_img8_Export", 109, "Exportieren", 762, [this](TObject* x) { frm1_img8_ExportClick(x); });
  bild(frm1_img8_Schere, "frm1_img8_Schere", 62, "Anzeige löschen", 784,
       [this](TObject* x) { frm1_img8_SchereClick(x); });
  frm1_img8_Schere->Visible = false;
  bild(frm1_img8_Hilfe, "frm1_img8_Hilfe", 19, "Online Hilfe", 806, [this](TObject* x) { frm1_img8_HilfeClick(x); });

  frm1_grd8_Benutzer = Neu<TStringGrid>(&f_, s, "frm1_grd8_Benutzer", 8, 70, 805, 360);
  TStringGrid* g = frm1_grd8_Benutzer;
  g->ColCount = 6;
  g->RowCount = 2;
  g->FixedCols = 0;
  g->FixedRows = 1;
  g->DefaultDrawing = false;
  g->Options = g->Options << goRowSelect << goColSizing;
  // Only the number, the name and the host are shown: the title's last columns name no field.
  const int breiten[] = {40, 200, 150, 0, 0, 0};
  for (int i = 0; i < 6; ++i) g->ColWidths[i] = breiten[i];
  g->Cells[0][0] = kBenutzerTitel;
  g->Cells[0][1] = "||";
  g->OnDrawCell = [this](TObject* x, int c, int r, TRect& rect, TGridDrawState st) {
    frm1_grd8_BenutzerDrawCell(x, c, r, rect, st);
  };
  frm1_clb8_Optionen = Neu<TCheckListBox>(&f_, s, "frm1_clb8_Optionen", 560, 70, 200, 70);
  for (const char* t : {"     Optionen:", "Rahmen in Spalten anzeigen", "Rahmen in Zeilen anzeigen",
                        "Zeilen unterschiedlich einfärben"})
    frm1_clb8_Optionen->Items->Add(t);
  frm1_clb8_Optionen->Header[0] = true;
  frm1_clb8_Optionen->Visible = false;
  frm1_clb8_Optionen->OnClickCheck = [this](TObject* x) { frm1_clb8_OptionenClickCheck(x); };
}

void BenutzerSeite::frm1_btn8_AuslesenClick(TObject*) {
  RunGuarded("TForm1::frm1_btn8_AuslesenClick()", [&] {
    frm1_clb8_Optionen->Visible = false;
    if (!Sicherheit(1, 50, "")) return;
    String db = Trim(frm1_ed8_Datenbank->Text()), tabelle = Trim(frm1_ed8_Tabelle->Text());
    if (db.empty()) frm1_ed8_Datenbank->Text = db = "mysql";
    if (tabelle.empty()) frm1_ed8_Tabelle->Text = tabelle = "user";
    const String sql = SqlBenutzerLesen(db, tabelle);
    if (sql.empty()) {
      ShowMessage("Ungültiger Name (1 bis 64 Zeichen, ohne Leerzeichen am Ende).\r\r=> " + db + "." + tabelle);
      return;
    }
    DB_FehlerMerken("");
    if (!DB_BenutzerFunktionen(1, "", sql, frm1_grd8_Benutzer, f_.frm1_rtf1_Status) && !DB_LetzterFehler().empty()) {
      // A failed read lists nobody: no empty row counted as an account, the reason on the info panel.
      frm1_grd8_Benutzer->RowCount = 2;
      frm1_grd8_Benutzer->Cells[0][1] = "||";
      frm1_lbl8_Titel->Caption = "Benutzerdaten (0):";
      // The reason needs more room than the state: from beside the page's first label to the grid's
      // right edge, left-aligned.
      TPanel* info = frm1_pan8_Info;
      info->Caption = " " + DB_LetzterFehler();
      info->Hint = DB_LetzterFehler();
      info->ShowHint = true;
      info->Font->Color = clRed;
      info->Alignment = taLeftJustify;
      const int rechts = frm1_grd8_Benutzer->Left + frm1_grd8_Benutzer->Width;
      info->SetBounds(210, 4, std::max(260, rechts - 210), 20);
      frm1_img8_Schere->Visible = false;
      frm1_grd8_Benutzer->Invalidate();
      return;
    }
    frm1_lbl8_Titel->Caption = "Benutzerdaten (" + IntToStr(frm1_grd8_Benutzer->RowCount - 1) + "):";
    frm1_img8_Schere->Visible = frm1_grd8_Benutzer->RowCount > 1;
    frm1_grd8_Benutzer->Invalidate();
  });
}

void BenutzerSeite::frm1_btn8_StandardClick(TObject*) {
  RunGuarded("TForm1::frm1_btn8_StandardClick()", [&] {
    frm1_ed8_Datenbank->Text = "mysql";
    frm1_ed8_Tabelle->Text = "user";
    if (frm1_btn8_Auslesen->CanFocus()) frm1_btn8_Auslesen->SetFocus();
  });
}

void BenutzerSeite::frm1_img8_OptionenClick(TObject*) {
  RunGuarded("TForm1::frm1_img8_OptionenClick()", [&] { OptionenUmschalten(frm1_clb8_Optionen); });
}

void BenutzerSeite::frm1_clb8_OptionenClickCheck(TObject*) {
  RunGuarded("TForm1::frm1_clb8_OptionenClickCheck()", [&] {
    TCheckListBox* l = frm1_clb8_Optionen;
    const int tag = l->Tag;
    l->Tag = 0;
    if (tag == 99) {
      l->Header[0] = true;
      l->Checked[1] = f_.oBStil.RahmenS;
      l->Checked[2] = f_.oBStil.RahmenZ;
      l->Checked[3] = f_.oBStil.ZeileOdd;
      return;
    }
    f_.oBStil.RahmenS = l->Checked[1];
    f_.oBStil.RahmenZ = l->Checked[2];
    f_.oBStil.ZeileOdd = l->Checked[3];
    frm1_grd8_Benutzer->Invalidate();
  });
}

void BenutzerSeite::frm1_grd8_BenutzerDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState) {
  RunGuarded("TForm1::frm1_grd8_BenutzerDrawCell()", [&] {
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    TStringGrid* g = frm1_grd8_Benutzer;
    TCanvas* c = g->Canvas;
    const String satz = g->Cells[0][ARow];
    const bool titel = ARow == 0, nummer = ACol == 0;
    const kit::Teil teil = titel ? kit::Teil::Kopf : nummer ? kit::Teil::Nummer : kit::Teil::Daten;
    kit::Zellart art = f_.oBStil.Art(teil, ARow);
    String text;
    if (titel) {
      text = kit::F(ACol + 1, g->Cells[0][0]);
    } else if (nummer) {
      // The one empty row of an empty list is no account: it gets no number.
      text = satz == "||" ? String() : IntToStr(ARow) + (f_.oDebug ? " => " + satz : String());
    } else {
      text = ACol == 1 ? kit::FT(1, satz) : kit::F(ACol, satz);
      art.Schrift = ACol == 1 ? clRed : ACol <= 3 ? clMaroon : clGray;
    }
    // The text as one line without a leading blank, in the style's colours and lines.
    TRect r = Rect;
    if (titel || nummer) r.Right -= 1;
    kit::Zeile(c, r, text, art.Schrift, art.Grund);
    kit::Linien(c, r, art.Linie, art.Unten, art.Rechts);
    if (!titel && ARow == g->Row) {
      c->Pen->Color = clMaroon;
      c->MoveTo(r.Left, r.Top);
      c->LineTo(r.Right, r.Top);
      c->MoveTo(r.Left, r.Bottom - 1);
      c->LineTo(r.Right, r.Bottom - 1);
    }
  });
}

void BenutzerSeite::frm1_img8_ExportClick(TObject*) {
  RunGuarded("TForm1::frm1_img8_ExportClick()",
             [&] { Exportieren(1, 1, 0, "MySQL-Benutzer", "", frm1_grd8_Benutzer); });
}

void BenutzerSeite::frm1_img8_SchereClick(TObject*) {
  RunGuarded("TForm1::frm1_img8_SchereClick()", [&] {
    frm1_grd8_Benutzer->RowCount = 2;
    frm1_grd8_Benutzer->Cells[0][1] = "||";
    frm1_lbl8_Titel->Caption = "Benutzerdaten (0):";
    frm1_img8_Schere->Visible = false;
    frm1_img8_Export->Visible = false;
    frm1_grd8_Benutzer->Invalidate();
  });
}

void BenutzerSeite::frm1_img8_HilfeClick(TObject*) {
  RunGuarded("TForm1::frm1_img8_HilfeClick()", [&] { HilfeFunktion(1, 0, "Reiter Benutzer", ""); });
}

}  // namespace dbeditor
