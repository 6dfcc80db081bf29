#pragma once
// The scanner's client registry: every running scanner keeps a client file
// "Client_<computer>.dat" in the configuration folder (zKonfigPfad of the program window), under
// the same name pattern as the main program's, so that the main program counts a running scanner
// as a workstation. The scanner's record is its own: eight lines, line 1 a pipe record of nine
// fields (computer, user, online since, version, "0", program folder, "", IP address, ""), lines 2
// to 8 the same values with a label for reading by eye. Counting and listing are the shared
// registry's (app/foundation/clienten.h).
#include <functional>

#include "platform/vcl/core/types.h"

class TStrings;

namespace scanner {

// Every mode first shows the computer name and address on the main window ("frm1_lblComputer",
// "frm1_lblPCName", "frm1_lblIP"). Mode 0: the computer name (lower case). 1: writes this
// computer's client file, replacing it; its full path. 2: counts the client files (zClientNamen of
// the program window becomes "|" + every computer name + "|" after each); the count as text. 3: as
// 2, and line 1 of every readable client file is added to Liste; the number added. Other modes: "".
// A failure shows a box captioned "FunktionAllgemein: Clienten()" and gives "". Reserviert and
// Text are not used.
String Clienten(int Modus, int Reserviert = 0, const String& Text = String(), TStrings* Liste = nullptr);

// At the end of the program: deletes this computer's client file when it holds this scanner's
// record (the same online time, version and program folder, and the scanner's last label line), so
// that a main program running on the same computer with the same configuration folder keeps its
// own file. True when the file was deleted.
bool ClientdateiEntfernen();

// The computer's address as the labels and the client file show it: the first IPv4 address of an
// interface that is up and no loopback, else "127.0.0.1". Tests replace it; an empty function
// restores the default.
using TIPAdresseProvider = std::function<String()>;
void SetIPAdresseProvider(TIPAdresseProvider Provider);
String IPAdresse();

}  // namespace scanner
