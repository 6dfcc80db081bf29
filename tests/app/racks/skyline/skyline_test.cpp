// The device skyline TForm22: its data rules (settings and bounds, the path of a record, the hop
// through a device port, the patch rows with the racks met, the patch count, the patch list's cell
// texts and the status markers), and the window on the headless backend against a tenant of the
// private test server: devices patched across three racks, one through a device port read from the
// database, the port lists, patch markers and panel grids, the 99-panel limit, the start checks,
// the pointer over the hot spots, parallel scrolling, the floor line and the closing.
#include "app/racks/racks_fixture.h"

#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/objects/schrankzustand.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankstreifen.h"
#include "app/racks/skyline/skyline.h"
#include "app/racks/skyline/skylinedaten.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

using namespace velorin6;

namespace {

using racktest::Geraet;
using racktest::Liste;

// The rows of a path as "nr:rack/panel/port#number+" (+ for a rack's first appearance).
std::vector<String> Zeilen(const String& pfad) {
  std::vector<String> out;
  for (const skyline::Zeile& z : skyline::Zeilen(pfad).Zeilen)
    out.push_back(IntToStr(z.Nr) + ":" + z.Schrank + "/" + z.Panel + "/" + z.Port + "#" + IntToStr(z.Schranknummer) +
                  (z.Neu ? "+" : ""));
  return out;
}

// ---- Data rules --------------------------------------------------------------------------------

TEST(SkylineDaten, PathsRowsAndCounts) {
  // The path: socket first, then the patches, each "," a separator.
  EXPECT_EQ(skyline::Pfad(Geraet({{8, " S2:P4:7,S1:P2:3 "}, {9, "S1:P1:1"}})), "|S1:P1:1|S2:P4:7|S1:P2:3|");
  EXPECT_EQ(skyline::Pfad(Geraet({})), "|||");

  String viele = "|";
  for (int i = 1; i <= 30; ++i) viele += "R" + IntToStr(i) + ":P:1|";
  // clang-format off
  const struct {
    const char* fall;
    String pfad;
    std::vector<String> zeilen;
    int letzte;
  } faelle[] = {
      {"socket and two patches over two racks", "|S1:P1:1|S2:P4:7|S1:P2:3|",
       {"1:S1/P1/1#1+", "2:S2/P4/7#2+", "3:S1/P2/3#1"}, 3},
      {"no socket: row 1 stays the socket's", "||A:1:1|", {"2:A/1/1#1+"}, 2},
      {"a socket without rack takes no row", "|:P1:1|A:1:1|", {"1:A/1/1#1+"}, 1},
      {"racks differing in case are two", "|r1:a:1|R1:a:2|", {"1:r1/a/1#1+", "2:R1/a/2#2+"}, 2},
      {"a device port not followed is a rack", "|[Geräteport]:PC7:3|", {"1:[Geräteport]/PC7/3#1+"}, 1},
      {"blanks around the parts", "| S1 : P1 : 1 |", {"1:S1/P1/1#1+"}, 1},
  };
  // clang-format on
  for (const auto& f : faelle) {
    EXPECT_EQ(Zeilen(f.pfad), f.zeilen) << f.fall;
    EXPECT_EQ(skyline::Zeilen(f.pfad).Letzte, f.letzte) << f.fall;
  }
  // 30 entries: 26 to 30 are left out; 25 racks.
  const skyline::Aufbau a = skyline::Zeilen(viele);
  EXPECT_EQ(a.Schraenke, 25);
  EXPECT_EQ(a.Zeilen.back().Schrank, "R25");

  // The count: the last row taken, less one while row 1 still holds no rack.
  EXPECT_EQ(skyline::Patchanzahl(3, "|Dose|S1|P1|1|||"), 3);
  EXPECT_EQ(skyline::Patchanzahl(2, "|Dose||||||"), 1);
  EXPECT_EQ(skyline::ZeilenSatz(1), "|Dose||||||");
  EXPECT_EQ(skyline::ZeilenSatz(25), "|24. Patch||||||");

  // The hop through a device port: the path from the marker on, the other device's name.
  String pfad = "|S1:P1:1|[Geräteport]:PC7:3|S9:X:1|";
  EXPECT_EQ(skyline::Geraeteport(pfad), "PC7");
  EXPECT_EQ(pfad, "|[Geräteport]|PC7|3|S9|X|1|");
  pfad = "|S1:P1:1|";
  EXPECT_EQ(skyline::Geraeteport(pfad), "");
  EXPECT_EQ(pfad, "|S1:P1:1|");
  pfad = "|[Geräteport]::3|";
  EXPECT_EQ(skyline::Geraeteport(pfad), "");
  EXPECT_EQ(skyline::OhneZusatz("PC-1  (über Gerät: PC7)"), "PC-1");
  EXPECT_EQ(skyline::OhneZusatz(" PC-1 "), "PC-1");
}

TEST(SkylineDaten, SettingsBoundsCellTextsAndStatusMarkers) {
  skyline::Einstellungen e;
  EXPECT_EQ(skyline::Fenster(e, 1920, 1080), TRect(10, 10, 860, 510));
  e.KoordX = 5000;
  e.KoordY = 0;
  e.KoordB = 300;
  e.KoordH = 900;
  EXPECT_EQ(skyline::Fenster(e, 1920, 1080), TRect(1, 1, 851, 901));

  const String orte = "|R1|Keller Raum 2|x|R2||";
  const struct {
    int spalte;
    const char* text;
    const char* haupt;
    const char* zusatz;
  } zellen[] = {
      {1, "R1 (Halle)", "R1  ", "(Halle)"},  // an addition in parentheses
      {1, "R1", "R1  ", "Keller Raum 2"},    // else the rack's location
      {1, "R9", "R9  ", ""},                 // not in the rack list: no addition
      {1, "", "", ""},
      {2, "P1 (oben)", "P1  ", "(oben)"},
      {2, "P1", "P1", ""},
      {3, "5 (x)", "5 (x)", ""},
  };
  for (const auto& z : zellen) {
    const skyline::Zelltext t = skyline::Patchzelle(z.spalte, z.text, orte);
    EXPECT_EQ(t.Text, z.haupt) << z.text;
    EXPECT_EQ(t.Zusatz, z.zusatz) << z.text;
  }

  // clang-format off
  const struct {
    const char* text;
    const char* zeigt;
    TColor grund, schrift;
  } status[] = {
      {"! Fehler", " Fehler", clRed, clWhite},  {" * Hinweis ", " Hinweis", clLime, clBlack},
      {"# Achtung", " Achtung", clYellow, clBlack}, {"Normal", " Normal", clWhite, clNavy},
      {"!ohne Blank", " !ohne Blank", clWhite, clNavy},
  };
  // clang-format on
  for (const auto& s : status) {
    const skyline::Status st = skyline::Statustext(s.text);
    EXPECT_EQ(st.Text, s.zeigt) << s.text;
    EXPECT_EQ(st.Grund, s.grund) << s.text;
    EXPECT_EQ(st.Schrift, s.schrift) << s.text;
  }
}

// ---- The window against the tenant -------------------------------------------------------------

// A rack of 42 height units with `panels` panels of two half units each ("P1", "P2", ...).
String PanelSchrank(const String& name, int panels) {
  String s = schrank::NeuerSchrank(name, 42);
  s = DateiPipe(2, 3, s, "Keller");
  for (int i = 1; i <= panels; ++i)
    s = schrank::EintragSetzen(
        s, 2 * i - 1,
        "|" + Format("%3.3d", 2 * i - 1) + "|" + IntToStr(43 - i) + "|0|Ports_24|P" + IntToStr(i) + "|||||16777215|");
  return s;
}

class Skyline : public racktest::RackDbTest {
 protected:
  void SetUp() override {
    RackDbTest::SetUp();
    Form22 = new TForm22(nullptr);
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FF0000|1||,";
    Liste(Form1->Schrankreiter->frm1_grdS5_SchrankListe,
          {PanelSchrank("S1", 3), PanelSchrank("S2", 3), PanelSchrank("S3", 2), racktest::FixtureRack("R42")});
    Exec("DROP TABLE IF EXISTS `geraete`");
    for (const String& s : racktest::Schema({"geraete"})) Exec(s);
    Exec(
        "INSERT INTO geraete (`01_Name`, `02_Typ`, `08_PATCHES`, `09_Dose`) VALUES "
        "('PC7', 'PC (PC)', 'S2:P2:4,S3:P1:1', 'S1:P3:9')");
  }
  void TearDown() override {
    H()->ClearModalDriver("TForm22");
    delete Form22;
    Form22 = nullptr;
    RackDbTest::TearDown();
  }
  // The device list with the current device in row 1.
  void Geraete(const std::vector<String>& saetze) {
    Liste(Form1->frm1_grd1_GListe, saetze);
    Form1->frm1_grd1_GListe->Row = 1;
    Form1->Geraete->frm1_lblGeraet->Caption = DateiPipe(1, 1, saetze[0], "!!");
    Form1->Geraete->frm1_grdGeraet->Cells[1][0] = saetze[0];
  }
  void Oeffnen(const std::function<void(TForm22*)>& innen) {
    bool lief = false;
    H()->SetModalDriver("TForm22", [&](TCustomForm* f) {
      auto* w = static_cast<TForm22*>(f);
      H()->AdvanceClock(250);
      innen(w);
      lief = true;
      if (w->Visible()) H()->Click(w->frm22_btnBeenden);
    });
    Form22->Tag = 0;
    Form22->ShowModal();
    H()->ClearModalDriver("TForm22");
    EXPECT_TRUE(lief);
  }
  static String Zeile(TForm22* w, int r) { return w->frm22_grd3_Patch->Cells[0][r]; }
};

TEST_F(Skyline, BuildRacksPatchRowsPortListsMarkersAndPanels) {
  Form1->oPatchKabel = true;
  Geraete({Geraet({{1, "PC-1"}, {2, "PC (PC)"}, {8, "S2:P1:7,S1:P2:3"}, {9, "S1:P1:1"}}),
           Geraet({{1, "PC-10"}, {2, "PC (PC)"}, {9, "S3:P2:2"}}), Geraet({{1, "Fremd"}, {8, "R42:P1:1"}})});
  Oeffnen([&](TForm22* w) {
    EXPECT_FALSE(Form1->Enabled());
    ASSERT_EQ(w->Schraenke(), 2);
    EXPECT_EQ(w->frm22_tabSchrank->Caption(), "Schränke (2)");
    EXPECT_EQ(w->frm22_tabDose->Caption(), "Dose + Patches (3)");
    EXPECT_EQ(w->frm22_lbl3_Info->Caption(), "Patchangaben (3):");
    EXPECT_EQ(Zeile(w, 1), "|Dose|S1|P1|1|||");
    EXPECT_EQ(Zeile(w, 2), "|1. Patch|S2|P1|7|||");
    EXPECT_EQ(Zeile(w, 3), "|2. Patch|S1|P2|3|||");
    EXPECT_EQ(Zeile(w, 4), "|3. Patch||||||");
    EXPECT_FALSE(w->frm22_btnAktuell->Enabled());  // one build per showing
    EXPECT_FALSE(w->frm22_lbl3_Geraet->Visible());
    TStringGrid* s1 = w->grdSchrank[0];
    EXPECT_EQ(s1->Name, "frm22_grd1_Schrank01");
    EXPECT_EQ(w->lblSchrTitel[1]->Caption(), "2. Schrank: S2");
    EXPECT_EQ(w->grdSchrank[1]->Left(), 305);
    EXPECT_EQ(s1->Cells[1][1], "PC-1");
    EXPECT_EQ(String(s1->Hint), "|S2:P1:7,16711680,PC-1|S1:P2:3,16711680,PC-1|S1:P1:1,16711680,PC-1|");
    // The patch marker: PC-1 on P1 and P2 of S1 (substring: PC-10 would count as well).
    int patch = 0, nummer = 0;
    for (int r = 3; r < s1->RowCount; ++r) {
      patch += s1->Cells[12][r] == "PATCH";
      nummer += StrToIntDef(String(s1->Cells[12][r]), 0) > 0;
    }
    EXPECT_GT(patch, 0);
    EXPECT_EQ(nummer, 1);
    // A panel grid per rack row with devices: P1, P2 of S1 and P1 of S2.
    ASSERT_EQ(w->Panels(), 3);
    EXPECT_EQ(w->frm22_tabPanel->Caption(), "Panels (3)");
    EXPECT_EQ(w->grdPanel[2]->Name, "frm22_grd2_Panel03");
    EXPECT_EQ(w->grdPanel[2]->Top(), 410);
    EXPECT_NE(String(w->grdPanel[0]->Cells[8][4]).find("PC-1"), String::npos);
    // A panel grid's caption names its rack; the panel zoom reads the marked grid.
    w->frm22_tabReiter->ActivePage = w->frm22_tabPanel;
    w->GridMouseDownK(w->grdPanel[2], mbLeft, TShiftState(), 1, 1);
    EXPECT_EQ(w->frm22_lbl2_Panel->Tag, 3);
    EXPECT_EQ(w->frm22_lbl2_Panel->Caption(), "2. Schrank: S2");
    // The rack functions and pictures need a marked rack.
    H()->Answer(IDOK, "Sie haben noch keinen Schrank markiert.");
    w->frm22_imgSchrankInfoClick(nullptr);
    H()->Answer(IDOK, "Bitte wählen Sie erst eine Schrankansicht aus.");
    w->BildExtern(1);
    w->SchrFunkClick(w->btnSchrFunk[1]);
    EXPECT_EQ(w->frm22_lblSchrank->Caption(), "S2");
    EXPECT_EQ(w->frm22_lblSchrank->Tag, 2);
  });
  EXPECT_TRUE(Form1->Enabled());
  EXPECT_EQ(Form22->Schraenke(), 0);
  EXPECT_EQ(Form22->Panels(), 0);
  EXPECT_TRUE(Form22->grdSchrank.empty());
  EXPECT_EQ(Form22->frm22_lblSchrank->Caption(), "");
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("Skyline", "PanelHöhe", ""), "20");
  EXPECT_EQ(ini.ReadString("Skyline", "KoordB", "-"), "-");  // the position option is off
}

