// The main menu, tool bar and pop-ups of the database editor: the date ranges across year ends, every
// menu command (pages, dialogs, the copy of the display, outside programs through the launcher), the
// date and time items on the SQL search dialog's fields, and the menu colours.
#include "app/dbeditor/menues.h"

#include <functional>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/seiten/verbindungsseite.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"

#include "app/foundation/neu.h"
#include "editor_fixture.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

using editortest::DbName;
using editortest::EditorTest;

// Each case gives a day, the number of a range and the first and last day expected as text. Most
// cases lie near a year end, where a week or the previous month takes its start or end from
// another year.
TEST(DbEditorMenues, DateRangesFollowIsoWeeksMonthsAndYears) {
  const struct {
    int j, m, t, bereich;
    const char* von;
    const char* bis;
  } faelle[] = {
      {2024, 12, 31, 5, "2024-12-30", "2025-01-05"}, {2024, 12, 31, 10, "2024-12-23", "2024-12-29"},
      {2021, 1, 1, 5, "2020-12-28", "2021-01-03"},   {2021, 1, 1, 10, "2020-12-21", "2020-12-27"},
      {2025, 1, 15, 11, "2024-12-01", "2024-12-31"}, {2024, 2, 10, 6, "2024-02-01", "2024-02-29"},
      {2021, 1, 1, 0, "2020-12-31", "2020-12-31"},   {2021, 1, 1, 1, "2021-01-01", "2021-01-01"},
      {2021, 1, 1, 12, "2020-01-01", "2020-12-31"},  {2021, 3, 7, 7, "2021-01-01", "2021-12-31"},
      {2021, 3, 7, 5, "2021-03-01", "2021-03-07"},   {2021, 3, 7, 3, "2021-03-07", "2021-03-07"},
  };
  // 2024-12-31 is a Tuesday, so range 5 runs from Monday 2024-12-30 to Sunday 2025-01-05 and range
  // 10 covers the seven days before. 2021-03-07 is a Sunday and closes its week, which starts on
  // 2021-03-01. Range 6 in February 2024 ends on the 29th, the leap day.
  for (const auto& f : faelle) {
    String von, bis;
    // The time 23:59 is added so that a calculation that rounds the date-time up instead of
    // cutting off the time would land on the next day and fail.
    dbeditor::DatumsBereich(f.bereich, EncodeDate(f.j, f.m, f.t) + EncodeTime(23, 59, 0, 0), von, bis);
    EXPECT_EQ(von, f.von) << f.j << "-" << f.m << "-" << f.t << " " << f.bereich;
    EXPECT_EQ(bis, f.bis) << f.j << "-" << f.m << "-" << f.t << " " << f.bereich;
  }
}

