/*
 * Checks TBitmap through resizing, large allocations, size limits, raw row access, pixel swapping,
 * assignment and PNG output. Pixels are written through the canvas or ScanLine and often read back
 * by the other route, so both must see the same memory. The canvas object has to outlive a change
 * of the pixels beneath it, which is why its pointer is compared before and after. Area gained by
 * resizing is expected to be white; only SetSizeUndefined leaves the content open.
 */
#include "platform/vcl/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Bitmap, NewBitmapIsEmptyAndSizeChangesKeepContent) {
  TBitmap b;
  EXPECT_TRUE(b.Empty);
  EXPECT_EQ(b.Width, 0);
  TCanvas* canvas = b.Canvas;
  // One side alone gives no pixels: at 4 by 0 the bitmap still counts as empty, and it gets
  // content once the height is set too.
  b.Width = 4;
  EXPECT_TRUE(b.Empty);
  b.Height = 4;
  EXPECT_FALSE(b.Empty);
  EXPECT_EQ(b.Canvas->Pixels[3][3], clWhite);
  b.Canvas->Brush->Color = clRed;
  b.Canvas->FillRect(Rect(0, 0, 4, 4));

  // Growing keeps the old pixels at the top left, so columns 0 to 3 stay red and the new columns 4
  // to 7 come up white.
  b.Width = 8;
  EXPECT_EQ(b.Width, 8);
  EXPECT_EQ(b.Height, 4);
  EXPECT_EQ(b.Canvas, canvas);
  EXPECT_EQ(b.Canvas->Pixels[3][3], clRed);
  EXPECT_EQ(b.Canvas->Pixels[4][0], clWhite);
  EXPECT_EQ(b.Canvas->Pixels[7][3], clWhite);
  EXPECT_EQ(b.Canvas->ClipRect, Rect(0, 0, 8, 4));

  // One call shrinks the width and grows the height: rows 0 to 3 keep their red, rows 4 and 5 are
  // new and white.
  b.SetSize(2, 6);
  EXPECT_EQ(b.Canvas->Pixels[1][3], clRed);
  EXPECT_EQ(b.Canvas->Pixels[1][4], clWhite);
  // The canvas draws on the new surface.
  b.Canvas->Brush->Color = clBlue;
  b.Canvas->FillRect(Rect(0, 5, 2, 6));
  EXPECT_EQ(b.Canvas->Pixels[1][5], clBlue);
}

// Large bitmaps keep their pixels in memory of their own: the same behaviour through resizing,
// copying and freeing, also for a width whose rows are not a whole number of pages.
TEST(Bitmap, LargeBitmapsBehaveLikeSmallOnes) {
  // Both bitmaps are destroyed at the end of a round, so later rounds allocate after large blocks
  // were freed; the white checks would show pixels left over from them.
  for (int runde = 0; runde < 3; ++runde) {
    TBitmap b;
    // 2001 pixels of four bytes make 8004 bytes a row, a little less than two pages of 4096.
    b.SetSize(2001, 1503);
    EXPECT_EQ(b.Canvas->Pixels[2000][1502], clWhite);
    b.Canvas->Brush->Color = clRed;
    b.Canvas->FillRect(Rect(1000, 700, 2001, 1503));
    b.Canvas->Pixels[0][0] = clBlue;
    b.SetSize(2600, 1600);
    EXPECT_EQ(b.Canvas->Pixels[2000][1502], clRed);
    EXPECT_EQ(b.Canvas->Pixels[2001][1502], clWhite);
    EXPECT_EQ(b.Canvas->Pixels[2599][1599], clWhite);
    TBitmap kopie;
    kopie.Assign(&b);
    EXPECT_EQ(kopie.Canvas->Pixels[0][0], clBlue);
    EXPECT_EQ(kopie.Canvas->Pixels[1500][1000], clRed);
    EXPECT_EQ(kopie.ScanLine(1599)[2599] & 0xFFFFFFu, 0xFFFFFFu);
    b.SetSize(10, 10);
    EXPECT_EQ(b.Canvas->Pixels[0][0], clBlue);
  }
}

TEST(Bitmap, SizeIsCappedWithAnException) {
  TBitmap b;
  b.SetSize(3, 3);
  try {
    b.SetSize(20000, 10);
    FAIL() << "no exception";
  } catch (const EOutOfResources& e) {
    EXPECT_NE(e.Message.find("Speicher"), String::npos);
    EXPECT_NE(e.Message.find("20000"), String::npos);
  }
  // MaxSide is no promise that a size succeeds: both sides at that value together are still
  // refused.
  EXPECT_THROW(b.SetSize(TBitmap::MaxSide, TBitmap::MaxSide), EOutOfResources);
  EXPECT_THROW(b.Height = 100000, EOutOfResources);
  // The three refused calls must leave the earlier 3 by 3 size in place. A negative side, by
  // contrast, counts as 0 and does not throw.
  EXPECT_EQ(b.Width, 3);
  EXPECT_EQ(b.Height, 3);
  b.SetSize(-5, 2);
  EXPECT_EQ(b.Width, 0);
}

