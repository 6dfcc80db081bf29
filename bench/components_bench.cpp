// The component editor: one rebuild of the largest cell grid (30.5 HE x 50 slots = 3050 cells,
// 1500 elements) after an element change against creating and filling 3050 bare picture cells in
// the same scroll box, and loading the catalogue of 2,000 components with 100-element lists
// against the bare client sending the statement the load sent (from the server's log) and reading
// the same rows; both sides' row bytes are printed.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_components [components] [repeats]
//   tools/testdb stop build/testdb
#include <chrono>
#include <cstdio>

#include "app/components/akeditor.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "bench/benchdata.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bench::Median;
using bench::Seconds;
using Clock = std::chrono::steady_clock;

String Eintrag(int y, int x, int art, const String& id) {
  const String pos = IntToStr(y) + "-" + IntToStr(x);
  return "|" + pos + "|" + IntToStr(art) + "|1|RJ45|1|P" + id + "|" + id + "|clSilver|RJ45|10.0.0." + id + "|K||";
}

// A component of `elemente` elements spread over the cells of h HE x slots.
String Komponente(const String& name, const String& he, int slots, int elemente) {
  std::vector<String> es;
  const int reihen = akomp::Reihen(he);
  for (int i = 0; i < elemente; ++i)
    es.push_back(Eintrag(i % reihen + 1, (i / reihen) % slots + 1, i % 3 ? 11 : 3, IntToStr(i)));
  String s = akomp::kNeuerSatz;
  s = DateiPipe(2, 1, s, name);
  s = DateiPipe(2, 2, s, he);
  s = DateiPipe(2, 3, s, IntToStr(slots));
  return DateiPipe(2, 20, s, akomp::ElementeSchreiben(es));
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int anzahl = argc > 1 ? aufruf.Rows : 2000, repeats = aufruf.Repeats;
  try {
    bench::Mandant mandant(aufruf, "components_bench");
    TSQLConnection& root = mandant.Root();
    const String& db = mandant.Datenbank();
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = mandant.Programm();
    Form1->zKundePfad = mandant.Programm() + "Kunde/";
    Form1->frm1_symBeobachter->Tag = 1;
    Form33 = new TForm33(nullptr);

    // ---- Rebuild of the largest grid ----
    TForm33* f = Form33;
    f->ArbeitssatzSetzen(Komponente("Gross", "30.5", 50, 1500));
    for (const String& e : akomp::ElementeLesen(DateiPipe(1, 20, f->Arbeitssatz(), "")))
      f->frm33_lb1_Komponenten->Items->Add(e);
    f->frm33_btn3_AktuellClick(nullptr);  // the grid before the change; the rebuild destroys it
    std::vector<double> tr, tb;
    for (int i = 0; i < repeats; ++i) {
      // An element change, then the rebuild the element dialog runs.
      f->frm33_lb1_Komponenten->Items->Add(Eintrag(61, 50, 12, "X"));
      auto t0 = Clock::now();
      f->frm33_btn3_AktuellClick(nullptr);
      tr.push_back(Seconds(Clock::now() - t0));
      f->frm33_lb1_Komponenten->Items->Delete(f->frm33_lb1_Komponenten->Items->Count - 1);
      if (f->Zellen.size() != 3050) throw Exception("wrong cell count");
      // The bare cells: created in the same scroll box, sized and filled.
      t0 = Clock::now();
      std::vector<TImage*> bare;
      bare.reserve(3050);
      for (int r = 0; r < 61; ++r)
        for (int c = 0; c < 50; ++c) {
          auto* img = new TImage(nullptr);
          img->Parent = f->frm33_scr3_Editor;
          img->SetBounds(70 + c * 30, 23 + r * 10, 29, 9);
          img->Canvas->Brush->Color = TColor(0xDEEFEF);
          img->Canvas->FillRect(TRect(0, 0, 29, 9));
          bare.push_back(img);
        }
      tb.push_back(Seconds(Clock::now() - t0));
      for (auto it = bare.rbegin(); it != bare.rend(); ++it) delete *it;
      std::printf("run %d: rebuild %.1f ms, bare cells %.1f ms\n", i + 1, tr.back() * 1e3, tb.back() * 1e3);
    }
    std::printf("median of %d: rebuild %.1f ms, bare cells %.1f ms, ratio %.2f (target <= 2.00, aim < 200 ms)\n",
                repeats, Median(tr) * 1e3, Median(tb) * 1e3, Median(tr) / Median(tb));
    // Where the time goes: the same rebuild without the coordinates text of the empty cells, and
    // the cells' drawing alone.
    {
      std::vector<double> tk, tz;
      for (int i = 0; i < repeats; ++i) {
        f->oEditKoord = false;
        auto t0 = Clock::now();
        f->frm33_btn3_AktuellClick(nullptr);
        tk.push_back(Seconds(Clock::now() - t0));
        f->oEditKoord = true;
        t0 = Clock::now();
        f->frm33_btn3_ZeichnenClick(nullptr);
        tz.push_back(Seconds(Clock::now() - t0));
      }
      std::printf("median of %d: rebuild without coordinates %.1f ms, drawing alone %.1f ms\n", repeats,
                  Median(tk) * 1e3, Median(tz) * 1e3);
    }

    // ---- Catalogue load ----
    String create =
        "CREATE TABLE ak_komponenten (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Bezeichnung` TEXT, `02_HE` TEXT";
    for (int c = 3; c <= 20; ++c) create += Format(", `%2.2d_F` TEXT", c);
    bench::Exec(&root, create + ")");
    for (int r0 = 0; r0 < anzahl; r0 += 100) {
      String insert = "INSERT INTO ak_komponenten VALUES ";
      for (int r = r0; r < std::min(anzahl, r0 + 100); ++r) {
        const String k = Komponente(Format("K%5.5d", r), r % 2 ? "1" : "2", 24, 100);
        insert += r == r0 ? "(NULL" : ", (NULL";
        for (int c = 1; c <= 20; ++c) insert += ", " + EscapeLiteral(&root, DateiPipe(1, c, k, ""));
        insert += ")";
      }
      bench::Exec(&root, insert);
    }
    std::printf("table: %d components with 100 elements each\n", anzahl);
    Form1->frm1_btn1_dbConnect->Click();
    if (Form1->frm1_stbStatus->Panels->Items[5]->Text != "0") throw EDatabaseError("no connection");
    MYSQL* bare = bench::BareClient(aufruf.Socket, db);
    // The statement the catalogue load sends, from the server's log of one load, so that the bare
    // client reads the same rows in the same order.
    const std::vector<String> log = bench::Protokoll(bare, "SELECT%ak_komponenten%ORDER BY%", [&] {
      f->frm33_btn1_AktuellDB->Tag = 99;
      f->frm33_btn1_AktuellDBClick(nullptr);
    });
    const String programm = log.empty() ? String() : log.front();
    const String boden =
        programm.empty() ? String("SELECT * FROM `ak_komponenten` ORDER BY `01_Bezeichnung` ASC") : programm;
    std::printf("catalogue load statement: %s\nbare client statement:    %s\n",
                programm.empty() ? "(not in the log)" : programm.c_str(), boden.c_str());
    std::vector<double> tl, tc;
    size_t bytesBare = 0, bytesProgramm = 0;
    for (int i = 0; i < repeats; ++i) {
      std::vector<std::string> rows;
      auto t0 = Clock::now();
      bytesBare = bench::ReadBare(bare, boden, rows);
      tc.push_back(Seconds(Clock::now() - t0));
      t0 = Clock::now();
      f->frm33_btn1_AktuellDB->Tag = 99;
      f->frm33_btn1_AktuellDBClick(nullptr);
      tl.push_back(Seconds(Clock::now() - t0));
      if (f->frm33_lbAkKompo->Items->Count != anzahl) throw Exception("wrong catalogue size");
      bytesProgramm = 0;
      for (int r = 1; r < f->frm33_grd1_Auswahl->RowCount; ++r)
        bytesProgramm += f->frm33_grd1_Auswahl->CellView(0, r).size();
      std::printf("run %d: bare client %.1f ms, catalogue load %.1f ms\n", i + 1, tc.back() * 1e3, tl.back() * 1e3);
    }
    mysql_close(bare);
    std::printf("bytes of the rows: bare client %zu, catalogue %zu\n", bytesBare, bytesProgramm);
    std::printf("median of %d: bare client %.1f ms, catalogue load %.1f ms, ratio %.2f (target <= 1.50)\n", repeats,
                Median(tc) * 1e3, Median(tl) * 1e3, Median(tl) / Median(tc));
    delete Form33;
    Form33 = nullptr;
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