// The colours depend on the component name alone, so no form is needed. The menu's prefix does not
// settle them: three items under frm1_MenuDB_ get three different pairs of text and background
// colour.
TEST(DbEditorMenues, ColoursByItemAndButtonName) {
  const struct {
    const char* name;
    TColor schrift, grund;
  } faelle[] = {{"frm1_MenuBearbeiten_Record", RGB(0, 0, 128), RGB(221, 238, 255)},
                {"frm1_MenuDatei_ProfilLaden", RGB(128, 128, 0), RGB(255, 255, 238)},
                {"frm1_MenuKonfig_OptSQL", RGB(128, 128, 128), RGB(238, 238, 254)},
                {"frm1_MenuDB_Tabellen", RGB(0, 0, 128), RGB(221, 238, 255)},
                {"frm1_MenuDB_InDBImp", RGB(0, 128, 0), RGB(238, 255, 238)},
                {"frm1_MenuDB_DBReset", RGB(128, 128, 0), RGB(255, 255, 238)},
                {"frm1_MenuHilfe_Email", clBlack, RGB(238, 238, 238)}};
  for (const auto& f : faelle) {
    EXPECT_EQ(dbeditor::MenuePunktFarbe(f.name).Schrift, f.schrift) << f.name;
    EXPECT_EQ(dbeditor::MenuePunktFarbe(f.name).Grund, f.grund) << f.name;
  }
  // Tool buttons go through a function of their own but share the menu's backgrounds:
  // frm1_symSQLSuche has the same RGB(221, 238, 255) as the item frm1_MenuDB_Tabellen.
  EXPECT_EQ(dbeditor::SymbolleistenGrund("frm1_symDBKonfig"), RGB(255, 255, 238));
  EXPECT_EQ(dbeditor::SymbolleistenGrund("frm1_symSQLSuche"), RGB(221, 238, 255));
  EXPECT_EQ(dbeditor::SymbolleistenGrund("frm1_symOptionen"), RGB(238, 238, 254));
  EXPECT_EQ(dbeditor::SymbolleistenGrund("frm1_symHilfe"), RGB(238, 238, 238));
  // Everything that is not plain text in a link must be percent-encoded: "[Ihre Anfrage]" becomes
  // %5BIhre%20Anfrage%5D, and each line end in the body is written as %0D%0A. Program name and
  // version go into the first line of the body.
  EXPECT_EQ(dbeditor::SupportMailLink("s@t.de", "Ternwick_DB_Editor", "1.29.2106"),
            "mailto:s@t.de?subject=%5BIhre%20Anfrage%5D&body=Ternwick_DB_Editor%20%281.29.2106%29%0D%0A%0D%0A"
            "Ihre%20Nachricht%20an%20uns%3A%0D%0A%3F");
}

// The tests click menu items by component name and read what the recording launcher was asked to
// start, so no outside program runs. Folders point into the test's own directory.
class DbEditorMenueBefehle : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    F()->oDBLaden = false;
    F()->zBerichtePfad = dir.string() + "/Kunde/";
    F()->zKundePfad = dir.string() + "/Kunde/";
  }
  // Gives null when the form has no component of that name or it is not a menu item, so the names
  // in the tables must match the form exactly.
  TMenuItem* Punkt(const char* name) { return dynamic_cast<TMenuItem*>(F()->FindComponent(name)); }
  // The last start of the launcher as one text.
  String Start() {
    // With no start recorded the result is "-", which keeps back() off an empty list and makes a
    // failed comparison readable.
    if (launcher->Calls.empty()) return "-";
    String s;
    // The arguments are joined by single blanks, so the text does not show whether a blank
    // separates two arguments or lies within one.
    for (const String& a : launcher->Calls.back().Argv) s += (s.empty() ? "" : " ") + a;
    return s;
  }
};

