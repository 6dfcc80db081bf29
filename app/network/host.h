#pragma once
// What the network views need of the program's main window beyond the program window: the main
// window of Velorin_6 implements it (app/mainwindow/hosts/network.cpp). Code of this area reaches it
// only through Netzhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/types.h"

class TButton;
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

  // --- The network tools: ping panel, network commands, IP search ---
  // Disables (or enables again) the eleven main menus, the tool bar and the main page control
  // while the network output panel is open, and repaints tool bar and page control.
  virtual void NetzBedienungSperren(bool Gesperrt) = 0;
  // Puts a changed record of the current device back into the field grid and shows its name in
  // the current-device label.
  virtual void NetzGeraetesatzSetzen(const String& Satz) = 0;
  // The current device is protected (the protection panel's Tag is 1 or more).
  virtual bool NetzGeraetGeschuetzt() = 0;
  // After a change of the field grid: saves the device at once when changes are saved at once
  // (oAutoAendG), else shows the edit view (lime field grid, edit panel) for the user to decide.
  virtual void NetzGeraetGeaendert() = 0;
  // Screen position below row 11 of the field grid, where the network functions popup opens for
  // the current device.
  virtual TPoint NetzFeldgitterPunkt() = 0;
  // The terminal program that runs console commands (the main window's shell command uses it).
  virtual String NetzTerminal() = 0;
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
  // The text of the device list's filter box ("" without one).
  virtual String NetzGeraetefilter() = 0;
  // The colour and font colour of the device list's filter label; false when the main window shows
  // no such label (the caller keeps its own colours then).
  virtual bool NetzFilterfarben(TColor& Farbe, TColor& Schrift) = 0;
  // The device tab's field input (the address checked while it is edited): its text read and set.
  virtual String NetzEingabetext() = 0;
  virtual void NetzEingabetextSetzen(const String& Text) = 0;
  // The IP search's mode, kept in the Tag of its menu item: 0 asked for by the user, 1 the input
  // panel's duplicate check (the search leaves 2 there when it refuses the address).
  virtual int NetzIpSuchmodus() = 0;
  virtual void NetzIpSuchmodusSetzen(int Modus) = 0;
  // The network functions popup frm1_popNetzMenue (its Tag carries the caller code to the command
  // picked), the caller code left in the Tag of frm1_MenuNetze_Funktionen for its next click, and
  // the check of "Ausgabe in Textdatei" (frm1_MenuNetze_Textdatei1).
  virtual TPopupMenu* NetzFunktionsmenue() = 0;
  virtual int NetzFunktionenAufrufer() = 0;
  virtual void NetzFunktionenAufruferSetzen(int Aufrufer) = 0;
  virtual bool NetzAusgabeInDatei() = 0;
  // The ping's mode, kept in the Tag of frm1_MenuGeraet_Ping1: 1 pings the computer the caller
  // handed over, 0 asks.
  virtual int NetzPingmodus() = 0;
  virtual void NetzPingmodusSetzen(int Modus) = 0;
  // The main menu's "C&MD (Shell)..." and "&Zwischenablage..." as their items do when clicked.
  virtual void NetzShellOeffnen() = 0;
  virtual void NetzZwischenablageZeigen() = 0;
  // The device tab's search button (the device search shows its progress on it).
  virtual TButton* NetzSuchknopf() = 0;

 protected:
  ~NetzHost() = default;
};

inline NetzHost* Netzhost() { return ProgramAls<NetzHost>(); }
