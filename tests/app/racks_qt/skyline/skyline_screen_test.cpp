// The device skyline and the building structures on screen (Qt backend, no database). The skyline
// of a device whose socket and patches pass three racks, another device on the same panels: the
// rack page with coloured ports and the marked patch path, the panel page, the patch list, the
// commands, Escape and the close box. The building tree of two buildings, expanded. Screenshots go
// to <build>/screens/.
#include <QTest>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/racks/gebaeude/gebaeude.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/skyline/skyline.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "support/app_screen_fixture.h"

using namespace velorin6;

namespace {

// Starts from 62 pipes, which enclose 61 empty fields, so a field number up to 61 already has its
// place. DateiPipe hands back the changed record rather than editing it in place, so each pass
// must store the result in rec before the next field is set.
String GeraetSatz22(std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|" + String(61, '|');
  for (const auto& [k, v] : felder) rec = DateiPipe(2, k, rec, v);
  return rec;
}

// The name and the panel letters A and B must match the references in the device records: "R1:B:5"
// names rack R1, panel B, port 5.
String Rack22(const String& name, int he, const String& geb, const String& etage, const String& raum) {
  String s = schrank::NeuerSchrank(name, he);
  s = DateiPipe(2, 3, s, "Keller");
  s = DateiPipe(2, 7, s, "lage.bmp  (10/20)");
  s = DateiPipe(2, 34, s, geb);
  s = DateiPipe(2, 35, s, etage);
  s = DateiPipe(2, 36, s, raum);
  // Positions count down from the rack height: with he = 12 the three entries sit at 12, 11 and 9,
  // with he = 8 at 8, 7 and 5. A height below 4 would push the last one to zero or less.
  s = schrank::EintragSetzen(s, 1, "|001|" + IntToStr(he) + "|0|Ports_24|A|||||16777215|");
  s = schrank::EintragSetzen(s, 3, "|003|" + IntToStr(he - 1) + "|0|Patchpanel_24|B|||||16777215|");
  s = schrank::EintragSetzen(s, 7, "|007|" + IntToStr(he - 3) + "|0|Aktive_Komponenten_1HE|SW1|||||||");
  return s;
}

class SkylineOnScreen : public screentest::AppScreenTest {
 protected:
  // HauptfensterAnlegen comes first because the later lines use dir_ and Form1. The grids are
  // filled before either window is shown.
  void SetUp() override {
    HauptfensterAnlegen("skyline_screen");
    // Binary mode keeps the written \r\n unchanged on every platform. The temporary stream closes
    // at the end of the statement, so the file is complete before zKundeIni points to it.
    std::ofstream(dir_ / "kunde.ini", std::ios::binary) << "[Skyline]\r\nBreite=300\r\nPanelHöhe=12\r\n";
    FormAnlegen(Form22);
    FormAnlegen(Form28);
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FF9900|1||,|Drucker (PR)|0x000000FF|2||,";
    Form1->oPatchKabel = true;
    Form1->oMausInfo = true;
    Form1->zSchrankOrte = "|R1|Keller Raum 101|R2|Keller Raum 201|R3|Halle|";
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->RowCount = 3;
    // Three patches in field 8 and the socket in field 9 give four connections but only three
    // racks, since R1 occurs twice. The tests' expected counts rest on this record.
    g->Cells[0][1] = GeraetSatz22({{1, "PC-1"}, {2, "PC (PC)"}, {8, "R1:A:5,R2:B:3,R1:B:5"}, {9, "R3:A:3"}});
    g->Cells[0][2] = GeraetSatz22({{1, "Drucker-2"}, {2, "Drucker (PR)"}, {9, "R1:B:7"}});
    g->Row = 1;
    Form1->Geraete->frm1_lblGeraet->Caption = "PC-1";
    // The selected row, the caption and this copied record must all describe the same device,
    // PC-1.
    Form1->Geraete->frm1_grdGeraet->Cells[1][0] = g->Cells[0][1];
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    s->RowCount = 4;
    s->Cells[0][1] = Rack22("R1", 12, "Haus A", "EG", "101");
    s->Cells[0][2] = Rack22("R2", 12, "Haus A", "1. OG", "201");
    s->Cells[0][3] = Rack22("R3", 8, "Halle", "EG", "");
    SchrankOeffnerEintragen();
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
};

TEST_F(SkylineOnScreen, RacksPanelsPatchListCommandsAndClosing) {
  TForm22* w = Form22;
  w->Tag = 0;
  w->Show();
  Settle();
  // Calls the start handler directly, so the racks are built without waiting for the timer.
  w->frm22_tmrStartTimer(nullptr);
  Settle();
  // An assertion that ends the test here, because the next lines index the second rack's grid and
  // title.
  ASSERT_EQ(w->Schraenke(), 3);
  TStringGrid* r1 = w->grdSchrank[1];
  EXPECT_EQ(w->lblSchrTitel[1]->Caption(), "2. Schrank: R1");
  int patch = 0;
  // Each comparison adds 0 or 1, so patch counts the rows from 3 on whose column 12 holds the
  // patch mark.
  for (int r = 3; r < r1->RowCount; ++r) patch += r1->Cells[12][r] == "PATCH";
  EXPECT_GT(patch, 0);
  EXPECT_TRUE(vcl::input::Click(w->lblSchrTitel[1]));
  EXPECT_EQ(w->frm22_lblSchrank->Caption(), "R1");
  const QImage schraenke = Shot(w, "skyline_schraenke");
  // The window opens at its minimum client size at least.
  EXPECT_GE(w->ClientWidth, 850);
  EXPECT_GE(w->ClientHeight, 500);
  EXPECT_GE(schraenke.width(), 850);
  EXPECT_GE(schraenke.height(), 500);
  ASSERT_FALSE(schraenke.isNull());
  EXPECT_TRUE(vcl::input::Click(w->frm22_img1_Optionen));
  Settle();
  EXPECT_TRUE(w->frm22_chk1_SchrankOpts->Visible());
  Shot(w, "skyline_optionen");
  EXPECT_TRUE(vcl::input::Click(w->frm22_img1_Optionen));

  w->frm22_tabReiter->ActivePage = w->frm22_tabPanel;
  Settle();
  // The record touches four different panels, R1:A, R2:B, R1:B and R3:A; the check asks for at
  // least three.
  EXPECT_GE(w->Panels(), 3);
  Shot(w, "skyline_panels");
  w->frm22_tabReiter->ActivePage = w->frm22_tabDose;
  Settle();
  // Three patches plus one socket make the 4 in the caption.
  EXPECT_EQ(w->frm22_tabDose->Caption(), "Dose + Patches (4)");
  Shot(w, "skyline_patches");
  EXPECT_TRUE(vcl::input::Click(w->frm22_img3_Export));
  Settle();
  // No user is logged in here: the export checks its right and refuses.
  EXPECT_TRUE(texte.Lesen("Geprüftes Benutzerrecht:   56  Exportieren")) << texte;

  EXPECT_TRUE(vcl::input::PressKey(w->frm22_grd3_Patch, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(Form1->Enabled());
  // Closing must also drop the built racks, not just hide the window.
  EXPECT_EQ(w->Schraenke(), 0);
  w->Show();
  Settle();
  EXPECT_TRUE(vcl::input::CloseBox(w));
  Settle();
  EXPECT_FALSE(w->Visible());
}

TEST_F(SkylineOnScreen, BuildingTreeCommandsAndClosing) {
  TForm28* w = Form28;
  w->Tag = 1;
  w->Show();
  Settle();
  ASSERT_EQ(w->frm28_lbGebaeude->Items->Count, 3);
  EXPECT_TRUE(vcl::input::Click(w->frm28_btnAnzeige));
  Settle();
  // This total and the index 10 below depend on the racks, buildings, floors and rooms set up in
  // SetUp; changing those means adjusting both.
  EXPECT_EQ(w->frm28_trvAnzeige->Items->Count, 27);
  EXPECT_TRUE(vcl::input::Click(w->frm28_imgAlleAuf));
  // Setting the selection in code must update the rack label just as a user's choice would.
  w->frm28_trvAnzeige->Selected = w->frm28_trvAnzeige->Items->Item[10];
  Settle();
  EXPECT_EQ(w->frm28_lblSchrank->Caption(), "R2");
  Shot(w, "gebaeude_baum");
  EXPECT_TRUE(vcl::input::Click(w->frm28_imgOptionen));
  Settle();
  Shot(w, "gebaeude_optionen");
  EXPECT_TRUE(vcl::input::Click(w->frm28_imgAlleZu));
  EXPECT_TRUE(vcl::input::PressKey(w->frm28_trvAnzeige, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(Form1->Enabled());
  w->Show();
  Settle();
  EXPECT_TRUE(vcl::input::CloseBox(w));
  Settle();
  EXPECT_FALSE(w->Visible());
}

}  // namespace
