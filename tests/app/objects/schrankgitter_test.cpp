// The rows that SchrankZeichnen makes of a rack record.
#include <memory>

#include "rack_fixture.h"

namespace {

struct Zeile {
  String typ;  // column 4
  int anz;     // half units (column 1)
};

// Adds only a suite name of its own. The tests never paint; they read the cells, row heights and
// messages that SchrankZeichnen leaves behind.
class RackGridTest : public RackTest {};

// Twelve half slots become eight rows: an empty unit stays two rows, a full panel swallows its
// "x", and the 2HE component swallows "a", "b" and "c".
TEST_F(RackGridTest, RowTableOfTheLayout) {
  auto* g = Grid();
  // clang-format off
  const String satz = RackSatz("R1", "42",
                               {Panel(1, 1, 0, "[leer]"), Panel(2, 1, 0, "[leer]"),          // empty unit: 2 rows
                                Panel(3, 2, 0, "Ports-Cat6_24", "P1"), Panel(4, 2, 0, "x"),  // full: 1 row
                                Panel(5, 3, 1, "Ports-Cat6_24", "H1"), Panel(6, 3, 2, "[leer]"),
                                Panel(7, 4, 0, "Aktive_Komponenten_2HE", "AK1"), Panel(8, 4, 0, "a"),
                                Panel(9, 5, 0, "b"), Panel(10, 5, 0, "c"),
                                Panel(11, 6, 0, "Aktive_Komponenten_0.5HE", "AK2"),
                                Panel(12, 6, 0, "Aktive_Komponenten_Unten", "AK3")});
  // clang-format on
  ASSERT_TRUE(SchrankZeichnen(1, satz, g));
  // The half units add up to the number of layout entries: 1 + 1 + 2 + 1 + 1 + 4 + 1 + 1 = 12.
  const Zeile erwartet[] = {{"[leer]", 1},
                            {"[leer]", 1},
                            {"Ports-Cat6_24", 2},
                            {"Ports-Cat6_24", 1},
                            {"[leer]", 1},
                            {"Aktive_Komponenten_2HE", 4},
                            {"Aktive_Komponenten_0.5HE", 1},
                            {"Aktive_Komponenten_Unten", 1}};
  // Four head rows, eight panel rows and the closing row.
  ASSERT_EQ(g->RowCount, 4 + 8 + 1);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g->Cells[4][4 + i], " " + erwartet[i].typ);
    EXPECT_EQ(g->Cells[1][4 + i], " " + IntToStr(erwartet[i].anz));
    // Each half unit is 13 pixels high, so the 2HE component gets 4 * 13 = 52.
    EXPECT_EQ(g->RowHeights[4 + i], erwartet[i].anz * 13);
  }
  // Row 7 is the half panel H1, and column 3 keeps its half flag.
  EXPECT_EQ(g->Cells[3][7], " 1");
  EXPECT_EQ(g->Tag, 42);
  EXPECT_TRUE(g->Visible);
  EXPECT_EQ(g->Cells[7][2], "Schrank: R1  (Keller)    HE: 42");
  EXPECT_EQ(g->Cells[7][3], "R1");
  EXPECT_EQ(g->Cells[6][2], satz);
  // The row holds its entry with real pipes again, although RackSatz had replaced them inside the
  // layout string.
  EXPECT_EQ(g->Cells[11][6], Panel(3, 2, 0, "Ports-Cat6_24", "P1"));
  for (int c = 0; c < 15; ++c) EXPECT_EQ(g->Cells[c][12], "");
}

TEST_F(RackGridTest, EmptyLayoutAndHeightThatIsNoNumber) {
  auto* g = Grid();
  ASSERT_TRUE(SchrankZeichnen(2, RackSatz("R1", "", {}), g));
  // With no entries only the four head rows and the closing row remain.
  EXPECT_EQ(g->RowCount, 5);
  // A height that is no number is taken as 500.
  EXPECT_EQ(g->Tag, 500);
  EXPECT_FALSE(g->Visible);  // mode 2 leaves it hidden
  // Modes other than 1 and 2 change nothing.
  g->RowCount = 9;
  // Unknown modes still report success, so the result alone does not tell whether rows were built.
  EXPECT_TRUE(SchrankZeichnen(3, RackSatz("R1", "42", {Panel(1, 1, 0, "[leer]")}), g));
  EXPECT_EQ(g->RowCount, 9);
}

