// The component catalogue: loading from ak_komponenten or the sample file, the index list that
// the rack drawing and the port lists read, the selection list with its drawing, keys, HE filter,
// search and options, and the selection timer that shows the chosen component everywhere.
#include <algorithm>

#include "app/components/akintern.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akintern;

namespace {

const char* const kBeispieldatei = "Beispieldaten_AK-Komponenten.txt";

// The sort column of the catalogue: field 1 of the main window's column list of ak_komponenten,
// used only when the table has that column; else "01_Bezeichnung".
String SortSpalte() {
  KomponentenHost* host = Komponentenhost();
  String s = host ? DateiPipe(1, 1, host->AKSpaltenliste(), "!!") : String();
  if (s.empty() || s == "01_Bezeichnung") return "01_Bezeichnung";
  const String spalten = DB_TabelleLesen(42, 1, "SELECT * FROM " + QuoteIdentifier("ak_komponenten") + " LIMIT 0", "|",
                                         Program()->StatusLog());
  return spalten.find("|" + s + "|") != String::npos ? s : String("01_Bezeichnung");
}

int Sichtbar(TStringGrid* g) {
  int n = 0;
  for (int r = 1; r < g->RowCount; ++r)
    if (g->RowHeights[r] > 0) ++n;
  return n;
}

}  // namespace

bool TForm33::ImKatalog(const String& name) const {
  const String such = "~|" + name + "|";
  for (int i = 0; i < frm33_lbAkKompo->Items->Count; ++i)
    if (String(frm33_lbAkKompo->Items->Strings[i]).rfind(such, 0) == 0) return true;
  return false;
}

void TForm33::frm33_btn1_AktuellDBClick(TObject*) {
  RunGuarded("TForm1::frm33_btn1_AktuellDBClick()", [&] {
    const bool leise = frm33_btn1_AktuellDB->Tag == 99;
    frm33_btn1_AktuellDB->Tag = 0;
    frm33_lbAkKompo->Items->Clear();
    TStringGrid* g = frm33_grd1_Auswahl;
    bool daten = false;
    if (Verbunden()) {
      const String sql =
          "SELECT * FROM " + QuoteIdentifier("ak_komponenten") + " ORDER BY " + QuoteIdentifier(SortSpalte()) + " ASC";
      const String r = DB_TabelleLesen(22, 1, sql, "|", g);
      g->ColCount = 20;
      daten = r != "sql_error" && r != "db_fehler" && r != "sql_befehl?" && g->RowCount >= 2 &&
              !Trim(String(g->Cells[0][1])).empty();
    }
    if (!daten) {
      if (!leise)
        ShowMessage(
            "Aktive Komponenten laden - keine Datenbankverbindung!?\r\rEs werden daher Beispieldaten "
            "eingesetzt.\r\rEine Bearbeitung der Komponenten ist ohne DB Anbindung nicht möglich!");
      g->RowCount = 5;
      for (int r = 1; r < 5; ++r) g->Cells[0][r] = "";
      const String datei = (Program() ? Program()->zProgPfad : String()) + kBeispieldatei;
      if (FileExists(datei)) {
        TStringList zeilen;
        zeilen.LoadFromFile(datei);
        int n = 0;
        for (int i = 0; i < zeilen.Count && i < 10; ++i) {
          const String z = Trim(String(zeilen.Strings[i]));
          if (z.empty()) continue;
          ++n;
          if (n + 1 > g->RowCount) g->RowCount = n + 1;
          g->Cells[0][n] = z;
        }
        g->RowCount = std::max(n, 2) + 1;
      }
    }
    for (int r = 1; r < g->RowCount; ++r) {
      String he = FT(2, g->Cells[0][r]);
      if (he.find(',') != String::npos)
        g->Cells[0][r] = DateiPipe(2, 2, g->Cells[0][r], Trim(StringReplace(he, ",", ".", rfReplaceAll)));
    }
    for (int r = 1; r < g->RowCount; ++r) frm33_lbAkKompo->Items->Add("~" + g->Cells[0][r] + "°°°");
    g->Invalidate();
    const int n = g->RowCount - 1;
    frm33_lbl1_Anzahl->Caption = "Komponenten (" + IntToStr(n) + " von " + IntToStr(n) + "):";
    frm33_lbl1_Anzahl->Tag = n;
    frm33_stbStatus->SimpleText = " Komponenten: " + IntToStr(n) + "     Aktualisierung = " + ZeitStempel(12, "");
    for (TCheckListBox* c : {frm33_chk1_ListeOpts, frm33_chk1_SucheOpts, frm33_chk1_PanelOpts}) c->Visible = false;
    int index = frm33_cb1_HE->ItemIndex;
    if (!frm33_lbl1_AktHE->Caption().empty())
      index = std::max(0, frm33_cb1_HE->Items->IndexOf(frm33_lbl1_AktHE->Caption()));
    frm33_lbl1_AktHE->Caption = "";
    frm33_cb1_HE->ItemIndex = std::max(0, index);
    frm33_cb1_HEChange(nullptr);
  });
}

