// The object list of 100,000 devices of 60 columns: Aktualisieren loading the list against the bare
// client reading the same rows in the same order, sorting the loaded list by one column
// (GridFunktionen mode 20, as the list's sort does) against a plain index sort of that column, and
// the memory the loaded list takes.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_objects [rows] [repeats]
//   tools/testdb stop build/testdb
#include <malloc.h>
#include <mysql.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/datensaetze.h"
#include "bench/benchdata.h"
#include "bench/widetenant.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bench::Median;
using bench::Seconds;
using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int rows = aufruf.Rows, repeats = aufruf.Repeats;
  constexpr int kFeld = 6;  // the sort column: field 6 = column c6 (short rooms, many equal)
  try {
    bench::BreiterMandant mandant(aufruf, "objects_bench", rows);
    std::printf("table: %d devices x %d columns\n", rows, bench::kColumns);
    mandant.Verbinden();
    const String db = mandant.Datenbank();

    MYSQL* bare = bench::BareClient(aufruf.Socket, db);

    TStringGrid* liste = Form1->frm1_grd1_GListe;
    std::vector<double> ta, tb, ts, ti, cs, ci;
    size_t listeBytes = 0;
    for (int i = 0; i < repeats; ++i) {
      for (int side = 0; side < 2; ++side) {
        const bool bareSide = (side == 0) == (i % 2 == 0);
        // Both sides start with the freed memory handed back to the system, so that each pays the
        // same page faults for the rows it builds.
        malloc_trim(0);
        if (bareSide) {
          std::vector<std::string> bareRows;
          const auto t0 = Clock::now();
          bench::ReadBare(bare, "SELECT * FROM `wide` ORDER BY `c1` ASC", bareRows);
          tb.push_back(Seconds(Clock::now() - t0));
        } else {
          liste->RowCount = 2;
          malloc_trim(0);  // the rows just freed as well
          const size_t vorher = bench::HeapBytes();
          const auto t0 = Clock::now();
          if (Aktualisieren(0, 1, 99, "c1", liste).Ergebnis != 1) throw EDatabaseError("Aktualisieren failed");
          ta.push_back(Seconds(Clock::now() - t0));
          listeBytes = bench::HeapBytes() - vorher;
        }
      }
      if (liste->RowCount != rows + 1) throw EDatabaseError("wrong row count");

      // The plain index sort of the same column: read the field of every row, sort the row
      // numbers by it in the list's collation, put the rows into their new order.
      std::vector<String> recs(rows), keys(rows);
      for (int r = 0; r < rows; ++r) recs[r] = liste->Cells[0][r + 1];
      auto t0 = Clock::now();
      double c0 = bench::CpuSeconds();
      for (int r = 0; r < rows; ++r) keys[r] = DateiPipe(1, kFeld, recs[r], "!!");
      std::vector<int> idx(rows);
      std::iota(idx.begin(), idx.end(), 0);
      std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return AnsiCompareText(keys[a], keys[b]) < 0; });
      for (int r = 0; r < rows; ++r) liste->Cells[0][r + 1] = recs[idx[r]];
      ti.push_back(Seconds(Clock::now() - t0));
      ci.push_back(bench::CpuSeconds() - c0);
      for (int r = 0; r < rows; ++r) liste->Cells[0][r + 1] = recs[r];

      t0 = Clock::now();
      c0 = bench::CpuSeconds();
      GridFunktionen(20, kFeld, "0", liste);
      ts.push_back(Seconds(Clock::now() - t0));
      cs.push_back(bench::CpuSeconds() - c0);
      std::printf(
          "run %d: bare client %.3f s, Aktualisieren %.3f s; index sort %.3f s (CPU %.3f s), list sort %.3f s (CPU "
          "%.3f s)\n",
          i + 1, tb.back(), ta.back(), ti.back(), ci.back(), ts.back(), cs.back());
    }
    mysql_close(bare);
    std::printf("median of %d: bare client %.3f s, Aktualisieren %.3f s, ratio %.2f (target <= 1.50, <= 1 s)\n",
                repeats, Median(tb), Median(ta), Median(ta) / Median(tb));
    std::printf("median of %d: index sort %.3f s, list sort %.3f s, ratio %.2f (target <= 2.00)\n", repeats, Median(ti),
                Median(ts), Median(ts) / Median(ti));
    std::printf("median of %d, CPU time: index sort %.3f s, list sort %.3f s, ratio %.2f\n", repeats, Median(ci),
                Median(cs), Median(cs) / Median(ci));
    std::printf("memory of the loaded list: %.1f MB (target <= 200 MB)\n", double(listeBytes) / 1e6);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
