#pragma once
// What the reports and exports needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/reports.cpp). Code of this area reaches it only
// through Berichthost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

struct GeneralOptions;

class BerichtHost {
 public:
  // The main window's general options: the export, HTML and XML settings, column lists and titles
  // the exports read, and the export settings they write back.
  virtual GeneralOptions& Allgemeinoptionen() = 0;

 protected:
  ~BerichtHost() = default;
};

inline BerichtHost* Berichthost() { return ProgramAls<BerichtHost>(); }
