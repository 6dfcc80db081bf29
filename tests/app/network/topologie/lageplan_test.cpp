// The topology dialog's site plan on the tenant: the racks on a BMP plan with both side columns and
// an overlap move, the hit test at zoom and scroll, the three mouse buttons and the quick info; the
// rotation of the topology circle; the picture panel controls of both pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/network/network_fixture.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/input.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace netztest;

namespace {

class LageplanTest : public NetzTest {
 protected:
  void SetUp() override {
    NetzTest::SetUp();
    std::filesystem::create_directories(dir / "Kunde" / "Grafiken");
    Form1->zGrafikPfad = (dir / "Kunde" / "Grafiken").string() + "/";
    Form1->zExtGrafik = "";
    BildSchreiben(dir / "Kunde" / "Grafiken" / "halle1.bmp", 200, 150);
  }
  // A field of a rack's record in the main window's rack list.
  void Setzen(const String& name, int feld, const String& wert) {
    TStringGrid* l = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    for (int r = 1; r < l->RowCount; ++r)
      if (DateiPipe(1, 1, l->Cells[0][r], "!!") == name) l->Cells[0][r] = DateiPipe(2, feld, l->Cells[0][r], wert);
  }
  String Satz(const String& name) {
    TStringGrid* l = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    for (int r = 1; r < l->RowCount; ++r)
      if (DateiPipe(1, 1, l->Cells[0][r], "!!") == name) return l->Cells[0][r];
    return "";
  }
  // R1 and R2 close together on halle1.bmp (R2 inside R1's circle), R3 without a plan, XR1 on
  // another plan; the rack data tab shows R2, whose plan is drawn.
  void Topologie() {
    Setzen("R1", 7, "halle1.bmp");
    Setzen("R1", 9, "52");
    Setzen("R1", 10, "41");
    Setzen("R2", 9, "50");
    Setzen("R2", 10, "40");
    Oeffnen();
    Nur({"R1", "R2", "R3", "XR1"});
    D->frm24_grd3_Schrank->Cells[1][0] = Satz("R2");
    D->frm24_btnAnzeigeClick(nullptr);
    D->frm24_tabReiter->ActivePageIndex = 2;
    D->frm24_tabReiterChange(nullptr);
  }
  // Fields 2 to 7 of a site-plan entry (the circle and its centre), "" for a rack not drawn.
  String Kreis(int i) {
    const String e = D->frm24_slPlan->Strings[i];
    if (DateiPipe(1, 1, e, "") != "1") return "";
    String s;
    for (int f = 2; f <= 7; ++f) s += DateiPipe(1, f, e, "") + (f < 7 ? "," : "");
    return s;
  }
  String Datei(const char* name) {
    std::ifstream in(ToSystemPath(Form1->zTempPfad + name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(LageplanTest, RacksOnThePlanWithSideColumnsAndOverlapMoves) {
  Topologie();
  ASSERT_EQ(D->frm24_slPlan->Count, 4);
  EXPECT_EQ(Liste(D->frm24_clb4_Schrank), (std::vector<String>{"Schrank:", "R1", "R2", "R3", "XR1"}));
  EXPECT_EQ(Liste(D->frm24_lb4_OhnePlan), (std::vector<String>{"R3"}));
  EXPECT_EQ(D->frm24_lbl4_0->Caption(), "Schrankauswahl (4):");
  EXPECT_TRUE(D->frm24_clb4_Schrank->Checked[4]);
  EXPECT_TRUE(D->frm24_btn4_Aktuell->Enabled);
  EXPECT_TRUE(SameText(D->frm24_lbl4_Grafik->Caption(), Form1->zGrafikPfad + "halle1.bmp"));
  // Radius 8 at 100 %. R2's point lies inside R1's circle: moved above it (list position 1), drawn
  // with a white outline. XR1 stands in the right column (plan width - 75), radius 4; R3 (no plan)
  // is left out while the left column is off.
  EXPECT_EQ(Kreis(0), "44,33,60,49,52,41");
  EXPECT_EQ(Kreis(1), "36,17,52,33,44,25");
  EXPECT_EQ(Kreis(2), "");
  EXPECT_EQ(Kreis(3), "121,6,129,14,125,10");
  EXPECT_EQ(DateiPipe(1, 6, D->frm24_slVerbindungen->Strings[1], ""), "44");
  EXPECT_EQ(DateiPipe(1, 7, D->frm24_slVerbindungen->Strings[1], ""), "25");
  // Every drawing puts a new picture into the image.
  auto px = [&](int x, int y) { return TColor(D->frm24_img4_Plan->Picture->Bitmap()->Canvas->Pixels[x][y]); };
  // Off the centres, where the connection lines end.
  EXPECT_EQ(px(41, 22), RGB(0, 0, 255));  // blue fill
  EXPECT_EQ(px(36, 25), clWhite);         // moved: white outline
  EXPECT_EQ(px(126, 8), RGB(255, 0, 0));  // right column: red

  // Left column on, overlap moves off; refreshing again does not move R2 off its own last circle.
  D->E.optSchOhne = true;
  D->E.Vermeiden = false;
  D->frm24_btn4_AktuellClick(nullptr);
  EXPECT_EQ(Kreis(1), "42,32,58,48,50,40");
  EXPECT_EQ(Kreis(2), "1,6,9,14,5,10");
  EXPECT_EQ(px(4, 8), RGB(192, 192, 192));  // left column: silver
  D->frm24_btn4_AktuellClick(nullptr);
  EXPECT_EQ(Kreis(1), "42,32,58,48,50,40");
  // An unticked rack is not drawn, keeps 0, 0, 0, 0 and leaves no plan point behind.
  D->E.Vermeiden = true;
  D->frm24_clb4_Schrank->Checked[1] = false;
  D->frm24_btn4_AktuellClick(nullptr);
  EXPECT_EQ(D->frm24_slPlan->Strings[0], "|0|0|0|0|0|~~~");
  EXPECT_EQ(Kreis(1), "42,32,58,48,50,40");
  EXPECT_EQ(DateiPipe(1, 6, D->frm24_slVerbindungen->Strings[0], ""), "0");
  // Zoom 200 %: radius 13, the points doubled; R2 moves off R1 again.
  D->frm24_clb4_Schrank->Checked[1] = true;
  D->frm24_cb4_Faktor->Text = "200";
  D->frm24_btn4_AktuellClick(nullptr);
  EXPECT_EQ(Kreis(0), "91,69,117,95,104,82");
  EXPECT_EQ(Kreis(1), "78,43,104,69,91,56");
  EXPECT_EQ(Kreis(3), "246,16,254,24,250,20");

  // A topology without racks: nothing to refresh.
  D->frm24_slTopologie->Clear();
  D->frm24_btn4_AktSchrankClick(nullptr);
  EXPECT_EQ(D->frm24_lbl4_0->Caption(), "Schrankauswahl (0):");
  EXPECT_FALSE(D->frm24_btn4_Aktuell->Enabled);
  EXPECT_EQ(D->frm24_clb4_Schrank->Items->Count, 1);
}

TEST_F(LageplanTest, HitTestQuickInfoAndMouseButtonsOnThePlan) {
  Topologie();
  TImage* img = D->frm24_img4_Plan;
  D->frm24_cb4_Faktor->Text = "200";
  D->frm24_btn4_FaktorClick(nullptr);
  // The stored circles are in displayed pixels: the mouse position is compared as it is. R1's
  // edge is a hit; where R2's circle touches R1's, the earlier entry wins.
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 117, 95);
  EXPECT_EQ(D->frm24_pro4_Balken->Tag, 0);
  EXPECT_TRUE(D->frm24_pan4_ToolTip->Visible);
  EXPECT_EQ(D->frm24_rtf4_ToolTip->Hint, "R1");
  EXPECT_EQ(D->LetzterHover4, "Schrank: R1    Standort: Keller");
  EXPECT_NE(String(D->frm24_rtf4_ToolTip->Lines->Text()).find("Schrank : R1"), String::npos);
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 95, 69);
  EXPECT_EQ(D->frm24_pro4_Balken->Tag, 0);
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 91, 56);
  EXPECT_EQ(D->frm24_pro4_Balken->Tag, 1);
  EXPECT_EQ(D->frm24_rtf4_ToolTip->Hint, "R2");

  // Scrolling: a step without the parallel switch draws nothing, the end of the scroll draws the
  // plan 10 % further left; the quick info stays as it is.
  D->frm24_scr4_Horz->Enabled = true;
  int pos = 10;
  D->frm24_scr4_HorzScroll(D->frm24_scr4_Horz, scTrack, pos);
  EXPECT_EQ(Kreis(0), "91,69,117,95,104,82");
  D->frm24_scr4_HorzScroll(D->frm24_scr4_Horz, scEndScroll, pos);
  EXPECT_EQ(D->frm24_scr4_Horz->Position, 10);
  EXPECT_EQ(Kreis(0), "51,69,77,95,64,82");
  EXPECT_TRUE(D->frm24_pan4_ToolTip->Visible);
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 64, 82);
  EXPECT_EQ(D->frm24_pro4_Balken->Tag, 0);
  // With the parallel switch every step draws.
  D->frm24_chk4_Scroll->Checked = true;
  pos = 0;
  D->frm24_scr4_HorzScroll(D->frm24_scr4_Horz, scTrack, pos);
  EXPECT_EQ(Kreis(0), "91,69,117,95,104,82");

