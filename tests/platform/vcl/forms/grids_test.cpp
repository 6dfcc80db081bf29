// String grid: data store, views, current cell and OnSelectCell, hidden rows, geometry, painting,
// mouse sizing and the in-place editor.
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "headless_fixture.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace {

class GridTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 600, 400);
    grid = new TStringGrid(form.get());
    grid->Parent = form.get();
  }
  void TearDown() override {
    form.reset();
    HeadlessTest::TearDown();
  }
  // A grid without frame and scroll bars: client = bounds. Columns 50 px, rows 20 px, lines 1 px.
  void Layout(int cols, int rows, int w, int h) { Layout(grid, cols, rows, w, h); }
  static void Layout(TStringGrid* g, int cols, int rows, int w, int h) {
    g->BorderStyle = bsNone;
    g->ScrollBars = ssNone;
    g->ColCount = cols;
    g->RowCount = rows;
    g->DefaultColWidth = 50;
    g->DefaultRowHeight = 20;
    g->SetBounds(0, 0, w, h);
  }
  // The headless paint pass ("paint this control now").
  void PaintNow() { image = H()->PaintControl(grid); }
  TColor Pixel(int x, int y) { return image->Canvas->Pixels[x][y]; }

  std::unique_ptr<TForm> form;
  TStringGrid* grid = nullptr;
  TBitmap* image = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Data

TEST_F(GridTest, ResizingKeepsTheRemainingCellsAndShrinkingDropsTheRest) {
  grid->ColCount = 4;
  grid->RowCount = 6;
  TObject marker;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c) grid->Cells[c][r] = IntToStr(c) + "/" + IntToStr(r);
  grid->Objects[3][5] = &marker;

  grid->RowCount = 100;
  grid->ColCount = 60;
  EXPECT_EQ(grid->Cells[2][5], "2/5");
  EXPECT_EQ(grid->Cells[59][99], "");
  EXPECT_EQ(grid->Objects[3][5], &marker);

  grid->RowCount = 5;  // row 5 goes
  grid->ColCount = 3;  // column 3 goes
  EXPECT_EQ(grid->Cells[2][4], "2/4");
  grid->RowCount = 6;
  grid->ColCount = 4;
  EXPECT_EQ(grid->Cells[2][5], "");
  EXPECT_EQ(grid->Cells[3][0], "");
  EXPECT_EQ(grid->Objects[3][5], nullptr);
  EXPECT_EQ(grid->Cells[0][0], "0/0");
}

TEST_F(GridTest, CellsAcceptAnyTextAndRewritesInTheMiddleOfARow) {
  grid->ColCount = 5;
  grid->Cells[4][1] = "e";
  grid->Cells[0][1] = String(300, 'x');  // longer than any slack
  grid->Cells[2][1] = "Gerät";
  grid->Cells[0][1] = "";
  grid->Cells[2][1] = "ü";
  EXPECT_EQ(grid->Cells[0][1], "");
  EXPECT_EQ(grid->Cells[2][1], "ü");
  EXPECT_EQ(grid->Cells[4][1], "e");
  // A row past 64 KiB of text and back.
  const String big(70000, 'b');
  grid->Cells[3][1] = big;
  grid->Cells[1][1] = "m";
  EXPECT_EQ(grid->Cells[3][1], big);
  EXPECT_EQ(grid->Cells[4][1], "e");
  grid->Cells[3][1] = "d";
  grid->MoveColumn(1, 4);
  EXPECT_EQ(grid->Rows[1]->CommaText, ",ü,d,e,m");
  grid->MoveColumn(4, 1);
  grid->Cells[7][1] = "beyond";  // kept until ColCount shrinks below it, as the VCL does
  EXPECT_EQ(grid->Cells[7][1], "beyond");
  EXPECT_THROW(grid->Cells[-1][0] = "x", EInvalidGridOperation);
  EXPECT_EQ(grid->Cells[-1][0], "");
  // From a view: the same cell, the same rule.
  const String quelle = "vorne|hinten";
  grid->SetCellView(2, 1, std::string_view(quelle).substr(6));
  EXPECT_EQ(grid->Cells[2][1], "hinten");
  EXPECT_THROW(grid->SetCellView(0, -1, "x"), EInvalidGridOperation);
}

