// The topology dialog's site plan on screen (Qt backend, no database): six racks on a BMP plan with
// name labels and connection lines, one moved off the circle of another, two on other plans in the
// right column and one without a plan in the left column; the quick info over a rack, the zoom
// symbols, the option list, Escape and the close box. Screenshots go to <build>/screens/.
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/network/topologie/topologie.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/input.h"
#include "support/app_screen_fixture.h"
#include "support/geometrie.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Schrank(const String& name, const String& ort, const String& plan, int x, int y, const String& linien) {
  String s = schrank::NeuerSchrank(name, 12);
  s = DateiPipe(2, 3, s, ort);
  s = DateiPipe(2, 7, s, plan);
  s = DateiPipe(2, 9, s, x ? IntToStr(x) : String());
  s = DateiPipe(2, 10, s, y ? IntToStr(y) : String());
  return schrank::EintragSetzen(s, 1, "|001|12|0|Ports_24|A||" + linien + "|||255|");
}

String Linie(int port, const String& typ, const String& ziel) {
  const String p = IntToStr(port);
  return p + "," + p + "," + typ + ",-," + ziel + ",A," + p + "," + typ + ",<===>, ,In Betrieb,Nein*";
}

// A plan of 480 x 320: a hall with three rooms on a light ground.
void PlanSchreiben(const std::filesystem::path& datei) {
  TBitmap b;
  b.SetSize(480, 320);
  TCanvas* c = b.Canvas;
  c->Brush->Color = RGB(245, 245, 235);
  c->FillRect(TRect(0, 0, 480, 320));
  c->Pen->Color = RGB(90, 90, 90);
  c->Pen->Width = 3;
  c->Brush->Style = bsClear;
  c->Rectangle(TRect(40, 40, 440, 280));
  c->MoveTo(200, 40);
  c->LineTo(200, 280);
  c->MoveTo(200, 160);
  c->LineTo(440, 160);
  b.SaveToFile(datei.string());
}

class LageplanOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("lageplan_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    std::filesystem::create_directories(dir_ / "Grafiken");
    PlanSchreiben(dir_ / "Grafiken" / "halle.bmp");
    std::ofstream(dir_ / "kunde.ini", std::ios::binary)
        << "[Topologie]\r\noptSchOhne=1\r\noptAktSch4=1\r\nVermeiden=1\r\nKoordB=1000\r\nKoordH=760\r\n";
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zTempPfad = dir_.string() + "/Temp/";
    Form1->zGrafikPfad = dir_.string() + "/Grafiken/";
    Form1->zSchrankOrte = "|Kern|Keller|Etage1|1. OG|Etage2|2. OG|Halle|Halle Nord|Lager|Lager Ost|Büro|Verwaltung|";
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    s->RowCount = 7;
    s->Cells[0][1] = Schrank("Kern", "Keller", "halle.bmp", 120, 100,
                             Linie(1, "Port", "Etage1") + Linie(2, "LWL", "Etage2") + Linie(3, "Sonstige", "Halle") +
                                 Linie(4, "Port", "Büro"));
    s->Cells[0][2] = Schrank("Etage1", "1. OG", "halle.bmp", 124, 104, Linie(1, "Port", "Kern"));
    s->Cells[0][3] =
        Schrank("Etage2", "2. OG", "halle.bmp", 320, 220, Linie(1, "LWL", "Kern") + Linie(2, "Port", "Lager"));
    s->Cells[0][4] = Schrank("Halle", "Halle Nord", "nord.bmp", 50, 50, Linie(1, "Sonstige", "Kern"));
    s->Cells[0][5] = Schrank("Lager", "Lager Ost", "ost.bmp", 60, 60, Linie(1, "Port", "Etage2"));
    s->Cells[0][6] = Schrank("Büro", "Verwaltung", "", 0, 0, "");
    FormAnlegen(Form24);
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
};

