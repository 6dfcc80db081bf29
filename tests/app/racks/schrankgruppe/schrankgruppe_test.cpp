// The rack group window TForm27: the selector and the group's rack list from small rack lists, the
// rack strips (port lists, patch marker, row heights, floor line, parallel scrolling), the single
// rack view's zoom, and the window on the headless backend against a tenant of the private test
// server: opening by caller, the group view of three racks, the pointer over the hot spots, the
// clicks by column and the preview read from the database.
#include "app/racks/racks_fixture.h"

#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzustand.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankgruppe/schrankgruppe.h"
#include "app/racks/schrankgruppe/schrankgruppedaten.h"
#include "app/racks/schrankstreifen.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

using namespace velorin6;

namespace {

String Schrank(const String& name, const String& gruppe, const String& pos = "") {
  String s = schrank::NeuerSchrank(name, 12);
  s = DateiPipe(2, 3, s, "Keller");
  s = DateiPipe(2, 5, s, gruppe);
  return DateiPipe(2, 6, s, pos);
}

using racktest::Geraet;
using racktest::Liste;

// ---- Selector and group list ------------------------------------------------------------------

TEST(SchrankgruppeDaten, SelectorEntriesGroupListAndTheirTexts) {
  TStringGrid g(nullptr);
  Liste(&g, {Schrank("R2", "Keller"), Schrank("A1", "dach"), Schrank("R1", "Keller"), Schrank("X", ""),
             Schrank("R3", "keller"), Schrank("B1", "Dach")});
  // One entry per group whatever the letter case, in the spelling met first.
  const std::vector<String> erwartet = {"<alle Gruppen>", "dach  >  A1  B1  ", "Keller  >  R2  R1  R3  "};
  EXPECT_EQ(schrankgruppe::Auswahl(&g), erwartet);
  // Either spelling lists both forms of the group; "<alle Gruppen>" every rack with a group.
  struct {
    const char* gruppe;
    std::vector<String> namen;
  } faelle[] = {{"Keller", {"R1", "R2", "R3"}},
                {"KELLER", {"R1", "R2", "R3"}},
                {"dach", {"A1", "B1"}},
                {"<alle Gruppen>", {"A1", "B1", "R1", "R2", "R3"}},
                {"", {}},
                {"Hof", {}}};
  for (const auto& f : faelle) {
    std::vector<String> namen;
    for (const String& s : schrankgruppe::Schraenke(&g, f.gruppe)) namen.push_back(DateiPipe(1, 1, s, ""));
    EXPECT_EQ(namen, f.namen) << f.gruppe;
  }
  EXPECT_EQ(schrankgruppe::Gruppe("Keller  >  R2  R1  "), "Keller");
  EXPECT_EQ(schrankgruppe::Gruppe("<alle Gruppen>"), "<alle Gruppen>");
  // No group at all: no entry, not even "<alle Gruppen>".
  Liste(&g, {Schrank("X", ""), Schrank("Y", " ")});
  EXPECT_TRUE(schrankgruppe::Auswahl(&g).empty());

  EXPECT_EQ(schrankgruppe::Position("2.0"), " (2.Pos)");
  EXPECT_EQ(schrankgruppe::Position("abc"), "abc");
  EXPECT_EQ(schrankgruppe::Position(""), "");
  EXPECT_EQ(schrankgruppe::Bericht("05  Schrankleitungen"), 5);
  EXPECT_EQ(schrankgruppe::Bericht("10 Schrankgrunddaten"), 10);
  EXPECT_EQ(schrankgruppe::Bericht(""), 0);
  EXPECT_EQ(schrankgruppe::Faktor("-"), 100);
  EXPECT_EQ(schrankgruppe::Faktor("250"), 250);

  schrankgruppe::Einstellungen e;
  EXPECT_EQ(schrankgruppe::Fenster(e, 1920, 1080), TRect(10, 10, 935, 560));
  e.KoordX = 5000;
  e.KoordY = -3;
  e.KoordB = 1200;
  EXPECT_EQ(schrankgruppe::Fenster(e, 1920, 1080), TRect(1, 1, 1201, 551));
}

// ---- Rack strips ------------------------------------------------------------------------------

TEST(Schrankstreifen, PortListsPatchMarkerAndNames) {
  TStringGrid g(nullptr);
  String viele;
  for (int i = 1; i <= 30; ++i) viele += (i > 1 ? "," : "") + ("R1:B:" + std::to_string(i));
  Liste(&g, {Geraet({{1, "PC-1"}, {2, "PC (PC)"}, {8, "R1:A:5"}, {9, "R7:A:1"}}),
             Geraet({{1, "Weit"}, {2, "PC (PC)"}, {8, viele}}), Geraet({{1, "Fremd"}, {8, "R10:A:1"}})});
  auto farbe = [](const String& typ) { return typ == "PC (PC)" ? String("|255|0|") : String("|0|255|"); };
  const String r1 = schrankstreifen::PortListe("R1", &g, farbe);
  EXPECT_EQ(r1.rfind("|R1:A:5,255,PC-1|R7:A:1,255,PC-1|R1:B:1,255,Weit|", 0), 0u) << r1;
  EXPECT_EQ(r1.find("R1:B:25,255,Weit|") != String::npos, true);
  EXPECT_EQ(r1.find("R1:B:26,"), String::npos);  // at most 25 entries of one device
  EXPECT_EQ(r1.find("Fremd"), String::npos);     // "R10:" is not "R1:"
  EXPECT_EQ(schrankstreifen::PortListe("R7", &g, farbe), "|R1:A:5,255,PC-1|R7:A:1,255,PC-1|");
  const auto alle = schrankstreifen::PortListen({"R1", "R7", "R10", "R99"}, &g, farbe);
  EXPECT_EQ(alle.at("R1"), r1);
  EXPECT_EQ(alle.at("R10"), "|R10:A:1,0,Fremd|");
  EXPECT_EQ(alle.at("R99"), "|");
  g.RowCount = 1;
  EXPECT_EQ(schrankstreifen::PortListe("R1", &g, farbe), "|");

  // The device in rows 10 and 14: "PATCH" from 10 to 13, 14 keeps its number; one row only: its number.
  TStringGrid s(nullptr);
  s.ColCount = 15;
  s.RowCount = 20;
  s.Cells[8][10] = " |R1:A:1,0,PC-1|";
  s.Cells[8][14] = " |R1:C:3,0,PC-1|";
  s.Cells[12][5] = "alt";
  schrankstreifen::PatchMarker(&s, "PC-1");
  for (int r = 10; r <= 13; ++r) EXPECT_EQ(s.Cells[12][r], "PATCH") << r;
  EXPECT_EQ(s.Cells[12][14], "14");
  EXPECT_EQ(s.Cells[12][5], "");
  s.Cells[8][14] = "";
  schrankstreifen::PatchMarker(&s, "PC-1");
  EXPECT_EQ(s.Cells[12][10], "10");
  EXPECT_EQ(s.Cells[12][11], "");
  s.Cells[12][11] = "bleibt";
  schrankstreifen::PatchMarker(&s, "");  // no current device: column 12 stays
  EXPECT_EQ(s.Cells[12][11], "bleibt");

  EXPECT_EQ(schrankstreifen::Name("frm27_grd7_Schrank", 3), "frm27_grd7_Schrank03");
  EXPECT_EQ(schrankstreifen::Nummer("frm27_lbl7_Schrank42"), 42);
  EXPECT_EQ(schrankstreifen::Nummer("x"), 0);
  EXPECT_EQ(schrankstreifen::NachDoppelpunkt("3. Schrank: R 1 "), "R 1");
  EXPECT_EQ(schrankstreifen::NachDoppelpunkt("R1"), "R1");
}

TEST(Schrankstreifen, HalfUnitsRowHeightsFloorLineAndParallelScrolling) {
  const struct {
    const char* typ;
    const char* halb;
    int erwartet;
  } faelle[] = {{"Aktive_Komponenten_2HE", "0", 4},
                {"Aktive_Komponenten_1,5HE", "0", 3},
                {"Aktive_Komponenten_1.5HE", "0", 3},
                {"Aktive_Komponenten_Unten", "0", 1},
                {"Aktive_Komponenten_xHE", "0", 1},  // unreadable size: one half unit
                {"[leer]", "0", 1},
                {"Ports_24", "1", 1},
                {"Ports_24", "0", 2},
                {"Ports_24", "", 2}};
  for (const auto& f : faelle) EXPECT_EQ(schrankstreifen::Halbeinheiten(f.typ, f.halb), f.erwartet) << f.typ;

  // One full panel and two empty slots at 20 pixels: 30 + 40 + 20 + 20.
  TStringGrid g(nullptr);
  g.ColCount = 15;
  g.RowCount = 7;
  g.Cells[4][4] = " Ports_24";
  g.Cells[4][5] = " [leer]";
  g.Cells[4][6] = " [leer]";
  EXPECT_EQ(schrankstreifen::ZeilenHoehen(&g, 20), 110);
  EXPECT_EQ(g.RowHeights[4], 40);
  EXPECT_EQ(g.RowHeights[6], 20);
  EXPECT_EQ(schrankstreifen::Oben({110, 150}, true), (std::vector<int>{70, 30}));
  EXPECT_EQ(schrankstreifen::Oben({110, 150}, false), (std::vector<int>{30, 30}));

  TStringGrid a(nullptr), b(nullptr);
  a.ColCount = 15;
  a.RowCount = 40;
  b.ColCount = 15;
  b.RowCount = 8;
  for (TStringGrid* x : {&a, &b}) x->SetBounds(0, 0, 100, 100);
  int zwischen = 0;
  schrankstreifen::Parallel({&a, &b}, 9, 20, [&] { ++zwischen; });
  EXPECT_EQ(a.TopRow, 20);
  EXPECT_LE(b.TopRow, 7);  // clamped to its own last row
  EXPECT_EQ(zwischen, 2);

  int wert = 13;
  try {
    schrankstreifen::Solange<int> s(wert, 20);
    EXPECT_EQ(wert, 20);
    throw std::runtime_error("x");
  } catch (const std::exception&) {
  }
  EXPECT_EQ(wert, 13);
}

TEST(SchrankgruppeDaten, SingleRackViewZoomStepsAndOptimalSizes) {
  TStringGrid g(nullptr);
  g.ColCount = 15;
  g.RowCount = 8;
  g.SetBounds(0, 0, 700, 500);
  for (int c = 0; c < 15; ++c) g.ColWidths[c] = 40;
  g.ColWidths[9] = 0;
  for (int r = 0; r < 8; ++r) g.RowHeights[r] = 20;
  g.RowHeights[6] = 0;
  schrankgruppe::ZoomSchritt(&g, false);
  EXPECT_EQ(g.ColWidths[3], 48);
  EXPECT_EQ(g.ColWidths[6], 40);
  EXPECT_EQ(g.ColWidths[8], 40);
  EXPECT_EQ(g.ColWidths[9], 0);
  EXPECT_EQ(g.ColWidths[2], 40);
  EXPECT_EQ(g.RowHeights[4], 24);
  EXPECT_EQ(g.RowHeights[6], 0);
  EXPECT_EQ(g.RowHeights[3], 20);
  schrankgruppe::ZoomSchritt(&g, true);
  EXPECT_EQ(g.ColWidths[3], 38);  // 48 - 20 %
  // A column below 10 counts as 10 and ends the column pass.
  g.ColWidths[3] = 10;
  g.ColWidths[4] = 8;
  g.ColWidths[5] = 40;
  schrankgruppe::ZoomSchritt(&g, true);
  EXPECT_EQ(g.ColWidths[3], 8);
  EXPECT_EQ(g.ColWidths[4], 8);
  EXPECT_EQ(g.ColWidths[5], 40);

  schrankgruppe::ZoomBreite(&g);
  EXPECT_EQ(g.ColWidths[7], 455);
  EXPECT_EQ(g.ColWidths[11], 0);
  EXPECT_EQ(g.LeftCol, 4);

  // 42 height units in 500 pixels at 20: unit 460 / 88; 2 half units 10 pixels, 1 half unit 5.
  g.Tag = 42;
  g.Cells[1][4] = " 2";
  g.Cells[1][5] = " 1";
  g.Cells[1][7] = " x";
  schrankgruppe::ZoomHoehe(&g, 20);
  EXPECT_EQ(g.RowHeights[0], 20);
  EXPECT_EQ(g.RowHeights[4], 10);
  EXPECT_EQ(g.RowHeights[5], 5);
  EXPECT_EQ(g.RowHeights[7], 5);
}

// ---- The window against the tenant -------------------------------------------------------------

class Schrankgruppe : public racktest::RackDbTest {
 protected:
  void SetUp() override {
    RackDbTest::SetUp();
    Form27 = new TForm27(nullptr);
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FF0000|1||,";
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    Liste(s, {Gruppiert(racktest::FixtureRack("R42"), "Keller"), Gruppiert(schrank::NeuerSchrank("A-R1", 2), "keller"),
              Gruppiert(schrank::NeuerSchrank("O'Hara", 6), "Dach"), schrank::NeuerSchrank("Ohne", 4)});
    racktest::Einfuegen(anderer_.get(), Gruppiert(schrank::NeuerSchrank("O'Hara", 6), "Dach"));
    Liste(Form1->frm1_grd1_GListe, {Geraet({{1, "PC-1"}, {2, "PC (PC)"}, {8, "R42:P1:2"}, {9, "A-R1:X:1"}})});
    Form1->Geraete->frm1_lblGeraet->Caption = "PC-1";
  }
  void TearDown() override {
    H()->ClearModalDriver("TForm27");
    delete Form27;
    Form27 = nullptr;
    RackDbTest::TearDown();
  }
  static String Gruppiert(const String& satz, const String& gruppe) { return DateiPipe(2, 5, satz, gruppe); }
  void Oeffnen(int aufrufer, const std::function<void(TForm27*)>& innen) {
    bool lief = false;
    H()->SetModalDriver("TForm27", [&](TCustomForm* f) {
      auto* w = static_cast<TForm27*>(f);
      H()->AdvanceClock(250);
      innen(w);
      lief = true;
      if (w->Visible()) H()->Click(w->frm27_btnBeenden);
    });
    SchrankgruppenOeffnen(aufrufer);
    H()->ClearModalDriver("TForm27");
    EXPECT_TRUE(lief);
  }
  void Gruppe(TForm27* w, int index) {
    w->frm27_cb1_Gruppe->ItemIndex = index;
    w->frm27_cb1_GruppeClick(w->frm27_cb1_Gruppe);
  }
};

TEST_F(Schrankgruppe, SelectorGroupListAndCallerDisabledWhileOpen) {
  Oeffnen(1, [&](TForm27* w) {
    EXPECT_FALSE(Form1->Enabled());
    // "Keller" and "keller" are one group, in the spelling met first.
    EXPECT_EQ(w->frm27_cb1_Gruppe->Items->Count, 3);
    EXPECT_EQ(w->frm27_cb1_Gruppe->Items->Strings[0], "<alle Gruppen>");
    EXPECT_EQ(w->frm27_lbl1_10->Caption(), "Auswahl Schrankgruppe (2):");
    EXPECT_EQ(w->frm27_grd1_Liste->RowCount, 2);
    EXPECT_FALSE(w->frm27_btnAktuell->Enabled());
    EXPECT_EQ(w->frm27_cb1_Gruppe->Items->Strings[2], "Keller  >  R42  A-R1  ");
    Gruppe(w, 2);
    EXPECT_EQ(w->frm27_lbl1_11->Caption(), "Gruppenschränke (2):");
    EXPECT_EQ(DateiPipe(1, 1, w->frm27_grd1_Liste->Cells[0][1], ""), "A-R1");
    EXPECT_EQ(DateiPipe(1, 1, w->frm27_grd1_Liste->Cells[0][2], ""), "R42");
    EXPECT_TRUE(w->frm27_btnAktuell->Enabled());
    EXPECT_TRUE(w->frm27_btnAktuell->Default);
    EXPECT_EQ(w->Caption(), "Schrankgruppen    Aktuelle Gruppe: Keller");
    // Choosing a rack makes it the window's rack; the preview reads it from the database.
    bool ok = true;
    w->frm27_grd1_ListeSelectCell(w->frm27_grd1_Liste, 0, 1, ok);
    EXPECT_EQ(w->frm27_lblSchrank->Caption(), "A-R1");
    EXPECT_TRUE(w->frm27_cb5_Funktion->Enabled());
    EXPECT_EQ(String(w->frm27_grd2_Schrank->Hint), "|R42:P1:2,16711680,PC-1|A-R1:X:1,16711680,PC-1|");
    EXPECT_EQ(DateiPipe(1, 1, w->frm27_grd2_Schrank->Cells[1][0], ""), "A-R1");
  });
  EXPECT_TRUE(Form1->Enabled());
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("SchrankGr", "Breite", ""), "300");
  EXPECT_EQ(ini.ReadString("SchrankGr", "27_PlanStandort", ""), "1");
  EXPECT_EQ(ini.ReadString("SchrankGr", "KoordB", "-"), "-");  // the position option is off
}

