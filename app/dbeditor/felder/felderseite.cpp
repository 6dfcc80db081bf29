// The Fields page: the field list of one table, the database sort, the display options, drawing,
// clearing and the hand-over to the field administration dialog.
#include "app/dbeditor/felder/felderseite.h"

#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

bool SpaltenLesen(const String& Tabelle, std::vector<Spalte>& Spalten) {
  Spalten.clear();
  // Field, Type, Collation, Null, Key, Default, Extra, Privileges, Comment.
  return DB_ZeilenLesen("SHOW FULL COLUMNS FROM " + QuoteIdentifier(Tabelle), {}, Program()->StatusLog(),
                        [&](std::span<const std::string_view> z) {
                          auto s = [&](size_t i) { return i < z.size() ? String(z[i]) : String(); };
                          Spalten.push_back({s(0), s(1), s(2), s(3), s(4), s(6)});
                        });
}

String FeldSatz(const String (&Saetze)[8], int r, const String& Kollation) {
  auto f = [&](int i) { return kit::FT(r, Saetze[i]); };
  return "|" + f(0) + "|" + f(1) + "|" + f(2) + "|" + f(4) + "|" + f(3) + "|" + f(5) + "|" + f(6) + "|" +
         Trim(Kollation) + "|||" + f(7) + "|";
}

String SqlTabelleSortieren(const String& Tabelle, const String& Feld, bool Absteigend) {
  return "ALTER TABLE " + QuoteIdentifier(Tabelle) + " ORDER BY " + QuoteIdentifier(Feld) +
         (Absteigend ? " DESC" : " ASC");
}

namespace {

using bau::Neu;

void Meldung(TForm1* f, TColor Farbe, const String& Text) {
  TextRTF(0, Farbe, 8, "Arial", 4, f->frm1_rtf1_Status, " ");
  TextRTF(101, Farbe, 8, "Arial", 4, f->frm1_rtf1_Status, Text);
}

}  // namespace

