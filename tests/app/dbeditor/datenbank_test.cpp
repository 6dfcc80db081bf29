// The database layer as the editor uses it: the shared layer over the editor's window, the
// connection check's mode 5, the table overview, record writes with the kept column list, the key
// filter and the keyword case.
#include "app/dbeditor/datenbank.h"

#include "app/foundation/datenbank/datenbank.h"
#include "editor_fixture.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using dbeditor::ASCII_Korrektur;
using dbeditor::DB_DBank_Lesen;
using dbeditor::SQL_Korrektur;
using editortest::EditorTest;

// Runs the editor's database calls against a test server and compares their return codes, texts
// and filled controls, mostly from tables of cases. Each test starts with newly made forms and the
// fixture tables geraete, adressen and leer, so the expected counts follow from the fixture's
// SetUp. Tests that need an open connection call Verbinden first; it clicks the connect command on
// Form1, whose connection state, settings and kept column list the calls share. Stored results are
// read back with Zeilen over a separate connection, so they show what reached the server. Answers
// to message boxes are queued before the call that raises them. The key filter and keyword tests
// work without a connection.
class Datenbank : public EditorTest {};

TEST_F(Datenbank, ConnectsThroughTheEditorsWindowAndModeFiveOnlyLooks) {
  EXPECT_FALSE(DB_ConnectPruefen(5));  // closed: no, no reconnect, no message
  EXPECT_FALSE(F()->Connected());
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_TRUE(DB_ConnectPruefen(0));  // mode 0 connects through the connect command
  EXPECT_TRUE(F()->frm1_MenuDB_DBConnect->Checked);
  EXPECT_TRUE(DB_ConnectPruefen(5));
  EXPECT_NE(Status().find("Datenbank verbunden => " + editortest::DbName()), String::npos);
  // The same button connects and disconnects, so the state before the click decides what it does;
  // the menu check mark has to follow it both ways.
  F()->frm1_btn2_dbConnect->Click();  // open: the command closes it
  EXPECT_FALSE(F()->Connected());
  EXPECT_FALSE(F()->frm1_MenuDB_DBConnect->Checked);
  EXPECT_FALSE(DB_ConnectPruefen(5));
}

// The return text depends on the mode. Mode 0 gives record and field counts, "|3|3||" for
// adressen. Modes 4 and 5 give the first row, and 55 gives it without FELD_ID. Modes 40 and 42
// give the column names, with and without FELD_ID. A "|" separator also encloses the row, while
// ";" and TAB only stand between values.
TEST_F(Datenbank, ReadingModesGiveTheSharedLayersTexts) {
  Verbinden();
  const String a = "SELECT * FROM adressen ORDER BY Name";
  // FELD_ID is selected on purpose, so that modes which leave it out differ from those which keep
  // it. Both rows hold w2 in `02_Feld`; only the number and PC1 or PC2 tell them apart.
  const String g = "SELECT FELD_ID, `01_Name`, `02_Feld` FROM geraete ORDER BY FELD_ID";
  struct Fall {
    int modus;
    String sql, trenn, erwartet;
  } faelle[] = {
      {0, a, "", "|3|3||"},
      {4, g, "|", "|1|PC1|w2|"},
      {4, g, ";", "1;PC1;w2"},
      {5, g + " DESC LIMIT 1", "TAB", "2\tPC2\tw2"},
      {55, g + " DESC LIMIT 1", "|", "|PC2|w2|"},
      {40, g, "|", "|FELD_ID|01_Name|02_Feld|"},
      {40, g, ";", "FELD_ID;01_Name;02_Feld"},
      {42, g, "|", "|01_Name|02_Feld|"},
      {5, "SELECT * FROM leer", "|", ""},
      {0, "", "", "sql_befehl?"},
      {0, "SELECT * FROM fehlt", "", "sql_error"},
  };
  F()->oCatchError = true;
  for (const Fall& f : faelle)
    EXPECT_EQ(DB_TabelleLesen(f.modus, 0, f.sql, f.trenn, F()->frm1_rtf1_Status), f.erwartet)
        << f.modus << " " << f.sql;
  EXPECT_NE(Status().find("SQL Fehler => SELECT * FROM fehlt"), String::npos);

  // Grids, lists and the column description lines.
  TStringGrid grid(nullptr);
  EXPECT_EQ(DB_TabelleLesen(22, 0, g, "", &grid), "|2|3||");
  EXPECT_EQ(grid.Cells[0][1], "|PC1|w2|");
  // The grid still holds the two rows of the read before. An empty result has to clear them and
  // leave one blank row under the heading row, hence RowCount 2.
  EXPECT_EQ(DB_TabelleLesen(2, 0, "SELECT * FROM leer", "", &grid), "|0|2||");
  EXPECT_EQ(grid.RowCount, 2);
  EXPECT_EQ(grid.Cells[0][1], "");
  TStringList liste;
  // Mode 67 puts one value per row into the list, the first one after FELD_ID.
  DB_TabelleLesen(67, 0, g, "", &liste);
  EXPECT_EQ(liste.Text(), "PC1\r\nPC2\r\n");
  // Emptied so that the next comparison sees only what mode 6 adds, which is whole rows as pipe
  // records.
  liste.Clear();
  DB_TabelleLesen(6, 0, "SELECT Name, Ort FROM adressen WHERE Name = 'O''Neil'", "", &liste);
  EXPECT_EQ(liste.Text(), "|O'Neil|Bonn|\r\n");
  TListBox lb(nullptr);
  EXPECT_EQ(DB_TabelleLesen(11, 0, "SELECT * FROM adressen", "", &lb), "Felddaten_OK");
  // An assert, because the lines below index up to item 11 and must not run on a shorter list.
  ASSERT_EQ(lb.Items->Count, 12);
  EXPECT_EQ(lb.Items->Strings[0], "|Name|Ort|Notiz|");
  EXPECT_EQ(lb.Items->Strings[5], "3");
  EXPECT_EQ(lb.Items->Strings[10], "3");
  EXPECT_EQ(lb.Items->Strings[11], "0|0|0|");
}

