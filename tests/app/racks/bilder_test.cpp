// The rack editor's pictures on the headless backend against the private test server: the zoom of
// the layout grid and its picture handed to the picture program.
#include "racks_fixture.h"
#include "app/racks/schrankeditor.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/win/process.h"

namespace {

using namespace racktest;

class RackPictures : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    auto rec = std::make_unique<RecordingLauncher>();
    launcher = rec.get();
    SetLauncher(std::move(rec));
    Form1->zExtGrafik = "";
  }
  void TearDown() override {
    SetLauncher(nullptr);
    EditorTest::TearDown();
  }

  RecordingLauncher* launcher = nullptr;
};

// ---- Layout grid: zoom and picture -----------------------------------------------------------------

TEST_F(RackPictures, LayoutGridZoomFitsStepsAndPicture) {
  Oeffnen();
  TStringGrid* g = E->frm14_grd6_Schrank;
  g->SetBounds(g->Left(), g->Top(), 600, 700);
  ASSERT_EQ(g->Tag, 42);
  // Optimal width: the fixed widths, the drawn rack fills the rest (grid width - 250).
  E->frm14_img6_ZoomB->OnClick(E->frm14_img6_ZoomB);
  const int breiten[] = {20, 10, 20, 20, 130, 40, 40, 600 - 250, 10, 100, 300, 0};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(g->ColWidths[c], breiten[c]) << c;
  EXPECT_EQ(g->LeftCol, 4);
  // Optimal height with the editor's panel row height 11: unit (700 - 11 - 20) / 88.
  E->frm14_img6_ZoomH->OnClick(E->frm14_img6_ZoomH);
  EXPECT_EQ(g->RowHeights[0], 11);
  EXPECT_EQ(g->RowHeights[3], 11);
  for (int r = 4; r < g->RowCount; ++r) {
    const int n = StrToIntDef(Trim(String(g->Cells[1][r])), 1);
    EXPECT_EQ(g->RowHeights[r], static_cast<int>(n * (669.0 / 88))) << r;
  }

  // Zoom Minus: 12 gives 9; below 10 it becomes 10 - 2 = 8 and ends the column loop; columns 6
  // and 8 keep their width; the direction tag is reset.
  for (int c = 3; c < g->ColCount; ++c) g->ColWidths[c] = 100;
  g->ColWidths[4] = 12;
  g->ColWidths[6] = 5;
  for (int r = 4; r < g->RowCount; ++r) g->RowHeights[r] = 20;
  E->frm14_img6_ZoomM->OnClick(E->frm14_img6_ZoomM);
  EXPECT_EQ(E->frm14_img6_ZoomP->Tag, 0);
  EXPECT_EQ(g->ColWidths[3], 80);
  EXPECT_EQ(g->ColWidths[4], 9);
  EXPECT_EQ(g->ColWidths[5], 80);
  EXPECT_EQ(g->ColWidths[6], 5);    // kept, but below 10: the loop ends here
  EXPECT_EQ(g->ColWidths[7], 100);
  EXPECT_EQ(g->RowHeights[4], 16);
  E->frm14_img6_ZoomM->OnClick(E->frm14_img6_ZoomM);
  EXPECT_EQ(g->ColWidths[3], 64);
  EXPECT_EQ(g->ColWidths[4], 8);
  EXPECT_EQ(g->ColWidths[5], 80);   // not reached
  // Zoom Plus: a row of 11 becomes 14 and no later row changes; hidden column 11 stays 0.
  g->ColWidths[4] = 50;
  g->ColWidths[6] = 40;
  g->ColWidths[11] = 0;
  g->RowHeights[4] = 20;
  g->RowHeights[5] = 11;
  g->RowHeights[6] = 20;
  E->frm14_img6_ZoomP->OnClick(E->frm14_img6_ZoomP);
  EXPECT_EQ(g->ColWidths[4], 60);
  EXPECT_EQ(g->ColWidths[6], 40);
  EXPECT_EQ(g->ColWidths[8], 100);
  EXPECT_EQ(g->ColWidths[11], 0);
  EXPECT_EQ(g->RowHeights[4], 24);
  EXPECT_EQ(g->RowHeights[5], 14);
  EXPECT_EQ(g->RowHeights[6], 20);

  // The popup runs the command of the item's position: 5 "Zoom Minus".
  H()->ChoosePopup("Zoom Minus");
  E->frm14_img6_Funktionen->OnClick(E->frm14_img6_Funktionen);
  EXPECT_EQ(g->ColWidths[4], 48);
  ASSERT_EQ(H()->Popups.size(), 1u);

  // "Externe Bildbetrachtung": the grid as "<rack>.bmp" in the temporary folder, opened in the
  // picture program without a wait message.
  H()->Answer(IDOK, "Starte externes Grafikprogramm:");
  E->frm14_img6_ExtPrg->OnClick(E->frm14_img6_ExtPrg);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv.back(), Form1->zTempPfad + "R42.bmp");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "R42.bmp"));
  // "Sichern und Ordner öffnen" with a name without ".bmp" saves nothing.
  H()->AnswerFile(Form1->zTempPfad + "bild.png");
  H()->Answer(IDOK, "nur xxx.bmp zulässig");
  E->frm14_img6_ExtOpen->OnClick(E->frm14_img6_ExtOpen);
  EXPECT_EQ(launcher->Calls.size(), 1u);
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