TEST_F(DbEditorMenueBefehle, OutsideProgramsFoldersAndAddressesGoThroughTheLauncher) {
  const struct {
    const char* punkt;
    String start;
  } faelle[] = {
      {"frm1_MenuDatei_Ordner_Programm", "xdg-open " + dir.string() + "/"},
      {"frm1_MenuDatei_OrdnerTemp", "xdg-open " + dir.string() + "/Temp/"},
      {"frm1_MenuDatei_OrdnerKunde", "xdg-open " + dir.string() + "/Kunde/"},
      {"frm1_MenuZusatz_PhpMyAdmin", "xdg-open http://localhost/phpmyadmin/index.php"},
      {"frm1_MenuHilfe_PDFReader", "xdg-open https://get.adobe.com/de/reader/"},
      {"frm1_MenuHilfe_Internet", "xdg-open https://www.ternwick.de"},
      {"frm1_MenuZusatz_TRechner", "gnome-calculator"},
      // The Control Panel's pages: the desktop's counterparts.
      {"frm1_MenuZusatz_Hardware", "hardinfo"},
      {"frm1_MenuZusatz_Netzwerk", "nm-connection-editor"},
      {"frm1_MenuZusatz_Software", "gnome-software"},
      {"frm1_MenuZusatz_System", "gnome-control-center info-overview"},
      {"frm1_MenuZusatz_Systemsteuerung", "gnome-control-center"},
  };
  for (const auto& f : faelle) {
    // Cleared before each click; otherwise an item that starts nothing would be compared with the
    // start of the item before it.
    launcher->Calls.clear();
    Punkt(f.punkt)->Click();
    EXPECT_EQ(Start(), f.start) << f.punkt;
  }
  launcher->Calls.clear();
  Punkt("frm1_MenuHilfe_Email")->Click();
  // The 45 characters end at the first percent sign of the subject. The full encoding is checked
  // in the colour test above, so this only shows that the item hands such a link to the launcher.
  EXPECT_EQ(Start().substr(0, 45), "xdg-open mailto:support@ternwick.de?subject=%");
  // A desktop program that is not installed is named in a box and in the status log.
  launcher->Answers.push_back(SpawnResult{});
  // The default SpawnResult queued just before makes the launcher report the next start as failed,
  // and the box is expected to name the program after "=>".
  Headless()->Answer(IDOK, "Fehler beim Starten vom Programm!\r\r=>hardinfo");
  Punkt("frm1_MenuZusatz_Hardware")->Click();
  // True only when the queued answers are used up, which proves that the box really appeared.
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_NE(Status().find("Programm kann nicht gestartet werden => hardinfo"), String::npos);
  // Emptied so that the check for no start below covers just the click on the missing folder.
  launcher->Calls.clear();
  // A folder that is not there: reported, nothing started.
  F()->zTempPfad = dir.string() + "/fehlt/";
  Punkt("frm1_MenuDatei_OrdnerTemp")->Click();
  EXPECT_TRUE(launcher->Calls.empty());
  EXPECT_NE(Status().find("Kann nicht geöffnet werden => " + F()->zTempPfad), String::npos);
}

TEST_F(DbEditorMenueBefehle, WindowsAccessoriesAreTheClipboardViewerAndTheDesktopsTextProgram) {
  // The clipboard pictures of the record dialog, the field administration and the SQL search show
  // the clipboard viewer; nothing is started.
  auto viewer = [] { return dynamic_cast<TForm*>(Application->FindComponent("frmZwischenablage")); };
  // Three dialogs have a clipboard picture each; their handlers are called directly, so the
  // dialogs need not be shown.
  const std::function<void()> klicks[] = {
      [] { dbeditor::Form2->frm2_imgZWClipboardClick(nullptr); },
      [] { dbeditor::Form5->frm5_imgZWClipboardClick(nullptr); },
      [] { dbeditor::Form7->frm7_img1_ZW_AnzeigenClick(nullptr); },
  };
  for (const auto& klick : klicks) {
    // The viewer of the round before is removed so that each handler has to bring up its own. In a
    // round without one the pointer is null, and deleting null does nothing.
    delete viewer();
    launcher->Calls.clear();
    klick();
    // An assertion rather than an expectation, because the next line dereferences the viewer.
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->Visible);
    EXPECT_TRUE(launcher->Calls.empty());
  }
  delete viewer();

  // Text files go to the desktop's program for them: the SQL search's presets file and the import
  // file's preview; a missing file is named in a box.
  const String vorgaben = F()->zKonfigPfad + "DB_Editor_SQL_Suchvorgaben.txt";
  Headless()->Answer(IDOK, "Datei kann nicht gefunden werden!?\r\r=> " + vorgaben);
  launcher->Calls.clear();
  dbeditor::Form7->frm7_img1_SuchEditClick(nullptr);
  EXPECT_TRUE(launcher->Calls.empty());
  // The stream is a temporary and closes at the end of the statement, so the file is complete on
  // disk before the same picture is clicked again, this time with a start expected.
  std::ofstream(vorgaben.c_str()) << "|SELECT 1|\r\n";
  dbeditor::Form7->frm7_img1_SuchEditClick(nullptr);
  EXPECT_EQ(Start(), "xdg-open " + vorgaben);
  const String datei = dir.string() + "/Temp/daten.csv";
  std::ofstream(datei.c_str()) << "a;b\r\n";
  // The path is entered with a blank on both sides, and the expected command has none: the preview
  // has to trim the input first.
  F()->Importseite->frm1_ed4_1_Datei->Text = " " + datei + " ";
  F()->Importseite->frm1_img4_1_VorschauClick(nullptr);
  EXPECT_EQ(Start(), "xdg-open " + datei);
  // The desktop refuses: the box names the command.
  launcher->Answers.push_back(SpawnResult{});
  Headless()->Answer(IDOK, "Fehler beim Starten vom Programm!\r\r=>xdg-open " + datei);
  F()->Importseite->frm1_img4_1_VorschauClick(nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());
}

