// Socket and patch entries without a server: reading into the dialog's rows, handing back,
// sorting, the entries beyond the 24th patch, port forms and the choice of the hit among rows.
#include <gtest/gtest.h>

#include "app/foundation/pipe.h"
#include "app/patches/patchdaten.h"

using namespace patches;

namespace {

// The hand-back text after loading and writing back unchanged, with or without sorting.
String Rund(const String& text, bool sortieren) {
  return Zurueckgeben(ZeilenLaden(text, nullptr), sortieren, Ueberzaehlige(text));
}

String Patches(int von, int bis) {
  String s;
  for (int i = von; i <= bis; ++i) s += (s.empty() ? "" : ",") + ("R" + std::to_string(i) + ":A:1");
  return s;
}

}  // namespace

TEST(PatchEntries, RoundTripsAsATable) {
  struct Fall {
    const char* rein;
    bool sortieren;
    const char* raus;
  } faelle[] = {
      {"|||", false, "|||"},
      {"|R1:A:5||", false, "|R1:A:5||"},
      {"|R1:A:5|R1:B:5,R2:C:12|", false, "|R1:A:5|R1:B:5,R2:C:12|"},
      {"|R1:AK-3:1.2||", true, "|R1:AK-3:1.2||"},
      {"|[Geräteport]:SW-Etage2:17||", false, "|[Geräteport]:SW-Etage2:17||"},
      {"|R3::|R1:B:|", false, "|R3::|R1:B:|"},
      {"| R1 : A : 5 |", false, "|R1:A:5||"},
      {"||R2:B:1,R1:C:3,R1:A:10|", true, "||R1:A:10,R1:C:3,R2:B:1|"},
      {"|R9:Z:1|R2:B:1,r1:c:3,R1:A:10|", true, "|R9:Z:1|R1:A:10,r1:c:3,R2:B:1|"},
      {"||R2:B:1,,R1:A:1|", false, "||R2:B:1,R1:A:1|"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Rund(f.rein, f.sortieren), f.raus) << f.rein;
}

TEST(PatchEntries, RowsCarryLabelsAnnotationsAndTheFirst24Patches) {
  const String text = "|R1:A:5|" + Patches(1, 30) + "|";
  int gefragt = 0;
  const auto zeilen = ZeilenLaden(text, [&](const String& r, const String& p) {
    ++gefragt;
    return r == "R1" && p == "A" ? String("  (Ports_24)") : String();
  });
  ASSERT_EQ(zeilen.size(), 25u);
  EXPECT_EQ(zeilen[0], "|Dose|R1|A  (Ports_24)|5|||");
  EXPECT_EQ(zeilen[1], "|1. Patch|R1|A  (Ports_24)|1|||");
  EXPECT_EQ(zeilen[24], "|24. Patch|R24|A|1|||");
  EXPECT_EQ(gefragt, 25);
  // The annotation is dropped and the six entries beyond the 24th come back unchanged.
  EXPECT_EQ(Ueberzaehlige(text), Patches(25, 30));
  EXPECT_EQ(Zurueckgeben(zeilen, false, Ueberzaehlige(text)), "|R1:A:5|" + Patches(1, 30) + "|");
  // Device-port entries are not annotated; empty rows stay empty.
  const auto gp = ZeilenLaden("|[Geräteport]:SW:17||", [&](const String&, const String&) { return String("  (x)"); });
  EXPECT_EQ(gp[0], "|Dose|[Geräteport]|SW|17|||");
  EXPECT_EQ(gp[1], "|1. Patch||||||");
  // A panel whose name holds " (" is stored shortened.
  std::vector<String> z = ZeilenLaden("|||", nullptr);
  z[1] = "|1. Patch|R1 (Keller)|Feld (2)  (Ports_24)|3|||";
  EXPECT_EQ(Zurueckgeben(z, false), "||R1:Feld:3|");
}

TEST(PatchEntries, PortFormsAndPreselection) {
  EXPECT_EQ(PortFormen("5"), (std::vector<String>{"005", "05", "5"}));
  EXPECT_EQ(PortFormen("05"), (std::vector<String>{"005", "05", "5"}));
  EXPECT_EQ(PortFormen("123"), (std::vector<String>{"123"}));
  EXPECT_EQ(PortFormen("A1"), (std::vector<String>{"A1"}));
  EXPECT_EQ(PortFormen("1.2"), (std::vector<String>{"1.2"}));
  EXPECT_EQ(PortFormen("$1F"), (std::vector<String>{"$1F"}));
  const std::vector<String> nummern = Nummernports("Patchpanel_24");
  ASSERT_EQ(nummern.size(), 24u);
  EXPECT_EQ(nummern.front(), "1");
  EXPECT_EQ(PortVorwahl(nummern, "007"), 6);
  std::vector<String> ak;
  for (int i = 1; i <= 48; ++i) ak.push_back(Gepolstert(i, 3));
  EXPECT_EQ(PortVorwahl(ak, "7"), 6);
  EXPECT_EQ(PortVorwahl(ak, "1.2"), -1);
  EXPECT_TRUE(Nummernports("[leer]").empty());
  EXPECT_TRUE(Ungueltig("A:1"));
  EXPECT_TRUE(Ungueltig("A,1"));
  EXPECT_TRUE(Ungueltig("A|1"));
  EXPECT_FALSE(Ungueltig("A 1 (x)"));
  EXPECT_EQ(PanelTyp("~~~°001°42°0°Ports_24°P1°~~~°003°41°1°[leer]°B°~~~", "P1"), "Ports_24");
  EXPECT_EQ(PanelTyp("~~~°001°42°0°Ports_24°P1°~~~°003°41°1°[leer]°B°~~~", "B"), "[leer]");
  EXPECT_EQ(PanelTyp("~~~°001°42°0°Ports_24°P1°~~~", "P"), "");
}

TEST(PatchEntries, HitSocketFirstThenFormsInOrderThenRowsByKey) {
  const auto formen = PortFormen("5");
  String form, feld;
  // Socket before patches, even when the patch row has the lower key.
  std::vector<Kandidat> rows = {{"P", "", "R1:A:5", 1}, {"S", "R1:A:005", "", 9}};
  EXPECT_EQ(Treffer(rows, "R1", "A", formen, form, feld), 1);
  EXPECT_EQ(feld, "Dose");
  EXPECT_EQ(form, "R1:A:005");
  // Patches: the first form wins before the row key, then the lowest key.
  rows = {{"B", "", "X:1:1,R1:A:5", 2}, {"C", "", "R1:A:05", 7}, {"D", "", "R1:A:05", 3}};
  EXPECT_EQ(Treffer(rows, "R1", "A", formen, form, feld), 2);
  EXPECT_EQ(feld, "Patches");
  EXPECT_EQ(form, "R1:A:05");
  // Only whole entries match; case is not regarded.
  rows = {{"X", "XR1:A:5", "R1:A:15,XR1:A:5,R1:A:0005", 1}, {"Y", "", "r1:a:5", 2}};
  EXPECT_EQ(Treffer(rows, "R1", "A", formen, form, feld), 1);
  rows.pop_back();
  EXPECT_EQ(Treffer(rows, "R1", "A", formen, form, feld), -1);
  EXPECT_EQ(form, "R1:A:5");
  // A port that is not a whole number: only the form as typed.
  rows = {{"Z", "R1:A:0", "", 1}, {"W", "", "R1:A:A1", 2}};
  EXPECT_EQ(Treffer(rows, "R1", "A", PortFormen("A1"), form, feld), 1);
}
