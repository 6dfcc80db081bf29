// The login and password dialog driven like a user: user file "benutzer.ini", hashes, older
// clear-text records, the password change beside another workstation, cancel and debug switch.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "anmeldung_driver.h"
#include "app/foundation/clienten.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/anmeldung.h"
#include "common/passwords.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Records as the configuration dialog writes them; rights: Anna may change her password (47),
// Bernd may not.
const String kAnna = "|Anna|alt4711|" + String(46, '0') + "1" + String(53, '0') + "|01.02.2026, 10:00:00  (So)||";
const String kBernd = "|Bernd|geheim|0110|01.02.2026, 10:00:00  (So)||";
const String kClara = "|Clara|abc|1|||";

class LoginTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("login_test");
    Form1->zKonfigPfad = dir.string() + "/";
    Form1->zKundeIni = dir.string() + "/kunde.ini";  // as the start sets it: a program end writes it
    Form1->zVersionen = "|1.01.1703|1.00.0610|";
    Form4 = new TForm4(nullptr);
  }
  void TearDown() override {
    delete Form4;
    Form4 = nullptr;
    FoundationTest::TearDown();
  }

  // Writes the user file (lines scrambled unless `plain`) and loads it into the user list. A
  // program end (a login left without success) frees the list; the next start creates it again.
  void Benutzerdatei(const std::vector<String>& records, const std::vector<bool>& plain = {}) {
    TStringList l;
    for (size_t i = 0; i < records.size(); ++i)
      l.Add(i < plain.size() && plain[i] ? records[i] : Codierer(2, kCodiererBenutzer, records[i]));
    l.SaveToFile(Datei());
    if (!Form1->frm1_slBenutzer) Form1->frm1_slBenutzer = new TStringList;
    Form1->frm1_slBenutzer->LoadFromFile(Datei());
  }
  String Datei() const { return (dir / "benutzer.ini").string(); }
  // The user file as records, unscrambled.
  std::vector<String> DateiRecords() const {
    TStringList l;
    l.LoadFromFile(Datei());
    std::vector<String> out;
    for (int i = 0; i < l.Count; ++i) out.push_back(BenutzerDatensatz(l.Strings[i]));
    return out;
  }
  std::vector<String> RoheZeilen() const {
    TStringList l;
    l.LoadFromFile(Datei());
    std::vector<String> out;
    for (int i = 0; i < l.Count; ++i) out.push_back(l.Strings[i]);
    return out;
  }
  int DateiModus() const {
    struct stat st {};
    stat(Datei().c_str(), &st);
    return st.st_mode & 0777;
  }

  // Shows the dialog in login mode; the driver types name and password and clicks OK, then
  // (when the dialog is still open) clicks Beenden.
  void Anmelden(const String& name, const String& passwort) {
    LoginBeantworten(name, passwort);
    Form4->frm4_btnOK->Tag = 0;
    Form4->ShowModal();
  }
};

TEST_F(LoginTest, CorrectPasswordLogsInAndShowsTheUsersNumber) {
  Benutzerdatei({kBernd, kClara, kAnna});
  Form1->zAktBenutzer = kBernd;
  H()->FailOnUnexpectedBox = true;
  Anmelden("Anna ", "alt4711");

  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, ""), "Anna");
  EXPECT_EQ(DateiPipe(1, 5, Form1->zAktBenutzer, ""), "16.12.2026, 09:05:07  (Mi)");
  EXPECT_EQ(Form1->iAktBenutzer, 2);
  EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(), "Benutzer: Anna (ID: 3)");
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 0);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(Form4->frm4_lbl5->Caption(), "Velorin 6 1.01.1703");
  EXPECT_TRUE(FileExists(Form1->zKonfigPfad + "Client_" + Clienten(0) + ".dat"));
  // The in-memory record holds the hash that replaced the older record's password.
  EXPECT_TRUE(passwords::IsHash(DateiPipe(1, 2, Form1->zAktBenutzer, "")));
  // The dialog stays hidden for the session: the typed password is not kept in it.
  EXPECT_EQ(Form4->frm4_edPasswort1->Text(), "");

  // The label shows the name field of the record found, as stored.
  Benutzerdatei({DateiPipe(2, 1, kAnna, " Anna")});
  Anmelden("Anna", "alt4711");
  EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(), "Benutzer:  Anna (ID: 1)");
}

