#pragma once
// TCanvas: drawing with the Windows pixel rules on a Cairo image surface (CAIRO_FORMAT_ARGB32,
// every pixel opaque). Colours are TColor (0x00BBGGRR); coordinates are whole pixels.
//
// The rules the painters rely on:
//  - shapes are not antialiased; a 1-pixel line covers exactly one pixel per step;
//  - LineTo does not set its end point; Polyline likewise leaves the last point out;
//  - FillRect covers the left and top edge but not the right and bottom edge;
//  - Rectangle/Ellipse/RoundRect draw the pen inside Left..Right-1, Top..Bottom-1 and fill the inside;
//  - a solid brush makes text and pen-style gaps opaque in the brush colour; any other brush style
//    leaves them transparent (the VCL's background mode); hatch gaps are never painted.
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/fonts.h"
#include "platform/vcl/graphics/graphic.h"
#include "platform/vcl/graphics/types.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TPen : public TObject {
 public:
  void Assign(const TPen* source);
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

class TBrush : public TObject {
 public:
  void Assign(const TBrush* source);
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// Raster operations of CopyRect (the Windows ternary raster operation codes).
using TCopyMode = int32_t;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

// DrawText flags (Windows values).
constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_NOCLIP = 0x0100;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

struct TextCache;

class TCanvas : public TObject {
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

 public:
  // A canvas without a surface measures text but draws nothing.
  TCanvas();
  // Draws on surface (an ARGB32 image surface; a reference is kept).
  explicit TCanvas(cairo_surface_t* surface);
  ~TCanvas() override;

  // Moves the canvas to another surface (a bitmap that changed size); pen, brush, font, pen
  // position and copy mode stay.
  void SetSurface(cairo_surface_t* surface);
  cairo_surface_t* Surface() const { return surface_; }

  OwnedObject<TPen> Pen;
  OwnedObject<TBrush> Brush;
  OwnedObject<TFont> Font;
  TCopyMode CopyMode = cmSrcCopy;
  // Stands in for the device context handle (DrawText(Canvas->Handle, ...)).
  TCanvas* const Handle = this;

  // Start of the next LineTo (MoveTo sets it, LineTo moves it to its end point).
  TPoint PenPos;
  // The drawable area: the whole surface (kept up to date by SetSurface; read it, don't write it).
  TRect ClipRect;
  VCL_INDEXED2(TCanvas, TColor, Pixels, GetPixel, SetPixel);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Points_High is the index of the last point (C++Builder open-array convention).
  void Polyline(const TPoint* Points, int Points_High);
  void Polyline(const std::vector<TPoint>& points);
  void Polygon(const TPoint* Points, int Points_High);
  void Polygon(const std::vector<TPoint>& points);

  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);
  // One-pixel frame in the brush colour.
  void FrameRect(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);

  void TextOut(int x, int y, const String& text);
  // Text at x, y clipped to r; r is first filled with the brush unless the brush is bsClear.
  void TextRect(const TRect& r, int x, int y, const String& text);
  int TextWidth(const String& text);
  int TextHeight(const String& text);
  TSize TextExtent(const String& text);

  // Graphic at its own size with its top-left corner at x, y (transparent bitmaps leave the
  // destination where their transparent colour is).
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  // Copies srcRect of source scaled into dest, combined as CopyMode says.
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& srcRect);
  // Paints srcRect of an image surface scaled (nearest pixel) into dest; with transparent, the
  // pixels of colour key are left out. Used by the graphic classes' Draw.
  void DrawSurface(const TRect& dest, cairo_surface_t* src, const TRect& srcRect, bool transparent = false,
                   TColor key = clNone);

  void Lock() {}
  void Unlock() {}

  // Single-line DrawText (see the DT_ flags); returns the text height (with DT_VCENTER or
  // DT_BOTTOM: from rect.Top to the bottom of the text). DT_CALCRECT sets rect to the text size.
  int DrawTextRect(const String& text, TRect& rect, unsigned flags);

 private:
  friend struct CanvasAccess;

  cairo_t* Cairo();
  int SurfaceWidth() const;
  int SurfaceHeight() const;

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::unique_ptr<TextCache> text_;
};

// Windows DrawText on a canvas (single line); count < 0 takes the whole string.
int DrawText(TCanvas* canvas, const char* text, int count, TRect* rect, unsigned flags);
int DrawText(TCanvas* canvas, const String& text, TRect& rect, unsigned flags);
inline int DrawTextA(TCanvas* canvas, const char* text, int count, TRect* rect, unsigned flags) {
  return DrawText(canvas, text, count, rect, flags);
}