TEST_F(Skyline, DevicePortReadFromTheDatabaseAndItsFallback) {
  Geraete({Geraet({{1, "PC-1"}, {2, "PC (PC)"}, {8, "S1:P1:5"}, {9, "[Geräteport]:PC7:3"}})});
  Oeffnen([&](TForm22* w) {
    EXPECT_EQ(w->frm22_lblGeraet->Caption(), "PC-1  (über Gerät: PC7)");
    EXPECT_TRUE(w->frm22_lbl3_Geraet->Visible());
    EXPECT_EQ(w->frm22_lbl3_Geraet->Caption(), "           Dose/Patches sind eingetragen im Gerät: PC7");
    // PC7's socket and patches; none of PC-1's own entries.
    EXPECT_EQ(Zeile(w, 1), "|Dose|S1|P3|9|||");
    EXPECT_EQ(Zeile(w, 2), "|1. Patch|S2|P2|4|||");
    EXPECT_EQ(Zeile(w, 3), "|2. Patch|S3|P1|1|||");
    ASSERT_EQ(w->Schraenke(), 3);
    EXPECT_EQ(w->grdSchrank[2]->Cells[1][1], "PC7");
  });
  // PC7 not in the database: the device's own entries, its device port as a rack.
  Exec("DELETE FROM geraete");
  H()->Answer(IDOK, "Name: [Geräteport]");  // the device port has no rack row of its own
  Oeffnen([&](TForm22* w) {
    EXPECT_EQ(w->frm22_lblGeraet->Caption(), "PC-1  (über Gerät: PC7)");
    EXPECT_EQ(Zeile(w, 1), "|Dose|[Geräteport]|PC7|3|||");
    EXPECT_EQ(Zeile(w, 2), "|1. Patch|S1|P1|5|||");
    EXPECT_EQ(w->Schraenke(), 2);
  });
}

