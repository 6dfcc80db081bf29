// The main window as the rack windows' host: the device list's filter, the device tab's rack and its option
// list, the document display, the reload of the rack list and the tool bar.
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/mainwindow/tags.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

String TForm1::GeraetefilterTyp() {
  return Geraete && Geraete->frm1_cb1_FilterTyp ? String(Geraete->frm1_cb1_FilterTyp->Text()) : String();
}

String TForm1::GeraetefilterText() { return frm1_cb1_Filter ? String(frm1_cb1_Filter->Text()) : String(); }

bool TForm1::GeraeteSchrankGezeigt(String& Name) {
  if (frm1_tabAuswahl->ActivePageIndex != 2 || frm1_tabG_Geraete->ActivePageIndex != 2 || !Geraete ||
      !Geraete->frm1_cb3_Schrank)
    return false;
  Name = Geraete->frm1_cb3_Schrank->Text();
  return true;
}

void TForm1::SchranklisteNeuLaden() {
  frm1_tmrPrgStart->Tag = kStartSchrankliste;
  frm1_tmrPrgStartTimer(frm1_tmrPrgStart);
}

TRichEdit* TForm1::Anzeigedokument() { return ArbeitsRichEdit("frm1_rtf3_Anzeige"); }

void TForm1::SchrankoptionenZeigen() {
  if (TCheckListBox* l = Geraete->Schrankseite->frm1_chk3_SchrankOpts) {
    l->Tag = kTagStart;
    Geraete->Schrankseite->frm1_chk3_SchrankOptsClickCheck(l);
  }
  if (TCheckListBox* l = Schrankreiter->frm1_chkS1_SchrankOpts) {
    l->Tag = kTagStart;
    Schrankreiter->frm1_chkS1_SchrankOptsClickCheck(l);
  }
  if (TStringGrid* g = Geraete->Schrankseite->frm1_grd3_Schrank) g->Invalidate();
  if (TStringGrid* g = Schrankreiter->frm1_grdS1_Schrank) g->Invalidate();
}

TStringGrid* TForm1::Schrankliste() { return Schrankreiter->frm1_grdS5_SchrankListe; }

int TForm1::SchranklisteSortfeld() {
  return Schrankreiter->frm1_imgS5_Hilfe ? Schrankreiter->frm1_imgS5_Hilfe->Tag : 1;
}

bool TForm1::SchranklisteAbsteigend() {
  return Schrankreiter->frm1_lblS5_Sort && Schrankreiter->frm1_lblS5_Sort->Tag > 0;
}

TPopupMenu* TForm1::Schrankfunktionen() { return Schrankreiter->frm1_popSchrFunk; }

TRichEdit* TForm1::Schrankdokument() { return Schrankreiter->frm1_rtfPseudo; }

String TForm1::AktuellerSchrank() {
  return Schrankreiter->frm1_lblSchrank ? String(Schrankreiter->frm1_lblSchrank->Caption()) : String();
}

TStringGrid* TForm1::Schrankansicht() { return Schrankreiter->frm1_grdS1_Schrank; }

void TForm1::SchrankberichtZeigen(int Modus) {
  TMenuItem* m = Schrankreiter->frm1_MenuSchrank_Funktionen;
  if (!m) return;
  m->Tag = Modus;
  Schrankreiter->frm1_MenuSchrank_FktKurzFormClick(m);
}
