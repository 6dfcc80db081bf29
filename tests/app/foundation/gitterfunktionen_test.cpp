// Grid functions: sort keys, sorting by row records and by cells, bringing rows into view, and the
// state of grid, progress window and cursor after every exit.
#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/pipe.h"
#include "foundation_fixture.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using foundation::GridSortKey;
using foundation::TextIsYes;

// Runs GridFunktionen on a string grid of fixed size and compares cells, scroll position and
// message boxes afterwards. Modes 20 and 2 sort the data rows, 20 by a field of the "|" record in
// column 0, 2 by a cell; modes 30, 31 and 32 scroll to the marked, the last and the first visible
// row. Row 0 is the title, so the helpers fill and read from row 1. A sort hides the grid and
// shows the progress window and the hourglass; ExpectRestored checks that all three are back,
// after failures too.
class GridFunctionsTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    host = std::make_unique<TForm>(nullptr);
    host->SetBounds(0, 0, 600, 400);
    grid = new TStringGrid(host.get());
    grid->Parent = host.get();
    // Without border and scroll bars all 200 pixels belong to the rows: title and 8 data rows take
    // 9 * 21 = 189, which leaves 11 for the ninth data row. The scrolling tests count on these
    // numbers.
    grid->BorderStyle = bsNone;
    grid->ScrollBars = ssNone;
    grid->DefaultRowHeight = 20;
    grid->SetBounds(0, 0, 400, 200);  // title and 8 data rows of 21 px, a 9th partly
  }
  void TearDown() override {
    // The form owns the grid and frees it, so the grid gets no delete of its own.
    host.reset();
    FoundationTest::TearDown();
  }
  // Data rows holding these row records in column 0.
  void Records(const std::vector<String>& records) {
    grid->ColCount = 3;
    grid->RowCount = static_cast<int>(records.size()) + 1;
    // Only column 0 is written; texts in the other columns survive a refill.
    for (size_t i = 0; i < records.size(); ++i) grid->Cells[0][static_cast<int>(i) + 1] = records[i];
  }
  std::vector<String> Column(int c) {
    std::vector<String> out;
    for (int r = 1; r < grid->RowCount; ++r) out.push_back(grid->Cells[c][r]);
    return out;
  }
  void ExpectRestored() {
    EXPECT_TRUE(grid->Visible());
    EXPECT_FALSE(Form99->Visible());
    EXPECT_EQ(Screen->Cursor(), crDefault);
  }

  std::unique_ptr<TForm> host;
  TStringGrid* grid = nullptr;
};

// Dates turn to year, month, day so that text order is time order. A percentage becomes its value
// plus 100, 5 giving 105 and 45 giving 145, which keeps values up to 899 at three digits and in
// numeric order; text without a number counts as 0. An empty key becomes "ZZZZZZ" in either mode
// and so goes behind ordinary texts.
TEST(GridSortKeyTest, DatesAndPercentagesBecomeSortableTexts) {
  struct Case {
    const char* key;
    bool mode20;
    const char* expected;
  } cases[] = {
      {"01.02.2025", true, "20250201"},
      {"31.12.2024", true, "20241231"},
      {"31.12.2024, 13:45:07", true, "20241231134507"},
      {"31.12.2024, 13:4", true, "20241231134"},  // a cut time adds what it has
      {"5 %", true, "105"},
      {"45%", true, "145"},
      {"100 %", true, "200"},
      {"1000 %", true, "1100"},
      {"viel %", true, "100"},
      {"", true, "ZZZZZZ"},
      {"", false, "ZZZZZZ"},
      {"01.02.2025", false, "01.02.2025"},
      {"5 %", false, "5 %"},
      {"Gerät 1.2", true, "Gerät 1.2"},
  };
  for (const Case& c : cases) EXPECT_EQ(GridSortKey(c.key, c.mode20), c.expected) << c.key;
}

// Yes is a number other than 0 or "True" in any letter case. As the direction of a sort, yes means
// descending.
TEST(GridSortKeyTest, DirectionTextIsAYesNoValue) {
  for (const char* yes : {"-1", "1", "7", "True", "TRUE", "true"}) EXPECT_TRUE(TextIsYes(yes)) << yes;
  for (const char* no : {"0", "", "False", "ja", "abwärts"}) EXPECT_FALSE(TextIsYes(no)) << no;
}

