// The updater: its paths, the countdown on the test clock, a good and a broken update with real
// programs in the main program's place, refusals, Esc, and a kill at every step of the replacement.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/updatedatei.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/headless.h"
#include "platform/win/instance.h"
#include "platform/win/process.h"
#include "setup/dateien.h"
#include "setup/update/einspielen.h"
#include "setup/update/updateform.h"
#include "support/kopflos_fixture.h"
#include "support/ohne_root.h"

using namespace updatekx6;

namespace {

namespace fs = std::filesystem;
using setuptest::Lesen;
using setuptest::Schreiben;

// The programs start through the system launcher unless a test records them (Aufzeichnen).
class Updater : public KopflosTest<SystemLauncher> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    TestordnerAnlegen("update", {"lauf"});
    fs::permissions(dir / "lauf", fs::perms::owner_all);
    // Locks of this test's programs live in its own runtime folder.
    ::setenv("XDG_RUNTIME_DIR", (dir / "lauf").c_str(), 1);
    SetProgramFolderForTests(dir.string() + "/");
    now = EncodeDate(2013, 3, 5) + EncodeTime(14, 7, 9, 0);
  }

  void TearDown() override {
    for (pid_t pid : gestartet_) ::kill(pid, SIGKILL);
    if (Form1) {
      delete Form1;
      Form1 = nullptr;
    }
    SetSchrittHakenForTests(nullptr);
    SetProgramFolderForTests("");
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("VELORIN_TEST_MELDUNG");
    fs::permissions(dir, fs::perms::owner_all);
    KopflosTest::TearDown();
  }

  // The old program in the program folder and the update in the update folder.
  void Anlegen(const std::string& alt, const std::string& neu) {
    Schreiben(Ziel(), alt);
    fs::permissions(Ziel(), fs::perms::owner_all);
    Schreiben(Quelle(), neu);
    fs::create_directories(dir / "Kunde");
  }
  void ProgrammeAnlegen(const char* alt, const char* neu) { Anlegen(Lesen(alt), Lesen(neu)); }

  fs::path Ziel() const { return dir / "Velorin_6"; }
  fs::path Quelle() const { return dir / "Update" / "Velorin_6"; }
  std::string Schluessel(const char* key) const {
    return TIniFile(String(dir.string() + "/Kunde/kunde.ini")).ReadString("Kunde", key, "-");
  }

  RecordingLauncher* Aufzeichnen() {
    auto l = std::make_unique<RecordingLauncher>();
    RecordingLauncher* p = l.get();
    SetLauncher(std::move(l));
    return p;
  }

  void Zeigen() {
    Form1 = new TForm1(nullptr);
    Form1->Show();
  }
  void Countdown() { Headless()->AdvanceClock(6000); }

  // A FIFO that a started test program reports its process id into once it holds its lock.
  void MeldungOeffnen() {
    const std::string fifo = (dir / "meldung").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    meldung_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(meldung_, 0);
    ::setenv("VELORIN_TEST_MELDUNG", fifo.c_str(), 1);
  }
  // Waits (at most 20 s, as the updater does) for the next started program to hold its lock.
  pid_t LaeuftNach() {
    pollfd p{meldung_, POLLIN, 0};
    if (::poll(&p, 1, 20000) != 1) return -1;
    char buf[32] = {};
    if (::read(meldung_, buf, sizeof buf - 1) <= 0) return -1;
    const pid_t pid = std::atoi(buf);
    gestartet_.push_back(pid);
    return pid;
  }

  int meldung_ = -1;
  std::vector<pid_t> gestartet_;
};

TEST_F(Updater, PathsFollowTheSettingsFile) {
  struct Fall {
    const char* eintrag;  // nullptr: no [Netzwerk] Update
    std::string quelle;
  } faelle[] = {
      {nullptr, dir.string() + "/Update/Velorin_6"},
      {"", dir.string() + "/Update/Velorin_6"},
      {"/srv/neu/", "/srv/neu/Velorin_6"},
      // Taken unchanged: without its separator the name is glued on.
      {"/srv/neu", "/srv/neuVelorin_6"},
  };
  for (const Fall& f : faelle) {
    fs::remove_all(dir / "Kunde");
    fs::create_directories(dir / "Kunde");
    if (f.eintrag) TIniFile(String(dir.string() + "/Kunde/Kunde.ini")).WriteString("Netzwerk", "Update", f.eintrag);
    const Pfade p = PfadeErmitteln(dir.string());
    EXPECT_EQ(p.quelle, f.quelle) << (f.eintrag ? f.eintrag : "(none)");
    EXPECT_EQ(p.ziel, dir.string() + "/Velorin_6");
  }
}

