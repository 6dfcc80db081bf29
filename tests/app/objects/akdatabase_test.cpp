// The rack painter's look-up of active components in the table ak_komponenten of the private
// server: found, not found, unreadable, read once per paint pass; without a connection the
// component editor's list, compared in lower case.
#include <gtest/gtest.h>

#include "objects_fixture.h"
#include "rack_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace objtest;

constexpr int kAkLinks7 = 20 + 20 + 20 + 20 + 125 + 40 + 40;  // left edge of column 7

class AkDatabaseTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    Form1->oSAKomp = true;
    RackAnsicht = RackAnsichtStatus();
    auto c = testdb::RootConnection(DbName());
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS ak_komponenten");
    String sql = "CREATE TABLE ak_komponenten (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int i = 1; i <= 20; ++i) sql += ", " + QuoteIdentifier(Spalte(i)) + " TEXT";
    testdb::Exec(c.get(), sql + ") CHARACTER SET latin1 COLLATE latin1_general_ci");
    // SW-DB: one height unit, 24 slots, a blue cover plate over slots 3 to 5.
    Komponente(c.get(), "SW-DB", "1");
    Komponente(c.get(), "SW-KAPUTT", "eins");
  }
  void TearDown() override {
    RackAnsicht = RackAnsichtStatus();
    ObjectsTest::TearDown();
  }
  // "01_Bezeichnung", "02_HE", ..., "20_Elemente".
  static String Spalte(int i) {
    return i == 1    ? String("01_Bezeichnung")
           : i == 2  ? String("02_HE")
           : i == 20 ? String("20_Elemente")
                     : (i < 10 ? "0" : "") + IntToStr(i) + "_F";
  }
  static void Komponente(TSQLConnection* c, const String& name, const String& he) {
    testdb::Exec(c, "INSERT INTO ak_komponenten (`01_Bezeichnung`, `02_HE`, `03_F`, `20_Elemente`) VALUES (" +
                        EscapeLiteral(c, name) + ", " + EscapeLiteral(c, he) + ", '24', " +
                        EscapeLiteral(c,
                                      "~~~\xB0"
                                      "1-3\xB0"
                                      "1\xB0"
                                      "0\xB0\xB0"
                                      "3\xB0\xB0\xB0$00FF0000\xB0~~~") +
                        ")");
  }
  // A rack grid with one active component per height unit, painted.
  TBitmap* Malen(TStringGrid* g) { return Headless()->PaintControl(g); }
  static String Ak(int slot, int he, const String& komponente) {
    return ::Panel(slot, he, 0, "Aktive_Komponenten_1HE", "AK" + IntToStr(he), "", "", "",
                   "AK = Komp_1HE_" + komponente);
  }
  static TColor Px(TBitmap* b, int x, int y) { return b->Canvas->Pixels[x][y]; }
  int Top(TStringGrid* g, int row) { return g->CellRect(7, row).Top; }
  // How often the status log holds the text.
  int Anzahl(const String& text) {
    const String log = Form1->frm1_rtf1_Status->Text;
    int n = 0;
    for (size_t p = log.find(text); p != String::npos; p = log.find(text, p + 1)) ++n;
    return n;
  }
};

TEST_F(AkDatabaseTest, ComponentsAreReadFromTheTableOncePerPaintPass) {
  Verbinden();
  auto* g = RackGrid("frm1_grd3_Schrank");
  // Found (the server compares names without case), not found, a height that is no number, and
  // the first component once more.
  ASSERT_TRUE(SchrankZeichnen(
      1,
      RackSatz("R1", "4",
               {Ak(1, 1, "sw-db"), ::Panel(2, 1, 0, "a"), Ak(3, 2, "FEHLT"), ::Panel(4, 2, 0, "a"),
                Ak(5, 3, "SW-KAPUTT"), ::Panel(6, 3, 0, "a"), Ak(7, 4, "sw-db"), ::Panel(8, 4, 0, "a")}),
      g));
  TBitmap* b = Malen(g);
  const double cw = 330 / 24.0;
  EXPECT_EQ(Px(b, int(kAkLinks7 + 10 + 2 * cw + 20), Top(g, 4) + 13), clBlue);  // the cover plate
  EXPECT_NE(Px(b, kAkLinks7 + 7, Top(g, 4) + 4), clRed);
  EXPECT_EQ(Px(b, kAkLinks7 + 7, Top(g, 5) + 4), clRed);  // not found
  EXPECT_EQ(Px(b, kAkLinks7 + 7, Top(g, 6) + 4), clRed);  // unreadable height
  EXPECT_EQ(Px(b, int(kAkLinks7 + 10 + 2 * cw + 20), Top(g, 7) + 13), clBlue);
  // One statement per component and pass (the status log shows each); only the unreadable one is
  // reported.
  EXPECT_EQ(Anzahl("= 'sw-db' LIMIT 1"), 1);
  EXPECT_EQ(Anzahl("= 'FEHLT' LIMIT 1"), 1);
  EXPECT_EQ(Anzahl("nicht lesbar"), 1);
  EXPECT_EQ(Anzahl("'SW-KAPUTT' nicht lesbar: H"), 1);

  // Within the pass the record is not read again: a look-up after the row is gone still finds it;
  // the next pass reads the table anew.
  testdb::Exec(testdb::RootConnection(DbName()).get(), "DELETE FROM ak_komponenten WHERE `01_Bezeichnung` = 'SW-DB'");
  EXPECT_EQ(DateiPipe(1, 1, rackprogram::UmgebungFuer(g).KomponenteSuchen("sw-db").Satz, ""), "SW-DB");
  b = Malen(g);
  EXPECT_EQ(Px(b, kAkLinks7 + 7, Top(g, 4) + 4), clRed);
  EXPECT_EQ(Anzahl("= 'sw-db' LIMIT 1"), 2);
  // The unreadable component is reported once over both passes.
  EXPECT_EQ(Anzahl("nicht lesbar"), 1);
  EXPECT_TRUE(Headless()->Boxes.empty());
}

TEST_F(AkDatabaseTest, WithoutAConnectionTheEditorListIsSearchedInLowerCase) {
  // Not connected: status panel 5 is not "0"; the table is not asked.
  ASSERT_NE(ObjectsTest::Panel(5), "0");
  auto* lb = RackTest::KomponentenListe();
  lb->Items->Add(
      "~|Sw-Liste|1|24|||||||||||||||||~~~\xB0"
      "1-3\xB0"
      "1\xB0"
      "0\xB0\xB0"
      "3\xB0\xB0\xB0$00FF0000\xB0~~~|\xB0\xB0\xB0");
  auto* g = RackGrid("frm1_grd3_Schrank");
  ASSERT_TRUE(SchrankZeichnen(
      1, RackSatz("R1", "2", {Ak(1, 1, "SW-LISTE"), ::Panel(2, 1, 0, "a"), Ak(3, 2, "SW-DB"), ::Panel(4, 2, 0, "a")}),
      g));
  TBitmap* b = Malen(g);
  const double cw = 330 / 24.0;
  EXPECT_EQ(Px(b, int(kAkLinks7 + 10 + 2 * cw + 20), Top(g, 4) + 13), clBlue);
  EXPECT_EQ(Px(b, kAkLinks7 + 7, Top(g, 5) + 4), clRed);  // only in the table: not found
  EXPECT_TRUE(RackAnsicht.Komponenten.empty());
  EXPECT_TRUE(Headless()->Boxes.empty());
}

}  // namespace
