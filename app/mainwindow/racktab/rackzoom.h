#pragma once
// Zoom of a drawn rack grid: fit to the grid's width or height and steps of 20 %.
class TStringGrid;

// Widths of columns 0 to 11 for the fit to width; column 7 fills the rest of the grid.
void RackBreiteEinpassen(TStringGrid* g, int breite4, int basis7);
// Rows fitted to the grid's height; header rows and the last row get `kopfHoehe`.
void RackHoeheEinpassen(TStringGrid* g, int kopfHoehe);
// One zoom step: +20 % or, with `kleiner`, -20 %.
void RackZoomSchritt(TStringGrid* g, bool kleiner);
