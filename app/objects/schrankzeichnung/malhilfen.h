#pragma once
// Small helpers shared by the rack painters (inside the engine only).
#include "app/foundation/pipe.h"
#include "app/objects/schrankzeichnung/formen.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

namespace rackdraw {

constexpr TColor kRot = clRed;
constexpr TColor kGrau = clGray;
constexpr TColor kCreme = clCream;

// Field n of a pipe record, as it stands.
inline String F(int n, const String& satz) { return DateiPipe(1, n, satz, ""); }

// Pixel coordinate of a computed value: cut toward zero.
inline int P(double v) { return static_cast<int>(v); }

// A grid-variant shape on a rectangle computed in floating point.
inline void Box(TCanvas* c, int code, TColor farbe, double l, double t, double r, double b) {
  Form(c, code, farbe, P(l), P(t), P(r), P(b), FormVariante::Gitter);
}

// A colour written as a number: a leading "$" stands for "0x00"; fallback when it is none.
TColor ZahlFarbe(const String& text, TColor fallback);

// One line of text into r (DT_ flags); hintergrund clNone writes it transparently. The brush is
// solid again afterwards.
void TextMalen(TCanvas* c, const String& text, TRect r, unsigned flags, TColor farbe, TColor hintergrund);

// Appends a port hit area "x1;y1;x2;y2;device|" (relative to the cell origin o) to column 14.
void HitArea(TStringGrid* g, int row, const TPoint& o, double x1, double y1, double x2, double y2,
             const String& geraet);

}  // namespace rackdraw
