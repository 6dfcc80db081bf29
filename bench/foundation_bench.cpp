// DB_TabelleLesen mode 22 (row records into column 0 of a string grid) against a bare Connector/C
// loop that builds the same row records, on the same table in the same run.
//
// Needs the private test server running first:
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_db_tabellelesen [rows] [repeats]
//   tools/testdb stop build/testdb
// bench_dbeditor_tabellelesen is the same read through the database editor's main window.
// It creates a database of its own (found_bench_<pid>) with one table of 60 TEXT columns and
// 100,000 rows of short values, reads it both ways, prints the times and the ratio
// DB_TabelleLesen / bare client (target: at most 1.5), and drops the database again.
#include <mysql.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#ifdef VELORIN_BENCH_DBEDITOR
#include "app/dbeditor/hauptfenster.h"
#else
#include "app/mainwindow/hauptfenster.h"
#endif
#include "bench/benchdata.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/grids.h"

#ifdef VELORIN_BENCH_DBEDITOR
using dbeditor::Form1;
using dbeditor::TForm1;
// The editor's connect command.
void Verbinden() { Form1->frm1_btn2_dbConnect->Click(); }
#else
// The forms of Velorin_6 by their own names.
using namespace velorin6;
void Verbinden() { Form1->frm1_btn1_dbConnect->Click(); }
#endif

namespace {

using bench::Exec;
using bench::kColumns;
using bench::Median;
using bench::Seconds;

size_t GridBytes(TStringGrid* g) {
  size_t bytes = 0;
  for (int r = 1; r < g->RowCount; ++r) bytes += g->Cells[0][r].get().size();
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int rows = aufruf.Rows;
  const int repeats = aufruf.Repeats;
  const String socket = aufruf.Socket;
  const String db = "found_bench_" + std::to_string(getpid());
  const std::filesystem::path prog = std::filesystem::temp_directory_path() / db;

  try {
    TSQLConnection root;
    bench::BreiteTabelleAnlegen(root, socket, db, rows);
    std::printf("table: %d rows x %d TEXT columns\n", rows, kColumns);

    // The main window connects through its own handler, as the program does.
    std::filesystem::create_directories(prog / "Kunde");
    {
      std::ofstream o(prog / "Kunde" / "kunde_db_editor.ini", std::ios::binary);
      o << "[Datenbank]\r\nDatabase=" << socket << "\r\nBankname=" << db << "\r\nBenutzer=root\r\nKeineTexte=1\r\n";
    }
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = prog.string() + "/";
    Form1->oKeineTexte = true;
    Verbinden();
    if (!Form1->frm1_sqlConnect1 || !Form1->frm1_sqlConnect1->Connected) throw EDatabaseError("no connection");

    MYSQL* bare = mysql_init(nullptr);
    mysql_options(bare, MYSQL_SET_CHARSET_NAME, "latin1");
    if (!mysql_real_connect(bare, nullptr, "root", "", db.c_str(), 0, socket.c_str(), 0))
      throw EDatabaseError(mysql_error(bare));

    const String sql = "SELECT * FROM wide";
    TStringGrid grid(nullptr);
    std::vector<double> tq, tb;
    size_t bytesQ = 0, bytesB = 0;
    String summary;
    for (int i = 0; i < repeats; ++i) {
      for (int side = 0; side < 2; ++side) {
        const bool bareSide = (side == 0) == (i % 2 == 0);
        std::vector<std::string> bareRows;
        grid.RowCount = 2;
        const auto t0 = std::chrono::steady_clock::now();
        if (bareSide)
          bytesB = bench::ReadBare(bare, sql, bareRows);
        else
          summary = DB_TabelleLesen(22, 0, sql, "", &grid);
        (bareSide ? tb : tq).push_back(Seconds(std::chrono::steady_clock::now() - t0));
        if (!bareSide) bytesQ = GridBytes(&grid);
      }
      std::printf("run %d: bare client %.3f s, DB_TabelleLesen mode 22 %.3f s\n", i + 1, tb.back(), tq.back());
    }
    mysql_close(bare);
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    Exec(&root, "DROP DATABASE " + QuoteIdentifier(db));
    std::filesystem::remove_all(prog);
    if (summary != "|" + std::to_string(rows) + "|" + std::to_string(kColumns) + "||" || bytesQ != bytesB) {
      std::fprintf(stderr, "the two reads differ: %s, %zu vs %zu bytes\n", summary.c_str(), bytesQ, bytesB);
      return 1;
    }
    std::printf("median of %d: bare client %.3f s, DB_TabelleLesen %.3f s, ratio %.2f (target <= 1.50)\n", repeats,
                Median(tb), Median(tq), Median(tq) / Median(tb));
    const double bq = *std::min_element(tq.begin(), tq.end()), bb = *std::min_element(tb.begin(), tb.end());
    std::printf("best of %d:   bare client %.3f s, DB_TabelleLesen %.3f s, ratio %.2f\n", repeats, bb, bq, bq / bb);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