TEST_F(LoginTest, WrongPasswordUnknownUserOrOtherCaseKeepTheDialogOpen) {
  struct Fall {
    String name, passwort, meldung;
  };
  const Fall faelle[] = {
      {"Anna", "alt4712", "Passwort ist nicht korrekt"},
      {"anna", "alt4711", "Angegebener Benutzer >anna< nicht gefunden."},
      {"Clara", "abc", "Passwort ist nicht korrekt"},  // a stored password under 4 characters never matches
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name + "/" + fall.passwort);
    // Each case is a new program run: Beenden of the case before ended the program.
    Benutzerdatei({kAnna, kClara});
    H()->Reset();
    Form1->frm1_MenuDatei_Beenden->Tag = 0;
    Form1->zAktBenutzer = "|Anna|";
    H()->Answer(IDOK, fall.meldung);
    String nachher;
    H()->SetModalDriver("TForm4", [&](TCustomForm* f) {
      auto* d = static_cast<TForm4*>(f);
      Headless()->Type(d->frm4_edName, fall.name);
      Headless()->Type(d->frm4_edPasswort1, fall.passwort);
      Headless()->Click(d->frm4_btnOK);
      EXPECT_TRUE(d->Visible);
      nachher = d->frm4_edPasswort1->Text;
      Headless()->Click(d->frm4_btnBeenden);
    });
    Form4->ShowModal();
    EXPECT_TRUE(H()->ScriptDone());
    EXPECT_EQ(Form1->iAktBenutzer, -1);
    EXPECT_EQ(Form1->zAktBenutzer, "|Anna|");
    // A wrong password stays in the edit, an unknown user empties it.
    EXPECT_EQ(nachher, fall.name == "anna" ? String() : fall.passwort);
    EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
  }
}

TEST_F(LoginTest, OlderClearTextRecordIsAcceptedOnceAndStoredAsHash) {
  // A mixed file: Clara's line is plain (older installation), Anna's scrambled with her password.
  Benutzerdatei({kClara, kAnna}, {true, false});
  Anmelden("Anna", "alt4711");
  ASSERT_EQ(Form1->iAktBenutzer, 1);

  const auto recs = DateiRecords();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0], kClara);
  const String feld = DateiPipe(1, 2, recs[1], "");
  EXPECT_TRUE(passwords::IsHash(feld));
  EXPECT_TRUE(passwords::Check(feld, "alt4711").Accepted);
  EXPECT_EQ(DateiPipe(2, 2, recs[1], "x"), DateiPipe(2, 2, kAnna, "x"));
  for (const String& z : RoheZeilen()) EXPECT_NE(z[0], '|');
  EXPECT_EQ(DateiModus(), 0600);
  EXPECT_EQ(BenutzerDatensatz(Form1->frm1_slBenutzer->Strings[1]), recs[1]);

  // The stored hash now serves the next login; the clear text is nowhere in the file.
  std::ifstream in(Datei(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str().find("alt4711"), std::string::npos);
  Form1->iAktBenutzer = -1;
  Anmelden("Anna", "alt4711");
  EXPECT_EQ(Form1->iAktBenutzer, 1);
  EXPECT_EQ(DateiRecords()[1], recs[1]);  // a current hash is not rewritten
}

TEST_F(LoginTest, CancelledLoginEndsTheProgramAlsoInDebugMode) {
  Benutzerdatei({kAnna});
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    H()->Reset();
    Form1->oDebug = debug;
    Form1->frm1_MenuDatei_Beenden->Tag = 0;
    if (debug) H()->Answer(IDOK, "Beenden oEnde? 0\r\rMerker Passwort ändern iTag: 0");
    H()->SetModalDriver("TForm4",
                        [](TCustomForm* f) { Headless()->PressKey(static_cast<TForm4*>(f)->frm4_edName, VK_ESCAPE); });
    Form4->ShowModal();
    EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
    EXPECT_TRUE(H()->ScriptDone());
  }
}