FelderSeite::FelderSeite(TForm1& f) : f_(f) {
  TWinControl* s = f_.frm1_tabFields;
  Neu<TLabel>(&f_, s, "frm1_lbl7_Titel", 8, 4, 300, 13)->Caption = "Feldfunktionen im direkten Zugriff:";
  Neu<TLabel>(&f_, s, "frm1_lbl7_Auswahl", 8, 22, 100, 13)->Caption = "Tabellenauswahl:";
  frm1_cb7_Tabelle = Neu<TComboBox>(&f_, s, "frm1_cb7_Tabelle", 8, 38, 200, 21);
  frm1_cb7_Tabelle->Style = csDropDownList;
  frm1_cb7_Tabelle->Sorted = true;
  frm1_btn7_Aktuell = Neu<TButton>(&f_, s, "frm1_btn7_Aktuell", 214, 36, 200, 25);
  frm1_btn7_Aktuell->Caption = "Felddaten auslesen und auflisten";
  Neu<TLabel>(&f_, s, "frm1_lbl7_Sortieren", 430, 22, 100, 13)->Caption = "Tabelle sortieren:";
  frm1_cb7_Sortieren = Neu<TComboBox>(&f_, s, "frm1_cb7_Sortieren", 430, 38, 150, 21);
  frm1_cb7_Sortieren->Style = csDropDownList;
  frm1_cb7_Sortieren->Enabled = false;
  frm1_btn7_SortierenAZ = Neu<TButton>(&f_, s, "frm1_btn7_SortierenAZ", 586, 36, 120, 25);
  frm1_btn7_SortierenAZ->Caption = "In DB sortieren A...Z";
  frm1_btn7_SortierenAZ->Enabled = false;
  frm1_btn7_SortierenZA = Neu<TButton>(&f_, s, "frm1_btn7_SortierenZA", 710, 36, 120, 25);
  frm1_btn7_SortierenZA->Caption = "In DB sortieren Z...A";
  frm1_btn7_SortierenZA->Enabled = false;
  frm1_chk7_Sortiert = Neu<TCheckBox>(&f_, s, "frm1_chk7_Sortiert", 430, 64, 250, 17);
  frm1_chk7_Sortiert->Caption = "Feldbezeichnungen sortiert einsetzen";
  frm1_lbl7_Titel15 = Neu<TLabel>(&f_, s, "frm1_lbl7_Titel15", 8, 68, 200, 13);
  frm1_lbl7_Titel15->Caption = "Felderansicht (0):";
  frm1_lbl7_Tabelle = Neu<TLabel>(&f_, s, "frm1_lbl7_Tabelle", 214, 68, 200, 13);
  frm1_lbl7_Tabelle->Visible = false;
  frm1_img7_Optionen =
      kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_Optionen", 8, 86, 7, "Optionen für die Tabelle");
  frm1_img7_Bearbeiten =
      kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_Bearbeiten", 8, 112, 15, "Fielddaten bearbeiten");
  frm1_img7_Markierten = kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_Markierten", 8, 138, 32,
                                          "Aktuell markierten Datensatz sichtbar machen");
  frm1_img7_ListeEnde = kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_ListeEnde", 8, 164, 33,
                                         "Zum letzten sichtbaren Datensatz wechseln");
  frm1_img7_Editor =
      kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_Editor", 8, 190, 53, "An Texteditor übergeben");
  frm1_img7_Export = kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_Export", 8, 216, 1, "Exportieren");
  frm1_img7_Schere = kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_Schere", 8, 242, 34, "Anzeige löschen");
  frm1_img7_Hilfe = kit::NeuesSymbol(&f_, f_.frm1_tabFields, "frm1_img7_Hilfe", 8, 268, 9, "Online Hilfe");
  for (TImage* b : {frm1_img7_Markierten, frm1_img7_ListeEnde, frm1_img7_Editor, frm1_img7_Export, frm1_img7_Schere})
    b->Visible = false;

  frm1_grd7_Fields = Neu<TStringGrid>(&f_, s, "frm1_grd7_Fields", 32, 86, 790, 300);
  frm1_grd7_Fields->ColCount = 12;
  frm1_grd7_Fields->RowCount = 2;
  frm1_grd7_Fields->FixedCols = 1;
  frm1_grd7_Fields->FixedRows = 1;
  frm1_grd7_Fields->DefaultRowHeight = 18;
  frm1_grd7_Fields->DefaultDrawing = false;
  frm1_grd7_Fields->GridLineWidth = 0;  // the cells draw their own lines
  frm1_grd7_Fields->Options = frm1_grd7_Fields->Options << goRowSelect << goColSizing;
  frm1_grd7_Fields->Cells[0][0] = kFelderTitel;
  for (int c = 0; c < 12; ++c) frm1_grd7_Fields->ColWidths[c] = kFelderBreiten[c];
  frm1_grd7_Fields->Cells[0][1] = "||";

  frm1_clb7_Optionen = Neu<TCheckListBox>(&f_, s, "frm1_clb7_Optionen", 32, 86, 260, 70);
  for (const char* t : {"     Optionen:", "Rahmen in Spalten anzeigen", "Rahmen in Zeilen anzeigen",
                        "Zeilen unterschiedlich einfärben"})
    frm1_clb7_Optionen->Items->Add(t);
  frm1_clb7_Optionen->Visible = false;
  frm1_pan7_Info = Neu<TPanel>(&f_, s, "frm1_pan7_Info", 32, 392, 790, 20);
  frm1_pan7_Info->Caption = "Informationen";
  f_.frm1_lb7_Felder->Parent = s;
  f_.frm1_lb7_Felder->SetBounds(600, 64, 220, 18);

  frm1_btn7_Aktuell->OnClick = [this](TObject* x) { frm1_btn7_AktuellClick(x); };
  frm1_btn7_SortierenAZ->OnClick = [this](TObject* x) { frm1_btn7_SortierenAZClick(x); };
  frm1_btn7_SortierenZA->OnClick = [this](TObject* x) { frm1_btn7_SortierenZAClick(x); };
  frm1_chk7_Sortiert->OnClick = [this](TObject* x) { frm1_chk7_SortiertClick(x); };
  frm1_img7_Optionen->OnClick = [this](TObject* x) { frm1_img7_OptionenClick(x); };
  frm1_clb7_Optionen->OnClickCheck = [this](TObject* x) { frm1_clb7_OptionenClickCheck(x); };
  frm1_img7_Bearbeiten->OnClick = [this](TObject* x) { frm1_img7_BearbeitenClick(x); };
  frm1_grd7_Fields->OnDblClick = [this](TObject* x) {
    if (frm1_img7_Bearbeiten->Visible) frm1_img7_BearbeitenClick(x);
  };
  frm1_grd7_Fields->OnDrawCell = [this](TObject* x, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grd7_FieldsDrawCell(x, c, r, rc, st);
  };
  frm1_img7_Markierten->OnClick = [this](TObject*) { GridFunktionen(30, 1, "", frm1_grd7_Fields); };
  frm1_img7_ListeEnde->OnClick = [this](TObject*) { GridFunktionen(31, 1, "", frm1_grd7_Fields); };
  frm1_img7_Editor->OnClick = [this](TObject*) { Exportieren(1, 20, 0, "", "", frm1_grd7_Fields); };
  frm1_img7_Export->OnClick = [this](TObject*) { Exportieren(1, 1, 0, "", "", frm1_grd7_Fields); };
  frm1_img7_Schere->OnClick = [this](TObject* x) { frm1_img7_SchereClick(x); };
  frm1_img7_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Fields", ""); };
}

