// The Status page (database information, log saved and exported, word wrap) and the DB Benutzer page
// (the server's accounts without their password hashes) against the test server.
#include <algorithm>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/seiten/benutzerseite.h"
#include "app/dbeditor/seiten/statusseite.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using editortest::DbName;
using editortest::EditorTest;

// Both names are put between backticks, and a backtick inside a name is doubled: my`sql becomes
// `my``sql`, and "u; DROP" stays one table name instead of ending the statement. A name the server
// could not have gives an empty statement: one ending in a blank, or one of 65 characters where 64
// is the limit.
TEST(DbEditorBenutzerSql, OnlyNameAndHostAlwaysInBackticks) {
  EXPECT_EQ(dbeditor::SqlBenutzerLesen("mysql", "user"), "SELECT User, Host FROM `mysql`.`user`");
  EXPECT_EQ(dbeditor::SqlBenutzerLesen("my`sql", "u; DROP"), "SELECT User, Host FROM `my``sql`.`u; DROP`");
  EXPECT_EQ(dbeditor::SqlBenutzerLesen("mysql", "user "), "");
  EXPECT_EQ(dbeditor::SqlBenutzerLesen(String(65, 'm'), "user"), "");
}

class DbEditorSeiten : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    F()->oDBLaden = false;
  }
  // Accounts belong to the whole server and not to the test database, so the process id keeps test
  // processes running at the same time from sharing one.
  static String Konto() { return "dbes_" + std::to_string(getpid()); }
};

