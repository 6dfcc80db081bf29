// Whole program runs against the private MariaDB server, as a user starts and ends the program:
// settings files in the program folder, the forms, the start ticks with the login, and the end.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "anmeldung_driver.h"
#include "app/foundation/clienten.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/programmstart.h"
#include "common/passwords.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "start_fixture.h"
#include "support/optionsdatei.h"
#include "support/testdb.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String ProgramRunDb() { return "programrun_" + std::to_string(getpid()); }

class ProgramRunTest : public StartTest {
 protected:
  static void SetUpTestSuite() {
    testdb::CreateDatabase(ProgramRunDb());
    auto d = testdb::RootConnection(ProgramRunDb());
    testdb::Exec(d.get(),
                 "CREATE TABLE felder (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, Bezeichnung VARCHAR(64), "
                 "F1 TEXT, F2 TEXT)");
    testdb::Exec(d.get(), "INSERT INTO felder (Bezeichnung, F1, F2) VALUES ('Geraete_Titel', 'Name', 'Typ')");
    testdb::Exec(d.get(), "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` TEXT)");
  }
  static void TearDownTestSuite() { testdb::DropDatabase(ProgramRunDb()); }

  void SetUp() override {
    StartTest::SetUp();
    SetComputerNameProvider([] { return String("PC-Lager"); });
    std::filesystem::create_directories(prog + "Kunde/Konfiguration");
    std::filesystem::create_directories(prog + "Temp");
    OptionsdateiAnlegen(prog + "Kunde/Konfiguration");
    testdb::EditorIni(prog + "Kunde", ProgramRunDb(), false);
    const String kunde =
        "|Kunde|" + passwords::Hash("geheim1") + "|0" + String(99, '1') + "|01.02.2026, 10:00:00  (So)||";
    Schreiben(prog + "Kunde/Konfiguration/benutzer.ini", Codierer(2, kCodiererBenutzer, kunde) + "\r\n");
    Schreiben(prog + "Temp/alt.tmp");
  }
  void TearDown() override {
    SetComputerNameProvider(nullptr);
    StartTest::TearDown();
  }

  // Runs the program: the login dialog gets the password, the start ticks run, then the user ends
  // the program (when the login has not ended it already).
  void Lauf(
      const String& passwort, const std::function<void()>& beenden = [] { Form1->Close(); }) {
    LoginBeantworten("Kunde", passwort);
    Headless()->SetMainLoopDriver([this, beenden] {
      Headless()->AdvanceClock(500);
      Headless()->AdvanceClock(500);
      waehrend.verbunden = Form1->frm1_sqlConnect1 && Form1->frm1_sqlConnect1->Connected;
      waehrend.clientDatei = Da(Client());
      waehrend.status4 = Form1->frm1_stbStatus->Panels->Items[4]->Text;
      waehrend.titel = Form1->frm1_grd1_GListe->Cells[0][0];
      waehrend.benutzer = Form1->frm1_lblBenutzer->Caption;
      if (Form1->Visible) beenden();
    });
    ASSERT_EQ(ProgrammStart(), 0);
  }
  String Client() const { return prog + "Kunde/Konfiguration/Client_pc-lager.dat"; }
  std::string Journal() const { return Lesen(prog + "Kunde/Berichte/Bericht_1_Allgemein.txt"); }
  static bool Hat(const std::string& text, const String& teil) { return text.find(teil) != std::string::npos; }

  struct {
    bool verbunden = false, clientDatei = false;
    String status4, titel, benutzer;
  } waehrend;
};

TEST_F(ProgramRunTest, LoginWithTheRightPasswordStartsAndTheEndCleansUp) {
  Headless()->FailOnUnexpectedBox = true;
  Lauf("geheim1");

  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_TRUE(waehrend.verbunden);
  EXPECT_TRUE(waehrend.clientDatei);
  EXPECT_EQ(waehrend.status4, "Clienten: 1");
  EXPECT_EQ(waehrend.titel, "1|Name|Typ|");  // the column titles of felder
  EXPECT_EQ(waehrend.benutzer, "Benutzer: Kunde (ID: 1)");

  const std::string journal = Journal();
  EXPECT_TRUE(Hat(journal, "Programmstart (Versionen: "));
  EXPECT_TRUE(Hat(journal, "Programmstart abgeschlossen (Pfad: " + prog + ")"));
  EXPECT_TRUE(Hat(journal, "Programm beendet (PC: "));
  // The end: settings written back with the user but without a password, own client file gone,
  // the temporary folder emptied, the connection closed.
  EXPECT_FALSE(Da(Client()));
  EXPECT_FALSE(Da(prog + "Temp/alt.tmp"));
  TIniFile ini(prog + "Kunde/kunde.ini");
  const String aktuell = BenutzerDatensatz(ini.ReadString("Benutzer", "Aktuell", ""));
  EXPECT_EQ(DateiPipe(1, 1, aktuell, ""), "Kunde");
  EXPECT_EQ(DateiPipe(1, 2, aktuell, ""), "");
  EXPECT_EQ(Form1->frm1_sqlConnect1, nullptr);
}

