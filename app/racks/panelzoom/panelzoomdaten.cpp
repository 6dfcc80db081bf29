/*
 * Turns the zoom's settings and a panel's patch marks into plain values and strings, without
 * touching a window. Lesen and Schreiben run the same two key tables against the ini file, so a
 * setting goes out under the key it came in by. PortZeilen cuts the mark text into rows and
 * reaches the device list only through the function passed to it. The remaining functions work on
 * their arguments alone; no state is kept between calls apart from the constant tables.
 */
#include "app/racks/panelzoom/panelzoomdaten.h"

#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"

namespace panelzoom {
namespace {
constexpr const char* kAbschnitt = "Panel";
}  // namespace

// The keys written at every close, and the window's place and size, written only while the
// position option is on. The panel width's default is the main window's rack width: in code.
namespace {
using Zeile = einstellung::Zeile<Einstellungen>;
// One entry here covers both reading and writing of a key. The defaults repeat the initialisers in
// Einstellungen, so change both together.
const std::vector<Zeile>& Immer() {
  static const std::vector<Zeile> zeilen = {
      einstellung::I<Einstellungen>(kAbschnitt, "HoverTime", &Einstellungen::HoverTime, 500),
      einstellung::B<Einstellungen>(kAbschnitt, "GeraetEcht", &Einstellungen::GeraetEcht, false),
      einstellung::B<Einstellungen>(kAbschnitt, "PortName", &Einstellungen::PortName, true),
      einstellung::I<Einstellungen>(kAbschnitt, "Splitter", &Einstellungen::Splitter, 200),
  };
  return zeilen;
}
const std::vector<Zeile>& Lage() {
  static const std::vector<Zeile> zeilen = {
      einstellung::I<Einstellungen>(kAbschnitt, "KoordX", &Einstellungen::KoordX, 10),
      einstellung::I<Einstellungen>(kAbschnitt, "KoordY", &Einstellungen::KoordY, 10),
      einstellung::I<Einstellungen>(kAbschnitt, "KoordB", &Einstellungen::KoordB, 800),
      einstellung::I<Einstellungen>(kAbschnitt, "KoordH", &Einstellungen::KoordH, 600),
  };
  return zeilen;
}
}  // namespace

// The bounds are read even if the position option is off; the option matters only when writing.
Einstellungen Lesen(const String& iniDatei, int rackBreite) {
  TIniFile ini(iniDatei);
  Einstellungen e;
  einstellung::Lesen(ini, e, Lage());
  einstellung::Lesen(ini, e, Immer());
  e.PanelBreite = ini.ReadInteger(kAbschnitt, "PanelBreite", rackBreite);
  return e;
}

void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten) {
  TIniFile ini(iniDatei);
  ini.BeginUpdate();
  einstellung::Schreiben(ini, e, Immer());
  ini.WriteInteger(kAbschnitt, "PanelBreite", e.PanelBreite);
  // When skipped, the Koord keys are not written, so bounds stored earlier are not replaced by the
  // current ones.
  if (koordinaten) einstellung::Schreiben(ini, e, Lage());
  ini.UpdateFile();
}

TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe) {
  return FensterLage(e.KoordX, e.KoordY, e.KoordB, e.KoordH, 600, 450, bildschirmBreite, bildschirmHoehe);
}

std::vector<PortZeile> PortZeilen(const String& marken, const String& leitung, bool nachschlagen,
                                  const std::function<String(const String& geraet)>& suchen) {
  std::vector<PortZeile> zeilen;
  for (int j = 1; j <= 998; ++j) {
    const String marke = DateiPipe(1, j, marken, "!!");
    if (marke.empty()) break;
    // Commas become pipes so that the same field reader can be used: "4:2:17,rot,SW1" turns into
    // "|4:2:17|rot|SW1|", with address, colour and device as fields 1 to 3.
    const String werte = "|" + StringReplace(marke, ",", "|", rfReplaceAll) + "|";
    PortZeile z;
    const String adresse = DateiPipe(1, 1, werte, "");
    const size_t doppelpunkt = adresse.find(':');
    // Cuts at the first colon only, so "4:2:17" gives "2:17"; an address without a colon is kept
    // whole.
    z.PanelPort = doppelpunkt == String::npos ? adresse : adresse.substr(doppelpunkt + 1);
    z.Geraet = DateiPipe(1, 3, werte, "");
    z.Typ = kDeaktiviert;
    if (nachschlagen) {
      z.Treffer = suchen ? suchen(z.Geraet) : String("-1");
      // A pipe is what tells a record from "-1"; an empty `suchen` therefore ends as not found
      // too.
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
  if (name.find(" (") != String::npos) return name;
  // The pipes on both sides force a whole-field match: "A1" does not hit "|A10|". With
  // "|A1|Keller|" the result is "A1   (Keller)".
  const String schluessel = "|" + name + "|";
  const size_t p = orte.find(schluessel);
  if (p == String::npos) return name;
  const size_t start = p + schluessel.size();
  const size_t ende = orte.find('|', start);
  return name + "   (" + orte.substr(start, ende == String::npos ? String::npos : ende - start) + ")";
}

int Vergleich(const String& a, const String& b, int richtung) {
  const int c = a.compare(b);
  // Reduces the result to its sign before applying the direction, as compare promises no
  // particular size: "a" against "b" gives -1, or 1 with direction -1.
  return c == 0 ? 0 : (c < 0 ? -1 : 1) * richtung;
}

}  // namespace panelzoom
