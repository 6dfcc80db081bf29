// The device tab's rack page against a private server: the rack's device list with its check and
// port data, the rack drawn from the rack choice, device selection marks, clicks and zoom.
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/foundation/byname.h"
#include "app/mainwindow/tags.h"
#include "platform/vcl/forms/extctrls.h"
#include "schrankreiter_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace racktest {
namespace {

void Liste(TStringGrid* g, const std::vector<String>& rows) {
  g->ColCount = 3;
  g->RowCount = int(rows.size()) + 1;
  for (size_t i = 0; i < rows.size(); ++i) g->Cells[0][int(i) + 1] = rows[i];
}

// R1's layout as the check reads it: every field "|"-separated.
String LayoutR1() { return StringReplace(DateiPipe(1, 40, Racks()[0], ""), "°", "|", rfReplaceAll); }

TEST(RackDevices, ListedOncePerDeviceWithTheRacksEntriesAndTheirChecks) {
  TStringGrid liste(nullptr);
  String viele;
  for (int i = 0; i < 30; ++i) viele += (i ? "," : "") + String(i < 25 ? "R9:P1:1" : "R1:P1:1");
  Liste(&liste,
        {Geraet("PC-A", "PC", "R1:P2:5,R2:P1:1", "R1:P1:3"), Geraet("PC-X", "PC", "XR1:P1:1", ""),
         Geraet("PC-G", "PC", "[Geräteport]:PC-A:3", ""), Geraet("PC-F", "Drucker", "R1:P2:25,R1:P2:A", "R1:P9:1"),
         Geraet("PC-K", "PC", "R1:SW1:1,R1:SW1:7", ""), Geraet("PC-V", "PC", viele, "")});
  SchrankPruefung p;
  p.Farben = [](const String& typ) { return typ == "PC" ? String("|111|222|") : String("|333|444|"); };
  p.Ports = [](const String& k) { return k == "2HE_Switch24" ? String("|2|1|2|") : String(); };

  const SchrankGeraete aus = SchrankGeraeteSammeln("R1", &liste, "", false, p);
  ASSERT_EQ(aus.Zeilen.size(), 3u);  // not PC-X (rack XR1), PC-G, PC-V (its R1 entries lie past the 25th)
  EXPECT_EQ(aus.Zeilen[0], "|PC-A|R1:P1:3|R1:P2:5,R2:P1:1||111|222|PC|");
  EXPECT_EQ(aus.PortDaten,
            "|R1:P1:3,111,PC-A|R1:P2:5,111,PC-A|R1:P9:1,333,PC-F|R1:P2:25,333,PC-F|R1:P2:A,333,PC-F|"
            "R1:SW1:1,111,PC-K|R1:SW1:7,111,PC-K|");

  const SchrankGeraete geprueft = SchrankGeraeteSammeln("R1", &liste, LayoutR1(), true, p);
  ASSERT_EQ(geprueft.Zeilen.size(), 3u);
  EXPECT_EQ(DateiPipe(1, 4, geprueft.Zeilen[0], ""), "");
  EXPECT_EQ(DateiPipe(1, 4, geprueft.Zeilen[1], ""),
            "Panelfehler = P9  Portfehler = (P9):1  Portfehler = (P2):25  Portfehler = (P2):A  ");
  EXPECT_EQ(DateiPipe(1, 4, geprueft.Zeilen[2], ""), "Portfehler = (SW1):7  ");
  EXPECT_EQ(geprueft.PortDaten, aus.PortDaten);
}

class DeviceRack : public RackTabTest {
 protected:
  void SetUp() override {
    RackTabTest::SetUp();
    Form1->OnShow = nullptr;
    Form1->Show();
    H()->ActivateForm(Form1);
    Verbinden();
    Laden();  // the rack list, which the check reads the layout from
    Form1->zObjektMehrzahl = "Geräte";
    Liste(Form1->frm1_grd1_GListe, {Geraet("PC-A", "PC", "R1:P1:2", "R1:P1:1"), Geraet("PC-B", "PC", "R2:P1:1", ""),
                                    Geraet("PC-C", "PC", "R1:P9:4", "")});
    Form1->Geraete->frm1_cb3_Schrank->Items->Clear();
    Form1->Geraete->frm1_cb3_Schrank->Items->Add("[Bitte Schrank wählen]");
    Form1->Geraete->frm1_cb3_Schrank->Items->Add("R1  (Keller)");
    Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabGeraete;
    Form1->frm1_tabG_Geraete->ActivePage = Element<TTabSheet>(Form1, "frm1_tabG_Schrank");
  }
  GeraeteSchrank& G() { return *Form1->Geraete->Schrankseite; }
  void Waehlen(int i) {
    Form1->Geraete->frm1_cb3_Schrank->ItemIndex = i;
    Form1->Geraete->frm1_cb3_Schrank->OnClick(Form1->Geraete->frm1_cb3_Schrank);
  }
  void Druecken(int c, int r) {
    TStringGrid* g = G().frm1_grd3_Schrank;
    const TRect z = g->CellRect(c, r);
    G().frm1_grd3_SchrankMouseDown(g, mbLeft, TShiftState(), z.Left + 1, z.Top + 1);
  }
};

TEST_F(DeviceRack, RackChoiceDrawsTheRackAndListsItsDevices) {
  Waehlen(0);
  EXPECT_FALSE(G().frm1_btn3_Schrank->Enabled());
  H()->Answer(IDOK, "Bitte wählen Sie erst einen Schrank in der Auswahlliste aus.");
  G().frm1_btn3_AktuellClick(nullptr);

  Form1->oGeraFehler = true;
  Waehlen(1);
  EXPECT_TRUE(H()->ScriptDone());
  TStringGrid* g = G().frm1_grd3_Schrank;
  EXPECT_EQ(g->Cells[7][2], "Schrank: R1  (Keller)    HE: 6");
  EXPECT_EQ(G().frm1_lbl3_8->Caption(), "Geräte (2):");
  EXPECT_TRUE(G().frm1_img3_GInfo->Visible());
  EXPECT_TRUE(G().frm1_img3_SchrankMenu->Visible());
  EXPECT_EQ(G().frm1_lbl3_PortDaten->Caption(), "|R1:P1:1,16777215,PC-A|R1:P1:2,16777215,PC-A|R1:P9:4,16777215,PC-C|");
  EXPECT_EQ(DateiPipe(1, 4, G().frm1_grd3_Geraet->Cells[0][2], ""), "Panelfehler = P9  Portfehler = (P9):4  ");
  EXPECT_TRUE(G().frm1_btn3_Schrank->Enabled());
  EXPECT_TRUE(G().frm1_btn3_Aktuell->Enabled());

  // Selecting PC-A marks it in the rack and, with patch cables drawn, the rows its cable spans.
  Form1->oPatchKabel = true;
  bool ok = true;
  G().frm1_grd3_GeraetSelectCell(G().frm1_grd3_Geraet, 0, 1, ok);
  H()->AdvanceClock(250);
  EXPECT_EQ(g->Cells[1][1], "PC-A");
  EXPECT_EQ(String(G().frm1_grd3_Geraet->Hint()), "PC-A (Dose: R1:P1:1  Patches: R1:P1:2  Fehler: )");

  // A rack that is not stored.
  Form1->Geraete->frm1_cb3_Schrank->Items->Add("R7");
  // The rack contents say so first, then the view.
  H()->Answer(IDOK, "Funktion Schrankinhalt:");
  H()->Answer(IDOK, "Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>R7");
  Waehlen(2);
  EXPECT_EQ(G().frm1_lbl3_8->Caption(), "Geräte (0):");
  EXPECT_FALSE(G().frm1_img3_GInfo->Visible());
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(DeviceRack, ClicksOnTheRackGridAndItsZoom) {
  Waehlen(1);
  TStringGrid* g = G().frm1_grd3_Schrank;
  for (int c = 0; c < 15; ++c) g->ColWidths[c] = 30;
  g->TopRow = 1;
  // Column 6 of a panel without a device: where a device is assigned.
  Druecken(6, 4);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Caption, "Gerätezuordnung");
  // Column 4: the rack contents report of the rack choice's rack.
  std::vector<String> vorher = Schrankinhalt;
  Druecken(4, 4);
  EXPECT_EQ(Schrankinhalt.size(), vorher.size() + 1);
  EXPECT_EQ(Schrankinhalt.back(), "1:R1");
  // The panel menu's zoom on a header row shows the rack line.
  g->Row = 2;
  G().frm1_img3_PanFunkt->Tag = 7;
  H()->Answer(IDOK, "Schrankinformation:\r\rSchrank: R1  (Keller)    HE: 6");
  G().frm1_grd3_SchrankMouseDown(g, mbLeft, TShiftState(), 0, 0);
  EXPECT_EQ(G().frm1_img3_PanFunkt->Tag, 0);
  EXPECT_TRUE(H()->ScriptDone());

  // Zoom with the device tab's widths.
  g->SetBounds(0, 0, 900, 544);
  G().frm1_img3_ZoomB->OnClick(nullptr);
  EXPECT_EQ(g->ColWidths[4], 125);
  EXPECT_EQ(g->ColWidths[7], 900 - 20 - 125 - 40 - 40 - 20);
  Form1->iHEHoehe = 13;
  G().frm1_img3_ZoomH->OnClick(nullptr);
  EXPECT_EQ(g->RowHeights[0], 13);
  EXPECT_EQ(g->TopRow, 2);
}

TEST_F(DeviceRack, HoverOverAnOccupiedPortShowsItsDevice) {
  Waehlen(1);
  TStringGrid* g = G().frm1_grd3_Schrank;
  g->SetBounds(0, 0, 900, 544);
  g->TopRow = 0;
  for (int c = 0; c < 15; ++c) g->ColWidths[c] = c == 7 ? 400 : 20;
  int zeile = -1;
  for (int r = 0; r < g->RowCount; ++r)
    if (Trim(String(g->Cells[5][r])) == "P1") zeile = r;
  ASSERT_GT(zeile, 0);
  H()->PaintControl(g);
  // PC-A sits on ports 1 and 2 of P1: the painter writes an area for each.
  const String flaechen = Trim(String(g->Cells[14][zeile]));
  const String f1 = "|" + StringReplace(DateiPipe(1, 1, flaechen, ""), ";", "|", rfReplaceAll) + "|";
  ASSERT_EQ(DateiPipe(1, 5, f1, ""), "PC-A");
  const TRect z = g->CellRect(7, zeile);
  const int x = (StrToInt(DateiPipe(1, 1, f1, "")) + StrToInt(DateiPipe(1, 3, f1, ""))) / 2;
  const int y = (StrToInt(DateiPipe(1, 2, f1, "")) + StrToInt(DateiPipe(1, 4, f1, ""))) / 2;
  TStaticText* info = G().frm1_st3_GeraInfo;
  Form1->oMausInfo = true;
  G().frm1_grd3_SchrankMouseMove(g, TShiftState(), z.Left + x, z.Top + y);
  EXPECT_TRUE(info->Visible());
  EXPECT_EQ(String(info->Caption()), " PC-A ");
  EXPECT_EQ(info->Left(), z.Left + StrToInt(DateiPipe(1, 1, f1, "")) + g->Left());
  // Beside the ports, and with the mouse information off, the label goes.
  G().frm1_grd3_SchrankMouseMove(g, TShiftState(), z.Left + 1, z.Top + 1);
  EXPECT_FALSE(info->Visible());
  Form1->oMausInfo = false;
  G().frm1_grd3_SchrankMouseMove(g, TShiftState(), z.Left + x, z.Top + y);
  EXPECT_FALSE(info->Visible());
}

}  // namespace
}  // namespace racktest
