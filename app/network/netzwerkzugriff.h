#pragma once
// What the local computer list and the network resource list use of the name lookup and the
// network commands: the silent address lookup, the numbered network commands run for a caller
// window, the network functions popup opened for a caller, and the adapter lookup (command 8).
#include <vector>

#include "platform/vcl/core/types.h"

namespace netzwerk {

// Caller codes of the two lists.
constexpr int kLokalePcs = 18;
constexpr int kRessourcen = 29;
// How long one network command may run.
constexpr int kZeitlimitMs = 30000;

// The first IPv4 address of a name, "" when it is not found; with `Melden` a failed lookup shows
// "IP_Adresse kann nicht ermittelt werden!?".
String IpAdresse(const String& Host, bool Melden);
// True when a target may be handed to a command: letters, digits, ".", "-", "_" and ":" only, not
// beginning with "-".
bool ZielGueltig(const String& Ziel);
// The argument vector of network command `Nr` for a target ("" when the command takes none); empty
// for numbers without a program.
std::vector<String> Befehl(int Nr, const String& Ziel);
// Runs network command `Nr` for the caller window 18 or 29, the target taken from its label
// frm18_lblTCP / frm29_lblTCP; the output goes into "Netzdaten.txt" of the temporary folder, which
// the viewer then shows. The caller window is disabled while the command runs.
String Netzfunktionen(int Nr, int AusgabeDatei, const String& Ziel, int Aufrufer);
// Shows the main window's network functions popup for caller code `Aufrufer`.
void NetzMenue(int Aufrufer);
// Command 8 for a computer name, its output into `Datei` (deleted first); false when it could not
// be started.
bool MacAbfrage(const String& Name, const String& Datei);

}  // namespace netzwerk
