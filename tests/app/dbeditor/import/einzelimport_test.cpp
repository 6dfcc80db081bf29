// The single-file import of the import page: reading and checking a file (separator detection,
// RFC 4180 quotes, the pipe-record rule, refused files by line), the column names, and the import
// on the test server through the page's single-file panel (new and replaced tables, rows the
// server refuses with the error switch on and off, a CSV saved by the SQL search imported back).
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/import/einzelimport.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/arbeitsplatz.h"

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
      // clang-format off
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
      // clang-format on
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
  // A record of more values than a table takes names their number, whatever the column count.
  std::string breit;
  for (int i = 1; i <= 100000; ++i) breit += "s" + std::to_string(i) + ";";
  for (const int spalten : {2, 99, 1016}) {
    const Gelesen g = Lesen(breit + "\n1;2\n", ';', spalten);
    EXPECT_EQ(g.FehlerZeile, 1);
    EXPECT_EQ(g.Grund, "100000 Spalten: eine Tabelle nimmt höchstens 1016 Spalten neben FELD_ID") << spalten;
  }
  // Empty values beyond the columns are no columns: a line of separators is a row.
  EXPECT_EQ(Werte(Lesen(std::string(100000, ';'), ';', 2)), (std::vector<std::vector<String>>{{"", ""}}));
  EXPECT_EQ(FehlerMeldung(2, "x"), "Importdatei fehlerhaft, es wurde nichts importiert.\r\r=> Zeile 2: x");
  EXPECT_EQ(FehlerMeldung(0, "x"), "Importdatei fehlerhaft, es wurde nichts importiert.\r\r=> x");
}

TEST(EinzelimportLesen, ColumnNamesFromTitles) {
  EXPECT_EQ(Spaltennamen({"Straße", "Größe / Maß", "`Nr´", ""}, 5),
            (std::vector<String>{"Strasse", "Groesse__Mass", "Nr", "Feld_4", "Feld_5"}));
  EXPECT_EQ(SpaltennamenFehler({"a", "b"}), "");
  EXPECT_NE(SpaltennamenFehler({"Name", "NAME"}).find(">NAME< kommt doppelt vor"), String::npos);
  EXPECT_NE(SpaltennamenFehler({"feld_id"}).find("doppelt"), String::npos);
  EXPECT_NE(SpaltennamenFehler({String(65, 'x')}).find("länger als 64"), String::npos);
  // As many names as a table takes, the last one the same as the first but for case.
  std::vector<String> viele;
  for (int i = 1; i <= kSpaltenHoechstens; ++i) viele.push_back("Spalte_" + IntToStr(i));
  EXPECT_EQ(SpaltennamenFehler(viele), "");
  viele.back() = "SPALTE_1";
  EXPECT_NE(SpaltennamenFehler(viele).find(">SPALTE_1< kommt doppelt vor"), String::npos);
}

