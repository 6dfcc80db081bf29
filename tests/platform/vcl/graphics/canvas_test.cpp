/*
 * Checks TCanvas by drawing into a small bitmap and reading the pixels back, covering shapes,
 * lines, pens, raster copies, scaled drawing, fonts and text. The CanvasTest fixture holds the
 * bitmap; a test calls Make for a cleared area, draws, then compares a character picture, the
 * bounding box of the changed pixels or single pixels. Where a fast path exists, the same scene is
 * drawn twice by different routes and must agree pixel for pixel. Text checks mostly use
 * tolerances or compare measurements with each other, since exact glyph shapes depend on the
 * fonts. Pen, font and copy mode live on in the canvas between calls of Make.
 */
#include "platform/vcl/graphics/canvas.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/textswitch.h"

namespace {

// A white bitmap and a readable picture of its pixels.
class CanvasTest : public ::testing::Test {
 protected:
  TBitmap bmp;
  // Borrowed from bmp, which owns the canvas; null until the first Make, so the helpers below must
  // not be called before it.
  TCanvas* c = nullptr;

  // Clears by painting, because a resize keeps old pixels. The brush is left solid in the
  // background colour, but pen, font and copy mode stay as the test last set them, so a test has
  // to reset those itself.
  void Make(int w, int h, TColor bg = clWhite) {
    bmp.SetSize(w, h);
    c = bmp.Canvas;
    c->Brush->Color = bg;
    c->Brush->Style = bsSolid;
    c->FillRect(Rect(0, 0, w, h));
  }

  // One character per pixel: '.' white, '#' black, 'r' red, 'g' lime, 'b' blue, 'y' yellow, '?' other.
  std::string Picture() const {
    // A colour outside this table shows as '?', so an expected picture can still mark where such a
    // pixel lies. Each row is the width plus one newline long, which some tests use to compute
    // positions.
    static const std::map<TColor, char> key = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'},
                                               {clLime, 'g'},  {clBlue, 'b'},  {clYellow, 'y'}};
    std::string out;
    for (int y = 0; y < bmp.Height; ++y) {
      for (int x = 0; x < bmp.Width; ++x) {
        auto it = key.find(c->Pixels[x][y]);
        out += it == key.end() ? '?' : it->second;
      }
      out += '\n';
    }
    return out;
  }

  // Bounding box of every pixel that differs from bg (Right/Bottom exclusive; empty if none).
  TRect Ink(TColor bg = clWhite, TRect within = TRect(0, 0, 100000, 100000)) const {
    // The box starts inside out, so the first differing pixel sets all four sides. A hit makes
    // Right at least 1; if it is still -1 at the end, nothing was found.
    TRect r(100000, 100000, -1, -1);
    // The search area is cut to the bitmap, so the huge default rectangle simply means the whole
    // picture.
    for (int y = std::max(0, within.Top); y < std::min<int>(bmp.Height, within.Bottom); ++y)
      for (int x = std::max(0, within.Left); x < std::min<int>(bmp.Width, within.Right); ++x)
        if (c->Pixels[x][y] != bg) {
          r.Left = std::min(r.Left, x);
          r.Top = std::min(r.Top, y);
          r.Right = std::max(r.Right, x + 1);
          r.Bottom = std::max(r.Bottom, y + 1);
        }
    if (r.Right < 0) return TRect();
    return r;
  }

  // Every row of a filled shape in box: pen colour at both ends, no background pixel between.
  void ExpectClosedShape(const TRect& box, TColor pen, TColor bg = clWhite) const {
    for (int y = box.Top; y < box.Bottom; ++y) {
      int first = -1, last = -1;
      for (int x = box.Left; x < box.Right; ++x)
        if (c->Pixels[x][y] != bg) {
          if (first < 0) first = x;
          last = x;
        }
      // A row without ink ends this helper at once, since first and last would be -1 and the pixel
      // reads below would be meaningless.
      ASSERT_GE(first, 0) << "row " << y;
      EXPECT_EQ(c->Pixels[first][y], pen) << "row " << y;
      EXPECT_EQ(c->Pixels[last][y], pen) << "row " << y;
      for (int x = first; x <= last; ++x) EXPECT_NE(c->Pixels[x][y], bg) << x << "," << y;
    }
  }
};

}  // namespace

TEST_F(CanvasTest, FillRectCoversLeftTopButNotRightBottom) {
  Make(6, 5);
  c->Brush->Color = clRed;
  c->FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(Picture(),
            "......\n"
            ".rrr..\n"
            ".rrr..\n"
            "......\n"
            "......\n");
  // A reversed rectangle is normalised.
  Make(6, 5);
  c->Brush->Color = clRed;
  c->FillRect(Rect(4, 3, 1, 1));
  EXPECT_EQ(Ink(), Rect(1, 1, 4, 3));
}

