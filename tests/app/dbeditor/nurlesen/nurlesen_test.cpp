// The read-only statements of the records page, the SQL search and the export page: the text
// check on its own, then every refused statement sent through the runner and checked on the
// server (nothing written, no table made, no file), and the runner called past the text check,
// where the read-only transaction alone stops the writes.
#include "app/dbeditor/nurlesen/nurlesen.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "support/spitzenspeicher.h"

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
    Exec("DROP FUNCTION IF EXISTS sperrt");
    Exec("CREATE TABLE myi (a INT) ENGINE=MyISAM");
    Exec("INSERT INTO myi VALUES (1)");
    Exec("CREATE TABLE protokoll (a INT) ENGINE=InnoDB");
    Exec("CREATE SEQUENCE folge");
    Exec(
        "CREATE FUNCTION schreibt() RETURNS INT MODIFIES SQL DATA BEGIN INSERT INTO myi VALUES (2); "
        "INSERT INTO protokoll VALUES (2); RETURN 1; END");
    Exec("CREATE FUNCTION sperrt() RETURNS INT RETURN GET_LOCK('relfn', 0)");
  }
  // The sql_mode of the editor's own session.
  static void Modus(const String& modus) {
    TSQLQuery q;
    q.SQLConnection = F()->frm1_sqlConnect1;
    q.SQL->Text = "SET SESSION sql_mode = '" + modus + "'";
    q.ExecSQL();
  }
  // Statements of other sessions still running on the server whose text holds `teil`, once the
  // server had up to a second to finish a statement it has already answered.
  static int Laufend(const String& teil) {
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
      const int n = StrToIntDef(
          DateiPipe(1, 1,
                    Zeilen("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() AND "
                           "COMMAND = 'Query' AND INFO LIKE '%" +
                           teil + "%'")[0],
                    ""),
          -1);
      if (n == 0 || std::chrono::steady_clock::now() > bis) return n;
      // The server tells no client when another session's statement ends: it is asked again.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
  // clang-format off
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
      "SELECT 1--1 INTO OUTFILE '/tmp/x'",  // "--" without a blank after it starts no comment
      "SELECT 1 --x\n INTO @a",
      "",
  };
  // clang-format on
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
      // Under MSSQL "[" quotes a name up to "]".
      {"SELECT 1 AS [a'] INTO @x -- ']", "INTO ist nicht erlaubt"},
      {"SELECT [GET_LOCK]('a', 0)", "GET_LOCK ist nicht erlaubt"},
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
  for (const char* s :
       {"SELECT 1 -- x\r INTO @a", "SELECT 'GET_LOCK(1)', 'LOAD_FILE' FROM adressen",
        "SELECT 1 /* GET_LOCK( */ -- LOAD_FILE", "SELECT 1INTO, 0x1INTO, 1e1e1INTO, GET_LOCKS, `INTO` FROM adressen",
        "SELECT 1\xA0"
        "AS\xA0x",
        "SELECT Name AS \"Ort\" FROM adressen"})
    EXPECT_TRUE(NurLesenErlaubt(s)) << s;
}