// The connection comes first because a disabled VCL menu item ignores Click, and the end of this
// test shows the tables item disabled once the connection is closed.
TEST_F(DbEditorMenueBefehle, PageItemsSwitchPagesAndRunTheirCommands) {
  Verbinden();
  const struct {
    const char* punkt;
    int seite;
  } faelle[] = {{"frm1_MenuDB_Tabellen", 2}, {"frm1_MenuDB_Fields", 3},  {"frm1_MenuDB_Records", 4},
                {"frm1_MenuDB_AusDBExp", 5}, {"frm1_MenuDB_InDBImp", 6}, {"frm1_MenuDB_Zugangsdaten", 0}};
  // The access data item stands last, so the loop ends on page 0 and the status item after it
  // really has to switch to page 1.
  for (const auto& f : faelle) {
    Punkt(f.punkt)->Click();
    EXPECT_EQ(F()->frm1_tabReiter->ActivePageIndex, f.seite) << f.punkt;
  }
  Headless()->Answer(IDOK, "DB Connect:");  // the connection's parameter box of the database information
  Punkt("frm1_MenuDB_Status")->Click();
  EXPECT_EQ(F()->frm1_tabReiter->ActivePageIndex, 1);
  EXPECT_NE(Status().find("\tDatenbankinformationen Ende."), String::npos);
  EXPECT_TRUE(Punkt("frm1_MenuBearbeiten_InZW")->Enabled);
  // Reset: closed and opened again.
  Punkt("frm1_MenuDB_DBReset")->Click();
  // Being connected would also hold if the item did nothing; only together with the log line about
  // the closed connection does it show that the database was closed and reopened.
  EXPECT_TRUE(F()->Connected());
  EXPECT_NE(Status().find("Datenbank getrennt => " + DbName()), String::npos);
  // The connect item toggles the connection.
  Punkt("frm1_MenuDB_DBConnect")->Click();
  EXPECT_FALSE(F()->Connected());
  EXPECT_FALSE(Punkt("frm1_MenuDB_Tabellen")->Enabled);
}