  // Left: the rack's data; right: the tab's rack functions with the clicked rack in place; middle:
  // its plan through the desktop.
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 104, 82);
  H()->Answer(IDOK, "Schrank  \t: R1\rStandort \t: Keller");
  D->frm24_img4_PlanMouseDown(img, mbLeft, TShiftState(), 0, 0);
  D->frm24_lbl4_Schrank->Caption = "R2  (Dach)";
  D->frm24_clb4_Schrank->ItemIndex = 2;
  String titel;
  int markiert = -1;
  D->frm24_img4_SchrankInfo->OnClick = [&](TObject*) {
    titel = D->frm24_lbl4_Schrank->Caption();
    markiert = D->frm24_clb4_Schrank->ItemIndex;
  };
  D->frm24_img4_PlanMouseDown(img, mbRight, TShiftState(), 0, 0);
  EXPECT_EQ(titel, "R1");
  EXPECT_EQ(markiert, 1);
  EXPECT_EQ(D->frm24_lbl4_Schrank->Caption(), "R2  (Dach)");
  EXPECT_EQ(D->frm24_clb4_Schrank->ItemIndex, 2);
  H()->Answer(IDOK, "Standortplan: " + Form1->zGrafikPfad + "halle1.bmp");
  D->frm24_img4_PlanMouseDown(img, mbMiddle, TShiftState(), 0, 0);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Form1->zGrafikPfad + "halle1.bmp"}));

  // The quick info's export (left) and HTML document (right), then the panel closes.
  std::filesystem::remove(ToSystemPath(Form1->zTempPfad + "Export.txt"));
  D->frm24_rtf4_ToolTipMouseDown(D->frm24_rtf4_ToolTip, mbLeft, TShiftState(), 5, 5);
  EXPECT_NE(Datei("Export.txt").find("Schrank : R1"), std::string::npos);
  EXPECT_FALSE(D->frm24_pan4_ToolTip->Visible);
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 104, 82);
  std::filesystem::remove(ToSystemPath(Form1->zTempPfad + "Export.txt"));
  D->frm24_rtf4_ToolTipMouseDown(D->frm24_rtf4_ToolTip, mbRight, TShiftState(), 5, 5);
  EXPECT_NE(Datei("Export.txt").find("Schrank : R1"), std::string::npos);
  // The close symbol, then a click outside every circle.
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 104, 82);
  vcl::input::Click(D->frm24_img4_Beenden);
  EXPECT_FALSE(D->frm24_pan4_ToolTip->Visible);
  EXPECT_EQ(D->frm24_pro4_Balken->Tag, -1);
  H()->Answer(IDOK, "Bitte klicken Sie auf einen Schrankkreis für weitere Funktionen.");
  D->frm24_img4_PlanMouseDown(img, mbLeft, TShiftState(), 0, 0);
  // The panel's symbols: the hovered rack on the tab "Schrankansicht", and the rack functions
  // with the site plan panel's origin.
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 104, 82);
  vcl::input::Click(dynamic_cast<TImage*>(D->FindComponent("frm24_img4_SchrankMenu")));
  EXPECT_EQ(D->frm24_btn4_Information->Tag, 42);
  vcl::input::Click(dynamic_cast<TImage*>(D->FindComponent("frm24_img4_SchrAnsicht")));
  EXPECT_EQ(D->frm24_tabReiter->ActivePageIndex, 4);
  EXPECT_EQ(Schrankname(D->frm24_lbl3_Schrank->Caption()), "R1");
  D->frm24_tabReiter->ActivePageIndex = 2;
  // A refresh hides the panel.
  D->frm24_img4_PlanMouseMove(img, TShiftState(), 104, 82);
  D->frm24_btn4_AktuellClick(nullptr);
  EXPECT_FALSE(D->frm24_pan4_ToolTip->Visible);
}

