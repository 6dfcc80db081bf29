// The Tables page against the test server: databases and tables created, emptied, renamed and
// dropped, checked on the server; hostile names refused or created exactly as typed; the convert
// of the character columns keeping the other columns' types.
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/editor_fixture.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using editortest::DbName;
using editortest::EditorTest;

TEST(DbEditorTabellenSql, NamesAreCheckedAndQuoted) {
  const struct {
    const char* name;
    bool gueltig;
  } namen[] = {{"adressen", true}, {"a`b", true},    {"x'; DROP TABLE y; --", true},
               {"", false},        {"ende ", false}, {" vorn", true}};
  for (const auto& n : namen) EXPECT_EQ(dbeditor::NameZulaessig(n.name), n.gueltig) << n.name;
  EXPECT_TRUE(dbeditor::NameZulaessig(String(64, 'a')));
  EXPECT_FALSE(dbeditor::NameZulaessig(String(65, 'a')));
  EXPECT_FALSE(dbeditor::NameZulaessig(String("a\0b", 3)));
  EXPECT_EQ(dbeditor::SqlTabelleLeeren("a`b"), "TRUNCATE `a``b`");
  EXPECT_EQ(dbeditor::SqlDatenbankNeu("m1"),
            "CREATE DATABASE `m1` DEFAULT CHARACTER SET latin1 COLLATE latin1_german1_ci");
  EXPECT_EQ(dbeditor::SqlTabelleUmbenennen("d`b", "a", "b"), "RENAME TABLE `d``b`.`a` TO `d``b`.`b`");
  EXPECT_TRUE(dbeditor::KollationZulaessig("latin1_german2_ci"));
  EXPECT_FALSE(dbeditor::KollationZulaessig("latin1_german2_ci; DROP"));
}

class DbEditorTabellen : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Verbinden();
  }
  // The tables of the test database on the server.
  static std::vector<String> Tabellen() {
    std::vector<String> t;
    for (const String& z : Zeilen("SHOW TABLES")) t.push_back(z.substr(1, z.size() - 2));
    return t;
  }
  static bool Da(const String& name) {
    for (const String& t : Tabellen())
      if (t == name) return true;
    return false;
  }
  // Creates a table as a user would: the question answered Yes, or the refusal with this text closed.
  void Neu(const String& name, const String& ablehnung = "") {
    F()->Tabellenseite->frm1_cb3_TabelleName->Text = name;
    if (ablehnung.empty())
      Headless()->Answer(IDYES, "Wollen Sie wirkich die Tabelle >" + name + "< neu anlegen?");
    else
      Headless()->Answer(IDOK, ablehnung);
    F()->Tabellenseite->frm1_img3_NeuTabelleClick(nullptr);
  }
};

