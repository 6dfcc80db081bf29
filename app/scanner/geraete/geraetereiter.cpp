/*
 * Builds the device list tab and answers its clicks. The constructor places the controls on the
 * window's sheet and wires them to handlers that mostly pass the grid on to shared functions for
 * loading, searching, exporting and showing records. Display and search settings live in the main
 * window f_, not here: the option lists write them, the draw handler reads them for each cell, and
 * a repaint is what makes a change visible.
 */
#include "app/scanner/geraete/geraetereiter.h"

#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/weitersuchen.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/export.h"
#include "app/scanner/geraete/geraetetabelle.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/scanliste.h"
#include "app/scanner/suchdialog/suchdialog.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace scanner {

namespace {

constexpr const char* kSuchHinweis = "<Ihre Angabe bitte>";

// An option list of the tab: item 0 the header, then the options; hidden until its image is clicked.
TCheckListBox* Optionen(TForm1& f, TWinControl* blatt, const char* name, int x,
                        std::initializer_list<const char*> texte) {
  TCheckListBox* l = bau::Neu<TCheckListBox>(&f, blatt, name, x, 30, 260, 70);
  l->Items->Add("     Optionen:");
  for (const char* t : texte) l->Items->Add(t);
  l->Visible = false;
  return l;
}

// The Tag convention of the option lists: 99 applies the stored fields, 0 reads the checks.
void Optionsliste(TCheckListBox* l, std::initializer_list<bool*> felder, bool& geaendert) {
  // The Tag is copied and cleared first, so a 99 works for one call and the next click reads the
  // checks again. Any other value but 0 changes neither the list nor the fields.
  const int tag = l->Tag;
  l->Tag = 0;
  geaendert = false;
  // Counting starts at 1 because item 0 is the header. The fields must therefore stand in the
  // order of the option texts: the first field belongs to item 1, the third to item 3.
  int i = 1;
  if (tag == 99) {
    l->Header[0] = true;
    for (bool* f : felder) l->Checked[i++] = *f;
  } else if (tag == 0) {
    for (bool* f : felder) *f = l->Checked[i++];
    // Set only when the fields were written, so applying stored values causes no repaint in the
    // callers.
    geaendert = true;
  }
}

}  // namespace