TEST_F(GridTest, RowsAndColsAreTStringsViewsWithTheVclRules) {
  grid->ColCount = 4;
  grid->RowCount = 4;
  grid->Rows[1]->CommaText = "a,,\"c d\"";
  EXPECT_EQ(grid->Cells[0][1], "a");
  EXPECT_EQ(grid->Cells[1][1], " ");  // Add puts an empty item as a blank
  EXPECT_EQ(grid->Cells[2][1], "c d");
  EXPECT_EQ(grid->Rows[1]->Count, 4);
  EXPECT_EQ(grid->Rows[1]->CommaText, "a,\" \",\"c d\",");

  // Assign copies as many items as fit and leaves the other cells.
  grid->Rows[2]->CommaText = "1,2,3,4";
  TStringList two;
  two.CommaText = "x,y";
  grid->Rows[2]->Assign(&two);
  EXPECT_EQ(grid->Rows[2]->CommaText, "x,y,3,4");
  grid->Rows[3] = grid->Rows[2];
  EXPECT_EQ(grid->Cells[3][3], "4");

  // Columns.
  grid->Cols[0]->Text = "k\r\nl\r\n";
  EXPECT_EQ(grid->Cells[0][0], "k");
  EXPECT_EQ(grid->Cells[0][1], "l");
  EXPECT_EQ(grid->Cells[0][2], "");
  EXPECT_EQ(grid->Cols[1]->Strings[2], "y");
  TObject o;
  grid->Cols[3]->Objects[1] = &o;
  EXPECT_EQ(grid->Objects[3][1], &o);
  grid->Rows[1]->Clear();
  EXPECT_EQ(grid->Cells[2][1], "");
  EXPECT_EQ(grid->Objects[3][1], nullptr);
  EXPECT_THROW(grid->Rows[1]->Insert(0, "x"), EInvalidGridOperation);
  EXPECT_THROW(grid->Cols[1]->Delete(0), EInvalidGridOperation);
  // The same view object every time (pointers may be kept).
  EXPECT_EQ(static_cast<TStrings*>(grid->Rows[2]), static_cast<TStrings*>(grid->Rows[2]));
}

TEST_F(GridTest, BulkRowUpdateRepaintsOnce) {
  grid->ColCount = 10;
  const unsigned before = grid->PaintRequests();
  grid->Rows[1]->CommaText = "1,2,3,4,5,6,7,8,9,10";
  EXPECT_EQ(grid->PaintRequests(), before + 1);
}

// A cell write repaints a cell in view; one out of view, or one that the grid's own paint writes
// (a draw handler keeping notes in a cell), schedules no paint: the paint draws what it wrote, and
// a repaint would run the handler again, for ever.
TEST_F(GridTest, ACellWrittenOutOfViewOrByTheGridsOwnPaintSchedulesNoPaint) {
  Layout(8, 20, 200, 100);  // columns 0-3 and rows 0-4 in view
  struct Fall {
    int c, r;
    unsigned paints;
  };
  for (const Fall& f : {Fall{1, 1, 1}, Fall{3, 4, 1}, Fall{6, 1, 0}, Fall{1, 15, 0}}) {
    SCOPED_TRACE(std::to_string(f.c) + "/" + std::to_string(f.r));
    const unsigned vorher = grid->PaintRequests();
    grid->Cells[f.c][f.r] = "x";
    EXPECT_EQ(grid->PaintRequests(), vorher + f.paints);
  }
  int gemalt = 0;
  grid->OnDrawCell = [&](TObject*, int c, int r, TRect&, TGridDrawState) {
    if (c == 1 && r == 1) {
      ++gemalt;
      grid->Cells[2][1] = "Notiz " + IntToStr(gemalt);
    }
  };
  const unsigned vorher = grid->PaintRequests();
  PaintNow();
  EXPECT_EQ(gemalt, 1);
  EXPECT_EQ(grid->Cells[2][1], "Notiz 1");
  EXPECT_EQ(grid->PaintRequests(), vorher);
  // Once the paint is over, a write in view repaints again.
  grid->Cells[2][1] = "y";
  EXPECT_EQ(grid->PaintRequests(), vorher + 1);
}

