// Common controls on screen: page control, status bar, track bar and progress bar.
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "platform/vcl/core/datetime.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"
#include "screen_fixture.h"

namespace {

using screentest::ScreenTest;

// Builds VCL-style controls in code, lets the platform layer mirror them as Qt widgets, and checks
// both sides against each other. Input goes to the widget found through W(), and the result is
// read back from the control's properties, its event counters and the widget's own state. Settle()
// stands between a change and the check that depends on it, so that the widgets have caught up.
// The fixture supplies a two-page form to the first test; the other two tests use ScreenTest
// directly and build and free a form of their own.
class CommonControlsOnScreen : public ScreenTest {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->BorderStyle = bsSingle;
    form->SetBounds(0, 0, 406, 306);
    status = new TStatusBar(form);
    status->Parent = form;
    // The bar takes the bottom edge, and the page control with alClient gets what is left above
    // it.
    status->Align = alBottom;
    status->Panels->Add()->Width = 120;
    status->Panels->Add()->Width = 50;
    pages = new TPageControl(form);
    pages->Parent = form;
    pages->Align = alClient;
    first = new TTabSheet(form);
    first->PageControl = pages;
    first->Caption = "Geräte";
    second = new TTabSheet(form);
    second->PageControl = pages;
    second->Caption = "Räume";
    track = new TTrackBar(form);
    track->Parent = first;
    track->SetBounds(10, 10, 200, 30);
    track->Max = 10;
    progress = new TProgressBar(form);
    progress->Parent = first;
    progress->SetBounds(10, 60, 200, 16);
    label = new TLabel(form);
    label->Parent = second;
    label->SetBounds(10, 10, 100, 16);
    label->Caption = "Zweite Seite";
  }
  void TearDown() override {
    // The form owns the controls created with it as owner, so freeing it releases them too; the
    // pointers below must not be used afterwards. It goes before the base class cleans up.
    form->Free();
    ScreenTest::TearDown();
  }
  TForm* form = nullptr;
  TStatusBar* status = nullptr;
  TPageControl* pages = nullptr;
  TTabSheet* first = nullptr;
  TTabSheet* second = nullptr;
  TTrackBar* track = nullptr;
  TProgressBar* progress = nullptr;
  TLabel* label = nullptr;
};

