// TImageList: masks, transparent and greyed drawing, scaled drawing, list edits.
#include <gtest/gtest.h>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

// A 16 x 16 picture: white background, a red 8 x 8 square at (4, 4), a black pixel at (1, 1).
void Picture(TBitmap& b) {
  b.SetSize(16, 16);
  b.Canvas->Brush->Color = clWhite;
  b.Canvas->FillRect(TRect(0, 0, 16, 16));
  b.Canvas->Brush->Color = clRed;
  b.Canvas->FillRect(TRect(4, 4, 12, 12));
  b.Canvas->Pixels[1][1] = clBlack;
}

void Background(TBitmap& b, int w, int h, TColor c) {
  b.SetSize(w, h);
  b.Canvas->Brush->Color = c;
  b.Canvas->FillRect(TRect(0, 0, w, h));
}

}  // namespace

TEST(ImageList, MaskedDrawLeavesTheBackground) {
  TImageList list;
  EXPECT_EQ(list.Width, 16);
  EXPECT_EQ(list.Height, 16);
  TBitmap pic;
  Picture(pic);
  EXPECT_EQ(list.AddMasked(&pic, clWhite), 0);
  EXPECT_EQ(list.AddMasked(&pic, clDefault), 1);  // bottom-left pixel: white as well
  ASSERT_EQ(list.Count, 2);

  TBitmap dst;
  Background(dst, 40, 30, clAqua);
  list.Draw(dst.Canvas, 10, 5, 0);
  EXPECT_EQ(dst.Canvas->Pixels[10][5], clAqua);  // masked corner
  EXPECT_EQ(dst.Canvas->Pixels[11][6], clBlack);
  EXPECT_EQ(dst.Canvas->Pixels[14][9], clRed);
  EXPECT_EQ(dst.Canvas->Pixels[21][16], clRed);
  EXPECT_EQ(dst.Canvas->Pixels[22][16], clAqua);  // right of the square
  EXPECT_EQ(dst.Canvas->Pixels[9][9], clAqua);    // outside the picture

  // Indexes outside the list draw nothing.
  TBitmap before;
  before.Assign(&dst);
  list.Draw(dst.Canvas, 0, 0, 2);
  list.Draw(dst.Canvas, 0, 0, -1);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(dst.Canvas->Pixels[x][y], before.Canvas->Pixels[x][y]);
}

TEST(ImageList, AddWithMaskBitmapAndWithout) {
  TImageList list(4, 4);
  TBitmap pic, mask;
  Background(pic, 8, 4, clBlue);  // two strips of 4 x 4
  Background(mask, 8, 4, clBlack);
  mask.Canvas->Pixels[0][0] = clWhite;
  mask.Canvas->Pixels[5][1] = clWhite;
  EXPECT_EQ(list.Add(&pic, &mask), 0);
  EXPECT_EQ(list.Count, 2);
  EXPECT_EQ(list.Add(&pic, nullptr), 2);
  EXPECT_EQ(list.Count, 4);

  TBitmap dst;
  for (int i : {0, 1, 2}) {
    Background(dst, 4, 4, clLime);
    list.Draw(dst.Canvas, 0, 0, i);
    EXPECT_EQ(dst.Canvas->Pixels[0][0], i == 0 ? clLime : clBlue) << i;
    EXPECT_EQ(dst.Canvas->Pixels[1][1], i == 1 ? clLime : clBlue) << i;
    EXPECT_EQ(dst.Canvas->Pixels[3][3], clBlue) << i;
  }
  list.Delete(1);
  EXPECT_EQ(list.Count, 3);
  Background(dst, 4, 4, clLime);
  list.Draw(dst.Canvas, 0, 0, 1);  // the former index 2: no mask
  EXPECT_EQ(dst.Canvas->Pixels[0][0], clBlue);
  list.Width = 8;  // a new size empties the list
  EXPECT_EQ(list.Count, 0);
  list.Add(&pic, nullptr);
  list.Clear();
  EXPECT_EQ(list.Count, 0);
}

TEST(ImageList, GetBitmapGivesThePictureOnWhite) {
  TImageList list;
  TBitmap pic;
  Picture(pic);
  list.AddMasked(&pic, clWhite);
  TBitmap out;
  list.GetBitmap(0, &out);
  EXPECT_EQ(out.Width, 16);
  EXPECT_EQ(out.Height, 16);
  EXPECT_EQ(out.Canvas->Pixels[0][0], clWhite);
  EXPECT_EQ(out.Canvas->Pixels[1][1], clBlack);
  EXPECT_EQ(out.Canvas->Pixels[6][6], clRed);
  // Drawn transparently with the top-left colour as key, as the painters use it.
  out.Transparent = true;
  out.TransparentColor = out.Canvas->Pixels[0][0];
  TBitmap dst;
  Background(dst, 16, 16, clYellow);
  dst.Canvas->Draw(0, 0, &out);
  EXPECT_EQ(dst.Canvas->Pixels[0][0], clYellow);
  EXPECT_EQ(dst.Canvas->Pixels[6][6], clRed);
}

TEST(ImageList, DisabledDrawIsAGreyEmboss) {
  TImageList list;
  TBitmap pic;
  Picture(pic);
  pic.Canvas->Brush->Color = RGB(250, 250, 200);  // a light area: left out when disabled
  pic.Canvas->FillRect(TRect(13, 13, 15, 15));
  list.AddMasked(&pic, clWhite);
  TBitmap dst;
  Background(dst, 16, 16, clLime);
  list.Draw(dst.Canvas, 0, 0, 0, false);
  EXPECT_EQ(dst.Canvas->Pixels[6][6], clGray);  // the red square: shadow grey
  EXPECT_EQ(dst.Canvas->Pixels[1][1], clGray);
  EXPECT_EQ(dst.Canvas->Pixels[12][12], clWhite);  // highlight below right of the square
  EXPECT_EQ(dst.Canvas->Pixels[13][13], clLime);   // light pixels vanish
  EXPECT_EQ(dst.Canvas->Pixels[0][0], clLime);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      TColor c = dst.Canvas->Pixels[x][y];
      EXPECT_TRUE(c == clLime || c == clGray || c == clWhite) << x << "," << y;
    }
}

TEST(ImageList, ScaledDrawing) {
  TImageList list;
  TBitmap pic;
  Picture(pic);
  list.AddMasked(&pic, clWhite);
  TBitmap dst;
  Background(dst, 40, 40, clAqua);
  list.StretchDraw(dst.Canvas, TRect(0, 0, 32, 32), 0);
  EXPECT_EQ(dst.Canvas->Pixels[2][2], clBlack);  // pixel (1, 1) doubled
  EXPECT_EQ(dst.Canvas->Pixels[3][3], clBlack);
  EXPECT_EQ(dst.Canvas->Pixels[8][8], clRed);
  EXPECT_EQ(dst.Canvas->Pixels[23][23], clRed);
  EXPECT_EQ(dst.Canvas->Pixels[24][24], clAqua);
  EXPECT_EQ(dst.Canvas->Pixels[33][10], clAqua);
  // To a row height of 8: half size.
  Background(dst, 40, 40, clAqua);
  list.DrawHeight(dst.Canvas, 20, 10, 0, 8);
  EXPECT_EQ(dst.Canvas->Pixels[22][12], clRed);
  EXPECT_EQ(dst.Canvas->Pixels[25][15], clRed);
  EXPECT_EQ(dst.Canvas->Pixels[26][16], clAqua);
  EXPECT_EQ(dst.Canvas->Pixels[28][12], clAqua);
}