TEST_F(GridFunctionsTest, Mode20SortsDatesTimeStampsAndEmptyKeys) {
  Records({"|a|01.02.2025|", "|b|31.12.2024, 18:00:00|", "|c||", "|d|31.12.2024, 09:30:00|", "|e|15.06.2024|"});
  GridFunktionen(20, 2, "0", grid);
  // The keys are 20240615, 20241231093000, 20241231180000, 20250201 and ZZZZZZ. The date without a
  // time still compares correctly, because the texts already differ within the date.
  EXPECT_EQ(Column(0), (std::vector<String>{"|e|15.06.2024|", "|d|31.12.2024, 09:30:00|", "|b|31.12.2024, 18:00:00|",
                                            "|a|01.02.2025|", "|c||"}));
  GridFunktionen(20, 2, "-1", grid);
  EXPECT_EQ(Column(0).front(), "|c||");
  EXPECT_EQ(Column(0).back(), "|e|15.06.2024|");
  ExpectRestored();
}

TEST_F(GridFunctionsTest, Mode20SortsPercentagesByValueAndGermanTextsByCollation) {
  Records({"|p|100 %|", "|q|5 %|", "|r|1000 %|", "|s|45 %|"});
  GridFunktionen(20, 2, "", grid);
  // 105, 1100, 145, 200: compared as texts.
  EXPECT_EQ(Column(0), (std::vector<String>{"|q|5 %|", "|r|1000 %|", "|s|45 %|", "|p|100 %|"}));

  Records({"|Zebra|", "|Öl|", "|äpfel|", "|Apfel|", "|Bär|"});
  GridFunktionen(20, 1, "False", grid);
  std::vector<String> sorted = Column(0);
  // Neighbours are checked with the collation itself instead of against a fixed list; equal
  // neighbours are allowed.
  for (size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(AnsiCompareText(sorted[i - 1], sorted[i]), 0);
  EXPECT_EQ(sorted.back(), "|Zebra|");
}

TEST_F(GridFunctionsTest, KeysEqualButForCaseKeepTheOrderOfTheirRecordsAndDuplicatesStay) {
  Records({"|Meier|2|", "|meier|1|", "|Alt|9|", "|meier|1|"});
  GridFunktionen(20, 1, "0", grid);
  // Three keys are equal but for case, so the rest of the record decides: "1" goes before "2",
  // although "|Meier|2|" came first in the input.
  EXPECT_EQ(Column(0), (std::vector<String>{"|Alt|9|", "|meier|1|", "|meier|1|", "|Meier|2|"}));
}

// Mode 20 against its definition: the records ordered stably by key + "***" + record in the full
// German collation. The keys mix letter case, accents, expansions ("ß", "Æ"), stars, dates,
// percentages, empty and missing fields, so every branch of the key comparison is taken.
TEST_F(GridFunctionsTest, Mode20OrdersExactlyAsTheFullCollationOfKeyAndRecord) {
  const char* keys[] = {"Meier",  "meier", "Méier", "Maß",       "MASS",   "Mass",       "Æther",
                        "AEther", "a*",    "a",     "a**",       "a***b",  "01.02.2025", "1.2.2025",
                        "5 %",    "45%",   "",      "  Raum 1 ", "Raum 1", "raum 10",    "ß"};
  // Some of these texts hold the separator and shift the fields: after "ol|2" field 2 is "2" and
  // not the key. The expectation reads the field with DateiPipe and follows that shift.
  const char* rests[] = {"x", "X", "é", "e", "", "Öl|1", "ol|2", "***", "|"};
  // The fixed seed gives the same records in every run, so a failure can be repeated.
  std::mt19937 rnd(11);
  std::vector<String> records;
  for (int i = 0; i < 600; ++i) {
    const int k = static_cast<int>(rnd() % std::size(keys)), r = static_cast<int>(rnd() % std::size(rests));
    // Field 2 is the key; some records end before it.
    records.push_back(i % 50 == 7 ? String("|nur")
                                  : "|" + String(rests[r]) + "|" + keys[k] + "|" + rests[(r + i) % 9] + "|");
  }
  for (const bool descending : {false, true}) {
    std::vector<String> expected = records;
    auto text = [](const String& rec) {
      return foundation::GridSortKey(DateiPipe(1, 2, rec, "!!"), true) + "***" + rec;
    };
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const String& a, const String& b) { return AnsiCompareText(text(a), text(b)) < 0; });
    // Turning the whole list round also reverses records that the collation holds equal, such as
    // those differing only in "x" and "X". A sort with the comparison swapped would leave those in
    // input order and expect something else.
    if (descending) std::reverse(expected.begin(), expected.end());

    // Rows of records only move as a whole; rows with a text in another column keep it.
    for (const bool otherCells : {false, true}) {
      Records(records);
      // The empty text matters too: it clears the "bleibt" that an earlier pass left here, since
      // Records does not touch column 2.
      grid->Cells[2][5] = otherCells ? "bleibt" : "";
      GridFunktionen(20, 2, descending ? "-1" : "0", grid);
      EXPECT_EQ(Column(0), expected) << descending << otherCells;
      if (otherCells) {
        EXPECT_EQ(grid->Cells[2][5], "bleibt");
      }
    }
  }
}

