// The import sources and the import run of the import page: the program folder of a source under
// the configured roots, the mapping rows of a source, and the run over one row or every row after
// "[alle Daten]" with the info-center fixture on the test server.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/import/importquellen.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/programmstart.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using editortest::EditorTest;
namespace fs = std::filesystem;

// The folder search takes the test for an existing file as a function, so the cases run without
// real folders. A root is tried directly and through its "programme" subfolder, and the result is
// the folder of the program, with a trailing slash.
TEST(ImportQuellen, ProgramFolderUnderTheConfiguredRoots) {
  const std::vector<String> wurzeln = dbeditor::QuellWurzeln("|/r1|/r2|");
  // The roots come as one text with "|" around each entry; the empty ends yield no root, and each
  // root gains the trailing slash that the later joins rely on.
  ASSERT_EQ(wurzeln, (std::vector<String>{"/r1/", "/r2/"}));
  const struct {
    std::vector<String> vorhanden;
    const char* ordner;
  } faelle[] = {
      {{}, "/r1/Velorin_3/"},
      {{"/r1/programme/Velorin_3/Velorin_3.exe"}, "/r1/programme/Velorin_3/"},
      {{"/r2/Velorin_3/Velorin_3.exe", "/r1/Velorin_3/Velorin_3.exe"}, "/r1/Velorin_3/"},
      {{"/r2/Velorin_3/Velorin_3.exe"}, "/r2/Velorin_3/"},
  };
  // With no program file anywhere, the result falls back to the first root plus the name, here
  // /r1/Velorin_3/. When both roots hold the program, /r1 wins although /r2 stands first in the
  // case's list: the order of the roots decides, not the order of the files.
  for (const auto& f : faelle)
    EXPECT_EQ(
        dbeditor::QuellOrdnerFinden(
            "Velorin_3", wurzeln,
            [&](const String& d) { return std::find(f.vorhanden.begin(), f.vorhanden.end(), d) != f.vorhanden.end(); }),
        f.ordner);
  // By default the home folder and /opt.
  const std::vector<String> standard = dbeditor::QuellWurzeln("");
  ASSERT_EQ(standard.size(), 2u);
  EXPECT_EQ(standard[1], "/opt/");
  EXPECT_EQ(standard[0], IncludeTrailingPathDelimiter(FromSystemPath(getenv("HOME"))));
}

TEST(ImportQuellen, RowsOfEverySource) {
  const struct {
    int index;
    size_t zeilen;
    const char* erste;
  } faelle[] = {{0, 1, "[einzelne Datei]"}, {1, 2, "Profile"},       {2, 21, "[alle Daten]"},
                {4, 21, "[alle Daten]"},    {7, 15, "[alle Daten]"}, {8, 4, "[alle Daten]"}};
  for (const auto& f : faelle) {
    const std::vector<String> z = dbeditor::ImportZeilen(f.index, "Einzelne_Datei_x");
    // Stops the test on a wrong count, because the next line reads z[0] and an empty vector has
    // none.
    ASSERT_EQ(z.size(), f.zeilen) << f.index;
    EXPECT_EQ(kit::FT(1, z[0]), f.erste);
    for (const String& r : z) EXPECT_EQ(std::count(r.begin(), r.end(), '|'), 11) << r;  // ten fields
  }
  // For source 0 the name passed in comes back as field 3 of its single row.
  EXPECT_EQ(kit::FT(3, dbeditor::ImportZeilen(0, "Einzelne_Datei_x")[0]), "Einzelne_Datei_x");
  EXPECT_EQ(kit::FT(2, dbeditor::ImportZeilen(8, "")[2]),
            "????"
            "-??  *.txt");
  EXPECT_EQ(dbeditor::ImporterFuer("velorin_3").size(), 1u);
  EXPECT_TRUE(dbeditor::ImporterFuer("unbekannt").empty());
}