TEST(Bitmap, ScanLineHoldsOpaqueCairoPixels) {
  TBitmap b;
  b.SetSize(3, 2);
  b.Canvas->Pixels[2][1] = RGB(0x11, 0x22, 0x33);
  EXPECT_GE(b.Stride(), 12);
  // TColor holds red in its lowest byte, while the Cairo word holds alpha, red, green and blue
  // from the top down, so the channels change places and alpha is filled with FF.
  EXPECT_EQ(b.ScanLine(1)[2], 0xFF112233u);
  EXPECT_EQ(b.ScanLine(0)[0], 0xFFFFFFFFu);
  b.ScanLine(0)[1] = 0xFF0000FFu;
  EXPECT_EQ(b.Canvas->Pixels[1][0], clBlue);
  EXPECT_EQ(b.ScanLine(2), nullptr);
  EXPECT_EQ(cairo_image_surface_get_format(b.Surface()), CAIRO_FORMAT_ARGB32);
}

// A picture written pixel by pixel (a quarter turn) takes pixels of any content, of a large
// bitmap's freed memory, and swaps them in; each bitmap keeps its canvas and its settings.
TEST(Bitmap, UndefinedPixelsAreSwappedInWithoutSharingMemory) {
  TBitmap neu;
  {
    // The inner scope frees this bitmap before neu asks for its pixels. 2000 by 1500 and 1500 by
    // 2000 are both 3,000,000 pixels, so the two requests are equally large.
    TBitmap alt;
    alt.SetSize(2000, 1500);
    alt.Canvas->Brush->Color = clRed;
    alt.Canvas->FillRect(Rect(0, 0, 2000, 1500));
  }
  neu.SetSizeUndefined(1500, 2000);
  EXPECT_EQ(neu.Width, 1500);
  EXPECT_EQ(neu.Height, 2000);
  neu.Canvas->Brush->Color = clBlue;
  neu.Canvas->FillRect(Rect(0, 0, 1500, 2000));
  // A bitmap of the same size asked for at the same time has memory of its own, white as always.
  TBitmap weiss;
  weiss.SetSize(2000, 1500);
  EXPECT_EQ(weiss.Canvas->Pixels[1999][1499], clWhite);
  EXPECT_EQ(neu.Canvas->Pixels[1499][1999], clBlue);

  TBitmap b;
  b.SetSize(3, 2);
  // The pixel format belongs to the bitmap and not to its pixels: after the swap b still has
  // pf8bit and neu still has pfDevice.
  b.PixelFormat = pf8bit;
  b.Canvas->Pixels[2][1] = clLime;
  TCanvas* canvas = b.Canvas;
  b.SwapPixels(neu);
  EXPECT_EQ(b.Width, 1500);
  EXPECT_EQ(b.Canvas, canvas);
  EXPECT_EQ(b.PixelFormat, pf8bit);
  EXPECT_EQ(neu.PixelFormat, pfDevice);
  EXPECT_EQ(b.Canvas->Pixels[1499][1999], clBlue);
  EXPECT_EQ(neu.Canvas->Pixels[2][1], clLime);
  // Both canvases draw on their new pixels.
  b.Canvas->Pixels[0][0] = clYellow;
  neu.Canvas->Pixels[0][0] = clAqua;
  EXPECT_EQ(b.ScanLine(0)[0] & 0xFFFFFFu, 0xFFFF00u);
  EXPECT_EQ(neu.ScanLine(0)[0] & 0xFFFFFFu, 0x00FFFFu);
  EXPECT_EQ(b.Canvas->ClipRect, Rect(0, 0, 1500, 2000));
}

TEST(Bitmap, AssignCopiesPixelsAndSettings) {
  TBitmap a;
  a.SetSize(5, 4);
  a.Canvas->Pixels[4][3] = clRed;
  a.PixelFormat = pf8bit;
  a.Transparent = true;
  // Setting a colour also switches TransparentMode to tmFixed, which the copy shows below; setting
  // clDefault switches it back to tmAuto.
  a.TransparentColor = clFuchsia;
  a.Monochrome = true;

  TBitmap b;
  b.Assign(&a);
  EXPECT_EQ(b.Width, 5);
  EXPECT_EQ(b.Height, 4);
  EXPECT_EQ(b.Canvas->Pixels[4][3], clRed);
  EXPECT_EQ(b.PixelFormat, pf8bit);
  EXPECT_TRUE(b.Transparent);
  EXPECT_EQ(b.TransparentMode, tmFixed);
  EXPECT_EQ(b.TransparentColor, clFuchsia);
  EXPECT_TRUE(b.Monochrome);
  // The copy is independent.
  b.Canvas->Pixels[4][3] = clBlue;
  EXPECT_EQ(a.Canvas->Pixels[4][3], clRed);

  a.TransparentColor = clDefault;
  EXPECT_EQ(a.TransparentMode, tmAuto);
  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty);
}

TEST(Bitmap, SaveToPngWritesTheImage) {
  TBitmap b;
  b.SetSize(7, 3);
  b.Canvas->Pixels[6][2] = clRed;
  std::string path = std::string(VELORIN_BUILD_DIR) + "/bitmap_test_save.png";
  b.SaveToPng(path);
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // A failed load yields an error surface, so the test stops here before asking it for a size.
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 7);
  EXPECT_EQ(cairo_image_surface_get_height(s), 3);
  cairo_surface_destroy(s);
  std::filesystem::remove(path);
  EXPECT_THROW(b.SaveToPng("/nonexistent-folder/x.png"), EFCreateError);
}
