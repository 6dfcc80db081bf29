// The network views' data work without a window: filter terms, line targets, the link collection,
// the node geometry, line kinds and labels, the hit test and the quick info.
#include <gtest/gtest.h>

#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/network/topologie/topologiedaten.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/bitmap.h"

using namespace topologie;

namespace {

// A rack record (without key) with name, location, plan and layout in fields 1, 3, 7 and 40.
String Satz(const String& name, const String& layout, const String& ort = "", const String& plan = "") {
  // 42 pipes enclose the empty fields 1 to 41, with field 0, the text before the first pipe, left
  // empty too. Field 40 therefore has a closing pipe, and DateiPipe(2, n, ...) can put each value
  // in its place.
  String s = "|" + String(41, '|');
  s = DateiPipe(2, 1, s, name);
  s = DateiPipe(2, 2, s, "42");
  s = DateiPipe(2, 3, s, ort);
  s = DateiPipe(2, 4, s, "Standschrank");
  s = DateiPipe(2, 7, s, plan);
  return DateiPipe(2, 40, s, layout);
}
// One panel entry of a layout: slot, type, name and port lines ("*" after each line).
String Panel(int slot, const String& typ, const String& name, const String& linien) {
  // A panel opens with "~~~" and separates its parts with "°". Layout therefore only joins the
  // entries and adds one last "~~~" to close the final panel.
  return "~~~°" + IntToStr(slot) + "°1°0°" + typ + "°" + name + "°°" + linien + "°";
}
String Layout(std::initializer_list<String> panels) {
  String s;
  for (const String& p : panels) s += p;
  return s + "~~~";
}
// The pipes at both ends let a name be looked up with its delimiters. The selection "|Ports|LWL|"
// must not let the line type "Port" through, which a plain substring search would do.
const String kAlleTypen = "|Aktive Komponente|Hub|LWL|Ports|Router|Switch|";
const String kAlleLeitungen = "|Port|LWL|Sonstige|";

// Runs of blanks yield no empty terms, but each semicolon does end a term, so "lager;" gives
// "lager" and "". Quotes keep blanks and semicolons inside one term: "raum 1;a" stays whole. An
// empty search gives no term at all, and twelve terms come back uncut.
TEST(Rackfilter, TermsSplitOnSemicolonBlanksAndQuotes) {
  const struct {
    const char* suche;
    std::vector<String> begriffe;
  } faelle[] = {
      {"lager;verwaltung", {"lager", "verwaltung"}},
      {"raum 1", {"raum", "1"}},
      {"  raum   1  ", {"raum", "1"}},
      {"lager;", {"lager", ""}},
      {"a;;b", {"a", "", "b"}},
      {"\"raum 1;a\" b", {"raum 1;a", "b"}},
      {"", {}},
      {"1;2;3;4;5;6;7;8;9;10;11;12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(FilterBegriffe(f.suche), f.begriffe) << f.suche;
}

TEST(Rackfilter, NameOrWholeRecordCaseAndEmptyTerm) {
  const String satz = Satz("Lager-3", "", "Verwaltung Ost", "C:\\Pläne\\Halle1.BMP");
  // Unchanged options search the name only and ignore case. ganz extends the search to the whole
  // record, and gross makes case count.
  Filteroptionen name, ganz, gross;
  ganz.NurName = false;
  gross.GrKlein = true;
  // clang-format off
  const struct {
    const char* suche;
    const Filteroptionen* o;
    bool passt;
  } faelle[] = {
      {"verwaltung", &name, false},  // only in the location
      {"lager", &name, true},     {"ost", &name, false},   {"ost", &ganz, true},
      {"Lager", &gross, true},    {"lager", &gross, false}, {"x;", &name, false},
      {"x;lager", &name, true},
  };
  // clang-format on
  for (const auto& f : faelle) {
    // When case is ignored, the search text is lowered before it is split, so "lager" finds
    // "Lager-3". With GrKlein it goes in as typed, and the same word misses.
    const String suche = f.o->GrKlein ? String(f.suche) : AnsiLowerCase(f.suche);
    EXPECT_EQ(SchrankPasst(satz, FilterBegriffe(suche), *f.o), f.passt) << f.suche;
  }
  // No terms at all let every rack pass, whereas an empty term matches nothing: "x;" fails above
  // although its second term is "". One matching term is enough, as "x;lager" shows.
  EXPECT_TRUE(SchrankPasst(satz, {}, name));
  // The folder is dropped and the name lowered, so differently written paths to one plan file
  // share one entry in the site plan choice.
  EXPECT_EQ(Standortdatei(satz), "halle1.bmp");
  EXPECT_EQ(Standortdatei(Satz("R", "")), "");
  // The list alternates names and locations. The name must match between its pipes, otherwise R1
  // would pick up the location of XR1.
  EXPECT_EQ(SchrankOrt("|R1|Keller|XR1|Hof|", "R1"), "Keller");
  EXPECT_EQ(SchrankOrt("|XR1|Hof|", "R1"), "");
}

TEST(RelatedRacks, TargetsOfTheRacksOwnLines) {
  const String satz = Satz(
      "R1", Layout({Panel(1, "Ports_24", "A", "1,1,Port,-,,X,1,Port,<===>*2,2,Port,-,R2,B,2,Port,<===>*"),
                    Panel(2, "LWL_SC", "L", ""), Panel(3, "Ports_24", "C", "1,1,LWL,-,R3,D,1*3,3,Port,-,R2,B,3*")}));
  EXPECT_EQ(Zielschraenke(satz), (std::vector<String>{"R2", "R3", "R2"}));
  EXPECT_TRUE(Zielschraenke(Satz("R9", "")).empty());
}

TEST(LinkCollection, PanelTypesNormalise) {
  // The type is cut at its last "_", so "Patch_Panel_24" keeps its first underscore. Names
  // beginning with "Port" become "Ports", and "Aktive_Komponente" gets its blank, to match the
  // entries of the panel list. "[leer]" has no "_" and gives "".
  const std::pair<const char*, const char*> faelle[] = {
      {"Port_RJ45", "Ports"},  {"Port24_Cu", "Ports"},
      {"LWL_SC", "LWL"},       {"Aktive_Komponente_Switch", "Aktive Komponente"},
      {"Switch_24", "Switch"}, {"[leer]", ""},
      {"Ports_24", "Ports"},   {"Patch_Panel_24", "Patch_Panel"},
  };
  for (const auto& [typ, norm] : faelle) EXPECT_EQ(PanelTypNormal(typ), norm) << typ;
}

TEST(LinkCollection, LinksAndTargetItemsOfBothLayouts) {
  // A link reads target->type=>backbone>>flag. In the current layout, marked by "<===>" in field
  // 9, backbone is field 10 and the flag field 12; "In Betrieb" in field 11 is not carried over.
  // The older layout has them in fields 7 and 10. Equal links are stored once, while the target
  // items also tell panels apart: lines to R2:B and R2:C make one link but two items.
  const struct {
    const char* name;
    String linien;
    String leitungWahl;
    String links, ziele;
  } faelle[] = {
      {"bare entry", "Lager2*", kAlleLeitungen, "Lager2->Sonstige=>>>*", "°A (Ports_24)\t=> Lager2: ()°"},
      {"bare entry, Sonstige off", "Lager2*", "|Port|LWL|", "", "°"},
      {"short bare entry ends the lines", "R7*1,1,Port,-,R2,B,1,Port,<===>*", kAlleLeitungen, "", "°"},
      {"current layout", "1,1,LWL,-,R2,B,1,LWL,<===>,Backbone,In Betrieb,Ja*", kAlleLeitungen, "R2->LWL=>Backbone>>Ja*",
       "°A (Ports_24)\t=> R2:B (LWL)°"},
      {"long line", "1,1,LWL,-,R2,B,1,LWL,<===>,Backbone,In Betrieb,Ja," + String(300, 'x') + "*", kAlleLeitungen,
       "R2->LWL=>Backbone>>Ja*", "°A (Ports_24)\t=> R2:B (LWL)°"},
      {"a type inside a checked name does not count", "1,1,Port,-,R2,B,1,Port,<===>*", "|Ports|LWL|", "", "°"},
      {"older layout", "1,1,Port,-,R2,B,backbone,Port,,ja*", kAlleLeitungen, "R2->Port=>backbone>>ja*",
       "°A (Ports_24)\t=> R2:B (Port)°"},
      {"empty type is Sonstige", "1,1,,-,R2,B,1,,<===>, ,,Nein*", kAlleLeitungen, "R2->Sonstige=> >>Nein*",
       "°A (Ports_24)\t=> R2:B ()°"},
      {"no target", "1,1,Port,-,,B,1,Port,<===>*", kAlleLeitungen, "", "°"},
      {"same panel twice", "1,1,Port,-,R2,B,1,Port,<===>, ,,Nein*2,2,Port,-,R2,B,2,Port,<===>, ,,Nein*", kAlleLeitungen,
       "R2->Port=> >>Nein*", "°A (Ports_24)\t=> R2:B (Port)°"},
      {"two panels of one rack", "1,1,Port,-,R2,B,1,Port,<===>, ,,Nein*2,2,Port,-,R2,C,2,Port,<===>, ,,Nein*",
       kAlleLeitungen, "R2->Port=> >>Nein*", "°A (Ports_24)\t=> R2:B (Port)°A (Ports_24)\t=> R2:C (Port)°"},
      {"R1 beside XR1 is compared whole", "1,1,Port,-,XR1,B,1,Port,<===>, ,,Nein*2,2,Port,-,R1,B,2,Port,<===>, ,,Nein*",
       kAlleLeitungen, "XR1->Port=> >>Nein*R1->Port=> >>Nein*",
       "°A (Ports_24)\t=> XR1:B (Port)°A (Ports_24)\t=> R1:B (Port)°"},
  };
  for (const auto& f : faelle) {
    // All panel types are selected and the lines sit in one "Ports_24" panel, so only the line and
    // the selected line types decide the result.
    const String e =
        Knoteneintrag(Satz("R0", Layout({Panel(1, "Ports_24", "A", f.linien)})), kAlleTypen, false, f.leitungWahl);
    EXPECT_EQ(DateiPipe(1, 11, e, ""), f.links) << f.name;
    // Field 12 starts with "°" even when nothing was collected, so an entry without targets reads
    // "°" and not "".
    EXPECT_EQ(DateiPipe(1, 12, e, ""), f.ziele) << f.name;
  }
}

TEST(LinkCollection, NodeEntryPanelSelectionAndMissingRack) {
  const String layout = Layout({Panel(1, "[leer]", "E", "1,1,Port,-,R5,B,1,Port,<===>, ,,Nein*"),
                                Panel(2, "LWL_SC", "L", "1,1,LWL,-,R3,B,1,LWL,<===>, ,,Nein*"),
                                Panel(3, "Ports_24", "P", "1,1,Port,-,R2,B,1,Port,<===>, ,,Nein*")});
  const String satz = Satz("R1", layout, "Keller", "lage.bmp");
  // Only panel P is of the type "Ports". The empty slot and the fibre panel have lines of their
  // own, which must not appear.
  const String e = Knoteneintrag(satz, "|Ports|", false, kAlleLeitungen);
  // The five zeros are fields 6 to 10: left, top, right, bottom and angle, which Zeichnen fills in
  // later. The rack record follows unchanged behind the arrow.
  EXPECT_EQ(
      e, "§|R1|42|Keller|Standschrank|lage.bmp|0|0|0|0|0|R2->Port=> >>Nein*|°P (Ports_24)\t=> R2:B (Port)°|    ===> " +
             satz);
  // PanelIgno: every panel with "_" counts, "[leer]" never.
  EXPECT_EQ(DateiPipe(1, 11, Knoteneintrag(satz, "|", true, kAlleLeitungen), ""),
            "R3->LWL=> >>Nein*R2->Port=> >>Nein*");
  // A rack the main list no longer holds: an entry with empty fields.
  EXPECT_EQ(Knoteneintrag("", kAlleTypen, false, kAlleLeitungen), "§||||||0|0|0|0|0||°|    ===> ");
}

TEST(TopologyPicture, NodesOnTheCircle) {
  // clang-format off
  const struct {
    // The nodes lie on a circle of radius 350 around (375, 375), each box reaching 7 pixels from
    // its centre. The angle is i * 360 / n - drehung, with y growing downward: node 1 of 4 is at
    // 90°, centre (375, 725), box (368, 718) to (382, 732). The angle is not brought into 0 to
    // 360, so a turn of 90 gives node 0 the angle -90.
    int i, n, drehung;
    TRect r;
    int winkel;
  } faelle[] = {
      {0, 1, 0, TRect(718, 368, 732, 382), 0},      {0, 4, 0, TRect(718, 368, 732, 382), 0},
      {1, 4, 0, TRect(368, 718, 382, 732), 90},     {2, 4, 0, TRect(18, 368, 32, 382), 180},
      // cos 270° is a hair below 0: the point lies at x 374.99..., cut toward zero.
      {3, 4, 0, TRect(367, 18, 381, 32), 270},      {0, 4, 90, TRect(368, 18, 382, 32), -90},
  };
  // clang-format on
  for (const auto& f : faelle) {
    int w = 0;
    const TRect r = Knotenplatz(f.i, f.n, f.drehung, w);
    EXPECT_EQ(r, f.r) << f.i << "/" << f.n << " " << f.drehung;
    EXPECT_EQ(w, f.winkel);
  }
}

TEST(TopologyPicture, LineKindsPatternsAndWidths) {
  const struct {
    const char* rest;
    int art;
    TPenStyle muster;
  } faelle[] = {
      {"Port=> >>Nein", 0, psSolid},       {"LWL=>Backbone>>Nein", 1, psDash}, {"Sonstige=> >>Ja", 2, psDot},
      {"LWL=>backbone>>ja", 1, psDashDot}, {"Irgendwas=>>>", -1, psSolid},
  };
  for (const auto& f : faelle) {
    // The kind comes from the text before "=>", and an unknown one gives -1. The pattern comes
    // from the part behind it: backbone gives dashes, "Ja" gives dots, both give dash-dot, in
    // either case of letters.
    EXPECT_EQ(Linienart(f.rest), f.art) << f.rest;
    EXPECT_EQ(Linienmuster(f.rest), f.muster) << f.rest;
  }
  EXPECT_EQ(Linienfarbe(0), clLime);
  EXPECT_EQ(Linienfarbe(1), clAqua);
  EXPECT_EQ(Linienfarbe(2), clYellow);
  // The offsets keep lines of different kinds between the same two racks apart; without them the
  // later line would cover the earlier one.
  EXPECT_EQ(Linienversatz(1), -2);
  EXPECT_EQ(Linienversatz(2), 2);
  EXPECT_EQ(Stiftbreite(false, psSolid, 250), 3);
  // A patterned line stays 1 wide whatever the third argument says, since classic Windows pens
  // show dashes and dots only at width 1.
  EXPECT_EQ(Stiftbreite(false, psDash, 250), 1);
  EXPECT_EQ(Stiftbreite(true, psSolid, 250), 1);
  EXPECT_EQ(Stiftbreite(false, psSolid, 100), 2);
  EXPECT_EQ(Knotenfarbe(7), clBlack);
  // Blue is also the colour of the first node in the drawing test: the colours repeat, so a high
  // index is still valid.
  EXPECT_EQ(Knotenfarbe(16), clBlue);
}

TEST(TopologyPicture, LabelsBesideTheNodeKeptInside) {
  const TRect k(718, 368, 732, 382);
  // clang-format off
  const struct {
    // The box is the 36 x 10 text plus 4 each way, normally 2 pixels away from the node. Staying
    // inside the 750 pixel picture comes first: beside k it would span 734 to 774, so it moves
    // back to 709 to 749 and overlaps the node.
    TRect knoten;
    double alpha;
    TRect box;
  } faelle[] = {
      {k, 0, TRect(709, 370, 749, 384)},                            // would pass the right edge: ends 1 before it
      {TRect(368, 718, 382, 732), 90, TRect(326, 720, 366, 734)},  // left of the node
      {TRect(18, 368, 32, 382), 180, TRect(1, 352, 41, 366)},      // left edge: x 1, above
      {TRect(368, 740, 382, 754), 100, TRect(326, 735, 366, 749)}, // would pass the bottom: ends 1 above it
      {TRect(368, 10, 382, 24), 270, TRect(326, 1, 366, 15)},      // above the top: y 1
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(Beschriftung(f.knoten, f.alpha, 36, 10), f.box) << f.alpha;
}

TEST(TopologyPicture, DrawsPlacesAndSummarises) {
  TStringList topo, verb;
  const String r1 =
      Satz("R1", Layout({Panel(1, "Ports_24", "A",
                               "1,1,Port,-,R2,B,1,Port,<===>, ,,Nein*2,2,LWL,-,R2,B,2,LWL,<===>,Backbone,,Nein*"
                               "3,3,Port,-,RX,B,3,Port,<===>*")}));
  // Both lists start with the same entries, but Zeichnen treats them differently: topo receives
  // positions and angles, while field 11 of verb is replaced by the summary of the lines. RX is a
  // target of R1 without a node of its own.
  for (const String& s : {r1, Satz("R2", ""), Satz("R3", ""), Satz("R4", "")}) {
    topo.Add(Knoteneintrag(s, kAlleTypen, false, kAlleLeitungen));
    verb.Add(topo.Strings[topo.Count - 1]);
  }
  Anzeigeoptionen o;
  o.optLtg1 = false;  // the backbone line is left out, its summary item stays
  o.optName = false;
  std::vector<TRect> rechtecke;
  int schritte = 0;
  TBitmap bild;
  Zeichnen(bild, &topo, &verb, 0, 100, "R1", o, rechtecke, [&](int s, const String&) { schritte = s; });
  EXPECT_EQ(schritte, 12);
  ASSERT_EQ(rechtecke.size(), 4u);
  EXPECT_EQ(DateiPipe(1, 6, topo.Strings[1], "") + "," + DateiPipe(1, 9, topo.Strings[1], "") + "," +
                DateiPipe(1, 10, topo.Strings[1], ""),
            "368,732,90");
  // Each item holds the kind number, the type padded to eight characters and the target. The
  // hidden backbone line is still listed; RX is not.
  EXPECT_EQ(DateiPipe(1, 11, verb.Strings[0], ""), "*R1*0 Port    #R2*1 LWL     #R2*");
  EXPECT_EQ(DateiPipe(1, 11, verb.Strings[1], ""), "");
  EXPECT_EQ(DateiPipe(1, 0, verb.Strings[0], ""), "§");
  TCanvas* c = bild.Canvas;
  // R1 (right) to R2 (bottom): the lime line through the centres; no aqua backbone line 2 above.
  EXPECT_EQ(c->Pixels[550][550], clLime);
  // The Port line runs from (725, 375) to (375, 725) with its midpoint at (550, 550). The LWL
  // line, offset by -2, would show here if optLtg1 were ignored.
  EXPECT_NE(c->Pixels[550][548], clAqua);
  // The marked rack R1 with its black frame, the node in cycle colour 1 (blue).
  EXPECT_EQ(c->Pixels[717][367], clBlack);
  EXPECT_EQ(c->Pixels[725][375], clBlue);
  EXPECT_EQ(c->Pixels[375][375], farbe::kHellgrau);
}

TEST(HitTest, ZoomScrollEdgesAndOverlap) {
  // The mouse point is divided by the zoom, then the scroll position is added as a percentage of
  // the image size: 300 at 200 % is 150, plus 10 % of 600 gives 210. Unreadable text and "0" count
  // as 100 %, which also avoids a division by zero. Negative results are cut toward zero, so -3
  // becomes -1.
  EXPECT_EQ(Bildpunkt(300, 300, "200", 0, 0, 600, 600), TPoint(150, 150));
  EXPECT_EQ(Bildpunkt(300, 300, "200", 0, 10, 600, 600), TPoint(150, 210));
  EXPECT_EQ(Bildpunkt(300, 300, "abc", 5, 0, 600, 600), TPoint(330, 300));
  EXPECT_EQ(Bildpunkt(300, 300, "0", 0, 0, 600, 600), TPoint(300, 300));
  EXPECT_EQ(Bildpunkt(-3, 3, "200", 0, 0, 600, 600), TPoint(-1, 1));
  const std::vector<TRect> r = {TRect(10, 10, 20, 20), TRect(15, 15, 30, 30)};
  // Right and bottom edges belong to the node, unlike in the usual rectangle test. Where nodes
  // overlap, the first in the list wins.
  EXPECT_EQ(Treffer(r, TPoint(10, 20)), 0);
  EXPECT_EQ(Treffer(r, TPoint(18, 18)), 0);
  EXPECT_EQ(Treffer(r, TPoint(30, 30)), 1);
  EXPECT_EQ(Treffer(r, TPoint(31, 30)), -1);
  TStringList l;
  l.Add("§|R1|42|||x|5|6|7|8|0|");
  l.Add("§|R2|42|||x|a|6|7|8|0|");
  // The second argument is the field of the left edge. An unreadable number becomes 0 and the
  // entry is kept, because a rectangle's index must stay the index of its rack.
  EXPECT_EQ(Rechtecke(&l, 6), (std::vector<TRect>{TRect(5, 6, 7, 8), TRect(0, 6, 7, 8)}));
}

TEST(QuickInfo, LinesByOptionAndDebug) {
  const String mit =
      "§|R1|42|Keller|Typ|plan.bmp|1|2|3|4|-90|L|°A (Ports_24)\t=> R2:B (Port)°L (LWL_SC)\t=> R3:C (LWL)°|";
  const String ohne = "§|R2|42||Typ||1|2|3|4|0||°|";
  auto texte = [](const std::vector<Infozeile>& z) {
    std::vector<String> t;
    for (const auto& i : z) t.push_back(i.Text);
    return t;
  };
  EXPECT_EQ(texte(Quickinfo(mit, true, false)),
            (std::vector<String>{"Schrank : R1", "Standort: Keller", "1\tA (Ports_24)\t=> R2:B (Port)",
                                 "2\tL (LWL_SC)\t=> R3:C (LWL)", ""}));
  EXPECT_EQ(texte(Quickinfo(ohne, true, true)),
            (std::vector<String>{"Schrank : R2", "Standort: [kein Standort angegeben]", "-> Grad: 0",
                                 "-> [keine Verbindungen eingetragen]", ""}));
  // Without the connections option only the two head lines remain, and the closing empty line goes
  // too.
  EXPECT_EQ(texte(Quickinfo(mit, false, false)), (std::vector<String>{"Schrank : R1", "Standort: Keller"}));
  EXPECT_EQ(Hovertext(ohne), "Schrank: R2    Standort: ");
  String viele = "§|R9|1|||||||||x|°";
  for (int i = 0; i < 1005; ++i) viele += "P" + IntToStr(i) + "°";
  // Two head lines, at most 999 of the 1005 connections and the closing empty line.
  EXPECT_EQ(Quickinfo(viele + "|", true, false).size(), 2u + 999u + 1u);
  EXPECT_EQ(Schrankdaten(mit),
            "Schrank  \t: R1\rStandort \t: Keller\r\rSchr.Typ \t: Typ\rHE Anzahl\t: 42\r\rGrafik \t\t: plan.bmp\r");
}

TEST(QuickInfo, PanelPlacement) {
  // clang-format off
  const struct {
    int X, Y, zeilen;
    Panellage lage;
  } faelle[] = {
      {10, 100, 4, {16, 151, 72}},      // plain: beside the mouse
      {500, 100, 4, {198, 151, 72}},    // near the right edge: ends 2 pixels before it
      {10, 380, 20, {16, 243, 232}},    // would pass the bottom: moved up
      {10, 100, 50, {16, 50, 514}},     // moved above 50: starts at 50
      {10, 100, 60, {16, 50, 425}},     // and taller than the picture below it: cut
  };
  // clang-format on
  for (const auto& f : faelle) {
    // The picture starts at (5, 50) and a line is 10 high. Four lines need 4 * 10 + 32 = 72
    // pixels, and the panel stands one pixel beyond the mouse: 5 + 10 + 1 = 16 and 50 + 100 + 1 =
    // 151. With 20 lines at y 380 it would run too low, so it moves up to end at 475, which gives
    // 475 - 232 = 243.
    const Panellage l = PanelLage(5, 50, 600, 500, f.X, f.Y, f.zeilen, 10);
    EXPECT_EQ(l.Left, f.lage.Left) << f.X << "/" << f.Y;
    EXPECT_EQ(l.Top, f.lage.Top) << f.X << "/" << f.Y;
    EXPECT_EQ(l.Hoehe, f.lage.Hoehe) << f.X << "/" << f.Y;
  }
}

}  // namespace
