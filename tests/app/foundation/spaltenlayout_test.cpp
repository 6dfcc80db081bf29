// Column layouts against a small table "felder" on the private test server.
#include "app/foundation/spaltenlayout.h"
#include "support/testdb.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/foundation/datenbank/datenbank.h"
#include "foundation_fixture.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using testdb::Socket;
// The process id keeps test processes that run at the same time in separate databases, while suite
// set-up, the ini file and tear-down of one process agree on the name.
String LayoutsDb() { return "found_felder_" + std::to_string(getpid()); }

std::unique_ptr<TSQLConnection> LayoutsRoot(bool useDb = true) {
  return testdb::RootConnection(useDb ? LayoutsDb() : "");
}

using testdb::Exec;

class FeldDatenTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
    testdb::CreateDatabase(LayoutsDb());
    auto d = LayoutsRoot();
    Exec(d.get(),
         "CREATE TABLE felder (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, Bezeichnung VARCHAR(50), S1 TEXT, S2 TEXT, "
         "S3 TEXT, S4 TEXT)");
    // The ids are given explicitly because FELD_ID comes back as the first field of the expected
    // records. Row 5 repeats its own Bezeichnung among the titles, and row 6 holds both a NULL and
    // an empty text.
    Exec(d.get(),
         "INSERT INTO felder VALUES (4, 'Adressen_Breite', '45', '150', '75', ''), "
         "(5, 'Adressen_Titel', 'Name', 'Adressen_Titel', 'ADRESSEN_TITEL', 'Ort'), "
         "(6, 'Geraete_Titel', 'Gerät', 'Typ', NULL, '')");
  }
  static void TearDownTestSuite() { testdb::DropDatabase(LayoutsDb()); }

  // The ini file has to be in place before the click that connects. The same button disconnects
  // when clicked again, which MissingRowAndFailedQueryAreNoRow relies on.
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("found_felder", {"Kunde"});
    Form1->zProgPfad = dir.string() + "/";
    testdb::EditorIni(dir / "Kunde", LayoutsDb());
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
    // Form1 is the owner and frees the grid, so the fixture keeps a plain pointer and never
    // deletes it.
    grid = new TStringGrid(Form1);
    grid->Parent = Form1;
    grid->ColCount = 5;
    grid->RowCount = 3;
    // Connecting must leave no message box behind, since the tests count the boxes of their own
    // calls.
    EXPECT_TRUE(H()->Boxes.empty());
  }
  // The result has as many entries as the grid has columns at the time of the call, so it follows
  // the tests that change ColCount.
  std::vector<int> Widths() {
    std::vector<int> w;
    for (int i = 0; i < grid->ColCount; ++i) w.push_back(grid->ColWidths[i]);
    return w;
  }
  String StatusText() { return Form1->frm1_rtf1_Status->Lines->Text; }

  TStringGrid* grid = nullptr;
};

