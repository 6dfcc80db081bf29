/*
 * Turns the text entry of one panel into the eleven rows of the data grid and back, and loads and
 * stores the dialog's settings. Lesen and Schreiben walk the same field table, so a row meets the
 * same field number in both directions. The settings pass through two tables, Immer and Lage,
 * which reading and writing share, so each key stands with its default in one place.
 */
#include "app/racks/schrankerweitert/schrankerweitertdaten.h"

#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/pipe.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"

namespace erweitert {
namespace {
constexpr const char* kAbschnitt = "Schrank";
}  // namespace

bool IstAKZuordnung(const String& text) { return text.rfind("AK = ", 0) == 0 || text.find(".dat") != String::npos; }

Werte Lesen(const String& eintrag) {
  Werte w;
  for (int i = 0; i < kZeilen; ++i)
    w[static_cast<size_t>(i)] = DateiPipe(1, kFelder[static_cast<size_t>(i)], eintrag, "");
  String& bemerkung = w[kZeileBemerkung];
  String& ak = w[kZeileAK];
  // With field 8 "Ersatz" and field 22 empty, row 9 becomes "Ersatz" and row 10 "". Writing these
  // rows back passes the text to field 22 and an empty value to field 8.
  if (bemerkung.empty() && !ak.empty() && !IstAKZuordnung(ak)) {
    bemerkung = ak;
    ak.clear();
  }
  return w;
}

String Schreiben(const String& eintrag, const Werte& werte) {
  String e = eintrag;
  // Each pass works on the entry the pass before returned, so the changes add up: row 3 goes to
  // field 6, row 8 to field 23.
  for (int i = 0; i < kZeilen; ++i) e = DateiPipe(2, kFelder[static_cast<size_t>(i)], e, werte[static_cast<size_t>(i)]);
  return e;
}

int UnerlaubteZeile(const Werte& werte) {
  for (int i = 0; i < kZeilen; ++i)
    if (!schrank::WertErlaubt(werte[static_cast<size_t>(i)])) return i;
  return -1;
}

String GrafikDatei(const String& name, const String& grafikPfad) {
  // The folder is joined without a separator, so grafikPfad must end in one. An empty name stays
  // empty instead of turning into the bare folder.
  if (!name.empty() && name.find('\\') == String::npos && name.find('/') == String::npos) return grafikPfad + name;
  return name;
}

// The stretch flag is written at every close; the window's place and size only while the position
// option is on.
namespace {
using EinstellungsZeile = einstellung::Zeile<Einstellungen>;
const std::vector<EinstellungsZeile>& Immer() {
  static const std::vector<EinstellungsZeile> zeilen = {
      einstellung::B<Einstellungen>(kAbschnitt, "ErwStretch", &Einstellungen::Stretch, true),
  };
  return zeilen;
}
const std::vector<EinstellungsZeile>& Lage() {
  static const std::vector<EinstellungsZeile> zeilen = {
      einstellung::I<Einstellungen>(kAbschnitt, "KoordErwX", &Einstellungen::X, 10),
      einstellung::I<Einstellungen>(kAbschnitt, "KoordErwY", &Einstellungen::Y, 10),
      einstellung::I<Einstellungen>(kAbschnitt, "KoordErwB", &Einstellungen::B, 800),
      einstellung::I<Einstellungen>(kAbschnitt, "KoordErwH", &Einstellungen::H, 600),
  };
  return zeilen;
}
}  // namespace

Einstellungen EinstellungenLesen(const String& iniDatei) {
  TIniFile ini(iniDatei);
  Einstellungen e;
  einstellung::Lesen(ini, e, Immer());
  // The bounds are read whether or not the position option is on; the option matters only when
  // writing.
  einstellung::Lesen(ini, e, Lage());
  return e;
}

void EinstellungenSchreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten) {
  TIniFile ini(iniDatei);
  ini.BeginUpdate();
  if (koordinaten) einstellung::Schreiben(ini, e, Lage());
  einstellung::Schreiben(ini, e, Immer());
  ini.UpdateFile();
}

TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe) {
  return FensterLage(e.X, e.Y, e.B, e.H, 650, 500, bildschirmBreite, bildschirmHoehe);
}

}  // namespace erweitert