// Each test starts connected, with a private copy of the old data, three empty target tables and
// source 8 selected on the page. Tests that need another source or row change the combo box and
// call its handler again.
class ImportLauf : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    fs::copy(fs::path(VELORIN_FIXTURES) / "altimport", dir, fs::copy_options::recursive);
    // The three target tables share one layout: a counting key and fifteen TEXT columns. Dropping
    // first keeps a table from an earlier run from failing the CREATE or adding to the row counts.
    for (const char* t : {"meldungen", "originalmeldungen", "alarmzuordnungen"}) {
      String spalten;
      for (int i = 1; i <= 15; ++i) spalten += ", `" + Format2(i) + "_Feld` TEXT";
      Exec("DROP TABLE IF EXISTS " + String(t));
      Exec("CREATE TABLE " + String(t) + " (FELD_ID INT AUTO_INCREMENT PRIMARY KEY" + spalten + ")");
    }
    F()->oImTabLeeren = false;
    F()->oImErrorIgnore = true;
    F()->oImNoTexte = true;
    F()->oKeineTexte = false;
    F()->zQuellOrdner = FromSystemPath(dir.string()) + "/Dravel_Infocenter/";
    Verbinden();
    S()->frm1_cb4_Software->ItemIndex = 8;
    // Setting ItemIndex from code raises no OnChange in the VCL, so the handler is called by hand.
    // It comes last, once the source folder and the connection are in place.
    S()->frm1_cb4_SoftwareChange(nullptr);
  }
  dbeditor::ImportSeite* S() { return F()->Importseite.get(); }
  String Log() { return F()->frm1_rtf4_Status->Lines->Text; }
  // Counts every place where `teil` starts. The search resumes one character further on, so
  // overlapping hits count too: "aa" is found twice in "aaa".
  static size_t Anzahl(const String& text, const String& teil) {
    size_t n = 0;
    for (size_t p = text.find(teil); p != String::npos; p = text.find(teil, p + 1)) ++n;
    return n;
  }
  // How many boxes hold `teil`; those count as read.
  size_t Boxen(const String& teil) {
    size_t n = 0;
    // The comparison adds 1 or 0 for each box, so a box that holds the text twice still counts
    // once, unlike in Anzahl. Counting comes before Read marks the boxes.
    for (const auto& b : Headless()->Boxes) n += b.Text.find(teil) != String::npos;
    Headless()->Boxes.Read(teil);
    return n;
  }
};

TEST_F(ImportLauf, AllRowsAfterTheFirstRowInListOrder) {
  EXPECT_EQ(S()->frm1_lbl4_Titel1->Caption(), "Importieren von Daten aus Dravel_Infocenter:");
  EXPECT_EQ(S()->frm1_cb4_Daten->Items->Count, 4);
  EXPECT_EQ(S()->frm1_cb4_Daten->ItemIndex, 0);
  // The row of all rows needs no file list.
  EXPECT_TRUE(S()->frm1_btn4_Importieren->Enabled);
  // The answer is queued before the click because the question comes up inside the click handler.
  Headless()->Answer(IDYES, "< vorher zu sichern!");
  S()->frm1_btn4_ImportierenClick(nullptr);
  const String log = Log();
  // The list has four rows, and the first stands for the other three: one click logs three starts
  // and three ends, but shows a single closing box.
  EXPECT_EQ(Anzahl(log, "\tImport Start:\tDravel_Infocenter"), 3u);
  EXPECT_EQ(Anzahl(log, "\tImportieren beendet => -1"), 3u);
  EXPECT_LT(log.find("Anzahl Files: 1  Pfad:"), log.find("Anzahl Files: 2  Pfad:"));
  EXPECT_EQ(Boxen("Importvorgang beendet."), 1u);
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM meldungen"), std::vector<String>{"|3|"});
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM originalmeldungen"), std::vector<String>{"|2|"});
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM alarmzuordnungen"), std::vector<String>{"|1|"});
  // The borrowed detailed-texts flag is given back; the progress label and bar are hidden again.
  EXPECT_FALSE(F()->oKeineTexte);
  EXPECT_FALSE(S()->frm1_lbl4_Alle->Visible);
  EXPECT_TRUE(S()->frm1_cb4_Software->Enabled);
}

TEST_F(ImportLauf, OneRowOrNothing) {
  S()->frm1_cb4_Daten->ItemIndex = 3;
  S()->frm1_cb4_DatenChange(nullptr);
  EXPECT_EQ(S()->frm1_lbl4_Titel2->Caption(), "Dateien (1):");
  EXPECT_EQ(S()->frm1_flb4_Dateien->Items->Count, 1);
  // A folder that is gone lists nothing under its count of 0 (the page is not shown: no box).
  const String ordner = S()->frm1_lbl4_Ordner->Caption;
  // Only the label's folder is bent to a missing one; the saved value is put back before the
  // import attempts below, which need the real files.
  S()->frm1_lbl4_Ordner->Caption = "fehlt/";
  S()->frm1_btn4_DateienClick(nullptr);
  EXPECT_EQ(S()->frm1_lbl4_Titel2->Caption(), "Dateien (0):");
  EXPECT_EQ(S()->frm1_flb4_Dateien->Items->Count, 0);
  S()->frm1_lbl4_Ordner->Caption = ordner;
  S()->frm1_btn4_DateienClick(nullptr);
  EXPECT_EQ(S()->frm1_lbl4_Titel2->Caption(), "Dateien (1):");
  // No on the question, or no right 57: nothing imported.
  Headless()->Answer(IDNO, "vorher zu sichern");
  S()->frm1_btn4_ImportierenClick(nullptr);
  // Places count from 0: "0" is place 0, the 56 ones fill places 1 to 56, and the last "0" is
  // place 57. So the guest lacks just the right under test and the one at place 0, while the
  // administrator's hundred ones cover it.
  F()->zAktBenutzer = "|Gast||0" + String(56, '1') + "0|||";  // right 57 at place 57
  S()->frm1_btn4_ImportierenClick(nullptr);
  EXPECT_EQ(Boxen("nicht ausreichend"), 1u);
  // One query after both attempts covers them together: neither the refused question nor the
  // missing right let a row in.
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM originalmeldungen"), std::vector<String>{"|0|"});
  F()->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
  Headless()->Answer(IDYES, "vorher zu sichern");
  Headless()->Answer(IDOK, "Importvorgang beendet");
  S()->frm1_btn4_ImportierenClick(nullptr);
  // A single start line in the whole log shows that the two attempts before stopped ahead of the
  // run itself.
  EXPECT_EQ(Anzahl(Log(), "\tImport Start:"), 1u);
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM originalmeldungen"), std::vector<String>{"|2|"});
  EXPECT_FALSE(S()->frm1_pro4_Balken->Visible);
}

