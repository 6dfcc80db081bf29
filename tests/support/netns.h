#pragma once
// The network rig of the tests that send packets (ping, name lookup, network commands, the network
// scan, the Samba walk): the test process moves into a network and mount namespace of its own,
// brings its loopback up and links a second namespace (the "peer") to it by a veth pair. The
// peer holds the test hosts of 192.0.2.0/24 (TEST-NET-1); the rig's own hosts file, an empty
// resolver configuration and a plain name service switch are bind-mounted over /etc, so that names
// come from the hosts file only. Nothing leaves the namespaces, and they vanish with the process.
// Needs root (CAP_SYS_ADMIN, CAP_NET_ADMIN); without it the rig reports why and the tests fail.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace netzraum {

// This namespace's end of the link and the peer's test hosts (all on the peer's interface).
inline constexpr const char* kEigeneAdresse = "192.0.2.1";
inline constexpr const char* kTesthost = "192.0.2.2";
inline constexpr const char* kZweiterTesthost = "192.0.2.3";
// An address of the link's net that nobody holds: requests to it go unanswered.
inline constexpr const char* kAbwesenderHost = "192.0.2.99";

// Names of the hosts file: "testhost" 192.0.2.2, "testhost2" 192.0.2.3, "abwesend" 192.0.2.99,
// "localhost" 127.0.0.1 and ::1.
// Sets the rig up once per process (later calls return the first answer): "" when it stands, else
// the reason it could not be built. Call it before the process starts any thread.
std::string Aufbauen();

// Lets unprivileged ICMP datagram sockets be used in this namespace (net.ipv4.ping_group_range),
// or forbids them.
void DatagrammPingErlauben(bool erlaubt);

// Runs `argv` in the peer namespace (it sees the rig's files). Starten leaves it running (it is
// killed with the test process) and returns its process id; Ausfuehren waits and returns its exit
// code (-1 when it could not run).
pid_t ImPeerStarten(const std::vector<std::string>& argv);
int ImPeerAusfuehren(const std::vector<std::string>& argv);

}  // namespace netzraum
