#pragma once
// What the network views need of the program's main window beyond the program window: the main
// window of Velorin_6 implements it (app/mainwindow/hosts/network.cpp). Code of this area reaches it
// only through Netzhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class TPopupMenu;
class TStringGrid;

class NetzHost {
 public:
  // The main window's rack list: row 0 titles, column 0 of every further row one rack record
  // without its key (field 1 the name, 7 the site plan, 40 the layout).
  virtual TStringGrid* NetzSchrankliste() = 0;
  // "|<rack>|<location>|<rack>|<location>|...|" of every rack of the rack list.
  virtual String NetzSchrankOrte() = 0;
  // The rack chosen in the main window's rack combo ("" when there is none).
  virtual String NetzSchrankwahl() = 0;
  // The current device of the device tab: its record in the field grid.
  virtual String NetzGeraetesatz() = 0;
  // The device list of the main window (one device record per row in column 0).
  virtual TStringGrid* NetzGeraeteliste() = 0;
  // The rack tab's popup of rack functions (they act on the rack the calling view marks).
  virtual TPopupMenu* NetzSchrankfunktionen() = 0;
  // Asks the main window to open the rack editor once the device trace has closed.
  virtual void NetzSchrankeditorNachVerfolgung() = 0;
  // Drops a request for the rack editor left by the line editor: it hands over to the rack editor
  // only when the main window opened it, not when a network view did.
  virtual void NetzSchrankeditorAnforderungVerwerfen() = 0;

 protected:
  ~NetzHost() = default;
};

inline NetzHost* Netzhost() { return ProgramAls<NetzHost>(); }
