// Passive panels: the body, one port box per port with the decoration of the panel's kind, port
// numbers, device names, the current device's path and the port hit areas in column 14.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/objects/schrankzeichnung/formen.h"
#include "app/objects/schrankzeichnung/malhilfen.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/sysutils.h"

namespace rackdraw {

// The last match in the table wins, so a general text must stand before its special cases:
// "LWL_SC-1" first matches "LWL_" (1) and ends as 4. A type without a match gives 0.
int PanelArt(const String& typ) {
  static const struct {
    const char* text;
    int art;
  } kArten[] = {{"LWL_", 1},    {"LWL_ST-1", 2}, {"LWL_ST-2", 3}, {"LWL_SC-1", 4},  {"LWL_E", 5},
                {"Switch", 10}, {"Hub", 11},     {"Router", 12},  {"Strom", 40},    {"Leuchte", 41},
                {"Klima", 42},  {"Rangier", 43}, {"USV", 44},     {"Fachboden", 45}};
  int art = 0;
  for (const auto& a : kArten)
    if (typ.find(a.text) != String::npos) art = a.art;
  return art;
}

// Reads up to three characters after the first underscore: "Switch_24" gives 24, while "LWL_ST-1"
// yields "ST-", which is no number, and so 0.
int PortAnzahl(const String& typ) {
  const int p = Pos("_", typ);
  if (p == 0) return 0;
  return StrToIntDef(Trim(Copy(typ, p + 1, 3)), 0);
}

TColor FarbText(const String& text, TColor fallback) {
  const String t = Trim(text);
  // A text starting with "cl" is tried as an identifier only; an unknown one gives the fallback
  // without a try as a number.
  if (t.size() >= 2 && t[0] == 'c' && t[1] == 'l') {
    TColor c;
    return IdentToColor(t, c) ? c : fallback;
  }
  return ZahlFarbe(t, fallback);
}

// Does not trim; the callers here pass trimmed text. "$C0C0C0" becomes "0x00C0C0C0". Reading 64
// bits accepts values beyond the 32-bit range, which the cast then narrows.
TColor ZahlFarbe(const String& text, TColor fallback) {
  String t = text;
  if (!t.empty() && t[0] == '$') t = "0x00" + t.substr(1);
  int64_t v;
  if (!TryStrToInt64(t, v)) return fallback;
  return static_cast<TColor>(v);
}

void TextMalen(TCanvas* c, const String& text, TRect r, unsigned flags, TColor farbe, TColor hintergrund) {
  c->Font->Color = farbe;
  if (hintergrund == clNone) {
    c->Brush->Style = bsClear;
  } else {
    c->Brush->Style = bsSolid;
    c->Brush->Color = hintergrund;
  }
  // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an "&" in a device
  // name from becoming an underline.
  DrawText(c, text, r, flags | DT_SINGLELINE | DT_NOPREFIX);
  c->Brush->Style = bsSolid;
}

// Only appends, so emptying the cell before a repaint is up to the caller. Coordinates are cut to
// pixels before the origin is taken off: x1 111.6 with origin 100 is stored as 11.
void HitArea(TStringGrid* g, int row, const TPoint& o, double x1, double y1, double x2, double y2,
             const String& geraet) {
  g->Cells[14][row] = g->Cells[14][row] + IntToStr(P(x1) - o.x) + ";" + IntToStr(P(y1) - o.y) + ";" +
                      IntToStr(P(x2) - o.x) + ";" + IntToStr(P(y2) - o.y) + ";" + geraet + "|";
}

namespace {

void Ellipse(TCanvas* c, double l, double t, double r, double b) { c->Ellipse(P(l), P(t), P(r), P(b)); }

void Pinsel(TCanvas* c, TColor farbe) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = farbe;
}

// Where the port keys ":<digits>," first stand in a patch list, by their digits: one pass over the
// list instead of three searches for every port of the panel.
class PortSchluessel {
 public:
  // Keeps views into the list instead of copies, so the list must outlive this object and stay
  // unchanged. A colon counts only if digits and then a comma follow: in "R:5:12," only "12"
  // becomes a key. Digits are compared as text, so "7" and "07" are separate keys.
  explicit PortSchluessel(const String& liste) {
    for (size_t p = liste.find(':'); p != String::npos; p = liste.find(':', p + 1)) {
      size_t q = p + 1;
      while (q < liste.size() && liste[q] >= '0' && liste[q] <= '9') ++q;
      if (q == p + 1 || q >= liste.size() || liste[q] != ',') continue;
      const std::string_view ziffern(liste.data() + p + 1, q - p - 1);
      if (Erste(ziffern) == String::npos) erste_.emplace_back(ziffern, p);
    }
  }
  // The place of the first ":<ziffern>," in the list; npos without one.
  size_t Erste(std::string_view ziffern) const {
    for (const auto& [z, p] : erste_)
      if (z == ziffern) return p;
    return String::npos;
  }

