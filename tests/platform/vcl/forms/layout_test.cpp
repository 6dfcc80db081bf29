// The layout pass: alignment and anchors when a container changes size; OnResize.
#include <memory>

#include "headless_fixture.h"

namespace {

// Lays out controls on a form and compares the bounds they get with worked-out numbers. Each test
// starts from a borderless 400 x 300 form, adds controls, then changes a size, a visibility, a
// border or a scroll position. No test asks for a layout pass: setting the property must already
// have moved the controls by the time the bounds are read. The form owns the controls, so the
// tests delete none of them.
class LayoutTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->BorderStyle = bsNone;  // client = outer size
    form->SetBounds(0, 0, 400, 300);
  }
  // Bounds go in before Align, so the position passed can decide the order among panels on the
  // same side. Alignment then overrides the rest: an alTop panel passed as 10 x 30 keeps its
  // height of 30 and becomes 400 wide.
  TPanel* Panel(TAlign a, int l, int t, int w, int h) {
    auto* p = new TPanel(form.get());
    p->SetBounds(l, t, w, h);
    p->Parent = form.get();
    p->BevelOuter = bvNone;
    p->Align = a;
    return p;
  }
  static std::vector<int> B(TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }
  std::unique_ptr<TForm> form;
};

TEST_F(LayoutTest, AlignedControlsFillTheClientAreaAndFollowResizes) {
  TPanel* top = Panel(alTop, 0, 0, 10, 30);
  TPanel* bottom = Panel(alBottom, 0, 0, 10, 20);
  TPanel* left = Panel(alLeft, 0, 0, 50, 10);
  TPanel* right = Panel(alRight, 0, 0, 60, 10);
  TPanel* client = Panel(alClient, 0, 0, 1, 1);
  struct Expect {
    int w, h;
    std::vector<std::vector<int>> bounds;  // top, bottom, left, right, client
  };
  // At 400 x 300 the client panel gets 400 - 50 - 60 = 290 by 300 - 30 - 20 = 250. At 100 x 40 the
  // edge panels need more than there is: the bottom one sits at 40 - 20 = 20 and overlaps the top
  // one, and the leftover sizes of -10 become 0.
  const Expect cases[] = {
      {400, 300, {{0, 0, 400, 30}, {0, 280, 400, 20}, {0, 30, 50, 250}, {340, 30, 60, 250}, {50, 30, 290, 250}}},
      {200, 100, {{0, 0, 200, 30}, {0, 80, 200, 20}, {0, 30, 50, 50}, {140, 30, 60, 50}, {50, 30, 90, 50}}},
      {100, 40, {{0, 0, 100, 30}, {0, 20, 100, 20}, {0, 30, 50, 0}, {40, 30, 60, 0}, {50, 30, 0, 0}}},
  };
  for (const Expect& e : cases) {
    form->SetBounds(0, 0, e.w, e.h);
    std::vector<TPanel*> panels = {top, bottom, left, right, client};
    for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(B(panels[i]), e.bounds[i]) << e.w << "x" << e.h << " #" << i;
  }
}

TEST_F(LayoutTest, StackedTopPanelsKeepTheirOrderAndHiddenOnesGiveUpTheirSpace) {
  TPanel* first = Panel(alTop, 0, 0, 10, 30);
  // Top 40 lies below the first panel, which ends at 30, so this one stacks second and is pulled
  // up to 30.
  TPanel* second = Panel(alTop, 0, 40, 10, 25);
  TPanel* client = Panel(alClient, 0, 0, 1, 1);
  EXPECT_EQ(B(second), (std::vector<int>{0, 30, 400, 25}));
  first->Visible = false;
  EXPECT_EQ(B(second), (std::vector<int>{0, 0, 400, 25}));
  EXPECT_EQ(B(client), (std::vector<int>{0, 25, 400, 275}));
  second->Height = 50;
  EXPECT_EQ(B(client), (std::vector<int>{0, 50, 400, 250}));
}

TEST_F(LayoutTest, AnchorsKeepDistancesToTheEdges) {
  auto make = [&](TAnchors a) {
    auto* b = new TButton(form.get());
    b->Parent = form.get();
    b->SetBounds(300, 250, 75, 25);  // 25 px from the right, 25 from the bottom
    b->Anchors = a;
    return b;
  };
  TButton* fixed = make({akLeft, akTop});
  TButton* corner = make({akRight, akBottom});
  TButton* stretch = make({akLeft, akTop, akRight, akBottom});
  // The form grows by 100 x 50. The corner button moves by that much, while the stretched one
  // keeps its position and grows to 75 + 100 by 25 + 50.
  form->SetBounds(0, 0, 500, 350);
  EXPECT_EQ(B(fixed), (std::vector<int>{300, 250, 75, 25}));
  EXPECT_EQ(B(corner), (std::vector<int>{400, 300, 75, 25}));
  EXPECT_EQ(B(stretch), (std::vector<int>{300, 250, 175, 75}));
}

