// The rack editor's photo turned by a quarter: a 4000 x 3000 photo shown at 100 % on the tab
// "Foto", against copying its pixels once into a second buffer, in the same run.
//
// 1. The turn itself (what "Ansicht um 90° drehen" runs on the shown picture). Target: at most 3x
//    the copy.
// 2. The command as the editor runs it: the shown part of the photo completed to the whole
//    picture (GrafikGanz) and turned. Reported beside it.
// Each figure is the best of five runs; the machine's load average is printed with them.
//
// Run: build/bench/bench_racks_photo
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/mainwindow/hauptfenster.h"
#include "app/objects/bilder.h"
#include "bench/testbild.h"
#include "bench/timing.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using benchzeit::BestMs;
using benchzeit::Last;

TImage* bild = nullptr;
void Zeigen() { Grafiken(0, 100, 0, 0, "foto.bmp", bild, 147); }

}  // namespace

int main() {
  Form1 = new TForm1(nullptr);
  const auto dir = std::filesystem::temp_directory_path() / ("velorin_photo_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  Form1->zGrafikPfad = dir.string() + "/";
  Form1->zTempPfad = dir.string() + "/";
  std::printf("Load average before the runs: %s\n", Last().c_str());

  const int W = 4000, H = 3000;
  TBitmap foto;
  bench::Testbild(foto, W, H);
  // Copying the pixels once into a second buffer of the same size.
  std::vector<uint32_t> kopie;
  const double kopieren = BestMs([&] { bench::PixelKopie(foto, kopie); });
  const double drehen = BestMs([&] { BildVierteldrehung(foto); });

  // The photo file shown on a page at 100 %, then the editor's command: whole picture, turn.
  foto.SaveToFile(Form1->zGrafikPfad + "foto.bmp");
  TForm seite(nullptr);
  seite.SetBounds(0, 0, 900, 700);
  bild = new TImage(&seite);
  bild->Parent = &seite;
  bild->SetBounds(0, 0, 800, 600);
  const double befehl = BestMs(
      [&] {
        GrafikGanz(bild);
        BildVierteldrehung(*bild->Picture->Bitmap());
      },
      Zeigen);
  std::printf("Quarter turn of a %d x %d photo\n", W, H);
  std::printf("  copying its pixels once             %8.2f ms\n", kopieren);
  std::printf("  quarter turn of the shown picture   %8.2f ms  ratio %.2f  (target <= 3)\n", drehen, drehen / kopieren);
  std::printf("  the command (whole picture + turn)  %8.2f ms  ratio %.2f\n", befehl, befehl / kopieren);
  std::printf("Load average after the runs: %s\n", Last().c_str());
  std::filesystem::remove_all(dir);
  delete Form1;
  Form1 = nullptr;
  return 0;
}
