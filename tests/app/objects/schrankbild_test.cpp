// The rack picture: a rack grid rendered off screen, stored and handed to the picture program;
// and pictures of a full 42U rack and of a plan with its racks for a person to look at.
#include "app/objects/schrankbild.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/objects/planschraenke.h"
#include "platform/win/process.h"
#include "rack_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Every test writes into its own fresh folder through the global form, so no picture lands in the
// user's directories. Expected file names can be spelled out as root plus name.
class RackPictureTest : public RackTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because it creates Form1; the path fields below are set on that
    // object.
    RackTest::SetUp();
    TestordnerAnlegen("velorin_rackbild");
    root = dir.string();
    // Both paths point to the same folder and end in a slash, so the expected "root/R_01.bmp"
    // holds whichever of the two SchrankZoom puts in front of the file name.
    Form1->zTempPfad = root + "/";
    Form1->zGrafikPfad = root + "/";
    // Empty means that no picture program is set, which selects the xdg-open branch checked below.
    Form1->zExtGrafik = "";
  }
  std::string root;
};

// A 42U rack: patch panels with ports and marks, fibre, power, a shelf, fans, a switch panel and
// an active component; the device PC-07 is patched through R.01:P03:5.
TStringGrid* Rack42(TStringGrid* g) {
  // The component list has to exist and hold SW-48 before the grid is painted, since the panel
  // entry names the component only by its text "AK = Komp_1HE_SW-48".
  TListBox* lb = RackTest::KomponentenListe();
  String elemente = "~~~";
  // Odd ports go to row 1 and even ports to row 2, two per column from column 3 on: k = 1 gives
  // cell 1-3, k = 2 gives 2-3 and k = 24 gives 2-14.
  for (int k = 1; k <= 24; ++k)
    elemente += "°" + std::string(1, '1' + (k - 1) % 2) + "-" + IntToStr((k + 1) / 2 + 2) + "°11°1°°1°°" + IntToStr(k) +
                "°°~~~";
  // Two small coloured cells without a port ID, then ports 25 and 26 with height flag 0, which
  // makes them two rows high.
  elemente += "°1-1°14°1°°1°°°clLime°~~~°2-1°14°1°°1°°°clRed°~~~°1-16°12°0°°1°°25°°~~~°1-17°12°0°°1°°26°°~~~";
  // A span of 6 from slot 19 covers slots 19 to 24, the last of the 24 slots the record declares.
  elemente += "°1-19°1°0°°6°°°$00808080°~~~";
  String satz = "|SW-48|1|24|";
  // Sixteen separators close the empty fields 4 to 19, so that the element list lands in field 20.
  for (int i = 4; i < 20; ++i) satz += "|";
  lb->Items->Add("~" + satz + elemente + "|°°°");
  std::vector<String> e;
  int slot = 1;
  // Adds one full height unit as two half slots with consecutive slot numbers; the second is "x"
  // when the first covers it, or another "[leer]" when the unit is empty. Colour comes before line
  // data here but after it in Panel, and both are strings, so a swapped pair would still compile.
  auto einheit = [&](int he, const String& typ, const String& name, const String& farbe = "", const String& ltg = "",
                     const String& ak = "") {
    e.push_back(Panel(slot++, he, 0, typ, name, ltg, farbe, "", ak));
    e.push_back(Panel(slot++, he, 0, typ == "[leer]" ? "[leer]" : "x"));
  };
  int he = 1;
  einheit(he++, "Ports-Cat6_24", "P01", "$00E0E0E0", "1,1,RJ45,,R.02,P01,1*");
  einheit(he++, "Ports-Cat6_24", "P02", "clSilver");
  einheit(he++, "Ports-Cat6_24", "P03", "$00F0F0F0", "5,5,RJ45,,R.02,P03,5*");
  einheit(he++, "Rangier", "RF1");
  einheit(he++, "LWL_12", "L01", "$00C0E0FF");
  einheit(he++, "LWL_ST-1_12", "L02");
  einheit(he++, "LWL_SC-1_12", "L03");
  einheit(he++, "LWL_E_12", "L04");
  einheit(he++, "[leer]", "");
  // Written out by hand because the second half of an active component is marked "a" where einheit
  // would write "x". Only the second entry advances he, so both halves stay in unit 10.
  e.push_back(Panel(slot++, he, 0, "Aktive_Komponenten_1HE", "SW1", "", "", "", "AK = Komp_1HE_SW-48"));
  e.push_back(Panel(slot++, he++, 0, "a"));
  einheit(he++, "Switch_24", "S01", "$00D0D0D0");
  for (int i = 0; i < 8; ++i) einheit(he++, "[leer]", "");
  einheit(he++, "Strom", "ST1");
  einheit(he++, "Klima", "K1");
  einheit(he++, "USV", "U1");
  einheit(he++, "Leuchte", "LE1");
  // Two half panels share unit 24: flag 1 for the first half, flag 2 for the second, and again
  // only the second call moves he on.
  e.push_back(Panel(slot++, he, 1, "Ports-Cat6_12", "H1"));
  e.push_back(Panel(slot++, he++, 2, "[leer]"));
  while (he <= 41) einheit(he++, "[leer]", "");
  einheit(he++, "Fachboden", "FB1");
  g->Hint =
      "R.01:P03:5,$000000FF,PC-07|R.01:P03:6,$0000FF00,PC-08|R.01:P01:2,$00FF0000,DR-1|R.01:SW1:3,$0000FFFF,PC-07|";
  EXPECT_TRUE(SchrankZeichnen(1, RackSatz("R.01", "42", e, "Gruppe Nord", "2"), g));
  g->Cells[1][1] = "PC-07";
  g->Cells[8][1] = "P02";
  // Panel rows start at 4, below the title and three head rows, and the last row is the empty
  // closing row, which the loop leaves out. Pos counts from 1, so any value other than 0 is a hit.
  for (int r = 4; r < g->RowCount - 1; ++r)
    if (Pos("P03", g->CellView(5, r)) || Pos("SW1", g->CellView(5, r))) g->Cells[12][r] = "PATCH";
  return g;
}

