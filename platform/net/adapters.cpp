#include "platform/net/adapters.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

#include "platform/net/enumerator.h"
#include "platform/net/netcommands.h"
#include "platform/net/resolve.h"

namespace {

// How long a NetBIOS name query waits for the answer of a name the system resolver does not know
// (the platform's limit for a name look-up).
constexpr int kNamensfrageMs = 5000;

String Wert(const String& text) {
  String w = text;
  for (char& c : w) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || c == '"' || c == ',' || c == ';' || c == '|') c = '_';
  }
  return w;
}

String Zeile(const String& name, const char* quelle, const String& mac, const String& address) {
  return "\"" + Wert(name) + "\",\"" + quelle + "\",\"" + Wert(mac) + "\",\"" + Wert(address) + "\"";
}

}  // namespace

std::vector<String> AdapterLinesFrom(const String& address, const String& nodeStatus, const String& neighbours) {
  std::vector<String> lines;
  String knownMac;
  // The host's own name is its unique <00> entry; the answer ends with its adapter address.
  static const std::regex name(R"(^\s*(\S+)\s+<00>\s+-\s+[BMHP]\s)");
  static const std::regex mac(R"(MAC Address = ([0-9A-Fa-f]{2}(?:-[0-9A-Fa-f]{2}){5}))");
  std::smatch m;
  if (std::regex_search(nodeStatus, m, mac)) {
    knownMac = m[1].str();
    for (char& c : knownMac) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    String netbios;
    std::istringstream in(nodeStatus);
    for (std::string line; std::getline(in, line);)
      if (std::smatch n; std::regex_search(line, n, name)) {
        netbios = n[1].str();
        break;
      }
    lines.push_back(Zeile(netbios, "NetBIOS", knownMac, address));
  }
  static const std::regex neigh(R"(dev (\S+) lladdr ([0-9a-fA-F]{2}(?::[0-9a-fA-F]{2}){5}))");
  if (std::regex_search(neighbours, m, neigh)) {
    String link = m[2].str();
    for (char& c : link) c = c == ':' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (link != knownMac) lines.push_back(Zeile(m[1].str(), "ARP", link, address));
  }
  return lines;
}

AdapterQuery QueryAdapters(const String& target, int timeoutMs) {
  AdapterQuery q;
  if (!IsNetTarget(target)) return q;
  // The node-status query and the neighbour table take addresses: a name goes through the system
  // resolver, then through a NetBIOS name query (a host a scan found by its NetBIOS name alone).
  const String address = net::HostAddress(target, std::min(timeoutMs, kNamensfrageMs));
  const SpawnResult status = RunNetTool(NetCommandArgv(9, address.empty() ? target : address), timeoutMs);
  q.Started = status.Started;
  q.TimedOut = status.TimedOut;
  if (!q.Started) return q;
  String neighbours;
  if (!address.empty()) {
    const SpawnResult n = RunNetTool({"ip", "neigh", "show", address}, timeoutMs);
    q.TimedOut |= n.TimedOut;
    neighbours = n.Output;
  }
  q.Lines = AdapterLinesFrom(address.empty() ? target : address, status.Output, neighbours);
  return q;
}
