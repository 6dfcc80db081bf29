#pragma once
// The database editor's login and password dialog "Passwortabfrage" (TForm4): the shared dialog
// over the editor's main window. A login left without success at the start ends the editor.
#include "app/config/anmeldung/anmeldung.h"

namespace dbeditor {

class TForm4 : public AnmeldeDialog {
 public:
  explicit TForm4(TComponent* AOwner);

 protected:
  void AngemeldetZeigen(const String& Beschriftung) override;
  void AnmeldungAbgebrochen() override;
  void DebugUmschalten() override;
};

extern TForm4* Form4;

}  // namespace dbeditor
