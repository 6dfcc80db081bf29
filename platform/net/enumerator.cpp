// The neighbourhood enumerator: the browse lists of the browser merged with the node-status sweep.
#include "platform/net/enumerator.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

#include "platform/net/netbios.h"
#include "platform/net/resolve.h"
#include "platform/net/smb.h"
#include "platform/vcl/core/cp1252.h"

namespace net {

namespace {

constexpr const char* kAnbieter = "SMB";

class Liste : public EnumHandle {
 public:
  explicit Liste(std::vector<NetResource> e) : eintraege_(std::move(e)) {}
  uint32_t Next(uint32_t& count, std::vector<NetResource>& entries) override {
    entries.clear();
    if (geschlossen_) return kErrorInvalidHandle;
    if (pos_ >= eintraege_.size()) {
      count = 0;
      return kErrorNoMoreItems;
    }
    const size_t n = std::min<size_t>(count == 0 ? 1 : count, eintraege_.size() - pos_);
    entries.assign(eintraege_.begin() + static_cast<std::ptrdiff_t>(pos_),
                   eintraege_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    count = static_cast<uint32_t>(n);
    return kNoError;
  }
  uint32_t Close() override {
    if (geschlossen_) return kErrorInvalidHandle;
    geschlossen_ = true;
    return kNoError;
  }

 private:
  std::vector<NetResource> eintraege_;
  size_t pos_ = 0;
  bool geschlossen_ = false;
};

bool GleichOhneFall(const String& a, const String& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

String ServerTeil(const String& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == '\\') ++i;
  return s.substr(i);
}

// The browser is one Samba client for the whole program: its calls are made one at a time.
std::mutex g_browserRuf;

class Nachbarschaft : public Enumerator {
 public:
  explicit Nachbarschaft(int sweepMs) : sweepMs_(sweepMs) {}

  uint32_t Open(uint32_t type, const NetResource* start, std::unique_ptr<EnumHandle>& handle) override {
    std::vector<NetResource> e;
    if (!start) {
      e.push_back(Eintrag(kDisplayNetwork, kUsageContainer, kAnbieter, ""));
    } else if (start->DisplayType == kDisplayNetwork) {
      Arbeitsgruppen(e);
    } else if (start->RemoteName.rfind("\\\\", 0) == 0) {
      const String server = ServerTeil(start->RemoteName);
      if (server.empty() || server.find('\\') != String::npos) return kErrorBadNetPath;
      if (!Freigaben(server, type, e)) return kErrorBadNetPath;
    } else {
      if (start->RemoteName.empty()) return kErrorBadNetPath;
      Server(start->RemoteName, e);
    }
    handle = ListHandle(std::move(e));
    return kNoError;
  }

 private:
  static NetResource Eintrag(uint32_t display, uint32_t usage, const String& name, const String& kommentar,
                             uint32_t type = kTypeAny) {
    NetResource r;
    r.Scope = kScopeGlobalNet;
    r.Type = type;
    r.DisplayType = display;
    r.Usage = usage;
    r.RemoteName = name;
    r.Comment = kommentar;
    r.Provider = kAnbieter;
    return r;
  }

  const std::vector<NodeStatus>& Sweep() {
    if (!sweep_) sweep_ = NodeStatusSweep(SweepAddresses(LocalIpv4Networks()), sweepMs_);
    return *sweep_;
  }

  std::vector<Resource> Browse(const Resource* parent, bool& ok) {
    std::lock_guard<std::mutex> lock(g_browserRuf);
    std::vector<Resource> out;
    ok = GetBrowser().List(parent, out);
    return out;
  }

  // An entry found both ways is listed once; a comment only one way knows is kept.
  static void Dazu(std::vector<NetResource>& e, NetResource r) {
    for (NetResource& x : e)
      if (GleichOhneFall(x.RemoteName, r.RemoteName)) {
        if (x.Comment.empty()) x.Comment = r.Comment;
        return;
      }
    e.push_back(std::move(r));
  }

