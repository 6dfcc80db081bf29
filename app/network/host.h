#pragma once
// What the network views need of the program's main window beyond the program window: the main
// window of Velorin_6 implements it (app/mainwindow/hosts/network.cpp). Code of this area reaches it
// only through Netzhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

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
  // The number of running workstations shown: the Tag of frm1_MenuZusatz_Clienten, status panel 4
  // as `Text` + count, in debug mode the caption "Anzahl Clienten: " + count (with `Fenstertitel`).
  virtual void NetzClientenZeigen(int Anzahl, const String& Text, bool Fenstertitel) = 0;
  // The client thread's timer frm1_tmrThreadC switched on or off.
  virtual void NetzThreadTimer(bool An) = 0;
  // kunde.ini [Thread] Priorität.
  virtual int NetzPrioritaet() = 0;
  // The update notice panel frm1_panUpdate: its hint (the announcement list) and visibility.
  virtual String NetzUpdateliste() = 0;
  virtual void NetzUpdatelisteSetzen(const String& Liste, bool Zeigen) = 0;
  // The panel frm1_panInfoTafel with the text of frm1_lblInfoText while a download runs ("" hides it).
  virtual void NetzInfotafel(const String& Text) = 0;
  // The customer information panel rebuilt (after an installed update).
  virtual void NetzKundeninfoNeu() = 0;
  // The caption of the current-device label frm1_lblGeraet; the device tab's list page shown.
  virtual String NetzGeraetename() = 0;
  virtual void NetzGeraetelisteZeigen() = 0;
  // The main window's general options page (configuration dialog).
  virtual void NetzOptionenAllgemein() = 0;

 protected:
  ~NetzHost() = default;
};

inline NetzHost* Netzhost() { return ProgramAls<NetzHost>(); }
