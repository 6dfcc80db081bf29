#pragma once
// The network adapters of a host as far as this computer can see them: the NetBIOS node-status
// answer of the host (its name and the adapter address it reports) and the entry of the neighbour
// table (the interface it is reached on and its link-layer address). No account is needed for
// either, so none is taken.
#include <vector>

#include "platform/vcl/core/types.h"

// One line per adapter seen, four values in double quotes separated by commas: name, kind of the
// source ("NetBIOS" or "ARP"), address as xx-xx-xx-xx-xx-xx, IPv4 address. A value never holds a
// quote, comma, ";", "|" or control character (they become "_"), so the lines can be carried in a
// scan row. A neighbour entry with the adapter address of the node-status answer adds no line.
std::vector<String> AdapterLinesFrom(const String& address, const String& nodeStatus, const String& neighbours);

struct AdapterQuery {
  bool Started = false;   // the node-status query could be run
  bool TimedOut = false;  // a tool was stopped at the time limit
  std::vector<String> Lines;
};

// Asks `target` (a host name or address; refused unless IsNetTarget) for its node status
// (`nmblookup -A`), then reads its neighbour entry (`ip neigh show <address>`), each through the
// launcher with `timeoutMs`. A name is asked for by its address (net::HostAddress: the system
// resolver, then a NetBIOS name query).
AdapterQuery QueryAdapters(const String& target, int timeoutMs);
