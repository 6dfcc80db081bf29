// List controls on screen: painted by their own paint pass, clicked and chosen as events.
#include <QAbstractScrollArea>
#include <QListWidget>
#include <QScrollBar>

#include "platform/vcl/forms/lists.h"
#include "screen_fixture.h"

namespace {

using screentest::Q;
using screentest::ScreenTest;

// Each test starts with an unshown form holding a three-item list box and a combo box that only
// lets the user pick from its list. Tests change both further before or after Show, and look the
// Qt widgets up with W() only once the form has been shown.
class ListsOnScreen : public ScreenTest {
 protected:
  void SetUp() override {
    // The form has no owner, so TearDown must free it. The two controls are created with the form
    // as owner and are not freed separately.
    form = new TForm(nullptr);
    form->BorderStyle = bsSingle;
    form->SetBounds(0, 0, 306, 226);
    list = new TListBox(form);
    list->Parent = form;
    list->SetBounds(10, 10, 120, 100);
    list->Items->Add("Rack A");
    list->Items->Add("Rack B");
    list->Items->Add("Gerät C");
    combo = new TComboBox(form);
    combo->Parent = form;
    combo->Style = csDropDownList;
    combo->SetBounds(150, 10, 120, 21);
    combo->Items->Add("Eins");
    combo->Items->Add("Zwei");
    combo->Items->Add("Drei");
  }
  void TearDown() override {
    form->Free();
    ScreenTest::TearDown();
  }
  TForm* form = nullptr;
  TListBox* list = nullptr;
  TComboBox* combo = nullptr;
};

TEST_F(ListsOnScreen, ListBoxClickSelectsAndOwnerDrawShows) {
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Settle();
  QWidget* w = W(list);
  ASSERT_NE(w, nullptr);
  // ItemRect is relative to the list itself, so its values serve directly as click positions on
  // the list's widget.
  TRect second = list->ItemRect(1);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(second.Left + 5, second.Top + 3));
  EXPECT_EQ(list->ItemIndex, 1);
  EXPECT_EQ(clicks, 1);
  // Keys go through the layer's list handling.
  QTest::keyClick(w, Qt::Key_Down);
  EXPECT_EQ(list->ItemIndex, 2);

