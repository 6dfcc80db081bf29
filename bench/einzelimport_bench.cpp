// The single-file import's reading of a file with 100,000 titled columns: the code page, libcsv's
// records and the refusal that names the count, and the duplicate-name check over as many names
// as a table takes. No server. Target: the refusal within 1 s (a quadratic names check took 23 s).
//   build/bench/bench_dbeditor_einzelimport [columns]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/dbeditor/import/einzelimport.h"
#include "app/foundation/importtext.h"
#include "bench/timing.h"
#include "platform/vcl/core/sysutils.h"

using namespace dbeditor::einzelimport;

int main(int argc, char** argv) {
  const int spalten = argc > 1 ? std::atoi(argv[1]) : 100000;
  std::string datei;
  for (int i = 1; i <= spalten; ++i) datei += (i > 1 ? ";" : "") + ("Spalte " + std::to_string(i));
  datei += "\r\nwert\r\n";
  String grund;
  const double lesen = benchzeit::BestMs([&] {
    const ImportText t = ImportTextLesen(datei);
    grund = Lesen(t.text, TrennerErmitteln(t.text.substr(0, t.text.find_first_of("\r\n"))), 99).Grund;
  });
  std::vector<String> namen;
  for (int i = 1; i <= kSpaltenHoechstens; ++i) namen.push_back("Spalte_" + IntToStr(i));
  String fehler = "x";
  const double pruefen = benchzeit::BestMs([&] { fehler = SpaltennamenFehler(namen); });
  std::printf("%d titled columns read and refused: %.1f ms (%s)\n", spalten, lesen, grund.c_str());
  std::printf("names check of %d names: %.2f ms\n", kSpaltenHoechstens, pruefen);
  const bool ok = lesen < 1000 && grund.find(IntToStr(spalten) + " Spalten") != String::npos && fehler.empty();
  std::printf("%s\n", ok ? "OK" : "TARGET MISSED");
  return ok ? 0 : 1;
}
