#pragma once
// The panel zoom's data rules without a window: its settings of kunde.ini [Panel], the window
// bounds, the port list rows made from a panel's patch marks, the texts of its labels and the
// comparison of the port list's sort.
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/types.h"

namespace panelzoom {

// kunde.ini [Panel].
struct Einstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 800, KoordH = 600;
  bool GeraetEcht = false;  // "Gerätedaten mit ermitteln"
  int HoverTime = 500;      // ms until the port list marks the row under the mouse
  int PanelBreite = 350;    // width of the zoom grid's column 7
  bool PortName = true;     // "Ports mit Gerätenamen"
  int Splitter = 200;       // height of the upper panel
};

// The settings of the file; PanelBreite defaults to the main window's rack width.
Einstellungen Lesen(const String& iniDatei, int rackBreite);
// Writes them back; the window bounds only when `koordinaten` (the position option) is on.
void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten);

// The window bounds of the settings on a screen: left and top at least 1 and 1 when beyond the
// screen, width at least 600, height at least 450.
TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe);

constexpr const char* kNichtGefunden = "Gerät nicht gefunden!?";
constexpr const char* kDeaktiviert = "<Option deakiviert>";

// One row of the port list.
struct PortZeile {
  String PanelPort;  // the mark's address without the rack ("panel:port")
  String Geraet;     // the device patched to the port
  String Typ;        // the device's type, kNichtGefunden or kDeaktiviert
  String Standort;   // the device's location, kNichtGefunden or empty
  String Leitung;    // the panel's port lines (the same in every row)
  String Treffer;    // what the device look-up gave ("" without the look-up)
};

// The port list of a panel: one row per patch mark of `marken` (column 8 of a rack grid row, marks
// "rack:panel:port,colour,device" each followed by "|"), at most 998, up to the first empty mark.
// With `nachschlagen` each device is looked up by `suchen` (its row record of the device list, or
// "-1" when it is not there).
std::vector<PortZeile> PortZeilen(const String& marken, const String& leitung, bool nachschlagen,
                                  const std::function<String(const String& geraet)>& suchen);

// "Filter: " + filter, with "typ / " before it when a type other than "[Alle..." is chosen; empty
// when there is no filter text at all.
String FilterText(const String& typ, const String& filter);
// The rack label: the heading's rack name, with "   (location)" from the location list
// ("|name|location|...") when the name carries no " (" yet and the rack is listed.
String SchrankText(const String& name, const String& orte);

// The sort of the port list: byte order of the two texts, times the direction (1 or -1); equal
// texts compare equal so that the sort keeps their order.
int Vergleich(const String& a, const String& b, int richtung);

}  // namespace panelzoom