TEST(EinzelimportLesen, WorkTableOriginAndOrphans) {
  const Herkunft h{"0123456789abcdef", "knoten1", 42, "2026-12-19 10:00:00"};
  EXPECT_EQ(Kommentar(h), "Einzelimport;0123456789abcdef;knoten1;42;2026-12-19 10:00:00");
  Herkunft g;
  ASSERT_TRUE(KommentarLesen(Kommentar(h), g));
  EXPECT_EQ(std::tie(g.Kennung, g.Knoten, g.Verbindung, g.Start), std::tie(h.Kennung, h.Knoten, h.Verbindung, h.Start));
  for (const char* fremd : {"", "Kundendaten", "Einzelimport;", "Einzelimport;k;n;x;t", "Einzelimport;k;n;1"})
    EXPECT_FALSE(KommentarLesen(fremd, g)) << fremd;
  // Tokens are random per run and make names a table can have.
  const String k = NeueKennung();
  EXPECT_EQ(k.size(), 16u);
  EXPECT_NE(k, NeueKennung());
  EXPECT_EQ(Arbeitstabelle(k), "_einzelimport_neu_" + k);
  EXPECT_EQ(Beiseitetabelle(k), "_einzelimport_alt_" + k);

  Lage mit{"knoten1", 7, true, {7, 41}};
  Lage ohne = mit;
  ohne.Prozessrecht = false;
  Herkunft anders = h;
  anders.Knoten = "knoten2";
  Herkunft eigen = h;
  eigen.Verbindung = 7;
  Herkunft lebt = h;
  lebt.Verbindung = 41;
  // clang-format off
  const struct {
    const Herkunft* h;
    bool aelter;
    const Lage& l;
    bool verwaist;
  } faelle[] = {
      {&h, false, mit, true},         // same node, its connection gone, every connection seen
      {&h, false, ohne, false},       // without PROCESS a missing connection proves nothing
      {&lebt, false, mit, false},     // its connection is still there
      {&anders, false, mit, false},   // another node's connection ids say nothing here
      {&eigen, false, ohne, true},    // this session's own earlier run
      {nullptr, false, mit, false},   // origin unknown
      {nullptr, true, ohne, true},    // older than 24 hours
      {&anders, true, ohne, true},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(Verwaist(f.h, f.aelter, f.l), f.verwaist) << (f.h ? Beschreibung(*f.h) : "?") << f.aelter;
}

// A file whose title line holds 100,000 column titles, and one row.
std::string Titel100000() {
  std::string t;
  for (int i = 1; i <= 100000; ++i) t += (i > 1 ? ";" : "") + ("Spalte " + std::to_string(i));
  return t + "\r\nwert\r\n";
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
    const auto pfad = dir / name;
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
  void TearDown() override {
    SetSchrittpunkt({});
    EditorTest::TearDown();
  }
  String Log() { return F()->frm1_rtf4_Status->Lines->Text; }
  // The work and set-aside tables of the database.
  static std::vector<String> Arbeitstabellen() {
    return Zeilen("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = '" + editortest::DbName() +
                  "' AND TABLE_NAME LIKE '!_einzelimport!_%' ESCAPE '!' ORDER BY TABLE_NAME");
  }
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
  EXPECT_GE(F()->Tabellenseite->frm1_cb3_TabelleName->Items->IndexOf("neu_tab"), 0);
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
      {"a;b\n\"offen;c\n", 2, false, "=> Zeile 2: Anführungszeichen nicht geschlossen"},
      {"a;b\nc;d;e\n", 2, false, "=> Zeile 2: mehr Werte (3) als Spalten (2)"},
      {"Name;name\n1;2\n", 2, true, "=> Zeile 1: Spaltenname >name< kommt doppelt vor"},
      {"nur text ohne trenner\n", 2, false, "Trennzeichen der Spalten kann nicht automatisch ermittelt werden."},
      // UTF-8 with a character Windows-1252 cannot hold, and a broken sequence after the byte-order mark.
      // clang-format off
      {"Ger\xC3\xA4t;1\nR \xE2\x86\x92 S;2\n", 2, false,
       "=> Zeile 2: Zeichen U+2192 ist in Windows-1252 nicht darstellbar"},
      {"\xEF\xBB\xBF" "a;b\n\n\xFF;c\n", 2, false, "=> Zeile 3: keine gültige UTF-8-Folge"},
      // More columns than a table takes: 100,000 titles, or a column count beyond the limit.
      {Titel100000(), 99, true, "=> Zeile 1: 100000 Spalten: eine Tabelle nimmt höchstens 1016 Spalten neben FELD_ID"},
      {"a;b\n", 100000, false, "=> 100000 Spalten: eine Tabelle nimmt höchstens 1016 Spalten neben FELD_ID"},
      // clang-format on
  };
  for (const auto& f : faelle) {
    Datei(f.inhalt);
    Parameter("adressen", 0, f.spalten, f.titel, true);
    S()->frm1_btn4_EineDateiClick(nullptr);
    EXPECT_NE(LetzteBox().find(f.meldung), String::npos) << LetzteBox();
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  }
}

