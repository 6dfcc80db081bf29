/*
 * Closes Form1 under different conditions and checks files, settings, timers, colours and
 * connection afterwards. The fixture shows Form1 and plants client and temporary files; each test
 * then changes the state it is interested in, ends the program and reads Form1, which outlives its
 * close, or a freshly opened kunde.ini. Two tests go through several cases: one builds a new Form1
 * for its second run, the other keeps one Form1 and ends it in its last case.
 */
#include <memory>
#include <vector>

#include "app/foundation/clienten.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "start_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class ProgramEndTest : public StartTest {
 protected:
  void SetUp() override {
    StartTest::SetUp();
    // Mixed case on purpose: the file names and the journal entry checked below use "pc-lager".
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
    // This file and the one in the subfolder must survive the temp cleaning, which is expected to
    // take bericht.tmp.
    Schreiben(t + "ab");
    std::filesystem::create_directories(t + "unter");
    Schreiben(t + "unter/drin.tmp");
  }
  void TearDown() override {
    // The provider lives outside the fixture and would otherwise carry PC-Lager into later tests.
    SetComputerNameProvider(nullptr);
    StartTest::TearDown();
  }
  // Connects through the socket file in the folder named by VELORIN_TESTDB_DIR, which must be set.
  // With LoginPrompt off, Open asks the user nothing.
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
  std::vector<TTimer*> timer = {Form1->Geraete->frm1_tmr1_GeraWechsel,
                                dynamic_cast<TTimer*>(Form1->FindComponent("frm1_tmrHoehe"))};
  // FindComponent looks the timer up by its name, and a missing component or another type ends as
  // null here, before the loop uses the pointer.
  ASSERT_NE(timer.back(), nullptr);
  // Switched on by hand so that finding them off after Close proves that the end stopped them.
  for (TTimer* t : timer) t->Enabled = true;
  Form1->frm1_panUpdate->Hint = "|6.2.0|";  // an update found while the program ran
  // Any page but the first will do: the check for page 0 after the close would mean nothing if the
  // page were already 0.
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->Close();
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_FALSE(Da(eigene));
  EXPECT_TRUE(Da(fremde));  // another workstation's file stays
  const String t = Form1->zTempPfad;
  EXPECT_FALSE(Da(t + "bericht.tmp"));
  EXPECT_TRUE(Da(t + "ab"));
  EXPECT_TRUE(Da(t + "unter/drin.tmp"));
  EXPECT_EQ(Form1->frm1_sqlConnect1, nullptr);
  EXPECT_EQ(Form1->frm1_sqlQuery1, nullptr);
  EXPECT_EQ(Form1->frm1_slBenutzer, nullptr);
  EXPECT_EQ(Form1->frm1_bmpSchiene, nullptr);
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_FALSE(Form1->frm1_tmrThreadC->Enabled);
  for (TTimer* t : timer) EXPECT_FALSE(t->Enabled) << t->Name();
  for (TPanel* p : {Form1->frm1_panMandant, Form1->frm1_panGeraete, Form1->frm1_panSchraenke, Form1->frm1_panNetze,
                    Form1->frm1_panKonfig, Form1->frm1_panTools, Form1->frm1_panHilfe}) {
    EXPECT_EQ(p->Color, static_cast<TColor>(0xEEEEEE)) << p->Name();
    EXPECT_EQ(p->Font->Color, clSilver) << p->Name();
  }
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 0);
  // The hint set before the close comes back unchanged from the settings file, separators
  // included.
  EXPECT_EQ(TIniFile(Form1->zKundeIni).ReadString("Allgemein", "UpdatePanel", ""), "|6.2.0|");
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
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("Filter", "0", ""), "Switch*");
  EXPECT_EQ(ini.ReadString("Netzwerk", "Konfig", ""), Form1->zKonfigPfad);
}

