#pragma once
// The scanner's login and password dialog "Passwortabfrage" (TForm4): the shared dialog over the
// scanner's main window. A login left without success ends the scanner.
#include "app/config/anmeldung/anmeldung.h"

namespace scanner {

class TForm4 : public AnmeldeDialog {
 public:
  explicit TForm4(TComponent* AOwner);

  // Set once a login was left without success: the main window is closing.
  bool ProgrammEndet = false;

 protected:
  void AngemeldetZeigen(const String& Beschriftung) override;
  void AnmeldungAbgebrochen() override;
  void DebugUmschalten() override;
};

extern TForm4* Form4;

}  // namespace scanner
