#pragma once
// The network tools that Velorin_6 and the scanner share: the two search forms of an IPv4
// address, the log line of an echo reply, the address class table, the text of a command line and
// the address function IpFunktionen (lookup of a host's IPv4 address, echo requests) and the run of
// a numbered network command into its output file. Lookups and echoes go through the replaceable
// resolver and pinger of platform/net. What differs between the programs (the time limits of the
// commands, what a failure shows) the callers pass in.
#include <functional>
#include <vector>

#include "platform/net/netcommands.h"
#include "platform/net/ping.h"
#include "platform/vcl/core/types.h"

namespace netzdaten {

// The four parts of an address: each read as an integer (0 when it is no number), missing parts 0,
// text after the fourth part ignored. `Ueber255`: a part exceeds 255. `Gepolstert` joins the parts
// with at least three digits ("%3.3d"), `Schlicht` as plain numbers.
struct IpFormen {
  bool Ueber255 = false;
  String Gepolstert, Schlicht;
};
IpFormen IpFormenBilden(const String& Adresse);

// The log line of one echo reply by the mode of the call that sent it: 1 (ping) the ping line
// (TTL, host, address, redirect, message), 0 "Message : " and the message, any other "".
String EchoZeile(const EchoReply& Antwort, int Modus);

// The address class table of command 25 ("&TCP/IP Info...").
String Klassentabelle();

// The command line as the user sees it: the arguments joined by blanks, one that is empty or holds
// a blank, tab or double quote in double quotes; with `Datei` the redirection " > " and the file
// in double quotes.
String Befehlszeile(const std::vector<String>& Argv, const String& Datei = String());

// Network command Nummer (platform/net's numbered argument vectors) for Ziel, stopped after
// ZeitMs, its output written into Datei, under the hourglass. An old Datei is deleted first, so a
// failed start leaves none; a run the limit stopped ends its output with the line
// "<Abgebrochen nach N Sekunden>", so that no cut output passes for a whole one. The run as
// platform/net reports it.
NetCommandRun InDateiAusfuehren(int Nummer, const String& Ziel, const String& Datei, int ZeitMs);

// What a program makes of the replies and failures of IpFunktionen.
struct IpAufruf {
  // Every echo reply, with the mode of the call.
  std::function<void(const EchoReply& Antwort, int Modus)> Antwort;
  // A failure (an echo that could not be sent, a name not found unless `NichtErmittelbar` is set)
  // with its text; the result is then "Error IP!". The cursor is reset before.
  std::function<void(const String& Fehler)> Fehler;
  // The result of a lookup that finds no address; empty: that is a failure.
  String NichtErmittelbar;
};

// Modus 0: the first IPv4 address of Host in dotted form (whatever Version says); with Anzahl 1 an
// information box "IP-Adresse Ermitteln" shows it. Modus 1: Anzahl echo requests (0 counts as 1) of
// the version ("Id_IPv6" or "Id_IPv4"; empty means "Id_IPv6"), each waiting at most 1000 ms, each
// reply handed to the call's Antwort; result "ok". Any other mode: "". An empty host: the message
// "Keinen gültigen Host angegeben!" and "". Anzahl above 0 shows the wait cursor for the call.
String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& Version, const IpAufruf& Aufruf);

}  // namespace netzdaten
