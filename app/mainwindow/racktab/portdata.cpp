/*
 * Collects the entries that place devices in one rack and shows them as a single text on the rack
 * tab. The click handler hands the rack name and the device grid to PortDatenSammeln, which scans
 * the records and reports progress through a callback.
 */
#include "app/mainwindow/racktab/portdata.h"

#include <map>

#include "app/foundation/progress.h"
#include "app/mainwindow/racktab/racktab_intern.h"
#include "app/objects/colours.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace racktab;

// For rack A1 an entry A1:5 adds "A1:5,colour,name|" to the result; without a hit the result is
// just "|".
String PortDatenSammeln(const String& rack, const TStringGrid* geraete, int alle,
                        const std::function<void(int)>& schritt) {
  String ergebnis = "|";
  const String suche = rack + ":";
  std::map<String, String> farben;  // type -> background colour, looked up once per type
  const int n = geraete->RowCount - 1;
  for (int r = 1; r <= n; ++r) {
    // Testing `alle` before the modulo lets 0 switch the progress calls off instead of dividing by
    // zero.
    if (schritt && alle > 0 && r % alle == 0) schritt(r);
    const String& rec = geraete->Cells[0][r];
    // One substring test over the whole record first; only devices that pass are split.
    if (rec.find(suche) == String::npos) continue;
    const String name = Feld(rec, 1), typ = Feld(rec, 2);
    const String eintraege = "|" + Feld(rec, 9) + "|" + StringReplace(Feld(rec, 8), ",", "|", rfReplaceAll) + "|";
    if (eintraege.find(suche) == String::npos) continue;
    auto it = farben.find(typ);
    if (it == farben.end()) it = farben.emplace(typ, Feld(FarbeErmitteln(1, 0, typ), 1)).first;
    for (int k = 1; k <= 25; ++k) {
      const String e = Feld(eintraege, k);
      if (e.empty()) continue;
      // The substring tests also let BA1:5 through for rack A1; comparing the part before the
      // first colon drops it. An entry without a colon would be compared whole, hence the second
      // test.
      if (e.substr(0, e.find(':')) == rack && e.find(':') != String::npos)
        ergebnis += e + "," + it->second + "," + name + "|";
    }
  }
  return ergebnis;
}

void SchrankReiter::frm1_btnS1_PortDatenClick(TObject*) {
  RunGuarded("TForm1::frm1_btnS1_PortDatenClick()", [&] {
    TForm1& f = F();
    const String rack = frm1_lblSchrank->Caption();
    frm1_chkS1_SchrankOpts->Visible = false;
    // Disabled before messages are processed, so that a second click cannot start a nested run.
    frm1_btnS1_PortDaten->Enabled = false;
    TStringGrid* liste = f.frm1_grd1_GListe;
    const int n = liste->RowCount - 1;
    BalkenAnzeige(0, n, 5, "Portdaten werden ermittelt");
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const String text = PortDatenSammeln(rack, liste, std::max(1, f.iBalkenSchritt), [](int r) {
      BalkenAnzeige(1, r, 0, "");
      Application->ProcessMessages();
    });
    BalkenAnzeige(2, 0, 0, "");
    frm1_lblS1_PortDaten->Caption = text;
    if (f.oDebug) ShowMessage("Alle Portdaten zGerS für den Schrank >" + rack + "<:\r\r" + text);
    frm1_btnS1_PortDaten->Enabled = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    Application->ProcessMessages();
  });
}
