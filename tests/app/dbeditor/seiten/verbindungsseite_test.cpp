// The connection page against the test server: the take-over and its password check, connect and
// disconnect with panels, choosers, pages and history, the database list as root and as an account
// without rights on "mysql", and connection profiles saved, loaded and refused.
#include "app/dbeditor/seiten/verbindungsseite.h"
#include "app/dbeditor/seiten/statusseite.h"
#include "app/dbeditor/seiten/tabellenseite.h"

#include "app/dbeditor/editor_fixture.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using dbeditor::Verbindungsprofil;
using editortest::DbName;
using editortest::EditorTest;

// ProfilText writes a profile as lines and ProfilLesen reads it back, so the round trip must
// return an equal struct. The helpers for yes/no lines and for the password rule are checked here
// too, without a form or a server.
TEST(DbEditorProfil, TextRoundTripAndYesNoLines) {
  Verbindungsprofil p;
  p.Host = "db.example";
  p.Datenbank = "velorin_4";
  p.LoginManu = true;
  p.Compress = false;
  p.StartProg = false;
  p.Encrypted = true;
  p.Benutzer = "kunde";
  // A "+" scrambles to a blank: the line is read as it stands, not trimmed.
  p.Passwort = "+Ge heim+";
  p.Hochkomma = "`";
  const String text = dbeditor::ProfilText(p);
  // The first 44 characters hold the type, host, database and four flags, true written as -1 and
  // false as 0: 7 + 12 + 11 + 4 + 3 + 3 + 4, each count including its \r\n.
  EXPECT_EQ(text.substr(0, 44), "MySQL\r\ndb.example\r\nvelorin_4\r\n-1\r\n0\r\n0\r\n-1\r\n");
  // The inner part of the password must not appear in the text as typed.
  EXPECT_EQ(text.find("Ge heim"), String::npos);
  EXPECT_EQ(dbeditor::ProfilLesen(text), p);

  // A number is true unless it is zero, TRUE and False are read as words, and other text gives the
  // default. Where the text decides, the default is set to the opposite, so a result of "-1" with
  // default false can only come from the text. "ja" is tried with both defaults for the same
  // reason.
  const struct {
    const char* zeile;
    bool standard, ergebnis;
  } faelle[] = {{"-1", false, true},  {"1", false, true},  {"17", false, true},    {"TRUE", false, true},
                {"0", true, false},   {"00", true, false}, {"False", true, false}, {"ja", true, true},
                {"ja", false, false}, {"", true, true},    {"-", false, false}};
  for (const auto& f : faelle) EXPECT_EQ(dbeditor::ProfilJaNein(f.zeile, f.standard), f.ergebnis) << f.zeile;
  // Missing lines: connect with the program stays on, the others off.
  const Verbindungsprofil kurz = dbeditor::ProfilLesen("MySQL\r\nhost\r\n");
  EXPECT_TRUE(kurz.StartProg);
  EXPECT_FALSE(kurz.LoginManu || kurz.Compress || kurz.Encrypted);

  // Three equal characters are too short and four unequal ones do not match. Outer blanks do not
  // count, so " abcd" and "abcd " pass as the same four characters.
  EXPECT_FALSE(dbeditor::PasswortGueltig("abc", "abc"));
  EXPECT_FALSE(dbeditor::PasswortGueltig("abcd", "abce"));
  EXPECT_TRUE(dbeditor::PasswortGueltig(" abcd", "abcd "));
}