TEST_F(DbEditorMenueBefehle, CopyOfTheShownDisplayByPage) {
  Verbinden();
  // A known text is put in first, so the comparison after the click cannot pass on an untouched
  // clipboard.
  Clipboard()->AsText = "vorher";
  F()->frm1_tabReiter->ActivePageIndex = 1;
  F()->frm1_MenuBearbeiten_InZWClick(nullptr);
  EXPECT_EQ(Clipboard()->AsText, String(F()->frm1_rtf1_Status->Lines->Text));
  EXPECT_EQ(Headless()->LastBox().Text, "Aktuelle Daten in Zwischenablage kopiert.");

  // Records: the row records, each line ended by CR LF.
  TStringGrid* g = F()->frm1_grd6_Inhalt;
  // Three rows: the heading and two records. Column 0 holds each row as one complete record with
  // its "|" marks, and the copy is made of these texts.
  g->RowCount = 3;
  g->Cells[0][0] = "|Name|Ort|";
  g->Cells[0][1] = "|Anton|Ulm|";
  g->Cells[0][2] = "|Berta|Köln|";
  F()->frm1_tabReiter->ActivePageIndex = 4;
  Headless()->Answer(IDOK, "Zwischenablage kopiert");
  F()->frm1_MenuBearbeiten_InZWClick(nullptr);
  EXPECT_EQ(Clipboard()->AsText, "|Name|Ort|\r\n|Anton|Ulm|\r\n|Berta|Köln|\r\n");

  // A page without a display: said so, the clipboard left alone.
  F()->frm1_tabReiter->ActivePageIndex = 3;
  F()->frm1_MenuBearbeiten_InZWClick(nullptr);
  // Still the three rows of the records page: the copy on page 3 must not empty or replace the
  // clipboard.
  EXPECT_EQ(Clipboard()->AsText, "|Name|Ort|\r\n|Anton|Ulm|\r\n|Berta|Köln|\r\n");
  EXPECT_EQ(Headless()->LastBox().Text,
            "Keine Daten in der aktuellen Anzeige.\r\rDie Zwischenablage bleibt unverändert.");
  // Page 0 has the item disabled.
  F()->frm1_tabReiter->ActivePageIndex = 0;
  // Changing ActivePageIndex from code raises no OnChange in the VCL, so the handler that updates
  // the menu item is called by hand.
  F()->frm1_tabReiterChange(nullptr);
  EXPECT_FALSE(F()->frm1_MenuBearbeiten_InZW->Enabled);
}

