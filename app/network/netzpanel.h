#pragma once
// Name lookup and ping of the main window: the floating network output panel (host field, IP
// version, result label, log and its buttons) with its ICMP client, the commands "&Ping..." and
// "Für Gerät IP er&mitteln", and the silent lookup the local computer list uses.
#include "platform/vcl/core/types.h"

class TForm;

// Builds the network output panel on the program's main window. The main window binds the items of
// its main menu and of the network functions popup to the commands (each command's handler is in
// its own file: netzpanel.cpp, netzfunktionen.cpp, ipsuche.cpp).
void NetzwerkzeugeEinrichten(TForm* Fenster);

// Mode 0 resolves `Host` to its first IPv4 address (count 1 shows the information box), mode 1
// sends `Anzahl` echo requests (0 counts as 1) and logs each reply in the panel's log. Version
// "Id_IPv6" (or "") pings over IPv6. The result: the address, "ok", "<Error - nicht ermittelbar>",
// "Error IP!" (no echo could be sent) or "" (empty host, other modes).
String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& Version);

// The dotted IPv4 address of `Host`, "" when it is not found (reported only under the option
// "IP Auflösefehler melden", when `IpFehlerMelden`).
String IpAdresse(const String& Host, bool IpFehlerMelden = false);

namespace netzpanel {
// The handlers, also for other windows that open the panel.
void Ping1Click();        // "&Ping...": the mode by the Tag of frm1_MenuGeraet_Ping1
void IpErmittelnClick();  // "Für Gerät IP er&mitteln"
void BefehlClick();       // "Letzten Befehl wiederholen"
void SchliessenClick();   // "Panelanzeige beenden"

// Shared by the network tools: panel 0 of the status bar set and repainted, and the message that
// refuses the system entry.
void Status(const String& Text);
void SystemeintragMelden();
}  // namespace netzpanel
