/*
 * Turns a numeric shape code, a colour and a rectangle into pen and brush calls on a canvas. The
 * two entry points, for a string grid and for an image control, share a template that checks the
 * target's type, fetches its canvas and turns exceptions into a message box and a 0. Form picks
 * the shape by its code, and composite symbols call Form again for their filled or boxed parts.
 * Pen and brush settings carry over from one step to the next, so the order of setting and drawing
 * inside a shape matters.
 */
#include "app/objects/schrankzeichnung/formen.h"

#include "app/foundation/farben.h"
#include "app/objects/schrankzeichnung/malhilfen.h"

#include <algorithm>

#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

namespace rackdraw {
namespace {

constexpr TColor kHell = farbe::kNebelgrau;
constexpr TColor kDunkel = clGray;
constexpr TColor kGruen = clLime;

void Fill(TCanvas* c, TColor farbe, int l, int t, int r, int b) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = farbe;
  c->FillRect(TRect(l, t, r, b));
}

void Stift(TCanvas* c, TColor farbe, int breite) {
  c->Pen->Style = psSolid;
  c->Pen->Width = breite;
  c->Pen->Color = farbe;
}

void Linie(TCanvas* c, double x1, double y1, double x2, double y2) {
  c->MoveTo(P(x1), P(y1));
  c->LineTo(P(x2), P(y2));
}

// The fill leaves out column R and row B; the edge lines cover them. The path goes up the left
// side and along the top in the first colour, then down the right side and back along the bottom
// in the second, so swapping the two colours turns a raised box into a sunken one.
void Kasten(TCanvas* c, TColor farbe, int L, int T, int R, int B, TColor obenLinks, TColor untenRechts) {
  Fill(c, farbe, L, T, R, B);
  Stift(c, obenLinks, 1);
  c->MoveTo(L, B);
  c->LineTo(L, T);
  c->LineTo(R, T);
  c->Pen->Color = untenRechts;
  c->LineTo(R, B);
  c->LineTo(L, B);
}

}  // namespace

