#pragma once
// Racks drawn on the trace plan and on the site plan: one mark per rack at its plan coordinates,
// moved off marks it would cover, joined by lines and labelled; each mark leaves a click area in
// the window's list. The windows hand over their lists and options in these structs.
#include <vector>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/graphics/canvas.h"

// How plan coordinates become surface pixels: X * 0.01 * FaktorX - OffsetX (Y likewise).
struct PlanAbbildung {
  double FaktorX = 100, FaktorY = 100;
  int OffsetX = 0, OffsetY = 0;
  bool Fit = false;    // fit mode: marks have a fixed radius
  int Zoom = 100;      // zoom in percent (not in fit mode)
  int BildBreite = 0;  // width of the unscaled picture
  double X(double x) const { return x * 0.01 * FaktorX - OffsetX; }
  double Y(double y) const { return y * 0.01 * FaktorY - OffsetY; }
  // Radius of a rack mark.
  int Radius() const { return Fit ? 4 : Zoom * 5 / 100 + 3; }
};

// The trace window's data (page 25).
struct SpurPlanDaten {
  TStrings* Schraenke = nullptr;  // rack records, index i
  TStrings* Koord = nullptr;      // click areas: one per rack, the last for the device
  String Punkte;                  // point list "|x|y|..."
  bool oLinien = false, oDuenn = false, oVermeiden = false;
  String Markiert;  // the marked rack's name
};

// The topology window's data (page 244).
struct GelaendePlanDaten {
  TStrings* Knoten = nullptr;  // node entries "§|name|...| ===> <rack record>"
  TStrings* Koord = nullptr;   // click areas, index i
  String Punkte;
  bool oLinien = false, oDuenn = false, oVerbP = false, oVerbL = false, oVerbS = false, oSameS = false,
       oBezeichnung = false, oSchRght = false, oSchOhne = false, oVermeiden = false;
  String Markiert;                    // the marked rack (text up to " (")
  std::vector<TRect> Beschriftungen;  // where the last drawing put the racks' name labels
};

// Where the windows put their data for the next drawing of their plan page; nullptr = no overlay.
struct PlanOverlayQuellen {
  SpurPlanDaten* Spur = nullptr;
  GelaendePlanDaten* Gelaende = nullptr;
};
extern PlanOverlayQuellen PlanOverlays;

// The device's point and click area (both pages), when the device has coordinates.
void GeraetePunkt(String& punkte, TStrings* koord, int x, int y, int s);
// The overlays. `datei`: the shown file (lower case); `grafikPfad`: the picture folder; `temp`:
// the temporary folder for the debug trace file.
void SpurPlanZeichnen(TCanvas* c, const PlanAbbildung& a, SpurPlanDaten& d, bool debug, const String& temp);
void GelaendePlanZeichnen(TCanvas* c, const PlanAbbildung& a, GelaendePlanDaten& d, const String& datei,
                          const String& grafikPfad, bool debug);
