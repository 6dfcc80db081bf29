// The scanner main window's frame rules: the colour families of menu items and tool buttons, a menu
// item painted on a bitmap under the colour option and its states, the status bar's click targets,
// the smallest window size and the debug switch, and the export of the journal pane.
#include "platform/vcl/core/files.h"
#include "platform/vcl/graphics/bitmap.h"
#include "scanner_fixture.h"

using namespace scanner;

namespace {

TEST_F(ScannerTest, MenuAndButtonColourFamiliesFirstMatchWins) {
  const struct {
    const char* name;
    bool gefunden;
    TColor hinten, schrift;
  } menues[] = {
      {"frm1_MenuKonfig_DB", true, static_cast<TColor>(0xFEEEEE), static_cast<TColor>(0x606060)},
      {"frm1_menuBearbeiten_Suchen", true, static_cast<TColor>(0xEEFFEE), clGreen},
      {"frm1_menuKonfig_OptAllgemein", true, static_cast<TColor>(0xFEEEEE), static_cast<TColor>(0x606060)},
      {"frm1_menuNetz_Telnet", true, static_cast<TColor>(0xFFDDFF), clMaroon},
      {"frm1_menuKX_Aufrufen", true, static_cast<TColor>(0xFFEEDD), clBlue},
      {"frm1_menuZusatz_Reiter4", true, static_cast<TColor>(0xFFDDFF), clMaroon},
      {"frm1_menuZusatz_Reiter6", true, static_cast<TColor>(0xFFEEDD), clMaroon},
      {"frm1_menuZusatz_Reiter5", false, clNone, clMenuText},
      {"frm1_menudatei_beenden", false, clNone, clMenuText},
  };
  for (const auto& m : menues) {
    const MenueFarbe f = MenueFamilie(m.name);
    EXPECT_EQ(f.Gefunden, m.gefunden) << m.name;
    if (m.gefunden) {
      EXPECT_EQ(f.Hintergrund, m.hinten) << m.name;
    }
    EXPECT_EQ(f.Schrift, m.schrift) << m.name;
  }
  const struct {
    const char* name;
    TColor farbe;
  } knoepfe[] = {{"frm1_symScannen", static_cast<TColor>(0xEEFFEE)}, {"frm1_symListe", static_cast<TColor>(0xEEFFEE)},
                 {"frm1_symCMD", static_cast<TColor>(0xFFDDFF)},     {"frm1_symSQL", static_cast<TColor>(0xFFEEDD)},
                 {"frm1_symKonfig", static_cast<TColor>(0xFEEEEE)},  {"frm1_symSchutz", clYellow}};
  for (const auto& k : knoepfe) EXPECT_EQ(KnopfFarbe(k.name, clYellow), k.farbe) << k.name;
}

TEST_F(ScannerTest, AMenuItemIsPaintedInItsFamilyUnderTheColourOption) {
  TBitmap bmp;
  bmp.SetSize(200, 20);
  TMenuItem* telnet = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuNetz_Telnet"));
  ASSERT_NE(telnet, nullptr);
  const struct {
    bool farbig;
    TOwnerDrawState zustand;
    TColor hinten;
  } faelle[] = {{true, {}, static_cast<TColor>(0xFFDDFF)},
                {false, {}, clBtnFace},
                {true, TOwnerDrawState() << odSelected, clSkyBlue}};
  for (const auto& f : faelle) {
    Form1->oMenueFormCol = f.farbig;
    telnet->DrawItem(bmp.Canvas, TRect(0, 0, 200, 20), f.zustand);
    // Right of the symbol column and past the caption's end.
    EXPECT_EQ(ColorToRGB(bmp.Canvas->Pixels[190][3]), ColorToRGB(f.hinten)) << f.farbig;
    // The symbol column's line pair.
    EXPECT_EQ(ColorToRGB(bmp.Canvas->Pixels[19][10]), 0xE0E0E0);
    EXPECT_EQ(ColorToRGB(bmp.Canvas->Pixels[20][10]), 0xFFFFFF);
  }
  // A disabled menu title gets the light grey background.
  Form1->oMenueFormCol = true;
  Form1->frm1_menuPseudo->Enabled = true;
  TMenuItem* titel = Form1->frm1_menuNetz;
  titel->Enabled = false;
  titel->DrawItem(bmp.Canvas, TRect(0, 0, 200, 20), {});
  EXPECT_EQ(ColorToRGB(bmp.Canvas->Pixels[190][3]), 0xEEEEEE);
  titel->Enabled = true;
}

TEST_F(ScannerTest, StatusBarClicksFindTheirPanel) {
  TStatusBar* bar = Form1->frm1_stbStatus;
  const struct {
    int x, panel;
  } faelle[] = {{0, 0},   {250, 0}, {251, 1}, {273, 1}, {274, 2}, {473, 3},
                {548, 4}, {549, 5}, {573, 5}, {574, 6}, {5000, 6}};
  for (const auto& f : faelle) EXPECT_EQ(StatusPanelBei(bar, f.x), f.panel) << f.x;
  // Panel 1 shows the scanner tab, panel 2 the entries; the right button and panel 6 the about box.
  Form1->frm1_stbStatusMouseDown(bar, mbLeft, {}, 260, 5);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 0);
  Form1->frm1_stbStatusMouseDown(bar, mbLeft, {}, 300, 5);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
  for (int x : {10, 600}) {
    Headless()->Answer(IDOK, "Ternwick Zarazuderud   V1.00.0503 BETA");
    Form1->frm1_stbStatusMouseDown(bar, x == 10 ? mbRight : mbLeft, {}, x, 5);
  }
  // Panel 5 saves the database status log and opens it.
  Form1->zTempPfad = Pfad("Temp/");
  std::filesystem::create_directories(dir / "Temp");
  Form1->frm1_stbStatusMouseDown(bar, mbLeft, {}, 560, 5);
  EXPECT_TRUE(FileExists(Pfad("Temp/Datenbank_Status.rtf")));
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.back(), Pfad("Temp/Datenbank_Status.rtf"));
}

