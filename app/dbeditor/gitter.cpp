// The owner-drawn row-record lists of the records page, the search dialog and the SQL search.
#include "app/dbeditor/gitter.h"

#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace dbeditor {

// Paints the cells of owner-drawn string grids and offers small helpers for such lists and their
// dialogs. ZelleZeichnen splits the record held in column 0 of a row over the columns, while
// FeldzelleZeichnen shows the text of the cell itself; both take a base look from the style,
// override it for disabled grids or special cells and draw the selection frame last.
// GitterEinrichten switches default drawing off, so a grid set up by it depends on a draw handler.
// The display options pass between checklist and style by fixed item numbers.
GitterStil::GitterStil() {
  NrGrund = farbe::kHellblau;
  NrSchrift = clNavy;
  SortAuf = 23;
  SortAb = 24;
  SortSymbole = EditorSymbols();
  SymbolOben = 1;
  SortRahmen = true;
}

void ZelleZeichnen(TStringGrid* g, int ACol, int ARow, const TRect& Rect, const GitterStil& Stil) {
  if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
  TCanvas* c = g->Canvas;
  const String satz = g->Cells[0][ARow];
  // Column numbers equal part numbers of the record, so column 1 shows part 1; column 0 is left
  // for the row number.
  String text = ACol > 0 ? DateiPipe(1, ACol, satz, "!!") : String();
  if (ARow == 0) {
    // In debug mode the first part of the header record is added: "id|name" gives "Nr. => id".
    if (ACol == 0) text = Stil.Debug ? "Nr. => " + satz.substr(0, satz.find('|')) : String("Nr.");
  } else if (ACol == 0) {
    text = IntToStr(ARow);
  }
  const kit::Teil teil = ARow == 0 ? kit::Teil::Kopf : ACol == 0 ? kit::Teil::Nummer : kit::Teil::Daten;
  kit::Zellart art = Stil.Art(teil, ARow);
  // Comes first in the chain, so a disabled list shows neither lime headers nor yellow hits.
  if (!g->Enabled) {
    // A disabled list: grey text on white with the data cells' lines everywhere.
    art.Grund = clWhite;
    art.Linie = Stil.Linie;
    art.Schrift = clGray;
  } else if (teil == kit::Teil::Kopf) {
    // Both callbacks are optional and tested before use, as calling an empty one would throw.
    if (ACol > 0 && Stil.Hervor && Stil.Hervor(text)) {
      art.Grund = clLime;
      art.Schrift = clGreen;
    }
  } else if (teil == kit::Teil::Daten) {
    // The test gets the text with a blank in front, " abc" for "abc"; a callback has to reckon
    // with that.
    if (Stil.Gelb && Stil.Gelb(" " + text)) art.Grund = clYellow;
  }
  kit::Gitterzelle(c, Rect, teil, art, text, Stil);
  if (ARow == 0 && ACol > 0) {
    kit::Sortkopf(c, Rect, ACol, Stil);
  } else if (ARow > 0 && ARow == g->Row) {
    // Drawn after the cell, whose background would otherwise cover the frame.
    kit::Auswahlrahmen(c, Rect, Stil);
  }
  c->Brush->Style = bsSolid;
}

void FeldzelleZeichnen(TStringGrid* g, int ACol, int ARow, const TRect& Rect, TGridDrawState State,
                       const kit::Gitterstil& Stil, TColor Schrift, TImageList* Marke) {
  if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
  TCanvas* c = g->Canvas;
  const kit::Teil teil = ARow == 0 ? kit::Teil::Kopf : ACol == 0 ? kit::Teil::Nummer : kit::Teil::Daten;
  kit::Zellart art = Stil.Art(teil, ARow);
  TRect r = Rect;
  if (!g->Enabled) {
    const bool fest = teil != kit::Teil::Daten;
    // Replaces the whole look, so members not named fall back to their defaults. Fixed cells keep
    // both lines, data cells only those switched on in the options.
    art = {.Linie = Stil.Linie, .Schrift = clGray, .Unten = Stil.RahmenZ || fest, .Rechts = Stil.RahmenS || fest};
  } else if (teil == kit::Teil::Daten) {
    art.Schrift = Schrift;
  } else if (Stil.FestEnger) {
    // Narrows only the area painted for a fixed cell; the selection frame below still uses the
    // full Rect.
    r.Right -= 1;
  }
  const String text = g->Cells[ACol][ARow];
  // Only the title cell of the first data row can carry the mark. The background is filled first,
  // then the picture, then the text, so none wipes out the one before.
  if (Marke && ACol == 0 && ARow == 1) {
    c->Brush->Style = bsSolid;
    c->Brush->Color = art.Grund;
    c->FillRect(r);
    Marke->Draw(c, r.Right - 20, r.Top + 1, 42);
    kit::Zelle(c, r, art.Linie, art.Unten, art.Rechts, clGray, text);
    c->Brush->Style = bsSolid;
  } else {
    kit::ZelleGanz(c, r, art, text);
  }
  if (State.Contains(gdSelected)) kit::Auswahlrahmen(c, Rect, Stil);
}

