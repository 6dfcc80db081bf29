// The journal: topic files shared by several workstations, the journal pane and the table
// `berichte` on the private database server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include "support/testdb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/foundation_fixture.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String DbName() { return "journal_db_" + std::to_string(getpid()); }

std::unique_ptr<TSQLConnection> Root() { return testdb::RootConnection(DbName()); }

using testdb::Exec;

const String kMitBerichtRecht = "|Jörg||" + String(72, '0') + "1|||";  // right 73
const String kOhneRecht = "|Jörg||0|||";

class JournalTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("journal_test", {"Berichte"});
    Form1->zBerichtePfad = (dir / "Berichte").string() + "/";
    Form1->zVersionen = "|1.01.1703|1.00.0610|";
    Form1->frm1_lblPCName->Caption = "pc-a";
    Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
    Form1->zAktBenutzer = kOhneRecht;
    pane_ = dynamic_cast<TRichEdit*>(Form1->FindComponent("frm1_rtfInfoLog"));
    if (!pane_) {
      pane_ = new TRichEdit(Form1);
      pane_->Name = "frm1_rtfInfoLog";
      pane_->Parent = Form1;
    }
    pane_->Clear();
    // The start is over: the start notice is gone.
    if (auto* tafel = dynamic_cast<TControl*>(Form1->FindComponent("frm1_panInfoTafel"))) tafel->Visible = false;
  }
  String Datei(int art) {
    std::ifstream in(ToSystemPath(Form1->zBerichtePfad + BerichtDatei(art)), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  TRichEdit* pane_ = nullptr;
};

TEST_F(JournalTest, EntriesAppendToTheTopicFileAndThePane) {
  EXPECT_TRUE(BerichtFunktion(3, 2, "Gerät geändert: PC1"));
  now += 1.0 / 86400;
  EXPECT_TRUE(BerichtFunktion(3, 2, " Gerät gelöscht: PC2 "));
  EXPECT_EQ(Datei(2),
            "16.12.2026, 09:05:07  User: Jörg   Gerät geändert: PC1\r\n"
            "16.12.2026, 09:05:08  User: Jörg    Gerät gelöscht: PC2 \r\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "Berichte" / Cp1252ToUtf8("Bericht_2_Gerätedaten.txt")));
  ASSERT_EQ(pane_->Lines->Count, 2);
  EXPECT_EQ(pane_->Lines->Strings[1], "16.12.2026, 09:05:08  \t User: Jörg\t  Gerät gelöscht: PC2 ");
  EXPECT_TRUE(H()->Boxes.empty());  // no right 73: no database step and no message
}

TEST_F(JournalTest, TwoWorkstationsAppendingAtOnceLoseNoEntry) {
  constexpr int kJe = 300;
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    Form1->frm1_lblPCName->Caption = "pc-b";
    Form1->zAktBenutzer = "|Bernd|";
    for (int i = 0; i < kJe; ++i) BerichtFunktion(3, 1, "Eintrag " + std::to_string(i));
    _exit(0);
  }
  Form1->zAktBenutzer = "|Anna|";
  for (int i = 0; i < kJe; ++i) BerichtFunktion(3, 1, "Eintrag " + std::to_string(i));
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status));

  std::istringstream in(Datei(1));
  int anna = 0, bernd = 0, zeilen = 0;
  for (std::string z; std::getline(in, z);) {
    ++zeilen;
    ASSERT_EQ(z.back(), '\r');
    if (z.find("User: Anna   Eintrag") != std::string::npos) ++anna;
    if (z.find("User: Bernd   Eintrag") != std::string::npos) ++bernd;
  }
  EXPECT_EQ(anna, kJe);
  EXPECT_EQ(bernd, kJe);
  EXPECT_EQ(zeilen, 2 * kJe);
}

