// The site plan of the topology dialog with 300 racks (96 ports each, lines to about five other
// racks, bench/netzschrank.h): one refresh ("A&ktualisieren" on the tab "Gelände": the ticks, the plan loaded and
// drawn, the racks placed with "Überlappungen im Plan vermeiden", side columns, names and connection lines) against the
// floor: the plan as the program holds it after its first read (in memory, not read from the file again) drawn whole
// onto a surface of its size, with a circle and a name drawn for each rack the refresh drew and a line for each of
// their links. Racks stand in groups of three close points, so most of them are moved off another circle. No database:
// the racks stand in the main window's rack list, as the dialog reads them.
//
//   build/bench/bench_lageplan
#include <unistd.h>

#include <cstdio>
#include <filesystem>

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
String g_plan;

// Rack i with its lines; on the plan in groups of three points 4 pixels apart; every 20th on
// another plan, every 25th without one.
String Rack(int i) {
  String s = benchnetz::Schrank(i, kRacks);
  const String plan = i % 25 == 0 ? String() : i % 20 == 0 ? String("anderer.bmp") : String("werk.bmp");
  s = DateiPipe(2, 7, s, plan);
  const int g = i / 3;
  s = DateiPipe(2, 9, s, IntToStr(40 + (g % 20) * 55 + (i % 3) * 4));
  return DateiPipe(2, 10, s, IntToStr(40 + (g / 20) * 55 + (i % 3) * 4));
}

}  // namespace

int main() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lageplan_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "Temp");
  std::filesystem::create_directories(dir / "Grafiken");
  Headless()->FailOnUnexpectedBox = false;
  Form1 = new TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  Form1->zKundeIni = (dir / "kunde.ini").string();
  Form1->zTempPfad = (dir / "Temp").string() + "/";
  Form1->zGrafikPfad = (dir / "Grafiken").string() + "/";
  {
    TBitmap b;
    b.SetSize(1200, 900);
    b.Canvas->Brush->Color = RGB(240, 240, 230);
    b.Canvas->FillRect(TRect(0, 0, 1200, 900));
    for (int x = 20; x < 1200; x += 110) {
      b.Canvas->MoveTo(x, 0);
      b.Canvas->LineTo(x, 900);
    }
    g_plan = Form1->zGrafikPfad + "werk.bmp";
    b.SaveToFile(g_plan);
  }
  TStringGrid* liste = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
  liste->RowCount = kRacks + 1;
  for (int i = 0; i < kRacks; ++i) liste->Cells[0][i + 1] = Rack(i);
  Form24 = new TForm24(nullptr);
  Form24->Tag = 1;
  Form24->Show();
  Headless()->AdvanceClock(250);
  Form24->E.optSchOhne = true;
  Form24->E.Vermeiden = true;
  Form24->frm24_grd3_Schrank->Cells[1][0] = liste->Cells[0][2];
  Form24->frm24_btnAnzeigeClick(nullptr);
  int gezeichnet = 0, bewegt = 0;
  for (int i = 0; i < Form24->frm24_slPlan->Count; ++i) {
    const String e = Form24->frm24_slPlan->Strings[i];
    if (DateiPipe(1, 1, e, "") != "1") continue;
    ++gezeichnet;
    const String satz = liste->Cells[0][i + 1];
    bewegt += DateiPipe(1, 6, e, "") != DateiPipe(1, 9, satz, "") && DateiPipe(1, 7, satz, "") == "werk.bmp";
  }
  std::printf("racks: %d, drawn: %d, moved off another circle: %d\n", kRacks, gezeichnet, bewegt);

  const double refresh = benchzeit::BestMs([] { Form24->frm24_btn4_AktuellClick(nullptr); });
  // The floor: the plan read once before (the program draws from its cache), drawn whole onto a
  // surface of its size, a circle and a name per drawn rack and five lines from each.
  TBitmap plan;
  plan.LoadFromFile(g_plan);
  const double plain = benchzeit::BestMs([&] {
    TBitmap flaeche;
    flaeche.SetSize(plan.Width, plan.Height);
    flaeche.Canvas->Draw(0, 0, &plan);
    for (int i = 0; i < gezeichnet; ++i) {
      const int x = 40 + (i / 3 % 20) * 55 + (i % 3) * 12, y = 40 + (i / 60) * 55 + (i % 3) * 12;
      for (int k = 1; k <= 5; ++k) {
        flaeche.Canvas->MoveTo(x, y);
        flaeche.Canvas->LineTo(40 + ((i + 7 * k) / 3 % 20) * 55, 40 + ((i + 7 * k) / 60 % 5) * 55);
      }
    }
    for (int i = 0; i < gezeichnet; ++i) {
      const int x = 40 + (i / 3 % 20) * 55 + (i % 3) * 12, y = 40 + (i / 60) * 55 + (i % 3) * 12;
      flaeche.Canvas->Ellipse(x - 6, y - 6, x + 6, y + 6);
      flaeche.Canvas->TextOut(x + 8, y - 6, "Schrank " + IntToStr(i));
    }
  });
  // For comparison: the picture routine showing the plan without racks (its file read is cached).
  const double ohne = benchzeit::BestMs([] { Grafiken(0, 100, 0, 0, g_plan, Form24->frm24_img4_Plan, 244); });
  std::printf(
      "site plan refresh (Vermeiden):   %8.2f ms\nfloor (cached plan, %d circles, names, %d lines): %8.2f ms\n"
      "ratio:                           %5.2f\n(plan shown without racks, file cached: %.2f ms)\n",
      refresh, gezeichnet, 5 * gezeichnet, plain, refresh / plain, ohne);
  delete Form24;
  Form24 = nullptr;
  delete Form99;
  delete Form1;
  std::filesystem::remove_all(dir);
  return 0;
}