TEST_F(RackGridTest, BadActiveComponentHeightReportsAndKeepsTheGridHidden) {
  auto* g = Grid();
  // The height is read from the type name, and the "x" before "HE" is no number. The first entry
  // fills row 4, hence iRow= 5 in the second message.
  EXPECT_FALSE(
      SchrankZeichnen(1, RackSatz("R1", "2", {Panel(1, 1, 0, "[leer]"), Panel(2, 1, 0, "Aktive_Komp_xHE")}), g));
  ASSERT_EQ(Headless()->Boxes.size(), 2u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "Funktionen::SchrankZeichnen()");
  EXPECT_EQ(Headless()->Boxes[1].Text, "Fehler Schrankzeichnen. iRow= 5");
  EXPECT_FALSE(g->Visible);
  Headless()->Boxes.clear();
}

TEST_F(RackGridTest, PortMarksGoToTheirPanelOnly) {
  auto* g = Grid();
  // The data have to be in place before SchrankZeichnen, which copies the marks into column 8. A
  // mark belongs to a panel only if its record starts with rack and panel name up to the colon:
  // "R1:P10:" is not P1, and "XR1:P1:" is not rack R1.
  PortDaten(g, "R1:P1:3,$00FF0000,PC1|R1:P1:7,$0000FF00,PC2|R1:P10:2,0,PC3|XR1:P1:4,0,PC4|");
  ASSERT_TRUE(SchrankZeichnen(1,
                              RackSatz("R1", "2",
                                       {Panel(1, 1, 0, "Ports_24", "P1"), Panel(2, 1, 0, "x"),
                                        Panel(3, 2, 0, "Ports_24", "P10"), Panel(4, 2, 0, "x")}),
                              g));
  EXPECT_EQ(g->Cells[8][4], " |R1:P1:3,$00FF0000,PC1|R1:P1:7,$0000FF00,PC2|");
  EXPECT_EQ(g->Cells[8][5], " |R1:P10:2,0,PC3|");
}

TEST_F(RackGridTest, LongLayoutsAreExpandedCompletelyAndAListIsOnlyRead) {
  auto* g = Grid();
  std::vector<String> e;
  // i / 2 + 1 puts two entries into each unit: 0 and 1 into unit 1, 118 and 119 into unit 60.
  for (int i = 0; i < 120; ++i) e.push_back(Panel(i + 1, i / 2 + 1, 0, "[leer]"));
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "60", e), g));
  EXPECT_EQ(g->RowCount, 4 + 120 + 1);

  // In list form the first line is the rack record and the panel entries follow, already separated
  // by pipes; the record argument stays empty.
  TStringList liste;
  liste.Add(RackSatz("R2", "1", {}));
  liste.Add(Panel(1, 1, 0, "Ports_12", "A"));
  liste.Add(Panel(2, 1, 0, "x"));
  ASSERT_TRUE(SchrankZeichnen(1, "", g, &liste));
  // The same grid shrinks from 125 rows to 4 + 1 + 1.
  EXPECT_EQ(g->RowCount, 6);
  EXPECT_EQ(g->Cells[5][4], " A");
  EXPECT_EQ(liste.Count, 3);
}

TEST_F(RackGridTest, RowLimitStopsWithItsMessage) {
  auto* g = Grid();
  std::vector<String> e;
  // Half flag 1 gives each entry a row of its own, so 600 entries would need 605 rows.
  for (int i = 0; i < 600; ++i) e.push_back(Panel(i + 1, 1, 1, "[leer]"));
  ASSERT_TRUE(SchrankZeichnen(1, RackSatz("R1", "300", e), g));
  // The message comes once, not for every entry beyond the limit.
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Schrankzeichnen - Schleifenfehler: Schranklimit RowCount erreicht!?");
  Headless()->Boxes.clear();
  // Reaching the limit is no failure: the call returns true and the shortened rack is shown.
  EXPECT_EQ(g->RowCount, 501);
  EXPECT_TRUE(g->Visible);
}

}  // namespace
