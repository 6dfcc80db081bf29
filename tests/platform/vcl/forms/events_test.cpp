// Event semantics the handlers rely on: which assignments fire events, timers, popups, keys.
#include <memory>
#include <utility>
#include <vector>

#include "headless_fixture.h"

namespace {

// Supplies a form that is not shown yet. Tests that send user input call Show first, since an
// unshown form refuses it; MenuTest builds on this fixture.
class EventsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
  }
  std::unique_ptr<TForm> form;
};

TEST_F(EventsTest, CheckBoxStateFromCodeFiresOnClickOnlyOnChange) {
  struct Case {
    TCheckBoxState from;
    TCheckBoxState to;
    int clicks;
  };
  const Case cases[] = {{cbUnchecked, cbChecked, 1},
                        {cbChecked, cbChecked, 0},
                        {cbChecked, cbUnchecked, 1},
                        {cbUnchecked, cbGrayed, 1},
                        {cbGrayed, cbGrayed, 0}};
  for (const Case& c : cases) {
    auto* cb = new TCheckBox(form.get());
    cb->Parent = form.get();
    // The starting state is set before OnClick is attached, so reaching it is not counted.
    cb->State = c.from;
    int clicks = 0;
    cb->OnClick = [&](TObject* s) {
      EXPECT_EQ(s, cb);
      ++clicks;
    };
    cb->State = c.to;
    EXPECT_EQ(clicks, c.clicks) << c.from << "->" << c.to;
  }
}

TEST_F(EventsTest, CheckBoxUserClickTogglesThroughGrayedAndFiresOnce) {
  auto* cb = new TCheckBox(form.get());
  cb->Parent = form.get();
  cb->AllowGrayed = true;
  form->Show();
  std::vector<TCheckBoxState> seen;
  // The handler reads the state after the change, so the list holds the new states: unchecked goes
  // to grayed, then checked, then unchecked again.
  cb->OnClick = [&](TObject*) { seen.push_back(cb->State); };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(H()->Click(cb));
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
  cb->Checked = true;  // from code, as the setup's choice step does
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(EventsTest, RadioButtonCheckedFromCodeUnchecksSiblingsOnlyInItsParent) {
  auto* box = new TGroupBox(form.get());
  box->Parent = form.get();
  auto* a = new TRadioButton(form.get());
  auto* b = new TRadioButton(form.get());
  auto* other = new TRadioButton(form.get());
  a->Parent = box;
  b->Parent = box;
  other->Parent = form.get();
  // Checked before the handlers are attached, so this does not show up in clicks.
  other->Checked = true;
  std::vector<TObject*> clicks;
  for (TRadioButton* r : {a, b, other}) r->OnClick = [&](TObject* s) { clicks.push_back(s); };

  a->Checked = true;
  // Checking b unchecks a, its sibling in the group box, without an OnClick for a. The button
  // directly on the form has another parent and keeps its mark.
  b->Checked = true;
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());
  b->Checked = false;  // unchecking fires nothing
  EXPECT_EQ(clicks, (std::vector<TObject*>{a, b}));
}

TEST_F(EventsTest, EditTextFromCodeFiresOnChangeOnlyWhenDifferent) {
  auto* ed = new TEdit(form.get());
  ed->Parent = form.get();
  int changes = 0;
  ed->OnChange = [&](TObject*) { ++changes; };
  ed->Text = "abc";
  ed->Text = "abc";
  ed->Text = "";
  // From empty to "abc" is one change and back to empty the second; the repeated "abc" fires
  // nothing. None of it sets Modified, which typing does.
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(ed->Modified);
}

TEST_F(EventsTest, TypingRespectsMaxLengthReadOnlyAndCharCaseButCodeDoesNot) {
  auto* ed = new TEdit(form.get());
  ed->Parent = form.get();
  ed->MaxLength = 3;
  ed->CharCase = ecUpperCase;
  form->Show();
  int changes = 0;
  ed->OnChange = [&](TObject*) { ++changes; };
  ASSERT_TRUE(H()->Type(ed, "abäde"));
  EXPECT_EQ(ed->Text(), "ABÄ");
  // The three characters that fit fire one change each; "d" and "e" are refused at the limit
  // without an event.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(ed->Modified);
  // From code MaxLength does not hold, so 11 characters go into a field of 3. CharCase does still
  // apply: the text arrives in upper case.
  ed->Text = "langer text";
  EXPECT_EQ(ed->Text(), "LANGER TEXT");
  ed->ReadOnly = true;
  H()->Type(ed, "x");
  EXPECT_EQ(ed->Text(), "LANGER TEXT");
}

