/*
 * Draws the rack marks, name labels and connecting lines of two kinds of plan onto a canvas. The
 * rack list and the click area list run in parallel by index, and the click areas are both input
 * and output: a new mark is moved off the areas already stored, then stores its own. Lines come
 * after the marks because their ends are the final mark positions, kept in the point list on the
 * trace plan and in the node entries on the site plan.
 */
#include "app/objects/planschraenke.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

PlanOverlayQuellen PlanOverlays;

namespace {

String F(int n, const String& s) { return Trim(DateiPipe(1, n, s, "")); }
// Point and comma are both accepted as decimal sign. Empty or unreadable text gives 0, which the
// drawing functions treat as "no coordinate".
double Kommazahl(const String& s) { return StrToFloatDef(StringReplace(s, ".", ",", {rfReplaceAll}), 0); }
// Cuts the fraction off towards zero: 12.9 becomes "12".
String I(double v) { return IntToStr(static_cast<int64_t>(v)); }

// The click area of a rack (left, top, right, bottom); an empty entry has none (all 0).
struct Kreisfeld {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The result has one element per list entry, empty ones included, so an index means the same rack
// in both. An all-zero area can never be hit, because Platzieren compares strictly.
std::vector<Kreisfeld> Kreisfelder(TStrings* koord) {
  std::vector<Kreisfeld> felder(koord->Count);
  for (int j = 0; j < koord->Count; ++j) {
    const String e = koord->Strings[j];
    if (!e.empty()) felder[j] = {Kommazahl(F(2, e)), Kommazahl(F(3, e)), Kommazahl(F(4, e)), Kommazahl(F(5, e))};
  }
  return felder;
}

// Moves the mark (x, y) of rack i off the click areas it lies in; true when it was moved.
bool Platzieren(const std::vector<Kreisfeld>& felder, int i, double& x, double& y, double s) {
  // Each move restarts the search at the first area, since the new place may lie in one already
  // passed. Ten moves are the limit, so areas that push a mark back and forth cannot loop forever;
  // the mark then stays where the last move put it.
  bool bewegt = false;
  for (int zuege = 0; zuege < 10;) {
    bool getroffen = false;
    for (const Kreisfeld& f : felder) {
      const double x1 = f.x1, y1 = f.y1, x2 = f.x2, y2 = f.y2;
      if (!(x1 < x && x < x2 && y1 < y && y < y2)) continue;
      // New place by the rack's index: base corner (0 = x1/y1, 1 = x2/y2) and steps of s.
      static const int kBx[] = {0, 0, 1, 1, 1, 0, 0, 0, 0, 0}, kDx[] = {-1, 0, 1, 1, 1, 0, -1, -1, -2, 2};
      static const int kBy[] = {0, 0, 0, 0, 1, 1, 1, 0, 0, 0}, kDy[] = {-1, -1, -1, 0, 1, 1, 1, 0, -1, -1};
      // Example: rack 3, area 10 to 20 by 30 to 40, s = 4 gives x = 20 + 4 = 24 and y = 30, just
      // right of the area. Racks whose index has the same last digit move in the same direction.
      const int k = i % 10;
      x = (kBx[k] ? x2 : x1) + kDx[k] * s;
      y = (kBy[k] ? y2 : y1) + kDy[k] * s;
      bewegt = getroffen = true;
      ++zuege;
      break;
    }
    if (!getroffen) break;
  }
  return bewegt;
}

// Reads the list anew on every call, so areas written for earlier racks of the same drawing
// already count.
bool Platzieren(TStrings* koord, int i, double& x, double& y, double s) {
  return Platzieren(Kreisfelder(koord), i, x, y, s);
}

void Marke(TCanvas* c, double x, double y, double s, TColor fuellung, TColor rand) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = fuellung;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Pen->Color = rand;
  c->Ellipse(static_cast<int>(x - s), static_cast<int>(y - s), static_cast<int>(x + s), static_cast<int>(y + s));
}

}  // namespace

