// The database editor's login dialog over the shared one.
#include "app/foundation/programwindow.h"
#include "app/dbeditor/start/anmeldung.h"

#include "app/dbeditor/hauptfenster.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* AOwner) : AnmeldeDialog(AOwner) {
  // Each label beside its field, the buttons below them.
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
  frm4_lbl5->Color = clRed;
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
