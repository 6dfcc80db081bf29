// BalkenAnzeige and the progress window: step sizes, opening, moving, closing, failures.
#include "foundation_fixture.h"

#include "platform/vcl/forms/comctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Drives BalkenAnzeige and reads the effect from Form99 and its bar, which the fixture makes anew
// for each test. Mode 0 opens the window with a maximum, a percentage and a text, mode 1 sets the
// position, mode 2 hides the window; the result is 1, or 0 together with a message box. PostMarker
// queues a call beforehand, and the flag it sets then tells whether the tested call processed
// messages.
class ProgressTest : public FoundationTest {
 protected:
  TProgressBar* Bar() { return Form99->frm99_proBalken; }
  // A call posted now runs only when pending messages are processed.
  void PostMarker() {
    ran = false;
    Application->Post([this] { ran = true; });
  }
  bool ran = false;
};

// The expected steps are the whole hundreds of the maximum times the percentage, at least 1: 250
// at 5 gives 2 * 5 = 10 and not 12, 99 at 5 gives 0 and so 1. A percentage of 0 acts like 5: 1000
// gives 10 * 5 = 50.
TEST_F(ProgressTest, StepSizeOfAnOpening) {
  struct StepCase {
    int maximum, percent, step;
  };
  // clang-format off
  const StepCase cases[] = {
      {0, 5, 1},      {50, 5, 1},      {99, 5, 1},     {100, 5, 5},   {250, 5, 10},
      {1000, 0, 50},  {1000, 5, 50},   {1000, 10, 100}, {199, 1, 1},  {100000, 5, 5000},
      {250, -5, 1},   // a negative step becomes 1
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maximum << " / " << c.percent);
    ASSERT_EQ(BalkenAnzeige(0, c.maximum, c.percent, "Einträge werden bearbeitet"), 1);
    EXPECT_EQ(Form99->iSchritt, c.step);
    EXPECT_EQ(Bar()->Step, c.step);
    EXPECT_EQ(Form99->iMaximum, c.maximum);
    EXPECT_EQ(Bar()->Max, c.maximum);
    EXPECT_EQ(Bar()->Position, 0);
  }
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(ProgressTest, OpeningShowsTheWindowOverTheMainWindow) {
  Form1->zProgTitel = "Velorin 6 - Test";
  Form1->SetBounds(40, 30, 1024, 740);
  EXPECT_FALSE(Form99->Visible);
  PostMarker();
  ASSERT_EQ(BalkenAnzeige(0, 0, 5, "Suche wird durchgeführt"), 1);
  EXPECT_TRUE(ran);  // painted before the loop starts
  EXPECT_TRUE(Form99->Visible);
  EXPECT_EQ(Form99->Caption, "Velorin 6 - Test");
  EXPECT_EQ(Form99->frm99_lblInfo->Caption, "Suche wird durchgeführt...");
  // The window stands 100 pixels to the right of and below the main window's corner: 40 + 100 and
  // 30 + 100.
  EXPECT_EQ(Form99->Left, 140);
  EXPECT_EQ(Form99->Top, 130);
  EXPECT_EQ(Bar()->Max, 0);
  EXPECT_EQ(Bar()->Position, 0);
}

TEST_F(ProgressTest, MovingClosingAndReopening) {
  ASSERT_EQ(BalkenAnzeige(0, 250, 5, "Einträge werden bearbeitet"), 1);
  PostMarker();
  EXPECT_EQ(BalkenAnzeige(1, 120, 0, ""), 1);
  EXPECT_EQ(Bar()->Position, 120);
  EXPECT_FALSE(ran);  // no message processing without "!"
  // The marker posted above still waits; "!!" does not count as "!" and must leave it in the
  // queue.
  EXPECT_EQ(BalkenAnzeige(1, 130, 0, "!!"), 1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(BalkenAnzeige(1, 140, 0, "!"), 1);
  EXPECT_EQ(Bar()->Position, 140);
  EXPECT_TRUE(ran);

  // Opening again while open resets text, maximum and position and moves the window again.
  Form99->Left = 500;
  ASSERT_EQ(BalkenAnzeige(0, 10, 5, "Suche"), 1);
  EXPECT_EQ(Bar()->Position, 0);
  EXPECT_EQ(Bar()->Max, 10);
  EXPECT_EQ(Form99->frm99_lblInfo->Caption, "Suche...");
  EXPECT_EQ(Form99->Left, Form1->Left + 100);

  EXPECT_EQ(BalkenAnzeige(2, 0, 0, ""), 1);
  EXPECT_FALSE(Form99->Visible);
  EXPECT_EQ(BalkenAnzeige(2, 0, 0, ""), 1);  // closing a hidden window
  EXPECT_FALSE(Form99->Visible);
  EXPECT_EQ(Form99, Form99->frm99_proBalken->Owner);  // kept for the next opening
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(ProgressTest, UnknownModesChangeNothing) {
  ASSERT_EQ(BalkenAnzeige(0, 100, 5, "A"), 1);
  BalkenAnzeige(1, 40, 0, "");
  for (int mode : {7, 3, -1}) {
    // 99 and "B" differ from the 40 and "A" already shown, so any write would be seen. The result
    // is 1 all the same.
    EXPECT_EQ(BalkenAnzeige(mode, 99, 5, "B"), 1);
    EXPECT_TRUE(Form99->Visible);
    EXPECT_EQ(Bar()->Position, 40);
    EXPECT_EQ(Form99->frm99_lblInfo->Caption, "A...");
  }
}

TEST_F(ProgressTest, ANegativeMaximumIsRefusedBeforeTheWindowShows) {
  EXPECT_EQ(BalkenAnzeige(0, -1, 5, "Einträge werden bearbeitet"), 0);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Caption, "FunktionAllgemein: BalkenAnzeige()");
  EXPECT_FALSE(Form99->Visible);
}

TEST_F(ProgressTest, WithoutTheWindowEveryModeFailsWithAMessage) {
  delete Form99;
  // TearDown deletes Form99 again: on null that does nothing, on the old pointer it would free the
  // window twice.
  Form99 = nullptr;
  EXPECT_EQ(BalkenAnzeige(1, 3, 0, ""), 0);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Caption, "FunktionAllgemein: BalkenAnzeige()");
}

TEST_F(ProgressTest, WindowLayout) {
  EXPECT_EQ(Form99->Caption, "Velorin 6");
  EXPECT_EQ(Form99->ClientWidth, 384);
  EXPECT_EQ(Form99->ClientHeight, 73);
  EXPECT_EQ(Form99->FormStyle, fsStayOnTop);
  EXPECT_TRUE(Form99->BorderIcons == TBorderIcons());
  EXPECT_EQ(Form99->Color, clWhite);
  EXPECT_EQ(Form99->frm99_imgSanduhr->BoundsRect, TRect(8, 12, 24, 28));
  EXPECT_EQ(Form99->frm99_imgSanduhr->Cursor, crHourGlass);
  EXPECT_EQ(Form99->frm99_lblInfo->BoundsRect, TRect(30, 8, 375, 34));
  // A TColor keeps red in its lowest byte, so 208 is red 208 without green or blue.
  EXPECT_EQ(Form99->frm99_lblInfo->Font->Color, TColor(208));
  EXPECT_EQ(Form99->frm99_lblInfo->Caption, "Bitte warten...");
  EXPECT_EQ(Bar()->BoundsRect, TRect(8, 40, 373, 57));
  EXPECT_TRUE(Bar()->Smooth);
  EXPECT_EQ(Bar()->Min, 0);
}

}  // namespace
