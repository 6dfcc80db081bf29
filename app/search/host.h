#pragma once
// What the search and list dialog and the template window need of the program's main window beyond
// the program window: the main window of Velorin_6 implements it (app/mainwindow/hosts/search.cpp).
// Code of this area reaches it only through Suchhost(), which is nullptr in a program whose window
// does not offer it.
#include "app/foundation/programwindow.h"
#include "platform/vcl/forms/controls.h"

struct GeneralOptions;
class TCanvas;
class TLabel;
class TStringGrid;

class SuchHost {
 public:
  // --- The search and list dialog ---
  // The main window's option group: the device list's column titles (zTGeraete) and the export
  // option oExHTML_Alle, which the dialog's table options show and set.
  virtual GeneralOptions& Allgemeinoptionen() = 0;
  // The grids the dialog lists and searches (one row record per row in column 0, titles in row 0):
  // the device list, the rack list, the devices of the device tab's rack page and its accessory
  // links; the field grid of the current device (one row per device field, titles in cell (0, 0)).
  virtual TStringGrid* Geraeteliste() = 0;
  virtual TStringGrid* SuchSchrankliste() = 0;
  virtual TStringGrid* SuchSchrankgeraete() = 0;
  virtual TStringGrid* SuchZubehoerlinks() = 0;
  virtual TStringGrid* SuchGeraetefelder() = 0;
  // The device labels of the remarks page (`Seite` 5) and of the accessories page (7).
  virtual TLabel* SuchGeraetezuordnung(int Seite) = 0;
  // Shows the tab and page that hold the hand-over's target grid of list mode `Listenmodus` (rack
  // list, the rack page's devices, the accessories, else the device list) and returns that grid.
  virtual TStringGrid* SuchZielZeigen(int Listenmodus) = 0;
  // The main window's field settings (right-click on a column title).
  virtual void SuchFeldeinstellungen() = 0;

  // --- The template window and its imports ---
  // The number of device fields: the rows of the field grid of the device tab.
  virtual int Geraetefelder() = 0;
  // Reloads the device list after an import: `Komplett` empties the filter first and runs the
  // complete reload, otherwise the list's reload button runs without its own question. Both show
  // the device tab's list first.
  virtual void GeraetelisteNachImport(bool Komplett) = 0;

  // --- The system check ---
  // The tenant the main window shows (its tenant label), named in the check's report.
  virtual String SuchMandant() = 0;
  // Draws an item of the check window's level menu with the main window's menu painter.
  virtual void PruefMenueMalen(TObject* Sender, TCanvas* Canvas, const TRect& Rect, TOwnerDrawState State) = 0;

 protected:
  ~SuchHost() = default;
};

inline SuchHost* Suchhost() { return ProgramAls<SuchHost>(); }