TEST_F(FeldDatenTest, ReadsTheRowAsLayoutRecord) {
  // The record starts with the id, without a leading separator, so S1 is field 1. Bezeichnung is
  // left out, and the empty S4 gives the closing "||". An empty table name reads felder too.
  EXPECT_EQ(FeldDaten(0, 0, "", "Adressen_Breite", "", grid), "4|45|150|75||");
  EXPECT_NE(StatusText().find("\tFelder: 4|45|150|75||"), String::npos);
  EXPECT_EQ(FeldDaten(3, 0, "felder", "Adressen_Breite", "", grid), "4|45|150|75||");
  // A NULL value is an empty field.
  EXPECT_EQ(FeldDaten(5, 0, "", "Geraete_Titel", "", grid), "6|Gerät|Typ|||");

  // A non-empty default wins, though the row is still read and logged.
  Form1->frm1_rtf1_Status->Clear();
  EXPECT_EQ(FeldDaten(0, 0, "", "Adressen_Breite", "|60|60|", grid), "|60|60|");
  EXPECT_NE(StatusText().find("\tFelder: 4|45|150|75||"), String::npos);
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(FeldDatenTest, TitlesEqualToTheRowNameStayInTheirColumns) {
  // Mode 1 also stores the whole record in column 0 of the row given as second argument, here row
  // 2.
  EXPECT_EQ(FeldDaten(1, 2, "", "Adressen_Titel", "", grid), "5|Name|Adressen_Titel|ADRESSEN_TITEL|Ort|");
  EXPECT_EQ(String(grid->Cells[0][2]), "5|Name|Adressen_Titel|ADRESSEN_TITEL|Ort|");
  EXPECT_EQ(String(grid->Cells[0][0]), "");
}

TEST_F(FeldDatenTest, WidthsFromTheRowAndFromARecord) {
  // Field 1 sets column 0, so the id 4 is never taken as a width. The empty S4 and the fifth
  // column, which has no field, both fall back to 100.
  EXPECT_EQ(FeldDaten(2, 100, "", "Adressen_Breite", "", grid), "4|45|150|75||");
  EXPECT_EQ(Widths(), (std::vector<int>{45, 150, 75, 100, 100}));

  grid->ColCount = 4;
  // Mode 11 takes the record from the name argument instead of the database; columns past its end
  // get the second argument, here 0.
  EXPECT_EQ(FeldDaten(11, 0, "", "|100|300|", "", grid), "ok");
  EXPECT_EQ(Widths(), (std::vector<int>{100, 300, 0, 0}));
  // The fallback works field by field: " 20 " still counts as 20, while "x", the empty field and
  // "-" each become 7.
  EXPECT_EQ(FeldDaten(11, 7, "", "| 20 |x||-|", "", grid), "ok");
  EXPECT_EQ(Widths(), (std::vector<int>{20, 7, 7, 7}));

  grid->ColCount = 3;
  grid->ColWidths[0] = 64;
  grid->ColWidths[1] = 10;
  grid->ColWidths[2] = 200;
  // Mode 21 goes the other way and returns the current widths with a leading separator, the form
  // mode 11 reads.
  EXPECT_EQ(FeldDaten(21, 0, "", "", "", grid), "|64|10|200|");

  // Mode 12 sets widths as well but also empties this cell, hence the old text put there first.
  grid->Cells[0][0] = "alt";
  EXPECT_EQ(FeldDaten(12, 0, "", "|5|", "", grid), "ok");
  EXPECT_EQ(String(grid->Cells[0][0]), "");
  EXPECT_EQ(Widths(), (std::vector<int>{5, 0, 0}));
  // Mode 10 takes its record from the table argument and writes it unsplit into column 0 of row 1.
  EXPECT_EQ(FeldDaten(10, 1, "|Nr.|Name|", "", "", grid), "ok");
  EXPECT_EQ(String(grid->Cells[0][1]), "|Nr.|Name|");
  EXPECT_EQ(FeldDaten(13, 0, "", "", "", grid), "ok");
  EXPECT_EQ(FeldDaten(99, 0, "", "", "", grid), "ok");
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(FeldDatenTest, MissingRowAndFailedQueryAreNoRow) {
  struct Case {
    String table, name;
  };
  // No such row; a name with a quote (escaped, no error); a table that does not exist (the query
  // fails: its failure text must not become a layout).
  const Case cases[] = {{"", "Fehlt_Titel"}, {"", "O'Brien\\_Titel"}, {"gibtsnicht", "Adressen_Titel"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FeldDaten(0, 0, c.table, c.name, "", grid), "") << c.name;
    EXPECT_EQ(FeldDaten(0, 0, c.table, c.name, "|1|", grid), "|1|") << c.name;
    // Old text and an odd width are planted so that a missing row is seen to overwrite them: mode
    // 1 empties the cell, and mode 2 gives every column the default 80.
    grid->Cells[0][1] = "alt";
    EXPECT_EQ(FeldDaten(1, 1, c.table, c.name, "", grid), "") << c.name;
    EXPECT_EQ(String(grid->Cells[0][1]), "") << c.name;
    grid->ColWidths[0] = 33;
    EXPECT_EQ(FeldDaten(2, 80, c.table, c.name, "", grid), "") << c.name;
    EXPECT_EQ(Widths(), (std::vector<int>{80, 80, 80, 80, 80})) << c.name;
  }

  // Without a connection the read gives no row as well.
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  std::filesystem::remove(dir / "Kunde" / "kunde_db_editor.ini");
  // The socket path with an added "x" makes the next connection attempt fail. The temporary stream
  // closes at the end of this statement, so the file is complete before FeldDaten runs.
  std::ofstream(dir / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << Socket() << "x\r\nBankname=" << LayoutsDb()
      << "\r\nBenutzer=root\r\nCatchError=1\r\n";
  // The answer is queued first because the box opens inside the following call.
  H()->Answer(IDOK, "Datenbankanbindung nicht erfolgreich!?");
  EXPECT_EQ(FeldDaten(0, 0, "", "Adressen_Breite", "", grid), "");
}

TEST_F(FeldDatenTest, WrongArguments) {
  EXPECT_EQ(FeldDaten(0, 0, "", "", "", grid), "");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Text, "Fehler in Übergabe Parameter: Feldname fehlt z.B. 'Adressen_Titel'");
  EXPECT_EQ(FeldDaten(2, 0, "", "", "", grid), "");
  EXPECT_TRUE(H()->Boxes.Read("Fehler in Übergabe Parameter: Feldname fehlt"));
  H()->Boxes.clear();

  // A missing grid is reported in a box and gives an empty result instead of "ok".
  EXPECT_EQ(FeldDaten(11, 0, "", "|1|", "", nullptr), "");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Caption, "FunktionFelder::FeldDaten()");
}

}  // namespace