void TForm33::frm33_cb1_HEChange(TObject*) {
  RunGuarded("TForm33::frm33_cb1_HEChange()", [&] {
    const String wert = Trim(StringReplace(frm33_cb1_HE->Text(), " HE", "", rfReplaceAll));
    TStringGrid* g = frm33_grd1_Auswahl;
    g->Visible = false;
    int n = 0;
    for (int r = 1; r < g->RowCount; ++r) {
      const bool zeigen = wert == "[alle]" || FT(2, g->Cells[0][r]) == wert;
      g->RowHeights[r] = zeigen ? 18 : 0;
      if (zeigen) ++n;
    }
    g->Visible = true;
    frm33_lbl1_Anzahl->Caption = "Komponenten (" + IntToStr(n) + " von " + IntToStr(frm33_lbl1_Anzahl->Tag) + "):";
  });
}

void TForm33::frm33_grd1_AuswahlDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
  RunGuarded("TForm33::frm33_grd1_AuswahlDrawCell()", [&] {
    TStringGrid* g = frm33_grd1_Auswahl;
    TCanvas* c = g->Canvas;
    const String satz = g->Cells[0][ARow];
    String text = FT(ACol + 1, satz);
    TColor hg = clWhite, farbe = clBlack;
    if (ARow == 0) {
      hg = g->FixedColor;
      farbe = clNavy;
    } else {
      switch (ACol) {
        case 0: farbe = clBlue; break;
        case 1: farbe = clGreen; break;
        case 2: farbe = clGray; break;
        case 4: farbe = clMaroon; break;
        case 5: farbe = clRed; break;
        default: break;
      }
      if (oStil.ZeileOdd && ARow % 2 == 1) hg = farbe::kHellgrau;
      const String such = frm33_ed1_Suche->Text();
      if (oZelleFarbe && !such.empty() && !text.empty()) {
        const bool treffer = oGrossKlein ? text.find(such) != String::npos
                                         : AnsiLowerCase(text).find(AnsiLowerCase(such)) != String::npos;
        if (treffer) hg = clYellow;
      }
    }
    if (!g->Enabled()) farbe = clGray;
    if (Debug() && ACol == 0 && ARow > 0) text += "  => " + satz;
    TextZelle(c, Rect, text, farbe, hg);
    kit::Linien(c, Rect, clSkyBlue, oStil.RahmenZ || ARow == 0, oStil.RahmenS || ARow == 0);
    if (ARow > 0 && State.Contains(gdSelected)) kit::Rahmen(c, Rect, clRed);
  });
}

void TForm33::frm33_cb1_HEDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm33::frm33_cb1_HEDrawItem()", [&] {
    TCanvas* c = frm33_cb1_HE->Canvas;
    const String text = frm33_cb1_HE->Items->Strings[Index];
    const bool aktiv = frm33_cb1_HE->Enabled();
    c->Brush->Color = aktiv ? farbe::kHellblau : clWhite;
    c->FillRect(Rect);
    c->Font->Name = "Courier New";
    c->Font->Size = 8;
    TColor farbe = text.rfind("[alle", 0) == 0 ? clGreen : clNavy;
    if (!aktiv) farbe = clGray;
    TRect t(Rect.Left + 1, Rect.Top, Rect.Right, Rect.Bottom);
    Schreiben(c, text, t, DT_VCENTER | DT_LEFT, farbe, clNone);
    if (State.Contains(odSelected)) kit::Rahmen(c, Rect, clRed);
  });
}

void TForm33::frm33_grd1_AuswahlKeyDown(TObject*, WORD& Key, TShiftState) {
  TStringGrid* g = frm33_grd1_Auswahl;
  if (Debug()) Caption = "GridKey: " + IntToStr(Key);
  int start = g->Row, schritt = 0;
  switch (Key) {
    // clang-format off
    case VK_PRIOR: schritt = -10; break;
    case VK_NEXT: schritt = 10; break;
    case VK_END: start = 0; schritt = -1; break;
    case VK_HOME: start = g->RowCount; schritt = 1; break;
    case VK_UP: schritt = -1; break;
    case VK_DOWN: schritt = 1; break;
    default: return;
      // clang-format on
  }
  Key = 0;
  const int letzte = g->RowCount - 1;
  if (letzte < 1 || Sichtbar(g) == 0) return;
  int r = start;
  for (int i = 0; i <= letzte + 10; ++i) {
    r += schritt;
    if (r > letzte) r = 1;
    if (r <= 0) r = letzte;
    if (g->RowHeights[r] > 0) {
      g->Row = r;
      return;
    }
  }
}