TEST_F(DbEditorMenueBefehle, DialogsDebugInformationAndExit) {
  // The options: "Optionen &SQL..." opens the heading "SQL Einstellungen" (the seventh), the users
  // item the users page modeless.
  std::filesystem::create_directories(F()->zKonfigPfad.c_str());
  {
    // The inner block closes the stream before the dialog reads the file, and binary mode keeps
    // the CR LF ends as written.
    std::ofstream out((F()->zKonfigPfad + "Optionen_DB_Editor.dat").c_str(), std::ios::binary);
    const char* const titel[] = {"Allgemein",     "Anzeige",    "Drucken",          "Netzwerk",
                                 "Programmstart", "Sicherheit", "SQL Einstellungen"};
    const char* const nummern[] = {"001", "020", "030", "033", "070", "080", "060"};
    // Each round writes a heading line with number 000 and one option below it. The last round
    // gives the heading "SQL Einstellungen" with option 060, although 070 and 080 come earlier:
    // position in the file, not the number, places an option under its heading.
    for (int i = 0; i < 7; ++i)
      out << "|000|101||" << titel[i] << "|\r\n|" << nummern[i] << "|1|1|Option " << nummern[i] << "||\r\n";
    out << "|999|1|1|Ende|\r\n";
  }
  dbeditor::Form3->zOptionenDatei = F()->zKonfigPfad + "Optionen_DB_Editor.dat";
  String gewaehlt;
  // Runs in place of a user while the modal dialog is open: it notes the selected node and sets
  // mrCancel, which ends the modal loop. Without it the click below would have nobody to close the
  // dialog.
  Headless()->SetModalDriver("Form3", [&](TCustomForm* f) {
    if (TTreeNode* n = dbeditor::Form3->frm3_trvK_Optionen->Selected) gewaehlt = n->Text;
    f->ModalResult = mrCancel;
  });
  const int vorher = static_cast<int>(Headless()->ModalForms.size());
  Punkt("frm1_MenuKonfig_OptSQL")->Click();
  EXPECT_EQ(static_cast<int>(Headless()->ModalForms.size()), vorher + 1);
  // The selection is the first option under the heading, not the heading itself; number and text
  // are joined by two blanks.
  EXPECT_EQ(gewaehlt, "060  Option 060");
  EXPECT_EQ(F()->frm1_MenuKonfig_OptAllgemein->Tag, 0);  // read and cleared by the dialog
  // The filter symbol and labels of the records and export pages open the same heading.
  for (const char* n : {"frm1_img6_Sonderzeichen", "frm1_lbl6_Sonderzeichen", "frm1_lbl5_Sonderzeichen"}) {
    // Emptied before each click, since all three expect the same text and an old value would hide
    // a control that opens nothing.
    gewaehlt.clear();
    auto* c = dynamic_cast<TControl*>(F()->FindComponent(n));
    ASSERT_NE(c, nullptr) << n;
    // An empty OnClick must stop the test here, because the next line calls it.
    ASSERT_TRUE(c->OnClick) << n;
    c->OnClick(c);
    EXPECT_EQ(gewaehlt, "060  Option 060") << n;
  }
  Punkt("frm1_MenuKonfig_Benutzer")->Click();
  EXPECT_TRUE(dbeditor::Form3->Visible);
  EXPECT_EQ(dbeditor::Form3->frm3_tabK_Konfig->ActivePageIndex, 1);
  dbeditor::Form3->Close();
  // The driver holds a reference to the local `gewaehlt`, so it has to be removed before the test
  // returns.
  Headless()->ClearModalDriver("Form3");

  // The SQL search needs its right; without the dialog nothing opens.
  Punkt("frm1_MenuBearbeiten_SQLSuche")->Enabled = true;
  Punkt("frm1_MenuBearbeiten_SQLSuche")->Click();

  Punkt("frm1_MenuZusatz_Debug")->Click();
  EXPECT_TRUE(F()->oDebug);
  EXPECT_TRUE(F()->frm1_MenuZusatz_Debug->Checked && F()->frm1_symDebug->Visible && F()->frm1_lb6_Felder->Visible);
  // A foreign caption is set while debugging is on; switching it off has to bring the program's
  // own title back.
  F()->Caption = "Spur";
  Punkt("frm1_MenuZusatz_Debug")->Click();
  EXPECT_FALSE(F()->oDebug || F()->frm1_symDebug->Visible);
  EXPECT_EQ(String(F()->Caption()), "Ternwick DB_Editor");

  F()->zUpdateDatum = "2026-11-30";
  F()->oUpdateKunde = true;
  Punkt("frm1_MenuHilfe_Information")->Click();
  // The first 74 characters end after the update line, so the rest of the box stays open. The flag
  // set to true above appears there as -1.
  EXPECT_EQ(Headless()->LastBox().Text.substr(0, 74),
            "Ternwick_DB_Editor   V1.29.2106\r\rDatum     \t: 2026-11-30\rUpdate?   \t: -1\r\r");

  // Exit asks only while the main window is the active window.
  const size_t boxen = Headless()->Boxes.size();
  Punkt("frm1_MenuDatei_Beenden")->Click();
  EXPECT_EQ(Headless()->Boxes.size(), boxen);
}

// The date menu fills the fields only while the symbol's Tag is set, and clears the Tag after use;
// the time menu fills its boxes without it.
TEST_F(DbEditorMenueBefehle, DateAndTimeItemsFillTheSearchDialogOnlyFromItsSymbol) {
  // The SQL search dialog's fields the items fill.
  dbeditor::TForm7* Form7 = dbeditor::Form7;
  auto* symbol = Form7->frm7_img1_AuswahlD;
  auto* von = Form7->frm7_ed1_Date1;
  auto* bis = Form7->frm7_ed1_Date2;
  auto* t1 = Form7->frm7_cb1_Time1;
  auto* t2 = Form7->frm7_cb1_Time2;
  // Both lists are replaced by five known times, which include the start and end of the two time
  // ranges chosen below.
  t1->Items->Clear();
  t2->Items->Clear();
  for (const char* z : {"00:00:00", "08:00:00", "12:00:00", "16:00:00", "23:59:00"}) {
    t1->Items->Add(z);
    t2->Items->Add(z);
  }
  now = EncodeDate(2024, 12, 31) + EncodeTime(10, 0, 0, 0);
  symbol->Tag = 7;
  // Names the item to be picked before Popup is called, as the choice is made inside that call.
  Headless()->ChoosePopup("Aktuelle Woche");
  EXPECT_TRUE(F()->frm1_popAuswahlDate->Popup(10, 10));
  EXPECT_EQ(String(von->Text()), "2024-12-30");
  EXPECT_EQ(String(bis->Text()), "2025-01-05");
  EXPECT_EQ(symbol->Tag, 0);
  // Opened by anything else: no field changes.
  dynamic_cast<TMenuItem*>(F()->frm1_popAuswahlDate->FindComponent("frm1_MenuAuswahlJahrL"))->Click();
  // The Tag was cleared by the choice before, so this click finds 0 and leaves the start of the
  // week in the field.
  EXPECT_EQ(String(von->Text()), "2024-12-30");

  Headless()->ChoosePopup("Arbeitszeit (08:00 - 16:00 Uhr)");
  F()->frm1_popAuswahlTime->Popup(10, 10);
  EXPECT_EQ(String(t1->Text()), "08:00:00");
  EXPECT_EQ(String(t2->Text()), "16:00:00");
  // Called directly, without the menu: it sets the whole day, from the first to the last of the
  // five times.
  F()->frm1_menuAuswahlTimeGClick(nullptr);
  EXPECT_EQ(String(t1->Text()), "00:00:00");
  EXPECT_EQ(String(t2->Text()), "23:59:00");
}

