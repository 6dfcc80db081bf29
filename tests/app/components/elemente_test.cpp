// Element lists, grid builds and the editing rules of active components, as texts.
#include "app/components/elemente.h"

#include <gtest/gtest.h>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"

namespace {

using namespace akomp;

// Twelve fields between pipes: the position "row-slot" comes first, then the kind, the assignment,
// the span as fifth, the port ID as seventh and the colour as eighth. "W" and "N" only fill fields
// 4 and 6. The DateiPipe checks below read the kind as field 2 and the ID as field 7, so they
// depend on this order.
String E(const String& pos, int art, const String& zu, int span, const String& id = "") {
  return "|" + pos + "|" + IntToStr(art) + "|" + zu + "|W|" + IntToStr(span) + "|N|" + id + "|clSilver|||||";
}

TEST(ElementList, ReadsUpToTheFirstEmptyFieldAndTheCap) {
  const String a = E("3-5", 11, "0", 1, "3-5"), b = E("1-1", 3, "0", 1);
  // Inside the list the pipes of a record become "°", and "~~~" stands before, between and after
  // the records. That lets a whole list sit in one field of a component's own pipe record.
  const String geschrieben = ElementeSchreiben({a, b});
  EXPECT_EQ(geschrieben, "~~~°3-5°11°0°W°1°N°3-5°clSilver°°°°°~~~°1-1°3°0°W°1°N°°clSilver°°°°°~~~");
  struct Fall {
    String text;
    std::vector<String> erwartet;
  } faelle[] = {
      {"", {}},
      {"~~~", {}},
      {geschrieben, {a, b}},
      // Two "~~~" written back to back end the list: what follows is not read.
      {"~~~" + StringReplace(a, "|", "°", rfReplaceAll) + "~~~~~~" + StringReplace(b, "|", "°", rfReplaceAll) + "~~~",
       {a}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(ElementeLesen(f.text), f.erwartet) << f.text;
  EXPECT_EQ(ElementeSchreiben({}), "~~~");

  // Of 2100 records sent through writing and reading, 1999 come back; the surplus is dropped
  // without an exception.
  std::vector<String> viele(2100, a);
  EXPECT_EQ(ElementeLesen(ElementeSchreiben(viele)).size(), 1999u);
}

TEST(ElementList, ValuesWithSeparatorsAreRefused) {
  for (const char* s : {"a|b", "x°", "~~~", "a~~~b"}) EXPECT_FALSE(WertErlaubt(s)) << s;
  // One or two tildes do no harm: a written value has "°" on both sides, so its tildes cannot run
  // together with a neighbouring "~~~".
  for (const char* s : {"", "~", "~~", "RJ45_3-5", "Büro 1"}) EXPECT_TRUE(WertErlaubt(s)) << s;
}

// NeuesElement is tested further down with entries 0, 3 and 16 of this table, so a changed order
// alters those expectations as well.
TEST(ElementTypes, SeventeenTrimmedTypesInPaletteOrder) {
  const auto& t = ElementTypen();
  ASSERT_EQ(t.size(), 17u);
  EXPECT_EQ(t[0].Name, "Blende Einzeln");
  EXPECT_EQ(t[0].Art, 3);
  EXPECT_EQ(t[3].Kurz, "RJ45");
  EXPECT_EQ(t[11].Name, "Schlüssel");
  EXPECT_EQ(t[16].Kurz, "Freier Text");
  EXPECT_EQ(t[16].Art, 20);
}

TEST(Grid, RowsColumnsAndTheCellCap) {
  // One row is half a height unit: 1.5 gives 3 rows and 30.5 gives 61, with comma or point. Text
  // that is no number throws for the height, while Spalten answers it with 0.
  EXPECT_EQ(Reihen("0.5"), 1);
  EXPECT_EQ(Reihen("1,5"), 3);
  EXPECT_EQ(Reihen("1.5"), 3);
  EXPECT_EQ(Reihen("30.5"), 61);
  EXPECT_EQ(Spalten("0"), 0);
  EXPECT_EQ(Spalten("x"), 0);
  EXPECT_EQ(Spalten("24"), 24);
  EXPECT_THROW(Reihen("abc"), std::exception);
  Gitter g;
  String fehler;
  EXPECT_TRUE(GitterAnlegen(61, 50, g, fehler));
  EXPECT_EQ(g.Zellen.size(), 3050u);
  // 61 x 50 makes 3050 cells and is accepted; 100 x 50 makes 5000 and is refused. The refusal also
  // empties the grid built just before, so a caller cannot go on with old cells.
  EXPECT_FALSE(GitterAnlegen(100, 50, g, fehler));
  EXPECT_NE(fehler.find("100 Reihen x 50 Slots"), String::npos) << fehler;
  EXPECT_TRUE(g.Zellen.empty());
}

// Which cells an entry covers, layer by layer.
TEST(Grid, EntriesFillTheirCells) {
  // clang-format off
  struct Fall {
    const char* was;
    // Rows and columns count from 1, which is why the anchor "0-1" lies outside the grid.
    int reihen, spalten;
    std::vector<String> eintraege;
    std::vector<std::tuple<int, int, int, int>> belegt;  // row, column, layer, index
    std::vector<std::pair<int, int>> frei;               // row, column (both layers empty)
  } faelle[] = {
      {"a port with assignment 0 covers two rows", 4, 5, {E("3-2", 11, "0", 1)}, {{3, 2, 2, 1}, {4, 2, 2, 2}}, {{2, 2}}},
      {"assignment 1 keeps one row", 2, 5, {E("1-2", 11, "1", 1)}, {{1, 2, 2, 1}}, {{2, 2}}},
      {"a blind plate to the right, assignment 0, fills both rows",
       2,
       5,
       {E("1-2", 1, "0", 3)},
       {{1, 2, 1, 1}, {1, 4, 1, 3}, {2, 2, 1, 1}, {2, 4, 1, 3}},
       {{1, 5}, {1, 1}}},
      {"downwards", 4, 5, {E("1-1", 2, "1", 3)}, {{1, 1, 1, 1}, {3, 1, 1, 3}}, {{4, 1}}},
      {"a span past the edge is cut", 2, 3, {E("1-2", 4, "1", 5)}, {{1, 3, 2, 2}}, {}},
      {"anchors outside are skipped", 2, 3, {E("3-1", 11, "1", 1), E("1-9", 11, "1", 1), E("0-1", 11, "1", 1)}, {}, {{1, 1}, {2, 1}}},
      {"span 0 counts as 1", 2, 3, {E("1-1", 11, "1", 0)}, {{1, 1, 2, 1}}, {{2, 1}}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    Gitter g;
    String fehler;
    ASSERT_TRUE(GitterAnlegen(f.reihen, f.spalten, g, fehler));
    ElementeEintragen(g, f.eintraege);
    for (auto [r, c, ebene, index] : f.belegt) {
      const Zelle* z = g.At(r, c);
      EXPECT_GE(z->Text(ebene).size(), 2u) << f.was << " " << r << "/" << c;
      // The index is the cell's place within its element, from 1. A plate of span 3 at 1-2 has
      // index 3 in column 4, and counting starts again on its second row. A port of span 1 with
      // assignment 0 counts downwards instead: 1 in row 3, 2 in row 4.
      EXPECT_EQ(ebene == 1 ? z->Index1 : z->Index2, index) << f.was << " " << r << "/" << c;
    }
    for (auto [r, c] : f.frei) EXPECT_TRUE(g.At(r, c)->Text1.empty() && g.At(r, c)->Text2.empty()) << f.was;
  }
}

TEST(Grid, LaterEntriesOverwriteTheirLayerOnly) {
  Gitter g;
  String fehler;
  ASSERT_TRUE(GitterAnlegen(2, 4, g, fehler));
  // Kind 3 goes to layer 1, kinds 11 and 12 to layer 2. "B" therefore replaces "A", while the
  // plate under both stays.
  ElementeEintragen(g, {E("1-1", 3, "1", 1), E("1-1", 11, "1", 1, "A"), E("1-1", 12, "1", 1, "B")});
  const Zelle* z = g.At(1, 1);
  // A cell keeps its texts with "°" as separator, so they must be turned back into pipes before
  // DateiPipe can pick a field.
  EXPECT_EQ(DateiPipe(1, 2, StringReplace(z->Text1, "°", "|", rfReplaceAll), ""), "3");
  EXPECT_EQ(DateiPipe(1, 7, StringReplace(z->Text2, "°", "|", rfReplaceAll), ""), "B");
  EXPECT_EQ(ZellSatz(*z), "|" + z->Text1 + "|" + z->Text2 + "|1|1|1|1||1|1|1|");
  // The record ends with the column before the row: 4, then 2. An empty cell still carries both.
  EXPECT_EQ(ZellSatz(*g.At(2, 4)), "|||||||||4|2|");
}

TEST(Editing, PortIdCountUp) {
  // clang-format off
  struct Fall {
    // Scheme 0 adds 1 to a whole number, taking empty text as 0. Scheme 1 counts the digits after
    // the last non-digit, so "1-9" becomes "1-10"; scheme 2 counts those before the first one, so
    // "3-1" becomes "4-1". Where schemes 1 and 2 find no such separate number, a 1 is appended or
    // put in front: "12" gives "121" or "112".
    int schema;
    const char* p;
    const char* weiter;  // nullptr: refused
  } faelle[] = {
      {0, "7", "8"},      {0, "", "1"},        {0, "0", "1"},        {0, "Gi0/1", nullptr}, {0, "-3", nullptr},
      {1, "A.1", "A.2"},  {1, "1-9", "1-10"},  {1, "A", "A1"},       {1, "12", "121"},      {1, "Gi0/1", "Gi0/2"},
      {2, "1.A", "2.A"},  {2, "3-1", "4-1"},   {2, "12", "112"},     {2, "A", "1A"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    String w;
    EXPECT_EQ(PortIDWeiter(f.schema, f.p, w), f.weiter != nullptr) << f.schema << " " << f.p;
    // A refused ID has no expected text, and a null pointer must not reach the comparison.
    if (f.weiter) {
      EXPECT_EQ(w, f.weiter) << f.schema << " " << f.p;
    }
  }
}

// The last row has no row below it, so only "1" fits there. Elsewhere an even row is the lower
// half of its height unit and gets "2", and an odd row may take "0" or "1".
TEST(Editing, PanelAssignmentAndChoicesByRow) {
  EXPECT_EQ(Zuordnung("0", 1, 1), "1");  // 0.5 HE: the one row is the last
  EXPECT_EQ(Zuordnung("0", 2, 2), "1");  // 1 HE: row 2 is the last
  EXPECT_EQ(Zuordnung("0", 3, 4), "0");
  EXPECT_EQ(Zuordnung("2", 3, 4), "1");
  EXPECT_EQ(Zuordnung("0", 2, 4), "2");
  EXPECT_EQ(ZuordnungsAuswahl(4, 4), std::vector<String>{"1 Oben"});
  EXPECT_EQ(ZuordnungsAuswahl(3, 4), (std::vector<String>{"0 Komplett", "1 Oben"}));
  EXPECT_EQ(ZuordnungsAuswahl(2, 4), std::vector<String>{"2 Unten"});
}

TEST(Editing, SpanChoicesSkipCellsOfOtherElements) {
  Gitter g;
  String fehler;
  ASSERT_TRUE(GitterAnlegen(2, 10, g, fehler));
  ElementeEintragen(g, {E("1-3", 1, "1", 2), E("1-6", 3, "1", 1)});
  // Only the cell where a span would end decides. From column 3, span 4 ends on the plate in
  // column 6 and is left out, yet 5 to 8 reach past it and are offered. The element's own cells 3
  // and 4 do not count as taken.
  EXPECT_EQ(Spannen(g, 1, 1, 3, "1-3"), (std::vector<String>{"1", "2", "3", "5", "6", "7", "8"}));
  EXPECT_EQ(Spannen(g, 2, 1, 9, "1-9"), (std::vector<String>{"1", "2"}));
}

TEST(Editing, NewElementsAndTheHandBack) {
  // The name is the short name, "_" and the port ID. A plate has no port ID, so its name ends in
  // the bare underscore.
  EXPECT_EQ(NeuesElement(ElementTypen()[3], 3, 5), "|3-5|11|0|RJ45|1|RJ45_3-5|3-5|clSilver|||||");
  EXPECT_EQ(NeuesElement(ElementTypen()[0], 1, 1), "|1-1|3|0|Blende Einzeln|1|Blende Einzeln_||clSilver|||||");
  EXPECT_EQ(DateiPipe(1, 11, NeuesElement(ElementTypen()[16], 1, 1), ""), "<Ihr Text>");
  // The hand-back cuts the height to whole units, so 1.5 is reported as 1HE.
  EXPECT_EQ(Rueckgabe("1.5", "SW"), "Komp_1HE_SW");
  EXPECT_EQ(Rueckgabe("1,5", "SW"), "Komp_1HE_SW");
  EXPECT_EQ(Rueckgabe("2", "SW"), "Komp_2HE_SW");
}

TEST(Drawing, ElementColours) {
  // 16777215 is plain white and is replaced by grey on layer 1; unreadable text ends in the same
  // grey.
  EXPECT_EQ(FarbeEbene1("16777215"), TColor(0xE0E0E0));
  EXPECT_EQ(FarbeEbene1("kein"), TColor(0xE0E0E0));
  EXPECT_EQ(FarbeEbene1("clRed"), clRed);
  EXPECT_EQ(FarbeEbene1("$000000FF"), TColor(0x0000FF));
  EXPECT_EQ(FarbeEbene2("", 11), clWhite);
  EXPECT_EQ(FarbeEbene2("0", 12), TColor(0xE0E0E0));
  EXPECT_EQ(FarbeEbene2("", 3), TColor(0xE0E0E0));
  // Unlike on layer 1, unreadable text gives black here. Empty text gives a default that depends
  // on the kind: white for 11, grey for 3.
  EXPECT_EQ(FarbeEbene2("kein", 11), TColor(0));
  EXPECT_EQ(FarbeEbene2("0x00E0E0E0", 11), TColor(0xE0E0E0));
}

}  // namespace
