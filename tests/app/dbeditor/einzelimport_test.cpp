// The single-file import of the import page: reading and checking a file (separator detection,
// RFC 4180 quotes, the pipe-record rule, refused files by line), the column names, and the import
// on the test server through the page's single-file panel (new and replaced tables, rows the
// server refuses with the error switch on and off, a CSV saved by the SQL search imported back).
#include <filesystem>
#include <fstream>

#include "app/dbeditor/einzelimport.h"
#include "app/dbeditor/importseite.h"
#include "app/dbeditor/sqlsuche.h"
#include "app/foundation/database.h"
#include "app/foundation/kit.h"
#include "editor_fixture.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using editortest::EditorTest;
using namespace dbeditor::einzelimport;

std::vector<std::vector<String>> Werte(const Gelesen& g) {
  std::vector<std::vector<String>> out;
  for (const auto& s : g.Saetze) out.push_back(s.Werte);
  return out;
}

TEST(EinzelimportLesen, SeparatorOfTheFirstLine) {
  const struct {
    const char* zeile;
    int trenner;
  } faelle[] = {{"a\tb|c;d,e", 9}, {"a|b;c", '|'}, {"a;b,c", ';'}, {"a,b", ','}, {"ab cd", 0}, {"", 0}};
  for (const auto& f : faelle) EXPECT_EQ(TrennerErmitteln(f.zeile), f.trenner) << f.zeile;
}

TEST(EinzelimportLesen, ValuesByQuotesPipesAndColumns) {
  using V = std::vector<std::vector<String>>;
  const struct {
    const char* text;
    int trenner, spalten;
    V werte;
  } faelle[] = {
      // Quoted separators, doubled quotes and a line break inside quotes; blanks around plain values go.
      {"\"a;b\";\"x \"\"y\"\"\";c\r\n d ; e\r\n", ';', 3, V{{"a;b", "x \"y\"", "c"}, {"d", "e", ""}}},
      {"\"Zeile 1\r\nZeile 2\";2\n3;4", ';', 2, V{{"Zeile 1\r\nZeile 2", "2"}, {"3", "4"}}},
      // An empty line is a row of empty values; a short row is filled up.
      {"a;b\n\nc", ';', 2, V{{"a", "b"}, {"", ""}, {"c", ""}}},
      // Pipe records: with or without the leading "|", with or without the trailing one.
      {"|a|b|c|\na|b|c\n|d||", '|', 3, V{{"a", "b", "c"}, {"a", "b", "c"}, {"d", "", ""}}},
      // A trailing separator gives no value; a tab-separated value keeps its blanks inside.
      {"a\t b c \t\n", '\t', 2, V{{"a", "b c"}}},
      // The exports' 143 and 144 are CR and LF again; umlauts stay.
      {"Gr\xF6\xDF" "e;x\x8Fy\x90z", ';', 2, V{{"Größe", "x\ry\nz"}}},
      // No columns: the rows are read, with no values.
      {"a;b\nc", ';', 0, V{{}, {}}},
  };
  for (const auto& f : faelle) {
    const Gelesen g = Lesen(f.text, f.trenner, f.spalten);
    EXPECT_EQ(g.FehlerZeile, 0) << f.text << ": " << g.Grund;
    EXPECT_EQ(Werte(g), f.werte) << f.text;
  }
  const Gelesen g = Lesen("a\n\"b\r\nc\"\nd", ';', 1);
  ASSERT_EQ(g.Saetze.size(), 3u);
  EXPECT_EQ(g.Saetze[2].Zeile, 4);  // a record after a quoted line break counts the file's lines
}

TEST(EinzelimportLesen, RefusedFilesByLine) {
  const struct {
    std::string text;
    int trenner, spalten, zeile;
    const char* grund;
  } faelle[] = {
      {"a;b\nc;\"offen\nd;e\n", ';', 2, 2, "Anführungszeichen nicht geschlossen"},
      {"a;b\nc;d;e\n", ';', 2, 2, "mehr Werte (3) als Spalten (2)"},
      {"|a|b|c|\n", '|', 2, 1, "mehr Werte"},
      {std::string("a;b\r\nc;d\r\ne") + '\0' + "f", ';', 2, 3, "NUL"},
  };
  for (const auto& f : faelle) {
    const Gelesen g = Lesen(f.text, f.trenner, f.spalten);
    EXPECT_EQ(g.FehlerZeile, f.zeile) << f.text;
    EXPECT_NE(g.Grund.find(f.grund), String::npos) << g.Grund;
    EXPECT_TRUE(g.Saetze.empty());
  }
  EXPECT_EQ(FehlerMeldung(2, "x"), "Importdatei fehlerhaft in Zeile 2: x\r\rEs wurde nichts importiert.");
}

