#pragma once
// The plan and picture views of the main window: the device plan (2) and office plan (9) on the
// device tab, the rack site plan (S3), floor plan (S4) and photo (S6) on the rack tab. Each view
// shows a picture file through Grafiken at a zoom or fitted, scrolled, turned, inverted, handed
// to the picture program, and on the device plans carries a position marker and the plan choice.
#include "platform/vcl/core/types.h"

class TBitmap;
namespace velorin6 { class TForm1; }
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

// The position in the picture at its own size of a click at (X, Y) on a plan's image: the inverse
// of the image's last drawing (GrafikPunkt). An image that shows no drawing takes the click scaled
// by the factor box's zoom `faktor` (unscaled at 0 or less), rounded down, plus the part scrolled
// off: h and v percent of the own size of the picture in `datei` (0 when it cannot be read).
void PlanPosition(const TImage* img, int X, int Y, int faktor, const String& datei, int h, int v, int& x, int& y);

// Creates the views' controls on their pages and binds their handlers.
void BildAnsichtenErzeugen(velorin6::TForm1* form);
// Binds the marker coordinates of the device and office plans, the plan file choice and the
// right-button popups of the rack pictures (after BildAnsichtenErzeugen).
void PlanfeldBinden(velorin6::TForm1* form);
