// The database editor's single-file import and export page against the server's command-line
// client, in the same run: 100,000 rows of 10 TEXT columns (about 20 MB). The single-file import of
// a ";"-separated file (read, checked, written, put in place) against `LOAD DATA LOCAL INFILE` by
// the `mariadb` client into a table created by the import's own statement (InnoDB, same keys); the export page's read
// and "Exportieren" against `mariadb --batch` into a file. Targets: at most 3 times the client's time each. The
// server's own `LOAD DATA INFILE` and `SELECT ... INTO OUTFILE` are printed beside.
//
// Needs the private test server running first:
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_dbeditor_importexport [rows] [repeats]
//   tools/testdb stop build/testdb
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/import/einzelimport.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/seiten/exportseite.h"
#include "app/foundation/fortschritt.h"
#include "bench/benchdata.h"
#include "bench/timing.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

using dbeditor::Form1;

namespace {

constexpr int kSpalten = 10;

String Wert(int r, int c) { return bench::Value(r, c) + " " + bench::Value(r + 7, c + 3); }

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  try {
    bench::Mandant mandant(aufruf, "importexport_bench");
    const String datei = mandant.Programm() + "daten.csv";
    {
      std::ofstream out(datei, std::ios::binary);
      for (int r = 0; r < aufruf.Rows; ++r) {
        for (int c = 0; c < kSpalten; ++c) out << (c ? ";" : "") << Wert(r, c);
        out << "\r\n";
      }
    }
    std::printf("file: %d rows x %d columns, %ju bytes; load %s\n", aufruf.Rows, kSpalten,
                static_cast<uintmax_t>(std::filesystem::file_size(datei)), benchzeit::Last().c_str());
    SetLauncher(std::make_unique<RecordingLauncher>());
    Form1 = new dbeditor::TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = mandant.Programm();
    Form1->zTempPfad = mandant.Programm();
    Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    Form1->zExportPrg = "/bin/true";
    Form1->frm1_btn2_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    Form1->oKeineTexte = true;
    Form1->oCatchError = true;
    Form1->oImNoTexte = true;
    Form1->oImAbfrageAuto = true;
    Form1->oExAnzgLoesch = true;
    Form1->oExImmerTab = true;
    Form1->zImportTrenn = ";";
    dbeditor::ImportSeite* imp = Form1->Importseite.get();
    dbeditor::ExportSeite* exp = Form1->Exportseite.get();

    const String db = mandant.Datenbank();
    const String mariadb = "mariadb --socket='" + aufruf.Socket + "' -uroot ";
    // The statements go to the client as a file, so that no shell reads their quotes.
    const String befehle = mandant.Programm() + "befehl.sql";
    const auto client = [&](const String& optionen, const String& sql) {
      std::ofstream(befehle, std::ios::binary) << sql << ";\n";
      const String befehl = mariadb + optionen + " " + db + " < '" + befehle + "'";
      if (std::system(befehl.c_str()) != 0) throw EDatabaseError("mariadb failed: " + sql);
    };
    // The floor's table is created by the import's own statement (InnoDB, its keys), so both write
    // into the same kind of table.
    std::vector<String> namen;
    for (int c = 1; c <= kSpalten; ++c) namen.push_back("Feld_" + std::to_string(c));
    const String tabelle = dbeditor::einzelimport::SqlTabelle("geladen", namen, "latin1_general_ci");
    std::printf("floor table: %s\n", tabelle.substr(0, 60).c_str());
    const String felder = "FIELDS TERMINATED BY ';' OPTIONALLY ENCLOSED BY '\"' LINES TERMINATED BY '\\r\\n' (" + [] {
      String s;
      for (int c = 1; c <= kSpalten; ++c) s += (c > 1 ? ",`Feld_" : "`Feld_") + std::to_string(c) + "`";
      return s;
    }() + ")";
    const auto laden = [&](bool lokal) {
      client("--local-infile=1", "DROP TABLE IF EXISTS geladen; " + tabelle + "; LOAD DATA " +
                                     String(lokal ? "LOCAL " : "") + "INFILE '" + datei + "' INTO TABLE geladen " +
                                     felder);
    };
    const auto einzel = [&] {
      imp->frm1_ed4_1_Datei->Text = datei;
      imp->frm1_ed4_1_Tabelle->Text = "importiert";
      imp->frm1_cb4_1_Trennzeichen->ItemIndex = 3;
      imp->frm1_cb4_1_Spalten->Text = IntToStr(kSpalten);
      imp->frm1_chk4_1_Titel->Checked = false;
      imp->frm1_chk4_1_Error->Checked = false;
      imp->frm1_btn4_EineDateiClick(nullptr);
    };
    const String ausgabe = mandant.Programm() + "mariadb.txt";
    const auto batch = [&] {
      const String befehl = mariadb + "--batch -e 'SELECT * FROM importiert' " + db + " > '" + ausgabe + "'";
      if (std::system(befehl.c_str()) != 0) throw EDatabaseError("mariadb --batch failed");
    };
    int outfile = 0;
    const auto serverAusgabe = [&] {
      client("", "SELECT * FROM importiert INTO OUTFILE '" + mandant.Programm() + "outfile" +
                     std::to_string(++outfile) + ".txt'");
    };
    const auto seite = [&] {
      exp->frm1_ed5_Maske->Text = "SELECT * FROM importiert";
      exp->frm1_btn5_ExportClick(nullptr);
      exp->frm1_img5_ExportClick(nullptr);
    };
    double bl = 1e30, bi = 1e30, bs = 1e30, bb = 1e30, be = 1e30, bo = 1e30;
    for (int i = 0; i < aufruf.Repeats; ++i) {
      const double l = bench::Zeit([&] { laden(true); }), e = bench::Zeit(einzel);
      double s = -1;
      try {
        s = bench::Zeit([&] { laden(false); });
      } catch (const Exception&) {
      }
      const double b = bench::Zeit(batch), x = bench::Zeit(seite);
      double o = -1;
      try {
        o = bench::Zeit(serverAusgabe);
      } catch (const Exception&) {
      }
      bl = std::min(bl, l);
      bi = std::min(bi, e);
      if (s >= 0) bs = std::min(bs, s);
      bb = std::min(bb, b);
      be = std::min(be, x);
      if (o >= 0) bo = std::min(bo, o);
      std::printf(
          "run %d: LOAD DATA LOCAL %.3f s, single-file import %.3f s, LOAD DATA %.3f s; mariadb --batch %.3f "
          "s, export page %.3f s, INTO OUTFILE %.3f s\n",
          i + 1, l, e, s, b, x, o);
    }
    TSQLQuery q;
    q.SQLConnection = &mandant.Root();
    q.SQL->Text = "SELECT COUNT(*) FROM importiert";
    q.Open();
    if (q.Fields[0]->AsInteger != aufruf.Rows) throw EDatabaseError("the import did not write every row");
    const auto zeilen = [](const String& f) {
      std::ifstream in(f, std::ios::binary);
      size_t n = 0;
      for (std::string z; std::getline(in, z);) ++n;
      return n;
    };
    if (zeilen(Form1->zTempPfad + "Export.txt") != static_cast<size_t>(aufruf.Rows) + 1)
      throw EDatabaseError("the export file does not hold every row");
    std::printf("files: mariadb %ju bytes, Export.txt %ju bytes\n",
                static_cast<uintmax_t>(std::filesystem::file_size(ausgabe)),
                static_cast<uintmax_t>(std::filesystem::file_size(Form1->zTempPfad + "Export.txt")));
    std::printf(
        "best of %d: single-file import %.3f s vs LOAD DATA LOCAL INFILE %.3f s, ratio %.2f (target <= 3.00); "
        "LOAD DATA INFILE %.3f s\n",
        aufruf.Repeats, bi, bl, bi / bl, bs);
    std::printf(
        "best of %d: export page read + Exportieren %.3f s vs mariadb --batch %.3f s, ratio %.2f (target <= "
        "3.00); SELECT ... INTO OUTFILE %.3f s\n",
        aufruf.Repeats, be, bb, be / bb, bo);
    std::printf("load %s\n", benchzeit::Last().c_str());
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    SetLauncher(nullptr);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