TEST_F(ProgramEndTest, ColumnWidthsAreTakenFromTheListsOnceTheStartHasAppliedThem) {
  // The client list of another window and the field grid, as their windows create them.
  auto clienten = std::make_unique<TForm>(nullptr);
  // The grid is never handed to Form1. The close gets at its widths all the same, so the names of
  // this form and its grid must stay as they are.
  clienten->Name = "Form16";
  auto* clientListe = new TStringGrid(clienten.get());
  clientListe->Name = "frm16_grd1_Client";
  clientListe->ColCount = 2;
  clientListe->ColWidths[0] = 30;
  clientListe->ColWidths[1] = 40;

  // With startFertig false the stored strings must come back unchanged, although the grids hold
  // other widths. With true the grids win: three columns of 10, 20 and 30 give "|10|20|30|", and
  // the client grid gives "|30|40|".
  const struct {
    bool startFertig;  // false: ended before the start sequence applied the layouts (cancelled login)
    const char* geraete;
    const char* clienten;
  } faelle[] = {
      {false, "|50|60|", "|1|2|"},
      {true, "|10|20|30|", "|30|40|"},
  };
  for (const auto& f : faelle) {
    // Compares addresses: only the first element lies at the start of the array, so the first case
    // uses the Form1 from SetUp and the next one replaces the form that has already been closed.
    if (&f != faelle) {  // the next run of the program
      delete Form1;
      Form1 = new TForm1(nullptr);
      Form1->Show();
    }
    // The info panel stands for the state of the start: still visible means that the layouts have
    // not been applied yet.
    Form1->frm1_panInfoTafel->Visible = !f.startFertig;
    // Differs from the grid widths set below, so the settings file shows which of the two sources
    // was written.
    Form1->zBGeraete = "|50|60|";
    Form1->zBClienten = "|1|2|";
    TStringGrid* liste = Form1->frm1_grd1_GListe;
    liste->ColCount = 3;
    for (int c = 0; c < 3; ++c) liste->ColWidths[c] = 10 * (c + 1);
    Form1->Geraete->frm1_grdGeraet->ColWidths[0] = 180;
    Form1->Close();
    EXPECT_TRUE(Headless()->Boxes.empty());
    TIniFile ini(Form1->zKundeIni);
    EXPECT_EQ(ini.ReadString("Datenbank", "BGeraete", ""), f.geraete) << f.startFertig;
    EXPECT_EQ(ini.ReadString("Clienten", "zBClienten", ""), f.clienten) << f.startFertig;
    // This width is expected from the field grid in both cases, whether or not the start was
    // finished.
    EXPECT_EQ(ini.ReadString("Anzeige", "GeraetColB", ""), "180") << f.startFertig;
  }
}

TEST_F(ProgramEndTest, UnwritableSettingsFileLeavesNoClientFileAndNoOpenConnection) {
  // A folder in place of the file cannot be written, whatever the rights of the user.
  std::filesystem::create_directories(ToSystemPath(Form1->zKundeIni));
  Verbinden();
  // The answer has to wait in the script before Close, since the box appears during that call.
  Headless()->Answer(IDOK, "Ini-Datei kann nicht aktualisiert werden");
  Form1->Close();
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_FALSE(Da(eigene));
  EXPECT_TRUE(Da(fremde));
  EXPECT_EQ(Form1->frm1_sqlConnect1, nullptr);
  EXPECT_EQ(Form1->frm1_slBenutzer, nullptr);
}

// Datei > Beenden asks first; No keeps the program, Yes ends it as the window's close does. While
// another window is in front the command does nothing.
TEST_F(ProgramEndTest, QuitCommandAsksAndEndsOnlyOnYes) {
  // The close disables Form1, and the loop reads Enabled as the sign of an end, so it must begin
  // as true.
  Form1->Enabled = true;  // as after the start
  struct Fall {
    bool vorne;
    int antwort;
    bool endet;
  };
  // The Yes case comes last because it ends Form1 and removes the client file, which the other
  // cases expect to find. An answer of 0 means that no question is scripted.
  for (const Fall& c : {Fall{true, IDNO, false}, Fall{false, 0, false}, Fall{true, IDYES, true}}) {
    SCOPED_TRACE(testing::Message() << c.vorne << " " << c.antwort);
    // Freed at the end of each pass, so the other window is gone before the Yes case needs Form1
    // in front again.
    std::unique_ptr<TForm> anderes;
    if (!c.vorne) {
      anderes = std::make_unique<TForm>(nullptr);
      anderes->Show();
    }
    ASSERT_EQ(Screen->ActiveForm == Form1, c.vorne);
    if (c.antwort) Headless()->Answer(c.antwort, "Wollen Sie das Programm wirklich beenden?");
    Headless()->ClickMenu(Form1->frm1_MenuDatei_Beenden);
    EXPECT_TRUE(Headless()->ScriptDone());
    // Without a question the last box would still be the one from the No case before it.
    if (c.antwort) {
      EXPECT_EQ(Headless()->Boxes.back().Caption, "Sicherheitsabfrage");
    }
    // Own client file and Enabled must agree: after No both are still there, after Yes the file is
    // gone and the form disabled.
    EXPECT_EQ(Da(eigene), !c.endet);
    EXPECT_EQ(Form1->Enabled, !c.endet);
  }
}

}  // namespace