TEST_F(ScannerTest, TheEntriesSplitterKeepsTheTreeWiderThan250) {
  for (const auto& [breite, erlaubt] : {std::pair{250, false}, {120, false}, {251, true}, {400, true}}) {
    int neu = breite;
    bool ok = true;
    Form1->zEintraege->frm1_spl2_Splitter->OnCanResize(Form1->zEintraege->frm1_spl2_Splitter, neu, ok);
    EXPECT_EQ(ok, erlaubt) << breite;
  }
  // A drag that the splitter takes widens the tree panel, which the settings keep at the close.
  Form1->zEintraege->frm1_pan2_TreeView->Width = 260;
  EXPECT_TRUE(Form1->zEintraege->frm1_spl2_Splitter->DragBy(40));
  EXPECT_EQ(Form1->zEintraege->frm1_pan2_TreeView->Width, 300);
  EXPECT_FALSE(Form1->zEintraege->frm1_spl2_Splitter->DragBy(-60));
  EXPECT_EQ(Form1->zEintraege->frm1_pan2_TreeView->Width, 300);
}

TEST_F(ScannerTest, TheWindowKeepsItsSmallestSizeAndTheDebugSwitchShowsItsControls) {
  Form1->SetBounds(5, 5, 500, 400);
  Form1->FormResize(Form1);
  EXPECT_GE(Form1->Width, 750);
  EXPECT_GE(Form1->Height, 600);
  EXPECT_FALSE(Form1->frm1_symDebug->Visible);
  Form1->frm1_menuZusatz_AdminDebugClick(nullptr);
  EXPECT_TRUE(Form1->oDebug);
  EXPECT_TRUE(Form1->frm1_symDebug->Visible);
  EXPECT_EQ(Form1->zScanner->frm1_pan1_Info->Width, 47);
  EXPECT_TRUE(Form1->zEintraege->frm1_pan2_Info->Visible);
  // A debug text in the caption goes with the debug mode: the exit question names the program.
  Form1->zProgTitel = "Zarazuderud";
  Form1->Caption = "Suche nach: pc";
  Form1->frm1_menuZusatz_AdminDebugClick(nullptr);
  EXPECT_FALSE(Form1->frm1_symDebug->Visible);
  EXPECT_EQ(Form1->zScanner->frm1_pan1_Info->Width, 247);
  EXPECT_EQ(Form1->Caption(), "Zarazuderud");
  Headless()->Answer(IDNO, "Wollen Sie das Programm >Zarazuderud< wirklich beenden?");
  Form1->frm1_menuDatei_BeendenClick(nullptr);
}

