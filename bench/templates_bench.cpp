// The foreign data import of the template window (a CSV file of devices, `Abfrage` off): (a) into
// an empty device table, (b) the same file again with `Vorhanden` off, so that every device is
// replaced. Against the bare client in the same run: one prepared INSERT (a) or one prepared
// UPDATE by FELD_ID (b) executed per row. Look-ups, status lines and journal count for the program.
// Also: the file into the import grid against a plain line load of the same file.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_templates [rows] [repeats]
//   tools/testdb stop build/testdb
#include <mysql.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/templates/vorlage.h"
#include "bench/benchdata.h"
#include "bench/timing.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "tests/support/spitzenspeicher.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using Clock = std::chrono::steady_clock;

// The import's peak memory against the file's size: the file's lines, the grid's cells and the
// statements of a batch each hold the data once, with the containers' own bookkeeping.
constexpr double kSpeicherGrenze = 6;
constexpr int kFelder = 55;

void TabelleNeu(TSQLConnection* c) {
  bench::GeraeteTabelleNeu(c, "TEXT NOT NULL DEFAULT ''", ") ENGINE=InnoDB CHARACTER SET latin1");
}

// Row n of the file: 55 values separated by ";".
String Zeile(int n, int runde) {
  String z = "Fremdgerät-" + IntToStr(n);
  for (int f = 2; f <= kFelder; ++f) z += ";" + bench::Value(n + runde, f);
  return z;
}

