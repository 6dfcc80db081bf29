// The shape primitives on real canvases.
#include <gtest/gtest.h>

#include "app/objects/schrankzeichnung/formen.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

namespace {

using rackdraw::FormVariante;

constexpr TColor kGrund = RGB(0, 0, 200);
constexpr TColor kHell = RGB(208, 208, 208);
constexpr TColor kDunkel = RGB(128, 128, 128);

struct Leinwand {
  TBitmap bmp;
  Leinwand(int w = 50, int h = 20) {
    bmp.SetSize(w, h);
    bmp.Canvas->Brush->Color = kGrund;
    bmp.Canvas->FillRect(TRect(0, 0, w, h));
  }
  TColor operator()(int x, int y) { return bmp.Canvas->Pixels[x][y]; }
  void Form(int code, TColor f, int l, int t, int r, int b, FormVariante v = FormVariante::Gitter) {
    rackdraw::Form(bmp.Canvas, code, f, l, t, r, b, v);
  }
};

TEST(Shapes, RaisedBoxInAGridIsInsetWithRoundedCorners) {
  Leinwand c;
  c.Form(1, clRed, 0, 0, 10, 10);
  for (auto [x, y] : {std::pair{1, 1}, {1, 9}, {9, 1}, {9, 9}, {0, 0}, {10, 10}})
    EXPECT_EQ(c(x, y), kGrund) << x << "," << y;
  EXPECT_EQ(c(1, 5), kHell);
  EXPECT_EQ(c(5, 1), kHell);
  EXPECT_EQ(c(9, 5), kDunkel);
  EXPECT_EQ(c(5, 9), kDunkel);
  EXPECT_EQ(c(5, 5), clRed);
}

TEST(Shapes, PlainFillLeavesTheCornersAlone) {
  Leinwand c;
  c.Form(5, clRed, 0, 0, 10, 10);
  EXPECT_EQ(c(1, 1), clRed);
  EXPECT_EQ(c(8, 8), clRed);
  EXPECT_EQ(c(9, 9), kGrund);
  EXPECT_EQ(c(0, 5), kGrund);
}

TEST(Shapes, SunkenBoxIsDarkOnTopAndLeftInBothVariants) {
  Leinwand g, b;
  g.Form(2, clWhite, 0, 0, 10, 10);
  b.Form(2, clWhite, 0, 0, 10, 10, FormVariante::Bild);
  EXPECT_EQ(g(1, 5), kDunkel);
  EXPECT_EQ(g(9, 5), kHell);
  EXPECT_EQ(b(0, 5), kDunkel);
  EXPECT_EQ(b(5, 0), kDunkel);
  EXPECT_EQ(b(10, 5), kHell);
  EXPECT_EQ(b(0, 0), kDunkel);  // no corner rounding on a picture
}

TEST(Shapes, DerivedSizesAreCutTowardZero) {
  // Key lock 40 x 12: r = 3 from the height, so the ellipse starts at x = 3.
  Leinwand lock;
  lock.Form(17, clYellow, 0, 0, 40, 12, FormVariante::Bild);
  EXPECT_EQ(lock(3, 6), clBlack);
  EXPECT_EQ(lock(20, 5), clBlack);  // the stem
  EXPECT_EQ(lock(2, 6), kGrund);
  // LED glyph on a width of 10: a = 3, the middle bar runs from x = 3 to 5, the right edge at 6.
  Leinwand led;
  led.Form(14, clLime, 0, 0, 10, 12, FormVariante::Bild);
  EXPECT_EQ(led(3, 6), clLime);
  EXPECT_EQ(led(5, 6), clLime);
  EXPECT_EQ(led(2, 6), kGrund);
  EXPECT_EQ(led(6, 6), clLime);  // the right edge of the upper bar
  EXPECT_EQ(led(7, 6), kGrund);
}

TEST(Shapes, UnknownCodesDrawNothingAndWrongTargetsAreRefused) {
  for (int code : {3, 6, 20, 100}) {
    Leinwand c;
    c.Form(code, clRed, 0, 0, 10, 10, code == 100 ? FormVariante::Bild : FormVariante::Gitter);
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 12; ++y) ASSERT_EQ(c(x, y), kGrund) << code;
  }
  Headless()->Reset();
  TStringGrid grid(nullptr);
  TImage image(nullptr);
  EXPECT_EQ(GrundFormen(3, clRed, 0, 0, 10, 10, &grid), 1);
  EXPECT_EQ(GrundFormen(1, clRed, 0, 0, 10, 10, &image), 0);
  EXPECT_EQ(GrundFormenImage(1, clRed, 0, 0, 10, 10, &grid), 0);
  image.SetBounds(0, 0, 20, 20);
  EXPECT_EQ(GrundFormenImage(5, clRed, 0, 0, 10, 10, &image), 1);
  EXPECT_EQ(image.Canvas->Pixels[5][5], clRed);
  EXPECT_TRUE(Headless()->Boxes.empty());
}

TEST(Shapes, DrivesShowTheirActivityBar) {
  Leinwand c(60, 30);
  c.Form(40, clSilver, 0, 0, 60, 30, FormVariante::Bild);
  EXPECT_EQ(c(4, 15), RGB(0, 255, 0));  // bar at the left
  EXPECT_EQ(c(30, 15), kDunkel);        // centre line of the slot
  Leinwand v(30, 60);
  v.Form(50, clSilver, 0, 0, 30, 60, FormVariante::Bild);
  EXPECT_EQ(v(15, 4), RGB(0, 255, 0));  // bar at the top
  EXPECT_EQ(v(15, 30), kDunkel);
}

}  // namespace
