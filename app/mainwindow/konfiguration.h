#pragma once
// Velorin_6's configuration dialog: the shared dialog (app/config/konfig/konfig.h) over this program's
// main window. Created once at program start in its place among the forms.
#include "app/config/konfig/konfig.h"

namespace velorin6 {

class TForm3 : public KonfigDialog {
 public:
  explicit TForm3(TComponent* AOwner) : KonfigDialog(AOwner) {}

  // --- Host: what the pages need of the main window ---
  GeneralOptions& Konfigoptionen() override;
  bool EinstellungsFeldSuchen(const String& Sektion, const String& Schluessel, EinstellungsFeld& Feld) override;
  int HistorieMax() override;
  String& Typliste() override;
  String& Statusliste() override;
  void KopfbereichAnordnen() override;
  void PfadInfoNeu() override;
  void KundenInfoNeu() override;
  void BenutzerBeschriften(const String& Text) override;
  bool NeuAnmelden() override;
  void ListeZeigen(int Liste) override;
};

extern TForm3* Form3;
}  // namespace velorin6

// Shows the configuration dialog modally for the caller `Aufrufer` on page `Seite`; passed over
// while the dialog does not exist.
void KonfigurationZeigen(int Aufrufer, int Seite);
// Enters the configuration dialog's opener in the program's opener table (Oeffner()).
void KonfigOeffnerEintragen();
