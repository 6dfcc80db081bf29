#pragma once
// A network neighbourhood for tests: the browser and the name resolver answer from tables instead of
// the network. NetzFakeSetzen() installs a fresh one and returns it; the caller resets with
// net::SetBrowser(nullptr) and SetResolver(nullptr).
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/net/enumerator.h"
#include "platform/net/resolve.h"
#include "platform/net/smb.h"
#include "platform/win/process.h"

namespace netztest {

struct FakeNetz : net::Browser {
  // The resources below a parent, by the parent's remote name ("" for the top of the network).
  std::map<String, std::vector<net::Resource>> Kinder;
  std::vector<net::Resource> Verbunden;
  net::ServerList Server;
  std::map<String, std::vector<String>> Adressen;
  int Aufrufe = 0;

  std::vector<net::Resource> Children(const net::Resource* parent) override {
    ++Aufrufe;
    auto it = Kinder.find(parent ? parent->RemoteName : String());
    return it == Kinder.end() ? std::vector<net::Resource>{} : it->second;
  }
  std::vector<net::Resource> Connected() override { return Verbunden; }
  net::ServerList Servers() override { return Server; }
  std::vector<String> Ipv4Addresses(const String& host) override {
    auto it = Adressen.find(host);
    return it == Adressen.end() ? std::vector<String>{} : it->second;
  }
};

// The name lookup of the programs answered from the fake neighbourhood's address table (IPv4 only).
struct NetzResolver : Resolver {
  explicit NetzResolver(FakeNetz* n) : Netz(n) {}
  FakeNetz* Netz;
  std::vector<String> Lookup(const String& host, IpVersion version) override {
    return version == IpVersion::V4 ? Netz->Ipv4Addresses(host) : std::vector<String>{};
  }
};

// Records every start; a start with its output caught (into a file or a string) gets the prepared
// text for the command's last argument. Targets listed in `Fehlstart` cannot be started.
struct AusgabeLauncher : Launcher {
  std::vector<SpawnRequest> Calls;
  std::map<String, String> Ausgabe;
  std::vector<String> Fehlstart;
  SpawnResult Spawn(const SpawnRequest& r) override {
    Calls.push_back(r);
    const String ziel = r.Argv.empty() ? String() : r.Argv.back();
    for (const String& f : Fehlstart)
      if (f == ziel) return SpawnResult{false, false, -1, String()};
    if (r.Capture == OutputCapture::ToFile) std::ofstream(r.OutputFile, std::ios::binary) << Ausgabe[ziel];
    return SpawnResult{true, false, 0, r.Capture == OutputCapture::ToString ? Ausgabe[ziel] : String()};
  }
};

inline FakeNetz* NetzFakeSetzen() {
  auto f = std::make_unique<FakeNetz>();
  FakeNetz* p = f.get();
  net::SetBrowser(std::move(f));
  SetResolver(std::make_unique<NetzResolver>(p));
  return p;
}

inline net::Resource Res(net::DisplayType d, const String& name, net::ResourceType t = net::ResourceType::Any,
                         const String& kommentar = "", bool container = false) {
  net::Resource r;
  r.Display = d;
  r.Type = t;
  r.RemoteName = name;
  r.Provider = "SMB";
  r.Comment = kommentar;
  r.Container = container;
  return r;
}

// A workgroup "BUERO" with the servers PC-01 (two addresses) and DRUCKSRV (unresolvable), a disk
// share, the printer share "Laserdrucker 2. OG" and an IPC share; one connected cifs drive.
inline void Buero(FakeNetz* f) {
  using net::DisplayType;
  using net::ResourceType;
  f->Kinder[""] = {Res(DisplayType::Network, "SMB", ResourceType::Any, "", true)};
  f->Kinder["SMB"] = {Res(DisplayType::Domain, "BUERO", ResourceType::Any, "", true)};
  f->Kinder["BUERO"] = {Res(DisplayType::Server, "\\\\PC-01", ResourceType::Any, "Empfang", true),
                        Res(DisplayType::Server, "\\\\DRUCKSRV", ResourceType::Any, "", true)};
  f->Kinder["\\\\PC-01"] = {
      Res(DisplayType::Share, "\\\\PC-01\\daten", ResourceType::Disk, "Daten"),
      Res(DisplayType::Share, "\\\\PC-01\\Laserdrucker 2. OG", ResourceType::Printer, "Laserdrucker 2. OG #3"),
      Res(DisplayType::Share, "\\\\PC-01\\IPC$", ResourceType::Other, "IPC Service")};
  f->Adressen["PC-01"] = {"192.0.2.10", "192.0.2.11"};
  net::Resource lw = Res(DisplayType::Share, "//PC-01/daten", ResourceType::Disk);
  lw.LocalName = "/mnt/daten";
  f->Verbunden = {lw};
}

// A NETRESOURCE record of the enumerator.
inline net::NetResource Res(uint32_t display, uint32_t usage, const String& name, const String& kommentar = "",
                            uint32_t type = net::kTypeAny) {
  net::NetResource r;
  r.Scope = net::kScopeGlobalNet;
  r.DisplayType = display;
  r.Usage = usage;
  r.Type = type;
  r.RemoteName = name;
  r.Comment = kommentar;
  r.Provider = "SMB";
  return r;
}

// The enumerator's neighbourhood as a table: a container's entries by its remote name ("" the top);
// codes of failing open, enumeration and close calls by remote name; containers whose open call
// throws; the containers and types each open was asked for.
struct NachbarschaftsTabelle : net::Enumerator {
  std::map<String, std::vector<net::NetResource>> Inhalt;
  std::map<String, uint32_t> OeffnenFehler, LesenFehler, SchliessenFehler;
  std::set<String> Ausnahme;
  std::vector<std::pair<String, uint32_t>> Geoeffnet;

  struct Handle : net::EnumHandle {
    std::vector<net::NetResource> e;
    uint32_t lesenFehler = 0, schliessenFehler = 0;
    size_t pos = 0;
    uint32_t Next(uint32_t& count, std::vector<net::NetResource>& out) override {
      out.clear();
      // One entry per call, so that an error can fall between two entries.
      if (pos >= 1 && lesenFehler) return lesenFehler;
      if (pos >= e.size()) return net::kErrorNoMoreItems;
      out.push_back(e[pos++]);
      count = 1;
      return net::kNoError;
    }
    uint32_t Close() override { return schliessenFehler; }
  };

  uint32_t Open(uint32_t type, const net::NetResource* start, std::unique_ptr<net::EnumHandle>& h) override {
    const String name = start ? start->RemoteName : String();
    Geoeffnet.emplace_back(name, type);
    if (Ausnahme.count(name)) throw std::runtime_error("Ausnahme bei " + name);
    if (OeffnenFehler.count(name)) return OeffnenFehler[name];
    auto x = std::make_unique<Handle>();
    for (const net::NetResource& r : Inhalt[name])
      if (type == net::kTypeAny || r.Type == net::kTypeAny || r.Type == type) x->e.push_back(r);
    x->lesenFehler = LesenFehler.count(name) ? LesenFehler[name] : 0;
    x->schliessenFehler = SchliessenFehler.count(name) ? SchliessenFehler[name] : 0;
    h = std::move(x);
    return net::kNoError;
  }
};

}  // namespace netztest
