// Common controls: which changes fire events (code versus user), geometry that handlers and
// painters rely on, and owner drawing in the paint pass.
#include <memory>
#include <vector>

#include "headless_fixture.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

// Gives each test its own form in the headless environment. Derived fixtures must run this SetUp
// before they call Make, which needs the form as owner and default parent.
class ComCtrlsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 640, 480);
  }
  void TearDown() override {
    // The form and the controls it owns go while the headless environment still stands; the base
    // is torn down after them.
    form.reset();
    HeadlessTest::TearDown();
  }
  // The form owns the new control, so tests keep plain pointers that stay valid until TearDown or
  // until they delete the control themselves.
  template <class T>
  T* Make(TWinControl* parent = nullptr) {
    auto* c = new T(form.get());
    c->Parent = parent ? parent : form.get();
    return c;
  }
  // Right and Bottom lie just outside the rectangle, so the middle of a tab from 2 to 82 is 42,
  // well inside for clicks and pixel checks.
  TPoint Centre(const TRect& r) { return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
  std::unique_ptr<TForm> form;
};

// ---- page control --------------------------------------------------------------------------
class PageControlTest : public ComCtrlsTest {
 protected:
  // Builds three pages and logs their events as text, so a test can compare the exact order of
  // show, hide, changing and change.
  void SetUp() override {
    ComCtrlsTest::SetUp();
    pc = Make<TPageControl>();
    pc->SetBounds(10, 10, 400, 300);
    pc->TabWidth = 80;
    pc->TabHeight = 22;
    for (const char* caption : {"Geräte", "Schränke (3)", "Räume"}) {
      auto* sheet = new TTabSheet(form.get());
      sheet->Caption = caption;
      // Owning the sheet does not make it a page; this assignment adds it to the control, and the
      // order of these assignments gives the page order.
      sheet->PageControl = pc;
      sheet->OnShow = [this, sheet](TObject*) { log.push_back("show " + sheet->Caption()); };
      sheet->OnHide = [this, sheet](TObject*) { log.push_back("hide " + sheet->Caption()); };
      sheets.push_back(sheet);
    }
    pc->OnChanging = [this](TObject* s, bool& allow) {
      EXPECT_EQ(s, pc);
      // ActivePage is still the old page here, while in OnChange below it is already the new one.
      // The captions in the log depend on this.
      log.push_back("changing " + pc->ActivePage()->Caption());
      // Read at each event, so a test can refuse one change and allow the next without setting a
      // new handler.
      allow = allow_change;
    };
    pc->OnChange = [this](TObject*) { log.push_back("change " + pc->ActivePage()->Caption()); };
    // The expected logs begin with the test's first page change, so showing the form must not add
    // an entry for the first page.
    form->Show();
  }
  // Takes a tab number, which differs from the page index once a tab is hidden. The result comes
  // from the simulated click and does not say whether the page changed.
  bool ClickTab(int tab) {
    const TPoint p = Centre(pc->TabRect(tab));
    return H()->Click(pc, p.x, p.y);
  }
  TPageControl* pc = nullptr;
  std::vector<TTabSheet*> sheets;
  std::vector<String> log;
  bool allow_change = true;
};

TEST_F(PageControlTest, FirstPageIsActiveAndOnlyTheActivePageIsVisible) {
  EXPECT_EQ(pc->PageCount, 3);
  EXPECT_EQ(pc->ActivePage, sheets[0]);
  EXPECT_TRUE(sheets[0]->Visible);
  EXPECT_FALSE(sheets[1]->Visible);
  EXPECT_EQ(sheets[2]->PageIndex, 2);
  EXPECT_EQ(pc->Pages[1], sheets[1]);
  EXPECT_EQ(sheets[1]->BoundsRect, pc->DisplayRect());
}

TEST_F(PageControlTest, CodeChangesShowThePageWithoutChangeEvents) {
  pc->ActivePage = sheets[2];
  pc->ActivePageIndex = 1;
  // Setting the index it already has must add nothing to the log.
  pc->ActivePageIndex = 1;
  // The new page is shown before the old one is hidden, so two changes make four entries in this
  // order.
  EXPECT_EQ(log, (std::vector<String>{"show Räume", "hide Geräte", "show Schränke (3)", "hide Räume"}));
  EXPECT_EQ(pc->ActivePageIndex, 1);
  EXPECT_EQ(pc->TabIndex, 1);
  EXPECT_TRUE(sheets[1]->Visible);
  EXPECT_FALSE(sheets[2]->Visible);
}

