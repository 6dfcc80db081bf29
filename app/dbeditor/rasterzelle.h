#pragma once
// The lines and text of a cell of the editor's owner-drawn grids, after the cell is filled.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TCanvas;
struct TRect;

namespace dbeditor {

// A line along the bottom edge (Unten) and along the right edge (Rechts) of r in Linie, then a
// blank and the text in Arial 8, plain, on one line, vertically centred, in r with its left edge
// one pixel further right, its top one pixel higher and its right edge two pixels further left.
void ZelleLinienUndText(TCanvas* c, const TRect& r, TColor Linie, bool Unten, bool Rechts, TColor Schrift,
                        const String& Text);

}  // namespace dbeditor
