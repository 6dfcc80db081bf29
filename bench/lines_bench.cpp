// The line editor on the rack fixture (bench/rackdata.h: the joined pair Schrank_A / Schrank_B):
// - writing one panel's reverse entries (48 ports of PF01 of Schrank_A into PF01 of Schrank_B) and
//   storing both ends in one transaction, against the bare client reading both rows and writing
//   both `40_Panels`, in the same run (target <= 3x);
// - opening a 999-port panel with every line set (reorganise and load into the line grid), against
//   parsing the panel's list into the line grid's rows in a plain loop, once (target <= 3x: the
//   reorganisation reads the old list, matches every port to its old entry by identifier and writes
//   the new list before the load parses it: three passes where the floor makes one).
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_lines [unused] [repeats]
//   tools/testdb stop build/testdb
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/lines/leitungsdaten.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "bench/rackdata.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bench::Median;
using bench::Seconds;
using Clock = std::chrono::steady_clock;

// A 999-port panel entry whose ports all have a line.
String Panel999() {
  String liste;
  for (int i = 1; i <= 999; ++i)
    liste += leitung::PortNummer(i) + "," + leitung::PortKennung(i) + ",Port,-,Schrank_B,PF01," + IntToStr(i) +
             ",Port,<===>,Backbone,In Betrieb,Nein,,Leitung " + IntToStr(i) + ",RJ45,Cat7,Nein,*";
  return "|001|42|0|Ports_999|P999||" + liste + "|||14737632|";
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int repeats = aufruf.Repeats;
  const String db = "lines_bench_" + std::to_string(getpid());
  const std::filesystem::path prog = std::filesystem::temp_directory_path() / db;
  try {
    std::filesystem::create_directories(prog / "Kunde");
    std::ofstream(prog / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
        << "[Datenbank]\r\nDatabase=" << aufruf.Socket << "\r\nBankname=" << db << "\r\nBenutzer=root\r\n";
    TSQLConnection root;
    root.LoginPrompt = false;
    root.Params->Values["HostName"] = aufruf.Socket;
    root.Params->Values["User_Name"] = "root";
    root.Open();
    bench::Exec(&root, "CREATE DATABASE " + QuoteIdentifier(db) + " CHARACTER SET latin1");
    bench::Exec(&root, "USE " + QuoteIdentifier(db));
    bench::SchrankFixture(&root, String(VELORIN_SOURCE_DIR) + "/tools/demo/schema.sql");

    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    const String p = prog.string() + "/";
    Form1->zProgPfad = p;
    Form1->zKundePfad = p + "Kunde/";
    Form1->zKundeIni = p + "Kunde/kunde.ini";
    Form1->zTempPfad = p;
    Form1->zBerichtePfad = p;
    Form1->zAktBenutzer = "|Bench||" + String(75, '1') + "||";
    Form1->frm1_lblPCName->Caption = "PC1";
    Form1->frm1_symBeobachter->Tag = 1;
    Form1->oKeineTexte = true;
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    Form14 = new TForm14(nullptr);
    Form23 = new TForm23(nullptr);
    Form1->LayoutsAnwenden();
    Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
    TForm14* e = Form14;
    TForm23* l = Form23;
    e->frm14_lblSchrankTag->Caption = "Schrank_A";
    e->frm14_tmrStart->Tag = 1;
    e->Show();
    Headless()->AdvanceClock(250);
    Headless()->AdvanceClock(100);
    e->frm14_grd6_Schrank->Row = 4;
    Headless()->AdvanceClock(100);
    l->frm23_lblSchrank->Caption = "Schrank_A";
    l->frm23_lblInfo->Caption = "PF01 - Ports  (HE 42)";
    l->frm23_btnAktuell->Tag = 1;
    l->frm23_imgSchrInfo->Tag = 4;
    l->Tag = 14;
    l->Show();
    Headless()->AdvanceClock(250);
    if (l->frm23_grd1_Leitungen->RowCount != 49) throw Exception("PF01 not loaded");
    // Every port of PF01 joined to the same port of Schrank_B's PF01.
    l->frm23_grd1_Leitungen->Selection = TGridRect(0, 1, 16, 48);
    l->EingabeSetzen(
        leitung::Setzen(leitung::Setzen(leitung::Setzen(l->Eingabe(), 5, "Schrank_B"), 6, "PF01"), 7, "1"));
    Headless()->Answer(IDYES);
    l->frm23_btn1_EintragenClick(nullptr);

    MYSQL* bare = bench::BareClient(aufruf.Socket, db);
    std::vector<double> sp, sb;
    bench::Arbeit paar;
    long fragen = 0;  // the editor's statements over all runs
    for (int i = 0; i < repeats; ++i) {
      l->frm23_img1_ZielpanelClick(nullptr);  // opens and prepares the pane (not timed)
      if (!l->frm23_panZiel->Visible()) throw Exception("no target pane");
      const long f0 = bench::Fragen(&root);
      auto t0 = Clock::now();
      Headless()->Answer(IDYES);
      Headless()->Answer(IDOK);
      l->frm23_btnZ_AutoZielClick(nullptr);
      Headless()->Answer(IDYES);
      l->frm23_btnZ_EintragenClick(nullptr);
      sp.push_back(Seconds(Clock::now() - t0));
      fragen += bench::Fragen(&root) - f0 - 1;
      if (l->frm23_btnZ_Eintragen->Visible() || l->frm23_btnZ_AutoZiel->Enabled()) {
        String boxen;
        for (const auto& b : Headless()->Boxes) boxen += b.Text + " / ";
        throw Exception("not stored: " + boxen);
      }
      l->frm23_imgZ_BeendenClick(nullptr);
      l->frm23_btnZ_AutoZiel->Enabled = true;

      paar = {};
      t0 = Clock::now();
      std::vector<std::string> rows;
      bench::ReadBare(bare,
                      "SELECT `FELD_ID`, `40_Panels` FROM `schraenke` WHERE `01_Schrankname` = 'Schrank_A' LIMIT 1",
                      rows, paar);
      const String a = rows.size() > 1 ? DateiPipe(1, 1, String(rows[1]), "") : String();
      rows.clear();
      bench::ReadBare(bare,
                      "SELECT `FELD_ID`, `40_Panels` FROM `schraenke` WHERE `01_Schrankname` = 'Schrank_B' LIMIT 1",
                      rows, paar);
      const String b = rows.size() > 1 ? DateiPipe(1, 1, String(rows[1]), "") : String();
      if (b.size() < 1000 || a.size() < 1000) throw Exception("the pair was not read");
      bench::BareExec(bare,
                      "UPDATE `schraenke` SET `40_Panels` = " + bench::BareLiteral(bare, b) +
                          " WHERE `01_Schrankname` = 'Schrank_B'",
                      paar);
      bench::BareExec(bare,
                      "UPDATE `schraenke` SET `40_Panels` = " + bench::BareLiteral(bare, a) +
                          " WHERE `01_Schrankname` = 'Schrank_A'",
                      paar);
      sb.push_back(Seconds(Clock::now() - t0));
    }
    std::printf(
        "median of %d: reverse entries and pair store: bare client %.1f ms, editor %.1f ms, ratio %.2f "
        "(target <= 3)\n",
        repeats, Median(sb) * 1e3, Median(sp) * 1e3, Median(sp) / Median(sb));
    bench::Zeigen("pair store floor (per store)", paar, 1);
    std::printf("pair store: editor %.1f statements per store\n", static_cast<double>(fragen) / repeats);

    // ---- A 999-port panel: reorganise and load against filling the grid ----
    auto* aufrufer = new TStringGrid(nullptr);
    aufrufer->ColCount = 15;
    aufrufer->RowCount = 6;
    aufrufer->Cells[11][4] = Panel999();
    l->frm23_grdAufrufer = aufrufer;
    l->frm23_imgSchrInfo->Tag = 4;
    const std::vector<String> formen = leitung::ListeLesen(DateiPipe(1, 7, Panel999(), "!!"));
    std::vector<double> op, ob;
    TStringGrid* g = l->frm23_grd1_Leitungen;
    for (int i = 0; i < repeats; ++i) {
      // As at the panel start, the list label holds the panel header, not this list, when the
      // reorganisation begins (not timed).
      l->frm23_lblPanelInfo->Caption = "|Schrank|Schrank_A|Anzahl HE|47|";
      auto t0 = Clock::now();
      l->frm23_btn1_Reorg->Tag = 0;
      l->frm23_btn1_ReorgClick(nullptr);
      op.push_back(Seconds(Clock::now() - t0));
      if (g->RowCount != 1000 || leitung::F(g->Cells[0][999], 5) != "Schrank_B")
        throw Exception("999 ports not loaded");
      g->RowCount = 2;
      // The floor: the panel's list taken from its entry (field 7), split at "*", each entry trimmed
      // and written into its row in its working form ("," as "|", between two "|").
      t0 = Clock::now();
      g->RowCount = 1000;
      {
        const std::string_view panel = aufrufer->CellView(11, 4);
        size_t a = 0;
        for (int k = 0; k < 7 && a != std::string_view::npos; ++k) a = panel.find('|', a) + 1;
        const std::string_view liste = panel.substr(a, panel.find('|', a) - a);
        String form;
        int zeile = 1;
        for (size_t von = 0; von < liste.size();) {
          const size_t bis = std::min(liste.find('*', von), liste.size());
          std::string_view e = liste.substr(von, bis - von);
          while (!e.empty() && static_cast<unsigned char>(e.front()) <= ' ') e.remove_prefix(1);
          while (!e.empty() && static_cast<unsigned char>(e.back()) <= ' ') e.remove_suffix(1);
          if (!e.empty()) {
            form.assign(e.size() + 2, '|');
            std::memcpy(form.data() + 1, e.data(), e.size());
            std::replace(form.begin() + 1, form.end() - 1, ',', '|');
            g->SetCellView(0, zeile++, form);
          }
          von = bis + 1;
        }
      }
      ob.push_back(Seconds(Clock::now() - t0));
      for (size_t r = 0; r < formen.size(); ++r)
        if (g->CellView(0, static_cast<int>(r) + 1) != formen[r]) throw Exception("the floor's rows differ");
    }
    std::printf(
        "median of %d: 999-port panel: the list parsed into the grid %.2f ms, reorganise and load %.2f ms, "
        "ratio %.2f (target <= 3)\n",
        repeats, Median(ob) * 1e3, Median(op) * 1e3, Median(op) / Median(ob));
    size_t zellen = 0;
    for (const String& f : formen) zellen += f.size();
    std::printf("999-port panel floor: %zu rows of %zu bytes set; the panel's list %zu bytes\n", formen.size(), zellen,
                DateiPipe(1, 7, Panel999(), "!!").size());

    l->frm23_grdAufrufer = nullptr;
    delete aufrufer;
    mysql_close(bare);
    l->Hide();
    e->Hide();
    delete Form23;
    Form23 = nullptr;
    delete Form14;
    Form14 = nullptr;
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    bench::Exec(&root, "DROP DATABASE " + QuoteIdentifier(db));
    std::filesystem::remove_all(prog);
  } catch (const Exception& ex) {
    std::fprintf(stderr, "error: %s\n", ex.Message.c_str());
    return 1;
  }
  return 0;
}
