// Exports and the XML import against the private server, in one run:
//  1. CSV export (export front end + writer mode 11) of a device list of 100,000 rows x 60 fields
//     against the least work for its two files: the records the grid holds, cleaned and quoted as
//     the export must, written as CSV in blocks of a megabyte, and their RTF copy (one plain
//     paragraph per line) written the same way; both files compared byte for byte with the
//     export's (ratio, target <= 2; the ratio against the CSV alone printed beside it);
//  2. XML export (mode 51) of 10,000 devices and their import through the XML dialog into an
//     empty device table, against the file read once and the batched bare client writing the same
//     rows (per batch of 500 one look-up of the batch's names FOR UPDATE, one multi-row INSERT and
//     the journal's rows of the new devices, its lines appended to a journal file after the commit;
//     ratio, target <= 1.5),
//     repeated; then their re-import into a table of 100,000 that holds them, existing devices
//     overwritten, against the same batches overwriting them in their INSERT (target <= 1.5).
//     Beside each ratio: the statements, the floor's work, and the processor time of this process
//     and of the server for both sides.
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

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/reports/exporttext.h"
#include "app/reports/xmldialog.h"
#include "bench/benchdata.h"
#include "bench/csvboden.h"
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
using bench::Fragen;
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

    // The floor: the records the grid holds, each line cleaned and quoted as the export must, the
    // CSV and the RTF copy of the record lines (one plain paragraph per line) written in blocks of
    // a megabyte to files of their own. The export's files must come out byte for byte the same.
    {
      const String csvBoden = (prog / "boden.csv").string(), rtfBoden = (prog / "boden.rtf").string();
      Exportieren(1, 11, 0, "Geräte", "", g);
      const String rtfKopf = [&] {
        const String rtf = bench::DateiLesen(Form1->zTempPfad + "Export.rtf");
        return rtf.substr(0, rtf.find(' ', rtf.find("\\pard")) + 1);
      }();
      const bench::CsvBoden boden{g, rtfKopf, g->ColCount > 55};
      std::vector<double> tc, tb, tr;
      for (int i = 0; i < aufruf.Repeats; ++i) {
        tb.push_back(Zeit([&] { boden.Csv(csvBoden); }));
        tr.push_back(Zeit([&] { boden.Rtf(rtfBoden); }));
        tc.push_back(Zeit([&] { Exportieren(1, 11, 0, "Geräte", "", g); }));
        std::printf("run %d: floor CSV %.3f s + RTF copy %.3f s, CSV export %.3f s\n", i + 1, tb.back(), tr.back(),
                    tc.back());
      }
      const String csv = bench::DateiLesen(Form1->zTempPfad + "Export.txt");
      const String rtf = bench::DateiLesen(Form1->zTempPfad + "Export.rtf");
      const bool gleich = csv == bench::DateiLesen(csvBoden) && rtf == bench::DateiLesen(rtfBoden);
      std::printf("CSV %zu bytes, RTF copy %zu bytes, %d lines; the floor's files %s\n", csv.size(), rtf.size(),
                  g->RowCount(), gleich ? "are the same bytes" : "DIFFER from the export's");
      const double b = Median(tb), r = Median(tr), c = Median(tc);
      std::printf("median of %d: floor CSV %.3f s, floor CSV + RTF copy %.3f s, CSV export %.3f s\n", aufruf.Repeats, b,
                  b + r, c);
      std::printf(
          "CSV export: ratio %.2f against the floor with its RTF copy (target <= 2.00); %.2f against the CSV "
          "alone\n",
          c / (b + r), c / b);
      if (!gleich) return 1;
    }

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
    Exec(&root,
         "CREATE TABLE berichte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Datum_Zeit` TEXT, `02_Computer` TEXT, "
         "`03_Benutzer` TEXT, `04_Text` TEXT, `05_Version` TEXT) CHARACTER SET latin1");
    Form1->zFeldGeraet = spalten;
    Form1->iXML_CData = 1;
    const double tx = Zeit([&] { Exportieren(1, 51, 0, "Geräte", "", g); });
    Form10->frm10_ed2_Datei->Text = Form1->zTempPfad + "Export.xml";
    MYSQL* bare = bench::BareClient(aufruf.Socket, db);
    // The floor: the XML file read once, the rows the import wrote written again by the bare client
    // in batches of 500, per batch one look-up of the batch's names FOR UPDATE, one multi-row
    // INSERT and, for the new devices, the journal's rows (one multi-row INSERT into `berichte` in
    // the transaction) and, once committed, its lines appended to the journal file.
    std::vector<String> spaltenListe;
    for (size_t p = 1, q; (q = spalten.find('|', p)) != String::npos; p = q + 1)
      spaltenListe.push_back(spalten.substr(p, q - p));
    auto werteLesen = [&] {
      std::vector<std::string> zeilen;
      bench::ReadBare(bare, "SELECT * FROM geraete ORDER BY FELD_ID", zeilen);
      std::vector<std::vector<String>> werte;
      for (size_t r = 1; r < zeilen.size(); ++r) {
        std::vector<String> v;
        for (size_t p = 1, q; (q = zeilen[r].find('|', p)) != String::npos; p = q + 1)
          v.push_back(zeilen[r].substr(p, q - p));
        werte.push_back(std::move(v));
      }
      return werte;
    };
    auto importieren = [&] {
      Headless()->Answer(IDYES);
      Headless()->Answer(IDNO);
      Headless()->Answer(IDOK);
      Form10->frm10_btn2_ImportClick(nullptr);
    };
    std::vector<double> ti, tb;
    // Processor time of this process and of the server: import (p) and floor (b), new and re-import.
    std::vector<double> cpi, cbi, spi, sbi, cpr, cbr, spr, sbr;
    // Runs f and returns its seconds, its processor time and the server's into `c` and `sv`.
    auto gemessen = [](auto&& f, std::vector<double>& c, std::vector<double>& sv) {
      const double c0 = bench::CpuSeconds(), s0 = bench::ServerSeconds();
      const double t = Zeit(f);
      c.push_back(bench::CpuSeconds() - c0);
      sv.push_back(bench::ServerSeconds() - s0);
      return t;
    };
    double fi = 0;
    bench::Arbeit boden;
    std::vector<std::vector<String>> werte;
    const String xmlDatei = Form1->zTempPfad + "Export.xml";
    size_t gelesen = 0;
    auto xmlLesen = [&] { gelesen = bench::DateiLesen(xmlDatei).size(); };
    std::vector<String> namen;
    const String neuText = "Gerät durch XML-Import neu erzeugt. Aktuell: ";
    const String benutzer = DateiPipe(1, 1, Form1->zAktBenutzer, "!!");
    auto journal = [&] {
      return bench::Journalzeilen(
          bare, namen, [&](const String& n) { return std::vector<String>{neuText + n}; }, ZeitStempel(12, "!!"),
          Form1->ComputerCaption(), benutzer, "V" + DateiPipe(1, 1, Form1->zVersionen, "!!"));
    };
    const String journalDatei = Form1->zBerichtePfad + "boden_journal.txt";
    const bench::Stapelschritt journalDateiSchreiben = [&](size_t anfang, size_t ende) {
      const String kopf = ZeitStempel(1, "") + "User: " + benutzer + "   ";
      String t;
      for (size_t r = anfang; r < ende; ++r) t += kopf + neuText + namen[r] + "\r\n";
      std::ofstream(journalDatei, std::ios::binary | std::ios::app) << t;
    };
    for (int i = 0; i < aufruf.Repeats; ++i) {
      Exec(&root, "TRUNCATE TABLE geraete");
      long f0 = Fragen(&root);
      ti.push_back(gemessen(importieren, cpi, spi));
      fi = static_cast<double>(Fragen(&root) - f0 - 1) / xmlGeraete;
      werte = werteLesen();
      namen.clear();
      for (const auto& w : werte) namen.push_back(w.at(0));
      Exec(&root, "TRUNCATE TABLE geraete");
      tb.push_back(gemessen(
          [&] {
            xmlLesen();
            boden = bench::StapelSchreiben(bare, "geraete", spaltenListe, werte, false, 500, journal(),
                                           journalDateiSchreiben);
          },
          cbi, sbi));
      std::printf("XML run %d: import %.3f s, batched bare client %.3f s\n", i + 1, ti.back(), tb.back());
    }
    auto zaehlen = [&] {
      TSQLQuery q;
      q.SQLConnection = &root;
      q.SQL->Text = "SELECT COUNT(*) FROM geraete";
      q.Open();
      return String(q.Fields[0]->AsString);
    };
    std::printf(
        "XML: export of %d devices %.3f s (%ju bytes); median of %d: import %.3f s, batched bare client %.3f s, "
        "ratio %.2f (target <= 1.50; %s devices in the table)\n",
        xmlGeraete, tx, static_cast<uintmax_t>(std::filesystem::file_size(prog / "Temp" / "Export.xml")),
        aufruf.Repeats, Median(ti), Median(tb), Median(ti) / Median(tb), zaehlen().c_str());
    std::printf("XML: import %.3f statements per device\n", fi);
    std::printf(
        "XML: processor time (median): this process: import %.3f s, floor %.3f s; the server: import %.3f s, "
        "floor %.3f s\n",
        Median(cpi), Median(cbi), Median(spi), Median(sbi));
    bench::Zeigen("XML floor", boden, xmlGeraete);
    std::printf("XML floor: the file read, %zu bytes; the journal's rows and lines, one per new device\n", gelesen);

    // Re-import: the same devices into a table of 100,000 that already holds them (one field of
    // each changed since), existing devices overwritten; the floor overwrites them in its batches.
    const int andere = 100000 - xmlGeraete;
    if (andere > 0) {
      String auswahl = "CONCAT('Anderes Gerät ', seq)";
      for (size_t k = 1; k < spaltenListe.size(); ++k) auswahl += ", 'anders'";
      String liste;
      for (size_t k = 0; k < spaltenListe.size(); ++k) liste += (k ? ", " : "") + QuoteIdentifier(spaltenListe[k]);
      Exec(&root, "INSERT INTO geraete (" + liste + ") SELECT " + auswahl + " FROM seq_1_to_" + std::to_string(andere));
    }
    const String alt =
        "UPDATE geraete SET " + QuoteIdentifier(spaltenListe.at(1)) + " = 'alt' WHERE `01_Name` LIKE 'Gerät %'";
    Form10->frm10_chk2_Vorhanden->Checked = true;
    std::vector<double> ri, rb;
    double fr = 0;
    for (int i = 0; i < aufruf.Repeats; ++i) {
      Exec(&root, alt);
      long f0 = Fragen(&root);
      ri.push_back(gemessen(importieren, cpr, spr));
      fr = static_cast<double>(Fragen(&root) - f0 - 1) / xmlGeraete;
      Exec(&root, alt);
      // The re-import journals no line for a device it overwrites.
      rb.push_back(gemessen(
          [&] {
            xmlLesen();
            boden = bench::StapelSchreiben(bare, "geraete", spaltenListe, werte, true);
          },
          cbr, sbr));
      std::printf("XML re-import run %d: import %.3f s, batched bare client %.3f s\n", i + 1, ri.back(), rb.back());
    }
    std::printf(
        "XML re-import of %d devices into %s: median of %d: import %.3f s, batched bare client %.3f s, ratio %.2f "
        "(target <= 1.50)\n",
        xmlGeraete, zaehlen().c_str(), aufruf.Repeats, Median(ri), Median(rb), Median(ri) / Median(rb));
    std::printf("XML re-import: import %.3f statements per device\n", fr);
    std::printf(
        "XML re-import: processor time (median): this process: import %.3f s, floor %.3f s; the server: "
        "import %.3f s, floor %.3f s\n",
        Median(cpr), Median(cbr), Median(spr), Median(sbr));
    bench::Zeigen("XML re-import floor", boden, xmlGeraete);
    // The look-up of a device by its name must use the name's key, not a scan of the table.
    {
      TSQLQuery q;
      q.SQLConnection = &root;
      q.SQL->Text = "EXPLAIN SELECT * FROM geraete WHERE `01_Name` = 'Gerät 1' LIMIT 1";
      q.Open();
      const String schluessel = q.FieldByName("key")->AsString;
      std::printf("XML: the name look-up uses key %s%s\n", schluessel.empty() ? "(none)" : schluessel.c_str(),
                  schluessel.empty() ? ": a SCAN of the table" : "");
    }
    mysql_close(bare);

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
