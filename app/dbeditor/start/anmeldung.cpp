// The database editor's login dialog over the shared one.
#include "app/dbeditor/start/anmeldung.h"
#include "app/foundation/programwindow.h"

#include "app/dbeditor/hauptfenster.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* AOwner) : AnmeldeDialog(AOwner) {
  BreitAnordnen();
  frm4_lbl5->Color = clRed;
}

// The editor names the logged-in user with "=": "Benutzer = Admin (ID: 1)" (before the login its
// label reads "Benutzer: ...", as the user page sets it).
void TForm4::AngemeldetZeigen(const String& Beschriftung) {
  static const String kShared = "Benutzer: ";
  Hauptfenster()->frm1_lblBenutzer->Caption =
      Beschriftung.rfind(kShared, 0) == 0 ? "Benutzer = " + Beschriftung.substr(kShared.size()) : Beschriftung;
}

void TForm4::AnmeldungAbgebrochen() {
  // The end marker: the start stops, the main window closes.
  Hauptfenster()->frm1_MenuDatei_Beenden->Tag = 98;
  Hauptfenster()->Close();
}

void TForm4::DebugUmschalten() { Program()->oDebug = !Program()->oDebug; }

}  // namespace dbeditor
