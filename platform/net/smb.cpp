// The browser seam, the mounts table reader and the IPv4 lookup.
#include "platform/net/smb.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <sstream>

#include "platform/vcl/core/cp1252.h"

namespace net {

std::unique_ptr<Browser> MakeSambaBrowser();

namespace {

std::mutex g_mutex;
std::unique_ptr<Browser> g_browser;

// "\040" and the like in a field of /proc/mounts stand for the byte with that octal value.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 2])) && std::isdigit(static_cast<unsigned char>(s[i + 3]))) {
      out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

Browser& GetBrowser() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_browser) g_browser = MakeSambaBrowser();
  return *g_browser;
}

void SetBrowser(std::unique_ptr<Browser> browser) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_browser = std::move(browser);
}

std::vector<Resource> NetworkMounts(const std::string& mountsText) {
  std::vector<Resource> out;
  std::istringstream in(mountsText);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string quelle, ziel, typ;
    if (!(f >> quelle >> ziel >> typ)) continue;
    const char* anbieter = nullptr;
    if (typ == "cifs" || typ == "smb3") anbieter = "SMB";
    if (typ == "nfs" || typ == "nfs4") anbieter = "NFS";
    if (!anbieter) continue;
    Resource r;
    r.Display = DisplayType::Share;
    r.Type = ResourceType::Disk;
    r.RemoteName = Utf8ToCp1252(Unescape(quelle));
    r.LocalName = Utf8ToCp1252(Unescape(ziel));
    r.Provider = anbieter;
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<String> ResolveIpv4(const String& host) {
  std::vector<String> out;
  if (host.empty()) return out;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  if (getaddrinfo(Cp1252ToUtf8(host).c_str(), nullptr, &hints, &res) != 0 || !res) return out;
  for (addrinfo* a = res; a; a = a->ai_next) {
    char buf[INET_ADDRSTRLEN] = {};
    const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    if (!inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf)) continue;
    if (std::find(out.begin(), out.end(), buf) == out.end()) out.emplace_back(buf);
  }
  freeaddrinfo(res);
  return out;
}

}  // namespace net
