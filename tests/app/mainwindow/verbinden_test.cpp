// The connect command of the database panel: the settings of kunde_db_editor.ini (with the
// installation's default password), their lines in the status log, the tenant, and the state the
// panel and status bar show after a connect, a disconnect or a failed connect.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "support/testdb.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

namespace fs = std::filesystem;

// The process ID keeps test processes running side by side from dropping each other's database. It
// is constant within one process, so suite setup, test and teardown all get the same name.
String DbName() { return "dbconnect_" + std::to_string(getpid()); }

class DBConnectTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("dbconnect", {"Kunde"});
    Form1->zProgPfad = dir.string() + "/";
  }
  // Writes the file anew on each call, so no key survives from an earlier case. The section header
  // is supplied here, and callers pass only key lines, each ended by CRLF, which binary mode
  // leaves as written.
  void Ini(const String& datenbank) {
    std::ofstream(dir / "Kunde" / "kunde_db_editor.ini", std::ios::binary) << "[Datenbank]\r\n" << datenbank;
  }
  void Verbinden() { Form1->frm1_btn2_dbConnectClick(Form1->frm1_btn2_dbConnect); }
  // The sixth status bar panel holds the connection state as text: "0" after a successful connect,
  // "1" after a failed one or a disconnect.
  String Zustand() { return Form1->frm1_stbStatus->Panels->Items[5]->Text; }
};

TEST_F(DBConnectTest, PasswordFromTheSettingsOrTheInstallationDefault) {
  Verbinden();  // no settings file at all
  EXPECT_EQ(Form1->zDBTreiber, "MySQL");
  EXPECT_EQ(Form1->zDBHost, "localhost");
  EXPECT_EQ(Form1->zDBName, "velorin_6");
  EXPECT_EQ(Form1->zDBBenutzer, "Kunde");
  EXPECT_EQ(Form1->zDBPasswort, "5183");

  // Key absent, key present but empty, and key with an encoded value: the first two fall back to
  // the default, the third must come back decoded.
  const struct {
    String eintrag;
    String erwartet;
  } faelle[] = {
      {"", "5183"},
      {"Passwort=\r\n", "5183"},
      {"Passwort=" + Codierer(2, kCodiererDBPasswort, "Geheim#7") + "\r\n", "Geheim#7"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eintrag);
    // The test creates no socket at this path. The settings must be taken over and the password
    // kept out of the log all the same.
    Ini("Database=" + dir.string() + "/kein.sock\r\n" + f.eintrag);
    Verbinden();
    EXPECT_EQ(Form1->zDBPasswort, f.erwartet);
    EXPECT_EQ(String(Form1->frm1_rtf1_Status->Text).find(f.erwartet), String::npos) << "password in the log";
  }
}

TEST_F(DBConnectTest, FailedConnectSwitchesErrorBoxesOffAndStartsTheEditorOnceInDebugMode) {
  Ini("Database=" + dir.string() + "/kein.sock\r\nCatchError=0\r\n");
  // Debug mode stays on for two failures in a row, so the launch count checked after the loop
  // would be 2 if the editor were started each time.
  for (bool debug : {false, true, true}) {
    SCOPED_TRACE(debug);
    Form1->oDebug = debug;
    // The answer has to be queued before the click because the box opens inside the handler;
    // ScriptDone then shows that it was used.
    H()->Answer(IDOK, "Form1 -> Datenbank Connect Fehler!");
    Verbinden();
    EXPECT_TRUE(H()->ScriptDone());
    EXPECT_EQ(Zustand(), "1");
    // True although the file says CatchError=0: the failure overrides the setting, which a
    // successful connect leaves at false.
    EXPECT_TRUE(Form1->oCatchError);
    EXPECT_EQ(Form1->frm1_panDBank->Color, RGB(106, 106, 255));
    EXPECT_EQ(Form1->frm1_lbl1_Info->Font->Color, clWhite);
  }
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, std::vector<String>{Form1->zProgPfad + "Ternwick_DB_Editor"});
  EXPECT_FALSE(launcher->Calls[0].Wait);
}