TEST_F(Skyline, StartChecksAndManualStart) {
  // No current row: the list is shown and nothing is built.
  Liste(Form1->frm1_grd1_GListe, {});
  Form1->Geraete->frm1_lblGeraet->Caption = "PC-1";
  H()->Answer(IDOK, "Markieren Sie erst auf dem Hauptbildschirm im Reiter 'Liste' einen Eintrag.");
  Oeffnen([&](TForm22* w) { EXPECT_EQ(w->Schraenke(), 0); });
  // Neither socket nor patches.
  Geraete({Geraet({{1, "PC-2"}})});
  H()->Answer(IDOK,
              "Das aktuelle Gerät  >PC-2<  hat weder Patches- noch Dosenangaben.\r\rFunktion 'Geräteskyline' "
              "daher nicht möglich.");
  Oeffnen([&](TForm22* w) {
    EXPECT_EQ(w->Schraenke(), 0);
    EXPECT_TRUE(w->frm22_btnAktuell->Enabled());
  });
  // An empty device label: the button stays off, the start check still builds.
  Geraete({Geraet({{1, "PC-4"}, {9, "S2:P1:1"}})});
  Form1->Geraete->frm1_lblGeraet->Caption = "";
  Oeffnen([&](TForm22* w) {
    EXPECT_FALSE(w->frm22_btnAktuell->Enabled());
    EXPECT_EQ(w->Schraenke(), 1);
  });
  // Start off: the rows are labelled, nothing built until the button; patches only pass the check.
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteBool("Skyline", "StartAuto", false);
    ini.WriteInteger("Skyline", "KoordX", 5000);
    ini.WriteInteger("Skyline", "KoordB", 300);
  }
  Form1->oKoordinaten = false;
  Geraete({Geraet({{1, "PC-3"}, {8, "S3:P1:1"}})});
  Oeffnen([&](TForm22* w) {
    EXPECT_EQ(w->Left(), 1);
    EXPECT_EQ(w->ClientWidth(), 850);  // a stored width below the least client width gives that
    EXPECT_FALSE(w->frm22_chkAuto->Checked());
    EXPECT_EQ(w->Schraenke(), 0);
    EXPECT_EQ(Zeile(w, 1), "|Dose||||||");
    EXPECT_EQ(Zeile(w, 25), "|24. Patch||||||");
    H()->Click(w->frm22_btnAktuell);
    EXPECT_EQ(w->Schraenke(), 1);
    EXPECT_EQ(Zeile(w, 2), "|1. Patch|S3|P1|1|||");
    EXPECT_EQ(w->frm22_tabDose->Caption(), "Dose + Patches (1)");
  });
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("Skyline", "KoordX", ""), "5000");  // kept while the position option is off
  EXPECT_EQ(ini.ReadString("Skyline", "StartAuto", ""), "0");
}