// Solid fills of whole-pixel rectangles and solid straight lines are written straight into the
// pixels: the same pixels as Cairo's own fill and as the general line loop (a merge pen on black
// paints exactly its colour), also where they reach over the edges.
TEST(CanvasDirectPaths, MatchCairoFillAndTheGeneralLineLoop) {
  // Compares over the size of a only; callers give both bitmaps the same size.
  auto same = [](TBitmap& a, TBitmap& b) {
    for (int y = 0; y < a.Height; ++y)
      for (int x = 0; x < a.Width; ++x)
        if (a.Canvas->Pixels[x][y] != b.Canvas->Pixels[x][y]) return false;
    return true;
  };
  const TRect rects[] = {{2, 3, 9, 7}, {-4, -2, 5, 4}, {10, 8, 30, 30}, {0, 0, 16, 12}, {7, 1, 8, 2}, {9, 5, 3, 2}};
  const TPoint lines[][2] = {{{1, 2}, {12, 2}},  {{12, 4}, {1, 4}},  {{3, 0}, {3, 11}}, {{5, 11}, {5, 1}},
                             {{-5, 6}, {30, 6}}, {{8, -3}, {8, 20}}, {{4, 4}, {4, 4}},  {{2, 20}, {9, 20}}};
  for (TColor col : {clWhite, TColor(0x00336699), clBtnFace}) {
    // clBtnFace is a system colour and no RGB value, so it must be resolved before its channels
    // can be handed to Cairo.
    const TColor rgb = ColorToRGB(col);
    for (const TRect& r : rects) {
      TBitmap a, b;
      a.SetSize(16, 12);
      b.SetSize(16, 12);
      a.Canvas->Brush->Color = col;
      a.Canvas->FillRect(r);
      cairo_t* cr = cairo_create(b.Surface());
      // Without antialiasing Cairo writes whole pixels in the plain colour, which is what the
      // direct fill has to match.
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
      // The canvas gets the rectangle as it stands, Cairo the normalised one. For {9, 5, 3, 2}
      // both must therefore cover columns 3 to 8 and rows 2 to 4.
      const TRect n = r.Normalized();
      cairo_rectangle(cr, n.Left, n.Top, n.Width(), n.Height());
      cairo_fill(cr);
      cairo_destroy(cr);
      cairo_surface_mark_dirty(b.Surface());
      EXPECT_TRUE(same(a, b)) << "FillRect " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
    }
    for (const auto& l : lines) {
      TBitmap a, b;
      for (TBitmap* m : {&a, &b}) {
        m->SetSize(16, 12);
        m->Canvas->Brush->Color = clBlack;
        // The black ground is what makes the two pens comparable: merging ORs the colour with the
        // pixel, and 0 OR 0x336699 is 0x336699, the same as copying.
        m->Canvas->FillRect(TRect(0, 0, 16, 12));
        m->Canvas->Pen->Color = col;
        m->Canvas->Pen->Mode = m == &a ? pmCopy : pmMerge;
        m->Canvas->MoveTo(l[0].x, l[0].y);
        m->Canvas->LineTo(l[1].x, l[1].y);
      }
      EXPECT_TRUE(same(a, b)) << "LineTo " << l[0].x << "," << l[0].y << " - " << l[1].x << "," << l[1].y;
    }
  }
}

TEST_F(CanvasTest, LineToLeavesTheEndPointOut) {
  Make(7, 6);
  c->MoveTo(1, 1);
  // This line stops at column 4. The corner at (5, 1) is painted by the next line, which starts
  // there, so joined lines have no gap and no pixel painted twice.
  c->LineTo(5, 1);
  c->LineTo(5, 4);
  c->MoveTo(0, 5);
  c->LineTo(0, 5);  // a zero-length line draws nothing
  EXPECT_EQ(Picture(),
            ".......\n"
            ".#####.\n"
            ".....#.\n"
            ".....#.\n"
            ".......\n"
            ".......\n");
  EXPECT_EQ(c->PenPos, Point(0, 5));

  Make(6, 6);
  c->MoveTo(0, 0);
  c->LineTo(4, 4);
  EXPECT_EQ(Picture(),
            "#.....\n"
            ".#....\n"
            "..#...\n"
            "...#..\n"
            "......\n"
            "......\n");
}

TEST_F(CanvasTest, RectangleFramesWithPenAndFillsInside) {
  Make(8, 6);
  c->Pen->Color = clBlack;
  c->Brush->Color = clRed;
  // Right and bottom are exclusive: the frame lies on columns 1 and 5 and rows 1 and 4, with the
  // brush filling columns 2 to 4 between them.
  c->Rectangle(1, 1, 6, 5);
  EXPECT_EQ(Picture(),
            "........\n"
            ".#####..\n"
            ".#rrr#..\n"
            ".#rrr#..\n"
            ".#####..\n"
            "........\n");

  // Without a pen the brush covers one pixel less to the right and bottom (as GDI does).
  Make(8, 6);
  c->Pen->Style = psClear;
  c->Brush->Color = clRed;
  c->Rectangle(1, 1, 6, 5);
  // Columns 1 to 4 and rows 1 to 3 remain, one less each way than with a pen.
  EXPECT_EQ(Ink(), Rect(1, 1, 5, 4));

  // A clear brush leaves the inside untouched.
  Make(8, 6, clLime);
  // The clear pen from the step before survives Make, so it has to be made solid again.
  c->Pen->Style = psSolid;
  c->Brush->Style = bsClear;
  c->Rectangle(1, 1, 6, 5);
  EXPECT_EQ(c->Pixels[3][2], clLime);
  EXPECT_EQ(c->Pixels[5][4], clBlack);
  EXPECT_EQ(c->Pixels[6][5], clLime);
}

TEST_F(CanvasTest, FrameRectUsesTheBrushColour) {
  Make(6, 5);
  c->Brush->Color = clBlue;
  // The frame is one pixel wide and lies inside the rectangle; the pen plays no part and the
  // inside stays as it was.
  c->FrameRect(Rect(1, 1, 5, 4));
  EXPECT_EQ(Picture(),
            "......\n"
            ".bbbb.\n"
            ".b..b.\n"
            ".bbbb.\n"
            "......\n");
}

