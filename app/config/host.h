#pragma once
// What the configuration dialog's pages need of the program's main window beyond the program
// window. Each program's own dialog (its TForm3, derived from KonfigDialog) implements it; code of this
// area outside the dialog reaches it through Konfighost(), which is nullptr while no dialog exists.
#include "app/config/einstellungsfeld.h"
#include "app/foundation/programwindow.h"

struct GeneralOptions;

class KonfigHost {
 public:
  // The program's general options: the column orders of the lists (zTabInd...), the order columns
  // of the type and status tables, the rack colour.
  virtual GeneralOptions& Konfigoptionen() = 0;
  // The program's field behind a kunde.ini key; false when the program keeps no such key.
  virtual bool EinstellungsFeldSuchen(const String& Sektion, const String& Schluessel, EinstellungsFeld& Feld) = 0;
  // The maximum number of history entries (shown on the device page after an option change).
  virtual int HistorieMax() = 0;
  // The colour lists of the device types and the states, each entry followed by ",".
  virtual String& Typliste() = 0;
  virtual String& Statusliste() = 0;
  // Lays out the head of the main window again below the tool bar (its position is an option).
  virtual void KopfbereichAnordnen() = 0;
  // Rebuilds the main window's information boxes of the folders and of the user and customer.
  virtual void PfadInfoNeu() = 0;
  virtual void KundenInfoNeu() = 0;
  // The main window's label of the logged-in user.
  virtual void BenutzerBeschriften(const String& Text) = 0;
  // The login asked again (the user is no longer in the user list); false when it was cancelled.
  virtual bool NeuAnmelden() = 0;
  // Shows the main window's page with list Liste of the tables page (0 device list, 1 orders,
  // 2 accessories, 3 rack list, 4 tenant list; others leave the window as it is).
  virtual void ListeZeigen(int Liste) = 0;

 protected:
  ~KonfigHost() = default;
};

// The host of the existing configuration dialog; nullptr while there is none.
KonfigHost* Konfighost();