TEST_F(EventsTest, OnKeyPressCanReplaceOrSwallowTheKey) {
  auto* ed = new TEdit(form.get());
  ed->Parent = form.get();
  form->Show();
  // Key is a reference, and what the handler leaves in it is what the edit receives; 0 drops the
  // key. The blank turns into "_", the two quote characters vanish, and a, b and c pass unchanged.
  ed->OnKeyPress = [](TObject*, char& Key) {
    if (Key == ' ') Key = '_';
    if (Key == '\'' || Key == '\x92') Key = 0;
  };
  ASSERT_TRUE(H()->Type(ed, "a b'c\x92"));
  EXPECT_EQ(ed->Text(), "a_bc");
}

TEST_F(EventsTest, KeyPreviewGivesTheFormTheKeyFirstAndKeyZeroStopsIt) {
  auto* ed = new TEdit(form.get());
  ed->Parent = form.get();
  form->Show();
  std::vector<String> order;
  form->OnKeyDown = [&](TObject* s, WORD& Key, TShiftState) {
    EXPECT_EQ(s, form.get());
    order.push_back("form");
    if (Key == VK_F5) Key = 0;
  };
  ed->OnKeyDown = [&](TObject*, WORD&, TShiftState) { order.push_back("edit"); };
  H()->KeyDown(ed, VK_F2);
  EXPECT_EQ(order, (std::vector<String>{"edit"}));  // KeyPreview off
  form->KeyPreview = true;
  order.clear();
  H()->KeyDown(ed, VK_F2);
  // F2 passes the form and reaches the edit. F5 is set to 0 by the form's handler, so the edit
  // never hears of it: "form", "edit", "form".
  H()->KeyDown(ed, VK_F5);
  EXPECT_EQ(order, (std::vector<String>{"form", "edit", "form"}));
}

TEST_F(EventsTest, EnterAndEscapeGoToTheButtonsHoldingTheRoleAtThatMoment) {
  auto* ed = new TEdit(form.get());
  auto* ok = new TButton(form.get());
  auto* other = new TButton(form.get());
  auto* cancel = new TButton(form.get());
  for (TWinControl* c : std::initializer_list<TWinControl*>{ed, ok, other, cancel}) c->Parent = form.get();
  ok->Default = true;
  cancel->Cancel = true;
  form->Show();
  std::vector<TObject*> clicks;
  for (TButton* b : {ok, other, cancel}) b->OnClick = [&](TObject* s) { clicks.push_back(s); };
  bool edit_saw_return = false;
  // Once true, the flag stays true, so one Return seen during the first three key presses would
  // fail the check below.
  ed->OnKeyDown = [&](TObject*, WORD& Key, TShiftState) { edit_saw_return |= Key == VK_RETURN; };

  H()->PressKey(ed, VK_RETURN);
  // The role is looked up when the key is pressed, not when the form is shown, so the second
  // Return goes to other instead of ok.
  ok->Default = false;
  other->Default = true;  // switched at run time
  H()->PressKey(ed, VK_RETURN);
  H()->PressKey(ed, VK_ESCAPE);
  EXPECT_EQ(clicks, (std::vector<TObject*>{ok, other, cancel}));
  EXPECT_FALSE(edit_saw_return);

  other->Default = false;  // no default button: the edit gets the key
  H()->PressKey(ed, VK_RETURN);
  EXPECT_TRUE(edit_saw_return);
}

TEST_F(EventsTest, AltWithAnAcceleratorLetterActsOnTheCaptionsControl) {
  auto* ed = new TEdit(form.get());
  auto* quit = new TButton(form.get());
  auto* chk = new TCheckBox(form.get());
  auto* lbl = new TLabel(form.get());
  auto* target = new TEdit(form.get());
  for (TControl* c : std::initializer_list<TControl*>{ed, quit, chk, lbl, target}) c->Parent = form.get();
  quit->Caption = "&Beenden";
  chk->Caption = "&Alle";
  lbl->Caption = "Na&me:";
  // A label cannot take the focus itself, so its accelerator passes it on to this control.
  lbl->FocusControl = target;
  form->Show();
  int quits = 0;
  quit->OnClick = [&](TObject*) { ++quits; };
  // The key is sent to the edit, but with Alt the form looks for the letter marked in a caption: a
  // button is clicked, a check box is toggled.
  H()->PressKey(ed, 'B', TShiftState{ssAlt});
  H()->PressKey(ed, 'A', TShiftState{ssAlt});
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(chk->Checked());
  H()->PressKey(chk, 'M', TShiftState{ssAlt});
  EXPECT_TRUE(target->Focused());
  // 'B' is a key code here and not a character; without Shift it types a small "b".
  H()->PressKey(target, 'B');  // without Alt it is typed
  EXPECT_EQ(target->Text(), "b");
  EXPECT_EQ(quits, 1);
}

