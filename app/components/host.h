#pragma once
// What the active-component editor needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/components.cpp). Code of this area reaches it only
// through Komponentenhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class KomponentenHost {
 public:

 protected:
  ~KomponentenHost() = default;
};

inline KomponentenHost* Komponentenhost() { return ProgramAls<KomponentenHost>(); }
