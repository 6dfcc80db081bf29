#pragma once
// The picture pages of every window: a plan or photo file shown in an image control, zoomed by a
// percentage or fitted, scrolled, with the position mark and, on the trace and site plans, the
// racks; and the page's picture handed to the picture program or saved.
#include <memory>

#include "platform/vcl/forms/vcl.h"

// p1: 0 show, 1 load without drawing, 2 external view, 3 save and edit, 4 save and open the folder.
// iFaktor: zoom in percent (10 to 500); iBreite/iHoehe: fit to these sizes (0 = not given).
// zFile: the file reference ("" = the page's file label); iSeite: the page code.
// 1 when the call ran to its end with an existing file, else 0.
int Grafiken(int p1, int iFaktor, int iBreite, int iHoehe, const String& zFile, TObject* imgGrafik, int iSeite);

// The pixel of the picture at its own size (100 %) under the point (x, y) of an image, as the
// image's last drawing (mode 0) placed the picture: the scroll offset added, the scale drawn on
// each axis divided out (the zoom, or after a fit the fitted size over the picture's size), rounded
// down. The position mark is drawn on the pixel that gives its position back. False for an image
// that shows no drawn file.
bool GrafikPunkt(const TImage* img, int x, int y, int& X, int& Y);

// Writes the bitmap as a BMP file and keeps what the file then holds as the file's picture: the
// page that shows the file next (Grafiken) takes it from memory instead of reading it back. The
// file is the one SaveToFile writes.
void GrafikSchreiben(std::unique_ptr<TBitmap> bild, const String& datei);

// A page draws only the part of its surface it can show. This makes the image's picture the whole
// surface of what it shows, for work on every pixel of it (a quarter turn, an inversion); from
// then on the picture is handed to the picture program as it is.
void GrafikGanz(TImage* img);

// The open-dialog filter of plans and photos the pages show: only what the picture reader reads.
constexpr const char* kPlanFilter =
    "Alle (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG-Grafikdatei (*.jpg)|*.jpg|"
    "JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp";

// Largest side of a picture surface; a zoom that needs more is refused with a message.
constexpr int kGrafikMaxSeite = 16384;

// Turns the picture a quarter against the clock (the pixel at (x, y) goes to (y, W - 1 - x)).
void BildVierteldrehung(TBitmap& bild);
// Every pixel of the picture becomes its bitwise complement.
void BildInvertieren(TBitmap& bild);

// How a chosen picture file is stored: lower case; a file directly in the graphics folder by its
// bare name, any other (in a subfolder too) by its full path.
String PlanDateiname(const String& gewaehlt, const String& grafikPfad);
// The position in the picture at its own size of a click at (X, Y) on a plan's image: the inverse
// of the image's last drawing (GrafikPunkt). An image that shows no drawing takes the click scaled
// by the factor box's zoom `faktor` (unscaled at 0 or less), rounded down, plus the part scrolled
// off: h and v percent of the own size of the picture in `datei` (0 when it cannot be read).
void PlanPosition(const TImage* img, int X, int Y, int faktor, const String& datei, int h, int v, int& x, int& y);