void TForm33::frm33_btn1_SuchenClick(TObject*) {
  RunGuarded("TForm33::frm33_btn1_SuchenClick()", [&] {
    frm33_chk1_SucheOpts->Visible = false;
    const String such = frm33_ed1_Suche->Text();
    if (such.empty() || such == "<Ihre Angabe>") {
      ShowMessage("Bitte geben Sie erst einen Suchbegriff an!");
      frm33_btn1_Suchen->Caption = "Suchen";
      frm33_ed1_Suche->SelectAll();
      if (frm33_ed1_Suche->CanFocus()) frm33_ed1_Suche->SetFocus();
      return;
    }
    const bool ausgeblendet = oSuchAusgeb && frm33_btnAuswahl->Tag == 0;
    SuchenControl(1, ausgeblendet ? 0 : 1, such, "", frm33_grd1_Auswahl, frm33_btn1_Suchen, oGrossKlein);
    TStringGrid* g = frm33_grd1_Auswahl;
    if (g->Row > 0) g->RowHeights[g->Row] = 18;
    g->Invalidate();
  });
}

void TForm33::frm33_ed1_SucheClick(TObject*) { frm33_ed1_Suche->SelectAll(); }

void TForm33::frm33_grd1_AuswahlSelectCell(TObject*, int, int, bool&) {
  frm33_tmrAuswahl->Enabled = false;
  frm33_tmrAuswahl->Enabled = true;
}

void TForm33::frm33_tmrAuswahlTimer(TObject*) {
  frm33_tmrAuswahl->Enabled = false;
  RunGuarded("TForm33::frm33_tmrAuswahlTimer()", [&] {
    TStringGrid* g = frm33_grd1_Auswahl;
    if (g->Row < 1) return;
    const String satz = g->Cells[0][g->Row];
    frm33_lb1_Komponenten->Items->Clear();
    for (const String& e : akomp::ElementeLesen(F(20, satz))) frm33_lb1_Komponenten->Items->Add(e);
    frm33_lblKomponente->Caption = F(1, satz);
    frm33_lbl2_Daten->Caption = satz;
    frm33_btn1_AktPanelClick(nullptr);
    frm33_btn2_AktuellClick(nullptr);
    if (frm33_btnAuswahl->Tag == 0) {
      frm33_btn3_AktuellClick(nullptr);
      if (oEditSchau) frm33_btn5_AktuellClick(nullptr);
    }
    if (Active && g->Enabled() && g->CanFocus()) g->SetFocus();
  });
}

void TForm33::frm33_grd1_AuswahlDblClick(TObject*) {
  const int modus = frm33_btnAuswahl->Tag;
  if (modus == 0)
    frm33_tabReiter->ActivePage = frm33_tab3_Editor;
  else if (modus == 1)
    frm33_btnAuswahlClick(nullptr);
}

void TForm33::frm33_chk1_ListeOptsClickCheck(TObject*) {
  if (!OptionenHaken(frm33_chk1_ListeOpts, {&oStil.RahmenZ, &oStil.RahmenS, &oStil.ZeileOdd})) return;
  frm33_grd1_Auswahl->Invalidate();
  frm33_grd2_Daten->Invalidate();
}

void TForm33::frm33_chk1_SucheOptsClickCheck(TObject*) {
  if (OptionenHaken(frm33_chk1_SucheOpts, {&oGrossKlein, &oZelleFarbe, &oSuchAusgeb})) frm33_grd1_Auswahl->Invalidate();
}

void TForm33::frm33_lbAkKompoDblClick(TObject*) {
  Exportieren(6, 20, 0, "Pseudo AK-Komponentendaten", "", frm33_lbAkKompo);
}

