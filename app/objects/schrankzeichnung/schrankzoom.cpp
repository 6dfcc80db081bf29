/*
 * Fits a drawn rack grid to its control's width or height, zooms it in steps of 20 % and binds
 * these actions to images. The click handlers call the fit and step functions, which change column
 * widths, row heights and scroll position and then repaint. A fit sets the sizes afresh, while a
 * step builds on the current ones. Zooming out runs through the zoom-in handler, with the
 * direction left in that image's Tag.
 */
#include "app/objects/schrankzeichnung/schrankzoom.h"

#include "app/objects/schrankbild.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {
std::array<int, 12> Breiten(int breite4, int basis7) {
  return {20, 10, 20, 20, breite4, 40, 40, basis7, 10, 100, 300, 0};
}
}  // namespace

void RackBreiteEinpassen(TStringGrid* g, int breite4, int basis7) { RackBreiteEinpassen(g, Breiten(breite4, basis7)); }

void RackBreiteEinpassen(TStringGrid* g, const std::array<int, 12>& breiten) {
  for (int c = 0; c < 12 && c < g->ColCount; ++c) g->ColWidths[c] = breiten[c];
  // With widths 20, 100, 40 and 40 in a grid 900 wide, column 7 gets 900 - 200 - 20 = 680.
  if (g->ColCount > 7)
    g->ColWidths[7] = g->Width() - g->ColWidths[0] - g->ColWidths[4] - g->ColWidths[5] - g->ColWidths[6] - 20;
  if (g->ColCount > 4) g->LeftCol = 4;
  g->Repaint();
}

void RackHoeheEinpassen(TStringGrid* g, int kopfHoehe) {
  const int letzte = g->RowCount - 1;
  for (int r : {0, 1, 2, 3, letzte})
    if (r >= 0 && r < g->RowCount) g->RowHeights[r] = kopfHoehe;
  // Row 0 must have its new height before this reads it. With height 460, row 0 at 20 and Tag 40,
  // a unit is 420 / 84 = 5, so a row holding 2 becomes 10 high.
  const double einheit = static_cast<double>(g->Height() - g->RowHeights[0] - 20) / (g->Tag * 2 + 4);
  for (int r = 4; r < g->RowCount; ++r) {
    int n = StrToIntDef(Trim(String(g->Cells[1][r])), 1);
    g->RowHeights[r] = static_cast<int>(n * einheit);
  }
  if (g->RowCount > 2) g->TopRow = 2;
  g->Repaint();
}

void RackZoomSchritt(TStringGrid* g, bool kleiner) {
  const int p = kleiner ? -20 : 20;
  for (int c = 3; c < g->ColCount; ++c) {
    int w = g->ColWidths[c];
    const bool stopp = w < 10 && w != 0;
    // A width of 1 to 9 is raised to 10 and ends the loop, so columns further right keep theirs.
    // Hidden columns (0) stay 0 and do not stop it.
    if (stopp) w = 10;
    if (c != 6 && c != 8) g->ColWidths[c] = static_cast<int>(0.01 * w * p + w);
    if (stopp) break;
  }
  for (int r = 4; r < g->RowCount; ++r) {
    int h = g->RowHeights[r];
    const bool stopp = h < 12 && h != 0;
    if (stopp) h = 12;
    g->RowHeights[r] = static_cast<int>(0.01 * h * p + h);
    if (stopp) break;
  }
  g->Repaint();
}

void RackZoomBilderBinden(TImage* const (&k)[5], TStringGrid* g, const std::array<int, 12>& breiten,
                          std::function<int()> kopfHoehe) {
  TImage* plus = k[3];
  k[0]->OnClick = [=](TObject*) {
    RackBreiteEinpassen(g, breiten);
    RackHoeheEinpassen(g, kopfHoehe());
  };
  k[1]->OnClick = [=](TObject*) { RackBreiteEinpassen(g, breiten); };
  k[2]->OnClick = [=](TObject*) { RackHoeheEinpassen(g, kopfHoehe()); };
  plus->OnClick = [=](TObject*) {
    const bool kleiner = plus->Tag == 1;
    // Reset before the step, so that the next direct click enlarges again.
    plus->Tag = 0;
    RackZoomSchritt(g, kleiner);
  };
  k[4]->OnClick = [=](TObject*) {
    plus->Tag = 1;
    plus->OnClick(plus);
  };
}

void RackZoomBinden(TImage* const (&k)[8], TStringGrid* g, int breite4, int basis7, std::function<int()> kopfHoehe,
                    std::function<String()> schrank) {
  TImage* const zoom[5] = {k[0], k[1], k[2], k[3], k[4]};
  RackZoomBilderBinden(zoom, g, Breiten(breite4, basis7), std::move(kopfHoehe));
  for (int modus = 1; modus <= 3; ++modus) k[4 + modus]->OnClick = [=](TObject*) { SchrankZoom(modus, schrank(), g); };
}

int ZeilenEinheiten(const String& typ, const String& halb) {
  if (typ.find("Aktive_Komp") != String::npos) {
    String rest = typ.substr(typ.rfind('_') + 1);
    if (rest.find("HE") == String::npos) rest = "0.5HE";
    const String zahl = Trim(StringReplace(rest.substr(0, rest.find("HE")), ".", ",", rfReplaceAll));
    // "Aktive_Komp_2HE" leaves "2" and gives 4.
    return static_cast<int>(StrToFloatDef(zahl, 0) * 2);
  }
  return typ.find("[leer]") != String::npos || StrToIntDef(Trim(halb), 0) > 0 ? 1 : 2;
}
