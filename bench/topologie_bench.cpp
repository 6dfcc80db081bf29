// The topology of 300 racks (96 ports each, lines to about five other racks) in one run:
// "&Topologie erstellen" (collection, picture, BMP file, display) against one plain pass that splits
// the same racks' layout strings and port-line entries and writes a 750 x 750 BMP of the same lines;
// one mouse move over the picture against a plain walk of the rectangles stored in the node list.
// No database: the racks stand in the main window's rack list, as the dialog reads them.
//
//   build/bench/bench_topologie
#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <map>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/network/topologie/topologie.h"
#include "app/objects/bilder.h"
#include "app/racks/schrankdaten.h"
#include "bench/netzschrank.h"
#include "bench/timing.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/graphics/bitmap.h"

using namespace velorin6;

namespace {

constexpr int kRacks = 300;
String g_datei;
TBitmap* g_bild = nullptr;

String Rack(int i) { return benchnetz::Schrank(i, kRacks); }

// The plain pass: every layout split into panels and port lines, each line into its comma fields,
// the target looked up, and the lines drawn into a 750 x 750 bitmap written as BMP.
size_t g_linien = 0;  // the lines the last plain pass drew

[[gnu::noinline]] void Plain(const std::vector<String>& racks, const String& datei) {
  std::vector<std::pair<int, int>> linien;
  std::map<String, int> index;
  for (size_t i = 0; i < racks.size(); ++i) index[DateiPipe(1, 1, racks[i], "")] = static_cast<int>(i);
  for (size_t i = 0; i < racks.size(); ++i) {
    const String layout = DateiPipe(1, 40, racks[i], "");
    size_t a = 0;
    while ((a = layout.find("~~~", a)) != String::npos) {
      a += 3;
      const size_t b = layout.find("~~~", a);
      if (b == String::npos) break;
      const String panel = layout.substr(a, b - a);
      // The port lines are field 7 of the panel entry, which starts with its "°": between the 7th
      // and the 8th "°".
      size_t f = 0;
      for (int k = 0; k < 6 && f != String::npos; ++k) f = panel.find("°", f + 1);
      const size_t g = f == String::npos ? f : panel.find("°", f + 1);
      if (g == String::npos) continue;
      const String liste = panel.substr(f + 1, g - f - 1);
      size_t s = 0;
      for (size_t e = liste.find('*'); e != String::npos; s = e + 1, e = liste.find('*', s)) {
        std::vector<String> felder;
        const String eintrag = liste.substr(s, e - s);
        size_t c = 0;
        for (size_t d = eintrag.find(','); d != String::npos; c = d + 1, d = eintrag.find(',', c))
          felder.push_back(eintrag.substr(c, d - c));
        if (felder.size() > 4 && !felder[4].empty())
          if (auto it = index.find(felder[4]); it != index.end()) linien.emplace_back(static_cast<int>(i), it->second);
      }
    }
  }
  TBitmap bild;
  bild.PixelFormat = pf8bit;
  bild.SetSize(750, 750);
  bild.Canvas->FillRect(TRect(0, 0, 750, 750));
  for (const auto& [q, z] : linien) {
    int w = 0;
    const TRect a = topologie::Knotenplatz(q, kRacks, 0, w), b = topologie::Knotenplatz(z, kRacks, 0, w);
    bild.Canvas->MoveTo(a.Left + 7, a.Top + 7);
    bild.Canvas->LineTo(b.Left + 7, b.Top + 7);
  }
  bild.SaveToFile(datei);
  g_linien = linien.size();
}

}  // namespace

