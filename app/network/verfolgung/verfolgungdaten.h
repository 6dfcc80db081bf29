#pragma once
// The device trace without a window: the trace entry list of a device (socket and patches), the
// device-port hop, the plan text of a device, the slot rows, the racks of the trace, which racks
// lie on the shown plan, the hit test on the plan marks and the quick-info texts.
#include <functional>
#include <vector>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/graphics/colors.h"

namespace verfolgung {

// The trace follows the socket and at most 24 patches.
constexpr int kSlots = 25;
// A plan mark entry before any drawing: not on the plan, and the device's entry.
constexpr const char* kUnmarkiert = "|0|0|0|0|0|~~~";
constexpr const char* kMarkiert = "|1|0|0|0|0|~~~";

// "|" + socket + "|" + patch list + "|".
String Eintragsliste(const String& dose, const String& patches);

// The device named right after "[Geräteport]" in the entry list ("" when there is none).
String Hopgeraet(const String& liste);

// A device's plan text (field 7) split: the text before " Office:", trimmed; the coordinates
// "x/y" from its "  (x/y)"; the plan file completed and lower-cased.
struct Planangabe {
  String Text, Koord, Datei;
};
Planangabe PlanLesen(const String& feld7, const String& grafikPfad);

// A plan file as the trace compares it: a name without a folder gets the picture folder in front,
// the whole lower-cased; "" stays "".
String PlanDatei(const String& datei, const String& grafikPfad);

// The slot rows of the entry list: "|Dose|<rack>|<panel>|<port>|<location>|<plan>|" and
// "|<n>. Patch|...|"; an empty slot gives the bare label ("|Dose", "|3. Patch"). `schrankzeile`
// answers the rack record of a rack name, "" when the rack is not found: the slot then takes no row.
std::vector<String> Slotzeilen(const String& liste, const std::function<String(const String&)>& schrankzeile);

// The distinct rack names of the entry list's slots, in slot order.
std::vector<String> Schraenke(const String& liste);

// The rack list records (rack name in field 1, plan in field 7) whose completed, lower-cased plan
// equals the shown plan: their names.
std::vector<String> SchraenkeAufPlan(const std::vector<String>& schrankliste, const String& gezeigt,
                                     const String& grafikPfad);

// The index of the first plan mark entry with flag 1 whose box holds the point (edges included);
// -1 when none.
int Treffer(const TStrings* koord, int x, int y);

// The quick info of the device (from its record) or of a rack (from its rack record): title,
// panel colour, panel width and the lines with their colour digit in front.
struct Quickinfo {
  String Titel;
  TColor Farbe;
  int Breite;
  std::vector<String> Zeilen;
};
Quickinfo Geraeteinfo(const String& satz);
Quickinfo Schrankinfo(const String& satz);
// The text colour of a quick-info line's digit.
TColor Infofarbe(const String& zeile);

// The message of a left click on a rack circle.
String Schrankinformation(const String& satz);

}  // namespace verfolgung
