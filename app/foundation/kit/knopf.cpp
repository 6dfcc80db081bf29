/*
 * Paints one tool button from the back to the front: ground, frame, caption, symbol and, for a
 * drop-down button, the arrow strip. The state table settles the colours beforehand and the later
 * steps only read them. Drawing uses the button's BoundsRect, so the canvas must be in the
 * coordinates of the button's parent.
 */
#include "app/foundation/kit/knopf.h"

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/graphics/imagelist.h"

namespace kit {

void Werkzeugknopf(TCanvas* c, TToolButton* Button, TCustomDrawState State, TColor Grund, bool FensterAus,
                   const Knopfart& Art) {
  // The states each override the ones before them.
  TColor hinten = Grund, text = clBlack, rahmen = clNone;
  // No later state clears this: a button both disabled and hot gets the sky-blue ground but still
  // the disabled symbol.
  bool grau = false;
  if (State.Contains(cdsDisabled)) hinten = farbe::kHellgrau, text = clGray, grau = true;
  if (State.Contains(cdsMarked)) hinten = clSkyBlue, text = clBlue, rahmen = clGray;
  if (State.Contains(cdsSelected)) hinten = clSkyBlue, text = clBlue, rahmen = clGreen;
  if (State.Contains(cdsChecked) || (Art.UntenGedrueckt && Button->Down))
    hinten = clCream, text = clGray, rahmen = clRed;
  if (State.Contains(cdsHot)) hinten = clSkyBlue, text = clBlue, rahmen = clGray;
  if (FensterAus) hinten = farbe::kHellgrau, text = clGray, grau = true;

  TRect r = Button->BoundsRect;
  c->Brush->Style = bsSolid;
  c->Brush->Color = hinten;
  c->FillRect(r);
  if (rahmen != clNone) Rahmen(c, r, rahmen);
  const bool ausklapp = Art.Pfeil >= 0 && Button->Style == tbsDropDown;
  // Ground and frame already took the full width; caption and symbol now centre in what is left. A
  // button from 0 to 40 shrinks to 25, putting the symbol at x = 4.
  if (ausklapp) r.Right -= 15;

  TRect zeile(r.Left, r.Bottom - 14, r.Right, r.Bottom + 2);
  c->Font->Name = "MS Sans Serif";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = text;
  // The width must be measured with the first font already selected.
  if (Art.Ersatzschrift && c->TextWidth(Button->Caption) > r.Width()) c->Font->Name = "Arial";
  c->Brush->Style = bsClear;
  c->DrawTextRect(Button->Caption, zeile, DT_CENTER | DT_SINGLELINE);
  c->Brush->Style = bsSolid;

  // A disabled symbol gets the image list's own disabled look, a grey embossed outline.
  TImageList* liste = Art.Symbole;
  const int x = r.Left + r.Width() / 2 - 8, y = r.Top + 5;
  if (grau) {
    if (liste) liste->Draw(c, x, y, Button->ImageIndex, false);
  } else if (TBitmap bmp; SymbolKopie(liste, Button->ImageIndex, bmp)) {
    c->Draw(x, y, &bmp);
  }
  if (ausklapp) {
    if (TBitmap pfeil; SymbolKopie(liste, Art.Pfeil, pfeil, grau && Art.PfeilSchwarzBleibt))
      c->Draw(r.Right + 1, r.Bottom - 22, &pfeil);
    if (rahmen != clNone) Rahmen(c, TRect(r.Right + Art.StreifenAb, r.Top - 1, r.Right + 15, r.Bottom + 1), rahmen);
  }
}

}  // namespace kit
