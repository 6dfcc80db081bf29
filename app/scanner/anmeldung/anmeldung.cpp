#include "app/scanner/anmeldung/anmeldung.h"

#include "app/scanner/hauptfenster.h"

namespace scanner {

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* AOwner) : AnmeldeDialog(AOwner) { BreitAnordnen(); }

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