TEST_F(Updater, CountsDownFiveSecondsAndReplacesAtTheSixthTick) {
  Anlegen("alt", "neu");
  RecordingLauncher* l = Aufzeichnen();
  SingleInstance laeuft("Velorin 6");  // the started program "comes up" at once
  l->Default.Pid = ::getpid();         // as the program started
  Zeigen();
  EXPECT_EQ(Form1->Caption(), "Update - Velorin 6");
  EXPECT_EQ(Form1->frm1_lblQuelle->Caption(), Quelle().string());
  EXPECT_FALSE(Form1->frm1_btnManuell->Visible());
  EXPECT_EQ(Form1->frm1_lblBalken->Caption(), "Abfrage in x Sekunden:");
  for (int s = 4; s >= 0; --s) {
    Headless()->AdvanceClock(1000);
    EXPECT_EQ(Form1->frm1_lblBalken->Caption(), "Einspielen des Updates in " + std::to_string(s) + " Sekunde(n):");
    EXPECT_EQ(Form1->frm1_proBalken->Position(), 5 - s);
    EXPECT_EQ(Lesen(Ziel()), "alt");
  }
  EXPECT_TRUE(l->Calls.empty());
  Headless()->AdvanceClock(1000);
  EXPECT_EQ(Lesen(Ziel()), "neu");
  ASSERT_EQ(l->Calls.size(), 1u);
  EXPECT_EQ(l->Calls[0].Argv, std::vector<String>{Ziel().string()});
  // Confirmed at the next look at the lock.
  Headless()->AdvanceClock(kStartPruefungMs);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_FALSE(fs::exists(Quelle()));
  EXPECT_FALSE(fs::exists(dir / "Update" / "Velorin_6.eingespielt"));
  EXPECT_FALSE(fs::exists(dir / "Velorin_6.alt"));
  EXPECT_EQ(Schluessel("Datum"), "05.03.2013, 14:07:09");
  EXPECT_EQ(Schluessel("Update"), "1");
  EXPECT_TRUE(fs::status(Ziel()).permissions() == (fs::status(Ziel()).permissions() | fs::perms::owner_exec));
  EXPECT_TRUE(Headless()->Boxes.empty());
  laeuft.Release();
}

TEST_F(Updater, GoodUpdateStartsTheNewProgramAndRecordsIt) {
  ProgrammeAnlegen(PROG_ENDE, PROG_SPERRE);
  MeldungOeffnen();
  Zeigen();
  Countdown();
  const pid_t neu = LaeuftNach();
  ASSERT_GT(neu, 0) << "the new program did not come up";
  EXPECT_EQ(Lesen(Ziel()), Lesen(PROG_SPERRE));
  Headless()->AdvanceClock(kStartPruefungMs);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_FALSE(fs::exists(Quelle()));
  EXPECT_FALSE(fs::exists(dir / "Velorin_6.alt"));
  EXPECT_EQ(Schluessel("Update"), "1");
  EXPECT_EQ(Schluessel("Datum"), "05.03.2013, 14:07:09");
}

