#pragma once
// Client registry: every running copy of the program announces itself by a client file
// "Client_<computer>.dat" in the configuration folder (zKonfigPfad of the program window); other copies count and
// list these files.
#include <functional>

#include "platform/vcl/core/types.h"

class TStrings;

// Mode 0: the computer name (lower case). 1: writes this workstation's client file, replacing it;
// the result is its full path. 2: counts the client files; the count as text. 3: adds line 1 of every
// readable, non-empty client file to `list`; the number added as text. Modes 2 and 3 set
// zClientNamen of the program window to "|" + the computer name of every file found, each followed by "|".
// Other modes: "". A failure shows a message box and gives "".
String Clienten(int mode, TStrings* list = nullptr);

// Where Clienten takes the computer name from (ComputerName() of the system by default). Tests
// simulate several workstations through it; an empty function restores the default.
using TComputerNameProvider = std::function<String()>;
void SetComputerNameProvider(TComputerNameProvider provider);
