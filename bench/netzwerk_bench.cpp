// The local computer list's device matching: 1,000 computers matched against 100,000 device records
// of 61 fields (by name, else by address; the first record that matches wins), against the floor in
// the same run: the same preparation of the fields, then per computer a hash look-up of its name
// and one of its address, the earlier record winning. Target: at most 2x the floor. Each figure is
// the best of five runs; the machine's load average is printed with them.
//
// Run: build/bench/bench_netzwerk [devices] [computers]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/network/lokalepc/lokalepcdaten.h"
#include "bench/timing.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace {

using benchzeit::BestMs;

String Geraet(int i) {
  String rec = "|";
  for (int f = 0; f < 61; ++f) rec += "|";
  rec = DateiPipe(2, 1, rec, (i % 3 ? " PC-" : "\"Drucker-") + std::to_string(i) + (i % 3 ? "" : "\""));
  rec = DateiPipe(2, 2, rec, i % 3 ? "PC (PC)" : "Drucker (PR)");
  rec = DateiPipe(2, 4, rec, "Raum " + std::to_string(i % 40) + " Gebäude Nord");
  rec = DateiPipe(
      2, 12, rec,
      "10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." + std::to_string(i % 256));
  rec = DateiPipe(2, 30, rec, "Bemerkung zum Gerät mit etwas längerem Text");
  return rec;
}

// The same decisions as the matching with the least work: the fields prepared once, the first
// record of each lower-case name and of each address in a hash map.
struct Boden {
  std::vector<String> namen, typen;
  std::unordered_map<String, size_t> kleine, adressen;
  explicit Boden(const std::vector<String>& saetze) {
    namen.reserve(saetze.size());
    typen.reserve(saetze.size());
    kleine.reserve(saetze.size());
    adressen.reserve(saetze.size());
    for (const String& roh : saetze) {
      String s = roh;
      s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
      namen.push_back(kit::FT(1, s));
      typen.push_back(kit::FT(2, s));
      kleine.emplace(AnsiLowerCase(namen.back()), namen.size() - 1);
      const String ip = kit::FT(12, s);
      if (!ip.empty()) adressen.emplace(ip, namen.size() - 1);
    }
  }
  bool Suchen(const String& name, const String& ip, String& g, String& t) const {
    size_t i = namen.size();
    if (const auto k = kleine.find(AnsiLowerCase(name)); k != kleine.end()) i = k->second;
    if (!ip.empty())
      if (const auto a = adressen.find(ip); a != adressen.end()) i = std::min(i, a->second);
    if (i == namen.size()) return false;
    g = namen[i];
    t = typen[i];
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 100000;
  const int m = argc > 2 ? std::max(10, std::atoi(argv[2])) : 1000;
  std::vector<String> saetze;
  saetze.reserve(n);
  for (int i = 0; i < n; ++i) saetze.push_back(Geraet(i));
  // A third found by name, a third by address, a third not at all, spread over the list.
  std::vector<std::pair<String, String>> rechner;
  for (int k = 0; k < m; ++k) {
    const int i = static_cast<int>((static_cast<long long>(k) * 7919) % n);
    if (k % 3 == 0)
      rechner.emplace_back((i % 3 ? "pc-" : "drucker-") + std::to_string(i), "");
    else if (k % 3 == 1)
      rechner.emplace_back("WS-" + std::to_string(k), kit::FT(12, saetze[i]));
    else
      rechner.emplace_back("UNBEKANNT-" + std::to_string(k), "192.0.2." + std::to_string(k % 250));
  }
  int trefferA = 0, trefferB = 0;
  const double a = BestMs([&] {
    trefferA = 0;
    const lokalepc::Geraeteabgleich g(saetze);
    String d, t;
    for (const auto& [name, ip] : rechner) trefferA += g.Suchen(name, ip, true, true, d, t);
  });
  const double b = BestMs([&] {
    trefferB = 0;
    const Boden s(saetze);
    String d, t;
    for (const auto& [name, ip] : rechner) trefferB += s.Suchen(name, ip, d, t);
  });
  std::printf("Device matching: %d computers against %d devices (load %s)\n", m, n, benchzeit::Last().c_str());
  std::printf("  matching    %9.1f ms  (%d found)\n", a, trefferA);
  std::printf("  floor       %9.1f ms  (%d found; %d records prepared, %d look-ups)\n", b, trefferB, n, 2 * m);
  const bool ok = trefferA == trefferB && a <= 2 * b;
  std::printf("  ratio %.3f  (target <= 2): %s\n", a / b, ok ? "ok" : "MISSED");
  return ok ? 0 : 1;
}