TEST_F(DbEditorMenueBefehle, HelpItemsOpenTheManualWithTheTopicsFileOfTheProgramFolder) {
  F()->OrdnerSetzen();
  // The manual's name follows the running program's file name without its extension. In the test
  // that is the test program, so the name is worked out here and not written down.
  const String programm = ChangeFileExt(ExtractFileName(ParamStr(0)), "");
  std::ofstream(dir / "Hilfethemen_db_editor.txt") << "Reiter Konfiguration 12\r\n";
  std::ofstream(dir / ("Handbuch_" + programm + ".pdf").c_str()) << "%PDF";
  // Four help items lead to the same manual, which must exist beside the topics file. The few
  // bytes written above are enough, as the launcher only records the start.
  for (const char* n :
       {"frm1_MenuHilfe_Hilfe", "frm1_MenuHilfe_Inhalt", "frm1_MenuHilfe_Begriffe", "frm1_MenuHilfe_InstallMySQL"}) {
    launcher->Calls.clear();
    Punkt(n)->Click();
    EXPECT_EQ(Start(), "xdg-open " + F()->zProgPfad + "Handbuch_" + programm + ".pdf") << n;
  }
  launcher->Calls.clear();
  F()->Verbindungsseite->frm1_img2_HilfeClick(nullptr);
  // Exactly one start for one click; the loop after it makes sure that no box complained about a
  // file that was not found.
  EXPECT_EQ(launcher->Calls.size(), 1u);
  for (const auto& b : Headless()->Boxes) EXPECT_EQ(b.Text.find("nicht gefunden"), String::npos) << b.Text;
}