TEST_F(LageplanTest, RacksWithoutPlanAndTheLocationPlan) {
  Topologie();
  H()->Answer(IDOK, "Bitte markieren Sie erst einen Schrankeintrag.");
  D->frm24_lb4_OhnePlanDblClick(nullptr);
  D->frm24_lb4_OhnePlan->ItemIndex = 0;
  H()->Popups.clear();
  D->frm24_lb4_OhnePlanDblClick(nullptr);
  EXPECT_EQ(D->frm24_btn4_Information->Tag, 41);
  ASSERT_EQ(H()->Popups.size(), 1u);
  EXPECT_EQ(H()->Popups[0].MenuName, "frm1_popSchrFunk");
  D->frm24_btn4_Information->Tag = 0;

  // "[alle Standortpläne]" asks for a choice; a chosen plan opens from the picture folder.
  D->frm24_cb1_Standort->ItemIndex = 0;
  H()->Answer(IDOK, "Bitte wählen Sie erst einen Standort aus.");
  D->frm24_img1_StandortClick(nullptr);
  EXPECT_TRUE(launcher->Calls.empty());
  D->frm24_cb1_Standort->ItemIndex = D->frm24_cb1_Standort->Items->IndexOf("halle1.bmp");
  ASSERT_GT(D->frm24_cb1_Standort->ItemIndex, 0);
  D->frm24_img1_StandortClick(nullptr);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Form1->zGrafikPfad + "halle1.bmp"}));
}

