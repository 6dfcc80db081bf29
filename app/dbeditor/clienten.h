#pragma once
// The database editor's client registry: the shared one (app/foundation/clienten.h) with this
// computer's client file left alone when another program of the system wrote it.
#include "platform/vcl/core/types.h"

class TStrings;

namespace dbeditor {

// Modes as the shared Clienten (0 computer name, 1 write the client file, 2 count, 3 list); the two
// middle arguments are not used. Mode 1 keeps a client file of this computer whose record names
// another program version (another program of the system, sharing the configuration folder) and
// gives its path unchanged.
String Clienten(int Modus, int, const String&, TStrings* Liste);

}  // namespace dbeditor
