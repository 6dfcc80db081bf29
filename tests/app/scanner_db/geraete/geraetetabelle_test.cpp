// The device grid from the tenant's `geraete`: both sort orders, the order column taken only from
// the table's columns, the stored backslash, the standard titles and widths from `felder` (a
// missing row changes nothing), the start's reading of field names, titles and widths, and a loaded
// device in the record dialog.
#include <algorithm>

#include "app/foundation/spaltenlayout.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner_db/scanner_db_fixture.h"

using namespace scanner;
using namespace scantest;

namespace {

class GeraeteTabelleTest : public ScannerDbTest {
 protected:
  // The names in the order the server gives them for this ORDER BY.
  static std::vector<String> Reihe(const String& ordnung) {
    auto c = testdb::RootConnection(Mandant());
    std::vector<String> n;
    for (const String& z : testdb::PipeRows(c.get(), "SELECT * FROM geraete ORDER BY " + ordnung))
      n.push_back(DateiPipe(1, 1, z, ""));
    return n;
  }
};

TEST_F(GeraeteTabelleTest, LoadsTheDevicesInBothOrders) {
  Verbinden();
  EXPECT_EQ(Aktualisieren(0, 0, 0, "01_Name", Grid()), 1);
  EXPECT_EQ(Namen(), Reihe("`01_Name` ASC"));
  EXPECT_EQ(Namen().size(), 4u);
  EXPECT_EQ(Reiter().frm1_lblTab6_1->Caption(), "Geräte (4):");
  EXPECT_EQ(Reiter().frm1_lblTab6_1->Tag, 4);
  EXPECT_TRUE(Reiter().frm1_img6_ListeStart->Enabled);
  EXPECT_EQ(Grid()->Row, 1);
  // The row record without FELD_ID; the stored byte 166 back as a backslash.
  const std::vector<String> namen = Namen();
  const int alpha = static_cast<int>(std::find(namen.begin(), namen.end(), "Alpha-Drucker") - namen.begin()) + 1;
  EXPECT_EQ(DateiPipe(1, 12, Grid()->Cells[0][alpha], ""), "10.0.0.9");
  EXPECT_EQ(DateiPipe(1, 20, Grid()->Cells[0][alpha], ""), "C:\\Treiber");

  EXPECT_EQ(Aktualisieren(0, 0, 1, "01_Name", Grid()), 1);
  EXPECT_EQ(Namen(), Reihe("`01_Name` DESC"));
  EXPECT_TRUE(Reiter().frm1_btn6_Aktuell->Enabled);
  EXPECT_TRUE(Form1->frm1_menuKX_ListeLaden->Enabled);

  // Another column of the table; a load with a left column keeps hidden rows, a full reload shows
  // them again.
  EXPECT_EQ(Aktualisieren(0, 0, 0, "12_TCP_IP", Grid()), 1);
  EXPECT_EQ(Namen(), Reihe("`12_TCP_IP` ASC"));
  Grid()->RowHeights[1] = 0;
  EXPECT_EQ(Aktualisieren(0, 3, 0, "12_TCP_IP", Grid()), 1);
  EXPECT_EQ(Grid()->RowHeights[1], 0);
  EXPECT_EQ(Grid()->LeftCol, 2);
  EXPECT_EQ(Aktualisieren(0, 0, 0, "12_TCP_IP", Grid()), 1);
  EXPECT_EQ(Grid()->RowHeights[1], Grid()->DefaultRowHeight);
}

TEST_F(GeraeteTabelleTest, OnlyAColumnOfTheTableOrdersTheRows) {
  Verbinden();
  Form1->zFeldGe = "|02_Typ|01_Name|";
  // A text that is no column of `geraete` never reaches the statement: the order is field 1 of the
  // field list, as for an empty one.
  const char* const faelle[] = {"", "gibtsnicht", "02_Typ` DESC; DROP TABLE geraete; -- ",
                                "01_Name`, (SELECT SLEEP(5)) -- "};
  for (const char* spalte : faelle) {
    ASSERT_EQ(Aktualisieren(0, 0, 0, spalte, Grid()), 1) << spalte;
    EXPECT_EQ(Namen(), Reihe("`02_Typ` ASC")) << spalte;
  }
  // A column the field list lacks is looked up in the table itself.
  Form1->zFeldGe = "";
  ASSERT_EQ(Aktualisieren(0, 0, 1, "12_TCP_IP", Grid()), 1);
  EXPECT_EQ(Namen(), Reihe("`12_TCP_IP` DESC"));
  ASSERT_EQ(Aktualisieren(0, 0, 1, "bogus", Grid()), 1);
  EXPECT_EQ(Namen(), Reihe("`01_Name` DESC"));
}

TEST_F(GeraeteTabelleTest, StandardTitlesAndWidthsFromFelder) {
  Verbinden();
  Grid()->Cells[0][0] = "alt";
  Headless()->Answer(IDYES, "Standardtexte");
  Headless()->ClickMenu(dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuZusatz_GeraetT")));
  const String titel = Grid()->Cells[0][0];
  EXPECT_EQ(DateiPipe(1, 1, titel, ""), "Gerätename");
  EXPECT_EQ(DateiPipe(1, 2, titel, ""), "Typ");
  EXPECT_EQ(Form1->zTGeraete, titel);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 5);

  Headless()->Answer(IDYES, "Standardbreiten");
  Headless()->ClickMenu(dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuZusatz_GeraetB")));
  // Not a number or missing: 0, the column hidden.
  const std::vector<int> soll = {120, 80, 0, 0, 60, 0};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Grid()->ColWidths[c], soll[static_cast<size_t>(c)]) << c;

  // "No" changes nothing; a missing row changes no title and no width.
  Grid()->Cells[0][0] = "alt";
  Headless()->Answer(IDNO, "Standardtexte");
  Headless()->ClickMenu(dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuZusatz_GeraetT")));
  EXPECT_EQ(Grid()->Cells[0][0], "alt");
  Grid()->ColWidths[0] = 33;
  EXPECT_EQ(TitelSetzen(Grid(), 0, "Fehlt_Titel"), "");
  EXPECT_EQ(BreitenSetzen(Grid(), 7, "Fehlt_Breite"), "");
  EXPECT_EQ(Grid()->Cells[0][0], "alt");
  EXPECT_EQ(Grid()->ColWidths[0], 33);
  EXPECT_EQ(Grid()->ColWidths[1], 80);
}

TEST_F(GeraeteTabelleTest, TheStartReadsFieldNamesTitlesAndWidthsAndKeepsStoredOnes) {
  Ini(kPasswort, true);
  Verbinden();
  Form1->zTGeraete = "";
  Form1->zBGeraete = "|50|51|";
  Form1->GeraeteSpaltenLesen();
  EXPECT_EQ(DateiPipe(1, 1, Form1->zFeldGe, ""), "01_Name");
  EXPECT_EQ(DateiPipe(1, 61, Form1->zFeldGe, ""), "SCHUTZ");
  EXPECT_EQ(DateiPipe(1, 1, Form1->zTGeraete, ""), "Gerätename");
  // The stored widths stay; titles into row 0, widths applied, a missing width the default.
  EXPECT_EQ(Form1->zBGeraete, "|50|51|");
  EXPECT_EQ(Grid()->Cells[0][0], Form1->zTGeraete);
  EXPECT_EQ(Grid()->ColWidths[1], 51);
  EXPECT_EQ(Grid()->ColWidths[5], 100);

  // Without the rows in `felder` the stored records stay.
  auto c = testdb::RootConnection(Mandant());
  testdb::Exec(c.get(), "RENAME TABLE felder TO felder_weg");
  Form1->zTGeraete = "|Mein Name|";
  Form1->GeraeteSpaltenLesen();
  testdb::Exec(c.get(), "RENAME TABLE felder_weg TO felder");
  EXPECT_EQ(Form1->zTGeraete, "|Mein Name|");
  EXPECT_EQ(Form1->zBGeraete, "|50|51|");
  EXPECT_EQ(Grid()->Cells[0][0], "|Mein Name|");
}

// A start without a connection read no titles: the first connect reads them (and the widths and
// field names) as the start does; a later connect keeps titles the user has set.
TEST_F(GeraeteTabelleTest, TheFirstConnectReadsTheTitlesAStartWithoutConnectionMissed) {
  Ini(kPasswort, true);
  Form1->zTGeraete = "";
  Form1->zFeldGe = "";
  Grid()->Cells[0][0] = "";
  Verbinden();
  EXPECT_EQ(DateiPipe(1, 1, Form1->zTGeraete, ""), "Gerätename");
  EXPECT_EQ(Grid()->Cells[0][0], Form1->zTGeraete);
  EXPECT_EQ(DateiPipe(1, 1, Form1->zFeldGe, ""), "01_Name");

  ASSERT_TRUE(Headless()->Click(Db().frm1_img2_Connect));  // disconnect
  Form1->zTGeraete = "|Mein Name|";
  Verbinden();
  EXPECT_EQ(Form1->zTGeraete, "|Mein Name|");
}

// A device of the table in the record dialog, opened by a double click on its row: the titles of
// `felder`, one data row per column of `geraete` (FELD_ID left out) and its place in the grid.
TEST_F(GeraeteTabelleTest, ALoadedDeviceOpensFieldByFieldInTheRecordDialog) {
  Form1->frm1_tmrPrgStart->Enabled = false;  // the dialog's clock steps must not start the login
  Verbinden();
  Form1->GeraeteSpaltenLesen();
  ASSERT_EQ(Aktualisieren(0, 0, 0, "01_Name", Grid()), 1);
  const std::vector<String> namen = Namen();
  const int beta = static_cast<int>(std::find(namen.begin(), namen.end(), "Beta-PC") - namen.begin()) + 1;
  Grid()->Row = beta;
  Form1->Reiter(5);
  bool gezeigt = false;
  Headless()->SetModalDriver("Form2", [&](TCustomForm*) {
    Headless()->AdvanceClock(250);
    gezeigt = true;
    TForm2& d = *Form2;
    EXPECT_EQ(d.Caption(), "Datensatz (Gerät)");
    EXPECT_EQ(d.frm2_lblTitel->Caption(), "Datensatz: Beta-PC");
    EXPECT_EQ(d.frm2_lblIndex->Caption(), "Index: " + IntToStr(beta) + " von 4");
    EXPECT_EQ(d.frm2_grdDaten->RowCount, 61);
    EXPECT_EQ(DateiPipe(1, 1, d.frm2_grdDaten->Cells[0][0], ""), "Gerätename");
    EXPECT_EQ(DateiPipe(1, 12, d.zData(), ""), "10.0.0.2");
    Headless()->Click(d.frm2_btnBeenden);
  });
  Headless()->DblClick(Grid());
  Headless()->ClearModalDriver("Form2");
  EXPECT_TRUE(gezeigt);
}

}  // namespace
