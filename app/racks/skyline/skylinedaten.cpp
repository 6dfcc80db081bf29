// The device skyline's data rules (skylinedaten.h).
#include "app/racks/skyline/skylinedaten.h"

#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/pipe.h"
#include "app/racks/fensterlage.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/colors.h"

namespace skyline {
namespace {

constexpr const char* kAbschnitt = "Skyline";
using E = Einstellungen;
using Z = einstellung::Zeile<E>;

// The defaults repeat the member initialisers of Einstellungen (300, 20, all true), so a new
// default has to be set in both places.
const std::vector<Z>& Immer() {
  static const std::vector<Z> zeilen = {
      einstellung::I<E>(kAbschnitt, "Breite", &E::iBreite, 300),
      einstellung::I<E>(kAbschnitt, "PanelHöhe", &E::iHoehe, 20),
      einstellung::B<E>(kAbschnitt, "StartAuto", &E::oStartAuto, true),
      einstellung::B<E>(kAbschnitt, "Parallel1", &E::oParallel1, true),
      einstellung::B<E>(kAbschnitt, "Parallel2", &E::oParallel2, true),
      einstellung::B<E>(kAbschnitt, "AbBoden", &E::oAbBoden, true),
      einstellung::B<E>(kAbschnitt, "NurSchrank", &E::oNurSchrank, true),
      einstellung::B<E>(kAbschnitt, "PortsBelegt", &E::oPortsBelegt, true),
  };
  return zeilen;
}
// Kept apart from Immer so that Schreiben can leave the bounds out. The default 500 x 400 lies
// below the 850 x 500 that Fenster hands over.
const std::vector<Z>& Lage() {
  static const std::vector<Z> zeilen = {
      einstellung::I<E>(kAbschnitt, "KoordX", &E::KoordX, 10),
      einstellung::I<E>(kAbschnitt, "KoordY", &E::KoordY, 10),
      einstellung::I<E>(kAbschnitt, "KoordB", &E::KoordB, 500),
      einstellung::I<E>(kAbschnitt, "KoordH", &E::KoordH, 400),
  };
  return zeilen;
}

String Ersetzt(String s, char von, char nach) {
  std::replace(s.begin(), s.end(), von, nach);
  return s;
}

// The text before " (" trimmed plus two blanks, and the addition from "(" on, trimmed.
Zelltext Geteilt(const String& text) {
  // Both callers look for " (" first, because the second part needs a found position. "Schrank 1
  // (EG)" gives "Schrank 1" with the two blanks, and "(EG)".
  const size_t p = text.find(" (");
  return {Trim(text.substr(0, p)) + "  ", Trim(text.substr(p))};
}

}  // namespace

Einstellungen Lesen(const String& iniDatei) { return fensterlage::Lesen(iniDatei, Lage(), Immer()); }

void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten) {
  fensterlage::Schreiben(iniDatei, e, Lage(), Immer(), koordinaten);
}

TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe) {
  return FensterLage(e.KoordX, e.KoordY, e.KoordB, e.KoordH, 850, 500, bildschirmBreite, bildschirmHoehe);
}

// Patchanzahl searches row 1 for the start of the socket record, "|Dose|||", so the two texts must
// change together.
String ZeilenSatz(int r) { return r <= 1 ? String("|Dose||||||") : "|" + IntToStr(r - 1) + ". Patch||||||"; }

String OhneZusatz(const String& Caption) { return Trim(Caption.substr(0, Caption.find(" ("))); }

String Pfad(const String& satz) {
  // The commas are replaced after joining: socket "D1" and patch list "A:1:2,B:3:4" become
  // "|D1|A:1:2|B:3:4|". The colons stay for Zeilen to split.
  return Ersetzt("|" + DateiPipe(1, 9, satz, "!!") + "|" + DateiPipe(1, 8, satz, "!!") + "|", ',', '|');
}

String Geraeteport(String& pfad) {
  const size_t p = pfad.find(kGeraeteport);
  if (p == String::npos) return "";
  // The marker becomes field 1 and the device field 2: "|D1|[Geräteport]:SW1:5|" turns into
  // "|[Geräteport]|SW1|5|" and "SW1" is returned. What stood before the marker is gone from the
  // caller's path.
  pfad = Ersetzt("|" + Trim(pfad.substr(p)), ':', '|');
  return DateiPipe(1, 2, pfad, "!!");
}

Aufbau Zeilen(const String& pfad) {
  Aufbau a;
  std::vector<String> namen;  // racks met, number = index + 1
  // "|A:1:2||B:3:4|A:5:6|" gives rows 1, 2 and 3 with the rack numbers 1, 2 and 1, so Letzte is 3
  // and Schraenke 2.
  for (int i = 1; i <= kMaxSchraenke; ++i) {
    const String eintrag = DateiPipe(1, i, pfad, "!!");
    if (eintrag.empty()) {
      if (i == 1) ++a.Letzte;  // row 1 stays the socket's
      continue;
    }
    const String teile = "|" + Ersetzt(eintrag, ':', '|') + "|";
    const String schrank = DateiPipe(1, 1, teile, "!!");
    if (schrank.empty()) continue;
    Zeile z{++a.Letzte, schrank, DateiPipe(1, 2, teile, "!!"), DateiPipe(1, 3, teile, "!!"), 0, false};
    const auto it = std::find(namen.begin(), namen.end(), schrank);
    z.Neu = it == namen.end();
    if (z.Neu) namen.push_back(schrank);
    // push_back may have invalidated `it`, but it is read only when nothing was added.
    z.Schranknummer = z.Neu ? int(namen.size()) : int(it - namen.begin()) + 1;
    a.Zeilen.push_back(z);
  }
  a.Schraenke = int(namen.size());
  return a;
}

int Patchanzahl(int letzte, const String& zeile1) {
  // The bars after "Dose" match only while the rack and panel fields are empty; then a last row of
  // 4 means 3 filled rows, otherwise 4.
  return zeile1.find("|Dose|||") != String::npos ? letzte - 1 : letzte;
}

Zelltext Patchzelle(int Spalte, const String& Text, const String& SchrankOrte) {
  if (Spalte == 1 && !Text.empty()) {
    if (Text.find(" (") != String::npos) return Geteilt(Text);
    // The bars on both sides keep rack "A1" from matching "A10".
    const size_t p = SchrankOrte.find("|" + Text + "|");
    if (p == String::npos) return {Text + "  ", ""};
    return {Text + "  ", DateiPipe(1, 2, SchrankOrte.substr(p, 250), "!!")};
  }
  if (Spalte == 2 && Text.find(" (") != String::npos) return Geteilt(Text);
  return {Text, ""};
}

Status Statustext(const String& Text) {
  // The blank in front lets a marker at the very start match: "! Fehler" becomes " ! Fehler", and
  // cutting two characters leaves " Fehler" in white on red.
  String t = " " + Trim(Text);
  const struct {
    const char* marke;
    TColor grund, schrift;
  } marken[] = {{" ! ", clRed, clWhite}, {" * ", clLime, clBlack}, {" # ", clYellow, clBlack}};
  Status s{t, clWhite, clNavy};
  for (const auto& m : marken)
    if (s.Text.rfind(m.marke, 0) == 0) s = {s.Text.substr(2), m.grund, m.schrift};
  return s;
}

}  // namespace skyline
