/*
 * Looks a component up by name in the catalogue supplied by the Oeffner() hook, then walks its
 * port list to count and name the ports. The catalogue is searched as one joined text, and nested
 * separators are turned into pipes one level at a time so that DateiPipe can split each level.
 */
#include "app/objects/akports.h"

#include <vector>

#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/lists.h"

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("akports.cpp", {});

}  // namespace

String AK_Komponenten(int Modus, int, const String& NameArg, const String&) {
  String ergebnis;
  // A return inside the lambda leaves ergebnis empty, and that is the function's result.
  RunGuarded("Funktionen::AK_Komponenten()", [&] {
    if (NameArg.empty()) return;
    String name = StringReplace(NameArg, "Komp_", "", {rfReplaceAll});
    // Only the first underscore counts: "Komp_2HE_SW_24" becomes "2HE_SW_24", then "SW_24".
    const int unterstrich = Pos("_", name);
    if (unterstrich > 0) name = Copy(name, unterstrich + 1, name.size());
    name = Trim(name);
    TStrings* katalog = Oeffner().AKKatalog ? Oeffner().AKKatalog() : nullptr;
    const String text = katalog ? String(katalog->CommaText()) : String();
    // The closing pipe keeps "SW1" from matching "SW10".
    const String such = "~|" + name + "|";
    const int pos = Pos(such, text);
    if (kit::Debug())
      ShowMessage("Funktion::AK-Komponente\r\rBezeichnung: " + name + "\r\rSuche nach: >" + such +
                  "<  Position iPos: " + IntToStr(pos) + "\r\rAKs Daten zData:\r" + Copy(text, pos + 1, 100) +
                  "...\r\rPortdaten zPort:\r" + "...");
    if (pos == 0) return;
    const String daten = Copy(text, pos + 1, text.size());
    const String liste = StringReplace(Trim(DateiPipe(1, 20, daten, "")), "~~~", "|", {rfReplaceAll});
    int anzahl = 0;
    String ports;
    for (int i = 1; i <= 999; ++i) {
      const String feld = Trim(DateiPipe(1, i, liste, ""));
      // The first empty entry ends the list.
      if (feld.empty()) break;
      const String element = StringReplace(feld, "°", "|", {rfReplaceAll});
      if (kit::Debug() && i <= 2)
        ShowMessage("Funktion::AK_Komponenten\r\rTrage Portdaten in Stringliste ein: " + element);
      // A missing or non-numeric code becomes 0 and is skipped below.
      const int code = StrToIntDef(Trim(DateiPipe(1, 2, element, "")), 0);
      if (code != 11 && code != 12) continue;
      ++anzahl;
      const String id = DateiPipe(1, 7, element, "");
      ports += (Modus == 3 ? String(code == 11 ? "Port/" : "LWL/") : String()) + id + "|";
    }
    // A component found without ports gives "0" or "0|", unlike the empty result for an unknown
    // one.
    if (Modus == 1)
      ergebnis = IntToStr(anzahl);
    else if (Modus == 2 || Modus == 3)
      ergebnis = IntToStr(anzahl) + "|" + ports;
    if (Modus == 3 && kit::Debug()) ShowMessage("Funktionen::AK_Komponenten\r\rAK_Daten:\r\r" + ergebnis);
  });
  return ergebnis;
}