TEST_F(LoginTest, PasswordChangeKeepsChangesOfAnotherWorkstation) {
  Benutzerdatei({kAnna, kBernd});
  Anmelden("Anna", "alt4711");
  ASSERT_EQ(Form1->iAktBenutzer, 0);

  // Meanwhile another workstation gives Bernd other rights and adds Dora.
  const String bernd2 = "|Bernd|geheim|0111|02.02.2026, 11:00:00  (Mo)||";
  const String dora = "|Dora|neu1|0|||";
  TStringList andere;
  andere.Add(RoheZeilen()[0]);
  andere.Add(Codierer(2, kCodiererBenutzer, bernd2));
  andere.Add(dora);  // plain: written by an older program
  andere.SaveToFile(Datei());

  String zuBeginn1, zuBeginn2;
  H()->SetModalDriver("TForm4", [&](TCustomForm* f) {
    auto* d = static_cast<TForm4*>(f);
    EXPECT_EQ(d->Caption(), "Passwort ändern");
    EXPECT_FALSE(d->frm4_edName->Enabled);
    zuBeginn1 = d->frm4_edPasswort1->Text;
    zuBeginn2 = d->frm4_edPasswort2->Text;
    Headless()->Type(d->frm4_edPasswort1, "Neu#2026");
    Headless()->Type(d->frm4_edPasswort2, "Neu#2026");
    Headless()->Click(d->frm4_btnOK);
  });
  Form1->frm1_MenuZusatz_PasswortClick(nullptr);

  EXPECT_EQ(zuBeginn1, "");
  EXPECT_EQ(zuBeginn2, "");
  EXPECT_EQ(Form4->frm4_edPasswort1->Text(), "");
  EXPECT_EQ(Form4->frm4_edPasswort2->Text(), "");
  const auto recs = DateiRecords();
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(DateiPipe(1, 1, recs[0], ""), "Anna");
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, recs[0], ""), "Neu#2026").Accepted);
  EXPECT_EQ(recs[1], bernd2);
  EXPECT_EQ(recs[2], dora);
  for (const String& z : RoheZeilen()) EXPECT_NE(z[0], '|');
  EXPECT_EQ(DateiModus(), 0600);
  EXPECT_EQ(DateiPipe(1, 2, Form1->zAktBenutzer, ""), DateiPipe(1, 2, recs[0], ""));
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 0);
  EXPECT_EQ(Form4->frm4_btnOK->Tag, 0);
}

