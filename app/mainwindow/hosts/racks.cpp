// The main window as the rack windows' host: the device list's filter, the device tab's rack and its option
// list, the document display, the reload of the rack list and the tool bar.
#include "app/mainwindow/devicetab/rackpage.h"
#include "app/mainwindow/mainform.h"
#include "app/mainwindow/tags.h"
#include "app/reports/programlink.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

String TForm1::GeraetefilterTyp() { return frm1_cb1_FilterTyp ? String(frm1_cb1_FilterTyp->Text()) : String(); }

String TForm1::GeraetefilterText() { return frm1_cb1_Filter ? String(frm1_cb1_Filter->Text()) : String(); }

bool TForm1::GeraeteSchrankGezeigt(String& Name) {
  if (frm1_tabAuswahl->ActivePageIndex != 2 || frm1_tabG_Geraete->ActivePageIndex != 2 || !frm1_cb3_Schrank)
    return false;
  Name = frm1_cb3_Schrank->Text();
  return true;
}

void TForm1::SchranklisteNeuLaden() {
  frm1_tmrPrgStart->Tag = kStartSchrankliste;
  frm1_tmrPrgStartTimer(frm1_tmrPrgStart);
}


TRichEdit* TForm1::Anzeigedokument() { return ArbeitsRichEdit("frm1_rtf3_Anzeige"); }

void TForm1::SchrankoptionenZeigen() {
  TCheckListBox* l = Geraeteschrank.frm1_chk3_SchrankOpts;
  if (!l) return;
  l->Tag = 99;
  Geraeteschrank.frm1_chk3_SchrankOptsClickCheck(l);
}
