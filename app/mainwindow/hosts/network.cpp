// The main window as the host of the network views.
#include "app/mainwindow/mainform.h"
#include "app/mainwindow/racktab/racktab.h"
#include "app/foundation/byname.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {
// The names the network views' host reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("hosts/network.cpp", {
    Named<TMenuItem>("Form1", "frm1_MenuNetze_Geraeteverfolgung"),
    Named<TToolButton>("Form1", "frm1_symNetz"),
});
}  // namespace

TStringGrid* TForm1::NetzSchrankliste() { return Schrankreiter.frm1_grdS5_SchrankListe; }
String TForm1::NetzGeraetesatz() { return frm1_grdGeraet->Cells[1][0]; }
TStringGrid* TForm1::NetzGeraeteliste() { return frm1_grd1_GListe; }

TPopupMenu* TForm1::NetzSchrankfunktionen() { return Schrankreiter.frm1_popSchrFunk; }

// The trace menu command reads Tag 1 after the dialog has closed and opens the rack editor.
void TForm1::NetzSchrankeditorNachVerfolgung() {
  if (auto* item = Element<TMenuItem>(this, "frm1_MenuNetze_Geraeteverfolgung")) item->Tag = 1;
}

void TForm1::NetzSchrankeditorAnforderungVerwerfen() {
  if (auto* netz = Element<TToolButton>(this, "frm1_symNetz")) netz->Tag = 0;
}
