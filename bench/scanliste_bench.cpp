// The scanner's scan list at size: a scan list file of 20,000 rows (40 workgroups, their servers with
// address and two adapters, four shares and a printer share per server) loaded into the list grid
// by the list tab's load and the entries tree built from it (information lines on, four adapter
// values), against reading the same file into a TStringList. Both sides run eleven times, taking
// turns, each run timed by the thread's CPU time and by the wall clock; the ratios of the medians
// are printed for both. The limit of 2.5 is judged on the CPU-time ratio: the benchmark runs pinned
// to two cores the machine's other work shares, and wall time there measures the neighbours as
// much as the program (a run that is descheduled halfway counts its wait). The parts are the best
// of five runs.
//
//   build/bench/bench_scanliste
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/foundation/progress.h"
#include "app/scanner/eintraege.h"
#include "app/scanner/hauptfenster.h"
#include "bench/timing.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/headless.h"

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
  std::string text = "|*|16.12.2026, 09:05:07  (Mi)  | 16.12.2026, 09:05:07  (Mi)  Scan von [alle Domains/Workgroups]||\r\n";
  int zeilen = 0;
  for (int w = 0; w < 40; ++w, ++zeilen) {
    const std::string wg = "WG" + std::to_string(w);
    text += Zeile(wg, "Domäne/WG", "", "", "", "", "", "", wg, 1);
  }
  for (int s = 0; zeilen < 20000; ++s) {
    const std::string wg = "WG" + std::to_string(s % 40), host = "PC" + std::to_string(s);
    const std::string ip = "10.1." + std::to_string(s / 250) + "." + std::to_string(s % 250);
    text += Zeile(wg, "Server/PC", host, ip,
                  "eth0,00-11-22-33-" + std::to_string(s % 100) + "," + ip + ",255.255.0.0,10.1.0.1;wlan0,00-AA-BB-CC," +
                      ip + ",255.255.255.0",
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
    f->frm1_btn3_Aktuell->Tag = 0;
    f->frm1_btn3_AktuellClick(f->frm1_btn3_Aktuell);
  });
  // As at the program's start: the tree is empty before its build.
  auto leeren = [] { scanner::Form1->frm1_trv2_Scans->Items->Clear(); };
  const double baum = benchzeit::BestMs(
      [&] {
        f->frm1_btn2_AktuellClick(f->frm1_btn2_Aktuell);
        knoten = f->frm1_trv2_Scans->Items->Count;
      },
      leeren);
  const double nurBau = benchzeit::BestMs(
      [&] { scanner::BaumAufbauen(f->frm1_trv2_Scans, f->frm1_grd3_Liste, {true, 4}); }, leeren);
  // The platform's floor: as many nodes of short texts made through the tree's own insert.
  const double knotenAllein = benchzeit::BestMs(
      [&] {
        TTreeNodes* n = f->frm1_trv2_Scans->Items;
        n->BeginUpdate();
        TTreeNode* wurzel = n->AddChildObject(nullptr, "WG", nullptr);
        for (int i = 0, anzahl = 1; anzahl < knoten; ++i, anzahl += 5) {
          TTreeNode* k = n->AddChildObject(wurzel, "PC" + std::to_string(i), nullptr);
          for (const char* t : {"Comment: ", "IP-Adr : ", "ID     : ", "Version: "}) n->AddChildObject(k, t, nullptr);
        }
        n->EndUpdate();
      },
      leeren);
  const double neubau = benchzeit::BestMs([&] { f->frm1_btn2_AktuellClick(f->frm1_btn2_Aktuell); });
  // A list's sort waits for the first read of its order (the program reads the lists it shows): a
  // walk over the whole tree after its build does every one.
  int gegangen = 0;
  const double gang = benchzeit::BestMs(
      [&] {
        gegangen = 0;
        for (TTreeNode* n = f->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext()) ++gegangen;
      },
      [] { scanner::Form1->frm1_btn2_AktuellClick(scanner::Form1->frm1_btn2_Aktuell); });
  const double gangNochmal = benchzeit::BestMs([&] {
    int k = 0;
    for (TTreeNode* n = f->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext()) ++k;
    gegangen = k;
  });
  // The two sides take turns, so that a change of the machine's load reaches both alike.
  Seite lesen, beides;
  int gelesen = 0;
  for (int i = 0; i < 11; ++i) {
    lesen.Messen([&] {
      TStringList l;
      l.LoadFromFile(datei);
      gelesen = l.Count;
    });
    leeren();
    beides.Messen([&] {
      f->frm1_btn3_Aktuell->Tag = 0;
      f->frm1_btn3_AktuellClick(f->frm1_btn3_Aktuell);
      f->frm1_btn2_AktuellClick(f->frm1_btn2_Aktuell);
    });
  }
  const double lesenCpu = bench::Median(lesen.cpu), lesenWand = bench::Median(lesen.wand);
  const double beidesCpu = bench::Median(beides.cpu), beidesWand = bench::Median(beides.wand);
  const double ratio = beidesCpu / lesenCpu;
  std::printf("scan list of %d rows, %lld bytes; tree of %d nodes\n", f->frm1_grd3_Liste->RowCount - 1,
              static_cast<long long>(fs::file_size(datei.c_str())), knoten);
  std::printf("floor: TStringList::LoadFromFile of those bytes into %d lines\n", gelesen);
  std::printf("load into the list grid            %8.2f ms\n", laden);
  std::printf("entries tree build                 %8.2f ms\n", baum);
  std::printf("  of it: the tree build alone       %7.2f ms\n", nurBau);
  std::printf("  as many nodes made bare           %7.2f ms\n", knotenAllein);
  std::printf("tree rebuilt (the old tree cleared) %7.2f ms\n", neubau);
  std::printf("first walk over the tree            %7.2f ms (%d nodes, every list sorted; a second walk %.2f ms)\n",
              gang, gegangen, gangNochmal);
  std::printf("medians of 11, taken in turns      CPU time     wall clock\n");
  std::printf("  TStringList::LoadFromFile        %8.2f ms    %8.2f ms\n", lesenCpu, lesenWand);
  std::printf("  load and tree build              %8.2f ms    %8.2f ms\n", beidesCpu, beidesWand);
  std::printf("  ratio                            %8.2f       %8.2f\n", ratio, beidesWand / lesenWand);
  std::printf("ratio by CPU time %.2f (limit 2.5; wall clock only shown: it counts the neighbours' time)\n", ratio);
  std::printf("load average: %s\n", benchzeit::Last().c_str());
  delete Form99;
  delete scanner::Form1;
  fs::remove_all(dir);
  return ratio <= 2.5 ? 0 : 1;
}