void FelderSeite::FelderAuffuellen() {
  frm1_cb7_Tabelle->Items->Assign(f_.frm1_lb2_Tabellen->Items);
  if (frm1_cb7_Tabelle->Items->Count > 0) frm1_cb7_Tabelle->ItemIndex = 0;
  frm1_btn7_SortierenAZ->Enabled = false;
  frm1_btn7_SortierenZA->Enabled = false;
  frm1_chk7_Sortiert->Enabled = false;
}

void FelderSeite::frm1_btn7_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btn7_AktuellClick()", [&] {
    frm1_clb7_Optionen->Visible = false;
    frm1_cb7_Sortieren->Items->Clear();
    frm1_cb7_Sortieren->Sorted = f_.oFSortieren;
    frm1_btn7_SortierenAZ->Enabled = false;
    frm1_btn7_SortierenZA->Enabled = false;
    frm1_chk7_Sortiert->Enabled = false;
    const String tabelle = frm1_cb7_Tabelle->Text;
    const String sql = "SELECT * FROM " + QuoteIdentifier(tabelle);
    if (!DB_ConnectPruefen(0)) return;
    frm1_btn7_Aktuell->Enabled = false;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    frm1_pan7_Info->Hint = tabelle;
    frm1_pan7_Info->Caption = "Datenbank: " + f_.zDBName + "     Tabelle: " + tabelle + "     " + ZeitStempel(12, "");
    f_.frm1_lb7_Felder->Items->Clear();
    if (!tabelle.empty()) DB_TabelleLesen(11, 1, sql, "", f_.frm1_lb7_Felder);
    TStrings* info = f_.frm1_lb7_Felder->Items;
    int n = 0;
    if (info->Count < 9) {
      zFelderSaetze[0] = "|?|";
      for (int i = 1; i < 8; ++i) zFelderSaetze[i] = "||";
    } else {
      const int zeilen[8] = {0, 1, 2, 3, 4, 6, 7, 8};
      for (int i = 0; i < 8; ++i) zFelderSaetze[i] = info->Strings[zeilen[i]];
      n = StrToIntDef(Trim(String(info->Strings[5])), 0);
    }
    iFelderAnzahl = n;
    // The collations of every column in one query; a column without characters has none.
    std::vector<Spalte> spalten;
    if (n > 0) SpaltenLesen(tabelle, spalten);
    frm1_grd7_Fields->RowCount = n + 1 < 2 ? 2 : n + 1;
    if (n == 0) frm1_grd7_Fields->Cells[0][1] = "||";
    for (int r = 1; r <= n; ++r) {
      const String name = kit::FT(r, zFelderSaetze[0]);
      String kollation;
      for (const Spalte& sp : spalten)
        if (SameText(sp.Name, name)) kollation = sp.Kollation;
      if (f_.oDebug && r == 2)
        ShowMessage("Kollation: " + kollation + "\r\rzMime: \r\rzMaske:\r=> SHOW FULL COLUMNS FROM " +
                    QuoteIdentifier(tabelle));
      frm1_cb7_Sortieren->Items->Add(name);
      frm1_grd7_Fields->Cells[0][r] = FeldSatz(zFelderSaetze, r, kollation);
    }
    Application->ProcessMessages();
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    frm1_lbl7_Tabelle->Caption = tabelle;
    const bool d = info->Count > 0;
    if (d && frm1_cb7_Sortieren->Items->Count > 0) frm1_cb7_Sortieren->ItemIndex = 0;
    frm1_cb7_Sortieren->Enabled = d;
    frm1_btn7_SortierenAZ->Enabled = d;
    frm1_btn7_SortierenZA->Enabled = d;
    frm1_img7_Markierten->Visible = d;
    frm1_img7_ListeEnde->Visible = d;
    frm1_chk7_Sortiert->Enabled = true;
    frm1_img7_Bearbeiten->Visible = true;
    frm1_img7_Editor->Visible = n > 0;
    frm1_img7_Schere->Visible = n > 0;
    frm1_img7_Export->Visible = n > 0;
    frm1_lbl7_Titel15->Caption = "Inhalt der Tabelle (" + IntToStr(n) + "):";
    frm1_btn7_Aktuell->Enabled = true;
    frm1_grd7_Fields->Invalidate();
  });
  frm1_btn7_Aktuell->Enabled = true;
  Screen->Cursor = crDefault;
}

