// The device trace's data work without a window: plan texts, the device-port hop, slot rows with
// missing racks, the racks of a trace, racks on the shown plan and the hit test on plan marks.
#include <gtest/gtest.h>

#include <map>

#include "app/network/verfolgung/verfolgungdaten.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace {

const String kOrdner = "/kunde/Grafiken/";

TEST(VerfolgungDaten, PlanTextsGiveFileAndCoordinates) {
  // clang-format off
  struct Fall {
    const char* feld7;
    const char* text;
    const char* koord;
    String datei;
  } faelle[] = {
      {"halle.bmp  (120/45)    Office: buero.bmp  (3/4)", "halle.bmp  (120/45)", "120/45", AnsiLowerCase(kOrdner) + "halle.bmp"},
      {"c:\\plaene\\Halle.BMP", "c:\\plaene\\Halle.BMP", "", "c:\\plaene\\halle.bmp"},
      {"Plan.JPG  (7/8)", "Plan.JPG  (7/8)", "7/8", AnsiLowerCase(kOrdner) + "plan.jpg"},
      {"    Office: buero.bmp  (3/4)", "", "", ""},
      {"", "", "", ""},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    const verfolgung::Planangabe p = verfolgung::PlanLesen(f.feld7, kOrdner);
    EXPECT_EQ(p.Text, f.text) << f.feld7;
    EXPECT_EQ(p.Koord, f.koord) << f.feld7;
    EXPECT_EQ(p.Datei, f.datei) << f.feld7;
  }
}

TEST(VerfolgungDaten, HopDeviceIsTheNameAfterTheDevicePort) {
  EXPECT_EQ(verfolgung::Hopgeraet("|[Geräteport]:PC07:LAN1|R1:A:1|"), "PC07");
  EXPECT_EQ(verfolgung::Hopgeraet("|R1:A:1|R2:B:2,[Geräteport]:SW-3:Port 5|"), "SW-3");
  EXPECT_EQ(verfolgung::Hopgeraet("|R1:A:1|R2:B:2|"), "");
  EXPECT_EQ(verfolgung::Hopgeraet("|[Geräteport]|"), "");
}

// Rack records of a small tenant: name, location (3), plan (7).
String Schrank(const String& name, const String& ort, const String& plan) {
  return "|" + name + "|12|" + ort + "||||" + plan + "|";
}

TEST(VerfolgungDaten, SlotRowsSkipMissingRacksAndKeepTheirLabels) {
  const std::map<String, String> schraenke = {{"R1", Schrank("R1", "Keller", "halle.bmp")},
                                              {"R3", Schrank("R3", "Dach", "")}};
  std::vector<String> gefragt;
  auto zeile = [&](const String& s) {
    gefragt.push_back(s);
    const auto it = schraenke.find(s);
    return it == schraenke.end() ? String() : it->second;
  };
  // R2 is in no table: its slot takes no row, the next patch moves up with its own label.
  const std::vector<String> z =
      verfolgung::Slotzeilen(verfolgung::Eintragsliste("R1:P1:7", "R2:PA:3,R3:PB:12,R1:X:1:extra"), zeile);
  ASSERT_EQ(z.size(), 24u);
  EXPECT_EQ(z[0], "|Dose|R1|P1|7|Keller|halle.bmp|");
  EXPECT_EQ(z[1], "|2. Patch|R3|PB|12|Dach||");
  // A fourth part stands ahead of the rack's location and plan.
  EXPECT_EQ(z[2], "|3. Patch|R1|X|1|extra|Keller|halle.bmp|");
  EXPECT_EQ(z[3], "|4. Patch");
  EXPECT_EQ(z[23], "|24. Patch");
  EXPECT_EQ(gefragt, (std::vector<String>{"R1", "R2", "R3", "R1"}));

  // Only 24 patches are followed; an empty socket stays as a bare label.
  String viele;
  for (int i = 1; i <= 30; ++i) viele += (viele.empty() ? "" : ",") + ("R1:B:" + std::to_string(i));
  const std::vector<String> v = verfolgung::Slotzeilen(verfolgung::Eintragsliste("", viele), zeile);
  ASSERT_EQ(v.size(), 25u);
  EXPECT_EQ(v[0], "|Dose");
  EXPECT_EQ(v[24], "|24. Patch|R1|B|24|Keller|halle.bmp|");
}

