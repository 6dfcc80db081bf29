// The insertion of provided devices into an empty tenant ("Bereitgestellte Geräte einfügen": the
// hand-over file read, each device checked and written, the list reloaded) against the batched bare
// client writing the same records into the same empty table: per transaction of 500 one look-up of
// the batch's names FOR UPDATE and one multi-row INSERT, in the same run.
// Then the move of every listed device (the hand-over file written, each device deleted while its
// lock is free, the journal, the list reloaded) against the batched bare client: per transaction of
// 500 one SELECT of the batch's free devices FOR UPDATE and one DELETE of them by key, with the
// journal rows the program writes (two per moved device) as one more INSERT in the transaction,
// and around each batch the hand-over file as the move must write it (the batch's lines in the
// side file flushed to the disk before, appended to the hand-over file after the commit): that is
// the move's floor; the plain batches' ratio is printed beside. The insertion's floor runs a
// second time with its journal rows (one per device) and that ratio is printed beside the first. Each part gives the
// statements per device the program and the floor sent (the server's question count), the floors' work, and the
// processor time of this process (the program's own work, helper threads included, against the bare client's) and of
// the server (what each side made it do).
//
//   tools/testdb start build/benchdb
//   VELORIN_TESTDB_DIR=$PWD/build/benchdb build/bench/bench_mandantenreiter [devices] [repeats] [move|insertion]
//   tools/testdb stop build/benchdb
//
// With "move" as the third argument only the move and its floors run, with "insertion" only the
// insertion and its floors.
#include <fcntl.h>
#include <mysql.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "bench/benchdata.h"
#include "bench/timing.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using Clock = std::chrono::steady_clock;

void TabelleNeu(TSQLConnection* c) {
  // The name is looked up for every device: keyed, as the tenant schema keys it.
  bench::GeraeteTabelleNeu(c, "TEXT", ", KEY (`01_Name`(64)))");
  // The journal table of a tenant, as the setup creates it: the journal writes a batch's lines in
  // one statement (without it, it would try each line on its own).
  bench::Exec(c,
              "CREATE TABLE IF NOT EXISTS berichte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Datum_Zeit` TEXT, "
              "`02_Computer` TEXT, `03_Benutzer` TEXT, `04_Text` TEXT, `05_Version` TEXT)");
}

// The journal rows the program writes with a batch, as one statement of the bare client: per
// record [anfang, ende) of `namen` one row for each of the texts `texte` gives for its name.
bench::Dazu Journal(MYSQL* bare, const std::vector<String>& namen,
                    std::function<std::vector<String>(const String& name)> texte) {
  return bench::Journalzeilen(bare, namen, std::move(texte), ZeitStempel(12, "!!"), Form1->ComputerCaption(), "Kunde",
                              "V" + DateiPipe(1, 1, Form1->zVersionen, "!!"));
}

