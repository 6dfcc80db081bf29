// Column layouts at start: the rack grid layout with the corrected rack picture width, the fixed
// replacements of the tenant, accessory and rack layouts, and kunde.ini layouts kept when the
// table felder has no row or cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>
#include "support/testdb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

namespace fs = std::filesystem;

// The main window's rack view of that name; made here while the window has none yet.
TStringGrid* RackGrid(const char* name) {
  // The cast gives null both for a missing component and for one of another class. A grid made
  // here has Form1 as its owner, which frees it, so no test deletes it.
  auto* g = dynamic_cast<TStringGrid*>(Form1->FindComponent(name));
  if (!g) {
    g = new TStringGrid(Form1);
    g->Name = name;
    g->Parent = Form1;
  }
  // Set for a found grid as well: the tests read widths up to index 15, which needs 16 columns.
  g->ColCount = 16;
  return g;
}

class LayoutsTest : public FoundationTest {};

TEST_F(LayoutsTest, RackPictureWidthIsCorrectedBeforeTheRackGridsUseIt) {
  // The values sit on both edges of the accepted range: 100 and 1500 stay as they are, while 99
  // and 1501 fall back to 350.
  const struct { int ini, applied; } cases[] = {{90, 350}, {99, 350}, {100, 100}, {1500, 1500}, {1501, 350}, {0, 350}};
  TStringGrid* g = RackGrid("frm1_grd3_Schrank");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    // LayoutsAnwenden writes the corrected width back into this field, so each case has to set its
    // own value again.
    Form1->iSchrBreite = c.ini;
    Form1->LayoutsAnwenden();
    EXPECT_EQ(g->ColWidths[7], c.applied);
    EXPECT_EQ(Form1->iSchrBreite, c.applied);
  }
}

TEST_F(LayoutsTest, RackGridsShowDebugColumnsOnlyInDebugModeAndHidePanelInfoByOption) {
  TStringGrid* g = RackGrid("frm1_grd3_Schrank");
  TStringGrid* s = RackGrid("frm1_grdS1_Schrank");
  // The two options are set opposite to each other, and one call then gives opposite results:
  // columns 1 to 3 are 0 wide in the first grid and 20 in the second.
  Form1->oPanelInfoG = true;
  Form1->oPanelInfo1 = false;
  Form1->LayoutsAnwenden();
  // Cell [0][0] holds the titles of all columns as one text split by pipes. Fields count from 1
  // and columns from 0, so field 8 is the title of column 7.
  EXPECT_EQ(DateiPipe(1, 8, g->Cells[0][0], ""), "Schrankansicht");
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(g->ColWidths[c], 0);
    EXPECT_EQ(s->ColWidths[c], 20);
  }
  for (int c = 11; c <= 15; ++c) EXPECT_EQ(g->ColWidths[c], 0) << c;
  Form1->oDebug = true;
  Form1->LayoutsAnwenden();
  for (int c = 11; c <= 14; ++c) EXPECT_EQ(g->ColWidths[c], 125) << c;
  EXPECT_EQ(g->ColWidths[15], 0);
}

TEST_F(LayoutsTest, FixedColumnsOfTenantsAccessoriesAndRacks) {
  // Two pipes up to HE and ten after it put " frei " into field 12. That field must come out as
  // "Foto", while field 1 keeps "Name".
  Form1->zTSchraenke = "|Name|HE|||||||||| frei |";
  Form1->LayoutsAnwenden();
  EXPECT_EQ(DateiPipe(1, 16, Form1->zTMandant, ""), "Standort");
  EXPECT_EQ(DateiPipe(1, 16, Form1->zBMandant, ""), "250");
  EXPECT_EQ(DateiPipe(1, 20, Form1->zTZubehoer, ""), "LINK");
  EXPECT_EQ(DateiPipe(1, 12, Form1->zTSchraenke, ""), "Foto");
  EXPECT_EQ(DateiPipe(1, 1, Form1->zTSchraenke, ""), "Name");
}

