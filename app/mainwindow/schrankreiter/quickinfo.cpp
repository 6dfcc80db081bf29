// The quick info of the rack tab's rack view: the shared display of every rack grid
// (app/objects/quickinfo.h) in the tab's own panel, by the option oQuickinfo.
#include "app/objects/quickinfo.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"

using namespace racktab;

namespace {

// The pointer lies over the control.
bool UnterZeiger(const TControl* c) {
  const TPoint p = c->ScreenToClient(Mouse->CursorPos);
  return p.x >= 0 && p.y >= 0 && p.x < c->Width && p.y < c->Height;
}

}  // namespace

void SchrankReiter::frm1_grdS1_SchrankMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  RunGuarded("TForm1::frm1_grdS1_SchrankMouseMove()", [&] {
    QuickinfoAnzeige a;
    a.Panel = frm1_panS1_SchrInfo;
    a.Text = frm1_rtfS1_SchrInfo;
    a.Mass = frm1_cbS1_SchrCanvas;
    a.An = F().oQuickinfo && a.Panel && a.Text && a.Mass;
    QuickinfoZeigen(dynamic_cast<TStringGrid*>(Sender), a, X, Y);
  });
}

void SchrankReiter::frm1_grdS1_SchrankMouseLeave(TObject*) {
  RunGuarded("TForm1::frm1_grdS1_SchrankMouseLeave()", [&] {
    if (!frm1_panS1_SchrInfo->Visible) return;
    if (UnterZeiger(frm1_grdS1_Schrank) || UnterZeiger(frm1_panS1_SchrInfo)) return;
    frm1_panS1_SchrInfo->Visible = false;
  });
}
