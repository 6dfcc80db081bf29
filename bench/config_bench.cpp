// The address page of the configuration dialog with 20,000 addresses, in one run:
//  1. the page load ("Adressen aus DB auslesen") against the bare client reading the same rows in
//     the same order (ratio, target <= 1.3);
//  2. a search that finds the last row, and one repaint of the list (each <= 50 ms).
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_config [addresses] [repeats]
//   tools/testdb stop build/testdb
#include <mysql.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/konfiguration.h"
#include "bench/benchdata.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bench::Exec;
using bench::Median;
using bench::Seconds;
using Clock = std::chrono::steady_clock;

// Number of filled columns beside FELD_ID. CREATE TABLE and the INSERT loop both run to it, so
// every row carries exactly one value per column.
constexpr int kSpalten = 21;

// An address of the demo kind: name, department, street, town, phone, mail and so on.
String AdressWert(int row, int col) {
  switch (col) {
    // The offset keeps the number at six digits up to row 899,999, so sorting by name as text
    // gives the insertion order and the address made last also sorts last, which the search check
    // in main relies on.
    case 1: return "Firma " + std::to_string(100000 + row) + " Netzwerke GmbH";
    case 2: return "Abteilung " + std::to_string(row % 40);
    case 3: return "Hauptstraße " + std::to_string(1 + row % 200);
    case 4: return std::to_string(10000 + row % 89999) + " Neustadt";
    // Six digits here as well, and a different number for each row: the search for the last
    // address's phone number can't stop early at another row's phone field.
    case 5: return "0711 " + std::to_string(400000 + row);
    case 6: return "info" + std::to_string(row) + "@example.org";
    // From column 7 on, every third column stays empty: 7 and 8 hold a remark, 9 is "", 10 and 11
    // hold one again.
    default: return col % 3 ? "Bemerkung " + std::to_string(row % 97) : String();
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  // Replaces the row count from Lesen only when no argument was given.
  if (argc <= 1) aufruf.Rows = 20000;
  const int rows = aufruf.Rows, repeats = aufruf.Repeats;
  // The process id keeps runs side by side apart; the same name serves the database and the
  // temporary directory.
  const String db = "config_bench_" + std::to_string(getpid());
  const std::filesystem::path prog = std::filesystem::temp_directory_path() / db;
  try {
    TSQLConnection root;
    root.LoginPrompt = false;
    root.Params->Values["HostName"] = aufruf.Socket;
    root.Params->Values["User_Name"] = "root";
    root.Open();
    Exec(&root, "CREATE DATABASE " + QuoteIdentifier(db) + " CHARACTER SET latin1");
    Exec(&root, "USE " + QuoteIdentifier(db));
    String create = "CREATE TABLE adressen (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int c = 1; c <= kSpalten; ++c) create += ", `" + Format("%2.2d", c) + "_A` TEXT NOT NULL DEFAULT ''";
    Exec(&root, create + ")");
    // The bare client's query sorts by `01_Name`, so the column must carry that name before the
    // reads start.
    Exec(&root, "ALTER TABLE adressen CHANGE `01_A` `01_Name` TEXT NOT NULL DEFAULT ''");
    // 500 rows per statement: 20,000 rows take 40 inserts, and std::min shortens the last one when
    // the count is no multiple of 500.
    for (int r0 = 0; r0 < rows; r0 += 500) {
      String insert = "INSERT INTO adressen VALUES ";
      for (int r = r0; r < std::min(rows, r0 + 500); ++r) {
        // NULL for FELD_ID lets AUTO_INCREMENT number the rows in insertion order.
        insert += r == r0 ? "(NULL" : ", (NULL";
        for (int c = 1; c <= kSpalten; ++c) insert += ", " + EscapeLiteral(&root, AdressWert(r, c));
        insert += ")";
      }
      Exec(&root, insert);
    }
    std::printf("table: %d addresses x %d columns\n", rows, kSpalten);

    std::filesystem::create_directories(prog / "Kunde");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the forms exist.
    std::ofstream(prog / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
        << "[Datenbank]\r\nDatabase=" << aufruf.Socket << "\r\nBankname=" << db << "\r\nBenutzer=root\r\n";
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form3 = new TForm3(nullptr);
    Form1->zProgPfad = prog.string() + "/";
    Form1->zKundeIni = (prog / "Kunde" / "kunde.ini").string();
    Form1->oKeineTexte = true;
    Form1->frm1_btn1_dbConnect->Click();
    // The click returns no result; the text of this status panel tells whether the connection
    // stands.
    if (Form1->frm1_stbStatus->Panels->Items[5]->Text != "0") throw EDatabaseError("no connection");

    MYSQL* bare = bench::BareClient(aufruf.Socket, db);

    TStringGrid* liste = Form3->frm3_grdK_AdrListe;
    Form3->frm3_tabK_Konfig->ActivePage = Form3->frm3_tabK_Adressen;
    Form3->SetBounds(0, 0, 1200, 800);
    // Seconds per run: bare read, page load, search, repaint. Milliseconds appear only in the
    // output.
    std::vector<double> tb, tl, ts, tp;
    for (int i = 0; i < repeats; ++i) {
      for (int side = 0; side < 2; ++side) {
        // Swaps the order each run: run 0 reads bare first, run 1 loads the page first, so neither
        // side always profits from caches the other has warmed.
        if ((side == 0) == (i % 2 == 0)) {
          // Declared before the clock starts and freed after the time is stored, so releasing the
          // rows isn't measured.
          std::vector<std::string> bareRows;
          const auto t0 = Clock::now();
          bench::ReadBare(bare, "SELECT * FROM adressen ORDER BY `01_Name` ASC", bareRows);
          tb.push_back(Seconds(Clock::now() - t0));
        } else {
          // Shrinks the grid outside the timing, so the row count check below can't pass on rows
          // left from the run before.
          liste->RowCount = 2;
          const auto t0 = Clock::now();
          Form3->frm3_btnK_Adresse_GrdAktClick(Form3->frm3_btnK_Adresse_GrdAkt);
          tl.push_back(Seconds(Clock::now() - t0));
        }
      }
      // Addresses occupy grid rows 1 to rows, with row 0 above and one more row below: 20,000
      // addresses give 20,002.
      if (liste->RowCount != rows + 2) throw EDatabaseError("wrong row count " + IntToStr(liste->RowCount));

      // The last address's phone number: the search runs over every row before it.
      liste->Row = 1;
      // The previous run's search left the selection on the last address; selection and scroll
      // position both go back so that every run starts alike.
      liste->TopRow = 1;
      // With 20,000 addresses this is "0711 419999", expected in grid row 20,000. The text is set
      // before the clock starts.
      Form3->frm3_edK_Adresse_Suche->Text = AdressWert(rows - 1, 5);
      auto t0 = Clock::now();
      Form3->frm3_btnK_Adresse_SuchenClick(Form3->frm3_btnK_Adresse_Suchen);
      ts.push_back(Seconds(Clock::now() - t0));
      if (liste->Row != rows) throw EDatabaseError("search ended in row " + IntToStr(liste->Row));

      t0 = Clock::now();
      Headless()->PaintControl(liste);
      tp.push_back(Seconds(Clock::now() - t0));
      std::printf("run %d: bare client %.3f s, page load %.3f s; search %.1f ms, repaint %.1f ms\n", i + 1, tb.back(),
                  tl.back(), ts.back() * 1e3, tp.back() * 1e3);
    }
    mysql_close(bare);
    // The forms go in reverse order of creation, and before the database and directory they were
    // set up with are removed.
    delete Form3;
    Form3 = nullptr;
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    Exec(&root, "DROP DATABASE " + QuoteIdentifier(db));
    std::filesystem::remove_all(prog);
    // The ratio divides the two medians; it is not the median of the per-run ratios.
    std::printf("median of %d: bare client %.3f s, page load %.3f s, ratio %.2f (target <= 1.30)\n", repeats,
                Median(tb), Median(tl), Median(tl) / Median(tb));
    std::printf("median of %d: search to the last row %.1f ms, one repaint %.1f ms (target <= 50 ms each)\n", repeats,
                Median(ts) * 1e3, Median(tp) * 1e3);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  // Missed targets still end with 0, since they are only printed; 1 means an exception, 2 rejected
  // arguments.
  return 0;
}