void FelderSeite::frm1_btn7_SortierenZAClick(TObject* Sender) {
  frm1_btn7_SortierenAZ->Tag = 1;
  frm1_btn7_SortierenAZClick(Sender);
}

void FelderSeite::frm1_btn7_SortierenAZClick(TObject*) {
  RunGuarded("TForm1::frm1_btn7_SortierenAZClick(()", [&] {
    frm1_clb7_Optionen->Visible = false;
    const bool ab = frm1_btn7_SortierenAZ->Tag == 1;
    frm1_btn7_SortierenAZ->Tag = 0;
    const String tabelle = frm1_lbl7_Tabelle->Caption;
    const String feld = frm1_cb7_Sortieren->Text;
    // Only a field of the listed table.
    if (tabelle.empty() || feld.empty() || frm1_cb7_Sortieren->Items->IndexOf(feld) < 0) {
      frm1_btn7_SortierenAZ->Enabled = false;
      frm1_btn7_SortierenZA->Enabled = false;
      frm1_cb7_Sortieren->Enabled = false;
      ShowMessage("Bitte aktualisieren Sie erst die Datenbank bzw. die Tabelle neu.");
      return;
    }
    const String label = ab ? "Z-A" : "A-Z";
    const String sql = SqlTabelleSortieren(tabelle, feld, ab);
    if (f_.oDebug) ShowMessage("Starte zMaske:\r\r" + sql);
    if (!DB_ConnectPruefen(0)) return;
    const bool ok = DB_TabelleFunktionen(1, feld, sql, f_.frm1_rtf1_Status) == 1;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (ok) {
      Meldung(&f_, clGreen, "\tFeld sortieren " + label + ":\tErfolgreich");
      ShowMessage("Tabelle >" + tabelle + "< in der Datenbank nach dem Feld >" + feld + "< sortiert (" + label +
                  ").\r\r");
    } else {
      Meldung(&f_, clRed, "\tFeld sortieren " + label + ":\tNicht erfolgreich!?");
      ShowMessage("Sortieren des Feldes >" + feld + "< nicht durchgeführt.\r\r" +
                  "Benutzen Sie ein Tool wie myPhpAdmin und prüfen Sie,\r" +
                  "ob die Daten in der Tabelle tatsächlich noch existieren.");
    }
  });
}

void FelderSeite::frm1_chk7_SortiertClick(TObject*) { f_.oFSortieren = frm1_chk7_Sortiert->Checked; }

