#pragma once
// Zoom of a drawn rack grid: fit to the grid's width or height and steps of 20 %.
#include <functional>

#include "platform/vcl/core/types.h"

class TImage;
class TStringGrid;

// Widths of columns 0 to 11 for the fit to width; column 7 fills the rest of the grid.
void RackBreiteEinpassen(TStringGrid* g, int breite4, int basis7);
// Rows fitted to the grid's height; header rows and the last row get `kopfHoehe`.
void RackHoeheEinpassen(TStringGrid* g, int kopfHoehe);
// One zoom step: +20 % or, with `kleiner`, -20 %.
void RackZoomSchritt(TStringGrid* g, bool kleiner);

// The eight zoom and export buttons of a rack view, in the order K, B, H, P, M, ExtPrg, ExtSave,
// ExtOpen; "Zoom Minus" hands its direction to "Zoom Plus" through the Tag of the latter.
// `kopfHoehe` gives the header row height at the time of a fit, `schrank` the rack name for the
// picture export.
void RackZoomBinden(TImage* const (&knoepfe)[8], TStringGrid* g, int breite4, int basis7,
                    std::function<int()> kopfHoehe, std::function<String()> schrank);
