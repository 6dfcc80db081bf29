#pragma once
// The rack drawing engine: it expands a rack record into the rows of a rack grid and paints the
// grid's cells (rack head, height units, rails, passive panels, active components). Everything it
// paints comes from the grid's own cells and from the parameters below; it knows nothing of the
// program's windows. The program passes its settings and its look-ups (app/objects/schrankprogramm.h).
#include <functional>
#include <optional>
#include <vector>

#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TStrings;

namespace rackdraw {

// The drawing settings of the rack views.
struct Optionen {
  int iHEHoehe = 13;               // pixels of one half height unit
  TColor iSchrankFarb = 16707810;  // rack background with oEntwurf
  bool oDebug = false;
  bool oEntwurf = false;        // colour the rack background
  bool oPatchKabel = false;     // patch stroke and cables
  bool oPortAktiv = false;      // mark the current device's ports
  bool oNummern = false;        // port numbers
  bool oPortName = false;       // device names at the ports
  bool oSAKomp = true;          // draw active components
  TGraphic* Schiene = nullptr;  // rail mark drawn twice on every panel row (white transparent)
};

// What the component look-up found: the component record ("" when none) and whether it was
// searched in the component editor's loaded list (no database) rather than read from a source
// that names it directly.
struct Komponente {
  String Satz;
  bool AusListe = false;
};

// The program's side of a paint: settings, the port data flag of the grid being painted, the
// component look-up and the debug outputs. Filled by the program for every painted cell.
struct Umgebung {
  Optionen Opt;
  bool PortDaten = false;       // port colours from the marks and hit areas in column 14
  bool EditorVorschau = false;  // the rack editor's preview grid: no marked-panel frame
  std::function<Komponente(const String& name)> KomponenteSuchen;
  // A component that was found but cannot be drawn (its height is no number): told once per name.
  std::function<void(const String& name, const String& grund)> KomponenteUnlesbar;
  // Debug mode only: the main window's caption, and the component's head and element lines.
  std::function<void(const String&)> DebugTitel;
  std::function<void(const String& name, const std::vector<String>& zeilen)> DebugKomponente;
};

// Where a painter draws: the canvas, the rectangle and the grid cell it stands for. Hit areas are
// written relative to Ursprung, the top left corner of the grid cell in canvas coordinates.
struct Ziel {
  TCanvas* Canvas = nullptr;
  TStringGrid* Grid = nullptr;
  int Col = 0, Row = 0;
  TPoint Ursprung;
};

// ---- Rack grid ------------------------------------------------------------------------------

// Expands the rack record into the grid (mode 1 shows it afterwards, mode 2 leaves it hidden;
// other modes change nothing and give true). Liste: the expanded rack (item 0 the rack record,
// then the panel entries); nullptr = taken from the record's layout string, completely.
// PortText: the view's port marks, each followed by "|". Message boxes report errors (false).
bool SchrankFuellen(int Modus, const String& Satz, TStringGrid* Grid, const TStrings* Liste, const String& PortText,
                    int HEHoehe);

// ---- Painters (each returns 1 when it ran to its end) -----------------------------------------

// Paints one cell of a rack grid into Rect of z.Canvas.
void ZelleMalen(const Umgebung& u, const Ziel& z, const String& markiert, const TRect& Rect, bool selected);
// A passive panel of the kind code with the port count into (l, t, r, b).
int PanelMalen(const Umgebung& u, const Ziel& z, int ports, int art, int l, int t, int r, int b);
// An active component named in the panel entry into (l, t, r, b).
int KomponenteMalen(const Umgebung& u, const Ziel& z, const String& eintrag, int l, int t, int r, int b);

// Kind code and port count of a panel type as the rack editor stores it ("Switch_24").
int PanelArt(const String& typ);
int PortAnzahl(const String& typ);
// A colour text of a record: a colour identifier ("cl..."), "$" + hex, "0x" + hex or decimal;
// fallback when it is none.
TColor FarbText(const String& text, TColor fallback);

// ---- Port hit areas -----------------------------------------------------------------------------

// A port hit area that the painters wrote to column 14: its top left corner (relative to the cell)
// and the device on the port.
struct Trefferflaeche {
  int x1 = 0, y1 = 0;
  String Text;
};

// The first hit area of a cell's list ("|x1;y1;x2;y2;device|...", as the painters write it) that
// holds the point (x, y), relative to the cell, strictly inside; corners that are no number read
// as 0. At most 999 areas are read, an empty one ends the list. vorJeder runs before each area is
// read (the main window lets its messages run there).
std::optional<Trefferflaeche> FlaecheSuchen(const String& flaechen, int x, int y,
                                            const std::function<void()>& vorJeder = {});

}  // namespace rackdraw