// The bare client: one prepared statement of 55 values (and the key for an UPDATE), executed per row.
double Bare(MYSQL* m, const std::vector<std::vector<String>>& werte, bool update) {
  const std::vector<String> spalten = bench::GeraeteSpalten();
  String sql;
  if (update) {
    sql = "UPDATE geraete SET ";
    for (int f = 0; f < kFelder; ++f)
      sql += (f ? ", " : "") + QuoteIdentifier(spalten[static_cast<size_t>(f)]) + " = ?";
    sql += " WHERE FELD_ID = ?";
  } else {
    String liste, fragen;
    for (int f = 0; f < kFelder; ++f) {
      liste += (f ? ", " : "") + QuoteIdentifier(spalten[static_cast<size_t>(f)]);
      fragen += f ? ", ?" : "?";
    }
    sql = "INSERT INTO geraete (" + liste + ") VALUES (" + fragen + ")";
  }
  const auto t0 = Clock::now();
  MYSQL_STMT* st = mysql_stmt_init(m);
  if (mysql_stmt_prepare(st, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_stmt_error(st));
  std::vector<MYSQL_BIND> b(kFelder + 1);
  std::vector<unsigned long> len(kFelder + 1);
  long long id = 0;
  for (size_t r = 0; r < werte.size(); ++r) {
    std::memset(b.data(), 0, sizeof(MYSQL_BIND) * b.size());
    for (int f = 0; f < kFelder; ++f) {
      const String& v = werte[r][static_cast<size_t>(f)];
      b[f].buffer_type = MYSQL_TYPE_STRING;
      b[f].buffer = const_cast<char*>(v.data());
      len[static_cast<size_t>(f)] = v.size();
      b[f].buffer_length = v.size();
      b[f].length = &len[static_cast<size_t>(f)];
    }
    if (update) {
      id = static_cast<long long>(r) + 1;
      b[kFelder].buffer_type = MYSQL_TYPE_LONGLONG;
      b[kFelder].buffer = &id;
    }
    if (mysql_stmt_bind_param(st, b.data()) != 0 || mysql_stmt_execute(st) != 0)
      throw EDatabaseError(mysql_stmt_error(st));
  }
  mysql_stmt_close(st);
  return bench::Seconds(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
  bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int zeilen = argc > 1 ? aufruf.Rows : 100000;
  const int repeats = aufruf.Repeats;  // five unless given
  try {
    bench::Mandant mandant(aufruf, "velorin_6_bench_templates");
    std::filesystem::create_directories(mandant.Programm() + "Temp");
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = mandant.Programm();
    Form1->zKundeIni = mandant.Programm() + "Kunde/kunde.ini";
    Form1->zBerichtePfad = mandant.Programm();
    Form1->zTempPfad = mandant.Programm() + "Temp/";
    Form1->oKeineTexte = true;
    // A user with the rights to create and edit devices; without right 73 the journal goes to its
    // file only (the journal's own database rows are not part of the import).
    Form1->zAktBenutzer = "|Kunde||0" + String(71, '1') + "0" + String(26, '1') + "||";
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    Form5 = new TForm5(nullptr);
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());

    // The file (a title line, then one device per line) and its values as the bare client binds them.
    const String datei = mandant.Programm() + "Temp/fremd.csv";
    std::vector<std::vector<String>> werte;
    {
      String text = "Name";
      for (int f = 2; f <= kFelder; ++f) text += ";F" + IntToStr(f);
      text += "\r\n";
      for (int n = 0; n < zeilen; ++n) {
        const String z = Zeile(n, 0);
        text += z + "\r\n";
        std::vector<String> v;
        String rest = z + ";";
        for (size_t p; (p = rest.find(';')) != String::npos; rest = rest.substr(p + 1)) v.push_back(rest.substr(0, p));
        werte.push_back(v);
      }
      std::ofstream(ToSystemPath(datei), std::ios::binary) << text;
    }
    Form5->frm5_tabAuswahl->Tag = 2;
    Form5->Tag = 1;
    Form5->Show();
    Headless()->AdvanceClock(300);

    std::vector<double> ba, bb, pa, pb, lesen, laden;
    double fa = 0, fb = 0;  // the import's statements per row, (a) and (b)
    // Peak memory of the file in the grid and of the imports, above what the process held before.
    long vorher = 0, spitzeGrid = 0, spitzeImport = 0;
    for (int i = 0; i < repeats; ++i) {
      // File into grid against a plain line load.
      laden.push_back(bench::Zeit([&] {
        TStringList l;
        l.LoadFromFile(datei);
      }));
      Form5->frm5_ed3_Datei->Text = datei;
      if (i == 0) {
        spitzenspeicher::Neu();
        vorher = spitzenspeicher::Kb();
      }
      lesen.push_back(bench::Zeit([&] { Form5->frm5_btn3_EinlesenClick(nullptr); }));
      if (i == 0) spitzeGrid = spitzenspeicher::Kb();
      if (Form5->frm5_grd3_GListe->RowCount != zeilen + 1) throw EDatabaseError("grid rows");

      TabelleNeu(&mandant.Root());
      ba.push_back(Bare(bare, werte, false));
      bb.push_back(Bare(bare, werte, true));

      TabelleNeu(&mandant.Root());
      Form5->z.Abfrage = false;
      for (const bool vorhanden : {true, false}) {
        Form5->z.Vorhanden = vorhanden;
        Form5->frm5_rtf3_Status->Clear();
        Headless()->Answer(IDYES, "Wollen Sie den Import jetzt wirklich durchführen?");
        Headless()->Answer(IDNO, "Templatevorlage(n) importiert.");
        Headless()->Answer(IDOK, "Sie müssen");
        const long f0 = bench::Fragen(&mandant.Root());
        const double t = bench::Zeit([&] { Form5->frm5_btn3_ImportClick(nullptr); });
        (vorhanden ? pa : pb).push_back(t);
        (vorhanden ? fa : fb) = static_cast<double>(bench::Fragen(&mandant.Root()) - f0 - 1) / zeilen;
      }
      if (i == 0) spitzeImport = spitzenspeicher::Kb();
      TSQLQuery q;
      q.SQLConnection = &mandant.Root();
      q.Open("SELECT COUNT(*), SUM(`02_F2` <> '') FROM geraete", {});
      if (q.Fields[0]->AsInteger != zeilen || q.Fields[1]->AsInteger != zeilen)
        throw EDatabaseError("imported " + String(q.Fields[0]->AsString) + " devices");
      std::printf(
          "run %d: (a) bare %.2f s, import %.2f s; (b) bare %.2f s, import %.2f s; file into grid %.3f s, "
          "line load %.3f s\n",
          i + 1, ba.back(), pa.back(), bb.back(), pb.back(), lesen.back(), laden.back());
    }
    mysql_close(bare);
    std::printf(
        "median of %d (%d rows): (a) ratio %.2f, (b) ratio %.2f (target <= 3.00); file into grid ratio %.2f "
        "(target <= 2.00)\n",
        repeats, zeilen, bench::Median(pa) / bench::Median(ba), bench::Median(pb) / bench::Median(bb),
        bench::Median(lesen) / bench::Median(laden));
    size_t werteBytes = 0;
    for (const auto& z : werte)
      for (const String& v : z) werteBytes += v.size();
    std::printf(
        "floor: %d executions of one prepared INSERT (a) / UPDATE by key (b), 55 values each, %zu bytes of "
        "values; import %.3f (a) / %.3f (b) statements per row\n",
        zeilen, werteBytes, fa, fb);
    const double dateiMb = static_cast<double>(std::filesystem::file_size(ToSystemPath(datei))) / 1e6;
    std::printf("line load: %ju bytes, %d lines\n",
                static_cast<uintmax_t>(std::filesystem::file_size(ToSystemPath(datei))), zeilen + 1);
    std::printf(
        "peak memory above the process's before the first run: the file in the grid %.0f MB, the imports %.0f "
        "MB, for a file of %.0f MB: %.1fx (target <= %.0fx)\n",
        (spitzeGrid - vorher) / 1e3, (spitzeImport - vorher) / 1e3, dateiMb, (spitzeImport - vorher) / 1e3 / dateiMb,
        kSpeicherGrenze);
    Form5->Close();
    delete Form5;
    Form5 = nullptr;
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
