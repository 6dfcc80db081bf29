#pragma once
// What the rack editor needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/racks.cpp). Code of this area reaches it only
// through Schrankhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class SchrankHost {
 public:

 protected:
  ~SchrankHost() = default;
};

inline SchrankHost* Schrankhost() { return ProgramAls<SchrankHost>(); }
