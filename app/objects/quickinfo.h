#pragma once
// The quick info of rack grids: what lies under the mouse (rack, panel, assigned device, the
// panel's lines), as an info text of coloured lines shown in a small panel beside the pointer.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TComboBox;
class TObject;
class TPanel;
class TRichEdit;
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
// `verbunden`: the device lines read the device's object record (false: "<kein DB Connect>").
struct QuickinfoText {
  String Text;
  TColor Hinten = 0;
  int Tab = 65;
  bool Leer() const { return Text.empty() || Text == "|"; }
};
QuickinfoText QuickinfoBilden(const TStringGrid* g, int c, int r, bool ohneLeitungen, bool verbunden);

// The controls a window shows a rack grid's quick info with: the panel, the rich edit in it, the
// combo box whose canvas measures the lines; `An`: the window's switch is on (and all three exist).
struct QuickinfoAnzeige {
  TPanel* Panel = nullptr;
  TRichEdit* Text = nullptr;
  TComboBox* Mass = nullptr;
  bool An = false, OhneLeitungen = false;
};
// Shows the quick info of the cell under (X, Y) of `g` in `a` beside the pointer: hidden over a row
// without a panel, unchanged while the pointer stays in the cell shown last.
void QuickinfoZeigen(TStringGrid* g, const QuickinfoAnzeige& a, int X, int Y);
// The mouse move of the rack grid of the rack editor, the line editor or the topology window (the
// sender): the quick info in the controls of the sender's window, by its switch in `Quickinfo`.
void QuickinfoMausBewegung(TObject* Sender, int X, int Y);
