// The line editor's top bar (rack and panel choice) and its rack, preview, site plan and panel
// views against the private test server: the skip rules of the panel combo, the caller's rack chosen,
// browsing racks and panels, the views' loads and their refusals, the rack reports and the menus.
#include <filesystem>

#include "app/lines/kopfauswahl.h"
#include "app/lines/schrankansichten.h"
#include "lines_fixture.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/listview.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace linetest;

// ---- The panel combo's rules, on a rack grid filled by hand ----------------------------------

TEST(TopBarChoice, PanelItemsSkipWhatHoldsNoLinesAndRememberTheCurrentPanel) {
  TStringGrid g(nullptr);
  g.ColCount = 15;
  // clang-format off
  const struct {
    const char *nr, *he, *typ, *name;
    bool gelistet;
  } zeilen[] = {
      {"001", " 42", " Ports_24", " P1", true},
      {"003", " 41", " [leer]", " L3", false},
      {"004", " 41", " Blindpanel", " Bl", false},          // no "_": no lines
      {"005", " 40", " USV_Notstrom", " USV", false},
      {"000", " 40", " Ports_12", " Null", false},          // number 0
      {"007", " 0", " Ports_12", " OhneHE", false},         // height units 0
      {"008", " 39", " Ports_12", "  ", false},             // no name
      {"009", " 38", " Aktive_Komponenten_2HE", " SW1", true},
      {"013", " 36", " LWL-SC_48", " F1", true},
  };
  // clang-format on
  g.RowCount = 4 + static_cast<int>(std::size(zeilen));
  int r = 4;
  for (const auto& z : zeilen) {
    g.Cells[0][r] = z.nr;
    g.Cells[2][r] = z.he;
    g.Cells[4][r] = z.typ;
    g.Cells[5][r] = z.name;
    ++r;
  }
  const kopfauswahl::PanelAuswahl a = kopfauswahl::PanelEintraege(&g, "SW1");
  ASSERT_EQ(a.eintraege.size(), 3u);
  EXPECT_EQ(a.eintraege[0], "P1 - Ports_24 (HE: 42  -  Nr: 1)");
  EXPECT_EQ(a.eintraege[1], "SW1 - Aktive_Komponenten_2HE (HE: 38  -  Nr: 9)");
  EXPECT_EQ(a.eintraege[2], "F1 - LWL-SC_48 (HE: 36  -  Nr: 13)");
  EXPECT_EQ(a.gewaehlt, 1);
  EXPECT_EQ(kopfauswahl::PanelEintraege(&g, "fehlt").gewaehlt, -1);
  // A panel that no row names takes row 4 for the header data.
  EXPECT_EQ(kopfauswahl::PanelZeile(&g, "F1"), 12);
  EXPECT_EQ(kopfauswahl::PanelZeile(&g, "fehlt"), 4);

  EXPECT_EQ(kopfauswahl::SchrankEintrag("|R1|42|Keller|"), "R1  (Keller)");
  EXPECT_EQ(kopfauswahl::SchrankEintrag("|R1|42| |"), "R1");
  EXPECT_EQ(kopfauswahl::SchrankEintrag("| |42|Keller|"), "");
  EXPECT_EQ(kopfauswahl::SortSpalte("|01_Schrankname|02_HE|03_Standort|", 3), "03_Standort");
  EXPECT_EQ(kopfauswahl::SortSpalte("|01_Schrankname|02_HE|", 0), "01_Schrankname");
  EXPECT_EQ(kopfauswahl::SortSpalte("", 2), "01_Schrankname");
}

// ---- The window against the server -----------------------------------------------------------

