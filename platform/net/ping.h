#pragma once
// ICMP echo ("ping") for IPv4 and IPv6. The system pinger tries three ways in turn: an unprivileged
// ICMP datagram socket (allowed by net.ipv4.ping_group_range), a raw ICMP socket (needs
// CAP_NET_RAW), else the `ping` program by argument vector with its output read. The pinger is
// replaceable, so that tests script the replies.
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/net/resolve.h"

struct EchoReply {
  bool Received = false;  // false: no reply within the time-out
  int Ttl = 0;            // time-to-live (IPv6: hop limit) of the reply
  int RoundTripMs = 0;
  String HostName;     // the host as it was asked for
  String FromAddress;  // numeric address the reply came from
  String Redirect;     // redirect address: none is ever reported
  String Message;      // "Echo Reply" or "Timeout"
};

// No way of sending the echo worked (or the host is unknown): the text names the last failure.
class EchoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Pinger {
 public:
  virtual ~Pinger() = default;
  // Sends one echo request carrying `data` and waits at most `timeoutMs` for its reply. Throws
  // EchoError when the request cannot be sent at all.
  virtual EchoReply Echo(const String& host, IpVersion version, int timeoutMs, const String& data, int sequence) = 0;
};

// The ways the system pinger may use, in their order.
enum class EchoWay { Datagram, Raw, Program };

class SystemPinger : public Pinger {
 public:
  EchoReply Echo(const String& host, IpVersion version, int timeoutMs, const String& data, int sequence) override;

  // Which ways may be tried (tests switch ways off) and the program of the last way.
  std::vector<EchoWay> Ways{EchoWay::Datagram, EchoWay::Raw, EchoWay::Program};
  String PingProgram = "ping";
  // The way the last echo went.
  std::optional<EchoWay> LastWay;
};

// For tests: answers from a script (then with time-outs) and records the hosts asked for; `Fail`
// makes every echo throw EchoError with that text.
class ScriptedPinger : public Pinger {
 public:
  EchoReply Echo(const String& host, IpVersion version, int timeoutMs, const String& data, int sequence) override;

  std::deque<EchoReply> Answers;
  std::optional<String> Fail;
  struct Call {
    String Host;
    IpVersion Version;
    int TimeoutMs;
    String Data;
  };
  std::vector<Call> Calls;
};

// Reads the reply of `ping -c 1` from its output (nullopt when the output shows no reply).
std::optional<EchoReply> ParsePingOutput(const String& output);

// The pinger all code uses; SetPinger(nullptr) goes back to the SystemPinger.
Pinger& GetPinger();
void SetPinger(std::unique_ptr<Pinger> pinger);