class DBConnectServerTest : public DBConnectTest {
 protected:
  // Runs once for the suite. The drop before the create clears a database left by an earlier
  // process that had the same ID.
  static void SetUpTestSuite() {
    ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
    auto c = testdb::RootConnection("");
    testdb::Exec(c.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(DbName()));
    testdb::Exec(c.get(), "CREATE DATABASE " + QuoteIdentifier(DbName()));
  }
  static void TearDownTestSuite() {
    testdb::Exec(testdb::RootConnection("").get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(DbName()));
  }
};

TEST_F(DBConnectServerTest, ConnectLogsTheSettingsAndShowsTheOpenStateDisconnectTheClosedOne) {
  // Database carries the socket path and Bankname the database's name, so the log shows them as
  // host and database respectively.
  Ini("Database=" + testdb::Socket() + "\r\nBankname=" + DbName() + "\r\nBenutzer=root\r\nCompress=1\r\n" +
      "Hochkomma=`\r\nCatchError=0\r\n");
  Verbinden();
  ASSERT_EQ(Zustand(), "0");
  EXPECT_FALSE(Form1->oCatchError);
  EXPECT_EQ(Form1->frm1_panDBank->Color, RGB(238, 238, 254));
  EXPECT_EQ(Form1->frm1_lbl1_Info->Font->Color, clGreen);
  EXPECT_EQ(H()->ScreenCursors.front(), crHourGlass);
  EXPECT_EQ(H()->ScreenCursors.back(), crDefault);

  TRichEdit* log = Form1->frm1_rtf1_Status;
  // The log's first seven lines in order. Compress=1 is logged as -1, and the automatic login
  // shows 0 without a key in the file.
  const struct {
    String text;
    TColor farbe;
  } zeilen[] = {
      {" \tDatenbank  \t: MySQL", clBlue},
      {" \tDatabase   \t: " + DbName(), clBlue},
      {" \tHost Adr.  \t: " + testdb::Socket(), clRed},
      {" \tCompress   \t: -1", RGB(128, 128, 128)},
      {" \tLogin auto.\t: 0", RGB(128, 128, 128)},
      {" \tBenutzer   \t: root", RGB(0, 128, 0)},
      {" \tKomma      \t: `", RGB(128, 0, 0)},
  };
  String erwartet;
  // The index addresses both the table and the log's paragraphs, so a new row also needs a higher
  // bound here.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    erwartet += zeilen[i].text + "\r\n";
    const auto& f = log->Document().Paragraphs().at(i).Runs.at(0).Format;
    EXPECT_EQ(f.Color, zeilen[i].farbe);
    EXPECT_EQ(f.Name, "Arial");
    // Half points: 16 is 8 pt.
    EXPECT_EQ(f.HalfPoints, 16);
  }
  // The four extra characters are two CRLF pairs, the blank lines that must follow the last
  // settings line.
  EXPECT_EQ(String(log->Text).substr(0, erwartet.size() + 4), erwartet + "\r\n\r\n");

  EXPECT_EQ(Form1->zMandant, DbName());
  EXPECT_EQ(Form1->frm1_lblMdtInfo->Caption, "Mandant: " + DbName());
  EXPECT_EQ(Form1->frm1_lblMdtInfo->Hint, "Aktuelle Datenbank: " + DbName());
  EXPECT_TRUE(Form1->frm1_lblMdtInfo->ShowHint);
  EXPECT_NE(String(Form1->frm1_rtfInfoPfade->Text).find("Database\t: " + DbName()), String::npos);

  Form1->frm1_img2_Connect->Click();  // open: the click disconnects
  EXPECT_EQ(Zustand(), "1");
  EXPECT_TRUE(Form1->oCatchError);
  EXPECT_EQ(Form1->frm1_panDBank->Color, RGB(106, 106, 255));
  EXPECT_EQ(Form1->frm1_lbl1_Info->Font->Color, clWhite);
  // A deliberate disconnect looks like a failed connect in panel and status bar, but starts no
  // editor and raises no box.
  EXPECT_TRUE(launcher->Calls.empty());
  EXPECT_TRUE(H()->Boxes.empty());
}

}  // namespace
