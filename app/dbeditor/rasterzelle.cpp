// The lines and text of a cell of the editor's owner-drawn grids.
#include "app/dbeditor/rasterzelle.h"

#include "platform/vcl/graphics/canvas.h"

namespace dbeditor {

void ZelleLinienUndText(TCanvas* c, const TRect& r, TColor Linie, bool Unten, bool Rechts, TColor Schrift,
                        const String& Text) {
  c->Pen->Color = Linie;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  if (Unten) {
    c->MoveTo(r.Left, r.Bottom - 1);
    c->LineTo(r.Right - 1, r.Bottom - 1);
  }
  if (Rechts) {
    c->MoveTo(r.Right - 1, r.Top);
    c->LineTo(r.Right - 1, r.Bottom);
  }
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = Schrift;
  c->Brush->Style = bsClear;
  TRect t(r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom);
  c->DrawTextRect(" " + Text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

}  // namespace dbeditor
