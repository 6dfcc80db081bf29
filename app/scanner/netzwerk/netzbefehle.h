#pragma once
// The scanner's network commands (IP configuration, sockets, route trace, NetBIOS status, mounted
// shares, neighbour table, the class table), the drive mapping of a share and the adapter query of
// a host. The commands are platform/net's numbered argument vectors, run through the launcher with
// a time limit; a host is always one argument and is refused unless it is a host name or address.
// The class table and the shown command line are the shared network tools' (netzdaten).
#include <vector>

#include "platform/vcl/core/types.h"

class TRichEdit;

namespace scanner {

// How long a command, the adapter query or a mount may run before it is stopped.
inline constexpr int kNetzbefehlZeitMs = 60000;

// The output files in the Temp folder.
inline constexpr const char* kNetzdatenDatei = "Netzdaten.txt";
inline constexpr const char* kAdapterDatei = "Netzadapter_Informationen.txt";

// Command Nummer (1 to 8, 25). InDatei 1: the output caught in "Netzdaten.txt" of the Temp folder,
// which then opens; 0: the command in a terminal window, waited for. Numbers 1, 4 and 5 without an
// address ask for one ("TCP/IP Ping", offering the host box or "127.0.0.1"); Cancel, "127.0.0.1" or
// an answer shorter than 7 characters run nothing. An address that is no host name or address is
// refused (a red line in the network log). The main window is disabled while the command runs.
// Returns the command line run, "" when nothing ran.
String Netzfunktionen(int Nummer, int InDatei, const String& Adresse);

// The drive table: 26 fields, field n "<letter>:\" for letter n (A = 1) in use, else empty.
String Laufwerkstabelle();
// The first letter from A to Y whose field in the table is empty, 0 when there is none.
char FreiesLaufwerk(const String& Tabelle);

// Modus 0 maps the share of Laufwerk (field 1 "\\host\share", field 2 the letter, empty for the
// first free one) with the password of Konto (field 2; the desktop asks for one when the share
// needs it). Melden 1 also reports a letter that is taken. Returns the equivalent "net use" text,
// "ERRROR" when the mapping failed, else "".
String NetzFunktionen(int Modus, const String& Laufwerk, const String& Konto, int Melden);

// The adapter lines of Host, each without its double quotes and followed by ";"; "" when the query
// found none, "Error!" when it could not run or the host is refused. The old output file
// "Netzadapter_Informationen.txt" is deleted first, so a failed query never returns the lines of an
// earlier one. Debug lines go to Log (may be null). GUI thread.
String MacFunktionen(const String& Host, TRichEdit* Log);

// The adapter lines of Host as MacFunktionen gives them ("" when the query found none, "Error!"
// when it could not run or the host is refused), the query stopped after LimitMs; no file, no log
// and no message box, so any thread may ask (the scan's look-up per server or PC).
String AdapterDaten(const String& Host, int LimitMs);

// The log lines of the adapter data r of MacFunktionen: for each of its first 24 lines, values 1,
// 3 and 2 (trimmed) separated by tabs.
std::vector<String> AdapterLogZeilen(const String& Ergebnis);

}  // namespace scanner
