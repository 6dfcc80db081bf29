#include "app/scanner/anmeldung/anmeldung.h"

#include "app/scanner/hauptfenster.h"
#include "app/scanner/informationen/informationsreiter.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace scanner {

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* AOwner) : AnmeldeDialog(AOwner) { BreitAnordnen(); }

void TForm4::AngemeldetZeigen(const String& Beschriftung) {
  Hauptfenster()->frm1_lblBenutzer->Caption = Beschriftung;
  Hauptfenster()->zInformationen->frm1_rtfInfoKundeMouseDown(mbMiddle);
}

void TForm4::AnmeldungAbgebrochen() {
  ProgrammEndet = true;
  // The exit command without its question: Tag 98.
  Hauptfenster()->frm1_menuDatei_Beenden->Tag = 98;
  Hauptfenster()->frm1_menuDatei_BeendenClick(Hauptfenster()->frm1_menuDatei_Beenden);
}

void TForm4::DebugUmschalten() { Hauptfenster()->frm1_menuZusatz_AdminDebugClick(this); }

}  // namespace scanner