class LineViews : public LineDbTest {
 protected:
  // The line editor in display mode opened by the main window's device tab on `schrank`, after its
  // start timer and the select timer of the panel choice.
  void AnzeigeOeffnen(const String& schrank) {
    TComboBox* cb = Form1->Geraete->frm1_cb3_Schrank;
    cb->Items->Add(schrank);
    cb->ItemIndex = cb->Items->Count - 1;
    L->frm23_imgSchrInfo->Tag = -1;
    L->frm23_btnAktuell->Tag = 0;
    L->Tag = 1;
    L->Show();
    H()->AdvanceClock(250);
    H()->AdvanceClock(150);
  }
  std::vector<String> Items(TComboBox* cb) {
    std::vector<String> out;
    for (int i = 0; i < cb->Items->Count; ++i) out.push_back(cb->Items->Strings[i]);
    return out;
  }
  int Reihe(TStringGrid* g, const String& panel) {
    for (int r = 4; r < g->RowCount; ++r)
      if (Trim(String(g->Cells[5][r])) == panel) return r;
    return -1;
  }
  // A node of the connection tree for rack and panel chosen: the preview shows the rack.
  void Vorschau(const String& schrank, const String& panel) {
    TTreeNode* n = L->frm23_tv3_Verbindung->Items->Add(nullptr, schrank + ":" + panel + ":1");
    L->frm23_tv3_VerbindungChange(L->frm23_tv3_Verbindung, n);
  }
  // Clicks the centre of cell (c, r) of a grid.
  void Klicken(TStringGrid* g, int c, int r) {
    const TRect z = g->CellRect(c, r);
    g->OnMouseDown(g, mbLeft, TShiftState(), (z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
  }
  // A 40 x 30 BMP in the graphics folder.
  void Plan(const String& name) {
    Form1->zGrafikPfad = dir.string() + "/Grafiken/";
    std::filesystem::create_directories(dir / "Grafiken");
    TBitmap b;
    b.SetSize(40, 30);
    b.Canvas->Brush->Color = clYellow;
    b.Canvas->FillRect(TRect(0, 0, 40, 30));
    b.SaveToFile(Form1->zGrafikPfad + name);
  }
};

TEST_F(LineViews, TheCallersRackAndItsFirstPanelAreChosenAndBrowsingLoadsOtherPanels) {
  AnzeigeOeffnen("ZS  (Dach)");
  EXPECT_EQ(Items(L->frm23_cbSchrank),
            (std::vector<String>{"A-R1  (Dach)", "QS  (Keller)", "R42  (Keller)", "ZS  (Dach)"}));
  EXPECT_TRUE(L->frm23_cbSchrank->Enabled());
  EXPECT_EQ(L->frm23_cbSchrank->ItemIndex, 3);
  EXPECT_EQ(L->frm23_lblSchrank->Caption(), "ZS");
  // "&Vorschau" is on: the rack view holds the rack, its tab marker shows.
  EXPECT_EQ(L->frm23_grd6_Schrank->Cells[7][3](), "ZS");
  EXPECT_TRUE(L->frm23_lbl_Tab6->Visible());
  EXPECT_TRUE(L->frm23_cb6_Funktion->Enabled());
  EXPECT_EQ(Items(L->frm23_cbPanels),
            (std::vector<String>{"T1 - Ports_24 (HE: 10  -  Nr: 1)", "T2 - LWL-SC_48 (HE: 9  -  Nr: 3)"}));
  // The select timer chose the first panel: header, caller grid and lines follow.
  EXPECT_EQ(L->frm23_lblInfo->Caption(), "T1 - Ports_24 (HE: 10  -  Nr: 1)");
  EXPECT_EQ(L->frm23_grdAufrufer, L->frm23_grd6_Schrank);
  EXPECT_EQ(L->frm23_imgSchrInfo->Tag, Reihe(L->frm23_grd6_Schrank, "T1"));
  EXPECT_EQ(L->frm23_grd1_Leitungen->RowCount, 25);
  EXPECT_EQ(leitung::F(L->frm23_grd1_Leitungen->Cells[0][24], 14), "alt");
  EXPECT_EQ(L->frm23_lbl5_InfoP->Caption(), " T1");

  // Another rack: its panels, and its first panel after the select timer.
  L->frm23_cbSchrank->ChooseItem(1);
  EXPECT_EQ(L->frm23_lblSchrank->Caption(), "QS");
  EXPECT_EQ(Items(L->frm23_cbPanels),
            (std::vector<String>{"P1 - Ports_24 (HE: 10  -  Nr: 1)", "P2 - Ports_24 (HE: 9  -  Nr: 3)"}));
  H()->AdvanceClock(150);
  EXPECT_EQ(L->AktPanel(), "P1");

  // A click on P2 in the rack view chooses it; clicks left of column 4 or below the rows do nothing.
  TStringGrid* g = L->frm23_grd6_Schrank;
  const int p2 = Reihe(g, "P2");
  Klicken(g, 2, p2);
  EXPECT_EQ(L->AktPanel(), "P1");
  g->OnMouseDown(g, mbLeft, TShiftState(), 200, g->Height - 2);
  EXPECT_EQ(L->AktPanel(), "P1");
  Klicken(g, 7, p2);
  EXPECT_EQ(L->AktPanel(), "P2");
  EXPECT_EQ(L->frm23_imgSchrInfo->Tag, p2);
  EXPECT_EQ(L->frm23_grd1_Leitungen->RowCount, 25);
  EXPECT_EQ(L->frm23_lbl5_InfoP->Caption(), " P2");
  EXPECT_EQ(L->frm23_lbl5_InfoS->Caption(), "QS");

  // A panel the rack view does not hold: row 4 stands in for the header data.
  L->frm23_cbPanels->Items->Add("fremd - Ports_24 (HE: 1  -  Nr: 99)");
  L->frm23_cbPanels->ChooseItem(2);
  EXPECT_EQ(L->frm23_imgSchrInfo->Tag, 4);
  EXPECT_EQ(L->frm23_lblInfo->Caption(), "fremd - Ports_24 (HE: 1  -  Nr: 99)");
}

TEST_F(LineViews, EditModeKeepsTheRackEditorsPanelAndWithoutDatabaseTheRackListIsListed) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  EXPECT_FALSE(L->frm23_cbSchrank->Visible());
  const String info = L->frm23_lblInfo->Caption();
  L->frm23_cbSchrank->Items->Add("ZS  (Dach)");
  L->frm23_cbSchrank->ChooseItem(0);
  L->frm23_cbPanels->Items->Add("T1 - Ports_24 (HE: 10  -  Nr: 1)");
  L->frm23_cbPanels->ChooseItem(0);
  EXPECT_EQ(L->frm23_lblSchrank->Caption(), "QS");
  EXPECT_EQ(L->frm23_lblInfo->Caption(), info);
  L->frm23_btnBeendenClick(nullptr);

  // Without a database: the main window's rack list in its order, the rack view from its row.
  Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
  TStringGrid* liste = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
  std::vector<String> erwartet;
  for (int r = 1; r < liste->RowCount; ++r)
    if (!String(liste->Cells[0][r]).empty()) erwartet.push_back(kopfauswahl::SchrankEintrag(liste->Cells[0][r]));
  AnzeigeOeffnen("QS");
  EXPECT_EQ(Items(L->frm23_cbSchrank), erwartet);
  EXPECT_EQ(L->frm23_lblSchrank->Caption(), "QS");
  EXPECT_EQ(L->frm23_grd6_Schrank->Cells[7][3](), "QS");
  EXPECT_TRUE(H()->Boxes.Read("keine aktive Datenbankverbindung"));
}

TEST_F(LineViews, RackViewAndPreviewRefuseWhatTheyCannotFindAndThePreviewMarksThePanel) {
  AnzeigeOeffnen("QS");
  // A name in brackets loads nothing and says nothing.
  const size_t boxen = H()->Boxes.size();
  L->frm23_lblSchrank->Caption = "[kein Schrank]";
  L->frm23_btn6_SchrankClick(nullptr);
  EXPECT_EQ(H()->Boxes.size(), boxen);
  EXPECT_FALSE(L->frm23_cb6_Funktion->Enabled());
  EXPECT_FALSE(L->frm23_lbl_Tab6->Visible());
  // A missing rack; a failing read counts as not found too.
  L->frm23_lblSchrank->Caption = "Fehlt  (Keller)";
  H()->Answer(IDOK, "Schrankdaten nicht gefunden!?\r\r=>Fehlt");
  L->frm23_btn6_SchrankClick(nullptr);
  EXPECT_TRUE(L->frm23_btn6_Schrank->Enabled());
  EXPECT_EQ(L->frm23_lbl6_SchrData->Caption(), "");

  // The preview: no rack, a missing rack, then a rack with its panel marked.
  L->frm23_lbl3_Schrank->Caption = "";
  H()->Answer(IDOK, "Bitte markieren Sie erst auf der linken Seite");
  L->frm23_btn3_SchrVorschClick(nullptr);
  Vorschau("ZS", "T2");
  TStringGrid* v = L->frm23_grd3_Schrank;
  EXPECT_EQ(v->Cells[7][3](), "ZS");
  EXPECT_EQ(v->Cells[8][1], "T2");
  EXPECT_EQ(DateiPipe(1, 1, L->frm23_lbl6_SchrData->Caption(), ""), "ZS");
  EXPECT_EQ(Form1->iHEHoehe, 13);  // the main window's slot height is back
  L->oTVorschau = false;
  Vorschau("QS", "P1");
  EXPECT_EQ(L->frm23_lbl3_Schrank->Caption(), "QS");
  EXPECT_EQ(v->Cells[7][3](), "ZS");  // not read again with "Vorschau aktiv" off
  EXPECT_EQ(v->Cells[8][1], "P1");

  Exec("RENAME TABLE schraenke TO schraenke_weg");
  H()->Answer(IDOK, "=>QS");
  L->frm23_btn3_SchrVorschClick(nullptr);
  Exec("RENAME TABLE schraenke_weg TO schraenke");
  EXPECT_EQ(v->Cells[7][3](), "ZS");
  EXPECT_EQ(Form1->iHEHoehe, 13);
}

TEST_F(LineViews, PreviewRowsFollowTheSlotCountOfEachType) {
  AnzeigeOeffnen("QS");
  TStringGrid* g = L->frm23_grd3_Schrank;
  const struct {
    const char *typ, *halb;
    int slots;
  } faelle[] = {{" Aktive_Komponenten_0.5HE", " 0", 1},
                {" Aktive_Komponenten_2HE", " 0", 4},
                {" Aktive_Komponenten_1.5HE", " 0", 3},
                {" Aktive_Komponenten_Unten", " 0", 1},
                {" [leer]", " 0", 1},
                {" Ports_24", " 1", 1},
                {" Ports_24", " 0", 2},
                {" Ports_24", " x", 2}};
  g->RowCount = 4 + static_cast<int>(std::size(faelle));
  for (size_t i = 0; i < std::size(faelle); ++i) {
    g->Cells[4][4 + static_cast<int>(i)] = faelle[i].typ;
    g->Cells[3][4 + static_cast<int>(i)] = faelle[i].halb;
  }
  L->frm23_trb3_Hoehe->Position = 10;
  EXPECT_EQ(L->iPanelHoehe, 10);
  EXPECT_EQ(L->frm23_trb3_Hoehe->Hint(), "Aktuelle Panelhöhe: 10");
  for (size_t i = 0; i < std::size(faelle); ++i)
    EXPECT_EQ(g->RowHeights[4 + static_cast<int>(i)], 10 * faelle[i].slots) << faelle[i].typ << faelle[i].halb;
}

TEST_F(LineViews, PreviewZoomFitsAndStepsThroughTheRackGridsZoom) {
  AnzeigeOeffnen("QS");
  Vorschau("QS", "P1");
  TStringGrid* g = L->frm23_grd3_Schrank;
  auto klick = [](TImage* i) { i->OnClick(i); };
  klick(L->frm23_img3_ZoomB);
  const int breiten[] = {20, 0, 20, 0, 0, 40, 40, -1, 5, 100, 300, 0};
  for (int c = 0; c < 12; ++c)
    if (breiten[c] >= 0) {
      EXPECT_EQ(g->ColWidths[c], breiten[c]) << c;
    }
  EXPECT_EQ(g->ColWidths[7], g->Width - 20 - 0 - 40 - 40 - 20);
  EXPECT_EQ(g->LeftCol, 4);
  klick(L->frm23_img3_ZoomH);
  const int einheit = (g->Height - Form1->iHEHoehe - 20) / (2 * g->Tag + 4);
  EXPECT_EQ(g->RowHeights[0], Form1->iHEHoehe);
  const int p1 = Reihe(g, "P1");
  EXPECT_NEAR(g->RowHeights[p1], 2 * einheit, 1);

  // "Zoom Plus": +20 % from column 3 on (not 6 and 8) and from row 4 on; a column of 8 pixels is
  // first raised to 10 and ends the loop.
  g->ColWidths[5] = 8;
  const int w7 = g->ColWidths[7], h4 = g->RowHeights[4];
  klick(L->frm23_img3_ZoomP);
  EXPECT_EQ(g->ColWidths[5], 12);
  EXPECT_EQ(g->ColWidths[7], w7);
  EXPECT_EQ(g->RowHeights[4], static_cast<int>(h4 * 1.2));
  // "Zoom Minus" is "Zoom Plus" with its Tag 1, which the step resets.
  klick(L->frm23_img3_ZoomM);
  EXPECT_EQ(g->ColWidths[5], static_cast<int>(12 * 0.8));
  EXPECT_EQ(L->frm23_img3_ZoomP->Tag, 0);
  // The popup runs its items by position: 5 is "Zoom Minus", 7 the external picture.
  H()->ChoosePopup("Zoom Minus");
  klick(L->frm23_img3_Funktionen);
  EXPECT_EQ(g->RowHeights[4], static_cast<int>(static_cast<int>(static_cast<int>(h4 * 1.2) * 0.8) * 0.8));
  const size_t vorher = launcher->Calls.size();
  H()->ChoosePopup("Externe Bildbetrachtung");
  H()->Answer(IDOK, "Bitte warten Sie, bis die Grafik extern aufgerufen wird.");
  H()->Answer(IDOK, "Starte externes Grafikprogramm:");
  klick(L->frm23_img3_Funktionen);
  EXPECT_GT(launcher->Calls.size(), vorher);
}

TEST_F(LineViews, SitePlanLineMarkerAndZoomSteps) {
  Plan("lage.bmp");
  AnzeigeOeffnen("R42");
  // R42's plan "c:\plaene\lage.bmp" is found by its name in the graphics folder.
  EXPECT_TRUE(L->frm23_lbl_Tab4->Visible());
  EXPECT_EQ(L->frm23_img4_Plan->Picture->Width, 40);
  EXPECT_NE(Pos("lage.bmp", L->frm23_lblTab4_5->Caption()), 0);
  L->frm23_img4_ZoomPClick(nullptr);
  L->frm23_img4_ZoomPClick(nullptr);
  EXPECT_EQ(L->frm23_cb4_Faktor->Text(), "120");
  L->frm23_cb4_Faktor->Text = "500";
  L->frm23_img4_ZoomPClick(nullptr);
  EXPECT_EQ(L->frm23_cb4_Faktor->Text(), "500");
  L->frm23_cb4_Faktor->Text = "10";
  L->frm23_img4_ZoomMClick(nullptr);
  EXPECT_EQ(L->frm23_cb4_Faktor->Text(), "10");
  L->frm23_img4_ZoomBClick(nullptr);
  EXPECT_EQ(L->frm23_cb4_Faktor->Text(), "100");
  // The popup runs its items by position.
  H()->ChoosePopup("Zoom Plus");
  L->frm23_img4_FunktionenClick(L->frm23_img4_Funktionen);
  EXPECT_EQ(L->frm23_cb4_Faktor->Text(), "110");
  // The factor box takes digits, "-" and Backspace only.
  for (const auto& [taste, bleibt] : std::initializer_list<std::pair<char, bool>>{
           {'7', true}, {'-', true}, {'\b', true}, {'a', false}, {',', false}}) {
    char k = taste;
    L->frm23_cb4_Faktor->OnKeyPress(L->frm23_cb4_Faktor, k);
    EXPECT_EQ(k != 0, bleibt) << taste;
  }

  // A rack without a plan: empty line, no marker.
  L->frm23_cbSchrank->ChooseItem(1);
  EXPECT_EQ(L->frm23_lblSchrank->Caption(), "QS");
  EXPECT_EQ(L->frm23_lblTab4_5->Caption(), "");
  EXPECT_FALSE(L->frm23_lbl_Tab4->Visible());
}

TEST_F(LineViews, PanelViewNeedsACurrentPanel) {
  AnzeigeOeffnen("QS");
  L->frm23_imgSchrInfo->Tag = -1;
  H()->Answer(IDOK, "Paneldaten sind nicht verfügbar!?");
  L->frm23_btn5_AktuellClick(nullptr);
  EXPECT_FALSE(L->frm23_lbl_Tab5->Visible());
  const int r = Reihe(L->frm23_grd6_Schrank, "P2");
  L->frm23_imgSchrInfo->Tag = r;
  L->frm23_btn5_AktuellClick(nullptr);
  EXPECT_TRUE(L->frm23_lbl_Tab5->Visible());
  EXPECT_EQ(L->frm23_grd5_Panel->Cells[5][4], " P2");
  EXPECT_EQ(L->frm23_grd5_Panel->Cells[7][2], L->frm23_grd6_Schrank->Cells[7][2]);
  EXPECT_EQ(L->frm23_grd5_Panel->RowHeights[4], 2 * L->frm23_grd6_Schrank->RowHeights[r]);
  L->frm23_trb5_Hover->Position = 750;
  EXPECT_EQ(L->frm23_lv5_Tabelle->HoverTime, 750);
  EXPECT_EQ(L->frm23_trb5_Hover->Hint(), "Autom. Markierungszeit in der Tabelle: 750 ms");
}

TEST_F(LineViews, RackInformationMenuReportsTheRackOfEachSource) {
  AnzeigeOeffnen("QS");
  auto bericht = [&](TImage* quelle, TMenuItem* punkt) {
    const size_t vorher = launcher->Calls.size();
    H()->ChoosePopup(punkt);
    quelle->OnClick(quelle);
    return launcher->Calls.size() > vorher;
  };
  // The head's rack, the preview's rack (with a location suffix), the chosen target rack.
  EXPECT_TRUE(bericht(L->frm23_imgSchrInfo, L->frm23_MenuSchrank_popLangform));
  EXPECT_EQ(H()->Popups.back().X, Mouse->CursorPos().x - 150);
  EXPECT_EQ(L->frm23_img1_SchrankMenu->Tag, 0);
  L->frm23_lbl3_Schrank->Caption = "ZS  (Dach)";
  EXPECT_TRUE(bericht(L->frm23_img3_Schrank, L->frm23_MenuSchrank_popGrunddaten));
  // Sources without a rack answer with their message and open no menu.
  const size_t menues = H()->Popups.size();
  L->EingabeSetzen("|1|1|Port|-||||");
  H()->Answer(IDOK, "Bitte geben Sie erst unten eine Schrankbezeichnung");
  L->frm23_img1_SchrankMenuClick(nullptr);
  L->frm23_lblZ_Schrank->Caption = "";
  H()->Answer(IDOK, "Bitte markieren Sie erst einen Schrank in der Portauflistung");
  L->frm23_imgZ_SchrInfoClick(nullptr);
  L->frm23_cb1_Schrank->Text = "";
  H()->Answer(IDOK, "Bitte wählen Sie erst einen Schrank aus.");
  L->frm23_img1_SchrInfoClick(nullptr);
  EXPECT_EQ(H()->Popups.size(), menues);
  // A head rack in brackets: the item refuses.
  L->frm23_lblSchrank->Caption = "[leer]";
  H()->Answer(IDOK, "Bitte markieren Sie erst einen Schrank.");
  EXPECT_FALSE(bericht(L->frm23_imgSchrInfo, L->frm23_MenuSchrank_popSchrankleitungen));
  EXPECT_EQ(L->frm23_popSchrFunk->Tag, 0);

  // "&OK" of the tab "Schrank" writes the chosen report into the tab's rich edit; gaps do nothing.
  L->frm23_lblSchrank->Caption = "QS";
  L->frm23_cb6_Funktion->ItemIndex = 2;
  const size_t vorher = launcher->Calls.size();
  L->frm23_btn6_FunktionClick(nullptr);
  EXPECT_EQ(launcher->Calls.size(), vorher);
  L->frm23_cb6_Funktion->ItemIndex = 0;
  L->frm23_btn6_FunktionClick(nullptr);
  EXPECT_NE(Pos("QS", L->frm23_rtf6_Anzeige->Text()), 0);
  EXPECT_EQ(schrankansicht::BerichtModus("10 Schrankgrunddaten"), 10);
  EXPECT_EQ(schrankansicht::BerichtModus(""), 0);
}

TEST_F(LineViews, MenusShowTheViewsAndTheHeightSliderReloadsTheRackViewOnce) {
  AnzeigeOeffnen("QS");
  L->frm23_menuNetze_Standort->Click();
  EXPECT_EQ(L->frm23_tabReiter->ActivePage, L->frm23_tab4_Standort);
  L->frm23_menuNetze_Ansicht->Click();
  EXPECT_EQ(L->frm23_tabReiter->ActivePage, L->frm23_tab6_Schrank);
  // Three moves of the slider: one reload 250 ms after the last.
  TStringGrid* g = L->frm23_grd6_Schrank;
  for (int p : {20, 25, 30}) {
    L->frm23_trb6_SchrHoehe->Position = p;
    H()->AdvanceClock(100);
  }
  EXPECT_EQ(L->frm23_trb6_SchrHoehe->Hint(), "Aktuelle Panelhöhe: 30");
  EXPECT_NE(g->RowHeights[Reihe(g, "P1")], 60);
  H()->AdvanceClock(150);
  EXPECT_EQ(g->RowHeights[Reihe(g, "P1")], 60);
  EXPECT_EQ(Form1->iHEHoehe, 13);
  // A double click on the rack view shows the overview.
  g->OnDblClick(g);
  EXPECT_EQ(L->frm23_tabReiter->ActivePageIndex, 0);
}

}  // namespace
