/*
 * Tests the report list control by simulated input and by reading back painted pixels. A fixture
 * builds the same small list for each test, and its selection handler writes every change to a
 * shared log, so a test can check the order of events as well as the final state. Mouse, key and
 * clock input go through the headless platform, and paint tests render the control into a bitmap.
 * Row positions are computed from the control's own header and row heights, so they hold as long
 * as the list is not scrolled.
 */
#include "platform/vcl/forms/listview.h"

#include <gtest/gtest.h>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

// A report list (columns "Port" 60, "Gerät" 100, "Status" 80) with four rows on a shown form.
class ListViewTest : public ::testing::Test {
 protected:
  // The sizes matter to the tests: the height leaves room for three of the four rows, so the last
  // one needs scrolling, and the columns add up to 240 of 300 pixels, which leaves empty space at
  // the right for clicks beside the items.
  void SetUp() override {
    Headless()->Reset();
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
    form->Show();
    lv = new TListView(form);
    lv->Parent = form;
    lv->SetBounds(0, 0, 300, TListView::HeaderHeight + 3 * TListView::RowHeight);
    lv->ViewStyle = vsReport;
    const char* names[] = {"Port", "Gerät", "Status"};
    const int widths[] = {60, 100, 80};
    for (int i = 0; i < 3; ++i) {
      TListColumn* c = lv->Columns->Add();
      c->Caption = names[i];
      c->Width = widths[i];
    }
    for (const char* p : {"12", "3", "7", "1"}) {
      TListItem* it = lv->Items->Add();
      it->Caption = p;
      it->SubItems->Add(String("Switch ") + p);
      it->SubItems->Add("ok");
    }
    // Logs captions, not indexes: selecting row 1 gives "+3" and deselecting row 3 gives "-1".
    lv->OnSelectItem = [this](TObject* s, TListItem* item, bool sel) {
      EXPECT_EQ(s, lv);
      log.push_back(String(sel ? "+" : "-") + String(item->Caption));
    };
  }
  // The form owns the list view, so this frees both.
  void TearDown() override { delete form; }

  // The y of row r (0 = first row below the header), in its middle.
  static int RowY(int r) { return TListView::HeaderHeight + r * TListView::RowHeight + 5; }

  std::vector<String> Captions() const {
    std::vector<String> v;
    for (int i = 0; i < lv->Items->Count; ++i) v.push_back(lv->Items->Item[i]->Caption);
    return v;
  }

  TForm* form = nullptr;
  TListView* lv = nullptr;
  std::vector<String> log;
};

TEST_F(ListViewTest, ColumnsItemsAndSubItems) {
  EXPECT_EQ(lv->Columns->Count, 3);
  EXPECT_EQ(lv->Columns->Items[1]->Caption, "Gerät");
  EXPECT_EQ(lv->Columns->Items[2]->Index, 2);
  EXPECT_EQ(lv->Items->Count, 4);
  EXPECT_EQ(lv->Items->Item[2]->SubItems->Strings[0], "Switch 7");
  EXPECT_EQ(lv->Items->Item[2]->Index, 2);

  TListItem* ins = lv->Items->Insert(1);
  ins->Caption = "neu";
  EXPECT_EQ(Captions(), (std::vector<String>{"12", "neu", "3", "7", "1"}));
  // Read after the caption was set, so that the increase can only come from the sub-item added
  // next.
  unsigned g = lv->Generation();
  ins->SubItems->Add("x");  // sub-item changes reach the screen
  EXPECT_GT(lv->Generation(), g);
  ins->Delete();
  lv->Items->Delete(0);
  EXPECT_EQ(Captions(), (std::vector<String>{"3", "7", "1"}));
  // Three items are left, so index 3 is one past the end and must throw rather than return null.
  EXPECT_THROW(lv->Items->Item[3], EStringListError);
  lv->Items->Clear();
  EXPECT_EQ(lv->Items->Count, 0);
  EXPECT_EQ(lv->Selected, nullptr);
}

TEST_F(ListViewTest, SelectionFromCodeReportsEachChange) {
  lv->ItemIndex = 1;
  EXPECT_EQ(lv->Selected, lv->Items->Item[1]);
  EXPECT_EQ(lv->ItemFocused, lv->Items->Item[1]);
  lv->Items->Item[3]->Selected = true;  // single selection: the other one goes first
  EXPECT_EQ(log, (std::vector<String>{"+3", "-3", "+1"}));
  EXPECT_EQ(lv->ItemIndex, 3);
  EXPECT_EQ(lv->SelCount, 1);
  log.clear();
  lv->Selected = nullptr;
  EXPECT_EQ(log, (std::vector<String>{"-1"}));
  EXPECT_EQ(lv->ItemIndex, -1);

  lv->MultiSelect = true;
  lv->Items->Item[0]->Selected = true;
  lv->Items->Item[2]->Selected = true;
  EXPECT_EQ(lv->SelCount, 2);
  // With several items selected, Selected gives the one with the lowest index, here row 0 rather
  // than row 2.
  EXPECT_EQ(lv->Selected, lv->Items->Item[0]);
}