TEST_F(CanvasTest, EllipseIsInscribedInItsBox) {
  Make(40, 30);
  c->Pen->Color = clBlack;
  c->Brush->Color = clRed;
  c->Ellipse(10, 10, 30, 20);
  EXPECT_EQ(Ink(), Rect(10, 10, 30, 20));
  EXPECT_EQ(c->Pixels[20][15], clRed);
  // The box is 20 by 10, so its centre falls between pixels. The four extremes are probed on
  // either side of that centre: rows 15 and 14, columns 19 and 20.
  EXPECT_EQ(c->Pixels[10][15], clBlack);
  EXPECT_EQ(c->Pixels[29][14], clBlack);
  EXPECT_EQ(c->Pixels[19][10], clBlack);
  EXPECT_EQ(c->Pixels[20][19], clBlack);
  EXPECT_EQ(c->Pixels[10][10], clWhite);
  EXPECT_EQ(c->Pixels[29][19], clWhite);
  ExpectClosedShape(Rect(10, 10, 30, 20), clBlack);
  // Small ellipses (status dots) stay round and filled.
  for (int size : {3, 4, 5, 8, 11}) {
    SCOPED_TRACE(size);
    // A margin of one pixel on each side lets Ink notice an ellipse that spills out of its box.
    Make(size + 2, size + 2);
    c->Brush->Color = clRed;
    c->Ellipse(1, 1, 1 + size, 1 + size);
    EXPECT_EQ(Ink(), Rect(1, 1, 1 + size, 1 + size));
    ExpectClosedShape(Rect(1, 1, 1 + size, 1 + size), clBlack);
  }
}

TEST_F(CanvasTest, RoundRectAndPolygon) {
  Make(30, 30);
  c->Brush->Color = clRed;
  c->RoundRect(2, 2, 22, 18, 8, 8);
  EXPECT_EQ(Ink(), Rect(2, 2, 22, 18));
  EXPECT_EQ(c->Pixels[2][2], clWhite);   // rounded corner
  EXPECT_EQ(c->Pixels[12][2], clBlack);  // top edge
  EXPECT_EQ(c->Pixels[2][10], clBlack);  // left edge
  EXPECT_EQ(c->Pixels[12][10], clRed);   // inside
  ExpectClosedShape(Rect(2, 2, 22, 18), clBlack);

  Make(30, 30);
  c->Brush->Color = clLime;
  TPoint tri[] = {Point(2, 2), Point(20, 2), Point(2, 20)};
  // The second argument is the index of the last point and not the count, so three points need a
  // 2.
  c->Polygon(tri, 2);
  // The outline includes its corner points: pixel 20 is painted, hence the exclusive edge 21.
  EXPECT_EQ(Ink(), Rect(2, 2, 21, 21));
  EXPECT_EQ(c->Pixels[5][5], clLime);
  // The slanted side runs along x + y = 22. (5, 5) sums to 10 and is inside, (18, 18) sums to 36
  // and is outside.
  EXPECT_EQ(c->Pixels[18][18], clWhite);
  EXPECT_EQ(c->Pixels[20][2], clBlack);
}

TEST_F(CanvasTest, DiagonalCrossHatchLeavesGapsTransparent) {
  Make(16, 16, clLime);
  c->Brush->Color = clBlue;
  c->Brush->Style = bsDiagCross;
  c->FillRect(Rect(0, 0, 16, 16));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // The hatch repeats every 8 pixels from the origin and has two diagonals: (3, 3) lies on the
      // falling one, (3, 4) on the rising one because 3 + 4 is 7, and (3, 5) is a gap.
      bool line = (x % 8) == (y % 8) || (x % 8) + (y % 8) == 7;
      EXPECT_EQ(c->Pixels[x][y], line ? clBlue : clLime) << x << "," << y;
    }
}

TEST_F(CanvasTest, PenStylesDashAndTheirGaps) {
  Make(40, 3);
  // With a clear brush the gaps keep the white ground, so the loop below can count painted and
  // unpainted pixels.
  c->Brush->Style = bsClear;
  c->Pen->Style = psDot;
  c->MoveTo(0, 1);
  c->LineTo(40, 1);
  int on = 0, off = 0;
  for (int x = 0; x < 40; ++x) (c->Pixels[x][1] == clBlack ? on : off)++;
  EXPECT_GT(on, 10);
  EXPECT_GT(off, 10);
  EXPECT_EQ(c->Pixels[0][1], clBlack);

  // Over a solid brush the gaps take the brush colour.
  Make(40, 3);
  c->Brush->Color = clYellow;
  c->Pen->Style = psDash;
  c->MoveTo(0, 1);
  c->LineTo(40, 1);
  // A row of the picture takes 40 characters and a newline, so row 1 starts at index 41.
  std::string row = Picture().substr(41, 40);
  EXPECT_NE(row.find('#'), std::string::npos);
  EXPECT_NE(row.find('y'), std::string::npos);
  // No white may remain: every pixel of the line is either dash or brush colour.
  EXPECT_EQ(row.find('.'), std::string::npos);

  Make(40, 3);
  c->Pen->Style = psSolid;
  c->MoveTo(0, 1);
  c->LineTo(40, 1);
  EXPECT_EQ(Ink(), Rect(0, 1, 40, 2));
}

