// The database layer against the private MariaDB server: connect handler, result texts of every
// mode, record write and delete, server functions on the second connection.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include "support/arbeitsplatz.h"
#include "support/testdb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/namensschluessel.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/datenbankanmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using testdb::Socket;
String DbName() { return "found_db_" + std::to_string(getpid()); }
String PwUser() { return "found_user_" + std::to_string(getpid()); }
const String kPasswort = "Geheim#4711";

std::unique_ptr<TSQLConnection> Root(bool useDb = true) { return testdb::RootConnection(useDb ? DbName() : ""); }

using testdb::Exec;

// All rows of a statement, each as "a|b|c".
std::vector<String> Rows(const String& sql) {
  auto c = Root();
  TSQLQuery q;
  q.SQLConnection = c.get();
  q.SQL->Text = sql;
  q.Open();
  std::vector<String> out;
  for (; !q.Eof; q.Next()) {
    String s;
    for (int i = 0; i < q.FieldCount; ++i) s += (i ? "|" : "") + q.Fields[i]->AsString;
    out.push_back(s);
  }
  return out;
}

class DatabaseTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
    auto c = Root(false);
    testdb::CreateDatabase(DbName());
    Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), PwUser()) + "@'localhost'");
    Exec(c.get(), "CREATE USER " + EscapeLiteral(c.get(), PwUser()) + "@'localhost' IDENTIFIED BY " +
                      EscapeLiteral(c.get(), kPasswort));
    Exec(c.get(),
         "GRANT ALL ON " + QuoteIdentifier(DbName()) + ".* TO " + EscapeLiteral(c.get(), PwUser()) + "@'localhost'");
  }
  static void TearDownTestSuite() {
    testdb::DropDatabase(DbName());
    auto c = Root(false);
    Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), PwUser()) + "@'localhost'");
  }

  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("found_db", {"Kunde"});
    Form1->zProgPfad = dir.string() + "/";
    SetDBStandardPasswort("");
    SchreibeIni("");
    auto c = Root();
    Exec(c.get(), "DROP TABLE IF EXISTS geraete");
    Exec(c.get(),
         "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` TEXT, `02_Zusatz` TEXT, "
         "`03_Ort` TEXT)");
    Exec(c.get(),
         "INSERT INTO geraete VALUES (7, 'PC1', 'A', 'B'), (8, 'USV_Notstrom', 'x\xA6y', NULL), (9, '', 'C', 'D')");
  }

  // kunde_db_editor.ini with the test server; `extra` lines go into [Datenbank] and win over the
  // defaults below (the first key of a name counts).
  void SchreibeIni(const String& extra) {
    std::ofstream o(dir / "Kunde" / "kunde_db_editor.ini", std::ios::binary);
    o << "[Datenbank]\r\n"
      << extra << "Database=" << Socket() << "\r\nBankname=" << DbName() << "\r\nBenutzer=root\r\nCatchError=1\r\n";
  }
  void Verbinden() {
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
  }
  String StatusText() { return Form1->frm1_rtf1_Status->Lines->Text; }
  String Panel(int i) { return Form1->frm1_stbStatus->Panels->Items[i]->Text; }
};

// ---- Connection --------------------------------------------------------------------------------

TEST_F(DatabaseTest, ConnectHandlerOpensAndClosesTheConnectionAndKeepsTheControlsInStep) {
  Verbinden();
  EXPECT_EQ(Panel(5), "0");
  EXPECT_EQ(Form1->frm1_btn1_dbConnect->Caption(), "Datenbank  &trennen");
  EXPECT_EQ(Form1->frm1_lbl2_Tabellen->Caption(), "Tabellen (1):");
  EXPECT_EQ(Form1->frm1_lb2_Tabellen->Items->Strings[0], "geraete");
  EXPECT_EQ(Form1->frm1_ed3_DBName->Text(), DbName());
  EXPECT_EQ(Form1->frm1_ed3_DBName->Hint, DbName());
  EXPECT_TRUE(Form1->frm1_MenuDB_DBReset->Enabled);
  EXPECT_EQ(Form1->frm1_MenuDB_DBConnect->ImageIndex, 74);
  EXPECT_NE(StatusText().find("Datenbank verbunden => " + DbName()), String::npos);
  EXPECT_NE(Panel(0).find(" Status: DB Connect   Zeit: "), String::npos);

  Form1->frm1_btn1_dbConnect->Click();  // open: the handler closes it
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Panel(5), "1");
  EXPECT_EQ(Form1->frm1_btn2_dbConnect->Caption(), "Datenbank  &verbinden");
  EXPECT_FALSE(Form1->frm1_MenuDB_DBReset->Enabled);
  EXPECT_FALSE(Form1->frm1_img2_DBReset->Visible);
  EXPECT_NE(StatusText().find("Datenbank getrennt => " + DbName()), String::npos);
}

TEST_F(DatabaseTest, ScrambledPasswordConnectsAndNeverReachesLogOrBoxes) {
  SchreibeIni("Benutzer=" + PwUser() + "\r\nPasswort=" + Codierer(2, kCodiererDBPasswort, kPasswort) + "\r\n");
  Verbinden();
  EXPECT_EQ(Panel(5), "0");
  EXPECT_EQ(StatusText().find(kPasswort), String::npos);

  // A wrong password, boxes on: failure texts everywhere, the password in none of them.
  Form1->frm1_btn1_dbConnect->Click();
  SchreibeIni("Benutzer=" + PwUser() + "\r\nPasswort=" + Codierer(2, kCodiererDBPasswort, "Falsch#1") +
              "\r\nCatchError=0\r\n");
  Headless()->Boxes.clear();
  Form1->frm1_btn1_dbConnect->Click();
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Panel(5), "1");
  EXPECT_TRUE(Form1->oCatchError);  // switched on after the failed connect
  EXPECT_EQ(Form1->frm1_btn1_dbConnect->Caption(), "Datenbank  &verbinden");
  EXPECT_NE(Form1->frm1_lbl1_Info->Caption().find("DB Verbindungsfehler!? - "), String::npos);
  // The red line names the cause; the box stays as it is.
  EXPECT_NE(StatusText().find("\tDatenbank >" + DbName() + "< Fehler!? (Zugriff verweigert)"), String::npos);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "FunktionDatenbank::DB_Connect");
  EXPECT_EQ(Headless()->Boxes[0].Text, "Form1 -> Datenbank Connect Fehler!");
  for (const auto& b : Headless()->Boxes) {
    EXPECT_EQ(b.Text.find("Falsch#1"), String::npos);
    EXPECT_EQ(b.Text.find(kPasswort), String::npos);
  }
  EXPECT_EQ(StatusText().find("Falsch#1"), String::npos);
}