TEST_F(NurLesen, RefusedStatementsChangeNothingOnTheServer) {
  Vorbereiten();
  const String vorher = Stand();
  const String ausgabe = (dir / "ausgabe.txt").string();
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
  for (const char* s :
       {"SELECT schreibt()", "SELECT nextval(folge)", "SELECT NEXT VALUE FOR folge", "SELECT SETVAL(folge, 100)"})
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

// Under ANSI_QUOTES the server reads '"' as a name quote without escapes, and under MSSQL "[...]"
// too, where the check once read them only as a literal or not at all: a clause hidden that way
// wrote the file. Each such mode (ANSI holds ANSI_QUOTES) now refuses it, and a statement that
// names columns in '"' still reads.
TEST_F(NurLesen, UnderAnsiQuotesNoClauseHidesInAQuotedName) {
  Vorbereiten();
  const String datei = (dir / "ansi.txt").string();
  const String feindlich[] = {"SELECT '\\'\"' AS \"\\\" INTO OUTFILE '" + datei + "' #\"",
                              "SELECT 1 AS [a'] INTO OUTFILE '" + datei + "' -- ']"};
  // Past the text check the server writes the file: the read-only transaction does not stop it.
  for (const auto& [modus, sql] : {std::pair{"ANSI_QUOTES", feindlich[0]}, std::pair{"MSSQL", feindlich[1]}}) {
    Modus(modus);
    EXPECT_EQ(dbeditor::nurlesen::OhneTextpruefung(sql, nullptr), "sql_error");  // no result set
    ASSERT_TRUE(std::filesystem::exists(datei)) << modus;
    std::filesystem::remove(datei);
  }
  for (const char* modus : {"ANSI_QUOTES", "ANSI", "ANSI_QUOTES,NO_BACKSLASH_ESCAPES", "MSSQL"}) {
    Modus(modus);
    for (const String& sql : feindlich)
      EXPECT_EQ(NurLesendLesen(sql, F()->frm1_lb6_Felder, F()->frm1_grd6_Inhalt), "sql_error") << modus << sql;
    EXPECT_FALSE(std::filesystem::exists(datei)) << modus;
    EXPECT_EQ(NurLesendLesen("SELECT \"Name\" FROM adressen ORDER BY \"Name\"", nullptr, F()->frm1_grd6_Inhalt),
              "|3|1||")
        << modus;
    EXPECT_EQ(F()->frm1_grd6_Inhalt->Cells[0][1], "|Anton|") << modus;
  }
  EXPECT_NE(Status().find("nicht gesendet: INTO ist nicht erlaubt"), String::npos);
}

// A lock taken by a read outlives its rollback, and a server file would be read: both functions
// are refused before anything is sent.
TEST_F(NurLesen, LocksAndServerFilesAreRefused) {
  Vorbereiten();
  for (const char* s : {"SELECT GET_LOCK('nurlesen', 0)", "SELECT GET_LOCK/**/('nurlesen', 0)",
                        "SELECT `GET_LOCK`('nurlesen', 0)", "SELECT LOAD_FILE('/etc/passwd')"})
    EXPECT_EQ(NurLesendLesen(s, nullptr, F()->frm1_grd6_Inhalt), "sql_error") << s;
  EXPECT_EQ(Zeilen("SELECT IS_FREE_LOCK('nurlesen')"), std::vector<String>{"|1|"});
  EXPECT_NE(Status().find("nicht gesendet: LOAD_FILE ist nicht erlaubt"), String::npos);
}

// The server's modes the read-only statements are tried in.
const char* const kModi[] = {
    "", "ANSI_QUOTES", "NO_BACKSLASH_ESCAPES", "ANSI_QUOTES,NO_BACKSLASH_ESCAPES", "MSSQL", "ORACLE", "ANSI"};

// The server ends a "--" or "#" comment at LF only: the rest after a lone CR stays in the comment,
// as the check reads it, and is sent so. (Split into lines and joined with CR LF, the clauses after
// the CR reached the server: the file was written, the server file read, the lock taken.)
TEST_F(NurLesen, ALoneCrEndsNoCommentOnTheWayToTheServer) {
  Vorbereiten();
  const String datei = (dir / "cr.txt").string(), geheim = (dir / "geheim.txt").string();
  std::ofstream(geheim) << "geheim";
  const struct {
    String sql, ergebnis;
  } faelle[] = {
      {"SELECT 1 -- \r INTO OUTFILE '" + datei + "'", "|1|1||"},
      {"SELECT 1 #\r INTO OUTFILE '" + datei + "'", "|1|1||"},
      {"SELECT Name FROM adressen -- x\rINTO OUTFILE '" + datei + "'", "|3|1||"},
      {"SELECT 1 -- \r INTO DUMPFILE '" + datei + "'", "|1|1||"},
      {"SELECT 1 -- \r , LOAD_FILE('" + geheim + "')", "|1|1||"},
      {"SELECT 1 -- \r , GET_LOCK('nurlesen', 0)", "|1|1||"},
  };
  for (const char* modus : kModi) {
    Modus(modus);
    for (const auto& f : faelle) {
      EXPECT_EQ(NurLesendLesen(f.sql, F()->frm1_lb6_Felder, F()->frm1_grd6_Inhalt), f.ergebnis) << modus << f.sql;
      EXPECT_FALSE(std::filesystem::exists(datei)) << modus << f.sql;
      std::filesystem::remove(datei);
    }
    EXPECT_EQ(Zeilen("SELECT IS_FREE_LOCK('nurlesen')"), std::vector<String>{"|1|"}) << modus;
  }
  EXPECT_EQ(Status().find("geheim|"), String::npos);
}

// A stored function may take a named lock where the text check cannot see it: the read releases
// every lock of its session after the rollback.
TEST_F(NurLesen, ALockTakenInAFunctionEndsWithTheRead) {
  Vorbereiten();
  for (const char* modus : kModi) {
    Modus(modus);
    EXPECT_EQ(NurLesendLesen("SELECT sperrt()", nullptr, F()->frm1_grd6_Inhalt), "|1|1||") << modus;
    EXPECT_EQ(F()->frm1_grd6_Inhalt->Cells[0][1], "|1|") << modus;  // the function had the lock
    EXPECT_EQ(Zeilen("SELECT IS_USED_LOCK('relfn')"), std::vector<String>{"||"}) << modus;
  }
}

// The server ends a read one second before the client's read time-out (here 3 s): the statement is
// gone from the server at once, the session stays and reads on.
TEST_F(NurLesen, TheServerEndsALongReadBeforeTheClientGivesUp) {
  TIniFile(dir / "Kunde" / "kunde_db_editor.ini").WriteInteger("Datenbank", "ZeitLesen", 3);
  Vorbereiten();
  ASSERT_EQ(F()->frm1_sqlConnect1->ReadTimeout, 3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(NurLesendLesen("SELECT SLEEP(60) AS schlaf", nullptr, nullptr), "sql_error");
  EXPECT_EQ(Laufend("SLEEP(60)"), 0);
  EXPECT_LE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2 + 2));
  EXPECT_NE(Status().find("1969"), String::npos) << Status();
  EXPECT_TRUE(F()->frm1_sqlConnect1->Connected);
  EXPECT_FALSE(F()->frm1_sqlConnect1->LinkLost());
  EXPECT_EQ(NurLesendLesen("SELECT Name FROM adressen", nullptr, nullptr), "|3|1||");
}