TEST_F(LayoutTest, OnResizeEnforcesAMinimumClientSizeAndTheNestedResizeEnds) {
  form->BorderStyle = bsSizeable;
  TPanel* client = Panel(alClient, 0, 0, 1, 1);
  int calls = 0;
  // Setting a client size in here can run the handler again. The comparisons end that: at 300 x
  // 200 neither assignment is made.
  form->OnResize = [&](TObject*) {
    ++calls;
    if (form->ClientWidth < 300) form->ClientWidth = 300;
    if (form->ClientHeight < 200) form->ClientHeight = 200;
  };
  form->SetBounds(0, 0, 100, 100);
  EXPECT_EQ(form->ClientWidth(), 300);
  EXPECT_EQ(form->ClientHeight(), 200);
  EXPECT_EQ(form->Width() - form->ClientWidth(), 16);
  EXPECT_EQ(B(client), (std::vector<int>{0, 0, 300, 200}));
  EXPECT_LE(calls, 4);
}

TEST_F(LayoutTest, MainMenuBarIsPartOfTheOuterSize) {
  // A window that fills the screen keeps its bottom row (a status bar) on the screen.
  form->BorderStyle = bsSizeable;
  form->Menu = new TMainMenu(form.get());
  form->SetBounds(0, 0, 800, 600);
  TPanel* bar = Panel(alBottom, 0, 0, 10, 25);
  EXPECT_EQ(form->ClientHeight(), 600 - 31 - kMenuBarHeight - 8);
  int x, y;
  form->ClientOrigin(x, y);
  EXPECT_EQ(y, 31 + kMenuBarHeight);
  // The form is at 0, so the client origin plus the bar's lower edge is a position in the outer
  // window: 592, just above the 8 px bottom border.
  EXPECT_EQ(y + bar->Top() + bar->Height(), 600 - 8);
}

TEST_F(LayoutTest, ScrollBoxScrollingMovesTheChildrenWithinTheRange) {
  auto* box = new TScrollBox(form.get());
  box->Parent = form.get();
  box->BorderStyle = bsNone;
  box->SetBounds(0, 0, 100, 100);
  auto* cell = new TImage(form.get());
  cell->Parent = box;
  cell->SetBounds(0, 250, 20, 50);
  EXPECT_EQ(box->VertScrollBar->Range(), 300);
  box->VertScrollBar->Position = 500;  // clamped to Range - ClientHeight
  EXPECT_EQ(box->VertScrollBar->Position(), 200);
  // Top counts from the visible edge, so scrolling by 200 turns 250 into 50.
  EXPECT_EQ(cell->Top(), 50);
  box->VertScrollBar->Position = 0;
  EXPECT_EQ(cell->Top(), 250);
}

TEST_F(LayoutTest, SplitterResizesItsNeighbourUnlessRefused) {
  TPanel* left = Panel(alLeft, 0, 0, 100, 10);
  auto* split = new TSplitter(form.get());
  split->Parent = form.get();
  // Left 150 is beyond the panel's right edge at 100, so the splitter docks after the panel and
  // not before it.
  split->Left = 150;
  split->Align = alLeft;
  TPanel* client = Panel(alClient, 0, 0, 1, 1);
  form->Show();
  // The first drag asks for 100 + 50 = 150 and passes; the second asks for 150 + 80 = 230, is
  // refused, and must leave both the width and the OnMoved count alone.
  split->OnCanResize = [](TObject*, int& NewSize, bool& Accept) { Accept = NewSize <= 200; };
  int moved = 0;
  split->OnMoved = [&](TObject*) { ++moved; };
  EXPECT_TRUE(H()->DragSplitter(split, 50));
  EXPECT_EQ(left->Width(), 150);
  EXPECT_EQ(split->Left(), 150);
  EXPECT_EQ(client->Left(), 153);
  EXPECT_FALSE(H()->DragSplitter(split, 80));
  EXPECT_EQ(left->Width(), 150);
  EXPECT_EQ(moved, 1);
}

}  // namespace
