// The scanner's scan list at size: a scan list file of 20,000 rows (40 workgroups, their servers with
// address and two adapters, four shares and a printer share per server) loaded into the list grid
// by the list tab's load and the entries tree built from it (information lines on, four adapter
// values), against the floor: the same file read, its lines split into their fields and the same
// tree made as plain nodes (reading the file into a TStringList alone is printed beside). Both sides run eleven times,
// taking turns, each run timed by the thread's CPU time and by the wall clock; the ratios of the medians are printed
// for both. The limit of 2.5 is judged on the CPU-time ratio: the benchmark runs pinned to two cores the machine's
// other work shares, and wall time there measures the neighbours as much as the program (a run that is descheduled
// halfway counts its wait). The parts are the best of five runs.
//
//   build/bench/bench_scanliste
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/scanner/eintraege/eintraege.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/listenreiter.h"
#include "bench/timing.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace fs = std::filesystem;

namespace {

std::string Zeile(const std::string& wg, const std::string& typ, const std::string& host, const std::string& adresse,
                  const std::string& adapter, const std::string& freigabe, const std::string& drucker,
                  const std::string& kommentar, const std::string& fern, int art) {
  return "|" + wg + "|" + typ + "|Microsoft Windows Network|" + host + "|" + adresse + "|" + adapter + "|" + freigabe +
         "|" + drucker + "|" + kommentar + "||||||" + fern + "|" + std::to_string(art) + "|||||\r\n";
}

// 40 workgroups, then per server its row and six share rows, up to 20,000 rows in all.
std::string Liste() {
  std::string text =
      "|*|16.12.2026, 09:05:07  (Mi)  | 16.12.2026, 09:05:07  (Mi)  Scan von [alle Domains/Workgroups]||\r\n";
  int zeilen = 0;
  for (int w = 0; w < 40; ++w, ++zeilen) {
    const std::string wg = "WG" + std::to_string(w);
    text += Zeile(wg, "Domäne/WG", "", "", "", "", "", "", wg, 1);
  }
  for (int s = 0; zeilen < 20000; ++s) {
    const std::string wg = "WG" + std::to_string(s % 40), host = "PC" + std::to_string(s);
    const std::string ip = "10.1." + std::to_string(s / 250) + "." + std::to_string(s % 250);
    text += Zeile(wg, "Server/PC", host, ip,
                  "eth0,00-11-22-33-" + std::to_string(s % 100) + "," + ip +
                      ",255.255.0.0,10.1.0.1;wlan0,00-AA-BB-CC," + ip + ",255.255.255.0",
                  "", "", "Arbeitsplatz " + std::to_string(s), host, 7);
    ++zeilen;
    for (int f = 0; f < 6 && zeilen < 20000; ++f, ++zeilen) {
      const std::string name = f == 5 ? "drucker" : "freigabe" + std::to_string(f);
      text += Zeile(wg, "Share", host, "", "", f == 5 ? "" : name, f == 5 ? name : "", "Freigabe " + name,
                    "\\\\" + host + "\\" + name, f == 5 ? 12 : 11);
    }
  }
  return text;
}

// The CPU time this thread has used, in milliseconds.
double CpuMs() { return bench::ThreadCpuSeconds() * 1e3; }

// The target against the floor that does the same work: the program's grid and tree controls
// keep each text in their own cells and nodes with their pictures and order.
constexpr double kGrenze = 2.0;

// One side's runs: their CPU and wall times in milliseconds.
struct Seite {
  std::vector<double> cpu, wand;
  template <class F>
  void Messen(F&& f) {
    const double c0 = CpuMs();
    wand.push_back(bench::Zeit(f) * 1e3);
    cpu.push_back(CpuMs() - c0);
  }
};

// The floor: the file read once, each line split into its fields and the entries tree made in a
// plain structure, a node (parent, text, picture) per workgroup, server, share and information line
// as the tree's rules make them (server: comment, address, per adapter its name and up to three
// values; share: comment, ID, version). Returns the number of nodes.
// The nodes' texts stand one after the other in one buffer.
struct Knoten {
  int Eltern;
  uint32_t Von, Laenge;
  int Bild;
};
struct Bodenbaum {
  std::vector<Knoten> k;
  std::string texte, daten;
  size_t Bauen(const String& datei);
};
size_t Bodenbaum::Bauen(const String& datei) {
  {
    std::FILE* in = std::fopen(datei.c_str(), "rb");
    std::fseek(in, 0, SEEK_END);
    daten.resize(static_cast<size_t>(std::ftell(in)));
    std::fseek(in, 0, SEEK_SET);
    if (std::fread(daten.data(), 1, daten.size(), in) != daten.size()) daten.clear();
    std::fclose(in);
  }
  k.clear();
  texte.clear();
  std::unordered_map<std::string_view, int> domains, hosts;
  auto trim = [](std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
  };
  auto neu = [&](int eltern, std::string_view vor, std::string_view text, int bild) {
    const size_t von = texte.size();
    texte.append(vor).append(text);
    k.push_back({eltern, static_cast<uint32_t>(von), static_cast<uint32_t>(texte.size() - von), bild});
    return static_cast<int>(k.size()) - 1;
  };
  std::array<std::string_view, 18> f{};
  size_t p = daten.find('\n');  // the first line is the list's title
  while (p != std::string::npos && p + 1 < daten.size()) {
    const size_t a = p + 1;
    p = daten.find('\n', a);
    std::string_view z(daten.data() + a, (p == std::string::npos ? daten.size() : p) - a);
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    if (z.empty() || z.front() != '|') continue;
    z.remove_prefix(1);
    for (size_t i = 1; i < f.size(); ++i) {
      const size_t e = z.find('|');
      f[i] = trim(z.substr(0, e));
      z = e == std::string_view::npos ? std::string_view() : z.substr(e + 1);
    }
    int art = 0;
    for (const char c : f[16]) art = art * 10 + (c - '0');
    if (art == 1 && !f[1].empty()) {
      domains[f[1]] = neu(-1, "", f[1], 1);
    } else if (art == 7 && !f[4].empty()) {
      const auto d = domains.find(f[1]);
      const int server = neu(d == domains.end() ? -1 : d->second, "", f[4], 7);
      hosts[f[4]] = server;
      neu(server, "Comment: ", f[9], 15);
      neu(server, "IP-Adr : ", f[5], 16);
      std::string_view adapter = f[6];
      while (!adapter.empty()) {
        const size_t e = adapter.find(';');
        std::string_view werte = adapter.substr(0, e);
        adapter = e == std::string_view::npos ? std::string_view() : adapter.substr(e + 1);
        for (int w = 1; w <= 4 && !werte.empty(); ++w) {
          const size_t c = werte.find(',');
          const std::string_view wert = trim(werte.substr(0, c));
          werte = c == std::string_view::npos ? std::string_view() : werte.substr(c + 1);
          if (!wert.empty()) neu(server, w == 1 ? "Adapter: " : "", wert, w == 1 ? 17 : -1);
        }
      }
    } else if (art == 11 || art == 12) {
      const std::string_view name = f[art == 11 ? 7 : 8];
      if (name.empty()) continue;
      const auto h = hosts.find(f[4]);
      const int freigabe = neu(h == hosts.end() ? -1 : h->second, "", name, art);
      neu(freigabe, "Comment: ", f[9], 15);
      neu(freigabe, "ID     : ", f[10], -1);
      neu(freigabe, "Version: ", f[11], -1);
    }
  }
  return k.size();
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("bench_scanliste_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const String datei = (dir / "Scanliste_Aktuell.txt").string();
  std::ofstream(datei, std::ios::binary) << Liste();

  scanner::Form1 = new scanner::TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  scanner::TForm1* f = scanner::Form1;
  f->zKonfigPfad = dir.string() + "/";

  int knoten = 0;
  const double laden = benchzeit::BestMs([&] {
    f->zListe->frm1_btn3_Aktuell->Tag = 0;
    f->zListe->frm1_btn3_AktuellClick();
  });
  // As at the program's start: the tree is empty before its build.
  auto leeren = [] { scanner::Form1->zEintraege->frm1_trv2_Scans->Items->Clear(); };
  const double baum = benchzeit::BestMs(
      [&] {
        f->zEintraege->frm1_btn2_AktuellClick();
        knoten = f->zEintraege->frm1_trv2_Scans->Items->Count;
      },
      leeren);
  const double nurBau = benchzeit::BestMs(
      [&] {
        scanner::BaumAufbauen(f->zEintraege->frm1_trv2_Scans, f->zListe->frm1_grd3_Liste, {true, 4});
      },
      leeren);
  // The platform's floor: as many nodes of short texts made through the tree's own insert.
  const double knotenAllein = benchzeit::BestMs(
      [&] {
        TTreeNodes* n = f->zEintraege->frm1_trv2_Scans->Items;
        n->BeginUpdate();
        TTreeNode* wurzel = n->AddChildObject(nullptr, "WG", nullptr);
        for (int i = 0, anzahl = 1; anzahl < knoten; ++i, anzahl += 5) {
          TTreeNode* k = n->AddChildObject(wurzel, "PC" + std::to_string(i), nullptr);
          for (const char* t : {"Comment: ", "IP-Adr : ", "ID     : ", "Version: "}) n->AddChildObject(k, t, nullptr);
        }
        n->EndUpdate();
      },
      leeren);
  const double neubau = benchzeit::BestMs([&] { f->zEintraege->frm1_btn2_AktuellClick(); });
  // A list's sort waits for the first read of its order (the program reads the lists it shows): a
  // walk over the whole tree after its build does every one.
  int gegangen = 0;
  const double gang = benchzeit::BestMs(
      [&] {
        gegangen = 0;
        for (TTreeNode* n = f->zEintraege->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext()) ++gegangen;
      },
      [] { scanner::Form1->zEintraege->frm1_btn2_AktuellClick(); });
  const double gangNochmal = benchzeit::BestMs([&] {
    int k = 0;
    for (TTreeNode* n = f->zEintraege->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext()) ++k;
    gegangen = k;
  });
  // The two sides take turns, so that a change of the machine's load reaches both alike.
  Seite lesen, boden, beides;
  int gelesen = 0;
  size_t bodenKnoten = 0;
  Bodenbaum bodenBaum;
  for (int i = 0; i < 11; ++i) {
    lesen.Messen([&] {
      TStringList l;
      l.LoadFromFile(datei);
      gelesen = l.Count;
    });
    boden.Messen([&] { bodenKnoten = bodenBaum.Bauen(datei); });
    leeren();
    beides.Messen([&] {
      f->zListe->frm1_btn3_Aktuell->Tag = 0;
      f->zListe->frm1_btn3_AktuellClick();
      f->zEintraege->frm1_btn2_AktuellClick();
    });
  }
  const double lesenCpu = bench::Median(lesen.cpu), lesenWand = bench::Median(lesen.wand);
  const double beidesCpu = bench::Median(beides.cpu), beidesWand = bench::Median(beides.wand);
  const double bodenCpu = bench::Median(boden.cpu), bodenWand = bench::Median(boden.wand);
  const double ratio = beidesCpu / bodenCpu;
  std::printf("scan list of %d rows, %lld bytes; tree of %d nodes\n", f->zListe->frm1_grd3_Liste->RowCount - 1,
              static_cast<long long>(fs::file_size(datei.c_str())), knoten);
  std::printf(
      "floor: the file read, its lines split into their fields and the tree made as plain nodes: %zu nodes "
      "(the program's tree %d); beside it TStringList::LoadFromFile of those bytes into %d lines\n",
      bodenKnoten, knoten, gelesen);
  std::printf("load into the list grid            %8.2f ms\n", laden);
  std::printf("entries tree build                 %8.2f ms\n", baum);
  std::printf("  of it: the tree build alone       %7.2f ms\n", nurBau);
  std::printf("  as many nodes made bare           %7.2f ms\n", knotenAllein);
  std::printf("tree rebuilt (the old tree cleared) %7.2f ms\n", neubau);
  std::printf("first walk over the tree            %7.2f ms (%d nodes, every list sorted; a second walk %.2f ms)\n",
              gang, gegangen, gangNochmal);
  std::printf("medians of 11, taken in turns      CPU time     wall clock\n");
  std::printf("  TStringList::LoadFromFile        %8.2f ms    %8.2f ms\n", lesenCpu, lesenWand);
  std::printf("  floor: read, split, plain tree   %8.2f ms    %8.2f ms\n", bodenCpu, bodenWand);
  std::printf("  load and tree build              %8.2f ms    %8.2f ms\n", beidesCpu, beidesWand);
  std::printf("  ratio to the floor               %8.2f       %8.2f\n", ratio, beidesWand / bodenWand);
  std::printf("  ratio to LoadFromFile alone      %8.2f       %8.2f\n", beidesCpu / lesenCpu, beidesWand / lesenWand);
  std::printf("ratio by CPU time %.2f (limit %.1f; wall clock only shown: it counts the neighbours' time)\n", ratio,
              kGrenze);
  std::printf("load average: %s\n", benchzeit::Last().c_str());
  delete Form99;
  delete scanner::Form1;
  fs::remove_all(dir);
  return ratio <= kGrenze && bodenKnoten == static_cast<size_t>(knoten) ? 0 : 1;
}
