// Rack drawing: full repaints of a fully populated 47U rack grid and of 20 such racks side by side,
// against a floor drawn in the same run: the same number of filled rectangles, lines and text runs
// straight on a canvas of the same size. Also the zoom steps of an 8000 x 6000 plan.
//
// The floor counts per panel row what the painter draws at least: the rails (2 boxes), 4 rail lines,
// the background, 2 rail marks, the panel body (1 box), per port one sunken box (a fill and 4 lines)
// and its number, and one text per text column; a box counts as 1 rectangle and 4 lines.
//
// Run: build/bench/bench_rack [repeats]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow/hauptfenster.h"
#include "app/objects/bilder.h"
#include "app/objects/schrankprogramm.h"
#include "bench/timing.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }
// CPU time of this process in milliseconds: on a busy machine it shows what a repaint costs when
// the process is not kept waiting.
double CpuMs() { return bench::CpuSeconds() * 1e3; }

// The main window's control of that name, created on it when the window has none.
template <class T>
T* Element(const char* name) {
  if (auto* da = dynamic_cast<T*>(Form1->FindComponent(name))) return da;
  auto* neu = new T(Form1);
  neu->Name = name;
  neu->Parent = Form1;
  return neu;
}

constexpr int kHE = 47;
constexpr int kPorts = 24;
constexpr int kTextSpalten = 9;  // visible text columns 0 to 6, 9 and 10 of a panel row

String Eintrag(int slot, int he, const String& typ, const String& name) {
  String s = "|" + IntToStr(slot) + "|" + IntToStr(he) + "|0|" + typ + "|" + name + "||1,1,RJ45,,R2,P1,1*|||$00E0E0E0|";
  for (int i = 11; i < 23; ++i) s += "|";
  return s + "Gerät " + name + "|";
}

String Rack(const String& name) {
  String layout = "~~~";
  for (int he = 1; he <= kHE; ++he) {
    String a = Eintrag(2 * he - 1, he, "Ports-Cat6_" + IntToStr(kPorts), "P" + IntToStr(he));
    String b = Eintrag(2 * he, he, "x", "");
    for (String* e : {&a, &b})
      for (auto& c : *e)
        if (c == '|') c = '\xB0';
    layout += a + "~~~" + b + "~~~";
  }
  String s = "|" + name + "|" + IntToStr(kHE) + "|Keller||||";
  for (int i = 7; i < 40; ++i) s += "|";
  return s + layout + "|";
}

String Marken(const String& rack) {
  String t;
  for (int he = 1; he <= kHE; ++he)
    for (int p = 1; p <= kPorts; p += 2)
      t += rack + ":P" + IntToStr(he) + ":" + IntToStr(p) + ",$000000FF,PC-" + IntToStr(he * 100 + p) + "|";
  return t;
}

TStringGrid* RackGrid(TForm* f, int i, int left) {
  auto* g = new TStringGrid(f);
  g->Name = "frm27_grd_Schrank" + IntToStr(i);
  g->Parent = f;
  g->ColCount = 15;
  g->DefaultDrawing = false;
  g->GridLineWidth = 0;
  g->Cells[0][0] =
      "|Nr.|Anz|HE|xy|Bezeich.|Panel|Gerät|Schrankansicht| |Leitung|Bemerkung|Alle Daten|Merkfeld Patchkabel|"
      "Farbe Panel|Mauskoordinaten";
  const int w[] = {20, 20, 20, 20, 125, 40, 40, 350, 10, 100, 300, 0, 0, 0, 0};
  for (int c = 0; c < 15; ++c) g->ColWidths[c] = w[c];
  const String name = "R" + IntToStr(i);
  g->Hint = Marken(name);
  SchrankZeichnen(1, Rack(name), g);
  int hoehe = 0;
  for (int r = 0; r < g->RowCount; ++r) hoehe += g->RowHeights[r];
  g->SetBounds(left, 0, 1045, hoehe);
  g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState s) {
    GridZeichnen("", c, r, rc.Left, rc.Top, rc.Right, rc.Bottom, s.Contains(gdSelected), g);
  };
  return g;
}

