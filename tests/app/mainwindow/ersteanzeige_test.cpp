/*
 * Checks what the main form has done by the end of its first show: folders created, journal lines
 * written, shared objects and lists filled, the start timer armed, command line switches read and
 * stored settings applied. Each test gets a newly created Form1 that is not yet shown, prepares
 * files or controls under prog where it needs them, then triggers the show and compares the form's
 * public fields. The start sequence behind the timer is not run here; the tests look at the state
 * before its first tick.
 */
#include "app/foundation/pipe.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/grids.h"
#include "start_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class StartupTest : public StartTest {
 protected:
  void SetUp() override {
    StartTest::SetUp();
    // Created but not shown, because the settings test must write kunde.ini and set a column count
    // before the show handler reads them.
    Form1 = new TForm1(nullptr);
  }
};

TEST_F(StartupTest, FirstShowSetsTheFoldersAndCreatesThem) {
  Form1->Show();
  // Folder names are appended directly, so prog has to end with a slash.
  const String p = prog;
  EXPECT_EQ(Form1->zProgPfad, p);
  struct Ordner {
    // A reference to the form's own field, so Form1 must outlive the table; the expected path
    // beside it is a copy.
    const String& feld;
    String erwartet;
  };
  const Ordner ordner[] = {
      {Form1->zKundePfad, p + "Kunde/"},
      {Form1->zBackupPfad, p + "Kunde/Backup/"},
      {Form1->zBerichtePfad, p + "Kunde/Berichte/"},
      {Form1->zGeraetePfad, p + "Kunde/Geraete/"},
      {Form1->zGrafikPfad, p + "Kunde/Grafiken/"},
      {Form1->zKonfigPfad, p + "Kunde/Konfiguration/"},
      {Form1->zClientPfad, p + "Kunde/PC-Clienten/"},
      {Form1->zSchrankPfad, p + "Kunde/Schraenke/"},
      {Form1->zVorlagenPfad, p + "Kunde/Vorlagen/"},
      {Form1->zTempPfad, p + "Temp/"},
      {Form1->zUpdatePfad, p + "Update/"},
      {Form1->zUserPfad, p + "User/"},
  };
  for (const Ordner& o : ordner) {
    EXPECT_EQ(o.feld, o.erwartet);
    // Fails for a missing path and also for a plain file of that name; the streamed path tells
    // which row failed.
    EXPECT_TRUE(std::filesystem::is_directory(o.erwartet)) << o.erwartet;
  }
  EXPECT_EQ(Form1->zKundeIni, p + "Kunde/kunde.ini");
  EXPECT_EQ(Form1->zExeName, ExtractFileName(ParamStr(0)));
  // Both start lines go to the journal of the reports folder.
  const std::string journal = Lesen(p + "Kunde/Berichte/Bericht_1_Allgemein.txt");
  // A substring search, so anything else the journal puts around the text does not matter.
  EXPECT_NE(journal.find("Programmstart (Versionen: |1.01.1703|1.00.0610|1.00.0610 BETA|)"), std::string::npos);
  EXPECT_NE(journal.find("Programmstart (Konfiguration: " + p + "Kunde/Konfiguration/)"), std::string::npos);
}

TEST_F(StartupTest, FirstShowPreparesTheSharedStateAndStartsTheTimer) {
  Form1->Show();
  EXPECT_NE(Form1->frm1_sqlConnect1, nullptr);
  EXPECT_NE(Form1->frm1_sqlConnect2, nullptr);
  EXPECT_NE(Form1->frm1_sqlQuery1, nullptr);
  EXPECT_NE(Form1->frm1_sqlQuery2, nullptr);
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
  // ASSERT rather than EXPECT, since the next line dereferences the pointer.
  ASSERT_NE(Form1->frm1_slBenutzer, nullptr);
  EXPECT_EQ(Form1->frm1_slBenutzer->Count, 0);
  ASSERT_NE(Form1->frm1_bmpSchiene, nullptr);
  EXPECT_GT(Form1->frm1_bmpSchiene->Width, 0);
  EXPECT_TRUE(Form1->frm1_bmpSchiene->Transparent);

  EXPECT_EQ(Form1->zObjektEinzahl, "Gerät");
  EXPECT_EQ(Form1->zObjektMehrzahl, "Geräte");
  EXPECT_EQ(Form1->zObjektTabelle, "geraete");
  // Both colour names come back filled with blanks to seven characters, and the blanks count in
  // the comparison. Entry 384 still holds a name while 385 gives an empty string, which fixes
  // where the list ends.
  EXPECT_EQ(DateiPipe(1, 17, Form1->zFarbListe, ""), "clRed  ");
  EXPECT_EQ(DateiPipe(1, 384, Form1->zFarbListe, ""), "clNavy ");
  EXPECT_EQ(DateiPipe(1, 385, Form1->zFarbListe, ""), "");
  EXPECT_EQ(DateiPipe(1, 28, Form1->zTextFarbListe, "!!"), "clRed");
  EXPECT_EQ(Form1->zSchrankOrte, "|");
  EXPECT_EQ(Form1->iSortSpalteS5, 1);
  EXPECT_TRUE(Form1->oSortRichtungG);
  EXPECT_TRUE(Form1->oGestartet);

  // The window waits, disabled with the hourglass, for the start sequence.
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Screen->Cursor, crHourGlass);
  EXPECT_TRUE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Interval, 500u);
  // Together with the enabled timer this shows that no step of the start sequence has run yet.
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Tag, 0);
  EXPECT_TRUE(Headless()->Boxes.empty());
}