// Returns the column to sort by, from 1 up, or 0 when the click means no sorting; the number
// column never sorts.
int SortKlick(TStringGrid* g, TMouseButton Button, int X, int Y) {
  if (Button != mbLeft) return 0;
  int spalte = -1, zeile = -1;
  g->MouseToCell(X, Y, spalte, zeile);
  if (zeile != 0 || spalte < 1) return 0;
  const TRect z = g->CellRect(spalte, 0);
  // For a header cell from 100 to 200 only clicks from 104 to 196 count.
  if (X < z.Left + 4 || X > z.Right - 4) return 0;  // a column resize
  return spalte;
}

void GitterEinrichten(TStringGrid* g) {
  g->FixedCols = 1;
  g->FixedRows = 1;
  g->DefaultColWidth = 100;
  g->DefaultRowHeight = 18;
  g->GridLineWidth = 0;
  g->DefaultDrawing = false;
  g->Options = g->Options << goColSizing << goRowSelect;
  g->ScrollBars = ssBoth;
}

namespace {
// The order is fixed by AnzeigeOptionenSetzen and AnzeigeOptionenLesen, which address these
// entries as items 1 to 3 behind the heading.
constexpr const char* kAnzeigeOptionen[] = {"Rahmen in Spalten anzeigen", "Rahmen in Zeilen anzeigen",
                                            "Zeilen unterschiedlich einfärben"};
}

void AnzeigeOptionenFuellen(TCheckListBox* Liste) {
  Liste->Items->Clear();
  Liste->Items->Add("     Optionen:");
  for (const char* t : kAnzeigeOptionen) Liste->Items->Add(t);
  Liste->Header[0] = true;
}

void AnzeigeOptionenSetzen(TCheckListBox* Liste, const kit::Gitterstil& Stil) {
  Liste->Header[0] = true;
  Liste->Checked[1] = Stil.RahmenS;
  Liste->Checked[2] = Stil.RahmenZ;
  Liste->Checked[3] = Stil.ZeileOdd;
}

void AnzeigeOptionenLesen(TCheckListBox* Liste, kit::Gitterstil& Stil) {
  Stil.RahmenS = Liste->Checked[1];
  Stil.RahmenZ = Liste->Checked[2];
  Stil.ZeileOdd = Liste->Checked[3];
}

void GitterLeeren(TStringGrid* g) {
  g->ColCount = 2;
  g->RowCount = 2;
  // A record of empty parts, so the one remaining data row is drawn without old content.
  g->Cells[0][1] = "||";
}

}  // namespace dbeditor

#include "app/foundation/neu.h"
#include "platform/vcl/forms/extctrls.h"

namespace dbeditor {}  // namespace dbeditor

#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"

namespace dbeditor {
void PopupBeiMaus(TPopupMenu* Menu) {
  const TPoint p = Mouse->CursorPos;
  Menu->Popup(p.x, p.y);
}
}  // namespace dbeditor

namespace dbeditor {
// w and h are changed along with the dialog so the caller's layout goes on with the new size.
// Limit and new size may differ: with MinW 600 and SetzeB 620, a width of 590 becomes 620 while
// 610 stays.
void Mindestgroesse(TForm* Dialog, int& w, int& h, int MinW, int SetzeB, int MinH, int SetzeH) {
  if (w < MinW) {
    Dialog->Width = SetzeB;
    w = SetzeB;
  }
  if (h < MinH) {
    Dialog->Height = SetzeH;
    h = SetzeH;
  }
}
}  // namespace dbeditor