TEST_F(Einzelimport, Utf8FilesArriveInTheProgramsCodePage) {
  // A spreadsheet's UTF-8 CSV (with or without the byte-order mark) and a Windows-1252 file give
  // the same rows and column names.
  // clang-format off
  const struct {
    std::string inhalt;
  } faelle[] = {
      {"Ger\xC3\xA4t;Gr\xC3\xB6\xC3\x9F" "e\r\nGer\xC3\xA4t;5 \xE2\x82\xAC\r\n"},
      {"\xEF\xBB\xBF" "Ger\xC3\xA4t;Gr\xC3\xB6\xC3\x9F" "e\r\nGer\xC3\xA4t;5 \xE2\x82\xAC\r\n"},
      {"Ger\xE4t;Gr\xF6\xDF" "e\r\nGer\xE4t;5 \x80\r\n"},
  };
  // clang-format on
  for (const auto& f : faelle) {
    Datei(f.inhalt, "utf8.csv");
    Parameter("kodiert", 0, 2, true, false);
    Importieren();
    EXPECT_EQ(Zeilen("SELECT * FROM kodiert"), std::vector<String>{"|1|Gerät|5 €|"}) << f.inhalt;
    EXPECT_EQ(Zeilen("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '" +
                     editortest::DbName() + "' AND TABLE_NAME = 'kodiert' ORDER BY ORDINAL_POSITION"),
              (std::vector<String>{"|FELD_ID|", "|Geraet|", "|Groesse|"}));
    F()->oImAbfrageAuto = true;  // the next case replaces the table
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
  // The box says so with the server's reason, as the red status line does.
  EXPECT_EQ(Boxen(), vorher + 1);
  EXPECT_EQ(LetzteBox().rfind("Zeile 3 abgewiesen: Import abgebrochen, nichts importiert\r\r=> ", 0), 0u)
      << LetzteBox();
  EXPECT_NE(LetzteBox().find("[Fehler 1406]"), String::npos) << LetzteBox();
  EXPECT_NE(Log().find("\tZeile 3 abgewiesen:\tImport abgebrochen, nichts importiert"), String::npos);
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  EXPECT_TRUE(Zeilen("SHOW TABLES LIKE '\\_einzelimport%'").empty());
  EXPECT_EQ(DB_TabelleLesen(4, 1, "SELECT @@SESSION.sql_mode", "|", F()->frm1_rtf4_Status), "||");  // given back
  // On: the refused row is skipped and listed, the others kept in file order with their keys in a row.
  Datei(inhalt);
  Parameter("adressen", 3, 2, false, true);
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT * FROM adressen ORDER BY FELD_ID"), (std::vector<String>{"|1|a|1|", "|2|b|2|", "|3|d|4|"}));
  EXPECT_NE(Log().find("\tNicht importierte Zeilen:\t3"), String::npos);
}

// The colour of the log where `text` begins.
TColor FarbeBei(TRichEdit* log, const String& text) {
  const int pos = log->FindText(text, 0, -1, TSearchTypes());
  if (pos < 0) return clNone;
  log->SelStart = pos;
  log->SelLength = 1;
  return log->SelAttributes->Color;
}

TEST_F(Einzelimport, ARecordAboveThePacketLimitAndARefusedTableNameTheServersReason) {
  F()->oImAbfrageAuto = true;
  F()->oImNoTexte = false;   // row lines in the log
  F()->oKeineTexte = false;  // and the database layer's statement lines
  // One value larger than the server takes in one packet (max_allowed_packet): nothing is imported.
  const long paket = std::stol(Zeilen("SELECT @@max_allowed_packet")[0].substr(1));
  Datei("a;" + std::string(static_cast<size_t>(paket) + 1024, 'x') + "\n");
  Parameter("adressen", 3, 2, false, false);
  size_t vorher = Boxen();
  S()->frm1_btn4_EineDateiClick(nullptr);
  ASSERT_EQ(Boxen(), vorher + 1);
  EXPECT_EQ(LetzteBox().rfind("Zeile 1 abgewiesen: Import abgebrochen, nichts importiert\r\r=> ", 0), 0u)
      << LetzteBox();
  EXPECT_NE(LetzteBox().find("max_allowed_packet"), String::npos) << LetzteBox();
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|3|"});
  // The row line of that statement is cut and names its length.
  const String log = Log();
  const size_t eintrag = log.find("\tEintrag\t");
  ASSERT_NE(eintrag, String::npos);
  const String zeile = log.substr(eintrag, log.find('\r', eintrag) - eintrag);
  EXPECT_LT(zeile.size(), 1100u);
  EXPECT_NE(zeile.find(" Zeichen)"), String::npos) << zeile.substr(zeile.size() - 40);
  // The import's own look-ups stand grey in the log, not in the red of a failure.
  for (const char* abfrage : {"SELECT @@hostname", "SELECT TABLE_NAME, TABLE_COMMENT"})
    EXPECT_EQ(FarbeBei(F()->frm1_rtf4_Status, abfrage), clGray) << abfrage;

  // A table the server refuses to create (too wide a row of TEXT columns): the box names the reason.
  std::string titel;
  for (int i = 1; i <= 1000; ++i) titel += (i > 1 ? ";" : "") + ("s" + std::to_string(i));
  Datei(titel + "\n");
  Parameter("breit", 0, 1000, true, true);
  vorher = Boxen();
  S()->frm1_btn4_EineDateiClick(nullptr);
  ASSERT_EQ(Boxen(), vorher + 1);
  EXPECT_EQ(
      LetzteBox().rfind("Neue Tabelle >breit< konnte nicht angelegt werden.\r\rEs wurde nichts importiert.\r\r=> ", 0),
      0u)
      << LetzteBox();
  EXPECT_NE(LetzteBox().find("Row size too large"), String::npos) << LetzteBox();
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

TEST_F(Einzelimport, TwoRunsIntoOneTableTheLastRenameWins) {
  // A second workstation imports into "ziel" and stops once its rows are written; this one
  // imports into "ziel" too and renames first; the other's rename comes while this run has not yet
  // looked at what stands.
  int bereit[2], weiter[2];
  ASSERT_EQ(pipe(bereit), 0);
  ASSERT_EQ(pipe(weiter), 0);
  Datei("b1;zwei\nb2;zwei\n", "b.txt");
  Parameter("ziel", 3, 2, false, false);
  const pid_t kind = arbeitsplatz::Starten(F(), editortest::DbName(), [&] {
    SetSchrittpunkt([&](Schritt s) {
      char c = 0;
      if (s == Schritt::Geschrieben && (write(bereit[1], "x", 1) != 1 || read(weiter[0], &c, 1) != 1)) _exit(3);
    });
    S()->frm1_btn4_EineDateiClick(nullptr);
    const String log = Log();
    // It replaced the table this run made meanwhile, and says so.
    return log.find("\tTabelle inzwischen ersetzt:\tziel (Import Knoten ") != String::npos &&
           log.find("), jetzt durch diesen Import ersetzt") != String::npos &&
           log.find("\tTabelle neu anlegen:\tErfolgreich") != String::npos;
  });
  ASSERT_GT(kind, 0);
  char c = 0;
  ASSERT_EQ(read(bereit[0], &c, 1), 1);
  // The other run's work table is listed, not dropped: its connection is alive.
  ASSERT_EQ(Arbeitstabellen().size(), 1u);
  Datei("a1;eins\n", "a.txt");
  Parameter("ziel", 3, 2, false, false);
  int status = -1;
  SetSchrittpunkt([&](Schritt s) {
    if (s != Schritt::Umbenannt) return;
    EXPECT_EQ(Zeilen("SELECT Feld_1 FROM ziel"), std::vector<String>{"|a1|"});  // this run's table stood
    EXPECT_EQ(write(weiter[1], "x", 1), 1);
    status = arbeitsplatz::Warten(kind);
  });
  Headless()->Answer(IDOK, "Die importierte Tabelle >ziel< wurde inzwischen ersetzt.\r\r=> durch den Import Knoten ");
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_TRUE(arbeitsplatz::Erfolgreich(status)) << status;
  EXPECT_NE(Log().find("\tArbeitstabelle eines anderen Imports:\t_einzelimport_neu_"), String::npos);
  EXPECT_NE(Log().find("\tTabelle inzwischen ersetzt:\tziel durch den Import Knoten "), String::npos);
  EXPECT_EQ(Zeilen("SELECT Feld_1, Feld_2 FROM ziel ORDER BY FELD_ID"),
            (std::vector<String>{"|b1|zwei|", "|b2|zwei|"}));
  EXPECT_TRUE(Arbeitstabellen().empty());
  for (int fd : {bereit[0], bereit[1], weiter[0], weiter[1]}) close(fd);
}

// A run whose link is cut once its work table stands connects again and names its new session in
// the table's comment before it writes on, so that another editor's import, run meanwhile, lists
// the table as a live run's instead of dropping it as an ended one's.
TEST_F(Einzelimport, ARunWhoseLinkWasCutKeepsItsWorkTable) {
  int los[2];
  ASSERT_EQ(pipe(los), 0);
  Datei("b1;zwei\n", "b.txt");
  Parameter("andere", 3, 2, false, false);
  const pid_t kind = arbeitsplatz::Starten(F(), editortest::DbName(), [&] {
    char c = 0;
    if (read(los[0], &c, 1) != 1) return false;
    S()->frm1_btn4_EineDateiClick(nullptr);
    const String log = Log();
    return log.find("\tArbeitstabelle eines anderen Imports:\t_einzelimport_neu_") != String::npos &&
           log.find("\tArbeitstabelle entfernt:") == String::npos &&
           log.find("\tTabelle neu anlegen:\tErfolgreich") != String::npos;
  });
  ASSERT_GT(kind, 0);
  Datei("a1;eins\na2;eins\n", "a.txt");
  Parameter("ziel", 3, 2, false, false);
  const String vorher = kit::FT(1, testdb::PipeRows(F()->frm1_sqlConnect1, "SELECT 0, CONNECTION_ID()").at(0));
  int status = -1;
  SetSchrittpunkt([&](Schritt s) {
    if (s == Schritt::Angelegt) Exec("KILL CONNECTION " + vorher);
    if (s != Schritt::Geschrieben) return;
    EXPECT_EQ(write(los[1], "x", 1), 1);
    status = arbeitsplatz::Warten(kind);
  });
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_TRUE(arbeitsplatz::Erfolgreich(status)) << status;
  EXPECT_NE(Log().find("\tVerbindung neu:\t_einzelimport_neu_"), String::npos) << Log();
  EXPECT_NE(Log().find("\tTabelle neu anlegen:\tErfolgreich"), String::npos) << Log();
  EXPECT_EQ(Zeilen("SELECT Feld_1, Feld_2 FROM ziel ORDER BY FELD_ID"),
            (std::vector<String>{"|a1|eins|", "|a2|eins|"}));
  EXPECT_EQ(Zeilen("SELECT Feld_1 FROM andere"), std::vector<String>{"|b1|"});
  EXPECT_TRUE(Arbeitstabellen().empty());
  for (int fd : los) close(fd);
}

// The clean-up reads a table's comment and the process list once more right before it drops the
// table: a run that reconnected after the first read names a session the first read did not see.
TEST_F(Einzelimport, TheCleanUpLooksAgainRightBeforeItDrops) {
  auto c = testdb::RootConnection(editortest::DbName());
  const std::vector<String> z = testdb::PipeRows(c.get(), "SELECT 0, CONNECTION_ID(), @@hostname");
  const String tot = kit::FT(1, z.at(0)), knoten = kit::FT(2, z.at(0));
  c.reset();
  for (int i = 0; i < 100000 && !Zeilen("SELECT ID FROM information_schema.PROCESSLIST WHERE ID = " + tot).empty();
       ++i) {
  }
  const String tabelle = "_einzelimport_neu_4444444444444444";
  const auto kommentar = [&](const String& id) {
    return "'Einzelimport;4444444444444444;" + knoten + ";" + id + ";2026-12-19 09:00:00'";
  };
  Exec("CREATE TABLE `" + tabelle + "` (a INT) COMMENT = " + kommentar(tot));
  std::unique_ptr<TSQLConnection> neu;
  String neuId;
  SetSchrittpunkt([&](Schritt s) {
    if (s != Schritt::Aufgeraeumt || neu) return;
    neu = testdb::RootConnection(editortest::DbName());
    neuId = kit::FT(1, testdb::PipeRows(neu.get(), "SELECT 0, CONNECTION_ID()").at(0));
    Exec("ALTER TABLE `" + tabelle + "` COMMENT = " + kommentar(neuId));
  });
  Datei("1;2\n");
  Parameter("danach", 3, 2, false, false);
  S()->frm1_btn4_EineDateiClick(nullptr);
  ASSERT_TRUE(neu);
  EXPECT_NE(Log().find("\tArbeitstabelle eines anderen Imports:\t" + tabelle + " (Knoten " + knoten + ", Verbindung " +
                       neuId),
            String::npos)
      << Log();
  EXPECT_EQ(Arbeitstabellen(), std::vector<String>{"|" + tabelle + "|"});
  EXPECT_EQ(Zeilen("SELECT Feld_1 FROM danach"), std::vector<String>{"|1|"});
  Exec("DROP TABLE `" + tabelle + "`");
}

// A run puts only its own work table in place: one dropped meanwhile, or one whose comment no
// longer carries the run's token, is not renamed, and the run says so.
TEST_F(Einzelimport, ARunPutsOnlyItsOwnWorkTableInPlace) {
  for (const bool entfernen : {true, false}) {
    SCOPED_TRACE(entfernen ? "dropped" : "another token");
    String tabelle;
    SetSchrittpunkt([&](Schritt s) {
      if (s != Schritt::Geschrieben) return;
      tabelle = kit::FT(1, Arbeitstabellen().at(0));
      Exec(entfernen
               ? "DROP TABLE `" + tabelle + "`"
               : "ALTER TABLE `" + tabelle + "` COMMENT = 'Einzelimport;5555555555555555;x;1;2026-12-19 09:00:00'");
    });
    Datei("1;2\n");
    Parameter("ziel", 3, 2, false, false);
    Headless()->Answer(IDOK, "Die Arbeitstabelle >_einzelimport_neu_");
    S()->frm1_btn4_EineDateiClick(nullptr);
    ASSERT_FALSE(tabelle.empty());
    EXPECT_EQ(LetzteBox(),
              "Die Arbeitstabelle >" + tabelle +
                  "< dieses Imports wurde inzwischen entfernt oder ersetzt.\r\rEs wurde nichts importiert.");
    EXPECT_NE(Log().find("\tArbeitstabelle nicht mehr die dieses Imports:\t" + tabelle), String::npos);
    EXPECT_TRUE(Zeilen("SHOW TABLES LIKE 'ziel'").empty());
    Exec("DROP TABLE IF EXISTS `" + tabelle + "`");
  }
}

TEST_F(Einzelimport, WorkTablesOfEndedRunsGoOthersAreListed) {
  // A run killed once its rows are written leaves its work table, named with its token and its
  // origin in its comment.
  Datei("x;y\n");
  Parameter("getoetet", 3, 2, false, false);
  const int status = arbeitsplatz::Lauf(F(), editortest::DbName(), [&] {
    SetSchrittpunkt([](Schritt s) {
      if (s == Schritt::Geschrieben) ::raise(SIGKILL);
    });
    S()->frm1_btn4_EineDateiClick(nullptr);
    return true;
  });
  ASSERT_TRUE(arbeitsplatz::Getoetet(status)) << status;
  const std::vector<String> liegt =
      Zeilen("SELECT TABLE_NAME, TABLE_COMMENT, @@hostname FROM information_schema.TABLES WHERE TABLE_SCHEMA = '" +
             editortest::DbName() + "' AND TABLE_NAME LIKE '!_einzelimport!_neu!_%' ESCAPE '!'");
  ASSERT_EQ(liegt.size(), 1u);
  Herkunft tot;
  ASSERT_TRUE(KommentarLesen(kit::FT(2, liegt[0]), tot)) << liegt[0];
  EXPECT_EQ(kit::FT(1, liegt[0]), Arbeitstabelle(tot.Kennung));
  const String knoten = kit::FT(3, liegt[0]);
  EXPECT_EQ(tot.Knoten, knoten);
  // The server ends the killed run's session when it sees the socket closed.
  for (int i = 0;
       i < 100000 &&
       !Zeilen("SELECT ID FROM information_schema.PROCESSLIST WHERE ID = " + IntToStr(tot.Verbindung)).empty();
       ++i) {
  }
  // Beside it: a live connection's work table, another node's, and the set-aside table of an
  // ended run whose work table became the table "fertig".
  auto lebt = testdb::RootConnection(editortest::DbName());
  const String lebtId = kit::FT(1, testdb::PipeRows(lebt.get(), "SELECT 0, CONNECTION_ID()").at(0));
  const auto anlegen = [](const String& name, const String& kommentar) {
    Exec("CREATE TABLE `" + name + "` (a INT) COMMENT = '" + kommentar + "'");
  };
  // clang-format off
  anlegen("_einzelimport_neu_1111111111111111", "Einzelimport;1111111111111111;" + knoten + ";" + lebtId + ";2026-12-19 09:00:00");
  anlegen("_einzelimport_neu_2222222222222222", "Einzelimport;2222222222222222;anderer-knoten;1;2026-12-19 09:00:00");
  anlegen("fertig", "Einzelimport;3333333333333333;" + knoten + ";" + IntToStr(tot.Verbindung) + ";2026-12-19 09:00:00");
  anlegen("_einzelimport_alt_3333333333333333", "alte Daten");
  // clang-format on
  // The next run drops what provably belongs to no running import and lists the others.
  Datei("1;2\n");
  Parameter("danach", 3, 2, false, false);
  S()->frm1_btn4_EineDateiClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT Feld_1 FROM danach"), std::vector<String>{"|1|"});
  EXPECT_NE(Log().find("\tArbeitstabelle entfernt:\t" + Arbeitstabelle(tot.Kennung) + " (" + Beschreibung(tot) + ")"),
            String::npos);
  EXPECT_NE(Log().find("\tArbeitstabelle entfernt:\t_einzelimport_alt_3333333333333333 (Knoten " + knoten),
            String::npos);
  EXPECT_NE(Log().find("\tArbeitstabelle eines anderen Imports:\t_einzelimport_neu_1111111111111111 (Knoten " + knoten +
                       ", Verbindung " + lebtId),
            String::npos);
  EXPECT_NE(
      Log().find("\tArbeitstabelle eines anderen Imports:\t_einzelimport_neu_2222222222222222 (Knoten anderer-knoten"),
      String::npos);
  EXPECT_EQ(Arbeitstabellen(),
            (std::vector<String>{"|_einzelimport_neu_1111111111111111|", "|_einzelimport_neu_2222222222222222|"}));
  EXPECT_EQ(Zeilen("SHOW TABLES LIKE 'fertig'").size(), 1u);
  // A day later in the server's time both are older than 24 hours and go.
  ASSERT_EQ(DB_TabelleFunktionen(1, "x", "SET timestamp = UNIX_TIMESTAMP() + 90000", F()->frm1_rtf4_Status), 1);
  Datei("3;4\n");
  Parameter("danach2", 3, 2, false, false);
  S()->frm1_btn4_EineDateiClick(nullptr);
  ASSERT_EQ(DB_TabelleFunktionen(1, "x", "SET timestamp = DEFAULT", F()->frm1_rtf4_Status), 1);
  EXPECT_TRUE(Arbeitstabellen().empty());
}

}  // namespace