TEST_F(CanvasTest, WidePenAndPenModes) {
  Make(20, 20);
  c->Pen->Width = 3;
  c->MoveTo(5, 10);
  c->LineTo(15, 10);
  // Width 3 is centred on the line, so y = 10 covers rows 9 to 11.
  EXPECT_EQ(c->Pixels[10][9], clBlack);
  EXPECT_EQ(c->Pixels[10][10], clBlack);
  EXPECT_EQ(c->Pixels[10][11], clBlack);
  EXPECT_EQ(c->Pixels[10][13], clWhite);

  // An even pen width covers whole pixels on both sides of the frame line.
  Make(14, 10);
  c->Pen->Width = 2;
  c->Brush->Color = clRed;
  c->Rectangle(2, 2, 12, 8);
  // The frame line at column 2 covers columns 1 and 2, the one at column 11 covers 10 and 11. The
  // picture therefore grows by one to the left and top but not to the right and bottom.
  EXPECT_EQ(Ink(), Rect(1, 1, 12, 8));
  ExpectClosedShape(Rect(1, 1, 12, 8), clBlack);
  c->Pen->Style = psInsideFrame;
  c->Pen->Width = 3;
  Make(14, 10);
  c->Rectangle(2, 2, 12, 8);
  // psInsideFrame moves the wide outline inwards, so even at width 3 nothing leaves the given
  // rectangle. Style and width were set before Make and still apply.
  EXPECT_EQ(Ink(), Rect(2, 2, 12, 8));

  // pmXor twice restores the picture; pmNot inverts.
  Make(10, 3, clRed);
  c->Pen->Width = 1;
  c->Pen->Style = psSolid;
  c->Pen->Color = clBlue;
  c->Pen->Mode = pmXor;
  c->MoveTo(0, 1);
  c->LineTo(10, 1);
  // Red is 0x0000FF and blue 0xFF0000, giving 0xFF00FF; applying blue again takes it back to
  // 0x0000FF.
  EXPECT_EQ(c->Pixels[4][1], clRed ^ clBlue);
  c->MoveTo(0, 1);
  c->LineTo(10, 1);
  EXPECT_EQ(c->Pixels[4][1], clRed);
  c->Pen->Mode = pmNot;
  c->MoveTo(0, 1);
  c->LineTo(10, 1);
  // Inverting red 0x0000FF gives 0xFFFF00, which is clAqua in TColor's byte order; the pen colour
  // does not matter in this mode.
  EXPECT_EQ(c->Pixels[4][1], clAqua);
  EXPECT_EQ(c->Pixels[4][0], clRed);
}

TEST_F(CanvasTest, PixelsReadAndWrite) {
  Make(5, 5);
  c->Pixels[3][4] = clRed;
  EXPECT_EQ(c->Pixels[3][4], clRed);
  c->Pixels[1][1] = clBtnFace;
  // A system colour is resolved when written, so reading gives the actual RGB value and not
  // clBtnFace.
  EXPECT_EQ(c->Pixels[1][1], RGB(212, 208, 200));
  c->Pixels[1][2] = RGB(1, 2, 3);
  EXPECT_EQ(c->Pixels[1][2], RGB(1, 2, 3));
  // Column 5 is just past the edge. Reads outside give -1, which is no valid colour, and writes
  // outside do nothing.
  EXPECT_EQ(c->Pixels[5][0], TColor(-1));
  c->Pixels[-1][0] = clRed;  // ignored
  EXPECT_EQ(Ink(), Rect(1, 1, 4, 5));
}

TEST_F(CanvasTest, CopyRectDstInvertAndScaledCopy) {
  Make(4, 2);
  c->Brush->Color = clRed;
  c->FillRect(Rect(0, 0, 2, 2));
  c->CopyMode = cmDstInvert;
  // cmDstInvert ignores the source and flips the target: the red pixel becomes aqua, shown as '?',
  // and the two white ones become black.
  c->CopyRect(Rect(1, 0, 4, 1), c, Rect(1, 0, 4, 1));
  EXPECT_EQ(Picture(),
            "r?##\n"
            "rr..\n");
  EXPECT_EQ(c->Pixels[1][0], clAqua);

  TBitmap src;
  src.SetSize(2, 2);
  src.Canvas->Pixels[0][0] = clRed;
  src.Canvas->Pixels[1][0] = clLime;
  src.Canvas->Pixels[0][1] = clBlue;
  src.Canvas->Pixels[1][1] = clBlack;
  Make(5, 4);
  // The invert mode set above outlives Make and would spoil this copy if it were not reset.
  c->CopyMode = cmSrcCopy;
  // Two pixels stretched over four make each source pixel a 2 by 2 block; column 4 lies outside
  // the target and stays white.
  c->CopyRect(Rect(0, 0, 4, 4), src.Canvas, Rect(0, 0, 2, 2));
  EXPECT_EQ(Picture(),
            "rrgg.\n"
            "rrgg.\n"
            "bb##.\n"
            "bb##.\n");
}

TEST_F(CanvasTest, TransparentDrawKeepsTheDestinationUnderTheKeyColour) {
  TBitmap sym;
  sym.SetSize(4, 4);
  sym.Canvas->Brush->Color = clRed;
  sym.Canvas->FillRect(Rect(1, 1, 3, 3));
  Make(6, 6, clLime);
  c->Draw(1, 1, &sym);  // not transparent: white comes along
  EXPECT_EQ(c->Pixels[1][1], clWhite);

  sym.Transparent = true;
  sym.TransparentColor = clWhite;
  Make(6, 6, clLime);
  c->Draw(1, 1, &sym);
  EXPECT_EQ(Picture(),
            "gggggg\n"
            "gggggg\n"
            "ggrrgg\n"
            "ggrrgg\n"
            "gggggg\n"
            "gggggg\n");

  // Automatic mode takes the bottom-left pixel as the key colour.
  sym.TransparentMode = tmAuto;
  sym.Canvas->Brush->Color = clBlue;
  sym.Canvas->FillRect(Rect(0, 0, 4, 4));
  sym.Canvas->Pixels[2][2] = clYellow;
  // In automatic mode the property reports the colour actually found at the bottom left, so it
  // follows the pixels as they are repainted.
  EXPECT_EQ(sym.TransparentColor, clBlue);
  Make(6, 6, clLime);
  c->Draw(0, 0, &sym);
  EXPECT_EQ(Ink(clLime), Rect(2, 2, 3, 3));
}

