#pragma once
// Zoom of a drawn rack grid: fit to the grid's width or height and steps of 20 %. The one zoom of
// every rack grid: the main window's rack views, the patch dialog's rack, the rack editor's layout
// grid and the line editor's preview.
#include <array>
#include <functional>

#include "platform/vcl/core/types.h"

class TImage;
class TStringGrid;

// Widths of columns 0 to 11 for the fit to width; then column 7 (the drawn rack) gets the grid's
// width minus the widths of columns 0, 4, 5 and 6 and minus 20, column 4 becomes the first visible
// scrollable column and the grid is repainted.
void RackBreiteEinpassen(TStringGrid* g, const std::array<int, 12>& breiten);
// The same with the widths 20, 10, 20, 20, breite4, 40, 40, basis7, 10, 100, 300, 0.
void RackBreiteEinpassen(TStringGrid* g, int breite4, int basis7);
// Rows fitted to the grid's height; header rows and the last row get `kopfHoehe`.
void RackHoeheEinpassen(TStringGrid* g, int kopfHoehe);
// One zoom step: +20 % or, with `kleiner`, -20 %.
void RackZoomSchritt(TStringGrid* g, bool kleiner);
// Half height units a rack grid row stands for, from its type (column 4) and half flag (column 3):
// an active component twice its height units ("0.5HE" without "HE"), "[leer]" 1, a half panel 1,
// others 2.
int ZeilenEinheiten(const String& typ, const String& halb);

// The five zoom images of a rack grid, in the order K ("Zoom Komplett": width, then height), B, H,
// P, M; "Zoom Minus" hands its direction to "Zoom Plus" through the Tag of the latter, which every
// step reads and resets. `breiten` are the widths of the fit to width, `kopfHoehe` gives the header
// row height at the time of a fit.
void RackZoomBilderBinden(TImage* const (&bilder)[5], TStringGrid* g, const std::array<int, 12>& breiten,
                          std::function<int()> kopfHoehe);

// The eight zoom and export buttons of a rack view, in the order K, B, H, P, M, ExtPrg, ExtSave,
// ExtOpen: the five zoom images with the widths of RackBreiteEinpassen(g, breite4, basis7), and
// the picture export through SchrankZoom modes 1 to 3 with `schrank` as the rack name.
void RackZoomBinden(TImage* const (&knoepfe)[8], TStringGrid* g, int breite4, int basis7,
                    std::function<int()> kopfHoehe, std::function<String()> schrank);