TEST_F(DatabaseTest, EmptyStoredPasswordUsesTheInstallationDefault) {
  SetDBStandardPasswort(kPasswort);
  SchreibeIni("Benutzer=" + PwUser() + "\r\n");
  Verbinden();
  EXPECT_EQ(Form1->zDBPasswort, kPasswort);
}

TEST_F(DatabaseTest, LoginPromptAsksWithTheDialogAndCancelKeepsTheConnectionClosed) {
  SchreibeIni("Benutzer=" + PwUser() + "\r\nLoginManu=1\r\n");
  Headless()->SetModalDriver("frmDBLogin", [](TCustomForm* f) {
    auto* d = static_cast<TfrmDBLogin*>(f);
    EXPECT_EQ(d->edBenutzer->Text(), PwUser());
    EXPECT_EQ(d->edPasswort->PasswordChar, '*');
    d->edPasswort->Text = kPasswort;
    d->btnOk->Click();
  });
  Verbinden();
  EXPECT_EQ(Form1->frm1_sqlConnect1->GetLoginUserName(), PwUser());
  Form1->frm1_btn1_dbConnect->Click();

  Headless()->SetModalDriver("frmDBLogin", [](TCustomForm* f) { static_cast<TfrmDBLogin*>(f)->btnAbbruch->Click(); });
  Form1->frm1_btn1_dbConnect->Click();
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Panel(5), "1");
}

TEST_F(DatabaseTest, ScriptFailureInsideTheConnectPassesItsGuard) {
  // An unscripted login dialog fails the test run; the connect guard must not turn that into an
  // ordinary connect error (a red panel and "false").
  SchreibeIni("Benutzer=" + PwUser() + "\r\nLoginManu=1\r\n");
  Headless()->FailOnUnscriptedModal = true;
  EXPECT_THROW(Form1->frm1_btn1_dbConnect->Click(), vcl::EHeadlessScript);
  EXPECT_TRUE(Headless()->Boxes.empty());
  ASSERT_EQ(Headless()->Failures.size(), 1u);
  Headless()->Failures.clear();
}

TEST_F(DatabaseTest, LoginFlagOfTheParameterRecord) {
  // Field 5 empty (no boolean) means the prompt is on; "0" off; "-1" on.
  struct Fall {
    String flag;
    bool gefragt;
  } faelle[] = {{"", true}, {"0", false}, {"-1", true}};
  for (const Fall& f : faelle) {
    Headless()->Reset();
    Headless()->SetModalDriver("frmDBLogin", [](TCustomForm* d) { static_cast<TfrmDBLogin*>(d)->btnOk->Click(); });
    const String p = "|MySQL|" + Socket() + "|" + DbName() + "|-1|" + f.flag + "|0|root||";
    EXPECT_TRUE(DB_Connect(1, 0, p)) << f.flag;
    EXPECT_EQ(Headless()->ModalForms.size(), f.gefragt ? 1u : 0u) << f.flag;
    EXPECT_FALSE(DB_Connect(1, 0, p));
  }
}

TEST_F(DatabaseTest, EncryptedSettingRequiresTls) {
  // The test server offers no TLS: the connection must fail rather than fall back to plain text.
  SchreibeIni("Encrypted=1\r\n");
  Form1->frm1_btn1_dbConnect->Click();
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Panel(5), "1");
}

TEST_F(DatabaseTest, ConnectPruefenReconnectsOnceAndReportsAFailure) {
  Verbinden();
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_TRUE(DB_ConnectPruefen(0));
  EXPECT_TRUE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Panel(5), "0");

  Form1->frm1_btn1_dbConnect->Click();
  SchreibeIni("Bankname=gibt_es_nicht_" + std::to_string(getpid()) + "\r\n");
  Headless()->Boxes.clear();
  EXPECT_FALSE(DB_ConnectPruefen(0));
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Datenbankanbindung nicht erfolgreich!?\r\r=> MySQL");
  EXPECT_NE(StatusText().find("< Fehler!? (Datenbank unbekannt)"), String::npos) << StatusText();
  EXPECT_TRUE(DB_ConnectPruefen(7));
  Headless()->Boxes.clear();
  EXPECT_EQ(DB_TabelleLesen(0, 0, "SELECT 1", "", nullptr), "db_fehler");
  EXPECT_EQ(DB_TabelleFunktionen(1, "geraete", "DELETE FROM geraete", Form1->frm1_rtf1_Status), 0);
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|X|Y|Z|", Form1->frm1_rtf1_Status), 0);
  // Each statement tries to connect again and reports its failure.
  ASSERT_EQ(Headless()->Boxes.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(Headless()->Boxes[i].Text, "Datenbankanbindung nicht erfolgreich!?\r\r=> MySQL");
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM geraete")[0], "3");
}

