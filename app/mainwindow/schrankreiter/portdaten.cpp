// The rack view's port data button: the port data of the current rack collected from the device
// list under the progress bar.
#include "app/objects/portdaten.h"
#include "app/foundation/fortschritt.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace racktab;

void SchrankReiter::frm1_btnS1_PortDatenClick(TObject*) {
  RunGuarded("TForm1::frm1_btnS1_PortDatenClick()", [&] {
    TForm1& f = F();
    const String rack = frm1_lblSchrank->Caption();
    frm1_chkS1_SchrankOpts->Visible = false;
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
