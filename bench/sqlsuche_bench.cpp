// The database editor's records page read and its SQL search run with the CSV save, in the same
// run against their floors: the bare client reading the same statement's rows into memory as a
// grid holds them (the page), and that read followed by writing the rows as ";" separated lines to
// a file in one write (the search with its CSV file). 100,000 rows of 20 TEXT columns; targets: the
// page read at most 1.5 times, the SQL search with its CSV file at most 2 times its floor.
//
// Needs the private test server running first:
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_dbeditor_sqlsuche [rows] [repeats]
//   tools/testdb stop build/testdb
#include <mysql.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/fortschritt.h"
#include "bench/benchdata.h"
#include "bench/timing.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

using dbeditor::Form1;
using dbeditor::Form7;

namespace {

constexpr int kSpalten = 20;

// Creates the table and fills it with INSERT statements of up to 1,000 rows each, which costs far
// fewer round trips than one statement per row. With 2,500 rows the loop sends three statements,
// the last with 500 rows; with 0 rows the table is created and stays empty.
void TabelleFuellen(TSQLConnection& conn, int rows) {
  String create = "CREATE TABLE breit (";
  for (int c = 0; c < kSpalten; ++c) create += (c ? ", c" : "c") + std::to_string(c) + " TEXT";
  bench::Exec(&conn, create + ")");
  for (int r0 = 0; r0 < rows; r0 += 1000) {
    String insert = "INSERT INTO breit VALUES ";
    for (int r = r0; r < std::min(rows, r0 + 1000); ++r) {
      insert += r == r0 ? "(" : ", (";
      // No quotes are added around the values here, so the SQL text relies on EscapeLiteral to
      // return a complete literal. The column count comes from the same constant as the CREATE
      // TABLE, which keeps each row as wide as the table.
      for (int c = 0; c < kSpalten; ++c) insert += (c ? ", " : "") + EscapeLiteral(&conn, bench::Value(r, c));
      insert += ")";
    }
    bench::Exec(&conn, insert);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  // Exit code 2 marks unusable arguments and 1 a failure during the run.
  if (!aufruf.Ok) return 2;
  try {
    bench::Mandant mandant(aufruf, "sqlsuche_bench");
    TabelleFuellen(mandant.Root(), aufruf.Rows);
    std::printf("table: %d rows x %d TEXT columns; load %s\n", aufruf.Rows, kSpalten, benchzeit::Last().c_str());
    SetLauncher(std::make_unique<RecordingLauncher>());
    Form1 = new dbeditor::TForm1(nullptr);
    dbeditor::Form2 = new dbeditor::TForm2(nullptr);
    dbeditor::Form6 = new dbeditor::TForm6(nullptr);
    Form7 = new dbeditor::TForm7(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = mandant.Programm();
    // The temporary folder is the client's program folder; the size of Export.txt is read from
    // there after the runs.
    Form1->zTempPfad = mandant.Programm();
    // The user record is set before the connect click. Its fields are separated by "|", and the
    // third one holds 100 ones.
    Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    Form1->frm1_btn2_dbConnect->Click();
    // The click returns no result, so the connection is checked here; the exception ends the run
    // through the handler below.
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    Form1->oKeineTexte = true;
    Form1->oCatchError = true;
    Form1->zSonderAscii = "";

    const String sql = "SELECT * FROM breit";
    const String datei = mandant.Programm() + "boden.csv";
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());
    std::vector<std::string> zeilen;
    // Row storage and byte count live outside the lambdas, so the figures printed at the end
    // describe the last bare read.
    size_t gelesen = 0;
    // The constant 0 puts one more column in front of the 20 of the table, so the floor carries 21
    // values per row.
    auto lesen = [&] { gelesen = bench::ReadBare(bare, "SELECT 0, breit.* FROM breit", zeilen); };
    // This floor reads the rows again itself, so its time is a complete read plus the CSV and must
    // not be added to the time of the bare read.
    auto lesenCsv = [&] {
      lesen();
      std::string text;
      text.reserve(gelesen + 2 * zeilen.size());
      // Entry 0 is not a data row, which is why the count printed later is size() - 1.
      for (size_t r = 1; r < zeilen.size(); ++r) {
        const std::string& z = zeilen[r];
        // Drops the first and last character of the row and turns the separators between into ";":
        // "|0|a|b|" becomes "0;a;b". Writing the bound as i + 1 < size() keeps an empty string
        // from wrapping the unsigned length.
        for (size_t i = 1; i + 1 < z.size(); ++i) text += z[i] == '|' ? ';' : z[i];
        text += "\r\n";
      }
      WriteFileData(datei, text);
    };
    auto seite = [&] {
      Form1->Datensaetzeseite->frm1_ed6_Maske->Text = sql;
      Form1->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
    };
    // The order matters: the statement text is set first, sending it fills the result grid, and
    // the CSV save comes last. The handlers are called directly, without a sender.
    auto suche = [&] {
      Form7->frm7_mem1_SQL->Text = sql;
      Form7->frm7_btn1_SendenClick(nullptr);
      Form7->frm7_menuSichernCSVClick(nullptr);
    };
    std::vector<double> vl, vc, vs, vq;
    for (int i = 0; i < aufruf.Repeats; ++i) {
      // The four measurements run one after the other in the order written, once per repeat, so a
      // load that lasts through a repeat touches floors and program alike.
      const double l = bench::Zeit(lesen), c = bench::Zeit(lesenCsv), s = bench::Zeit(seite), q = bench::Zeit(suche);
      vl.push_back(l);
      vc.push_back(c);
      vs.push_back(s);
      vq.push_back(q);
      std::printf("run %d: bare read %.3f s, bare read + CSV %.3f s, records page %.3f s, SQL search + CSV %.3f s\n",
                  i + 1, l, c, s, q);
    }
    mysql_close(bare);
    // Both grids have a title row, so 100,000 records give a RowCount of 100,001. Without this
    // check a read that stopped early would show up as a good ratio. It looks at the grids as the
    // last repeat left them.
    if (Form1->frm1_grd6_Inhalt->RowCount != aufruf.Rows + 1 || Form7->frm7_grd2_Daten->RowCount != aufruf.Rows + 1)
      throw EDatabaseError("the reads did not list every row");
    const auto csv = std::filesystem::file_size(std::string(Form1->zTempPfad) + "Export.txt");
    std::printf("floor: %zu rows, %zu bytes read; files: floor %ju bytes, CSV %ju bytes\n", zeilen.size() - 1, gelesen,
                static_cast<uintmax_t>(std::filesystem::file_size(datei)), static_cast<uintmax_t>(csv));
    // The page is set against the plain read (bs / bl) and the search against the read with CSV
    // (bq / bc): 0.6 s over 0.4 s prints 1.50. The targets are only printed; missing one does not
    // change the exit code.
    const double bl = bench::Median(vl), bc = bench::Median(vc), bs = bench::Median(vs), bq = bench::Median(vq);
    std::printf(
        "median of %d: records page %.3f s against the bare read %.3f s, ratio %.2f (target <= 1.50); SQL search "
        "with CSV %.3f s against the bare read + CSV %.3f s, ratio %.2f (target <= 2.00)\n",
        aufruf.Repeats, bs, bl, bs / bl, bq, bc, bq / bc);
    std::printf("load %s\n", benchzeit::Last().c_str());
    // The forms go in the reverse order of their creation, Form1 last, and each global pointer is
    // cleared after its form is gone.
    delete Form99;
    Form99 = nullptr;
    delete Form7;
    Form7 = nullptr;
    delete dbeditor::Form6;
    dbeditor::Form6 = nullptr;
    delete dbeditor::Form2;
    dbeditor::Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    SetLauncher(nullptr);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
