// The start timer against the private MariaDB server and without a server: connection, client
// count, column layouts from kunde.ini and felder, the warning and the sample devices without a
// database, deferred actions by tag.
#include <gtest/gtest.h>
#include "support/testdb.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/foundation/clients.h"
#include "app/foundation/database.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/mainform.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

namespace {

namespace fs = std::filesystem;

using testdb::Socket;
String DbName() { return "start_seq_" + std::to_string(getpid()); }

std::unique_ptr<TSQLConnection> Root(bool useDb = true) { return testdb::RootConnection(useDb ? DbName() : ""); }

using testdb::Exec;

void Schreibe(const fs::path& p, const String& text) {
  std::ofstream o(p, std::ios::binary);
  o << text;
}

class StartTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
    auto c = Root(false);
    Exec(c.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(DbName()));
    Exec(c.get(), "CREATE DATABASE " + QuoteIdentifier(DbName()) + " CHARACTER SET latin1");
  }
  static void TearDownTestSuite() {
    auto c = Root(false);
    Exec(c.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(DbName()));
  }

  void SetUp() override {
    FoundationTest::SetUp();
    SetComputerNameProvider([] { return String("PC-START"); });
    dir_ = fs::temp_directory_path() / ("start_seq_" + std::to_string(getpid()));
    fs::create_directories(dir_ / "Kunde" / "Konfiguration");
    const String prog = dir_.string() + "/";
    Form1->zProgPfad = prog;
    Form1->zKonfigPfad = prog + "Kunde/Konfiguration/";
    Form1->zTempPfad = prog;
    Form1->zKundeIni = prog + "Kunde/kunde.ini";
    Schreibe(dir_ / "Kunde" / "kunde.ini",
             "[Datenbank]\r\nTGeraete=|Ini-Name|Ini-Typ|\r\nBGeraete=|50|60|70|\r\nTMandant=|Ini-Mandant|\r\n"
             "BMandant=|33|\r\n");
    Form1->frm1_grd1_GListe->ColCount = 3;

    auto c = Root();
    Exec(c.get(), "DROP TABLE IF EXISTS felder");
    Exec(c.get(), "DROP TABLE IF EXISTS geraete");
    Exec(c.get(),
         "CREATE TABLE felder (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, Bezeichnung VARCHAR(64), "
         "F1 TEXT, F2 TEXT, F3 TEXT)");
    Exec(c.get(),
         "INSERT INTO felder (Bezeichnung, F1, F2, F3) VALUES ('Geraete_Titel', 'Name', 'Typ', 'Ort'), "
         "('Geraete_Breite', '120', '80', '0')");
    Exec(c.get(), "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` TEXT, `02_Typ` TEXT)");
  }
  void TearDown() override {
    fs::remove_all(dir_);
    SetComputerNameProvider(nullptr);
    FoundationTest::TearDown();
  }

  void MitServer() {
    Schreibe(dir_ / "Kunde" / "kunde_db_editor.ini",
             "[Datenbank]\r\nDatabase=" + Socket() + "\r\nBankname=" + DbName() + "\r\nBenutzer=root\r\n");
  }
  void OhneServer() {
    Schreibe(dir_ / "Kunde" / "kunde_db_editor.ini",
             "[Datenbank]\r\nDatabase=" + dir_.string() + "/kein.sock\r\nBankname=" + DbName() +
                 "\r\nBenutzer=root\r\n");
  }
  // Starts the timer as the window's first show does and lets both start ticks run.
  void Starten() {
    Form1->frm1_tmrPrgStart->Enabled = true;
    H()->AdvanceClock(500);
    ASSERT_EQ(Form1->frm1_tmrPrgStart->Tag, 1);
    ASSERT_TRUE(Form1->frm1_tmrPrgStart->Enabled);
    H()->AdvanceClock(500);
  }
  String Panel(int i) { return Form1->frm1_stbStatus->Panels->Items[i]->Text; }

  fs::path dir_;
};