TEST_F(GridFunctionsTest, SortingOnlyTheTitleRowChangesNothing) {
  grid->RowCount = 1;
  grid->Cells[0][0] = "|Titel|";
  GridFunktionen(20, 1, "0", grid);
  GridFunktionen(2, 1, "0", grid);
  EXPECT_EQ(grid->RowCount, 1);
  EXPECT_EQ(grid->Cells[0][0], "|Titel|");
  ExpectRestored();
}

TEST_F(GridFunctionsTest, Mode2SortOfAThousandRowsKeepsEachRowsCellsTogether) {
  const int n = 1000;
  grid->ColCount = 4;
  grid->RowCount = n + 1;
  std::mt19937 rnd(7);
  const char* words[] = {"Router", "router", "Switch", "Hub", "Äther", "", "Öse", "zentrale"};
  for (int i = 0; i < n; ++i) {
    // The cells in columns 0, 2 and 3 all derive from i, so after the sort a row's ID tells what
    // its other cells must hold.
    grid->Cells[0][i + 1] = "ID" + IntToStr(i);
    grid->Cells[1][i + 1] = words[rnd() % 8] + IntToStr(static_cast<int>(rnd() % 50));
    grid->Cells[2][i + 1] = "x" + IntToStr(i);
    grid->Cells[3][i + 1] = "y" + IntToStr(i * 3);
  }
  // Filtered-out rows keep their place.
  grid->RowHeights[5] = 0;
  grid->RowHeights[700] = 0;

  // The second argument counts columns from 1, so 2 sorts by Cells[1].
  GridFunktionen(2, 2, "0", grid);

  std::set<String> ids;
  for (int r = 1; r <= n; ++r) {
    const String id = grid->Cells[0][r];
    // Copy counts from 1 and skips "ID": "ID417" gives 417, and the row must then hold "x417" and
    // "y1251".
    const int i = StrToInt(Copy(id, 3, 10));
    EXPECT_EQ(grid->Cells[2][r], "x" + IntToStr(i)) << r;
    EXPECT_EQ(grid->Cells[3][r], "y" + IntToStr(i * 3)) << r;
    ids.insert(id);
    if (r > 1) {
      String a = grid->Cells[1][r - 1], b = grid->Cells[1][r];
      EXPECT_LE(AnsiCompareText(a.empty() ? String("ZZZZZZ") : a, b.empty() ? String("ZZZZZZ") : b), 0) << r;
    }
  }
  // As many different IDs as rows: none was lost or written twice.
  EXPECT_EQ(ids.size(), static_cast<size_t>(n));
  EXPECT_EQ(grid->RowHeights[5], 0);
  EXPECT_EQ(grid->RowHeights[700], 0);
  EXPECT_EQ(grid->RowHeights[6], 20);
  ExpectRestored();
}

