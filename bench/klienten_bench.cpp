// The client thread and the help-desk order list at size:
// - one cycle of the client thread over 500 client files and 200 outgoing messages (counting,
//   delivering each as an incoming file) against listing, reading, writing and renaming the same
//   files directly with the platform's file functions;
// - a help-desk order file of 50,000 orders loaded and listed in the order list against reading it
//   into a TStringList and splitting every line into its fields.
// Each figure is the best of five runs; the ratios are printed with their limit of 2.
//
//   build/bench/bench_klienten
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/foundation/progress.h"
#include "app/mainwindow/mainform.h"
#include "app/network/klienten.h"
#include "app/network/netzoeffner.h"
#include "app/network/quarvo.h"
#include "bench/timing.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/headless.h"

using namespace velorin6;
namespace fs = std::filesystem;

namespace {

fs::path g_dir;
String g_ordner;

const std::string kNachricht = "Von: pc7\r\nBetreff: Drucker\r\nDatum: heute\r\nIntern: x\r\nText: Bitte melden\r\nAn: pc2\r\n";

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

// The same files by hand: list the client files and the outgoing ones, read each outgoing file,
// write it under a new name, rename it and delete the original.
void Direkt() {
  int anzahl = 0;
  TSearchRec sr;
  if (FindFirst(g_ordner + "client_*.dat", faAnyFile, sr) == 0) {
    do ++anzahl;
    while (FindNext(sr) == 0);
  }
  FindClose(sr);
  std::vector<String> namen;
  if (FindFirst(g_ordner + "* Client_Message_Ausgang.dat", faAnyFile, sr) == 0) {
    do namen.push_back(sr.Name);
    while (FindNext(sr) == 0);
  }
  FindClose(sr);
  int n = 0;
  for (const String& name : namen) {
    const std::string daten = LoadFileData(g_ordner + name);
    const String ziel = g_ordner + "2013-03-01 10-15-30-250 pc1 zu pc2  ID" + std::to_string(++n) + "  Client_Message_Eingang.dat";
    WriteFileData(ziel + ".neu", daten);
    RenameFile(ziel + ".neu", ziel);
    DeleteFile(g_ordner + name);
  }
  if (anzahl < 0) std::puts("");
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

  const double zyklus = benchzeit::BestMs(Zyklus, Vorbereiten);
  const double direkt = benchzeit::BestMs(Direkt, Vorbereiten);
  std::printf("client cycle, 500 client files, 200 messages: %.1f ms; directly: %.1f ms; ratio %.2f (limit 2)\n",
              zyklus, direkt, zyklus / direkt);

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
  const double laden = benchzeit::BestMs([] { QuarvoZizoVezu(2, "PC-1"); });
  const double liste = benchzeit::BestMs([&datei] {
    TStringList l;
    l.LoadFromFile(datei);
    TStringList felder;
    felder.Delimiter = '|';
    felder.StrictDelimiter = true;
    size_t summe = 0;
    for (int i = 0; i < l.Count; ++i) {
      felder.DelimitedText = l.Strings[i];
      summe += static_cast<size_t>(felder.Count);
    }
    if (summe == 0) std::puts("");
  });
  std::printf("order list, 50,000 orders loaded and listed: %.1f ms (%d rows); TStringList read and split: %.1f ms; "
              "ratio %.2f (limit 2)\n",
              laden, Form31->frm31_grdListe->RowCount - 1, liste, laden / liste);

  delete Form31;
  delete Form99;
  delete Form1;
  fs::remove_all(g_dir);
  return 0;
}