// Points the profile folder and the ini file into the fixture's own directory, so that saving and
// taking over settings leaves other files alone. Each test decides itself when to connect.
class DbEditorVerbindung : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The closing slash is needed, because the tests append file names directly to this path.
    F()->zProfilPfad = dir.string() + "/Kunde/Profile/";
    F()->zDBEditorIni = dir.string() + "/Kunde/kunde_db_editor.ini";
    // The folders must exist beforehand, since an ofstream creates a file but not its directory.
    std::filesystem::create_directories(dir / "Kunde" / "Profile");
    F()->oDBLaden = false;
  }
  // An account with every right on the suite's database only.
  static String Konto() { return "dbed_" + std::to_string(getpid()); }
  // The process ID in the name keeps test runs going on at the same time apart. IF NOT EXISTS lets
  // an account left over from an earlier run be used again.
  static void KontoAnlegen() {
    Exec("CREATE USER IF NOT EXISTS '" + Konto() + "'@'localhost' IDENTIFIED BY 'Konto#4712'");
    Exec("GRANT ALL ON `" + DbName() + "`.* TO '" + Konto() + "'@'localhost'");
  }
  static void KontoLoeschen() { Exec("DROP USER IF EXISTS '" + Konto() + "'@'localhost'"); }
  static std::vector<String> Liste(TListBox* l) {
    std::vector<String> v;
    for (int i = 0; i < l->Items->Count; ++i) v.push_back(l->Items->Strings[i]);
    return v;
  }
  static bool Enthaelt(const std::vector<String>& v, const String& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  // Opens the ini file anew on each call and so reads what was written, not what the form holds. A
  // missing key gives "?", which keeps it distinct from an empty value.
  String Ini(const char* key) { return TIniFile(F()->zDBEditorIni).ReadString("Datenbank", key, "?"); }
};

TEST_F(DbEditorVerbindung, TakeOverChecksThePasswordAndWritesTheSettings) {
  Verbinden();
  F()->frm1_btn2_dbConnect->Click();  // closed again: the controls show the settings in force
  const String host = F()->zDBHost;
  // One pair is equal but too short, the other long enough but unequal, so each half of the rule
  // refuses by itself.
  const struct {
    const char* p1;
    const char* p2;
  } abgelehnt[] = {{"abc", "abc"}, {"abcd", "abce"}};
  for (const auto& a : abgelehnt) {
    // The host is changed together with the bad password. A take-over that stored the host before
    // checking the password would show up in the comparisons below.
    F()->Verbindungsseite->frm1_ed2_Hostname->Text = "anderer.host";
    F()->Verbindungsseite->frm1_ed2_Passwort1->Text = a.p1;
    F()->Verbindungsseite->frm1_ed2_Passwort2->Text = a.p2;
    EXPECT_TRUE(F()->Verbindungsseite->frm1_btn2_OK->Enabled);
    F()->Verbindungsseite->frm1_btn2_OK->Click();
    EXPECT_EQ(Headless()->LastBox().Text,
              "Ihre Angaben für das Passwort sind nicht korrekt.\r\rEs müssen mind.4 Zeichen sein.");
    EXPECT_EQ(F()->zDBHost, host) << a.p1;
    // The ini file keeps the host under the key "Database". Neither the setting in memory nor the
    // one in the file may change on a refusal.
    EXPECT_EQ(Ini("Database"), host) << a.p1;
    EXPECT_TRUE(F()->Verbindungsseite->frm1_btn2_OK->Enabled);
  }
  // The blanks around the first entry are dropped before comparing and storing, so " Neu#Pass "
  // matches "Neu#Pass".
  F()->Verbindungsseite->frm1_ed2_Passwort1->Text = " Neu#Pass ";
  F()->Verbindungsseite->frm1_ed2_Passwort2->Text = "Neu#Pass";
  F()->Verbindungsseite->frm1_cb2_Hochkomma->ItemIndex = 2;
  // Setting ItemIndex in code does not fire the change event in the VCL, so the handler is called
  // by hand. It has to run for the example caption checked at the end.
  F()->Verbindungsseite->frm1_cb2_HochkommaChange(nullptr);
  F()->Verbindungsseite->frm1_btn2_OK->Click();
  EXPECT_FALSE(F()->Verbindungsseite->frm1_btn2_OK->Enabled);
  // This host was typed during the refused attempts and stayed in the control, so the accepted
  // take-over picks it up now.
  EXPECT_EQ(F()->zDBHost, "anderer.host");
  EXPECT_EQ(F()->zDBPasswort, "Neu#Pass");
  EXPECT_EQ(F()->zHochkomma, "`");
  EXPECT_EQ(Ini("Database"), "anderer.host");
  EXPECT_EQ(Ini("Hochkomma"), "`");
  // The file holds the password encoded, so it is decoded with the same key constant before
  // comparing.
  EXPECT_EQ(Codierer(1, kCodiererDBPasswort, Ini("Passwort")), "Neu#Pass");
  EXPECT_EQ(String(F()->Verbindungsseite->frm1_lbl2_Hochkomma->Caption()), "z.Bsp.:  SELECT * FROM `tabelle`");
}