// Appends only "x|y|", so the list must already begin with its "|". The click area reaches 2
// pixels beyond the mark: x = 100 and s = 5 give 93 to 107.
void GeraetePunkt(String& punkte, TStrings* koord, int x, int y, int s) {
  punkte += IntToStr(x) + "|" + IntToStr(y) + "|";
  if (koord && koord->Count > 0)
    koord->Strings[koord->Count - 1] = "|1|" + IntToStr(x - s - 2) + "|" + IntToStr(y - s - 2) + "|" +
                                       IntToStr(x + s + 2) + "|" + IntToStr(y + s + 2) + "|";
}

// Punkte is only appended to here, so it must be started afresh for each drawing, or the previous
// route is joined to the new one. A point put in beforehand becomes the start of the line.
void SpurPlanZeichnen(TCanvas* c, const PlanAbbildung& a, SpurPlanDaten& d, bool debug, const String& temp) {
  if (!d.Koord || !d.Schraenke) return;
  const int s = a.Radius();
  // Stops before the last entry, which belongs to the device and is filled by GeraetePunkt.
  for (int i = 0; i <= d.Koord->Count - 2; ++i) {
    if (F(1, d.Koord->Strings[i]) == "0" || i >= d.Schraenke->Count) continue;
    const String satz = d.Schraenke->Strings[i];
    const double X = Kommazahl(F(9, satz)), Y = Kommazahl(F(10, satz));
    // A rack without usable coordinates adds no point, so the line runs straight from its
    // predecessor to its successor.
    if (!(X > 0 && Y > 0)) continue;
    double x = a.X(X), y = a.Y(Y);
    if (d.oVermeiden) Platzieren(d.Koord, i, x, y, s);
    d.Koord->Strings[i] = "|1|" + I(x - s) + "|" + I(y - s) + "|" + I(x + s) + "|" + I(y + s) + "|***" + satz;
    d.Punkte += I(x) + "|" + I(y) + "|";
    Marke(c, x, y, s, F(1, satz) == d.Markiert ? farbe::kHellblau : farbe::kFliederblau, clBlack);
  }
  if (debug) {
    try {
      d.Koord->SaveToFile(temp + "Verfolgung2.txt");
    } catch (const std::exception&) {
      // The trace file is a debug aid; a temporary folder that cannot be written is ignored.
    }
  }
  if (!d.oLinien) return;
  c->Pen->Style = psSolid;
  c->Pen->Color = clBlack;
  c->Pen->Width = d.oDuenn ? 1 : 2;
  auto n = [&](int k) { return Kommazahl(DateiPipe(1, k, d.Punkte, "")); };
  // Steps by one point and reads two, so each end is the next start: "|10|20|30|40|" gives 10,20
  // to 30,40. A single point below 1 leaves a gap; two in a row end the route.
  for (int k = 1;; k += 2) {
    const double sx = n(k), sy = n(k + 1), ex = n(k + 2), ey = n(k + 3);
    if (sx < 1 && sy < 1 && ex < 1 && ey < 1) break;
    if ((sx >= 1 || sy >= 1) && (ex >= 1 || ey >= 1)) {
      c->MoveTo(static_cast<int>(sx), static_cast<int>(sy));
      c->LineTo(static_cast<int>(ex), static_cast<int>(ey));
    }
  }
  c->Pen->Width = 1;
}

