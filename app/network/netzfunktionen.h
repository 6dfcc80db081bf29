#pragma once
// The numbered network commands of the main window and of the lists that open its network
// functions popup: the command runs the network tool of its number for a target (asked for when
// the caller gives none), with its output caught in "Netzdaten.txt" of the Temp folder and shown,
// or in a terminal window.
#include "platform/vcl/core/types.h"

// Caller codes: 0 the main menu, 1 the device field grid (and every "IP Config"), 18 the local
// computer list, 29 the network resource list (these two give the target in their label
// frm18_lblTCP / frm29_lblTCP and are disabled while the command runs).
// Command 25 shows the address class table. The result is the command line for a run in a
// terminal window, else "".
String Netzfunktionen(int Nummer, int InDatei, const String& Ziel, int Aufrufer);

// How long a network command may run before it is stopped.
inline constexpr int kNetzbefehlZeitMs = 120000;

namespace netzfunktionen {
// "Direkte Netz&funktionen": pops up the network functions popup for the caller code in the Tag of
// frm1_MenuNetze_Funktionen.
void FunktionenClick();
// The popup for a list window: caller code `Aufrufer` (18, 29) into the Tag, then as above.
void MenueFuer(int Aufrufer);
// A command item of the popup or of the "Netz&werk" submenu: command `Nummer` for the caller code
// in the popup's Tag (read and reset); "IP Config" (2) always for code 1 and into the text file
// only while "Ausgabe in &Textdatei" is checked.
void BefehlClick(int Nummer);
}  // namespace netzfunktionen
