// The client thread and the help-desk order list at size:
// - one cycle of the client thread over 500 client files and 200 outgoing messages (counting,
//   delivering each as an incoming file) against one listing of the folder and reading, writing and
//   renaming the same files directly with the platform's file functions;
// - a help-desk order file of 50,000 orders loaded and listed in the order list against reading it
//   whole and splitting it into lines and fields in one pass.
// Each figure is the median of at least five runs; the ratios are printed with their limit of 2.
//
//   build/bench/bench_klienten
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/network/clients/klienten.h"
#include "app/network/clients/quarvo.h"
#include "app/network/netzoeffner.h"
#include "bench/timing.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/headless.h"

using namespace velorin6;
namespace fs = std::filesystem;

namespace {

fs::path g_dir;
String g_ordner;
int g_gelistet = 0;  // the files the floor's one listing found

const std::string kNachricht =
    "Von: pc7\r\nBetreff: Drucker\r\nDatum: heute\r\nIntern: x\r\nText: Bitte melden\r\nAn: pc2\r\n";

void Vorbereiten() {
  fs::remove_all(g_dir / "m");
  fs::create_directories(g_dir / "m");
  for (int i = 0; i < 500; ++i) std::ofstream(g_dir / "m" / ("Client_pc" + std::to_string(i) + ".dat")) << "|pc|x|";
  for (int i = 0; i < 200; ++i)
    std::ofstream(g_dir / "m" / (std::to_string(i) + " Client_Message_Ausgang.dat"), std::ios::binary) << kNachricht;
}

void Zyklus() {
  klienten::Vorgaben v;
  v.zKonfigPfad = v.zMessagePfad = g_ordner;
  v.zPCName = "pc1";
  v.iPrioritaet = 3;
  klienten::Rueckmeldung r;
  ThreadClients t(v, r);
  t.WaitFor();
}

// The floor of the cycle: the folder listed once (client files and outgoing messages told apart
// by their names), each outgoing file read, written under a new name, renamed, and the original
// deleted.
void Direkt() {
  int anzahl = 0;
  std::vector<String> namen;
  const std::string ausgang = " Client_Message_Ausgang.dat";
  for (const auto& e : fs::directory_iterator(g_dir / "m")) {
    const std::string name = e.path().filename().string();
    if (name.size() > ausgang.size() && name.compare(name.size() - ausgang.size(), ausgang.size(), ausgang) == 0)
      namen.push_back(name);
    else if (name.size() > 11 && name.compare(0, 7, "Client_") == 0 && name.compare(name.size() - 4, 4, ".dat") == 0)
      ++anzahl;
  }
  int n = 0;
  for (const String& name : namen) {
    const std::string daten = LoadFileData(g_ordner + name);
    const String ziel =
        g_ordner + "2013-03-01 10-15-30-250 pc1 zu pc2  ID" + std::to_string(++n) + "  Client_Message_Eingang.dat";
    WriteFileData(ziel + ".neu", daten);
    RenameFile(ziel + ".neu", ziel);
    DeleteFile(g_ordner + name);
  }
  g_gelistet = anzahl + static_cast<int>(namen.size());
}

}  // namespace

int main() {
  g_dir = fs::temp_directory_path() / ("klienten_bench_" + std::to_string(getpid()));
  fs::create_directories(g_dir);
  g_ordner = (g_dir / "m").string() + "/";
  Headless()->FailOnUnexpectedBox = false;
  Form1 = new TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  Form31 = new TForm31(nullptr);
  NetzOeffnerEintragen();

  const double zyklus = benchzeit::MedianMs(Zyklus, Vorbereiten);
  const double direkt = benchzeit::MedianMs(Direkt, Vorbereiten);
  std::printf(
      "client cycle, 500 client files, 200 messages: %.1f ms; floor (one listing of %d files, 200 read, "
      "written, renamed, deleted): %.1f ms; ratio %.2f (limit 2)\n",
      zyklus, g_gelistet, direkt, zyklus / direkt);

  // 50,000 orders of the help-desk program.
  Form1->zQZizoVezu = (g_dir / "hd" / "quarvo").string();
  ForceDirectories((g_dir / "hd").string() + "/kunde/aufträge");
  std::ofstream((g_dir / "hd" / "quarvo").string()) << "x";
  const String datei = (g_dir / "hd").string() + "/kunde/aufträge/aufträge.dat";
  {
    std::string text;
    const char* status[] = {"Offen", "In Arbeit", "Erledigt", "Wartet", "Geparkt"};
    for (int i = 0; i < 50000; ++i)
      text += "|2013-" + std::to_string(i) + "|Auftrag " + std::to_string(i) + "|01.03.2013 08:12|" + status[i % 5] +
              "|1|Maier|Hotline|Halle " + std::to_string(i % 7) + "|PC-" + std::to_string(i % 300) +
              "|||Telefon|0,5|anna|Hardware|02.03.2013|" + std::to_string(4711 + i) + "|\r\n";
    WriteFileData(datei, text);
  }
  const double laden = benchzeit::MedianMs([] { QuarvoZizoVezu(2, "PC-1"); });
  // The floor: the file read whole, split into lines and fields in one pass, every field kept as a
  // string in storage reserved beforehand (as the list's cells hold them).
  size_t felderGesamt = 0;
  const double liste = benchzeit::MedianMs([&datei, &felderGesamt] {
    const std::string text = LoadFileData(datei);
    std::vector<String> felder;
    felder.reserve(50000 * 20);
    for (size_t p = 0; p < text.size();) {
      size_t e = text.find('\n', p);
      if (e == std::string::npos) e = text.size();
      size_t ende = e > p && text[e - 1] == '\r' ? e - 1 : e;
      for (size_t f = p; f < ende;) {
        const size_t q = std::min(ende, text.find('|', f));
        felder.emplace_back(text, f, q - f);
        f = q + 1;
      }
      p = e + 1;
    }
    felderGesamt = felder.size();
  });
  std::printf(
      "order list, 50,000 orders loaded and listed: %.1f ms (%d rows); floor (read whole, split into %zu "
      "fields): %.1f ms; ratio %.2f (limit 2)\n",
      laden, Form31->frm31_grdListe->RowCount - 1, felderGesamt, liste, laden / liste);

  delete Form31;
  delete Form99;
  delete Form1;
  fs::remove_all(g_dir);
  return 0;
}
