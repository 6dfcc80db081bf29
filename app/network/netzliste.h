#pragma once
// What the two network lists share: a saved list in the temporary folder (status line, then one
// row record per line), the search edit and button, and one owner-drawn cell.
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/graphics/colors.h"

class TCanvas;
class TStringGrid;
class TStatusBar;
class TEdit;
class TButton;
class TImage;
class TLabel;
struct TRect;

namespace netzliste {

// Loads the saved list into the grid (hidden meanwhile): line 1 into the status bar, every
// further non-empty line into column 0 of the next row; the number of rows filled. Symbol column
// `Symbolspalte` gets width 50 in debug mode, else 0.
int Laden(const String& Datei, TStringGrid* g, TStatusBar* s, int Symbolspalte);
// Writes the status bar's text and column 0 of rows 1 to the last, CR LF line ends.
void Sichern(const String& Datei, TStringGrid* g, TStatusBar* s);
// "&Beenden": with `Sichern` the saved list is written (hourglass meanwhile), then the window closes.
void Beenden(TForm* f, bool Sichern, const String& Datei, TStringGrid* g, TStatusBar* s);
// The minimum size of a list window: when the client is narrower than `minB` (flatter than `minH`)
// it is set to `setzB` (`setzH`). W and H are the widths and heights the layout works with (client
// + 10 and + 25, or the set values). False while a resize that this one caused is running.
bool Mindestgroesse(TForm* f, int minB, int setzB, int minH, int setzH, bool& laeuft, int& W, int& H);
// At closing: the window's position (only while the program keeps window positions) and the
// further rows written into kunde.ini.
template <class O>
void Schreiben(TForm* f, O& e, int O::*x, int O::*y, int O::*b, int O::*h,
               const std::vector<einstellung::Zeile<O>>& lage,
               const std::vector<const std::vector<einstellung::Zeile<O>>*>& weitere) {
  if (!Program()) return;
  TIniFile ini(Program()->zKundeIni);
  ini.BeginUpdate();
  if (Program()->oKoordinaten) {
    e.*x = f->Left;
    e.*y = f->Top;
    e.*b = f->Width;
    e.*h = f->Height;
    einstellung::Schreiben(ini, e, lage);
  }
  for (const auto* z : weitere) einstellung::Schreiben(ini, e, *z);
  ini.UpdateFile();
}

// The list grid of a window: `Spalten` columns, one fixed title row, rows of 18 pixels, row select,
// column sizing, no grid lines, owner drawing, the title record and column widths given.
TStringGrid* Gitter(TForm* f, const char* Name, int Spalten, int x, int y, int b, int h, const String& Titel,
                    const String& Breiten);
// The tool images "Optionen einstellen", "Exportieren", "HTML Dokument mit Links erstellen" and
// "Aktuelle Hilfe" of a window, named <prefix>imgOptionen ... from x on, 20 pixels apart.
void Werkzeuge(TForm* f, const String& Praefix, int x, int y, TImage*& Optionen, TImage*& Export, TImage*& Html,
               TImage*& Hilfe);

// Empties the grid to one empty row.
void Leeren(TStringGrid* g);
// The search edit clicked: the button's caption "Suchen", the button the default, the whole text
// selected when it holds "<Ihre Angabe>".
void SucheKlick(TEdit* ed, TButton* btn);
// "&Suchen": the search over the grid's records, or the message that asks for a term.
void Suchen(TEdit* ed, TButton* btn, TStringGrid* g, bool GrossKlein);
// One cell: background, text (left edge moved right by `Einzug`), maroon lines along the bottom
// and the right edge.
void Zelle(TCanvas* c, const TRect& r, const String& Text, TColor Schrift, TColor Hintergrund, int Einzug,
           bool Zentriert);
// One cell of a list grid: the title row in the grid's fixed colour with maroon text (its rectangle
// one pixel narrower), a disabled grid grey with grey text, in debug mode column 0 of a data row
// followed by "  => " and the whole record; a data row in the colours given.
void Zeichnen(TStringGrid* g, int ACol, int ARow, const TRect& Rect, String Text, TColor Schrift, TColor Hintergrund,
              bool Zentriert);
// The address of the marked row (field `Feld`, trimmed) when it is longer than 4 characters and
// holds "."; "" after the message that refused it or asked for a row.
String Adresse(TStringGrid* g, int Feld);
// "&Ping" and "&Weitere...": the marked row's address (field `Feld`) into the list's target label,
// then the ping (network command 1 into the text file) or the network functions popup, both for
// the list's caller code `Aufrufer`. Nothing runs without a valid address.
void Ping(TStringGrid* g, int Feld, TLabel* Ziel, int Aufrufer);
void Weitere(TStringGrid* g, int Feld, TLabel* Ziel, int Aufrufer);

}  // namespace netzliste
