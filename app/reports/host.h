#pragma once
// What the reports and exports need of the program's main window beyond the program window: the main
// windows of Velorin_6 (app/mainwindow/hosts/reports.cpp), of the scanner and of the database editor
// (app/scanner/hauptfenster.h, app/dbeditor/hauptfenster.h) implement it. Code of this area reaches it only
// through Berichthost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

struct GeneralOptions;
class TStringGrid;

class BerichtHost {
 public:
  // The main window's general options: the export, HTML and XML settings, column lists and titles
  // the exports read, and the export settings they write back.
  virtual GeneralOptions& Allgemeinoptionen() = 0;
  // The user right an export needs.
  virtual int ExportRecht() { return 56; }
  // Whether the export of a grid of row records with more than 55 columns writes "0" into fields
  // 56 to 60 (the device list's internal fields).
  virtual bool NullFelderExport(TStringGrid* Grid) {
    (void)Grid;
    return true;
  }

 protected:
  ~BerichtHost() = default;
};

inline BerichtHost* Berichthost() { return ProgramAls<BerichtHost>(); }