TEST_F(Schrankgruppe, PreviewFromTheDatabaseQuotedNameAndCodes) {
  Oeffnen(14, [&](TForm27* w) {
    w->frm27_lblSchrank->Caption = "O'Hara";
    w->frm27_btn2_SchrVorschClick(nullptr);
    EXPECT_EQ(w->frm27_grd2_Schrank->Tag, 6);
    EXPECT_EQ(DateiPipe(1, 1, w->frm27_grd2_Schrank->Cells[1][0], ""), "O'Hara");
    EXPECT_TRUE(w->frm27_lbl_Tab2->Visible());
    // A name with "[" draws nothing and says nothing.
    w->frm27_lblSchrank->Caption = "[leer]";
    w->frm27_btn2_SchrVorschClick(nullptr);
    EXPECT_EQ(DateiPipe(1, 1, w->frm27_grd2_Schrank->Cells[1][0], ""), "O'Hara");
    // The report runs for a report item, not for a separator.
    w->frm27_lbl1_Daten->Caption = Form1->Schrankreiter->frm1_grdS5_SchrankListe->Cells[0][1];
    w->frm27_cb5_Funktion->ItemIndex = 2;
    w->frm27_btn5_FunktionClick(nullptr);
    EXPECT_EQ(w->frm27_rtf5_Anzeige->Lines->Count, 0);
    w->frm27_cb5_Funktion->ItemIndex = 3;
    w->frm27_btn5_FunktionClick(nullptr);
    EXPECT_GT(w->frm27_rtf5_Anzeige->Lines->Count, 3);
  });
}

