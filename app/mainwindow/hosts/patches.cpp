// The main window as the host of the patch dialog, the range functions and the device history.
#include "app/foundation/byname.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("hosts/patches.cpp", {Named<TComponent>("Form1", "frm1_MenuHilfe_Struktur")});

}  // namespace

TStringGrid* TForm1::PatchGeraeteliste() { return frm1_grd1_GListe; }
const DeviceListOptions& TForm1::PatchListenoptionen() { return *this; }
RackOptions& TForm1::PatchSchrankoptionen() { return *this; }
String TForm1::PatchFeldtitel() { return zTGeraete; }

String TForm1::PatchGeraetesatz() { return Geraete->frm1_grdGeraet->Cells[1][0]; }
String TForm1::PatchGeraetename() { return Geraete->frm1_lblGeraet->Caption(); }
TStrings* TForm1::PatchHistorie() { return Geraete->frm1_mem8_Historie->Lines; }

void TForm1::PatchSatzVorlegen(const String& satz, const String& name) {
  frm1_panFelder->Visible = true;
  Geraete->frm1_grdGeraet->Cells[1][0] = satz;
  Geraete->frm1_grdGeraet->FixedColor = clLime;
  Geraete->frm1_lblGeraet->Caption = name;
  Geraete->frm1_grdGeraet->Repaint();
}

String TForm1::PatchEingabetext() { return Geraete->frm1_cbBereiche->Text(); }

void TForm1::PatchEingabeUebernehmen(const String& text) {
  Geraete->frm1_cbBereiche->Text = text;
  Geraete->frm1_imgCBOKClick(nullptr);
}

void TForm1::PatchEingabeSchliessen() {
  if (!Geraete->frm1_panEingabe->Visible) return;
  Geraete->frm1_imgCBKreuz->Tag = 99;
  Geraete->frm1_imgCBKreuzClick(nullptr);
}

void TForm1::PatchListeZeigen() {
  frm1_tabAuswahl->ActivePageIndex = 2;
  frm1_tabG_Geraete->ActivePageIndex = 0;
}

void TForm1::PatchListeNeuLaden() { Geraete->frm1_MenuBearbeitenG_KomplettAktClick(nullptr); }
void TForm1::PatchStrukturZeigen() { BefehlAusfuehren(*this, "frm1_MenuHilfe_Struktur"); }

TCustomForm* TForm1::PatchAssistent() { return Form35; }
