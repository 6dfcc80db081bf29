#pragma once
// The data work of the network tools: the two search forms of an IPv4 address, the log line of an
// echo reply, the address class table and the text of a command line.
#include <vector>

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

// The log line of one echo reply by the ICMP client's mode (0 resolve, 1 ping); "" for any other.
String AntwortZeile(int Modus, const EchoReply& Antwort);

// The address class table of command 25.
String Klassentabelle();

// The command line as the user sees it: the arguments joined by blanks, with the redirection into
// `Datei` when one is given.
String Befehlszeile(const std::vector<String>& Argv, const String& Datei = String());

}  // namespace netzdaten
