#pragma once
// The data work of the site plan tab, the rotation and the picture panel controls of the topology
// dialog without a window: the site-plan entries before a drawing, the plan of a rack record, the
// angle field's corrections, the item texts of the list of racks without a site plan and the
// commands of the "Funktionen" popup.
#include "platform/vcl/core/types.h"

class TStrings;

namespace lageplan {

// A zoom combo's text as a percentage; 100 when it is not a number (the picture routine limits it).
int Zoomwert(const String& text);

// The site-plan entry of a rack before a drawing: "|-1|0|0|0|0|~~~" for a ticked rack, "|0|0|0|0|0|~~~"
// for one that is not drawn.
String Planeintrag(bool angehakt);
// Before a drawing: every site-plan entry back to its state before drawing (its drawn flag kept) and
// the plan point (fields 6 and 7) of every node entry back to 0, so that the circles of the last
// drawing push no rack aside and no line leads to a rack this drawing leaves out.
void VorDemZeichnen(TStrings* plan, TStrings* knoten);

// The site plan of a rack record (field 7, trimmed); a name without a folder lies in `grafikPfad`;
// "" when the rack has none.
String Plandatei(const String& satz, const String& grafikPfad);
// The location plan chosen on the tab "Vorgaben" as a path: without a network path ("\\") it lies in
// the picture folder.
String Standortpfad(const String& wahl, const String& grafikPfad);

// The angle field's text after a change: below 0 it becomes "0", above 360 "360", otherwise it
// stays; `wert` receives the (corrected) value (0 when not a number).
String GradText(const String& text, int& wert);
// Keys the angle field and the zoom combos accept: digits, "-" and backspace.
bool Zifferntaste(char key);

// An item of the list of racks without a site plan as drawn: the name (navy) and, in grey, its
// annotation from "(" on, or else the rack's location from the rack-location list.
struct Ohneplanteile {
  String Name, Grau;
};
Ohneplanteile OhnePlanText(const String& eintrag, const String& orte);

// The "Funktionen" popup of a picture panel.
constexpr const char* kFunktionen =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";
// The panel command of a popup item's Tag: 1 Zoom K, 2 Zoom B, 3 Zoom H, 4 Zoom P, 5 Zoom M,
// 7 external view, 8 save and edit, 9 save and open the folder; 0 for the separator and others.
enum class Befehl { Keiner, ZoomK, ZoomB, ZoomH, ZoomP, ZoomM, ExtPrg, ExtSave, ExtOpen };
Befehl Popupbefehl(int tag);

}  // namespace lageplan
