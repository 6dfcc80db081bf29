// Component records, element lists, cell records and the editing rules of active components.
#include "app/components/elemente.h"

#include <cmath>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/sysutils.h"

namespace akomp {

const char* const kNeuerSatz = "|Name|HE|Slot||||||||||||||||||";
const char* const kSchemaText[3] = {"1,2,3,4,....", "x.1,x.2,x.3,x.4,...", "1.x,2.x,3.x,4.x,..."};

namespace {

using kit::F;

// The type table as the program carries it: padded pipe records, trimmed when loaded.
const char* const kTypen[] = {
    "| 1|Blende Einzeln     |Blende Einzeln   | 3|", "| 2|Blende Horizontal  |Blende Horizontal| 1|",
    "| 3|Blende Vertikal    |Blende Vertikal  | 2|", "| 4|Port CU Einzeln    |RJ45             |11|",
    "| 5|Port CU Multi      |RJ45             |11|", "| 6|Port LWL Einzeln   |LWL              |12|",
    "| 7|Port LWL Multi     |LWL              |12|", "| 8|Laufwerk Horizontal|Laufwerk Horz.   | 4|",
    "| 9|Laufwerk Vertikal  |Laufwerk Vert.   | 5|", "|10|LED Einzeln        |LED Einzeln      |14|",
    "|11|LED Block          |LED Block        |16|", "|12|Schlüssel          |Schlüssel        |17|",
    "|13|Ein/Ausschalter    |Schalter         |15|", "|14|Schnittstelle V24  |V24              |13|",
    "|15|Schnittstelle USB  |USB              |19|", "|16|Kaltgerätebuchse   |230V             |18|",
    "|17|Kundenbuchse Text  |Freier Text      |20|",
};

int Zahl(const String& s, int def) { return StrToIntDef(Trim(s), def); }

}  // namespace

const std::vector<ElementTyp>& ElementTypen() {
  static const std::vector<ElementTyp> typen = [] {
    std::vector<ElementTyp> v;
    for (const char* t : kTypen) v.push_back({Zahl(F(1, t), 0), Trim(F(2, t)), Trim(F(3, t)), Zahl(F(4, t), 0)});
    return v;
  }();
  return typen;
}

int Ebene(int art) { return art >= 1 && art <= 3 ? 1 : 2; }
bool NachRechts(int art) { return art == 1 || art == 4; }

std::vector<String> ElementeLesen(const String& liste, int max) {
  std::vector<String> out;
  const String t = StringReplace(liste, "~~~", "|", rfReplaceAll);
  // Field n is the text between the n-th and the (n+1)-th "|"; the list ends at the first empty one.
  size_t p = t.find('|');
  while (p != String::npos && static_cast<int>(out.size()) < max) {
    const size_t q = t.find('|', p + 1);
    if (q == String::npos || q == p + 1) break;
    out.push_back(StringReplace(t.substr(p + 1, q - p - 1), "°", "|", rfReplaceAll));
    p = q;
  }
  return out;
}

String ElementeSchreiben(const std::vector<String>& eintraege) {
  String s = "~~~";
  for (const String& e : eintraege) s += StringReplace(e, "|", "°", rfReplaceAll) + "~~~";
  return s;
}

bool WertErlaubt(const String& wert) {
  return wert.find('|') == String::npos && wert.find("°") == String::npos && wert.find("~~~") == String::npos;
}

String WertAbgelehnt(const String& wert) {
  return "Die Zeichen \"|\", \"°\" und \"~~~\" sind in den Angaben nicht zulässig.\r\r" + wert;
}

double HEZahl(const String& he) { return StrToFloat(StringReplace(Trim(he), ".", ",", rfReplaceAll)); }

int Reihen(const String& he) {
  const int r = static_cast<int>(std::trunc(HEZahl(he) * 2));
  return r < 1 ? 1 : r;
}

int Spalten(const String& slots) {
  const int n = StrToIntDef(Trim(slots), 0);
  return n < 1 ? 0 : n;
}

void Position(const String& pos, int& y, int& x) {
  const size_t m = pos.find('-');
  if (m == String::npos) {
    y = StrToIntDef(Trim(pos), 0);
    x = 0;
    return;
  }
  y = StrToIntDef(Trim(pos.substr(0, m)), 0);
  x = StrToIntDef(Trim(pos.substr(m + 1, 3)), 0);
}

String Rueckgabe(const String& he, const String& name) {
  double h = 0;
  TryStrToFloat(StringReplace(Trim(he), ".", ",", rfReplaceAll), h);
  return "Komp_" + IntToStr(static_cast<int>(std::trunc(h))) + "HE_" + name;
}

String ZellSatz(const Zelle& z) {
  auto n = [](int v) { return v ? IntToStr(v) : String(); };
  return "|" + z.Text1 + "|" + z.Text2 + "|" + n(z.Index1) + "|" + n(z.Index2) + "|" + n(z.Spanne1) + "|" +
         n(z.Spanne2) + "||" + n(z.Klasse) + "|" + IntToStr(z.Spalte) + "|" + IntToStr(z.Reihe) + "|";
}

bool GitterAnlegen(int reihen, int spalten, Gitter& g, String& fehler) {
  g = Gitter{};
  if (static_cast<long>(reihen) * spalten > kMaxZellen) {
    fehler = "Die Komponente benötigt zu viele Zellen für den Editor.\r\r" + IntToStr(reihen) + " Reihen x " +
             IntToStr(spalten) + " Slots = " + IntToStr(reihen * spalten) + " Zellen (höchstens " +
             IntToStr(kMaxZellen) + ").";
    return false;
  }
  g.Reihen = reihen;
  g.Spalten = spalten;
  g.Zellen.resize(static_cast<size_t>(reihen * spalten));
  for (int r = 1; r <= reihen; ++r)
    for (int c = 1; c <= spalten; ++c) {
      Zelle* z = g.At(r, c);
      z->Reihe = r;
      z->Spalte = c;
    }
  return true;
}

void ElementeEintragen(Gitter& g, const std::vector<String>& eintraege) {
  for (const String& e : eintraege) {
    int y, x;
    Position(F(1, e), y, x);
    const int art = Zahl(F(2, e), 0);
    const int zuordnung = Zahl(F(3, e), 0);
    int spanne = Zahl(F(5, e), 1);
    if (y == 0 || x == 0 || !g.At(y, x)) continue;
    const String text = StringReplace(e, "|", "°", rfReplaceAll);
    if (spanne == 0) spanne = 1;
    if (zuordnung == 0 && spanne < 2) spanne = 2;
    const int klasse = zuordnung == 0 ? 2 : 1;
    const int ebene = Ebene(art);
    auto schreiben = [&](Zelle* z, int i) {
      if (!z) return;
      (ebene == 1 ? z->Text1 : z->Text2) = text;
      (ebene == 1 ? z->Index1 : z->Index2) = i;
      (ebene == 1 ? z->Spanne1 : z->Spanne2) = spanne;
      z->Klasse = klasse;
    };
    for (int i = 1; i <= spanne; ++i) {
      if (NachRechts(art)) {
        schreiben(g.At(y, x + i - 1), i);
        if (zuordnung == 0) schreiben(g.At(y + 1, x + i - 1), i);
      } else {
        schreiben(g.At(y + i - 1, x), i);
      }
    }
  }
}

String NeuesElement(const ElementTyp& typ, int y, int x) {
  const String pos = IntToStr(y) + "-" + IntToStr(x);
  const String id = IstPort(typ.Art) ? pos : String();
  return "|" + pos + "|" + IntToStr(typ.Art) + "|0|" + typ.Kurz + "|1|" + typ.Kurz + "_" + id + "|" + id +
         "|clSilver|||" + (typ.Art == 20 ? "<Ihr Text>" : "") + "||";
}

String Zuordnung(const String& zuordnung, int r, int reihen) {
  String z = zuordnung;
  if (r % 2 == 1) {
    if (z == "2") z = "1";
  } else {
    z = "2";
  }
  if (r == reihen) z = "1";
  return z;
}

bool PortIDWeiter(int schema, const String& p, String& weiter) {
  auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
  if (schema == 1) {
    // Up to and including the last character that is no digit, then the digits after it + 1.
    size_t k = p.size();
    while (k > 0 && ziffer(p[k - 1])) --k;
    if (k == 0) k = p.size();
    const String ende = p.substr(k);
    weiter = p.substr(0, k) + IntToStr((ende.empty() ? 0 : StrToIntDef(ende, 0)) + 1);
    return true;
  }
  if (schema == 2) {
    size_t k = 0;
    while (k < p.size() && ziffer(p[k])) ++k;
    if (k == p.size()) k = 0;
    const String anfang = p.substr(0, k);
    weiter = IntToStr((anfang.empty() ? 0 : StrToIntDef(anfang, 0)) + 1) + p.substr(k);
    return true;
  }
  const String t = Trim(p);
  if (t.empty() || t == "0") {
    weiter = "1";
    return true;
  }
  int n = 0;
  bool alleZiffern = !t.empty();
  for (char c : t) alleZiffern = alleZiffern && ziffer(c);
  if (!alleZiffern || !TryStrToInt(t, n) || n < 1) return false;
  weiter = IntToStr(n + 1);
  return true;
}

std::vector<String> Spannen(Gitter& g, int art, int y, int x, const String& pos) {
  std::vector<String> out;
  int n = 1;
  if (NachRechts(art))
    n = g.Spalten - x + 1;
  else if (art == 2 || art == 5)
    n = g.Reihen - y + 1;
  const int ebene = Ebene(art);
  const String eigen = "°" + pos + "°";
  for (int i = 1; i <= n; ++i) {
    Zelle* z = NachRechts(art) ? g.At(y, x + i - 1) : (art == 2 || art == 5) ? g.At(y + i - 1, x) : g.At(y, x);
    if (!z) continue;
    const String& t = z->Text(ebene);
    if (t.size() < 2 || t.rfind(eigen, 0) == 0) out.push_back(IntToStr(i));
  }
  return out;
}

std::vector<String> ZuordnungsAuswahl(int r, int reihen) {
  if (r == reihen) return {"1 Oben"};
  if (r % 2 == 1) return {"0 Komplett", "1 Oben"};
  return {"2 Unten"};
}

TColor FarbeEbene1(const String& text) {
  const TColor c = rackdraw::FarbText(text, farbe::kSilbergrau);
  return c == clWhite ? farbe::kSilbergrau : c;
}

TColor FarbeEbene2(const String& text, int art) {
  const String t = Trim(text);
  if (t.empty() || t == "0") return art < 4 || art == 12 ? farbe::kSilbergrau : clWhite;
  return rackdraw::FarbText(t, static_cast<TColor>(0));
}

}  // namespace akomp