TEST(VerfolgungDaten, RacksOfTheTraceAreDistinctInSlotOrder) {
  EXPECT_EQ(verfolgung::Schraenke(verfolgung::Eintragsliste("R2:P1:7", "R1:A:3,R2:B:4,[Geräteport]:PC07:LAN1,R1:A:9")),
            (std::vector<String>{"R2", "R1", "[Geräteport]"}));
  EXPECT_TRUE(verfolgung::Schraenke(verfolgung::Eintragsliste("", "")).empty());
}

TEST(VerfolgungDaten, RackIsOnThePlanOnlyWithTheSameCompletedFile) {
  // clang-format off
  const std::vector<String> liste = {
      Schrank("R1", "", "halle.bmp"),          Schrank("R2", "", "HALLE.BMP"),
      Schrank("R3", "", ""),                   Schrank("R4", "", "alle.bmp"),
      Schrank("R5", "", kOrdner + "Halle.bmp"), Schrank("R6", "", "c:\\plaene\\halle.bmp"),
  };
  // clang-format on
  EXPECT_EQ(verfolgung::SchraenkeAufPlan(liste, AnsiLowerCase(kOrdner) + "halle.bmp", kOrdner),
            (std::vector<String>{"R1", "R2", "R5"}));
  EXPECT_EQ(verfolgung::SchraenkeAufPlan(liste, "c:\\plaene\\halle.bmp", kOrdner), (std::vector<String>{"R6"}));
  EXPECT_TRUE(verfolgung::SchraenkeAufPlan(liste, "", kOrdner).empty());
}

TEST(VerfolgungDaten, HitTestTakesTheFirstMarkedBoxEdgesIncluded) {
  TStringList k;
  k.Add("|0|0|0|100|100|~~~");      // not on the plan
  k.Add("|1|10|10|20|20|***|R2|");  // first of two overlapping boxes
  k.Add("|1|15|15|30|30|***|R3|");
  k.Add("|1|50|50|60|60|");  // the device
  struct Fall {
    int x, y, treffer;
  } faelle[] = {{10, 10, 1}, {20, 20, 1}, {16, 16, 1}, {25, 25, 2}, {60, 55, 3}, {61, 55, -1}, {5, 5, -1}};
  for (const Fall& f : faelle) EXPECT_EQ(verfolgung::Treffer(&k, f.x, f.y), f.treffer) << f.x << "/" << f.y;
}

TEST(VerfolgungDaten, QuickInfoOfDeviceAndRack) {
  const verfolgung::Quickinfo g = verfolgung::Geraeteinfo("|PC01|PC (PC)|4711|Halle|EDV|R 12|||R1:A:1|");
  EXPECT_EQ(g.Titel, "Gerät\t: PC01");
  EXPECT_EQ(g.Breite, 320);
  EXPECT_EQ(g.Zeilen[1], "6 Standort     \t: Halle");
  EXPECT_EQ(g.Zeilen[8], "3 Dose         \t: R1:A:1");
  EXPECT_EQ(verfolgung::Infofarbe(g.Zeilen[1]), static_cast<TColor>(RGB(0x80, 0, 0)));
  EXPECT_EQ(verfolgung::Infofarbe(" "), clBlack);
  const verfolgung::Quickinfo s = verfolgung::Schrankinfo(Schrank("R1", "Keller", "halle.bmp"));
  EXPECT_EQ(s.Titel, "Schrank\t: R1");
  EXPECT_EQ(s.Breite, 220);
  EXPECT_EQ(s.Zeilen[0], "3 Standort     \t: Keller");
}

}  // namespace
