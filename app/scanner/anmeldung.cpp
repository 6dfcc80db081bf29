#include "app/scanner/anmeldung.h"

#include "app/scanner/hauptfenster.h"

namespace scanner {

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* AOwner) : AnmeldeDialog(AOwner) {
  frm4_btnOK->Enabled = false;
  for (TEdit* e : {frm4_edName, frm4_edPasswort1, frm4_edPasswort2})
    e->OnChange = [this](TObject* s) { EingabenPruefen(s); };
}

void TForm4::EingabenPruefen(TObject*) {
  const bool name = !frm4_edName->Text().empty();
  frm4_edPasswort1->Enabled = name;
  frm4_btnOK->Enabled = name && frm4_edPasswort1->Text().size() > 3;
}

void TForm4::AngemeldetZeigen(const String& Beschriftung) {
  Form1->frm1_lblBenutzer->Caption = Beschriftung;
  Form1->frm1_rtfInfoKundeMouseDown(Form1->frm1_rtfInfoKunde, mbMiddle, {}, 0, 0);
}

void TForm4::AnmeldungAbgebrochen() {
  ProgrammEndet = true;
  // The exit command without its question: Tag 98.
  Form1->frm1_menuDatei_Beenden->Tag = 98;
  Form1->frm1_menuDatei_BeendenClick(Form1->frm1_menuDatei_Beenden);
}

void TForm4::DebugUmschalten() { Form1->frm1_menuZusatz_AdminDebugClick(this); }

}  // namespace scanner