TEST_F(StartTest, FullStartConnectsCountsClientsAndTakesLayoutsFromFelder) {
  MitServer();
  H()->FailOnUnexpectedBox = true;
  Starten();

  EXPECT_TRUE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Panel(5), "0");
  EXPECT_EQ(Panel(4), "Clienten: 1");
  EXPECT_TRUE(fs::exists(dir_ / "Kunde" / "Konfiguration" / "Client_pc-start.dat"));
  // Titles from felder; the widths of kunde.ini win over felder for the device list.
  EXPECT_EQ(Form1->zTGeraete, "1|Name|Typ|Ort|");
  EXPECT_EQ(Form1->zBGeraete, "|50|60|70|");
  EXPECT_EQ(Form1->frm1_grd1_GListe->Cells[0][0], "1|Name|Typ|Ort|");
  EXPECT_EQ(Form1->frm1_grd1_GListe->ColWidths[0], 50);
  EXPECT_EQ(Form1->frm1_grd1_GListe->ColWidths[2], 70);
  // No row "Mandanten_Titel" in felder: the kunde.ini layout stays (column 15 is always "Standort").
  EXPECT_EQ(DateiPipe(1, 1, Form1->zTMandant, ""), "Ini-Mandant");
  EXPECT_EQ(DateiPipe(1, 16, Form1->zTMandant, ""), "Standort");
  EXPECT_EQ(Form1->zFeldGeraet, "|01_Name|02_Typ|");
  EXPECT_EQ(Form1->zFeldSchrank, "");  // no table schraenke: the list keeps its value
  // The option list of the database panel shows the stored flag.
  EXPECT_FALSE(Form1->frm1_chkDB_Opts->ItemEnabled[0]);
  // The start is over: the progress panel is gone and the timer rests.
  EXPECT_FALSE(Form1->frm1_panInfoTafel->Visible);
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_EQ(Form1->Caption(), "Velorin 6");
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(StartTest, StartWithoutServerWarnsOnceAndLoadsTheSampleDevices) {
  OhneServer();
  const fs::path muster = fs::path(VELORIN_FIXTURES) / ".." / ".." / "data" / ToSystemPath("Beispieldaten_Geräte.txt");
  ASSERT_TRUE(fs::exists(muster));
  fs::copy_file(muster, dir_ / ToSystemPath("Beispieldaten_Geräte.txt"));
  Starten();

  EXPECT_EQ(Panel(5), "1");
  EXPECT_TRUE(Form1->oCatchError);
  // The only box is the warning; the failed connect shows none.
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Caption, "Sicherheitshinweis");
  EXPECT_EQ(H()->Boxes[0].Icon, vcl::BoxIcon::Warning);
  EXPECT_EQ(H()->Boxes[0].Text.rfind("Es besteht keine aktive Datenbankverbindung (MySQL).\r\r", 0), 0u);
  // Layouts of kunde.ini only.
  EXPECT_EQ(Form1->zTGeraete, "|Ini-Name|Ini-Typ|");
  EXPECT_EQ(Form1->frm1_grd1_GListe->Cells[0][0], "|Ini-Name|Ini-Typ|");
  // The sample devices fill the list from row 1 on.
  EXPECT_EQ(DateiPipe(1, 1, Form1->frm1_grd1_GListe->Cells[0][1], ""), "PC-Empfang");
  EXPECT_EQ(Form1->frm1_grd1_GListe->RowCount, 5);
  EXPECT_FALSE(Form1->frm1_panInfoTafel->Visible);
}

TEST_F(StartTest, NoStartWithoutServerShowsNoWarning) {
  OhneServer();
  Form1->oNoStart = true;
  Starten();
  EXPECT_TRUE(H()->Boxes.empty());
  EXPECT_FALSE(Form1->frm1_panInfoTafel->Visible);
}

TEST_F(StartTest, TimerIsOffAndTheCursorBusyWhileATickRuns) {
  MitServer();
  bool anWaehrend = true;
  TCursor cursorWaehrend = crDefault;
  // Clienten asks for the computer name in the middle of the first tick.
  SetComputerNameProvider([&] {
    anWaehrend = Form1->frm1_tmrPrgStart->Enabled;
    cursorWaehrend = Screen->Cursor;
    return String("PC-START");
  });
  Form1->frm1_tmrPrgStart->Enabled = true;
  H()->AdvanceClock(500);
  EXPECT_FALSE(anWaehrend);
  EXPECT_EQ(cursorWaehrend, crHourGlass);
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(StartTest, DeferredTag100ReadsTheTenantLayoutsAndSchedulesTag1) {
  MitServer();
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_EQ(Panel(5), "0");
  Form1->LayoutsAusIni();
  // A tenant switch schedules tag 100 with the shorter interval.
  Form1->frm1_tmrPrgStart->Interval = 250;
  Form1->frm1_tmrPrgStart->Tag = 100;
  Form1->frm1_tmrPrgStart->Enabled = true;
  H()->AdvanceClock(249);
  EXPECT_EQ(Form1->zTGeraete, "|Ini-Name|Ini-Typ|");
  H()->AdvanceClock(1);
  EXPECT_EQ(Form1->zTGeraete, "1|Name|Typ|Ort|");
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Tag, 1);
  EXPECT_TRUE(Form1->frm1_tmrPrgStart->Enabled);
}

TEST_F(StartTest, UnknownTagOnlyTogglesTheCursor) {
  H()->FailOnUnexpectedBox = true;
  const String panel4 = Panel(4);
  Form1->frm1_tmrPrgStart->Tag = 77;
  Form1->frm1_tmrPrgStart->Enabled = true;
  H()->AdvanceClock(500);
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Tag, 0);
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_TRUE(Form1->frm1_panInfoTafel->Visible);
  EXPECT_EQ(Panel(4), panel4);
  ASSERT_GE(H()->ScreenCursors.size(), 2u);
  EXPECT_EQ(H()->ScreenCursors.front(), crHourGlass);
  EXPECT_EQ(H()->ScreenCursors.back(), crDefault);
}

}  // namespace
