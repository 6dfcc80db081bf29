// The device tab over 100,000 devices of 60 columns: "Gerätedaten aus DB aktualisieren" up to the
// painted first page against the bare client reading the same rows into row records, a title click
// sort against the bare client's ORDER BY of that column, a filter with AND and NOT terms, and the
// memory the loaded list takes.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_geraetereiter [rows] [repeats]
//   tools/testdb stop build/testdb
#include <malloc.h>
#include <mysql.h>

#include <chrono>
#include <cstdio>

#include "app/mainwindow/hauptfenster.h"
#include "bench/benchdata.h"
#include "bench/widetenant.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int rows = aufruf.Rows, repeats = aufruf.Repeats;
  try {
    bench::BreiterMandant mandant(aufruf, "devicetab_bench", rows);
    Form1->zObjektMehrzahl = "Geräte";
    String felder = "|";
    for (int c = 1; c < bench::kColumns; ++c) felder += "c" + std::to_string(c) + "|";
    Form1->zFeldGeraet = felder;
    mandant.Verbinden();
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());

    TStringGrid* liste = Form1->frm1_grd1_GListe;
    liste->SetBounds(0, 0, 1200, 700);
    std::vector<double> tb, ta, tbs, ts, tf;
    size_t listeBytes = 0, rohBytes = 0;
    for (int i = 0; i < repeats; ++i) {
      std::vector<std::string> bareRows;
      // Both sides start with the freed memory handed back to the system, so that each pays the
      // same page faults for the rows it builds.
      malloc_trim(0);
      auto t0 = Clock::now();
      rohBytes = bench::ReadBare(bare, "SELECT * FROM `wide` ORDER BY `c1` ASC", bareRows);
      tb.push_back(bench::Seconds(Clock::now() - t0));
      bareRows.clear();
      bareRows.shrink_to_fit();

      liste->RowCount = 2;
      malloc_trim(0);
      const size_t vorher = bench::HeapBytes();
      t0 = Clock::now();
      Form1->Geraete->frm1_btn1_Aktuell->Tag = 1;
      Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
      Headless()->PaintControl(liste);
      ta.push_back(bench::Seconds(Clock::now() - t0));
      listeBytes = bench::HeapBytes() - vorher;
      if (liste->RowCount != rows + 1) throw EDatabaseError("wrong row count");

      t0 = Clock::now();
      bench::ReadBare(bare, "SELECT * FROM `wide` ORDER BY `c2` ASC", bareRows);
      tbs.push_back(bench::Seconds(Clock::now() - t0));
      bareRows.clear();
      bareRows.shrink_to_fit();
      t0 = Clock::now();
      Form1->Geraete->frm1_grd1_GListeMouseUp(liste, mbLeft, TShiftState(), liste->ColWidths[0] + 50,
                                              5);  // column 1: c2
      Headless()->PaintControl(liste);
      ts.push_back(bench::Seconds(Clock::now() - t0));

      Form1->frm1_cb1_Filter->Text = "Raum Gerät +ja -etage3";
      t0 = Clock::now();
      Form1->Geraete->frm1_btn1_FilterGoClick(nullptr);
      tf.push_back(bench::Seconds(Clock::now() - t0));
      std::printf(
          "run %d: bare %.3f s, reload %.3f s; bare sort %.3f s, title sort %.3f s; filter %.1f ms (%d shown)\n", i + 1,
          tb.back(), ta.back(), tbs.back(), ts.back(), tf.back() * 1e3,
          static_cast<int>(Form1->Geraete->frm1_lblTab1_1->Tag));
      Form1->frm1_cb1_Filter->Text = "";
    }
    mysql_close(bare);
    using bench::Median;
    std::printf("median of %d: bare %.3f s, reload to painted page %.3f s, ratio %.2f (target <= 1.50, <= 1 s)\n",
                repeats, Median(tb), Median(ta), Median(ta) / Median(tb));
    // The title sort has no bound of its own in seconds: the bare ORDER BY alone takes about one.
    std::printf("median of %d: bare sort %.3f s, title sort %.3f s, ratio %.2f (target <= 1.50)\n", repeats,
                Median(tbs), Median(ts), Median(ts) / Median(tbs));
    std::printf("median filter with AND and NOT: %.1f ms (target <= 50 ms)\n", Median(tf) * 1e3);
    std::printf("memory of the loaded list: %.1f MB beside %.1f MB of row bytes (target <= 200 MB)\n",
                double(listeBytes) / 1e6, double(rohBytes) / 1e6);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
