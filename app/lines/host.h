#pragma once
// What the line editor needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/lines.cpp). Code of this area reaches it only
// through Leitungshost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class LeitungHost {
 public:

 protected:
  ~LeitungHost() = default;
};

inline LeitungHost* Leitungshost() { return ProgramAls<LeitungHost>(); }