TEST_F(CanvasTest, StretchDrawScalesNearestPixel) {
  TBitmap src;
  src.SetSize(2, 2);
  src.Canvas->Pixels[0][0] = clRed;
  src.Canvas->Pixels[1][1] = clBlue;
  Make(8, 7);
  // The target is 6 by 6, so each source pixel becomes a 3 by 3 block; the two white source pixels
  // cannot be told from the ground here.
  c->StretchDraw(Rect(1, 1, 7, 7), &src);
  EXPECT_EQ(Picture(),
            "........\n"
            ".rrr....\n"
            ".rrr....\n"
            ".rrr....\n"
            "....bbb.\n"
            "....bbb.\n"
            "....bbb.\n");
}

// A picture much larger than the canvas, scaled and placed mostly outside it (as a zoomed and
// scrolled plan is): every visible pixel is the nearest source pixel, with and without a colour key,
// also for a source rectangle that is only part of the picture.
TEST_F(CanvasTest, StretchDrawOfAPartlyVisiblePictureSamplesTheNearestSourcePixel) {
  TBitmap src;
  src.SetSize(300, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) src.Canvas->Pixels[x][y] = (x + y) % 7 == 0 ? clBlue : RGB(x % 256, y, (x * 3) % 256);
  struct Fall {
    TRect Ziel, Quelle;
    bool Transparent;
  };
  // The first two cases enlarge three times, the third twice. The last two keep the width but
  // double the height, and read from an offset of (120, 40), so mixing up the axes or forgetting
  // the offset would fail.
  const Fall faelle[] = {{Rect(-217, -101, 683, 499), Rect(0, 0, 300, 200), false},
                         {Rect(-217, -101, 683, 499), Rect(0, 0, 300, 200), true},
                         {Rect(-531, -377, 69, 23), Rect(0, 0, 300, 200), true},
                         {Rect(3, -50, 103, 150), Rect(120, 40, 220, 140), false},
                         {Rect(3, -50, 103, 150), Rect(120, 40, 220, 140), true}};
  for (const Fall& f : faelle) {
    Make(40, 30, clLime);
    c->DrawSurface(f.Ziel, src.Surface(), f.Quelle, f.Transparent, clBlue);
    const double fx = double(f.Ziel.Width()) / f.Quelle.Width(), fy = double(f.Ziel.Height()) / f.Quelle.Height();
    int falsch = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        // Lime is expected outside the target rectangle and wherever the key colour lets the
        // ground through.
        TColor soll = clLime;
        if (x >= f.Ziel.Left && x < f.Ziel.Right && y >= f.Ziel.Top && y < f.Ziel.Bottom) {
          // The centre of the canvas pixel is mapped back and cut to a whole number. In the first
          // case x = 0 gives (0.5 + 217) / 3 = 72.5, so source column 72.
          const int sx = f.Quelle.Left + int((x + 0.5 - f.Ziel.Left) / fx);
          const int sy = f.Quelle.Top + int((y + 0.5 - f.Ziel.Top) / fy);
          const TColor q = src.Canvas->Pixels[sx][sy];
          if (!(f.Transparent && q == clBlue)) soll = q;
        }
        falsch += c->Pixels[x][y] != soll;
      }
    EXPECT_EQ(falsch, 0) << f.Ziel.Left << "," << f.Ziel.Top << " transparent " << f.Transparent;
  }
}

TEST_F(CanvasTest, FontSizeAndHeightFollowEachOther) {
  TFont f;
  // Negative heights are pixels at 96 per inch against 72 points: size 8 is 10.67, rounded to 11,
  // and size 12 is exactly 16. Setting either property updates the other.
  EXPECT_EQ(f.Height, -11);
  EXPECT_EQ(f.Size, 8);
  f.Size = 12;
  EXPECT_EQ(f.Height, -16);
  f.Height = -8;
  EXPECT_EQ(f.Size, 6);
  f.Size = 10;
  EXPECT_EQ(f.Height, -13);
  EXPECT_STREQ(SubstituteFontFamily("Arial"), "Liberation Sans");
  // The lookup ignores case, and families without a closer match end up at DejaVu Sans.
  EXPECT_STREQ(SubstituteFontFamily("courier new"), "Liberation Mono");
  EXPECT_STREQ(SubstituteFontFamily("Small Fonts"), "DejaVu Sans");
  EXPECT_STREQ(SubstituteFontFamily("Wingdings"), "DejaVu Sans");
}

