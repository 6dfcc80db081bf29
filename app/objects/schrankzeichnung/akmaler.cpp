// Active components: the component named in the panel entry, laid out as a grid of cells (two
// cell rows per height unit, one column per slot) with its elements drawn as shapes; ports get the
// port data of passive panels (colours, path, numbers, names, hit areas).
#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/objects/schrankzeichnung/malhilfen.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/sysutils.h"

namespace rackdraw {
namespace {

// Component name from the reference "AK = Komp_<h>HE_<name>" in field 8 of the panel entry.
String KomponentenName(const String& eintrag) {
  const String ref = F(8, eintrag);
  if (ref.empty()) return String();
  int p = Pos("AK = ", ref);
  String s = Trim(Copy(ref, p + 5, ref.size()));
  p = Pos("HE_", s);
  return Trim(Copy(s, p + 3, s.size()));
}

bool IstIdent(const String& t) { return t.size() >= 2 && t[0] == 'c' && t[1] == 'l'; }

TColor Ident(const String& t, TColor fallback) {
  TColor c;
  return IdentToColor(t, c) ? c : fallback;
}

// Element colour: an identifier, or "$" + hex (its first two characters give way to "0x00"), or a
// number; farbe::kHellgrau otherwise.
TColor ElementFarbe(const String& t) {
  if (IstIdent(t)) return Ident(t, farbe::kHellgrau);
  String z = t;
  if (!z.empty() && z[0] == '$') z = "0x00" + Trim(Copy(z, 3, z.size()));
  return ZahlFarbe(z, farbe::kHellgrau);
}

void Hinweis(TCanvas* c, int x, int y, const String& text, TColor farbe, TColor hg) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = hg;
  c->Font->Color = farbe;
  c->TextOut(x, y, text);
}

}  // namespace

