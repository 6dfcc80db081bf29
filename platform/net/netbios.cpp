// NetBIOS name service packets (node status, name query) over one UDP socket.
#include "platform/net/netbios.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <set>

namespace net {

namespace {

constexpr uint16_t kPort = 137;
constexpr uint16_t kTypeNb = 0x20, kTypeNbstat = 0x21;

void Wort(std::string& p, uint16_t v) {
  p += static_cast<char>(v >> 8);
  p += static_cast<char>(v & 0xFF);
}

uint16_t Wort(const std::string& p, size_t i) {
  return static_cast<uint16_t>((static_cast<uint8_t>(p[i]) << 8) | static_cast<uint8_t>(p[i + 1]));
}

// The first-level encoding of a 16-byte NetBIOS name: each half byte as a letter from 'A'.
void Name(std::string& p, const std::string& name16) {
  p += static_cast<char>(32);
  for (unsigned char c : name16) {
    p += static_cast<char>('A' + (c >> 4));
    p += static_cast<char>('A' + (c & 0x0F));
  }
  p += '\0';
}

std::string Anfrage(uint16_t id, uint16_t flags, const std::string& name16, uint16_t typ) {
  std::string p;
  Wort(p, id);
  Wort(p, flags);
  Wort(p, 1);
  Wort(p, 0);
  Wort(p, 0);
  Wort(p, 0);
  Name(p, name16);
  Wort(p, typ);
  Wort(p, 1);
  return p;
}

// The offset of the answer's data (after its name, type, class, TTL and length) when the packet is
// a positive answer of that type; 0 otherwise. `laenge` gets the data's length.
size_t Antwortdaten(const std::string& p, uint16_t typ, size_t& laenge) {
  if (p.size() < 12) return 0;
  const uint16_t flags = Wort(p, 2);
  if (!(flags & 0x8000) || (flags & 0x000F) != 0 || Wort(p, 6) == 0) return 0;
  size_t i = 12;
  while (i < p.size()) {
    const uint8_t l = static_cast<uint8_t>(p[i]);
    if (l == 0) {
      ++i;
      break;
    }
    if ((l & 0xC0) == 0xC0) {
      i += 2;
      break;
    }
    i += 1 + l;
  }
  if (i + 10 > p.size() || Wort(p, i) != typ) return 0;
  laenge = Wort(p, i + 8);
  i += 10;
  if (i + laenge > p.size()) return 0;
  return i;
}

std::string Rechts(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

int Socket() {
  const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  const int ja = 1;
  ::setsockopt(s, SOL_SOCKET, SO_BROADCAST, &ja, sizeof ja);
  return s;
}

void Senden(int s, uint32_t an, const std::string& p) {
  sockaddr_in z{};
  z.sin_family = AF_INET;
  z.sin_port = htons(kPort);
  z.sin_addr.s_addr = htonl(an);
  ::sendto(s, p.data(), p.size(), 0, reinterpret_cast<const sockaddr*>(&z), sizeof z);
}

// Waits up to ms for one packet: true with its sender and text.
bool Empfangen(int s, int ms, uint32_t& von, std::string& p) {
  pollfd f{s, POLLIN, 0};
  if (::poll(&f, 1, std::max(ms, 0)) <= 0) return false;
  char puffer[1500];
  sockaddr_in a{};
  socklen_t al = sizeof a;
  const ssize_t n = ::recvfrom(s, puffer, sizeof puffer, 0, reinterpret_cast<sockaddr*>(&a), &al);
  if (n <= 0) return false;
  von = ntohl(a.sin_addr.s_addr);
  p.assign(puffer, static_cast<size_t>(n));
  return true;
}

using Uhr = std::chrono::steady_clock;

int Rest(Uhr::time_point bis) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count());
}

}  // namespace

std::string NodeStatus::HostName() const {
  for (uint8_t suffix : {uint8_t{0x20}, uint8_t{0x00}})
    for (const NetbiosName& n : Names)
      if (!n.Group && n.Suffix == suffix) return n.Name;
  return "";
}

std::string NodeStatus::Workgroup() const {
  for (const NetbiosName& n : Names)
    if (n.Group && n.Suffix == 0x00) return n.Name;
  return "";
}

std::string NodeStatus::MasterOf() const {
  for (const NetbiosName& n : Names)
    if (!n.Group && n.Suffix == 0x1D) return n.Name;
  return "";
}

std::vector<Ipv4Network> LocalIpv4Networks() {
  std::vector<Ipv4Network> out;
  ifaddrs* liste = nullptr;
  if (::getifaddrs(&liste) != 0) return out;
  for (ifaddrs* i = liste; i; i = i->ifa_next) {
    if (!i->ifa_addr || !i->ifa_netmask || i->ifa_addr->sa_family != AF_INET) continue;
    if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    Ipv4Network n;
    n.Address = ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
    n.Mask = ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr);
    out.push_back(n);
  }
  ::freeifaddrs(liste);
  return out;
}

