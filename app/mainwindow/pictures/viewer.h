#pragma once
// The plan and picture views of the main window: the device plan (2) and office plan (9) on the
// device tab, the rack site plan (S3), floor plan (S4) and photo (S6) on the rack tab. Each view
// shows a picture file through Grafiken at a zoom or fitted, scrolled, turned, inverted, handed
// to the picture program, and on the device plans carries a position marker and the plan choice.
#include "platform/vcl/core/types.h"

class TBitmap;
class TForm1;
class TImage;
class TObject;

// Turns the picture a quarter against the clock (the pixel at (x, y) goes to (y, W - 1 - x)).
void BildVierteldrehung(TBitmap& bild);
// Every pixel of the picture becomes its bitwise complement.
void BildInvertieren(TBitmap& bild);

// The plan field (field 7 of an object record): the site plan part (before "Office:") and the
// office part (after it), each without its coordinate suffix.
String PlanTeil(const String& planfeld);
String OfficeTeil(const String& planfeld);
// The plan field with a new site plan (the old office part kept) or a new office plan (the old
// site plan part kept); the new reference may carry a coordinate suffix.
String PlanfeldMitPlan(const String& planfeld, const String& referenz);
String PlanfeldMitOffice(const String& planfeld, const String& referenz);
// How a chosen picture file is stored: lower case; a file directly in the graphics folder by its
// bare name, any other (in a subfolder too) by its full path.
String PlanDateiname(const String& gewaehlt, const String& grafikPfad);

// The drawn scale of a view on each axis, as its last redraw through this viewer drew it.
struct BildMassstab {
  int Zoom = 100;             // zoom percentage of the last redraw, 0 after a fit
  int Breite = 0, Hoehe = 0;  // targets of the last fit (0 = the axis kept the picture's size)
  // A distance X (Y) on the view's image in pixels of the unzoomed picture W wide (H high), rounded
  // down.
  int BildX(int X, int W) const { return Zurueck(X, W, Breite); }
  int BildY(int Y, int H) const { return Zurueck(Y, H, Hoehe); }

 private:
  int Zurueck(int v, int groesse, int ziel) const {
    if (Zoom > 0) return v * 100 / Zoom;
    if (ziel > 0 && groesse > 0) return static_cast<int>(static_cast<long long>(v) * groesse / ziel);
    return v;
  }
};
// The position in the unzoomed picture of a click at (X, Y) on the view's image: the click
// converted with the drawn scale, plus the part scrolled off (h, v percent of W, H).
void PlanPosition(int X, int Y, const BildMassstab& m, int W, int H, int h, int v, int& x, int& y);

// Creates the views' controls on their pages and binds their handlers.
void BildAnsichtenErzeugen(TForm1* form);
// Binds the marker coordinates of the device and office plans, the plan file choice and the
// right-button popups of the rack pictures (after BildAnsichtenErzeugen).
void PlanfeldBinden(TForm1* form);
// The view's drawn scale by its key ("2", "9", "S3", "S4", "S6").
BildMassstab Massstab(const String& key);