TEST_F(Updater, BrokenUpdateBringsBackAndStartsTheOldProgram) {
  ProgrammeAnlegen(PROG_SPERRE, PROG_ENDE);
  const std::string alt = Lesen(Ziel());
  MeldungOeffnen();
  Zeigen();
  Countdown();
  EXPECT_EQ(Lesen(Ziel()), Lesen(PROG_ENDE));
  Headless()->AdvanceClock(kStartFristMs - kStartPruefungMs);
  EXPECT_TRUE(Form1->Visible());  // still waiting
  EXPECT_TRUE(Headless()->Boxes.empty());
  Headless()->AdvanceClock(kStartPruefungMs);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_NE(Headless()->Boxes[0].Text.find("Update (EXE) konnte NICHT eingespielt werden?!"), std::string::npos);
  EXPECT_EQ(Lesen(Ziel()), alt);
  EXPECT_GT(LaeuftNach(), 0) << "the old program was not started again";
  EXPECT_EQ(Lesen(Quelle()), Lesen(PROG_ENDE));
  EXPECT_FALSE(fs::exists(dir / "Velorin_6.alt"));
  EXPECT_EQ(Schluessel("Datum"), "-");
  EXPECT_EQ(Schluessel("Update"), "-");
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(Updater, RefusedReplacementRestartsTheOldProgramAndKeepsTheUpdate) {
  struct Fall {
    const char* name;
    std::function<void(const fs::path&)> sperren;
    bool ohneRoot;
  } faelle[] = {
      // Something lies where the copy has to go.
      {"blocked", [](const fs::path& d) { fs::create_directories(d / ".Velorin_6.neu" / "x"); }, false},
      {"read-only folder", [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
       true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Root writes into a read-only folder all the same: that case runs as an unprivileged user.
    auto fall = [&] {
      Headless()->Reset();
      Anlegen("alt", "neu");
      RecordingLauncher* l = Aufzeichnen();
      f.sperren(dir);
      Zeigen();
      Countdown();
      fs::permissions(dir, fs::perms::owner_all);
      ASSERT_EQ(Headless()->Boxes.size(), 1u);
      EXPECT_EQ(Headless()->Boxes[0].Text, "Update (EXE) konnte NICHT eingespielt werden?!\r\rDatei >" +
                                               Quelle().string() +
                                               "<\r\rSollte der nächste Versuch ebenfalls nicht gehen,\r"
                                               "benutzen Sie den Button Abbrechen und löschen Sie den\r"
                                               "Inhalt des Ordners ..\\Update\\");
      EXPECT_EQ(Lesen(Ziel()), "alt");
      EXPECT_EQ(Lesen(Quelle()), "neu");
      ASSERT_EQ(l->Calls.size(), 1u);  // the old program again
      EXPECT_EQ(l->Calls[0].Argv, std::vector<String>{Ziel().string()});
      EXPECT_EQ(Schluessel("Update"), "-");
      EXPECT_FALSE(Form1->Visible());
      delete Form1;
      Form1 = nullptr;
      fs::remove_all(dir / ".Velorin_6.neu");
    };
    if (f.ohneRoot)
      testsupport::AlsNutzer({dir}, fall);
    else
      fall();
  }
}

// The update is checked before it replaces anything: without the installation's key a link or a
// file that others may write is refused, with the key only a verifying signature passes. A refused
// update names its reason, restarts the old program and stays where it is.
TEST_F(Updater, UpdatesThatFailTheCheckAreRefusedWithTheirReason) {
  ASSERT_GE(sodium_init(), 0);
  unsigned char pk[32], sk[64], fremdPk[32], fremdSk[64];
  crypto_sign_keypair(pk, sk);
  crypto_sign_keypair(fremdPk, fremdSk);
  auto signatur = [&](const std::string& text, const unsigned char* schl, const std::string& ort,
                      const std::string& version) {
    const std::string n = updatedatei::Nachricht(ort, version, text);
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(n.data()), n.size(), schl);
    return updatedatei::SignaturText(version, std::string_view(reinterpret_cast<char*>(sig), sizeof sig));
  };
  auto signieren = [&](const std::string& text, const unsigned char* schl, const std::string& ort = "velorin_6",
                       const std::string& version = "1.01.1803") {
    Schreiben(dir / "Update" / "Velorin_6.sig", signatur(text, schl, ort, version));
  };
  auto schluessel = [&](bool mit) {
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, pk, 32);
    if (mit)
      Schreiben(dir / "Updateserver.ini", std::string("[Updateserver]\nSchluessel=") + hex + "\n");
    else
      fs::remove(dir / "Updateserver.ini");
  };
  Schreiben(dir / "woanders", "fremd");
  struct Fall {
    const char* name;
    bool mitSchluessel;
    std::function<void()> vorbereiten;
    const char* grund;  // nullptr: replaced
  } faelle[] = {
      {"link", false,
       [&] {
         fs::remove(Quelle());
         fs::create_symlink(dir / "woanders", Quelle());
       },
       "Link"},
      {"world-writable", false, [&] { fs::permissions(Quelle(), fs::perms(0666)); },
       "für Gruppe oder andere beschreibbar"},
      {"unsigned with a key", true, [] {}, "Signatur fehlt"},
      {"bad signature", true, [&] { signieren("etwas anderes", sk); }, "Signatur ungültig"},
      {"another key", true, [&] { signieren("neu", fremdSk); }, "Signatur ungültig"},
      // A help text signed for its own place, placed as the program.
      {"another place", true, [&] { signieren("neu", sk, "hilfe/hilfethemen_kx6.txt", "06.03.2013"); },
       "Signatur ungültig"},
      {"no version", true, [&] { signieren("neu", sk, "velorin_6", ""); }, "Signatur ohne Version"},
      {"earlier form", true,
       [&] {
         unsigned char sig[crypto_sign_BYTES];
         crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>("neu"), 3, sk);
         Schreiben(dir / "Update" / "Velorin_6.sig", std::string(reinterpret_cast<char*>(sig), sizeof sig));
       },
       "Signatur in alter Form"},
      // The installed program's kept signature names 1.01.1803: an older signed program is refused.
      {"older version", true,
       [&] {
         Schreiben(dir / "Velorin_6.sig", signatur("alt", sk, "velorin_6", "1.01.1803"));
         signieren("neu", sk, "velorin_6", "1.01.1703");
       },
       "ältere Version"},
      {"signed", true, [&] { signieren("neu", sk); }, nullptr},
      {"newer than the kept signature", true,
       [&] {
         Schreiben(dir / "Velorin_6.sig", signatur("alt", sk, "velorin_6", "1.01.1703"));
         signieren("neu", sk);
       },
       nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Headless()->Reset();
    fs::remove_all(dir / "Update");
    fs::remove(dir / "Velorin_6.sig");
    Anlegen("alt", "neu");
    fs::permissions(Quelle(), fs::perms(0644));
    schluessel(f.mitSchluessel);
    f.vorbereiten();
    RecordingLauncher* l = Aufzeichnen();
    Zeigen();
    if (!f.grund) {
      // Under a debugger the replacement counts as done at once.
      Form1->oEntwickler = true;
      Form1->frm1_btnManuellClick(nullptr);
      EXPECT_TRUE(Headless()->Boxes.empty());
      EXPECT_EQ(Lesen(Ziel()), "neu");
      EXPECT_FALSE(fs::exists(Quelle()));
      EXPECT_FALSE(fs::exists(dir / "Update" / "Velorin_6.sig"));
      // The signature now lies beside the program: it names the installed version.
      EXPECT_EQ(Lesen(dir / "Velorin_6.sig"), signatur("neu", sk, "velorin_6", "1.01.1803"));
      EXPECT_EQ(Schluessel("Update"), "1");
    } else {
      Countdown();
      ASSERT_EQ(Headless()->Boxes.size(), 1u);
      const std::string text = Headless()->Boxes[0].Text;
      EXPECT_EQ(text.rfind("Update (EXE) konnte NICHT eingespielt werden?!", 0), 0u) << text;
      EXPECT_EQ(text.substr(text.rfind("\r\r") + 2), std::string("=> ") + f.grund);
      EXPECT_EQ(Form1->frm1_lblBalken->Caption(), std::string("Update abgelehnt: ") + f.grund);
      EXPECT_EQ(Lesen(Ziel()), "alt");
      EXPECT_TRUE(fs::exists(fs::symlink_status(Quelle())));
      ASSERT_EQ(l->Calls.size(), 1u);  // the old program again
      EXPECT_EQ(Schluessel("Update"), "-");
    }
    EXPECT_EQ(Lesen(dir / "woanders"), "fremd");
    delete Form1;
    Form1 = nullptr;
  }
}

// Another copy of Velorin 6 holding the lock is not the new program: the started program ends
// (it finds the lock taken), the update is taken back after the wait and the old program kept.
TEST_F(Updater, AnotherRunningCopyDoesNotConfirmTheUpdate) {
  ProgrammeAnlegen(PROG_ENDE, PROG_SPERRE);
  const std::string alt = Lesen(Ziel());
  SingleInstance andere("Velorin 6");
  ASSERT_TRUE(andere.IsFirst());
  Zeigen();
  Countdown();
  EXPECT_EQ(Lesen(Ziel()), Lesen(PROG_SPERRE));
  Headless()->AdvanceClock(kStartPruefungMs);
  EXPECT_TRUE(Form1->Visible()) << "confirmed by another copy's lock";
  EXPECT_TRUE(fs::exists(dir / "Velorin_6.alt"));
  EXPECT_EQ(Schluessel("Update"), "-");
  Headless()->AdvanceClock(kStartFristMs);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_NE(Headless()->Boxes[0].Text.find("Update (EXE) konnte NICHT eingespielt werden?!"), std::string::npos);
  EXPECT_EQ(Lesen(Ziel()), alt);
  EXPECT_EQ(Lesen(Quelle()), Lesen(PROG_SPERRE));
  EXPECT_EQ(Schluessel("Update"), "-");
  andere.Release();
}

// A Kunde folder that is a link is not followed: its kunde.ini would name another update folder
// and take the record. Nothing is installed, and the refusal names the link.
TEST_F(Updater, ALinkedKundeFolderInstallsNothing) {
  Anlegen("alt", "neu");
  fs::remove_all(dir / "Kunde");
  fs::create_directories(dir / "aussen");
  Schreiben(dir / "aussen" / "kunde.ini", "[Netzwerk]\nUpdate=" + (dir / "boese").string() + "/\n");
  Schreiben(dir / "boese" / "Velorin_6", "boese");
  fs::permissions(dir / "boese" / "Velorin_6", fs::perms(0644));
  const std::string ini = Lesen(dir / "aussen" / "kunde.ini");
  fs::create_directory_symlink(dir / "aussen", dir / "Kunde");
  const Pfade p = PfadeErmitteln(dir.string());
  EXPECT_EQ(p.fehler, "Link im Pfad: " + dir.string() + "/Kunde");
  EXPECT_EQ(p.quelle, Quelle().string());
  RecordingLauncher* l = Aufzeichnen();
  Zeigen();
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text.substr(Headless()->Boxes[0].Text.rfind("\r\r") + 2),
            "=> Link im Pfad: " + dir.string() + "/Kunde");
  Countdown();
  EXPECT_EQ(Lesen(Ziel()), "alt");
  EXPECT_EQ(Lesen(Quelle()), "neu");
  EXPECT_EQ(Lesen(dir / "aussen" / "kunde.ini"), ini);
  ASSERT_EQ(l->Calls.size(), 1u);  // the old program again
  EXPECT_FALSE(Form1->Visible());
  // Asked to confirm all the same, nothing goes through the link.
  Einspielung e;
  Bestaetigen(p, e, Now());
  EXPECT_EQ(Lesen(dir / "aussen" / "kunde.ini"), ini);
}