std::vector<uint32_t> SweepAddresses(const std::vector<Ipv4Network>& networks) {
  std::set<uint32_t> alle;
  for (Ipv4Network n : networks) {
    if (n.Mask < 0xFFFF0000u) n.Mask = 0xFFFF0000u;
    const uint32_t erste = n.Address & n.Mask, letzte = n.Broadcast();
    // /31 and /32 have no network and broadcast address of their own.
    if (n.Mask >= 0xFFFFFFFEu) {
      for (uint64_t a = erste; a <= letzte; ++a) alle.insert(static_cast<uint32_t>(a));
      continue;
    }
    for (uint32_t a = erste + 1; a < letzte; ++a) alle.insert(a);
  }
  return {alle.begin(), alle.end()};
}

std::string NodeStatusRequest(uint16_t id) {
  return Anfrage(id, 0x0000, std::string("*") + std::string(15, '\0'), kTypeNbstat);
}

std::string NameQueryRequest(uint16_t id, const std::string& name, uint8_t suffix) {
  std::string n16 = name.substr(0, 15);
  for (char& c : n16) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  n16.resize(15, ' ');
  n16 += static_cast<char>(suffix);
  return Anfrage(id, 0x0110, n16, kTypeNb);
}

bool ParseNodeStatus(const std::string& p, std::vector<NetbiosName>& names) {
  size_t laenge = 0;
  const size_t i = Antwortdaten(p, kTypeNbstat, laenge);
  if (i == 0 || laenge < 1) return false;
  const size_t anzahl = static_cast<uint8_t>(p[i]);
  if (1 + anzahl * 18 > laenge) return false;
  names.clear();
  for (size_t k = 0; k < anzahl; ++k) {
    const size_t e = i + 1 + k * 18;
    NetbiosName n;
    n.Name = Rechts(p.substr(e, 15));
    n.Suffix = static_cast<uint8_t>(p[e + 15]);
    n.Group = (Wort(p, e + 16) & 0x8000) != 0;
    names.push_back(std::move(n));
  }
  return true;
}

bool ParseNameQuery(const std::string& p, uint32_t& address) {
  size_t laenge = 0;
  const size_t i = Antwortdaten(p, kTypeNb, laenge);
  if (i == 0 || laenge < 6) return false;
  address = (static_cast<uint32_t>(static_cast<uint8_t>(p[i + 2])) << 24) |
            (static_cast<uint32_t>(static_cast<uint8_t>(p[i + 3])) << 16) |
            (static_cast<uint32_t>(static_cast<uint8_t>(p[i + 4])) << 8) | static_cast<uint8_t>(p[i + 5]);
  return true;
}

std::vector<NodeStatus> NodeStatusSweep(const std::vector<uint32_t>& addresses, int timeoutMs) {
  std::vector<NodeStatus> out;
  if (addresses.empty()) return out;
  const int s = Socket();
  if (s < 0) return out;
  const std::string anfrage = NodeStatusRequest(0x5600);
  for (uint32_t a : addresses) Senden(s, a, anfrage);
  const std::set<uint32_t> gefragt(addresses.begin(), addresses.end());
  std::map<uint32_t, std::vector<NetbiosName>> antworten;
  const Uhr::time_point start = Uhr::now();
  const Uhr::time_point nochmal = start + std::chrono::milliseconds(timeoutMs / 3);
  const Uhr::time_point ende = start + std::chrono::milliseconds(timeoutMs);
  bool wiederholt = false;
  while (antworten.size() < gefragt.size()) {
    const Uhr::time_point bis = wiederholt ? ende : nochmal;
    const int rest = Rest(bis);
    uint32_t von = 0;
    std::string p;
    if (rest > 0 && Empfangen(s, rest, von, p)) {
      std::vector<NetbiosName> namen;
      if (gefragt.count(von) && ParseNodeStatus(p, namen)) antworten[von] = std::move(namen);
      continue;
    }
    if (Rest(bis) > 0) continue;
    if (wiederholt) break;
    // Lost requests (a neighbour not yet resolved drops its queue) get a second chance.
    for (uint32_t a : addresses)
      if (!antworten.count(a)) Senden(s, a, anfrage);
    wiederholt = true;
  }
  ::close(s);
  for (auto& [a, namen] : antworten) out.push_back(NodeStatus{a, std::move(namen)});
  return out;
}

std::string NetbiosNameQuery(const std::string& name, int timeoutMs) {
  if (name.empty()) return "";
  const int s = Socket();
  if (s < 0) return "";
  const std::vector<Ipv4Network> netze = LocalIpv4Networks();
  for (uint8_t suffix : {uint8_t{0x20}, uint8_t{0x00}}) {
    const std::string anfrage = NameQueryRequest(static_cast<uint16_t>(0x5700 + suffix), name, suffix);
    for (const Ipv4Network& n : netze) Senden(s, n.Broadcast(), anfrage);
  }
  const Uhr::time_point ende = Uhr::now() + std::chrono::milliseconds(timeoutMs);
  std::string ergebnis;
  for (int rest = Rest(ende); rest > 0; rest = Rest(ende)) {
    uint32_t von = 0, adresse = 0;
    std::string p;
    if (Empfangen(s, rest, von, p) && ParseNameQuery(p, adresse)) {
      ergebnis = Dotted(adresse);
      break;
    }
  }
  ::close(s);
  return ergebnis;
}

std::string Dotted(uint32_t a) {
  return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 0xFF) + "." + std::to_string((a >> 8) & 0xFF) +
         "." + std::to_string(a & 0xFF);
}

}  // namespace net
