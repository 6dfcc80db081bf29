// The racks of the main window over a large device list, and the quarter turn of a large plan.
//
// 1. Port data of a rack (rack tab) and the rack's device list with its port data (device tab)
//    over 100,000 device records, against a plain scan of the same row records with the same
//    substring test ("<rack>:") in the same run. Target: at most 2x the scan and 100 ms.
// 2. Quarter turn of a shown 4000 x 3000 plan against one read and one write of every pixel (a copy
//    of the same pixels into a second buffer). Target: at most 3x the copy and 0.5 s.
// Each figure is the best of five runs; the machine's load average is printed with them.
//
// Run: build/bench/bench_schrankreiter [devices]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/foundation/pipe.h"
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/bilder.h"
#include "app/objects/portdaten.h"
#include "app/objects/typfarben.h"
#include "bench/testbild.h"
#include "bench/timing.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using benchzeit::BestMs;
using benchzeit::Last;

// A device record of 61 fields: one in a hundred is patched into R7, one in a hundred into XR7,
// the rest into other racks.
String Geraet(int i) {
  String rec = "|";
  for (int f = 0; f < 61; ++f) rec += "|";
  rec = DateiPipe(2, 1, rec, "PC-" + std::to_string(i));
  rec = DateiPipe(2, 2, rec, i % 3 ? "PC (PC)" : "Drucker (PR)");
  rec = DateiPipe(2, 4, rec, "Raum " + std::to_string(i % 40));
  const String rack = i % 100 == 0 ? "R7" : i % 100 == 1 ? "XR7" : "R" + std::to_string(10 + i % 50);
  rec = DateiPipe(
      2, 8, rec,
      rack + ":P" + std::to_string(i % 12) + ":" + std::to_string(i % 24) + ",R3:P1:" + std::to_string(i % 24));
  rec = DateiPipe(2, 9, rec, rack + ":P1:" + std::to_string(i % 48));
  rec = DateiPipe(2, 12, rec, "10.0." + std::to_string(i % 256) + "." + std::to_string(i / 256 % 256));
  return rec;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 100000;
  vcl::Headless();
  Form1 = new TForm1(nullptr);
  Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FFFFFF|1||,";

  TStringGrid liste(nullptr);
  liste.ColCount = 3;
  liste.RowCount = n + 1;
  for (int i = 1; i <= n; ++i) liste.Cells[0][i] = Geraet(i);

  const String suche = "R7:";
  int treffer = 0;
  const double scan = BestMs([&] {
    treffer = 0;
    for (int r = 1; r <= n; ++r) {
      const String& rec = liste.Cells[0][r];
      treffer += rec.find(suche) != String::npos;
    }
  });
  String portDaten;
  const double rackTab = BestMs([&] { portDaten = PortDatenSammeln("R7", &liste); });
  SchrankPruefung p;
  p.Farben = [](const String& typ) { return FarbeErmitteln(1, 0, typ); };
  size_t geraete = 0;
  const double geraeteTab = BestMs([&] { geraete = SchrankGeraeteSammeln("R7", &liste, "", false, p).Zeilen.size(); });
  std::printf("Load average before the runs: %s\n", Last().c_str());
  std::printf("%d devices, %d records hold \"R7:\", %zu devices of R7\n", n, treffer, geraete);
  std::printf("  plain scan with the substring test  %8.2f ms\n", scan);
  std::printf("  port data of the rack (rack tab)    %8.2f ms  ratio %.2f  (target <= 2, <= 100 ms)\n", rackTab,
              rackTab / scan);
  std::printf("  devices of the rack (device tab)    %8.2f ms  ratio %.2f  (target <= 2, <= 100 ms)\n", geraeteTab,
              geraeteTab / scan);

  // The plan as Grafiken leaves it in a view: a 4000 x 3000 bitmap.
  const int W = 4000, H = 3000;
  TBitmap plan;
  bench::Testbild(plan, W, H);
  std::vector<uint32_t> ziel;
  const double kopieren = BestMs([&] { bench::PixelKopie(plan, ziel); });
  const double drehen = BestMs([&] { BildVierteldrehung(plan); });
  std::printf("Quarter turn of a %d x %d plan\n", W, H);
  std::printf("  copying its pixels once (floor)     %8.2f ms  (%zu bytes read and written)\n", kopieren,
              size_t(W) * H * 4);
  std::printf("  quarter turn of the shown picture   %8.2f ms  ratio %.2f  (target <= 3, <= 500 ms)\n", drehen,
              drehen / kopieren);
  std::printf("Load average after the runs: %s\n", Last().c_str());
  delete Form1;
  Form1 = nullptr;
  return 0;
}
