// The line editor's connection tree on the rack fixture (bench/rackdata.h), against the bare client
// reading each target rack's row once, in the same run (target <= 2x):
// - the 48 ports of PF01 of Schrank_A, all joined to Schrank_B;
// - a 999-port panel whose lines reach 40 racks (each a joined rack of 42 panels, 48 ports each).
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_verbindungen [unused] [repeats]
//   tools/testdb stop build/testdb
#include <set>

#include "app/foundation/fortschritt.h"
#include "app/lines/leitungsdaten.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "bench/rackdata.h"
#include "bench/timing.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bench::Median;
using bench::Zeit;
using benchzeit::Last;

String ZielName(int k) { return Format("Ziel_%2.2d", k); }

// The port line list of a 999-port panel: port i leads to rack Ziel_(i mod 40), panel PF01 to
// PF42 and port 1 to 48 in turn.
String Liste999() {
  String liste;
  for (int i = 1; i <= 999; ++i)
    liste += leitung::PortNummer(i) + "," + leitung::PortKennung(i) + ",Port,-," + ZielName(i % 40 + 1) + "," +
             bench::PanelName((i / 40) % 42 + 1) + "," + IntToStr((i % 48) + 1) +
             ",Port,<===>,Backbone,In Betrieb,Nein,,Leitung " + IntToStr(i) + ",RJ45,Cat7,Nein,*";
  return liste;
}

// The line grid holds the panel's rows as the line editor loads them.
void Fuellen(TForm23* l, const String& schrank, const String& panel, const String& liste) {
  const std::vector<String> formen = leitung::ListeLesen(liste);
  TStringGrid* g = l->frm23_grd1_Leitungen;
  g->RowCount = static_cast<int>(formen.size()) + 1;
  for (size_t r = 0; r < formen.size(); ++r) g->Cells[0][static_cast<int>(r) + 1] = formen[r];
  l->frm23_lblSchrank->Caption = schrank;
  l->frm23_lblInfo->Caption = panel + " - Ports  (HE 42)";
}

// The bare client reading the row of every target rack of the grid once.
void BareLesen(MYSQL* bare, TForm23* l) {
  std::set<String> schraenke;
  TStringGrid* g = l->frm23_grd1_Leitungen;
  for (int r = 1; r < g->RowCount; ++r) schraenke.insert(leitung::F(g->Cells[0][r], 5));
  std::vector<std::string> rows;
  for (const String& s : schraenke) {
    bench::ReadBare(
        bare, "SELECT * FROM `schraenke` WHERE `01_Schrankname` = " + bench::BareLiteral(bare, s) + " LIMIT 1", rows);
    if (rows.size() != 2 || rows[1].size() < 1000) throw Exception("rack not read: " + s);
  }
}

void Messen(const char* name, TForm23* l, MYSQL* bare, int repeats, int knoten) {
  std::vector<double> baum, roh;
  for (int i = 0; i < repeats; ++i) {
    baum.push_back(Zeit([&] { l->frm23_btn3_AktuellClick(nullptr); }));
    if (l->frm23_tv3_Verbindung->Items->Count != knoten || !Headless()->Boxes.empty())
      throw Exception(String(name) + ": tree of " + IntToStr(l->frm23_tv3_Verbindung->Items->Count) + " nodes");
    roh.push_back(Zeit([&] { BareLesen(bare, l); }));
  }
  std::printf("median of %d: %s: bare client %.2f ms, connection tree %.2f ms, ratio %.2f (target <= 2)\n", repeats,
              name, Median(roh) * 1e3, Median(baum) * 1e3, Median(baum) / Median(roh));
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  try {
    bench::Mandant mandant(aufruf, "verbindungen_bench");
    TSQLConnection& root = mandant.Root();
    bench::SchrankFixture(&root, String(VELORIN_SOURCE_DIR) + "/tools/demo/schema.sql");
    for (int k = 1; k <= 40; k += 10) {
      String insert = "INSERT INTO schraenke VALUES ";
      for (int j = k; j < k + 10; ++j) {
        String v = "(NULL";
        const String s = schrank::Speicherform(bench::VerbundenerSchrank(ZielName(j), "Schrank_A"));
        for (int f = 1; f <= 41; ++f)
          v += ", " + EscapeLiteral(&root, f == 41 ? String("<kein Schutz vorhanden>") : DateiPipe(1, f, s, ""));
        insert += (j == k ? "" : ", ") + v + ")";
      }
      bench::Exec(&root, insert);
    }

    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    const String p = mandant.Programm();
    Form1->zProgPfad = p;
    Form1->zKundePfad = p + "Kunde/";
    Form1->zKundeIni = p + "Kunde/kunde.ini";
    Form1->zTempPfad = p;
    Form1->zBerichtePfad = p;
    Form1->zAktBenutzer = "|Bench||" + String(75, '1') + "||";
    Form1->oKeineTexte = true;
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    Form23 = new TForm23(nullptr);
    Form1->LayoutsAnwenden();
    Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
    TForm23* l = Form23;
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());

    // PF01 of Schrank_A as the rack holds it.
    std::vector<std::string> rows;
    bench::ReadBare(bare, "SELECT * FROM `schraenke` WHERE `01_Schrankname` = 'Schrank_A'", rows);
    const String pf01 = schrank::LayoutListe(String(rows.at(1)))[1];
    Fuellen(l, "Schrank_A", "PF01", DateiPipe(1, 7, pf01, "!!"));
    std::printf("load average before the runs: %s\n", Last().c_str());
    Messen("48-port panel of the joined pair", l, bare, aufruf.Repeats, 48 * 2);
    Fuellen(l, "Schrank_X", "P999", Liste999());
    Messen("999-port panel, lines to 40 racks", l, bare, aufruf.Repeats, 999 * 2);
    std::printf("load average after the runs: %s\n", Last().c_str());

    mysql_close(bare);
    delete Form23;
    Form23 = nullptr;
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