// Two workstations changing passwords at the same moment, each for its own users: every change
// stays (the user file is read, changed and replaced under its lock).
TEST_F(LoginTest, TwoProcessesChangingPasswordsAtOnceLoseNoChange) {
  constexpr int kJe = 40;
  std::vector<String> records;
  for (const char* wer : {"A", "B"})
    for (int i = 0; i < kJe; ++i) records.push_back("|" + String(wer) + std::to_string(i) + "|alt|0|||");
  Benutzerdatei(records);
  auto schreiber = [&](const char* wer) {
    const pid_t pid = fork();
    if (pid == 0) {
      int code = 0;
      try {
        for (int i = 0; i < kJe; ++i) BenutzerDateiSchreiben(String(wer) + std::to_string(i), "neu");
      } catch (...) {
        code = 1;
      }
      _exit(code);
    }
    return pid;
  };
  const pid_t a = schreiber("A"), b = schreiber("B");
  for (const pid_t pid : {a, b}) {
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  int neu = 0;
  for (const String& r : DateiRecords()) neu += DateiPipe(1, 2, r, "") == "neu";
  EXPECT_EQ(neu, 2 * kJe);
  EXPECT_EQ(DateiModus(), 0600);
}

TEST_F(LoginTest, PasswordChangeRefusesDifferingOrShortPasswordsAndMissingRight) {
  Benutzerdatei({kAnna, kBernd});
  const auto vorher = RoheZeilen();
  Form1->zAktBenutzer = kAnna;
  Form1->iAktBenutzer = 0;
  H()->Answer(IDOK, "Passwort ist nicht korrekt");
  H()->Answer(IDOK, "Passwort ist nicht korrekt");
  H()->SetModalDriver("TForm4", [](TCustomForm* f) {
    auto* d = static_cast<TForm4*>(f);
    Headless()->Type(d->frm4_edPasswort1, "Neu#2026");
    Headless()->Type(d->frm4_edPasswort2, "Neu#2027");
    Headless()->Click(d->frm4_btnOK);
    EXPECT_EQ(d->frm4_edPasswort1->Text(), "");
    EXPECT_EQ(d->frm4_edPasswort2->Text(), "");
    Headless()->Type(d->frm4_edPasswort1, "abc");
    Headless()->Type(d->frm4_edPasswort2, "abc");
    Headless()->Click(d->frm4_btnOK);
    Headless()->Click(d->frm4_btnBeenden);
  });
  Form1->frm1_MenuZusatz_PasswortClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(RoheZeilen(), vorher);
  EXPECT_EQ(Form1->zAktBenutzer, kAnna);
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 0);  // a cancelled change ends nothing

  // Bernd lacks right 47: the denial, and the dialog closes at once.
  H()->Reset();
  Form1->zAktBenutzer = kBernd;
  H()->FailOnUnscriptedModal = false;
  H()->Answer(IDOK, "T 47  Mitarbeiter Passwort ändern");
  Form1->frm1_MenuZusatz_PasswortClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_FALSE(Form4->Visible);
  EXPECT_EQ(RoheZeilen(), vorher);
}

TEST_F(LoginTest, FailedSaveShowsAPlainBoxAndKeepsTheNewPasswordInMemoryOnly) {
  Benutzerdatei({kAnna, kBernd});
  Anmelden("Anna", "alt4711");
  ASSERT_EQ(Form1->iAktBenutzer, 0);
  // Meanwhile another workstation removed Anna from the user file.
  TStringList andere;
  andere.Add(Codierer(2, kCodiererBenutzer, kBernd));
  andere.SaveToFile(Datei());
  const auto vorher = RoheZeilen();

  H()->Answer(IDOK, "Anna");
  H()->SetModalDriver("TForm4", [this](TCustomForm* f) {
    auto* d = static_cast<TForm4*>(f);
    Headless()->Type(d->frm4_edPasswort1, "Neu#2026");
    Headless()->Type(d->frm4_edPasswort2, "Neu#2026");
    Headless()->Click(d->frm4_btnOK);
    EXPECT_EQ(H()->LastBox().Caption, "TForm4::frm4_btnOKClick()");
    EXPECT_EQ(H()->LastBox().Flags, MB_OK);
    EXPECT_TRUE(d->Visible);
    Headless()->Click(d->frm4_btnBeenden);
  });
  Form1->frm1_MenuZusatz_PasswortClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(RoheZeilen(), vorher);
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, Form1->zAktBenutzer, ""), "Neu#2026").Accepted);
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 0);
}

TEST_F(LoginTest, CtrlRightClickOnTheInfoLabelSwitchesDebugMode) {
  Benutzerdatei({kAnna});
  H()->Answer(IDOK, "Debugmodus invertieren.");
  H()->Answer(IDOK, "Im Debugmodus können viele Meldungen erscheinen.");
  H()->Answer(IDOK, "Beenden oEnde?");
  H()->SetModalDriver("TForm4", [](TCustomForm* f) {
    auto* d = static_cast<TForm4*>(f);
    Headless()->RightClick(d->frm4_lbl5);  // without Ctrl: nothing
    Headless()->RightClick(d->frm4_lbl5, -1, -1, TShiftState{ssCtrl});
    Headless()->Click(d->frm4_btnBeenden);
  });
  Form4->ShowModal();
  EXPECT_TRUE(Form1->oDebug);
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
