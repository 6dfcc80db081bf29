// The string grid on screen: its own paint pass in a scroll area, scrolling, clicks and keys.
#include <QAbstractScrollArea>
#include <QScrollBar>

#include "platform/vcl/forms/grids.h"
#include "screen_fixture.h"

namespace {

using screentest::ScreenTest;

class GridOnScreen : public ScreenTest {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->BorderStyle = bsSingle;
    form->SetBounds(0, 0, 406, 326);
    grid = new TStringGrid(form);
    grid->Parent = form;
    grid->Align = alClient;
    grid->ColCount = 4;
    grid->RowCount = 1000;
    grid->DefaultRowHeight = 20;
    grid->Cells[0][0] = "Nr";
    grid->Cells[1][0] = "Gerät";
    for (int r = 1; r < 1000; ++r) {
      grid->Cells[0][r] = std::to_string(r);
      grid->Cells[1][r] = "Gerät " + std::to_string(r);
    }
  }
  void TearDown() override {
    form->Free();
    ScreenTest::TearDown();
  }
  TForm* form = nullptr;
  TStringGrid* grid = nullptr;
};

TEST_F(GridOnScreen, ShowsItsPaintingAndScrolls) {
  // Cell 2,3 drawn red by the handler: the window shows it at the cell's place in the viewport.
  grid->OnDrawCell = [&](TObject*, int c, int r, TRect& rect, TGridDrawState) {
    if (c == 2 && r == 3) {
      grid->Canvas->Brush->Color = clRed;
      grid->Canvas->FillRect(rect);
    }
  };
  form->Show();
  Settle();
  auto* view = W<QAbstractScrollArea>(grid);
  ASSERT_NE(view, nullptr);
  QImage shot = Shot(form, "grid");
  TRect cell = grid->CellRect(2, 3);
  QPoint origin = view->viewport()->mapTo(W(form), QPoint(0, 0));
  EXPECT_EQ(shot.pixel(origin.x() + cell.Left + 3, origin.y() + cell.Top + 3) & 0xFFFFFF, 0xFF0000u);

  // The vertical scroll bar stands for TopRow, both ways.
  QScrollBar* bar = view->verticalScrollBar();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), grid->MaxTopRow());
  bar->setValue(500);
  EXPECT_EQ(grid->TopRow, 500);
  grid->TopRow = 20;
  Settle();
  EXPECT_EQ(bar->value(), 20);
}

TEST_F(GridOnScreen, ClickKeysAndWheelMoveTheCurrentCell) {
  std::vector<std::pair<int, int>> selected;
  grid->OnSelectCell = [&](TObject*, int c, int r, bool& can) {
    selected.emplace_back(c, r);
    can = r != 4;  // row 4 refuses
  };
  form->Show();
  Settle();
  QWidget* viewport = W<QAbstractScrollArea>(grid)->viewport();
  TRect cell = grid->CellRect(1, 2);
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(cell.Left + 4, cell.Top + 4));
  EXPECT_EQ(grid->Col, 1);
  EXPECT_EQ(grid->Row, 2);
  QTest::keyClick(viewport, Qt::Key_Down);
  EXPECT_EQ(grid->Row, 3);
  QTest::keyClick(viewport, Qt::Key_Down);  // refused
  EXPECT_EQ(grid->Row, 3);
  ASSERT_GE(selected.size(), 3u);
  EXPECT_EQ(selected.back(), std::make_pair(1, 4));

  // A wheel notch towards the user moves one row down (row 4 refuses, so the wheel finds none).
  grid->OnSelectCell = nullptr;
  QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  EXPECT_EQ(grid->Row, 4);
}

}  // namespace
