#pragma once
// The address tools of the scanner's "Netzwerk" tab: the address function IpFunktionen (lookup of a
// host's IPv4 address, echo requests), the log line of an echo reply, the ping count of the count
// box, the size of the host box's history and the telnet call. Lookups and echoes go through the
// replaceable resolver and pinger of platform/net.
#include <functional>
#include <vector>

#include "platform/net/ping.h"
#include "platform/vcl/core/types.h"

namespace scanner {

// The host of the host box at the start and after "Auswahlliste löschen".
inline constexpr const char* kStandardHost = "localhost";
// The host box keeps at most 51 hosts, the newest first (suche::InVerlauf).
inline constexpr int kHostVerlaufMax = 51;

// Called for every echo reply with the mode of the call (1 ping, 0 otherwise).
using EchoAntwort = std::function<void(const EchoReply& Antwort, int Tag)>;

// Modus 0: the first IPv4 address of Host in dotted form (whatever Version says); with Anzahl 1 an
// information box "IP-Adresse Ermitteln" shows it. Modus 1: Anzahl echo requests (0 counts as 1) of
// the version ("Id_IPv6" or "Id_IPv4"; empty means "Id_IPv6"), each reply handed to Antwort;
// result "ok". An empty host: the box "Keinen gültigen Host angegeben!" and "". A host that does
// not resolve or a failing echo: "Error IP!" (in debug mode also a box with the error text).
// Anzahl above 0 shows the wait cursor for the call.
String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& Version, const EchoAntwort& Antwort = {});

// The log line of one reply: with tag 1 the ping line (TTL, host, address, redirect, message),
// else "Message : " and the message.
String EchoZeile(const EchoReply& Antwort, int Tag);

// The ping count of the count box: its number, 3 when it is empty or not a number.
int PingAnzahl(const String& Text);

// A host name or address that may be handed to a command as its one argument: letters, digits and
// ". - _ : %" only, not starting with "-".
bool HostZulaessig(const String& Host);

// The argument vector of the telnet call: "telnet" alone (OhneAdresse), else "telnet" and the
// host; empty when the host is not admissible.
std::vector<String> TelnetAufruf(const String& Host, bool OhneAdresse);

}  // namespace scanner