TEST_F(EventsTest, ClickRunsOnClickAndButtonModalResultReachesTheForm) {
  auto* b = new TButton(form.get());
  b->Parent = form.get();
  b->ModalResult = mrOk;
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  // Calling the control's own Click works on a form that was never shown, unlike the simulated
  // user click, which is refused there.
  b->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->ModalResult, mrOk);
}

TEST_F(EventsTest, DisabledControlOrFormRefusesInput) {
  auto* panel = new TPanel(form.get());
  panel->Parent = form.get();
  auto* b = new TButton(form.get());
  b->Parent = panel;
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_FALSE(H()->Click(b));  // form not shown
  form->Show();
  // The button itself stays enabled throughout; a disabled parent or form is enough to block it.
  panel->Enabled = false;
  EXPECT_FALSE(H()->Click(b));
  panel->Enabled = true;
  form->Enabled = false;
  EXPECT_FALSE(H()->Click(b));
  form->Enabled = true;
  EXPECT_TRUE(H()->Click(b));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, TabMovesFocusInTabOrderWithEnterAndExit) {
  auto* a = new TEdit(form.get());
  auto* b = new TEdit(form.get());
  auto* c = new TEdit(form.get());
  for (TEdit* e : {a, b, c}) e->Parent = form.get();
  // Moving c to the front pushes a and b back by one.
  c->TabOrder = 0;  // c, a, b
  b->Enabled = false;
  std::vector<String> log;
  for (TEdit* e : {a, b, c}) {
    // e is copied because the loop variable is gone when the handler runs; log is a reference to
    // the test's local. The name is read at the time of the event, so naming the edits further
    // down is early enough, as long as it happens before Show.
    e->OnEnter = [&log, e](TObject*) { log.push_back("enter " + e->Name()); };
    e->OnExit = [&log, e](TObject*) { log.push_back("exit " + e->Name()); };
  }
  a->Name = "a";
  b->Name = "b";
  c->Name = "c";
  form->Show();  // the first control in tab order takes the focus
  EXPECT_TRUE(c->Focused());
  H()->PressKey(c, VK_TAB);
  H()->PressKey(a, VK_TAB);  // b is disabled: back to c
  EXPECT_EQ(log, (std::vector<String>{"enter c", "exit c", "enter a", "exit a", "enter c"}));
}

// ---- timers -------------------------------------------------------------------------------------

class TimerTest : public HeadlessTest {
 protected:
  // Times of the ticks, counted from start. Declared before owner, so it is destroyed after it and
  // outlives the timers whose handlers write here.
  std::vector<int64_t> ticks;
  // The timer runs from the moment it is made, as a new one is enabled by default. The owner frees
  // it; a test may replace OnTimer.
  TTimer* Make(unsigned interval) {
    auto* t = new TTimer(owner.get());
    t->Interval = interval;
    t->OnTimer = [this](TObject*) { ticks.push_back(Headless()->Clock() - start); };
    return t;
  }
  // The start is read last, so that tick times do not depend on where the headless clock stands.
  void SetUp() override {
    HeadlessTest::SetUp();
    owner = std::make_unique<TComponent>(nullptr);
    start = H()->Clock();
  }
  std::unique_ptr<TComponent> owner;
  int64_t start = 0;
};

TEST_F(TimerTest, EnabledAgainWhileRunningKeepsItsCourse) {
  TTimer* t = Make(1000);
  H()->AdvanceClock(600);
  // Setting Enabled to the value it already has must not restart the count. The clock ends at 600
  // + 1600 = 2200, so the ticks fall at 1000 and 2000; a restart at 600 would give 1600 alone.
  t->Enabled = true;
  H()->AdvanceClock(1600);
  EXPECT_EQ(ticks, (std::vector<int64_t>{1000, 2000}));
}