TEST(EinzelimportLesen, ColumnNamesFromTitles) {
  EXPECT_EQ(Spaltennamen({"Straße", "Größe / Maß", "`Nr´", ""}, 5),
            (std::vector<String>{"Strasse", "Groesse__Mass", "Nr", "Feld_4", "Feld_5"}));
  EXPECT_EQ(SpaltennamenFehler({"a", "b"}), "");
  EXPECT_NE(SpaltennamenFehler({"Name", "NAME"}).find(">NAME< kommt doppelt vor"), String::npos);
  EXPECT_NE(SpaltennamenFehler({"feld_id"}).find("doppelt"), String::npos);
  EXPECT_NE(SpaltennamenFehler({String(65, 'x')}).find("länger als 64"), String::npos);
}

class Einzelimport : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    F()->oImNoTexte = true;
    F()->oImAbfrageAuto = false;
    Verbinden();
  }
  dbeditor::ImportSeite* S() { return F()->Importseite.get(); }
  // Writes the file and chooses it as the single file of the source "[einzelne Datei]".
  String Datei(const std::string& inhalt, const char* name = "daten.txt") {
    const auto pfad = dir_ / name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    S()->frm1_cb4_Software->ItemIndex = 0;
    S()->frm1_cb4_SoftwareChange(nullptr);
    Headless()->AnswerFile(pfad.string().c_str());
    S()->frm1_img4_OrdnerClick(nullptr);
    EXPECT_TRUE(S()->frm1_pan4_DateiImport->Visible);
    EXPECT_FALSE(S()->frm1_cb4_Software->Enabled);
    return pfad.string();
  }
  void Parameter(const String& tabelle, int trennerEintrag, int spalten, bool titel, bool ignorieren) {
    S()->frm1_ed4_1_Tabelle->Text = tabelle;
    S()->frm1_cb4_1_Trennzeichen->ItemIndex = trennerEintrag;
    S()->frm1_cb4_1_Spalten->Text = IntToStr(spalten);
    S()->frm1_chk4_1_Titel->Checked = titel;
    S()->frm1_chk4_1_Error->Checked = ignorieren;
    S()->frm1_btn4_1_OKClick(nullptr);
    EXPECT_FALSE(S()->frm1_pan4_DateiImport->Visible);
  }
  // The import as the run starts it for one listed single file.
  void Importieren() {
    Headless()->Answer(IDYES, "vorher zu sichern");
    S()->frm1_btn4_ImportierenClick(nullptr);
  }
  String Log() { return F()->frm1_rtf4_Status->Lines->Text; }
  size_t Boxen() { return Headless()->Boxes.size(); }
  String LetzteBox() { return Headless()->Boxes.empty() ? String() : Headless()->Boxes.back().Text; }
};

TEST_F(Einzelimport, NewTableFromTitledFileWithDetectedSeparator) {
  Datei("Straße;Größe / Maß;`Nr´\r\n\"Haupt;str.\";1,5 m;O'Neil \\ 7\r\nNebenweg\r\n");
  EXPECT_EQ(S()->frm1_lbl4_Titel2->Caption(), "Dateien (1):");
  Parameter("  neu_tab  ", 0, 3, true, true);
  Importieren();
  EXPECT_EQ(Zeilen("SELECT * FROM neu_tab ORDER BY FELD_ID"),
            (std::vector<String>{"|1|Haupt;str.|1,5 m|O'Neil \\ 7|", "|2|Nebenweg|||"}));
  EXPECT_EQ(Zeilen("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '" + editortest::DbName() +
                   "' AND TABLE_NAME = 'neu_tab' ORDER BY ORDINAL_POSITION"),
            (std::vector<String>{"|FELD_ID|", "|Strasse|", "|Groesse__Mass|", "|Nr|"}));
  EXPECT_NE(Log().find("\tTabelle neu anlegen:\tErfolgreich"), String::npos);
  EXPECT_NE(Log().find("\tTrennzeichen\t59"), String::npos);
  // Detailed texts off: no row lines; the work table is gone; the new table is listed.
  EXPECT_EQ(Log().find("\tEintrag\t"), String::npos);
  EXPECT_TRUE(Zeilen("SHOW TABLES LIKE '\\_einzelimport%'").empty());
  EXPECT_GE(F()->frm1_cb3_TabelleName->Items->IndexOf("neu_tab"), 0);
}

TEST_F(Einzelimport, ReplacingAsksNamesTheTableAndNeedsRights) {
  Datei("x|y\n");
  Parameter("Adressen", 4, 2, false, true);
  // No: the table stays as it was.
  Headless()->Answer(IDNO, ">adressen<");  // the listed spelling
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  // Without the right to drop tables nothing is asked.
  F()->zAktBenutzer = "|Gast||0" + String(11, '1') + "0" + String(59, '1') + "|||";  // right 12 at place 12
  const size_t vorher = Boxen();
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Boxen(), vorher + 1);
  EXPECT_NE(LetzteBox().find("nicht ausreichend"), String::npos);
  // Yes: replaced by one rename, with the file's rows.
  F()->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
  Headless()->Answer(IDYES, ">adressen<");
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT * FROM adressen"), std::vector<String>{"|1|x|y|"});
  EXPECT_NE(Log().find("\tTabelle löschen:\tErfolgreich"), String::npos);
  // Option 5: no question.
  F()->oImAbfrageAuto = true;
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT * FROM adressen"), std::vector<String>{"|1|x|y|"});
}