// The first word that counts is found after leading blanks, comments or an opening bracket, in
// either case. A SELECT inside a comment does not let the DELETE through, and 'UPDATE' inside a
// literal does not stop a select.
TEST_F(Datenbank, AReadRunsOnceAndNeverWrites) {
  Verbinden();
  F()->oCatchError = true;
  struct Fall {
    String sql, erwartet;
  } faelle[] = {
      {"INSERT INTO leer VALUES (1, 'x')", "sql_error"},
      {"  update adressen SET Ort = 'x'", "sql_error"},
      {"/* SELECT */ DELETE FROM adressen", "sql_error"},
      {"(SELECT a FROM leer)", "|0|1||"},
      {"/* alle */ select Name FROM adressen WHERE Ort = 'UPDATE'", "|0|1||"},
      {"show tables", "|3|1||"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(DB_TabelleLesen(0, 0, f.sql, "", nullptr), f.erwartet) << f.sql;
  // The return text alone would not prove that nothing was written, so both target tables are read
  // back: leer is still empty and no Ort has become 'x'.
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM leer"), std::vector<String>{"|0|"});
  EXPECT_EQ(Zeilen("SELECT Ort FROM adressen ORDER BY Name"), (std::vector<String>{"|Ulm|", "|K\xF6ln|", "|Bonn|"}));
}

TEST_F(Datenbank, WithoutAConnectionEveryReadSaysSo) {
  // Replaces the fixture's ini file with one naming a socket path that does not exist. The
  // temporary stream closes at the end of the statement, so the file is complete before the first
  // read tries to connect.
  std::ofstream(dir / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << testdb::Socket() << "_fehlt\r\nBankname=x\r\nBenutzer=root\r\nErrorCatch=1\r\n";
  Headless()->Answer(IDOK, "Datenbankanbindung nicht erfolgreich!?\r\r=> MySQL");
  EXPECT_EQ(DB_TabelleLesen(0, 0, "SELECT 1", "", nullptr), "db_fehler");
  // The second call tries to connect again and raises its own box, so it needs its own answer. The
  // two functions also report the failure with different texts, db_fehler and db_error.
  Headless()->Answer(IDOK, "Datenbankanbindung nicht erfolgreich!?\r\r=> MySQL");
  EXPECT_EQ(DB_DBank_Lesen(1, 0, "Tabellen", F()->frm1_rtf1_Status, nullptr), "db_error");
}

// Mode 0 answers db_ok; mode 1 returns an empty text and writes the overview into the log. The
// counts come from the fixture: adressen 3 records and 3 fields, geraete 2 and 61 (FELD_ID plus 60
// text columns), leer 0 and 2.
TEST_F(Datenbank, TableOverviewCountsRecordsAndFields) {
  Verbinden();
  TRichEdit* log = F()->frm1_rtf4_Status;
  EXPECT_EQ(DB_DBank_Lesen(0, 0, "x", log, nullptr), "db_ok");
  EXPECT_EQ(DB_DBank_Lesen(7, 0, "x", log, nullptr), "");
  log->Clear();
  EXPECT_EQ(DB_DBank_Lesen(1, 0, "x", log, nullptr), "");
  const String t = log->Lines->Text;
  EXPECT_NE(t.find("Tabellen\t3"), String::npos) << t;
  EXPECT_NE(t.find("Tabelle 1:\tadressen"), String::npos) << t;
  EXPECT_NE(t.find("Record Anzahl: 3 / Field Anzahl: 3"), String::npos) << t;
  EXPECT_NE(t.find("Record Anzahl: 2 / Field Anzahl: 61"), String::npos) << t;
  EXPECT_NE(t.find("Record Anzahl: 0 / Field Anzahl: 2"), String::npos) << t;

  // The parameters shown first never show the password.
  F()->frm1_sqlConnect1->Params->Values["Password"] = "geheim";
  // The second argument 1 makes the call show the connection parameters in a box first, so the
  // answer must be waiting.
  Headless()->Answer(IDOK, "DB Connect:");
  DB_DBank_Lesen(0, 1, "x", log, nullptr);
  ASSERT_FALSE(Headless()->Boxes.empty());
  const String box = Headless()->Boxes.back().Text;
  EXPECT_EQ(box.find("geheim"), String::npos);
  EXPECT_NE(box.find("Password=******"), String::npos) << box;

  // Trace lines only while texts are on or in debug mode.
  F()->oKeineTexte = true;
  log->Clear();
  DB_DBank_Lesen(1, 0, "x", log, nullptr);
  EXPECT_TRUE(Trim(String(log->Lines->Text)).empty());
}

// Mode 1 inserts or updates, depending on whether the key exists: the second Cäsar record changes
// the first, leaving one row with Capua. Mode 5 deletes and needs only the key value. Two rows
// added and two deleted bring adressen back to 3.
TEST_F(Datenbank, RecordWritesInsertUpdateDeleteAndKeepTheirValues) {
  Verbinden();
  F()->frm1_rtf4_Status->Clear();
  // Holds a quote, a backslash, the bytes 143, 144 and 166 and an umlaut, which must all come back
  // unchanged.
  const String notiz = "a'b\\c \x8F\x90 \xA6 ä";
  EXPECT_EQ(DB_RecordFunktion(1, 0, "adressen", "Name", "|Cäsar|Rom|" + notiz + "|", F()->frm1_rtf4_Status), 1);
  EXPECT_EQ(DB_RecordFunktion(1, 0, "adressen", "Name", "|Cäsar|Capua|x|", F()->frm1_rtf4_Status), 1);
  EXPECT_EQ(Zeilen("SELECT * FROM adressen WHERE Name = 'Cäsar'"), std::vector<String>{"|Cäsar|Capua|x|"});
  EXPECT_EQ(DB_RecordFunktion(1, 0, "adressen", "|Name|Ort|", "|Dora|Ulm|" + notiz + "|", F()->frm1_rtf4_Status), 1);
  EXPECT_EQ(Zeilen("SELECT Notiz FROM adressen WHERE Name = 'Dora'"), std::vector<String>{"|" + notiz + "|"});
  EXPECT_EQ(DB_RecordFunktion(5, 0, "adressen", "Name", "|Dora|", nullptr), 1);
  EXPECT_EQ(DB_RecordFunktion(5, 0, "adressen", "Name", "|Cäsar|", nullptr), 1);
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  // Without FELD_ID in the record: the device table's number comes from the server.
  String satz = "|PC9|";
  // Builds 60 values for a table of 61 columns. FELD_ID is the missing one, and after the
  // fixture's rows 1 and 2 the server assigns 3.
  for (int i = 2; i <= 60; ++i) satz += "v" + std::to_string(i) + "|";
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", satz, nullptr), 1);
  EXPECT_EQ(Zeilen("SELECT FELD_ID, `60_Feld` FROM geraete WHERE `01_Name` = 'PC9'"), std::vector<String>{"|3|v60|"});
}

TEST_F(Datenbank, TheKeptColumnListFollowsAlterTableAndADatabaseSwitch) {
  Verbinden();
  // With 1 as the second argument the column list is kept in zLetzteFelder. zLetzteTabelle
  // includes the database name, so that equal table names in two databases do not share a list.
  EXPECT_EQ(DB_RecordFunktion(1, 1, "adressen", "Name", "|Emil|Ulm|n|", nullptr), 1);
  EXPECT_EQ(F()->zLetzteTabelle, editortest::DbName() + ".adressen");
  EXPECT_EQ(F()->zLetzteFelder, "|Name|Ort|Notiz|");

  // A column added through the layer: the next write knows it.
  ASSERT_EQ(DB_TabelleFunktionen(1, "adressen", "ALTER TABLE adressen ADD Plz TEXT", F()->frm1_rtf1_Status), 1);
  EXPECT_TRUE(F()->zLetzteTabelle.empty());
  // Four values fit only if the column list was read again after the ALTER TABLE; the kept list
  // had three names.
  EXPECT_EQ(DB_RecordFunktion(1, 1, "adressen", "Name", "|Emil|Ulm|n|89073|", nullptr), 1);
  EXPECT_EQ(Zeilen("SELECT Plz FROM adressen WHERE Name = 'Emil'"), std::vector<String>{"|89073|"});

  // Another database of the same table name: the list of that database is read.
  const String andere = editortest::DbName() + "_b";
  testdb::CreateDatabase(andere);
  {
    auto c = testdb::RootConnection(andere);
    testdb::Exec(c.get(), "CREATE TABLE adressen (Name VARCHAR(40) PRIMARY KEY, Telefon TEXT)");
  }
  std::ofstream(dir / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << testdb::Socket() << "\r\nBankname=" << andere << "\r\nBenutzer=root\r\n";
  F()->frm1_btn2_dbConnect->Click();  // disconnect
  F()->frm1_btn2_dbConnect->Click();  // connect to the other database
  ASSERT_TRUE(F()->Connected());
  EXPECT_EQ(F()->zDBName, andere);
  // Two values match the other database's Name and Telefon, not the four columns kept for the
  // first adressen.
  EXPECT_EQ(DB_RecordFunktion(1, 1, "adressen", "Name", "|Emil|0731|", nullptr), 1);
  {
    auto c = testdb::RootConnection(andere);
    EXPECT_EQ(testdb::PipeRows(c.get(), "SELECT * FROM adressen"), std::vector<String>{"|0731|"});
  }
  // The suite's teardown drops only its own database, so this one is dropped here.
  testdb::DropDatabase(andere);
}

TEST_F(Datenbank, KeyFilterCases) {
  F()->zSonderAscii = " äöüÜÖÄ*~+#;.:?ß!§$%&/´°^<>|";
  // clang-format off
  struct Fall {
    int modus;
    char taste;
    // In mode 1 this lists the keys that pass: '7' does, 'x' does not. In mode 0 it lists keys to
    // drop, in addition to zSonderAscii.
    String liste;
    // '\0' means the key is dropped. Modes 10 and 11 return the lower or upper case letter,
    // umlauts included, although these stand in zSonderAscii.
    char erwartet;
  } faelle[] = {
      {0, ' ', "", '\0'},   {0, '\xE4', "", '\0'}, {0, '|', "", '\0'},      {0, 'a', "", 'a'},
      {1, '7', "0123456789", '7'}, {1, 'x', "0123456789", '\0'}, {0, 'x', "xyz", '\0'},
      {10, '\xC4', "", '\xE4'}, {11, '\xE4', "", '\xC4'}, {11, 'q', "", 'Q'},  {5, '|', "", '|'},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(ASCII_Korrektur(f.modus, f.taste, f.liste), f.erwartet) << f.modus << " '" << f.taste << "'";
  F()->zSonderAscii.clear();
  EXPECT_EQ(ASCII_Korrektur(0, ' ', ""), ' ');  // no list at all: every key passes
}

TEST_F(Datenbank, KeywordCaseChangesWholeWordsOutsideLiteralsAndNames) {
  // clang-format off
  struct Fall {
    // Only words written wholly in lower case change, so "Select" stays, and so does "and", which
    // is not in the list. Outer blanks are trimmed. A doubled quote or a backslash before a quote
    // keeps the literal open, so the "from" after it is not touched.
    String ein, aus;
  } faelle[] = {
      {"select * from adressen where a like 'x'", "SELECT * FROM adressen WHERE a LIKE 'x'"},
      {"  SELECT * FROM t  ", "SELECT * FROM t"},
      {"select selection, admin from t", "SELECT selection, admin FROM t"},
      {"select * from t where a = 'select from' and b = \"in\"", "SELECT * FROM t WHERE a = 'select from' and b = \"in\""},
      {"select `from` from t where x in (1)", "SELECT `from` FROM t WHERE x IN (1)"},
      {"select 'it''s from' from t", "SELECT 'it''s from' FROM t"},
      {"select 'a\\' from' from t", "SELECT 'a\\' from' FROM t"},
      {"Select * From t", "Select * From t"},
      {"", ""},
  };
  // clang-format on
  for (const Fall& f : faelle) EXPECT_EQ(SQL_Korrektur(1, 0, f.ein, nullptr), f.aus) << f.ein;
  EXPECT_EQ(F()->zSQLBefehle, dbeditor::kSQLBefehle);

  // A one-line edit takes the result; a memo is left alone.
  TEdit edit(nullptr);
  TMemo memo(nullptr);
  memo.Text = "alt";
  SQL_Korrektur(1, 0, "show tables", &edit);
  SQL_Korrektur(1, 0, "show tables", &memo);
  EXPECT_EQ(edit.Text(), "SHOW tables");
  EXPECT_EQ(memo.Text(), "alt");
  // The keyword list is read from the form at each call: with only "tables" in it, "show" is no
  // longer changed.
  F()->zSQLBefehle = "|tables|";
  EXPECT_EQ(SQL_Korrektur(1, 0, "show tables", nullptr), "show TABLES");
}

}  // namespace