TEST_F(RackPictureTest, PictureHoldsColumnsZeroToNineAndOpensInTheProgram) {
  auto* g = Grid("frm1_grd3_Schrank");
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R.01", "1", {Panel(1, 1, 0, "Ports_12", "P1"), Panel(2, 1, 0, "x")}), g));
  // The bitmap starts without a size; SchrankBild gives it the size of the columns and rows it
  // renders.
  TBitmap bild;
  SchrankBild(g, bild);
  // The sum is 745. Column 10, 300 wide, is not part of the picture although the grid shows it.
  EXPECT_EQ(bild.Width, 20 + 20 + 20 + 20 + 125 + 40 + 40 + 350 + 10 + 100);
  int hoehe = 0;
  for (int r = 0; r < g->RowCount; ++r) hoehe += g->RowHeights[r];
  // Every row counts, the closing row included, so the picture does not depend on how much of the
  // grid is in view.
  EXPECT_EQ(bild.Height, hoehe);

  // The answer is queued before the call, because the message box opens inside SchrankZoom.
  Headless()->Answer(IDOK, "Starte externes Grafikprogramm");
  EXPECT_TRUE(SchrankZoom(1, "R.01  (Keller)", g));
  // The title "R.01  (Keller)" yields R_01.bmp: the dot becomes an underscore and the location is
  // not in the name.
  const String datei = root + "/R_01.bmp";
  ASSERT_EQ(launcher->Calls.size(), 1u);
  // No picture program set: the desktop's program opens the file.
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", datei}));
  EXPECT_EQ(Headless()->Boxes[0].Text, "Starte externes Grafikprogramm:\r\rxdg-open \"" + datei + "\"");
  TBitmap gelesen;
  gelesen.LoadFromFile(datei);
  // Reading the file back shows that a complete bitmap was stored, not merely that a path was
  // passed on.
  EXPECT_EQ(gelesen.Width, bild.Width);
  Headless()->Boxes.clear();

  EXPECT_EQ(SchrankDateiName(""), "unbekannt.bmp");
  // Dots are replaced but the slash stays, so a name with a slash still holds a folder part.
  EXPECT_EQ(SchrankDateiName("../x"), "__/x.bmp");
  // A control that is no grid is refused with false.
  EXPECT_FALSE(SchrankZoom(1, "R", Form1));
}

