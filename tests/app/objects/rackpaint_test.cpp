// Rack grids painted cell by cell through GridZeichnen: panels, ports, active components, the
// rack background, the marked panel and the head bands.
#include "rack_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

constexpr int kLinks7 = 20 + 20 + 20 + 20 + 125 + 40 + 40;  // left edge of column 7

// A component record "|name|height|slots|...|elements|" (field 20: the element list).
String Komponente(const String& name, const String& hoehe, int slots, const std::vector<String>& elemente) {
  String liste = "~~~";
  for (String e : elemente) {
    for (auto& ch : e)
      if (ch == '|') ch = '\xB0';
    liste += e + "~~~";
  }
  String s = "|" + name + "|" + hoehe + "|" + IntToStr(slots) + "|";
  for (int i = 4; i < 20; ++i) s += "|";
  return s + liste + "|";
}
// An element: cell "row-col", symbol code, height flag, span, port ID, colour text.
String Element(const String& zelle, int code, const String& hoehe = "0", int span = 1, const String& id = "",
               const String& farbe = "") {
  return "|" + zelle + "|" + IntToStr(code) + "|" + hoehe + "||" + IntToStr(span) + "||" + id + "|" + farbe + "|";
}

class RackPaintTest : public RackTest {
 protected:
  int Top(TStringGrid* g, int row) { return g->CellRect(7, row).Top; }
};

TEST_F(RackPaintTest, CopperPanelPortGeometryAndHitAreas) {
  auto* g = Grid();
  g->ColWidths[7] = 300;
  const String portDaten = "R1:P1:2,$000000FF,PC2|R1:P1:005,$0000FF00,PC5|";
  PortDaten(g, portDaten);
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "1", {Panel(1, 1, 0, "Ports-Cat6_24", "P1"), Panel(2, 1, 0, "x")}), g));
  auto* bmp = Paint(g);
  const int t = Top(g, 4);
  EXPECT_EQ(g->Cells[14][4], "|22;2;32;20;PC2|57;2;67;20;PC5|");
  // Port 1 box spans 11..20 of the cell: sunken edge at 12, white inside, dark edge again left of port 2.
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 12][t + 10], RGB(128, 128, 128));
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 15][t + 10], clWhite);
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 26][t + 10], clRed);           // port 2 in its mark colour
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 61][t + 10], RGB(0, 255, 0));  // port 5, written 005

  // Without port data (the rack editor's grid) the boxes stay white and no hit area is written.
  auto* e = Grid("frm14_grd6_Schrank");
  e->ColWidths[7] = 300;
  e->Hint = portDaten;
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "1", {Panel(1, 1, 0, "Ports-Cat6_24", "P1"), Panel(2, 1, 0, "x")}), e));
  auto* leer = Paint(e);
  EXPECT_EQ(e->Cells[14][4], "|");
  EXPECT_EQ(leer->Canvas->Pixels[kLinks7 + 26][Top(e, 4) + 10], clWhite);
}

TEST_F(RackPaintTest, PathMarkAndPatchCableOfTheCurrentDevice) {
  Form1->oPortAktiv = true;
  Form1->oPatchKabel = true;
  auto* g = Grid();
  g->ColWidths[7] = 300;
  PortDaten(g, "R1:P1:2,0,PC2|R1:P1:3,0,PC3|");
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "1", {Panel(1, 1, 0, "Ports-Cat6_24", "P1"), Panel(2, 1, 0, "x")}), g));
  g->Cells[1][1] = "PC2";
  auto* bmp = Paint(g);
  const int t = Top(g, 4);
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 27][t + 1], clRed);   // red bar above port 2
  EXPECT_NE(bmp->Canvas->Pixels[kLinks7 + 38][t + 22], clRed);  // port 3 is not on the path
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 5][t + 1], clRed);    // the cable along the top to the rail
}

TEST_F(RackPaintTest, SwitchLedsAndShelfThird) {
  Form1->iHEHoehe = 15;
  auto* g = Grid();
  ASSERT_TRUE(SchrankZeichnen(1,
                              RackSatz("R1", "2",
                                       {Panel(1, 1, 0, "Switch_24", "S1"), Panel(2, 1, 0, "x"),
                                        Panel(3, 2, 0, "Fachboden", "F1"), Panel(4, 2, 0, "x")}),
                              g));
  auto* bmp = Paint(g);
  const int t4 = Top(g, 4), t5 = Top(g, 5);
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 20][t4 + 8], RGB(0, 128, 0));   // upper status LED
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 20][t4 + 19], RGB(255, 0, 0));  // lower status LED
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 150][t5 + 5], clWhite);         // shelf: upper two thirds free
  EXPECT_NE(bmp->Canvas->Pixels[kLinks7 + 150][t5 + 25], clWhite);
}

