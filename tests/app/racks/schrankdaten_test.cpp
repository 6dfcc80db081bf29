// Rack records, layout strings and panel entries, without a window or a database.
#include <gtest/gtest.h>

#include "app/foundation/pipe.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/sysutils.h"

namespace {

using namespace schrank;

// Reads field n of a record; fields are numbered from 1.
String F(int n, const String& s) { return DateiPipe(1, n, s, ""); }
// A record starts and ends with "|", so it has one separator more than fields: "|a|b|" has three
// and gives 2.
int Felder(const String& s) { return static_cast<int>(std::count(s.begin(), s.end(), '|')) - 1; }

TEST(Schrankdaten, NewRacksOfOneTwoFortyTwoAndNinetyNineUnits) {
  const String zwei = NeuerSchrank("R2", 2);
  // Field 40 holds the layout inside the record, so its entries use "°" and "~~~" instead of "|".
  // Slots count down from the top, two per height unit: slots 1 and 2 belong to unit 02, with
  // third field 0 and then 2.
  EXPECT_EQ(
      F(40, zwei),
      "~~~°001°02°0°[leer]°°°°°°°~~~°002°02°2°[leer]°°°°°°°~~~°003°01°0°[leer]°°°°°°°~~~°004°01°2°[leer]°°°°°°°~~~");
  EXPECT_EQ(DateiPipe(2, 40, zwei, ""), "|R2|2||||0|||0|0||||||||0|0|*|||||0||||||0|0|0|" + String(87, '|'));
  // The count stays at 120 whatever the layout's length, because its separators are not "|".
  EXPECT_EQ(Felder(zwei), 120);

  const std::vector<String> eins = LayoutListe(NeuerSchrank("R1", 1));
  // Index 0 is no slot entry, so slot n sits at index n and the size is 2 * units + 1.
  ASSERT_EQ(eins.size(), 3u);
  EXPECT_EQ(eins[1], "|001|01|0|[leer]|||||||");
  EXPECT_EQ(eins[2], "|002|01|2|[leer]|||||||");

  const std::vector<String> l42 = LayoutListe(NeuerSchrank("R42", 42));
  ASSERT_EQ(l42.size(), 85u);
  // Slots 1 and 2 are unit 42, slots 83 and 84 unit 01.
  EXPECT_EQ(F(2, l42[1]) + F(2, l42[2]) + F(2, l42[83]) + F(2, l42[84]), "42420101");
  EXPECT_EQ(F(1, l42[84]), "084");

  const std::vector<String> l99 = LayoutListe(NeuerSchrank("R99", 99));
  ASSERT_EQ(l99.size(), 199u);
  EXPECT_EQ(F(1, l99[198]) + "/" + F(2, l99[1]) + "/" + F(3, l99[198]), "198/99/2");
  for (const String& e : {l99[1], l99[198]}) EXPECT_EQ(Felder(e), 10);
}

TEST(Schrankdaten, CopyKeepsEverythingButTheName) {
  const String s = DateiPipe(2, 29, NeuerSchrank("R1", 3), "Bemerkung");
  const String k = SchrankKopie(s, "R1b");
  // Putting the old name back must give the source again, which checks all other fields at once.
  EXPECT_EQ(DateiPipe(2, 1, k, "R1"), s);
  EXPECT_EQ(F(1, k), "R1b");
}

TEST(Schrankdaten, ReplacingAnEntryLeavesTheOthers) {
  const String s = NeuerSchrank("R", 3);
  std::vector<String> liste;
  const String neu = EintragSetzen(s, 1, "|001|3|0|Ports_24|PA||||||", &liste);
  const std::vector<String> vorher = LayoutListe(s), nachher = LayoutListe(neu);
  ASSERT_EQ(nachher.size(), vorher.size());
  EXPECT_EQ(nachher[1], "|001|3|0|Ports_24|PA||||||");
  // Slot 2 stays "[leer]" although the new panel has full height: setting an entry does not touch
  // its neighbour.
  for (size_t i = 2; i < vorher.size(); ++i) EXPECT_EQ(nachher[i], vorher[i]);
  EXPECT_EQ(liste[0], neu);
  EXPECT_EQ(liste[1], nachher[1]);
  // A slot outside the layout selects no entry.
  EXPECT_EQ(EintragSetzen(s, 0, "|x|", nullptr), s);
  // Three units have slots 1 to 6, so 0 and 7 lie just outside.
  EXPECT_EQ(EintragSetzen(s, 7, "|x|", nullptr), s);
  // Every field but 40 stays.
  EXPECT_EQ(DateiPipe(2, 40, neu, ""), DateiPipe(2, 40, s, ""));
}

TEST(Schrankdaten, TypesSpansFlagsAndColours) {
  struct Fall {
    const char* feld;
    const char* typ;
    int ports;
  } typen[] = {{"Ports_144", "Ports", 144}, {"USV_Notstrom", "USV_Notstrom", 0},
               {"Switch_24", "Switch", 24}, {"Aktive_Komponenten_2HE", "Aktive_Komponenten_2HE", 0},
               {"[leer]", "[leer]", 0},     {" LWL-SC-1_12 ", "LWL-SC-1", 12}};
  for (const Fall& f : typen) {
    String typ;
    // Starts at -1 so that a result of 0 ports must really be written.
    int n = -1;
    TypTeilen(f.feld, typ, n);
    EXPECT_EQ(typ, f.typ) << f.feld;
    EXPECT_EQ(n, f.ports) << f.feld;
  }
  EXPECT_EQ(TypMitPorts("Ports", 24), "Ports_24");
  // Active components and "[leer]" take no port suffix, even when a count is passed.
  EXPECT_EQ(TypMitPorts("Aktive_Komponenten_1HE", 24), "Aktive_Komponenten_1HE");
  EXPECT_EQ(TypMitPorts("Blindpanel", 0), "Blindpanel");
  EXPECT_EQ(TypMitPorts("[leer]", 24), "[leer]");

  struct Sp {
    const char* typ;
    // The span counts slots, i.e. half units: 2HE gives 4 and 1,5HE gives 3, with comma or point.
    // A half flag of 1 or 2 cuts a port panel to 1; an unreadable height gives -1.
    int halb, spanne;
  } spannen[] = {{"Aktive_Komponenten_0.5HE", 0, 1},
                 {"Aktive_Komponenten_2HE", 0, 4},
                 {"Aktive_Komponenten_1,5HE", 0, 3},
                 {"Aktive_Komponenten_Unten", 0, 1},
                 {"Ports_24", 0, 2},
                 {"Ports_24", 1, 1},
                 {"Ports_24", 2, 1},
                 {"[leer]", 0, 1},
                 {"Aktive_Komponenten_xHE", 0, -1}};
  for (const Sp& s : spannen) EXPECT_EQ(Spanne(s.typ, s.halb), s.spanne) << s.typ << " " << s.halb;

  EXPECT_EQ(HalbFlag("2  HE/Panel unten"), 2);
  EXPECT_EQ(HalbFlag("x"), 0);
  EXPECT_EQ(PanelFarbe("$00FF0000"), static_cast<TColor>(0xFF0000));
  EXPECT_EQ(PanelFarbe("255"), static_cast<TColor>(255));
  // Empty or unreadable text falls back to the default colour.
  EXPECT_EQ(PanelFarbe(""), static_cast<TColor>(14737632));
  EXPECT_EQ(PanelFarbe("rot"), static_cast<TColor>(14737632));
}

TEST(Schrankdaten, StoredFormAndForbiddenValues) {
  // The expected literal is split after \xA6 because the hex escape would otherwise take in the
  // "b".
  EXPECT_EQ(Speicherform(" |a\\b|c:\\x| "),
            "|a\xA6"
            "b|c:\xA6x|");
  for (const char* w : {"a|b", "a°b", "a~~~b"}) {
    EXPECT_FALSE(WertErlaubt(w)) << w;
    EXPECT_FALSE(NameErlaubt(w)) << w;
  }
  // Only three tildes in a row form a separator.
  EXPECT_TRUE(WertErlaubt("a,b*~~"));
  EXPECT_FALSE(NameErlaubt("a,b"));
  EXPECT_FALSE(NameErlaubt("a*"));
  EXPECT_TRUE(NameErlaubt("Rack 12-Ä~~"));
  EXPECT_EQ(NameBereinigt("R(1)[x]'|`\x91\x92\xB4°,*z"), "R1xz");
}

}  // namespace