TEST_F(CanvasTest, TextMeasuresGrowWithTextAndSize) {
  Make(10, 10);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  int w1 = c->TextWidth("Rack");
  int w2 = c->TextWidth("Rack 12");
  EXPECT_GT(w1, 10);
  EXPECT_GT(w2, w1);
  int h8 = c->TextHeight("Ag");
  c->Font->Size = 16;
  // Doubling the size need not double the width exactly because of hinting and rounding, so half
  // as much again is enough.
  EXPECT_GT(c->TextWidth("Rack"), w1 * 3 / 2);
  EXPECT_GT(c->TextHeight("Ag"), h8 * 3 / 2);
  EXPECT_EQ(c->TextExtent("Rack").cx, c->TextWidth("Rack"));
  int normal = c->TextWidth("Rack");
  c->Font->Style = TFontStyles() << fsBold;
  EXPECT_GT(c->TextWidth("Rack"), normal);
  EXPECT_EQ(c->TextWidth(""), 0);
  // Umlauts are CP1252 bytes and measured as one character each.
  c->Font->Style = TFontStyles();
  EXPECT_GT(c->TextWidth("Gerät"), c->TextWidth("Gert"));
  // One letter more out of five should add about a quarter. A width beyond one and a half times
  // would point to the umlaut being measured as several characters.
  EXPECT_LT(c->TextWidth("Gerät"), c->TextWidth("Gert") * 3 / 2);
  // A long text measured on one canvas is measured alike on another, each in its own font and
  // style, whichever canvas measured it first.
  String lang;
  for (int i = 0; i < 600; ++i) lang += "Feld " + std::to_string(i) + "|";
  TCanvas a, b;
  for (TCanvas* k : {&a, &b}) k->Font->Name = "Arial";
  a.Font->Size = 8;
  b.Font->Size = 16;
  const TSize klein = a.TextExtent(lang), gross = b.TextExtent(lang);
  EXPECT_GT(gross.cx, klein.cx * 3 / 2);
  EXPECT_GT(gross.cy, klein.cy);
  // b now has the font a measured with and must give the same width. A stored result looked up by
  // the text alone would return b's earlier, larger one.
  b.Font->Size = 8;
  EXPECT_EQ(b.TextWidth(lang), klein.cx);
  b.Font->Style = TFontStyles() << fsBold;
  EXPECT_GT(b.TextWidth(lang), klein.cx);
  EXPECT_GT(b.TextWidth(lang + "x"), b.TextWidth(lang));
}

TEST_F(CanvasTest, DrawTextAlignsTheInkInsideTheRect) {
  const TRect r(20, 10, 220, 50);
  struct Case {
    unsigned flags;
    const char* name;
  } cases[] = {{DT_LEFT, "left"}, {DT_CENTER, "centre"}, {DT_RIGHT, "right"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Make(240, 60);
    c->Font->Name = "Tahoma";
    c->Font->Size = 10;
    c->Font->Color = clBlack;
    // DrawText takes the rectangle by reference and may change it, so it works on a copy while the
    // checks use r.
    TRect rr = r;
    int tw = c->TextWidth("Verteiler");
    DrawText(c, "Verteiler", rr, k.flags | DT_VCENTER | DT_SINGLELINE);
    TRect ink = Ink();
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.Left, r.Left);
    EXPECT_LE(ink.Right, r.Right);
    EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, (r.Top + r.Bottom) / 2.0, 3);
    // The measured width includes the space around the letters, which leaves no ink, hence the
    // tolerance.
    EXPECT_NEAR(ink.Width(), tw, 4);
    if (k.flags == DT_LEFT) {
      EXPECT_LE(ink.Left, r.Left + 3);
    }
    if (k.flags == DT_CENTER) {
      EXPECT_NEAR((ink.Left + ink.Right) / 2.0, (r.Left + r.Right) / 2.0, 3);
    }
    if (k.flags == DT_RIGHT) {
      EXPECT_GE(ink.Right, r.Right - 3);
    }
  }
}

TEST_F(CanvasTest, DrawTextTopAndBottom) {
  const TRect r(10, 10, 200, 70);
  Make(220, 80);
  TRect rr = r;
  int h = DrawText(c, "Oben", rr, DT_TOP | DT_SINGLELINE);
  // For top alignment the return value is the text height. For bottom alignment, below, it is the
  // distance from the top of the rectangle to the lower edge of the text, which is the full height
  // of the rectangle.
  EXPECT_EQ(h, c->TextHeight("Oben"));
  TRect top = Ink();
  EXPECT_LT(top.Bottom, r.Top + h + 1);
  EXPECT_GE(top.Top, r.Top);

  Make(220, 80);
  int bottomOffset = DrawText(c, "Unten", rr, DT_BOTTOM | DT_SINGLELINE);
  EXPECT_EQ(bottomOffset, r.Height());
  TRect bottom = Ink();
  EXPECT_GT(bottom.Top, r.Bottom - c->TextHeight("Unten") - 1);
  EXPECT_LE(bottom.Bottom, r.Bottom);
}

TEST_F(CanvasTest, CopyRectRasterOperations) {
  TBitmap src;
  src.SetSize(1, 1);
  src.Canvas->Pixels[0][0] = clRed;
  struct Case {
    TCopyMode mode;
    TColor expected;
  } cases[] = {{cmSrcCopy, clRed},     {cmSrcInvert, clYellow},  {cmSrcAnd, clBlack},    {cmSrcPaint, clYellow},
               {cmNotSrcCopy, clAqua}, {cmDstInvert, clFuchsia}, {cmBlackness, clBlack}, {cmWhiteness, clWhite}};
  // The source is red and the target lime: inverting or painting combines them to yellow, AND
  // leaves black because they share no bits, and inverting the target alone gives fuchsia.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.mode);
    Make(3, 1, clLime);
    c->CopyMode = k.mode;
    c->CopyRect(Rect(1, 0, 2, 1), src.Canvas, Rect(0, 0, 1, 1));
    EXPECT_EQ(c->Pixels[1][0], k.expected);
    // The neighbours on both sides show that the operation stays within its single pixel.
    EXPECT_EQ(c->Pixels[0][0], clLime);
    EXPECT_EQ(c->Pixels[2][0], clLime);
  }
  c->CopyMode = cmSrcCopy;
}