void FelderSeite::frm1_img7_OptionenClick(TObject*) {
  frm1_clb7_Optionen->Visible = !frm1_clb7_Optionen->Visible;
  if (frm1_clb7_Optionen->Visible) frm1_clb7_Optionen->BringToFront();
}

void FelderSeite::frm1_clb7_OptionenClickCheck(TObject*) {
  RunGuarded("TForm1::frm1_clb7_OptionenClickCheck()", [&] {
    const int tag = frm1_clb7_Optionen->Tag;
    frm1_clb7_Optionen->Tag = 0;
    bool* flags[] = {&f_.oFStil.RahmenS, &f_.oFStil.RahmenZ, &f_.oFStil.ZeileOdd};
    if (tag == 99) {
      frm1_clb7_Optionen->Header[0] = true;
      for (int i = 1; i <= 3; ++i) frm1_clb7_Optionen->Checked[i] = *flags[i - 1];
      frm1_chk7_Sortiert->Checked = f_.oFSortieren;
      return;
    }
    for (int i = 1; i <= 3; ++i) *flags[i - 1] = frm1_clb7_Optionen->Checked[i];
    frm1_grd7_Fields->Invalidate();
  });
}

void FelderSeite::frm1_img7_BearbeitenClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_Bearbeiten()", [&] {
    if (!Sicherheit(1, 4, "")) return;
    const String tabelle = frm1_pan7_Info->Hint;
    const int row = frm1_grd7_Fields->Row;
    if (f_.oDebug) ShowMessage("iRow: " + IntToStr(row) + "\r\rFeld1 z1: " + frm1_grd7_Fields->Cells[0][1]);
    Form5->frm5_lblTitel->Caption = f_.zDBTreiber + " : " + tabelle;
    Form5->frm5_lblTitel->Hint = "|" + f_.zDBTreiber + "|" + tabelle + "|||";
    Form5->frm5_lblRow->Caption = IntToStr(row);
    Form5->Tag = 1;
    if (f_.oDebug)
      Form5->Show();
    else
      Form5->ShowModal();
  });
}

void FelderSeite::frm1_img7_SchereClick(TObject*) {
  frm1_grd7_Fields->RowCount = 2;
  frm1_grd7_Fields->Cells[0][1] = "||";
  frm1_lbl7_Titel15->Caption = "Inhalt der Tabelle (0):";
  for (TImage* b :
       {frm1_img7_Markierten, frm1_img7_ListeEnde, frm1_img7_Bearbeiten, frm1_img7_Editor, frm1_img7_Export})
    b->Visible = false;
  if (auto* m = dynamic_cast<TMenuItem*>(f_.FindComponent("frm1_MenuBearbeiten_Fields"))) m->Enabled = false;
  frm1_grd7_Fields->Invalidate();
}

void FelderSeite::frm1_grd7_FieldsDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grd7_FieldsDrawCell()", [&] {
    if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
    TCanvas* c = frm1_grd7_Fields->Canvas;
    const String satz = frm1_grd7_Fields->Cells[0][ARow];
    GitterStil stil;
    stil.Ansicht(f_.oFStil);
    stil.Auswahl = clMaroon;
    const kit::Teil teil = ARow == 0 ? kit::Teil::Kopf : ACol == 0 ? kit::Teil::Nummer : kit::Teil::Daten;
    kit::Zellart art = stil.Art(teil, ARow);
    String text;
    if (teil == kit::Teil::Kopf) {
      text = kit::F(ACol + 1, satz);
    } else if (teil == kit::Teil::Nummer) {
      text = f_.oDebug ? IntToStr(ARow) + " => " + satz : IntToStr(ARow);
    } else {
      text = kit::FT(ACol, satz);
      static const TColor farben[12] = {clBlack, clRed,  clMaroon, clMaroon, clGreen, clGreen,
                                        clRed,   clGray, clBlack,  clBlack,  clBlack, clBlack};
      art.Schrift = farben[ACol < 12 ? ACol : 11];
    }
    kit::Gitterzelle(c, Rect, teil, art, text, stil);
    if (ARow > 0 && ARow == frm1_grd7_Fields->Row) kit::Auswahlrahmen(c, Rect, stil);
    (void)State;
  });
}

}  // namespace dbeditor