void GelaendePlanZeichnen(TCanvas* c, const PlanAbbildung& a, GelaendePlanDaten& d, const String& datei,
                          const String& grafikPfad, bool debug) {
  if (!d.Koord || !d.Knoten) return;
  // Names stand between bars so that a search for "|A1|" does not find "A10".
  String ausgelassen = "|";
  int links = 0, rechts = 0;
  // The click areas read once; each drawn rack's area is kept up to date beside its entry.
  std::vector<Kreisfeld> felder = Kreisfelder(d.Koord);
  d.Beschriftungen.clear();
  for (int i = 0; i < d.Koord->Count && i < d.Knoten->Count; ++i) {
    if (F(1, d.Koord->Strings[i]) == "0") continue;
    const String knoten = d.Knoten->Strings[i];
    if (debug) ShowMessage("Schrankdaten aus Feld Grafik4:\r\r" + knoten);
    const size_t pfeil = knoten.find(" ===> ");
    if (pfeil == String::npos) continue;
    const String satz = Trim(knoten.substr(pfeil + 5));
    const String name = F(1, satz);
    String plan = AnsiLowerCase(F(7, satz));
    double X = 0, Y = 0;
    int seite = 0;  // 0 this plan, 1 other plan (right), 2 no plan (left)
    if (plan.empty()) {
      if (!d.oSchOhne) {
        ausgelassen += name + "|";
        continue;
      }
      // Racks without a plan form a column at the left edge, at Y = 10, 25, 40 and so on. These
      // are picture coordinates, so the column scales and scrolls with the plan.
      seite = 2;
      X = 5;
      Y = 15.0 * ++links - 5;
    } else {
      // A bare file name is completed with the picture folder; one with a path is compared as it
      // is. Both sides must be lower case for the comparison with datei.
      if (plan.find('\\') == String::npos && plan.find('/') == String::npos) plan = AnsiLowerCase(grafikPfad) + plan;
      if (debug) ShowMessage("Schrankdaten Grafiken() z1:\r\r" + satz + "\r\rzPlan: " + plan + "\rzFile:  " + datei);
      if (plan == datei) {
        X = Kommazahl(F(9, satz));
        Y = Kommazahl(F(10, satz));
      } else if (!d.oSchRght) {
        ausgelassen += name + "|";
        continue;
      } else {
        seite = 1;
        X = a.BildBreite - 75;
        Y = 15.0 * ++rechts - 5;
      }
    }
    if (!(X > 0 && Y > 0)) continue;
    double x = a.X(X), y = a.Y(Y);
    int s = a.Radius();
    if (seite != 0 && s > 4) s = 4;
    const bool bewegt = d.oVermeiden && Platzieren(felder, i, x, y, s);
    // Truncated like the text written below, so the vector holds what reading the entry back would
    // give.
    felder[i] = {std::trunc(x - s), std::trunc(y - s), std::trunc(x + s), std::trunc(y + s)};
    d.Koord->Strings[i] =
        "|1|" + I(x - s) + "|" + I(y - s) + "|" + I(x + s) + "|" + I(y + s) + "|" + I(x) + "|" + I(y) + "|***" + satz;
    // Fields 6 and 7 take the position after any move; the line pass below reads its ends from
    // them.
    String k = DateiPipe(2, 6, knoten, I(x));
    d.Knoten->Strings[i] = DateiPipe(2, 7, k, I(y));
    const bool markiert = name == d.Markiert;
    static const TColor kMarke[] = {clBlue, clRed, clSilver};
    static const TColor kLabel[] = {clNavy, clMaroon, clGray};
    // A white outline shows that the mark does not stand at its true place.
    Marke(c, x, y, s, markiert ? farbe::kHellblau : kMarke[seite], bewegt ? clWhite : clBlack);
    if (d.oBezeichnung) {
      const String text = " " + name + " ";
      c->Font->Name = "Small Fonts";
      c->Font->Size = 6;
      c->Font->Color = clWhite;
      c->Brush->Style = bsSolid;
      c->Brush->Color = markiert ? farbe::kHellblau : kLabel[seite];
      const int w = c->TextWidth(text + "   ");
      TRect r(static_cast<int>(x + s + 2), static_cast<int>(y - 6), static_cast<int>(x + s + w),
              static_cast<int>(y + 6));
      // A label that would lie over the label of a neighbouring rack moves down or up by whole
      // label heights to the nearest free place.
      const auto frei = [&d](const TRect& k) {
        // Labels that merely share an edge do not overlap, so a shift by one full label height is
        // enough to clear a label on the same level.
        for (const TRect& b : d.Beschriftungen)
          if (k.Left < b.Right && b.Left < k.Right && k.Top < b.Bottom && b.Top < k.Bottom) return false;
        return true;
      };
      for (int schritt = 1; !frei(r) && schritt <= 8; ++schritt) {
        // With a height of 12 the steps try +12, -12, +24, -24 up to -48. If none is free, the
        // label stays at its first place and overlaps.
        const int dy = (schritt + 1) / 2 * r.Height() * (schritt % 2 ? 1 : -1);
        const TRect k(r.Left, static_cast<int>(y - 6) + dy, r.Right, static_cast<int>(y + 6) + dy);
        if (frei(k)) r = k;
      }
      d.Beschriftungen.push_back(r);
      DrawText(c, text, r, DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  if (!d.oLinien) return;
  c->Pen->Style = psSolid;
  c->Pen->Width = d.oDuenn ? 1 : 2;
  const bool typen = d.oVerbP || d.oVerbL || d.oVerbS;
  // The plan point of the first node entry of every rack name, for the line ends (read once per
  // drawing).
  std::unordered_map<String, std::pair<double, double>> punktVon;
  // Runs backwards so that for a repeated name the first entry is written last and wins.
  for (int i = d.Knoten->Count - 1; i >= 0; --i) {
    const String knoten = d.Knoten->Strings[i];
    punktVon[F(1, knoten)] = {Kommazahl(F(6, knoten)), Kommazahl(F(7, knoten))};
  }
  for (int i = 0; i < d.Knoten->Count; ++i) {
    const String knoten = d.Knoten->Strings[i];
    const String name = F(1, knoten);
    const String links11 = Trim(StringReplace(DateiPipe(1, 11, knoten, ""), "*", "|", {rfReplaceAll}));
    if (debug) ShowMessage("Quellschrank: " + name + "\r\rLeitungsangaben zLtg:\r" + links11);
    if (ausgelassen.find("|" + name + "|") != String::npos) continue;
    const double sx = Kommazahl(F(6, knoten)), sy = Kommazahl(F(7, knoten));
    // The links start at field 2 and end at the first empty field.
    for (int k = 2; k <= 998; ++k) {
      const String link = DateiPipe(1, k, links11, "");
      if (link.empty()) break;
      const char typ = link[0];
      // A link that does not start with a digit counts as type 0. Types above 2 have no switch of
      // their own and are drawn black.
      const int t = (typ >= '0' && typ <= '9') ? typ - '0' : 0;
      TColor farbe = clBlack;
      int versatz = 0;
      if (typen) {
        if ((t == 0 && !d.oVerbP) || (t == 1 && !d.oVerbL) || (t == 2 && !d.oVerbS)) continue;
        if (t == 0) farbe = clLime;
        // The shift of 2 pixels keeps this line visible beside one of another type between the
        // same racks.
        if (t == 1) farbe = clAqua, versatz = -2;
        if (t == 2) farbe = clYellow;
      }
      const String ziel = Trim(Copy(link, 12, link.size()));
      if (debug)
        ShowMessage("Quellschrank: " + name + "\rZielschrank: " + ziel + "\r\rVerbindung z2: " + link +
                    "\r\rTyp/Farbe i2: " + String(1, typ));
      if (d.oSameS && ziel != d.Markiert) continue;
      if (!d.oSchRght && ausgelassen.find("|" + ziel + "|") != String::npos) continue;
      const auto z = punktVon.find(ziel);
      if (z == punktVon.end()) continue;
      const auto [ex, ey] = z->second;
      // 0/0 stands for a rack without a drawn position; a line to it would run into the corner.
      if ((sx == 0 && sy == 0) || (ex == 0 && ey == 0)) continue;
      c->Pen->Color = farbe;
      c->MoveTo(static_cast<int>(sx) + versatz, static_cast<int>(sy) + versatz);
      c->LineTo(static_cast<int>(ex) + versatz, static_cast<int>(ey) + versatz);
    }
  }
  c->Pen->Width = 1;
}
