#pragma once
// The main program's devices in the scanner's device grid: the load of table `geraete` (or of the
// sample file without a connection), the column titles and widths from table `felder`, and the
// drawing of one cell. Every row keeps the row record of one device in column 0 (the fields of one
// row of `geraete` without FELD_ID); row 0 keeps the titles record.
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/grids.h"

class TCanvas;
class TStringGrid;

namespace scanner {

// Row 1 before any load, and the full system entry shown without a connection and sample file.
inline constexpr const char* kBasisKurz = "|__Systemeintrag__|Unbekannt (?\?)||||";
String BasisVoll();
// The sample devices beside the program.
inline constexpr const char* kBeispielDatei = "Beispieldaten_Geräte.txt";

// Loads the device grid (Laden 0; any other value only passes the reload controls through and
// returns 1). LinkeSpalte 0 is a full reload (row heights reset, first row selected), n > 0
// scrolls to column n - 1. Absteigend 1 sorts descending. Spalte: a column of `geraete`; empty
// or a name that is no column of `geraete` means field 1 of zFeldGe, then "01_Name". Connected
// (status bar panel 5 "0"): the rows of `geraete`; else the first three lines of the sample file
// with a message. Returns 1, 0 after an exception (shown in a box).
int Aktualisieren(int Laden, int LinkeSpalte, int Absteigend, const String& Spalte, TStringGrid* Grid);

// FeldDaten modes 1 (titles into row Zeile) and 2 (widths, Breite where a width is no number) for
// row Name of `felder`: a row that is missing or cannot be read changes no title and no width.
// Returns the felder record, "" when none was read.
String TitelSetzen(TStringGrid* Grid, int Zeile, const String& Name);
String BreitenSetzen(TStringGrid* Grid, int Breite, const String& Name);

// The record field a screen column shows: field Spalte + 1 of the column order (a pipe record of
// field numbers), or Spalte + 1 when that field is missing or no number.
int GeraeteFeld(const String& Reihenfolge, int Spalte);

// How the device grid is drawn: the options of the devices tab and the search text.
struct GeraeteMalweise {
  String Reihenfolge;  // zTabIndGera
  String Suche;        // the search edit's text
  kit::Gitterstil Stil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = true};
  bool GrossKlein = false, ZelleFarbe = true;
  bool Debug = false;
};
// Draws cell (Spalte, Zeile) of the device grid into Rect of Canvas.
void GeraetZelleMalen(TCanvas* Canvas, TStringGrid* Grid, int Spalte, int Zeile, TRect Rect, TGridDrawState State,
                      const GeraeteMalweise& Weise);

}  // namespace scanner