TEST_F(ScannerTest, TheMainProgramLinkFindsTheProgramOrNamesItsPage) {
  Form1->zProgPfad = Pfad("");
  // Missing: the box, then the product page, whatever the mode.
  for (int modus : {0, 1, 2, 10}) {
    Headless()->Answer(IDOK, "kann nicht gefunden werden.");
    Form1->frm1_menuKX_Aufrufen->Tag = modus;
    Form1->frm1_menuKX_AufrufenClick(Form1->frm1_menuKX_Aufrufen);
    EXPECT_EQ(Form1->frm1_menuKX_Aufrufen->Tag, 0);
  }
  // Present beside the scanner: started by its path alone.
  Schreiben(Pfad("Velorin_6"), "#!/bin/sh\n");
  const size_t vorher = launcher->Calls.size();
  Form1->frm1_menuKX_AufrufenClick(Form1->frm1_menuKX_Aufrufen);
  ASSERT_EQ(launcher->Calls.size(), vorher + 1);
  EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{Pfad("Velorin_6")}));
}

// The support mail: subject and body percent-encoded, so a blank, "&", "#", "?", "%" or an umlaut of
// the program title or the version stays inside the body.
TEST_F(ScannerTest, TheSupportMailEncodesItsSubjectAndBody) {
  auto* m = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuHilfe_Email"));
  ASSERT_NE(m, nullptr);
  const struct {
    const char* titel;
    const char* versionen;
    const char* body;
  } faelle[] = {
      {"Zarazuderud", "|1.50.2312|", "Zarazuderud%20%281.50.2312%29"},
      {"Gerät & Co #1?", "|100%|", "Ger%C3%A4t%20%26%20Co%20%231%3F%20%28100%25%29"},
  };
  for (const auto& f : faelle) {
    Form1->zProgTitel = f.titel;
    Form1->zVersionen = f.versionen;
    launcher->Calls.clear();
    m->Click();
    ASSERT_EQ(launcher->Calls.size(), 1u) << f.titel;
    EXPECT_EQ(launcher->Calls[0].Argv.back(), "mailto:support@ternwick.example?subject=%5BIhre%20Anfrage%5D&body=" +
                                                  String(f.body) + "%0A%0AIhre%20Nachricht%20an%20uns%3A%0A%3F")
        << f.titel;
  }
}

// The calculator and the computer's properties start the desktop's counterparts; one that is not
// installed is named in a box.
TEST_F(ScannerTest, TheCalculatorAndTheComputerPropertiesStartTheDesktopsPrograms) {
  const struct {
    const char* punkt;
    const char* programm;
  } faelle[] = {{"frm1_menuZusatz_Rechner", "gnome-calculator"}, {"frm1_menuKonfig_Computer", "hardinfo"}};
  for (const auto& f : faelle) {
    auto* m = dynamic_cast<TMenuItem*>(Form1->FindComponent(f.punkt));
    ASSERT_NE(m, nullptr) << f.punkt;
    launcher->Calls.clear();
    m->Click();
    ASSERT_EQ(launcher->Calls.size(), 1u) << f.punkt;
    EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{f.programm}));
    launcher->Answers.push_back(SpawnResult{});
    Headless()->Answer(IDOK, String("Fehler beim Starten vom Programm!\r\r=>") + f.programm);
    m->Click();
    EXPECT_TRUE(Headless()->ScriptDone()) << f.punkt;
  }
}