TEST_F(ListViewTest, HitTestAndUserClicks) {
  EXPECT_EQ(lv->GetItemAt(10, RowY(1)), lv->Items->Item[1]);
  EXPECT_EQ(lv->GetItemAt(100, RowY(1)), nullptr);  // a sub-item column without RowSelect
  EXPECT_EQ(lv->GetItemAt(10, 5), nullptr);         // the header
  lv->RowSelect = true;
  EXPECT_EQ(lv->GetItemAt(100, RowY(1)), lv->Items->Item[1]);
  // The columns end at 60 + 100 + 80 = 240, so x = 250 misses the row even with RowSelect on.
  EXPECT_EQ(lv->GetItemAt(250, RowY(1)), nullptr);  // right of the last column
  EXPECT_EQ(lv->Items->Item[1]->DisplayRect(drBounds), TRect(0, RowY(1) - 5, 240, RowY(1) - 5 + TListView::RowHeight));

  int clicks = 0;
  std::vector<int> columns;
  lv->OnClick = [&](TObject*) { ++clicks; };
  lv->OnColumnClick = [&](TObject*, TListColumn* c) { columns.push_back(c->Index); };
  Headless()->Click(lv, 100, RowY(2));
  EXPECT_EQ(lv->ItemIndex, 2);
  EXPECT_EQ(clicks, 1);
  // Column 1 spans x = 60 to 159, so 70 lies in it.
  Headless()->Click(lv, 70, 5);  // header of column 1: OnColumnClick instead of OnClick
  EXPECT_EQ(columns, (std::vector<int>{1}));
  EXPECT_EQ(clicks, 1);
  Headless()->Click(lv, 280, RowY(0));  // empty space clears the selection
  EXPECT_EQ(lv->ItemIndex, -1);
  EXPECT_EQ(log, (std::vector<String>{"+7", "-7"}));

  // Clearing the selection left the focus on row 2, so Down moves to row 3. With room for three
  // rows, the top item must become row 1 to show it.
  Headless()->PressKey(lv, VK_DOWN);  // focus was on row 2
  EXPECT_EQ(lv->ItemIndex, 3);
  EXPECT_EQ(lv->TopItem, lv->Items->Item[1]);  // scrolled so that the row is shown
}

TEST_F(ListViewTest, CheckboxesToggleOnTheirArea) {
  lv->Checkboxes = true;
  // x = 5 hits the check box, which toggles without selecting; x = 30 below lies past it and
  // selects without toggling.
  Headless()->Click(lv, 5, RowY(0));
  EXPECT_TRUE(lv->Items->Item[0]->Checked);
  EXPECT_EQ(lv->ItemIndex, -1);
  Headless()->Click(lv, 30, RowY(0));
  EXPECT_EQ(lv->ItemIndex, 0);
  Headless()->PressKey(lv, VK_SPACE);
  EXPECT_FALSE(lv->Items->Item[0]->Checked);
}

// Time passes only through AdvanceClock, so the waits are exact. Row 1 gets 150 ms, then the move
// to row 2 restarts the count: 150 ms is too short, and 50 more reach the 200 needed.
TEST_F(ListViewTest, HoverSelectsAfterHoverTime) {
  lv->HotTrack = true;
  lv->HoverTime = 200;
  lv->HotTrackStyles = THotTrackStyles{htHandPoint, htUnderlineHot};
  Headless()->MouseMove(lv, {}, 10, RowY(1));
  Headless()->AdvanceClock(150);
  Headless()->MouseMove(lv, {}, 12, RowY(2));  // moving on to another item starts again
  Headless()->AdvanceClock(150);
  EXPECT_EQ(lv->ItemIndex, -1);
  Headless()->AdvanceClock(50);
  EXPECT_EQ(lv->ItemIndex, 2);
  EXPECT_EQ(log, (std::vector<String>{"+7"}));
  Headless()->AdvanceClock(1000);  // resting longer changes nothing
  EXPECT_EQ(log.size(), 1u);

  Headless()->MouseMove(lv, {}, 10, RowY(0));
  Headless()->MouseMove(lv, {}, 280, RowY(0));  // off the items before the time is up
  Headless()->AdvanceClock(1000);
  EXPECT_EQ(lv->ItemIndex, 2);

  lv->HoverTime = -1;  // the system time
  // The pointer last rested off the items, so this move starts a fresh wait on row 0.
  Headless()->MouseMove(lv, {}, 10, RowY(0));
  Headless()->AdvanceClock(TListView::DefaultHoverTime);
  EXPECT_EQ(lv->ItemIndex, 0);
}