TEST_F(PageControlTest, UserTabClickAsksOnChangingThenRunsOnChange) {
  ASSERT_TRUE(ClickTab(2));
  EXPECT_EQ(log, (std::vector<String>{"changing Geräte", "show Räume", "hide Geräte", "change Räume"}));
  EXPECT_EQ(pc->ActivePage, sheets[2]);
  log.clear();
  ASSERT_TRUE(ClickTab(2));  // the tab that is already active
  EXPECT_TRUE(log.empty());
}

TEST_F(PageControlTest, OnChangingRefusesTheUserChange) {
  allow_change = false;
  // The click itself succeeds even though the handler refuses the change; the log and ActivePage
  // show the refusal.
  ASSERT_TRUE(ClickTab(1));
  EXPECT_EQ(log, (std::vector<String>{"changing Geräte"}));
  EXPECT_EQ(pc->ActivePage, sheets[0]);
  // The arrow key asks OnChanging as well, so it is refused until allow_change is set again.
  H()->PressKey(pc, VK_RIGHT);
  EXPECT_EQ(pc->ActivePage, sheets[0]);
  allow_change = true;
  H()->PressKey(pc, VK_RIGHT);
  EXPECT_EQ(pc->ActivePage, sheets[1]);
}

TEST_F(PageControlTest, HiddenTabsAreSkippedButTheirPagesCanBeActivatedByCode) {
  // Tab numbers count visible tabs and page indexes count pages: with the middle tab hidden, the
  // third page has tab 1, and tab 2 no longer exists.
  sheets[1]->TabVisible = false;
  EXPECT_EQ(pc->IndexOfTabAt(Centre(pc->TabRect(1)).x, Centre(pc->TabRect(1)).y), 1);
  EXPECT_EQ(pc->PageOfTab(1), sheets[2]);
  EXPECT_EQ(sheets[2]->TabIndex, 1);
  EXPECT_EQ(sheets[1]->TabIndex, -1);
  EXPECT_TRUE(pc->TabRect(2).IsEmpty());

  ASSERT_TRUE(ClickTab(1));
  EXPECT_EQ(pc->ActivePage, sheets[2]);
  pc->ActivePage = sheets[1];
  EXPECT_EQ(pc->ActivePage, sheets[1]);
  // The active page has no tab of its own, so no tab is selected although the page is visible.
  EXPECT_EQ(pc->TabIndex, -1);
  EXPECT_TRUE(sheets[1]->Visible);

  pc->ActivePage = sheets[0];
  // Stepping from the first page passes over the hidden tab and lands on the third page.
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->ActivePage, sheets[2]);
}

TEST_F(PageControlTest, FreeingTheActivePageActivatesTheNextOne) {
  pc->ActivePage = sheets[1];
  // The sheet takes itself out of the control when deleted. The third page moves up to index 1 and
  // becomes active; sheets[1] dangles from here on and must not be used.
  delete sheets[1];
  EXPECT_EQ(pc->PageCount, 2);
  EXPECT_EQ(pc->ActivePage, sheets[2]);
  EXPECT_EQ(sheets[2]->PageIndex, 1);
  // Moving the first page to index 1 pushes the other one down to index 0.
  sheets[0]->PageIndex = 1;
  EXPECT_EQ(pc->Pages[0], sheets[2]);
}

TEST_F(PageControlTest, OwnerDrawnTabsArePaintedInThePaintPassWithTheirRects) {
  pc->OwnerDraw = true;
  pc->ActivePage = sheets[1];
  struct Call {
    int tab;
    TRect rect;
    bool active;
  };
  std::vector<Call> calls;
  pc->OnDrawTab = [&](TCustomTabControl* control, int tab, const TRect& rect, bool active) {
    EXPECT_EQ(control, pc);
    calls.push_back({tab, rect, active});
    // Painting the active tab in another colour lets the pixel check below tell which call drew
    // which tab.
    control->Canvas->Brush->Color = active ? clRed : clBlue;
    control->Canvas->FillRect(rect);
  };
  EXPECT_TRUE(calls.empty());  // nothing paints outside the paint pass
  TBitmap* image = H()->PaintControl(pc);
  ASSERT_EQ(calls.size(), 3u);
  // Tabs start 2 px from the left and top edges and follow without gaps, each 80 by 22 as set in
  // SetUp.
  const TRect expected[] = {TRect(2, 2, 82, 24), TRect(82, 2, 162, 24), TRect(162, 2, 242, 24)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[i].tab, i);
    EXPECT_EQ(calls[i].rect, expected[i]);
    EXPECT_EQ(calls[i].rect, pc->TabRect(i));
    EXPECT_EQ(calls[i].active, i == 1);
    const TPoint c = Centre(expected[i]);
    EXPECT_EQ(image->Canvas->Pixels[c.x][c.y], i == 1 ? clRed : clBlue);
  }
}

