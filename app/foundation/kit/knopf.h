#pragma once
// The owner-drawn tool button the three programs' tool bars share: the state table, the ground,
// the caption strip, the symbol and a drop-down button's arrow part.
#include "platform/vcl/forms/comctrls.h"

namespace kit {

// What a program's tool bar draws its own way.
struct Knopfart {
  TImageList* Symbole = nullptr;  // the tool bar's symbols (none: no symbol)
  // The arrow symbol of a drop-down button, whose right 15 pixels then become the arrow strip;
  // negative: a drop-down button is drawn as any other.
  int Pfeil = -1;
  int StreifenAb = 0;               // the arrow strip's frame starts this far right of the reduced edge
  bool PfeilSchwarzBleibt = false;  // a disabled button's arrow keeps its black corner
  bool UntenGedrueckt = false;      // a button that is Down is drawn as pressed
  // A caption wider than its button takes "Arial": the face standing in for "MS Sans Serif" is
  // wider than the original.
  bool Ersatzschrift = false;
};

// Draws Button on Canvas in the state `State`, with `Grund` as the ground before the state table
// (the program's colour for it); `FensterAus`: the program window is disabled, which greys every
// button. The brush is left solid.
void Werkzeugknopf(TCanvas* c, TToolButton* Button, TCustomDrawState State, TColor Grund, bool FensterAus,
                   const Knopfart& Art);

}  // namespace kit
