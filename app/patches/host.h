#pragma once
// What the patch dialog needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/patches.cpp). Code of this area reaches it only
// through Patchhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class TCustomForm;
class TPopupMenu;
class TStringGrid;
class TStrings;
struct DeviceListOptions;
struct RackOptions;

class PatchHost {
 public:
  // The device list of the main window: one device record per row in column 0, a hidden row 0
  // pixels high.
  virtual TStringGrid* PatchGeraeteliste() = 0;
  // The main window's options of the device list (grey rows, frames, type colours) and of the rack
  // drawing (the rack view sets the panel height, numbers and components for one drawing).
  virtual const DeviceListOptions& PatchListenoptionen() = 0;
  virtual RackOptions& PatchSchrankoptionen() = 0;
  // The field titles of the device table, "|<field 1>|<field 2>|...".
  virtual String PatchFeldtitel() = 0;

  // The current device of the device tab: its record in the field grid and its name over it.
  virtual String PatchGeraetesatz() = 0;
  virtual String PatchGeraetename() = 0;
  // The history versions of the current device, one line each.
  virtual TStrings* PatchHistorie() = 0;
  // A record put into the device tab's field grid for the user to store: the fields shown, the
  // grid marked green, `name` over it.
  virtual void PatchSatzVorlegen(const String& satz, const String& name) = 0;

  // The text of the device tab's field input (socket and patches while they are edited), and the
  // hand-back: the text set and taken over as the input's OK does.
  virtual String PatchEingabetext() = 0;
  virtual void PatchEingabeUebernehmen(const String& text) = 0;
  // Closes the device tab's field input when it is open, as its cross does.
  virtual void PatchEingabeSchliessen() = 0;

  // Shows the device list (the selection's list page, the device tab's first page).
  virtual void PatchListeZeigen() = 0;
  // Loads the device list anew from the database.
  virtual void PatchListeNeuLaden() = 0;
  // Opens the structure overview of the help menu.
  virtual void PatchStrukturZeigen() = 0;

  // The rack tab's rack list (row 0 titles, column 0 of every further row one rack record without
  // its key) and its popup of rack functions.
  virtual TStringGrid* PatchSchrankliste() = 0;
  virtual TPopupMenu* PatchSchrankfunktionen() = 0;
  // The help assistant's window (the patch dialog opened from it goes back to it), nullptr without one.
  virtual TCustomForm* PatchAssistent() = 0;

 protected:
  ~PatchHost() = default;
};

inline PatchHost* Patchhost() { return ProgramAls<PatchHost>(); }