TEST_F(RackPaintTest, RackBackgroundOddRowsEdgesAndMarkedPanel) {
  Form1->oEntwurf = true;
  Form1->iSchrankFarb = 0;
  auto* g = Grid();
  ASSERT_TRUE(
      SchrankZeichnen(1,
                      RackSatz("R1", "3",
                               {Panel(1, 1, 0, "[leer]"), Panel(2, 1, 0, "[leer]"), Panel(3, 2, 0, "[leer]"),
                                Panel(4, 2, 0, "[leer]"), Panel(5, 3, 0, "Ports_12", "P1"), Panel(6, 3, 0, "x")}),
                      g));
  g->Cells[8][1] = "P1";
  auto* bmp = Paint(g);
  EXPECT_EQ(Form1->iSchrankFarb, 16707810);
  auto px = [&](int x, int y) { return bmp->Canvas->Pixels[x][y]; };
  EXPECT_EQ(px(kLinks7 + 100, Top(g, 4) + 5), RGB(210, 224, 238));  // HE 1: odd
  EXPECT_EQ(px(kLinks7 + 100, Top(g, 6) + 5), RGB(226, 240, 254));  // HE 2
  EXPECT_EQ(px(kLinks7 + 100, Top(g, 4)), clBlack);                 // top edge of the rack
  EXPECT_EQ(px(kLinks7 + 1, Top(g, 8) + 5), clRed);                 // marked panel frame
  EXPECT_EQ(px(kLinks7 + 100, Top(g, 9) - 3), clRed);               // its inner frame above the bottom edge
  EXPECT_EQ(px(kLinks7 + 10, Top(g, 6) + 3), clBlack);              // rail line

  Form1->oEntwurf = false;
  bmp = Paint(g);
  EXPECT_EQ(px(kLinks7 + 100, Top(g, 4) + 5), RGB(239, 239, 239));
  EXPECT_EQ(px(kLinks7 + 100, Top(g, 6) + 5), clWhite);
  // A disabled grid writes its texts grey on white; the rack keeps its colours.
  g->Enabled = false;
  bmp = Paint(g);
  EXPECT_EQ(px(60 + 3, Top(g, 4) + 1), clWhite);  // column 3, odd row: white instead of 238
  EXPECT_EQ(px(kLinks7 + 100, Top(g, 4) + 5), RGB(239, 239, 239));
}

TEST_F(RackPaintTest, HeadBands) {
  auto* g = Grid();
  ASSERT_TRUE(
      SchrankZeichnen(1, RackSatz("R1", "1", {Panel(1, 1, 0, "[leer]"), Panel(2, 1, 0, "[leer]")}, "G1", "2"), g));
  auto* bmp = Paint(g);
  const TRect r1 = g->CellRect(7, 1), r2 = g->CellRect(7, 2);
  EXPECT_EQ(bmp->Canvas->Pixels[r1.Left + 2][r1.Top + 1], clWhite);  // band starts 4 below the top
  EXPECT_EQ(bmp->Canvas->Pixels[r1.Left + 2][r1.Top + 5], RGB(255, 255, 85));
  EXPECT_EQ(bmp->Canvas->Pixels[r2.Left + 2][r2.Top + 1], RGB(255, 255, 85));
  EXPECT_EQ(bmp->Canvas->Pixels[g->CellRect(7, 0).Left + 1][2], RGB(221, 238, 255));  // fixed title
  EXPECT_EQ(bmp->Canvas->Pixels[g->CellRect(6, 0).Left + 1][2], RGB(238, 255, 238));
}