TEST_F(DatabaseTest, LostLinkShowsInThePanelAndTheNextStatementConnectsAgain) {
  SchreibeIni("CatchError=1\r\nZeitLesen=7\r\n");
  Verbinden();
  EXPECT_NE(StatusText().find("\tZeitlimits: Verbinden 10 s, Lesen 7 s, Schreiben 30 s"), String::npos);
  EXPECT_EQ(Form1->frm1_sqlConnect1->ReadTimeout, 7);
  // The server ends the session (as at its restart); the program does not know yet.
  const String id = DB_TabelleLesen(4, 1, "SELECT CONNECTION_ID()", "", nullptr);
  Exec(Root(false).get(), "KILL " + DateiPipe(1, 1, id, ""));
  Headless()->Boxes.clear();

  // The statement that finds the link gone fails; the panel and the status say so at once.
  EXPECT_EQ(DB_TabelleLesen(4, 1, "SELECT 2", "", nullptr), "sql_error");
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_NE(Form1->frm1_lbl1_Info->Caption().find("DB Verbindung unterbrochen - "), String::npos);
  EXPECT_EQ(Form1->frm1_btn1_dbConnect->Caption(), "Datenbank  &verbinden");
  EXPECT_NE(Panel(0).find(" Status: DB Disconnect"), String::npos);
  EXPECT_NE(StatusText().find("Datenbankverbindung verloren => " + DbName()), String::npos) << StatusText();
  EXPECT_NE(StatusText().find("SQL Fehler => SELECT 2 (Verbindung verloren)"), String::npos) << StatusText();

  // The next statement connects again through the connect handler; the failed one is not repeated.
  EXPECT_EQ(DB_TabelleLesen(4, 1, "SELECT 3", "", nullptr), "|3|");
  EXPECT_TRUE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_NE(Form1->frm1_lbl1_Info->Caption().find("DB Verbindung aktiv - "), String::npos);
  EXPECT_EQ(Form1->frm1_btn1_dbConnect->Caption(), "Datenbank  &trennen");
  EXPECT_TRUE(Headless()->Boxes.empty());
}

TEST_F(DatabaseTest, ResetEndsConnectedAndWhileDisconnectedEndsDisconnected) {
  Verbinden();
  Form1->frm1_MenuDB_DBReset->Click();
  EXPECT_TRUE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Form1->frm1_btn1_dbConnect->Tag, 0);
  Form1->frm1_btn1_dbConnect->Click();
  EXPECT_TRUE(DB_ConnectReset(1, Form1->frm1_btn1_dbConnect));
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
}

// ---- Result texts -----------------------------------------------------------------------------

TEST_F(DatabaseTest, TextModesOfTheResult) {
  Verbinden();
  const String alle = "SELECT * FROM geraete ORDER BY FELD_ID";
  const String eins = "SELECT * FROM geraete WHERE FELD_ID = 7";
  struct Fall {
    int modus;
    String sql, trenn, erwartet;
  } faelle[] = {
      {5, eins, "|", "|7|PC1|A|B|"},
      {55, eins, "|", "|PC1|A|B|"},
      {57, alle, "|", "3|7|PC1|A|B|NEXT_DATA:|8|USV_Notstrom|x\\y||NEXT_DATA:|9||C|D|NEXT_DATA:"},
      {56, "SELECT * FROM geraete WHERE FELD_ID = 0", "|", "0"},
      {55, "SELECT * FROM geraete WHERE FELD_ID = 0", "|", ""},
      {5, eins, "TAB", "7\tPC1\tA\tB"},
      {4, alle, ";", "7;PC1;A;B"},
      {4, alle, "|", "|7|PC1|A|B|"},
      {40, "SELECT FELD_ID, `01_Name` FROM geraete", ";", "FELD_ID;01_Name"},
      {42, "SELECT FELD_ID, `01_Name` FROM geraete", "|", "|01_Name|"},
      {0, alle, "", "|3|4||"},
      {5, eins, "", "|7|PC1|A|B|"},  // empty separator: zImportTrenn
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(DB_TabelleLesen(f.modus, 0, f.sql, f.trenn, Form1->frm1_rtf1_Status), f.erwartet)
        << "mode " << f.modus << " " << f.sql;
}

// The row reader hands over the stored bytes of every column (NULL as an empty view), with and
// without bound values; a failure is reported like the text modes' and gives false.
TEST_F(DatabaseTest, RowReaderGivesTheStoredBytesOfEachRow) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  struct Fall {
    String sql;
    TParamValues werte;
    std::vector<std::vector<String>> erwartet;
  } faelle[] = {
      {"SELECT FELD_ID, `02_Zusatz`, `03_Ort` FROM geraete ORDER BY FELD_ID",
       {},
       {{"7", "A", "B"}, {"8", "x\xA6y", ""}, {"9", "C", "D"}}},
      {"SELECT `01_Name` FROM geraete WHERE FELD_ID > ? ORDER BY FELD_ID", {TParamValue(7)}, {{"USV_Notstrom"}, {""}}},
      {"SELECT `01_Name` FROM geraete WHERE FELD_ID = 0", {}, {}},
  };
  for (const Fall& f : faelle) {
    std::vector<std::vector<String>> zeilen;
    EXPECT_TRUE(DB_ZeilenLesen(f.sql, f.werte, log, [&](std::span<const std::string_view> c) {
      zeilen.emplace_back(c.begin(), c.end());
    })) << f.sql;
    EXPECT_EQ(zeilen, f.erwartet) << f.sql;
  }
  EXPECT_NE(StatusText().find("\tSQL-Befehl: SELECT `01_Name` FROM geraete WHERE FELD_ID = 0"), String::npos);

  bool gerufen = false;
  EXPECT_FALSE(DB_ZeilenLesen("SELEKT 3", {}, log, [&](std::span<const std::string_view>) { gerufen = true; }));
  EXPECT_FALSE(gerufen);
  EXPECT_NE(StatusText().find("\tSQL Fehler => SELEKT 3"), String::npos);
  EXPECT_FALSE(DB_ZeilenLesen("", {}, log, [&](std::span<const std::string_view>) { gerufen = true; }));
  EXPECT_FALSE(gerufen);
}

