#pragma once
// The data work of the network component schema without a window: the component kinds and their
// symbol files, the kind of a panel, the schema entries collected from rack records, the symbol of
// an entry, the picture of one column per rack and the column under a mouse position.
#include <vector>

#include "platform/vcl/core/types.h"

class TBitmap;

namespace schema {

// The eight kinds in their fixed order; a kind's position is its symbol index.
extern const char* const kArten;  // "|Aktive_Komponenten|Hub|Leer|LWL|Ports|Router|Switch|Unbekannt||"
std::vector<String> Arten();
constexpr int kLeer = 2;
// "Schemasymbol_<kind>_30x30.bmp"
String Symboldatei(const String& art);

// The kind of a panel type: "Aktive Komponente" for a type holding "Aktive_K", otherwise the part
// before the last "_" ("Ports" for one beginning with "Port"); "" for a type without "_".
String PanelArt(const String& typ);

// One collected component: "|<kind in lower case>|<rack>" + the panel entry as a pipe record.
// `satz`: the rack record of the main window's rack list (field 40 its layout); `arten` the ticked
// kinds text ("|Hub|Switch|"); `ohneLeitungen` (NoLtg) skips panels with an empty field 7. At most
// the first 199 panel entries count.
std::vector<String> Komponenten(const String& schrank, const String& satz, const String& arten, bool ohneLeitungen);

// The symbol index of a kind (field 1 of an entry), by the tests of the picture.
int Symbolindex(const String& art);

// Geometry of the picture (unzoomed pixels).
constexpr int kSpalte = 75, kRand = 10, kKopf = 40, kZeile = 30;

// Draws the picture of `eintraege` into `bild` (4 bits per pixel, white, `hoehe` high): one column per
// run of entries of one rack, growing to the width of its columns. `symbole[i]` is the bitmap of
// symbol index i (nullptr: none). Returns the racks of the columns in column order.
std::vector<String> BildZeichnen(TBitmap* bild, const std::vector<String>& eintraege,
                                 const std::vector<TBitmap*>& symbole, int hoehe);

// The column under (X, Y) of the shown picture at `zoom` percent, with the scroll positions `h` and
// `v` already turned into pixels; -1 left of the first column (the division truncates toward zero,
// so x 0..9 still counts as column 0).
int Spalte(int X, int zoom, int h, int breite = kSpalte);

}  // namespace schema
