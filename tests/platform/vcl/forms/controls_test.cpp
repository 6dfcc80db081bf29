// Behaviour of single controls: memo lines, radio groups, speed buttons, edit selection, clipboard,
// inherited colours and fonts, wheel and context popup, screen and pointer facts.
#include <memory>

#include "headless_fixture.h"

namespace {

class ControlsTest : public HeadlessTest {
 protected:
  // The base set-up has to run before the first form is made. The form has no owner, so the
  // unique_ptr alone frees it.
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
  }
  // Makes the form both owner and parent of the new control. The pointer returned is borrowed: the
  // form frees the control, so tests do not delete it.
  template <class T>
  T* Add() {
    auto* c = new T(form.get());
    c->Parent = form.get();
    return c;
  }
  std::unique_ptr<TForm> form;
};

TEST_F(ControlsTest, MemoLinesAreAViewOfItsTextAndEveryChangeFiresOnChange) {
  auto* m = Add<TMemo>();
  int changes = 0;
  m->OnChange = [&](TObject*) { ++changes; };
  m->Lines->Add("Zeile 1");
  m->Lines->Add("Zeile 2");
  EXPECT_EQ(m->Text(), "Zeile 1\r\nZeile 2\r\n");
  // Add ends each line with a break, the last one too: 7 + 2 + 7 + 2 = 18 characters. Text
  // assigned as a whole keeps its own ending, which is why "a\r\nb" gains no trailing break below.
  EXPECT_EQ(m->GetTextLen(), 18);
  m->Text = "a\r\nb";
  EXPECT_EQ(m->Lines->Count(), 2);
  EXPECT_EQ(m->Lines->Strings[1], "b");
  m->Lines->Strings[0] = "x";
  EXPECT_EQ(m->Text(), "x\r\nb");
  m->Lines->Clear();
  EXPECT_EQ(m->Text(), "");
  // Two Adds, the Text assignment, the replaced line and Clear make five, one event per change.
  EXPECT_EQ(changes, 5);
  m->Text = "eins\r\nzwei\r\ndrei";
  m->SelStart = 7;
  EXPECT_EQ(m->LineFromChar(), 1);
  EXPECT_EQ(m->LineIndex(2), 12);
  EXPECT_EQ(m->CaretPos(), TPoint(1, 1));
  m->ScrollCaret();
  EXPECT_EQ(m->ScrollCaretRequests(), 1u);
}

TEST_F(ControlsTest, MemoTakesReturnAsALineBreakWhileTheFormKeepsItsDefaultButton) {
  auto* m = Add<TMemo>();
  auto* ok = Add<TButton>();
  ok->Default = true;
  int clicks = 0;
  ok->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  // The return inside the text becomes a line break in the memo and does not reach the default
  // button, although the form has one.
  H()->Type(m, "a\rb");
  EXPECT_EQ(m->Lines->Count(), 2);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(m->Modified);
}

TEST_F(ControlsTest, RadioGroupItemIndexFromCodeFiresOnClickAndFollowsItems) {
  auto* g = Add<TRadioGroup>();
  g->Items->Add("Kabel");
  g->Items->Add("Patch");
  g->Items->Add("Port");
  std::vector<int> clicks;
  g->OnClick = [&](TObject*) { clicks.push_back(g->ItemIndex); };
  g->ItemIndex = 2;
  g->ItemIndex = 2;
  g->ItemIndex = 9;  // clamped to the last item: no change
  // Removing the selected last item moves the index from 2 to 1 without OnClick, so 1 is missing
  // from the expected clicks.
  g->Items->Delete(2);
  EXPECT_EQ(g->ItemIndex(), 1);
  g->ClickItem(0);
  EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
}

TEST_F(ControlsTest, SpeedButtonsOfAGroupReleaseEachOther) {
  auto* a = Add<TSpeedButton>();
  auto* b = Add<TSpeedButton>();
  auto* plain = Add<TSpeedButton>();
  // The two share a group by having the same non-zero index; plain keeps its default and does not
  // stay down when clicked.
  a->GroupIndex = b->GroupIndex = 1;
  form->Show();
  int clicks = 0;
  for (TSpeedButton* s : {a, b, plain}) s->OnClick = [&](TObject*) { ++clicks; };
  H()->Click(a);
  H()->Click(b);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  H()->Click(b);  // without AllowAllUp the last one stays down
  EXPECT_TRUE(b->Down());
  // With AllowAllUp a click on the button that is down releases it, so the group may end with none
  // down.
  b->AllowAllUp = a->AllowAllUp = true;
  H()->Click(b);
  EXPECT_FALSE(b->Down());
  H()->Click(plain);
  EXPECT_FALSE(plain->Down());
  // One click on a, three on b and one on plain. A click that leaves the button's state as it was
  // still fires OnClick.
  EXPECT_EQ(clicks, 5);
}

