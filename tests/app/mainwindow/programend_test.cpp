/*
 * Closes Form1 the way a user ends the program, then checks what the close leaves on disk and in
 * the form. The fixture shows Form1 under a fixed computer name and plants client files and
 * temporary files, so that a test can tell which of them the close took away. Tests that need a
 * live database connection call Verbinden() before the close.
 */
#include "app/foundation/clients.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/lists.h"
#include "start_fixture.h"

namespace {

class ProgramEndTest : public StartTest {
 protected:
  void SetUp() override {
    StartTest::SetUp();
    // The expected client file carries this name in lower case: "PC-Lager" here goes with
    // Client_pc-lager.dat below.
    SetComputerNameProvider([] { return String("PC-Lager"); });
    Form1 = new TForm1(nullptr);
    Form1->Show();
    ASSERT_TRUE(Headless()->Boxes.empty());
    eigene = Form1->zKonfigPfad + "Client_pc-lager.dat";
    fremde = Form1->zKonfigPfad + "Client_pc-buero.dat";
    Schreiben(eigene);
    Schreiben(fremde);
    const String t = Form1->zTempPfad;
    Schreiben(t + "bericht.tmp");
    // Together with the subfolder this is the counterpart to bericht.tmp: the temp cleaning is
    // expected to leave both alone.
    Schreiben(t + "ab");
    std::filesystem::create_directories(t + "unter");
    Schreiben(t + "unter/drin.tmp");
  }
  void TearDown() override {
    // The provider is not part of the fixture, so without this reset a later test would still run
    // as PC-Lager.
    SetComputerNameProvider(nullptr);
    StartTest::TearDown();
  }
  // Opens the main connection through the socket in the test database folder. LoginPrompt goes off
  // before Open, so no login dialog comes up.
  void Verbinden() {
    const char* dir = std::getenv("VELORIN_TESTDB_DIR");
    ASSERT_NE(dir, nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
    TSQLConnection* c = Form1->frm1_sqlConnect1;
    c->Params->Values["HostName"] = String(dir) + "/mysqld.sock";
    c->Params->Values["User_Name"] = "root";
    c->LoginPrompt = false;
    c->Open();
    ASSERT_TRUE(c->Connected);
  }

  String eigene, fremde;
};

TEST_F(ProgramEndTest, CleanEndRemovesOwnClientFileEmptiesTempAndClosesTheConnection) {
  Verbinden();
  Form1->oTempLoesch = true;
  Form1->Close();
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_FALSE(Da(eigene));
  EXPECT_TRUE(Da(fremde));  // another workstation's file stays
  const String t = Form1->zTempPfad;
  EXPECT_FALSE(Da(t + "bericht.tmp"));
  EXPECT_TRUE(Da(t + "ab"));
  EXPECT_TRUE(Da(t + "unter/drin.tmp"));
  // Close leaves Form1 itself alive, so its members can still be read here; the objects it gave up
  // show as null.
  EXPECT_EQ(Form1->frm1_sqlConnect1, nullptr);
  EXPECT_EQ(Form1->frm1_sqlQuery1, nullptr);
  EXPECT_EQ(Form1->frm1_slBenutzer, nullptr);
  EXPECT_EQ(Form1->frm1_bmpSchiene, nullptr);
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_FALSE(Form1->frm1_tmrThreadC->Enabled);
  EXPECT_TRUE(Form1->frm1_panInfoTafel->Visible);
  EXPECT_EQ(Form1->frm1_panInfoTafel->Caption, "Programmende - Bitte warten...");
  EXPECT_NE(Lesen(Form1->zBerichtePfad + "Bericht_1_Allgemein.txt").find("Programm beendet (PC: pc-lager)"),
            std::string::npos);
}

TEST_F(ProgramEndTest, WithoutTempCleaningAndConnectionTheEndStillRuns) {
  Form1->oTempLoesch = false;
  Form1->Close();
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_FALSE(Da(eigene));
  EXPECT_TRUE(Da(Form1->zTempPfad + "bericht.tmp"));
  EXPECT_EQ(Form1->frm1_sqlConnect2, nullptr);
}

TEST_F(ProgramEndTest, ChangedSettingsAreWrittenBackToKundeIni) {
  // A value changed while the program ran is in kunde.ini after the end.
  Form1->frm1_cb1_Filter->Items->Add("Switch*");
  Form1->Close();
  EXPECT_TRUE(Headless()->Boxes.empty());
  // Opened only after Close, so it reads what the end has written.
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("Filter", "0", ""), "Switch*");
  EXPECT_EQ(ini.ReadString("Netzwerk", "Konfig", ""), Form1->zKonfigPfad);
}

TEST_F(ProgramEndTest, UnwritableSettingsFileLeavesNoClientFileAndNoOpenConnection) {
  // A folder in place of the file cannot be written, whatever the rights of the user.
  std::filesystem::create_directories(ToSystemPath(Form1->zKundeIni));
  Verbinden();
  // Queued before Close because the box comes up inside that call; ScriptDone then shows that it
  // really came.
  Headless()->Answer(IDOK, "Ini-Datei kann nicht aktualisiert werden");
  Form1->Close();
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_FALSE(Da(eigene));
  EXPECT_TRUE(Da(fremde));
  EXPECT_EQ(Form1->frm1_sqlConnect1, nullptr);
  EXPECT_EQ(Form1->frm1_slBenutzer, nullptr);
}

}  // namespace
