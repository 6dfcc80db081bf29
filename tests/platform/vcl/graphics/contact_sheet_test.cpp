// Draws one sheet with every kind of drawing the canvas offers and writes it to
// ${VELORIN_BUILD_DIR}/contact_sheet.png, for a person to look at after a change.
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/vcl/graphics/bitmap.h"

namespace {

// Sets every font property it relies on, so it works after any other drawing. The caller's font is
// lost, and the brush ends up as bsSolid whatever it was before, but the brush colour is kept. A
// style such as bsClear must therefore be set after the label, not before.
void Label(TCanvas* c, int x, int y, const String& text) {
  c->Brush->Style = bsClear;
  // A clear brush leaves the pixels between the letters as they are.
  c->Font->Name = "Tahoma";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = clBlack;
  c->Font->Orientation = 0;
  c->TextOut(x, y, text);
  c->Brush->Style = bsSolid;
}

void Heading(TCanvas* c, int x, int y, const String& text) {
  c->Brush->Style = bsClear;
  c->Font->Name = "Arial";
  c->Font->Size = 11;
  c->Font->Style = TFontStyles() << fsBold;
  c->Font->Color = clNavy;
  c->Font->Orientation = 0;
  c->TextOut(x, y, text);
  c->Brush->Style = bsSolid;
}

// Restores pen, brush and copy mode, but not the font; sections that change the font must set it
// themselves or go through Label or Heading.
void Reset(TCanvas* c) {
  c->Pen->Color = clBlack;
  c->Pen->Width = 1;
  c->Pen->Style = psSolid;
  c->Pen->Mode = pmCopy;
  c->Brush->Color = clWhite;
  c->Brush->Style = bsSolid;
  c->CopyMode = cmSrcCopy;
}

// Small shapes stand in columns 75 pixels apart, each 60 wide with its caption 4 pixels below.
// Label keeps the brush colour and leaves the style solid, so between shapes only the colour has
// to change.
void Shapes(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Formen");
  int y = y0 + 24;
  Reset(c);
  c->Brush->Color = clSkyBlue;
  c->Rectangle(x0, y, x0 + 60, y + 40);
  Label(c, x0, y + 44, "Rectangle");
  c->Brush->Color = clRed;
  c->FillRect(Rect(x0 + 75, y, x0 + 135, y + 40));
  Label(c, x0 + 75, y + 44, "FillRect");
  c->Brush->Color = clBlue;
  // The frame takes its colour from the brush, not from the pen.
  c->FrameRect(Rect(x0 + 150, y, x0 + 210, y + 40));
  Label(c, x0 + 150, y + 44, "FrameRect");
  Reset(c);
  c->Brush->Color = clMoneyGreen;
  c->Ellipse(x0 + 225, y, x0 + 285, y + 40);
  Label(c, x0 + 225, y + 44, "Ellipse");
  c->Brush->Color = clCream;
  c->RoundRect(x0 + 300, y, x0 + 360, y + 40, 12, 12);
  Label(c, x0 + 300, y + 44, "RoundRect");
  c->Brush->Color = clYellow;
  TPoint tri[] = {Point(x0 + 375, y + 40), Point(x0 + 405, y), Point(x0 + 435, y + 40)};
  // The second argument is the index of the last point, not the count: 2 for three points here, 4
  // for the five of the polyline.
  c->Polygon(tri, 2);
  Label(c, x0 + 375, y + 44, "Polygon");
  c->Pen->Color = clMaroon;
  TPoint zig[] = {Point(x0 + 450, y + 40), Point(x0 + 465, y), Point(x0 + 480, y + 40), Point(x0 + 495, y),
                  Point(x0 + 510, y + 40)};
  c->Polyline(zig, 4);
  Label(c, x0 + 450, y + 44, "Polyline");
  c->Pen->Color = clBlack;
  for (int i = 0; i <= 8; ++i) {
    // LineTo moves the pen position, so each ray has to go back to the common corner. The ends run
    // from straight up (i = 0) to 64 pixels to the right (i = 8).
    c->MoveTo(x0 + 525, y + 40);
    c->LineTo(x0 + 525 + i * 8, y + 40 - (8 - i) * 5);
  }
  Label(c, x0 + 525, y + 44, "LineTo");
  c->Pen->Width = 3;
  c->Pen->Color = clGreen;
  c->Brush->Color = clWhite;
  c->Rectangle(x0 + 615, y, x0 + 675, y + 40);
  // Width 3 still applies; this style asks for the thick outline to stay within the given
  // rectangle.
  c->Pen->Style = psInsideFrame;
  c->Ellipse(x0 + 690, y, x0 + 750, y + 40);
  Label(c, x0 + 615, y + 44, "Pen->Width 3");
  Reset(c);
  // Pixel ruler: alternating pixels show that nothing is smoothed.
  for (int i = 0; i < 40; ++i) c->Pixels[x0 + 770 + i][y + (i % 2) * 2] = clBlack;
  Label(c, x0 + 770, y + 44, "Pixels");
}

void PenStyles(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Stifte (Pen->Style, Mode)");
  struct {
    TPenStyle style;
    const char* name;
  } styles[] = {{psSolid, "psSolid"},
                {psDash, "psDash"},
                {psDot, "psDot"},
                {psDashDot, "psDashDot"},
                {psDashDotDot, "psDashDotDot"},
                {psClear, "psClear"},
                {psInsideFrame, "psInsideFrame"}};
  int y = y0 + 26;
  for (const auto& s : styles) {
    Reset(c);
    Label(c, x0, y - 6, s.name);
    c->Pen->Style = s.style;
    // Must follow Label, which sets the brush to solid. The gaps of a broken line show the brush
    // colour when the brush is solid and the background when it is clear.
    c->Brush->Style = bsClear;
    c->MoveTo(x0 + 100, y);
    c->LineTo(x0 + 260, y);
    c->Brush->Style = bsSolid;
    c->Brush->Color = clYellow;
    c->MoveTo(x0 + 280, y);
    c->LineTo(x0 + 440, y);
    y += 16;
  }
  // After seven rows of 16 pixels y is y0 + 138, so the captions stand below both columns.
  Label(c, x0 + 100, y, "Lücken durchsichtig");
  Label(c, x0 + 280, y, "Lücken in Brush->Color");
  Reset(c);
  c->Brush->Color = clRed;
  // The mode bands run from x0 + 440 to x0 + 580, 20 pixels past this square on either side, so
  // each mode is seen on red and on the sheet's background.
  c->FillRect(Rect(x0 + 460, y0 + 22, x0 + 560, y0 + 122));
  struct {
    TPenMode mode;
    const char* name;
  } modes[] = {{pmCopy, "pmCopy"}, {pmNot, "pmNot"}, {pmXor, "pmXor"}, {pmNotXor, "pmNotXor"}};
  int my = y0 + 30;
  for (const auto& m : modes) {
    // With the blue pen on red, pmXor gives 0xFF0000 xor 0x0000FF = 0xFF00FF, fuchsia; pmNot
    // ignores the pen colour and turns red into aqua.
    c->Pen->Mode = m.mode;
    c->Pen->Color = clBlue;
    c->Pen->Width = 1;
    // Five adjacent rows form a band. No row is drawn twice, since a second pmXor pass would undo
    // the first.
    for (int k = 0; k < 5; ++k) {
      c->MoveTo(x0 + 440, my + k);
      c->LineTo(x0 + 580, my + k);
    }
    c->Pen->Mode = pmCopy;
    Label(c, x0 + 590, my - 4, m.name);
    my += 24;
  }
  Reset(c);
}

void BrushStyles(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Pinsel (Brush->Style)");
  struct {
    TBrushStyle style;
    const char* name;
  } styles[] = {{bsSolid, "bsSolid"},       {bsClear, "bsClear"},         {bsHorizontal, "bsHorizontal"},
                {bsVertical, "bsVertical"}, {bsFDiagonal, "bsFDiagonal"}, {bsBDiagonal, "bsBDiagonal"},
                {bsCross, "bsCross"},       {bsDiagCross, "bsDiagCross"}};
  int x = x0;
  for (const auto& s : styles) {
    Reset(c);
    c->Brush->Color = clBtnFace;
    c->FillRect(Rect(x, y0 + 24, x + 80, y0 + 74));
    c->Brush->Color = clBlue;
    // Set only after the grey field is filled, so that the field is solid and shows through where
    // the pattern leaves gaps.
    c->Brush->Style = s.style;
    c->Rectangle(x + 8, y0 + 30, x + 72, y0 + 68);
    Label(c, x, y0 + 78, s.name);
    x += 95;
  }
  Reset(c);
}

void Fonts(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Schriften (Ersatz für Windows-Schriften)");
  const char* names[] = {"MS Sans Serif",   "Tahoma",  "Arial",    "Courier New",
                         "Times New Roman", "Verdana", "Segoe UI", "Small Fonts"};
  int y = y0 + 24;
  for (const char* n : names) {
    int x = x0;
    // Shows the requested name beside the family that SubstituteFontFamily picks for it. Label
    // changes the font, so the loop below sets the name again.
    Label(c, x, y + 2, String(n) + " -> " + SubstituteFontFamily(n));
    x += 230;
    for (int size : {6, 8, 10, 12}) {
      c->Brush->Style = bsClear;
      c->Font->Name = n;
      c->Font->Size = size;
      c->Font->Color = clBlack;
      c->Font->Style = TFontStyles();
      String t = String(std::to_string(size)) + "pt Gerät";
      c->TextOut(x, y, t);
      // TextWidth measures with the current font, so x must advance before the next size or style
      // is set.
      x += c->TextWidth(t) + 14;
    }
    TFontStyle st[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
    const char* sn[] = {"fett", "kursiv", "unterstr.", "durchgestr."};
    for (int i = 0; i < 4; ++i) {
      c->Font->Size = 9;
      c->Font->Style = TFontStyles() << st[i];
      c->TextOut(x, y, sn[i]);
      x += c->TextWidth(sn[i]) + 12;
    }
    y += 22;
  }
  c->Font->Name = "Small Fonts";
  // A negative Height is the character height, a positive one the whole cell including internal
  // leading, so -8 gives larger letters than the +8 below.
  c->Font->Height = -8;
  c->Font->Style = TFontStyles();
  c->TextOut(x0, y, "Small Fonts, Height -8: Patchfeld 01-24 ÄÖÜ äöü ß µ ° € §");
  c->Font->Name = "Arial";
  c->Font->Height = 8;
  c->TextOut(x0 + 420, y, "Arial, Height +8 (Zellenhöhe)");
  Reset(c);
}

void TextDrawing(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Text: DrawText, TextRect, gedreht");
  struct {
    unsigned flags;
    const char* name;
  } al[] = {{DT_LEFT, "DT_LEFT"}, {DT_CENTER, "DT_CENTER"}, {DT_RIGHT, "DT_RIGHT"}};
  int y = y0 + 24;
  for (const auto& a : al) {
    Reset(c);
    c->Brush->Color = clInfoBk;
    TRect r(x0, y, x0 + 200, y + 24);
    c->Rectangle(r);
    c->Font->Name = "MS Sans Serif";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    c->Font->Orientation = 0;
    c->Font->Color = clBlack;
    // The "&" is not printed but underlines the D. DT_VCENTER takes effect only together with
    // DT_SINGLELINE.
    DrawText(c, String("&Datei ") + a.name, r, a.flags | DT_VCENTER | DT_SINGLELINE);
    y += 30;
  }
  Reset(c);
  c->Brush->Color = clHighlight;
  c->Font->Color = clHighlightText;
  c->TextRect(Rect(x0, y, x0 + 120, y + 20), x0 + 4, y + 3, "TextRect abgeschnitten bei 120 Pixeln");
  y += 28;
  c->Brush->Color = clWhite;
  c->Font->Color = clBlack;
  c->FillRect(Rect(x0, y, x0 + 200, y + 20));
  // The clip is 90 pixels wide inside a white field of 200, so text that ran past it would show.
  // The red line stands on the first column outside.
  TRect clip(x0, y, x0 + 90, y + 20);
  DrawText(c, "DrawText mit Zuschnitt am Rechteck", clip, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  c->Pen->Color = clRed;
  c->MoveTo(x0 + 90, y);
  c->LineTo(x0 + 90, y + 20);

  // Rotated text around its start point (marked red).
  int rx = x0 + 300, ry = y0 + 130;
  c->Font->Name = "Arial";
  c->Font->Size = 10;
  c->Font->Color = clBlack;
  c->Brush->Style = bsClear;
  // Orientation counts tenths of a degree counter-clockwise: 450 is 45 degrees, 900 reads upwards,
  // 2700 downwards. The leading spaces keep the letters off the shared start point.
  for (int o : {0, 450, 900, 2700}) {
    c->Font->Orientation = o;
    c->TextOut(rx, ry, "  Orientation " + std::to_string(o));
  }
  // Needed here because Reset does not touch the font.
  c->Font->Orientation = 0;
  c->Pixels[rx][ry] = clRed;
  c->Pixels[rx + 1][ry] = clRed;
  c->Pixels[rx][ry + 1] = clRed;
  c->Pixels[rx + 1][ry + 1] = clRed;
  Reset(c);
}

void Pictures(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Bitmaps: Draw, StretchDraw, CopyRect");
  TBitmap sym;
  sym.SetSize(16, 16);
  sym.Canvas->Brush->Color = clFuchsia;
  sym.Canvas->FillRect(Rect(0, 0, 16, 16));
  sym.Canvas->Brush->Color = clGreen;
  sym.Canvas->Ellipse(2, 2, 14, 14);
  sym.Canvas->Pixels[7][7] = clYellow;
  int y = y0 + 26;
  Reset(c);
  c->Brush->Color = clSilver;
  c->FillRect(Rect(x0, y, x0 + 300, y + 70));
  c->Draw(x0 + 10, y + 10, &sym);
  Label(c, x0 + 4, y + 52, "undurchsichtig");
  // No TransparentColor is set, so the key comes from the picture itself. The ellipse leaves all
  // four corners fuchsia. The flag stays on for StretchDraw, whose 48 x 48 target is three times
  // the size.
  sym.Transparent = true;
  c->Draw(x0 + 100, y + 10, &sym);
  Label(c, x0 + 94, y + 52, "Transparent");
  c->StretchDraw(Rect(x0 + 190, y + 2, x0 + 238, y + 50), &sym);
  Label(c, x0 + 184, y + 52, "StretchDraw x3");
  c->Brush->Color = clRed;
  c->FillRect(Rect(x0 + 320, y, x0 + 380, y + 50));
  c->Brush->Color = clWhite;
  c->FillRect(Rect(x0 + 380, y, x0 + 440, y + 50));
  c->CopyMode = cmDstInvert;
  // cmDstInvert ignores the source and inverts the target, so copying the canvas onto itself is
  // fine. The area straddles the edge at x0 + 380: 30 pixels of red become aqua, 30 of white
  // become black.
  c->CopyRect(Rect(x0 + 350, y + 10, x0 + 410, y + 40), c, Rect(x0 + 350, y + 10, x0 + 410, y + 40));
  // Also puts CopyMode back, which would otherwise stay inverted for later drawing.
  Reset(c);
  Label(c, x0 + 320, y + 52, "CopyRect cmDstInvert");
}

void Swatches(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Farben (ColorToRGB)");
  int col = 0, row = 0;
  for (const String& id : ColorIdents()) {
    int x = x0 + col * 190, y = y0 + 24 + row * 20;
    TColor v = StringToColor(id);
    Reset(c);
    // clNone and clDefault are not colours to paint with, so both get a white box; clNone is also
    // crossed by a diagonal.
    c->Brush->Color = v == clNone || v == clDefault ? clWhite : v;
    c->Rectangle(x, y, x + 28, y + 16);
    if (v == clNone) {
      c->MoveTo(x, y);
      c->LineTo(x + 28, y + 16);
    }
    Label(c, x + 34, y + 2, id);
    // Five columns of 190 pixels fill the width. Drawn from y 870, twelve rows (60 names) end at
    // 1134, just above the symbols at 1140.
    if (++col == 5) {
      col = 0;
      ++row;
    }
  }
}

void Symbols(TCanvas* c, int x0, int y0) {
  Heading(c, x0, y0, "Symbole (Hauptprogramm)");
  TImageList* list = MainSymbols();
  for (int i = 0; i < list->Count; ++i) {
    // 42 symbols per row: index 43 lands in column 1, row 1, at x0 + 23, y0 + 46. A fifth row
    // would start at y 1252 on a sheet 1260 high, so more than 168 symbols need a taller sheet.
    const int x = x0 + (i % 42) * 23, y = y0 + 24 + (i / 42) * 22;
    list->Draw(c, x, y, i);
  }
}

}  // namespace

// Positions are fixed by hand: a section that grows must push down those below it. Text and
// pictures share the band at y 600, side by side. Only the file's existence and size are checked,
// so a wrong drawing shows up to the eye alone.
TEST(ContactSheet, WritesThePicture) {
  TBitmap sheet;
  sheet.SetSize(1000, 1260);
  TCanvas* c = sheet.Canvas;
  Shapes(c, 10, 10);
  PenStyles(c, 10, 100);
  BrushStyles(c, 10, 260);
  Fonts(c, 10, 360);
  TextDrawing(c, 10, 600);
  Pictures(c, 480, 600);
  Swatches(c, 10, 870);
  Symbols(c, 10, 1140);
  std::string path = std::string(VELORIN_BUILD_DIR) + "/contact_sheet.png";
  sheet.SaveToPng(path);
  // ASSERT, because file_size throws when the file is missing.
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
}
