// The scanner's device grid: `Aktualisieren` loading 20,000 devices of a tenant's `geraete` (61
// TEXT columns after FELD_ID) into frm1_grd6_Geraete, against a bare Connector/C loop that builds
// the same row records from the same statement, alternating, in the same run (target: at most 1.5).
//
// Needs the private test server running first:
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_scanner_geraete [rows] [repeats]
//   tools/testdb stop build/testdb
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/geraete/geraetetabelle.h"
#include "app/scanner/hauptfenster.h"
#include "bench/benchdata.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

// Row 0 is the header, so the count starts at 1. Only column 0 is summed: its text has to carry
// the whole row record for the total to match the byte count of the bare read.
size_t GridBytes(TStringGrid* g) {
  size_t bytes = 0;
  for (int r = 1; r < g->RowCount; ++r) bytes += g->Cells[0][r].get().size();
  return bytes;
}

// Fills the table in batches of 500 rows per INSERT, the last one shorter: 1,200 rows go in as
// 500, 500 and 200.
void GeraeteAnlegen(TSQLConnection& c, int rows) {
  String create = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` VARCHAR(80)";
  for (int i = 2; i <= 61; ++i) create += ", `" + std::to_string(i) + "_Feld` TEXT";
  bench::Exec(&c, create + ")");
  for (int r0 = 0; r0 < rows; r0 += 500) {
    String insert = "INSERT INTO geraete VALUES ";
    for (int r = r0; r < std::min(rows, r0 + 500); ++r) {
      // NULL lets AUTO_INCREMENT assign FELD_ID. The factor 7919 scatters the names, so that
      // insertion order is not name order and the ORDER BY has to sort: with 20,000 rows, r = 1,
      // 2, 3 give 7919, 15838, 3757.
      insert += (r == r0 ? "(NULL, " : ", (NULL, ") + EscapeLiteral(&c, "Gerät-" + std::to_string(r * 7919 % rows));
      for (int i = 2; i <= 61; ++i) insert += ", " + EscapeLiteral(&c, bench::Value(r, i));
      insert += ")";
    }
    bench::Exec(&c, insert);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  // Without arguments the row count is set here, whatever the parser's own default; the repeats
  // stay as parsed.
  if (argc < 2) aufruf.Rows = 20000;
  try {
    bench::Mandant mandant(aufruf, "scan_bench");
    GeraeteAnlegen(mandant.Root(), aufruf.Rows);
    std::printf("geraete: %d rows x 62 columns\n", aufruf.Rows);

    scanner::Form1 = new scanner::TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    scanner::TForm1* f = scanner::Form1;
    f->zProgPfad = mandant.Programm();
    f->zKundePfad = mandant.Programm() + "Kunde/";
    f->zTempPfad = mandant.Programm();
    // The scanner connects through its connect handler, as the program does.
    f->zDatenbank->frm1_btn2_dbConnectClick(nullptr);
    f->oKeineTexte = true;
    if (!f->Connected()) throw EDatabaseError("no connection");
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());

    // Used by the bare side only. It has to stay in step with the statement the grid's load runs,
    // or the two sides no longer do the same work.
    const String sql = "SELECT * FROM geraete ORDER BY `01_Name` ASC";
    TStringGrid* grid = f->zGeraete->frm1_grd6_Geraete;
    std::vector<double> ta, tb;
    size_t bytesA = 0, bytesB = 0;
    for (int i = 0; i < aufruf.Repeats; ++i) {
      for (int seite = 0; seite < 2; ++seite) {
        // Even runs start with the bare client, odd runs with the grid, so neither side always
        // profits from what the other has just warmed up.
        const bool bareSeite = (seite == 0) == (i % 2 == 0);
        // Declared outside the timed call, so freeing the records is not counted.
        std::vector<std::string> zeilen;
        const double t = bench::Zeit([&] {
          if (bareSeite)
            bytesB = bench::ReadBare(bare, sql, zeilen);
          else
            scanner::Aktualisieren(0, 0, 0, "01_Name", grid);
        });
        (bareSeite ? tb : ta).push_back(t);
        // Summed after the clock has stopped.
        if (!bareSeite) bytesA = GridBytes(grid);
      }
      std::printf("run %d: bare client %.3f s, Aktualisieren %.3f s\n", i + 1, tb.back(), ta.back());
    }
    mysql_close(bare);
    // Read now, because the grid goes with its form below.
    const int geladen = grid->RowCount - 1;
    delete Form99;
    Form99 = nullptr;
    delete f->frm1_sqlQuery1;
    delete f->frm1_sqlConnect1;
    // Cleared before the form is deleted, so its teardown meets null and not a freed object.
    f->frm1_sqlQuery1 = nullptr;
    f->frm1_sqlConnect1 = nullptr;
    delete scanner::Form1;
    scanner::Form1 = nullptr;
    // Compares the row count and the byte totals of each side's last read, not the texts. A
    // difference ends the run before any ratio is printed.
    if (geladen != aufruf.Rows || bytesA != bytesB) {
      std::fprintf(stderr, "the two reads differ: %d rows, %zu vs %zu bytes\n", geladen, bytesA, bytesB);
      return 1;
    }
    // The target is only reported: a higher ratio still exits with 0.
    std::printf("median of %d: bare client %.3f s, Aktualisieren %.3f s, ratio %.2f (target <= 1.50)\n", aufruf.Repeats,
                bench::Median(tb), bench::Median(ta), bench::Median(ta) / bench::Median(tb));
    // Each side's minimum is taken on its own, so the two may come from different runs.
    const double ba = *std::min_element(ta.begin(), ta.end()), bb = *std::min_element(tb.begin(), tb.end());
    std::printf("best of %d:   bare client %.3f s, Aktualisieren %.3f s, ratio %.2f\n", aufruf.Repeats, bb, ba,
                ba / bb);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