TEST_F(PageControlTest, MultiLineWrapsTabsIntoRowsAndMovesThePages) {
  // Two tabs of 80 end at 162 and a third would end at 242, beyond the width of 180. Without
  // MultiLine it stays in the single row and runs past the edge.
  pc->Width = 180;
  EXPECT_EQ(pc->RowCount(), 1);
  EXPECT_EQ(pc->TabRect(2), TRect(162, 2, 242, 24));
  pc->MultiLine = true;
  EXPECT_EQ(pc->RowCount(), 2);
  EXPECT_EQ(pc->TabRect(2), TRect(2, 24, 82, 46));
  EXPECT_EQ(sheets[0]->Top, pc->DisplayRect().Top);
  // Two rows of 22 px plus 2 px above and below make 48, where the pages now begin.
  EXPECT_EQ(pc->DisplayRect().Top, 48);
  pc->TabPosition = tpBottom;
  EXPECT_EQ(pc->TabRect(0), TRect(2, 300 - 24, 82, 300 - 2));  // the first row at the outer edge
  // With the tabs at the bottom, rows are counted from the lower edge of the 300 px high control
  // upwards, so the second row lies above the first.
  EXPECT_EQ(pc->TabRect(2), TRect(2, 300 - 46, 82, 300 - 24));
  EXPECT_EQ(sheets[0]->BoundsRect().Bottom, 300 - 48);
}

TEST_F(PageControlTest, DefaultTabsMakeRoomForPicturesAndDrawThem) {
  TImageList images(16, 16);
  TBitmap picture;
  picture.SetSize(16, 16);
  picture.Canvas->Brush->Color = clRed;
  picture.Canvas->FillRect(TRect(0, 0, 16, 16));
  images.Add(&picture, nullptr);
  // Zero means that the size follows the content, replacing the fixed 80 by 22 from SetUp.
  pc->TabWidth = 0;
  pc->TabHeight = 0;
  pc->Images = &images;
  sheets[1]->ImageIndex = 0;
  const int text = pc->Canvas->TextWidth("Räume");
  EXPECT_EQ(pc->TabRect(2).Width(), text + 12);
  // The text has 12 px of padding, and a picture adds its 16 px and a gap of 3. The third sheet
  // has no picture and gets the padding alone.
  EXPECT_EQ(pc->TabRect(1).Width(), pc->Canvas->TextWidth("Schränke (3)") + 12 + 16 + 3);
  EXPECT_GE(pc->TabRect(0).Height(), 20);
  TBitmap* image = H()->PaintControl(pc);
  const TRect r = pc->TabRect(1);
  // Past 6 px of padding, 8 px more is the middle of the 16 px picture.
  EXPECT_EQ(image->Canvas->Pixels[r.Left + 6 + 8][r.Top + r.Height() / 2], clRed);
  EXPECT_NE(image->Canvas->Pixels[pc->TabRect(2).Left + 8][r.Top + r.Height() / 2], clRed);
  // The image list is a local that dies before the form does, so the control has to let go of it
  // first.
  pc->Images = nullptr;
}

// ---- tab control ---------------------------------------------------------------------------
TEST_F(ComCtrlsTest, TabControlSelectsTheFirstTabAndFiresEventsOnlyForTheUser) {
  auto* tc = Make<TTabControl>();
  tc->TabWidth = 60;
  form->Show();
  EXPECT_EQ(tc->TabIndex, -1);
  int changing = 0, changes = 0;
  tc->OnChanging = [&](TObject*, bool&) { ++changing; };
  tc->OnChange = [&](TObject*) { ++changes; };
  tc->Tabs->Add("Alle");
  tc->Tabs->Add("Server");
  tc->Tabs->Add("Clients");
  // The first tab added is selected by itself, without an event.
  EXPECT_EQ(tc->TabIndex, 0);
  tc->TabIndex = 2;
  tc->TabIndex = 7;  // no such tab: ignored
  EXPECT_EQ(tc->TabIndex, 2);
  EXPECT_EQ(changes + changing, 0);
  const TPoint p = Centre(tc->TabRect(1));
  ASSERT_TRUE(H()->Click(tc, p.x, p.y));
  EXPECT_EQ(tc->TabIndex, 1);
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changes, 1);
  tc->Tabs->Delete(2);
  // This removes the selected tab. The selection falls back to the one tab left, and to -1 once
  // the list is cleared.
  tc->Tabs->Delete(1);
  EXPECT_EQ(tc->TabIndex, 0);
  tc->Tabs->Clear();
  EXPECT_EQ(tc->TabIndex, -1);
}

