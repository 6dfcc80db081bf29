// The read-only statements of the records page, the SQL search and the export page: the text
// check on its own, then every refused statement sent through the runner and checked on the
// server (nothing written, no table made, no file), and the runner called past the text check,
// where the read-only transaction alone stops the writes.
#include "app/dbeditor/nurlesen.h"

#include <filesystem>

#include "editor_fixture.h"
#include "app/foundation/database.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

namespace {

using dbeditor::NurLesendLesen;
using dbeditor::NurLesenErlaubt;
using editortest::EditorTest;

class NurLesen : public EditorTest {
 protected:
  void Vorbereiten() {
    Verbinden();
    F()->oCatchError = true;
    Exec("DROP TABLE IF EXISTS myi, y, protokoll");
    Exec("DROP SEQUENCE IF EXISTS folge");
    Exec("DROP FUNCTION IF EXISTS schreibt");
    Exec("CREATE TABLE myi (a INT) ENGINE=MyISAM");
    Exec("INSERT INTO myi VALUES (1)");
    Exec("CREATE TABLE protokoll (a INT) ENGINE=InnoDB");
    Exec("CREATE SEQUENCE folge");
    Exec("CREATE FUNCTION schreibt() RETURNS INT MODIFIES SQL DATA BEGIN INSERT INTO myi VALUES (2); "
         "INSERT INTO protokoll VALUES (2); RETURN 1; END");
  }
  // What the refused statements could have changed, as one text.
  String Stand() {
    String s;
    for (const char* sql : {"SELECT * FROM adressen ORDER BY Name", "SELECT * FROM myi", "SELECT * FROM protokoll",
                            "SELECT COUNT(*) FROM information_schema.tables WHERE table_name = 'y'"})
      for (const String& z : Zeilen(sql)) s += z;
    return s;
  }
};

TEST(NurLesenText, OneSelectPassesWhateverItsLiteralsAndCommentsHold) {
  const char* erlaubt[] = {
      "SELECT * FROM adressen",
      "  /* Liste */ SELECT * FROM adressen -- Ende",
      "# Kopf\nSELECT Name FROM adressen WHERE Ort = 'INTO; x'",
      "SELECT * FROM adressen WHERE Notiz = \"a;b INTO c\";",
      "SELECT * FROM adressen WHERE Name = 'O''Neil' AND Ort <> 'C:\\\\Temp;' ;  -- fertig",
      "SELECT 1 AS `INTO;`, Name FROM adressen",
      "SELECT Name FROM adressen /* ; INTO */ ORDER BY Name",
      "SELECT 3--1",
  };
  for (const char* s : erlaubt) EXPECT_TRUE(NurLesenErlaubt(s)) << s;
  const char* verboten[] = {
      "UPDATE adressen SET Ort = 'x'",
      "select * from adressen",  // the keyword correction writes SELECT; anything else is no SELECT
      "Select * FROM adressen",
      "DELETE FROM adressen WHERE 'SELECT ' = ''",
      "CREATE TABLE y SELECT 1",
      "/*!CREATE TABLE y */ SELECT 1",
      "SELECT 1 /*!50000 INTO OUTFILE '/tmp/x' */",
      "SELECT 1 /*M!100000 , 2 */",
      "SELECT * FROM adressen INTO OUTFILE '/tmp/x'",
      "SELECT Name INTO @n FROM adressen LIMIT 1",
      "SELECT 1; DELETE FROM adressen",
      "SELECT 1;;",
      "WITH a AS (SELECT 1) SELECT * FROM a",
      "(SELECT 1) UNION (SELECT 2)",
      "EXPLAIN SELECT 1",
      "SELECT 'a\\' INTO OUTFILE '/tmp/x' -- '",  // the literal ends early without backslash escapes
      "SELECT 'a\\';x'",  // read without backslash escapes the literal stays open
      "SELECT 'offen",
      "SELECT 1 /* offen",
      "",
  };
  for (const char* s : verboten) EXPECT_FALSE(NurLesenErlaubt(s)) << s;
}

// The server's own reading of blanks, comments, numbers and quotes: each of these would run an INTO
// or a refused function on it (checked there for INTO), so the check must see them too.
TEST(NurLesenText, TheServersReadingOfBlanksNumbersAndQuotesHidesNothing) {
  const struct {
    const char* sql;
    const char* grund;
  } faelle[] = {
      // Under ANSI_QUOTES "'" keeps its backslash escapes while '"' quotes a name without them.
      {"SELECT '\\'\"' AS \"\\\" INTO OUTFILE '/tmp/x' #\"", "INTO ist nicht erlaubt"},
      {"SELECT \"a\\\" INTO @x, '\"", "INTO ist nicht erlaubt"},
      // Byte 160 is a blank on a latin1 connection, and "--" followed by 127 or 160 a comment.
      {"SELECT 1\xA0INTO\xA0@a", "INTO ist nicht erlaubt"},
      {"SELECT 1 --\x7F '\n INTO OUTFILE '/tmp/x' -- '", "INTO ist nicht erlaubt"},
      {"SELECT 1 --\xA0 '\n INTO OUTFILE '/tmp/x' -- '", "INTO ist nicht erlaubt"},
      // A number with a fraction or an exponent ends there: the name after it is a word of its own.
      {"SELECT 1.5INTO @a", "INTO ist nicht erlaubt"},
      {"SELECT 1e1INTO @a", "INTO ist nicht erlaubt"},
      {"SELECT 1E+1INTO @a", "INTO ist nicht erlaubt"},
      {"SELECT .5INTO @a", "INTO ist nicht erlaubt"},
      {"SELECT 1.INTO @a", "INTO ist nicht erlaubt"},
      {"SELECT x'31'INTO @a", "INTO ist nicht erlaubt"},
      // Functions whose effect outlives the rollback or leaves the database, however written.
      {"SELECT GET_LOCK('a', 0)", "GET_LOCK ist nicht erlaubt"},
      {"SELECT get_lock/**/('a', 0)", "GET_LOCK ist nicht erlaubt"},
      {"SELECT `Get_Lock`('a', 0)", "GET_LOCK ist nicht erlaubt"},
      {"SELECT 1 FROM t WHERE \"IS_USED_LOCK\"('a')", "IS_USED_LOCK ist nicht erlaubt"},
      {"SELECT 1e1RELEASE_LOCK('a')", "RELEASE_LOCK ist nicht erlaubt"},
      {"SELECT RELEASE_ALL_LOCKS()", "RELEASE_ALL_LOCKS ist nicht erlaubt"},
      {"SELECT IS_FREE_LOCK ('a')", "IS_FREE_LOCK ist nicht erlaubt"},
      {"SELECT LOAD_FILE('/etc/passwd')", "LOAD_FILE ist nicht erlaubt"},
      {"SELECT MASTER_POS_WAIT('log', 4)", "MASTER_POS_WAIT ist nicht erlaubt"},
      {"SELECT MASTER_GTID_WAIT('0-1-1', 60)", "MASTER_GTID_WAIT ist nicht erlaubt"},
      {"SELECT 1 /*!GET_LOCK('a',0) */", "ausführbarer Kommentar (/*! … */)"},
      {"SELECT 1; SELECT 2", "zweite Anweisung nach ';'"},
  };
  for (const auto& f : faelle) EXPECT_EQ(dbeditor::NurLesenGrund(f.sql), f.grund) << f.sql;
  // The same words in literals, comments and longer names stay allowed; a line comment ends at LF only.
  for (const char* s : {"SELECT 1 -- x\r INTO @a", "SELECT 'GET_LOCK(1)', 'LOAD_FILE' FROM adressen", "SELECT 1 /* GET_LOCK( */ -- LOAD_FILE",
                        "SELECT 1INTO, 0x1INTO, 1e1e1INTO, GET_LOCKS, `INTO` FROM adressen",
                        "SELECT 1\xA0" "AS\xA0x", "SELECT Name AS \"Ort\" FROM adressen"})
    EXPECT_TRUE(NurLesenErlaubt(s)) << s;
}

TEST_F(NurLesen, RefusedStatementsChangeNothingOnTheServer) {
  Vorbereiten();
  const String vorher = Stand();
  const String ausgabe = (dir_ / "ausgabe.txt").string();
  const String statements[] = {
      "UPDATE adressen SET Ort = 'x'",
      "DELETE FROM adressen",
      "CREATE TABLE y SELECT 1",
      "/*!CREATE TABLE y */ SELECT 1",
      "SELECT * FROM adressen INTO OUTFILE '" + ausgabe + "'",
      "SELECT 1; DELETE FROM adressen",
      "INSERT INTO myi SELECT 5",
  };
  TStringGrid* g = F()->frm1_grd6_Inhalt;
  for (const String& s : statements) {
    g->RowCount = 3;
    g->Cells[0][1] = "|alt|";
    EXPECT_EQ(NurLesendLesen(s, F()->frm1_lb6_Felder, g), "sql_error") << s;
    EXPECT_EQ(g->Cells[0][1], "|alt|") << s;
  }
  EXPECT_NE(Status().find("nicht gesendet"), String::npos);
  // Statements that pass the text check and would write: the read-only transaction stops them.
  for (const char* s : {"SELECT schreibt()", "SELECT nextval(folge)"})
    EXPECT_EQ(NurLesendLesen(s, F()->frm1_lb6_Felder, g), "sql_error") << s;
  EXPECT_EQ(Stand(), vorher);
  EXPECT_EQ(Zeilen("SELECT nextval(folge)"), std::vector<String>{"|1|"});
  EXPECT_FALSE(std::filesystem::exists(ausgabe));
}

TEST_F(NurLesen, TheRunnerPastTheTextCheckRefusesWrites) {
  Vorbereiten();
  const String vorher = Stand();
  for (const char* s : {"UPDATE adressen SET Ort = 'x'", "DELETE FROM adressen", "INSERT INTO myi VALUES (9)",
                        "INSERT INTO protokoll VALUES (9)", "DELETE FROM myi", "REPLACE INTO myi VALUES (3)"}) {
    bool gerufen = false;
    EXPECT_EQ(dbeditor::nurlesen::OhneTextpruefung(s, [&](TSQLQuery*) { gerufen = true; }), "sql_error") << s;
    EXPECT_FALSE(gerufen) << s;
  }
  EXPECT_EQ(Stand(), vorher);
  // The connection goes on normally afterwards: a later write of the editor still commits.
  EXPECT_EQ(DB_TabelleFunktionen(1, "myi", "INSERT INTO myi VALUES (7)", F()->frm1_rtf1_Status), 1);
  EXPECT_EQ(Zeilen("SELECT * FROM myi ORDER BY a"), (std::vector<String>{"|1|", "|7|"}));
}

TEST_F(NurLesen, ASelectFillsTheColumnDescriptionAndTheRecordsFromOneRun) {
  Vorbereiten();
  TStringGrid* g = F()->frm1_grd6_Inhalt;
  TListBox* lb = F()->frm1_lb6_Felder;
  EXPECT_EQ(NurLesendLesen("/* alle */ SELECT Name, Ort FROM adressen WHERE Name <> 'x;INTO' ORDER BY Name;", lb, g),
            "|3|2||");
  EXPECT_EQ(lb->Items->Strings[0], "|Name|Ort|");
  EXPECT_EQ(lb->Items->Count, 12);
  EXPECT_EQ(g->ColCount, 3);
  EXPECT_EQ(g->RowCount, 4);
  EXPECT_EQ(g->Cells[0][1], "|Anton|Ulm|");
  EXPECT_EQ(g->Cells[0][3], "|O'Neil|Bonn|");
  EXPECT_EQ(NurLesendLesen("SELECT * FROM leer", lb, g), "|0|2||");
  EXPECT_EQ(g->RowCount, 2);
  EXPECT_EQ(g->Cells[0][1], "");
  EXPECT_EQ(NurLesendLesen("SELECT * FROM fehlt", lb, g), "sql_error");
  EXPECT_NE(Status().find("SQL Fehler => SELECT * FROM fehlt"), String::npos);
}

}  // namespace
