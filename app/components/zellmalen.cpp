// Component drawing: every picture cell of the cell grid editor painted from its cell record - the
// background by height unit, the blind plate of layer 1, the element of layer 2 by its kind, and
// the port ID or the cell's coordinates. An element spanning several cells is painted by each of
// its cells, clipped to the cell.
#include <algorithm>

#include "app/components/akintern.h"
#include "app/foundation/fortschritt.h"
#include "app/objects/schrankzeichnung/formen.h"
#include "app/objects/state/racks.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akintern;

namespace {

// Paints a cell from back to front: base fill, layer 1, layer 2, then the text. ZelleMalen works
// out the rectangle of the whole element relative to its own cell, which may start at negative
// coordinates, and the picture's edge cuts off the rest, so neighbouring cells fit together
// without knowing each other. It reads only the cell record and the form's view options. The
// drawing button pairs images and records by index, so both lists must keep the same order.
int Zahl(const String& s, int def) { return StrToIntDef(Trim(s), def); }

// The main window numbers the ports (off in a program without the editor's host).
bool PortnummernZeigen() {
  // The host can be null, and then the numbers stay off.
  KomponentenHost* host = Komponentenhost();
  return host && host->AKZeichenoptionen().oNummern;
}

// Font name and size are set on each call, so the text does not depend on what was drawn on this
// canvas before.
void ZellText(TCanvas* c, const String& t, TRect r, unsigned flags, TColor farbe, TColor hg) {
  c->Font->Name = "Arial";
  c->Font->Size = 7;
  Schreiben(c, t, r, flags, farbe, hg);
}

}  // namespace

void TForm33::ZelleMalen(TImage* bild, const akomp::Zelle& z) {
  // A reused cell whose size changed (zoom, separator lines) gets a picture of its new size.
  TBitmap* bmp = bild->Picture->Bitmap();
  if (bmp->Width != bild->Width || bmp->Height != bild->Height) bmp->SetSize(bild->Width, bild->Height);
  TCanvas* c = bild->Canvas;
  const int L = 0, T = 0, R = bild->Width, B = bild->Height;
  const int W = R - L, H = B - T;
  // Without a selection ItemIndex is -1, raised here to 0, which draws both layers. Filter 1
  // leaves out layer 1, filter 2 leaves out layer 2.
  const int filter = std::max(0, frm33_cb3_Ebene->ItemIndex());
  // Two rows share one height unit: rows 1 and 2 give 1, rows 3 and 4 give 2. Whether the unit is
  // odd or even picks the background colour below.
  const int he = (z.Reihe + 1) / 2;
  TColor hg =
      oEditFarbe ? (he % 2 ? static_cast<TColor>(0xDEEFEF) : static_cast<TColor>(0xFEEEEE)) : farbe::kSilbergrau;
  GrundFormenImage(5, hg, L, T, R, B, bild);
  // In text mode the cell shows its raw record and nothing of the layers.
  if (oEditPText) {
    ZellText(c, akomp::ZellSatz(z), TRect(L + 2, T, R, B), DT_VCENTER | DT_LEFT, clBlack, hg);
    return;
  }
  // Follows the colour painted last, because the coordinates at the end need it as their text
  // background.
  TColor zuletzt = hg;
  TRect textRect(L, T, R, B);
  if (z.Text1.size() >= 2 && filter != 1) {
    // The record separates its fields by "°"; with "|" in its place F can take them by number.
    const String e = StringReplace(z.Text1, "°", "|", rfReplaceAll);
    const int art = Zahl(F(2, e), 0);
    const TColor farbe = akomp::FarbeEbene1(F(8, e));
    int l = L, r = R;
    // Only kind 1 spreads sideways. With Index1 3, Spanne1 4 and W 20 the plate runs from -40 to
    // 40, so this cell shows its third quarter.
    if (art == 1) {
      l = L - (std::max(z.Index1, 1) - 1) * W;
      r = l + std::max(z.Spanne1, 1) * W;
    }
    // Klasse 0 counts as 1. With k 3 and H 10 the plate reaches from -20 to 10, and this cell
    // shows its lowest third.
    const int k = z.Klasse ? z.Klasse : 1;
    const int t = T - (k - 1) * H;
    GrundFormenImage(1, farbe, l, t, r, t + k * H, bild);
    zuletzt = farbe;
  }
  bool idGeschrieben = false;
  if (z.Text2.size() >= 2 && filter != 2) {
    const String e = StringReplace(z.Text2, "°", "|", rfReplaceAll);
    const int art = Zahl(F(2, e), 0);
    const TColor farbe = akomp::FarbeEbene2(F(8, e), art);
    const int i = std::max(z.Index2, 1), s = std::max(z.Spanne2, 1);
    int l = L, r = R;
    // With index 2, span 3 and H 10 the element runs from -10 to 20, so this cell shows the middle
    // part.
    const int t = T - (i - 1) * H, b = t + s * H;
    if (art == 4) {
      l = L - (i - 1) * W;
      r = l + s * W;
    }
    zuletzt = farbe;
    switch (art) {
      case 4:
        GrundFormenImage(1, farbe, l, t, r, b, bild);
        GrundFormenImage(40, clCream, l, t, r, b, bild);
        break;
      case 5:
        GrundFormenImage(1, farbe, l + 1, t + 1, r, b, bild);
        GrundFormenImage(50, clCream, l + 1, t + 1, r, b, bild);
        break;
      case 11:
        GrundFormenImage(5, clSilver, L, T, R, B, bild);
        GrundFormenImage(2, farbe, l + 1, t + 1, r - 1, b - 1, bild);
        break;
      case 12: {
        GrundFormenImage(2, farbe, l, t, r - 1, b - 1, bild);
        // The diameter is the smaller of the width less 4 and half of the height less 4, each at
        // least 2. An element of 20 x 40 gets 16: one circle from 2 to 18 at the top, one from 22
        // to 38 at the bottom.
        const int d = std::min(std::max(r - l - 4, 2), std::max((b - t - 4) / 2, 2));
        c->Brush->Style = bsSolid;
        c->Brush->Color = clWhite;
        c->Pen->Color = clGray;
        c->Pen->Width = 1;
        c->Ellipse(l + 2, t + 2, l + 2 + d, t + 2 + d);
        c->Ellipse(r - 2 - d, b - 2 - d, r - 2, b - 2);
        break;
      }
      case 13: {
        GrundFormenImage(5, farbe, L, T, R, B, bild);
        // The inset is a ninetieth of the size but at least 2: 270 gives 3, while 100 would give 1
        // and is raised to 2.
        const int x = std::max((r - l) / 90, 2), y = std::max((b - t) / 90, 2);
        c->Pen->Color = clBlack;
        c->Pen->Width = 1;
        c->Brush->Style = bsClear;
        c->RoundRect(l + x, t + y, r - x, b - y, x, y);
        c->Brush->Style = bsDiagCross;
        c->Brush->Color = clBlack;
        c->FillRect(TRect(l + x + 1, t + y + 1, r - x - 1, b - y - 1));
        // Back to solid, or a later fill that sets only the colour would be hatched too.
        c->Brush->Style = bsSolid;
        break;
      }
      case 14:
      case 15:
      case 16:
      case 17:
      case 18:
      case 19: {
        // A sunken box, then the kind's symbol: box colour, symbol colour (clNone: the element's
        // colour) and the symbol's inset.
        struct Symbol {
          TColor kasten, zeichen;
          int rand;
        };
        static const Symbol symbole[] = {{clCream, clNone, 1}, {clNone, clGray, 3},  {clSilver, clNone, 1},
                                         {clNone, clWhite, 1}, {clNone, clBlack, 1}, {farbe::kSilbergrau, clNone, 1}};
        // The table is indexed by kind, so its rows must stay in the order of kinds 14 to 19. The
        // kind also serves as the shape number of the symbol.
        const Symbol& sy = symbole[art - 14];
        const int n = sy.rand;
        GrundFormenImage(2, sy.kasten == clNone ? farbe : sy.kasten, l + 1, t + 1, r - 1, b - 1, bild);
        GrundFormenImage(art, sy.zeichen == clNone ? farbe : sy.zeichen, l + n, t + n, r - n, b - n, bild);
        break;
      }
      case 20:
        GrundFormenImage(1, farbe, L, T, R, B, bild);
        // From here on textRect is the element's inner area, which also places the coordinates if
        // they are drawn later.
        textRect = TRect(l + 2, t + 2, r - 2, b - 2);
        ZellText(c, F(11, e), textRect, DT_CENTER | DT_VCENTER, clBlack, clWhite);
        break;
      default: break;
    }
    const String id = F(7, e);
    if (PortnummernZeigen() && !id.empty()) {
      ZellText(c, id, TRect(l + 2, t + 2, r - 1, b - 1), DT_CENTER | DT_TOP, clGray, clWhite);
      idGeschrieben = true;
    }
  }
  if (oEditKoord && !idGeschrieben)
    ZellText(c, IntToStr(z.Spalte) + "/" + IntToStr(z.Reihe), textRect, DT_CENTER | DT_VCENTER, clGray, zuletzt);
}