TEST_F(DbEditorVerbindung, ConnectAndDisconnectSetPanelsChoosersPagesAndHistory) {
  Verbinden();
  // This panel shows the connection state as "1" or "0"; the symbol's image changes with it, 2
  // when connected and 1 when not.
  EXPECT_EQ(String(F()->frm1_stbStatus->Panels->Items[2]->Text()), "1");
  EXPECT_EQ(String(F()->frm1_stbStatus->Panels->Items[1]->Text()), " Datenbank: " + DbName());
  EXPECT_EQ(String(F()->Verbindungsseite->frm1_lbl2_Tabellen->Caption()), "Tabellen (3):");
  EXPECT_EQ(F()->Tabellenseite->frm1_cb3_TabelleName->Items->Count, 3);
  EXPECT_TRUE(F()->frm1_tabRecords->Enabled && F()->frm1_MenuDB_Tabellen->Enabled && F()->frm1_symFields->Enabled);
  EXPECT_TRUE(F()->frm1_MenuDB_DBReset->Enabled && F()->Verbindungsseite->frm1_img2_DBReset->Visible);
  EXPECT_EQ(F()->frm1_symDBConnect->ImageIndex, 2);
  EXPECT_EQ(String(F()->Statusseite->frm1_btn1_dbConnect->Caption()), "Datenbank  &trennen");
  // IndexOf gives -1 for a missing name, so 0 or more means the database is in the history.
  EXPECT_GE(F()->frm1_cb2_Database->Items->IndexOf(DbName()), 0);

  F()->Statusseite->frm1_btn1_dbConnect->Click();  // the Status page's button disconnects as well
  EXPECT_FALSE(F()->Connected());
  EXPECT_EQ(String(F()->frm1_stbStatus->Panels->Items[2]->Text()), "0");
  EXPECT_FALSE(F()->frm1_tabRecords->Enabled || F()->frm1_MenuDB_Tabellen->Enabled || F()->frm1_symFields->Enabled);
  EXPECT_FALSE(F()->frm1_MenuDB_DBReset->Enabled);
  EXPECT_EQ(F()->frm1_symDBConnect->ImageIndex, 1);
  // The table list keeps the last database's names.
  EXPECT_EQ(F()->frm1_lb2_Tabellen->Items->Count, 3);

  // A change not taken over: No connects with the settings in force and shows them again.
  const String host = F()->zDBHost;
  // The top-level domain .invalid is reserved and never resolves, so connecting can only succeed
  // with the settings in force.
  F()->Verbindungsseite->frm1_ed2_Hostname->Text = "nirgendwo.invalid";
  EXPECT_FALSE(F()->Verbindungsseite->frm1_lbl2_Hinweis->Visible);  // not before the start has connected
  // The answer is queued first, because the question comes up while Verbinden is running.
  Headless()->Answer(IDNO, "Sie haben Änderungen vorgenommen.\r\rWollen Sie diese erst übernehmen?");
  Verbinden();
  EXPECT_EQ(String(F()->Verbindungsseite->frm1_ed2_Hostname->Text()), host);
  EXPECT_FALSE(F()->Verbindungsseite->frm1_btn2_OK->Enabled);
}

TEST_F(DbEditorVerbindung, HistoryTakesANewDatabaseAndKeepsTwentyFiveNames) {
  // Fills the history to its limit with db_101 to db_125. Connecting adds a 26th name, so one of
  // the others has to give way for the count to stay at 25.
  for (int i = 1; i <= 25; ++i) F()->frm1_cb2_Database->Items->Add("db_" + std::to_string(100 + i));
  Verbinden();
  EXPECT_EQ(F()->frm1_cb2_Database->Items->Count, 25);
  EXPECT_GE(F()->frm1_cb2_Database->Items->IndexOf(DbName()), 0);
  // Known already: nothing is added or dropped.
  F()->frm1_btn2_dbConnect->Click();
  Verbinden();
  EXPECT_EQ(F()->frm1_cb2_Database->Items->Count, 25);
}

