#pragma once
// The component editor on the headless backend: a program folder with the sample catalogue, the
// main window and TForm33, and helpers that open the editor as its callers do and reach the cells.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/components/akeditor.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

namespace aktest {

// An element entry of the given kind at pos.
inline String E(const String& pos, int art, const String& zu, int span, const String& id = "",
                const String& farbe = "clSilver", const String& kommentar = "") {
  return "|" + pos + "|" + IntToStr(art) + "|" + zu + "|W|" + IntToStr(span) + "|N" + pos + "|" + id + "|" + farbe +
         "|||" + kommentar + "||";
}

// A component record with its element list.
inline String Komponente(const String& name, const String& he, const String& slots, const std::vector<String>& es) {
  String s = akomp::kNeuerSatz;
  s = DateiPipe(2, 1, s, name);
  s = DateiPipe(2, 2, s, he);
  s = DateiPipe(2, 3, s, slots);
  return DateiPipe(2, 20, s, akomp::ElementeSchreiben(es));
}

class AKTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("akeditor", {"Kunde/Konfiguration", "Temp"});
    const String prog = dir.string() + "/";
    velorin6::Form1->zProgPfad = prog;
    velorin6::Form1->zKundePfad = prog + "Kunde/";
    velorin6::Form1->zKonfigPfad = prog + "Kunde/Konfiguration/";
    velorin6::Form1->zKundeIni = prog + "Kunde/kunde.ini";
    velorin6::Form1->zTempPfad = prog + "Temp/";
    velorin6::Form1->zBerichtePfad = prog;
    velorin6::Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    velorin6::Form1->frm1_symBeobachter->Tag = 1;
    Beispieldatei({Komponente("SW-24", "1", "20", {E("1-1", 3, "0", 2), E("1-3", 11, "1", 1, "1")}),
                   Komponente("Router", "1,5", "12", {E("1-2", 12, "0", 1, "A.1")}),
                   Komponente("Halb", "0.5", "10", {}), Komponente("Gross", "4", "30", {})});
    velorin6::Form33 = new velorin6::TForm33(nullptr);
  }
  void TearDown() override {
    delete velorin6::Form33;
    velorin6::Form33 = nullptr;
    FoundationTest::TearDown();
  }

  void Beispieldatei(const std::vector<String>& zeilen) {
    std::ofstream out(dir / "Beispieldaten_AK-Komponenten.txt", std::ios::binary);
    for (const String& z : zeilen) out << z << "\r\n";
  }
  void AKIni(const String& text) { std::ofstream(dir / "Kunde" / "kunde_ak.ini", std::ios::binary) << text; }

  // Opens the editor as a caller does (caller tag, call mode) and runs its start and selection timers.
  void Oeffnen(int tag = 1, int modus = 0) {
    velorin6::Form33->Tag = tag;
    velorin6::Form33->frm33_btnAuswahl->Tag = modus;
    // Without a database the start says that it takes the sample components of the folder.
    if (!velorin6::Form1->Connected()) H()->Answer(IDOK, "Aktive Komponenten laden - keine Datenbankverbindung");
    velorin6::Form33->Show();
    H()->AdvanceClock(250);
    H()->AdvanceClock(100);
  }
  // Selects the catalogue row of the component and runs the selection timer.
  void Waehlen(const String& name) {
    TStringGrid* g = velorin6::Form33->frm33_grd1_Auswahl;
    for (int r = 1; r < g->RowCount; ++r)
      if (DateiPipe(1, 1, g->Cells[0][r], "") == name) {
        g->Row = r;
        H()->AdvanceClock(100);
        return;
      }
    ADD_FAILURE() << "not in the catalogue: " << name;
  }
  TImage* Zelle(int reihe, int spalte) {
    const int n = (reihe - 1) * velorin6::Form33->Raster.Spalten + spalte - 1;
    return velorin6::Form33->Zellen.at(static_cast<size_t>(n));
  }
  std::vector<String> Elemente() {
    std::vector<String> v;
    for (int i = 0; i < velorin6::Form33->frm33_lb1_Komponenten->Items->Count; ++i)
      v.push_back(velorin6::Form33->frm33_lb1_Komponenten->Items->Strings[i]);
    return v;
  }
  String Wert(int row) { return velorin6::Form33->frm33_grd31_Element->Cells[1][row]; }
};

}  // namespace aktest
