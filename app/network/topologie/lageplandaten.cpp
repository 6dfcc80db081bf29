/*
 * Turns the texts of the site plan tab into numbers, paths, labels and commands, without any
 * window. The functions keep no state between calls: results leave as return values, through
 * `wert` in GradText, or in the lists that VorDemZeichnen rewrites in place with the help of
 * Planeintrag.
 */
#include "app/network/topologie/lageplandaten.h"

#include "app/foundation/pipe.h"
#include "app/network/topologie/topologiedaten.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"

namespace lageplan {

int Zoomwert(const String& text) { return StrToIntDef(Trim(text), 100); }

String Planeintrag(bool angehakt) { return String("|") + (angehakt ? "-1" : "0") + "|0|0|0|0|~~~"; }

void VorDemZeichnen(TStrings* plan, TStrings* knoten) {
  // Only a trimmed first field of exactly "0" keeps a rack undrawn; an empty one counts as ticked.
  for (int i = 0; plan && i < plan->Count; ++i)
    plan->Strings[i] = Planeintrag(Trim(DateiPipe(1, 1, plan->Strings[i], "")) != "0");
  for (int i = 0; knoten && i < knoten->Count; ++i)
    knoten->Strings[i] = DateiPipe(2, 7, DateiPipe(2, 6, knoten->Strings[i], "0"), "0");
}

String Plandatei(const String& satz, const String& grafikPfad) {
  const String plan = Trim(DateiPipe(1, 7, satz, ""));
  if (plan.empty() || plan.find('\\') != String::npos || plan.find('/') != String::npos) return plan;
  return grafikPfad + plan;
}

String Standortpfad(const String& wahl, const String& grafikPfad) {
  return wahl.find("\\\\") == String::npos ? grafikPfad + wahl : wahl;
}

String GradText(const String& text, int& wert) {
  wert = StrToIntDef(Trim(text), 0);
  // "-5" gives "0" and 0, "400" gives "360" and 360, but "abc" keeps its text while `wert` becomes
  // 0.
  if (wert < 0) {
    wert = 0;
    return "0";
  }
  if (wert > 360) {
    wert = 360;
    return "360";
  }
  return text;
}

bool Zifferntaste(char key) { return (key >= '0' && key <= '9') || key == '-' || key == '\b'; }

Ohneplanteile OhnePlanText(const String& eintrag, const String& orte) {
  const size_t p = eintrag.find(" (");
  // "R1 (Keller)" splits into "R1  " and "(Keller)"; the rack-location list is asked only when
  // there is no " (".
  if (p != String::npos) return {Trim(eintrag.substr(0, p)) + "  ", Trim(eintrag.substr(p + 1))};
  const String name = Trim(eintrag);
  return {name + "  ", topologie::SchrankOrt(orte, name)};
}

Befehl Popupbefehl(int tag) {
  switch (tag) {
    case 1: return Befehl::ZoomK;
    case 2: return Befehl::ZoomB;
    case 3: return Befehl::ZoomH;
    case 4: return Befehl::ZoomP;
    case 5: return Befehl::ZoomM;
    case 7: return Befehl::ExtPrg;
    case 8: return Befehl::ExtSave;
    case 9: return Befehl::ExtOpen;
    default: return Befehl::Keiner;
  }
}

}  // namespace lageplan
