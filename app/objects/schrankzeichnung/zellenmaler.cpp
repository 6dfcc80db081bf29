// One cell of a rack grid: title row and column, the rack head bands, the text columns of the
// panel rows, the rack itself in column 7 and the line marker in column 8.
#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/objects/schrankadresse.h"
#include "app/objects/schrankzeichnung/malhilfen.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/sysutils.h"

namespace rackdraw {
namespace {

// Colours of the title texts, the yellow head bands and the separator lines of fixed cells.
constexpr TColor kNavy = clNavy;
constexpr TColor kGelb = farbe::kZitronengelb;
constexpr TColor kFixLinie = clSkyBlue;

// 16 less in each of red, green and blue, none below 0.
TColor Dunkler(TColor c) {
  auto k = [](int v) { return v < 16 ? 0 : v - 16; };
  return RGB(k(GetRValue(c)), k(GetGValue(c)), k(GetBValue(c)));
}

// Sets style, width and colour of the pen each time, so callers need not care what was drawn
// before. LineTo leaves out the end point itself.
void Linie(TCanvas* c, TColor farbe, int x1, int y1, int x2, int y2) {
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Pen->Color = farbe;
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

// FrameRect draws with the brush, not the pen, and one pixel wide; thicker frames need several
// calls.
void Rahmen(TCanvas* c, TColor farbe, const TRect& r) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = farbe;
  c->FrameRect(r);
}

void Band(TCanvas* c, const TRect& band, TColor hg, const String& text, const char* schrift, int groesse,
          TColor farbe) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = hg;
  c->FillRect(band);
  c->Font->Name = schrift;
  c->Font->Size = groesse;
  TextMalen(c, text, TRect(band), DT_CENTER | DT_VCENTER, farbe, clNone);
}

// A disabled grid overrides the caller's colours with gray on white. The text height is measured
// with the font already set on the canvas, so the caller must choose the font first. The selection
// frame takes precedence over the separator lines of a fixed cell.
void TextAusgabe(const Ziel& z, const TRect& r, String text, TColor hg, TColor vg, bool selected, bool fixed) {
  TCanvas* c = z.Canvas;
  if (!z.Grid->Enabled) {
    hg = clWhite;
    vg = clGray;
  }
  c->Brush->Style = bsSolid;
  c->Brush->Color = hg;
  c->Font->Color = vg;
  c->TextRect(r, r.Left + 2, (r.Top + r.Bottom - c->TextHeight(text)) / 2, text);
  if (selected) {
    Rahmen(c, kNavy,
           z.Col == 7 ? TRect(r.Left + 1, r.Top + 2, r.Right, r.Bottom)
                      : TRect(r.Left + 1, r.Top + 1, r.Right, r.Bottom - 1));
  } else if (fixed) {
    Linie(c, kFixLinie, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
    Linie(c, kFixLinie, r.Right - 1, r.Top, r.Right - 1, r.Bottom);
  }
}

// Draws one panel row of the rack from back to front: posts, row background, rails, patch marker,
// then the component or panel and the marking frame. Later steps paint over earlier ones, so their
// order matters.
void Schrankzeile(const Umgebung& u, const Ziel& z, const String& markiert, const TRect& rc, TColor zellHg,
                  TColor schrankHg, bool ungerade, bool leer) {
  TCanvas* c = z.Canvas;
  TStringGrid* g = z.Grid;
  const int row = z.Row, l = rc.Left, t = rc.Top, r = rc.Right, b = rc.Bottom;
  // Column 14 starts over with a bare separator before the panel or component of this row is
  // drawn.
  g->Cells[14][row] = "|";
  TColor zeilenFarbe = schrankHg;
  // Odd rows are shaded, white turning from 255 to 239 per channel. Colours numbered 1000 or less,
  // black among them, stay as they are.
  if (ungerade && zeilenFarbe > 1000) zeilenFarbe = Dunkler(zeilenFarbe);
  Form(c, 1, zellHg, l - 1, t - 1, l + 11, b, FormVariante::Gitter);
  Form(c, 1, zellHg, r - 1, t - 1, r - 11, b, FormVariante::Gitter);
  for (int x : {l, l + 10, r - 12, r - 1}) Linie(c, clBlack, x, t, x, b);
  const bool letzte = Trim(g->CellView(1, row + 1)).empty();
  c->Brush->Style = bsSolid;
  c->Brush->Color = zeilenFarbe;
  // FillRect leaves out the bottom line, so every row but the last fills one pixel more and no gap
  // shows between neighbouring rows.
  c->FillRect(TRect(l + 11, t, r - 12, letzte ? b : b + 1));
  if (u.Opt.Schiene) {
    const int y = t + (b - t) / 2 - 2;
    c->Draw(l + 3, y, u.Opt.Schiene);
    c->Draw(r - 8, y, u.Opt.Schiene);
  }
  if (u.Opt.oPatchKabel) {
    const String merk = Trim(g->CellView(12, row));
    const bool patch = merk == "PATCH";
    // "PATCH" draws the red line over the full row height, a positive number only its first two
    // pixels; any other text draws nothing.
    if (patch || StrToIntDef(merk, 0) > 0) {
      c->Pen->Style = psSolid;
      c->Pen->Color = clRed;
      c->Pen->Width = 3;
      c->MoveTo(l + 1, t);
      c->LineTo(l + 1, patch ? b : t + 2);
      c->Pen->Width = 1;
    }
  }
  // The black outer edge follows this rectangle. For a marked panel it moves one pixel inwards, so
  // that at the top the outer red line stays visible.
  TRect kante = rc;
  if (!leer) {
    const String typ = Trim(g->CellView(4, row));
    if (Pos("Aktive_Komp", typ) > 0)
      KomponenteMalen(u, z, g->Cells[11][row], l, t + 1, r, b);
    else
      PanelMalen(u, z, PortAnzahl(typ), PanelArt(typ), l, t, r, b);
    // A panel without a name is never the marked one.
    const String panel = Trim(g->CellView(5, row));
    if (!panel.empty() && panel == markiert && !u.EditorVorschau) {
      Rahmen(c, clRed, TRect(l, t, r, b - 1));
      Rahmen(c, clRed, TRect(l + 1, t + 1, r - 1, b - 2));
      kante = TRect(l + 1, t + 1, r - 1, b - 1);
    }
  }
  // Panel rows run from 4 to RowCount - 2; the first closes the rack at the top and the last at
  // the bottom.
  if (row == 4) Linie(c, clBlack, kante.Left, kante.Top, kante.Right, kante.Top);
  if (row == g->RowCount - 2) Linie(c, clBlack, kante.Left, kante.Bottom - 1, kante.Right, kante.Bottom - 1);
}

}  // namespace

// Paints one cell and returns as soon as its kind is settled: fixed cells, head rows 1 to 3, rack
// column 7, marker column 8, then the text columns. Font and text are set up front because all of
// these branches may use them.
void ZelleMalen(const Umgebung& u, const Ziel& z, const String& markiertArg, const TRect& rc, bool selected) {
  TCanvas* c = z.Canvas;
  TStringGrid* g = z.Grid;
  const int col = z.Col, row = z.Row;
  const Optionen& o = u.Opt;
  c->Font->Name = "Small Fonts";
  c->Font->Size = 6;
  c->Font->Style = TFontStyles();
  // Column titles do not come from their own cells: cell 0,0 holds them all as one record, and
  // column 3 shows its field 4.
  String text = row > 0 ? Trim(g->CellView(col, row)) : " " + DateiPipe(1, col + 1, Trim(g->CellView(0, 0)), "");

  if (col == 0 || row == 0) {
    TColor hg = g->FixedColor, vg = kNavy;
    if (col == 0 && row > 0) vg = kFixLinie;
    if (row == 0 && col == 6) hg = farbe::kBlassgruen, vg = clGreen;
    if (row == 0 && col == 9) hg = farbe::kRosa, vg = clMaroon;
    if (o.oDebug) text = IntToStr(row == 0 ? col : row) + text;
    TextAusgabe(z, rc, text, hg, vg, selected, true);
    return;
  }
  const TColor schrankHg = o.oEntwurf ? o.iSchrankFarb : clWhite;
  TColor zellHg = clWhite;

  if (row <= 3) {
    // Outside column 7 the head rows print white on white, so their contents show only in debug
    // mode.
    if (col != 7) {
      TextAusgabe(z, rc, text, clWhite, o.oDebug ? clGray : clWhite, selected, false);
      return;
    }
    // Cell 6,2 holds the rack's record; its field 5 is the group and field 6 the position within
    // it.
    const String schrank = g->Cells[6][2];
    const String gruppe = Trim(DateiPipe(1, 5, schrank, ""));
    const String gruppenText = "Schrankgruppe: " + gruppe + " (" + GruppenPosition(DateiPipe(1, 6, schrank, "")) + ")";
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(rc);
    if (row == 1 && !gruppe.empty())
      Band(c, TRect(rc.Left, rc.Top + 4, rc.Right, rc.Bottom), kGelb, gruppenText, "Small Fonts", 6, kNavy);
    else if (row == 2)
      Band(c, rc, kGelb, text, "Arial", 8, clBlue);
    else if (row == 3 && o.oDebug && !gruppe.empty())
      Band(c, rc, clGray, gruppenText, "Small Fonts", 7, kNavy);
    return;
  }

  const String he = Trim(g->CellView(2, row));
  // A row without a height unit in column 2 is left unpainted.
  if (he.empty()) return;
  const bool ungerade = StrToIntDef(he, 0) % 2 != 0;
  if (ungerade) zellHg = farbe::kHellgrau;
  const bool leer = Pos("[leer]", Trim(g->CellView(4, row))) > 0;
  if (leer && col >= 5) text.clear();

  if (col == 7) {
    // Without a marked panel from the caller, the name in cell 8,1 is used.
    const String markiert = markiertArg.empty() ? Trim(g->CellView(8, 1)) : markiertArg;
    Schrankzeile(u, z, markiert, rc, zellHg, schrankHg, ungerade, leer);
    return;
  }
  if (col == 8) {
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    c->Pen->Color = clWhite;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->Rectangle(rc);
    if (!Trim(g->CellView(9, row)).empty() && !leer) {
      // The marker is five pixels high around the middle: a cell from 100 to 120 gives 108 to 113.
      const int m = rc.Top + (rc.Bottom - rc.Top) / 2;
      c->Brush->Color = clRed;
      c->Pen->Color = clMaroon;
      c->Ellipse(rc.Left, m - 2, rc.Right, m + 3);
    }
    if (o.oDebug) TextAusgabe(z, rc, text, clWhite, clBlack, selected, false);
    return;
  }
  TColor hg = zellHg, vg = ungerade ? clGray : clSilver;
  switch (col) {
    case 1:
      hg = clWhite;
      vg = clSilver;
      break;
    case 2: vg = ungerade ? kNavy : clBlue; break;
    case 4:
      c->Font->Name = "Arial";
      c->Font->Size = 7;
      vg = leer ? clSilver : clMaroon;
      break;
    case 5:
      c->Font->Name = "Arial";
      c->Font->Size = 7;
      hg = clWhite;
      vg = clRed;
      break;
    case 6: {
      const bool geraet = !text.empty();
      hg = geraet ? farbe::kBlassgruen : clWhite;
      vg = geraet ? clGreen : clBlack;
      break;
    }
    case 9:
      hg = clWhite;
      vg = ungerade ? clMaroon : clRed;
      break;
    case 10:
      hg = clWhite;
      vg = ungerade ? clTeal : clGreen;
      break;
    default: break;
  }
  TextAusgabe(z, rc, text, hg, vg, selected, false);
}

}  // namespace rackdraw