TEST_F(ProgramRunTest, TermAndIntSignalsEndTheProgramThroughItsNormalEnd) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Headless()->FailOnUnexpectedBox = true;
    // The desktop's logout: the signal arrives while the main loop waits.
    Lauf("geheim1", [signal] {
      ::raise(signal);
      Application->ProcessMessages();
    });
    EXPECT_TRUE(Headless()->Boxes.empty());
    EXPECT_TRUE(Application->Terminated);
    EXPECT_TRUE(Hat(Journal(), "Programm beendet (PC: "));
    EXPECT_FALSE(Da(Client()));
    TIniFile ini(prog + "Kunde/kunde.ini");
    EXPECT_EQ(DateiPipe(1, 1, BenutzerDatensatz(ini.ReadString("Benutzer", "Aktuell", "")), ""), "Kunde");
    // After the run the signals are the system's again.
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    TearDown();
    SetUp();
  }
}

TEST_F(ProgramRunTest, ASignalDuringTheLoginCancelsItAndEndsTheProgramOnce) {
  Headless()->FailOnUnexpectedBox = true;
  Headless()->SetModalDriver("TForm4", [](TCustomForm*) {
    ::raise(SIGTERM);
    Application->ProcessMessages();
  });
  Headless()->SetMainLoopDriver([] {
    Headless()->AdvanceClock(500);
    Headless()->AdvanceClock(500);
    Application->ProcessMessages();
  });
  ASSERT_EQ(ProgrammStart(), 0);
  EXPECT_TRUE(Application->Terminated);
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
  const std::string journal = Journal();
  const size_t erstes = journal.find("Programm beendet (PC: ");
  ASSERT_NE(erstes, std::string::npos);
  EXPECT_EQ(journal.find("Programm beendet (PC: ", erstes + 1), std::string::npos);
  EXPECT_FALSE(Da(Client()));
}

TEST_F(ProgramRunTest, WrongPasswordEndsTheProgramBeforeTheStartIsDone) {
  Headless()->Answer(IDOK, "Angegebenes Passwort ist nicht korrekt!.");
  Lauf("falsch1");

  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_FALSE(Form1->frm1_tmrThreadC->Enabled);
  const std::string journal = Journal();
  EXPECT_FALSE(Hat(journal, "Programmstart abgeschlossen"));
  EXPECT_TRUE(Hat(journal, "Programm beendet (PC: "));
  EXPECT_FALSE(Da(Client()));
  // The remembered user is the one of the last successful login.
  TIniFile ini(prog + "Kunde/kunde.ini");
  EXPECT_EQ(DateiPipe(1, 1, BenutzerDatensatz(ini.ReadString("Benutzer", "Aktuell", "")), ""), "Kunde");
}

// A FIFO in place of a settings file, the user file or a sample file: the program neither hangs
// (holding the single-copy lock) nor reads it; it says which file it skipped and ends normally.
TEST_F(ProgramRunTest, FifosInPlaceOfItsFilesNeitherHangNorStopTheProgram) {
  // With each case the boxes its run shows: the skipped file named, and what follows from it.
  const struct {
    const char* name;
    std::vector<String> fifos;
    std::vector<const char*> boxen;
  } faelle[] = {
      {"kunde.ini",
       {prog + "Kunde/kunde.ini"},
       {"Kunde/kunde.ini ist keine reguläre Datei und wird nicht gelesen",
        "Ini-Datei kann nicht aktualisiert werden: Datei "}},
      {"benutzer.ini",
       {prog + "Kunde/Konfiguration/benutzer.ini"},
       {"Konfiguration/benutzer.ini ist keine reguläre Datei und wird nicht gelesen",
        "Angegebener Benutzer >Kunde< nicht gefunden."}},
      {"database settings and sample file",
       {prog + "Kunde/kunde_db_editor.ini", prog + "Beispieldaten_Geräte.txt"},
       {"Es besteht keine aktive Datenbankverbindung (MySQL).", "Diese Themendatei kann nicht gefunden werden!?",
        "Beispieldaten_Geräte.txt ist keine reguläre Datei und wird nicht gelesen"}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ProgrammFormenFreigeben();
    Headless()->Reset();
    std::vector<std::string> vorher;
    for (const String& f : fall.fifos) {
      vorher.push_back(Lesen(f));
      std::filesystem::remove(ToSystemPath(f));
      ASSERT_EQ(mkfifo(ToSystemPath(f).c_str(), 0600), 0);
    }
    Lauf("geheim1");
    EXPECT_EQ(Headless()->Boxes.size(), fall.boxen.size());
    for (const char* box : fall.boxen) EXPECT_TRUE(Headless()->Boxes.Read(box)) << box;
    for (const String& f : fall.fifos) {
      struct stat st {};
      EXPECT_EQ(lstat(ToSystemPath(f).c_str(), &st), 0);
      EXPECT_TRUE(S_ISFIFO(st.st_mode)) << f;
    }
    for (size_t i = 0; i < fall.fifos.size(); ++i) {
      std::filesystem::remove(ToSystemPath(fall.fifos[i]));
      if (!vorher[i].empty()) Schreiben(fall.fifos[i], vorher[i]);
    }
  }
}

}  // namespace
