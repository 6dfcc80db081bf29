// The rack editor on the rack fixture (bench/rackdata.h: 500 racks, two joined 42 HE racks of about
// 130 KB each): the rack list load, loading a joined rack (read, fill, paint) and one panel apply
// with its store, in the same run against the bare client plus the drawing engine's fill and paint
// of the same record: the rack list and the rack load run the statements the editor sends (the rack
// list's taken from the server's log of a refresh); the panel apply's floor is the least its store
// must send (lock, one UPDATE that also frees it, the rack list and the rack read again).
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_racks [unused] [repeats]
//   tools/testdb stop build/testdb
#include <filesystem>
#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/schrankprogramm.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schranksperre.h"
#include "bench/rackdata.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bench::Median;
using bench::Seconds;
using Clock = std::chrono::steady_clock;

// The record of the bare client's single row, as the editor holds it; the read counted into `a`.
String Satz(MYSQL* m, const String& name, bench::Arbeit& a) {
  std::vector<std::string> rows;
  bench::ReadBare(m, "SELECT * FROM `schraenke` WHERE `01_Schrankname` = " + bench::BareLiteral(m, name) + " LIMIT 1",
                  rows, a);
  String s = rows.size() > 1 ? String(rows[1]) : String();
  std::replace(s.begin(), s.end(), '\xA6', '\\');
  return s;
}

// The data column names of `schraenke` (FELD_ID left out).
std::vector<String> Spalten(MYSQL* m) {
  bench::BareExec(m, "SELECT 1");
  const String sql = "SELECT * FROM `schraenke` LIMIT 0";
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(m));
  MYSQL_RES* r = mysql_store_result(m);
  std::vector<String> namen;
  const unsigned n = mysql_num_fields(r);
  MYSQL_FIELD* f = mysql_fetch_fields(r);
  for (unsigned i = 1; i < n; ++i) namen.push_back(f[i].name);
  mysql_free_result(r);
  return namen;
}

// The drawing engine's fill and paint of a record in the grid.
void FuellenUndMalen(TStringGrid* g, const String& satz) {
  SchrankZeichnen(1, satz, g);
  Headless()->PaintControl(g);
}