TEST_F(DbEditorTabellen, TablesCreatedRenamedEmptiedAndDropped) {
  EXPECT_EQ(F()->Tabellenseite->frm1_cb3_TabelleName->Items->Count, 3);
  EXPECT_EQ(String(F()->Tabellenseite->frm1_ed3_DBName->Text()), DbName());
  // Hostile names are created exactly as typed; a name too long is refused.
  const struct {
    String name;
    bool angelegt;
  } faelle[] = {{"neu_a", true},
                {"x`y", true},
                {"o'k; DROP TABLE geraete", true},
                {String(64, 'n'), true},
                {String(65, 'n'), false}};
  for (const auto& c : faelle) {
    Neu(c.name, c.angelegt ? "" : "Ungültiger Name (1 bis 64 Zeichen, ohne Leerzeichen am Ende).");
    EXPECT_EQ(Da(c.name), c.angelegt) << c.name;
    Headless()->Reset();
  }
  EXPECT_TRUE(Da("geraete"));
  EXPECT_EQ(Zeilen("SHOW COLUMNS FROM `x``y`").size(), 1u);
  // A name that differs from an existing one only in case is refused.
  Neu("ADRESSEN", "Bitte geben Sie einen anderen/neuen Tabellennamen an.");
  EXPECT_FALSE(Da("ADRESSEN"));
  Headless()->Reset();

  // Rename, empty and drop work on the listed table.
  F()->Tabellenseite->frm1_cb3_TabelleName->Text = "x`y";
  F()->Tabellenseite->frm1_ed3_TabelleName->Text = "z`w";
  Headless()->Answer(IDYES, "Wollen Sie wirkich die Tabelle umbenennen!?");
  F()->Tabellenseite->frm1_btn3_TabelleNameClick(nullptr);
  EXPECT_TRUE(Da("z`w"));
  EXPECT_FALSE(Da("x`y"));

  F()->Tabellenseite->frm1_cb3_TabelleName->Text = "adressen";
  Headless()->Answer(IDYES, "Wollen Sie wirklich den Inhalt der Tabelle");
  F()->Tabellenseite->frm1_btn3_TabelleLeerClick(nullptr);
  EXPECT_TRUE(Zeilen("SELECT * FROM adressen").empty());
  EXPECT_NE(String(F()->Tabellenseite->frm1_rtf3_Status->Lines->Text).find("Tabelle leeren:\tErfolgreich"),
            String::npos);

  // A table not in the list is never emptied or dropped.
  F()->Tabellenseite->frm1_cb3_TabelleName->Text = "gibtsnicht";
  F()->Tabellenseite->frm1_btn3_TabelleLoeClick(nullptr);
  ASSERT_FALSE(Headless()->Boxes.empty());
  EXPECT_NE(String(Headless()->Boxes.back().Text).find("aus der Auswahlliste"), String::npos);

  F()->Tabellenseite->frm1_cb3_TabelleName->Text = "z`w";
  Headless()->Answer(IDNO, "Wollen Sie wirklich die Tabelle >z`w<");
  F()->Tabellenseite->frm1_btn3_TabelleLoeClick(nullptr);
  EXPECT_TRUE(Da("z`w"));
  Headless()->Answer(IDYES, "Wollen Sie wirklich die Tabelle >z`w<");
  F()->Tabellenseite->frm1_btn3_TabelleLoeClick(nullptr);
  EXPECT_FALSE(Da("z`w"));
  EXPECT_TRUE(F()->Connected());
}

// The page's symbols: a name that differs from a listed table only in case is refused by the
// symbol too; the log is exported (symbol or double click), cleared; the new-name text is put back.
TEST_F(DbEditorTabellen, SymbolsCreateRefuseExportClearAndHelp) {
  F()->Tabellenseite->frm1_cb3_TabelleName->Text = "Adressen";
  F()->Tabellenseite->frm1_cb3_TabelleNameChange(nullptr);
  EXPECT_TRUE(F()->Tabellenseite->frm1_img3_NeuTabelle->Enabled);
  EXPECT_TRUE(F()->Tabellenseite->frm1_img3_SchereTabNeu->Visible);  // the name is a listed table
  Headless()->Answer(IDOK, "Bitte geben Sie einen anderen/neuen");
  F()->Tabellenseite->frm1_img3_NeuTabelle->OnClick(nullptr);
  ASSERT_FALSE(Headless()->Boxes.empty());
  EXPECT_EQ(String(Headless()->Boxes.back().Text),
            "Bitte geben Sie einen anderen/neuen Tabellennamen an.\r\r=> Adressen");
  EXPECT_FALSE(Da("Adressen"));
  EXPECT_FALSE(F()->Tabellenseite->frm1_btn3_TabelleNeu->Enabled);
  Headless()->Reset();

  // Another database name shows the database symbols; the connected one hides them.
  F()->Tabellenseite->frm1_ed3_DBName->Text = "andere_db";
  EXPECT_TRUE(F()->Tabellenseite->frm1_img3_DBLoesch->Visible);
  EXPECT_FALSE(F()->Tabellenseite->frm1_img3_DBAnlegen->Enabled);
  F()->Tabellenseite->frm1_ed3_DBName->Text = DbName();
  EXPECT_FALSE(F()->Tabellenseite->frm1_img3_DBLoesch->Visible);

  F()->Tabellenseite->frm1_ed3_TabelleName->Text = "anders";
  EXPECT_TRUE(F()->Tabellenseite->frm1_img3_SchereTabAkt->Enabled);
  F()->Tabellenseite->frm1_img3_SchereTabAkt->OnClick(nullptr);
  EXPECT_EQ(String(F()->Tabellenseite->frm1_ed3_TabelleName->Text()), "<neuer Name>");
  EXPECT_FALSE(F()->Tabellenseite->frm1_btn3_TabelleName->Enabled);

  F()->Tabellenseite->frm1_rtf3_Status->Lines->Add("Zeile im Protokoll");
  const String datei = F()->zTempPfad + "Export_Funktion_Status.rtf";
  for (int weg = 0; weg < 2; ++weg) {
    launcher->Calls.clear();
    std::filesystem::remove(datei.c_str());
    if (weg == 0)
      F()->Tabellenseite->frm1_img3_Export->OnClick(nullptr);
    else
      F()->Tabellenseite->frm1_rtf3_Status->OnDblClick(F()->Tabellenseite->frm1_rtf3_Status);
    EXPECT_TRUE(FileExists(datei)) << weg;
    ASSERT_FALSE(launcher->Calls.empty()) << weg;
    EXPECT_NE(launcher->Calls.back().Argv.back().find("Export_Funktion_Status.rtf"), String::npos);
  }
  launcher->Calls.clear();
  F()->Tabellenseite->frm1_img3_Hilfe->OnClick(nullptr);
  // The manual, or its absence said.
  EXPECT_TRUE(!launcher->Calls.empty() || Headless()->Boxes.Read("Diese Themendatei kann nicht gefunden werden!?"));
  Headless()->Reset();
  F()->Tabellenseite->frm1_img3_Schere->OnClick(nullptr);
  EXPECT_EQ(F()->Tabellenseite->frm1_rtf3_Status->Lines->Count, 0);
}

