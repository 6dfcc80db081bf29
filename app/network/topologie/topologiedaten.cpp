// The network views' data work: rack filter, line targets, link collection, the topology picture,
// hit test and quick info.
#include "app/network/topologie/topologiedaten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>
#include <unordered_set>

#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/bitmap.h"

namespace topologie {

namespace {

String Feld(const PipeFelder& f, int n) { return String(f.Feld(n, true)); }

// Every `alt` replaced by `neu`; the record separators of layouts and line lists are single
// characters or "~~~", so this runs over a layout once without the general replace.
String Ersetzt(const String& s, const char* alt, const char* neu) {
  const std::string_view a(alt);
  if (a.size() == 1 && std::strlen(neu) == 1) {
    String r = s;
    std::replace(r.begin(), r.end(), a[0], neu[0]);
    return r;
  }
  String r;
  r.reserve(s.size());
  size_t von = 0;
  for (size_t p = s.find(a); p != String::npos; von = p + a.size(), p = s.find(a, von))
    r.append(s, von, p - von).append(neu);
  return r.append(s, von, String::npos);
}

constexpr double kGrad = M_PI / 180.0;

}  // namespace

// ---- Rack selection -----------------------------------------------------------------------------

std::vector<String> FilterBegriffe(const String& suche) {
  std::vector<String> out;
  const size_t n = suche.size();
  auto blank = [&](size_t i) { return i < n && static_cast<unsigned char>(suche[i]) <= ' '; };
  size_t p = 0;
  while (blank(p)) ++p;
  while (p < n) {
    String s;
    if (suche[p] == '"') {
      ++p;
      while (p < n) {
        if (suche[p] == '"') {
          if (p + 1 < n && suche[p + 1] == '"') {
            s += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        s += suche[p++];
      }
    } else {
      while (p<n&& static_cast<unsigned char>(suche[p])> ' ' && suche[p] != ';') s += suche[p++];
    }
    out.push_back(s);
    while (blank(p)) ++p;
    if (p < n && suche[p] == ';') {
      if (p + 1 == n) out.push_back("");
      do ++p;
      while (blank(p));
    }
  }
  return out;
}

String Standortdatei(const String& satz) {
  const String plan = Trim(DateiPipe(1, 7, satz, ""));
  if (plan.empty()) return plan;
  return AnsiLowerCase(Copy(plan, LastDelimiter("\\/", plan) + 1, plan.size()));
}

bool SchrankPasst(const String& satz, const std::vector<String>& begriffe, const Filteroptionen& o) {
  if (begriffe.empty()) return true;
  String text = o.NurName ? DateiPipe(1, 1, satz, "") : satz;
  if (!o.GrKlein) text = AnsiLowerCase(text);
  for (const String& b : begriffe)
    if (!b.empty() && text.find(b) != String::npos) return true;
  return false;
}

String SchrankOrt(const String& orte, const String& name) {
  const size_t p = orte.find("|" + name + "|");
  if (name.empty() || p == String::npos) return "";
  return DateiPipe(1, 2, orte.substr(p, 250 + name.size() + 2), "");
}

std::vector<String> Zielschraenke(const String& satz) {
  std::vector<String> out;
  const String layout = Ersetzt(DateiPipe(1, 40, satz, ""), "~~~", "|");
  const PipeFelder panels(layout);
  for (int p = 1; p < 200; ++p) {
    const String panel = Ersetzt(Feld(panels, p), "°", "|");
    if (panel.empty()) break;
    const String roh = DateiPipe(1, 7, panel, "");
    if (roh.empty()) continue;
    const String zeilen = "|" + Trim(Ersetzt(roh, "*", "|")) + "||";
    const PipeFelder lf(zeilen);
    for (int q = 1; q < 1000; ++q) {
      const String e = Feld(lf, q);
      if (e.empty()) continue;
      const String eintrag = "|" + Trim(Ersetzt(e, ",", "|")) + "||";
      const String ziel = Trim(DateiPipe(1, 5, eintrag, ""));
      if (!ziel.empty()) out.push_back(ziel);
    }
  }
  return out;
}

// ---- Link collection ----------------------------------------------------------------------------

String PanelTypNormal(const String& typ) {
  if (typ.find("Aktive_K") != String::npos) return "Aktive Komponente";
  const size_t u = typ.rfind('_');
  if (u == String::npos) return "";
  const String t = typ.substr(0, u);
  return t.compare(0, 4, "Port") == 0 ? String("Ports") : t;
}

namespace {

using Sicht = std::string_view;

Sicht Getrimmt(Sicht s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// The fields of a text split at `trenner` as a pipe record reads them once the separators are "|":
// field 0 before the first separator, field n only when a separator closes it. With `offen` the
// text is framed "|" + text + "||" first, so every piece between the separators counts and the
// last one too. Fields beyond N - 1 are not looked for (the scans are bounded anyway).
template <size_t N>
class Felder {
 public:
  Felder(Sicht text, Sicht trenner, bool offen) {
    // Only the fields found are stored: a bound of 1,000 lines must not cost 1,000 slots per panel;
    // a few fields (a port line's) stay on the stack, since there is one such split per port.
    if constexpr (!kKlein) teile_.reserve(std::min<size_t>(N, 32));
    size_t von = 0;
    if (offen) Dazu(Sicht());
    if (trenner.size() == 1 && text.size() <= kKurz) {
      // A short text (a port line, an empty panel) is walked byte by byte: cheaper than a search
      // per field.
      const char t = trenner[0];
      for (size_t p = 0; p < text.size() && anzahl_ < N; ++p)
        if (text[p] == t) {
          Dazu(text.substr(von, p - von));
          von = p + 1;
        }
    } else {
      for (size_t p = text.find(trenner); p != Sicht::npos && anzahl_ < N;
           von = p + trenner.size(), p = text.find(trenner, von))
        Dazu(text.substr(von, p - von));
    }
    if (offen && anzahl_ < N) Dazu(text.substr(von));
  }
  // Field n trimmed, "" when it is missing.
  Sicht operator[](size_t n) const { return n < anzahl_ ? Getrimmt(teile_[n]) : Sicht(); }
  Sicht Roh(size_t n) const { return n < anzahl_ ? teile_[n] : Sicht(); }

 private:
  static constexpr bool kKlein = N <= 16;
  static constexpr size_t kKurz = 256;
  void Dazu(Sicht s) {
    if constexpr (kKlein)
      teile_[anzahl_] = s;
    else
      teile_.push_back(s);
    ++anzahl_;
  }
  std::conditional_t<kKlein, std::array<Sicht, N>, std::vector<Sicht>> teile_{};
  size_t anzahl_ = 0;
};

// The pieces appended to a text kept once each: a piece appended again (compared whole) is taken
// back. The pieces are remembered by their place in the text, so none is copied.
class Einmalig {
 public:
  explicit Einmalig(String& text) : text_(text), gesehen_(16, Hash{&text}, Gleich{&text}) {}
  // After appending the piece that starts at `anfang`.
  void Pruefen(size_t anfang) {
    if (!gesehen_.insert({anfang, text_.size() - anfang}).second) text_.resize(anfang);
  }

 private:
  struct Stueck {
    size_t von, n;
  };
  struct Hash {
    const String* text;
    size_t operator()(const Stueck& s) const { return std::hash<Sicht>{}(Sicht(*text).substr(s.von, s.n)); }
  };
  struct Gleich {
    const String* text;
    bool operator()(const Stueck& a, const Stueck& b) const {
      return Sicht(*text).substr(a.von, a.n) == Sicht(*text).substr(b.von, b.n);
    }
  };
  String& text_;
  std::unordered_set<Stueck, Hash, Gleich> gesehen_;
};

// Whether "|" + wert + "|" occurs in a selection text ("|Port|LWL|"), without building it.
bool Gewaehlt(const String& wahl, Sicht wert) {
  for (size_t p = wahl.find(wert); p != String::npos; p = wahl.find(wert, p + 1))
    if (p > 0 && wahl[p - 1] == '|' && p + wert.size() < wahl.size() && wahl[p + wert.size()] == '|') return true;
  return false;
}

}  // namespace

String Knoteneintrag(std::string_view satz, const String& panelWahl, bool panelIgno, const String& leitungWahl) {
  String ziele = "°", links;
  // Items and links already taken: each is kept once, compared whole (none holds its separator).
  Einmalig itemsGesehen(ziele), linksGesehen(links);
  // The layout (field 40) with "~~~" taken as the separator of its panel entries, each panel entry
  // with "°" as its field separator, the port lines split at "*" and each line at ",".
  const Felder<201> panels(PipeFieldView(satz, 40, true), "~~~", false);
  for (size_t p = 1; p < 200; ++p) {
    const Sicht panel = panels[p];
    if (panel.empty()) break;
    const Felder<9> pf(panel, "°", false);
    const String typ(pf[4]);
    const String norm = PanelTypNormal(typ);
    if (norm.empty()) continue;
    if (!panelIgno && !Gewaehlt(panelWahl, norm)) continue;
    const String label = String(pf[5]) + " (" + typ + ")";
    const Felder<1002> zeilen(Getrimmt(pf.Roh(7)), "*", true);
    for (size_t q = 1; q <= 1000; ++q) {
      Sicht e = zeilen[q];
      if (e.size() < 4) break;
      String nackt;
      if (e.find(',') == Sicht::npos) {
        // A bare text: a line of type "Sonstige" to the rack the text names.
        nackt = ",,Sonstige,," + String(e) + ",";
        e = nackt;
      }
      const Felder<14> ef(Getrimmt(e), ",", true);
      Sicht art = ef[3];
      if (art.empty()) art = "Sonstige";
      if (!Gewaehlt(leitungWahl, art)) continue;
      const Sicht ziel = ef[5];
      if (ziel.empty()) continue;
      // Items and links are compared whole: a link to R1 is kept beside one to XR1.
      const size_t item = ziele.size();
      ziele.append(label).append("\t=> ").append(ziel).append(":").append(ef[6]).append(" (").append(ef[8]).append(
          ")°");
      itemsGesehen.Pruefen(item);
      // The backbone and redundancy texts as stored: the line editor writes a blank for "no backbone".
      const bool neu = ef[9] == "<===>";
      const size_t link = links.size();
      links.append(ziel)
          .append("->")
          .append(art)
          .append("=>")
          .append(ef.Roh(neu ? 10 : 7))
          .append(">>")
          .append(ef.Roh(neu ? 12 : 10))
          .append("*");
      linksGesehen.Pruefen(link);
    }
  }
  String e = "§|";
  for (int f : {1, 2, 3, 4, 7}) e.append(PipeFieldView(satz, f, true)).append("|");
  e.reserve(e.size() + links.size() + ziele.size() + satz.size() + 32);
  return e.append("0|0|0|0|0|").append(links).append("|").append(ziele).append("|    ===> ").append(satz);
}

// ---- Picture ------------------------------------------------------------------------------------

int Linienart(const String& rest) {
  if (rest.find("Port") != String::npos) return 0;
  if (rest.find("LWL") != String::npos) return 1;
  if (rest.find("Sonstige") != String::npos) return 2;
  return -1;
}

TColor Linienfarbe(int art) { return art == 0 ? clLime : art == 1 ? clAqua : clYellow; }
int Linienversatz(int art) { return art == 0 ? 0 : art == 1 ? -2 : 2; }
const char* Linienpraefix(int art) { return art == 0 ? "0 Port    #" : art == 1 ? "1 LWL     #" : "2 Sonstige#"; }

TPenStyle Linienmuster(const String& rest) {
  const String k = AnsiLowerCase(rest);
  const bool bb = k.find("=>backbone") != String::npos, rd = k.find(">>ja") != String::npos;
  return bb && rd ? psDashDot : bb ? psDash : rd ? psDot : psSolid;
}

int Stiftbreite(bool optLinie, TPenStyle muster, int zoom) {
  if (optLinie || muster != psSolid) return 1;
  return std::max(1, zoom / 100 + 1);
}

TRect Knotenplatz(int i, int n, int drehung, int& winkel) {
  const double schritt = 360.0 / n, r = (kBild - 50) / 2.0, s = r * 0.02, m = kBild / 2.0;
  const double theta = i * schritt - drehung;
  const double x = m + std::cos(theta * kGrad) * r, y = m + std::sin(theta * kGrad) * r;
  winkel = static_cast<int>(theta);
  return TRect(static_cast<int>(x - s), static_cast<int>(y - s), static_cast<int>(x + s), static_cast<int>(y + s));
}

TRect Beschriftung(const TRect& k, double alpha, int textBreite, int textHoehe) {
  const int bw = textBreite + 4, bh = textHoehe + 4;
  int x = k.Left + 2, y = k.Top + 2;
  if (alpha >= 0 && alpha <= 89) x += k.Right - k.Left;
  if (alpha >= 90 && alpha <= 270) x -= bw + 4;
  if (alpha >= 180 && alpha <= 360) y -= bh + 4;
  if (x < 1) x = 1;
  if (x + bw > kBild) x = kBild - bw - 1;
  if (y < 1) y = 1;
  if (y + bh > kBild) y = kBild - bh - 1;
  return TRect(x, y, x + bw, y + bh);
}

TColor Knotenfarbe(int nr) {
  static const TColor kZyklus[15] = {clBlue,   clRed,    clLime,  clYellow, clPurple,  clGreen,      clBlack,  clNavy,
                                     clMaroon, clSilver, clOlive, clPurple, clFuchsia, clMoneyGreen, clSkyBlue};
  return kZyklus[(nr - 1) % 15];
}

namespace {

TPoint Mitte(const TRect& r) {
  return TPoint(static_cast<int>(r.Left + (r.Right - r.Left) * 0.5),
                static_cast<int>(r.Top + (r.Bottom - r.Top) * 0.5));
}

TRect FelderRechteck(const String& e, int erstes) {
  const PipeFelder f(e);
  auto z = [&](int n) { return StrToIntDef(String(f.Feld(n, true)), 0); };
  return TRect(z(erstes), z(erstes + 1), z(erstes + 2), z(erstes + 3));
}

// Where field n of a record starts (after its opening "|"), npos when the record has fewer fields.
size_t Feldanfang(const String& e, int n) {
  size_t p = 0;
  for (int k = 0; k < n; ++k) {
    p = e.find('|', p);
    if (p == String::npos) return p;
    ++p;
  }
  return p;
}

// Fields von..bis of a node entry replaced by `text` (its fields joined by "|") in place, the rest
// kept; a shorter record is completed field by field.
void Ersetzen(String& e, int von, int bis, const String& text) {
  const size_t a = Feldanfang(e, von), b = a == String::npos ? a : Feldanfang(e, bis + 1);
  if (b == String::npos) {
    int k = von;
    for (size_t p = 0;; ++k) {
      const size_t q = text.find('|', p);
      e = DateiPipe(2, k, e, text.substr(p, q == String::npos ? String::npos : q - p));
      if (q == String::npos) return;
      p = q + 1;
    }
  }
  // The closing "|" of field `bis` stays where it is.
  e.replace(a, b - 1 - a, text);
}

// Fields 6 to 10 of a node entry replaced in place, the rest kept.
void Platzieren(String& e, const TRect& r, int winkel) {
  Ersetzen(e, 6, 10,
           IntToStr(r.Left) + "|" + IntToStr(r.Top) + "|" + IntToStr(r.Right) + "|" + IntToStr(r.Bottom) + "|" +
               IntToStr(winkel));
}

void Pfeil(TCanvas* c, TPoint a, TPoint b) {
  const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  const double phi = std::atan2(static_cast<double>(mx - a.x), static_cast<double>(my - a.y));
  for (double d : {-45.0, 45.0}) {
    c->MoveTo(mx, my);
    c->LineTo(static_cast<int>(mx - 10 * std::sin(phi + d * kGrad)),
              static_cast<int>(my - 10 * std::cos(phi + d * kGrad)));
  }
}

}  // namespace

void Zeichnen(TBitmap& bild, TStrings* topologie, TStrings* verbindungen, int drehung, int zoom, const String& markiert,
              const Anzeigeoptionen& o, std::vector<TRect>& rechtecke,
              const std::function<void(int, const String&)>& schritt) {
  bild.PixelFormat = pf8bit;
  // Every pixel is filled below.
  if (bild.Width != kBild || bild.Height != kBild) bild.SetSizeUndefined(kBild, kBild);
  TCanvas* c = bild.Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = clWhite;
  c->FillRect(TRect(0, 0, kBild, kBild));
  if (!o.optKreis) {
    c->Pen->Color = farbe::kLichtgrau;
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    c->Brush->Color = farbe::kHellgrau;
    c->Ellipse(25, 25, kBild - 25, kBild - 25);
  }
  rechtecke.clear();
  const int n = topologie ? static_cast<int>(topologie->Count) : 0;
  if (n == 0) return;
  const double step = 360.0 / n;
  int nr = 0;
  std::map<String, int> index;  // rack name -> first entry
  // Each entry (which carries its whole rack record) is read and written once; the drawing below
  // works on the names and links taken from it.
  std::vector<String> namen(n), kurz(n), links(n);
  for (int i = 0; i < n; ++i) {
    int winkel = 0;
    const TRect r = Knotenplatz(i, n, drehung, winkel);
    String e = topologie->Strings[i];
    Platzieren(e, r, winkel);
    namen[i] = String(PipeFieldView(e, 1, false));
    kurz[i] = String(PipeFieldView(e, 1, true));
    links[i] = String(PipeFieldView(e, 11, true));
    topologie->Put(i, std::move(e));
    rechtecke.push_back(r);
    index.emplace(namen[i], i);
    if (schritt) schritt(++nr, "");
  }

  // Lines.
  for (int i = 0; i < n; ++i) {
    if (links[i].empty()) {
      if (schritt) schritt(++nr, "");
      continue;
    }
    const String& name = kurz[i];
    if (schritt) schritt(++nr, "Bearbeite Schrank: " + name);
    String summe = "*" + name + "*";
    const String lt = "|" + Trim(Ersetzt(links[i], "*", "|")) + "||";
    const PipeFelder lff(lt);
    for (int j = 1; j < 1000; ++j) {
      const String link = Feld(lff, j);
      if (link.empty()) break;
      const size_t pfeil = link.find("->");
      const String ziel = Trim(link.substr(0, pfeil));
      const String rest = pfeil == String::npos ? String() : Trim(link.substr(pfeil + 2));
      const auto it = index.find(ziel);
      if (it == index.end()) continue;
      const int art = Linienart(rest);
      if (art < 0) continue;
      const String item = Linienpraefix(art) + ziel + "*";
      if (summe.find(item) == String::npos) summe += item;
      if (!(art == 0 ? o.optLtg2 : art == 1 ? o.optLtg3 : o.optLtg5)) continue;
      const TPenStyle muster = Linienmuster(rest);
      if ((muster == psDash || muster == psDashDot) && !o.optLtg1) continue;
      if ((muster == psDot || muster == psDashDot) && !o.optLtg4) continue;
      const int breite = Stiftbreite(o.optLinie, muster, zoom);
      TPoint a = Mitte(rechtecke[i]), b = Mitte(rechtecke[it->second]);
      a.y += Linienversatz(art);
      b.y += Linienversatz(art);
      c->Pen->Color = Linienfarbe(art);
      c->Pen->Style = muster;
      c->Pen->Width = breite;
      c->Brush->Style = bsClear;
      c->MoveTo(a.x, a.y);
      c->LineTo(b.x, b.y);
      if (o.optPfeil) {
        c->Pen->Style = psSolid;
        Pfeil(c, a, b);
      }
    }
    c->Brush->Style = bsSolid;
    if (verbindungen && i < verbindungen->Count) {
      String v = verbindungen->Strings[i];
      Ersetzen(v, 11, 11, summe);
      verbindungen->Put(i, std::move(v));
    }
  }

  // Nodes.
  c->Font->Name = "Small Fonts";
  c->Font->Height = 8;
  c->Font->Style = TFontStyles();
  int farbnr = 1;
  for (int i = 0; i < n; ++i) {
    if (schritt) schritt(++nr, i == 0 ? "Zeichne Schrankpositionen..." : "");
    const TRect& r = rechtecke[i];
    const double alpha = i * step;
    TColor farbe = clRed;
    if (!o.optFarbe) {
      farbe = Knotenfarbe(farbnr);
      farbnr = farbnr % 15 + 1;
    }
    const String& name = namen[i];
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    c->Brush->Style = bsSolid;
    if (o.optAktSchr && name == markiert) {
      c->Brush->Color = farbe == clBlack ? clRed : clBlack;
      c->FillRect(TRect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1));
    }
    c->Pen->Color = farbe;
    c->Brush->Color = farbe;
    c->Ellipse(r);
    if (o.optName) {
      const int tw = c->TextWidth(name), th = c->TextHeight(name);  // the font's size stays the same below
      const TRect b = Beschriftung(r, alpha, tw, th);
      c->Brush->Color = clCream;
      c->FillRect(b);
      c->Font->Color = clNavy;
      c->TextOut(b.Left + (b.Width() - tw) / 2, b.Top + (b.Height() - th) / 2, name);
      c->Brush->Color = clGray;
      c->FrameRect(b);
    }
  }
}

// ---- Hit test and quick info ----------------------------------------------------------------------

TPoint Bildpunkt(int X, int Y, const String& zoomText, int horz, int vert, int bildBreite, int bildHoehe) {
  int z = StrToIntDef(Trim(zoomText), 100);
  if (z <= 0) z = 100;  // a zoom of 0 or below would divide by zero
  int x = X * 100 / z, y = Y * 100 / z;
  if (horz > 0) horz = static_cast<int>(bildBreite * 0.01 * horz);
  if (vert > 0) vert = static_cast<int>(bildHoehe * 0.01 * vert);
  return TPoint(x + horz, y + vert);
}

int Treffer(const std::vector<TRect>& rechtecke, TPoint p) {
  for (size_t i = 0; i < rechtecke.size(); ++i) {
    const TRect& r = rechtecke[i];
    if (r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom) return static_cast<int>(i);
  }
  return -1;
}

std::vector<TRect> Rechtecke(TStrings* liste, int erstes) {
  std::vector<TRect> out;
  if (!liste) return out;
  for (int i = 0; i < liste->Count; ++i) out.push_back(FelderRechteck(liste->Strings[i], erstes));
  return out;
}

String Hovertext(const String& eintrag) {
  const PipeFelder f(eintrag);
  return "Schrank: " + Feld(f, 1) + "    Standort: " + Feld(f, 3);
}

std::vector<Infozeile> Quickinfo(const String& eintrag, bool mitVerbindungen, bool debug) {
  const PipeFelder f(eintrag);
  String ort = Feld(f, 3);
  if (ort.empty()) ort = "[kein Standort angegeben]";
  std::vector<Infozeile> z = {{"Schrank : " + Feld(f, 1), clBlue, 8, "Arial", 0},
                              {"Standort: " + ort, clNavy, 8, "Arial", 1}};
  if (debug) z.push_back({"-> Grad: " + Feld(f, 10), clSilver, 8, "Arial", 1});
  if (!mitVerbindungen) return z;
  const String liste = Trim(Ersetzt(String(f.Feld(12, false)), "°", "|")) + "|";
  const PipeFelder lf(liste);
  int n = 0;
  for (int k = 1; k <= 999; ++k) {
    const String v = Feld(lf, k);
    if (v.empty()) break;
    z.push_back({IntToStr(k) + "\t" + v, clPurple, 7, "Small Fonts", 0});
    ++n;
  }
  if (n == 0) z.push_back({"-> [keine Verbindungen eingetragen]", clGray, 8, "Arial", 0});
  z.push_back({"", clPurple, 8, "Arial", 0});
  return z;
}

Panellage PanelLage(int bildLeft, int bildTop, int bildBreite, int bildHoehe, int X, int Y, int zeilen,
                    int zeilenHoehe) {
  int left = bildLeft + X + 1, top = bildTop + Y + 1;
  int hoehe = zeilen * zeilenHoehe + 32;
  if (bildBreite < left + 400 + 2) left = bildBreite - 400 - 2;
  if (bildHoehe < hoehe + top + 2) top = bildHoehe - hoehe - 25;
  if (top < 50) {
    hoehe = hoehe - top - 75;
    top = 50;
  }
  if (bildHoehe < hoehe - top) hoehe = bildHoehe - top - 25;
  return {left, top, hoehe};
}

String Schrankdaten(const String& eintrag) {
  const PipeFelder f(eintrag);
  return "Schrank  \t: " + Feld(f, 1) + "\rStandort \t: " + Feld(f, 3) + "\r\rSchr.Typ \t: " + Feld(f, 4) +
         "\rHE Anzahl\t: " + Feld(f, 2) + "\r\rGrafik \t\t: " + Feld(f, 5) + "\r";
}

}  // namespace topologie