// ---- status bar ----------------------------------------------------------------------------
class StatusBarTest : public ComCtrlsTest {
 protected:
  void SetUp() override {
    ComCtrlsTest::SetUp();
    sb = Make<TStatusBar>();
    // The panels begin at 0, 100 and 160; the tests below rely on these borders.
    for (int w : {100, 60, 40}) sb->Panels->Add()->Width = w;
    form->Show();
  }
  TStatusBar* sb = nullptr;
};

TEST_F(StatusBarTest, PanelTextsAreKeptExactly) {
  const String texts[] = {"1", "0", " ! ", "Verbindung: größer ", ""};
  for (const String& t : texts) {
    sb->Panels->Items[2]->Text = t;
    EXPECT_EQ(sb->Panels->Items[2]->Text(), t);
  }
  (*sb->Panels)[0]->Text = "DB";
  EXPECT_EQ(sb->Panels->Items[0]->Text, "DB");
  // Generation() must stay put when the text does not change and grow when it does, so setting the
  // same text again costs nothing.
  const unsigned before = sb->Generation();
  sb->Panels->Items[0]->Text = "DB";
  EXPECT_EQ(sb->Generation(), before);
  sb->Panels->Items[0]->Text = "Offline";
  EXPECT_GT(sb->Generation(), before);
}

TEST_F(StatusBarTest, PanelsAreLaidOutByWidthAndTheLastReachesTheRightEdge) {
  const int w = form->ClientWidth;
  ASSERT_EQ(sb->Width, w);  // aligned to the bottom of the form
  struct Case {
    int x;
    int panel;
  };
  // The last panel is set to 40 px but reaches to the right edge, so w - 1 still belongs to it,
  // while w is already outside.
  const Case cases[] = {{0, 0}, {99, 0}, {100, 1}, {159, 1}, {160, 2}, {w - 1, 2}, {w, -1}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(sb->IndexOfPanelAt(c.x), c.panel) << c.x;
  // Panel 1 covers 100 to 160; its drawing area is one pixel narrower on either side.
  EXPECT_EQ(sb->PanelRect(1), TRect(101, 3, 159, sb->Height - 1));
  EXPECT_EQ(sb->PanelRect(2).Right, w - 1);
  // The border moves the panels 2 px to the right: x = 101 now falls into panel 0, and the area of
  // panel 1 goes from 101 to 103.
  sb->BorderWidth = 2;
  EXPECT_EQ(sb->IndexOfPanelAt(1), -1);
  EXPECT_EQ(sb->IndexOfPanelAt(101), 0);
  EXPECT_EQ(sb->PanelRect(1), TRect(103, 5, 161, sb->Height - 3));
  // In simple mode no panel can be hit, although they are still in the list.
  sb->SimplePanel = true;
  EXPECT_EQ(sb->IndexOfPanelAt(10), -1);
}

TEST_F(StatusBarTest, OwnerDrawPanelsArePaintedInThePaintPass) {
  sb->Panels->Items[1]->Style = psOwnerDraw;
  std::vector<std::pair<TStatusPanel*, TRect>> calls;
  sb->OnDrawPanel = [&](TStatusBar* bar, TStatusPanel* panel, const TRect& rect) {
    EXPECT_EQ(bar, sb);
    calls.emplace_back(panel, rect);
    bar->Canvas->Brush->Color = clLime;
    bar->Canvas->FillRect(rect);
  };
  TBitmap* image = H()->PaintControl(sb);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, sb->Panels->Items[1]);
  EXPECT_EQ(calls[0].second, sb->PanelRect(1));
  // x = 130 is in the middle of panel 1 and x = 50 in panel 0, which keeps its default look.
  EXPECT_EQ(image->Canvas->Pixels[130][sb->Height / 2], clLime);
  EXPECT_NE(image->Canvas->Pixels[50][sb->Height / 2], clLime);
}

