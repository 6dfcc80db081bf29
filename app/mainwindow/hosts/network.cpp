// The main window as the host of the network views.
#include "app/mainwindow/mainform.h"
#include "app/foundation/byname.h"
#include "app/mainwindow/commands.h"
#include "app/mainwindow/racktab/racktab.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

TStringGrid* TForm1::NetzSchrankliste() { return Schrankreiter.frm1_grdS5_SchrankListe; }
String TForm1::NetzGeraetesatz() { return frm1_grdGeraet->Cells[1][0]; }
TStringGrid* TForm1::NetzGeraeteliste() { return frm1_grd1_GListe; }

void TForm1::NetzClientenZeigen(int Anzahl, const String& Text, bool Fenstertitel) {
  if (auto* clienten = Element<TMenuItem>(this, "frm1_MenuZusatz_Clienten")) clienten->Tag = Anzahl;
  frm1_stbStatus->Panels->Items[4]->Text = Text + IntToStr(Anzahl);
  frm1_stbStatus->Repaint();
  if (Fenstertitel && oDebug) Caption = "Anzahl Clienten: " + IntToStr(Anzahl);
}

void TForm1::NetzThreadTimer(bool An) { frm1_tmrThreadC->Enabled = An; }

String TForm1::NetzUpdateliste() { return frm1_panUpdate->Hint; }

void TForm1::NetzUpdatelisteSetzen(const String& Liste, bool Zeigen) {
  frm1_panUpdate->Hint = Liste;
  frm1_panUpdate->Visible = Zeigen;
}

void TForm1::NetzInfotafel(const String& Text) {
  frm1_panInfoTafel->Caption = Text.empty() ? String() : String("Autom. Update - Bitte warten...");
  frm1_panInfoTafel->Visible = !Text.empty();
  frm1_lblInfoText->Caption = Text;
  frm1_panInfoTafel->Repaint();
}

void TForm1::NetzKundeninfoNeu() { frm1_rtfInfoKundeMouseDown(frm1_rtfInfoKunde, mbMiddle, TShiftState(), 0, 0); }

String TForm1::NetzGeraetename() { return Geraetereiter().frm1_lblGeraet->Caption; }

void TForm1::NetzOptionenAllgemein() { BefehlAusfuehren(*this, "frm1_MenuKonfig_OptAllgemein"); }