TEST_F(GridFunctionsTest, Mode2TrimsCellsAndKeepsCellsHoldingTheSeparator) {
  grid->ColCount = 3;
  grid->RowCount = 3;
  grid->Cells[0][1] = "  b  ";
  grid->Cells[1][1] = "x|y";
  grid->Cells[2][1] = "1";
  grid->Cells[0][2] = "a";
  grid->Cells[1][2] = "***";
  grid->Cells[2][2] = "2";
  // The keys are "b", trimmed, and "a", so the rows change places. "x|y" and "***" look like the
  // marks that divide records and keys, yet each must come back as one whole cell.
  GridFunktionen(2, 1, "0", grid);
  EXPECT_EQ(grid->Rows[1]->CommaText(), "a,***,2");
  EXPECT_EQ(grid->Cells[0][2], "b");
  EXPECT_EQ(grid->Cells[1][2], "x|y");
  EXPECT_EQ(grid->Cells[2][2], "1");
}

TEST_F(GridFunctionsTest, SortShowsProgressAndStatusAndMovesTheBarPerStep) {
  Records({"|c|", "|a|", "|b|"});
  Form1->iBalkenSchritt = 1;
  GridFunktionen(20, 1, "0", grid);
  // The write-back moves the bar to j + row count; the last is 2 + 4.
  EXPECT_EQ(Form99->frm99_proBalken->Position, 6);
  // The maximum is twice the row count of 4; the write-back fills the second half.
  EXPECT_EQ(Form99->frm99_proBalken->Max, 8);
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[0]->Text(), " Setze die Daten sortiert wieder ein...");
  // The cursor is back to normal when the call returns, so only the recorded list can show the
  // hourglass.
  EXPECT_NE(std::find(H()->ScreenCursors.begin(), H()->ScreenCursors.end(), crHourGlass), H()->ScreenCursors.end());

  Form1->iBalkenSchritt = 0;
  GridFunktionen(20, 1, "-1", grid);
  // With a step of 0 the bar stays where the opening put it, while the sort itself still runs.
  EXPECT_EQ(Form99->frm99_proBalken->Position, 0);
  EXPECT_EQ(Column(0), (std::vector<String>{"|c|", "|b|", "|a|"}));
  Form1->iBalkenSchritt = 1;
  ExpectRestored();
}

TEST_F(GridFunctionsTest, AFailedSortRestoresGridProgressWindowAndCursor) {
  Records({"|c|", "|b|", "|a|"});
  // An open in-place editor on cell (1, 2) reloads its text when that cell is written back; its
  // handler fails there, in the middle of the write-back.
  grid->Options = grid->Options << goEditing;
  grid->Col = 1;
  grid->Row = 2;
  grid->EditorMode = true;
  bool progressOpen = false;
  // The handler is set only after the editor is open, because opening the editor asks for the text
  // as well and would throw here in the test.
  grid->OnGetEditText = [&](TObject*, int, int, String&) {
    // Taken at the moment of failure, this proves that there was something to restore; otherwise
    // ExpectRestored could pass on a sort that never changed the state.
    progressOpen = Form99->Visible() && !grid->Visible() && Screen->Cursor() == crHourGlass;
    throw Exception("Editor gescheitert");
  };
  H()->Answer(IDOK, "Editor gescheitert");
  GridFunktionen(2, 1, "0", grid);
  EXPECT_TRUE(progressOpen);
  EXPECT_EQ(H()->LastBox().Caption, "FunktionenAllgemein::GridFunktionen()");
  EXPECT_TRUE(H()->ScriptDone());
  ExpectRestored();
}