TEST_F(ImportLauf, SingleFileSourceWithoutOneFileAsksForIt) {
  S()->frm1_cb4_Software->ItemIndex = 0;
  S()->frm1_cb4_SoftwareChange(nullptr);
  // Only the first 15 characters, the fixed part of the proposed table name, are compared; what
  // follows is left open.
  EXPECT_EQ(String(S()->frm1_ed4_1_Tabelle->Text()).substr(0, 15), "Einzelne_Datei_");
  EXPECT_EQ(S()->frm1_lbl4_Pfad->Caption(), F()->zProgPfad);
  // The program folder holds several files: the run asks for a single one and opens the chooser.
  Headless()->Answer(IDYES, "vorher zu sichern");
  // Queued ahead of the click so that the file chooser, opened inside the run, is cancelled
  // instead of waiting for a user.
  Headless()->CancelDialog();
  S()->frm1_btn4_ImportierenClick(nullptr);
  EXPECT_EQ(Boxen("Wählen Sie erst eine einzelne Datei zum Importieren aus."), 1u);
  EXPECT_FALSE(S()->frm1_pan4_DateiImport->Visible);
}

TEST_F(ImportLauf, FolderEditAndColumnBoxRules) {
  const struct {
    const char* text;
    bool warnung;
  } ordner[] = {{"/home/a/velorin_3/kunde/", false},
                {"\\\\server\\freigabe\\velorin_3\\", true},
                {"smb://server/freigabe/", true},
                {"  c:\\velorin_3\\  ", false}};
  for (const auto& o : ordner) {
    S()->frm1_ed4_DateiOrdner->Text = o.text;
    EXPECT_EQ(S()->frm1_img4_Warnung->Visible, o.warnung) << o.text;
  }
  // The column box takes digits (two at most), backspace and Enter.
  const struct {
    const char* text;
    char taste, bleibt;
  } tasten[] = {{"1", '5', '5'}, {"1", 'a', 0}, {"12", '3', 0}, {"12", '\b', '\b'}, {"12", '\r', '\r'}, {"", '-', 0}};
  for (const auto& t : tasten) {
    S()->frm1_cb4_1_Spalten->Text = t.text;
    // The handler takes the key by reference and sets it to 0 to swallow it, so a copy is passed.
    // With "12" in the box a third digit becomes 0, while backspace and Enter pass even then.
    char k = t.taste;
    S()->frm1_cb4_1_SpaltenKeyPress(nullptr, k);
    EXPECT_EQ(k, t.bleibt) << t.text << " " << t.taste;
  }
}

// At the first showing the file list shows no file of the working folder under "Dateien (0):".
TEST(ImportSeiteStart, TheFileListStartsEmptyUnderItsCountOfNothing) {
  Headless()->Reset();
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("dbeditor_import_start_" + std::to_string(getpid()));
  std::filesystem::create_directories(ordner);
  // Four files lie in the folder, so a list that read the working folder would show 4 entries
  // instead of none.
  for (const char* n : {"a.dat", "b.dat", "c.dat", "d.dat"}) std::ofstream(ordner / n) << "x";
  const auto vorher = std::filesystem::current_path();
  // The working folder is changed only while the forms are created and set back before any check,
  // so a failing check cannot leave later tests in a folder that is removed.
  std::filesystem::current_path(ordner);
  dbeditor::FormulareErzeugen();
  std::filesystem::current_path(vorher);
  dbeditor::ImportSeite* s = dbeditor::Form1->Importseite.get();
  EXPECT_EQ(s->frm1_lbl4_Titel2->Caption(), "Dateien (0):");
  EXPECT_EQ(s->frm1_flb4_Dateien->Items->Count, 0);
  // Runs from the last form to the first, because a deleted form leaves Screen->Forms and the
  // forms behind it would move up.
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
  std::filesystem::remove_all(ordner);
}

}  // namespace