TEST_F(Schrankgruppe, GroupViewBuildMarkerPointerAndClicks) {
  Form1->oPatchKabel = true;
  Form1->oMausInfo = true;
  Oeffnen(1, [&](TForm27* w) {
    Gruppe(w, 0);  // "<alle Gruppen>"
    ASSERT_EQ(w->frm27_grd1_Liste->RowCount, 4);
    w->frm27_tabReiter->ActivePage = w->frm27_tabLeer;
    w->frm27_tabReiterChange(nullptr);
    EXPECT_EQ(w->frm27_tabReiter->ActivePage(), w->frm27_tabRaum);
    ASSERT_EQ(w->frm27_tabRaum->Tag, 3);
    EXPECT_TRUE(w->frm27_btn7_Aktuell->Enabled());
    EXPECT_FALSE(w->frm27_btnAktuell->Enabled());
    EXPECT_TRUE(w->frm27_lbl_Tab6->Visible());
    TStringGrid* g3 = w->frm27_grdAnsicht[2];
    EXPECT_EQ(g3->Name, "frm27_grd7_Schrank03");
    EXPECT_EQ(g3->Left(), 603);
    EXPECT_EQ(w->frm27_lblAnsicht[2]->Caption(), "3. Schrank: R42");
    EXPECT_EQ(g3->Cells[1][1], "PC-1");
    EXPECT_NE(String(g3->Hint).find("R42:P1:2,16711680,PC-1|"), String::npos) << String(g3->Hint);
    // Opening the page again without a new group does not rebuild.
    TStringGrid* vorher = w->frm27_grdAnsicht[0];
    w->frm27_tabReiterChange(nullptr);
    EXPECT_EQ(w->frm27_grdAnsicht[0], vorher);

    // The hot spot of the patched port names the device once; its border is outside.
    H()->PaintControl(g3);
    int zeile = -1;
    for (int r = 4; r < g3->RowCount && zeile < 0; ++r)
      if (String(g3->Cells[14][r]).find(";PC-1|") != String::npos) zeile = r;
    ASSERT_GT(zeile, 0);
    const String e = "|" + StringReplace(DateiPipe(1, 1, g3->Cells[14][zeile], ""), ";", "|", rfReplaceAll) + "|";
    const int x1 = StrToInt(DateiPipe(1, 1, e, "")), y1 = StrToInt(DateiPipe(1, 2, e, "")),
              x2 = StrToInt(DateiPipe(1, 3, e, "")), y2 = StrToInt(DateiPipe(1, 4, e, ""));
    const TRect z = g3->CellRect(7, zeile);
    w->GridMouseMove(g3, TShiftState(), z.Left + x1, z.Top + (y1 + y2) / 2);
    EXPECT_FALSE(w->frm27_st1_GeraInfo->Visible());
    w->GridMouseMove(g3, TShiftState(), z.Left + (x1 + x2) / 2, z.Top + (y1 + y2) / 2);
    EXPECT_TRUE(w->frm27_st1_GeraInfo->Visible());
    EXPECT_EQ(w->frm27_st1_GeraInfo->Caption(), " PC-1 ");
    EXPECT_EQ(w->frm27_lbl7_Geraet->Hint, "PC-1");
    w->GridMouseMove(g3, TShiftState(), z.Left + (x1 + x2) / 2 + 0, z.Top + (y1 + y2) / 2);
    EXPECT_EQ(w->zGeraAkt, "PC-1");
    w->GridMouseMove(g3, TShiftState(), z.Left + x2, z.Top + (y1 + y2) / 2);
    EXPECT_FALSE(w->frm27_st1_GeraInfo->Visible());
    EXPECT_EQ(w->zGeraAkt, "");

    // Clicks: the drawing column of a header row names the rack; the caption marks view 2.
    H()->Answer(IDOK, "Schrankinformation:");
    const TRect kopf = g3->CellRect(7, 2);
    w->GridMouseDown(g3, mbLeft, TShiftState(), kopf.Left + 2, kopf.Top + 1);
    EXPECT_EQ(w->frm27_lbl7_Schrank->Caption(), "R42");
    w->LabelClick(w->frm27_lblAnsicht[1]);
    EXPECT_EQ(w->frm27_lbl7_Schrank->Tag, 2);
    EXPECT_EQ(w->frm27_btn7_Grid->Tag, 2);

    // Width trackbar: view 3 at 805, its caption at 827 with width 377.
    w->frm27_trb7_Breite->Position = 400;
    EXPECT_EQ(g3->Left(), 805);
    EXPECT_EQ(w->frm27_lblAnsicht[2]->Left(), 827);
    EXPECT_EQ(w->frm27_lblAnsicht[2]->Width(), 377);
    // Height trackbar: rows and heights by half units, all racks end on one floor line.
    w->frm27_trb7_Hoehe->Position = 10;
    const int unten = w->frm27_grdAnsicht[0]->Top() + w->frm27_grdAnsicht[0]->Height();
    for (TStringGrid* g : w->frm27_grdAnsicht) EXPECT_EQ(g->Top() + g->Height(), unten);

    // Parallel scrolling: every view follows view 3, clamped to its own rows.
    g3->TopRow = 20;
    for (TStringGrid* g : w->frm27_grdAnsicht) EXPECT_EQ(g->TopRow, std::min(20, g->RowCount - 1)) << String(g->Name);
    EXPECT_TRUE(w->e_.oGrParallel);
  });
  EXPECT_EQ(Form27->frm27_tabRaum->Tag, 0);
  EXPECT_TRUE(Form27->frm27_grdAnsicht.empty());
}

