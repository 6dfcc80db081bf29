#pragma once
// One cell of the owner-drawn lists of this area: the cell filled, the text with one leading blank
// in Arial 8 in the cell shrunk by one pixel at the top and left and two at the right.
#include "app/foundation/kit/kit.h"
#include "platform/vcl/graphics/canvas.h"

namespace netz {

inline void Zelle(TCanvas* c, const TRect& Rect, const String& Text, TColor Schrift, TColor Hintergrund) {
  c->Brush->Color = Hintergrund;
  c->FillRect(Rect);
  TRect r = Rect;
  r.Top += 1;
  r.Left += 1;
  r.Right -= 2;
  kit::Zeile(c, r, " " + Text, Schrift, Hintergrund);
}

}  // namespace netz