TEST_F(DbEditorMenueBefehle, OptionGroupsDocumentsSearchDialogAndToolButtons) {
  // Each option item opens the configuration dialog on its heading.
  std::filesystem::create_directories(F()->zKonfigPfad.c_str());
  {
    std::ofstream out((F()->zKonfigPfad + "Optionen_DB_Editor.dat").c_str(), std::ios::binary);
    // Addition binds tighter than <<, so round 3 writes "|013|" with "Option 3" under "Gruppe 3".
    // The headings carry neutral names, so the items must find them by position.
    for (int i = 0; i < 7; ++i)
      out << "|000|101||Gruppe " << i << "|\r\n|0" << 10 + i << "|1|1|Option " << i << "||\r\n";
    out << "|999|1|1|Ende|\r\n";
  }
  dbeditor::Form3->zOptionenDatei = F()->zKonfigPfad + "Optionen_DB_Editor.dat";
  String gewaehlt;
  Headless()->SetModalDriver("Form3", [&](TCustomForm* f) {
    TTreeNode* n = dbeditor::Form3->frm3_trvK_Optionen->Selected;
    // "-" stands for a dialog without a selection, so a stale value from the item before cannot
    // pass.
    gewaehlt = n ? String(n->Text) : String("-");
    f->ModalResult = mrCancel;
  });
  // The order matters: entry i has to open heading i of the file written above.
  const char* const gruppen[] = {"frm1_MenuKonfig_OptAllgemein", "frm1_MenuKonfig_OptAnzeige",
                                 "frm1_MenuKonfig_OptDrucken", "frm1_MenuKonfig_OptNetzwerk",
                                 "frm1_MenuKonfig_OptPrgStart"};
  for (int i = 0; i < 5; ++i) {
    Punkt(gruppen[i])->Click();
    // For i = 2 the expected text is "012  Option 2", the one option under the third heading.
    EXPECT_EQ(gewaehlt, "0" + std::to_string(10 + i) + "  Option " + std::to_string(i)) << gruppen[i];
  }
  Headless()->ClearModalDriver("Form3");

  // The start parameter document and the topics file open through the launcher.
  std::ofstream(dir / "Startparameter_Ternwick_DB_Editor.pdf") << "%PDF";
  std::ofstream(dir / "Hilfethemen_db_editor.txt") << "Thema 3\r\n";
  launcher->Calls.clear();
  Punkt("frm1_MenuHilfe_StartPara")->Click();
  EXPECT_EQ(Start(), "xdg-open " + dir.string() + "/Startparameter_Ternwick_DB_Editor.pdf");
  launcher->Calls.clear();
  Headless()->Answer(IDOK, "Themendatei");
  Punkt("frm1_MenuHilfe_ThemenEdit")->Click();
  ASSERT_FALSE(launcher->Calls.empty());
  // Only the last argument, the topics file, is compared; which program opens it is left open.
  EXPECT_EQ(launcher->Calls.front().Argv.back(), dir.string() + "/Hilfethemen_db_editor.txt");

  // The clipboard viewer stands in for the clipboard program.
  Clipboard()->AsText = "im Viewer";
  Punkt("frm1_MenuBearbeiten_ZW")->Click();
  EXPECT_NE(Application->FindComponent("frmZwischenablage"), nullptr);

  // The SQL search: its dialog (here a stand-in) modal with Tag 1, after right 35.
  auto* suche = new TForm(nullptr);
  suche->Name = "Form7";
  // Starts at -1, so that the expected 1 can only come from the form while it was shown.
  int tag = -1;
  Headless()->SetModalDriver("Form7", [&](TCustomForm* f) {
    tag = f->Tag;
    f->ModalResult = mrCancel;
  });
  Verbinden();
  Punkt("frm1_MenuBearbeiten_SQLSuche")->Click();
  EXPECT_EQ(tag, 1);
  // Removed before the form is deleted and before the local `tag` that it refers to goes out of
  // scope.
  Headless()->ClearModalDriver("Form7");
  delete suche;

  // The edit item of the fields page: that page, its command passed over while the page is not built.
  Punkt("frm1_MenuBearbeiten_Fields")->Click();
  EXPECT_EQ(F()->frm1_tabReiter->ActivePageIndex, 3);

  // Tool buttons run their items.
  const struct {
    const char* knopf;
    int seite;
  } knoepfe[] = {{"frm1_symTables", 2}, {"frm1_symRecords", 4}, {"frm1_symDBKonfig", 0}, {"frm1_symFields", 3}};
  for (const auto& k : knoepfe) {
    dynamic_cast<TToolButton*>(F()->FindComponent(k.knopf))->Click();
    EXPECT_EQ(F()->frm1_tabReiter->ActivePageIndex, k.seite) << k.knopf;
  }
  // The connection opened for the SQL search is still up, so this button, which toggles like its
  // menu item, has to close it.
  F()->frm1_symDBConnect->Click();
  EXPECT_FALSE(F()->Connected());
}

}  // namespace
