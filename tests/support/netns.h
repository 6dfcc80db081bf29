#pragma once
// The network rig of the tests that send packets (ping, name lookup, network commands, the Samba
// walk, the network scan): tests/support/netzraum.sh builds it once per test run (the ctest fixture
// "netzraum"; its folder in VELORIN_NETZRAUM), a bridge on 192.0.2.0/24 (TEST-NET-1) with a namespace
// per host; nothing is routed out. The test process joins the client namespace (192.0.2.1) and a
// mount namespace of its own, with the rig's hosts file, an empty resolver configuration, a plain
// name service switch and the client's smb.conf bind-mounted over /etc, so that names come from
// the hosts file and NetBIOS only. Needs root (CAP_SYS_ADMIN, CAP_NET_ADMIN); without it, or
// outside ctest, the rig reports why and the tests fail.
#include <string>

namespace netzraum {

// The client's own address, the hosts of the rig and an address that nobody holds.
inline constexpr const char* kEigeneAdresse = "192.0.2.1";
// Samba server VELORINSRV ("testhost", "velorinsrv"): disk shares "daten" and "verwaltung$",
// printer "Laserdrucker 2. OG"; master browser of workgroup TESTWG, comment "Testserver".
inline constexpr const char* kTesthost = "192.0.2.2";
// Samba server VELORINPC ("testhost2", "velorinpc"): disk share "austausch", printer
// "Etikettendrucker"; comment "Zweiter Server".
inline constexpr const char* kZweiterTesthost = "192.0.2.3";
// NURNAME: nmbd only (a NetBIOS name in TESTWG, no file server); not in the hosts file.
inline constexpr const char* kNurNamensdienst = "192.0.2.4";
// Hosts that answer ping only.
inline constexpr const char* kNurPing[] = {"192.0.2.5", "192.0.2.6"};
// An address of the net that nobody holds: requests to it go unanswered.
inline constexpr const char* kAbwesenderHost = "192.0.2.99";

// Names of the hosts file: "testhost"/"velorinsrv" 192.0.2.2, "testhost2"/"velorinpc" 192.0.2.3,
// "velorinws" 192.0.2.1, "abwesend" 192.0.2.99, "localhost" 127.0.0.1 and ::1.
// Joins the rig once per process (later calls return the first answer): "" when the process is in
// it, else the reason it could not join. Call it before the process starts any thread.
std::string Aufbauen();

// Lets unprivileged ICMP datagram sockets be used in the client namespace
// (net.ipv4.ping_group_range), or forbids them.
void DatagrammPingErlauben(bool erlaubt);

// Ends or starts the smbd of a Samba server ("s1" VELORINSRV, "s2" VELORINPC); waits until its
// port is closed or answers. True when that happened.
bool SmbdAnhalten(const std::string& server);
bool SmbdStarten(const std::string& server);

}  // namespace netzraum
