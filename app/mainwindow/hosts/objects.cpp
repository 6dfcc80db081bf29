// The main window as the host of the object functions: the device tab's controls they fill, the
// option groups and the few commands of the window they run.
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

GeraeteAnzeige& TForm1::Geraeteanzeige() { return *Geraete; }
DeviceListOptions& TForm1::Geraetelistenoptionen() { return *this; }
RackOptions& TForm1::Schrankoptionen() { return *this; }
TStringGrid* TForm1::Geraeteliste() { return frm1_grd1_GListe; }

String TForm1::Geraetefilter() { return frm1_cb1_Filter ? String(frm1_cb1_Filter->Text) : String(); }

bool TForm1::GeraeteSchrankseiteAktiv() {
  return frm1_tabAuswahl && frm1_tabAuswahl->ActivePage == frm1_tabGeraete && frm1_tabG_Geraete &&
         frm1_tabG_Geraete->ActivePageIndex == 2;
}

void TForm1::GeraetelisteAufschlagen() {
  frm1_tabAuswahl->ActivePageIndex = 2;
  frm1_tabG_Geraete->ActivePageIndex = 0;
}

void TForm1::FeldeingabeVerbergen() { frm1_panFelder->Visible = false; }

void TForm1::RepaintToolBar() {
  if (frm1_ToolBar1) frm1_ToolBar1->Repaint();
}