TEST_F(ListViewTest, SortingKeepsSelection) {
  lv->ItemIndex = 0;  // "12"
  lv->AlphaSort();
  // AlphaSort compares captions as text, which puts "12" before "3"; the selected "12" moves from
  // index 0 to 1 and stays selected.
  EXPECT_EQ(Captions(), (std::vector<String>{"1", "12", "3", "7"}));
  EXPECT_EQ(lv->ItemIndex, 1);
  lv->CustomSort(
      [](TListItem* a, TListItem* b, intptr_t dir) {
        // The last argument of CustomSort arrives as dir; -1 reverses the numeric comparison,
        // giving 12, 7, 3, 1.
        return int(dir) * (std::stoi(String(a->Caption)) - std::stoi(String(b->Caption)));
      },
      -1);
  EXPECT_EQ(Captions(), (std::vector<String>{"12", "7", "3", "1"}));
  lv->OnCompare = [](TObject*, TListItem* a, TListItem* b, int data, int& c) {
    c = data * AnsiCompareText(a->SubItems->Strings[0].get(), b->SubItems->Strings[0].get());
  };
  // Without a sort function, CustomSort asks OnCompare and hands it the 1 as data. The sub-items
  // compare as text, so "Switch 12" comes before "Switch 3".
  lv->CustomSort(nullptr, 1);
  EXPECT_EQ(Captions(), (std::vector<String>{"1", "12", "3", "7"}));
}

TEST_F(ListViewTest, PaintPassRunsCustomDrawPerVisibleRow) {
  lv->ItemIndex = 1;
  // Keeps the selected row highlighted even when the list lacks the focus; the pixel check on row
  // 1 relies on it.
  lv->HideSelection = false;
  lv->GridLines = true;
  std::vector<String> drawn;
  lv->OnCustomDrawItem = [&](TCustomListView* s, TListItem* item, TCustomDrawState st, bool& def) {
    drawn.push_back(String(item->Caption) + (st.Contains(cdsSelected) ? "*" : ""));
    if (item->Index == 2) {
      s->Canvas->Brush->Color = clLime;
      s->Canvas->FillRect(item->DisplayRect(drBounds));
      // Turns off the default drawing of this row, which would otherwise cover the lime fill.
      def = false;
    }
  };
  TBitmap* img = Headless()->PaintControl(lv);
  EXPECT_EQ(drawn, (std::vector<String>{"12", "3*", "7"}));  // three rows fit below the header
  EXPECT_EQ(img->Canvas->Pixels[200][RowY(2)], clLime);
  EXPECT_EQ(img->Canvas->Pixels[20][RowY(1)], ColorToRGB(clHighlight));
  // x = 290 is right of the last column: the header is painted across the full width of the
  // control.
  EXPECT_EQ(img->Canvas->Pixels[290][2], ColorToRGB(clBtnFace));  // header
}

TEST_F(ListViewTest, OtherViewStylesLayItemsOut) {
  lv->ViewStyle = vsList;  // top to bottom, then the next column
  // Two full rows fit and the 5 spare pixels make no third, so item 2 starts the second column.
  lv->Height = 2 * TListView::RowHeight + 5;
  int rows = 2;
  EXPECT_EQ(lv->Items->Item[rows]->DisplayRect(drBounds).Left, TListView::ListCellWidth);
  EXPECT_EQ(lv->GetItemAt(TListView::ListCellWidth + 3, 3), lv->Items->Item[rows]);
  lv->ViewStyle = vsIcon;  // left to right
  // Icon cells are 75 by 70 pixels, so item 1 sits directly right of item 0.
  EXPECT_EQ(lv->Items->Item[1]->DisplayRect(drBounds), TRect(75, 0, 150, 70));
  EXPECT_EQ(lv->GetItemAt(80, 10), lv->Items->Item[1]);
}

TEST_F(ListViewTest, SmallImagesInTheFirstColumn) {
  TImageList images;
  TBitmap bmp;
  bmp.SetSize(16, 16);
  bmp.Canvas->Brush->Color = clRed;
  bmp.Canvas->FillRect(TRect(0, 0, 16, 16));
  images.Add(&bmp, nullptr);
  lv->SmallImages = &images;
  lv->Checkboxes = true;
  // Only row 1 gets an image, so row 0 serves as the counter-check at the same x below.
  lv->Items->Item[1]->ImageIndex = 0;
  TRect icon = lv->Items->Item[1]->DisplayRect(drIcon);
  // From the left come the check box, the 16-pixel image and then the label, so icon.Left + 8 is
  // the middle of the image.
  EXPECT_EQ(icon.Left, TListView::CheckWidth);
  EXPECT_EQ(lv->Items->Item[1]->DisplayRect(drLabel).Left, TListView::CheckWidth + 16);
  TBitmap* img = Headless()->PaintControl(lv);
  EXPECT_EQ(img->Canvas->Pixels[icon.Left + 8][RowY(1)], clRed);
  EXPECT_NE(img->Canvas->Pixels[icon.Left + 8][RowY(0)], clRed);
}

}  // namespace
