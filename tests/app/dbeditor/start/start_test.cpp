// The database editor's start: the command line's options, the settings file read at show and
// written at close, the start timer's page and table options, and the update hand-over.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/programmstart.h"
#include "app/dbeditor/start/startparameter.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/win/instance.h"
#include "support/ohne_root.h"

namespace {

using dbeditor::StartProfil;
using dbeditor::StartSeite;
using dbeditor::StartWert;
using editortest::EditorTest;

TEST(DbEditorStartParameter, PageTableAndProfileValues) {
  // clang-format off
  const struct {
    const char* zeile;
    int seite;
  } seiten[] = {
      {"/opt/x/ternwick_db_editor -showtab=3", 2}, {"p -showtab=8", 7},  {"p -showtab=9", 0},
      {"p -showtab=0", 0},                         {"p -showtab=10", 0}, {"p -showtab=x", 0},
      {"p -showtab= 5 -debug", 4},                 {"p -debug", -1},
  };
  // clang-format on
  for (const auto& c : seiten) EXPECT_EQ(StartSeite(c.zeile), c.seite) << c.zeile;

  // clang-format off
  const struct {
    const char* zeile;
    const char* option;
    const char* wert;
  } werte[] = {
      {"p -table=\"auswahltexte\"", " -table", "auswahltexte"},
      {"p -table=felder -sqlsuche", " -table", "felder"},
      {"p -table=\"meine tabelle\"", " -table", "meine"},  // the value ends at the first blank
      {"p -record=pc0815 -search=x", " -record", "pc0815"},
      {"p -debug", " -table", ""},
  };
  // clang-format on
  for (const auto& c : werte) EXPECT_EQ(StartWert(c.zeile, c.option), c.wert) << c.zeile;

  const struct {
    const char* zeile;
    const char* datei;
  } profile[] = {
      {"p -profile=test.txt -debug", "/k/Profile/test.txt"},
      {"p -profile=\"mein profil.txt\"", "/k/Profile/mein profil.txt"},
      {"p -profile=test", "/k/Profile/test"},  // refused later: not a ".txt"
      {"p -profile=../../etc/passwd.txt", ""},
      {"p -profile=/etc/x.txt", ""},
      {"p -profile=..\\x.txt", ""},
      {"p -profile=", ""},
  };
  for (const auto& c : profile) EXPECT_EQ(StartProfil(c.zeile, "/k/Profile/"), c.datei) << c.zeile;

  // The whole command line in lower case, umlauts included.
  EXPECT_EQ(dbeditor::KommandozeileKlein("P -Table=\xC4nderung"), "p -table=\xE4nderung");
}

class DbEditorStart : public EditorTest {
 protected:
  // A runtime folder of the test's own for the single-copy lock: an editor the user runs on this
  // machine holds the lock in the user's folder.
  void SetUp() override {
    EditorTest::SetUp();
    // Short, for the lock's socket name.
    char vorlage[] = "/tmp/dbed_rt_XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    runtime_ = vorlage;
    const char* alt = std::getenv("XDG_RUNTIME_DIR");
    hatteRuntime_ = alt != nullptr;
    if (alt) alteRuntime_ = alt;
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  }
  void TearDown() override {
    SetParamsForTests({});
    if (hatteRuntime_)
      setenv("XDG_RUNTIME_DIR", alteRuntime_.c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    if (!runtime_.empty()) std::filesystem::remove_all(runtime_);
    EditorTest::TearDown();
  }
  std::string alteRuntime_, runtime_;
  bool hatteRuntime_ = false;
  String Ini() { return dir.string() + "/Kunde/kunde_db_editor.ini"; }
  String Datei() {
    std::ifstream in(Ini(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Start(const std::vector<String>& args = {}) {
    SetParamsForTests(args.empty() ? std::vector<String>{"-"} : args);
    F()->FormShow(nullptr);
  }
  void Schliessen() {
    TCloseAction a = caFree;
    F()->FormClose(nullptr, a);
  }
};

TEST_F(DbEditorStart, WithoutFileDefaultsAreReadAndEveryKeyIsWrittenAtClose) {
  std::filesystem::remove(Ini());
  std::filesystem::remove_all(dir / "Temp");
  Start();
  // A fresh program folder gets its Temp folder at the start: the exports write into it.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Temp"));
  EXPECT_EQ(F()->zDBTreiber, "MySQL");
  EXPECT_EQ(F()->zDBHost, "localhost");
  EXPECT_EQ(F()->zDBName, "Velorin_4");
  EXPECT_EQ(F()->zDBBenutzer, "Kunde");
  EXPECT_EQ(F()->zDBPasswort, DBStandardPasswort());
  EXPECT_EQ(F()->zKollation, "latin1_general_ci");
  EXPECT_TRUE(F()->oPasswort);
  EXPECT_EQ(F()->zSonderAscii, dbeditor::kSonderAsciiStandard);
  EXPECT_EQ(F()->frm1_stbStatus->Panels->Items[3]->Text(), "Version 1.29.2106");
  EXPECT_EQ(F()->frm1_lblBenutzer->Caption(), "Benutzer: Kunde (ID: 1)");
  EXPECT_EQ(F()->frm1_lblOnline->Caption(), "Online seit: " + F()->zStartZeit);
  EXPECT_EQ(F()->frm1_tabReiter->ActivePageIndex, 0);
  EXPECT_TRUE(F()->frm1_tmrConnect->Enabled);
  EXPECT_NE(Status().find("Startparameter CMD => "), String::npos);
  F()->zDBPasswort = "geheim12";
  Schliessen();

  // Every key, in the order written (the window snapped to its least height of 620); the folders in use and the
  // scrambled values checked below.
  String text = Datei();
  const String ordner = dir.string();
  for (size_t p; (p = text.find(ordner)) != String::npos;) text.replace(p, ordner.size(), "<P>");
  TIniFile ini(Ini());
  const String passwort = ini.ReadString("Datenbank", "Passwort", "");
  const String aktuell = ini.ReadString("Benutzer", "Aktuell", "");
  const String golden =
      "[Anzeige]\r\nHTML_Daten=|Arial|2|Small Fonts|1|1|\r\nKoordinaten=1\r\nStartMaxi=1\r\nWordWrap=1\r\n\r\n"
      "[Allgemein]\r\nExportPrg=\r\nExportID=9\r\nDB_Laden=1\r\n\r\n"
      "[Benutzer]\r\nAktuell=" +
      aktuell +
      "\r\nBenuID=0\r\nBenutzerID=0\r\nRahmenS=1\r\nRahmenZ=0\r\nZeileOdd=1\r\n\r\n"
      "[Datenbank]\r\nStartX=5\r\nStartY=5\r\nStartB=900\r\nStartH=620\r\nDatenbank=MySQL\r\nDatabase=localhost\r\n"
      "Bankname=Velorin_4\r\nStartProg=1\r\nCompress=0\r\nLoginManu=0\r\nEncrypted=0\r\nBenutzer=Kunde\r\n"
      "Passwort=" +
      passwort + "\r\nHochkomma=\r\nImportTrenn=|\r\nKollation=latin1_general_ci\r\nKeineTexte=0\r\n" +
      [] {
        String s;
        for (int n = 1; n <= 25; ++n) s += "zBase_CB_" + std::to_string(n) + "=\r\n";
        return s;
      }() +
      "\r\n[Datensatz]\r\nIndex1=1\r\n\r\n[Drucken]\r\nAusdruck=|Small Fonts|7|0|-1|||||\r\n\r\n"
      "[DB_Export]\r\nAnzgLoesch=1\r\nNurDaten=0\r\nImmerTab=1\r\nWordWrap=1\r\n\r\n"
      "[DB_Import]\r\nTabLoeschen=1\r\nTabLeeren=0\r\nKeinDoppelt=1\r\nErrorIgnore=1\r\nWordWrap=1\r\n"
      "AbfrageAuto=0\r\nQuellOrdner=\r\nNotexte=1\r\nImportPause=100\r\n\r\n"
      "[Fields]\r\nRahmenS=1\r\nRahmenZ=0\r\nZeileOdd=1\r\nSortieren=0\r\n\r\n"
      "[Inhalt]\r\nRahmenS=1\r\nRahmenZ=0\r\nZeileOdd=1\r\nGrossKlein=0\r\n\r\n"
      "[Netzwerk]\r\nBerichte=<P>/Kunde/Berichte/\r\nBericht=<P>/Kunde/Berichte/\r\nKonfig=<P>/Kunde/Konfiguration/"
      "\r\n\r\n"
      "[Sicherheit]\r\nPasswort=1\r\n\r\n"
      "[SQL]\r\nSonderAscii= äöüÜÖÄ*~+#;.:?ß!§$%&/´°^<>|\r\nFieldAscii= äöüÜÖÄ*~+#;.:?ß!§$%&/´°^<>|\r\nSQLBefehle=\r\n"
      "ZeilenGrenze=100000\r\nByteGrenze=268435456\r\n";
  EXPECT_EQ(text, golden);

  // The password is scrambled under the key every program of the system reads it with.
  EXPECT_NE(passwort, "geheim12");
  DBEinstellungenLesen(Ini(), "x", CatchErrorZeile());
  EXPECT_EQ(F()->zDBPasswort, "geheim12");
  // The current user scrambled, without password, online since the start.
  ASSERT_FALSE(aktuell.empty());
  EXPECT_NE(aktuell[0], '|');
  const String klar = Codierer(1, kCodiererBenutzer, aktuell);
  EXPECT_EQ(DateiPipe(1, 1, klar, ""), "Kunde");
  EXPECT_EQ(DateiPipe(1, 2, klar, ""), "");
  EXPECT_EQ(DateiPipe(1, 5, klar, ""), F()->zStartZeit);
}

TEST_F(DbEditorStart, StoredValuesSurviveARestartAndOptionsChangeThem) {
  {
    String text = Datei();
    text.insert(text.find("[Datenbank]\r\n") + 13,
                "zBase_CB_3=zeta\r\nzBase_CB_7=alpha\r\nzBase_CB_9=Mitte \r\nzBase_CB_12=beta\r\nStartX=-40\r\n"
                "StartY=99999\r\nStartB=300\r\nStartH=200\r\n");
    std::ofstream out(Ini(), std::ios::binary);
    out << text << "[Netzwerk]\r\nBerichte=/nirgends/\r\n[Allgemein]\r\nExportID=x\r\nDB_Laden=nein\r\n"
        << "[Anzeige]\r\nStartMaxi=0\r\n";
  }
  Start({"-MAX", "-db"});
  // Only the arguments, in lower case: the program's own path is no part of it.
  EXPECT_EQ(F()->zKommandozeile, " -max -db");
  // Non-numbers read as the defaults; a hand-written "Berichte" is not read back.
  EXPECT_EQ(F()->iExportID, 9);
  EXPECT_TRUE(F()->oDBLaden);
  EXPECT_EQ(F()->zBerichtePfad, dir.string() + "/Kunde/Berichte/");
  EXPECT_TRUE(F()->oStartMaxi);
  EXPECT_FALSE(F()->oDBStartProg);
  // The window within the desktop; a stored width of 300 is taken as 600, which the resize then
  // snaps back to the least window of 800 x 620.
  EXPECT_EQ(F()->Left, 1);
  EXPECT_EQ(F()->Top, 1);
  EXPECT_EQ(F()->Width, 800);
  EXPECT_EQ(F()->Height, 620);
  // The history sorted in the Database chooser.
  EXPECT_EQ(String(F()->frm1_cb2_Database->Items->Text), "alpha\r\nbeta\r\nMitte\r\nzeta\r\n");
  Schliessen();

  TIniFile ini(Ini());
  EXPECT_EQ(ini.ReadString("Anzeige", "StartMaxi", ""), "1");
  EXPECT_EQ(ini.ReadString("Datenbank", "StartProg", ""), "0");
  const char* const erwartet[] = {"alpha", "beta", "Mitte", "zeta", ""};
  for (int n = 1; n <= 25; ++n)
    EXPECT_EQ(ini.ReadString("Datenbank", ("zBase_CB_" + std::to_string(n)).c_str(), "?"), erwartet[std::min(n, 5) - 1])
        << n;
  EXPECT_EQ(ini.ReadString("Netzwerk", "Berichte", ""), dir.string() + "/Kunde/Berichte/");
}

TEST_F(DbEditorStart, WindowPlaceIsWrittenOnlyWithKoordinaten) {
  {
    std::ofstream out(Ini(), std::ios::binary | std::ios::app);
    out << "[Anzeige]\r\nKoordinaten=0\r\n";
  }
  Start();
  Schliessen();
  TIniFile ini(Ini());
  EXPECT_EQ(ini.ReadString("Datenbank", "StartX", "fehlt"), "fehlt");
  EXPECT_EQ(ini.ReadString("Anzeige", "Koordinaten", ""), "0");
}

// Scrambled passwords that begin or end with a blank or look quoted are read back whole, by this
// program and by the shared reader of the other programs.
TEST_F(DbEditorStart, EveryPasswordSurvivesTheSettingsFile) {
  Start();
  for (const String pw : {"Konto#4711", "1abc", "abc1", "3xy3", "geheim12"}) {
    F()->zDBPasswort = pw;
    F()->VerbindungSchreiben();
    F()->zDBPasswort.clear();
    DBEinstellungenLesen(Ini(), "x", CatchErrorZeile());
    EXPECT_EQ(F()->zDBPasswort, pw);
  }
  // An ordinary password is written as before, without quotes.
  EXPECT_EQ(TIniFile(Ini()).ReadString("Datenbank", "Passwort", ""), Codierer(2, kCodiererDBPasswort, "geheim12"));
  EXPECT_NE(Datei().find("Passwort=" + Codierer(2, kCodiererDBPasswort, "geheim12") + "\r\n"), String::npos);
}

TEST_F(DbEditorStart, ReadOnlyFileIsWrittenAllTheSame) {
  // Root writes into a read-only file all the same: the case runs as an unprivileged user.
  testsupport::AlsNutzer({dir}, [&] {
    Start();
    std::filesystem::permissions(Ini().c_str(), std::filesystem::perms::owner_read);
    F()->oIGrossKlein = true;
    Schliessen();
    EXPECT_TRUE(TIniFile(Ini()).ReadBool("Inhalt", "GrossKlein", false));
  });
}

// The editor's error switch is [Datenbank] ErrorCatch (default off) whichever read comes last;
// CatchError, which the other programs read (default on), never sets it.
TEST_F(DbEditorStart, TheErrorSwitchIsErrorCatchAtShowAndAtConnect) {
  const struct {
    const char* zeilen;
    bool editor, andere;
  } faelle[] = {
      {"", false, true},
      {"CatchError=1\r\n", false, true},
      {"CatchError=0\r\n", false, false},
      {"ErrorCatch=1\r\n", true, true},
      {"ErrorCatch=1\r\nCatchError=0\r\n", true, false},
  };
  F()->zDBEditorIni = Ini();
  for (const auto& c : faelle) {
    std::ofstream(Ini(), std::ios::binary) << "[Datenbank]\r\nBankname=x\r\n" << c.zeilen;
    F()->oCatchError = !c.editor;
    F()->EinstellungenLesen();
    EXPECT_EQ(F()->oCatchError, c.editor) << c.zeilen;
    F()->oCatchError = !c.editor;
    F()->DatenbankEinstellungenLesen();
    EXPECT_EQ(F()->oCatchError, c.editor) << c.zeilen;
    DBEinstellungenLesen(Ini(), "x", CatchErrorZeile());
    EXPECT_EQ(F()->oCatchError, c.andere) << c.zeilen;
  }
}

TEST_F(DbEditorStart, TimerConnectsAndOpensPageAndTable) {
  const struct {
    std::vector<String> args;
    int seite;
    const char* log;
    const char* tabelle;
  } faelle[] = {
      {{"-showtab=3"}, 2, "Start Reiter gewechselt => 2", ""},
      {{"-showtab=9"}, 0, "Start Reiter gewechselt => 0", ""},
      {{"-table=Adressen"}, 4, "Tabelle laden - OK (0) => adressen", "adressen"},
      {{"-table=\"fehlt\""}, 0, "Tabelle laden - NICHT GEFUNDEN => fehlt", ""},
  };
  for (const auto& c : faelle) {
    Start(c.args);
    // The test folder has neither the options file nor a user file: the start says so.
    Headless()->Answer(IDOK, "Kann Optionsdatei nicht laden");
    Headless()->Answer(IDOK, "Benutzerdaten können nicht geladen werden");
    F()->oStartMaxi = false;
    F()->oPasswort = false;
    F()->frm1_tmrConnectTimer(nullptr);
    EXPECT_FALSE(F()->frm1_tmrConnect->Enabled);
    EXPECT_TRUE(F()->Connected());
    EXPECT_EQ(F()->frm1_stbStatus->Panels->Items[2]->Text(), "1");
    EXPECT_EQ(F()->frm1_stbStatus->Panels->Items[1]->Text(), " Datenbank: " + editortest::DbName());
    EXPECT_EQ(F()->frm1_tabReiter->ActivePageIndex, c.seite) << c.log;
    EXPECT_NE(Status().find(c.log), String::npos) << c.log;
    EXPECT_EQ(String(F()->frm1_pan6_Info->Hint()), c.tabelle);
    if (*c.tabelle) {
      EXPECT_EQ(F()->frm1_grd6_Inhalt->RowCount, 4);  // title and three rows
    }
    F()->frm1_btn2_dbConnect->Click();
    EXPECT_EQ(F()->frm1_stbStatus->Panels->Items[2]->Text(), "0");
    F()->frm1_pan6_Info->Hint = "";
    F()->frm1_tabReiter->ActivePageIndex = 0;
  }
}

// After the table: a record is searched and opened in the record dialog; a search opens the search
// dialog searching at once; the SQL search opens its dialog, with its presets file when asked.
TEST_F(DbEditorStart, TimerOpensRecordSearchAndSqlSearchOnTheTable) {
  const struct {
    std::vector<String> args;
    const char* modal;  // the form shown modally, "" for none
    const char* log;
    int suchdatei;
  } faelle[] = {
      {{"-table=adressen", "-record=ulm"}, "Form2", "Record anzeigen in Tabelle adressen => ulm", -1},
      {{"-table=adressen", "-search=bonn"}, "", "Suchen in Tabelle adressen => bonn", -1},
      {{"-table=adressen", "-sqlsuche"}, "Form7", "Tabelle laden - OK (0) => adressen", 0},
      {{"-table=adressen", "-sqlsuche", "-suchdatei"}, "Form7", "Tabelle laden - OK (0) => adressen", 1},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.log);
    String zeile;
    int tag = -1;
    Headless()->SetModalDriver("Form2", [&](TCustomForm* f) {
      zeile = dbeditor::Form2->frm2_lblRow->Caption();
      f->ModalResult = mrCancel;
    });
    Headless()->SetModalDriver("Form7", [&](TCustomForm* f) {
      tag = dbeditor::Form7->frm7_btn1_SuchFile->Tag;
      f->ModalResult = mrCancel;
    });
    Headless()->ModalForms.clear();
    Start(c.args);
    // The test folder has neither the options file nor a user file: the start says so.
    Headless()->Answer(IDOK, "Kann Optionsdatei nicht laden");
    Headless()->Answer(IDOK, "Benutzerdaten können nicht geladen werden");
    // The record search starts below the selected first row (Ulm's): it reaches it from the top again.
    if (c.args[1] == "-record=ulm") Headless()->Answer(IDYES, "Ende der Daten/Liste ist erreicht.");
    F()->oStartMaxi = false;
    F()->oPasswort = false;
    F()->frm1_tmrConnectTimer(nullptr);
    EXPECT_NE(Status().find(c.log), String::npos);
    ASSERT_EQ(String(F()->frm1_pan6_Info->Hint()), "adressen");
    if (*c.modal) {
      ASSERT_EQ(Headless()->ModalForms.size(), 1u);
      EXPECT_EQ(Headless()->ModalForms[0], c.modal);
    } else {
      EXPECT_TRUE(Headless()->ModalForms.empty());
    }
    if (c.args[1] == "-record=ulm") {
      // The row of Anton (Ulm) in the grid as read.
      ASSERT_FALSE(zeile.empty());
      EXPECT_NE(String(F()->frm1_grd6_Inhalt->Cells[0][StrToInt(zeile)]).find("|Ulm|"), String::npos);
    }
    if (c.args[1] == "-search=bonn") {
      EXPECT_TRUE(dbeditor::Form6->Visible);
      EXPECT_EQ(dbeditor::Form6->frm6_edSuchen->Text(), "bonn");
      dbeditor::Form6->Close();
    }
    EXPECT_EQ(tag, c.suchdatei);
    F()->frm1_btn2_dbConnect->Click();
    F()->frm1_pan6_Info->Hint = "";
    Headless()->ClearModalDriver("Form2");
    Headless()->ClearModalDriver("Form7");
  }
}

TEST_F(DbEditorStart, ASecondCopyIsRefusedWithTheEditorsTextAndWakesTheFirst) {
  SingleInstance erste(dbeditor::kProgTitel);
  ASSERT_TRUE(erste.IsFirst());
  Headless()->Answer(IDOK, "Das Programm ist bereits aktiv. Es kann nicht erneut gestartet werden!");
  EXPECT_EQ(dbeditor::ProgrammStart(), 0);
  EXPECT_TRUE(Headless()->ScriptDone());
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(String(Headless()->Boxes.back().Caption), dbeditor::kProgTitel);
  int geweckt = 0;
  erste.OnActivate = [&] { ++geweckt; };
  erste.PollActivation(1000);
  EXPECT_EQ(geweckt, 1);
}

TEST_F(DbEditorStart, UpdateIsOfferedOnlyWithTheUpdaterBesideTheProgram) {
  const String prog = dir.string() + "/";
  std::filesystem::create_directories(dir / "Update");
  std::ofstream(dir / "Update" / "Ternwick_DB_Editor").put('x');
  // Without the updater: no question.
  EXPECT_FALSE(dbeditor::UpdateAngeboten(prog, "Ternwick_DB_Editor"));
  EXPECT_TRUE(Headless()->Boxes.empty());
  std::ofstream(dir / "Update_Ternwick DB_Editor").put('x');
  Headless()->Answer(IDNO, "Starte Programmupdate für Software");
  EXPECT_FALSE(dbeditor::UpdateAngeboten(prog, "Ternwick_DB_Editor"));
  EXPECT_TRUE(launcher->Calls.empty());
  Headless()->Answer(IDYES, "Starte Programmupdate für Software");
  EXPECT_TRUE(dbeditor::UpdateAngeboten(prog, "Ternwick_DB_Editor"));
  ASSERT_EQ(Headless()->Boxes.size(), 2u);
  EXPECT_EQ(String(Headless()->Boxes.back().Caption), "Updatevorgang");
  EXPECT_EQ(String(Headless()->Boxes.back().Text),
            "Starte Programmupdate für Software >Ternwick_DB_Editor<\r\rWollen Sie das Update jetzt durchführen "
            "(empfohlen)?");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv[0], prog + "Update_Ternwick DB_Editor");
  EXPECT_EQ(launcher->Calls[0].WorkDir, prog);
}

}  // namespace
