// The export page: the lines its "Exportieren" takes from the display per separator, and on the
// test server the read of a table into the display (read-only, data lines even when quiet) and the
// export file it gives.
#include "app/dbeditor/seiten/exportseite.h"
#include "app/dbeditor/editor_fixture.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using editortest::EditorTest;

std::vector<String> Zeilen(const TStrings& l) {
  std::vector<String> out;
  for (int i = 0; i < l.Count; ++i) out.push_back(l.Get(i));
  return out;
}

TEST(ExportZeilen, PickedByPrefixPerSeparator) {
  using V = std::vector<String>;
  const struct {
    std::vector<String> anzeige;
    const char* trenner;
    bool immerTab;
    V datei;
  } faelle[] = {
      // Only lines beginning with "Fields " or "Index " (after blanks and tabs); the statement line
      // and the page's own lines are left out, the line's tabs removed.
      {{" 09:05:07  \tDB Bank\tMySQL", " \t \t \tSELECT * FROM t WHERE a = 'Index ;'", " \tFields ;Name;Ort",
        " \tIndex 0;Meier;Berlin", " \tIndex 1;a\tb;c\x8F\x90"},
       ";",
       false,
       V{"Fields ;Name;Ort", "Index 0;Meier;Berlin", "Index 1;ab;c\r\n"}},
      {{" \tIndex 0;Meier;Berlin"}, ";", true, V{"Index 0\tMeier\tBerlin"}},
      {{" \tIndex 0,Meier, Berlin a,b"}, ",", false, V{"Index 0,Meier, Berlin a,b"}},
      {{" Fields |Name|Ort|", " Index 0|Meier|Berlin|"}, "|", false, V{"Fields |Name|Ort|", "Index 0|Meier|Berlin|"}},
      // TAB: the tab is the separator and stays.
      {{" \tFields \tName\tOrt", " \tIndex 0\tMeier\tBerlin", " Index 1 ohne Trenner"},
       "TAB",
       true,
       V{"Fields \tName\tOrt", "Index 0\tMeier\tBerlin"}},
  };
  for (const auto& f : faelle) {
    TStringList anzeige, datei;
    for (const String& z : f.anzeige) anzeige.Add(z);
    dbeditor::ExportZeilen(anzeige, f.trenner, f.immerTab, datei);
    EXPECT_EQ(Zeilen(datei), f.datei) << f.trenner;
  }
}

class ExportSeiteTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    F()->oExAnzgLoesch = true;
    F()->oExNurDaten = false;
    F()->oExImmerTab = false;
    F()->zExportPrg = "/bin/true";
    Verbinden();
  }
  dbeditor::ExportSeite* S() { return F()->Exportseite.get(); }
  void Lesen(const String& maske, const char* trenner) {
    S()->frm1_cb5_Trenner->ItemIndex = S()->frm1_cb5_Trenner->Items->IndexOf(trenner);
    S()->frm1_cb5_TrennerChange(nullptr);
    S()->frm1_ed5_Maske->Text = maske;
    S()->frm1_btn5_ExportClick(nullptr);
  }
  String Anzeige() { return S()->frm1_rtf5_Status->Lines->Text; }
  // "Exportieren": the file's text, opened with the export program.
  String Exportieren() {
    S()->frm1_img5_ExportClick(nullptr);
    return LoadFileData(F()->zTempPfad + "Export.txt");
  }
};

TEST_F(ExportSeiteTest, ReadAndExportPerSeparator) {
  // The connect chose the first table for the page.
  EXPECT_EQ(S()->frm1_ed5_Maske->Text(), "SELECT * FROM adressen");
  Lesen("SELECT Name, Ort, Notiz FROM adressen WHERE Name <> 'O''Neil' ORDER BY Name", ",");
  EXPECT_NE(Anzeige().find("\tDB Name\t" + editortest::DbName()), String::npos);
  EXPECT_NE(Anzeige().find(" \tFields ,Name,Ort,Notiz\r\n \tIndex 0,Anton,Ulm,\r\n"), String::npos);
  const String text = Exportieren();
  // A value with a line break gets its real CR and LF; nothing is quoted.
  EXPECT_EQ(text, String("Fields ,Name,Ort,Notiz\r\nIndex 0,Anton,Ulm,\r\nIndex 1,Berta,Köln,") +
                      "Zeile 1\r\nZeile 2 mit 'Quote' und \\ Backslash \r\n \xA6 Größe\r\n");
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{"/bin/true", F()->zTempPfad + "Export.txt"}));
  // TAB is stored as the three letters and exported as tabs; an empty result gives the names line only.
  Lesen("SELECT Name, Ort FROM adressen WHERE Name = 'nichts'", "TAB");
  EXPECT_EQ(F()->zImportTrenn, "TAB");
  EXPECT_EQ(Exportieren(), "Fields \tName\tOrt\r\n");
  // "|" with ExportID 9: the pipes become tabs.
  Lesen("SELECT Name, Ort FROM adressen WHERE Name = 'Anton'", "|");
  EXPECT_EQ(Exportieren(), "Fields \tName\tOrt\r\nIndex 0\tAnton\tUlm\r\n");
}

TEST_F(ExportSeiteTest, QuietAndOnlyRecordsKeepTheDataLines) {
  F()->oKeineTexte = true;
  Lesen("SELECT Name FROM adressen ORDER BY Name", ";");
  EXPECT_EQ(Anzeige().find("SQL-Befehl"), String::npos);
  EXPECT_NE(Anzeige().find(" \tIndex 2;O'Neil"), String::npos);
  const String leise = Exportieren();
  F()->oExNurDaten = true;
  Lesen("SELECT Name FROM adressen ORDER BY Name", ";");
  EXPECT_EQ(Anzeige().find("DB Bank"), String::npos);
  EXPECT_NE(Anzeige().find(" Index 2;O'Neil"), String::npos);
  EXPECT_EQ(Exportieren(), leise);
  // "Anzeige löschen" clears the display.
  S()->frm1_img5_SchereClick(nullptr);
  EXPECT_EQ(Anzeige(), "");
}

TEST_F(ExportSeiteTest, OnlyOneSelectIsSent) {
  for (const auto& [maske, grund] : std::vector<std::pair<const char*, const char*>>{
           {"DELETE FROM adressen", "keine SELECT-Anweisung"},
           {"SELECT * FROM adressen; DELETE FROM adressen", "zweite Anweisung nach ';'"},
           {"SELECT * FROM adressen INTO OUTFILE '/tmp/x'", "INTO ist nicht erlaubt"}}) {
    Lesen(maske, ";");
    const String text = Headless()->Boxes.back().Text;
    EXPECT_EQ(text.find("Die SQL Anweisung darf nur ein SELECT-Befehl sein"), 0u) << maske;
    EXPECT_EQ(text.substr(text.find("\r\r=> ")), String("\r\r=> ") + grund) << maske;
  }
  // A character the export mask's key filter dropped is named in the refusal.
  char taste = '*';
  F()->frm1_ed5_MaskeKeyPress(S()->frm1_ed5_Maske, taste);
  Lesen("SELECT FROM adressen; x", ";");
  EXPECT_NE(Headless()->Boxes.back().Text.find("=> zweite Anweisung nach ';' (mind. 1 Filter aktiv: "), String::npos);
  EXPECT_EQ(EditorTest::Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  EXPECT_EQ(Anzeige().find("Fields "), String::npos);
}

}  // namespace