TEST_F(TimerTest, DisabledThenEnabledRestarts) {
  TTimer* t = Make(1000);
  H()->AdvanceClock(600);
  t->Enabled = false;
  // Off and on again begins a full interval at 600: the tick comes at 1600, and the next would be
  // due at 2600, after the end at 2200.
  t->Enabled = true;
  H()->AdvanceClock(1600);
  EXPECT_EQ(ticks, (std::vector<int64_t>{1600}));
}

TEST_F(TimerTest, IntervalChangedAtRunTimeRestartsWithTheNewInterval) {
  TTimer* t = Make(500);
  t->OnTimer = [&](TObject*) {
    ticks.push_back(H()->Clock() - start);
    // Changed from inside the handler, the new interval counts from this tick: 500, then 750, then
    // 1000. The last one is due exactly where the clock stops and still runs.
    t->Interval = 250;  // as the rack editor speeds its blink up
  };
  H()->AdvanceClock(1000);
  EXPECT_EQ(ticks, (std::vector<int64_t>{500, 750, 1000}));
}

TEST_F(TimerTest, OneShotTimerDisablesItselfAndTagSelectsTheStep) {
  TTimer* t = Make(100);
  std::vector<int> steps;
  t->OnTimer = [&](TObject* s) {
    auto* tm = dynamic_cast<TTimer*>(s);
    // Disabled before the step runs and enabled again only while steps remain. Tag goes 0, 1, 2 at
    // 100, 200 and 300; after the third step the timer stays off for the rest of the 1000.
    tm->Enabled = false;
    steps.push_back(tm->Tag);
    if (tm->Tag < 2) {
      tm->Tag = tm->Tag + 1;
      tm->Enabled = true;
    }
  };
  H()->AdvanceClock(1000);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(t->Enabled());
}

TEST_F(TimerTest, TicksDueTogetherRunInOrderAndEachRechecksEnabled) {
  TTimer* a = Make(100);
  TTimer* b = Make(100);
  std::vector<char> order;
  a->OnTimer = [&](TObject*) {
    order.push_back('a');
    // Both ticks are due at 100 and a, made first, runs first. The tick of b is already due but is
    // dropped, because Enabled is checked again just before it runs.
    b->Enabled = false;
  };
  b->OnTimer = [&](TObject*) { order.push_back('b'); };
  H()->AdvanceClock(100);
  EXPECT_EQ(order, (std::vector<char>{'a'}));
}

TEST_F(TimerTest, AnExceptionInOnTimerGoesToTheExceptionBox) {
  TTimer* t = Make(100);
  t->OnTimer = [&](TObject*) {
    // Must come before the throw, which ends the handler; otherwise the timer would stay enabled
    // and fail again at its next tick.
    t->Enabled = false;
    throw EConvertError("'x' ist kein gültiger Integerwert");
  };
  Application->Title = "Velorin 6";
  // The exception does not come out of AdvanceClock. It ends in one box, which adds a full stop to
  // the message and carries the application's title.
  H()->AdvanceClock(100);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Kind, vcl::BoxKind::Exception);
  EXPECT_EQ(H()->LastBox().Text, "'x' ist kein gültiger Integerwert.");
  EXPECT_EQ(H()->LastBox().Caption, "Velorin 6");
}

// ---- menus --------------------------------------------------------------------------------------

class MenuTest : public EventsTest {
 protected:
  // The base set-up makes the form that owns the menu and its items, so it has to run first.
  void SetUp() override {
    EventsTest::SetUp();
    popup = new TPopupMenu(form.get());
    popup->Name = "popListe";
    for (const char* cap : {"&Kopieren", "-", "&Löschen"}) {
      auto* item = new TMenuItem(form.get());
      item->Caption = cap;
      // Records the caption as stored, with its "&". The cast holds because this handler is
      // attached to menu items only.
      item->OnClick = [this](TObject* s) { chosen.push_back(static_cast<TMenuItem*>(s)->Caption); };
      popup->Items->Add(item);
    }
  }
  TPopupMenu* popup = nullptr;
  std::vector<String> chosen;
};