TEST_F(GridTest, MoveRowMovesCellsObjectsAndHeightAndDeleteRowDropsIt) {
  Layout(3, 5, 300, 300);
  for (int r = 0; r < 5; ++r) grid->Cells[0][r] = IntToStr(r);
  TObject o;
  grid->Objects[1][1] = &o;
  grid->RowHeights[1] = 0;
  std::vector<std::pair<int, int>> moved;
  grid->OnRowMoved = [&](TObject*, int f, int t) { moved.emplace_back(f, t); };
  grid->MoveRow(1, 3);
  EXPECT_EQ(grid->Cols[0]->CommaText, "0,2,3,1,4");
  EXPECT_EQ(grid->Objects[1][3], &o);
  EXPECT_EQ(grid->RowHeights[3], 0);
  EXPECT_EQ(grid->RowHeights[1], 20);
  grid->DeleteRow(2);
  EXPECT_EQ(grid->RowCount, 4);
  EXPECT_EQ(grid->Cols[0]->CommaText, "0,2,1,4");
  EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}}));
  grid->MoveColumn(0, 2);
  EXPECT_EQ(grid->Cells[2][3], "4");
}

TEST_F(GridTest, ReorderRowCellsMovesWholeRowsOfTextOnlyAndRefusesNoPermutation) {
  Layout(3, 6, 300, 300);
  for (int r = 0; r < 4; ++r) grid->Cells[0][r] = "r" + IntToStr(r);  // rows 4 and 5 hold nothing
  grid->Cells[2][2] = "z2";
  TObject o;
  grid->Objects[0][1] = &o;
  grid->RowHeights[1] = 0;
  EXPECT_TRUE(grid->RowEmptyAfter(0, 1));
  EXPECT_FALSE(grid->RowEmptyAfter(0, 2));
  EXPECT_TRUE(grid->RowEmptyAfter(2, 2));
  EXPECT_TRUE(grid->RowEmptyAfter(0, 5));
  grid->ReorderRowCells(1, {3, 1, 0, 4, 2});
  EXPECT_EQ(grid->Cols[0]->CommaText, "r0,,r2,r1,,r3");
  EXPECT_EQ(grid->Cells[2][2], "z2");
  EXPECT_EQ(grid->Objects[0][1], &o);
  EXPECT_EQ(grid->RowHeights[1], 0);
  for (const std::vector<int>& bad : std::vector<std::vector<int>>{{0, 0}, {1, 2}, {-1, 0}})
    EXPECT_THROW(grid->ReorderRowCells(1, bad), EInvalidGridOperation);
  EXPECT_EQ(grid->Cols[0]->CommaText, "r0,,r2,r1,,r3");
}

TEST_F(GridTest, DefaultSizesResetEveryWidthAndHeight) {
  Layout(3, 5, 300, 300);
  grid->RowHeights[2] = 0;
  grid->RowHeights[3] = 33;
  grid->ColWidths[1] = 7;
  grid->DefaultRowHeight = 18;
  grid->DefaultColWidth = 40;
  for (int r = 0; r < 5; ++r) EXPECT_EQ(grid->RowHeights[r], 18) << r;
  EXPECT_EQ(grid->ColWidths[1], 40);
  EXPECT_THROW(grid->RowHeights[5] = 1, EInvalidGridOperation);
}

TEST_F(GridTest, FixedRowsFollowTheRowCountAndMustStayBelowIt) {
  grid->RowCount = 1;  // one fixed row cannot stay
  EXPECT_EQ(grid->FixedRows, 0);
  grid->RowCount = 3;
  EXPECT_THROW(grid->FixedRows = 3, EInvalidGridOperation);
  grid->FixedRows = 1;
  EXPECT_EQ(grid->Row, 1);
  EXPECT_EQ(grid->TopRow, 1);
}

// ---------------------------------------------------------------------------------------------
// Current cell and OnSelectCell

