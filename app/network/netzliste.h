#pragma once
// What the two network lists share: a saved list in the temporary folder (status line, then one
// row record per line), the search edit and button, and one owner-drawn cell.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TCanvas;
class TStringGrid;
class TStatusBar;
class TEdit;
class TButton;
struct TRect;

namespace netzliste {

// Loads the saved list into the grid (hidden meanwhile): line 1 into the status bar, every
// further non-empty line into column 0 of the next row; the number of rows filled. Symbol column
// `Symbolspalte` gets width 50 in debug mode, else 0.
int Laden(const String& Datei, TStringGrid* g, TStatusBar* s, int Symbolspalte);
// Writes the status bar's text and column 0 of rows 1 to the last, CR LF line ends.
void Sichern(const String& Datei, TStringGrid* g, TStatusBar* s);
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
// The address of the marked row (field `Feld`, trimmed) when it is longer than 4 characters and
// holds "."; "" after the message that refused it or asked for a row.
String Adresse(TStringGrid* g, int Feld);

}  // namespace netzliste