TEST_F(LageplanTest, RotationByTrackBarAngleFieldAndMarkedRack) {
  Topologie();
  // At rotation 0 the fourth node (XR1) stands at the top; a rotation of 90 puts the first there.
  auto rechteck = [&](int i) {
    String s;
    for (int f = 6; f <= 9; ++f) s += DateiPipe(1, f, D->frm24_slTopologie->Strings[i], "") + ",";
    return s;
  };
  // At the top centre; the two angles (-90 and 270 degrees) may round one pixel apart.
  auto oben = [&](int i) {
    const int l = StrToInt(DateiPipe(1, 6, D->frm24_slTopologie->Strings[i], "")),
              t = StrToInt(DateiPipe(1, 7, D->frm24_slTopologie->Strings[i], ""));
    return t == 18 && l >= 366 && l <= 368;
  };
  EXPECT_TRUE(oben(3)) << rechteck(3);
  EXPECT_FALSE(oben(0)) << rechteck(0);
  D->frm24_trb2_Drehen->Position = 90;
  EXPECT_EQ(D->frm24_ed2_Grad->Text(), "90");
  EXPECT_TRUE(D->frm24_tmr2_Drehen->Enabled);
  EXPECT_EQ(D->iDrehung, 0);
  H()->AdvanceClock(1000);
  EXPECT_EQ(D->iDrehung, 90);
  EXPECT_TRUE(oben(0)) << rechteck(0);
  EXPECT_FALSE(D->frm24_tmr2_Drehen->Enabled);
  // Typed angles are held within 0...360 and drawn at the next tick.
  for (auto [text, neu] : {std::pair{"400", "360"}, std::pair{"-5", "0"}}) {
    D->frm24_ed2_Grad->Text = text;
    EXPECT_EQ(D->frm24_ed2_Grad->Text(), neu);
    EXPECT_EQ(D->frm24_trb2_Drehen->Position, StrToInt(neu));
    H()->AdvanceClock(1000);
    EXPECT_EQ(D->iDrehung, StrToInt(neu));
  }
  // Back to the drawn rotation before the tick: no drawing.
  D->frm24_trb2_Drehen->Position = 45;
  D->frm24_trb2_Drehen->Position = 0;
  D->frm24_trb2_Drehen->Hint = "unverändert";
  H()->AdvanceClock(1000);
  EXPECT_EQ(D->frm24_trb2_Drehen->Hint, "unverändert");
  char taste = 'a';
  D->frm24_ed2_GradKeyPress(nullptr, taste);
  EXPECT_EQ(taste, 0);

  // The marked rack to the top: swapped to the front of both lists, rotation 90, drawn once.
  D->frm24_ed1_Schrank->Text = "R3  (Hof)";
  D->frm24_img2_DrehenClick(nullptr);
  EXPECT_EQ(D->iDrehung, 90);
  EXPECT_EQ(D->frm24_ed2_Grad->Text(), "90");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_slTopologie->Strings[0], ""), "R3");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_slTopologie->Strings[2], ""), "R1");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_slVerbindungen->Strings[0], ""), "R3");
  EXPECT_TRUE(oben(0)) << rechteck(0);
  // A rack outside the topology changes nothing; without a marked rack the tab "Vorgaben" opens.
  D->frm24_trb2_Drehen->Position = 10;
  H()->AdvanceClock(1000);
  D->frm24_ed1_Schrank->Text = "Lager-Nord";
  D->frm24_img2_DrehenClick(nullptr);
  EXPECT_EQ(D->iDrehung, 10);
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_slTopologie->Strings[0], ""), "R3");
  D->frm24_ed1_Schrank->Text = "";
  H()->Answer(IDOK, "Bitte markieren Sie erst im Reiter Vorgaben einen Schrank.");
  D->frm24_img2_DrehenClick(nullptr);
  EXPECT_EQ(D->frm24_tabReiter->ActivePageIndex, 0);
}