TEST_F(LayoutsTest, MissingLineTitlesInKundeIniGetTheBuiltInTitles) {
  const fs::path dir = fs::temp_directory_path() / ("layouts_ini_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // Covers three states of a key: TLeitung present but empty, BZubehoer filled, TAdressen absent.
  // The unnamed stream closes at the end of the statement, so the file is complete before
  // LayoutsAusIni reads it.
  std::ofstream(dir / "kunde.ini", std::ios::binary) << "[Datenbank]\r\nTLeitung=\r\nBZubehoer=|5|6|\r\n";
  Form1->zKundeIni = dir.string() + "/kunde.ini";
  Form1->LayoutsAusIni();
  EXPECT_EQ(DateiPipe(1, 2, Form1->zTLeitung, ""), "Port_ID");
  EXPECT_EQ(Form1->zBZubehoer, "|5|6|");
  EXPECT_EQ(Form1->zTAdressen, "");
  fs::remove_all(dir);
}

// ---- with the database ---------------------------------------------------------------------------

String LayoutsAtStartDb() { return "layouts_start_" + std::to_string(getpid()); }

std::unique_ptr<TSQLConnection> LayoutsAtStartRoot(bool useDb = true) {
  return testdb::RootConnection(useDb ? LayoutsAtStartDb() : "");
}

using testdb::Exec;

// The database is made once for the suite, but each test gets a new felder table, so a test may
// drop it. The kunde.ini values are assigned last, after the connect, so they are what
// LayoutsAusDB finds.
class LayoutsDBTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(LayoutsAtStartDb()); }
  static void TearDownTestSuite() { testdb::DropDatabase(LayoutsAtStartDb()); }
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("layouts_start", {"Kunde"});
    Form1->zProgPfad = dir.string() + "/";
    testdb::EditorIni(dir / "Kunde", LayoutsAtStartDb(), false);
    auto c = LayoutsAtStartRoot();
    Exec(c.get(), "DROP TABLE IF EXISTS felder");
    Exec(c.get(),
         "CREATE TABLE felder (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, Bezeichnung VARCHAR(64), F1 TEXT, F2 TEXT)");
    // Only the rack widths get a row. They come back as "1|90|40|", whereas the values set below
    // begin with a pipe, which shows where a layout came from.
    Exec(c.get(), "INSERT INTO felder (Bezeichnung, F1, F2) VALUES ('Schraenke_Breite', '90', '40')");
    Form1->frm1_btn1_dbConnect->Click();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // connection.
    ASSERT_EQ(Form1->frm1_stbStatus->Panels->Items[5]->Text, "0");
    Form1->zTSchraenke = "|Ini-Schrank|";
    Form1->zBSchraenke = "|11|";
    Form1->zTMandant = "|Ini-Mandant|";
    Form1->zBMandant = "|22|";
  }
};

TEST_F(LayoutsDBTest, MissingFelderRowKeepsTheKundeIniLayout) {
  Form1->LayoutsAusDB();
  EXPECT_EQ(Form1->zBSchraenke, "1|90|40|");  // row present: felder wins
  EXPECT_EQ(Form1->zTSchraenke, "|Ini-Schrank|");
  EXPECT_EQ(Form1->zTMandant, "|Ini-Mandant|");
  EXPECT_EQ(Form1->zBMandant, "|22|");
}

TEST_F(LayoutsDBTest, FailedFelderReadKeepsTheKundeIniLayoutWithoutErrorBox) {
  // This second connection ends with the statement. The form keeps its own one open, so it is the
  // read that fails and not the connect.
  Exec(LayoutsAtStartRoot().get(), "DROP TABLE felder");
  H()->FailOnUnexpectedBox = true;
  Form1->LayoutsAusDB();
  EXPECT_EQ(Form1->zBSchraenke, "|11|");
  EXPECT_EQ(Form1->zTSchraenke, "|Ini-Schrank|");
  EXPECT_EQ(Form1->zFeldSchrank, "");
}

TEST_F(LayoutsDBTest, MissingFelderTableShowsOneBoxWhenErrorsAreShown) {
  auto c = LayoutsAtStartRoot();
  Form1->zObjektTabelle = "geraete";
  // With these tables present, felder is the only one missing, and the single scripted box has to
  // come from it.
  for (const char* t : {"geraete", "schraenke", "adressen", "ak_komponenten", "geraetestatus", "geraetetypen"})
    Exec(c.get(), "CREATE TABLE IF NOT EXISTS " + String(t) + " (FELD_ID INT PRIMARY KEY, Name TEXT)");
  Exec(c.get(), "DROP TABLE felder");
  Form1->oCatchError = false;
  H()->FailOnUnexpectedBox = true;
  H()->Answer(IDOK, "SQL Fehler");
  Form1->LayoutsAusDB();
  // FailOnUnexpectedBox catches a second box; this catches the case that none came at all.
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Form1->zBSchraenke, "|11|");
  EXPECT_EQ(Form1->zFeldSchrank, "|Name|");
}

}  // namespace
