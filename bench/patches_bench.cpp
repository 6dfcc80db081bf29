// The patch check and the port occupancy over 100,000 devices patched into 300 racks (1 to 25
// entries each): the check of a free entry and of an entry held only in one device's last patch
// against the bare client counting the rows whose patch list holds the entry (LIKE), and the port
// occupancy of one rack from the device list in memory against one plain substring scan of the same
// records.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_patches [rows] [repeats]
//   tools/testdb stop build/testdb
#include <mysql.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/portdaten.h"
#include "app/patches/patchdaten.h"
#include "bench/benchdata.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using Clock = std::chrono::steady_clock;

String Nr(int n) { return std::to_string(n); }

// Device r: a socket and up to 24 patches in racks R1..R300, panels P1..P8, ports 1..24; the last
// device holds "R299:P8:77" as its last patch, which no other device holds.
String Eintraege(int r, int rows, String& dose) {
  const int n = 1 + (r * 7919) % 25;
  String liste;
  for (int k = 0; k < n; ++k) {
    const int x = r * 31 + k * 17;
    const String e = "R" + Nr(1 + x % 300) + ":P" + Nr(1 + (x / 300) % 8) + ":" + Nr(1 + (x / 7) % 24);
    if (k == 0)
      dose = e;
    else
      liste += (liste.empty() ? "" : ",") + e;
  }
  if (r == rows - 1) liste += (liste.empty() ? "" : ",") + String("R299:P8:77");
  return liste;
}

String Satz(int r, int rows) {
  String dose;
  const String patches = Eintraege(r, rows, dose);
  String s = "|";
  for (int f = 1; f <= 61; ++f) {
    String v;
    if (f == 1)
      v = "G" + Nr(r);
    else if (f == 2)
      v = r % 3 ? "PC (PC)" : "Drucker (PR)";
    else if (f == 8)
      v = patches;
    else if (f == 9)
      v = dose;
    else if (f < 56)
      v = "Wert " + Nr(f) + " von Gerät " + Nr(r);
    s += v + "|";
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int rows = aufruf.Rows, repeats = aufruf.Repeats;
  int rc = 0;
  try {
    bench::Mandant mandant(aufruf, "patches_bench");
    TSQLConnection* root = &mandant.Root();
    String create = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int f = 1; f <= 60; ++f)
      create += ", `" + (f < 10 ? "0" + Nr(f) : Nr(f)) +
                (f == 1   ? "_Name"
                 : f == 8 ? "_PATCHES"
                 : f == 9 ? "_Dose"
                          : "_F") +
                "` TEXT";
    bench::Exec(root, create + ", `SCHUTZ` TEXT)");
    std::vector<String> saetze;
    for (int r0 = 0; r0 < rows; r0 += 500) {
      String insert = "INSERT INTO geraete VALUES ";
      for (int r = r0; r < std::min(rows, r0 + 500); ++r) {
        saetze.push_back(Satz(r, rows));
        insert += r == r0 ? "(NULL" : ", (NULL";
        for (int f = 1; f <= 61; ++f) insert += ", " + EscapeLiteral(root, DateiPipe(1, f, saetze.back(), ""));
        insert += ")";
      }
      bench::Exec(root, insert);
    }
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = mandant.Programm();
    Form1->oKeineTexte = true;
    Form1->zObjektTabelle = "geraete";
    Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FF0000|1||,";
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());
    auto zaehlen = [&](const String& eintrag) {
      const String sql = "SELECT COUNT(*) FROM geraete WHERE `08_PATCHES` LIKE '%" + eintrag + "%'";
      if (mysql_real_query(bare, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(bare));
      MYSQL_RES* res = mysql_store_result(bare);
      const long n = std::atol(mysql_fetch_row(res)[0]);
      mysql_free_result(res);
      return n;
    };

    // The device list in memory, as the main window holds it.
    TStringGrid* liste = Form1->frm1_grd1_GListe;
    liste->RowCount = rows + 1;
    for (int r = 0; r < rows; ++r) liste->Cells[0][r + 1] = saetze[r];

    std::vector<double> bFrei, tFrei, bLetzt, tLetzt, tScan, tBelegt;
    size_t belegt = 0, treffer = 0;
    for (int i = 0; i < repeats; ++i) {
      auto t0 = Clock::now();
      const long n1 = zaehlen("R7:P3:25");
      bFrei.push_back(bench::Seconds(Clock::now() - t0));
      t0 = Clock::now();
      const patches::Pruefergebnis frei = patches::Pruefen("X", "R7", "P3", "25");
      tFrei.push_back(bench::Seconds(Clock::now() - t0));
      t0 = Clock::now();
      const long n2 = zaehlen("R299:P8:77");
      bLetzt.push_back(bench::Seconds(Clock::now() - t0));
      t0 = Clock::now();
      const patches::Pruefergebnis letzt = patches::Pruefen("X", "R299", "P8", "77");
      tLetzt.push_back(bench::Seconds(Clock::now() - t0));
      if (n1 != 0 || !frei.Datensatz.empty() || n2 != 1 || DateiPipe(1, 1, letzt.Datensatz, "!!") != "G" + Nr(rows - 1))
        throw EDatabaseError("wrong check result");

      // One plain substring scan of the same records, then the occupancy of rack R7.
      t0 = Clock::now();
      treffer = 0;
      for (int r = 1; r <= rows; ++r)
        if (String(liste->Cells[0][r]).find("R7:") != String::npos) ++treffer;
      tScan.push_back(bench::Seconds(Clock::now() - t0));
      t0 = Clock::now();
      belegt = PortDatenSammeln("R7", liste).size();
      tBelegt.push_back(bench::Seconds(Clock::now() - t0));
      std::printf(
          "run %d: bare count free %.1f ms, check free %.1f ms; bare count last %.1f ms, check last %.1f ms; "
          "scan %.1f ms, occupancy %.1f ms\n",
          i + 1, bFrei.back() * 1e3, tFrei.back() * 1e3, bLetzt.back() * 1e3, tLetzt.back() * 1e3, tScan.back() * 1e3,
          tBelegt.back() * 1e3);
    }
    mysql_close(bare);
    using bench::Median;
    std::printf("median of %d over %d devices: free entry: bare %.1f ms, check %.1f ms, ratio %.2f (target <= 3.00)\n",
                repeats, rows, Median(bFrei) * 1e3, Median(tFrei) * 1e3, Median(tFrei) / Median(bFrei));
    std::printf("median of %d: entry in a last patch: bare %.1f ms, check %.1f ms, ratio %.2f (target <= 3.00)\n",
                repeats, Median(bLetzt) * 1e3, Median(tLetzt) * 1e3, Median(tLetzt) / Median(bLetzt));
    std::printf(
        "median of %d: occupancy of R7 %.1f ms (%zu bytes) beside a plain scan %.1f ms (%zu records), "
        "ratio %.2f (target <= 2.00)\n",
        repeats, Median(tBelegt) * 1e3, belegt, Median(tScan) * 1e3, treffer, Median(tBelegt) / Median(tScan));
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    rc = 1;
  }
  return rc;
}