TEST_F(RackPaintTest, ActiveComponentCellsPortsAndPath) {
  auto* lb = KomponentenListe();
  lb->Items->Add("~" +
                 Komponente("SW-A", "1", 24,
                            {Element("1-1", 11, "0", 1, "1"), Element("1-2", 11, "1", 1, "2"),
                             Element("2-2", 12, "1", 1, "3"), Element("1-3", 1, "0", 3, "", "$00FF0000")}) +
                 "°°°");
  Form1->oPortAktiv = true;
  auto* g = Grid("frm1_grdS1_Schrank");  // port data off (oPortsBelegt1): ports keep their colours
  // The rack tab's port data stand in its label.
  auto* portDaten = dynamic_cast<TLabel*>(Form1->FindComponent("frm1_lblS1_PortDaten"));
  ASSERT_NE(portDaten, nullptr);
  portDaten->Caption = "R1:AK1:1,0,PC9|";
  const String ak = Panel(1, 1, 0, "Aktive_Komponenten_1HE", "AK1", "", "", "", "AK = Komp_1HE_sw-a");
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "1", {ak, Panel(2, 1, 0, "x")}), g));
  g->Cells[1][1] = "PC9";
  auto* bmp = Paint(g);
  const int t = Top(g, 4);
  // Cell grid: 24 slots over 330 pixels (13.75 each) from left + 10; rows of (25 - 2) / 2 = 11.5.
  const double cw = 330 / 24.0;
  auto px = [&](double x, double y) { return bmp->Canvas->Pixels[int(x)][int(y)]; };
  const double x1 = kLinks7 + 10;
  EXPECT_EQ(px(x1 + 1, t + 1 + 8), clRed);              // port 1 on the path: red border
  EXPECT_EQ(px(x1 + 6, t + 1 + 12), clWhite);           // copper port without colour: white, two rows high
  EXPECT_EQ(px(x1 + cw + 6, t + 1 + 6), clWhite);       // port 2: one row
  EXPECT_NE(px(x1 + cw + 6, t + 1 + 17), clWhite);      // ... not the second
  EXPECT_EQ(px(x1 + 2 * cw + 20, t + 1 + 12), clBlue);  // cover plate over slots 3 to 5
  EXPECT_EQ(g->Cells[14][4], "|");

  // With port data the port takes its mark's colour and leaves its hit area.
  Form1->oPortsBelegt1 = true;
  portDaten->Caption = "R1:AK1:1,$00FF00FF,PC9|";
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "1", {ak, Panel(2, 1, 0, "x")}), g));
  g->Cells[1][1] = "PC9";
  bmp = Paint(g);
  EXPECT_EQ(g->Cells[14][4], "|10;1;24;25;PC9|");
  EXPECT_EQ(px(x1 + 6, t + 1 + 12), RGB(255, 0, 255));
}

TEST_F(RackPaintTest, ComponentsThatCannotBeDrawnShowATextAndAreLoggedOnce) {
  auto* lb = KomponentenListe();
  lb->Items->Add("~" + Komponente("SW-B", "x", 24, {}) + "°°°");
  auto* g = Grid();
  const String ohne = Panel(1, 1, 0, "Aktive_Komponenten_1HE", "A", "", "", "", "AK = Komp_1HE_fehlt");
  const String kaputt = Panel(3, 2, 0, "Aktive_Komponenten_1HE", "B", "", "", "", "AK = Komp_1HE_SW-B");
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "2", {ohne, Panel(2, 1, 0, "x"), kaputt, Panel(4, 2, 0, "x")}), g));
  auto* bmp = Paint(g);
  Paint(g);
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 7][Top(g, 4) + 4], clRed);
  EXPECT_EQ(bmp->Canvas->Pixels[kLinks7 + 7][Top(g, 5) + 4], clRed);
  const String log = Form1->frm1_rtf1_Status->Text;
  EXPECT_NE(log.find("SW-B"), String::npos);
  EXPECT_EQ(log.find("SW-B"), log.rfind("SW-B"));
  // Drawing active components switched off: the body and the name in grey, nothing red.
  Form1->oSAKomp = false;
  bmp = Paint(g);
  EXPECT_NE(bmp->Canvas->Pixels[kLinks7 + 7][Top(g, 4) + 4], clRed);
}

// Reading the hit areas back: only a point strictly inside an area counts, the first area wins,
// corners that are no number read as 0, the list ends at its first empty area.
TEST(RackHitAreas, PointsInsideOutsideAndOnTheEdges) {
  const String liste = "|22;2;32;20;PC2|57;2;67;20;PC5|";
  // clang-format off
  struct Fall {
    String Liste;
    int x, y;
    String Text;  // "" = no area
  } faelle[] = {
      {liste, 27, 10, "PC2"},          {liste, 60, 19, "PC5"},         {liste, 22, 10, ""},
      {liste, 32, 10, ""},             {liste, 27, 2, ""},             {liste, 40, 10, ""},
      {"|a;b;10;10;X|", 5, 5, "X"},    {"||5;5;9;9;Y|", 6, 6, ""},     {"", 1, 1, ""},
      {"|0;0;50;50;A|0;0;50;50;B|", 1, 1, "A"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    const auto t = rackdraw::FlaecheSuchen(f.Liste, f.x, f.y);
    EXPECT_EQ(t ? t->Text : String(), f.Text) << f.Liste << " @ " << f.x << "/" << f.y;
  }
  const auto t = rackdraw::FlaecheSuchen(liste, 60, 10);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->x1, 57);
  EXPECT_EQ(t->y1, 2);
}

}  // namespace
