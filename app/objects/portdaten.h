#pragma once
// Port data of a rack: which panel ports of the rack devices are patched to, collected from the
// device list (socket and patch list of every device, rows hidden by a filter included).
#include <functional>

#include "platform/vcl/core/types.h"

class TStringGrid;

// "|" + one item "<rack>:<panel>:<port>,<background colour of the device type>,<device>|" per
// patch entry of the socket and the first 24 patch list entries whose rack is `rack` (exact, case
// respected), in list and entry order. `schritt` is called with the row number every `alle` rows.
String PortDatenSammeln(const String& rack, const TStringGrid* geraete, int alle = 0,
                        const std::function<void(int)>& schritt = {});