TEST_F(Skyline, NinetyNinePanelsAtMost) {
  // Three racks of 40 panels, every panel with a device: 120 panel rows, 99 grids and one message.
  Liste(Form1->Schrankreiter->frm1_grdS5_SchrankListe,
        {PanelSchrank("S1", 40), PanelSchrank("S2", 40), PanelSchrank("S3", 40)});
  std::vector<String> geraete = {Geraet({{1, "PC-1"}, {8, "S2:P1:1,S3:P1:1"}, {9, "S1:P1:1"}})};
  for (int s = 1; s <= 3; ++s)
    for (int d = 0; d < 2; ++d) {
      String patches;
      for (int p = 1 + 20 * d; p <= 20 + 20 * d; ++p)
        patches += (patches.empty() ? "" : ",") + ("S" + IntToStr(s) + ":P" + IntToStr(p) + ":2");
      geraete.push_back(Geraet({{1, "D" + IntToStr(s) + IntToStr(d)}, {8, patches}}));
    }
  Geraete(geraete);
  H()->Answer(IDOK, skyline::kZuVielePanels);
  Oeffnen([&](TForm22* w) {
    EXPECT_EQ(w->Schraenke(), 3);
    EXPECT_EQ(w->Panels(), 99);
    EXPECT_EQ(w->grdPanel.back()->Name, "frm22_grd2_Panel99");
  });
}

