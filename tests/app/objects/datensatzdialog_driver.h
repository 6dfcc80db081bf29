#pragma once
// Drives the record dialog like a user: a caller opens it for a row of its list, the start timer
// loads the record, then the steps run while it is open; it is closed with "Beenden" when the
// steps left it open.
#include <functional>

#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"

inline void DatensatzOeffnen(int typ, int zeile, int tag, std::function<void(velorin6::TForm2&)> schritte) {
  Headless()->SetModalDriver("Form2", [schritte](TCustomForm* f) {
    auto& d = *static_cast<velorin6::TForm2*>(f);
    Headless()->AdvanceClock(250);
    schritte(d);
    if (d.Visible) Headless()->Click(d.frm2_btnBeenden);
  });
  DatensatzdialogZeigen(tag, typ, IntToStr(zeile));
  Headless()->ClearModalDriver("Form2");
}

// Clicks the value cell of row r and waits for the input panel.
inline void WertWaehlen(velorin6::TForm2& d, int r) {
  d.frm2_grdDaten->TopRow = 0;
  d.frm2_grdDaten->LeftCol = 0;
  const TRect z = d.frm2_grdDaten->CellRect(1, r);
  Headless()->Click(d.frm2_grdDaten, z.Left + 5, z.Top + 5);
  Headless()->AdvanceClock(250);
}

// Changes the value of row r through the input panel: types over the selected value, then Enter.
inline void WertAendern(velorin6::TForm2& d, int r, const String& wert) {
  WertWaehlen(d, r);
  Headless()->Type(d.frm2_cbP_Eingabe, wert);
  Headless()->PressKey(d.frm2_cbP_Eingabe, VK_RETURN);
}