TEST_F(GridFunctionsTest, Mode30BringsTheMarkedRowIntoViewOrSaysItIsVisible) {
  grid->ColCount = 3;
  grid->RowCount = 51;
  H()->FailOnUnexpectedBox = true;
  grid->Row = 5;
  GridFunktionen(30, 0, "", grid);  // visible, silent
  H()->Answer(IDOK, "Der markierte Datensatz ist bereits sichtbar.");
  GridFunktionen(30, 1, "", grid);

  grid->Row = 40;
  // Setting Row scrolls the grid to that row, so TopRow goes back to 1 to put row 40 out of view
  // again.
  grid->TopRow = 1;
  grid->LeftCol = 2;
  GridFunktionen(30, 1, "", grid);
  EXPECT_EQ(grid->TopRow, 40);
  EXPECT_EQ(grid->LeftCol, 1);

  // The partly visible row under the last full one counts as visible.
  grid->Row = 1 + grid->VisibleRowCount();
  grid->TopRow = 1;
  ASSERT_EQ(grid->Row, 9);
  GridFunktionen(30, 0, "", grid);
  // Row 9 shows only its upper 11 pixels, and that is enough for the grid to stay put.
  EXPECT_EQ(grid->TopRow, 1);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(GridFunctionsTest, Mode30And31OnAGridWithoutDataRowsDoNothing) {
  grid->RowCount = 1;
  H()->FailOnUnexpectedBox = true;
  GridFunktionen(30, 1, "", grid);
  GridFunktionen(31, 1, "", grid);
  // An unknown mode is as silent as the scrolling modes without data rows.
  GridFunktionen(99, 1, "", grid);
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(GridFunctionsTest, Mode31BringsTheLastRowIntoView) {
  grid->ColCount = 3;
  grid->RowCount = 101;
  H()->FailOnUnexpectedBox = true;
  GridFunktionen(31, 1, "", grid);
  // k = (200 - 40) / 20 = 8 rows fit: the top row is 100 - 8 + 1.
  EXPECT_EQ(grid->TopRow, 93);
  // A cell outside the view has an empty rectangle. Title and rows 93 to 100 take 9 * 21 = 189 of
  // 200 pixels, so the last row fits completely.
  const TRect last = grid->CellRect(0, 100);
  EXPECT_GT(last.Bottom, last.Top);
  H()->Answer(IDOK, "Der letzte Datensatz ist bereits sichtbar.");
  GridFunktionen(31, 1, "", grid);

  Form1->oDebug = true;
  // The last row must be out of view again for the scrolling branch to run. With oDebug set the
  // row count is shown even though the second argument is 0.
  grid->TopRow = 1;
  H()->Answer(IDOK, "Anzahl Zeilen sichtbar: 8");
  GridFunktionen(31, 0, "", grid);
  Form1->oDebug = false;
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(GridFunctionsTest, Mode32MakesTheFirstVisibleRowTheTopRow) {
  grid->ColCount = 3;
  grid->RowCount = 101;
  H()->FailOnUnexpectedBox = true;
  // A filter hid rows 1 to 29: row 30 comes to the top, without a word.
  for (int r = 1; r < 30; ++r) grid->RowHeights[r] = 0;
  grid->TopRow = 80;
  grid->LeftCol = 2;
  GridFunktionen(32, 1, "", grid);
  // Rows of height 0 count as hidden, so the search passes 1 to 29 and stops at 30.
  EXPECT_EQ(grid->TopRow, 30);
  EXPECT_EQ(grid->LeftCol, 1);
  // Shown already: it says so when asked, and is silent otherwise.
  H()->Answer(IDOK, "Der erste Datensatz ist bereits sichtbar.\rFunktion daher nicht notwendig.");
  GridFunktionen(32, 1, "", grid);
  GridFunktionen(32, 0, "", grid);
  EXPECT_EQ(grid->TopRow, 30);
  // Every row hidden, or no data row: nothing moves and nothing is said.
  for (int r = 30; r < 101; ++r) grid->RowHeights[r] = 0;
  // 50 is neither the first data row nor the 30 from before, so any scrolling would show.
  grid->TopRow = 50;
  GridFunktionen(32, 1, "", grid);
  EXPECT_EQ(grid->TopRow, 50);
  grid->RowCount = 1;
  GridFunktionen(32, 1, "", grid);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(GridFunctionsTest, AFailureWhileScrollingIsReportedWithTheFunctionsCaption) {
  grid->ColCount = 3;
  grid->RowCount = 51;
  grid->Row = 40;
  // TopRow is set before the handler, which would otherwise already throw on this line.
  grid->TopRow = 1;
  grid->OnTopLeftChanged = [](TObject*) { throw Exception("Bildlauf gescheitert"); };
  H()->Answer(IDOK, "Bildlauf gescheitert");
  // The exception does not leave the function: it ends in the message box, and the result is
  // empty.
  EXPECT_EQ(GridFunktionen(30, 0, "", grid), "");
  EXPECT_EQ(H()->LastBox().Caption, "FunktionenAllgemein::GridFunktionen()");
  ExpectRestored();
}

}  // namespace