TEST_F(ControlsTest, EditSelectionAndClipboard) {
  auto* e = Add<TEdit>();
  e->Text = "Switch 01";
  // Positions count from 0: "Switch " fills 0 to 6, so 7 with length 2 selects "01".
  e->SelStart = 7;
  e->SelLength = 2;
  EXPECT_EQ(e->SelText(), "01");
  e->CopyToClipboard();
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), "01");
  e->SelText = "02";
  EXPECT_EQ(e->Text(), "Switch 02");
  e->SelectAll();
  EXPECT_EQ(e->SelLength(), 9);
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
  form->Show();
  // Home drops the selection left by SelectAll and puts the caret at 0, so Delete takes just the
  // "S". With the selection still in place the whole text would go.
  H()->PressKey(e, VK_HOME);
  H()->PressKey(e, VK_DELETE);
  EXPECT_EQ(e->Text(), "witch 02");
}

TEST_F(ControlsTest, ColourAndFontComeFromTheParent) {
  auto* panel = Add<TPanel>();
  form->Font->Name = "Tahoma";
  form->Font->Size = 8;
  auto* lbl = new TLabel(form.get());
  lbl->Parent = panel;  // a label shows its parent's colour
  panel->Color = clYellow;
  EXPECT_EQ(lbl->Color(), clYellow);
  // A colour of its own unties the label from the panel: the assignment turns ParentColor off by
  // itself.
  lbl->Color = clRed;
  EXPECT_FALSE(lbl->ParentColor);
  // Created and parented after the form's font was set, it must still pick that font up.
  auto* late = new TLabel(form.get());
  late->Parent = form.get();
  EXPECT_EQ(late->Font->Name, "Tahoma");
  EXPECT_EQ(late->Font->Size(), 8);
}

TEST_F(ControlsTest, BitBtnKindsSetCaptionResultAndRole) {
  auto* ok = Add<TBitBtn>();
  ok->Kind = bkOK;
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_EQ(ok->ModalResult, mrOk);
  EXPECT_TRUE(ok->Default());
  auto* close = Add<TBitBtn>();
  close->Kind = bkClose;
  form->Show();
  // The click closes a form that was shown without ShowModal, which hides it.
  H()->Click(close);
  EXPECT_FALSE(form->Visible());
}

TEST_F(ControlsTest, WheelGoesUpTheParentsUntilHandledAndContextPopupCanSuppressTheMenu) {
  auto* panel = Add<TPanel>();
  auto* img = new TImage(form.get());
  img->Parent = panel;
  form->Show();
  std::vector<String> log;
  img->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& Handled) {
    log.push_back("down");
    // Leaving Handled false lets the wheel message go on to the parent. The panel gets the same
    // delta of -120 through its general wheel event, after the image's event for the downward
    // direction.
    Handled = false;
  };
  panel->OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
    log.push_back("panel " + std::to_string(Delta));
    Handled = true;
  };
  H()->MouseWheel(img, -120);
  EXPECT_EQ(log, (std::vector<String>{"down", "panel -120"}));

  auto* popup = new TPopupMenu(form.get());
  popup->Items->Add(new TMenuItem(form.get()));
  panel->PopupMenu = popup;
  bool handled = true;
  // The lambda reads the local by reference, so changing handled below switches its answer between
  // the two clicks.
  img->OnContextPopup = [&](TObject*, TPoint, bool& Handled) { Handled = handled; };
  H()->RightClick(img);
  EXPECT_TRUE(H()->Popups.empty());
  handled = false;
  H()->RightClick(img);
  EXPECT_EQ(H()->Popups.size(), 1u);
  // The image has no menu of its own and uses the panel's, yet PopupComponent names the control
  // that was clicked.
  EXPECT_EQ(popup->PopupComponent, img);
}

// A screen backend learns of every visible change, and only of those.
class CountingBackend : public vcl::HeadlessBackend {
 public:
  int changes = 0;
  void ControlChanged(TControl*) override { ++changes; }
};

TEST_F(ControlsTest, VisibleChangesMoveTheChangeMarkAndReachTheBackend) {
  CountingBackend backend;
  vcl::SetBackend(&backend);
  auto* lbl = Add<TLabel>();
  lbl->AutoSize = false;
  // Both baselines are taken after the set-up, because adding the label and turning AutoSize off
  // may count as changes too.
  unsigned g = lbl->Generation();
  int before = backend.changes;
  lbl->Caption = "Schrank 1";
  lbl->Caption = "Schrank 1";
  lbl->Tag = 5;  // plain state: no change mark
  lbl->Visible = false;
  lbl->Enabled = false;
  lbl->Hint = "Hinweis";
  // The backend is a local, while the fixture's form lives on past the test body. It must be taken
  // out here, or later changes would reach a dead object.
  vcl::SetBackend(nullptr);
  // Caption once (the repeat changes nothing), Visible, Enabled and Hint. The last two still count
  // although the label is hidden by then.
  EXPECT_EQ(lbl->Generation() - g, 4u);
  EXPECT_EQ(backend.changes - before, 4);
}