TEST_F(GridTest, OnSelectCellRefusingKeepsTheOldCellByCodeAndByKeyboard) {
  Layout(4, 10, 300, 300);
  form->Show();
  std::vector<std::pair<int, int>> asked;
  int clicks = 0;
  grid->OnClick = [&](TObject*) { ++clicks; };
  grid->OnSelectCell = [&](TObject*, int c, int r, bool& can) {
    asked.emplace_back(c, r);
    can = r != 3;
  };
  grid->Row = 2;
  EXPECT_EQ(grid->Row, 2);
  grid->Row = 3;
  EXPECT_EQ(grid->Row, 2);
  H()->KeyDown(grid, VK_DOWN);
  EXPECT_EQ(grid->Row, 2);
  grid->Col = 3;
  EXPECT_EQ(grid->Col, 3);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 3}, {3, 2}}));
  EXPECT_EQ(clicks, 4);  // the VCL runs OnClick for every attempt
  EXPECT_THROW(grid->Row = 10, EInvalidGridOperation);
  EXPECT_EQ(grid->Selection, TGridRect(3, 2, 3, 2));
}

TEST_F(GridTest, SelectionTakesTheRectangleAsItIsAndRowSelectSpansTheRow) {
  Layout(5, 10, 300, 300);
  grid->Selection = TGridRect(-1, -1, -1, -1);
  EXPECT_EQ(grid->Row, -1);
  EXPECT_EQ(grid->Selection.Top, -1);
  grid->Selection = TGridRect(1, 1, 1, 1);
  grid->Options = grid->Options << goRowSelect;
  EXPECT_TRUE(grid->Options.Contains(goRowSelect));
  grid->Row = 4;
  EXPECT_EQ(grid->Selection, TGridRect(1, 4, 4, 4));
}

TEST_F(GridTest, KeyboardSkipsHiddenRowsAndColumns) {
  Layout(6, 12, 400, 400);
  form->Show();
  for (int r : {2, 3, 11}) grid->RowHeights[r] = 0;
  grid->ColWidths[2] = 0;
  struct Step {
    WORD key;
    TShiftState shift;
    int col, row;
  };
  // clang-format off
  const Step steps[] = {
      {VK_DOWN, {}, 1, 4},  {VK_UP, {}, 1, 1},         {VK_UP, {}, 1, 1},  {VK_END, {ssCtrl}, 5, 10},
      {VK_DOWN, {}, 5, 10}, {VK_HOME, {ssCtrl}, 1, 1}, {VK_RIGHT, {}, 3, 1}, {VK_LEFT, {}, 1, 1},
      {VK_END, {}, 5, 1},   {VK_HOME, {}, 1, 1},
  };
  // clang-format on
  for (const Step& s : steps) {
    H()->KeyDown(grid, s.key, s.shift);
    EXPECT_EQ(grid->Col, s.col) << "key " << s.key;
    EXPECT_EQ(grid->Row, s.row) << "key " << s.key;
  }
  // Tab with goTabs walks the visible columns and wraps to the next visible row.
  grid->Options = grid->Options << goTabs;
  grid->Col = 5;
  H()->KeyDown(grid, VK_TAB);
  EXPECT_EQ(std::make_pair(int(grid->Col), int(grid->Row)), std::make_pair(1, 4));
  H()->KeyDown(grid, VK_TAB, {ssShift});
  EXPECT_EQ(std::make_pair(int(grid->Col), int(grid->Row)), std::make_pair(5, 1));

  // A page (rows 1..11 are in view) from row 1 lands on the hidden row 11 and goes on to row 12.
  grid->RowCount = 40;
  grid->Row = 1;
  grid->SetBounds(0, 0, 400, 21 * 9);
  H()->KeyDown(grid, VK_NEXT);
  EXPECT_EQ(grid->Row, 12);
}

TEST_F(GridTest, SettingRowScrollsItIntoViewAndReportsTheTopLeftChange) {
  Layout(3, 100, 200, 21 * 5);  // fixed row + 4 rows
  int changes = 0;
  grid->OnTopLeftChanged = [&](TObject*) { ++changes; };
  grid->Row = 50;
  EXPECT_EQ(grid->TopRow, 47);  // row 50 is the last fully visible one
  EXPECT_EQ(changes, 1);
  grid->Row = 10;
  EXPECT_EQ(grid->TopRow, 10);
  grid->TopRow = 99;
  EXPECT_EQ(grid->TopRow, 99);
  grid->RowCount = 20;  // keeps TopRow within the scrollable range
  EXPECT_EQ(grid->TopRow, 16);
  EXPECT_EQ(changes, 4);
}