  void Arbeitsgruppen(std::vector<NetResource>& e) {
    Resource netz;
    netz.Display = DisplayType::Network;
    netz.RemoteName = kAnbieter;
    netz.Container = true;
    bool ok = false;
    for (const Resource& r : Browse(&netz, ok))
      if (r.Display == DisplayType::Domain) Dazu(e, Eintrag(kDisplayDomain, kUsageContainer, r.RemoteName, r.Comment));
    // A workgroup the browse list misses carries, as there, the name of its master browser.
    for (const NodeStatus& s : Sweep())
      if (const std::string wg = s.Workgroup(); !wg.empty()) {
        String master;
        for (const NodeStatus& m : Sweep())
          if (GleichOhneFall(m.MasterOf(), wg)) master = m.HostName();
        Dazu(e, Eintrag(kDisplayDomain, kUsageContainer, wg, master));
      }
  }

  void Server(const String& gruppe, std::vector<NetResource>& e) {
    Resource g;
    g.Display = DisplayType::Domain;
    g.RemoteName = gruppe;
    g.Container = true;
    bool ok = false;
    for (const Resource& r : Browse(&g, ok))
      if (r.Display == DisplayType::Server)
        Dazu(e, Eintrag(kDisplayServer, kUsageContainer, "\\\\" + ServerTeil(r.RemoteName), r.Comment));
    for (const NodeStatus& s : Sweep()) {
      const std::string name = s.HostName();
      if (!name.empty() && GleichOhneFall(s.Workgroup(), gruppe))
        Dazu(e, Eintrag(kDisplayServer, kUsageContainer, "\\\\" + name, ""));
    }
  }

  bool Freigaben(const String& server, uint32_t type, std::vector<NetResource>& e) {
    Resource s;
    s.Display = DisplayType::Server;
    s.RemoteName = "\\\\" + server;
    s.Container = true;
    bool ok = false;
    const std::vector<Resource> liste = Browse(&s, ok);
    if (!ok) return false;
    for (const Resource& r : liste) {
      if (r.Display != DisplayType::Share) continue;
      const uint32_t t = r.Type == ResourceType::Disk      ? kTypeDisk
                         : r.Type == ResourceType::Printer ? kTypePrint
                                                           : kTypeAny;
      if (type != kTypeAny && t != type) continue;
      const bool admin = !r.RemoteName.empty() && r.RemoteName.back() == '$';
      e.push_back(Eintrag(admin ? kDisplayShareAdmin : kDisplayShare, kUsageConnectable, r.RemoteName, r.Comment, t));
    }
    return true;
  }

  int sweepMs_;
  std::optional<std::vector<NodeStatus>> sweep_;
};

std::mutex g_fabrik_mutex;
std::function<std::unique_ptr<Enumerator>()> g_fabrik;

}  // namespace

std::unique_ptr<EnumHandle> ListHandle(std::vector<NetResource> entries) {
  return std::make_unique<Liste>(std::move(entries));
}

std::unique_ptr<Enumerator> MakeNeighbourhoodEnumerator(int sweepMs) {
  return std::make_unique<Nachbarschaft>(sweepMs);
}

std::unique_ptr<Enumerator> NewEnumerator() {
  std::lock_guard<std::mutex> lock(g_fabrik_mutex);
  return g_fabrik ? g_fabrik() : MakeNeighbourhoodEnumerator();
}

void SetEnumeratorFactory(std::function<std::unique_ptr<Enumerator>()> factory) {
  std::lock_guard<std::mutex> lock(g_fabrik_mutex);
  g_fabrik = std::move(factory);
}

String HostAddress(const String& host, int timeoutMs) {
  if (host.empty()) return "";
  if (String a = FirstIPv4(host); !a.empty()) return a;
  return NetbiosNameQuery(Cp1252ToUtf8(host), timeoutMs);
}

}  // namespace net
