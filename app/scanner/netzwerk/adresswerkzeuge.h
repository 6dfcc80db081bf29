#pragma once
// The address tools of the scanner's "Netzwerk" tab: the address function IpFunktionen (lookup of a
// host's IPv4 address, echo requests) as the scanner calls the shared one, the ping count of the
// count box, the size of the host box's history and the telnet call.
#include <functional>
#include <vector>

#include "app/nettools/netzdaten.h"
#include "platform/net/ping.h"
#include "platform/vcl/core/types.h"

namespace scanner {

// The host of the host box at the start and after "Auswahlliste löschen".
inline constexpr const char* kStandardHost = "localhost";
// The host box keeps at most 51 hosts, the newest first (suche::InVerlauf).
inline constexpr int kHostVerlaufMax = 51;

// Called for every echo reply with the mode of the call (1 ping, 0 otherwise).
using EchoAntwort = std::function<void(const EchoReply& Antwort, int Tag)>;

// The shared address function (netzdaten::IpFunktionen) as the scanner calls it: each reply
// handed to Antwort; a host that does not resolve or a failing echo gives "Error IP!" (in debug
// mode also a box with the error text).
String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& Version, const EchoAntwort& Antwort = {});

// The ping count of the count box: its number, 3 when it is empty or not a number.
int PingAnzahl(const String& Text);

// A host name or address that may be handed to a command as its one argument: letters, digits and
// ". - _ : %" only, not starting with "-".
bool HostZulaessig(const String& Host);

// The argument vector of the telnet call: "telnet" alone (OhneAdresse), else "telnet" and the
// host; empty when the host is not admissible.
std::vector<String> TelnetAufruf(const String& Host, bool OhneAdresse);

}  // namespace scanner
