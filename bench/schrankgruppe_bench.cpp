// The rack group window's group view: 26 racks of 42 height units over a device list of 100,000
// devices, and the device skyline over 25 of those racks. The build (port lists, drawing fills, patch marker) and the
// first paint of the 26 views against one DateiPipe pass over the list's fields 1, 2, 8 and 9 plus the same racks'
// drawing fills and first paint; then a pointer move over a cell of 999 hot spots against a plain walk over the 999
// rectangles. The skyline of a device whose socket and patches pass 25 racks: its build (path, port lists, drawing
// fills, markers, panel grids) and the first paint of its rack grids against the same field pass plus the 25 racks'
// fills and first paint. No database.
//
//   build/bench/bench_schrankgruppe [devices]
#include <cstdio>
#include <map>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/typfarben.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankgruppe/schrankgruppe.h"
#include "app/racks/schrankstreifen.h"
#include "app/racks/skyline/skyline.h"
#include "bench/timing.h"
#include "platform/vcl/forms/headless.h"

using namespace velorin6;
using benchzeit::BestMs;
using benchzeit::Last;

namespace {

String Nr(int n) { return std::to_string(n); }

// A rack of 42 height units: 14 panels of 24 ports (P1..P14) on every third unit.
String Rack(int k) {
  String s = schrank::NeuerSchrank("R" + Nr(k), 42);
  s = DateiPipe(2, 5, s, "Gruppe");
  for (int p = 0; p < 14; ++p)
    s = schrank::EintragSetzen(
        s, 1 + p * 3, "|" + Nr(1 + p * 3) + "|" + Nr(42 - p * 3) + "|0|Ports_24|P" + Nr(p + 1) + "|||||16777215|");
  return s;
}

// Device i: a socket and two patches; every twelfth device (about 8,300, near the 8,736 ports of
// the group) in the 26 racks of the group, the rest in 200 other racks.
String Geraet(int i) {
  String rec = "|" + String(61, '|');
  rec = DateiPipe(2, 1, rec, "PC-" + Nr(i));
  rec = DateiPipe(2, 2, rec, i % 3 ? "PC (PC)" : "Drucker (PR)");
  const bool gruppe = i % 12 == 0;
  auto rack = [&](int x) { return "R" + Nr(gruppe ? 1 + x % 26 : 100 + x % 200); };
  rec = DateiPipe(2, 8, rec,
                  rack(i) + ":P" + Nr(1 + i % 14) + ":" + Nr(1 + i % 24) + "," + rack(i + 1) + ":P" +
                      Nr(1 + (i / 7) % 14) + ":" + Nr(1 + (i / 3) % 24));
  rec = DateiPipe(2, 9, rec, rack(i + 2) + ":P1:" + Nr(1 + i % 24));
  return rec;
}

void Malen(const std::vector<TStringGrid*>& grids) {
  for (TStringGrid* g : grids) vcl::Headless()->PaintControl(g);
}

// The field pass over the list and the first `anzahl` racks filled into new grids of the views'
// look (only the drawing column, 300 pixels, the port lists in their hints) and painted.
double Grundlinie(TStringGrid* liste, int n, const std::vector<String>& racks, const std::vector<String>& namen,
                  const std::map<String, String>& portlisten, TWinControl* box, int anzahl, size_t& laenge,
                  double& malen) {
  return BestMs([&] {
    for (int r = 1; r <= n; ++r) {
      const String& rec = liste->Cells[0][r];
      for (int f : {1, 2, 8, 9}) laenge += DateiPipe(1, f, rec, "").size();
    }
    std::vector<TStringGrid*> eigene;
    for (int k = 0; k < anzahl; ++k) {
      auto* g = new TStringGrid(box->Owner());
      g->Parent = box;
      g->SetBounds(k * 300 + 3, 30, 300, 645);
      g->ColCount = 15;
      g->Name = "frm27_grdBench" + Nr(k);
      for (int c = 0; c < 15; ++c) g->ColWidths[c] = c == 7 ? 300 : 0;
      g->OnDrawCell = [g](TObject*, int c, int r, TRect& re, TGridDrawState st) {
        GridZeichnen("", c, r, re.Left, re.Top, re.Right, re.Bottom, st.Contains(gdSelected), g);
      };
      g->Hint = portlisten.at(namen[k]);
      SchrankZeichnen(1, racks[k], g);
      eigene.push_back(g);
    }
    malen = bench::Zeit([&] { Malen(eigene); }) * 1e3;
    for (TStringGrid* g : eigene) g->Free();
  });
}

// Before each skyline build: the last build's grids go, the 99-panel message is answered.
void SkylineLeeren() {
  Form22->Freigeben();
  vcl::Headless()->Answer(IDOK, skyline::kZuVielePanels);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 100000;
  vcl::Headless();
  Form1 = new TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  Form27 = new TForm27(nullptr);
  Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FFFF00|1||,";
  Form1->oPatchKabel = true;
  Form1->Geraete->frm1_lblGeraet->Caption = "PC-3";
  TStringGrid* liste = Form1->frm1_grd1_GListe;
  liste->RowCount = n + 1;
  for (int i = 1; i <= n; ++i) liste->Cells[0][i] = Geraet(i);
  TForm27* w = Form27;
  w->SetBounds(0, 0, 1400, 900);
  w->frm27_grd1_Liste->RowCount = 27;
  std::vector<String> racks;
  for (int k = 1; k <= 26; ++k) racks.push_back(w->frm27_grd1_Liste->Cells[0][k] = Rack(k));

  std::vector<String> namen;
  for (int k = 1; k <= 26; ++k) namen.push_back("R" + Nr(k));
  // Baseline: one pass over fields 1, 2, 8, 9, and the 26 racks filled into new grids of the
  // view's look (only the drawing column, 300 pixels, the window's row height unit, the same port
  // lists in their hints, which the fill copies from) and painted for the first time.
  std::map<String, String> portlisten =
      schrankstreifen::PortListen(namen, liste, [](const String& t) { return FarbeErmitteln(1, 0, t); });
  Form1->iHEHoehe = 20;
  size_t laenge = 0;
  double malenEigen = 0;
  const double basis = Grundlinie(liste, n, racks, namen, portlisten, w->frm27_scr7_Box, 26, laenge, malenEigen);
  Form1->iHEHoehe = 13;
  const double bauen = BestMs([&] {
    w->frm27_btn7_AktuellClick(nullptr);
    Malen(w->frm27_grdAnsicht);
  });
  size_t portlaenge = 0;
  const double ports = BestMs([&] {
    portlisten = schrankstreifen::PortListen(namen, liste, [](const String& t) { return FarbeErmitteln(1, 0, t); });
    portlaenge = portlisten.at("R1").size();
  });
  std::printf("  (first paint of the baseline's grids in its last run: %.2f ms)\n", malenEigen);
  std::printf("Load average before the runs: %s\n", Last().c_str());
  std::printf("%d devices, group view of %d racks\n", n, w->frm27_tabRaum->Tag);
  std::printf("  field pass + fills + first paint   %8.2f ms\n", basis);
  std::printf("  of it: port lists of the 26 racks  %8.2f ms (%zu characters for R1)\n", ports, portlaenge);
  std::printf("  group view build + first paint     %8.2f ms  ratio %.2f  (target <= 2)\n", bauen, bauen / basis);

  // 999 hot spots in one drawing cell; the pointer on none of them (every entry is read).
  TStringGrid* g = w->frm27_grdAnsicht[0];
  String koord = "|";
  for (int i = 0; i < 999; ++i)
    koord += Nr(i % 40 * 6) + ";" + Nr(i / 40 * 4) + ";" + Nr(i % 40 * 6 + 5) + ";" + Nr(i / 40 * 4 + 3) + ";PC-" +
             Nr(i) + "|";
  Form1->oMausInfo = true;
  g->Cells[14][4] = koord;
  const TRect z = g->CellRect(7, 4);
  int treffer = 0;
  const double walk = BestMs([&] {
    for (int k = 0; k < 1000; ++k) {
      size_t p = 1;
      for (int i = 0; i < 999; ++i) {
        int v[4];
        for (int& x : v) {
          x = std::atoi(koord.c_str() + p);
          p = koord.find(';', p) + 1;
        }
        treffer += v[0] < 1 && 1 < v[2] && v[1] < -1 && -1 < v[3];
        p = koord.find('|', p) + 1;
      }
    }
  });
  const double zeiger = BestMs([&] {
    for (int k = 0; k < 1000; ++k) w->GridMouseMove(g, TShiftState(), z.Left + 1, z.Top - 1 < 0 ? 0 : z.Top);
  });
  std::printf("Pointer over 999 hot spots, 1000 moves (%d hits)\n", treffer);
  std::printf("  plain walk over the rectangles     %8.2f ms\n", walk);
  std::printf("  GridMouseMove                      %8.2f ms  ratio %.2f  (target <= 2)\n", zeiger, zeiger / walk);

  // The skyline: device 1 with its socket in R1 and patches through R2 to R25.
  Form22 = new TForm22(nullptr);
  TForm22* sky = Form22;
  sky->SetBounds(0, 0, 1400, 900);
  TStringGrid* schraenke = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
  schraenke->RowCount = 27;
  for (int k = 1; k <= 26; ++k) schraenke->Cells[0][k] = racks[k - 1];
  String patches;
  for (int k = 2; k <= 25; ++k) patches += (k > 2 ? "," : "") + ("R" + Nr(k) + ":P" + Nr(1 + k % 14) + ":3");
  liste->Cells[0][1] = DateiPipe(2, 9, DateiPipe(2, 8, liste->Cells[0][1], patches), "R1:P1:3");
  liste->Row = 1;
  Form1->Geraete->frm1_lblGeraet->Caption = "PC-1";
  std::vector<String> namen25(namen.begin(), namen.begin() + 25);
  portlisten = schrankstreifen::PortListen(namen25, liste, [](const String& t) { return FarbeErmitteln(1, 0, t); });
  Form1->iHEHoehe = 20;
  const double basis25 = Grundlinie(liste, n, racks, namen25, portlisten, sky->frm22_scr1_Box, 25, laenge, malenEigen);
  Form1->iHEHoehe = 13;
  const double skyline = BestMs(
      [&] {
        sky->frm22_btnAktuellClick(nullptr);
        Malen(sky->grdSchrank);
      },
      SkylineLeeren);
  std::printf("Skyline of %d racks, %d panel grids\n", sky->Schraenke(), sky->Panels());
  std::printf("  field pass + fills + first paint   %8.2f ms\n", basis25);
  std::printf("  skyline build + first paint        %8.2f ms  ratio %.2f  (target <= 2)\n", skyline, skyline / basis25);
  sky->Freigeben();
  delete Form22;
  Form22 = nullptr;
  std::printf("Load average after the runs: %s (%zu)\n", Last().c_str(), laenge);
  delete Form27;
  Form27 = nullptr;
  delete Form99;
  Form99 = nullptr;
  delete Form1;
  Form1 = nullptr;
  return 0;
}
