#include "platform/net/ping.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <regex>

#include "platform/win/process.h"

namespace {

std::unique_ptr<Pinger>& AktuellerPinger() {
  static std::unique_ptr<Pinger> pinger;
  return pinger;
}

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

uint16_t Checksum(const unsigned char* p, size_t n) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < n; i += 2) sum += static_cast<uint32_t>(p[i] << 8 | p[i + 1]);
  if (n % 2) sum += static_cast<uint32_t>(p[n - 1] << 8);
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

// The address to send to; EchoError when the name is unknown.
sockaddr_storage Ziel(const String& host, IpVersion version, socklen_t& len) {
  addrinfo hints{};
  hints.ai_family = version == IpVersion::V6 ? AF_INET6 : AF_INET;
  hints.ai_socktype = SOCK_RAW;
  addrinfo* list = nullptr;
  const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &list);
  if (rc != 0 || !list) throw EchoError("unknown host " + host + ": " + ::gai_strerror(rc));
  sockaddr_storage to{};
  std::memcpy(&to, list->ai_addr, list->ai_addrlen);
  len = list->ai_addrlen;
  ::freeaddrinfo(list);
  return to;
}

String Numerisch(const sockaddr_storage& a, socklen_t len) {
  char text[NI_MAXHOST] = "";
  ::getnameinfo(reinterpret_cast<const sockaddr*>(&a), len, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

// One echo over a socket of the given type (SOCK_DGRAM or SOCK_RAW). Returns nullopt when this
// way is not allowed (the socket cannot be created); throws EchoError when sending fails.
std::optional<EchoReply> SocketEcho(int type, const String& host, IpVersion version, int timeoutMs, const String& data,
                                    int sequence) {
  const bool v6 = version == IpVersion::V6;
  socklen_t toLen = 0;
  const sockaddr_storage to = Ziel(host, version, toLen);
  Socket s(::socket(v6 ? AF_INET6 : AF_INET, type | SOCK_CLOEXEC, v6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP}));
  if (s.get() < 0) return std::nullopt;
  const int on = 1;
  if (v6)
    ::setsockopt(s.get(), IPPROTO_IPV6, IPV6_RECVHOPLIMIT, &on, sizeof on);
  else if (type == SOCK_DGRAM)
    ::setsockopt(s.get(), IPPROTO_IP, IP_RECVTTL, &on, sizeof on);

  // The datagram socket's kernel puts its own identifier in; the raw socket carries ours.
  const uint16_t id = static_cast<uint16_t>(::getpid() & 0xffff);
  const uint16_t seq = static_cast<uint16_t>(sequence);
  std::vector<unsigned char> packet(8 + data.size());
  packet[0] = static_cast<unsigned char>(v6 ? int{ICMP6_ECHO_REQUEST} : int{ICMP_ECHO});
  packet[4] = static_cast<unsigned char>(id >> 8);
  packet[5] = static_cast<unsigned char>(id);
  packet[6] = static_cast<unsigned char>(seq >> 8);
  packet[7] = static_cast<unsigned char>(seq);
  std::memcpy(packet.data() + 8, data.data(), data.size());
  if (!v6) {
    const uint16_t sum = Checksum(packet.data(), packet.size());
    packet[2] = static_cast<unsigned char>(sum >> 8);
    packet[3] = static_cast<unsigned char>(sum);
  }
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  if (::sendto(s.get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), toLen) < 0)
    throw EchoError(std::strerror(errno));

  EchoReply reply;
  reply.HostName = host;
  reply.Message = "Timeout";
  const auto deadline = start + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return reply;
    pollfd p{s.get(), POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    unsigned char buf[1500];
    unsigned char control[256];
    sockaddr_storage from{};
    iovec iov{buf, sizeof buf};
    msghdr msg{};
    msg.msg_name = &from;
    msg.msg_namelen = sizeof from;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(s.get(), &msg, 0);
    if (n <= 0) continue;
    const unsigned char* icmp = buf;
    size_t len = static_cast<size_t>(n);
    int ttl = -1;
    if (!v6 && type == SOCK_RAW) {
      // A raw IPv4 socket hands over the IP header, whose TTL is the reply's.
      const size_t header = static_cast<size_t>(buf[0] & 0x0f) * 4;
      if (len < header + 8) continue;
      ttl = buf[8];
      icmp += header;
      len -= header;
    }
    if (len < 8) continue;
    if (icmp[0] != (v6 ? int{ICMP6_ECHO_REPLY} : int{ICMP_ECHOREPLY})) continue;
    if ((icmp[6] << 8 | icmp[7]) != seq) continue;
    if (type == SOCK_RAW && (icmp[4] << 8 | icmp[5]) != id) continue;
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
      if ((c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL) ||
          (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_HOPLIMIT)) {
        int v = 0;
        std::memcpy(&v, CMSG_DATA(c), sizeof v);
        ttl = v;
      }
    }
    reply.Received = true;
    reply.Ttl = ttl < 0 ? 0 : ttl;
    reply.RoundTripMs =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    reply.FromAddress = Numerisch(from, msg.msg_namelen);
    reply.Message = "Echo Reply";
    return reply;
  }
}

