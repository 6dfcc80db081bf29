// The main window as the host of the search and list dialog and of the template window.
#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// --- The search and list dialog ---

// --- The template window and its imports ---

int TForm1::Geraetefelder() { return frm1_grdGeraet ? frm1_grdGeraet->RowCount : 0; }

void TForm1::GeraetelisteNachImport(bool Komplett) {
  frm1_tabAuswahl->ActivePageIndex = 2;
  frm1_tabG_Geraete->ActivePageIndex = 0;
  if (Komplett) {
    if (frm1_cb1_Filter) frm1_cb1_Filter->Text = "";
    frm1_MenuBearbeitenG_KomplettAktClick(nullptr);
  } else {
    frm1_btn1_Aktuell->Tag = 99;
    frm1_btn1_AktuellClick(frm1_btn1_Aktuell);
  }
}
