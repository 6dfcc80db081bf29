// The scanner's search dialog: one search ("S&uchen") over 20,000 devices in the device grid,
// against the floor in the same run, alternating: the same OR, AND and NOT terms looked for in the
// same 20,000 row records in place, folded by the system's case table (bench/faltsuche.h: no
// record copied or lower-cased), each term's byte that is rarest in these records looked for
// first, and only the hits copied into reserved storage
// (target: at most 2).
//   build/bench/bench_scanner_suche [rows] [repeats]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/suchdialog/suchdialog.h"
#include "bench/benchdata.h"
#include "bench/faltsuche.h"
#include "bench/timing.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 7;
  scanner::Form1 = new scanner::TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  scanner::Form6 = new scanner::TForm6(nullptr);
  scanner::TForm1* f = scanner::Form1;
  TStringGrid* grid = f->zGeraete->frm1_grd6_Geraete;
  grid->ColCount = 61;
  grid->RowCount = rows + 1;
  std::vector<std::string> saetze;
  saetze.reserve(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    String s = "|Gerät-" + std::to_string(r * 7919 % rows) + "|";
    for (int i = 2; i <= 61; ++i) s += bench::Value(r, i) + "|";
    grid->Cells[0][r + 1] = s;
    saetze.push_back(s);
  }
  scanner::TForm6* d = scanner::Form6;
  d->grdQuelle = grid;
  const String text = "gerät-12 gerät-777 +raum -etage3";
  const std::vector<std::string> oder = {"gerät-12", "gerät-777"}, und = {"raum"}, nicht = {"etage3"};

  // The floor looks first for the byte of each term that is rarest in these records.
  std::array<size_t, 256> zaehler{};
  for (const std::string& s : saetze)
    for (const char c : s) ++zaehler[static_cast<unsigned char>(c)];
  auto sucher = [&](const std::vector<std::string>& terme) {
    std::vector<bench::Faltterm> v;
    for (const std::string& t : terme) v.emplace_back(t, &zaehler);
    return v;
  };
  auto enthaelt = [](const std::string& s, const bench::Faltterm& t) { return t.In(s); };

  std::vector<double> ta, tb;
  int trefferA = 0, trefferB = 0;
  for (int i = 0; i < repeats; ++i) {
    for (int seite = 0; seite < 2; ++seite) {
      const bool schleife = (seite == 0) == (i % 2 == 0);
      const double t = bench::Zeit([&] {
        if (!schleife) {
          d->frm6_cbFilter->Text = text;
          d->frm6_btnFilterGoClick(nullptr);
          trefferA = 0;
          for (int r = 1; r < d->frm6_grdDaten->RowCount; ++r)
            trefferA += d->frm6_grdDaten->Cells[0][r].get().empty() ? 0 : 1;
          return;
        }
        trefferB = 0;
        const std::vector<bench::Faltterm> o = sucher(oder), u = sucher(und), n = sucher(nicht);
        std::vector<std::string> treffer;
        treffer.reserve(saetze.size());
        for (const std::string& s : saetze) {
          bool ok = true;
          for (const auto& t : n) ok = ok && !enthaelt(s, t);
          for (const auto& t : u) ok = ok && enthaelt(s, t);
          if (ok) {
            bool eins = false;
            for (const auto& t : o) eins = eins || enthaelt(s, t);
            ok = eins;
          }
          if (ok) treffer.push_back("|" + std::to_string(++trefferB) + s);
        }
      });
      (schleife ? tb : ta).push_back(t);
    }
    std::printf("run %d: floor %.4f s, search dialog %.4f s (%d / %d hits)\n", i + 1, tb.back(), ta.back(), trefferB,
                trefferA);
  }
  delete scanner::Form6;
  delete Form99;
  delete scanner::Form1;
  if (trefferA != trefferB) {
    std::fprintf(stderr, "the two searches differ: %d vs %d hits\n", trefferA, trefferB);
    return 1;
  }
  const double ba = *std::min_element(ta.begin(), ta.end()), bb = *std::min_element(tb.begin(), tb.end());
  std::printf("median of %d: floor %.4f s, search dialog %.4f s, ratio %.2f (target <= 2.00)\n", repeats,
              bench::Median(tb), bench::Median(ta), bench::Median(ta) / bench::Median(tb));
  std::printf("best of %d:   floor %.4f s, search dialog %.4f s, ratio %.2f\n", repeats, bb, ba, ba / bb);
  return 0;
}