TEST_F(RackPictureTest, SaveDialogCancelledOrRefused) {
  auto* g = Grid("frm1_grdS1_Schrank");
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "1", {Panel(1, 1, 0, "[leer]"), Panel(2, 1, 0, "[leer]")}), g));
  Headless()->Answer(IDOK, "Bitte warten Sie");
  Headless()->CancelDialog();
  // Cancelling the dialog is no error: the result is still true.
  EXPECT_TRUE(SchrankZoom(2, "R1", g));
  Headless()->Answer(IDOK, "Bitte warten Sie");
  Headless()->AnswerFile(root + "/rack.png");
  Headless()->Answer(IDOK, "nur xxx.bmp");
  // A name ending in .png brings up the "nur xxx.bmp" message, and this too returns true.
  EXPECT_TRUE(SchrankZoom(3, "R1", g));
  // Checked before the third call, so it covers both the cancelled and the refused dialog.
  EXPECT_TRUE(launcher->Calls.empty());
  Headless()->Answer(IDOK, "Bitte warten Sie");
  Headless()->AnswerFile(root + "/rack.bmp");
  EXPECT_TRUE(SchrankZoom(3, "R1", g));
  ASSERT_EQ(launcher->Calls.size(), 1u);
  // After a save the folder is opened, not the file.
  EXPECT_EQ(launcher->Calls[0].Argv.back(), root + "/");
  // No scripted answer is left over, so each expected box and dialog really appeared.
  EXPECT_TRUE(Headless()->ScriptDone());
  Headless()->Boxes.clear();
}

TEST_F(RackPictureTest, ScreensOfA42URackAndAPlan) {
  Form1->oPatchKabel = true;
  Form1->oPortAktiv = true;
  Form1->oNummern = true;
  Form1->oPortName = true;
  Form1->oSAKomp = true;
  Form1->oEntwurf = true;
  auto* g = Rack42(Grid("frm1_grd3_Schrank"));
  TBitmap bild;
  SchrankBild(g, bild);
  std::filesystem::create_directories(VELORIN_BUILD_DIR "/screens");
  bild.SaveToPng(VELORIN_BUILD_DIR "/screens/rack_42u.png");
  EXPECT_EQ(g->Tag, 42);
  // RowCount - 2 is the row of the shelf in unit 42, the last one with a panel; the row after it
  // is the empty closing row.
  EXPECT_NE(g->Cells[14][g->RowCount - 2], "");

  // A plan with a device, four racks (two of them on one place), lines and the marked rack.
  TBitmap plan;
  plan.SetSize(640, 420);
  plan.Canvas->Brush->Color = RGB(255, 251, 240);
  plan.Canvas->FillRect(TRect(0, 0, 640, 420));
  plan.Canvas->Pen->Color = RGB(160, 160, 160);
  for (int x = 0; x < 640; x += 40) {
    plan.Canvas->MoveTo(x, 0);
    plan.Canvas->LineTo(x, 420);
  }
  TStringList schraenke, koord;
  // The first element names the tuple type, and the plain braces after it convert to it. R.02 and
  // R.03 share the place 420/90 on purpose.
  for (auto [n, x, y] : {std::tuple{"R.01", 100, 80}, {"R.02", 420, 90}, {"R.03", 420, 90}, {"R.04", 300, 330}}) {
    schraenke.Add("|" + String(n) + "|42|||||||" + IntToStr(x) + "|" + IntToStr(y) + "|");
    koord.Add("|1|");
  }
  koord.Add("|1|");
  SpurPlanDaten d;
  // The plan data only point to the two lists, which therefore have to live until the drawing is
  // done.
  d.Schraenke = &schraenke;
  d.Koord = &koord;
  d.oLinien = true;
  d.oVermeiden = true;
  d.Markiert = "R.04";
  d.Punkte = "|";
  PlanAbbildung a;
  plan.Canvas->Brush->Color = RGB(255, 136, 136);
  plan.Canvas->Pen->Color = clBlack;
  // The circle has its centre at 200/200 and a radius of 8, the same numbers that GeraetePunkt
  // gets below; change them together.
  plan.Canvas->Ellipse(192, 192, 208, 208);
  GeraetePunkt(d.Punkte, d.Koord, 200, 200, 8);
  SpurPlanZeichnen(plan.Canvas, a, d, false, "");
  plan.SaveToPng(VELORIN_BUILD_DIR "/screens/plan_overlay.png");
  // All entries began as "|1|", so a difference shows that R.02 and R.03 were given separate
  // coordinates despite their common place.
  EXPECT_NE(koord.Strings[2], koord.Strings[1]);
}

}  // namespace