// Device n of the hand-over: 61 fields of demo values, a remark with a line break, no lock.
String Geraet(int n) {
  String rec = "|";
  for (int f = 1; f <= 61; ++f) {
    String v = f == 1 ? "Gerät-" + std::to_string(n) : f == 61 ? String() : bench::Value(n, f);
    if (f == 58) v = "Zeile 1\r\nZeile 2";
    rec += v + "|";
  }
  return rec;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int geraete = argc > 1 ? aufruf.Rows : 10000;
  const int repeats = argc > 2 ? aufruf.Repeats : 3;
  const bool nurVerschieben = argc > 3 && String(argv[3]) == "move";
  const bool nurEinfuegen = argc > 3 && String(argv[3]) == "insertion";
  const String db = "velorin_6_bench_" + std::to_string(getpid());
  const auto prog = std::filesystem::temp_directory_path() / db;
  TSQLConnection root;
  bool fehlgeschlagen = false;  // a failed run ends with an error code after its clean-up
  try {
    root.LoginPrompt = false;
    root.Params->Values["HostName"] = aufruf.Socket;
    root.Params->Values["User_Name"] = "root";
    root.Open();
    bench::Exec(&root, "CREATE DATABASE " + QuoteIdentifier(db) + " CHARACTER SET latin1");
    bench::Exec(&root, "USE " + QuoteIdentifier(db));
    std::filesystem::create_directories(prog / "Kunde");
    std::filesystem::create_directories(prog / "Temp");
    std::ofstream(prog / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
        << "[Datenbank]\r\nDatabase=" << aufruf.Socket << "\r\nBankname=" << db << "\r\nBenutzer=root\r\n";
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = prog.string() + "/";
    Form1->zKundeIni = prog.string() + "/Kunde/kunde.ini";
    Form1->zBerichtePfad = prog.string() + "/";
    Form1->zTempPfad = prog.string() + "/Temp/";
    Form1->oKeineTexte = true;
    Form1->zObjektTabelle = "geraete";
    Form1->zObjektEinzahl = "Gerät";
    Form1->zObjektMehrzahl = "Geräte";
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    MYSQL* bare = bench::BareClient(aufruf.Socket, db);

    std::vector<String> zeilen;
    for (int n = 0; n < geraete; ++n) zeilen.push_back(mandanten::UebergabeZeile(Geraet(n)));
    const String datei = mandanten::UebergabeDatei(Form1->zTempPfad, Form1->zObjektMehrzahl);
    std::vector<String> alleNamen;
    for (const String& z : zeilen) alleNamen.push_back(DateiPipe(1, 1, z, "!!"));
    const String pc = "    PC: " + Form1->ComputerCaption();
    const bench::Dazu eintragJournal = Journal(bare, alleNamen, [&](const String& n) {
      return std::vector<String>{"Gerät geändert (Gerät: " + n + ")" + pc};
    });
    std::vector<double> tb, tj, tp, ej, ep, dj, dp;
    double fb = 0, fp = 0;
    bench::Arbeit boden, bodenJournal;
    for (int i = 0; i < (nurVerschieben ? 0 : repeats); ++i) {
      // The floor: the batched bare client, per batch of 500 one look-up of the batch's names FOR
      // UPDATE and one multi-row INSERT of the devices' 61 columns as the hand-over file holds them.
      TabelleNeu(&root);
      std::vector<std::vector<String>> werte;
      for (const String& z : zeilen) {
        const String satz = mandanten::UebergabeSatz(z, false, false, false, false, false);
        std::vector<String> v;
        for (int f = 1; f <= 61; ++f) v.push_back(Trim(DateiPipe(1, f, satz, "")));
        werte.push_back(std::move(v));
      }
      long f0 = bench::Fragen(&root);
      auto t0 = Clock::now();
      boden = bench::StapelSchreiben(bare, "geraete", bench::GeraeteSpalten(), werte, false);
      tb.push_back(bench::Seconds(Clock::now() - t0));
      fb = static_cast<double>(bench::Fragen(&root) - f0 - 1) / geraete;
      // The floor with the journal rows the program writes: one row per device in each batch.
      TabelleNeu(&root);
      double c0 = bench::CpuSeconds(), s0 = bench::ServerSeconds();
      t0 = Clock::now();
      bodenJournal =
          bench::StapelSchreiben(bare, "geraete", bench::GeraeteSpalten(), werte, false, 500, eintragJournal);
      tj.push_back(bench::Seconds(Clock::now() - t0));
      ej.push_back(bench::CpuSeconds() - c0);
      dj.push_back(bench::ServerSeconds() - s0);

      // The program: the same devices from the hand-over file, the question answered with Yes.
      TabelleNeu(&root);
      mandanten::UebergabeSchreiben(datei, zeilen);
      Headless()->Answer(IDYES, "eintragen!?");
      f0 = bench::Fragen(&root);
      c0 = bench::CpuSeconds();
      s0 = bench::ServerSeconds();
      t0 = Clock::now();
      Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
      Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
      tp.push_back(bench::Seconds(Clock::now() - t0));
      ep.push_back(bench::CpuSeconds() - c0);
      dp.push_back(bench::ServerSeconds() - s0);
      fp = static_cast<double>(bench::Fragen(&root) - f0 - 1) / geraete;
      TSQLQuery q;
      q.SQLConnection = &root;
      q.Open("SELECT COUNT(*) FROM geraete", {});
      const int n = q.Fields[0]->AsInteger;
      if (n != geraete || FileExists(datei)) throw EDatabaseError("inserted " + std::to_string(n) + " devices");
      std::printf(
          "run %d: batched bare client %.2f s, with journal rows %.2f s, insertion of provided devices %.2f s "
          "(%d devices, list %d rows)\n",
          i + 1, tb.back(), tj.back(), tp.back(), n, Form1->frm1_grd1_GListe->RowCount - 1);
    }
    if (!nurVerschieben) {
      std::printf(
          "median of %d: batched bare client %.2f s, with journal rows %.2f s, insertion %.2f s, ratio %.2f "
          "(target <= 1.50), %.2f against the floor with journal rows\n",
          repeats, bench::Median(tb), bench::Median(tj), bench::Median(tp), bench::Median(tp) / bench::Median(tb),
          bench::Median(tp) / bench::Median(tj));
      std::printf("statements per device: batched bare client %.3f, insertion %.3f\n", fb, fp);
      std::printf(
          "processor time (median): this process: insertion %.3f s, floor with journal rows %.3f s; "
          "the server: insertion %.3f s, floor with journal rows %.3f s\n",
          bench::Median(ep), bench::Median(ej), bench::Median(dp), bench::Median(dj));
      bench::Zeigen("insertion floor", boden, geraete);
      bench::Zeigen("insertion floor with journal rows (1 per device)", bodenJournal, geraete);
    }

    if (!nurEinfuegen) {
      // The move: the same devices in the table, the list loaded, every listed device moved away.
      const std::vector<String> spalten = bench::GeraeteSpalten();
      String liste;
      for (size_t k = 0; k < spalten.size(); ++k) liste += (k ? ", " : "") + QuoteIdentifier(spalten[k]);
      auto fuellen = [&] {
        TabelleNeu(&root);
        for (size_t r = 0; r < zeilen.size(); r += 500) {
          String sql = "INSERT INTO `geraete` (" + liste + ") VALUES ";
          for (size_t k = r; k < std::min(zeilen.size(), r + 500); ++k) {
            const String satz = mandanten::UebergabeSatz(zeilen[k], false, false, false, false, false);
            sql += k > r ? ", (" : "(";
            for (int f = 1; f <= 61; ++f)
              sql += (f > 1 ? ", " : "") + bench::BareLiteral(bare, Trim(DateiPipe(1, f, satz, "")));
            sql += ")";
          }
          bench::BareExec(bare, sql);
        }
      };
      // The move journals two lines per device: the delete and the tenant function's line.
      const bench::Dazu verschiebeJournal = Journal(bare, alleNamen, [&](const String& n) {
        return std::vector<String>{"Gerät gelöscht (Gerät: " + n + ")" + pc,
                                   "Mandantenverwaltung - Gerät gelöscht. Aktuell: " + n};
      });
      // The hand-over file around each batch, as the move must write it: before the batch its lines
      // in the side file (written to a new file, flushed to the disk, renamed over the old one and
      // the folder flushed), once the batch is committed the same lines appended to the hand-over
      // file; at the end the side file removed.
      const std::string seitendatei = datei + ".offen", ordner = std::filesystem::path(datei).parent_path().string();
      auto zeilenText = [&](size_t anfang, size_t ende) {
        String t;
        for (size_t k = anfang; k < ende; ++k) t += zeilen[k] + "\r\n";
        return t;
      };
      const bench::Stapelschritt seite = [&](size_t anfang, size_t ende) {
        const String t = Form1->zDBName + "\r\n" + zeilenText(anfang, ende);
        const std::string neu = seitendatei + ".neu";
        const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, t.data(), t.size()) != static_cast<ssize_t>(t.size()) || ::fsync(fd) != 0)
          throw EFCreateError("side file");
        ::close(fd);
        if (::rename(neu.c_str(), seitendatei.c_str()) != 0) throw EFCreateError("side file");
        const int dfd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dfd);
        ::close(dfd);
      };
      const bench::Stapelschritt anhaengen = [&](size_t anfang, size_t ende) {
        const String t = zeilenText(anfang, ende);
        const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, t.data(), t.size()) != static_cast<ssize_t>(t.size()))
          throw EFCreateError("hand-over");
        ::close(fd);
      };
      std::vector<double> vb, vj, vp, cj, cp, sb, sj, sp;
      for (int i = 0; i < repeats; ++i) {
        fuellen();
        long f0 = bench::Fragen(&root);
        double s0 = bench::ServerSeconds();
        auto t0 = Clock::now();
        boden = bench::StapelLoeschen(bare, "geraete", "01_Name", "SCHUTZ", alleNamen);
        vb.push_back(bench::Seconds(Clock::now() - t0));
        sb.push_back(bench::ServerSeconds() - s0);
        fb = static_cast<double>(bench::Fragen(&root) - f0 - 1) / geraete;
        fuellen();
        DeleteFile(datei);
        double c0 = bench::CpuSeconds();
        s0 = bench::ServerSeconds();
        t0 = Clock::now();
        bodenJournal = bench::StapelLoeschen(bare, "geraete", "01_Name", "SCHUTZ", alleNamen, 500, verschiebeJournal,
                                             seite, anhaengen);
        ::unlink(seitendatei.c_str());
        vj.push_back(bench::Seconds(Clock::now() - t0));
        cj.push_back(bench::CpuSeconds() - c0);
        sj.push_back(bench::ServerSeconds() - s0);

        fuellen();
        Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
        DeleteFile(datei);
        Headless()->Answer(IDYES, "endgültig löschen");
        Headless()->DefaultBoxAnswer = IDOK;
        f0 = bench::Fragen(&root);
        c0 = bench::CpuSeconds();
        s0 = bench::ServerSeconds();
        t0 = Clock::now();
        Form1->Mandantenreiter->frm1_img1_MandantenLoe->Tag = 1;
        Form1->Mandantenreiter->frm1_img1_MandantenLoeClick(nullptr);
        vp.push_back(bench::Seconds(Clock::now() - t0));
        cp.push_back(bench::CpuSeconds() - c0);
        sp.push_back(bench::ServerSeconds() - s0);
        fp = static_cast<double>(bench::Fragen(&root) - f0 - 1) / geraete;
        Headless()->DefaultBoxAnswer = 0;
        TSQLQuery q;
        q.SQLConnection = &root;
        q.Open("SELECT COUNT(*) FROM geraete", {});
        const int n = q.Fields[0]->AsInteger;
        if (n != 0 || mandanten::UebergabeLesen(datei).size() != zeilen.size())
          throw EDatabaseError("move left " + std::to_string(n) + " devices");
        std::printf(
            "run %d: batched bare client %.2f s, with journal rows and hand-over file %.2f s, move %.2f s (%d "
            "devices): "
            "%.2f, %.2f\n",
            i + 1, vb.back(), vj.back(), vp.back(), geraete, vp.back() / vj.back(), vp.back() / vb.back());
      }
      std::printf(
          "median of %d: floor (batched bare client with journal rows and hand-over file) %.2f s, move %.2f s, ratio "
          "%.2f (target <= 1.50); plain batched bare client %.2f s, ratio %.2f\n",
          repeats, bench::Median(vj), bench::Median(vp), bench::Median(vp) / bench::Median(vj), bench::Median(vb),
          bench::Median(vp) / bench::Median(vb));
      std::printf("statements per device: batched bare client %.3f, move %.3f\n", fb, fp);
      std::printf("processor time of this process (median): move %.3f s, floor %.3f s\n", bench::Median(cp),
                  bench::Median(cj));
      std::printf("processor time of the server (median): move %.3f s, plain floor %.3f s, floor %.3f s\n",
                  bench::Median(sp), bench::Median(sb), bench::Median(sj));
      bench::Zeigen("move floor", boden, geraete);
      bench::Zeigen("move floor with journal rows (2 per device) and the hand-over file", bodenJournal, geraete);
    }
    mysql_close(bare);
    std::printf("load: %s\n", benchzeit::Last().c_str());
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    fehlgeschlagen = true;
  }
  delete Form99;
  Form99 = nullptr;
  delete Form1;
  Form1 = nullptr;
  try {
    bench::Exec(&root, "DROP DATABASE IF EXISTS " + QuoteIdentifier(db));
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
  }
  std::error_code ignoriert;
  std::filesystem::remove_all(prog, ignoriert);
  return fehlgeschlagen ? 1 : 0;
}
