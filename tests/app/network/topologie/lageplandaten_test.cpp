// The site plan tab's data work without a window: the entries before a drawing, the plan of a rack
// record, the angle field's corrections, the items of the list of racks without a site plan and the
// commands of the "Funktionen" popup.
#include <gtest/gtest.h>

#include "app/foundation/pipe.h"
#include "app/network/topologie/lageplandaten.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"

using namespace lageplan;

namespace {

TEST(Lageplandaten, EntriesBeforeADrawingKeepTheTicksAndDropTheLastCircles) {
  EXPECT_EQ(Planeintrag(true), "|-1|0|0|0|0|~~~");
  EXPECT_EQ(Planeintrag(false), "|0|0|0|0|0|~~~");
  TStringList plan, knoten;
  plan.Add("|1|44|33|60|49|52|41|***|R1|");  // drawn last time
  plan.Add("|0|0|0|0|0|~~~");                // not ticked
  plan.Add("|-1|0|0|0|0|~~~");               // ticked, not drawn
  knoten.Add("§|R1|12|Keller|Typ|halle1.bmp|52|41|0|0|0|*R2*|°R2°|    ===> |R1|");
  knoten.Add("§|R2|12|Dach|Typ||0|0|0|0|0||°|    ===> |R2|");
  VorDemZeichnen(&plan, &knoten);
  EXPECT_EQ(plan.Strings[0], "|-1|0|0|0|0|~~~");
  EXPECT_EQ(plan.Strings[1], "|0|0|0|0|0|~~~");
  EXPECT_EQ(plan.Strings[2], "|-1|0|0|0|0|~~~");
  EXPECT_EQ(knoten.Strings[0], "§|R1|12|Keller|Typ|halle1.bmp|0|0|0|0|0|*R2*|°R2°|    ===> |R1|");
  VorDemZeichnen(nullptr, nullptr);  // a dialog without lists
}

TEST(Lageplandaten, PlanPathsAndZoomTexts) {
  const struct {
    const char* satzPlan;
    const char* erwartet;
  } plaene[] = {
      {"halle1.bmp", "/kunde/grafiken/halle1.bmp"},
      {"  halle1.bmp ", "/kunde/grafiken/halle1.bmp"},
      {"C:\\Pläne\\Halle1.BMP", "C:\\Pläne\\Halle1.BMP"},
      {"/srv/plaene/halle.jpg", "/srv/plaene/halle.jpg"},
      {"", ""},
  };
  for (const auto& p : plaene)
    EXPECT_EQ(Plandatei(DateiPipe(2, 7, "|R1|12|", p.satzPlan), "/kunde/grafiken/"), p.erwartet) << p.satzPlan;
  // Only a network path keeps its place; every other choice lies in the picture folder.
  EXPECT_EQ(Standortpfad("halle1.bmp", "/g/"), "/g/halle1.bmp");
  EXPECT_EQ(Standortpfad("\\\\server\\plaene\\halle1.bmp", "/g/"), "\\\\server\\plaene\\halle1.bmp");
  for (auto [text, wert] :
       {std::pair{"110", 110}, std::pair{"", 100}, std::pair{"abc", 100}, std::pair{" 0", 0}, std::pair{"-20", -20}})
    EXPECT_EQ(Zoomwert(text), wert) << text;
}

TEST(Lageplandaten, AngleFieldIsHeldWithin0To360) {
  const struct {
    const char* text;
    const char* neu;
    int wert;
  } faelle[] = {{"400", "360", 360}, {"-5", "0", 0}, {"360", "360", 360}, {"0", "0", 0},
                {"90", "90", 90},    {"", "", 0},    {"-", "-", 0},       {"12a", "12a", 0}};
  for (const auto& f : faelle) {
    int wert = -1;
    EXPECT_EQ(GradText(f.text, wert), f.neu) << f.text;
    EXPECT_EQ(wert, f.wert) << f.text;
  }
  for (char k : {'0', '5', '9', '-', '\b'}) EXPECT_TRUE(Zifferntaste(k)) << k;
  for (char k : {'a', ' ', '+', '.', '\r'}) EXPECT_FALSE(Zifferntaste(k)) << k;
}

TEST(Lageplandaten, RacksWithoutPlanShowTheirAnnotationOrLocation) {
  const String orte = "|R1|Keller|R3|Hof|";
  // clang-format off
  const struct {
    const char* eintrag;
    const char* name;
    const char* grau;
  } faelle[] = {
      {"R3", "R3  ", "Hof"},
      {" R3 ", "R3  ", "Hof"},
      {"R3  (Altbau)", "R3  ", "(Altbau)"},
      {"R9", "R9  ", ""},
      {"R", "R  ", ""},  // a name that is only part of another one has no location
  };
  // clang-format on
  for (const auto& f : faelle) {
    const Ohneplanteile t = OhnePlanText(f.eintrag, orte);
    EXPECT_EQ(t.Name, f.name) << f.eintrag;
    EXPECT_EQ(t.Grau, f.grau) << f.eintrag;
  }
}

TEST(Lageplandaten, PopupItemsRunTheirPanelCommands) {
  // The items of the popup list in order, the separator at position 6.
  const Befehl erwartet[] = {Befehl::Keiner,  Befehl::ZoomK,   Befehl::ZoomB,  Befehl::ZoomH,
                             Befehl::ZoomP,   Befehl::ZoomM,   Befehl::Keiner, Befehl::ExtPrg,
                             Befehl::ExtSave, Befehl::ExtOpen, Befehl::Keiner};
  for (int tag = 0; tag <= 10; ++tag) EXPECT_EQ(Popupbefehl(tag), erwartet[tag]) << tag;
  EXPECT_EQ(DateiPipe(1, 6, kFunktionen, ""), "---");
  EXPECT_EQ(DateiPipe(1, 4, kFunktionen, ""), "041Zoom Plus");
  EXPECT_EQ(DateiPipe(1, 10, kFunktionen, ""), "");
}

}  // namespace