 private:
  std::vector<std::pair<std::string_view, size_t>> erste_;
};

// The mark of port i in the patch list: the text from the "|" before the first of the keys
// ":i,", ":0i,", ":00i," (at most `laenge` characters), commas turned into bars; "" without one.
String PortMarke(const String& liste, const PortSchluessel& schluessel, int i, int laenge) {
  // The spelling decides before the position: ":7," anywhere in the list beats an earlier ":07,".
  const String n = IntToStr(i);
  for (const String& ziffern : {n, "0" + n, "00" + n}) {
    const size_t hit = schluessel.Erste(ziffern);
    if (hit == String::npos) continue;
    const size_t bar = liste.rfind('|', hit);
    const size_t start = bar == String::npos ? 0 : bar;
    // The cut goes by length, not by the end of the mark, so following marks may hang on behind;
    // PanelMalen reads only fields 2 and 3.
    return Trim(StringReplace(liste.substr(start, laenge), ",", "|", {rfReplaceAll}));
  }
  return String();
}

// The colon and the comma around the digits keep port 1 from matching ":12," or ":21,".
bool EnthaeltPort(const String& marke, int i) {
  const String n = IntToStr(i);
  return marke.find(":" + n + ",") != String::npos || marke.find(":0" + n + ",") != String::npos ||
         marke.find(":00" + n + ",") != String::npos;
}

void Dekoration(TCanvas* c, int art, int i, double x0, double p, double xMid, double yTop, double yMid, double yBot,
                double v) {
  // The size is bounded by both the port width and half the height: p 20, half height 8 and v 2
  // give min(11, 10) = 10.
  const double d0 = std::min(p / 2 + 1, yMid - yTop + v);
  auto ringe5 = [&](double d) {
    const double e = d - 1;
    c->Pen->Color = kGrau;
    Pinsel(c, clWhite);
    Ellipse(c, xMid - e / 2, yMid - e - 2, xMid + e / 2, yMid - 1);
    Ellipse(c, xMid - e / 2, yMid + 2, xMid + e / 2, yMid + e + 3);
  };
  switch (art) {
    case 1:
    case 3: {
      const double d = std::min(d0, 4.0);
      Pinsel(c, clWhite);
      c->Pen->Color = kGrau;
      // Both rings sit left of the centre, while the port numbers of these flat kinds are aligned
      // to the right.
      Ellipse(c, xMid - d / 2 - 6, yMid - d - 3, xMid + d / 2 - 4, yMid);
      Ellipse(c, xMid - d / 2 - 4, yMid, xMid + d / 2 - 2, yMid + d + 3);
      break;
    }
    case 2: {
      const double d = std::min(d0, 5.0);
      Pinsel(c, clWhite);
      c->Pen->Color = kGrau;
      Ellipse(c, xMid - d / 2, yMid - d / 2, xMid + d / 2, yMid + d / 2);
      break;
    }
    case 4:
      c->Pen->Color = kGrau;
      c->MoveTo(P(x0 + 1), P(yMid));
      c->LineTo(P(x0 + p - 1), P(yMid));
      ringe5(d0);
      break;
    case 5: ringe5(d0); break;
    case 40:
    case 42: {
      // Thins out the slots: with 25 slots kind 40 draws at 3, 8, 13, 18 and 23, the middle of
      // each group of five; with 11 slots kind 42 draws at 2, 4, 6, 8 and 10.
      if (art == 40 ? (i + 2) % 5 != 0 : i % 2 != 0) break;
      // The diameter comes from the height alone, so the circles stay round whatever the slot
      // width is.
      const double s = yBot - yTop, Ls = xMid - s / 2 - 2, Rs = xMid + s / 2 - 2;
      if (art == 40) {
        const double cx = xMid - 2, cy = yMid, m = s / 5;
        Pinsel(c, kCreme);
        c->Pen->Color = kGrau;
        Ellipse(c, Ls - 1, yTop + 2, Rs + 1, yBot - 2);
        c->Pen->Color = clBlack;
        Ellipse(c, Ls, yTop, Rs, yBot);
        Pinsel(c, kGrau);
        Ellipse(c, Ls, cy - m / 2, Ls + m / 2, cy + m / 2);
        Ellipse(c, Rs - m / 2, cy - m / 2, Rs, cy + m / 2);
        Pinsel(c, clWhite);
        Ellipse(c, cx - 1.5 * m, cy - m / 2, cx - m / 2, cy + m / 2);
        Ellipse(c, cx + m / 2, cy - m / 2, cx + 1.5 * m, cy + m / 2);
      } else {
        const double m = s / 6;
        Pinsel(c, farbe::kSandgrau);
        c->Pen->Color = clBlack;
        Ellipse(c, Ls, yTop, Rs, yBot);
        Pinsel(c, kGrau);
        // FrameRect takes its colour from the brush, the diagonals theirs from the pen, hence grey
        // frames and black lines.
        c->FrameRect(TRect(P(Ls - m), P(yTop), P(Rs + m), P(yBot)));
        c->MoveTo(P(Ls - m), P(yTop));
        c->LineTo(P(Rs + m), P(yBot));
        c->MoveTo(P(Rs + m), P(yTop));
        c->LineTo(P(Ls - m), P(yBot));
        c->FrameRect(TRect(P(Ls), P(yTop + m), P(Rs), P(yBot - m)));
        c->FrameRect(TRect(P(Ls + m), P(yTop + 2 * m), P(Rs - m), P(yBot - 2 * m)));
      }
      break;
    }
    case 41:
      Box(c, 2, farbe::kElfenbein, x0 + 6, yTop + 1, x0 + p - 26, yBot - 1);
      Box(c, 2, kGrau, x0 + p - 19, yTop + 2, x0 + p - 6, yBot - 2);
      Box(c, 15, clWhite, x0 + p - 19, yTop + 2, x0 + p - 6, yBot - 2);
      break;
    case 43:
      if ((i + 2) % 5 != 0) break;
      Box(c, 2, clSilver, x0 + 2, yBot - 4 - v, x0 + p - 2, yBot - v);
      Box(c, 2, clSilver, xMid - p / 10, yTop + v, xMid + p / 10, yBot - v - 2);
      break;
    case 44: Box(c, 2, kGrau, x0, yTop + 1, x0 + 2, yBot - 1); break;
    case 45: Box(c, 2, farbe::kFlieder, x0, yTop + 1, x0 + p, yBot - 1); break;
    default: break;
  }
}

}  // namespace