int main() {
  // Large blocks from the heap and freed memory kept there: every pass reuses memory the same way,
  // so neither figure depends on which large blocks an earlier pass happened to free (the C
  // library's moving threshold would otherwise hand some passes fresh pages on every run).
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("topologie_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "Temp");
  Headless()->FailOnUnexpectedBox = false;
  Form1 = new TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  Form1->zKundeIni = (dir / "kunde.ini").string();
  Form1->zTempPfad = (dir / "Temp").string() + "/";
  std::vector<String> racks;
  TStringGrid* liste = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
  liste->RowCount = kRacks + 1;
  for (int i = 0; i < kRacks; ++i) {
    racks.push_back(Rack(i));
    liste->Cells[0][i + 1] = racks.back();
  }
  Form24 = new TForm24(nullptr);
  Form24->Tag = 1;
  Form24->Show();
  Headless()->AdvanceClock(250);
  std::printf("racks listed: %d\n", Form24->frm24_clb1_Schrank->Items->Count - 1);

  // The steps one by one: collection into the two node lists, the picture, the BMP file, the
  // display of a freshly written file.
  {
    const String wahl = "|Aktive Komponente|Hub|LWL|Ports|Router|Switch|", lw = "|Port|LWL|Sonstige|";
    TStringList t, v;
    const double sammeln = benchzeit::BestMs([&] {
      t.Clear();
      v.Clear();
      for (const String& r : racks) {
        const String e = topologie::Knoteneintrag(r, wahl, true, lw);
        t.Add(e);
        v.Add(e);
      }
    });
    std::vector<TRect> re;
    TBitmap b;
    const double zeichnen =
        benchzeit::BestMs([&] { topologie::Zeichnen(b, &t, &v, 0, 100, "", topologie::Anzeigeoptionen(), re); });
    g_datei = (dir / "x.bmp").string();
    g_bild = &b;
    const double datei = benchzeit::BestMs([] { g_bild->SaveToFile(g_datei); });
    const double zeigen = benchzeit::BestMs([] { Grafiken(0, 100, 0, 0, g_datei, Form24->frm24_img2_Grafik, 24); },
                                            [] { g_bild->SaveToFile(g_datei); });
    std::printf("steps: collection %.2f ms, picture %.2f ms, BMP file %.2f ms, display %.2f ms\n", sammeln, zeichnen,
                datei, zeigen);
  }
  const double erstellen = benchzeit::BestMs([] { Form24->frm24_btnAnzeigeClick(nullptr); });
  const double plain = benchzeit::BestMs([&] { Plain(racks, (dir / "plain.bmp").string()); });
  std::printf("lines of the plain pass: %zu\n", g_linien);
  std::printf("links of rack 0: %s\n", DateiPipe(1, 11, Form24->frm24_slVerbindungen->Strings[0], "").c_str());
  std::printf("Topologie erstellen:  %8.2f ms\nplain pass + BMP:     %8.2f ms\nratio:                %5.2f\n",
              erstellen, plain, erstellen / plain);

  // One mouse move over empty space (the worst case: every rectangle is tested).
  constexpr int kZuege = 500;
  TImage* img = Form24->frm24_img2_Grafik;
  const double zug = benchzeit::BestMs([&] {
                       for (int k = 0; k < kZuege; ++k)
                         Form24->frm24_img2_GrafikMouseMove(img, TShiftState(), 375, 375 + (k & 1));
                     }) /
                     kZuege;
  TStringList* knoten = Form24->frm24_slTopologie;
  volatile int treffer = 0;
  const double walk =
      benchzeit::BestMs([&] {
        for (int k = 0; k < kZuege; ++k) {
          const int y = 375 + (k & 1);
          for (int i = 0; i < knoten->Count; ++i) {
            const String e = knoten->Strings[i];
            const PipeFelder f(e);
            const int l = StrToIntDef(String(f.Feld(6, true)), 0), t = StrToIntDef(String(f.Feld(7, true)), 0),
                      r = StrToIntDef(String(f.Feld(8, true)), 0), b = StrToIntDef(String(f.Feld(9, true)), 0);
            if (l <= 375 && 375 <= r && t <= y && y <= b) {
              treffer = i;
              break;
            }
          }
        }
      }) /
      kZuege;
  const std::vector<TRect>& rechtecke = Form24->Rechtecke;
  const double nackt = benchzeit::BestMs([&] {
                         for (int k = 0; k < kZuege * 100; ++k)
                           treffer = topologie::Treffer(rechtecke, TPoint(375, 375 + (k & 1)));
                       }) /
                       (kZuege * 100);
  std::printf(
      "mouse move:           %8.5f ms\nstored list walk:     %8.5f ms (ratio %.3f)\nbare rectangle walk:  %8.5f ms "
      "(ratio %.2f)\n",
      zug, walk, zug / walk, nackt, zug / nackt);
  Form24->Close();
  delete Form24;
  Form24 = nullptr;
  delete Form99;
  delete Form1;
  std::filesystem::remove_all(dir);
  return 0;
}
