// The template window's import of a scanner hand-over file (one device per line) into an empty
// device table, against the batched bare client writing the same rows in the same run (per batch
// of 500 one look-up of the batch's names FOR UPDATE and one multi-row INSERT, then the batch's
// journal lines, two per new device, appended to a journal file as the import writes them; ratio,
// target <= 1.5).
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_scannerdatei [rows] [repeats]
//   tools/testdb stop build/testdb
#include <mysql.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/zeitstempel.h"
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

void TabelleNeu(TSQLConnection* c) {
  bench::GeraeteTabelleNeu(c, "TEXT NOT NULL DEFAULT ''", ", KEY (`01_Name`(64))) ENGINE=InnoDB CHARACTER SET latin1");
}

}  // namespace

int main(int argc, char** argv) {
  bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int zeilen = argc > 1 ? aufruf.Rows : 5000;
  const int repeats = argc > 2 ? aufruf.Repeats : 5;
  try {
    bench::Mandant mandant(aufruf, "velorin_6_bench_scannerdatei");
    bench::ScannerdateiProgramm(mandant);
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());

    // The scanner's file: a title line, then one device per line.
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

    const std::vector<String> spalten = bench::GeraeteSpalten();
    const String pc = kit::Computer();
    String liste;
    for (const String& s : spalten) liste += (liste.empty() ? "" : ", ") + QuoteIdentifier(s);
    std::vector<double> tp, tb;
    double proGeraet = 0;
    bench::Arbeit boden;
    for (int i = 0; i < repeats; ++i) {
      TabelleNeu(&mandant.Root());
      std::filesystem::remove_all(mandant.Programm() + "Berichte");
      Form5->frm5_rtf2_Status->Clear();
      Form5->frm5_lbl2_MultiDatei->Caption = datei;
      Headless()->Answer(IDNO, "Templatevorlage(n) importiert.");
      Headless()->Answer(IDOK, "Sie müssen");
      const long f0 = bench::Fragen(&mandant.Root());
      tp.push_back(bench::Zeit([&] { Form5->frm5_btn2_MultiDateiClick(nullptr); }));
      proGeraet = static_cast<double>(bench::Fragen(&mandant.Root()) - f0 - 1) / zeilen;
      // The floor writes the rows the import wrote.
      std::vector<std::string> gelesen;
      bench::ReadBare(bare, "SELECT FELD_ID, " + liste + " FROM geraete ORDER BY FELD_ID", gelesen);
      std::vector<std::vector<String>> werte;
      for (size_t r = 1; r < gelesen.size(); ++r) {
        std::vector<String> v;
        for (size_t p = 1, q; (q = gelesen[r].find('|', p)) != String::npos; p = q + 1)
          v.push_back(gelesen[r].substr(p, q - p));
        werte.push_back(std::move(v));
      }
      if (static_cast<int>(werte.size()) != zeilen)
        throw EDatabaseError("imported " + std::to_string(werte.size()) + " devices");
      bench::Exec(&mandant.Root(), "TRUNCATE TABLE geraete");
      // Once a batch is committed its journal lines (two per new device) go to the journal file, as
      // the import writes them.
      const String kopf = ZeitStempel(1, "") + "User: Kunde   ";
      const String journal = Form1->zBerichtePfad + "boden_journal.txt";
      const bench::Stapelschritt berichten = [&](size_t anfang, size_t ende) {
        String t;
        for (size_t r = anfang; r < ende; ++r) {
          const String& n = werte[r][0];
          t += kopf + "Gerät durch Template neu erzeugt. Aktuell: " + n + "\r\n";
          t += kopf + "Gerät-Importfunktion Fremddaten (Gerät eingetragen: " + n + ")    PC: " + pc + "\r\n";
        }
        std::ofstream(ToSystemPath(journal), std::ios::binary | std::ios::app) << t;
      };
      tb.push_back(bench::Zeit(
          [&] { boden = bench::StapelSchreiben(bare, "geraete", spalten, werte, false, 500, {}, berichten); }));
      std::printf("run %d: import %.3f s, batched bare client %.3f s\n", i + 1, tp.back(), tb.back());
    }
    mysql_close(bare);
    std::printf(
        "median of %d (%d rows): import %.3f s (%.2f ms per row), batched bare client %.3f s, ratio %.2f "
        "(target <= 1.50)\n",
        repeats, zeilen, bench::Median(tp), 1000 * bench::Median(tp) / zeilen, bench::Median(tb),
        bench::Median(tp) / bench::Median(tb));
    std::printf("import: %.3f statements per device\n", proGeraet);
    bench::Zeigen("floor", boden, zeilen);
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
