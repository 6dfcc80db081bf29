#include "app/objects/portdaten.h"

#include <map>

#include "app/foundation/pipe.h"
#include "app/objects/typfarben.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace {
// Field n of a pipe record, trimmed.
String PortFeld(const String& rec, int n) { return DateiPipe(1, n, rec, "!!"); }
}  // namespace

String PortDatenSammeln(const String& rack, const TStringGrid* geraete, int alle,
                        const std::function<void(int)>& schritt) {
  String ergebnis = "|";
  const String suche = rack + ":";
  std::map<String, String> farben;  // type -> background colour, looked up once per type
  const int n = geraete->RowCount - 1;
  for (int r = 1; r <= n; ++r) {
    if (schritt && alle > 0 && r % alle == 0) schritt(r);
    const String& rec = geraete->Cells[0][r];
    // One substring test over the whole record first; only devices that pass are split.
    if (rec.find(suche) == String::npos) continue;
    const String name = PortFeld(rec, 1), typ = PortFeld(rec, 2);
    const String eintraege =
        "|" + PortFeld(rec, 9) + "|" + StringReplace(PortFeld(rec, 8), ",", "|", rfReplaceAll) + "|";
    if (eintraege.find(suche) == String::npos) continue;
    auto it = farben.find(typ);
    if (it == farben.end()) it = farben.emplace(typ, PortFeld(FarbeErmitteln(1, 0, typ), 1)).first;
    for (int k = 1; k <= 25; ++k) {
      const String e = PortFeld(eintraege, k);
      if (e.empty()) continue;
      if (e.substr(0, e.find(':')) == rack && e.find(':') != String::npos)
        ergebnis += e + "," + it->second + "," + name + "|";
    }
  }
  return ergebnis;
}