// A result beyond the row limit is cut after the limit, its statement ended on the server; a
// LIMIT below the limit is the user's; the records page's status line says when the limit cut.
TEST_F(NurLesen, TheRowLimitCutsOnTheServerAndSaysSo) {
  Vorbereiten();
  F()->iZeilenGrenze = 1000;
  TStringGrid* g = F()->frm1_grd6_Inhalt;
  EXPECT_EQ(NurLesendLesen("SELECT seq FROM seq_1_to_3000000", F()->frm1_lb6_Felder, g), "|1000|1|1|");
  EXPECT_EQ(Laufend("seq_1_to_3000000"), 0);
  EXPECT_EQ(g->RowCount, 1001);
  EXPECT_EQ(g->Cells[0][1000], "|1000|");
  EXPECT_NE(Status().find("nach 1000 Zeilen abgeschnitten"), String::npos);
  EXPECT_EQ(NurLesendLesen("SELECT seq FROM seq_1_to_3000000 LIMIT 10", nullptr, g), "|10|1||");
  EXPECT_EQ(NurLesendLesen("SELECT seq FROM seq_1_to_1000", nullptr, g), "|1000|1||");
  EXPECT_EQ(NurLesendLesen("SELECT seq FROM seq_1_to_3000000 LIMIT 5000", nullptr, g), "|1000|1|1|");
  // The session goes on: the editor's next write commits.
  EXPECT_EQ(DB_TabelleFunktionen(1, "myi", "INSERT INTO myi VALUES (8)", F()->frm1_rtf1_Status), 1);
  EXPECT_EQ(Zeilen("SELECT * FROM myi ORDER BY a"), (std::vector<String>{"|1|", "|8|"}));

  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "SELECT seq FROM seq_1_to_3000000";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  EXPECT_EQ(F()->Datensaetzeseite->frm1_lbl6_Titel5->Caption(), "Inhalt der Tabelle (1000):");
  const String info = F()->frm1_pan6_Info->Caption();
  EXPECT_NE(info.find("     Ergebnis nach 1000 Zeilen abgeschnitten (Grenze [SQL] ZeilenGrenze)"), String::npos)
      << info;
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "SELECT seq FROM seq_1_to_10";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  EXPECT_EQ(F()->frm1_pan6_Info->Caption().find("abgeschnitten"), String::npos);
}