void Form(TCanvas* c, int code, TColor farbe, int left, int top, int right, int bottom, FormVariante v) {
  const bool gitter = v == FormVariante::Gitter;
  const int L = gitter ? left + 1 : left, T = gitter ? top + 1 : top;
  const int R = gitter ? right - 1 : right, B = gitter ? bottom - 1 : bottom;
  const double w = R - L, h = B - T;
  // Parts inherit the variant: in a grid each part shrinks by one more pixel per side, and a
  // nested box gets its own corners treated.
  auto nested = [&](int n, TColor f, double l, double t, double r, double b) {
    Form(c, n, f, P(l), P(t), P(r), P(b), v);
  };
  if (code == 5) {
    Fill(c, farbe, L, T, R, B);
    return;
  }
  // Must be read before anything is drawn, because this one background pixel later serves all four
  // corners. A plain fill has already returned and keeps its corners. The grid rectangle 0, 0, 20,
  // 10 gives L 1, T 1, R 19, B 9.
  const TColor ecke = gitter ? c->Pixels[L][T] : clNone;
  switch (code) {
    case 0:
      if (gitter) {
        Fill(c, farbe, L, T, R, B);
        // The parameter farbe does not hide farbe:: here, since a name before :: is looked up only
        // among namespaces, types and templates.
        Stift(c, farbe::kAschgrau, 1);
      } else {
        Stift(c, kHell, 1);
      }
      c->Rectangle(L, T, R, B);
      break;
    case 100:
      if (!gitter) break;
      Fill(c, farbe, L, T, R, B);
      Stift(c, farbe::kSteingrau, 1);
      c->Rectangle(L, T, R, B);
      break;
    case 1: Kasten(c, farbe, L, T, R, B, kHell, kDunkel); break;
    case 2: Kasten(c, farbe, L, T, R, B, kDunkel, kHell); break;
    case 14: {
      const double a = w / 3, b = h / 6;
      Stift(c, farbe, 1);
      c->MoveTo(P(L + a), P(T + b + 1));
      c->LineTo(P(R - a), P(T + b + 1));
      // LineTo leaves out its end pixel: with T 0, h 24 and b 4 the stroke stops at 20 and last
      // paints row 19, the row of the bottom bar.
      c->LineTo(P(R - a), P(B - b));
      Linie(c, L + a, B - b - 1, R - a, B - b - 1);
      Linie(c, L + a, T + h / 2, R - a, T + h / 2);
      break;
    }
    case 15: {
      const double cx = L + w / 2, cy = T + h / 2, a = w / 3;
      nested(5, farbe, cx - a, T + 3, cx + a, cy);
      nested(5, farbe, cx - a, cy + 1, cx + a, B - 2);
      Stift(c, clWhite, 1);
      Linie(c, cx, T + 4, cx, cy - 2);
      Linie(c, cx - 2, cy + 3, cx - 2, B - 3);
      Linie(c, cx + 2, cy + 3, cx + 2, B - 3);
      break;
    }
    case 16: {
      const double hw = w / 2, hh = h / 2;
      nested(1, farbe, L + 2, T + 2, L + hw - 1, T + hh - 1);
      nested(1, farbe, R - hw + 1, T + 2, R - 2, T + hh - 1);
      nested(1, farbe, L + 2, B - hh + 1, L + hw - 1, B - 2);
      nested(1, farbe, R - hw + 1, B - hh + 1, R - 2, B - 2);
      break;
    }
    case 17: {
      // A quarter of the shorter side is the margin on all sides, so a wide rectangle gives a flat
      // ellipse: w 20 and h 12 give a margin of 3.
      const double r = std::min(w / 4, h / 4);
      c->Brush->Style = bsSolid;
      c->Brush->Color = farbe;
      c->Pen->Color = clBlack;
      c->Ellipse(P(L + r), P(T + r), P(R - r + 1), P(B - r + 1));
      Stift(c, clBlack, 1);
      Linie(c, L + w / 2, T + r, L + w / 2, B - r + 1);
      break;
    }
    case 18: {
      const double hw = w / 2, hh = h / 2;
      nested(5, farbe, L + hw / 10, T + 3, R - hw / 10, B - 2);
      Stift(c, clWhite, 3);
      Linie(c, L + hw, T + 5, L + hw, T + hh - 5);
      Linie(c, L + 2 + hw / 2, T + hh + 5, L + 2 + hw / 2, B - 5);
      Linie(c, R - 2 - hw / 2, T + hh + 5, R - 2 - hw / 2, B - 5);
      break;
    }
    case 19: {
      const double hw = w / 2, hh = h / 2;
      nested(5, farbe, L + hw / 5 + 1, T + 3, R - hw / 5, B - 2);
      Stift(c, clWhite, 2);
      Linie(c, L + hw / 2, T + hh - 2, R - hw / 2, T + hh - 2);
      Linie(c, L + hw / 2, T + hh + 2, R - hw / 2, T + hh + 2);
      break;
    }
    case 40: {
      const double hh = h / 2;
      nested(5, farbe, L + 3, T + 3, R - 3, B - 3);
      nested(5, clWhite, L + 6, T + hh - 1, R - 3, T + hh + 1);
      nested(1, kGruen, L + 3, T + 3, L + 6, B - 3);
      Stift(c, kDunkel, 1);
      Linie(c, L + 7, T + hh, R - 3, T + hh);
      break;
    }
    case 50: {
      const double hw = w / 2;
      nested(5, farbe, L + 3, T + 3, R - 3, B - 3);
      nested(5, clWhite, L + hw - 1, T + 3, L + hw + 1, B - 3);
      nested(1, kGruen, L + 3, T + 3, R - 3, T + 6);
      Stift(c, kDunkel, 1);
      // Starts one pixel below the activity bar, as the horizontal drive starts right of it.
      Linie(c, L + hw, T + 7, L + hw, B - 3);
      break;
    }
    default: break;
  }
  // A pixel read outside the clipping region comes back as -1; writing that into the corners would
  // paint a false colour.
  if (gitter && ecke != TColor(-1)) {
    c->Pixels[L][T] = ecke;
    c->Pixels[L][B] = ecke;
    c->Pixels[R][T] = ecke;
    c->Pixels[R][B] = ecke;
  }
}

}  // namespace rackdraw

namespace {

template <class Ziel>
int Zeichne(const char* caption, TObject* ziel, rackdraw::FormVariante v, int code, TColor farbe, int l, int t, int r,
            int b, TCanvas* (*canvas)(Ziel*)) {
  auto* z = dynamic_cast<Ziel*>(ziel);
  if (!z) return 0;
  // The canvas is fetched inside the try, so a failure there also ends in the message box.
  // EHeadlessScript is caught first to let it reach the caller unchanged.
  try {
    rackdraw::Form(canvas(z), code, farbe, l, t, r, b, v);
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), caption, MB_OK | MB_ICONSTOP);
    return 0;
  }
}

}  // namespace

int GrundFormen(int Form, TColor Farbe, int Left, int Top, int Right, int Bottom, TObject* Ziel) {
  return Zeichne<TStringGrid>("Schrankgrafik::GrundFormen()", Ziel, rackdraw::FormVariante::Gitter, Form, Farbe, Left,
                              Top, Right, Bottom, [](TStringGrid* g) -> TCanvas* { return g->Canvas; });
}

int GrundFormenImage(int Form, TColor Farbe, int Left, int Top, int Right, int Bottom, TObject* Ziel) {
  return Zeichne<TImage>("Schrankgrafik::GrundFormenImage()", Ziel, rackdraw::FormVariante::Bild, Form, Farbe, Left,
                         Top, Right, Bottom, [](TImage* i) -> TCanvas* { return i->Canvas; });
}
