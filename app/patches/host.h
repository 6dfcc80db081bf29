#pragma once
// What the patch dialog needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/patches.cpp). Code of this area reaches it only
// through Patchhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class PatchHost {
 public:

 protected:
  ~PatchHost() = default;
};

inline PatchHost* Patchhost() { return ProgramAls<PatchHost>(); }
