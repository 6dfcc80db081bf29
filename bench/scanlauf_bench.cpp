// The scanner's server scan of the network rig (domains, servers with their addresses, shares and
// printer shares: the kinds of "Alles") against the same enumeration by the standard tools in the
// same namespace and run: a sweep of the live hosts (`fping -a -q -g` over the network, one echo per
// address sent 1 ms apart and waited for 1 s, as the scan's own sweep waits), then
// `nmblookup -A` for each live address at once, each ended after the scan's own NetBIOS time-out
// (1 s), then the share list of every host that answered
// (`smbclient -N -g -L`, what `smbtree -N` does per server; the packaged smbtree 4.17 crashes
// without an account). Target: at most 1.5x the tools' time with the same servers and shares. The
// scan's ratio to the sweep alone is printed as a second figure. Each figure is the best of five
// runs; the load average is printed.
//
// It refuses to run outside the rig's client namespace, where its sweep would reach whatever
// network the host is on, or every look-up would only wait for its time-out. Run inside the rig's client namespace:
//   tests/support/netzraum.sh up build/netzraum
//   tests/support/netzraum.sh exec build/netzraum build/bench/bench_scanlauf
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/foundation/kit/kit.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "bench/timing.h"
#include "platform/net/enumerator.h"

namespace {

using benchzeit::BestMs;

// How long the scan waits for NetBIOS answers (its enumerator's sweep time); the floor's look-ups
// wait no longer, where nmblookup alone would wait its own 10 s for a host without NetBIOS.
constexpr int kNetbiosMs = 1000;

// The scan's finds without a window.
struct Sammler : scanner::LaufZiel {
  std::vector<String> Zeilen, Domains, Server;
  String Satz = "|||";
  String DomainSatz() override { return Satz; }
  void DomainSatzSetzen(const String& s) override { Satz = s; }
  void Eintrag(const scanner::ScanEintrag& e) override {
    Zeilen.push_back(e.Zeile);
    if (e.Art == 1) Domains.push_back(e.Satz);
    if (e.Art == 7) Server.push_back(e.Satz);
  }
  void Status(const String&) override {}
  void Meldung(const String&, const String&) override {}
  void Log(const String&, TColor, int) override {}
  std::vector<String> Seitenliste(int art) override { return art == 1 ? Domains : Server; }
};

std::string Ausgabe(const std::string& befehl) {
  std::string out;
  FILE* p = ::popen((befehl + " 2>/dev/null").c_str(), "r");
  if (!p) return out;
  char puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) out.append(puffer, n);
  ::pclose(p);
  return out;
}

struct Funde {
  std::set<std::string> Server, Freigaben;
};

Funde Scan() {
  Sammler s;
  std::unique_ptr<net::Enumerator> e = net::MakeNeighbourhoodEnumerator(kNetbiosMs);
  scanner::ScanNachschlag n = scanner::StandardNachschlag();
  for (int art : scanner::ArtenDerTiefe(10)) scanner::Zarazuderud(art, "|||||", s, *e, false, true, false, n);
  Funde f;
  for (const String& z : s.Zeilen) {
    const String art = kit::FT(16, z);
    if (art == "7") f.Server.insert(kit::FT(4, z));
    if (art == "11" || art == "12") f.Freigaben.insert(kit::FT(4, z) + "\\" + kit::FT(art == "11" ? 7 : 8, z));
  }
  return f;
}

// Whether this process runs in the rig's client namespace: its network namespace is the one
// registered as "/run/netns/vlr<id>-c" (tests/support/netzraum.sh). An address of 192.0.2.0/24
// alone proves nothing: a host's own network may use that range too, and a sweep there would send
// packets to other machines.
bool ImRig() {
  struct stat selbst {};
  if (::stat("/proc/self/ns/net", &selbst) != 0) return false;
  std::error_code fehler;
  for (const auto& e : std::filesystem::directory_iterator("/run/netns", fehler)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("vlr", 0) != 0 || name.size() < 2 || name.compare(name.size() - 2, 2, "-c") != 0) continue;
    struct stat ns {};
    if (::stat(e.path().c_str(), &ns) == 0 && ns.st_ino == selbst.st_ino && ns.st_dev == selbst.st_dev) return true;
  }
  return false;
}

