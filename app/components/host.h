#pragma once
// What the active-component editor needs of the program's main window beyond the program window:
// Velorin_6's main window implements it in its own class body. Code of this area reaches it only
// through Komponentenhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

struct RackOptions;

class KomponentenHost {
 public:
  // The rack drawing options the editor shares with the main window while it is open: the port
  // numbers (oNummern) and the component drawing of the rack previews (oSAKomp).
  virtual RackOptions& AKZeichenoptionen() = 0;
  // The main window's column list of ak_komponenten (its first field is the catalogue's sort column).
  virtual String AKSpaltenliste() = 0;
  // A component is stored without the question before (the user's choice in the main window).
  virtual bool AKOhneNachfrage() = 0;

 protected:
  ~KomponentenHost() = default;
};

inline KomponentenHost* Komponentenhost() { return ProgramAls<KomponentenHost>(); }