GeraeteReiter::GeraeteReiter(TForm1& Fenster) : f_(Fenster) {
  TTabSheet* blatt = f_.frm1_tab6_Velorin;
  auto bild = [&](const char* name, int symbol, const char* hint, int x) {
    return kit::NeuesSymbol(&f_, blatt, name, x, 6, symbol, hint);
  };
  frm1_lblTab6_1 = bau::Neu<TLabel>(&f_, blatt, "frm1_lblTab6_1", 8, 8, 90, 13);
  frm1_lblTab6_1->Caption = "Geräte (0):";
  frm1_ed6_Suchen = bau::Neu<TEdit>(&f_, blatt, "frm1_ed6_Suchen", 100, 4, 160, 21);
  frm1_ed6_Suchen->Text = kSuchHinweis;
  frm1_ed6_Suchen->OnClick = [this](TObject*) { frm1_ed6_SuchenClick(); };
  frm1_btn6_Suchen = bau::Neu<TButton>(&f_, blatt, "frm1_btn6_Suchen", 264, 3, 70, 23);
  frm1_btn6_Suchen->Caption = "&Suchen";
  frm1_btn6_Suchen->OnClick = [this](TObject*) { frm1_btn6_SuchenClick(); };
  frm1_img6_OptionenS = bild("frm1_img6_OptionenS", 91, "Optionen", 340);
  frm1_img6_OptionenS->OnClick = [this](TObject*) { frm1_img6_OptionenSClick(); };
  frm1_img6_ListeStart = bild("frm1_img6_ListeStart", 33, "Zum Listenanfang", 370);
  frm1_img6_ListeMarke = bild("frm1_img6_ListeMarke", 32, "Zur markierten Zeile", 390);
  frm1_img6_ListeEnde = bild("frm1_img6_ListeEnde", 83, "Zum Listenende", 410);
  frm1_img6_OptionenL = bild("frm1_img6_OptionenL", 91, "Optionen", 440);
  frm1_img6_OptionenL->OnClick = [this](TObject*) { frm1_img6_OptionenLClick(); };
  frm1_btn6_Aktuell = bau::Neu<TButton>(&f_, blatt, "frm1_btn6_Aktuell", 470, 3, 140, 23);
  frm1_btn6_Aktuell->Caption = "Aus DB aktualisieren";
  frm1_btn6_Aktuell->OnClick = [this](TObject*) { frm1_btn6_AktuellClick(); };
  frm1_img6_Datenfeld = bild("frm1_img6_Datenfeld", 3, "Datensätze anzeigen", 620);
  frm1_img6_Datenfeld->OnClick = [this](TObject*) { frm1_img6_DatenfeldClick(); };
  frm1_img6_Suchen = bild("frm1_img6_Suchen", 4, "Erweiterte Suche aufrufen", 640);
  frm1_img6_Suchen->OnClick = [this](TObject*) { frm1_img6_SuchenClick(); };
  // The scan list tab's commands on the device grid: scrolling, export, HTML page and help; the
  // hand-over image runs the main-program link.
  frm1_img6_Export = bild("frm1_img6_Export", 109, "Exportieren", 670);
  frm1_img6_HTML = bild("frm1_img6_HTML", 47, "HTML Dokument erstellen", 690);
  // These two are pictures of the scanner's own list, as on the other tabs.
  const kit::Symbolart eigen{.Liste = f_.frm1_imgSymbole};
  frm1_img6_Hilfe = kit::NeuesSymbol(&f_, blatt, "frm1_img6_Hilfe", 710, 6, 2, "Online Hilfe", {}, eigen);
  frm1_im6_KXAufrufen =
      kit::NeuesSymbol(&f_, blatt, "frm1_im6_KXAufrufen", 740, 6, 25, "Datenübergabe an Velorin", {}, eigen);
  // The grid does not exist yet at this point; the lambda captures this and reads the member at
  // the click, by which time the constructor has filled it. The two exports differ only in their
  // mode, 1 here and 30 for the HTML page.
  frm1_img6_Export->OnClick = [this](TObject*) { scanner::Exportieren(1, 1, 0, "Geräteliste", "", frm1_grd6_Geraete); };
  frm1_img6_HTML->OnClick = [this](TObject*) { scanner::Exportieren(1, 30, 0, "Geräteliste", "", frm1_grd6_Geraete); };
  frm1_img6_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Scanliste", ""); };
  frm1_im6_KXAufrufen->OnClick = [this](TObject*) {
    // The menu item's Tag is set to 0 before its handler is called directly, with the item itself
    // as the sender, so no value left there from before reaches the handler.
    f_.frm1_menuKX_Aufrufen->Tag = 0;
    f_.frm1_menuKX_AufrufenClick(f_.frm1_menuKX_Aufrufen);
  };

  TStringGrid* g = bau::Neu<TStringGrid>(&f_, blatt, "frm1_grd6_Geraete", 0, 30, 780, 340);
  frm1_grd6_Geraete = g;
  // Takes the grid pointer by value, so this must follow the creation of the grid as well as that
  // of the three images.
  RollBilderBinden(frm1_img6_ListeStart, frm1_img6_ListeMarke, frm1_img6_ListeEnde, g);
  g->ColCount = kGeraeteSpalten;
  // One fixed title row and one data row: a grid needs at least one row that is not fixed, even
  // before anything is loaded.
  g->RowCount = 2;
  g->DefaultColWidth = 100;
  g->DefaultRowHeight = 16;
  g->FixedCols = 0;
  g->FixedRows = 1;
  g->FixedColor = farbe::kBlassgruen;
  g->Options = g->Options << goRowSelect << goColSizing << goThumbTracking;
  // Cells is indexed by column, then row, so this fills the first column of the first data row.
  g->Cells[0][1] = kBasisKurz;
  g->OnDblClick = [this](TObject*) { frm1_img6_DatenfeldClick(); };
  g->OnDrawCell = [this, g](TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
    RunGuarded("TForm1::frm1_grd6_GeraeteDrawCell()", [&] {
      // The settings are collected anew for each cell, so a changed option or search text takes
      // effect with the next painting and needs no separate hand-over to the grid.
      GeraeteMalweise w;
      w.Reihenfolge = f_.zTabIndGera;
      w.Suche = frm1_ed6_Suchen->Text;
      w.Stil = f_.oGStil;
      w.GrossKlein = f_.oGeraeteGrKl;
      w.ZelleFarbe = f_.oZelleFarbe;
      w.Debug = f_.oDebug;
      GeraetZelleMalen(g->Canvas, g, ACol, ARow, Rect, State, w);
    });
  };

  // The order of these texts is tied to the field list in frm1_clb6_OptionenSClickCheck(); a new
  // or moved option has to be changed in both places.
  frm1_clb6_OptionenS = Optionen(f_, blatt, "frm1_clb6_OptionenS", 100,
                                 {"Gross-/Kleinschreibung beachten", "Zellen mit Suchinhalt gelb einfärben",
                                  "Auch in ausgeblendeten Geräten suchen"});
  frm1_clb6_OptionenS->OnClickCheck = [this](TObject*) { frm1_clb6_OptionenSClickCheck(); };
  // Its texts correspond by position to the fields in frm1_clb6_OptionenLClickCheck().
  frm1_clb6_OptionenL =
      Optionen(f_, blatt, "frm1_clb6_OptionenL", 350,
               {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede zweite Zeile hellgrau"});
  frm1_clb6_OptionenL->OnClickCheck = [this](TObject*) { frm1_clb6_OptionenLClickCheck(); };
}

void GeraeteReiter::Anordnen(int Breite, int Hoehe) {
  // The grid starts below the 30 pixel command row and takes the remaining space, with lower
  // limits for a very small window: a height of 400 gives 370, a height of 40 gives 20 instead of
  // 10.
  frm1_grd6_Geraete->SetBounds(0, 30, std::max(Breite, 50), std::max(Hoehe - 30, 20));
}

void GeraeteReiter::frm1_btn6_AktuellClick() {
  RunGuarded("TForm1::frm1_btn6_AktuellClick()", [&] {
    if (Application->MessageBox(
            "Wollen Sie jetzt die gesamte Liste aller Geräte neu aus der Datenbank >" + f_.zDBName + "< laden?",
            "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) == IDNO)
      return;
    frm1_menuKX_ListeLadenClick();
  });
}

// Loads without asking; the confirmation belongs to frm1_btn6_AktuellClick(), so another caller
// that wants one must ask before calling this.
void GeraeteReiter::frm1_menuKX_ListeLadenClick() {
  RunGuarded("TForm1::frm1_menuKX_ListeLadenClick()", [&] {
    f_.Reiter(5);
    Aktualisieren(0, 0, 0, "01_Name", frm1_grd6_Geraete);
  });
}

// Serves both the image and a double click in the grid.
void GeraeteReiter::frm1_img6_DatenfeldClick() { DatensatzZeigen(2, frm1_grd6_Geraete); }

void GeraeteReiter::frm1_img6_SuchenClick() {
  RunGuarded("TForm1::frm1_img6_SuchenClick()", [] { SuchdialogZeigen(true, 0); });
}

void GeraeteReiter::frm1_btn6_SuchenClick() {
  RunGuarded("TForm1::frm1_btn6_SuchenClick()", [&] {
    const String text = Trim(String(frm1_ed6_Suchen->Text()));
    // The open option list is closed before the search, as it lies over the grid's area.
    frm1_clb6_OptionenS->Visible = false;
    SuchenControl(1, 0, text, "", frm1_grd6_Geraete, frm1_btn6_Suchen, f_.oGeraeteGrKl);
    // Waiting messages are handled before the repaint, so other handlers of the window may run at
    // this point.
    Application->ProcessMessages();
    frm1_grd6_Geraete->Repaint();
  });
}

void GeraeteReiter::frm1_ed6_SuchenClick() {
  // With everything selected, the first key typed replaces the hint or the previous search text.
  frm1_ed6_Suchen->SelectAll();
  frm1_ed6_Suchen->SetFocus();
}

void GeraeteReiter::frm1_img6_OptionenLClick() { frm1_clb6_OptionenL->Visible = !frm1_clb6_OptionenL->Visible; }
void GeraeteReiter::frm1_img6_OptionenSClick() { frm1_clb6_OptionenS->Visible = !frm1_clb6_OptionenS->Visible; }

void GeraeteReiter::frm1_clb6_OptionenLClickCheck() {
  bool geaendert = false;
  // These three fields are part of the style that the draw handler copies for each cell, so a
  // repaint is enough and the data need no reloading.
  Optionsliste(frm1_clb6_OptionenL, {&f_.oGStil.RahmenZ, &f_.oGStil.RahmenS, &f_.oGStil.ZeileOdd}, geaendert);
  if (geaendert) frm1_grd6_Geraete->Repaint();
}

void GeraeteReiter::frm1_clb6_OptionenSClickCheck() {
  bool geaendert = false;
  // The case setting goes to the search as well as to the drawing, so both use the same rule; the
  // second field reaches only the drawing in this tab.
  Optionsliste(frm1_clb6_OptionenS, {&f_.oGeraeteGrKl, &f_.oZelleFarbe, &f_.oSuchAusgebG}, geaendert);
  if (geaendert) frm1_grd6_Geraete->Repaint();
}

void GeraeteReiter::frm1_menuZusatz_GeraetTClick() {
  RunGuarded("TForm1::frm1_menuZusatz_GeraetTClick()", [&] {
    // Runs before the question, so it stays in effect even if the user answers No.
    f_.Reiter(5);
    if (Application->MessageBox("Wollen Sie in der Geräteliste die Standardtexte einsetzen?", "Sicherheitsabfrage",
                                MB_YESNO | MB_ICONQUESTION) == IDNO)
      return;
    const String satz = TitelSetzen(frm1_grd6_Geraete, 0, "Geraete_Titel");
    // An empty result leaves the window's stored titles as they were.
    if (!satz.empty()) f_.zTGeraete = satz;
  });
}

void GeraeteReiter::frm1_menuZusatz_GeraetBClick() {
  RunGuarded("TForm1::frm1_menuZusatz_GeraetBClick()", [&] {
    f_.Reiter(5);
    if (Application->MessageBox("Wollen Sie in der Geräteliste die Standardbreiten einsetzen?", "Sicherheitsabfrage",
                                MB_YESNO | MB_ICONQUESTION) == IDNO)
      return;
    // Unlike with the titles, no result is taken over into a field of the window.
    BreitenSetzen(frm1_grd6_Geraete, 0, "Geraete_Breite");
  });
}

}  // namespace scanner