TEST_F(StatusBarTest, ClickHandlersFindThePanelUnderTheMouse) {
  std::vector<int> clicked;
  sb->OnClick = [&](TObject*) {
    // OnClick passes no position, so the handler has to ask which panel is under the pointer.
    TStatusPanel* p = sb->PanelUnderPointer();
    clicked.push_back(p ? p->Index() : -1);
  };
  sb->OnDblClick = sb->OnClick;
  ASSERT_TRUE(H()->Click(sb, 120, 5));
  ASSERT_TRUE(H()->Click(sb, 10, 5));
  // A double click runs OnClick for its first press and then OnDblClick. Both share one handler,
  // hence the two entries for panel 2.
  ASSERT_TRUE(H()->DblClick(sb, 300, 5));
  EXPECT_EQ(clicked, (std::vector<int>{1, 0, 2, 2}));
}

// ---- tool bar ------------------------------------------------------------------------------
class ToolBarTest : public ComCtrlsTest {
 protected:
  // The order of creation gives the positions 0 to 3, which the click log records. The two check
  // buttons stand next to each other and form one group.
  void SetUp() override {
    ComCtrlsTest::SetUp();
    tb = Make<TToolBar>();
    tb->ButtonWidth = 60;
    tb->ButtonHeight = 43;
    open = Button(tbsButton);
    sep = Button(tbsSeparator);
    left = Button(tbsCheck);
    right = Button(tbsCheck);
    left->Grouped = right->Grouped = true;
    form->Show();
  }
  TToolButton* Button(TToolButtonStyle style) {
    auto* b = new TToolButton(form.get());
    b->Parent = tb;
    b->Style = style;
    b->OnClick = [this, b](TObject* s) {
      EXPECT_EQ(s, b);
      clicks.push_back(b->Index());
    };
    return b;
  }
  TToolBar* tb = nullptr;
  TToolButton *open = nullptr, *sep = nullptr, *left = nullptr, *right = nullptr;
  std::vector<int> clicks;
};

TEST_F(ToolBarTest, ButtonsAreLaidOutLeftToRight) {
  ASSERT_EQ(tb->ButtonCount, 4);
  EXPECT_EQ(tb->Buttons[2], left);
  EXPECT_EQ(open->BoundsRect, TRect(0, 0, 60, 43));
  EXPECT_EQ(sep->BoundsRect, TRect(60, 0, 68, 43));
  EXPECT_EQ(left->Left, 68);
  EXPECT_EQ(right->Left, 128);
  // A hidden button takes no room, so the next one moves from 68 back to 60; the arrow width
  // further down is added to that 60 for the same reason.
  sep->Visible = false;
  EXPECT_EQ(left->Left, 60);
  open->Style = tbsDropDown;
  EXPECT_EQ(left->Left, 60 + TToolButton::DropDownArrowWidth);
}

TEST_F(ToolBarTest, ClickFromCodeRunsOnClickWithoutTogglingAUserClickToggles) {
  // Click() runs the handler but leaves Down alone; toggling belongs to the mouse path.
  left->Click();
  EXPECT_EQ(clicks, (std::vector<int>{2}));
  EXPECT_FALSE(left->Down);
  ASSERT_TRUE(H()->Click(left));
  EXPECT_TRUE(left->Down);
  ASSERT_TRUE(H()->Click(right));  // same group: the other one is released
  EXPECT_TRUE(right->Down);
  EXPECT_FALSE(left->Down);
  ASSERT_TRUE(H()->Click(right));  // a grouped button stays down without AllowAllUp
  EXPECT_TRUE(right->Down);
  right->AllowAllUp = true;
  ASSERT_TRUE(H()->Click(right));
  EXPECT_FALSE(right->Down);
  ASSERT_TRUE(H()->Click(sep));
  // One entry for the click from code, one for the user's click on left, and three for right,
  // which also reports the click that left it down. The separator adds none.
  EXPECT_EQ(clicks, (std::vector<int>{2, 2, 3, 3, 3}));
  left->Down = true;  // from code, also releases the group
  right->Down = true;
  EXPECT_FALSE(left->Down);
}

