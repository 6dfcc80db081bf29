#pragma once
// What the reports and exports needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/reports.cpp). Code of this area reaches it only
// through Berichthost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class BerichtHost {
 public:

 protected:
  ~BerichtHost() = default;
};

inline BerichtHost* Berichthost() { return ProgramAls<BerichtHost>(); }