TEST_F(DatabaseTest, GridAndListModes) {
  Verbinden();
  TStringGrid grid(nullptr);
  EXPECT_EQ(DB_TabelleLesen(22, 0, "SELECT * FROM geraete ORDER BY FELD_ID", "", &grid), "|3|4||");
  EXPECT_EQ(grid.RowCount, 4);
  EXPECT_EQ(grid.ColCount, 5);
  EXPECT_EQ(grid.Cells[0][1], "|PC1|A|B|");
  EXPECT_EQ(grid.Cells[0][2], "|USV-Notstrom|x\\y||");
  EXPECT_EQ(grid.Cells[0][3], "||C|D|");
  EXPECT_EQ(Form1->iBalkenSchritt, 0);  // 3 rows / 10
  EXPECT_FALSE(Form99->Visible);        // the progress window is closed after the read
  EXPECT_EQ(DB_TabelleLesen(2, 0, "SELECT FELD_ID, `01_Name` FROM geraete WHERE FELD_ID = 7", "", &grid), "|1|2||");
  EXPECT_EQ(grid.Cells[0][1], "|7|PC1|");
  EXPECT_EQ(DB_TabelleLesen(22, 0, "SELECT * FROM geraete WHERE FELD_ID = 0", "", &grid), "|0|4||");
  EXPECT_EQ(grid.RowCount, 2);
  EXPECT_EQ(grid.Cells[0][1], "");

  TStringGrid kopf(nullptr);
  DB_TabelleLesen(3, 0, "SELECT * FROM geraete", "", &kopf);
  EXPECT_EQ(kopf.Cells[0][0], "|FELD_ID|01_Name|02_Zusatz|03_Ort|");
  EXPECT_EQ(kopf.Cells[2][0], "01_Name");

  TStringList liste;
  liste.Add("vorher");
  EXPECT_EQ(DB_TabelleLesen(66, 0, "SELECT * FROM geraete ORDER BY FELD_ID", "", &liste), "|3|4||");
  ASSERT_EQ(liste.Count, 4);
  EXPECT_EQ(liste.Strings[0], "vorher");
  EXPECT_EQ(liste.Strings[2], "|USV-Notstrom|x\\y||");
  liste.Clear();
  DB_TabelleLesen(6, 0, "SELECT * FROM geraete WHERE FELD_ID = 7", "", &liste);
  EXPECT_EQ(liste.Text(), "|7|PC1|A|B|\r\n");
  liste.Clear();
  DB_TabelleLesen(67, 0, "SELECT * FROM geraete ORDER BY FELD_ID", "", &liste);
  EXPECT_EQ(liste.Text(), "PC1\r\nUSV-Notstrom\r\n\r\n");

  TListBox lb(nullptr);
  EXPECT_EQ(DB_TabelleLesen(11, 0, "SELECT FELD_ID, `01_Name` FROM geraete", "", &lb), "Felddaten_OK");
  ASSERT_EQ(lb.Items->Count, 12);
  EXPECT_EQ(lb.Items->Strings[0], "|FELD_ID|01_Name|");
  EXPECT_EQ(lb.Items->Strings[1], "|Integer|Memo|");
  EXPECT_EQ(lb.Items->Strings[9], "3");
  EXPECT_EQ(lb.Items->Strings[11], "0|0|");
  EXPECT_EQ(DB_TabelleLesen(10, 0, "SELECT FELD_ID FROM geraete", "", nullptr).substr(0, 13), "°|FELD_ID|°||");
}

// The progress window of a read lets waiting calls run between the read's start and its rows (a
// paint that reads a record, a timer that writes): they run on a query of their own, so that the
// read they interrupt keeps its whole result, and they get theirs.
TEST_F(DatabaseTest, AReadOrWriteInTheMiddleOfAReadLeavesBothWhole) {
  Verbinden();
  TStringGrid grid(nullptr);
  String innen;
  int geaendert = -2, gelaufen = 0;
  Application->Post([&] {
    ++gelaufen;
    innen = DB_TabelleLesen(4, 1, "SELECT `01_Name`, `02_Zusatz` FROM geraete WHERE FELD_ID = 7", "|", nullptr);
    geaendert = DB_Ausfuehren("geraete", "UPDATE geraete SET `03_Ort` = 'Z' WHERE FELD_ID = 9", nullptr);
  });
  EXPECT_EQ(DB_TabelleLesen(22, 0, "SELECT * FROM geraete ORDER BY FELD_ID", "", &grid), "|3|4||");
  EXPECT_EQ(gelaufen, 1);
  EXPECT_EQ(innen, "|PC1|A|");
  EXPECT_EQ(geaendert, 1);
  ASSERT_EQ(grid.RowCount, 4);
  EXPECT_EQ(grid.Cells[0][1], "|PC1|A|B|");
  EXPECT_EQ(grid.Cells[0][2], "|USV-Notstrom|x\\y||");
  EXPECT_EQ(grid.Cells[0][3], "||C|D|");
  EXPECT_EQ(DB_TabelleLesen(4, 1, "SELECT `03_Ort` FROM geraete WHERE FELD_ID = 9", "|", nullptr), "|Z|");
}

TEST_F(DatabaseTest, TraceListingAndFailures) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  log->Clear();
  EXPECT_EQ(DB_TabelleLesen(1, 0, "SELECT `01_Name`, `02_Zusatz` FROM geraete WHERE FELD_ID = 7", ";", log), "|1|2||");
  EXPECT_NE(StatusText().find("\tFields ;01_Name;02_Zusatz"), String::npos);
  EXPECT_NE(StatusText().find("\tIndex 0;PC1;A"), String::npos);

  Form1->oKeineTexte = true;
  log->Clear();
  DB_TabelleLesen(1, 0, "SELECT * FROM geraete", "", log);
  EXPECT_EQ(StatusText().find("Index"), String::npos);

  Headless()->Boxes.clear();
  EXPECT_EQ(DB_TabelleLesen(0, 0, "", "", nullptr), "sql_befehl?");
  EXPECT_EQ(DB_TabelleLesen(0, 0, "SELEKT 1", "", nullptr), "sql_error");
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_NE(StatusText().find("\tSQL Fehler => SELEKT 1"), String::npos);
  // A target of the wrong kind is a failure too.
  EXPECT_EQ(DB_TabelleLesen(22, 0, "SELECT * FROM geraete", "", log), "sql_error");

  Form1->oCatchError = false;
  EXPECT_EQ(DB_TabelleLesen(0, 0, "SELEKT 2", "", nullptr), "sql_error");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "FunktionDatenbank::DB_TabelleLesen");
  EXPECT_EQ(Headless()->Boxes[0].Text, "Form1 -> SQL Fehler!\r\rSQL: SELEKT 2");

  EXPECT_EQ(DB_TabelleFunktionen(0, "geraete", "DELETE FROM geraete", log), 1);
  EXPECT_EQ(DB_TabelleFunktionen(1, "", "DELETE FROM geraete", log), 1);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM geraete")[0], "3");
  EXPECT_EQ(DB_TabelleFunktionen(1, "geraete", "DELETE FROM gibtsnicht", log), 0);
  EXPECT_EQ(Headless()->LastBox().Caption, "FunktionDatenbank::DB_TabelleFunktionen");
}

