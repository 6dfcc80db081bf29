#pragma once
// Velorin_6's login and password dialog: the shared dialog (app/config/anmeldung/anmeldung.h) over this
// program's main window. A login that ends without success sets the Tag of
// Form1->frm1_MenuDatei_Beenden to 98 and closes the main window, which ends the program.
#include "app/config/anmeldung/anmeldung.h"

namespace velorin6 {

class TForm4 : public AnmeldeDialog {
 public:
  explicit TForm4(TComponent* AOwner) : AnmeldeDialog(AOwner) {}

 protected:
  void AngemeldetZeigen(const String& Beschriftung) override;
  void AnmeldungAbgebrochen() override;
  void DebugUmschalten() override;
};

extern TForm4* Form4;
}  // namespace velorin6