TEST_F(Updater, EscapeOrAMissingUpdateEndsWithoutChange) {
  // Esc during the countdown.
  Anlegen("alt", "neu");
  RecordingLauncher* l = Aufzeichnen();
  Zeigen();
  Headless()->AdvanceClock(2000);
  EXPECT_TRUE(Headless()->PressKey(Form1, VK_ESCAPE));
  EXPECT_FALSE(Form1->Visible());
  Headless()->AdvanceClock(10000);
  EXPECT_EQ(Lesen(Ziel()), "alt");
  EXPECT_EQ(Lesen(Quelle()), "neu");
  delete Form1;
  Form1 = nullptr;

  // No update waiting: the window closes at once, silently, and nothing starts.
  fs::remove(Quelle());
  Zeigen();
  EXPECT_FALSE(Form1->Visible());
  EXPECT_TRUE(l->Calls.empty());
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_EQ(Schluessel("Update"), "-");
}

TEST_F(Updater, ManualReplacementWithoutSourceSaysSo) {
  Anlegen("alt", "neu");
  Aufzeichnen();
  Zeigen();
  fs::remove(Quelle());
  Form1->frm1_btnManuellClick(nullptr);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Quelldatei (Update) nicht gefunden!?\r\r=>" + Quelle().string());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Lesen(Ziel()), "alt");
}

