#include "platform/net/resolve.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>

namespace {

std::unique_ptr<Resolver>& AktuellerResolver() {
  static std::unique_ptr<Resolver> resolver;
  return resolver;
}

}  // namespace

std::vector<String> SystemResolver::Lookup(const String& host, IpVersion version) {
  std::vector<String> addresses;
  if (host.empty()) return addresses;
  addrinfo hints{};
  hints.ai_family = version == IpVersion::V6 ? AF_INET6 : AF_INET;
  hints.ai_socktype = SOCK_RAW;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return addresses;
  for (addrinfo* a = list; a; a = a->ai_next) {
    char text[NI_MAXHOST];
    if (::getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
    if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
  }
  ::freeaddrinfo(list);
  return addresses;
}

Resolver& GetResolver() {
  static SystemResolver system;
  return AktuellerResolver() ? *AktuellerResolver() : system;
}

void SetResolver(std::unique_ptr<Resolver> resolver) { AktuellerResolver() = std::move(resolver); }

String FirstIPv4(const String& host) {
  const std::vector<String> all = GetResolver().Lookup(host, IpVersion::V4);
  return all.empty() ? String() : all.front();
}
