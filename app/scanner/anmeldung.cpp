#include "app/scanner/anmeldung.h"

#include "app/scanner/hauptfenster.h"

namespace scanner {

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* AOwner) : AnmeldeDialog(AOwner) {
  // 452 x 148: each label beside its field, the buttons below them.
  ClientWidth = 452;
  ClientHeight = 148;
  const struct {
    TLabel* label;
    TEdit* feld;
    int top;
  } zeilen[] = {{frm4_lbl1, frm4_edName, 30}, {frm4_lbl2, frm4_edPasswort1, 56}, {frm4_lbl3, frm4_edPasswort2, 82}};
  for (const auto& z : zeilen) {
    z.label->SetBounds(16, z.top + 4, 160, 13);
    z.feld->SetBounds(180, z.top, 256, 21);
  }
  frm4_btnOK->SetBounds(222, 114, 105, 25);
  frm4_btnBeenden->SetBounds(331, 114, 105, 25);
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
  Hauptfenster()->frm1_lblBenutzer->Caption = Beschriftung;
  Hauptfenster()->frm1_rtfInfoKundeMouseDown(Hauptfenster()->frm1_rtfInfoKunde, mbMiddle, {}, 0, 0);
}

void TForm4::AnmeldungAbgebrochen() {
  ProgrammEndet = true;
  // The exit command without its question: Tag 98.
  Hauptfenster()->frm1_menuDatei_Beenden->Tag = 98;
  Hauptfenster()->frm1_menuDatei_BeendenClick(Hauptfenster()->frm1_menuDatei_Beenden);
}

void TForm4::DebugUmschalten() { Hauptfenster()->frm1_menuZusatz_AdminDebugClick(this); }

}  // namespace scanner
