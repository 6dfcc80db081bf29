// The rack group window on screen (Qt backend, no database): a group of three racks with a device
// patched across two panels of the first and with its socket in the second, the group view with
// coloured ports and the marked patch path, the single rack view, the commands, Escape and the
// close box. Screenshots go to <build>/screens/.
#include <QTest>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/objects/schrankprogramm.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schrankgruppe/schrankgruppe.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

using namespace velorin6;

namespace {

String GeraetSatz27(int n, std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|" + String(n, '|');
  for (const auto& [k, v] : felder) rec = DateiPipe(2, k, rec, v);
  return rec;
}

String Rack(const String& name, int he) {
  String s = schrank::NeuerSchrank(name, he);
  s = DateiPipe(2, 3, s, "Keller");
  s = DateiPipe(2, 5, s, "Technik");
  s = schrank::EintragSetzen(s, 1, "|001|" + IntToStr(he) + "|0|Ports_24|A|||||16777215|");
  s = schrank::EintragSetzen(s, 3, "|003|" + IntToStr(he - 1) + "|0|Patchpanel_24|B|||||16777215|");
  s = schrank::EintragSetzen(s, 7, "|007|" + IntToStr(he - 3) + "|0|Aktive_Komponenten_1HE|SW1|||||||");
  return s;
}

class SchrankgruppeOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("schrankgruppe_screen");
    std::ofstream(dir_ / "kunde.ini", std::ios::binary) << "[SchrankGr]\r\nBreite=300\r\nPanelHöhe=12\r\n";
    FormAnlegen(Form27);
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FF9900|1||,|Drucker (PR)|0x000000FF|2||,";
    Form1->oPatchKabel = true;
    Form1->oMausInfo = true;
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->RowCount = 3;
    g->Cells[0][1] = GeraetSatz27(61, {{1, "PC-1"}, {2, "PC (PC)"}, {8, "R1:A:5,R1:B:5"}, {9, "R2:A:3"}});
    g->Cells[0][2] = GeraetSatz27(61, {{1, "Drucker-2"}, {2, "Drucker (PR)"}, {9, "R3:B:7"}});
    Form1->Geraete->frm1_lblGeraet->Caption = "PC-1";
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    s->RowCount = 4;
    s->Cells[0][1] = Rack("R1", 12);
    s->Cells[0][2] = Rack("R2", 12);
    s->Cells[0][3] = Rack("R3", 8);
    SchrankOeffnerEintragen();  // the rack windows' grids take the program's titles and widths
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
  void Oeffnen() {
    Form27->Tag = 1;
    Form27->Show();
    Settle();
    Form27->frm27_tmrStartTimer(nullptr);
    Settle();
  }
};

TEST_F(SchrankgruppeOnScreen, GroupViewSingleRackCommandsAndClosing) {
  Oeffnen();
  TForm27* w = Form27;
  ASSERT_EQ(w->frm27_cb1_Gruppe->Items->Count, 2);
  w->frm27_chk2_Vorschau->Checked = false;  // no database: the preview would only say so
  w->frm27_cb1_Gruppe->ItemIndex = 1;
  w->frm27_cb1_GruppeClick(nullptr);
  Settle();
  EXPECT_EQ(w->frm27_lbl1_11->Caption(), "Gruppenschränke (3):");
  Shot(w, "schrankgruppe_gruppen");

  // The group view: three racks, PC-1's ports coloured, its patch path marked in R1.
  w->frm27_tabReiter->ActivePage = w->frm27_tabRaum;
  w->frm27_tabReiterChange(nullptr);
  Settle();
  ASSERT_EQ(w->frm27_tabRaum->Tag, 3);
  TStringGrid* r1 = w->frm27_grdAnsicht[0];
  int patch = 0;
  for (int r = 3; r < r1->RowCount; ++r) patch += r1->Cells[12][r] == "PATCH";
  EXPECT_GT(patch, 0);
  const QImage gruppe = Shot(w, "schrankgruppe_ansicht_gruppe");
  ASSERT_FALSE(gruppe.isNull());
  EXPECT_NE(String(r1->Cells[14][4]), "|");  // the used port's hot spot was drawn

  // The pointer over PC-1's port in R1 names it.
  const String e = "|" + StringReplace(DateiPipe(1, 1, r1->Cells[14][4], ""), ";", "|", rfReplaceAll) + "|";
  const int x1 = StrToIntDef(DateiPipe(1, 1, e, ""), 0), y1 = StrToIntDef(DateiPipe(1, 2, e, ""), 0),
            x2 = StrToIntDef(DateiPipe(1, 3, e, ""), 0), y2 = StrToIntDef(DateiPipe(1, 4, e, ""), 0);
  const TRect z = r1->CellRect(7, 4);
  EXPECT_TRUE(vcl::input::MouseMove(r1, TShiftState(), z.Left + (x1 + x2) / 2, z.Top + (y1 + y2) / 2));
  Settle();
  EXPECT_TRUE(w->frm27_st1_GeraInfo->Visible());
  Shot(w, "schrankgruppe_ansicht_gruppe_zeiger");
  EXPECT_TRUE(vcl::input::Click(w->frm27_img7_Optionen));
  Settle();
  EXPECT_TRUE(w->frm27_chk7_SchrankOpts->Visible());
  Shot(w, "schrankgruppe_optionen");
  EXPECT_TRUE(vcl::input::Click(w->frm27_img7_Optionen));
  EXPECT_TRUE(vcl::input::Click(w->frm27_btn7_Aktuell));
  Settle();
  EXPECT_EQ(w->frm27_tabRaum->Tag, 3);
  EXPECT_TRUE(vcl::input::Click(w->frm27_lblAnsicht[1]));
  EXPECT_EQ(w->frm27_lbl7_Schrank->Caption(), "R2");

  // The single rack view of R1.
  w->frm27_tabReiter->ActivePage = w->frm27_tabAnsicht;
  w->frm27_lblSchrank->Caption = "R1";
  w->frm27_btn2_GeraeteClick(nullptr);
  {
    const int alt = Form1->iHEHoehe;
    Form1->iHEHoehe = 16;
    SchrankZeichnen(1, Form1->Schrankreiter->frm1_grdS5_SchrankListe->Cells[0][1], w->frm27_grd2_Schrank);
    Form1->iHEHoehe = alt;
  }
  EXPECT_TRUE(vcl::input::Click(w->frm27_img2_ZoomP));
  Settle();
  Shot(w, "schrankgruppe_ansicht");

  EXPECT_TRUE(vcl::input::PressKey(w->frm27_btn2_SchrVorsch, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(Form1->Enabled());
  EXPECT_EQ(w->frm27_tabRaum->Tag, 0);
  Oeffnen();
  EXPECT_TRUE(vcl::input::CloseBox(w));
  Settle();
  EXPECT_FALSE(w->Visible());
}

}  // namespace