// The live hosts of the network, as the sweep lists them.
std::vector<std::string> Lebende() {
  std::vector<std::string> v;
  const std::string out = Ausgabe("fping -a -q -r 0 -t 1000 -i 1 -g 192.0.2.0/24");
  for (size_t p = 0; p < out.size();) {
    const size_t e = out.find('\n', p);
    const std::string z = out.substr(p, e == std::string::npos ? std::string::npos : e - p);
    if (!z.empty()) v.push_back(z);
    p = e == std::string::npos ? out.size() : e + 1;
  }
  return v;
}

size_t g_lebend = 0;

Funde Werkzeuge() {
  const std::vector<std::string> lebend = Lebende();
  g_lebend = lebend.size();
  std::vector<std::string> antworten(lebend.size());
  std::vector<std::thread> t;
  for (size_t i = 0; i < lebend.size(); ++i)
    t.emplace_back([i, &antworten, &lebend] {
      antworten[i] = Ausgabe("timeout " + std::to_string(kNetbiosMs / 1000.0) + " nmblookup -A " + lebend[i]);
    });
  for (std::thread& x : t) x.join();
  Funde f;
  std::vector<std::pair<std::string, std::string>> hosts;
  for (size_t i = 0; i < lebend.size(); ++i) {
    const std::string& a = antworten[i];
    const size_t p = a.find("<20>");
    if (p == std::string::npos) continue;
    const size_t anfang = a.rfind('\t', p) + 1;
    std::string name = a.substr(anfang, a.find(' ', anfang) - anfang);
    f.Server.insert(name);
    hosts.emplace_back(name, lebend[i]);
  }
  std::vector<std::string> listen(hosts.size());
  t.clear();
  for (size_t i = 0; i < hosts.size(); ++i)
    t.emplace_back([i, &hosts, &listen] { listen[i] = Ausgabe("smbclient -N -g -L //" + hosts[i].second); });
  for (std::thread& x : t) x.join();
  for (size_t i = 0; i < hosts.size(); ++i) {
    size_t p = 0;
    while (p < listen[i].size()) {
      const size_t ende = listen[i].find('\n', p);
      const std::string zeile = listen[i].substr(p, ende == std::string::npos ? std::string::npos : ende - p);
      p = ende == std::string::npos ? listen[i].size() : ende + 1;
      for (const char* art : {"Disk|", "Printer|"})
        if (zeile.rfind(art, 0) == 0) {
          const std::string rest = zeile.substr(std::string(art).size());
          f.Freigaben.insert(hosts[i].first + "\\" + rest.substr(0, rest.find('|')));
        }
    }
  }
  return f;
}

void Zeigen(const char* was, const Funde& f) {
  std::printf("%s: %zu servers, %zu shares:", was, f.Server.size(), f.Freigaben.size());
  for (const std::string& s : f.Freigaben) std::printf(" %s", s.c_str());
  std::printf("\n");
}

}  // namespace

int main() {
  if (!ImRig()) {
    std::fprintf(
        stderr,
        "bench_scanlauf: not in the network rig's client namespace (its sweep would reach the host's own network "
        "or wait for time-outs). Run it there:\n"
        "  tests/support/netzraum.sh up build/netzraum\n"
        "  tests/support/netzraum.sh exec build/netzraum build/bench/bench_scanlauf\n");
    return 2;
  }
  Funde scan, werkzeuge;
  const double msScan = BestMs([&] { scan = Scan(); });
  const double msWerkzeuge = BestMs([&] { werkzeuge = Werkzeuge(); });
  const double msFping = BestMs([] { Lebende(); });
  Zeigen("scan", scan);
  Zeigen("tools", werkzeuge);
  const bool gleich = scan.Server == werkzeuge.Server && scan.Freigaben == werkzeuge.Freigaben;
  std::printf(
      "server scan %.0f ms; tools (fping sweep, nmblookup -A x%zu live hosts, smbclient -L x%zu) %.0f ms "
      "(ratio %.2f, target <= 1.5), same servers and shares: %s; fping sweep alone %.0f ms (ratio %.2f); load %s\n",
      msScan, g_lebend, werkzeuge.Server.size(), msWerkzeuge, msScan / msWerkzeuge, gleich ? "yes" : "NO", msFping,
      msScan / msFping, benchzeit::Last().c_str());
  return gleich && msScan <= 1.5 * msWerkzeuge ? 0 : 1;
}