TEST_F(Skyline, PointerScrollingTrackbarsAndFloorLine) {
  Form1->oMausInfo = true;
  Geraete({Geraet({{1, "PC-1"}, {2, "PC (PC)"}, {8, "R42:P1:2"}, {9, "S1:P1:1"}})});
  Oeffnen([&](TForm22* w) {
    ASSERT_EQ(w->Schraenke(), 2);
    TStringGrid* g = w->grdSchrank[1];
    H()->PaintControl(g);
    int zeile = -1;
    for (int r = 4; r < g->RowCount && zeile < 0; ++r)
      if (String(g->Cells[14][r]).find(";PC-1|") != String::npos) zeile = r;
    ASSERT_GT(zeile, 0);
    const String e = "|" + StringReplace(DateiPipe(1, 1, g->Cells[14][zeile], ""), ";", "|", rfReplaceAll) + "|";
    const int x1 = StrToInt(DateiPipe(1, 1, e, "")), y1 = StrToInt(DateiPipe(1, 2, e, "")),
              x2 = StrToInt(DateiPipe(1, 3, e, "")), y2 = StrToInt(DateiPipe(1, 4, e, ""));
    const TRect z = g->CellRect(7, zeile);
    const int my = z.Top + (y1 + y2) / 2;
    w->GridMouseMove(g, TShiftState(), z.Left + x1, my);  // the border is outside
    EXPECT_FALSE(w->frm22_st1_GeraInfo->Visible());
    w->GridMouseMove(g, TShiftState(), z.Left + (x1 + x2) / 2, my);
    EXPECT_TRUE(w->frm22_st1_GeraInfo->Visible());
    EXPECT_EQ(w->frm22_st1_GeraInfo->Caption(), " PC-1 ");
    EXPECT_EQ(w->frm22_st1_GeraInfo->Left(), x1 + z.Left + g->Left());
    w->frm22_st1_GeraInfo->Left = 0;
    w->GridMouseMove(g, TShiftState(), z.Left + (x1 + x2) / 2 + 1, my);  // the same device: shown once
    EXPECT_EQ(w->frm22_st1_GeraInfo->Left(), 0);
    w->GridMouseMove(g, TShiftState(), z.Left + x2, my);
    EXPECT_FALSE(w->frm22_st1_GeraInfo->Visible());
    EXPECT_EQ(w->zGeraAkt, "");

    // Height trackbar: the racks end on one floor line; off, all stand at 30.
    w->frm22_trb1_Hoehe->Position = 10;
    const int unten = w->grdSchrank[0]->Top() + w->grdSchrank[0]->Height();
    for (TStringGrid* s : w->grdSchrank) EXPECT_EQ(s->Top() + s->Height(), unten);
    w->frm22_chk1_SchrankOpts->Checked[8] = false;
    w->frm22_chk1_SchrankOptsClickCheck(nullptr);
    for (TStringGrid* s : w->grdSchrank) EXPECT_EQ(s->Top(), 30);
    // Width trackbar: rack 2 at 5 + 400, its title at 427 with width 377.
    w->frm22_trb1_Breite->Position = 400;
    EXPECT_EQ(g->Left(), 405);
    EXPECT_EQ(w->lblSchrTitel[1]->Left(), 427);
    EXPECT_EQ(w->lblSchrTitel[1]->Width(), 377);
    EXPECT_EQ(g->ColWidths[7], 400);
    // Parallel scrolling: the other rack follows, clamped to its own rows.
    g->TopRow = 30;
    EXPECT_EQ(w->grdSchrank[0]->TopRow, std::min(30, w->grdSchrank[0]->RowCount - 1));
    EXPECT_TRUE(w->e_.oParallel1);
  });
}

}  // namespace
