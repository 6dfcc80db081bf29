// Exports and the XML import against the private server, in one run:
//  1. CSV export (export front end + writer mode 11) of a device list of 100,000 rows x 60 fields
//     against the server's own "SELECT ... INTO OUTFILE" of the same rows (ratio, target <= 2);
//  2. XML export (mode 51) of 10,000 devices and their import through the XML dialog into an
//     empty device table, against the bare client writing the same rows in the same batches of
//     500 (per device the look-up of its name and one INSERT; ratio, target <= 1.5), repeated.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_reports [rows] [repeats] [xml devices]
//   tools/testdb stop build/testdb
#include <mysql.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/foundation/database.h"
#include "app/foundation/progress.h"
#include "app/mainwindow/mainform.h"
#include "app/reports/exportfrontend.h"
#include "app/reports/xmldialog.h"
#include "bench/benchdata.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bench::Exec;
using bench::kColumns;
using bench::Median;
using bench::Zeit;

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int xmlGeraete = argc > 3 ? std::atoi(argv[3]) : 10000;
  const String db = "reports_bench_" + std::to_string(getpid());
  const std::filesystem::path prog = std::filesystem::temp_directory_path() / db;
  try {
    TSQLConnection root;
    bench::BreiteTabelleAnlegen(root, aufruf.Socket, db, aufruf.Rows);
    std::printf("table: %d rows x %d TEXT columns\n", aufruf.Rows, kColumns);
    std::filesystem::create_directories(prog / "Kunde");
    std::filesystem::create_directories(prog / "Temp");
    std::filesystem::create_directories(prog / "Berichte");
    {
      std::ofstream o(prog / "Kunde" / "kunde_db_editor.ini", std::ios::binary);
      o << "[Datenbank]\r\nDatabase=" << aufruf.Socket << "\r\nBankname=" << db << "\r\nBenutzer=root\r\n";
    }
    SetLauncher(std::make_unique<RecordingLauncher>());
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form10 = new TForm10(nullptr);
    Form1->zProgPfad = prog.string() + "/";
    Form1->zTempPfad = (prog / "Temp").string() + "/";
    Form1->zBerichtePfad = (prog / "Berichte").string() + "/";
    Form1->zKundeIni = (prog / "Kunde" / "kunde.ini").string();
    Form1->zAktBenutzer = "|Admin||1|||";
    Form1->oKeineTexte = true;
    Form1->frm1_symBeobachter->Tag = 1;
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->frm1_sqlConnect1 || !Form1->frm1_sqlConnect1->Connected) throw EDatabaseError("no connection");

    // The device list as the program holds it: the row records in column 0, titles in row 0.
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->ColCount = 55;
    DB_TabelleLesen(2, 1, "SELECT * FROM wide", "", g);
    String titel = "|";
    for (int c = 0; c < kColumns; ++c) titel += (c == 0 ? String("Gerätename") : "Feld " + std::to_string(c)) + "|";
    g->Cells[0][0] = titel;

    const String outfile = (prog / "outfile.csv").string();
    std::vector<double> tc, ts;
    for (int i = 0; i < aufruf.Repeats; ++i) {
      std::filesystem::remove(outfile);
      ts.push_back(Zeit([&] {
        Exec(&root, "SELECT * INTO OUTFILE " + EscapeLiteral(&root, outfile) +
                        " FIELDS TERMINATED BY ';' OPTIONALLY ENCLOSED BY '\"' LINES TERMINATED BY '\\r\\n' FROM wide");
      }));
      tc.push_back(Zeit([&] { Exportieren(1, 11, 0, "Geräte", "", g); }));
      std::printf("run %d: INTO OUTFILE %.3f s, CSV export %.3f s\n", i + 1, ts.back(), tc.back());
    }
    const auto csv = std::filesystem::file_size(prog / "Temp" / "Export.txt");
    const auto out = std::filesystem::file_size(outfile);
    std::printf("CSV %ju bytes, OUTFILE %ju bytes\n", static_cast<uintmax_t>(csv), static_cast<uintmax_t>(out));
    std::printf("median of %d: INTO OUTFILE %.3f s, CSV export %.3f s, ratio %.2f (target <= 2.00)\n", aufruf.Repeats,
                Median(ts), Median(tc), Median(tc) / Median(ts));

    // XML: export the first devices of the list, import them into an empty device table.
    g->RowCount = xmlGeraete + 1;
    // Every device gets a name of its own (the demo values repeat after 1,000 rows).
    for (int r = 1; r <= xmlGeraete; ++r) {
      const String satz = g->Cells[0][r];
      g->Cells[0][r] = "|Gerät " + std::to_string(r) + satz.substr(satz.find('|', 1));
    }
    String spalten = "|01_Name|";
    String create = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` TEXT NOT NULL DEFAULT ''";
    for (int c = 2; c <= 60; ++c) {
      const String n = (c < 10 ? "0" : "") + std::to_string(c) + "_F";
      spalten += n + "|";
      create += ", `" + n + "` TEXT NOT NULL DEFAULT ''";
    }
    spalten += "SCHUTZ|";
    Exec(&root, create + ", SCHUTZ TEXT NOT NULL DEFAULT '', KEY (`01_Name`(64))) CHARACTER SET latin1");
    // The journal table of a tenant, as the setup creates it: the import journals a batch's new
    // devices in one statement (without it, it would try each line on its own).
    Exec(&root, "CREATE TABLE berichte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Datum_Zeit` TEXT, `02_Computer` TEXT, "
                "`03_Benutzer` TEXT, `04_Text` TEXT, `05_Version` TEXT) CHARACTER SET latin1");
    Form1->zFeldGeraet = spalten;
    Form1->iXML_CData = 1;
    const double tx = Zeit([&] { Exportieren(1, 51, 0, "Geräte", "", g); });
    Form10->frm10_ed2_Datei->Text = Form1->zTempPfad + "Export.xml";
    MYSQL* bare = bench::BareClient(aufruf.Socket, db);
    std::vector<std::string> zeilen;
    std::vector<double> ti, tb;
    for (int i = 0; i < aufruf.Repeats; ++i) {
      Exec(&root, "TRUNCATE TABLE geraete");
      Headless()->Answer(IDYES);
      Headless()->Answer(IDNO);
      Headless()->Answer(IDOK);
      ti.push_back(Zeit([&] { Form10->frm10_btn2_ImportClick(nullptr); }));
      // The rows the import wrote, written again by the bare client into the empty table.
      bench::ReadBare(bare, "SELECT * FROM geraete ORDER BY FELD_ID", zeilen);
      Exec(&root, "TRUNCATE TABLE geraete");
      const String liste = StringReplace(spalten.substr(1, spalten.size() - 2), "|", "`, `", TReplaceFlags() << rfReplaceAll);
      tb.push_back(Zeit([&] {
        for (size_t r = 1; r < zeilen.size(); ++r) {
          if (r % 500 == 1) bench::BareExec(bare, "START TRANSACTION");
          const String& z = zeilen[r];
          String werte;
          size_t p = 0;
          String name;
          for (size_t q; (q = z.find('|', p + 1)) != String::npos; p = q) {
            const String v = bench::BareLiteral(bare, z.substr(p + 1, q - p - 1));
            if (name.empty()) name = v;
            werte += (werte.empty() ? "" : ", ") + v;
          }
          bench::BareExec(bare, "SELECT * FROM geraete WHERE `01_Name` = " + name + " LIMIT 1");
          bench::BareExec(bare, "INSERT INTO geraete (`" + liste + "`) VALUES (" + werte + ")");
          if (r % 500 == 0 || r + 1 == zeilen.size()) bench::BareExec(bare, "COMMIT");
        }
      }));
      std::printf("XML run %d: import %.3f s, bare client %.3f s\n", i + 1, ti.back(), tb.back());
    }
    mysql_close(bare);
    TSQLQuery q;
    q.SQLConnection = &root;
    q.SQL->Text = "SELECT COUNT(*) FROM geraete";
    q.Open();
    const String anzahl = q.Fields[0]->AsString;
    std::printf("XML: export of %d devices %.3f s (%ju bytes); median of %d: import %.3f s, bare client %.3f s, "
                "ratio %.2f (target <= 1.50; %s devices in the table)\n",
                xmlGeraete, tx, static_cast<uintmax_t>(std::filesystem::file_size(prog / "Temp" / "Export.xml")),
                aufruf.Repeats, Median(ti), Median(tb), Median(ti) / Median(tb), anzahl.c_str());

    delete Form10;
    Form10 = nullptr;
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    Exec(&root, "DROP DATABASE " + QuoteIdentifier(db));
    std::filesystem::remove_all(prog);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
