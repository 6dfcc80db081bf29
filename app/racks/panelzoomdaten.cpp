/*
 * Turns stored text into the values a panel zoom view works with, and back. Settings go from an
 * INI section into an Einstellungen record and out again, and Fenster derives a window rectangle
 * from that record. Port marks are split into one row per mark, with the device lookup supplied by
 * the caller as a function. The remaining functions build display texts and compare strings, and
 * no state is kept between calls.
 */
#include "app/racks/panelzoomdaten.h"

#include <algorithm>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"

namespace panelzoom {
namespace {
constexpr const char* kAbschnitt = "Panel";
}  // namespace

// A key missing from the file gets the default given here; the panel width falls back to the
// caller's rack width.
Einstellungen Lesen(const String& iniDatei, int rackBreite) {
  TIniFile ini(iniDatei);
  Einstellungen e;
  e.KoordX = ini.ReadInteger(kAbschnitt, "KoordX", 10);
  e.KoordY = ini.ReadInteger(kAbschnitt, "KoordY", 10);
  e.KoordB = ini.ReadInteger(kAbschnitt, "KoordB", 800);
  e.KoordH = ini.ReadInteger(kAbschnitt, "KoordH", 600);
  e.GeraetEcht = ini.ReadInteger(kAbschnitt, "GeraetEcht", 0) != 0;
  e.HoverTime = ini.ReadInteger(kAbschnitt, "HoverTime", 500);
  e.PanelBreite = ini.ReadInteger(kAbschnitt, "PanelBreite", rackBreite);
  e.PortName = ini.ReadBool(kAbschnitt, "PortName", true);
  e.Splitter = ini.ReadInteger(kAbschnitt, "Splitter", 200);
  return e;
}

// With koordinaten false the four stored window values stay as they are in the file, while the
// other settings are still written.
void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten) {
  TIniFile ini(iniDatei);
  ini.BeginUpdate();
  ini.WriteInteger(kAbschnitt, "HoverTime", e.HoverTime);
  ini.WriteInteger(kAbschnitt, "PanelBreite", e.PanelBreite);
  if (koordinaten) {
    ini.WriteInteger(kAbschnitt, "KoordX", e.KoordX);
    ini.WriteInteger(kAbschnitt, "KoordY", e.KoordY);
    ini.WriteInteger(kAbschnitt, "KoordB", e.KoordB);
    ini.WriteInteger(kAbschnitt, "KoordH", e.KoordH);
  }
  ini.WriteBool(kAbschnitt, "GeraetEcht", e.GeraetEcht);
  ini.WriteBool(kAbschnitt, "PortName", e.PortName);
  ini.WriteInteger(kAbschnitt, "Splitter", e.Splitter);
  ini.UpdateFile();
}

TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe) {
  int x = e.KoordX, y = e.KoordY;
  // A start position outside the screen falls back to 1: with a width of 1920, both 0 and 1921
  // give x = 1.
  if (x < 1 || x > bildschirmBreite) x = 1;
  if (y < 1 || y > bildschirmHoehe) y = 1;
  const int w = std::max(e.KoordB, 600), h = std::max(e.KoordH, 450);
  return TRect(x, y, x + w, y + h);
}

std::vector<PortZeile> PortZeilen(const String& marken, const String& leitung, bool nachschlagen,
                                  const std::function<String(const String& geraet)>& suchen) {
  std::vector<PortZeile> zeilen;
  for (int j = 1; j <= 998; ++j) {
    const String marke = DateiPipe(1, j, marken, "!!");
    if (marke.empty()) break;
    // Commas become pipes so that DateiPipe can read the parts: "5:12,x,SW1" becomes
    // "|5:12|x|SW1|", which gives port "12" and device "SW1".
    const String werte = "|" + StringReplace(marke, ",", "|", rfReplaceAll) + "|";
    PortZeile z;
    const String adresse = DateiPipe(1, 1, werte, "");
    const size_t doppelpunkt = adresse.find(':');
    z.PanelPort = doppelpunkt == String::npos ? adresse : adresse.substr(doppelpunkt + 1);
    z.Geraet = DateiPipe(1, 3, werte, "");
    z.Typ = kDeaktiviert;
    if (nachschlagen) {
      // Without a lookup function the hit is "-1"; it holds no "|", so the row is marked as not
      // found below.
      z.Treffer = suchen ? suchen(z.Geraet) : String("-1");
      if (z.Treffer.find('|') != String::npos) {
        z.Typ = DateiPipe(1, 2, z.Treffer, "");
        z.Standort = DateiPipe(1, 4, z.Treffer, "");
      } else {
        z.Typ = z.Standort = kNichtGefunden;
      }
    }
    z.Leitung = leitung;
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

String FilterText(const String& typ, const String& filter) {
  String text = filter;
  if (!typ.empty() && typ.find("[Alle") == String::npos) text = typ + " / " + text;
  return text.empty() ? String() : "Filter: " + text;
}

String SchrankText(const String& name, const String& orte) {
  // A name that already carries a bracketed place is returned as it is, so none is added twice.
  if (name.find(" (") != String::npos) return name;
  const String schluessel = "|" + name + "|";
  const size_t p = orte.find(schluessel);
  if (p == String::npos) return name;
  const size_t start = p + schluessel.size();
  const size_t ende = orte.find('|', start);
  return name + "   (" + orte.substr(start, ende == String::npos ? String::npos : ende - start) + ")";
}

int Vergleich(const String& a, const String& b, int richtung) {
  const int c = a.compare(b);
  // Only the sign of the comparison counts; a richtung of -1 reverses the sort order.
  return c == 0 ? 0 : (c < 0 ? -1 : 1) * richtung;
}

}  // namespace panelzoom
