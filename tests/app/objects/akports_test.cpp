// Port lists of active components from the component editor's loaded list.
#include "app/objects/akports.h"

#include "rack_fixture.h"

namespace {

// Feeds hand-built component records into the fixture's list box and checks the text
// AK_Komponenten returns for them; Satz builds a record, Liste appends it, and this has to happen
// before the query.
class AkPortsTest : public RackTest {
 protected:
  void Liste(const std::vector<String>& items) {
    TListBox* lb = KomponentenListe();
    for (const String& i : items) lb->Items->Add(i);
  }
  static String Satz(const String& name, const std::vector<std::pair<String, String>>& elemente) {
    String liste = "~~~";
    for (auto& [code, id] : elemente) liste += "°1-1°" + code + "°0°°1°°" + id + "°°~~~";
    String s = "|" + name + "|1|24|";
    // Closes fields 4 to 19, so the element list lands in field 20, counting the name as field 1.
    for (int i = 4; i < 20; ++i) s += "|";
    return "~" + s + liste + "|°°°";
  }
};

TEST_F(AkPortsTest, ModesCountAndListThePorts) {
  // "Andere" comes first with one port, so taking the first record instead of matching the name
  // would give 1, not 6.
  Liste({Satz("Andere", {{"11", "9"}}),
         Satz("SW-24",
              {{"11", "1"}, {"11", "2"}, {"3", ""}, {"11", "3"}, {"11", "4"}, {"12", "25"}, {"12", "26"}, {"x", "7"}}),
         Satz("Blind", {{"1", ""}, {"14", ""}})});
  // Four elements of code 11 plus two of code 12 make 6; codes 3 and x don't count, even with an
  // id.
  EXPECT_EQ(AK_Komponenten(1, 1, "SW-24", ""), "6");
  EXPECT_EQ(AK_Komponenten(2, 1, "SW-24", ""), "6|1|2|3|4|25|26|");
  EXPECT_EQ(AK_Komponenten(3, 1, "SW-24", ""), "6|Port/1|Port/2|Port/3|Port/4|LWL/25|LWL/26|");
  EXPECT_EQ(AK_Komponenten(2, 1, "Komp_1HE_SW-24", ""), "6|1|2|3|4|25|26|");
  EXPECT_EQ(AK_Komponenten(1, 1, "Blind", ""), "0");
  EXPECT_EQ(AK_Komponenten(2, 1, "Blind", ""), "0|");
  EXPECT_EQ(AK_Komponenten(3, 1, "Blind", ""), "0|");
  // An unknown mode gives an empty text, unlike the "0" of a component found without ports.
  EXPECT_EQ(AK_Komponenten(4, 1, "SW-24", ""), "");
  EXPECT_EQ(AK_Komponenten(1, 1, "", ""), "");
  EXPECT_EQ(AK_Komponenten(1, 1, "Fehlt", ""), "");
  EXPECT_EQ(AK_Komponenten(1, 1, "My_Blind", ""), "0");  // a plain name loses everything up to its "_"
}

TEST_F(AkPortsTest, AtMost999Elements) {
  // All 1200 share one id, so the 999 also shows that duplicates are counted singly.
  std::vector<std::pair<String, String>> viele(1200, {"11", "1"});
  Liste({Satz("Gross", viele)});
  EXPECT_EQ(AK_Komponenten(1, 1, "Gross", ""), "999");
}

}  // namespace
