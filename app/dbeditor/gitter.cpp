// The owner-drawn row-record lists of the records page, the search dialog and the SQL search.
#include "app/dbeditor/gitter.h"

#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/kit.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace dbeditor {

void ZelleZeichnen(TStringGrid* g, int ACol, int ARow, const TRect& Rect, const GitterStil& Stil) {
  if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
  TCanvas* c = g->Canvas;
  TColor grund = clWhite, schrift = clBlack, linie = clSkyBlue;
  TRect r = Rect;
  const String satz = g->Cells[0][ARow];
  String text = ACol > 0 ? DateiPipe(1, ACol, satz, "!!") : String();
  if (ARow == 0) {
    if (ACol == 0) text = Stil.Debug ? "Nr. => " + satz.substr(0, satz.find('|')) : String("Nr.");
  } else if (ACol == 0) {
    text = IntToStr(ARow);
  }
  if (!g->Enabled) {
    schrift = clGray;
  } else if (ARow == 0) {
    grund = clSkyBlue;
    linie = clBlue;
    if (ACol > 0 && Stil.Hervor && Stil.Hervor(text)) {
      grund = clLime;
      schrift = clGreen;
    }
  } else if (ACol > 0) {
    if (Stil.ZeileOdd && ARow % 2 == 0) grund = farbe::kHellgrau;
    if (Stil.Gelb && Stil.Gelb(" " + text)) grund = clYellow;
  } else {
    grund = Stil.NrGrund;
    schrift = Stil.NrSchrift;
    linie = clGreen;
  }
  if (ARow == 0 || ACol == 0) r.Right -= 1;
  const bool fest = ARow == 0 || ACol == 0;
  kit::ZelleGanz(c, r,
                 {.Grund = grund,
                  .Linie = linie,
                  .Schrift = schrift,
                  .Unten = Stil.RahmenZ || fest,
                  .Rechts = Stil.RahmenS || fest},
                 text);
  if (ARow == 0 && ACol > 0 && ACol == Stil.SortSpalte) {
    if (Stil.SortRahmen)
      kit::Rahmen(c, TRect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 2),
                  Stil.Absteigend ? clRed : clBlue);
    // The sort marks of the editor's list: 23 ascending, 24 descending.
    EditorSymbols()->Draw(c, Rect.Right - Stil.SymbolAbstand, Rect.Top + 1, Stil.Absteigend ? 24 : 23, true);
  } else if (ARow > 0 && ARow == g->Row) {
    kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  }
  c->Brush->Style = bsSolid;
}

int SortKlick(TStringGrid* g, TMouseButton Button, int X, int Y) {
  if (Button != mbLeft) return 0;
  int spalte = -1, zeile = -1;
  g->MouseToCell(X, Y, spalte, zeile);
  if (zeile != 0 || spalte < 1) return 0;
  const TRect z = g->CellRect(spalte, 0);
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

#include "platform/vcl/forms/forms.h"

namespace dbeditor {
void FensterPlatzieren(TForm* Dialog, int& X, int& Y, int& B, int& H, int MinB, int MinH) {
  if (X < 1 || X > Screen->Width) X = 1;
  if (Y < 1 || Y > Screen->Height) Y = 1;
  B = std::max(B, MinB);
  H = std::max(H, MinH);
  Dialog->SetBounds(X, Y, B, H);
}
}  // namespace dbeditor

namespace dbeditor {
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