TEST_F(ToolBarTest, MenuItemAndDropDownMenu) {
  auto* item = new TMenuItem(form.get());
  item->Caption = "&Export";
  int itemClicks = 0;
  item->OnClick = [&](TObject*) { ++itemClicks; };
  // With the fixture's handler gone, a click ends in the menu item's OnClick, as the count shows.
  open->OnClick = nullptr;
  open->MenuItem = item;
  EXPECT_EQ(open->Caption, "&Export");
  open->Click();
  EXPECT_EQ(itemClicks, 1);

  auto* menu = new TPopupMenu(form.get());
  auto* choice = new TMenuItem(menu);
  choice->Caption = "Als CSV";
  menu->Items->Add(choice);
  int chosen = 0;
  choice->OnClick = [&](TObject*) { ++chosen; };
  open->Style = tbsDropDown;
  open->DropdownMenu = menu;
  // The choice is set up before the click, because the menu opens and closes while the click is
  // being handled; chosen is checked right after it.
  H()->ChoosePopup("Als CSV");
  ASSERT_TRUE(H()->Click(open, open->Width - 3, 10));  // the arrow
  EXPECT_EQ(chosen, 1);
  // The arrow part opens the menu without running the button's own action.
  EXPECT_EQ(itemClicks, 1);
  ASSERT_TRUE(H()->Click(open, 10, 10));  // the button part
  EXPECT_EQ(itemClicks, 2);
}

TEST_F(ToolBarTest, CustomDrawButtonSeesEachVisibleButtonWithItsState) {
  right->Enabled = false;
  left->Down = true;
  std::vector<std::pair<TToolButton*, TCustomDrawState>> seen;
  tb->OnCustomDrawButton = [&](TToolBar* sender, TToolButton* b, TCustomDrawState state, bool& def) {
    EXPECT_EQ(sender, tb);
    seen.emplace_back(b, state);
    if (b == open) {
      sender->Canvas->Brush->Color = clYellow;
      sender->Canvas->FillRect(b->BoundsRect);
      // Turns off the default drawing for this button, so the yellow stays visible for the pixel
      // check.
      def = false;
    }
  };
  sep->Visible = false;
  TBitmap* image = H()->PaintControl(tb);
  // Of the four buttons the hidden separator is not asked about.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, open);
  EXPECT_TRUE(seen[1].second.Contains(cdsChecked));
  EXPECT_TRUE(seen[2].second.Contains(cdsDisabled));
  EXPECT_FALSE(seen[0].second.Contains(cdsDisabled));
  EXPECT_EQ(image->Canvas->Pixels[30][20], clYellow);
  // The button's own Enabled is unchanged, but a disabled form makes it count as disabled too.
  form->Enabled = false;  // the window's state counts
  EXPECT_TRUE(tb->ButtonState(open).Contains(cdsDisabled));
}

TEST_F(ComCtrlsTest, CoolBarBandsPlaceTheirControls) {
  auto* cb = Make<TCoolBar>();
  // Without edges the height of the bar is just the sum of its rows, which keeps the numbers below
  // exact.
  cb->EdgeBorders = TEdgeBorders();
  cb->AutoSize = true;
  auto* tb = Make<TToolBar>(cb);
  TCoolBand* band = cb->Bands->Add();
  band->MinHeight = 47;
  band->Control = tb;
  EXPECT_EQ(cb->Height, 47);
  EXPECT_EQ(tb->BoundsRect, TRect(TCoolBar::GripWidth, 0, cb->Width, 47));
  TCoolBand* second = cb->Bands->Add();
  second->MinHeight = 20;
  EXPECT_EQ(cb->Height, 67);
  EXPECT_EQ(cb->BandRect(1), TRect(0, 47, cb->Width, 67));
  second->Break = false;  // shares the first row
  // In a shared row the taller band decides: 47 instead of 47 + 20.
  EXPECT_EQ(cb->Height, 47);
}