String Journal(const std::filesystem::path& prog) {
  std::ifstream in(prog / "Bericht_4_Schrankdaten.txt", std::ios::binary);
  return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int repeats = aufruf.Repeats;
  try {
    bench::Mandant mandant(aufruf, "racks_bench");
    const String& db = mandant.Datenbank();
    const std::filesystem::path prog = mandant.Programm();
    bench::SchrankFixture(&mandant.Root(), String(VELORIN_SOURCE_DIR) + "/tools/demo/schema.sql");
    std::printf("fixture: 500 racks, field 40 of Schrank_A %zu bytes\n",
                DateiPipe(1, 40, bench::VerbundenerSchrank("Schrank_A", "Schrank_B"), "").size());

    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    const String p = mandant.Programm();
    Form1->zProgPfad = p;
    Form1->zKundePfad = p + "Kunde/";
    Form1->zKundeIni = p + "Kunde/kunde.ini";
    Form1->zTempPfad = p;
    Form1->zBerichtePfad = p;
    // Every right but 73: the journal stays in its file.
    String rechte(75, '1');
    rechte[0] = '2';
    rechte[72] = '0';
    Form1->zAktBenutzer = "|Bench||" + rechte + "||";
    Form1->frm1_lblPCName->Caption = "PC1";
    Form1->frm1_symBeobachter->Tag = 1;
    Form1->oKeineTexte = true;
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    Form14 = new TForm14(nullptr);
    TForm14* e = Form14;
    e->frm14_lblSchrankTag->Caption = "Schrank_A";
    e->frm14_tmrStart->Tag = 1;
    e->Show();
    Headless()->AdvanceClock(250);
    Headless()->AdvanceClock(100);
    e->oAutoEintragen = true;
    if (e->frm14_cbSchrank->Items->Count != 500) throw Exception("wrong rack list");
    MYSQL* bare = bench::BareClient(aufruf.Socket, db);
    auto* g = new TStringGrid(nullptr);
    g->Name = "frm14_grd6_Schrank";  // the same engine settings as the editor's grid
    g->ColCount = 15;
    g->SetBounds(0, 0, e->frm14_grd6_Schrank->Width(), e->frm14_grd6_Schrank->Height());
    // The same grid settings as the editor's layout grid.
    TStringGrid* eg = e->frm14_grd6_Schrank;
    for (int c = 0; c < 15; ++c) g->ColWidths[c] = eg->ColWidths[c];
    g->Font->Assign(eg->Font);
    g->Options = eg->Options;
    g->DefaultDrawing = false;
    g->DefaultRowHeight = eg->DefaultRowHeight;
    g->FixedColor = eg->FixedColor;
    g->GridLineWidth = eg->GridLineWidth;
    Form1->iHEHoehe = e->iEditorPanelHoehe;
    g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState s) {
      GridZeichnen("", c, r, rc.Left, rc.Top, rc.Right, rc.Bottom, s.Contains(gdSelected), g);
    };

    // ---- Rack list ----
    // The bare client sends the statements the rack list sent (from the server's log of one refresh).
    std::vector<String> liste = bench::Protokoll(bare, "SELECT%", [&] { e->frm14_btnListeAktClick(nullptr); });
    for (const String& sql : liste) std::printf("rack list statement: %s\n", sql.c_str());
    if (liste.empty()) liste.push_back("SELECT * FROM `schraenke` ORDER BY `01_Schrankname` ASC");
    std::vector<double> lp, lb;
    size_t bytes = 0;
    for (int i = 0; i < repeats; ++i) {
      std::vector<std::string> rows;
      auto t0 = Clock::now();
      bytes = 0;
      for (const String& sql : liste) {
        if (mysql_real_query(bare, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(bare));
        if (MYSQL_RES* r = mysql_store_result(bare)) {
          const unsigned n = mysql_num_fields(r);
          while (MYSQL_ROW row = mysql_fetch_row(r)) {
            const unsigned long* l = mysql_fetch_lengths(r);
            std::string z;
            for (unsigned c = 0; c < n; ++c) z.append(row[c] ? row[c] : "", l[c]).push_back('|');
            bytes += z.size();
            rows.push_back(std::move(z));
          }
          mysql_free_result(r);
        }
      }
      lb.push_back(Seconds(Clock::now() - t0));
      t0 = Clock::now();
      e->frm14_btnListeAktClick(nullptr);
      lp.push_back(Seconds(Clock::now() - t0));
    }
    std::printf("rack list: bare client %zu statements, %zu bytes of rows; editor list %d racks\n", liste.size(), bytes,
                e->frm14_cbSchrank->Items->Count());
    std::printf("median of %d: rack list bare client %.1f ms, editor %.1f ms, ratio %.2f\n", repeats, Median(lb) * 1e3,
                Median(lp) * 1e3, Median(lp) / Median(lb));

    // ---- Loading the joined rack ----
    const int a = e->frm14_cbSchrank->Items->IndexOf("Schrank_A  (Rechenzentrum)");
    std::vector<double> rp, rb;
    bench::Arbeit laden;
    long fragen = 0;  // the editor's statements over all runs
    for (int i = 0; i < repeats; ++i) {
      laden = {};
      auto t0 = Clock::now();
      const String satz = Satz(bare, "Schrank_A", laden);
      std::vector<std::string> rows;
      bench::ReadBare(bare, "SELECT `SCHUTZ` FROM `schraenke` WHERE `01_Schrankname` = 'Schrank_A' LIMIT 1", rows,
                      laden);
      FuellenUndMalen(g, satz);
      rb.push_back(Seconds(Clock::now() - t0));
      const long f0 = bench::Fragen(&mandant.Root());
      t0 = Clock::now();
      e->frm14_cbSchrank->ItemIndex = a;
      e->frm14_cbSchrankChange(nullptr);
      Headless()->PaintControl(e->frm14_grd6_Schrank);
      rp.push_back(Seconds(Clock::now() - t0));
      fragen += bench::Fragen(&mandant.Root()) - f0 - 1;
    }
    std::printf("median of %d: joined rack load bare+engine %.1f ms, editor %.1f ms, ratio %.2f (target <= 1.50)\n",
                repeats, Median(rb) * 1e3, Median(rp) * 1e3, Median(rp) / Median(rb));
    bench::Zeigen("joined rack load floor (per load)", laden, 1);
    std::printf("joined rack load: editor %.1f statements per load\n", static_cast<double>(fragen) / repeats);

    // ---- One panel apply with its store ----
    const std::vector<String> spalten = Spalten(bare);
    e->frm14_cbSchrank->ItemIndex = e->frm14_cbSchrank->Items->IndexOf("Schrank_B  (Rechenzentrum)");
    e->frm14_cbSchrankChange(nullptr);
    std::vector<double> ap, ab;
    bench::Arbeit anwenden;
    String satzB = Satz(bare, "Schrank_B", anwenden);  // the bare client's working copy, as the editor keeps one
    fragen = 0;
    for (int i = 0; i < repeats; ++i) {
      // The editor: panel 1 renamed, applied, stored at once (lock set and released, list and rack reloaded).
      e->frm14_grd6_Schrank->Row = 4;
      Headless()->AdvanceClock(100);
      e->frm14_ed6_Panelname->Text = "PF01" + IntToStr(i % 2);
      const long f0 = bench::Fragen(&mandant.Root());
      auto t0 = Clock::now();
      if (!e->PanelEintragen(true)) throw Exception("panel apply refused");
      if (!e->frm14_grd6_Schrank->Visible() || e->frm14_grd6_Schrank->RowCount() != 47)
        throw Exception("no rack shown");
      Headless()->PaintControl(e->frm14_grd6_Schrank);
      ap.push_back(Seconds(Clock::now() - t0));
      fragen += bench::Fragen(&mandant.Root()) - f0 - 1;
      // The bare client: the least the store must send: the lock set on the first change (one
      // conditional UPDATE), the record written with its lock freed in the same UPDATE, the rack
      // list read again (every rack, as the list is read) and the stored rack read back, whose
      // record carries its lock; with the engine's fill after the apply and its fill and paint
      // after the reload.
      anwenden = {};
      t0 = Clock::now();
      std::vector<std::string> rows;
      const String sperre = bench::BareLiteral(bare, schrank::Sperrtext("17.12.2026 09:00:00", "Bench", "PC1"));
      bench::BareExec(bare,
                      "UPDATE `schraenke` SET `SCHUTZ` = " + sperre +
                          " WHERE `01_Schrankname` = 'Schrank_B' AND `SCHUTZ` = '<kein Schutz vorhanden>' LIMIT 1",
                      anwenden);
      String satz = schrank::EintragSetzen(
          satzB, 1,
          "|001|42|0|Ports_48|PF01x||" + DateiPipe(1, 7, schrank::LayoutListe(satzB)[1], "") + "|||14737632|");
      SchrankZeichnen(1, satz, g);  // the apply fills; the grid is painted after the reload
      String update = "UPDATE `schraenke` SET ";
      const String gespeichert = schrank::Speicherform(satz);
      for (size_t k = 0; k < spalten.size(); ++k) {
        const String wert = spalten[k] == "SCHUTZ" ? String("<kein Schutz vorhanden>")
                                                   : DateiPipe(1, static_cast<int>(k) + 1, gespeichert, "!!");
        update += (k ? ", " : "") + QuoteIdentifier(spalten[k]) + " = " + bench::BareLiteral(bare, wert);
      }
      update += " WHERE `01_Schrankname` = 'Schrank_B' LIMIT 1";
      bench::BareExec(bare, update, anwenden);
      bench::ReadBare(bare, "SELECT * FROM `schraenke` ORDER BY `01_Schrankname` ASC", rows, anwenden);
      satzB = Satz(bare, "Schrank_B", anwenden);
      FuellenUndMalen(g, satzB);
      ab.push_back(Seconds(Clock::now() - t0));
    }
    {
      // Every apply was stored.
      const String j = Journal(prog);
      int gespeichert = 0;
      for (size_t p = j.find("Schrank eintragen   Schrank: Schrank_B   DB: -1"); p != String::npos;
           p = j.find("Schrank eintragen   Schrank: Schrank_B   DB: -1", p + 1))
        ++gespeichert;
      if (gespeichert != repeats) throw Exception("the editor stored " + IntToStr(gespeichert) + " times");
    }
    std::printf(
        "median of %d: panel apply with store bare+engine %.1f ms, editor %.1f ms, ratio %.2f (target <= 1.50)\n",
        repeats, Median(ab) * 1e3, Median(ap) * 1e3, Median(ap) / Median(ab));
    bench::Zeigen("panel apply floor (per apply)", anwenden, 1);
    std::printf("panel apply: editor %.1f statements per apply\n", static_cast<double>(fragen) / repeats);

    delete g;
    mysql_close(bare);
    e->Hide();
    delete Form14;
    Form14 = nullptr;
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
  } catch (const Exception& ex) {
    std::fprintf(stderr, "error: %s\n", ex.Message.c_str());
    return 1;
  }
  return 0;
}
