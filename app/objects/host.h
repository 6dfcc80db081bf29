#pragma once
// What the object list, the record dialog and the rack drawing needs of the program's main window beyond the program
// window: the main window of Velorin_6 implements it (app/mainwindow/hosts/objects.cpp). Code of this area reaches it
// only through Objekthost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

struct DeviceListOptions;
struct GeneralOptions;
struct GeraeteAnzeige;
struct RackOptions;
class TStringGrid;

class ObjekteHost {
 public:
  // The device tab's record display, lock display and detail pages, which this area fills.
  virtual GeraeteAnzeige& Geraeteanzeige() = 0;
  // The main window's option groups (app/objects/state).
  virtual GeneralOptions& Allgemeinoptionen() = 0;
  virtual DeviceListOptions& Geraetelistenoptionen() = 0;
  virtual RackOptions& Schrankoptionen() = 0;
  // The device list (one record per row in column 0).
  virtual TStringGrid* Geraeteliste() = 0;
  // The text of the device list's filter box ("" without one).
  virtual String Geraetefilter() = 0;
  // The device tab is shown on its racks page.
  virtual bool GeraeteSchrankseiteAktiv() = 0;
  // Shows the device tab on its list page.
  virtual void GeraetelisteAufschlagen() = 0;
  // Hides the field editor's edit panel (the record was written or deleted).
  virtual void FeldeingabeVerbergen() = 0;

 protected:
  ~ObjekteHost() = default;
};

inline ObjekteHost* Objekthost() { return ProgramAls<ObjekteHost>(); }