TEST_F(StartupTest, SwitchesOfTheCommandLine) {
  struct Fall {
    std::vector<String> args;
    bool debug, noStart;
  };
  // clang-format off
  const Fall faelle[] = {
      {{}, false, false},
      {{"-debug"}, true, false},
      {{"-Debug"}, false, false},
      {{"x-debug"}, false, false},
      {{"-nostart"}, false, true},
      {{"-nostart", "-debug"}, true, true},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SetParamsForTests(f.args);
    // Called directly on the same form for each row, so the switches must be worked out afresh
    // every time: "-debug" sets oDebug, and the following "-Debug" has to bring it back to false.
    // The match is exact, including case, and order does not matter.
    Form1->FormShow(Form1);
    EXPECT_EQ(Form1->oDebug, f.debug) << Form1->zKommandozeile;
    EXPECT_EQ(Form1->oNoStart, f.noStart) << Form1->zKommandozeile;
    EXPECT_EQ(Form1->zKommandozeile, CmdLine());
  }
}

TEST_F(StartupTest, FirstShowAppliesTheSettingsToTheWindow) {
  // The show would create this folder too late; the ini file has to be in place before it.
  std::filesystem::create_directories(prog + "Kunde");
  // A column order too short for the device list, a long enough one for the tenant list, a
  // remembered template, and the window placed off the desktop.
  Schreiben(prog + "Kunde/kunde.ini",
            "[Anzeige]\r\nTabIndGera=|3|1|\r\nStartX=-40\r\nStartY=20\r\nStartB=1200\r\nStartH=800\r\n"
            "[Geräte]\r\nVorlageN=Router.txt\r\n");
  // Gives null for an unknown name as well as for a component of another class; the ASSERT below
  // stops the test in both cases.
  auto item = [](const char* name) { return dynamic_cast<TMenuItem*>(Form1->FindComponent(name)); };
  TMenuItem* ordner = item("frm1_Menu_OrdnerBerichte");
  TMenuItem* letzteN = item("frm1_MenuGeraet_SubLastN");
  TMenuItem* letzteK = item("frm1_MenuGeraet_SubLastK");
  ASSERT_TRUE(ordner && letzteN && letzteK);
  Form1->frm1_grd1_GListe->ColCount = 5;
  Form1->Show();

  // Five columns need the four positions 1 to 4, but the stored |3|1| names only two, so the
  // default order replaces it.
  EXPECT_EQ(Form1->zTabIndGera, "|1|2|3|4|");
  EXPECT_EQ(ordner->Hint, prog + "Kunde/Berichte/");
  EXPECT_TRUE(letzteN->Enabled);
  EXPECT_EQ(letzteN->Hint, "Letzte Vorlage: Router.txt");
  // The ini file holds a value for VorlageN only, so the sibling entry stays disabled.
  EXPECT_FALSE(letzteK->Enabled);
  // The stored StartX of -40 is pulled back to 1, while the width of 1200 is kept.
  EXPECT_EQ(Form1->Left, 1);
  EXPECT_EQ(Form1->Width, 1200);
  // The start panel stands in the middle of the window; the tiles wait grey, three of them hidden.
  EXPECT_EQ(Form1->frm1_panInfoTafel->Left, 1200 / 2 - Form1->frm1_panInfoTafel->Width / 2);
  // Both halves are rounded down separately: a panel 301 high would stand at 400 - 150 = 250,
  // whereas (800 - 301) / 2 gives 249.
  EXPECT_EQ(Form1->frm1_panInfoTafel->Top, 800 / 2 - Form1->frm1_panInfoTafel->Height / 2);
  // Until the first start tick the panel's line tells what the first show did.
  EXPECT_EQ(Form1->frm1_lblInfoText->Caption(), "Lade INI Werte...");
  EXPECT_EQ(Form1->frm1_panGeraete->Color, static_cast<TColor>(0xEEEEEE));
  EXPECT_EQ(Form1->frm1_panGeraete->Font->Color, clSilver);
  EXPECT_FALSE(Form1->frm1_panHilfe->Visible);
  EXPECT_EQ(Form1->frm1_panUpdate->Width, 0);
  EXPECT_EQ(Form1->Color, clWhite);
}

}  // namespace
