// Velorin_6's login dialog TForm4: what the shared dialog needs of the main window.
#include "app/mainwindow/anmeldung.h"

#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/tags.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

TForm4* velorin6::Form4 = nullptr;

void TForm4::AngemeldetZeigen(const String& Beschriftung) {
  Form1->frm1_lblBenutzer->Caption = Beschriftung;
  // The information box is rebuilt as on a middle click.
  if (Form1->frm1_rtfInfoKunde->OnMouseDown)
    Form1->frm1_rtfInfoKunde->OnMouseDown(Form1->frm1_rtfInfoKunde, mbMiddle, {}, 0, 0);
}

void TForm4::AnmeldungAbgebrochen() {
  Form1->frm1_MenuDatei_Beenden->Tag = kTagLoginAbgebrochen;
  Form1->Close();
}

void TForm4::DebugUmschalten() { Form1->frm1_MenuZusatz_DebugClick(nullptr); }
