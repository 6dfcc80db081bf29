#pragma once
// Rack strips: rack grids made at run time and shown side by side (the rack group window's group
// view, the skyline). The pieces both windows share: the device-port list of a rack from the main
// window's device list, the patch cable marker, the row heights and floor alignment, parallel
// scrolling, the view number in a run-time name and the scope guard of the drawing's row height.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/types.h"

class TCanvas;
class TComponent;
class TCustomForm;
class TImage;
class TLabel;
class TScrollBox;
class TStaticText;
class TStringGrid;
class TTabSheet;
class TWinControl;

namespace schrankstreifen {

// The name of a run-time control: prefix + the view number in two digits ("frm27_grd7_Schrank01").
String Name(const String& Prefix, int Nummer);
// The view number in the last two characters of a name (0 when they are no number).
int Nummer(const String& Name);
// The rack name of a caption "3. Schrank: R1": the text behind the first ": ", trimmed (the whole
// caption when it holds none).
String NachDoppelpunkt(const String& Caption);

// The device-port list of rack `Schrank` ("|" + one "entry,colour,device|" per socket and patch
// entry of each device of `Geraete` (rows 1..) that reaches the rack). `Farbe` gives the background
// colour number of a device type; `Schritt` runs once per row (the progress window).
String PortListe(const String& Schrank, const TStringGrid* Geraete, const std::function<String(const String&)>& Farbe,
                 const std::function<void(int)>& Schritt = {});
// The same for many racks in one pass over the device list: each rack's list as PortListe gives it.
std::map<String, String> PortListen(const std::vector<String>& Schraenke, const TStringGrid* Geraete,
                                    const std::function<String(const String&)>& Farbe,
                                    const std::function<void(int)>& Schritt = {});

// The patch cable marker in column 12: the number of each row from 3 on whose column 8 holds the
// device, "PATCH" on the rows from the first such row to the one before the last.
void PatchMarker(TStringGrid* g, const String& Geraet);

// Half units of a drawn row: an active component by its size ("0.5HE", "2HE", "1,5HE"; a last part
// without "HE" is half a unit, a size that is no number counts one half unit), an empty slot 1, a
// half-height panel (half flag above 0) 1, any other panel 2.
int Halbeinheiten(const String& Typ, const String& Halb);
// Sets the height of every row from 4 on to its half units times `Einheit`; returns 30 plus their sum.
int ZeilenHoehen(TStringGrid* g, int Einheit);
// The tops of strips of the given heights: on one floor line (each ends at the tallest's bottom)
// or all at 30.
std::vector<int> Oben(const std::vector<int>& Hoehen, bool AbBoden);

// Brings every grid to the given left column and top row, each clamped to its own last column and
// row; `Zwischen` runs after each grid.
void Parallel(const std::vector<TStringGrid*>& Grids, int LeftCol, int TopRow,
              const std::function<void()>& Zwischen = {});

// The grids' left edges from `Breite` (strip k at 5 + (k - 1) x Breite, its button there, its title
// 22 further and 23 narrower than the grid); with `NurSchrank` the drawing column takes the width.
void BreiteAnwenden(const std::vector<TStringGrid*>& Grids, const std::vector<TImage*>& Knoepfe,
                    const std::vector<TLabel*>& Titel, int Breite, bool NurSchrank);
// The scroll box back at its top, every grid's rows and height from the half units at `Einheit`,
// then the tops on one floor line (or all at 30); pending messages run in between.
void HoeheAnwenden(TScrollBox* Box, const std::vector<TStringGrid*>& Grids, int Einheit, bool AbBoden);

// The device under the pointer at (X, Y) of a grid: only in the drawing column (7) with `An` and a
// hot spot list in column 14 of the row. `Zelle` the drawing cell, `Koord` its list.
std::optional<rackdraw::Trefferflaeche> Treffer(TStringGrid* g, int X, int Y, bool An, TRect& Zelle, String& Koord);
// The windows' device label under the pointer: a tool-tip coloured static text, hidden.
TStaticText* GeraetInfo(TComponent* Form, TWinControl* Parent, const char* Name);
// The pointer over a rack grid: the device of the hot spot under it shown once in `Info` (`Aktuell`
// holds it) at the drawing cell's left + x1 + `Dx`, its bottom at the cell's top + `Dy` (grid
// coordinates moved by the grid's place); off a hot spot the label is hidden and `Aktuell` emptied.
// In debug mode the window's caption names the cell, the point and the list. True when a device was
// newly shown.
bool Zeiger(TCustomForm* Fenster, TStringGrid* g, int X, int Y, bool An, TStaticText* Info, String& Aktuell, int Dx,
            int Dy);

// The view number of a run-time grid whose top left cell changed: the number in its name when it
// is a visible string grid, `An` (parallel scrolling) is on and the number is 1 to `Anzahl`; else 0.
int ScrollNummer(TObject* Sender, bool An, int Anzahl);
// Brings every grid to the top left cell of grid k (1..; nothing without it) with `An` switched off
// meanwhile, so that the grids' own events start no further pass; pending messages run after each.
void ParallelNach(const std::vector<TStringGrid*>& Grids, int k, bool& An);

// Sets a flag or a number for its scope and restores the old value on leaving, also on an exception.
template <class T>
class Solange {
 public:
  Solange(T& ziel, T wert) : ziel_(ziel), alt_(ziel) { ziel_ = wert; }
  ~Solange() { ziel_ = alt_; }
  Solange(const Solange&) = delete;
  Solange& operator=(const Solange&) = delete;

 private:
  T& ziel_;
  T alt_;
};

}  // namespace schrankstreifen
