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
  // The number of device fields: the rows of the field grid of the device tab.
  virtual int Geraetefelder() = 0;
  // Reloads the device list after an import: `Komplett` empties the filter first and runs the
  // complete reload, otherwise the list's reload button runs without its own question. Both show
  // the device tab's list first.
  virtual void GeraetelisteNachImport(bool Komplett) = 0;

 protected:
  ~SuchHost() = default;
};

inline SuchHost* Suchhost() { return ProgramAls<SuchHost>(); }
