#pragma once
// What the search and list dialog and the template window need of the program's main window beyond
// the program window: the main window of Velorin_6 implements it (app/mainwindow/hosts/search.cpp).
// Code of this area reaches it only through Suchhost(), which is nullptr in a program whose window
// does not offer it.
#include "app/foundation/programwindow.h"

class SuchHost {
 public:
  // --- The search and list dialog ---

  // --- The template window and its imports ---

 protected:
  ~SuchHost() = default;
};

inline SuchHost* Suchhost() { return ProgramAls<SuchHost>(); }
