#pragma once
// What the network views need of the program's main window beyond the program window: the main
// window of Velorin_6 implements it (app/mainwindow/hosts/network.cpp). Code of this area reaches it
// only through Netzhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class NetzHost {
 public:
 protected:
  ~NetzHost() = default;
};

inline NetzHost* Netzhost() { return ProgramAls<NetzHost>(); }