// ---- progress, track and scroll bars -------------------------------------------------------
TEST_F(ComCtrlsTest, ProgressBarClampsAndStepsAround) {
  auto* pb = Make<TProgressBar>();
  struct Case {
    int set;
    int expect;
  };
  for (const Case& c : {Case{50, 50}, Case{-5, 0}, Case{150, 100}, Case{100, 100}}) {
    pb->Position = c.set;
    EXPECT_EQ(pb->Position, c.expect) << c.set;
  }
  pb->Position = 85;
  pb->StepIt();
  EXPECT_EQ(pb->Position, 95);
  // 95 + 10 is 105, and the 5 beyond the maximum becomes the new position. StepBy does not wrap: 5
  // + 200 stops at 100.
  pb->StepIt();  // past Max it starts again from the beginning
  EXPECT_EQ(pb->Position, 5);
  pb->StepBy(200);
  EXPECT_EQ(pb->Position, 100);
  // A refused Max leaves the old one in place; a valid lower Max pulls the position down with it.
  EXPECT_THROW(pb->Max = -1, EInvalidOperation);
  EXPECT_EQ(pb->Max, 100);
  pb->Max = 10;
  EXPECT_EQ(pb->Position, 10);
}

TEST_F(ComCtrlsTest, TrackBarPositionFromCodeFiresOnChange) {
  auto* tr = Make<TTrackBar>();
  tr->Max = 50;
  tr->Min = 5;
  std::vector<int> seen;
  tr->OnChange = [&](TObject* s) {
    EXPECT_EQ(s, tr);
    seen.push_back(tr->Position);
  };
  EXPECT_EQ(tr->Position, 5);  // moved into the new range before the handler was set
  tr->Position = 20;
  tr->Position = 20;  // unchanged: no event
  tr->Position = 99;  // kept within Max
  tr->Max = 30;       // the range moves the position
  // The second 20 is missing because nothing changed; 99 arrives as 50, and lowering Max to 30
  // reports the move it causes.
  EXPECT_EQ(seen, (std::vector<int>{20, 50, 30}));
  form->Show();
  seen.clear();
  tr->PageSize = 5;
  H()->PressKey(tr, VK_LEFT);
  H()->PressKey(tr, VK_PRIOR);
  H()->PressKey(tr, VK_END);
  // From 30 the left key goes down by 1, the page key by 5 more to 24, and End goes to Max.
  EXPECT_EQ(seen, (std::vector<int>{29, 24, 30}));
}

TEST_F(ComCtrlsTest, ScrollBarUserScrollRunsOnScrollThenOnChange) {
  auto* sb = Make<TScrollBar>();
  sb->SetBounds(0, 0, 200, 17);
  sb->LargeChange = 25;
  std::vector<String> log;
  sb->OnChange = [&](TObject*) { log.push_back("change " + std::to_string(sb->Position())); };
  sb->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
    log.push_back("scroll " + std::to_string(code) + " " + std::to_string(pos));
    // OnScroll runs before the position is set, so the 40 written here replaces the 12 + 25 = 37
    // that was proposed.
    if (code == scPageDown) pos = 40;  // a handler may change where it goes
  };
  sb->Position = 10;  // from code: OnChange, no OnScroll
  form->Show();
  H()->PressKey(sb, VK_RIGHT);
  H()->Click(sb, 190, 8);  // the right arrow button
  H()->Click(sb, 150, 8);  // the page area right of the thumb
  // The numbers are the scroll code and the proposed position. A user action gives OnScroll, then
  // OnChange, then a closing OnScroll with code 8; the arrow key and the arrow button report the
  // same code.
  EXPECT_EQ(log, (std::vector<String>{"change 10", "scroll 1 11", "change 11", "scroll 8 11", "scroll 1 12",
                                      "change 12", "scroll 8 12", "scroll 3 37", "change 40", "scroll 8 40"}));
  // The minimum of 10 lies above the maximum of 5, which is refused.
  EXPECT_THROW(sb->SetParams(0, 10, 5), EInvalidOperation);
}

TEST_F(ComCtrlsTest, ScrollBarThumbDragTracksAndEndsWithPosition) {
  auto* sb = Make<TScrollBar>();
  sb->SetBounds(0, 0, 217, 17);  // arrows 17 px, track 183 px, thumb 17 px: 166 px for 0..100
  form->Show();
  std::vector<TScrollCode> codes;
  sb->OnScroll = [&](TObject*, TScrollCode code, int&) { codes.push_back(code); };
  const TRect thumb = sb->ThumbRect();
  EXPECT_EQ(thumb, TRect(17, 0, 34, 17));
  H()->MouseDown(sb, mbLeft, TShiftState{ssLeft}, 20, 8);
  // The pointer moves 83 of the 166 px of travel, half of 0..100, hence 50. The distance counts
  // from where the thumb was grabbed, not from its edge.
  H()->MouseMove(sb, TShiftState{ssLeft}, 20 + 83, 8);
  H()->MouseUp(sb, mbLeft, {}, 20 + 83, 8);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scTrack, scPosition, scEndScroll}));
  EXPECT_EQ(sb->Position, 50);
}