TEST_F(DbEditorTabellen, ImportersRequestEmptiesWithoutQuestionIntoTheImportLog) {
  F()->oImAbfrageAuto = true;
  F()->Tabellenseite->frm1_btn3_TabelleLeer->Tag = 1;
  F()->Tabellenseite->frm1_btn3_TabelleLeer->Hint = "adressen";
  F()->Tabellenseite->frm1_btn3_TabelleLeerClick(nullptr);
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_TRUE(Zeilen("SELECT * FROM adressen").empty());
  EXPECT_NE(String(F()->frm1_rtf4_Status->Lines->Text).find("Tabelle leeren:\tErfolgreich"), String::npos);
  EXPECT_EQ(F()->Tabellenseite->frm1_btn3_TabelleLeer->Tag, 0);
  EXPECT_EQ(String(F()->Tabellenseite->frm1_btn3_TabelleLeer->Hint()), "");
}

TEST_F(DbEditorTabellen, ConvertChangesOnlyCharacterColumnsKeepingTheirRules) {
  Exec(
      "CREATE TABLE misch (FELD_ID INT, zahl INT NOT NULL DEFAULT 7, tag DATE NULL, name VARCHAR(20) NOT NULL "
      "DEFAULT 'x''y' COLLATE latin1_german2_ci, notiz TEXT NULL) CHARACTER SET latin1");
  Exec("INSERT INTO misch VALUES (1, 3, '2026-12-18', 'Anton', NULL)");
  F()->frm1_btn2_dbConnect->Click();
  Verbinden();
  F()->Tabellenseite->frm1_cb3_TabelleName->Text = "misch";
  F()->zKollation = "latin1_bin";
  Headless()->Answer(IDYES, "Wollen Sie wirklich alle Felder der Tabelle");
  F()->Tabellenseite->frm1_btnKonvertClick(nullptr);
  const auto spalten = Zeilen(
      "SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, IFNULL(COLLATION_NAME, '-'), IFNULL(COLUMN_DEFAULT, '-') FROM "
      "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'misch' ORDER BY ORDINAL_POSITION");
  ASSERT_EQ(spalten.size(), 5u);
  EXPECT_EQ(spalten[1], "|zahl|int(11)|NO|-|7|");
  EXPECT_EQ(spalten[2], "|tag|date|YES|-|NULL|");
  EXPECT_EQ(spalten[3], "|name|varchar(20)|NO|latin1_bin|'x''y'|");
  EXPECT_EQ(spalten[4].substr(0, 27), "|notiz|text|YES|latin1_bin|");
  EXPECT_EQ(Zeilen("SELECT * FROM misch")[0], "|1|3|2026-12-18|Anton||");
}

}  // namespace
