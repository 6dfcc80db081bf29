// The start timer against the private MariaDB server and without a server: connection, client
// count, column layouts from kunde.ini and felder, the warning and the sample devices without a
// database, deferred actions by tag.
#include <gtest/gtest.h>
#include <unistd.h>
#include "support/optionsdatei.h"
#include "support/testdb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <type_traits>
#include <vector>

#include "anmeldung_driver.h"
#include "app/foundation/clienten.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/konfiguration.h"
#include "app/reports/journal.h"
#include "common/passwords.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

namespace fs = std::filesystem;

String StartSequenceDb() { return "start_seq_" + std::to_string(getpid()); }

std::unique_ptr<TSQLConnection> StartSequenceRoot(bool useDb = true) {
  return testdb::RootConnection(useDb ? StartSequenceDb() : "");
}

using testdb::Exec;

const String kKunde = "|Kunde|" + passwords::Hash("kunde1") + "|0" + String(99, '1') + "|01.02.2026, 10:00:00  (So)||";

void Schreibe(const fs::path& p, const String& text) {
  std::ofstream o(p, std::ios::binary);
  o << text;
}

class StartSequenceTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(StartSequenceDb()); }
  static void TearDownTestSuite() { testdb::DropDatabase(StartSequenceDb()); }

  void SetUp() override {
    FoundationTest::SetUp();
    Form3 = new TForm3(nullptr);  // the configuration dialog's loaders run at start
    SetComputerNameProvider([] { return String("PC-START"); });
    TestordnerAnlegen("start_seq", {"Kunde/Konfiguration"});
    OptionsdateiAnlegen((dir / "Kunde" / "Konfiguration").string());
    const String prog = dir.string() + "/";
    Form1->zProgPfad = prog;
    Form1->zKonfigPfad = prog + "Kunde/Konfiguration/";
    Form1->zTempPfad = prog;
    Form1->zKundeIni = prog + "Kunde/kunde.ini";
    Form1->zBerichtePfad = prog;
    Schreibe(dir / "Kunde" / "kunde.ini",
             "[Datenbank]\r\nTGeraete=|Ini-Name|Ini-Typ|\r\nBGeraete=|50|60|70|\r\nTMandant=|Ini-Mandant|\r\n"
             "BMandant=|33|\r\n");
    Form1->frm1_grd1_GListe->ColCount = 3;
    // The user remembered in kunde.ini and the user file that holds it.
    Schreibe(dir / "Kunde" / "Konfiguration" / "benutzer.ini", Codierer(2, kCodiererBenutzer, kKunde) + "\r\n");
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";

    auto c = StartSequenceRoot();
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
    SetComputerNameProvider(nullptr);
    delete Form3;
    Form3 = nullptr;
    FoundationTest::TearDown();
  }

  void MitServer() { testdb::EditorIni(dir / "Kunde", StartSequenceDb(), false); }
  void OhneServer() {
    Schreibe(dir / "Kunde" / "kunde_db_editor.ini", "[Datenbank]\r\nDatabase=" + dir.string() +
                                                        "/kein.sock\r\nBankname=" + StartSequenceDb() +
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
};

TEST_F(StartSequenceTest, FullStartConnectsCountsClientsAndTakesLayoutsFromFelder) {
  MitServer();
  H()->FailOnUnexpectedBox = true;
  Starten();

  EXPECT_TRUE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Panel(5), "0");
  EXPECT_EQ(Panel(4), "Clienten: 1");
  EXPECT_TRUE(fs::exists(dir / "Kunde" / "Konfiguration" / "Client_pc-start.dat"));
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

TEST_F(StartSequenceTest, StartWithoutServerWarnsOnceAndLoadsTheSampleDevices) {
  OhneServer();
  const fs::path muster = fs::path(VELORIN_FIXTURES) / ".." / ".." / "data" / ToSystemPath("Beispieldaten_Geräte.txt");
  ASSERT_TRUE(fs::exists(muster));
  fs::copy_file(muster, dir / ToSystemPath("Beispieldaten_Geräte.txt"));
  Starten();

  EXPECT_EQ(Panel(5), "1");
  EXPECT_TRUE(Form1->oCatchError);
  // The warning, then the MySQL help opens (its missing topics file is reported); the failed
  // connect shows no box.
  ASSERT_EQ(H()->Boxes.size(), 2u);
  EXPECT_NE(H()->Boxes[1].Text.find("Diese Themendatei kann nicht gefunden werden"), String::npos);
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

TEST_F(StartSequenceTest, NoStartWithoutServerShowsNoWarning) {
  OhneServer();
  Form1->oNoStart = true;
  Starten();
  EXPECT_TRUE(H()->Boxes.empty());
  EXPECT_FALSE(Form1->frm1_panInfoTafel->Visible);
}

TEST_F(StartSequenceTest, TimerIsOffAndTheCursorBusyWhileATickRuns) {
  MitServer();
  bool anWaehrend = true;
  TCursor cursorWaehrend = crDefault;
  // Clienten asks for the computer name in the middle of the first tick (first ask: its
  // registration, before the listing of the workstations resets the cursor).
  bool gefragt = false;
  SetComputerNameProvider([&] {
    if (!gefragt) {
      anWaehrend = Form1->frm1_tmrPrgStart->Enabled;
      cursorWaehrend = Screen->Cursor;
    }
    gefragt = true;
    return String("PC-START");
  });
  Form1->frm1_tmrPrgStart->Enabled = true;
  H()->AdvanceClock(500);
  EXPECT_FALSE(anWaehrend);
  EXPECT_EQ(cursorWaehrend, crHourGlass);
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(StartSequenceTest, DeferredTag100ReadsTheTenantLayoutsAndSchedulesTag1) {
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

TEST_F(StartSequenceTest, UnknownTagOnlyTogglesTheCursor) {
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

// ---- Login and user look-up at the start ----------------------------------------------------------

class StartLoginTest : public StartSequenceTest {
 protected:
  void SetUp() override {
    StartSequenceTest::SetUp();
    Form4 = new TForm4(nullptr);
    Form1->oPasswort = true;
  }
  void TearDown() override {
    delete Form4;
    Form4 = nullptr;
    StartSequenceTest::TearDown();
  }
  String Journal() {
    std::ifstream in(dir / ToSystemPath(BerichtDatei(1)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(StartLoginTest, RightPasswordFinishesTheStartUnderTheUsersRights) {
  MitServer();
  Form1->oDebug = true;  // debug mode does not skip the login
  Form1->frm1_MenuZusatz_Debug->Tag = 1;
  int anmeldungen = 0;
  H()->SetModalDriver("TForm4", [&](TCustomForm* f) {
    ++anmeldungen;
    auto* d = static_cast<TForm4*>(f);
    Headless()->Type(d->frm4_edName, "Kunde");
    Headless()->Type(d->frm4_edPasswort1, "kunde1");
    Headless()->Click(d->frm4_btnOK);
  });
  // Debug mode shows its record boxes; each is acknowledged.
  H()->FailOnUnexpectedBox = false;
  Starten();

  EXPECT_EQ(anmeldungen, 1);
  EXPECT_EQ(Form1->iAktBenutzer, 0);
  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, ""), "Kunde");
  EXPECT_EQ(DateiPipe(1, 3, Form1->zAktBenutzer, ""), "0" + String(99, '1'));
  EXPECT_TRUE(Form1->oDebug);
  EXPECT_NE(Journal().find("Programmstart abgeschlossen (Pfad: " + Form1->zProgPfad + ")"), std::string::npos);
  EXPECT_TRUE(Form1->frm1_tmrThreadC->Enabled);
  EXPECT_FALSE(Form1->frm1_panInfoTafel->Visible);
  EXPECT_TRUE(Form1->Enabled);
  // The tiles have their own colours once the start is over.
  EXPECT_EQ(Form1->frm1_panGeraete->Color, RGB(238, 255, 238));
  EXPECT_EQ(Form1->frm1_panHilfe->Font->Color, RGB(208, 128, 64));
  EXPECT_TRUE(Form1->frm1_panHilfe->Visible);
  EXPECT_TRUE(Form1->frm1_panKonfig->Visible);
  EXPECT_EQ(Form1->frm1_panUpdate->Width, 267);
  // The debug boxes name the user's record with its password masked.
  bool benutzerbox = false;
  for (const vcl::RecordedBox& b : H()->Boxes) {
    if (b.Text.rfind("Gefundene Benutzerdaten:", 0) != 0) continue;
    benutzerbox = true;
    EXPECT_NE(b.Text.find("|Kunde|****|"), String::npos) << b.Text;
  }
  EXPECT_TRUE(benutzerbox);
  // Debug mode reports each step of the start in a box.
  for (const char* schritt :
       {"Übergabeparameter DB:", "Lade Mandanteninfos zDataD:", "Zu markierende User: Kunde",
        "Tabelle zTable: auswahltexte", "Tabelle zTable: berichte", "Index übergeben: 0",
        "Gefundene Benutzerdaten:", "Übergebe neue Benutzerdaten:", "Beenden oEnde? -1", "Funktionen::DatenAktuell (1)",
        "Zubehör:", "Funktionen::SchlossFunktionen", "Schrank laden: Step 3", "Schrank laden: Step 4",
        "Schrank laden: Step 5", "frm1_btnS1_Aktuell::Grid befüllen", "frm1_btnS1_Aktuell::Schrankpläne aktualisieren",
        "Funktionen::Grafiken:", "Index iInd: 0"})
    EXPECT_TRUE(H()->Boxes.Read(schritt)) << schritt;
}

TEST_F(StartLoginTest, WrongPasswordThenBeendenEndsTheStartWithoutItsJournalLine) {
  MitServer();
  H()->Answer(IDOK, "Passwort ist nicht korrekt");
  LoginBeantworten("Kunde", "falsch");
  Form1->frm1_tmrPrgStart->Enabled = true;
  H()->AdvanceClock(500);

  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_FALSE(Form1->frm1_tmrThreadC->Enabled);
  EXPECT_EQ(Journal().find("Programmstart abgeschlossen"), std::string::npos);
  // Nothing of the later steps ran: the layouts of kunde.ini were not read.
  EXPECT_EQ(Form1->zTGeraete, "");
}

TEST_F(StartLoginTest, WithoutPasswordOptionTheRememberedUserIsTakenFromTheList) {
  OhneServer();
  Form1->oPasswort = false;
  Form1->oNoStart = true;
  H()->FailOnUnexpectedBox = true;
  Starten();
  EXPECT_EQ(Form1->iAktBenutzer, 0);
  EXPECT_EQ(DateiPipe(1, 5, Form1->zAktBenutzer, ""), "16.12.2026, 09:05:07  (Mi)");
  EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(), "Benutzer: Kunde (ID: 1)");
  // "-nostart": no lists, but the journal line and the thread timer.
  EXPECT_NE(Journal().find("Programmstart abgeschlossen"), std::string::npos);
  EXPECT_TRUE(Form1->frm1_tmrThreadC->Enabled);
}

TEST_F(StartLoginTest, MissingUserFileGivesTheDefaultUsersAndAnUnknownUserMustLogIn) {
  OhneServer();
  Form1->oPasswort = false;
  Form1->oNoStart = true;
  fs::remove(dir / "Kunde" / "Konfiguration" / "benutzer.ini");
  Form1->zAktBenutzer = "|Gast||1111||";
  H()->Answer(IDOK, "Es werden Standardbenutzer angelegt (Admin/Kunde).");
  H()->Answer(IDOK, "Benutzer >Gast< nicht gefunden.");
  LoginBeantworten("Admin", "2847");
  Starten();

  EXPECT_TRUE(H()->ScriptDone());
  ASSERT_EQ(Form1->frm1_slBenutzer->Count, 2);
  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, ""), "Admin");
  EXPECT_EQ(Form1->iAktBenutzer, 0);
  EXPECT_TRUE(Sicherheit(1, 1, ""));
  // The default password was replaced by a hash when it was used.
  EXPECT_TRUE(passwords::IsHash(DateiPipe(1, 2, Form1->zAktBenutzer, "")));
}

// The initial passwords are settings of the installation: with its own in kunde.ini the built-in
// one no longer opens the administrator's account.
TEST_F(StartLoginTest, TheDefaultUsersTakeTheirPasswordsFromTheSettings) {
  OhneServer();
  Form1->oPasswort = false;
  Form1->oNoStart = true;
  fs::remove(dir / "Kunde" / "Konfiguration" / "benutzer.ini");
  TIniFile(Form1->zKundeIni).WriteString("Benutzer", "StandardpasswortAdmin", "Anfang-7319");
  Form1->zAktBenutzer = "|Gast||1111||";
  H()->Answer(IDOK, "Es werden Standardbenutzer angelegt (Admin/Kunde).");
  H()->Answer(IDOK, "Benutzer >Gast< nicht gefunden.");
  LoginBeantworten("Admin", "Anfang-7319");
  Starten();

  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, ""), "Admin");
  EXPECT_TRUE(Sicherheit(1, 1, ""));
  // The other keeps the built-in one.
  EXPECT_EQ(DateiPipe(1, 2, Form1->frm1_slBenutzer->Strings[1], ""), "5183");
}

// ---- Deferred actions -------------------------------------------------------------------------------

class DeferredTest : public StartSequenceTest {
 protected:
  void Planen(int tag) {
    Form1->frm1_tmrPrgStart->Tag = tag;
    Form1->frm1_tmrPrgStart->Enabled = true;
    H()->AdvanceClock(Form1->frm1_tmrPrgStart->Interval);
  }
  template <class T>
  T* Neu(const char* name) {
    if (auto* da = dynamic_cast<T*>(Form1->FindComponent(name))) return da;  // the device tab's own
    T* c = new T(Form1);
    c->Name = name;
    if constexpr (std::is_base_of_v<TControl, T>) c->Parent = Form1;
    return c;
  }
};

TEST_F(DeferredTest, Tag21ShowsTheSelectedRackFreshFromTheDatabase) {
  MitServer();
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_EQ(Panel(5), "0");
  auto c = StartSequenceRoot();
  Exec(c.get(), "DROP TABLE IF EXISTS schraenke");
  Exec(c.get(),
       "CREATE TABLE schraenke (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_SCHRANKNAME` TEXT, `02_ORT` TEXT)");
  Exec(c.get(),
       "INSERT INTO schraenke (`01_SCHRANKNAME`, `02_ORT`) VALUES ('R\\'1\\\\', 'USV_Notstrom Keller'), ('R2', 'x')");

  auto* auswahl = Neu<TStringGrid>("frm1_grdS_Auswahl");
  auswahl->RowCount = 3;
  auswahl->Cells[0][1] = "|R'1\\|alt|";
  auswahl->Cells[0][2] = "||leer|";
  auto* daten = Neu<TStringGrid>("frm1_grdS2_Schrank");
  daten->ColCount = 2;
  auto* titel = Neu<TLabel>("frm1_lblSchrank");
  int plaene = 0;
  Neu<TButton>("frm1_btnS_SchrDaten")->OnClick = [&](TObject*) { ++plaene; };

  struct Fall {
    int zeile;
    bool ausDB;
    String erwartet;
    int plaene;
  };
  // clang-format off
  const Fall faelle[] = {
      {0, true, "", 0},                         // the header row: nothing
      {2, true, "", 0},                         // an empty name: nothing
      {1, false, "|R'1\\|alt|", 1},             // without the option the list's record is shown
      {1, true, "|R'1\\|USV-Notstrom Keller|", 2},  // fresh from the table, with the name escaped
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    auswahl->Row = f.zeile;
    Form1->oSAktAusDB = f.ausDB;
    Planen(21);
    EXPECT_EQ(daten->Cells[1][0], f.erwartet);
    EXPECT_EQ(plaene, f.plaene);
  }
  EXPECT_EQ(auswahl->Cells[0][1], "|R'1\\|USV-Notstrom Keller|");
  EXPECT_EQ(titel->Caption(), "R'1\\");
}

TEST_F(DeferredTest, TaggedActionsRunTheirHandlersOnlyWhenTheyApply) {
  int gespeichert = 0, editor = 0;
  auto item = [](const char* name) { return dynamic_cast<TMenuItem*>(Form1->FindComponent(name)); };
  item("frm1_MenuGeraet_Eintragen")->OnClick = [&](TObject*) { ++gespeichert; };
  item("frm1_MenuSchrank_Editor")->OnClick = [&](TObject*) { ++editor; };
  Form1->oAutoAendG = false;
  Planen(50);
  EXPECT_EQ(gespeichert, 0);
  Form1->oAutoAendG = true;
  Planen(50);
  EXPECT_EQ(gespeichert, 1);
  Planen(3);
  EXPECT_EQ(editor, 1);

  // Tag 30 scrolls the device tab's rack view to the row held by the label's Tag.
  auto* ansicht = Neu<TStringGrid>("frm1_grd3_Schrank");
  ansicht->RowCount = 60;
  ansicht->SetBounds(0, 0, 100, 100);
  Neu<TLabel>("frm1_lbl3_8")->Tag = 40;
  Planen(30);
  EXPECT_EQ(ansicht->TopRow, 40);
  EXPECT_TRUE(ansicht->Visible);
}

TEST_F(DeferredTest, PanelWidthsAreClampedAtTheEndOfTheStart) {
  OhneServer();
  Form1->oNoStart = true;
  Planen(1);  // the first end of the start lays the window out
  const int w = Form1->frm1_tabG_Geraete->Width;
  ASSERT_GT(w - 20, 181);
  struct Fall {
    int gg, gs, sc;
    int erwartetGG, erwartetGS, erwartetSC;
  };
  const Fall faelle[] = {
      {100, 100, 100, 320, 180, 325},
      {320, w - 19, 330, 320, 180, 330},  // wider than the tab minus 20: back to 180, not to the widest
      {320, w - 20, 330, 320, w - 20, 330},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gs);
    Form1->iSplGG = f.gg;
    Form1->iSplGS = f.gs;
    Form1->iSplSc = f.sc;
    Planen(1);
    EXPECT_EQ(Form1->iSplGG, f.erwartetGG);
    EXPECT_EQ(Form1->iSplGS, f.erwartetGS);
    EXPECT_EQ(Form1->iSplSc, f.erwartetSC);
    EXPECT_EQ(Form1->frm1_panG_Liste->Width, f.erwartetGS);
  }
}

TEST_F(DeferredTest, FirstTickReachesThePagesByNameAndStopsAtAFailingStep) {
  MitServer();
  std::vector<String> ablauf;
  // Option lists of later pages take part in the order of the start, each with Tag 99.
  for (const char* name : {"frm1_chkS5_ListeOpts", "frm1_chkM1_ListeOpts"}) {
    auto* liste = Neu<TCheckListBox>(name);
    liste->OnClickCheck = [&ablauf, liste](TObject*) { ablauf.push_back(liste->Name() + ":" + IntToStr(liste->Tag)); };
  }
  auto* gaeste = Neu<TButton>("frm1_btnM3_Aktuell");
  gaeste->OnClick = [&](TObject*) {
    ablauf.push_back("M3:" + IntToStr(gaeste->Tag));
    throw Exception("Mandantenliste nicht lesbar");
  };
  H()->Answer(IDOK, "Mandantenliste nicht lesbar");
  Form1->frm1_tmrPrgStart->Enabled = true;
  H()->AdvanceClock(500);

  EXPECT_EQ(ablauf, (std::vector<String>{"frm1_chkM1_ListeOpts:99", "frm1_chkS5_ListeOpts:99", "M3:2"}));
  ASSERT_TRUE(H()->ScriptDone());
  EXPECT_EQ(H()->Boxes.back().Caption, "TForm1::frm1_tmrPrgStart()");
  EXPECT_EQ(H()->Boxes.back().Icon, vcl::BoxIcon::Error);
  // The steps after the failure did not run and nothing is scheduled.
  EXPECT_EQ(Form1->zTGeraete, "");
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_EQ(Screen->Cursor, crDefault);
}

}  // namespace