// ---- up-down -------------------------------------------------------------------------------
TEST_F(ComCtrlsTest, UpDownAssociateFollowsPositionAndUserClicksStep) {
  auto* edit = Make<TEdit>();
  edit->SetBounds(10, 10, 80, 21);
  auto* ud = Make<TUpDown>();
  ud->Max = 5000;
  ud->Increment = 10;
  // The up-down takes its place out of the edit's 80 px, sits at its right edge and writes its
  // position into the text at once.
  ud->Associate = edit;
  EXPECT_EQ(edit->Width, 80 - ud->Width);
  EXPECT_EQ(ud->Left, 10 + edit->Width);
  EXPECT_EQ(edit->Text, "0");
  ud->Position = 1234;
  EXPECT_EQ(edit->Text, "1.234");
  ud->Thousands = false;
  EXPECT_EQ(edit->Text, "1234");

  std::vector<TUDBtnType> clicks;
  ud->OnClick = [&](TObject*, TUDBtnType b) { clicks.push_back(b); };
  bool allow = true;
  ud->OnChanging = [&](TObject*, bool& a) { a = allow; };
  form->Show();
  H()->Click(ud, 5, 2);  // upper half
  EXPECT_EQ(ud->Position, 1244);
  H()->Click(ud, 5, ud->Height - 2);
  EXPECT_EQ(ud->Position, 1234);
  edit->Text = "4995";  // typed by the user: the next step starts there
  // 4995 + 10 would be 5005, so the step stops at Max.
  H()->Click(ud, 5, 2);
  EXPECT_EQ(ud->Position, 5000);
  EXPECT_EQ(edit->Text, "5000");
  allow = false;
  H()->Click(ud, 5, ud->Height - 2);
  EXPECT_EQ(ud->Position, 5000);
  ud->Position = 7;  // code asks OnChanging too
  EXPECT_EQ(ud->Position, 5000);
  allow = true;
  ud->Wrap = true;
  // With Wrap a step beyond 5000 goes on at 0 instead of stopping.
  H()->Click(ud, 5, 2);
  EXPECT_EQ(ud->Position, 0);
  // The fourth entry is the refused click: OnClick reports the button pressed even when the
  // position stays.
  EXPECT_EQ(clicks, (std::vector<TUDBtnType>{btNext, btPrev, btNext, btPrev, btNext}));
}

// ---- month calendar ------------------------------------------------------------------------
TEST_F(ComCtrlsTest, MonthCalendarDateClicksAndTitleClicks) {
  auto* cal = Make<TMonthCalendar>();
  cal->SetBounds(20, 20, 210, 160);
  cal->Date = EncodeDate(2026, 12, 16);
  cal->MinDate = EncodeDate(2010, 1, 1);
  form->Show();
  std::vector<std::pair<TDateTime, int>> clicks;  // date and pointer height at each click
  cal->OnClick = [&](TObject*) {
    int x, y;
    // The event carries no position, so a handler tells the title from the days by the height of
    // the pointer.
    H()->GetCursorPos(x, y);
    clicks.emplace_back(cal->Date(), cal->ScreenToClient(TPoint(x, y)).y);
  };
  EXPECT_EQ(cal->FirstShownDay(), EncodeDate(2026, 11, 30));  // the Monday before the 1st
  // A date clicked from code must also leave the pointer over the days, or the handler would take
  // it for a title click.
  cal->DateClicked(EncodeDate(2026, 12, 24));
  const TPoint day = Centre(cal->DayRect(EncodeDate(2026, 12, 3)));
  H()->Click(cal, day.x, day.y);
  H()->Click(cal, 100, 5);  // the month title
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[0].first, EncodeDate(2026, 12, 24));
  EXPECT_GE(clicks[0].second, TMonthCalendar::TitleHeight);
  EXPECT_EQ(clicks[1].first, EncodeDate(2026, 12, 3));
  // The title click runs OnClick but keeps the date, so the 3rd is reported a second time.
  EXPECT_EQ(clicks[2].first, EncodeDate(2026, 12, 3));
  EXPECT_LT(clicks[2].second, TMonthCalendar::TitleHeight);
  EXPECT_THROW(cal->Date = EncodeDate(2009, 5, 1), ECommonCalendarError);
}

}  // namespace