TEST_F(Einzelimport, RefusedFileOrNamesLeaveTheOldTable) {
  F()->oImAbfrageAuto = true;
  const struct {
    std::string inhalt;
    int spalten;
    bool titel;
    const char* meldung;
  } faelle[] = {
      {"a;b\n\"offen;c\n", 2, false, "Importdatei fehlerhaft in Zeile 2: Anführungszeichen nicht geschlossen"},
      {"a;b\nc;d;e\n", 2, false, "Importdatei fehlerhaft in Zeile 2: mehr Werte (3) als Spalten (2)"},
      {"Name;name\n1;2\n", 2, true, "Importdatei fehlerhaft in Zeile 1: Spaltenname >name< kommt doppelt vor"},
      {"nur text ohne trenner\n", 2, false, "Trennzeichen der Spalten kann nicht automatisch ermittelt werden."},
  };
  for (const auto& f : faelle) {
    Datei(f.inhalt);
    Parameter("adressen", 0, f.spalten, f.titel, true);
    S()->frm1_btn4_EineDateiClick(nullptr);
    EXPECT_NE(LetzteBox().find(f.meldung), String::npos) << LetzteBox();
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  }
}

TEST_F(Einzelimport, RowsTheServerRefusesWithTheSwitchOnAndOff) {
  // The third line's value is too long for a TEXT column.
  const std::string lang(70000, 'x');
  const std::string inhalt = "a;1\nb;2\nc;" + lang + "\nd;4\n";
  F()->oImAbfrageAuto = true;
  // A session that would cut the value short instead of refusing it: the import is strict all the same.
  ASSERT_EQ(DB_TabelleFunktionen(1, "x", "SET SESSION sql_mode = ''", F()->frm1_rtf4_Status), 1);
  // Off: the first refused row ends it; nothing is kept, the old table stays.
  Datei(inhalt);
  Parameter("adressen", 3, 2, false, false);
  const size_t vorher = Boxen();
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Boxen(), vorher);  // the red status line is the report
  EXPECT_NE(Log().find("\tZeile 3 abgewiesen:\tImport abgebrochen, nichts importiert"), String::npos);
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  EXPECT_TRUE(Zeilen("SHOW TABLES LIKE '\\_einzelimport%'").empty());
  EXPECT_EQ(DB_TabelleLesen(4, 1, "SELECT @@SESSION.sql_mode", "|", F()->frm1_rtf4_Status), "||");  // given back
  // On: the refused row is skipped and listed, the others kept in file order with their keys in a row.
  Datei(inhalt);
  Parameter("adressen", 3, 2, false, true);
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT * FROM adressen ORDER BY FELD_ID"),
            (std::vector<String>{"|1|a|1|", "|2|b|2|", "|3|d|4|"}));
  EXPECT_NE(Log().find("\tNicht importierte Zeilen:\t3"), String::npos);
}

TEST_F(Einzelimport, CsvOfTheSqlSearchImportsBackToTheSameValues) {
  Exec("CREATE TABLE quelle (Name TEXT, Ort TEXT, Notiz TEXT)");
  const std::vector<String> werte = {"|Semi;kolon|A \"B\"|Zeile 1\r\nZeile 2|", "|Größe|Ölkanne|'; DROP TABLE x; --|",
                                     "|a\\b|´`|ÄÖÜäöüß|"};
  for (const String& w : werte)
    Exec("INSERT INTO quelle VALUES (" + EscapeLiteral(Program()->frm1_sqlConnect1, kit::FT(1, w)) + "," +
         EscapeLiteral(Program()->frm1_sqlConnect1, kit::FT(2, w)) + "," +
         EscapeLiteral(Program()->frm1_sqlConnect1, kit::FT(3, w)) + ")");
  F()->frm1_btn2_dbConnect->Click();
  F()->frm1_btn2_dbConnect->Click();
  // The SQL search's CSV save of the table ...
  auto* f7 = dbeditor::Form7;
  f7->frm7_cb1_Tabelle->ItemIndex = f7->frm7_cb1_Tabelle->Items->IndexOf("quelle");
  f7->frm7_mem1_SQL->Text = "SELECT * FROM quelle";
  f7->frm7_btn1_SendenClick(nullptr);
  f7->frm7_menuSichernCSVClick(nullptr);
  const String csv = F()->zTempPfad + "Export.txt";
  ASSERT_TRUE(FileExists(csv));
  // ... imported with its title line into a new table gives the same values.
  Datei(LoadFileData(csv), "export.csv");
  Parameter("zurueck", 0, 3, true, false);
  S()->frm1_btn4_EineDateiClick(nullptr);
  std::vector<String> zurueck;
  for (const String& z : Zeilen("SELECT Name, Ort, Notiz FROM zurueck ORDER BY FELD_ID")) zurueck.push_back(z);
  EXPECT_EQ(zurueck, werte);
}

}  // namespace