// One echo through the ping program; nullopt when it cannot be started.
std::optional<EchoReply> ProgrammEcho(const String& program, const String& host, IpVersion version, int timeoutMs) {
  if (host.empty() || host[0] == '-') throw EchoError("invalid host " + host);
  SpawnRequest req;
  const int sekunden = timeoutMs <= 1000 ? 1 : (timeoutMs + 999) / 1000;
  req.Argv = {program, version == IpVersion::V6 ? "-6" : "-4", "-n", "-c", "1", "-W", std::to_string(sekunden), host};
  req.Wait = true;
  req.Capture = OutputCapture::ToString;
  req.TimeoutMs = timeoutMs + 3000;
  const SpawnResult r = GetLauncher().Spawn(req);
  if (!r.Started) return std::nullopt;
  if (std::optional<EchoReply> reply = ParsePingOutput(r.Output)) {
    reply->HostName = host;
    return reply;
  }
  // Exit code 1: sent, no reply. Anything else: the program could not send.
  if (r.ExitCode == 1 && !r.TimedOut) {
    EchoReply timeout;
    timeout.HostName = host;
    timeout.Message = "Timeout";
    return timeout;
  }
  String text = r.Output.substr(0, r.Output.find('\n'));
  throw EchoError(text.empty() ? program + " failed with exit code " + std::to_string(r.ExitCode) : text);
}

}  // namespace

std::optional<EchoReply> ParsePingOutput(const String& output) {
  static const std::regex line(R"(bytes from ([^ ]+?):? icmp_seq=\d+ ttl=(\d+)(?: time=([\d.]+))?)");
  std::smatch m;
  if (!std::regex_search(output, m, line)) return std::nullopt;
  EchoReply reply;
  reply.Received = true;
  reply.FromAddress = m[1].str();
  reply.Ttl = std::stoi(m[2].str());
  reply.RoundTripMs = m[3].matched ? static_cast<int>(std::stod(m[3].str())) : 0;
  reply.Message = "Echo Reply";
  return reply;
}

EchoReply SystemPinger::Echo(const String& host, IpVersion version, int timeoutMs, const String& data, int sequence) {
  // The first refusal names the reason (normally the missing right for ICMP sockets).
  String grund;
  for (EchoWay way : Ways) {
    std::optional<EchoReply> reply;
    if (way == EchoWay::Program) {
      reply = ProgrammEcho(PingProgram, host, version, timeoutMs);
      if (!reply && grund.empty()) grund = PingProgram + " cannot be started";
    } else {
      reply = SocketEcho(way == EchoWay::Datagram ? SOCK_DGRAM : SOCK_RAW, host, version, timeoutMs, data, sequence);
      if (!reply && grund.empty()) grund = std::strerror(errno);
    }
    if (reply) {
      LastWay = way;
      return *reply;
    }
  }
  throw EchoError(grund.empty() ? "no way to send an ICMP echo is allowed" : grund);
}

EchoReply ScriptedPinger::Echo(const String& host, IpVersion version, int timeoutMs, const String& data, int) {
  Calls.push_back({host, version, timeoutMs, data});
  if (Fail) throw EchoError(*Fail);
  if (Answers.empty()) {
    EchoReply timeout;
    timeout.HostName = host;
    timeout.Message = "Timeout";
    return timeout;
  }
  EchoReply r = Answers.front();
  Answers.pop_front();
  return r;
}

Pinger& GetPinger() {
  static SystemPinger system;
  return AktuellerPinger() ? *AktuellerPinger() : system;
}

void SetPinger(std::unique_ptr<Pinger> pinger) { AktuellerPinger() = std::move(pinger); }
