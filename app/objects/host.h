#pragma once
// What the object list, the record dialog and the rack drawing needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/objects.cpp). Code of this area reaches it only
// through Objekthost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class ObjekteHost {
 public:

 protected:
  ~ObjekteHost() = default;
};

inline ObjekteHost* Objekthost() { return ProgramAls<ObjekteHost>(); }
