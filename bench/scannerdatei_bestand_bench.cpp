// The template window's import of a scanner hand-over file into device tables that already hold
// many devices: the same 10,000 new devices into a table of 10,000 and into one of 600,000 (the
// name under the tenant schema's unique key, a hash key the server cannot look names up by). The
// time per row must not grow with the table (target: the larger table's per-row time <= 1.5x the
// smaller's). The statements per device are counted as well.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb taskset -c 2,3 build/bench/bench_scannerdatei_bestand [rows] [repeats] [small]
//   [large] tools/testdb stop build/testdb
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/templates/vorlage.h"
#include "bench/benchdata.h"
#include "bench/scannerdatei.h"
#include "bench/timing.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The device table as the tenant schema makes it (a unique key over the whole name) holding
// `bestand` devices "alt-<n>".
void TabelleNeu(TSQLConnection* c, int bestand) {
  bench::GeraeteTabelleNeu(c, "TEXT NOT NULL DEFAULT ''",
                           ", UNIQUE KEY `name` (`01_Name`)) ENGINE=InnoDB CHARACTER SET latin1");
  if (bestand > 0)
    bench::Exec(c,
                "INSERT INTO geraete (`01_Name`, `02_F2`, `12_F12`) SELECT CONCAT('alt-', seq), 'scan', "
                "CONCAT('10.9.', seq DIV 256 MOD 256, '.', seq MOD 256) FROM seq_1_to_" +
                    std::to_string(bestand));
}

}  // namespace

int main(int argc, char** argv) {
  bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int zeilen = argc > 1 ? aufruf.Rows : 10000;
  const int repeats = argc > 2 ? aufruf.Repeats : 5;
  const int klein = argc > 3 ? std::atoi(argv[3]) : 10000;
  const int gross = argc > 4 ? std::atoi(argv[4]) : 600000;
  try {
    bench::Mandant mandant(aufruf, "velorin_6_bench_scannerdatei_bestand");
    bench::ScannerdateiProgramm(mandant);

    // The scanner's file: a title line, then one new device per line.
    const String datei = mandant.Programm() + "Templates/Templatevorlage aus TW-Zarazuderud.txt";
    {
      std::string text = "Scan vom 16.12.2026\r\n";
      for (int i = 1; i <= zeilen; ++i)
        text += "|" + std::to_string(i) + "|scan|x|pc-" + std::to_string(i) + "|10." + std::to_string(i / 65536) + "." +
                std::to_string(i / 256 % 256) + "." + std::to_string(i % 256) + "|AA-BB-CC-00-" +
                std::to_string(i / 256 % 100) + "-" + std::to_string(i % 100) + "|ok|x|BM-|ro|\r\n";
      std::ofstream(ToSystemPath(datei), std::ios::binary) << text;
    }
    Form5 = new TForm5(nullptr);
    Form5->frm5_tabAuswahl->Tag = 1;
    Form5->Tag = 1;
    Form5->Show();
    Headless()->AdvanceClock(300);

    struct Messung {
      int bestand;
      std::vector<double> zeiten;
      double fragen = 0;
    } messungen[] = {{klein, {}}, {gross, {}}};
    for (int i = 0; i < repeats; ++i) {
      for (Messung& m : messungen) {
        TabelleNeu(&mandant.Root(), m.bestand);
        std::filesystem::remove_all(mandant.Programm() + "Berichte");
        Form5->frm5_rtf2_Status->Clear();
        Form5->frm5_lbl2_MultiDatei->Caption = datei;
        Headless()->Answer(IDNO, "Templatevorlage(n) importiert.");
        Headless()->Answer(IDOK, "Sie müssen");
        const long f0 = bench::Fragen(&mandant.Root());
        m.zeiten.push_back(bench::Zeit([&] { Form5->frm5_btn2_MultiDateiClick(nullptr); }));
        m.fragen = static_cast<double>(bench::Fragen(&mandant.Root()) - f0 - 1) / zeilen;
        TSQLQuery q;
        q.SQLConnection = &mandant.Root();
        q.SQL->Text = "SELECT COUNT(*) FROM geraete";
        q.Open();
        const long long n = StrToInt64Def(String(q.Fields[0]->AsString), 0);
        q.Close();
        if (n != m.bestand + zeilen) throw EDatabaseError("table holds " + std::to_string(n) + " devices");
        std::printf("run %d, table of %d: import %.3f s (%.3f ms per row)\n", i + 1, m.bestand, m.zeiten.back(),
                    1000 * m.zeiten.back() / zeilen);
        std::fflush(stdout);
      }
    }
    const double a = 1000 * bench::Median(messungen[0].zeiten) / zeilen;
    const double b = 1000 * bench::Median(messungen[1].zeiten) / zeilen;
    std::printf(
        "median of %d (%d rows): table of %d %.3f ms per row, table of %d %.3f ms per row, ratio %.2f "
        "(target <= 1.50)\n",
        repeats, zeilen, klein, a, gross, b, b / a);
    std::printf("statements per device: %.3f (table of %d), %.3f (table of %d)\n", messungen[0].fragen, klein,
                messungen[1].fragen, gross);
    std::printf("load average %s\n", benchzeit::Last().c_str());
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
