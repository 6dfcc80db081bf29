// The main window as the host of the network views.
#include "app/mainwindow/mainform.h"
#include "app/mainwindow/racktab/racktab.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

TStringGrid* TForm1::NetzSchrankliste() { return Schrankreiter.frm1_grdS5_SchrankListe; }
String TForm1::NetzGeraetesatz() { return frm1_grdGeraet->Cells[1][0]; }
TStringGrid* TForm1::NetzGeraeteliste() { return frm1_grd1_GListe; }
