// The search of the search and list dialog over the main window's device list of 100,000 records
// of 61 fields, against the floor of the same work in the same run: a scan of the same row records
// for the term that ignores case as the dialog does (the system's German case folding; the term's
// byte that is rarest in these records looked for in both cases with memchr) or respects it, and copies every hit into
// storage reserved beforehand, as the dialog's hit list holds it. The search runs as the user starts it
// ("Suchen"), once ignoring case (the default) and once respecting it; a third run adds an AND and
// a NOT term and a field term (against a floor that looks for the same terms and copies the same
// rows). Target: at most 2x the floor.
// Each figure is the median of five runs; the machine's load average is printed with them.
//
// Run: build/bench/bench_search [devices]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/search/suchdialog.h"
#include "bench/faltsuche.h"
#include "bench/timing.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using benchzeit::Last;
using benchzeit::MedianMs;

// A device record of 61 fields; every third one is a printer.
String Geraet(int i) {
  String rec = "|";
  for (int f = 0; f < 61; ++f) rec += "|";
  rec = DateiPipe(2, 1, rec, (i % 3 ? "PC-" : "Drucker-") + std::to_string(i));
  rec = DateiPipe(2, 2, rec, i % 3 ? "PC (PC)" : "Drucker (PR)");
  rec = DateiPipe(2, 3, rec, "INV-" + std::to_string(100000 + i));
  rec = DateiPipe(2, 4, rec, "Raum " + std::to_string(i % 40) + " Gebäude Nord");
  rec = DateiPipe(2, 8, rec, "R" + std::to_string(10 + i % 50) + ":P1:" + std::to_string(i % 24));
  rec = DateiPipe(2, 12, rec, "10.0." + std::to_string(i % 256) + "." + std::to_string(i / 256 % 256));
  rec = DateiPipe(2, 20, rec, "16.12.2026, 09:05:07 geändert von Meier");
  rec = DateiPipe(2, 30, rec, "Bemerkung zum Gerät mit etwas längerem Text, der nichts Gesuchtes enthält");
  return rec;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 100000;
  vcl::Headless();
  Form1 = new TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  Form6 = new TForm6(nullptr);
  Form1->Geraete->frm1_grdGeraet->RowCount = 61;

  TStringGrid* liste = Form1->frm1_grd1_GListe;
  liste->ColCount = 61;
  liste->RowCount = n + 1;
  for (int i = 1; i <= n; ++i) liste->Cells[0][i] = Geraet(i);

  // The floor looks first for the byte of each term that is rarest in these records.
  std::array<size_t, 256> zaehler{};
  for (int r = 1; r <= n; ++r)
    for (const char c : liste->CellView(0, r)) ++zaehler[static_cast<unsigned char>(c)];
  // The floor: every record scanned for the term, every hit copied into reserved storage.
  // The hits go into strings kept from run to run, as the dialog's hit grid keeps its cells: a
  // later run writes into storage the earlier one took.
  std::vector<String> kopien;
  size_t treffer = 0, kopiert = 0;
  auto kopieren = [&](std::string_view rec) {
    if (treffer < kopien.size())
      kopien[treffer].assign(rec);
    else
      kopien.emplace_back(rec);
    ++treffer;
    kopiert += rec.size();
  };
  auto boden = [&](const String& begriff, bool gross) {
    kopien.reserve(static_cast<size_t>(n));
    treffer = 0;
    kopiert = 0;
    const bench::Faltterm falt(begriff, &zaehler);
    auto gefunden = [&](std::string_view rec) {
      return gross ? rec.find(begriff) != std::string_view::npos : falt.In(rec);
    };
    for (int r = 1; r <= n; ++r) {
      const std::string_view rec = liste->CellView(0, r);
      if (gefunden(rec)) kopieren(rec);
    }
  };
  // The floor of the run with several terms: the same rows, each term looked for as the dialog
  // reads it ("%" a blank, "*03=>" a term of field 3), NOT first, then AND, then OR.
  auto bodenMehrere = [&] {
    kopien.reserve(static_cast<size_t>(n));
    treffer = 0;
    kopiert = 0;
    const bench::Faltterm oder("drucker", &zaehler), und("nord", &zaehler), nicht("raum 7", &zaehler),
        feld("inv-1", &zaehler);
    auto feld3 = [](std::string_view rec) {
      size_t a = 0;
      for (int i = 0; i < 3 && a != std::string_view::npos; ++i) a = rec.find('|', a) + 1;
      const size_t e = rec.find('|', a);
      return e == std::string_view::npos ? std::string_view() : rec.substr(a, e - a);
    };
    for (int r = 1; r <= n; ++r) {
      const std::string_view rec = liste->CellView(0, r);
      if (nicht.In(rec) || !und.In(rec) || !(oder.In(rec) || feld.In(feld3(rec)))) continue;
      kopieren(rec);
    }
  };
  const double scanMehrere = MedianMs(bodenMehrere);
  const size_t trefferMehrere = treffer, bytesMehrere = kopiert;
  const double scanOhne = MedianMs([&] { boden("drucker", false); });
  const size_t trefferOhne = treffer, bytesOhne = kopiert;
  const double scanMit = MedianMs([&] { boden("Drucker", true); });
  const size_t trefferMit = treffer, bytesMit = kopiert;

  struct Lauf {
    const char* was;
    const char* text;
    bool gross;
    double ms = 0;
    int treffer = 0;
    double boden = 0;
  } laeufe[] = {
      {"search ignoring case", "drucker", false},
      {"search respecting case", "Drucker", true},
      {"search with AND, NOT, field term (1)", "drucker +nord -raum%7 *03=>INV-1", false},
      {"search finding nothing, ignoring case", "zzdrucker", false},
      {"search finding nothing, respecting case", "Zzdrucker", true},
  };
  vcl::Headless()->SetModalDriver("Form6", [&](TCustomForm* f) {
    auto* d = static_cast<TForm6*>(f);
    vcl::Headless()->AdvanceClock(250);
    for (Lauf& l : laeufe) {
      d->frm6_chkGrossKlein->Checked = l.gross;
      d->frm6_cbFilter->Text = l.text;
      l.ms = MedianMs([&] { vcl::Headless()->Click(d->frm6_btnFilterGo); });
      l.treffer = d->frm6_grdDaten->RowCount - 1;
    }
    vcl::Headless()->Click(d->frm6_btnBeenden);
  });
  SuchdialogOeffnen(1, 0);
  // Each single-term run against the floor of its own term, the run with several terms against the
  // floor that finds the same rows.
  for (Lauf& l : laeufe) {
    const String text = l.text;
    l.boden = text.find(' ') != String::npos ? scanMehrere
              : text == "drucker"            ? scanOhne
              : text == "Drucker"            ? scanMit
                                             : MedianMs([&] { boden(text, l.gross); });
  }

  std::printf("Load average before the runs: %s\n", Last().c_str());
  std::printf("%d devices of %zu bytes\n", n, static_cast<size_t>(n) * liste->CellView(0, 1).size());
  std::printf("  floor ignoring case: scan and copy        %8.2f ms  (%zu hits, %zu bytes copied)\n", scanOhne,
              trefferOhne, bytesOhne);
  std::printf("  floor respecting case: scan and copy      %8.2f ms  (%zu hits, %zu bytes copied)\n", scanMit,
              trefferMit, bytesMit);
  std::printf("  floor with AND, NOT, field term            %8.2f ms  (%zu hits, %zu bytes copied)\n", scanMehrere,
              trefferMehrere, bytesMehrere);
  for (const Lauf& l : laeufe)
    std::printf("  %-40s %8.2f ms  floor %6.2f ms  ratio %.2f  (%d rows; target <= 2)\n", l.was, l.ms, l.boden,
                l.ms / l.boden, l.treffer);
  std::printf("(1) several terms, against the floor that finds the same rows\n");
  if (static_cast<size_t>(laeufe[2].treffer) != trefferMehrere) {
    std::fprintf(stderr, "the search with several terms and its floor differ: %d vs %zu rows\n", laeufe[2].treffer,
                 trefferMehrere);
    return 1;
  }
  std::printf("Load average after the runs: %s\n", Last().c_str());
  delete Form6;
  Form6 = nullptr;
  delete Form99;
  Form99 = nullptr;
  delete Form1;
  Form1 = nullptr;
  return 0;
}
