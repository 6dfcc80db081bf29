#pragma once
// The main window's commands: the menu bar, the dialog commands behind their rights check, the
// tool bar, the owner-drawn menus, the function popups and tool buttons of the tabs, the start
// page links, the external programs and the help commands.
//
// Commands reach the dialogs of later parts of the program by their form and control names; a
// dialog that does not exist yet is passed over, so that it takes part as soon as it is created.
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

namespace velorin6 {
class TForm1;
}
class TComponent;
class TWinControl;
class TMenuItem;
class TObject;

// Builds the main menu bar in its order, keeping the items the window created before under their
// names, and binds the commands of the menus, the tool bar, the start page and the tab buttons.
// Runs last in the main window's constructor.
void BefehleErzeugen(velorin6::TForm1& f);

// Runs the click handler of the main window's control or menu item `name` as a click would (a
// disabled item included); false when it does not exist.
bool BefehlAusfuehren(velorin6::TForm1& f, const char* name);

// Makes `handler` the click of the main window's menu item or control `name`; false when neither
// exists. The caller's by-name table lists `name` as a TComponent.
bool BefehlBinden(velorin6::TForm1& f, const char* name, TNotifyEvent handler);

// --- Dialog commands --------------------------------------------------------------------------------
// One command that opens a dialog: the tab and page it shows first (-1: none), the right it checks
// (0: none), the mode it writes into a control of the dialog, the dialog's Tag, and whether it waits
// for the dialog and repaints the tool bar afterwards.
struct DialogBefehl {
  const char* Item;          // menu item whose click runs it
  int Tab = -1, Seite = -1;  // main tab and its page shown before the right check
  int Recht = 0;
  const char* Formular;   // the dialog's form name ("Form6")
  const char* ModusFeld;  // control of the dialog (or of the main window, "frm1_...") taking the mode
  int Modus = 0;
  int FormTag = 1;
  bool Modal = true;
  bool Neuzeichnen = true;  // repaint the tool bar after the modal dialog
};
const std::vector<DialogBefehl>& DialogBefehle();

// The writing commands: refused while observer mode is on.
bool Beobachtet(velorin6::TForm1& f);

// --- Owner-drawn menus ------------------------------------------------------------------------------
// Background and text of a menu item by its component name (the family table); `gefunden` false
// when no family matches.
struct MenueFarben {
  TColor Hintergrund, Text;
  bool Gefunden;
};
MenueFarben MenueFamilie(const String& Name);
// Background of a tool button by its component name; `gefunden` false when none matches.
MenueFarben SymbolFamilie(const String& Name);

// --- Function popups --------------------------------------------------------------------------------
// The entry list of a page's popup ("|023Aktuelle ...|---|...") by the button's name; "" for none.
String FunktionenListe(const String& Button);

// --- External programs ------------------------------------------------------------------------------
// True when `host` may be handed to telnet: a host name of letters, digits, "-" and "." labels, or
// an IPv4 or IPv6 address; never an option or anything with blanks.
bool GueltigerHost(const String& host);

// True when the tenant list's width record holds the built-in standard widths (or none): only those
// are widened where they cut a title; a width the user set stands.
bool EingebauteMandantenbreiten(const String& Breiten);

// --- Help ---------------------------------------------------------------------------------------------
// The text of the program information box.
String ProgrammInformation(velorin6::TForm1& f);

// --- The parts of BefehleErzeugen, one per area (each in its own source) ----------------------------
void MenuesAufbauen(velorin6::TForm1& f);
void MenueBefehleBinden(velorin6::TForm1& f);
void SymbolleisteErzeugen(velorin6::TForm1& f);
void MenueMalerBinden(velorin6::TForm1& f);
void ReiterknoepfeErzeugen(velorin6::TForm1& f);
void FunktionenErzeugen(velorin6::TForm1& f);
void StartseiteErzeugen(velorin6::TForm1& f);
void ProgrammBefehleBinden(velorin6::TForm1& f);
void HilfeBefehleBinden(velorin6::TForm1& f);
void StandardbreitenBinden(velorin6::TForm1& f);
void WeitereBefehleBinden(velorin6::TForm1& f);
// The network tools' items: the "Netz&werk" submenu, the network functions popup, "Direkte
// Netz&funktionen", ping, address lookup and the IP search (app/mainwindow/hosts/network.cpp).
void NetzBefehleBinden(velorin6::TForm1& f);