TEST_F(Schrankgruppe, GroupViewPicturesNeedAMarkedRackWithinTheViews) {
  Oeffnen(14, [&](TForm27* w) {
    EXPECT_EQ(w->frm27_cb1_Gruppe->ItemIndex, -1);
    H()->Answer(IDOK, "Bitte wählen Sie erst eine Schrankansicht aus.");
    w->GruppeExtern(1);
    w->frm27_lbl7_Schrank->Caption = "R42";
    w->frm27_btn7_Grid->Tag = 5;
    H()->Answer(IDOK, "Schrankindex konnte nicht ermittelt werden!?\r\rIndex iTag: 5\r\rAnzahl Schränke i2: 0");
    w->GruppeExtern(1);
  });
}

TEST_F(Schrankgruppe, GroupViewShowsNinetyNineRacksAtMost) {
  std::vector<String> saetze;
  for (int i = 1; i <= 101; ++i)
    saetze.push_back(Gruppiert(schrank::NeuerSchrank("G" + IntToStr(1000 + i), 2), "Viele"));
  Liste(Form1->Schrankreiter->frm1_grdS5_SchrankListe, saetze);
  Oeffnen(1, [&](TForm27* w) {
    Gruppe(w, 1);
    ASSERT_EQ(w->frm27_lbl1_11->Caption(), "Gruppenschränke (101):");
    H()->Answer(IDOK, schrankgruppe::kZuViele);
    w->frm27_btnAktuellClick(nullptr);
    EXPECT_TRUE(H()->ScriptDone());
    ASSERT_EQ(w->Ansichten(), 99);
    EXPECT_EQ(w->frm27_grdAnsicht.back()->Name, "frm27_grd7_Schrank99");
    EXPECT_EQ(w->frm27_lblAnsicht.back()->Caption(), "99. Schrank: G1099");
    EXPECT_TRUE(w->frm27_btn7_Aktuell->Enabled());  // enabled again after a build
  });
  // The racks are only in the list: the view of the first one finds no rack row.
  EXPECT_TRUE(H()->Boxes.Read("Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>G1001"));
}

