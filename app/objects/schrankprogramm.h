#pragma once
// The rack drawing engine as the program's windows call it: every function takes the grid of a
// rack view and reads the main window's rack settings; the engine itself (schrankzeichnung/) gets them as
// parameters.
#include "app/objects/schrankzeichnung/formen.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"

class TStaticText;
class TStrings;

// Expands the rack record into the grid: mode 1 shows it, mode 2 leaves it hidden, other modes
// change nothing (true). Liste: the rack editor's working list (read only), else nullptr.
bool SchrankZeichnen(int Modus, const String& Satz, TStringGrid* Grid, const TStrings* Liste = nullptr);
// Paints cell (ACol, ARow) of a rack grid into its rectangle on the grid's canvas. Marked: the
// panel to frame ("" = the name in cell (8,1)).
void GridZeichnen(const String& Markiert, int ACol, int ARow, int Left, int Top, int Right, int Bottom, bool Selected,
                  TStringGrid* Grid);
// Passive panel and active component of a row, on the grid's canvas.
int PanelZeichnen(int Modus, int Ports, int Art, int ACol, int ARow, int Left, int Top, int Right, int Bottom,
                  TStringGrid* Grid);
int PanelZeichnen_AK(int Modus, int P2, const String& Eintrag, int ACol, int ARow, int Left, int Top, int Right,
                     int Bottom, TStringGrid* Grid);

namespace rackprogram {
// The engine's settings and look-ups for painting `grid`, from the main window's state.
const rackdraw::Umgebung& UmgebungFuer(const TStringGrid* grid);
// The view's port data text: the grid's hint, or for the device tab, the rack tab and the patch
// dialog the caption of their port data label.
String PortText(const TStringGrid* grid);
// The device label of a rack view over the port hit area `t` of the cell `zelle` (grid client
// coordinates): " device ", as wide as its characters times the font size, its left edge at the
// area's left and its bottom edge at the cell's top, in the grid's parent; shown on top.
void GeraeteInfoZeigen(TStaticText* label, const TStringGrid* grid, const TRect& zelle,
                       const rackdraw::Trefferflaeche& t);
}  // namespace rackprogram