TEST_F(DbEditorVerbindung, DatabaseListAsRootAndAsAccountWithoutRightsOnMysql) {
  Verbinden();
  F()->Verbindungsseite->frm1_btn2_DBankClick(nullptr);
  const auto root = Liste(F()->Verbindungsseite->frm1_lb2_DBanken);
  EXPECT_TRUE(Enthaelt(root, "mysql"));
  EXPECT_TRUE(Enthaelt(root, DbName()));
  // The count is compared with the list just read, since the number of databases depends on the
  // server.
  EXPECT_EQ(String(F()->Verbindungsseite->frm1_lbl2_DBanken->Caption()),
            "DBanken (" + std::to_string(root.size()) + "):");
  // The second connection must not stay open once the list has been filled.
  EXPECT_FALSE(F()->frm1_sqlConnect2->Connected);
  F()->frm1_btn2_dbConnect->Click();

  KontoAnlegen();
  F()->Verbindungsseite->frm1_ed2_Benutzer->Text = Konto();
  F()->Verbindungsseite->frm1_ed2_Passwort1->Text = "Konto#4712";
  F()->Verbindungsseite->frm1_ed2_Passwort2->Text = "Konto#4712";
  // The account has to be taken over before connecting, because Verbinden uses the settings in
  // force and not the text in the controls.
  F()->Verbindungsseite->frm1_btn2_OK->Click();
  Verbinden();
  ASSERT_TRUE(F()->Connected()) << Status();
  EXPECT_EQ(F()->frm1_sqlConnect1->GetLoginUserName(), Konto());
  // Empties the log, so that the search for "Fehler" below sees only what reading the list has
  // written.
  F()->frm1_rtf1_Status->Clear();
  F()->Verbindungsseite->frm1_btn2_DBankClick(nullptr);
  const auto konto = Liste(F()->Verbindungsseite->frm1_lb2_DBanken);
  // The names are already copied out of the list box, so the account can be dropped before they
  // are checked.
  KontoLoeschen();
  EXPECT_TRUE(Enthaelt(konto, DbName()));
  // The server lists only databases the account has some right on. The missing right on "mysql"
  // must shorten the list without an error in the log.
  EXPECT_FALSE(Enthaelt(konto, "mysql"));
  EXPECT_EQ(Status().find("Fehler"), String::npos) << Status();
}

TEST_F(DbEditorVerbindung, DoubleClickOnTheDatabaseInUseAsksToResetTheConnection) {
  Verbinden();
  F()->Verbindungsseite->frm1_btn2_DBankClick(nullptr);
  F()->Verbindungsseite->frm1_lb2_DBanken->ItemIndex =
      F()->Verbindungsseite->frm1_lb2_DBanken->Items->IndexOf(DbName());
  Headless()->Answer(IDNO, "Wollen Sie die aktuelle Verbindung reseten?\r\rAktuelle DB: " + DbName());
  F()->Verbindungsseite->frm1_lb2_DBankenDblClick(nullptr);
  EXPECT_TRUE(F()->Connected());
  // Yes: disconnected and connected again.
  Headless()->Answer(IDYES, "Wollen Sie die aktuelle Verbindung reseten?");
  F()->Verbindungsseite->frm1_lb2_DBankenDblClick(nullptr);
  EXPECT_TRUE(F()->Connected());
  EXPECT_EQ(F()->frm1_sqlConnect1->Params->Values["Database"], DbName());
  // Without a selection only the note.
  F()->Verbindungsseite->frm1_lb2_DBanken->ItemIndex = -1;
  F()->Verbindungsseite->frm1_lb2_DBankenDblClick(nullptr);
  EXPECT_EQ(Headless()->LastBox().Text, "Markieren Sie erst einen gültigen Eintrag.");
}

