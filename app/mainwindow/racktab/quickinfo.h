#pragma once
// The quick info of rack grids: what lies under the mouse (rack, panel, assigned device, the
// panel's lines), as an info text of coloured lines shown in a small panel beside the pointer.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TStringGrid;

// The switches of the rack grids of other windows, which those windows set from their settings
// when they read them ([SchrEdit], [SchrankLtg], [Topologie] "Quickinfo"; the rack editor's
// "QuickinfoLtg"); the main window's own is oQuickinfo.
struct QuickinfoSchalter {
  bool Schrankeditor = true, SchrankeditorOhneLeitungen = true, Leitungseditor = true, Topologie = true;
};
extern QuickinfoSchalter Quickinfo;

// The info of cell (c, r) of a rack grid: its lines "<code> <label>\t: <value>|" after a leading
// "|", the background and the tab position. `ohneLeitungen`: the line column gives no info.
// `geraetLesen` reads a device's object record (nullptr: no database connection).
struct QuickinfoText {
  String Text;
  TColor Hinten = 0;
  int Tab = 65;
  bool Leer() const { return Text.empty() || Text == "|"; }
};
QuickinfoText QuickinfoBilden(const TStringGrid* g, int c, int r, bool ohneLeitungen, bool verbunden);