TEST_F(CanvasTest, DrawTextClipsAndHandlesAccelerators) {
  Make(200, 40);
  TRect r(10, 10, 40, 30);
  DrawText(c, "Ein sehr langer Text, der nicht passt", r, DT_LEFT | DT_SINGLELINE);
  TRect ink = Ink();
  EXPECT_GE(ink.Left, r.Left);
  EXPECT_LE(ink.Right, r.Right);
  EXPECT_GE(ink.Top, r.Top);
  EXPECT_LE(ink.Bottom, r.Bottom);

  TRect calc(5, 5, 5, 5);
  // DT_CALCRECT only measures: the rectangle is sized to the text from its own left and top
  // corner, and nothing is drawn.
  int h = DrawText(c, "&Datei", calc, DT_CALCRECT | DT_SINGLELINE);
  // The single ampersand marks the accelerator and takes no width; a doubled one counts as one
  // visible character, and DT_NOPREFIX keeps it as typed.
  EXPECT_EQ(calc.Width(), c->TextWidth("Datei"));
  EXPECT_EQ(calc.Height(), h);
  EXPECT_EQ(calc.Left, 5);
  calc = TRect(0, 0, 0, 0);
  DrawText(c, "A&&B", calc, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(calc.Width(), c->TextWidth("A&B"));
  calc = TRect(0, 0, 0, 0);
  DrawText(c, "&Datei", calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(calc.Width(), c->TextWidth("&Datei"));

  // The accelerator underline adds ink under the first letter only.
  Make(100, 40);
  TRect a(0, 0, 100, 40);
  DrawText(c, "Datei", a, DT_SINGLELINE);
  std::string plain = Picture();
  Make(100, 40);
  DrawText(c, "&Datei", a, DT_SINGLELINE);
  std::string underlined = Picture();
  int changed = 0, dw = c->TextWidth("D");
  for (size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != underlined[i]) {
      ++changed;
      // A picture row is 100 characters and a newline, so the remainder by 101 is the column. A
      // difference further right than the D would mean that more than the first letter is
      // underlined.
      EXPECT_LE(int(i % 101), dw + 1);
    }
  EXPECT_GT(changed, 2);
}

TEST_F(CanvasTest, TextRectIsOpaqueAndClipped) {
  Make(120, 30);
  c->Brush->Color = clYellow;
  TRect r(10, 5, 50, 25);
  c->TextRect(r, 12, 7, "Patchfeld 24 Ports");
  // The solid brush fills the whole rectangle first and the long text is cut at its edge, so the
  // ink box is exactly r.
  EXPECT_EQ(Ink(), r);
  EXPECT_EQ(c->Pixels[49][24], clYellow);

  // With a clear brush only the glyphs are painted.
  Make(120, 30);
  c->Brush->Style = bsClear;
  c->TextRect(r, 12, 7, "Patchfeld 24 Ports");
  TRect ink = Ink();
  EXPECT_GE(ink.Left, 12);
  EXPECT_LE(ink.Right, r.Right);
  EXPECT_EQ(c->Pixels[10][5], clWhite);
}

TEST_F(CanvasTest, TextOutBackgroundFollowsTheBrush) {
  Make(100, 30, clLime);
  c->Brush->Color = clYellow;
  c->TextOut(5, 5, "Etage");
  TSize s = c->TextExtent("Etage");
  // TextOut paints its background over the measured extent and no further, then moves the pen
  // position to the right end of the text.
  EXPECT_EQ(Ink(clLime), Bounds(5, 5, s.cx, s.cy));
  EXPECT_EQ(c->PenPos, Point(5 + s.cx, 5));

  Make(100, 30, clLime);
  c->Brush->Style = bsClear;
  c->TextOut(5, 5, "Etage");
  EXPECT_EQ(c->Pixels[5][5], clLime);
}

TEST_F(CanvasTest, RotatedTextRunsUpwards) {
  Make(60, 120);
  c->Font->Name = "Arial";
  c->Font->Size = 10;
  // Orientation counts tenths of a degree anticlockwise, so 900 is a quarter turn upwards from the
  // starting point at y = 100.
  c->Font->Orientation = 900;
  c->Brush->Style = bsClear;
  int tw = c->TextWidth("Schrank 7");
  c->TextOut(10, 100, "Schrank 7");
  TRect ink = Ink();
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GT(ink.Height(), ink.Width() * 2);
  // TextWidth measures along the writing direction whatever the orientation, so it matches the
  // height of the turned ink.
  EXPECT_NEAR(ink.Height(), tw, 4);
  EXPECT_LE(ink.Bottom, 101);
  EXPECT_GE(ink.Left, 10);
}

// Text turned by a quarter keeps the pixels it has upright, turned pixel for pixel: small counts
// written up a chart's bars, red on cream, stay as sharp as they are horizontally (drawn turned,
// their unhinted glyphs blurred into pale boxes).
TEST_F(CanvasTest, QuarterTurnedTextIsTheUprightTextTurned) {
  // Sets all font properties anew, since Make keeps them from the call before, and returns the
  // extent so the caller knows which block of pixels to compare.
  auto schreiben = [this](int o, bool opak, int x, int y) {
    Make(40, 40);
    c->Font->Name = "Arial";
    c->Font->Height = 10;
    c->Font->Style = TFontStyles();
    c->Font->Color = clRed;
    c->Font->Orientation = o;
    c->Brush->Style = opak ? bsSolid : bsClear;
    c->Brush->Color = clCream;
    c->TextOut(x, y, "10");
    return c->TextExtent("10");
  };
  for (int o : {900, 2700}) {
    for (bool opak : {true, false}) {
      const TSize s = schreiben(0, opak, 2, 2);
      // The upright pixels are stored row by row, because the next call paints over the bitmap;
      // pixel (i, j) is found at j * s.cx + i.
      std::vector<TColor> aufrecht;
      for (int j = 0; j < s.cy; ++j)
        for (int i = 0; i < s.cx; ++i) aufrecht.push_back(c->Pixels[2 + i][2 + j]);
      schreiben(o, opak, 20, 20);
      int verschieden = 0;
      for (int j = 0; j < s.cy; ++j)
        for (int i = 0; i < s.cx; ++i) {
          // Upwards the text's top faces left, downwards it faces right.
          const TColor p = o == 900 ? c->Pixels[20 + j][20 - i - 1] : c->Pixels[20 - j - 1][20 + i];
          verschieden += p != aufrecht[j * s.cx + i];
        }
      EXPECT_EQ(verschieden, 0) << o << (opak ? " opaque\n" : " clear\n") << Picture();
    }
  }
}

// Text shown from the cached glyph runs gives the pixels of Pango's renderer: opaque and clear,
// clipped, centred, in several fonts and sizes, with umlauts and symbols, and where a layout is
// left to Pango (underlines, rotation, accelerators).
TEST(CanvasText, CachedGlyphsMatchPangosRenderer) {
  struct Fall {
    const char* font;
    int size;
    TFontStyles style;
    int orientation;
  };
  const TFontStyles normal;
  const Fall faelle[] = {{"Small Fonts", 6, normal, 0},
                         {"Arial", 8, normal, 0},
                         {"Tahoma", 10, TFontStyles() << fsBold, 0},
                         {"Courier New", 9, TFontStyles() << fsItalic, 0},
                         {"Arial", 5, normal, 0},
                         {"Arial", 8, TFontStyles() << fsUnderline, 0},
                         {"Arial", 9, TFontStyles() << fsStrikeOut, 0},
                         {"Arial", 10, normal, 900},
                         {"MS Sans Serif", 8, normal, 0}};
  const char* texte[] = {"Patchfeld 01-24",
                         "Gerät ÄÖÜ äöü ß µ ° € §",
                         "12",
                         "PC-4701",
                         " x ",
                         "",
                         "&Datei &&Co",
                         "Ein sehr langer Text, der über den Rand hinaus geht"};
  auto malen = [&](bool direkt, TBitmap& b) {
    // This switch is global and not tied to the bitmap, so it is set before anything is drawn.
    vcl::SetDirectGlyphs(direkt);
    b.SetSize(260, 40 * std::size(faelle));
    TCanvas* c = b.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, b.Width, b.Height));
    int y = 2;
    for (const Fall& f : faelle) {
      c->Font->Name = f.font;
      c->Font->Size = f.size;
      c->Font->Style = f.style;
      c->Font->Orientation = f.orientation;
      int x = 2;
      for (const char* t : texte) {
        c->Font->Color = TColor(0x00203040 + x);
        // The position drives the variations: x = 33 is divisible by 3 and gets a clear brush, x =
        // 64 a solid one. Prefix handling alternates too, and the text with ampersands falls on x
        // = 188, which is even, so its accelerators are processed.
        c->Brush->Style = x % 3 ? bsSolid : bsClear;
        c->Brush->Color = clYellow;
        c->TextOut(x, y, t);
        // The box is 25 by 16 pixels, so the longer texts are clipped.
        TRect r(x, y + 14, x + 25, y + 30);
        c->TextRect(r, x + 1, y + 15, t);
        TRect d(x + 3, y + 20, x + 40, y + 38);
        DrawText(c, t, d, DT_SINGLELINE | DT_CENTER | DT_VCENTER | (x % 2 ? DT_NOPREFIX : 0));
        // Steps of 31 pixels are narrower than many of the texts, so pieces overlap and clear text
        // is also drawn over what is already there.
        x += 31;
      }
      y += 40;
    }
  };
  TBitmap a, b;
  malen(true, a);
  malen(false, b);
  // The switch has to be turned on again, or tests running later in the same process would keep
  // using the other renderer.
  vcl::SetDirectGlyphs(true);
  int verschieden = 0;
  for (int y = 0; y < a.Height; ++y)
    for (int x = 0; x < a.Width; ++x) verschieden += a.Canvas->Pixels[x][y] != b.Canvas->Pixels[x][y];
  EXPECT_EQ(verschieden, 0);
}

TEST_F(CanvasTest, CanvasWithoutSurfaceMeasuresButDoesNotDraw) {
  // Measuring needs only a font, so it works without a bitmap. Drawing calls must pass without
  // effect, reading a pixel gives -1 as it does outside a bitmap, and the clip rectangle is empty.
  TCanvas bare;
  EXPECT_GT(bare.TextWidth("abc"), 0);
  bare.FillRect(Rect(0, 0, 10, 10));
  bare.LineTo(5, 5);
  EXPECT_EQ(bare.Pixels[0][0], TColor(-1));
  EXPECT_EQ(bare.ClipRect, TRect());
}