TEST_F(DatabaseTest, TraceLinesAndBoxesShowStatementsWithoutPasswordsAndCutShort) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  Form1->oKeineTexte = false;
  TStringGrid grid(nullptr);
  const String pw = "SELECT PASSWORD(CONCAT('Geheim', '-Teil-2')) AS h";
  struct Fall {
    const char* was;
    std::function<String()> lauf;
  };
  // clang-format off
  const Fall faelle[] = {
      {"trace of a text mode", [&] { return DB_TabelleLesen(5, 0, pw, "|", log); }},
      {"trace of a grid mode", [&] { return DB_TabelleLesen(2, 0, pw, "|", &grid); }},
      {"trace of the listing", [&] { return DB_TabelleLesen(1, 0, pw, "|", log); }},
      {"trace of a statement", [&] { return String(DB_TabelleFunktionen(1, "t", "DO " + pw.substr(7), log) ? "1" : "0"); }},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    log->Clear();
    EXPECT_NE(f.lauf(), "sql_error");
    EXPECT_NE(StatusText().find("PASSWORD(CONCAT('****', '****'))"), String::npos) << StatusText();
    EXPECT_EQ(StatusText().find("Geheim"), String::npos) << StatusText();
    EXPECT_EQ(StatusText().find("Teil-2"), String::npos) << StatusText();
  }

  // A failing statement of 2 MB: box and log line show its first 4 KB and how long it was.
  Form1->oCatchError = false;
  Headless()->Boxes.clear();
  log->Clear();
  const String gross = "SELEKT '" + String(2 * 1024 * 1024, 'x') + "'";
  EXPECT_EQ(DB_TabelleLesen(0, 0, gross, "", nullptr), "sql_error");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_LT(Headless()->Boxes[0].Text.size(), 5000u);
  EXPECT_NE(Headless()->Boxes[0].Text.find(" ... [gekürzt, " + std::to_string(gross.size()) + " Zeichen]"),
            String::npos);
  EXPECT_LT(StatusText().size(), 5000u);
}

// ---- Records -----------------------------------------------------------------------------------

TEST_F(DatabaseTest, RecordWriteUpdatesOrInsertsAndStoresEveryByteUnchanged) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  // Update by a single key column: the row keeps its FELD_ID.
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|PC1|neu|Ort 1|", log), 1);
  EXPECT_EQ(Rows("SELECT FELD_ID, `02_Zusatz`, `03_Ort` FROM geraete WHERE `01_Name` = 'PC1'"),
            std::vector<String>{"7|neu|Ort 1"});
  // Quotes, backslashes and CP1252 umlauts go in as they are and change nothing in the statement.
  const String boese = "O'Brien \\' \"x\" Müßig; DROP TABLE geraete; --";
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|" + boese + "|a\\b|Größe|", log), 1);
  EXPECT_EQ(Rows("SELECT `01_Name`, `02_Zusatz`, `03_Ort` FROM geraete WHERE FELD_ID > 9"),
            std::vector<String>{boese + "|a\\b|Größe"});
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|" + boese + "|c|d|", log), 1);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM geraete")[0], "4");
  // Mode 101 inserts without a lookup where no name key is due (the journal); the device table
  // lacks its name key here, so the name is asked first and an existing one is not inserted again.
  Exec(Root().get(),
       "CREATE TABLE berichte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Datum_Zeit` TEXT, `02_Text` TEXT)");
  EXPECT_EQ(DB_RecordFunktion(101, 1, "berichte", "01_Datum_Zeit", "|12:00|a|", log), 1);
  EXPECT_EQ(DB_RecordFunktion(101, 1, "berichte", "01_Datum_Zeit", "|12:00|a|", log), 1);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM berichte")[0], "2");
  EXPECT_EQ(DB_RecordFunktion(101, 1, "geraete", "01_Name", "|PC1|neu|Ort 1|", log), kDB_Vorhanden);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM geraete WHERE `01_Name` = 'PC1'")[0], "1");
  // Unknown mode: nothing, 1.
  EXPECT_EQ(DB_RecordFunktion(7, 0, "geraete", "01_Name", "|PC9|||", log), 1);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM geraete")[0], "4");
}

// Under NO_BACKSLASH_ESCAPES a literal carries a CR or LF unescaped: the write stores it as it is
// (once it came back as CR LF), and the name with it is found again, so a second write updates.
TEST_F(DatabaseTest, ALoneCrOrLfIsStoredUnchangedWithoutBackslashEscapes) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  TSQLQuery q;
  q.SQLConnection = Form1->frm1_sqlConnect1;
  q.SQL->Text = "SET SESSION sql_mode = 'NO_BACKSLASH_ESCAPES'";
  q.ExecSQL();
  for (const String& name : {String("a\rb"), String("a\nb")}) {
    EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|" + name + "|x\ry|z|", log), 1);
    EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|" + name + "|x\ry|z2|", log), 1);
  }
  EXPECT_EQ(Rows("SELECT HEX(`01_Name`), HEX(`02_Zusatz`), `03_Ort` FROM geraete WHERE `01_Name` LIKE 'a_b' ORDER BY "
                 "`01_Name`"),
            (std::vector<String>{"610A62|780D79|z2", "610D62|780D79|z2"}));
}