void TForm33::frm33_btn3_ZeichnenClick(TObject*) {
  Screen->Cursor = crHourGlass;
  const bool sichtbar = frm33_scr3_Editor->Visible();
  frm33_scr3_Editor->Visible = false;
  frm33_btn3_Aktuell->Enabled = false;
  frm33_tab1_Auswahl->Enabled = false;
  frm33_tab3_Editor->Enabled = false;
  RunGuarded("TForm33::frm33_btn3_ZeichnenClick()", [&] {
    // The smaller of the two counts, so that neither list is read past its end.
    const int n = std::min(static_cast<int>(Zellen.size()), static_cast<int>(Raster.Zellen.size()));
    if (Debug() && n > 0)
      ShowMessage("Zeichne x Elemente: " + IntToStr(n) + "\r\r" + akomp::ZellSatz(Raster.Zellen[0]));
    BalkenAnzeige(0, n, 5, "AK-Komponente zeichnen");
    for (int i = 0; i < n; ++i) {
      BalkenAnzeige(1, i, 0, "");
      ZelleMalen(Zellen[static_cast<size_t>(i)], Raster.Zellen[static_cast<size_t>(i)]);
    }
  });
  // The steps from here on stand after the guarded block, so a painting error that RunGuarded
  // handles cannot leave the controls disabled or the hourglass on.
  BalkenAnzeige(2, 0, 0, "");
  frm33_btn3_Aktuell->Enabled = true;
  frm33_tab1_Auswahl->Enabled = true;
  frm33_tab3_Editor->Enabled = true;
  // Shown again if it was visible before, and also as soon as there are cells at all.
  frm33_scr3_Editor->Visible = sichtbar || !Zellen.empty();
  Screen->Cursor = crDefault;
}