// Paints in layers: body, status boxes, then for each port the path marking, the port box, the
// decoration, the number and the name. Later layers cover earlier ones, so the order has to stay.
int PanelMalen(const Umgebung& u, const Ziel& z, int n, int art, int left, int top, int right, int bottom) {
  TCanvas* c = z.Canvas;
  TStringGrid* g = z.Grid;
  const int row = z.Row;
  const Optionen& o = u.Opt;
  const TColor panelFarbe = FarbText(g->Cells[13][row], farbe::kSilbergrau);
  const bool flach = art >= 1 && art <= 3;
  double L = left, T = top, R = right, B = bottom;
  const double R0left = left, R0top = top;
  // A shelf takes only the lower third of its height: top 0 and bottom 26 give T 18.
  if (art == 45) T = bottom - static_cast<int>((bottom - top) / 3.0);
  Box(c, 1, panelFarbe, L + 2, T, R - 4, B);
  // These kinds replace the given port count with their own number of slots, so a count of 0 stops
  // only the other kinds, after the body is drawn.
  switch (art) {
    case 40: n = 25; break;
    case 41: n = 1; break;
    case 42: n = 11; break;
    case 43: n = 25; break;
    case 44: n = 50; break;
    case 45: n = 1; break;
    default: break;
  }
  if (n <= 0) return 1;
  String aktuell = g->Cells[1][1];
  // With an empty name, every port without a device would equal the current device and be marked
  // as its path.
  if (aktuell.empty()) aktuell = "Nix";
  const double W = R - L, H = B - T;
  // Ten pixels stay free at each end: W 260 with 24 ports gives 10 pixels per port.
  double p = W - 20 > 0 ? (W - 20) / n : n;
  double x0 = L + 10;
  const double v = H * 0.01 * 10;
  const double yTop = T + v, yBot = B - 2 * v;
  const double yMid = yBot > yTop ? yTop + (yBot - yTop) / 2 : yTop;
  if (art >= 10 && art <= 19) {
    Box(c, 2, clGreen, L + 15, yTop + v, L + 25, yMid - v);
    Box(c, 2, kRot, L + 15, yMid + v, L + 25, yBot - v);
    // L moves but W does not, so 50 stands for these 30 pixels plus the two margins of 10. With W
    // 290 and 24 ports, the ports run from left + 40 to right - 10.
    L += 30;
    p = W - 50 > 0 ? (W - 50) / n : n;
    x0 = L + 10;
  }
  const String patch = Trim(g->CellView(8, row));
  // A list without marks is just "|", which the length test skips.
  const bool suchen = (u.PortDaten || o.oPortAktiv || o.oPatchKabel) && patch.size() >= 3 && art < 40;
  const String aktuellKey = "," + aktuell + "|";
  // Both branches of the conditional below must be const String objects: with a temporary in one
  // branch, the other would be copied too, and the views in PortSchluessel would point into a
  // destroyed string.
  static const String kKeine;
  const PortSchluessel schluessel(suchen ? patch : kKeine);
  const size_t aktuellHit = suchen ? patch.find(aktuellKey) : String::npos;
  // x0 advances in fractions and is cut only when drawing, so rounding does not add up: steps of
  // 10.4 from 10 draw at 10, 20, 30 and 41.
  for (int i = 1; i <= n; ++i, x0 += p) {
    const double xMid = x0 + p / 2;
    bool belegt = false;
    TColor portFarbe = flach ? panelFarbe : clWhite;
    String geraet;
    const String marke = suchen ? PortMarke(patch, schluessel, i, 200) : String();
    if (!marke.empty()) {
      geraet = Trim(DateiPipe(1, 3, marke, ""));
      if (o.oPortAktiv || o.oPatchKabel) {
        bool pfad = geraet == aktuell;
        // PortMarke returns just one mark per port. If that one names another device, the first
        // mark ending in the current device is checked for this port as well.
        if (!pfad) {
          const size_t hit = aktuellHit;
          if (hit != String::npos) {
            const size_t bar = patch.rfind('|', hit);
            const size_t start = bar == String::npos ? 0 : bar;
            pfad = EnthaeltPort(patch.substr(start, hit + aktuellKey.size() - 1 - start), i);
          }
        }
        if (pfad) {
          // Goes under the port box drawn further down, so only a red surround remains visible.
          Box(c, 5, kRot, x0 - 1, R0top, x0 + p + 1, yBot + 3);
          if (o.oPatchKabel) {
            c->Pen->Style = psSolid;
            c->Pen->Color = kRot;
            c->Pen->Width = 3;
            c->MoveTo(P(x0 + 1), P(R0top + 1));
            c->LineTo(P(R0left), P(R0top + 1));
            // Dekoration sets only the pen colour, and flat port boxes do not touch the pen, so a
            // width of 3 would thicken their rings.
            c->Pen->Width = 1;
          }
        }
      }
      if (u.PortDaten) {
        portFarbe = ZahlFarbe(Trim(DateiPipe(1, 2, marke, "")), clWhite);
        belegt = true;
        // The hit area has the same corners as the port box painted below; change both together.
        HitArea(g, row, z.Ursprung, x0 + 1, yTop, x0 + p - 1, yBot, geraet);
      }
    }
    if (belegt || art < 40) Box(c, flach ? 5 : 2, portFarbe, x0 + 1, yTop, x0 + p - 1, yBot);
    Dekoration(c, art, i, x0, p, xMid, yTop, yMid, yBot, v);
    if (o.oNummern && art < 40) {
      const TColor hg = belegt ? portFarbe : panelFarbe;
      String text = IntToStr(i);
      // The two blanks move a right-aligned number of one or two digits away from the port's edge.
      if (flach && text.size() < 3) text += "  ";
      TextMalen(c, text, TRect(P(x0), P(yTop), P(x0 + p - 1), P(yBot)), DT_VCENTER | (flach ? DT_RIGHT : DT_CENTER),
                FarbeFunktionen(0, 127, hg), clNone);
    }
    if (o.oPortName && !geraet.empty()) {
      c->Font->Size = 5;
      TextMalen(c, geraet + " ", TRect(P(x0 + 2), P(o.oNummern ? yTop - 5 : yTop), P(x0 + p - 1), P(yBot)),
                DT_LEFT | DT_TOP, clBlack, kCreme);
      // Sets a fixed size for the next port's number, not the size the caller had chosen.
      c->Font->Size = 6;
    }
  }
  return 1;
}

}  // namespace rackdraw
