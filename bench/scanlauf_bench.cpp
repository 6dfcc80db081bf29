// The scanner's server scan of the network rig (domains, servers with their addresses, shares and
// printer shares: the kinds of "Alles") against the same enumeration by Samba's own tools in the
// same namespace and run: `nmblookup -A` for every address of the network at once, then the share
// list of every host that answered (`smbclient -N -g -L`, what `smbtree -N` does per server; the
// packaged smbtree 4.17 crashes without an account). Target: at most 1.5x the tools' time with the
// same servers and shares. `fping -a -q -g` over the network is printed as a second figure, the
// floor of a sweep alone. Each figure is the best of five runs; the load average is printed.
//
// Run inside the rig's client namespace:
//   tests/support/netzraum.sh up build/netzraum
//   tests/support/netzraum.sh exec build/netzraum build/bench/bench_scanlauf
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/foundation/kit.h"
#include "app/scanner/scannerreiter.h"
#include "bench/timing.h"
#include "platform/net/enumerator.h"

namespace {

using benchzeit::BestMs;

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
  std::unique_ptr<net::Enumerator> e = net::MakeNeighbourhoodEnumerator(1000);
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

Funde Werkzeuge() {
  std::vector<std::string> antworten(254);
  std::vector<std::thread> t;
  for (int i = 1; i <= 254; ++i)
    t.emplace_back([i, &antworten] { antworten[i - 1] = Ausgabe("nmblookup -A 192.0.2." + std::to_string(i)); });
  for (std::thread& x : t) x.join();
  Funde f;
  std::vector<std::pair<std::string, std::string>> hosts;
  for (int i = 1; i <= 254; ++i) {
    const std::string& a = antworten[i - 1];
    const size_t p = a.find("<20>");
    if (p == std::string::npos) continue;
    const size_t anfang = a.rfind('\t', p) + 1;
    std::string name = a.substr(anfang, a.find(' ', anfang) - anfang);
    f.Server.insert(name);
    hosts.emplace_back(name, "192.0.2." + std::to_string(i));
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
  Funde scan, werkzeuge;
  const double msScan = BestMs([&] { scan = Scan(); });
  const double msWerkzeuge = BestMs([&] { werkzeuge = Werkzeuge(); });
  const double msFping = BestMs([] { Ausgabe("fping -a -q -g 192.0.2.0/24"); });
  Zeigen("scan", scan);
  Zeigen("tools", werkzeuge);
  const bool gleich = scan.Server == werkzeuge.Server && scan.Freigaben == werkzeuge.Freigaben;
  std::printf("server scan %.0f ms, nmblookup -A x254 + smbclient -L %.0f ms (ratio %.2f, target <= 1.5), "
              "same servers and shares: %s; fping sweep %.0f ms; load %s\n",
              msScan, msWerkzeuge, msScan / msWerkzeuge, gleich ? "yes" : "NO", msFping, benchzeit::Last().c_str());
  return gleich && msScan <= 1.5 * msWerkzeuge ? 0 : 1;
}