TEST_F(MenuTest, PopupRunsTheChosenCommandBeforeItReturns) {
  // Sets the answer before the menu opens, since Popup does not return until the choice is made.
  // The item is found without its "&", while the handler records "&Löschen".
  H()->ChoosePopup("Löschen");
  bool done = popup->Popup(100, 200);
  EXPECT_TRUE(done);
  EXPECT_EQ(chosen, (std::vector<String>{"&Löschen"}));
  // Prepares a menu closed without a choice: Popup returns false, no command runs and LastChoice
  // is null. The opening is still recorded, so Popups holds two entries.
  H()->ClosePopup();
  EXPECT_FALSE(popup->Popup(10, 20));
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_EQ(popup->LastChoice(), nullptr);
  ASSERT_EQ(H()->Popups.size(), 2u);
  EXPECT_EQ(H()->Popups[0].Choice, "Löschen");
  EXPECT_EQ(H()->Popups[0].X, 100);
}

TEST_F(MenuTest, RightClickOpensTheAutomaticPopupWithThePopupComponent) {
  auto* img = new TImage(form.get());
  img->Parent = form.get();
  img->SetBounds(10, 10, 50, 50);
  img->PopupMenu = popup;
  form->Show();
  TComponent* seen = nullptr;
  // PopupComponent must already be set when OnPopup fires, because handlers use it to see which
  // control was clicked.
  popup->OnPopup = [&](TObject*) { seen = popup->PopupComponent; };
  H()->ChoosePopup("&Kopieren");
  ASSERT_TRUE(H()->RightClick(img, 5, 5));
  EXPECT_EQ(seen, img);
  EXPECT_EQ(chosen, (std::vector<String>{"&Kopieren"}));
}

TEST_F(MenuTest, DisabledOrSeparatorItemsCannotBeChosenAndClickSkipsDisabled) {
  TMenuItem* del = popup->Items->Items[2];
  del->Enabled = false;
  // Click on a disabled item returns quietly without running OnClick, while a scripted choice of
  // the same item throws.
  del->Click();
  EXPECT_TRUE(chosen.empty());
  H()->ChoosePopup(del);
  // The script is accepted as it is; the error comes when the menu opens and the item turns out
  // not to be selectable. The separator fails in the same way.
  EXPECT_THROW(popup->Popup(0, 0), vcl::EHeadlessScript);
  H()->ChoosePopup("-");
  EXPECT_THROW(popup->Popup(0, 0), vcl::EHeadlessScript);
}

TEST_F(MenuTest, ShortcutRunsTheFirstItemAndRadioItemsExcludeEachOther) {
  auto* menu = new TMainMenu(form.get());
  form->Menu = menu;
  auto* a = new TMenuItem(form.get());
  auto* b = new TMenuItem(form.get());
  for (TMenuItem* i : {a, b}) {
    // Both items get the same shortcut on purpose: F6 runs just the one added first.
    i->ShortCut = ShortCut(VK_F6, {});
    i->RadioItem = true;
    i->OnClick = [this](TObject* s) { chosen.push_back(static_cast<TMenuItem*>(s)->Caption); };
    menu->Items->Add(i);
  }
  // Set after the handlers are attached, which is fine because they read the caption when they
  // run.
  a->Caption = "A";
  b->Caption = "B";
  auto* ed = new TEdit(form.get());
  ed->Parent = form.get();
  form->Show();
  H()->PressKey(ed, VK_F6);
  EXPECT_EQ(chosen, (std::vector<String>{"A"}));
  // Key names are the German ones, here and when a text is read back below.
  EXPECT_EQ(ShortCutToText(ShortCut('S', TShiftState{ssCtrl})), "Strg+S");
  // A single "&" marks the key and goes, "&&" stands for "&", a last "&" goes.
  for (const auto& [caption, shown] : std::vector<std::pair<String, String>>{
           {"", ""},
           {"ohne", "ohne"},
           {"&Datei", "Datei"},
           {"A&&B", "A&B"},
           {"x&", "x"},
           {"&&&a", "&a"},
           {"a&b&c", "abc"},
           {"&&", "&"},
           {"&", ""},
           {String(100, 'z') + "&&" + String(100, 'y'), String(100, 'z') + "&" + String(100, 'y')}})
    EXPECT_EQ(StripHotkey(caption), shown) << caption;
  EXPECT_EQ(TextToShortCut("Umsch+F5"), ShortCut(VK_F5, TShiftState{ssShift}));
  a->Checked = true;
  // Checking one radio item unchecks the other in the same menu.
  b->Checked = true;
  EXPECT_FALSE(a->Checked());
}

}  // namespace