TEST_F(CommonControlsOnScreen, TabsSwitchPagesAndBarsFollowTheirControls) {
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  status->Panels->Items[0]->Text = "Verbunden";
  progress->Position = 40;
  form->Show();
  Settle();
  EXPECT_TRUE(W(first)->isVisible());
  EXPECT_FALSE(W(second)->isVisible());
  EXPECT_EQ(W<QProgressBar>(progress)->value(), 40);

  // A click on the second tab (painted by the page control) switches the page.
  TRect tab = pages->TabRect(1);
  // Aims at the middle of the tab's rectangle, taken after Settle() so that it belongs to the
  // shown layout.
  QTest::mouseClick(W(pages), Qt::LeftButton, Qt::NoModifier,
                    QPoint((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
  Settle();
  EXPECT_EQ(pages->ActivePage(), second);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(W(first)->isVisible());
  EXPECT_TRUE(W(label)->isVisible());
  Shot(form, "common_controls");

  // The track bar takes the user's key and shows the new position.
  pages->ActivePage = first;
  // The track bar lies on the first page, so that page has to be in front again before the key is
  // sent.
  int track_changes = 0;
  track->OnChange = [&](TObject*) { ++track_changes; };
  Settle();
  QTest::keyClick(W(track), Qt::Key_Right);
  Settle();
  // One key press from position 0 gives 1, with a single OnChange, and the slider widget agrees.
  EXPECT_EQ(track->Position, 1);
  EXPECT_EQ(track_changes, 1);
  EXPECT_EQ(W<QSlider>(track)->value(), 1);
}

}  // namespace

namespace {

using screentest::Q;

TEST_F(ScreenTest, RadioGroupAndSplitterTakeTheMouse) {
  auto* form = new TForm(nullptr);
  form->BorderStyle = bsSingle;
  form->SetBounds(0, 0, 406, 306);
  auto* left = new TPanel(form);
  left->Parent = form;
  left->Align = alLeft;
  left->Width = 150;
  auto* splitter = new TSplitter(form);
  splitter->Parent = form;
  splitter->Align = alLeft;
  // The panel is 150 wide, so a Left of 200 sorts the splitter behind it among the alLeft
  // controls. That order makes the panel the control it resizes, which ResizeControl() confirms
  // below.
  splitter->Left = 200;
  auto* group = new TRadioGroup(form);
  group->Parent = form;
  group->SetBounds(200, 10, 150, 100);
  group->Caption = "Ansicht";
  group->Items->Add("Räume");
  group->Items->Add("Geräte");
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Settle();

  QList<QRadioButton*> items = W(group)->findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), Q(u"Räume"));
  QTest::mouseClick(items[1], Qt::LeftButton);
  Settle();
  EXPECT_EQ(group->ItemIndex, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(items[1]->isChecked());
  EXPECT_FALSE(items[0]->isChecked());

  // Dragging the splitter 30 pixels to the right widens the panel before it.
  QWidget* sw = W(splitter);
  ASSERT_EQ(splitter->ResizeControl(), left);
  QTest::mousePress(sw, Qt::LeftButton, Qt::NoModifier, QPoint(1, 50));
  // A move changes no button, hence NoButton, but the left button is passed as held, which makes
  // this a drag. From x = 1 to x = 31 is 30 pixels, so the width goes from 150 to 180.
  QMouseEvent move(QEvent::MouseMove, QPointF(31, 50), sw->mapToGlobal(QPointF(31, 50)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(sw, &move);
  QTest::mouseRelease(sw, Qt::LeftButton, Qt::NoModifier, QPoint(31, 50));
  Settle();
  EXPECT_EQ(left->Width, 180);
  EXPECT_EQ(W(left)->width(), 180);
  form->Free();
}

}  // namespace

namespace {

using screentest::ScreenTest;

TEST_F(ScreenTest, CalendarUpDownAnimationAndCoolBarShowAndTakeInput) {
  auto* form = new TForm(nullptr);
  form->BorderStyle = bsSingle;
  form->SetBounds(0, 0, 406, 306);
  auto* cool = new TCoolBar(form);
  cool->Parent = form;
  cool->Height = 30;
  cool->Bands->Add()->Text = "Suche";
  auto* cal = new TMonthCalendar(form);
  cal->Parent = form;
  cal->SetBounds(10, 40, 191, 154);
  // Starts in the same month as the day clicked later, so that the 21st is on the page shown and
  // differs from the selection.
  cal->Date = EncodeDate(2024, 3, 15);
  int clicks = 0;
  cal->OnClick = [&](TObject*) { ++clicks; };
  auto* edit = new TEdit(form);
  edit->Parent = form;
  edit->SetBounds(220, 40, 80, 21);
  auto* updown = new TUpDown(form);
  updown->Parent = form;
  // Ties the edit to the up-down: the step from 5 to 6 must show up as its text as well.
  updown->Associate = edit;
  updown->Position = 5;
  auto* anim = new TAnimate(form);
  anim->Parent = form;
  anim->SetBounds(220, 80, 60, 60);
  form->Show();
  Settle();

  // A click on a day selects it through DateClicked (OnClick once).
  TRect r = cal->DayRect(EncodeDate(2024, 3, 21));
  QTest::mouseClick(W(cal), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  Settle();
  EXPECT_EQ(cal->Date(), EncodeDate(2024, 3, 21));
  EXPECT_EQ(clicks, 1);

  // The upper arrow button is the user's click on btNext.
  QList<QToolButton*> arrows = W(updown)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // Picks the button by its arrow, so the order in which the children are found does not matter.
  QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
  QTest::mouseClick(up, Qt::LeftButton);
  Settle();
  EXPECT_EQ(updown->Position, 6);
  EXPECT_EQ(edit->Text(), "6");

  // A running animation shows a new picture as its frames step on.
  anim->Active = true;
  Settle();
  QImage first = W(anim)->grab().toImage();
  int frame = anim->Frame();
  // Waits up to 10 seconds for a later frame than the one noted; the picture is compared only
  // after another Settle().
  EXPECT_TRUE(QTest::qWaitFor([&] { return anim->Frame() > frame; }, 10000));
  Settle();
  EXPECT_NE(W(anim)->grab().toImage(), first);
  QImage shot = Shot(form, "calendar_updown_animate");
  // The selected day is filled with the highlight colour.
  QPoint cell = W(cal)->mapTo(W(form), QPoint((r.Left + r.Right) / 2 - 6, r.Top + 2));
  // The point is 6 pixels left of the cell's middle and 2 below its top, mapped from the calendar
  // to the form because the shot covers the whole form.
  EXPECT_EQ(shot.pixelColor(cell), vcl::qt::ToQtColor(clHighlight));
  anim->Active = false;
  form->Free();
}

}  // namespace