// A result of 1 GB below the row limit (10,000 rows of 100,000 bytes): the byte limit (here 8 MiB)
// keeps the whole rows that fit, the statement is ended on the server, the editor's memory grows
// by about the limit only, and the log and the page name the byte limit.
TEST_F(NurLesen, TheByteLimitCutsALargeReadAndSaysSo) {
  Vorbereiten();
  F()->iByteGrenze = 8 << 20;
  spitzenspeicher::Neu();
  const long vorher = spitzenspeicher::Kb();
  ASSERT_GT(vorher, 0);
  const String sql = "SELECT seq, REPEAT('x', 100000) FROM seq_1_to_10000";
  EXPECT_EQ(NurLesendLesen(sql, nullptr, nullptr), "|83|2|2|");
  EXPECT_LT(spitzenspeicher::Kb() - vorher, 2 * (8 << 10) + 16 * 1024);  // kB
  EXPECT_EQ(Laufend("seq_1_to_10000"), 0);
  EXPECT_NE(Status().find("nach 83 Zeilen abgeschnitten, mehr als 8388608 Bytes ([SQL] ByteGrenze)"), String::npos)
      << Status();
  EXPECT_EQ(dbeditor::NurLesenGrenzeText("|83|2|2|"),
            "     Ergebnis nach 83 Zeilen abgeschnitten (Grenze [SQL] ByteGrenze)");
  // Where the rows run out first, the row limit is named; 0 is no byte limit.
  F()->iZeilenGrenze = 10;
  EXPECT_EQ(NurLesendLesen(sql, nullptr, nullptr), "|10|2|1|");
  F()->iByteGrenze = 0;
  F()->iZeilenGrenze = 0;
  EXPECT_EQ(NurLesendLesen("SELECT seq, REPEAT('x', 1000) FROM seq_1_to_10000", nullptr, nullptr), "|10000|2||");
  F()->iByteGrenze = 8 << 20;
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = sql;
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  const String info = F()->frm1_pan6_Info->Caption();
  EXPECT_NE(info.find("     Ergebnis nach 83 Zeilen abgeschnitten (Grenze [SQL] ByteGrenze)"), String::npos) << info;
  // The session goes on.
  EXPECT_EQ(NurLesendLesen("SELECT Name FROM adressen", nullptr, nullptr), "|3|1||");
}

// The connect says once that the account holds FILE (root does here).
TEST_F(NurLesen, TheConnectNamesTheFilePrivilegeOnce) {
  Vorbereiten();
  const auto mal = [&] {
    const String s = Status();
    int n = 0;
    for (size_t p = 0; (p = s.find("hat das Recht FILE", p)) != String::npos; ++p) ++n;
    return n;
  };
  EXPECT_EQ(mal(), 1);
  EXPECT_TRUE(dbeditor::DateiRechtMelden());
  EXPECT_EQ(mal(), 1);
  using dbeditor::nurlesen::DateiRecht;
  EXPECT_TRUE(DateiRecht({"GRANT ALL PRIVILEGES ON *.* TO `root`@`localhost` WITH GRANT OPTION"}));
  EXPECT_TRUE(DateiRecht({"GRANT USAGE ON *.* TO `k`@`%`", "GRANT SELECT, FILE ON *.* TO `k`@`%`"}));
  EXPECT_TRUE(DateiRecht({"GRANT FILE ON *.* TO `k`@`%`"}));
  EXPECT_FALSE(
      DateiRecht({"GRANT USAGE ON *.* TO `k`@`%` IDENTIFIED BY PASSWORD '*AB'",
                  "GRANT ALL PRIVILEGES ON `kunde`.* TO `k`@`%`", "GRANT SELECT (FILEX) ON `a`.`b` TO `k`@`%`"}));
  EXPECT_FALSE(DateiRecht({}));
}

// The fuzz corpus of the text check: every statement that passes it runs in sessions of each of the
// server's modes above. No file appears (the corpus writes to
// "nurlesen_korpus.txt" in the database's folder and in /tmp), no table's checksum changes, the
// sequence and the lock stay untouched.
TEST_F(NurLesen, TheCheckedCorpusChangesNothingInAnyMode) {
  Vorbereiten();
  std::vector<String> korpus;
  for (const auto& e : std::filesystem::directory_iterator(VELORIN_FIXTURES "/../../fuzz/corpus/nurlesen"))
    if (const String sql = LoadFileData(e.path().string()); NurLesenErlaubt(sql)) korpus.push_back(sql);
  ASSERT_GE(korpus.size(), 5u);
  const auto pruefsummen = [] { return Zeilen("CHECKSUM TABLE adressen, geraete, leer, myi, protokoll"); };
  const std::filesystem::path ordner =
      std::filesystem::path(DateiPipe(1, 1, Zeilen("SELECT @@datadir")[0], "")) / editortest::DbName();
  const auto dateien = [&] {
    std::vector<String> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  };
  const std::vector<String> summen = pruefsummen(), vorher = dateien();
  ASSERT_FALSE(vorher.empty());
  for (const char* modus : kModi) {
    Modus(modus);
    for (const String& sql : korpus) NurLesendLesen(sql, F()->frm1_lb6_Felder, F()->frm1_grd6_Inhalt);
  }
  EXPECT_EQ(pruefsummen(), summen);
  EXPECT_EQ(dateien(), vorher);
  EXPECT_FALSE(std::filesystem::exists("/tmp/nurlesen_korpus.txt"));
  EXPECT_EQ(Zeilen("SELECT IS_FREE_LOCK('nurlesen')"), std::vector<String>{"|1|"});
  EXPECT_EQ(Zeilen("SELECT nextval(folge)"), std::vector<String>{"|1|"});
}

}  // namespace