// OnMouseLeave runs when the pointer leaves a control that takes input; the handler reads where
// the pointer went. A hidden or disabled control gets no leave.
TEST_F(ControlsTest, OnMouseLeaveRunsWithThePointerWhereItWent) {
  auto* panel = Add<TPanel>();
  panel->SetBounds(10, 10, 100, 50);
  std::vector<TPoint> gegangen;
  panel->OnMouseLeave = [&](TObject* s) {
    EXPECT_EQ(s, panel);
    gegangen.push_back(panel->ScreenToClient(Mouse->CursorPos));
  };
  form->Show();
  // The panel is 100 wide, so client x 120 lies 20 beyond its right edge. The handler converts the
  // screen position back and must get the same point.
  EXPECT_TRUE(H()->MouseLeave(panel, panel->ClientToScreen(TPoint(120, 5))));
  ASSERT_EQ(gegangen.size(), 1u);
  EXPECT_EQ(gegangen[0].x, 120);
  EXPECT_EQ(gegangen[0].y, 5);
  panel->Enabled = false;
  EXPECT_FALSE(H()->MouseLeave(panel, TPoint(0, 0)));
  // Enabled again before it is hidden, so that the next refusal can come from Visible alone.
  panel->Enabled = true;
  panel->Visible = false;
  EXPECT_FALSE(H()->MouseLeave(panel, TPoint(0, 0)));
  EXPECT_EQ(gegangen.size(), 1u);
}

TEST_F(ControlsTest, AHintChangedInOnMouseMoveIsShownAtOnce) {
  auto* panel = Add<TPanel>();
  panel->SetBounds(0, 0, 200, 100);
  auto* img = new TImage(form.get());
  img->Parent = panel;
  img->SetBounds(10, 10, 50, 50);
  auto* plain = new TLabel(form.get());
  plain->Parent = panel;
  plain->SetBounds(100, 10, 50, 20);
  plain->Hint = "ohne ShowHint";
  img->ShowHint = true;
  img->OnMouseMove = [&](TObject*, TShiftState, int X, int) {
    // The part before the bar is what the hint window shows: "Port 1|Kabel 7" appears as "Port 1".
    img->Hint = X < 25 ? "Port 1|Kabel 7" : "Port 2";
    Application->ActivateHint(Mouse->CursorPos);
  };
  form->Show();
  H()->MouseMove(img, {}, 5, 5);
  H()->MouseMove(img, {}, 40, 5);
  // The label has a hint text but its parent does not show hints yet, so nothing is added to the
  // list.
  H()->MouseMove(plain, {}, 5, 5);
  EXPECT_EQ(H()->Hints, (std::vector<String>{"Port 1", "Port 2"}));
  panel->ShowHint = true;  // children that follow their parent show hints now
  // The pointer still rests on plain from the last move; no new move is needed for the hint to
  // appear.
  Application->ActivateHint(Mouse->CursorPos);
  EXPECT_EQ(H()->Hints.back(), "ohne ShowHint");
}

TEST_F(ControlsTest, ScreenPointerAndWindowState) {
  Screen->Cursor = crHourGlass;
  Screen->Cursor = crDefault;
  EXPECT_EQ(H()->ScreenCursors, (std::vector<TCursor>{crHourGlass, crDefault}));
  // A test that ends with the hourglass up leaves the next one the normal pointer.
  Screen->Cursor = crHourGlass;
  // Reset puts the cursor back and also empties the record of cursor changes.
  H()->Reset();
  EXPECT_EQ(Screen->Cursor, crDefault);
  EXPECT_TRUE(H()->ScreenCursors.empty());
  EXPECT_EQ(Screen->Width(), 1920);
  Mouse->CursorPos = TPoint(300, 400);
  TPoint p;
  GetCursorPos(&p);
  EXPECT_EQ(p, TPoint(300, 400));
  auto* b = Add<TButton>();
  b->SetBounds(10, 20, 75, 25);
  form->SetBounds(100, 50, 400, 300);
  // The client area starts 8 right of and 31 below the form's corner, then the button's own
  // position is added: (118, 101).
  EXPECT_EQ(b->ClientToScreen(TPoint(0, 0)), TPoint(100 + 8 + 10, 50 + 31 + 20));
  form->Show();
  H()->Click(b, 5, 5);  // the user's pointer moves, the program's record does not grow
  GetCursorPos(&p);
  // The click at (5, 5) inside the button, from its origin at (118, 101).
  EXPECT_EQ(p, TPoint(123, 106));
  EXPECT_EQ(H()->PointerMoves, (std::vector<TPoint>{TPoint(300, 400)}));
  form->WindowState = wsMaximized;
  EXPECT_EQ(form->Width(), 1920);
  // Going back to normal restores the bounds held before maximising: right is 100 + 400, bottom 50
  // + 300.
  form->WindowState = wsNormal;
  EXPECT_EQ(form->BoundsRect(), TRect(100, 50, 500, 350));
}

}  // namespace