// A tenant of an older release without the name keys: the connect finds the missing keys, the
// administrator whose account may alter the tables is asked to add them, a key that duplicates
// block stays missing with its names listed once, and meanwhile a new record's name is checked.
TEST_F(DatabaseTest, MissingNameKeysAreFoundAtConnectAddedOnRequestOrTheirDuplicatesListedOnce) {
  auto c = Root();
  Exec(c.get(), "DROP TABLE IF EXISTS schraenke, geraetetypen");
  Exec(c.get(), "INSERT INTO geraete (`01_Name`) VALUES ('PC1')");  // PC1 twice
  Exec(c.get(),
       "CREATE TABLE schraenke (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Schrankname` TEXT, "
       "UNIQUE KEY `name` (`01_Schrankname`))");
  Exec(c.get(), "CREATE TABLE geraetetypen (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Bezeichnung` TEXT)");
  const String nur = "found_nur_" + std::to_string(getpid());
  Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), nur) + "@'localhost'");
  Exec(c.get(), "CREATE USER " + EscapeLiteral(c.get(), nur) + "@'localhost' IDENTIFIED BY " +
                    EscapeLiteral(c.get(), kPasswort));
  Exec(c.get(), "GRANT SELECT, INSERT, UPDATE, DELETE ON " + QuoteIdentifier(DbName()) + ".* TO " +
                    EscapeLiteral(c.get(), nur) + "@'localhost'");
  const String admin = "|Kunde||" + String(99, '1') + "||";
  const String kunde = "|Kunde||0" + String(98, '1') + "||";
  TRichEdit* log = Form1->frm1_rtf1_Status;
  auto schluessel = [&](const String& tabelle) {
    return Rows("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = '" + DbName() +
                "' AND TABLE_NAME = '" + tabelle + "' AND INDEX_NAME = 'name' AND NON_UNIQUE = 0")[0];
  };

  // An administrator whose account may not alter the tables is not asked; the duplicates are listed.
  SchreibeIni("Benutzer=" + nur + "\r\nPasswort=" + Codierer(2, kCodiererDBPasswort, kPasswort) + "\r\n");
  Form1->zAktBenutzer = admin;
  Verbinden();
  EXPECT_EQ(Form1->zOhneNamensschluessel, (std::vector<String>{"geraete", "geraetetypen"}));
  H()->Boxes.clear();
  H()->Answer(IDOK, ">" + DbName() + "< sind Namen mehrfach vorhanden (Anzahl):\r\rgeraete:\r   PC1 (2)\r\r");
  namensschluessel::Anbieten();
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(H()->Boxes.size(), 1u);
  // The new record of a name held already is refused, another goes in.
  EXPECT_EQ(DB_RecordFunktion(101, 0, "geraete", "01_Name", "|PC1|x|y|", log), kDB_Vorhanden);
  EXPECT_EQ(DB_RecordFunktion(101, 0, "geraete", "01_Name", "|Neu|x|y|", log), 1);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM geraete WHERE `01_Name` IN ('PC1', 'Neu')")[0], "3");
  Form1->frm1_btn1_dbConnect->Click();

  // With the grant: asked; the key of the table without duplicates is added, the other stays
  // missing and its names are not listed a second time.
  SchreibeIni("");
  Verbinden();
  H()->Boxes.clear();
  H()->Answer(IDYES, "fehlt diesen Tabellen der eindeutige Schlüssel\rauf den Namen:\r\rgeraete, geraetetypen\r");
  namensschluessel::Anbieten();
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(Form1->zOhneNamensschluessel, std::vector<String>{"geraete"});
  EXPECT_EQ(schluessel("geraetetypen"), "1");
  EXPECT_EQ(schluessel("geraete"), "0");
  // Without the administrator right nobody asks.
  Form1->zAktBenutzer = kunde;
  H()->Boxes.clear();
  namensschluessel::Anbieten();
  EXPECT_TRUE(H()->Boxes.empty());

  // Once the name is single the last key goes in; the next connect finds none missing.
  Exec(c.get(), "DELETE FROM geraete WHERE `01_Name` = 'PC1' LIMIT 1");
  Form1->zAktBenutzer = admin;
  H()->Answer(IDYES, "auf den Namen:\r\rgeraete\r");
  namensschluessel::Anbieten();
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(schluessel("geraete"), "1");
  Form1->frm1_btn1_dbConnect->Click();
  Verbinden();
  EXPECT_TRUE(Form1->zOhneNamensschluessel.empty());
  EXPECT_EQ(DB_RecordFunktion(101, 0, "geraete", "01_Name", "|PC1|x|y|", log), kDB_Vorhanden);
  Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), nur) + "@'localhost'");
}

TEST_F(DatabaseTest, TwoKeyColumnsTellRowsApartAndDeleteTakesOneRow) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  const String key = "|01_Name|02_Zusatz|";
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", key, "|SW|eins|x|", log), 1);
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", key, "|SW|zwei|y|", log), 1);
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", key, "|SW|zwei|z|", log), 1);
  EXPECT_EQ(Rows("SELECT `02_Zusatz`, `03_Ort` FROM geraete WHERE `01_Name` = 'SW' ORDER BY 1"),
            (std::vector<String>{"eins|x", "zwei|z"}));
  EXPECT_EQ(DB_RecordFunktion(5, 0, "geraete", key, "|SW|zwei|", log), 1);
  EXPECT_EQ(Rows("SELECT `02_Zusatz` FROM geraete WHERE `01_Name` = 'SW'"), std::vector<String>{"eins"});
  EXPECT_EQ(DB_RecordFunktion(5, 0, "geraete", key, "|SW|drei|", log), 1);  // no such row: success

  // Identifier quote: table and key names in backquotes.
  Form1->zHochkomma = "`";
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|SW|q|r|", log), 1);
  EXPECT_EQ(Rows("SELECT `02_Zusatz` FROM geraete WHERE `01_Name` = 'SW'"), std::vector<String>{"q"});
  EXPECT_NE(StatusText().find("UPDATE `geraete` SET 01_Name = 'SW'"), String::npos);
}