// The journal pane's "Exportieren" and a double click into the pane both save it as rich text in
// the temporary folder and hand the file to the viewer.
TEST_F(ScannerTest, TheJournalPaneIsExportedByItsImageAndByADoubleClick) {
  Form1->zTempPfad = Pfad("");
  Form1->zAktBenutzer = "|Anna||" + String(100, '1') + "|||";  // right 55: exports
  const std::filesystem::path datei = dir / "Aktuelles_Logbuch.rtf";
  for (const bool doppelt : {false, true}) {
    SCOPED_TRACE(doppelt ? "double click" : "image");
    std::filesystem::remove(datei);
    Form1->zInformationen->frm1_rtf5_Logbuch->Clear();
    Form1->zInformationen->frm1_rtf5_Logbuch->Lines->Add(doppelt ? "Zeile B" : "Zeile A");
    const size_t vorher = launcher->Calls.size();
    if (doppelt)
      Form1->zInformationen->frm1_rtf5_Logbuch->OnDblClick(Form1->zInformationen->frm1_rtf5_Logbuch);
    else
      Form1->zInformationen->frm1_img5_ExportL->OnClick(Form1->zInformationen->frm1_img5_ExportL);
    ASSERT_TRUE(std::filesystem::exists(datei));
    std::ifstream in(datei, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(doppelt ? "Zeile B" : "Zeile A"), std::string::npos);
    ASSERT_EQ(launcher->Calls.size(), vorher + 1);
    EXPECT_TRUE(std::string(launcher->Calls.back().Argv.back()).ends_with("Aktuelles_Logbuch.rtf"));
  }
}

}  // namespace

namespace {

// The folder commands show their folder in the desktop's file manager; a folder that is not there,
// or a desktop without a file manager (xdg-open ends with "no method available"), is named in a box.
TEST_F(ScannerTest, TheFolderCommandsSayWhenAFolderCannotBeShown) {
  Form1->zProgPfad = Pfad("");
  Form1->zHTMLPfad = Pfad("HTML/");
  auto* programm = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuDatei_Programm"));
  auto* html = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuDatei_OrdHTML"));
  auto* computer = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuDatei_Computer"));
  ASSERT_TRUE(programm && html && computer);
  launcher->Calls.clear();
  programm->Click();
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Pfad("")}));
  // xdg-open ran but found no program for folders (exit code 3).
  launcher->Answers.push_back(SpawnResult{true, false, 3, String()});
  Headless()->Answer(IDOK,
                     "Der Ordner kann nicht angezeigt werden: kein Dateimanager gefunden.\r\rInstallieren Sie "
                     "einen Dateimanager (z.B. pcmanfm) oder öffnen Sie den Ordner selbst.\r\r=> " +
                         Pfad(""));
  programm->Click();
  Application->ProcessMessages();
  EXPECT_TRUE(Headless()->ScriptDone());
  launcher->Answers.push_back(SpawnResult{true, false, 3, String()});
  Headless()->Answer(IDOK, "Der Ordner kann nicht angezeigt werden: kein Dateimanager gefunden.");
  computer->Click();
  Application->ProcessMessages();
  EXPECT_TRUE(Headless()->ScriptDone());
  // A folder that is not there: named, nothing started.
  launcher->Calls.clear();
  Headless()->Answer(IDOK, "Ordner kann nicht gefunden werden!?\r\r=> " + Pfad("HTML/"));
  html->Click();
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_TRUE(launcher->Calls.empty());
}

}  // namespace
