// Racks on the trace plan and the site plan: marks, moves off each other, click areas and lines.
#include "app/objects/planschraenke.h"

#include <gtest/gtest.h>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/bitmap.h"

namespace {

String Schrank(const String& name, int x, int y, const String& plan = "") {
  String s = "|" + name + "|42|Ort|Typ|||" + plan + "||" + IntToStr(x) + "|" + IntToStr(y) + "|";
  return s;
}

struct Flaeche {
  TBitmap bmp;
  Flaeche() {
    bmp.SetSize(800, 600);
    bmp.Canvas->Brush->Color = clWhite;
    bmp.Canvas->FillRect(TRect(0, 0, 800, 600));
  }
  TColor operator()(int x, int y) { return bmp.Canvas->Pixels[x][y]; }
};

TEST(PlanOverlay, TracePlanMarksClickAreasAndLines) {
  TStringList schraenke, koord;
  for (auto [n, x, y] : {std::tuple{"A", 100, 100}, {"B", 300, 100}, {"C", 300, 300}, {"D", 100, 300}}) {
    schraenke.Add(Schrank(n, x, y));
    koord.Add("|1|");
  }
  koord.Add("|1|");  // the device
  SpurPlanDaten d;
  d.Schraenke = &schraenke;
  d.Koord = &koord;
  d.oLinien = true;
  d.Markiert = "C";
  d.Punkte = "|";
  PlanAbbildung a;
  Flaeche f;
  GeraetePunkt(d.Punkte, d.Koord, 200, 200, 8);
  SpurPlanZeichnen(f.bmp.Canvas, a, d, false, "");
  EXPECT_EQ(koord.Strings[0], "|1|92|92|108|108|***" + schraenke.Strings[0]);
  EXPECT_EQ(koord.Strings[4], "|1|190|190|210|210|");  // the device: 20 pixels square at 100 %
  EXPECT_EQ(d.Punkte, "|200|200|100|100|300|100|300|300|100|300|");
  EXPECT_EQ(f(97, 103), RGB(136, 136, 255));
  EXPECT_EQ(f(303, 303), RGB(221, 238, 255));  // the marked rack
  // Device, A, B, C and D joined in drawing order: four lines, none from D back to A.
  EXPECT_EQ(f(150, 150), clBlack);
  EXPECT_EQ(f(200, 100), clBlack);
  EXPECT_EQ(f(300, 200), clBlack);
  EXPECT_EQ(f(200, 300), clBlack);
  EXPECT_EQ(f(100, 200), clWhite);
}

TEST(PlanOverlay, MarksAreMovedOffEachOtherTenTimesAtMost) {
  TStringList schraenke, koord;
  schraenke.Add(Schrank("A", 100, 100));
  schraenke.Add(Schrank("B", 100, 100));
  koord.Add("|1|");
  koord.Add("|1|");
  koord.Add("|1|");
  SpurPlanDaten d;
  d.Schraenke = &schraenke;
  d.Koord = &koord;
  d.oVermeiden = true;
  d.Markiert = "B";
  PlanAbbildung a;
  Flaeche f;
  SpurPlanZeichnen(f.bmp.Canvas, a, d, false, "");
  // Index 1: to (x1, y1 - s) of A's area.
  EXPECT_EQ(koord.Strings[1], "|1|84|76|100|92|***" + schraenke.Strings[1]);
  EXPECT_EQ(f(92, 84), RGB(221, 238, 255));  // still the marked colour after the move

  // Every place it moves to is covered again: ten moves, then it stays where the tenth put it.
  TStringList zwei, k2;
  zwei.Add(Schrank("leer", 0, 0));
  zwei.Add(Schrank("Z", 100, 100));
  k2.Add("|0|");
  k2.Add("|1|");
  k2.Add("|1|-1000|-1000|1000|1000|");
  for (int j = 1; j <= 10; ++j) {
    const int x = -1000 - 100 * j;
    k2.Add("|1|" + IntToStr(x) + "|" + IntToStr(x) + "|" + IntToStr(x + 200) + "|" + IntToStr(x + 200) + "|");
  }
  k2.Add("|1|");  // the device
  SpurPlanDaten d2;
  d2.Schraenke = &zwei;
  d2.Koord = &k2;
  d2.oVermeiden = true;
  SpurPlanZeichnen(f.bmp.Canvas, a, d2, false, "");
  EXPECT_EQ(k2.Strings[1], "|1|-1908|-1916|-1892|-1900|***" + zwei.Strings[1]);
}

TEST(PlanOverlay, SitePlanColumnsAndLinkTypes) {
  TStringList knoten, koord;
  const String datei = "/plaene/gelaende.bmp";
  auto node = [](const String& name, const String& links, const String& satz) {
    return "§|" + name + "||||||||||*" + name + "*" + links + "| ===> " + satz;
  };
  knoten.Add(node("A", "1 LWL     #B*0 Port    #B*", Schrank("A", 100, 100, datei)));
  knoten.Add(node("B", "", Schrank("B", 300, 100, datei)));
  knoten.Add(node("R1", "", Schrank("R1", 10, 10, "anderer.bmp")));
  for (int i = 0; i < 3; ++i) koord.Add("|1|");
  GelaendePlanDaten d;
  d.Knoten = &knoten;
  d.Koord = &koord;
  d.oLinien = true;
  d.oVerbL = true;  // LWL only
  d.oSchRght = true;
  PlanAbbildung a;
  a.BildBreite = 800;
  Flaeche f;
  GelaendePlanZeichnen(f.bmp.Canvas, a, d, datei, "/grafiken/", false);
  EXPECT_EQ(f(100, 100), RGB(0, 0, 255));
  // The rack on another plan: red in the right column at 800 - 75, y = 15 - 5, radius 4.
  EXPECT_EQ(koord.Strings[2], "|1|721|6|729|14|725|10|***" + Schrank("R1", 10, 10, "anderer.bmp"));
  EXPECT_EQ(f(725, 10), RGB(255, 0, 0));
  EXPECT_EQ(DateiPipe(1, 6, knoten.Strings[0], ""), "100");
  EXPECT_EQ(DateiPipe(1, 7, knoten.Strings[0], ""), "100");
  // The LWL link in cyan, two pixels up and left; the port link is left out.
  EXPECT_EQ(f(200, 98), RGB(0, 255, 255));
  EXPECT_NE(f(200, 100), RGB(0, 255, 0));
}

// Neighbouring racks whose marks do not touch but whose name labels would: the later label moves
// to the nearest free place, the labels lie apart and each stays beside its mark.
TEST(PlanOverlay, SitePlanLabelsOfNeighbouringRacksLieApart) {
  TStringList knoten, koord;
  const String datei = "/plaene/gelaende.bmp";
  auto node = [](const String& name, const String& satz) {
    return "§|" + name + "||||||||||*" + name + "*| ===> " + satz;
  };
  knoten.Add(node("Verteiler-Ost", Schrank("Verteiler-Ost", 100, 100, datei)));
  knoten.Add(node("Verteiler-West", Schrank("Verteiler-West", 130, 104, datei)));
  knoten.Add(node("Keller", Schrank("Keller", 100, 112, datei)));
  for (int i = 0; i < 3; ++i) koord.Add("|1|");
  GelaendePlanDaten d;
  d.Knoten = &knoten;
  d.Koord = &koord;
  d.oBezeichnung = true;
  d.oVermeiden = true;
  PlanAbbildung a;
  a.BildBreite = 800;
  Flaeche f;
  GelaendePlanZeichnen(f.bmp.Canvas, a, d, datei, "/grafiken/", false);
  ASSERT_EQ(d.Beschriftungen.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = i + 1; j < 3; ++j) {
      const TRect &p = d.Beschriftungen[i], &q = d.Beschriftungen[j];
      EXPECT_FALSE(p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom && q.Top < p.Bottom) << i << " " << j;
    }
  // The first label stands where it always stood: right of its mark, centred on it.
  EXPECT_EQ(d.Beschriftungen[0].Top, 100 - 6);
}

}  // namespace