int KomponenteMalen(const Umgebung& u, const Ziel& z, const String& eintrag, int left, int top, int right, int bottom) {
  TCanvas* c = z.Canvas;
  TStringGrid* g = z.Grid;
  const int row = z.Row;
  const Optionen& o = u.Opt;
  if (o.oDebug && u.DebugTitel) u.DebugTitel("AK: " + eintrag);
  const TColor panelFarbe = FarbText(g->Cells[13][row], farbe::kSilbergrau);
  Box(c, 1, panelFarbe, left + 2, top - 1, right - 4, bottom);
  const String name = KomponentenName(eintrag);
  if (name.empty()) {
    Hinweis(c, left + 6, top + 2, " Keine Aktive Komponente angegeben!? ", clWhite, kRot);
    return 0;
  }
  if (!o.oSAKomp) {
    Hinweis(c, left + 6, top + 2, o.oDebug ? "oSAKomp: 0 => " + name : name, kGrau, panelFarbe);
    return 0;
  }
  const Komponente k = u.KomponenteSuchen ? u.KomponenteSuchen(name) : Komponente{};
  if (k.Satz.empty()) {
    Hinweis(c, left + 6, top + 2,
            k.AusListe ? " Komponentendaten nicht gefunden: " + name + " "
                       : "<Komponente in DB in Tabelle 'ak_komponenten' nicht gefunden: " + name + "<",
            clWhite, kRot);
    return 0;
  }
  const String& satz = k.Satz;
  double h = 0;
  if (!TryStrToFloat(StringReplace(Trim(F(2, satz)), ".", ",", {rfReplaceAll}), h)) {
    // A record that cannot be drawn is shown as not found; the program tells the status log.
    if (u.KomponenteUnlesbar) u.KomponenteUnlesbar(name, "Höhe '" + F(2, satz) + "' ist keine Zahl");
    Hinweis(c, left + 6, top + 2, " Komponentendaten nicht gefunden: " + name + " ", clWhite, kRot);
    return 0;
  }
  if (h == 0) h = 1;
  const int slots = StrToIntDef(Trim(F(3, satz)), 0);

  // Element records, in list order, up to the first empty one (at most 999).
  std::vector<String> elemente;
  const String liste = StringReplace(Trim(F(20, satz)), "~~~", "|", {rfReplaceAll});
  for (size_t p = liste.find('|'); p != String::npos && elemente.size() < 999;) {
    const size_t q = liste.find('|', p + 1);
    if (q == String::npos) break;
    const String e = Trim(std::string_view(liste).substr(p + 1, q - p - 1));
    if (e.empty()) break;
    elemente.push_back(StringReplace(e, "°", "|", {rfReplaceAll}));
    p = q;
  }
  if (o.oDebug && u.DebugKomponente) {
    std::vector<String> zeilen{"Kopf: " + DateiPipe(2, 20, satz, "Portdaten...")};
    for (size_t i = 0; i < elemente.size(); ++i) zeilen.push_back(IntToStr(i + 1) + ": " + elemente[i]);
    u.DebugKomponente(name, zeilen);
  }

  String aktuell = g->Cells[1][1];
  if (aktuell.empty()) aktuell = "Nix";
  const String patch = Trim(g->CellView(8, row));
  const double W = right - left, H = bottom - top;
  double cw = 0, ch = 0;
  const bool raster = slots > 0 && W > 20 && H > 2;
  if (raster) {
    cw = (W - 20) / slots;
    ch = (H - 2) / (2 * h);
  }
  const double x = left + 10, y = top;
  TRect letztesLabel(left, top, right, bottom);
  const bool suchen = (u.PortDaten || o.oPortAktiv || o.oPatchKabel) && patch.size() >= 3;

  for (int pass = 0; raster && pass < 2; ++pass) {
    for (const String& e : elemente) {
      const int code = StrToIntDef(Trim(F(2, e)), 0);
      if ((pass == 0) != (code >= 1 && code <= 3)) continue;
      const String zelle = Trim(F(1, e));
      const int strich = Pos("-", zelle);
      int zr = StrToIntDef(Trim(strich ? Copy(zelle, 1, strich - 1) : zelle), 1);
      int zk = strich ? StrToIntDef(Trim(Copy(zelle, strich + 1, zelle.size())), 1) : 1;
      if (zr == 0) zr = 1;
      if (zk == 0) zk = 1;
      const String hoehe = Trim(F(3, e));
      const bool doppelt = (hoehe.empty() || hoehe == "0") && code != 3;
      double x1 = x + (zk - 1) * cw, x2 = x1 + cw;
      double y1 = y + (zr - 1) * ch, y2 = y1 + ch + (doppelt ? ch : 0);
      const String farbText = Trim(F(8, e));
      TColor farbe = ElementFarbe(farbText);
      if (!IstIdent(farbText)) {
        if (code == 11 && (farbText.empty() || farbText == "0")) farbe = clWhite;
        if (code == 12 && (farbText.empty() || farbText == "0" || farbe == clWhite)) farbe = panelFarbe;
      }
      const bool port = code == 11 || code == 12;
      const String portId = Trim(F(7, e));
      bool belegt = false;
      TColor portFarbe = farbe;
      String geraet;
      if (port && suchen) {
        const size_t hit = patch.find(":" + F(7, e) + ",");
        if (hit != String::npos) {
          const size_t bar = patch.rfind('|', hit);
          const size_t start = bar == String::npos ? 0 : bar;
          const String marke = Trim(StringReplace(patch.substr(start, 100), ",", "|", {rfReplaceAll}));
          geraet = Trim(F(3, marke));
          if ((o.oPortAktiv || o.oPatchKabel) && geraet == aktuell) {
            Box(c, 5, kRot, x1, y1, x2 + 1, y2 + 1);
            if (o.oPatchKabel) {
              c->Pen->Style = psSolid;
              c->Pen->Color = kRot;
              c->Pen->Width = 3;
              c->MoveTo(P(x1), P(y1 + 1));
              c->LineTo(left, P(y1 + 1));
              c->Pen->Width = 1;
            }
          }
          if (u.PortDaten) {
            const String pf = Trim(F(2, marke));
            portFarbe = IstIdent(pf) ? Ident(pf, clWhite) : ZahlFarbe(pf, clWhite);
            farbe = portFarbe;
            belegt = true;
            HitArea(g, row, z.Ursprung, x1, y1, x2 + 1, y2 + 1, geraet);
          }
        }
      }
      const int span = std::max(1, StrToIntDef(Trim(F(5, e)), 1));
      switch (code) {
        case 1:
        case 4:
          x2 += (span - 1) * cw;
          Box(c, 1, farbe, x1 + 1, y1 + 1, x2, y2);
          if (code == 4) Box(c, 40, kCreme, x1 + 1, y1 + 1, x2, y2);
          break;
        case 2:
          y2 = y2 + (span - 1) * ch - ch;
          Box(c, 1, farbe, x1 + 1, y1 + 1, x2, y2 - 1);
          break;
        case 5:
          y2 = y2 + (span - 1) * ch - ch;
          Box(c, 1, farbe, x1 + 1, y1 + 1, x2, y2);
          Box(c, 50, kCreme, x1 + 1, y1 + 1, x2, y2);
          break;
        case 3: Box(c, 1, farbe, x1 + 1, y1 + 1, x2, y2); break;
        case 11: Box(c, 2, farbe, x1 + 1, y1 + 1, x2 - 1, y2 - 1); break;
        case 12: {
          Box(c, 2, farbe, x1, y1, x2 - 1, y2 - 1);
          const double d = std::min(std::max(2.0, x2 - x1 - 4), std::max(2.0, (y2 - y1 - 4) / 2));
          c->Brush->Style = bsSolid;
          c->Brush->Color = clWhite;
          c->Pen->Color = kGrau;
          c->Ellipse(P(x1 + 2), P(y1 + 2), P(x1 + 2 + d), P(y1 + 2 + d));
          c->Ellipse(P(x2 - 2 - d), P(y2 - 2 - d), P(x2 - 2), P(y2 - 2));
          break;
        }
        case 13: {
          Box(c, 5, farbe, x1, y1, x2, y2);
          const double rx = std::max(2.0, (x2 - x1) / 90), ry = std::max(2.0, (y2 - y1) / 90);
          c->Pen->Style = psSolid;
          c->Pen->Width = 1;
          c->Pen->Color = farbe;
          c->RoundRect(P(x1 + rx), P(y1 + ry), P(x2 - rx), P(y2 - ry), P(rx), P(ry));
          c->Brush->Style = bsDiagCross;
          c->FillRect(TRect(P(x1 + rx + 1), P(y1 + ry + 1), P(x2 - rx - 1), P(y2 - ry - 1)));
          c->Brush->Style = bsSolid;
          break;
        }
        case 14:
          Box(c, 2, kCreme, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
          Box(c, 14, farbe, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
          break;
        case 15:
        case 16:
        case 17:
        case 18:
        case 19: {
          static const TColor kGrund[] = {0, clSilver, 0, 0, farbe::kSilbergrau};
          static const TColor kSymbol[] = {kGrau, 0, clWhite, clBlack, 0};
          const int n = code - 15;
          const bool farbeUnten = code == 15 || code == 17 || code == 18;
          Box(c, 2, farbeUnten ? farbe : kGrund[n], x1 + 1, y1 + 1, x2 - 1, y2 - 1);
          Box(c, code, farbeUnten ? kSymbol[n] : farbe, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
          break;
        }
        case 20: {
          Box(c, 1, farbe, x1, y1, x2, y2);
          TextMalen(c, F(11, e), TRect(P(x1 + 2), P(y1 + 2), P(x2 - 2), P(y2 - 2)), DT_CENTER | DT_VCENTER, clBlack,
                    clWhite);
          break;
        }
        default: break;
      }
      if (o.oNummern && port) {
        const TColor hg = belegt ? portFarbe : panelFarbe;
        String text = portId;
        if (code == 12 && text.size() < 3) text += "  ";
        letztesLabel = TRect(P(x1 + 2), P(y1 + 2), P(x2 - 1), P(y2 - 1));
        TextMalen(c, text, letztesLabel, DT_VCENTER | (code == 12 ? DT_RIGHT : DT_CENTER), FarbeFunktionen(0, 127, hg),
                  clNone);
      }
      if (o.oPortName && !geraet.empty()) {
        c->Font->Size = 6;
        letztesLabel = TRect(P(x1 + 1), P(o.oNummern ? y1 - 5 : y1), P(x2), P(y2));
        TextMalen(c, geraet + " ", letztesLabel, DT_LEFT | DT_TOP, clBlack, kCreme);
      }
    }
  }
  if (o.oDebug) {
    c->Font->Size = 6;
    TextMalen(c, " Komponente: " + name, letztesLabel, DT_LEFT | DT_TOP, clWhite, kRot);
  }
  return 1;
}

}  // namespace rackdraw