  // Owner drawing: the window shows what OnDrawItem painted.
  list->Style = lbOwnerDrawFixed;
  list->OnDrawItem = [&](TWinControl*, int index, TRect r, TOwnerDrawState) {
    list->Canvas->Brush->Color = index == 0 ? clRed : clBlue;
    list->Canvas->FillRect(r);
  };
  list->Invalidate();
  QImage shot = Shot(form, "list_owner_drawn");
  TRect first = list->ItemRect(0);
  TRect third = list->ItemRect(2);
  // The shot covers the whole form, so the list's position (10, 10) is added to the item's
  // rectangle. The mask drops the alpha byte of the pixel.
  EXPECT_EQ(shot.pixel(10 + first.Left + 4, 10 + first.Top + 2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot.pixel(10 + third.Left + 4, 10 + third.Top + 2) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ListsOnScreen, ComboListOpensAndChooses) {
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  Settle();
  QTest::mouseClick(W(combo), Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
  Settle();
  EXPECT_TRUE(combo->DroppedDown());
  // The open list is a popup window of its own, found through the application and not through the
  // combo's widget.
  auto* popup = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->count(), 3);
  EXPECT_EQ(popup->item(2)->text(), Q(u"Drei"));
  // visualItemRect answers in viewport coordinates, so the click has to go to the viewport.
  QRect r = popup->visualItemRect(popup->item(1));
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  Settle();
  EXPECT_EQ(combo->ItemIndex, 1);
  EXPECT_EQ(combo->Text(), "Zwei");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(combo->DroppedDown());
  // The old pointer is still read here: choosing an item may hide the list widget but must not
  // have deleted it yet.
  EXPECT_FALSE(popup->isVisible());

  // Closed without a choice (Escape): the list closes, the choice stays.
  combo->DroppedDown = true;
  Settle();
  // The popup is looked up afresh, so the test does not depend on the reopened list being the same
  // widget.
  popup = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex, 1);
  Shot(form, "lists");
}

TEST_F(ListsOnScreen, AComboFieldSelectsAsShownAndTypingReplacesTheSelection) {
  auto* feld = new TComboBox(form);
  feld->Parent = form;
  feld->SetBounds(10, 150, 140, 21);
  feld->Items->Add("DR-OG1");
  feld->Text = "DR-OG1";
  form->Show();
  Settle();
  // Focus starts on the other combo box so that the Tab key, not a call, brings it into the field.
  combo->SetFocus();
  Settle();
  // Tab into the field: the whole text is selected and shown so; a key replaces it.
  QTest::keyClick(W(combo), Qt::Key_Tab);
  Settle();
  ASSERT_TRUE(feld->Focused());
  EXPECT_EQ(feld->SelLength, 6);
  const int rgb = ColorToRGB(clHighlight);
  // ColorToRGB keeps red in the lowest byte and blue in the third, the reverse of a QRgb. For
  // example 0x0000FF becomes QColor(255, 0, 0).
  const QColor markiert(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  // The point lies 6 right and 4 down inside the field at (10, 150), where the selection's
  // background shows. After typing, the same point must have lost that colour.
  EXPECT_EQ(Shot(form, "combo_field_selected").pixelColor(10 + 6, 150 + 4), markiert);
  QTest::keyClicks(W(feld), "x");
  Settle();
  EXPECT_EQ(feld->Text(), "x");
  EXPECT_NE(Shot(form, "combo_field_typed").pixelColor(10 + 6, 150 + 4), markiert);

  // Ctrl+A selects all again, Shift+Left takes the last character off the selection.
  QTest::keyClicks(W(feld), "yz");
  QTest::keyClick(W(feld), Qt::Key_A, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(feld->SelText(), "xyz");
  // End drops the selection and puts the caret behind "xyz". Two Shift+Left steps then select
  // "yz", so typing Q leaves "xQ".
  QTest::keyClick(W(feld), Qt::Key_End);
  QTest::keyClick(W(feld), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(W(feld), Qt::Key_Left, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(feld->SelText(), "yz");
  QTest::keyClicks(W(feld), "Q");
  Settle();
  EXPECT_EQ(feld->Text(), "xQ");
}

TEST_F(ListsOnScreen, ACheckListThatDoesNotFitScrollsByWheelAndBarAndRepaintsAClickedTick) {
  auto* checks = new TCheckListBox(form);
  checks->Parent = form;
  // The height of 104 holds eight rows of 13, so with 40 items the largest top index is 40 - 8 =
  // 32.
  checks->SetBounds(150, 40, 140, 13 * 8);
  for (int i = 0; i < 40; ++i) checks->Items->Add("Recht " + std::to_string(i));
  for (int i = 0; i < 40; ++i) checks->Checked[i] = true;
  form->Show();
  Settle();
  auto* view = W<QAbstractScrollArea>(checks);
  ASSERT_NE(view, nullptr);
  QScrollBar* bar = view->verticalScrollBar();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), checks->MaxTopIndex());
  // The wheel scrolls the list and the bar follows; the bar scrolls the list.
  Wheel(checks, -120);
  // One notch of -120 moves the list by three items.
  EXPECT_EQ(checks->TopIndex, 3);
  EXPECT_EQ(bar->value(), 3);
  bar->setValue(10);
  Settle();
  EXPECT_EQ(checks->TopIndex, 10);
  // Twenty notches of three items would go from 10 to 70, so this also checks that scrolling stops
  // at 32.
  for (int i = 0; i < 20; ++i) Wheel(checks, -120);
  EXPECT_EQ(checks->TopIndex, 32);
  EXPECT_EQ(bar->value(), 32);

  // A click on the last item's tick clears it, and the window shows it cleared at once.
  const TRect last = checks->ItemRect(39);
  // With item 32 on top, item 39 is the eighth and last visible row. The point is relative to the
  // list; the pixel checks add the list's position (150, 40).
  const QPoint tick(last.Left + 1 + 5, last.Top + 7);  // on the tick's middle stroke
  QImage before = Shot(form, "checklist_scrolled_to_the_end");
  EXPECT_EQ(before.pixel(150 + tick.x(), 40 + tick.y()) & 0xFFFFFF, 0x000000u);
  QTest::mouseClick(Surface(checks), Qt::LeftButton, Qt::NoModifier, QPoint(last.Left + 5, last.Top + 5));
  Settle();
  EXPECT_FALSE(checks->Checked[39]);
  QImage after = Shot(form, "checklist_last_tick_cleared");
  EXPECT_EQ(after.pixel(150 + tick.x(), 40 + tick.y()) & 0xFFFFFF, 0xFFFFFFu);
  // A list that fits shows no bar.
  while (checks->Count > 8) checks->Items->Delete(checks->Count - 1);
  Settle();
  EXPECT_FALSE(bar->isVisible());
  // The list was scrolled to 32 before the deletions, so the top index has to come back to 0 once
  // all eight remaining items fit.
  EXPECT_EQ(checks->TopIndex, 0);
}

}  // namespace
