// The IP address search over 100,000 devices: "I&P Suche..." for an address held only in its plain
// form, so that both searches run (the padded form first, then the plain one), against the bare
// client running the statements the search sent (taken from the server's log), the two sides
// alternating which runs first. The search must take at most 1.2 times the bare client.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_ipsuche [rows] [repeats]
//   tools/testdb stop build/testdb
#include <mysql.h>

#include <chrono>
#include <cstdio>

#include "app/mainwindow/hauptfenster.h"
#include "app/network/ipsuche.h"
#include "bench/benchdata.h"
#include "bench/widetenant.h"
#include "platform/vcl/forms/headless.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using Clock = std::chrono::steady_clock;

// The device table of the program's layout ("01_Name" ... "60_F60") filled from the demo rows; the
// address of device n is 10.<n / 256 % 256>.<n % 256>.1, written plainly.
void Geraetetabelle(MYSQL* m) {
  String spalten, auswahl;
  for (int c = 1; c <= bench::kColumns; ++c) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d_F%02d", c, c);
    String n = c == 1 ? "01_Name" : c == 12 ? "12_TCP_IP" : name;
    spalten += (c > 1 ? ", `" : "`") + n + "` TEXT";
    auswahl += (c > 1 ? ", c" : "c") + std::to_string(c - 1);
  }
  bench::BareExec(m, "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, " + spalten + ")");
  String ziel;
  for (int c = 1; c <= bench::kColumns; ++c) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d_F%02d", c, c);
    ziel += String(c > 1 ? ", `" : "`") + (c == 1 ? "01_Name" : c == 12 ? "12_TCP_IP" : name) + "`";
  }
  bench::BareExec(m, "INSERT INTO geraete (" + ziel + ") SELECT " + auswahl + " FROM wide");
  bench::BareExec(
      m, "UPDATE geraete SET `12_TCP_IP` = CONCAT('10.', (FELD_ID DIV 256) MOD 256, '.', FELD_ID MOD 256, '.1')");
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int rows = aufruf.Rows, repeats = aufruf.Repeats;
  try {
    bench::BreiterMandant mandant(aufruf, "ipsuche_bench", rows);
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());
    Geraetetabelle(bare);
    Form1->zObjektTabelle = "geraete";
    Form1->zObjektMehrzahl = "Geräte";
    Form1->zObjektEinzahl = "Gerät";
    Form1->zHochkomma = "`";
    mandant.Verbinden();

    // Device 258 holds 10.1.2.1: the padded form finds nothing, the plain one finds it.
    const String eingabe = "10.1.2.1";
    const String gepolstert = "010.001.002.001";
    auto statement = [&](const String& form) {
      return "SELECT * FROM `geraete` WHERE `12_TCP_IP` = " + bench::BareLiteral(bare, form) +
             " AND `01_Name` <> '' LIMIT 1";
    };
    std::vector<double> tb, ta;
    // The floor sends the statements the search sent (from the server's log of one search); the two
    // of the padded and the plain form where the log holds none.
    std::vector<String> befehle;
    auto boden = [&] {
      std::vector<std::string> zeilen;  // slot 0 stays empty, one slot per row after it
      size_t gefunden = 0;
      auto t0 = Clock::now();
      for (const String& sql : befehle) {
        bench::ReadBare(bare, sql, zeilen);
        gefunden += zeilen.size() - 1;
      }
      tb.push_back(bench::Seconds(Clock::now() - t0));
      if (gefunden == 0) throw EDatabaseError("the bare client found no device");
    };
    auto suche = [&] {
      Headless()->Boxes.clear();
      Headless()->AnswerInput(eingabe);
      Headless()->Answer(IDNO);
      auto t0 = Clock::now();
      ipsuche::SucheIPClick();
      ta.push_back(bench::Seconds(Clock::now() - t0));
      if (Headless()->Boxes.empty() || Headless()->Boxes.back().Text.find(">10.1.2.1<") == String::npos)
        throw EDatabaseError("the search found no device");
    };
    befehle = bench::Protokoll(bare, "SELECT%geraete%", suche);
    ta.clear();
    for (const String& sql : befehle) std::printf("search statement: %s\n", sql.c_str());
    if (befehle.empty()) befehle = {statement(gepolstert), statement(eingabe)};
    // The two sides alternate which runs first, so that neither always meets the other's warm caches.
    for (int i = 0; i < repeats; ++i) {
      if (i % 2 == 0)
        boden(), suche();
      else
        suche(), boden();
    }
    mysql_close(bare);
    const double b = bench::Median(tb), a = bench::Median(ta);
    std::printf(
        "IP search over %d devices (median of %d, alternating): bare client %.1f ms (%zu statements), search %.1f "
        "ms, ratio %.2f (limit 1.20)\n",
        rows, repeats, b * 1000, befehle.size(), a * 1000, a / b);
    return a <= 1.2 * b ? 0 : 1;
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 2;
  }
}