TEST_F(DbEditorSeiten, DatabaseInformationListsTablesUnlessTextsAreOff) {
  // Without a connection and with a connect that fails: none of the page's lines.
  F()->zDBName = "gibt_es_nicht_" + std::to_string(getpid());
  // The server is reachable and only the database is missing, so the connect itself fails. The
  // stream is a temporary: it is closed at the end of this statement, and the file is complete
  // before the click.
  std::ofstream(dir / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << testdb::Socket() << "\r\nBankname=" << F()->zDBName
      << "\r\nBenutzer=root\r\nErrorCatch=1\r\n";
  // The answer has to be queued before the click, because the box opens while the handler is still
  // running.
  Headless()->Answer(IDOK, "Datenbankanbindung nicht erfolgreich");
  F()->Statusseite->frm1_img1_InfosClick(nullptr);
  EXPECT_EQ(Status().find("Lese Datenbankinformationen"), String::npos);
  testdb::EditorIni(dir / "Kunde", DbName());

  Verbinden();
  Headless()->Answer(IDOK, "DB Connect:");  // the connection's parameter box
  F()->Statusseite->frm1_img1_InfosClick(nullptr);
  String s = Status();
  EXPECT_NE(s.find("\tDB Name\t" + DbName()), String::npos) << s;
  EXPECT_NE(s.find("\tBenutzer\troot"), String::npos);
  EXPECT_NE(s.find("geraete"), String::npos);
  EXPECT_NE(s.find("\tDatenbankinformationen Ende."), String::npos);
  EXPECT_EQ(Headless()->LastBox().Text.find("5183"), String::npos);

  // Without emptying the log, the table names of the first run would still be in it and the check
  // for "geraete" below would fail.
  F()->Statusseite->frm1_img1_SchereClick(nullptr);
  EXPECT_EQ(Status(), "");
  F()->oKeineTexte = true;
  Headless()->Answer(IDOK, "DB Connect:");
  F()->Statusseite->frm1_img1_InfosClick(nullptr);
  s = Status();
  EXPECT_NE(s.find("\tDatenbankinformationen Ende."), String::npos);
  EXPECT_EQ(s.find("geraete"), String::npos) << s;
}

TEST_F(DbEditorSeiten, LogSavedAsRichTextExportedAndWordWrapFollowsTheOption) {
  F()->zBerichtePfad = dir.string() + "/";
  F()->frm1_cb2_Database->Text = "velorin_4";
  const String datei = dir.string() + "/log.rtf";
  Headless()->AnswerFile(datei);
  F()->Statusseite->frm1_img1_LogSichernClick(nullptr);
  EXPECT_EQ(Headless()->Dialogs.back().FileName, ZeitStempel(10, "") + " Loganzeige velorin_4.rtf");
  EXPECT_EQ(Headless()->Dialogs.back().Filter, "Logbuchdateien (rtf)|rtf");
  ASSERT_TRUE(FileExists(datei));
  // Rich text begins with these five characters, so a log written as plain text would not pass.
  EXPECT_EQ(LoadFileData(datei).substr(0, 5), "{\\rtf");
  EXPECT_EQ(Headless()->LastBox().Text, "Aktuelle Logbuchanzeige in Datei gesichert.\r\r=> " + datei);
  EXPECT_NE(Status().find("\tSttausmeldungen gesichert => " + datei), String::npos);
  // Cancelled: nothing more.
  const size_t boxen = Headless()->Boxes.size();
  Headless()->CancelDialog();
  F()->Statusseite->frm1_img1_LogSichernClick(nullptr);
  EXPECT_EQ(Headless()->Boxes.size(), boxen);

  F()->Statusseite->frm1_img1_ExportClick(nullptr);
  EXPECT_TRUE(FileExists(F()->zTempPfad + "Export_Datenbank_Status.rtf"));
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_NE(launcher->Calls.back().Argv.back().find("Export_Datenbank_Status.rtf"), String::npos);

  F()->oWordWrap = false;
  // The handler is checked in both directions. The first call has to leave box 1 and the log's
  // word wrap matching the option, which is off; the second, after the box is ticked, has to carry
  // the tick into the option and the log.
  F()->Statusseite->frm1_clb1_Optionen->Tag = 99;
  F()->Statusseite->frm1_clb1_OptionenClickCheck(nullptr);
  EXPECT_FALSE(F()->Statusseite->frm1_clb1_Optionen->Checked[1]);
  EXPECT_FALSE(F()->frm1_rtf1_Status->WordWrap);
  F()->Statusseite->frm1_clb1_Optionen->Checked[1] = true;
  F()->Statusseite->frm1_clb1_OptionenClickCheck(nullptr);
  EXPECT_TRUE(F()->oWordWrap);
  EXPECT_TRUE(F()->frm1_rtf1_Status->WordWrap);
}

TEST_F(DbEditorSeiten, AccountsListedWithoutHashesAndRefusedWithoutRights) {
  Exec("CREATE USER IF NOT EXISTS '" + Konto() + "'@'localhost' IDENTIFIED BY 'Hash#Probe1'");
  // The rights cover the test database alone. The account can therefore connect later on, but may
  // not read the server's account table.
  Exec("GRANT ALL ON `" + DbName() + "`.* TO '" + Konto() + "'@'localhost'");
  Verbinden();
  F()->Benutzerseite->frm1_ed8_Datenbank->Text = "";
  F()->Benutzerseite->frm1_ed8_Tabelle->Text = " ";
  F()->Benutzerseite->frm1_btn8_AuslesenClick(nullptr);
  EXPECT_EQ(String(F()->Benutzerseite->frm1_ed8_Datenbank->Text()), "mysql");
  EXPECT_EQ(String(F()->Benutzerseite->frm1_ed8_Tabelle->Text()), "user");
  TStringGrid* g = F()->Benutzerseite->frm1_grd8_Benutzer;
  // An emptied grid also has two rows, the header and a blank one. Only a third row proves that
  // accounts were read.
  ASSERT_GT(g->RowCount, 2);
  EXPECT_EQ(String(F()->Benutzerseite->frm1_lbl8_Titel->Caption()),
            "Benutzerdaten (" + std::to_string(g->RowCount - 1) + "):");
  bool konto = false;
  for (int r = 1; r < g->RowCount; ++r) {
    const String satz = g->Cells[0][r];
    // Name and host only: no password hash reaches the page.
    EXPECT_EQ(std::count(satz.begin(), satz.end(), '|'), 3) << satz;
    // A native password hash begins with an asterisk.
    EXPECT_EQ(satz.find('*'), String::npos) << satz;
    konto = konto || satz == "|" + Konto() + "|localhost|";
  }
  EXPECT_TRUE(konto);
  EXPECT_TRUE(F()->Benutzerseite->frm1_img8_Schere->Visible);
  // Number, name and host only: the hash and the title's unnamed columns take no room.
  for (int c = 3; c < g->ColCount; ++c) EXPECT_EQ(g->ColWidths[c], 0) << c;
  // The accounts are read over this second connection, which has to be closed again once the grid
  // is filled.
  EXPECT_FALSE(F()->frm1_sqlConnect2->Connected);
  EXPECT_NE(Status().find("\tDatenbank getrennt => mysql"), String::npos);

  F()->Benutzerseite->frm1_img8_SchereClick(nullptr);
  EXPECT_EQ(g->RowCount, 2);
  EXPECT_EQ(String(F()->Benutzerseite->frm1_lbl8_Titel->Caption()), "Benutzerdaten (0):");
  EXPECT_FALSE(F()->Benutzerseite->frm1_img8_Schere->Visible || F()->Benutzerseite->frm1_img8_Export->Visible);

  // An account without rights on "mysql": the reading fails, reported in the log.
  Headless()->Answer(IDYES, "Sie haben Änderungen vorgenommen.");  // the account typed above
  F()->frm1_btn2_dbConnect->Click();
  // The test database stays the one to connect to, so the connect succeeds and only the page's
  // read of "mysql" is denied.
  std::ofstream(dir / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << testdb::Socket() << "\r\nBankname=" << DbName() << "\r\nBenutzer=" << Konto()
      << "\r\nPasswort=" << Codierer(2, kCodiererDBPasswort, "Hash#Probe1") << "\r\nErrorCatch=1\r\n";
  Verbinden();
  // Emptied so that the error found below can only come from this read.
  F()->frm1_rtf1_Status->Clear();
  F()->Benutzerseite->frm1_btn8_AuslesenClick(nullptr);
  // Removing the test database would leave the account on the server. The checks that follow look
  // only at the form, so it can go first.
  Exec("DROP USER IF EXISTS '" + Konto() + "'@'localhost'");
  EXPECT_NE(Status().find("Benutzer-/Datenbankfunktion Fehler"), String::npos) << Status();
  // Nobody is listed, and the info panel names the server's reason.
  EXPECT_EQ(String(F()->Benutzerseite->frm1_lbl8_Titel->Caption()), "Benutzerdaten (0):");
  EXPECT_EQ(g->RowCount, 2);
  // A refused read leaves the same grid as emptying does: the header and one record without
  // values.
  EXPECT_EQ(g->Cells[0][1], "||");
  const String info = F()->Benutzerseite->frm1_pan8_Info->Caption;
  EXPECT_NE(info.find("denied"), String::npos) << info;
  EXPECT_EQ(F()->Benutzerseite->frm1_pan8_Info->Alignment, taLeftJustify);
  EXPECT_FALSE(F()->Benutzerseite->frm1_img8_Schere->Visible);
  F()->Benutzerseite->frm1_btn8_StandardClick(nullptr);
  EXPECT_EQ(String(F()->Benutzerseite->frm1_ed8_Datenbank->Text()), "mysql");
}

}  // namespace
