// Owner-drawn controls: the window shows exactly what the control's OnPaint drew on its canvas.
#include "platform/vcl/forms/extctrls.h"
#include "screen_fixture.h"

namespace {

using screentest::ScreenTest;

class OwnerDrawn : public ScreenTest {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->BorderStyle = bsSingle;
    form->SetBounds(0, 0, 206, 176);
    form->Color = clWhite;
    box = new TCustomControl(form);
    box->Parent = form;
    box->SetBounds(20, 10, 120, 80);
    box->Color = clYellow;
    box->OnPaint = [this](TObject*) {
      ++paints;
      TCanvas* c = box->Canvas;
      c->Brush->Color = clRed;
      c->FillRect(TRect(10, 10, 30, 20));
      c->Pen->Color = clBlue;
      c->MoveTo(0, 40);
      c->LineTo(50, 40);
      // State written while painting, as the painters of this system do.
      box->Tag = 1;
    };
  }
  void TearDown() override {
    form->Free();
    ScreenTest::TearDown();
  }
  TForm* form = nullptr;
  TCustomControl* box = nullptr;
  int paints = 0;
};

QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST_F(OwnerDrawn, WindowShowsThePixelsOnPaintDrew) {
  form->Show();
  QImage shot = Shot(form, "owner_drawn");
  ASSERT_FALSE(shot.isNull());
  ASSERT_EQ(shot.devicePixelRatio(), 1.0);
  EXPECT_GT(paints, 0);
  EXPECT_EQ(box->Tag, 1);
  // Control at 20,10 of the client area: background in its colour, the filled rectangle covers
  // 10..29 x 10..19, the line 0..49 on row 40 without its end point.
  EXPECT_EQ(At(shot, 20 + 0, 10 + 0), 0xFFFF00u);
  EXPECT_EQ(At(shot, 20 + 10, 10 + 10), 0xFF0000u);
  EXPECT_EQ(At(shot, 20 + 29, 10 + 19), 0xFF0000u);
  EXPECT_EQ(At(shot, 20 + 30, 10 + 19), 0xFFFF00u);
  EXPECT_EQ(At(shot, 20 + 0, 10 + 40), 0x0000FFu);
  EXPECT_EQ(At(shot, 20 + 49, 10 + 40), 0x0000FFu);
  EXPECT_EQ(At(shot, 20 + 50, 10 + 40), 0xFFFF00u);
  // Outside the control: the form's colour.
  EXPECT_EQ(At(shot, 5, 5), 0xFFFFFFu);
  EXPECT_EQ(At(shot, 20 + 120, 10), 0xFFFFFFu);

  // Invalidate paints again with the new state.
  box->Color = clLime;
  box->Invalidate();
  shot = Shot(form, "owner_drawn_2");
  EXPECT_EQ(At(shot, 20, 10), 0x00FF00u);
  EXPECT_EQ(At(shot, 20 + 10, 10 + 10), 0xFF0000u);
}

}  // namespace