TEST_F(DatabaseTest, RecordWithWrongFieldCountOrBadNameIsRefused) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  // A value that held "|" shifts every later field: refused, nothing written.
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|PC1|a|b|c|", log), 0);
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "01_Name", "|PC1|a|", log), 0);
  EXPECT_NE(StatusText().find("Datensatz abgewiesen => geraete"), String::npos);
  EXPECT_EQ(Rows("SELECT `02_Zusatz` FROM geraete WHERE FELD_ID = 7"), std::vector<String>{"A"});
  // A table name that could change the statement never reaches the server.
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete; DROP TABLE geraete", "01_Name", "|PC1|a|b|", log), 0);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM geraete")[0], "3");
  // A failed look-up writes nothing.
  EXPECT_EQ(DB_RecordFunktion(1, 0, "geraete", "|01_Name|gibtsnicht|", "|PC1|a|b|", log), 0);
  EXPECT_EQ(Rows("SELECT `02_Zusatz` FROM geraete WHERE FELD_ID = 7"), std::vector<String>{"A"});
}

// A table keyed by name with a lock column, as the device and rack tables are.
void SperrTabelle() {
  auto c = Root();
  Exec(c.get(), "DROP TABLE IF EXISTS sperrbar");
  Exec(c.get(),
       "CREATE TABLE sperrbar (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` TEXT NOT NULL DEFAULT '', "
       "`02_Wert` TEXT NOT NULL DEFAULT '', `SCHUTZ` TEXT NOT NULL DEFAULT '', UNIQUE KEY `name` (`01_Name`))");
  Exec(c.get(),
       "INSERT INTO sperrbar (`01_Name`, `02_Wert`, `SCHUTZ`) VALUES ('frei', 'alt', ''), "
       "('eigen', 'alt', 'eigen'), ('fremd', 'alt', 'fremd')");
}

// The guard of this workstation: a free or own lock lets it write.
const DB_Sperre kEigen{"SCHUTZ", [](const String& t) { return t.empty() || t == "eigen"; }};

TEST_F(DatabaseTest, GuardedWriteAndDeleteApplyOnlyWhileTheLockIsFreeOrOwn) {
  Verbinden();
  SperrTabelle();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  const struct {
    const char* name;
    int schreiben, loeschen;  // results of the guarded write and delete
    const char* danach;       // the row after the write ("" when the delete took it)
  } faelle[] = {
      {"frei", 1, 1, ""},
      {"eigen", 1, 1, ""},
      {"fremd", kDB_Gesperrt, kDB_Gesperrt, "fremd|alt|fremd"},
      {"neu", 1, 1, ""},  // not there: inserted, then deleted
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const String name = f.name;
    const String schutz = name == "fremd" ? "fremd" : name == "eigen" ? "eigen" : "";
    EXPECT_EQ(DB_RecordFunktion(1, 0, "sperrbar", "01_Name", "|" + name + "|neu|" + schutz + "|", log, kEigen),
              f.schreiben);
    if (f.schreiben == 1) {
      EXPECT_EQ(Rows("SELECT `02_Wert` FROM sperrbar WHERE `01_Name` = '" + name + "'"), std::vector<String>{"neu"});
    }
    EXPECT_EQ(DB_RecordFunktion(5, 0, "sperrbar", "01_Name", "|" + name + "|", log, kEigen), f.loeschen);
    const std::vector<String> rest =
        Rows("SELECT `01_Name`, `02_Wert`, `SCHUTZ` FROM sperrbar WHERE `01_Name` = '" + name + "'");
    EXPECT_EQ(rest, String(f.danach).empty() ? std::vector<String>{} : std::vector<String>{f.danach});
  }
  EXPECT_NE(StatusText().find("Datensatz gesperrt => sperrbar: fremd"), String::npos);
  // Deleting a row that is not there is done.
  EXPECT_EQ(DB_RecordFunktion(5, 0, "sperrbar", "01_Name", "|weg|", log, kEigen), 1);
}

// The lock as NULL counts as free; a guard on a column the table lacks fails the write, which then
// writes nothing.
TEST_F(DatabaseTest, GuardedWriteTakesANullLockAsFreeAndFailsOnAMissingLockColumn) {
  Verbinden();
  SperrTabelle();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  auto c = Root();
  Exec(c.get(), "ALTER TABLE sperrbar MODIFY `SCHUTZ` TEXT NULL");
  Exec(c.get(), "UPDATE sperrbar SET `SCHUTZ` = NULL WHERE `01_Name` = 'frei'");
  EXPECT_EQ(DB_RecordFunktion(1, 0, "sperrbar", "01_Name", "|frei|neu||", log, kEigen), 1);
  EXPECT_EQ(Rows("SELECT `02_Wert`, `SCHUTZ` FROM sperrbar WHERE `01_Name` = 'frei'"), std::vector<String>{"neu|"});
  const DB_Sperre fehlt{"SPERRE", [](const String&) { return true; }};
  EXPECT_EQ(DB_RecordFunktion(1, 0, "sperrbar", "01_Name", "|eigen|neu|eigen|", log, fehlt), 0);
  EXPECT_EQ(Rows("SELECT `02_Wert` FROM sperrbar WHERE `01_Name` = 'eigen'"), std::vector<String>{"alt"});
}

