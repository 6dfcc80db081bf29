// The scanner's scan list at size: a scan list file of 20,000 rows (40 workgroups, their servers with
// address and two adapters, four shares and a printer share per server) loaded into the list grid
// by the list tab's load and the entries tree built from it (information lines on, four adapter
// values), against reading the same file into a TStringList. The ratio is of the medians of nine
// runs of each side, printed with its limit of 2.5; the parts are the best of five runs.
//
//   build/bench/bench_scanliste
#include <unistd.h>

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

  const double lesen = benchzeit::MedianMs(
      [&] {
        TStringList l;
        l.LoadFromFile(datei);
      },
      nullptr, 9);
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
  const double beides = benchzeit::MedianMs(
      [&] {
        f->frm1_btn3_Aktuell->Tag = 0;
        f->frm1_btn3_AktuellClick(f->frm1_btn3_Aktuell);
        f->frm1_btn2_AktuellClick(f->frm1_btn2_Aktuell);
      },
      leeren, 9);
  std::printf("scan list of %d rows, %lld bytes; tree of %d nodes\n", f->frm1_grd3_Liste->RowCount - 1,
              static_cast<long long>(fs::file_size(datei.c_str())), knoten);
  std::printf("TStringList::LoadFromFile (median) %8.2f ms\n", lesen);
  std::printf("load into the list grid            %8.2f ms\n", laden);
  std::printf("entries tree build                 %8.2f ms\n", baum);
  std::printf("  of it: the tree build alone       %7.2f ms\n", nurBau);
  std::printf("  as many nodes made bare           %7.2f ms\n", knotenAllein);
  std::printf("tree rebuilt (the old tree cleared) %7.2f ms\n", neubau);
  std::printf("load and tree build (median)       %8.2f ms   ratio %.2f (limit 2.5)\n", beides, beides / lesen);
  std::printf("load average: %s\n", benchzeit::Last().c_str());
  delete Form99;
  delete scanner::Form1;
  fs::remove_all(dir);
  return beides / lesen <= 2.5 ? 0 : 1;
}