// The floor: the rectangles, lines and texts of `racks` racks straight on one canvas.
double Boden(int racks, int repeats, int w, int h) {
  TBitmap b;
  b.SetSize(w, h);
  TCanvas* c = b.Canvas;
  c->Font->Name = "Small Fonts";
  c->Font->Size = 6;
  const int rechtecke = kHE * (2 + 1 + 2 + 1 + kPorts);
  const int linien = kHE * (2 * 4 + 4 + 4 + 4 * kPorts);
  const int texte = kHE * (kPorts + kTextSpalten);
  const auto t0 = Clock::now();
  for (int n = 0; n < repeats; ++n)
    for (int r = 0; r < racks; ++r) {
      for (int i = 0; i < rechtecke; ++i) {
        const int x = (i * 13) % (w - 20), y = (i * 7) % (h - 20);
        c->Brush->Color = TColor(i * 2654435761u & 0xFFFFFF);
        c->FillRect(TRect(x, y, x + 11, y + 18));
      }
      for (int i = 0; i < linien; ++i) {
        const int x = (i * 11) % (w - 20), y = (i * 5) % (h - 20);
        c->Pen->Color = TColor(i * 40503u & 0xFFFFFF);
        c->MoveTo(x, y);
        c->LineTo(x + (i % 2 ? 10 : 0), y + (i % 2 ? 0 : 18));
      }
      c->Brush->Style = bsClear;
      for (int i = 0; i < texte; ++i) {
        TRect rc((i * 17) % (w - 40), (i * 9) % (h - 20), 0, 0);
        rc.Right = rc.Left + 30;
        rc.Bottom = rc.Top + 20;
        DrawText(c, IntToStr(i % 48), rc, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
      }
      c->Brush->Style = bsSolid;
    }
  return Ms(t0, Clock::now()) / repeats;
}

void PlanZoom() {
  const std::string dir = "/tmp/velorin_bench_plan_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const String datei = dir + "/plan.bmp";
  {
    TBitmap b;
    b.SetSize(8000, 6000);
    for (int y = 0; y < 6000; y += 100)
      for (int x = 0; x < 8000; x += 100) {
        b.Canvas->Brush->Color = RGB(x / 40, y / 30, (x + y) / 60);
        b.Canvas->FillRect(TRect(x, y, x + 100, y + 100));
      }
    b.PixelFormat = pf24bit;
    b.SaveToFile(datei);
  }
  // The device tab's plan page, as the main window creates it (or in its place when it does not).
  TImage* img = Element<TImage>("frm1_img2_Plan");
  img->SetBounds(0, 0, 1000, 700);
  Element<TComboBox>("frm1_cb2_Faktor");
  Element<TLabel>("frm1_lblTab2_5");
  Grafiken(0, 10, 0, 0, datei + " (4000/3000)", img, 1);
  for (const auto& b : Headless()->Boxes) std::printf("  message: %s\n", b.Text.c_str());
  std::printf("\nPlan 8000 x 6000 (BMP, 24 bit), zoom steps through Grafiken (each reads the file):\n");
  for (int f : {10, 25, 50, 75, 100, 150, 0}) {
    const int n = 3;
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) Grafiken(0, f, f == 0 ? 1000 : 0, f == 0 ? 700 : 0, "", img, 1);
    const double ms = Ms(t0, Clock::now()) / n;
    std::printf("  %-8s %4d x %-5d %8.1f ms per step\n", f ? (std::to_string(f) + " %").c_str() : "fit",
                img->Picture->Width(), img->Picture->Height(), ms);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 20;
  Form1 = new TForm1(nullptr);
  Form1->oNummern = true;
  Form1->oPortName = false;
  Form1->oPortAktiv = true;
  auto* f = new TForm(Form1);
  f->Name = "Form27";
  std::vector<TStringGrid*> grids;
  for (int i = 0; i < 20; ++i) grids.push_back(RackGrid(f, i, i * 1045));
  const int w = grids[0]->Width, h = grids[0]->Height;

  // Warm-up: the first paint of a grid allocates its bitmap and shapes its texts; what is timed
  // are repaints.
  for (auto* g : grids) Headless()->PaintControl(g);
  auto t0 = Clock::now();
  const double c0 = CpuMs();
  for (int n = 0; n < repeats; ++n) Headless()->PaintControl(grids[0]);
  const double eins = Ms(t0, Clock::now()) / repeats;
  const double einsCpu = (CpuMs() - c0) / repeats;
  t0 = Clock::now();
  for (int n = 0; n < repeats; ++n)
    for (auto* g : grids) Headless()->PaintControl(g);
  const double zwanzig = Ms(t0, Clock::now()) / repeats;
  const double boden1 = Boden(1, repeats, w, h);
  const double boden20 = Boden(20, repeats, w, h);
  std::printf("Rack grid 47U, 47 panels of %d ports (every second port patched), %d x %d pixels:\n", kPorts, w, h);
  std::printf("  one rack:   %8.2f ms per repaint (CPU %.2f ms)   floor %8.2f ms   ratio %.2f\n", eins, einsCpu, boden1,
              eins / boden1);
  std::printf("  20 racks:   %8.2f ms per repaint   floor %8.2f ms   ratio %.2f   (%.2f ms per rack)\n", zwanzig,
              boden20, zwanzig / boden20, zwanzig / 20);
  PlanZoom();
  delete Form1;
  return 0;
}