// Another workstation takes the lock after this one tested it and before its statement runs (the
// test runs inside the guard's test): the statement finds the lock changed and writes nothing.
TEST_F(DatabaseTest, ALockTakenBetweenTestAndStatementRefusesTheWriteAndTheDelete) {
  Verbinden();
  SperrTabelle();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  auto zweiter = Root();  // the other workstation
  for (const int modus : {1, 5}) {
    SCOPED_TRACE(modus);
    Exec(zweiter.get(), "UPDATE sperrbar SET `SCHUTZ` = '', `02_Wert` = 'alt' WHERE `01_Name` = 'frei'");
    int tests = 0;
    const DB_Sperre dazwischen{"SCHUTZ", [&](const String& t) {
                                 if (++tests == 1)
                                   Exec(zweiter.get(),
                                        "UPDATE sperrbar SET `SCHUTZ` = 'PC2 - wird zur Zeit bearbeitet' "
                                        "WHERE `01_Name` = 'frei'");
                                 return t.empty() || t == "eigen";
                               }};
    EXPECT_EQ(DB_RecordFunktion(modus, 0, "sperrbar", "01_Name", "|frei|neu||", log, dazwischen), kDB_Gesperrt);
    EXPECT_EQ(tests, 2);  // tested again after the statement changed nothing
    EXPECT_EQ(Rows("SELECT `02_Wert`, `SCHUTZ` FROM sperrbar WHERE `01_Name` = 'frei'"),
              std::vector<String>{"alt|PC2 - wird zur Zeit bearbeitet"});
  }
}

// Two workstations (two processes, each with its own connection) store the same new names at the
// same time: every write succeeds and each name has one row, the later write's.
TEST_F(DatabaseTest, TwoWritersRacingOnOneNameMakeOneRow) {
  Verbinden();
  SperrTabelle();
  constexpr int kNamen = 150;
  auto schreiben = [](const String& wer) {
    int fehler = 0;
    for (int i = 0; i < kNamen; ++i) {
      const String satz = "|n" + std::to_string(i) + "|" + wer + "||";
      if (DB_RecordFunktion(1, 0, "sperrbar", "01_Name", satz, Form1->frm1_rtf1_Status) != 1) ++fehler;
      if (DB_RecordFunktion(1, 0, "sperrbar", "01_Name", satz, Form1->frm1_rtf1_Status, kEigen) != 1) ++fehler;
    }
    return fehler;
  };
  const pid_t kind = arbeitsplatz::Starten(Form1, DbName(), [&] { return schreiben("B") == 0; });
  ASSERT_GT(kind, 0);
  const int fehlerA = schreiben("A");
  EXPECT_EQ(fehlerA, 0);
  EXPECT_TRUE(arbeitsplatz::Erfolgreich(arbeitsplatz::Warten(kind)));
  EXPECT_EQ(Rows("SELECT COUNT(*), COUNT(DISTINCT `01_Name`) FROM sperrbar WHERE `01_Name` LIKE 'n%'"),
            std::vector<String>{std::to_string(kNamen) + "|" + std::to_string(kNamen)});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM sperrbar WHERE `01_Name` LIKE 'n%' AND `02_Wert` NOT IN ('A', 'B')")[0], "0");
}

// ---- Server functions --------------------------------------------------------------------------

TEST_F(DatabaseTest, ServerFunctionsOnTheSecondConnection) {
  Verbinden();
  TRichEdit* log = Form1->frm1_rtf1_Status;
  EXPECT_TRUE(DB_BenutzerFunktionen(3, "", "", Form1->frm1_lbMandanten, log));
  EXPECT_FALSE(Form1->frm1_sqlConnect2 && Form1->frm1_sqlConnect2->Connected);

  EXPECT_TRUE(DB_BenutzerFunktionen(3, "", "SHOW DATABASES", Form1->frm1_lbMandanten, log));
  EXPECT_GE(Form1->frm1_lbMandanten->Items->IndexOf(DbName()), 0);
  EXPECT_FALSE(Form1->frm1_sqlConnect2->Connected);
  EXPECT_NE(Form1->frm1_pan8_Info->Caption().find("Verbindung aktiv - "), String::npos);
  EXPECT_TRUE(Form1->frm1_sqlConnect1->Connected);  // the tenant connection is not disturbed

  TStringGrid grid(nullptr);
  EXPECT_TRUE(DB_BenutzerFunktionen(1, "", "SELECT 'a', NULL, 'c'", &grid, log));
  EXPECT_EQ(grid.RowCount, 2);
  EXPECT_EQ(grid.Cells[0][1], "|a||c|");

  // Statements with a password: shown with "****" only.
  Form1->oCatchError = false;
  Headless()->Boxes.clear();
  const String sql = "ALTER USER 'gibtsnicht_x'@'localhost' IDENTIFIED BY 'Streng#Geheim'";
  EXPECT_FALSE(DB_BenutzerFunktionen(2, "", sql, nullptr, log));
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "FunktionDatenbank::DB_BenutzerFunktionen");
  EXPECT_EQ(Headless()->Boxes[0].Text.find("Streng#Geheim"), String::npos);
  EXPECT_EQ(StatusText().find("Streng#Geheim"), String::npos);
  EXPECT_NE(StatusText().find("Benutzer-/Datenbankfunktion Fehler => "), String::npos);
  // The call after the failure only closes the connection left open.
  EXPECT_FALSE(DB_BenutzerFunktionen(3, "", "SHOW DATABASES", Form1->frm1_lbMandanten, log));
  EXPECT_TRUE(DB_BenutzerFunktionen(3, "", "SHOW DATABASES", Form1->frm1_lbMandanten, log));

  // Debug mode shows the parameters with the password masked.
  SchreibeIni("Benutzer=" + PwUser() + "\r\nPasswort=" + Codierer(2, kCodiererDBPasswort, kPasswort) + "\r\n");
  Form1->frm1_btn1_dbConnect->Click();
  Form1->frm1_btn1_dbConnect->Click();
  Form1->oDebug = true;
  Headless()->Boxes.clear();
  DB_BenutzerFunktionen(0, "", "SELECT 1", nullptr, log);
  ASSERT_FALSE(Headless()->Boxes.empty());
  EXPECT_NE(Headless()->Boxes[0].Text.find("|" + PwUser() + "|****|"), String::npos);
  for (const auto& b : Headless()->Boxes) EXPECT_EQ(b.Text.find(kPasswort), String::npos);
}

}  // namespace
