#pragma once
// Rack strips: rack grids made at run time and shown side by side (the rack group window's group
// view, the skyline). The pieces both windows share: the device-port list of a rack from the main
// window's device list, the patch cable marker, the row heights and floor alignment, parallel
// scrolling, the view number in a run-time name and the scope guard of the drawing's row height.
#include <functional>
#include <map>
#include <vector>

#include "platform/vcl/core/types.h"

class TStringGrid;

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
void Parallel(const std::vector<TStringGrid*>& Grids, int LeftCol, int TopRow, const std::function<void()>& Zwischen = {});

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
