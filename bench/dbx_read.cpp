// Reading a wide table: TSQLQuery against the bare MariaDB client on the same rows.
//
// Needs the private test server running first:
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_dbx_read [rows] [repeats]
//   tools/testdb stop build/testdb
// It creates a database of its own (dbx_bench_<pid>) with one table of 60 TEXT columns and
// 100,000 rows of short values, reads every field of every row as a string both ways, prints the
// times and the ratio TSQLQuery / bare client, and drops the database again.
#include <mysql.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench/benchdata.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"

namespace {

using bench::CpuSeconds;
using bench::Exec;
using bench::kColumns;
using bench::Median;
using bench::Seconds;

// Every field of every row through TSQLQuery; returns the bytes read (so nothing is optimised away).
size_t ReadWithQuery(TSQLConnection* c, const String& sql) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = sql;
  q.Open();
  size_t bytes = 0;
  const int n = q.FieldCount;
  for (; !q.Eof; q.Next()) {
    for (int i = 0; i < n; ++i) {
      const String v = q.Fields[i]->AsString;
      bytes += v.size();
    }
  }
  return bytes;
}

// The same with the bare client: mysql_store_result and a fetch loop.
size_t ReadBare(MYSQL* m, const String& sql) {
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(m));
  MYSQL_RES* r = mysql_store_result(m);
  if (!r) throw EDatabaseError(mysql_error(m));
  const unsigned n = mysql_num_fields(r);
  size_t bytes = 0;
  while (MYSQL_ROW row = mysql_fetch_row(r)) {
    const unsigned long* len = mysql_fetch_lengths(r);
    for (unsigned i = 0; i < n; ++i) {
      const std::string v = row[i] ? std::string(row[i], len[i]) : std::string();
      bytes += v.size();
    }
  }
  mysql_free_result(r);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int rows = aufruf.Rows;
  const int repeats = aufruf.Repeats;
  const String socket = aufruf.Socket;
  const String db = "dbx_bench_" + std::to_string(getpid());

  try {
    TSQLConnection conn;
    const auto fillStart = std::chrono::steady_clock::now();
    bench::BreiteTabelleAnlegen(conn, socket, db, rows);
    std::printf("table: %d rows x %d TEXT columns, filled in %.1f s\n", rows, kColumns,
                Seconds(std::chrono::steady_clock::now() - fillStart));

    MYSQL* bare = mysql_init(nullptr);
    mysql_options(bare, MYSQL_SET_CHARSET_NAME, "latin1");
    if (!mysql_real_connect(bare, nullptr, "root", "", db.c_str(), 0, socket.c_str(), 0))
      throw EDatabaseError(mysql_error(bare));

    // Both sides read over a connection of their own that sent nothing before. A connection that
    // has sent a large packet (the fill's inserts of 500 rows, or one 600 kB statement) gets its
    // later results in a way that costs the client less processor time but 20-25 % more wall time,
    // since its network buffers stay grown; reading over the filling connection measured that, not
    // the read.
    TSQLConnection reader;
    reader.LoginPrompt = false;
    reader.Params->Values["HostName"] = socket;
    reader.Params->Values["User_Name"] = "root";
    reader.Params->Values["Database"] = db;
    reader.Open();
    const String sql = "SELECT * FROM wide";
    std::vector<double> tq, tb, cq, cb;
    size_t bytesQ = 0, bytesB = 0;
    for (int i = 0; i < repeats; ++i) {
      // Alternate the order, so that neither side always runs on a warmer cache.
      for (int side = 0; side < 2; ++side) {
        const bool bareSide = (side == 0) == (i % 2 == 0);
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuSeconds();
        if (bareSide)
          bytesB = ReadBare(bare, sql);
        else
          bytesQ = ReadWithQuery(&reader, sql);
        const double cpu = CpuSeconds() - c0;
        const double wall = Seconds(std::chrono::steady_clock::now() - t0);
        (bareSide ? tb : tq).push_back(wall);
        (bareSide ? cb : cq).push_back(cpu);
      }
      std::printf("run %d: bare client %.3f s (cpu %.3f s), TSQLQuery %.3f s (cpu %.3f s)\n", i + 1, tb.back(),
                  cb.back(), tq.back(), cq.back());
    }
    mysql_close(bare);
    Exec(&conn, "DROP DATABASE " + QuoteIdentifier(db));
    if (bytesQ != bytesB) {
      std::fprintf(stderr, "the two reads differ: %zu vs %zu bytes\n", bytesQ, bytesB);
      return 1;
    }
    std::printf("median of %d, wall time:      bare client %.3f s, TSQLQuery %.3f s, ratio %.2f (target <= 1.20)\n",
                repeats, Median(tb), Median(tq), Median(tq) / Median(tb));
    std::printf("median of %d, client cpu time: bare client %.3f s, TSQLQuery %.3f s, ratio %.2f\n", repeats,
                Median(cb), Median(cq), Median(cq) / Median(cb));
    // The fastest run is the one least disturbed by other work on the machine.
    const double bq = *std::min_element(tq.begin(), tq.end()), bb = *std::min_element(tb.begin(), tb.end());
    std::printf("best of %d, wall time:        bare client %.3f s, TSQLQuery %.3f s, ratio %.2f\n", repeats, bb, bq,
                bq / bb);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