// Under a debugger "&Manuell" replaces at once and no program is started afterwards.
TEST_F(Updater, DeveloperModeReplacesAtOnceWithoutStart) {
  Anlegen("alt", "neu");
  RecordingLauncher* l = Aufzeichnen();
  Zeigen();
  Form1->oEntwickler = true;  // as when the window is shown under a debugger
  Form1->frm1_btnManuell->Visible = true;
  EXPECT_TRUE(Headless()->Click(Form1->frm1_btnManuell));
  EXPECT_FALSE(Form1->frm1_tmrTimer1->Enabled());
  EXPECT_EQ(Lesen(Ziel()), "neu");
  EXPECT_TRUE(l->Calls.empty());
  EXPECT_EQ(Schluessel("Update"), "1");
  EXPECT_TRUE(Form1->frm1_btnOK->Enabled());
  EXPECT_TRUE(Headless()->Click(Form1->frm1_btnOK));
  EXPECT_TRUE(l->Calls.empty());
  EXPECT_FALSE(Form1->Visible());
}

// The updater is ended at each point of the replacement: a complete program, old or new, lies in
// the main program's place every time, and a later run still brings the update in.
TEST_F(Updater, KilledAtEveryStepLeavesACompleteProgram) {
  const std::string alt(200000, 'a');
  const std::string neu(300000, 'n');
  const Schritt schritte[] = {Schritt::Kopiert,     Schritt::Geprueft,       Schritt::AltBehalten,
                              Schritt::Ersetzt,     Schritt::QuelleBeiseite, Schritt::QuelleGeloescht,
                              Schritt::Eingetragen, Schritt::Zurueck};
  for (Schritt s : schritte) {
    SCOPED_TRACE(static_cast<int>(s));
    fs::remove_all(dir / "Update");
    fs::remove(dir / "Velorin_6.alt");
    Anlegen(alt, neu);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      SetSchrittHakenForTests([s](Schritt jetzt) {
        if (jetzt == s) ::_exit(0);
      });
      const Pfade p = PfadeErmitteln(dir.string());
      Einspielung e;
      if (!Einspielen(p, e)) ::_exit(2);
      if (s == Schritt::Zurueck)
        Zuruecknehmen(e);
      else
        Bestaetigen(p, e, Now());
      ::_exit(1);  // the step was never reached
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::string jetzt = Lesen(Ziel());
    EXPECT_TRUE(jetzt == alt || jetzt == neu) << jetzt.size() << " bytes";
    EXPECT_EQ(::access(Ziel().c_str(), X_OK), 0);
    // When the update is still offered, a new run brings it in.
    if (fs::exists(Quelle())) {
      const Pfade p = PfadeErmitteln(dir.string());
      Einspielung e;
      ASSERT_TRUE(Einspielen(p, e));
      EXPECT_EQ(Lesen(Ziel()), neu);
    }
  }
}

// Velorin_6 hands over by starting "update_kx6" from its folder; the launcher finds Update_KX6.
TEST_F(Updater, RealUpdaterStartsThroughTheSystemLauncher) {
  fs::copy_file(PROG_UPDATER, dir / "Update_KX6");
  Schreiben(Ziel(), "alt");
  SpawnRequest req;
  req.Argv = {dir.string() + "/update_kx6"};
  req.WorkDir = dir.string();
  req.Wait = true;
  req.TimeoutMs = 60000;
  const SpawnResult r = GetLauncher().Spawn(req);
  EXPECT_TRUE(r.Started);
  EXPECT_FALSE(r.TimedOut);
  // Nothing waits in the update folder: it ends at once, without a change.
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(Lesen(Ziel()), "alt");
}

}  // namespace