TEST_F(LageplanOnScreen, SitePlanWithSideColumnsOverlapMovesAndQuickInfo) {
  Form24->Tag = 1;
  Form24->Show();
  TForm24* d = Form24;
  EXPECT_TRUE(QTest::qWaitFor([&] { return d->frm24_clb1_Schrank->Items->Count >= 2; }, 10000));
  Settle();
  ASSERT_EQ(d->frm24_clb1_Schrank->Items->Count, 7);
  // The rack data tab shows Kern: its plan is the one drawn.
  d->frm24_grd3_Schrank->Cells[1][0] = Form1->Schrankreiter->frm1_grdS5_SchrankListe->Cells[0][1];
  vcl::input::Click(d->frm24_btnAnzeige);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !String(d->frm24_lbl4_Grafik->Caption()).empty(); }, 10000));
  d->frm24_tabReiter->ActivePageIndex = 2;
  d->frm24_tabReiterChange(nullptr);
  Settle();
  ASSERT_EQ(d->frm24_slPlan->Count, 6);
  EXPECT_EQ(d->frm24_lbl4_0->Caption(), "Schrankauswahl (6):");
  EXPECT_EQ(d->frm24_lb4_OhnePlan->Items->Count, 1);
  // Etage1 (inside Kern's circle) moved; Halle and Lager in the right column, Büro in the left.
  EXPECT_NE(DateiPipe(1, 6, d->frm24_slPlan->Strings[1], ""), "124");
  EXPECT_EQ(DateiPipe(1, 6, d->frm24_slPlan->Strings[3], ""), "405");
  EXPECT_EQ(DateiPipe(1, 7, d->frm24_slPlan->Strings[4], ""), "25");
  EXPECT_EQ(DateiPipe(1, 6, d->frm24_slPlan->Strings[5], ""), "5");
  Shot(d, "lageplan_gelaende");
  // The name labels of neighbouring racks (Kern and Etage1 close together, Halle and Lager in the
  // right column) lie apart.
  const std::vector<TRect>& labels = d->Plandaten.Beschriftungen;
  EXPECT_EQ(labels.size(), 6u);
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const TRect &a = labels[i], &b = labels[j];
      EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom) << i << " " << j;
    }
  // Every control of the page whole and on its own: "Information" beside the horizontal bar, the
  // scroll switch under the vertical bar, the plan right of the check-all pictures and the list of
  // racks without a plan, the rack list above "Akt. Liste", the rack's name after "Schrank:".
  EXPECT_EQ(screentest::GeometrieFehler(d->frm24_tabGelaende), "");

  vcl::input::MouseMove(d->frm24_img4_Plan, TShiftState(), 120, 100);
  Settle();
  EXPECT_TRUE(d->frm24_pan4_ToolTip->Visible());
  EXPECT_EQ(d->frm24_rtf4_ToolTip->Hint, "Kern");
  Shot(d, "lageplan_quickinfo");
  vcl::input::Click(d->frm24_img4_Beenden);
  Settle();
  EXPECT_FALSE(d->frm24_pan4_ToolTip->Visible());

  vcl::input::Click(d->frm24_img4_ZoomP);
  Settle();
  EXPECT_EQ(d->frm24_cb4_Faktor->Text(), "110");
  Shot(d, "lageplan_zoom110");
  vcl::input::Click(d->frm24_img4_ZoomK);
  Settle();
  EXPECT_EQ(d->frm24_cb4_Faktor->Text(), "100");
  vcl::input::Click(d->frm24_img4_Optionen);
  Settle();
  EXPECT_TRUE(d->frm24_chk4_GrafikOpts->Visible());
  Shot(d, "lageplan_optionen");
  vcl::input::Click(d->frm24_img4_Optionen);

  // The rotation field on the topology tab.
  d->frm24_tabReiter->ActivePageIndex = 1;
  d->frm24_tabReiterChange(nullptr);
  Settle();
  Shot(d, "lageplan_anzeige_steuerung");

  EXPECT_TRUE(vcl::input::PressKey(d->frm24_tabReiter, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled);
  d->Tag = 1;
  d->Show();
  Settle();
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
  // Without a database every rack the selection marks shows its data from the main window's rack
  // list after the notice that the connection is missing; no other box came.
  const std::string hinweis = "Schrank anzeigen - keine aktive Datenbankverbindung!?";
  EXPECT_TRUE(texte.Lesen(hinweis)) << texte;
}

}  // namespace
