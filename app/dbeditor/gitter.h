#pragma once
// The owner-drawn lists of row records that the records page, the search dialog and the SQL search
// share: one cell painter with the look each of them asks for, the header click that sorts, and the
// grid's fixed set-up.
#include <functional>
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/files.h"

#include "platform/vcl/forms/grids.h"
#include "platform/vcl/graphics/symbols.h"

class TCheckListBox;
class TImageList;

namespace dbeditor {

// The look of such a list in the editor: the kit's style with the editor's fixed parts (column 0
// of a data row light blue with navy numbers, the sort marks 23 and 24 of the editor's own list one
// pixel below the header's top, the sorted header framed) and what only the editor's lists draw.
struct GitterStil : kit::Gitterstil {
  GitterStil();
  bool Debug = false;  // the "Nr." header also shows the text before the record's first "|"
  // A data cell's text that turns its background yellow (may be empty).
  std::function<bool(const String& Text)> Gelb;
  // A header name shown lime with green text (may be empty).
  std::function<bool(const String& Name)> Hervor;
};

// Draws cell (ACol, ARow) of a grid whose column 0 holds the row records: column c shows field c of
// the row's record (the header row: of the names record), column 0 "Nr." and the row numbers.
void ZelleZeichnen(TStringGrid* g, int ACol, int ARow, const TRect& Rect, const GitterStil& Stil);

// Draws cell (ACol, ARow) of a six-column field grid (the record dialog's and the field
// administration's): the header row and column 0 in the style's header and number colours, one pixel
// narrower, with both lines; a data cell in Schrift on white (on Grau in every second row while
// ZeileOdd) with the lines ticked; a disabled grid grey on white, its header row and column 0 with
// both lines in the data cells' colour and full width; the selected cell framed in Auswahl. With a
// Marke list, cell (0, 1) gets its picture 42 at its right end (over the ground, under the lines and
// the text) and its text turns grey: the first field is protected.
void FeldzelleZeichnen(TStringGrid* g, int ACol, int ARow, const TRect& Rect, TGridDrawState State,
                       const kit::Gitterstil& Stil, TColor Schrift, TImageList* Marke = nullptr);

// The column a mouse release sorts by: a left-button release over the header row of a column above 0,
// at least 4 pixels inside the column's borders as shown; 0 for any other release.
int SortKlick(TStringGrid* g, TMouseButton Button, int X, int Y);

// The fixed set-up of these grids: one fixed row and column, column sizing, whole-row selection,
// default column width 100, row height 18, no grid lines, drawn by the owner.
void GitterEinrichten(TStringGrid* g);

// The option list of the three drawing options: the header item and the flags ticked (Tag 99 /
// mode 1 of the lists), or the flags read back from the ticks.
void AnzeigeOptionenSetzen(TCheckListBox* Liste, const kit::Gitterstil& Stil);
void AnzeigeOptionenLesen(TCheckListBox* Liste, kit::Gitterstil& Stil);
// The list with its header and the three drawing options.
void AnzeigeOptionenFuellen(TCheckListBox* Liste);

// The result of a list emptied: two columns and two rows, row 1's record "||".
void GitterLeeren(TStringGrid* g);

}  // namespace dbeditor

class TComponent;
class TImage;
class TImageList;
class TWinControl;
namespace dbeditor {
// The editor's own symbols used here.
inline constexpr int kSymbolHilfe = 40, kSymbolSQLSuche = 44, kSymbolZwischenablage = 16, kSymbolLaden = 5;
}  // namespace dbeditor

class TPopupMenu;
namespace dbeditor {
// Opens a pop-up menu at the mouse position.
void PopupBeiMaus(TPopupMenu* Menu);
}  // namespace dbeditor

class TForm;
namespace dbeditor {
// One symbol of a row of symbols: the form's field, its name, the symbol (negative: of the
// editor's own list) and its hint.
template <class F>
struct Bildzeile {
  TImage* F::*feld;
  const char* name;
  int symbol;
  const char* hint;
};
// The symbols side by side from x, 26 pixels apart, owned by Owner (a page's symbols: by its window)
// and kept in the fields of Ziel.
template <class F, size_t N>
void Bildreihe(F* Ziel, TComponent* Owner, TWinControl* Parent, const Bildzeile<F> (&Bilder)[N], int x, int y) {
  for (const Bildzeile<F>& b : Bilder) {
    Ziel->*b.feld = kit::NeuesSymbol(Owner, Parent, b.name, x, y, b.symbol < 0 ? -b.symbol : b.symbol, b.hint, {},
                                     {.Liste = b.symbol < 0 ? EditorSymbols() : nullptr});
    x += 26;
  }
}
// The same for a form's own symbols.
template <class F, size_t N>
void Bildreihe(F* Form, TWinControl* Parent, const Bildzeile<F> (&Bilder)[N], int x, int y) {
  Bildreihe(Form, Form, Parent, Bilder, x, y);
}
}  // namespace dbeditor

namespace dbeditor {
// The closing of a dialog that keeps its settings in kunde_db_editor.ini (made writable first):
// its window place only while [Anzeige] Koordinaten is on, the other keys always; `mehr` writes
// further keys before the file is saved.
template <class F>
void DialogSchreiben(F& Dialog, const String& Datei, bool Koordinaten,
                     const std::vector<einstellung::Zeile<F>>& Fenster, const std::vector<einstellung::Zeile<F>>& Rest,
                     const std::function<void(TIniFile&)>& mehr = {}) {
  if (FileExists(Datei)) FileSetAttr(Datei, 0);
  TIniFile ini(Datei);
  if (Koordinaten) {
    Dialog.iStartX = Dialog.Left;
    Dialog.iStartY = Dialog.Top;
    Dialog.iStartB = Dialog.Width;
    Dialog.iStartH = Dialog.Height;
    einstellung::Schreiben(ini, Dialog, Fenster);
  }
  einstellung::Schreiben(ini, Dialog, Rest);
  if (mehr) mehr(ini);
  ini.UpdateFile();
}
// The least size of a resized dialog: w (client width + 10) below MinW sets the window's width to
// SetzeB and w to it; h (client height + 50) below MinH sets the height to SetzeH and h to it.
void Mindestgroesse(TForm* Dialog, int& w, int& h, int MinW, int SetzeB, int MinH, int SetzeH);
}  // namespace dbeditor
