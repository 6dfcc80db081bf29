#pragma once
// NetBIOS over UDP port 137: the node-status query (the names a host has registered) sent to every
// address of the local IPv4 networks at once, and the broadcast name query of one name. They stand
// in for the browse service: a host that answers the node status is a NetBIOS host whatever the
// browse lists say. Nothing but these two queries is sent.
#include <cstdint>
#include <string>
#include <vector>

namespace net {

struct NetbiosName {
  std::string Name;  // without the padding blanks
  uint8_t Suffix = 0;
  bool Group = false;
};

struct NodeStatus {
  uint32_t Address = 0;  // host byte order
  std::vector<NetbiosName> Names;
  // The host's own name: its unique name of suffix 0x20 (file server service), else of 0x00; "".
  std::string HostName() const;
  // Its workgroup or domain: its group name of suffix 0x00; "".
  std::string Workgroup() const;
  // The workgroup whose local master browser it is (its unique name of suffix 0x1D); "".
  std::string MasterOf() const;
};

struct Ipv4Network {
  uint32_t Address = 0, Mask = 0;  // host byte order
  uint32_t Broadcast() const { return Address | ~Mask; }
};

// The IPv4 networks of this computer's interfaces that are up, loopback left out.
std::vector<Ipv4Network> LocalIpv4Networks();
// Every host address of the networks (without network and broadcast address), ascending, without
// repeats. A network larger than a /16 is swept as the /16 around its own address.
std::vector<uint32_t> SweepAddresses(const std::vector<Ipv4Network>& networks);

// The packets and their answers (exposed for the tests).
std::string NodeStatusRequest(uint16_t id);
std::string NameQueryRequest(uint16_t id, const std::string& name, uint8_t suffix);
// The name table of a node-status answer; false when the packet is no such answer.
bool ParseNodeStatus(const std::string& packet, std::vector<NetbiosName>& names);
// The first address of a positive name-query answer (host byte order); false otherwise.
bool ParseNameQuery(const std::string& packet, uint32_t& address);

// Sends the node-status query to every address at once (a second time to the silent ones after a
// third of the time) and collects the answers for timeoutMs. Answers in ascending address order.
std::vector<NodeStatus> NodeStatusSweep(const std::vector<uint32_t>& addresses, int timeoutMs);
// The address of a NetBIOS name (suffix 0x20, else 0x00) by a broadcast on every local network;
// "" when nobody answers within timeoutMs.
std::string NetbiosNameQuery(const std::string& name, int timeoutMs);

// "a.b.c.d" of an address in host byte order.
std::string Dotted(uint32_t address);

}  // namespace net
