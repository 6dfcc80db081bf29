#pragma once
// The data work of the network views without a window: the rack filter of the rack selection, the
// targets of a rack's port lines, the topology link collection, the placement and drawing of the
// topology picture, and the hit test and quick info on it.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/canvas.h"

class TBitmap;
class TStrings;

namespace topologie {

// ---- Rack selection -----------------------------------------------------------------------------

// The options of the rack filter ([Topologie] GrKlein, NurName, SchrAdd, ListeSE).
struct Filteroptionen {
  bool GrKlein = false;  // terms compare case-sensitively
  bool NurName = true;   // terms are searched in the rack name only
  bool SchrAdd = true;   // related racks missing from the list are added
  bool ListeSE = true;   // kept and shown only
};

// The filter split into terms: ";" and blanks separate, a term in double quotes may hold both; a
// ";" at the very end (or twice in a row) gives an empty term, which matches nothing.
std::vector<String> FilterBegriffe(const String& suche);
// The site-plan file of a rack record (field 7): the name after its last "\" in lower case; "" when
// the rack has none.
String Standortdatei(const String& satz);
// Whether a rack record passes the terms (no term: every rack).
bool SchrankPasst(const String& satz, const std::vector<String>& begriffe, const Filteroptionen& o);
// The location of a rack in "|<rack>|<location>|...|" ("" when the rack is not there).
String SchrankOrt(const String& orte, const String& name);

// The target racks of the port lines stored in a rack record's panels, in the order met.
std::vector<String> Zielschraenke(const String& satz);

// ---- Link collection ----------------------------------------------------------------------------

// A panel type as the panel-type list names it: "Aktive Komponente", the text before the last
// "_" ("Ports" for every "Port..."); "" for a type that carries no lines ("[leer]").
String PanelTypNormal(const String& typ);
// The topology node entry of one rack record: "§|name|HE|location|type|plan|0|0|0|0|0|<links>|
// <target list>|    ===> <rack record>". `panelWahl` and `leitungWahl` are the selection texts
// ("|Ports|LWL|"); with `panelIgno` the panel types are not consulted. The record is read in place
// (a view of a grid cell will do) and copied once, into the entry.
String Knoteneintrag(std::string_view satz, const String& panelWahl, bool panelIgno, const String& leitungWahl);

// ---- Picture ------------------------------------------------------------------------------------

constexpr int kBild = 750;  // the picture is kBild x kBild pixels

// The display options ([Topologie] optName ... optLtg5).
struct Anzeigeoptionen {
  bool optName = true, optFarbe = false, optInfo = true, optPfeil = false, optAktSchr = true, optKreis = false,
       optLinie = true, optLtg1 = true, optLtg2 = true, optLtg3 = true, optLtg4 = true, optLtg5 = true;
};

// The kind of a link by the text after its "->": 0 Port, 1 LWL, 2 Sonstige, -1 none of them.
int Linienart(const String& rest);
TColor Linienfarbe(int art);
int Linienversatz(int art);
const char* Linienpraefix(int art);
// Dashed for backbone, dotted for redundancy, dash-dot for both.
TPenStyle Linienmuster(const String& rest);
int Stiftbreite(bool optLinie, TPenStyle muster, int zoom);
// Node i of n on the circle at the rotation: its rectangle and its angle (degrees, cut toward 0).
TRect Knotenplatz(int i, int n, int drehung, int& winkel);
// The name box of a node: beside the rectangle by the label angle, kept inside the picture.
TRect Beschriftung(const TRect& knoten, double alpha, int textBreite, int textHoehe);
// The node colour of the 15-colour cycle (1..15).
TColor Knotenfarbe(int nr);

// Draws the picture of the node entries into `bild` (750 x 750, white) and writes the rectangles
// and angles into fields 6-10 of `topologie` and the link summaries into field 11 of
// `verbindungen`; `rechtecke` receives the node rectangles in list order. `schritt` runs after each
// step (3 per node).
void Zeichnen(TBitmap& bild, TStrings* topologie, TStrings* verbindungen, int drehung, int zoom, const String& markiert,
              const Anzeigeoptionen& o, std::vector<TRect>& rechtecke,
              const std::function<void(int schritt, const String& text)>& schritt = nullptr);

// ---- Hit test and quick info ----------------------------------------------------------------------

// The picture point under the mouse: the zoom text ("" or no number: 100) divided out, the scroll
// positions (percent of the image control's size) added.
TPoint Bildpunkt(int X, int Y, const String& zoomText, int horz, int vert, int bildBreite, int bildHoehe);
// The index of the first rectangle that holds the point (edges included), -1 when none.
int Treffer(const std::vector<TRect>& rechtecke, TPoint p);
// The rectangles stored in fields erstes..erstes+3 of a list's entries (not a number: 0).
std::vector<TRect> Rechtecke(TStrings* liste, int erstes);
// "Schrank: <name>    Standort: <location>" of a node entry.
String Hovertext(const String& eintrag);

// One line of the quick-info panel.
struct Infozeile {
  String Text;
  TColor Farbe;
  int Groesse;
  const char* Schrift;
  int Leer;  // empty lines after it
};
std::vector<Infozeile> Quickinfo(const String& eintrag, bool mitVerbindungen, bool debug);

// Where the quick-info panel goes: left, top and client height (width 400).
struct Panellage {
  int Left, Top, Hoehe;
};
Panellage PanelLage(int bildLeft, int bildTop, int bildBreite, int bildHoehe, int X, int Y, int zeilen,
                    int zeilenHoehe);

// The message of a left click on a rack circle.
String Schrankdaten(const String& eintrag);

}  // namespace topologie