TEST_F(GridTest, WheelMovesTheCurrentRowUnlessAHandlerTakesIt) {
  Layout(3, 10, 200, 300);
  form->Show();
  grid->RowHeights[2] = 0;
  H()->MouseWheel(grid, -120);
  EXPECT_EQ(grid->Row, 3);
  H()->MouseWheel(grid, 120);
  EXPECT_EQ(grid->Row, 1);
  grid->OnMouseWheelDown = [](TObject*, TShiftState, TPoint, bool& handled) { handled = true; };
  H()->MouseWheel(grid, -120);
  EXPECT_EQ(grid->Row, 1);
}

// ---------------------------------------------------------------------------------------------
// Geometry

TEST_F(GridTest, GeometryWithHiddenRowsAndOtherHeights) {
  Layout(4, 10, 200, 100);
  // Columns: 0..50 | 51..101 | 102..152 | 153..200 (cut). Rows: fixed 0..20, then 21 px each.
  EXPECT_EQ(grid->VisibleRowCount, 3);
  EXPECT_EQ(grid->VisibleColCount, 2);
  EXPECT_EQ(grid->CellRect(1, 1), TRect(51, 21, 101, 41));
  EXPECT_EQ(grid->CellRect(3, 1), TRect(153, 21, 200, 41));
  EXPECT_EQ(grid->CellRect(1, 4), TRect(51, 84, 101, 100));
  EXPECT_EQ(grid->CellRect(1, 5), TRect());

  grid->RowHeights[2] = 0;
  grid->RowHeights[3] = 40;
  struct Probe {
    int x, y, col, row;
  };
  const Probe probes[] = {{60, 41, 1, 1}, {60, 42, 1, 3}, {60, 82, 1, 3}, {60, 83, 1, 4},
                          {0, 0, 0, 0},   {50, 20, 0, 0}, {-1, 5, -1, 0}, {60, 500, 1, -1}};
  for (const Probe& p : probes) {
    int c = -2, r = -2;
    grid->MouseToCell(p.x, p.y, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(p.col, p.row)) << p.x << "," << p.y;
  }
  EXPECT_EQ(grid->CellRect(1, 2), TRect());
  EXPECT_EQ(grid->CellRect(1, 3), TRect(51, 42, 101, 82));
  EXPECT_EQ(grid->VisibleRowCount, 3);  // rows 1..3 (the hidden one counts, as in the VCL)

  grid->TopRow = 3;
  EXPECT_EQ(grid->CellRect(1, 1), TRect());
  EXPECT_EQ(grid->CellRect(1, 0), TRect(51, 0, 101, 20));
  EXPECT_EQ(grid->CellRect(2, 4), TRect(102, 62, 152, 82));
  EXPECT_EQ(grid->MouseCoord(60, 90), (TGridCoord{1, 5}));
}

// Heights set in one step give the grid that setting them one by one gives: heights, positions,
// the top row (checked against the new heights) and the keys over hidden rows.
TEST_F(GridTest, RowHeightsSetInOneStepEqualRowByRow) {
  Layout(3, 200, 150, 100);
  auto* einzeln = new TStringGrid(form.get());
  einzeln->Parent = form.get();
  Layout(einzeln, 3, 200, 150, 100);
  std::mt19937 rnd(3);
  for (int runde = 0; runde < 3; ++runde) {
    grid->TopRow = 180;
    einzeln->TopRow = 180;
    std::vector<int> hoehen(150);
    for (int& h : hoehen) h = runde == 2 ? 0 : (rnd() % 3 == 0 ? 0 : 20 + static_cast<int>(rnd() % 3));
    grid->SetRowHeights(50, hoehen);
    for (size_t k = 0; k < hoehen.size(); ++k) einzeln->RowHeights[50 + static_cast<int>(k)] = hoehen[k];
    EXPECT_EQ(grid->TopRow, einzeln->TopRow) << runde;
    for (int r = 0; r < 200; ++r) {
      ASSERT_EQ(grid->RowHeights[r], einzeln->RowHeights[r]) << runde << " " << r;
      ASSERT_EQ(grid->CellRect(1, r), einzeln->CellRect(1, r)) << runde << " " << r;
    }
  }
  EXPECT_THROW(grid->SetRowHeights(190, std::vector<int>(11, 5)), EInvalidGridOperation);
  EXPECT_THROW(grid->SetRowHeights(-1, {5}), EInvalidGridOperation);
  EXPECT_EQ(grid->RowHeights[199], einzeln->RowHeights[199]);
}