// A link planted in the shared reports folder is not written through; a line that a killed
// workstation left unfinished stays apart from the next entry.
TEST_F(JournalTest, PlantedLinksAndUnfinishedLinesOfKilledWriters) {
  const std::filesystem::path ziel = dir / "fremd.txt";
  std::ofstream(ziel, std::ios::binary) << "fremd\r\n";
  std::filesystem::create_symlink(ziel, dir / "Berichte" / "Bericht_1_Allgemein.txt");
  H()->Answer(IDOK, "Bericht_1_Allgemein.txt");
  EXPECT_FALSE(BerichtFunktion(3, 1, "Programmstart"));
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(H()->LastBox().Caption, "Funktionen::BerichtFunktion()");
  std::ifstream in(ziel, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fremd\r\n");

  std::ofstream(ToSystemPath(Form1->zBerichtePfad + BerichtDatei(4)), std::ios::binary) << "alt\r\n16.12.2026, 09:0";
  EXPECT_TRUE(BerichtFunktion(3, 4, "Schrank angelegt"));
  EXPECT_EQ(Datei(4), "alt\r\n16.12.2026, 09:0\r\n16.12.2026, 09:05:07  User: Jörg   Schrank angelegt\r\n");
}

TEST_F(JournalTest, UnknownKindFailsWithItsOwnBoxAndAddsNothing) {
  Form1->zAktBenutzer = kMitBerichtRecht;
  H()->Answer(IDOK, "Keine Berichtsdatei für diese Berichtsart");
  EXPECT_FALSE(BerichtFunktion(3, 7, "x"));
  EXPECT_EQ(H()->LastBox().Caption, "Funktionen::BerichtFunktion()");
  EXPECT_EQ(pane_->Lines->Count, 0);
}

TEST_F(JournalTest, WithoutConnectionTheEntryStillReachesFileAndPane) {
  Form1->zAktBenutzer = kMitBerichtRecht;
  EXPECT_FALSE(BerichtFunktion(3, 5, "Mandant gewechselt: A"));
  EXPECT_TRUE(H()->Boxes.empty());
  Form1->oDebug = true;
  H()->Answer(IDOK, "Keine Datenbank Connect - keine aktive Datenbankverbindung!?");
  EXPECT_FALSE(BerichtFunktion(3, 5, "Mandant gewechselt: B"));
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(pane_->Lines->Count, 2);
  EXPECT_NE(Datei(5).find("Mandant gewechselt: B\r\n"), std::string::npos);
}

TEST_F(JournalTest, OpeningTheFolderAndATopicFileUseTheDesktopProgram) {
  BerichtFunktion(3, 1, "Programmstart");
  EXPECT_TRUE(BerichtFunktion(1, 0, ""));
  EXPECT_TRUE(BerichtFunktion(2, 1, ""));
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv.back(), FromSystemPath(ToSystemPath(Form1->zBerichtePfad)));
  EXPECT_EQ(launcher->Calls[1].Argv.back(),
            FromSystemPath(ToSystemPath(Form1->zBerichtePfad + "Bericht_1_Allgemein.txt")));
}

class JournalDbTest : public JournalTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }
  void SetUp() override {
    JournalTest::SetUp();
    auto c = Root();
    Exec(c.get(), "DROP TABLE IF EXISTS berichte");
    Exec(c.get(),
         "CREATE TABLE berichte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Datum_Zeit` TEXT, `02_Computer` TEXT, "
         "`03_Benutzer` TEXT, `04_Text` TEXT, `05_Version` TEXT)");
    std::filesystem::create_directories(dir / "Kunde");
    testdb::EditorIni(dir / "Kunde", DbName());
    Form1->zProgPfad = dir.string() + "/";
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_EQ(Form1->frm1_stbStatus->Panels->Items[5]->Text(), "0");
  }
  std::vector<String> Zeilen() { return testdb::PipeRows(Root().get(), "SELECT * FROM berichte ORDER BY FELD_ID"); }
};

TEST_F(JournalDbTest, RowKeepsQuotesUmlautsAndBackslashes) {
  Form1->zAktBenutzer = kMitBerichtRecht;
  const String text = "  Gerät \"Drucker 'Büro'\" geändert; C:\\Temp\\x; DROP TABLE berichte; --  ";
  EXPECT_TRUE(BerichtFunktion(3, 2, text));
  EXPECT_TRUE(BerichtFunktion(3, 2, "Pfad a|b"));
  const auto rows = Zeilen();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "|16.12.2026, 09:05:07  (Mi)|pc-a|Jörg|" + Trim(text) + "|V1.01.1703|");
  // A "|" of the text cannot split the row.
  EXPECT_EQ(rows[1],
            "|16.12.2026, 09:05:07  (Mi)|pc-a|Jörg|Pfad a\xA6"
            "b|V1.01.1703|");
  // The file keeps the text as given.
  EXPECT_NE(Datei(2).find("User: Jörg   " + text + "\r\n"), std::string::npos);
}

TEST_F(JournalDbTest, ABatchOfEntriesGivesTheRowsAndLinesOfSingleEntries) {
  Form1->zAktBenutzer = kMitBerichtRecht;
  const std::vector<String> texte = {"  Gerät \"Drucker 'Büro'\" geändert; C:\\Temp\\x; --  ", "Pfad a|b", "Drei"};
  for (const String& t : texte) EXPECT_TRUE(BerichtFunktion(3, 2, t));
  const auto einzeln = Zeilen();
  const std::string datei = Datei(2);
  const String tafel = pane_->Text;
  Exec(Root().get(), "DELETE FROM berichte");
  std::filesystem::remove(ToSystemPath(Form1->zBerichtePfad + BerichtDatei(2)));
  pane_->Lines->Clear();
  EXPECT_TRUE(BerichteAnhaengen(2, texte));
  EXPECT_EQ(Zeilen(), einzeln);
  EXPECT_EQ(Datei(2), datei);
  EXPECT_EQ(pane_->Lines->Count, 3);
  EXPECT_EQ(pane_->Text, tafel);
  EXPECT_TRUE(BerichteAnhaengen(2, {}));
  EXPECT_EQ(Zeilen().size(), 3u);
}