// Tab "Auswahl": the catalogue list with its filter, search and option lists above, the panel preview below.
void TForm33::AuswahlBauen() {
  using namespace akbau;
  TTabSheet* a = frm33_tab1_Auswahl;
  frm33_pan1_Oben = Neu<TPanel>(this, a, "frm33_pan1_Oben", 0, 0, 790, 200);
  frm33_pan1_Oben->Align = alTop;
  frm33_pan1_Oben->BevelOuter = bvNone;
  frm33_pan1_Oben->Caption = "";
  frm33_spl1_Splitter = Neu<TSplitter>(this, a, "frm33_spl1_Splitter", 0, 200, 790, 5);
  frm33_spl1_Splitter->Align = alTop;
  frm33_spl1_Splitter->OnCanResize = [this](TObject* s, int& n, bool& ok) { frm33_spl1_SplitterCanResize(s, n, ok); };
  frm33_spl1_Splitter->OnMoved = [this](TObject* s) { FormResize(s); };
  frm33_pan1_Unten = Neu<TPanel>(this, a, "frm33_pan1_Unten", 0, 205, 790, 300);
  frm33_pan1_Unten->Align = alClient;
  frm33_pan1_Unten->BevelOuter = bvNone;
  frm33_pan1_Unten->Caption = "";
  TPanel* o = frm33_pan1_Oben;
  frm33_lbl1_Anzahl = Label(this, o, "frm33_lbl1_Anzahl", "Komponenten (0 von 0):", 8, 10, 170);
  frm33_lbl1_HE = Label(this, o, "frm33_lbl1_HE", "HE:", 180, 10, 22);
  frm33_cb1_HE = Neu<TComboBox>(this, o, "frm33_cb1_HE", 205, 6, 90, 21);
  frm33_cb1_HE->Style = csOwnerDrawFixed;
  frm33_cb1_HE->DropDownCount = 25;
  frm33_cb1_HE->Items->Add("[alle]");
  for (int i = 1; i <= 61; ++i) frm33_cb1_HE->Items->Add(i % 2 ? IntToStr(i / 2) + ".5 HE" : IntToStr(i / 2) + "   HE");
  frm33_cb1_HE->ItemIndex = 0;
  frm33_cb1_HE->OnChange = [this](TObject* s) { frm33_cb1_HEChange(s); };
  frm33_cb1_HE->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm33_cb1_HEDrawItem(c, i, r, st);
  };
  frm33_ed1_Suche = Neu<TEdit>(this, o, "frm33_ed1_Suche", 305, 6, 130, 21);
  frm33_ed1_Suche->MaxLength = 50;
  frm33_ed1_Suche->Text = "<Ihre Angabe>";
  frm33_ed1_Suche->OnClick = [this](TObject* s) { frm33_ed1_SucheClick(s); };
  frm33_btn1_Suchen = Knopf(this, o, "frm33_btn1_Suchen", "Suchen", 460, 4, 70);
  frm33_btn1_Suchen->OnClick = [this](TObject* s) { frm33_btn1_SuchenClick(s); };
  frm33_btn1_AktuellDB = Knopf(this, o, "frm33_btn1_AktuellDB", "AK-Daten aus DB aktualisieren", 535, 4, 180);
  frm33_btn1_AktuellDB->OnClick = [this](TObject* s) { frm33_btn1_AktuellDBClick(s); };
  frm33_img1_OptionenA = kit::NeuesSymbol(this, o, "frm33_img1_OptionenA", 720, 8, 91, "Optionen einstellen");
  frm33_img1_OptionenS = kit::NeuesSymbol(this, o, "frm33_img1_OptionenS", 438, 8, 91, "Optionen einstellen");
  frm33_img1_Export = kit::NeuesSymbol(this, o, "frm33_img1_Export", 740, 8, 109, "Exportieren");
  frm33_img1_HTML = kit::NeuesSymbol(this, o, "frm33_img1_HTML", 758, 8, 117, "HTML Dokument mit Links erstellen");
  frm33_img1_Hilfe = kit::NeuesSymbol(this, o, "frm33_img1_Hilfe", 776, 8, 58, "Aktuelle Hilfe");
  frm33_grd1_Auswahl = NeuGrid(this, o, "frm33_grd1_Auswahl", 20, 2, 8, 32, 745, 130);
  frm33_grd1_Auswahl->FixedRows = 1;
  frm33_grd1_Auswahl->FixedCols = 0;
  frm33_grd1_Auswahl->DefaultRowHeight = 18;
  frm33_grd1_Auswahl->DefaultDrawing = false;
  frm33_grd1_Auswahl->FixedColor = farbe::kHellblau;
  frm33_grd1_Auswahl->Cells[0][0] = kAKTitel;
  frm33_grd1_Auswahl->Options = frm33_grd1_Auswahl->Options << goRowSelect << goColSizing;
  frm33_grd1_Auswahl->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm33_grd1_AuswahlSelectCell(s, c, r, ok);
  };
  frm33_grd1_Auswahl->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd1_AuswahlDrawCell(s, c, r, rc, st);
  };
  frm33_grd1_Auswahl->OnDblClick = [this](TObject* s) { frm33_grd1_AuswahlDblClick(s); };
  frm33_grd1_Auswahl->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { frm33_grd1_AuswahlKeyDown(s, k, sh); };
  frm33_grd1_Auswahl->OnMouseWheelDown = [this](TObject* s, TShiftState, TPoint, bool& handled) {
    WORD k = VK_DOWN;
    frm33_grd1_AuswahlKeyDown(s, k, TShiftState{});
    handled = true;
  };
  frm33_grd1_Auswahl->OnMouseWheelUp = [this](TObject* s, TShiftState, TPoint, bool& handled) {
    WORD k = VK_UP;
    frm33_grd1_AuswahlKeyDown(s, k, TShiftState{});
    handled = true;
  };
  frm33_lbAkKompo = Neu<TListBox>(this, o, "frm33_lbAkKompo", 8, 100, 745, 60);
  frm33_lbAkKompo->Visible = false;
  frm33_lbAkKompo->OnDblClick = [this](TObject* s) { frm33_lbAkKompoDblClick(s); };
  frm33_lbl1_AktHE = Label(this, o, "frm33_lbl1_AktHE", "", 640, 170, 80);
  frm33_lbl1_AktHE->Visible = false;
  frm33_lbl1_VorgabeTxt = Label(this, o, "frm33_lbl1_VorgabeTxt", "", 8, 170, 600);
  frm33_lbl1_VorgabeTxt->Visible = false;
  frm33_chk1_ListeOpts = NeuOptionen(
      this, o, "frm33_chk1_ListeOpts",
      {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede 2. Zeile hellgrau"}, 520, 26, 240);
  frm33_chk1_ListeOpts->OnClickCheck = [this](TObject* s) { frm33_chk1_ListeOptsClickCheck(s); };
  frm33_chk1_SucheOpts =
      NeuOptionen(this, o, "frm33_chk1_SucheOpts",
                  {"Groß-/Kleinschreibung berücksichtigen", "Felder mit enthaltenem Suchbegriff einfärben",
                   "Auch in ausgeblendeten Komponenten suchen"},
                  240, 26, 280);
  frm33_chk1_SucheOpts->OnClickCheck = [this](TObject* s) { frm33_chk1_SucheOptsClickCheck(s); };
  frm33_img1_OptionenA->OnClick = [this](TObject*) {
    frm33_chk1_ListeOpts->Visible = !frm33_chk1_ListeOpts->Visible();
  };
  frm33_img1_OptionenS->OnClick = [this](TObject*) {
    frm33_chk1_SucheOpts->Visible = !frm33_chk1_SucheOpts->Visible();
  };

  TPanel* u = frm33_pan1_Unten;
  frm33_btn1_AktPanel = Knopf(this, u, "frm33_btn1_AktPanel", "Panelanzeige akt&ualisieren", 8, 2, 170);
  frm33_btn1_AktPanel->OnClick = [this](TObject* s) { frm33_btn1_AktPanelClick(s); };
  frm33_trb1_Hoehe = NeuHoehe(this, u, "frm33_trb1_Hoehe", 190, 2, [this](TObject* s) { frm33_trb1_HoeheChange(s); });
  frm33_img1_OptionenP = kit::NeuesSymbol(this, u, "frm33_img1_OptionenP", 350, 6, 91, "Optionen einstellen");
  frm33_chk1_PanelOpts = NeuOptionen(this, u, "frm33_chk1_PanelOpts", {"Ports nummerieren"}, 370, 2, 180);
  frm33_chk1_PanelOpts->OnClickCheck = [this](TObject* s) { frm33_chk1_PanelOptsClickCheck(s); };
  frm33_img1_OptionenP->OnClick = [this](TObject*) {
    frm33_chk1_PanelOpts->Visible = !frm33_chk1_PanelOpts->Visible();
  };
  frm33_grd1_Panel = NeuGrid(this, u, "frm33_grd1_Panel", 15, 5, 8, 30, 745, 200);

  frm33_img1_Export->OnClick = [this](TObject*) { Exportieren(1, 1, 0, "AK-Auswahlliste", "", frm33_grd1_Auswahl); };
  frm33_img1_HTML->OnClick = [this](TObject*) { Exportieren(1, 30, 0, "AK-Auswahlliste", "", frm33_grd1_Auswahl); };
}