TEST_F(GridTest, FrameAndScrollBarsTakeRoomOnlyWhenNeeded) {
  grid->ColCount = 3;
  grid->RowCount = 3;
  grid->SetBounds(0, 0, 300, 200);  // everything fits: only the 2 px frame
  EXPECT_EQ(grid->ClientWidth, 296);
  EXPECT_EQ(grid->ClientHeight, 196);
  grid->RowCount = 50;  // now a vertical bar
  EXPECT_EQ(grid->ClientWidth, 296 - 17);
  EXPECT_EQ(grid->ClientHeight, 196);
  grid->ScrollBars = ssHorizontal;
  grid->Ctl3D = false;
  EXPECT_EQ(grid->ClientWidth, 298);
}

// The sum tree against plain sums over random sizes, hidden entries and growth.
TEST(GridAxisTest, AgreesWithPlainSums) {
  std::mt19937 rng(7);
  vcl::grid_detail::GridAxis a;
  a.SetDefaultSize(20);
  a.SetLineWidth(1);
  a.SetCount(300);
  std::vector<int> sizes(300, 20);
  for (int round = 0; round < 400; ++round) {
    const int i = int(rng() % sizes.size());
    const int v = int(rng() % 4) == 0 ? 0 : int(rng() % 40);
    a.SetSize(i, v);
    sizes[i] = v;
    if (round % 100 == 99) {
      const int n = 150 + int(rng() % 300);
      a.SetCount(n);
      sizes.resize(n, 20);
    }
  }
  std::vector<int64_t> prefix(sizes.size() + 1, 0);
  for (size_t i = 0; i < sizes.size(); ++i) prefix[i + 1] = prefix[i] + (sizes[i] > 0 ? sizes[i] + 1 : 0);
  for (size_t i = 0; i <= sizes.size(); ++i) ASSERT_EQ(a.Prefix(int(i)), prefix[i]) << i;
  for (int64_t pos = 0; pos < prefix.back() + 5; pos += 3) {
    int expect = -1;
    for (size_t i = 0; i < sizes.size(); ++i)
      if (prefix[i] <= pos && pos < prefix[i + 1]) expect = int(i);
    ASSERT_EQ(a.IndexAt(pos), expect) << pos;
  }
  for (int i = 0; i < int(sizes.size()); ++i) {
    int next = -1, prev = -1;
    for (int j = i + 1; j < int(sizes.size()) && next < 0; ++j)
      if (sizes[j] > 0) next = j;
    for (int j = i - 1; j >= 0 && prev < 0; --j)
      if (sizes[j] > 0) prev = j;
    ASSERT_EQ(a.NextVisible(i), next) << i;
    ASSERT_EQ(a.PrevVisible(i), prev) << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Painting

TEST_F(GridTest, PaintCallsOnDrawCellExactlyForTheVisibleCells) {
  Layout(5, 6, 180, 70);
  form->Show();
  grid->DefaultDrawing = false;
  grid->ColWidths[2] = 0;
  grid->RowHeights[2] = 0;
  grid->SetFocus();
  std::map<std::pair<int, int>, std::pair<TRect, TGridDrawState>> calls;
  grid->OnDrawCell = [&](TObject* s, int c, int r, TRect& rect, TGridDrawState st) {
    EXPECT_EQ(s, grid);
    EXPECT_TRUE(calls.emplace(std::make_pair(c, r), std::make_pair(rect, st)).second);
    grid->Canvas->Brush->Color = TColor(0x010000 * r + 0x000100 * c + 0x40);
    grid->Canvas->FillRect(rect);
  };
  PaintNow();
  // Columns 0, 1, 3 (0..50, 51..101, 102..152), 4 (153..203, cut by the client);
  // rows 0, 1, 3 (42..62), 4 (63..83, cut).
  const std::map<int, std::pair<int, int>> colSpan = {{0, {0, 50}}, {1, {51, 101}}, {3, {102, 152}}, {4, {153, 203}}};
  const std::map<int, std::pair<int, int>> rowSpan = {{0, {0, 20}}, {1, {21, 41}}, {3, {42, 62}}, {4, {63, 83}}};
  ASSERT_EQ(calls.size(), colSpan.size() * rowSpan.size());
  for (const auto& [c, cs] : colSpan) {
    for (const auto& [r, rs] : rowSpan) {
      const auto it = calls.find({c, r});
      ASSERT_NE(it, calls.end()) << c << "," << r;
      EXPECT_EQ(it->second.first, TRect(cs.first, rs.first, cs.second, rs.second)) << c << "," << r;
      TGridDrawState expect;
      if (c == 0 || r == 0) expect << gdFixed;
      if (c == 1 && r == 1) expect << gdSelected << gdFocused;
      EXPECT_EQ(it->second.second, expect) << c << "," << r;
      // What the handler drew is on the canvas.
      EXPECT_EQ(Pixel(cs.first + 1, rs.first + 1), TColor(0x010000 * r + 0x000100 * c + 0x40)) << c << "," << r;
    }
  }
  // Grid lines: black between fixed cells, silver between normal ones.
  EXPECT_EQ(Pixel(50, 5), clBlack);
  EXPECT_EQ(Pixel(101, 30), clSilver);

  // Scrolled, with more hidden rows and a taller one: the cells drawn are exactly those with a
  // non-empty CellRect, with the whole cell (CellRect is cut at the client edge).
  grid->RowCount = 30;
  grid->RowHeights[5] = 0;
  grid->RowHeights[7] = 0;
  grid->RowHeights[6] = 11;
  grid->TopRow = 4;
  calls.clear();
  PaintNow();
  size_t expected = 0;
  for (int r = 0; r < grid->RowCount; ++r) {
    for (int c = 0; c < grid->ColCount; ++c) {
      const TRect cr = grid->CellRect(c, r);
      const auto it = calls.find({c, r});
      if (cr.IsEmpty()) {
        EXPECT_EQ(it, calls.end()) << c << "," << r;
        continue;
      }
      ++expected;
      ASSERT_NE(it, calls.end()) << c << "," << r;
      TRect drawn = it->second.first;
      drawn.Right = std::min(drawn.Right, 180);
      drawn.Bottom = std::min(drawn.Bottom, 70);
      EXPECT_EQ(drawn, cr) << c << "," << r;
    }
  }
  EXPECT_EQ(calls.size(), expected);
  EXPECT_EQ(calls.count({1, 8}), 1u);  // rows 0 | 4, 6 (11 px), 8 (cut)
}

TEST_F(GridTest, DefaultDrawingFillsFixedAndNormalCellsAndTheEmptyArea) {
  Layout(2, 2, 200, 100);
  grid->FixedColor = clLime;
  grid->Color = clWhite;
  grid->Options = TGridOptions{};  // no lines
  grid->Row = 1;
  grid->Col = 1;
  PaintNow();
  EXPECT_EQ(Pixel(45, 17), clLime);                   // fixed cell
  EXPECT_EQ(Pixel(95, 38), ColorToRGB(clHighlight));  // selected cell, grid not focused
  EXPECT_EQ(Pixel(150, 80), clWhite);                 // right of and below the cells
  // Fixed lines: black, and with Ctl3D the fixed cells look raised.
  grid->Options = TGridOptions{goFixedVertLine, goFixedHorzLine};
  PaintNow();
  EXPECT_EQ(Pixel(50, 10), clBlack);
  EXPECT_EQ(Pixel(0, 10), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Pixel(49, 10), ColorToRGB(clBtnShadow));
  grid->Ctl3D = false;
  PaintNow();
  EXPECT_EQ(Pixel(0, 10), clLime);
  grid->GridLineWidth = 0;
  grid->Options = TGridOptions{goFixedVertLine};
  grid->RowHeights[1] = 0;  // hidden: nothing drawn there, the area below is the grid colour
  PaintNow();
  EXPECT_EQ(Pixel(95, 30), clWhite);
}

// ---------------------------------------------------------------------------------------------
// Mouse

TEST_F(GridTest, DraggingAColumnBorderInTheFixedRowChangesColWidths) {
  Layout(4, 5, 300, 200);
  form->Show();
  grid->Options = grid->Options << goColSizing;
  int downs = 0;
  grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  // Border after column 1 at x = 101 (0..50 | 51..101).
  H()->MouseDown(grid, mbLeft, {}, 103, 10);
  H()->MouseMove(grid, {ssLeft}, 120, 10);
  H()->MouseUp(grid, mbLeft, {}, 133, 10);
  EXPECT_EQ(grid->ColWidths[1], 80);
  EXPECT_EQ(downs, 0);  // a sizing press is the grid's own
  EXPECT_EQ(grid->Row, 1);
  // Without goColSizing the same press selects nothing (fixed cell) and sizes nothing.
  grid->Options = grid->Options >> goColSizing;
  H()->MouseDown(grid, mbLeft, {}, 133, 10);
  H()->MouseUp(grid, mbLeft, {}, 160, 10);
  EXPECT_EQ(grid->ColWidths[1], 80);
}

TEST_F(GridTest, DraggingAColumnTitleWithColMovingMovesTheColumn) {
  Layout(5, 3, 400, 200);
  form->Show();
  grid->Options = grid->Options << goColMoving;
  for (int c = 0; c < 5; ++c) grid->Cells[c][1] = IntToStr(c);
  std::vector<std::pair<int, int>> moved;
  grid->OnColumnMoved = [&](TObject*, int f, int t) { moved.emplace_back(f, t); };
  H()->MouseDown(grid, mbLeft, {}, 70, 10);  // title of column 1
  H()->MouseMove(grid, {ssLeft}, 170, 10);
  H()->MouseUp(grid, mbLeft, {}, 170, 10);  // over column 3
  EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(grid->Rows[1]->CommaText, "0,2,3,1,4");
}

TEST_F(GridTest, ClickSelectsTheCellThroughOnSelectCellAndRunsOnClickOnce) {
  Layout(4, 5, 300, 200);
  form->Show();
  std::vector<String> events;
  grid->OnSelectCell = [&](TObject*, int c, int r, bool&) {
    events.push_back("select " + IntToStr(c) + "," + IntToStr(r));
  };
  grid->OnClick = [&](TObject*) { events.push_back("click"); };
  grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
  H()->Click(grid, 110, 50);  // column 2, row 2
  EXPECT_EQ(events, (std::vector<String>{"select 2,2", "click", "up"}));
  EXPECT_EQ(grid->Col, 2);
  EXPECT_EQ(grid->Row, 2);
}

// ---------------------------------------------------------------------------------------------
// Editor

TEST_F(GridTest, TypingEditsThroughGetAndSetEditText) {
  Layout(3, 4, 300, 200);
  form->Show();
  grid->Options = grid->Options << goEditing;
  grid->Cells[1][1] = "alt";
  std::vector<String> set;
  grid->OnSetEditText = [&](TObject*, int, int, const String& v) { set.push_back(v); };
  H()->Type(grid, "ab");  // the first character replaces the selected text
  EXPECT_TRUE(grid->EditorMode);
  EXPECT_EQ(grid->InplaceEditor->Text, "ab");
  EXPECT_EQ(grid->Cells[1][1], "ab");
  EXPECT_EQ(set, (std::vector<String>{"a", "ab"}));
  H()->PressKey(grid, VK_RETURN);  // closes the editor
  EXPECT_FALSE(grid->EditorMode);

  // A handler may empty the editor (and open its own panel instead).
  grid->OnGetEditText = [](TObject*, int, int, String& v) { v = ""; };
  H()->KeyDown(grid, VK_F2);
  EXPECT_TRUE(grid->EditorMode);
  EXPECT_EQ(grid->InplaceEditor->Text, "");
  H()->KeyDown(grid, VK_DOWN);  // moving on closes the editor and writes its text back (VCL)
  EXPECT_FALSE(grid->EditorMode);
  EXPECT_EQ(grid->Row, 2);
  EXPECT_EQ(grid->Cells[1][1], "");

  // A double click on a cell opens its editor; OnDblClick runs once.
  grid->OnGetEditText = nullptr;
  grid->Cells[2][3] = "x";
  int dbl = 0;
  grid->OnDblClick = [&](TObject*) { ++dbl; };
  const TRect r = grid->CellRect(2, 3);
  H()->DblClick(grid, r.Left + 5, r.Top + 5);
  EXPECT_EQ(dbl, 1);
  EXPECT_TRUE(grid->EditorMode);
  EXPECT_EQ(grid->InplaceEditor->Text, "x");
}

}  // namespace