// The halves of a batch's journal: the rows go in with the caller's transaction (a rollback takes
// them along), the file and pane lines come on their own. A failed insert inside an open
// transaction leaves the transaction going; one whose transaction the server ended raises.
TEST_F(JournalDbTest, BatchRowsGoWithTheTransactionAndTheLinesAfterIt) {
  Form1->zAktBenutzer = kMitBerichtRecht;
  Form1->oCatchError = true;
  TSQLConnection* c = Form1->frm1_sqlConnect1;
  const std::vector<String> texte = {"Eins", "Zwei"};
  struct Fall {
    const char* schluss;  // "COMMIT" or "ROLLBACK"
    size_t zeilen;        // rows afterwards
  } faelle[] = {{"ROLLBACK", 0}, {"COMMIT", 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.schluss);
    Exec(Root().get(), "DELETE FROM berichte");
    Exec(c, "START TRANSACTION");
    EXPECT_TRUE(BerichteEintragen(texte));
    Exec(c, f.schluss);
    EXPECT_EQ(Zeilen().size(), f.zeilen);
  }
  EXPECT_EQ(Datei(2), "");
  EXPECT_EQ(pane_->Lines->Count, 0);
  EXPECT_TRUE(BerichteVermerken(2, texte));
  EXPECT_EQ(pane_->Lines->Count, 2);
  EXPECT_NE(Datei(2).find("User: Jörg   Zwei\r\n"), std::string::npos);
  EXPECT_EQ(Zeilen().size(), 2u);

  // Without the table: inside a transaction the insert fails alone, outside it nothing is open.
  Exec(Root().get(), "RENAME TABLE berichte TO berichte_weg");
  Exec(c, "START TRANSACTION");
  EXPECT_FALSE(BerichteEintragen(texte));
  Exec(c, "ROLLBACK");
  EXPECT_THROW(BerichteEintragen(texte), EDatabaseError);
  Exec(Root().get(), "RENAME TABLE berichte_weg TO berichte");
}

// A bulk run that keeps the column lists reads the journal's columns once; a change of the table
// the program makes drops them, so that the next batch writes into the columns as they are now.
TEST_F(JournalDbTest, ABulkRunReadsTheColumnsOnceAndFollowsTheProgramsChangeOfTheTable) {
  Form1->zAktBenutzer = kMitBerichtRecht;
  TSQLConnection* c = Form1->frm1_sqlConnect1;
  // The program connection's own SELECTs so far (the statistics query is no SELECT).
  auto selects = [&] {
    TSQLQuery q;
    q.SQLConnection = c;
    q.Open("SHOW SESSION STATUS LIKE 'Com_select'", {});
    return std::atol(String(q.Fields[1]->AsString).c_str());
  };
  const DB_SpaltenMerken merken;
  const long vorher = selects();
  EXPECT_TRUE(BerichteEintragen({"Eins", "Zwei"}));
  EXPECT_TRUE(BerichteEintragen({"Drei", "Vier"}));
  EXPECT_EQ(selects() - vorher, 1);
  ASSERT_EQ(DB_TabelleFunktionen(1, "berichte", "ALTER TABLE berichte CHANGE `04_Text` `04_Meldung` TEXT", nullptr), 1);
  EXPECT_TRUE(BerichteEintragen({"Fünf", "Sechs"}));
  EXPECT_EQ(testdb::PipeRows(Root().get(), "SELECT FELD_ID, `04_Meldung` FROM berichte ORDER BY FELD_ID"),
            (std::vector<String>{"|Eins|", "|Zwei|", "|Drei|", "|Vier|", "|Fünf|", "|Sechs|"}));
}

TEST_F(JournalDbTest, OnlyRight73WritesRowsAndOpeningAFileWritesAnEmptyText) {
  EXPECT_TRUE(BerichtFunktion(3, 4, "Schrank A"));  // no right 73
  EXPECT_TRUE(Zeilen().empty());
  Form1->zAktBenutzer = kMitBerichtRecht;
  EXPECT_TRUE(BerichtFunktion(2, 4, ""));
  EXPECT_TRUE(BerichtFunktion(1, 4, ""));  // the folder never touches the table
  const auto rows = Zeilen();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], "|16.12.2026, 09:05:07  (Mi)|pc-a|Jörg||V1.01.1703|");
}

}  // namespace
