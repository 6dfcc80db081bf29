// The panel zoom on screen (Qt backend, no database): panel A of rack R1 from the rack tab's view
// with three devices patched to its ports, the device label under the mouse over a port, the
// options list, the commands, Escape and the close box. Screenshots go to <build>/screens/.
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/objects/portdaten.h"
#include "app/objects/schrankprogramm.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/listview.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Satz(int n, std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|" + String(n, '|');
  for (const auto& [k, v] : felder) rec = DateiPipe(2, k, rec, v);
  return rec;
}

class PanelzoomOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("panelzoom_screen");
    std::ofstream(dir_ / "kunde.ini", std::ios::binary) << "[Panel]\r\nKoordB=820\r\nKoordH=560\r\nGeraetEcht=1\r\n";
    FormAnlegen(Form15);
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FF9900|1||,|Drucker (PR)|0x000000FF|2||,";
    Form1->zSchrankOrte = "|R1|Keller|";
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->RowCount = 4;
    g->Cells[0][1] = Satz(61, {{1, "PC-1"}, {2, "PC (PC)"}, {4, "Büro 1"}, {8, "R1:A:5"}});
    g->Cells[0][2] = Satz(61, {{1, "Drucker-2"}, {2, "Drucker (PR)"}, {4, "Flur"}, {9, "R1:A:7"}});
    g->Cells[0][3] = Satz(61, {{1, "PC-3"}, {2, "PC (PC)"}, {4, "Büro 2"}, {9, "R1:A:12"}});
    Form1->LayoutsAnwenden();
    String s = schrank::NeuerSchrank("R1", 12);
    s = schrank::EintragSetzen(s, 1, "|001|12|0|Ports_24|A||1,1,RJ45,-,R2,X1,1,RJ45,<===>,,,,,,,,*|||16777215|");
    s = schrank::EintragSetzen(s, 3, "|003|11|0|Patchpanel_24|B|||||16777215|");
    Form1->Schrankreiter->frm1_lblS1_PortDaten->Caption = PortDatenSammeln("R1", g, 0);
    SchrankZeichnen(1, s, Form1->Schrankreiter->frm1_grdS1_Schrank);
    BoxenSchliessen();  // every message box is closed as a user would close it; its text is kept
  }
  void Oeffnen() {
    Form15->Tag = 4;
    Form15->frm15_imgHilfe->Tag = 11;
    Form15->Show();
    Form15->frm15_lvTabelle->Items->Clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form15->frm15_lvTabelle->Items->Count != 0; }, 10000));
    Elapse(50);
  }
};

TEST_F(PanelzoomOnScreen, HoverLabelPortListOptionsAndClosing) {
  Oeffnen();
  TForm15* z = Form15;
  ASSERT_EQ(z->frm15_lvTabelle->Items->Count, 3);
  EXPECT_EQ(z->frm15_lblInfoS->Caption(), "R1   (Keller)");
  EXPECT_EQ(z->frm15_lbl10->Caption(), "Panel Portdaten (3):");
  EXPECT_EQ(z->frm15_lvTabelle->Items->Item[1]->SubItems->Strings[2], "Drucker (PR)");
  Shot(z, "panelzoom");

  // The mouse over the second patched port: its device in the label above the panel.
  TStringGrid* g = z->frm15_grdPanel;
  const String flaechen = g->Cells[14][4];
  const String e = "|" + StringReplace(DateiPipe(1, 2, flaechen, ""), ";", "|", rfReplaceAll) + "|";
  const int x1 = StrToIntDef(DateiPipe(1, 1, e, ""), 0), y1 = StrToIntDef(DateiPipe(1, 2, e, ""), 0),
            x2 = StrToIntDef(DateiPipe(1, 3, e, ""), 0), y2 = StrToIntDef(DateiPipe(1, 4, e, ""), 0);
  ASSERT_GT(x2, x1) << flaechen;
  const TRect zelle = g->CellRect(7, 4);
  EXPECT_TRUE(vcl::input::MouseMove(g, TShiftState(), zelle.Left + (x1 + x2) / 2, zelle.Top + (y1 + y2) / 2));
  Settle();
  EXPECT_EQ(z->HoverGeraet(), DateiPipe(1, 5, e, ""));
  EXPECT_TRUE(z->frm15_stGeraInfo->Visible());
  const QImage bild = Shot(z, "panelzoom_hover");
  ASSERT_FALSE(bild.isNull());
  // The label sits above the panel row, on the info colour.
  const QPoint p = W(z->frm15_stGeraInfo)->mapTo(W(z)->window(), QPoint(3, 3));
  EXPECT_EQ(QColor(bild.pixel(p)), QColor(255, 255, 225));

  // A marked row names its device in the status bar; the options list shows and hides.
  z->frm15_lvTabelle->ItemIndex = 2;
  Settle();
  EXPECT_EQ(z->frm15_stbStatus->SimpleText(), "Aktuelles Gerät: PC-3");
  EXPECT_TRUE(vcl::input::Click(z->frm15_imgOptionen));
  Settle();
  EXPECT_TRUE(z->frm15_chkSchrankOpts->Visible());
  Shot(z, "panelzoom_optionen");
  EXPECT_TRUE(vcl::input::Click(z->frm15_imgOptionen));
  EXPECT_TRUE(vcl::input::Click(z->frm15_btnAktuell));
  Settle();
  EXPECT_EQ(z->frm15_lvTabelle->Items->Count, 3);
  EXPECT_TRUE(texte.empty()) << texte;
  // Without a marked row "Gerätedaten" asks for one; the help reports its missing topics file.
  z->frm15_lvTabelle->ItemIndex = -1;
  EXPECT_TRUE(vcl::input::Click(z->frm15_imgRecords));
  EXPECT_TRUE(vcl::input::Click(z->frm15_imgHilfe));
  Settle();
  EXPECT_NE(texte.find("Bitte markieren Sie erst einen g"), std::string::npos) << texte;
  EXPECT_TRUE(texte.Lesen("Diese Themendatei kann nicht gefunden werden!?")) << texte;

  // Escape is "Beenden".
  EXPECT_TRUE(vcl::input::PressKey(z->frm15_btnAktuell, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(z->Visible());
  EXPECT_TRUE(Form1->Enabled());
  Oeffnen();
  EXPECT_TRUE(vcl::input::CloseBox(z));
  Settle();
  EXPECT_FALSE(z->Visible());
}

}  // namespace