TEST_F(Schrankgruppe, PreviewTakesTheReadsFailureCodesAsNoRack) {
  Oeffnen(1, [&](TForm27* w) {
    w->frm27_lblSchrank->Caption = "R42";
    w->frm27_btn2_SchrVorschClick(nullptr);
    ASSERT_EQ(DateiPipe(1, 1, w->frm27_grd2_Schrank->Cells[1][0], ""), "R42");
    // Not in the table, the table gone (sql_error): the rack is not found and the view keeps what it
    // showed.
    H()->Answer(IDOK, "Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>Fehlt");
    w->frm27_lblSchrank->Caption = "Fehlt";
    w->frm27_btn2_SchrVorschClick(nullptr);
    EXPECT_TRUE(H()->ScriptDone());
    Exec("RENAME TABLE schraenke TO schraenke_weg");
    w->frm27_lblSchrank->Caption = "R42";
    H()->Answer(IDOK, "Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>R42");
    w->frm27_btn2_SchrVorschClick(nullptr);
    EXPECT_TRUE(H()->ScriptDone());
    Exec("RENAME TABLE schraenke_weg TO schraenke");
    EXPECT_EQ(DateiPipe(1, 1, w->frm27_grd2_Schrank->Cells[1][0], ""), "R42");
  });
}

TEST_F(Schrankgruppe, PlanZoomStaysBetweenTenAndFiveHundred) {
  racktest::BilderAnlegen(anderer_.get(), dir, dir / "grafik");
  Oeffnen(1, [&](TForm27* w) {
    for (int seite : {0, 1}) {
      TForm27::Plan& p = w->plan_[seite];
      p.Datei->Caption = seite == 0 ? "lage.bmp" : "etage2.jpeg  (41/13)";
      // Zoom plus (4) and minus (5) step by 10 from the box's factor ("-" counts 100), kept in 10..500.
      const struct {
        const char* box;
        int art;
        const char* danach;
      } faelle[] = {{"490", 4, "500"}, {"500", 4, "500"}, {"20", 5, "10"},
                    {"10", 5, "10"},   {"-", 4, "110"},   {"75", 5, "65"}};
      for (const auto& f : faelle) {
        p.Faktor->Text = f.box;
        w->PlanZoom(seite, f.art);
        EXPECT_EQ(p.Faktor->Text(), f.danach) << seite << ": " << f.box << " " << f.art;
      }
    }
  });
}

}  // namespace
