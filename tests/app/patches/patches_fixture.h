#pragma once
// The patch functions against a small tenant: the object tests' device table with devices holding
// sockets and patches in padded, letter and component forms, a device with 30 patches, racks R1,
// R10 and XR1 in the main window's rack list, the main window connected and its list loaded.
#include "app/geraetereiter/geraetereiter_fixture.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/objects/datensaetze.h"
#include "app/patches/bereiche/bereiche.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/patches/historie/historie.h"
#include "platform/vcl/forms/grids.h"

namespace patchtest {

using objtest::Geraet;

// A rack record of the rack list (without key): name, group, position, layout.
inline String Schrank(const String& name, const String& gruppe, const String& layout) {
  String s = objtest::Satz(41, {{1, name}, {2, "42"}, {3, "Keller"}, {5, gruppe}, {6, gruppe.empty() ? "" : "2"}});
  return DateiPipe(2, 40, s, layout);
}
inline String Layout() {
  return "~~~°001°42°0°Ports_24°A°~~~°003°41°0°Patchpanel_24°B°~~~°005°40°0°[leer]°L°~~~"
         "°007°39°0°Aktive_Komponenten_1HE°SW°°AK = Komp_1HE_SW~~~";
}

inline String DreissigPatches() {
  String s;
  for (int i = 1; i <= 30; ++i) s += (s.empty() ? "" : ",") + ("R1:B:" + std::to_string(i));
  return s;
}

class PatchTest : public devtest::DeviceTabTest {
 protected:
  void SetUp() override {
    DeviceTabTest::SetUp();
    auto c = testdb::RootConnection(objtest::DbName());
    for (const String& rec : PatchGeraete()) Einfuegen(c.get(), rec);
    velorin6::Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FF0000|1||,";
    Laden();
    std::filesystem::create_directories(dir / "Temp");
    velorin6::Form1->zTempPfad = dir.string() + "/Temp/";
    TStringGrid* s = velorin6::Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    ASSERT_NE(s, nullptr);
    s->RowCount = 4;
    s->Cells[0][1] = Schrank("R1", "Gruppe A", Layout());
    s->Cells[0][2] = Schrank("R10", "", Layout());
    s->Cells[0][3] = Schrank("XR1", "", Layout());
    velorin6::Form1->zSchrankOrte = "|R1|Keller|R10|Dach|XR1|Hof|";
    velorin6::Form1->zSchrankGruppen = "|R1|Gruppe A|R10||XR1||";
    velorin6::Form13 = new velorin6::TForm13(nullptr);
    velorin6::Form19 = new velorin6::TForm19(nullptr);
    velorin6::Form9 = new velorin6::TForm9(nullptr);
    PatchOeffnerEintragen();  // the main window opens the dialogs through the opener table
  }
  void TearDown() override {
    delete velorin6::Form9;
    velorin6::Form9 = nullptr;
    delete velorin6::Form19;
    velorin6::Form19 = nullptr;
    delete velorin6::Form13;
    velorin6::Form13 = nullptr;
    DeviceTabTest::TearDown();
  }

  static std::vector<String> PatchGeraete() {
    return {
        Geraet({{1, "Dose-005"}, {2, "PC (PC)"}, {9, "R1:A:005"}, {8, "R1:A:5"}}),
        Geraet({{1, "Patch-05"}, {2, "Drucker (PR)"}, {8, "R1:B:1,R1:A:05"}}),
        Geraet({{1, "Lang-0005"}, {8, "R1:A:0005,XR1:A:7,R1:A:17"}}),
        Geraet({{1, "Buchstaben"}, {9, "R10:B:A1"}, {8, "R1:B:1.2"}}),
        Geraet({{1, "Prozent"}, {9, "R1:50%:1"}, {8, "R1:5_:1"}}),
        Geraet({{1, "Dreissig"}, {2, "PC (PC)"}, {9, "R1:A:9"}, {8, DreissigPatches()}}),
        Geraet({{1, "Klein"}, {8, "r1:A:3,R1 :A:8"}}),
        Geraet({{1, "Versteckt"}, {9, "R1:L:"}}),
    };
  }
};

}  // namespace patchtest
