// Rack record, layout string and panel entries.
#include "app/racks/schrankdaten.h"

#include <cstring>

#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/sysutils.h"

namespace schrank {

namespace {

// Follows slot number, height unit and half flag, so "[leer]" lands in field 4 of the entry. The
// closing "~~~" belongs to it.
const String kLeerEintrag = "°[leer]°°°°°°°~~~";
constexpr char kGrad = '\xB0';  // "°", the separator of an entry's values in the layout string

String Ersetzt(const String& s, const char* alt, const char* neu) { return StringReplace(s, alt, neu, {rfReplaceAll}); }

}  // namespace

// Slots count downwards from the top while height units count upwards from the bottom. With he =
// 42 the first pass writes slots 001 and 002, both for unit 42, with half flags 0 and 2; the last
// pass writes 083 and 084 for unit 01.
String NeuerSchrank(const String& name, int he) {
  String satz = "|" + name + "|" + IntToStr(he) + "||||0|||0|0||||||||0|0|*|||||0||||||0|0|0|" + String(87, '|');
  String layout = "~~~";
  for (int i = 0; i < he; ++i) {
    const String h = Format("%2.2d", he - i);
    layout += "°" + Format("%2.3d", 2 * i + 1) + "°" + h + "°0" + kLeerEintrag;
    layout += "°" + Format("%2.3d", 2 * i + 2) + "°" + h + "°2" + kLeerEintrag;
  }
  return DateiPipe(2, kFeldLayout, satz, layout);
}

String SchrankKopie(const String& satz, const String& name) { return DateiPipe(2, kFeldName, satz, name); }

std::vector<String> LayoutListe(String satz) {
  std::vector<String> liste(1);
  // The layout is walked once in place: entry i stands between the i-th and the next "~~~" (found
  // left to right), trimmed, with its "°" read as "|".
  const std::string_view l = PipeFieldView(satz, kFeldLayout, true);
  static constexpr std::string_view kTrenner = "~~~";
  size_t pos = l.find(kTrenner);
  for (int i = 1; i <= kMaxEintraege && pos != std::string_view::npos; ++i) {
    const size_t anfang = pos + kTrenner.size();
    const size_t ende = l.find(kTrenner, anfang);
    // An entry counts only when a "~~~" closes it; text behind the last separator is not read.
    if (ende == std::string_view::npos) break;
    String e = Trim(l.substr(anfang, ende - anfang));
    if (e.empty()) break;
    // One byte replaces one byte, so the length stays and the search can go on behind each hit.
    for (char* p = e.data(); (p = static_cast<char*>(std::memchr(p, kGrad, e.data() + e.size() - p))); ++p) *p = '|';
    liste.push_back(std::move(e));
    // The closing separator of this entry is also the opening one of the next.
    pos = ende;
  }
  // The record goes in last: the entries were read from it in place.
  liste[0] = std::move(satz);
  return liste;
}

String LayoutText(const std::vector<String>& liste) {
  String s = "~~~";
  for (size_t i = 1; i < liste.size(); ++i) s += Ersetzt(liste[i], "|", "°") + "~~~";
  return s;
}

// The layout is rebuilt from what LayoutListe read, so the result ends where that reading stopped.
String EintragSetzen(const String& satz, int slot, const String& eintrag, std::vector<String>* liste) {
  std::vector<String> l = LayoutListe(satz);
  if (slot >= 1 && slot < static_cast<int>(l.size())) l[static_cast<size_t>(slot)] = eintrag;
  const String neu = DateiPipe(2, kFeldLayout, satz, LayoutText(l));
  if (liste) {
    l[0] = neu;
    *liste = std::move(l);
  }
  return neu;
}

bool IstAktiv(const String& typ) { return Pos("Aktive_K", typ) > 0; }
bool IstLeer(const String& typ) { return Pos("[leer]", typ) > 0; }
bool HatPorts(const String& typ) {
  for (const char* t : {"LWL", "Switch", "Hub", "Ports", "Router"})
    if (Pos(t, typ) > 0) return true;
  return false;
}

String TypMitPorts(const String& typ, int anzahl) {
  // An empty slot carries no count either: a cleared port panel is "[leer]", not "[leer]_24".
  return anzahl > 0 && !IstAktiv(typ) && !IstLeer(typ) ? typ + "_" + IntToStr(anzahl) : typ;
}

void TypTeilen(const String& feld, String& typ, int& anzahl) {
  const String t = Trim(feld);
  typ = t;
  anzahl = 0;
  const int p = LastDelimiter("_", t);
  // An active component keeps its whole text, because Spanne reads the height from the part behind
  // the last "_".
  if (p <= 0 || IstAktiv(t)) return;
  int n = 0;
  if (TryStrToInt(Trim(Copy(t, p + 1, t.size())), n) && n >= 0) {
    typ = Trim(Copy(t, 1, p - 1));
    anzahl = n;
  }
}

// "Aktive_Komp_1.5HE" is cut to "1.5", turned into "1,5" for the conversion and doubled to 3
// slots. Without "HE" the height is 0.5, which gives 1 slot.
int Spanne(const String& typ, int halb) {
  if (Pos("Aktive_Komp", typ) > 0) {
    String h = Copy(typ, LastDelimiter("_", typ) + 1, typ.size());
    const int he = Pos("HE", h);
    h = he > 0 ? Copy(h, 1, he - 1) : String("0.5");
    double wert = 0;
    if (!TryStrToFloat(Ersetzt(Trim(h), ".", ","), wert)) return -1;
    // The product is cut, not rounded: 1.4 units give 2 slots. Anything below one slot is raised
    // to 1, so a row never gets the factor 0.
    const int n = static_cast<int>(wert * 2);
    return n < 1 ? 1 : n;
  }
  return IstLeer(typ) || halb > 0 ? 1 : 2;
}

int HalbFlag(const String& feld3) {
  const String t = Trim(feld3);
  return !t.empty() && t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : 0;
}

TColor PanelFarbe(const String& feld10) { return rackdraw::FarbText(feld10, farbe::kSilbergrau); }

bool IstPanelEintrag(const String& text) {
  const String t = Trim(text);
  return t.size() >= 30 && t[0] == '|' && StrToIntDef(DateiPipe(1, 1, t, "!!"), 0) >= 1;
}

String Speicherform(const String& satz) { return Trim(Ersetzt(satz, "\\", "\xA6")); }

// "|" would end the field in the record, "°" would be read as "|" by LayoutListe, and "~~~" would
// end the panel entry, so one such value would shift everything behind it.
bool WertErlaubt(const String& wert) {
  return wert.find('|') == String::npos && wert.find('\xB0') == String::npos && wert.find("~~~") == String::npos;
}

bool NameErlaubt(const String& name) {
  return WertErlaubt(name) && name.find(',') == String::npos && name.find('*') == String::npos;
}

bool NamenZeichenGesperrt(char c) {
  static const String gesperrt = "'()[]`|\x91\x92\xB4\xB0,*";
  return gesperrt.find(c) != String::npos;
}

String NameBereinigt(const String& name) {
  String s;
  for (char c : name)
    if (!NamenZeichenGesperrt(c)) s += c;
  return s;
}

}  // namespace schrank