TEST_F(LageplanTest, PicturePanelControls) {
  Topologie();
  // Zoom plus and minus by 10 from the combo's value, held within 10 ... 500; an empty combo
  // draws at 100.
  D->frm24_img2_ZoomPClick(nullptr);
  EXPECT_EQ(D->frm24_cb2_Faktor->Text(), "110");
  D->frm24_cb2_Faktor->Text = "10";
  D->frm24_img2_ZoomMClick(nullptr);
  EXPECT_EQ(D->frm24_cb2_Faktor->Text(), "10");
  D->frm24_cb4_Faktor->Text = "";
  D->frm24_btn4_FaktorClick(nullptr);
  EXPECT_EQ(D->frm24_cb4_Faktor->Text(), "100");
  D->frm24_img4_ZoomPClick(nullptr);
  EXPECT_EQ(Kreis(0), "49,37,65,53,57,45");  // 110 %: radius 8
  // The fit commands write 100 and reset only the panel's own scroll bars.
  D->frm24_scr2_Vert->Position = 10;
  D->frm24_scr4_Horz->Position = 10;
  D->frm24_scr4_Vert->Position = 10;
  D->frm24_img4_ZoomBClick(nullptr);
  EXPECT_EQ(D->frm24_scr4_Horz->Position, 0);
  EXPECT_EQ(D->frm24_scr4_Vert->Position, 0);
  EXPECT_EQ(D->frm24_scr2_Vert->Position, 10);
  EXPECT_EQ(D->frm24_cb4_Faktor->Text(), "100");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_slPlan->Strings[0], ""), "1");  // the racks drawn on the fitted plan
  // The "Funktionen" popup runs the item's command; the separator does nothing.
  D->frm24_cb4_Faktor->Text = "100";
  H()->ChoosePopup("Zoom Plus");
  vcl::input::Click(D->frm24_img4_Funktionen);
  EXPECT_EQ(D->frm24_cb4_Faktor->Text(), "110");
  TMenuItem strich(nullptr);
  strich.Tag = 6;
  D->frm24_img4_FunktionenClick(&strich);
  EXPECT_EQ(D->frm24_cb4_Faktor->Text(), "110");
  // The zoom combo takes digits only and makes "Faktor:" the default button while it has the focus.
  char taste = 'x';
  D->frm24_cb4_Faktor->OnKeyPress(D->frm24_cb4_Faktor, taste);
  EXPECT_EQ(taste, 0);
  D->frm24_cb4_Faktor->OnEnter(D->frm24_cb4_Faktor);
  EXPECT_TRUE(D->frm24_btn4_Faktor->Default);
  D->frm24_cb4_Faktor->OnExit(D->frm24_cb4_Faktor);
  EXPECT_FALSE(D->frm24_btn4_Faktor->Default);

  // External view of the picture shown; without a picture the user is asked to refresh first.
  D->frm24_img4_ExtPrgClick(nullptr);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Form1->zTempPfad + "Grafik_kx6.bmp"}));
  D->frm24_lbl2_Grafik->Caption = "";
  H()->Answer(IDOK, "Aktualisieren Sie erst die Anzeige, so daß eine Grafik angezeigt wird.");
  D->frm24_img2_ExtPrgClick(nullptr);
  EXPECT_EQ(launcher->Calls.size(), 1u);
}

}  // namespace