// Follows a profile from the controls to a file and back, by command line and by dialog. The steps
// build on each other: the file saved first is loaded later, and its values show that the refused
// loads changed nothing.
TEST_F(DbEditorVerbindung, ProfilesSavedLoadedAndRefused) {
  Verbinden();
  F()->frm1_btn2_dbConnect->Click();
  F()->Verbindungsseite->frm1_chk2_Compress->Checked = true;
  F()->Verbindungsseite->frm1_cb2_Hochkomma->ItemIndex = 3;  // "´"
  // The password holds both a "+" and a blank, so the two must stay distinct through scrambling
  // and reading back.
  F()->Verbindungsseite->frm1_ed2_Passwort1->Text = "Prof+il 1";
  F()->Verbindungsseite->frm1_ed2_Passwort2->Text = "Prof+il 1";
  const String datei = F()->zProfilPfad + "test.txt";
  // Both the file choice and the closing of the message are queued before the click, which runs
  // through the dialog and the box in one go.
  Headless()->AnswerFile(datei);
  Headless()->Answer(IDOK, "Profil gesichert");
  F()->Verbindungsseite->frm1_img2_ProfilSichernClick(nullptr);
  EXPECT_EQ(Headless()->Dialogs.back().Title, "Profildaten sichern");
  EXPECT_EQ(Headless()->Dialogs.back().InitialDir, F()->zProfilPfad);
  EXPECT_EQ(Headless()->Dialogs.back().FileName, ZeitStempel(7, "") + " Profil  " + DbName() + ".txt");
  ASSERT_TRUE(FileExists(datei));
  // Only the owner may read and write the file, mode 0600, because it contains the database
  // password.
  EXPECT_EQ(std::filesystem::status(datei).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const Verbindungsprofil gesichert = dbeditor::ProfilLesen(LoadFileData(datei));
  EXPECT_EQ(gesichert.Passwort, "Prof+il 1");
  EXPECT_TRUE(gesichert.Compress);
  EXPECT_EQ(gesichert.Hochkomma, "´");

  // Loaded from the command line: controls set and taken over.
  F()->Verbindungsseite->frm1_chk2_Compress->Checked = false;
  // The controls now differ from the saved file, so the values checked after loading must have
  // come from it.
  F()->Verbindungsseite->frm1_cb2_Hochkomma->ItemIndex = 0;
  F()->zKommandozeile = " -profile=test.txt";
  // Tag 1 makes the click take the name from the command line instead of opening the dialog. The
  // handler sets it back to 0, so it must be set again before each such load.
  F()->Verbindungsseite->frm1_img2_ProfilLaden->Tag = 1;
  F()->Verbindungsseite->frm1_img2_ProfilLadenClick(nullptr);
  EXPECT_EQ(F()->Verbindungsseite->frm1_img2_ProfilLaden->Tag, 0);
  EXPECT_TRUE(F()->oDBCompress);
  EXPECT_EQ(F()->zHochkomma, "´");
  EXPECT_EQ(F()->zDBPasswort, "Prof+il 1");
  EXPECT_NE(Status().find("Profil geladen => " + datei), String::npos);

  // Refused: without the extension, and a name outside the profile folder.
  std::ofstream(dir / "Kunde" / "draussen.txt") << dbeditor::ProfilText(Verbindungsprofil{});
  // Both files exist: test.txt is named without its extension, and draussen.txt has the right type
  // but lies one folder up. The refusal therefore comes from the name and not from a missing file.
  for (const char* zeile : {" -profile=test", " -profile=../draussen.txt"}) {
    F()->zKommandozeile = zeile;
    F()->Verbindungsseite->frm1_img2_ProfilLaden->Tag = 1;
    F()->Verbindungsseite->frm1_img2_ProfilLadenClick(nullptr);
    // Only the fixed start of the message, up to the two line breaks, is compared.
    EXPECT_EQ(Headless()->LastBox().Text.substr(0, 56), "Profildatei nicht gefunden/nicht zulässig (Typ .txt)!?\r\r")
        << zeile;
    EXPECT_TRUE(F()->oDBCompress) << zeile;
  }

  // Through the open dialog: a three-character password fills the controls but is not taken over.
  Verbindungsprofil kurz = gesichert;
  // The copy differs from the accepted profile only in host and password, so the short password
  // alone is the reason for the refusal.
  kurz.Host = "kurz.host";
  kurz.Passwort = "abc";
  // Binary mode writes the \r\n line ends exactly as ProfilText made them.
  std::ofstream(F()->zProfilPfad + "kurz.txt", std::ios::binary) << dbeditor::ProfilText(kurz);
  Headless()->AnswerFile(F()->zProfilPfad + "kurz.txt");
  // Tag is 0 again even after the refused loads, so this click opens the dialog and receives the
  // queued file.
  F()->Verbindungsseite->frm1_img2_ProfilLadenClick(nullptr);
  EXPECT_EQ(String(F()->Verbindungsseite->frm1_ed2_Hostname->Text()), "kurz.host");
  EXPECT_NE(F()->zDBHost, "kurz.host");
  EXPECT_EQ(Headless()->LastBox().Text,
            "Ihre Angaben für das Passwort sind nicht korrekt.\r\rEs müssen mind.4 Zeichen sein.");
}

}  // namespace
