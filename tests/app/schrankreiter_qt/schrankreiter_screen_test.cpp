// Racks and plans of the main window on screen (Qt backend) against the private test server: the
// rack tab with the 42 HE fixture rack, its zoom buttons and the quick info of a panel; the device
// tab's rack page with the rack's devices; the device plan with a marker set by a click. Every
// message box is closed as a user closes it; the window is closed by its close box at the end.
// Screenshots go to <build>/screens/ for a person to look at.
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "../racks/racks_fixture.h"
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/bitmap.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Geraet(const String& name, const String& typ, const String& patches, const String& dose, const String& plan) {
  String rec = "|" + String(61, '|');
  rec = DateiPipe(2, 1, rec, name);
  rec = DateiPipe(2, 2, rec, typ);
  rec = DateiPipe(2, 7, rec, plan);
  rec = DateiPipe(2, 8, rec, patches);
  return DateiPipe(2, 9, rec, dose);
}

class RacksOnScreen : public screentest::AppScreenTest {
 protected:
  static void SetUpTestSuite() { testdb::CreateDatabase(racktest::DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(racktest::DbName()); }
  void SetUp() override {
    HauptfensterAnlegen("racktab_screen", true);
    racktest::ProgrammOrdner(dir_);
    std::filesystem::create_directories(dir_ / "Grafik");
    Form1->zGrafikPfad = dir_.string() + "/Grafik/";
    auto c = testdb::RootConnection(racktest::DbName());
    racktest::TabellenAnlegen(c.get());
    racktest::Feldlayouts(c.get());
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(Form1->Connected());
    Form1->zObjektEinzahl = "Gerät";
    Form1->zObjektMehrzahl = "Geräte";
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FFCC99|1||,|Switch (SW)|0x0000CC00|2||,";
    Form1->SetBounds(0, 0, 1280, 860);
    Form1->LayoutsAusDB();     // the tenant's titles and widths of the lists, as at program start
    Form1->LayoutsAnwenden();  // titles and widths of the grids, as at program start
    BoxenSchliessen();
  }
  void Zeigen() {
    StartBeendet();
    W(Form1)->activateWindow();
    (void)QTest::qWaitForWindowActive(W(Form1), 2000);
    Settle();
    ASSERT_EQ(Screen->ActiveForm, Form1);
  }
  void Klick(TControl* c) {
    QWidget* w = W(c);
    ASSERT_NE(w, nullptr) << c->Name();
    // A click on a hidden widget (a button of a page not shown) is dropped by Qt without a trace.
    ASSERT_TRUE(w->isVisible()) << c->Name();
    QTest::mouseClick(w, Qt::LeftButton);
    Settle();
  }
};

TEST_F(RacksOnScreen, RackTabWithQuickInfoAndZoom) {
  Zeigen();
  SchrankReiter& s = *Form1->Schrankreiter;
  Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabSchraenke;
  // The rack list is read on its own page ("Schrankliste"), as a user refreshes it.
  Form1->frm1_tabS_Schrank->ActivePageIndex = 5;
  Settle();
  Klick(s.frm1_btnS5_Aktuell);
  EXPECT_EQ(s.frm1_lblS5_Titel->Caption(), "Schränke (2):");
  EXPECT_EQ(DateiPipe(1, 1, s.frm1_grdS5_SchrankListe->Cells[0][2], ""), "R42");
  Shot(Form1, "racktab_list");
  Form1->frm1_tabS_Schrank->ActivePageIndex = 0;
  Settle();
  Klick(s.frm1_btnS1_Aktuell);
  EXPECT_EQ(s.frm1_lblS1_1->Caption(), "Schrankauswahl (2):");
  s.frm1_lblSchrank->Caption = "R42";
  Klick(s.frm1_btnS1_SchrVorsch);
  TStringGrid* g = s.frm1_grdS1_Schrank;
  EXPECT_EQ(DateiPipe(1, 1, "|" + String(g->Cells[7][2]) + "|", ""), "Schrank: R42  (Keller)    HE: 42");
  Klick(s.frm1_imgS1_ZoomB);
  EXPECT_EQ(g->ColWidths[4], 130);
  Klick(s.frm1_imgS1_ZoomP);
  Klick(s.frm1_imgS1_ZoomM);
  Form1->oQuickinfo = true;
  int zeile = 4;
  while (zeile < g->RowCount && Trim(String(g->Cells[5][zeile])) != "P1") ++zeile;
  ASSERT_LT(zeile, g->RowCount);
  g->TopRow = 1;
  Settle();
  const TRect z = g->CellRect(7, zeile);
  vcl::input::MouseMove(g, TShiftState(), z.Left + 20, z.Top + 3);
  Settle();
  EXPECT_TRUE(s.frm1_panS1_SchrInfo->Visible());
  const QImage info = Shot(Form1, "racktab_quickinfo");
  // The panel's info opens at its first line ("Typ"), with no empty line after the last, on the
  // panel's light blue.
  TRichEdit* t = s.frm1_rtfS1_SchrInfo;
  ASSERT_GE(t->Lines->Count, 2);
  EXPECT_NE(String(t->Lines->Strings[0]).find("Typ"), String::npos);
  EXPECT_NE(String(t->Lines->Strings[1]).find("Kürzel"), String::npos);
  EXPECT_FALSE(Trim(String(t->Lines->Strings[t->Lines->Count - 1])).empty());
  auto* text = W<QTextEdit>(t);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->verticalScrollBar()->value(), 0);
  const QPoint ecke = text->viewport()->mapTo(text->window(), QPoint(text->viewport()->width() - 4, 2));
  EXPECT_EQ(info.pixelColor(ecke), QColor(221, 238, 255));
  // Every line shows without scrolling, the last one ("Bemerkung") too; so do the ten lines of
  // the rack's own info over its heading.
  EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << t->Lines->Count << " lines in " << text->height();
  const TRect kopf = g->CellRect(7, 2);
  vcl::input::MouseMove(g, TShiftState(), kopf.Left + 20, kopf.Top + 3);
  Settle();
  EXPECT_EQ(t->Lines->Count, 10);
  EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << text->height();
  Shot(Form1, "racktab_quickinfo_schrank");
  // The pointer moves from the grid onto the rack list beside it: the quick info goes.
  QWidget* raster = W(g);
  QTest::mouseMove(raster, QPoint(raster->width() / 2, 40));
  Settle();
  QTest::mouseMove(W(s.frm1_grdS_Auswahl), QPoint(20, 20));
  Settle();
  EXPECT_FALSE(s.frm1_panS1_SchrInfo->Visible());
  vcl::input::CloseBox(Form1);
  Settle();
}

// Tools > Administrator > "Schränke aus DB neu laden" while the rack tab shows R42 drawn, whose
// paints read its active component: the list read keeps its rows whole, so every rack comes back
// and the group table is refilled from them, not emptied.
TEST_F(RacksOnScreen, ReloadingTheListWhileARackIsShownKeepsEveryRackAndTheGroups) {
  auto c = testdb::RootConnection(racktest::DbName());
  testdb::Exec(c.get(), "DROP TABLE IF EXISTS schrankgruppen");
  for (const String& sql : racktest::Schema({"schrankgruppen"})) testdb::Exec(c.get(), sql);
  testdb::Exec(c.get(), "UPDATE schraenke SET `05_Schrankgruppe` = 'Netz'");
  Form1->oSAKomp = true;  // "AK-Komponenten zeichnen", as the settings have it by default
  Zeigen();
  SchrankReiter& s = *Form1->Schrankreiter;
  Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabSchraenke;
  Form1->frm1_tabS_Schrank->ActivePageIndex = 0;
  Settle();
  s.frm1_btnS5_AktuellClick(nullptr);
  s.frm1_lblSchrank->Caption = "R42";
  Klick(s.frm1_btnS1_SchrVorsch);
  ASSERT_NE(String(s.frm1_grdS1_Schrank->Cells[7][2]).find("R42"), String::npos);
  auto* neuLaden = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuZusatzA_DBSchrank"));
  ASSERT_NE(neuLaden, nullptr);
  // Each reload finds one rack more.
  for (const char* neu : {"R50", "R51"}) {
    racktest::Einfuegen(c.get(), DateiPipe(2, 5, racktest::FixtureRack(neu), "Netz"));
    vcl::input::ClickMenu(neuLaden);
    Settle();
    std::vector<String> namen, erwartet;
    TStringGrid* liste = s.frm1_grdS5_SchrankListe;
    for (int r = 1; r < liste->RowCount; ++r) namen.push_back(DateiPipe(1, 1, liste->Cells[0][r], ""));
    for (const String& z : testdb::PipeRows(c.get(), "SELECT * FROM schraenke ORDER BY `01_Schrankname`"))
      erwartet.push_back(DateiPipe(1, 1, z, ""));
    EXPECT_EQ(namen, erwartet);
    const String n = IntToStr(int(erwartet.size()));
    EXPECT_EQ(s.frm1_lblS5_Titel->Caption(), "Schränke (" + n + "):");
    EXPECT_EQ(s.frm1_lblS1_1->Caption(), "Schrankauswahl (" + n + "):");
    EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[3]->Text, "Schränke: " + n);
    EXPECT_EQ(testdb::PipeRows(c.get(), "SELECT * FROM schrankgruppen"), (std::vector<String>{"|Netz|"}));
  }
}

TEST_F(RacksOnScreen, DeviceRackPageAndPlanWithMarker) {
  // A plan for the device: a light floor with two dark walls.
  TBitmap plan;
  plan.SetSize(600, 400);
  plan.Canvas->Brush->Color = RGB(235, 245, 255);
  plan.Canvas->FillRect(TRect(0, 0, 600, 400));
  plan.Canvas->Brush->Color = clNavy;
  plan.Canvas->FillRect(TRect(0, 180, 600, 190));
  plan.Canvas->FillRect(TRect(290, 0, 300, 400));

  TStringGrid* liste = Form1->frm1_grd1_GListe;
  liste->RowCount = 4;
  liste->Cells[0][1] = Geraet("PC-Empfang", "PC (PC)", "R42:P1:2", "R42:P1:1", "etage1.bmp");
  liste->Cells[0][2] = Geraet("PC-Lager", "PC (PC)", "R42:P1:7,A-R1:P1:1", "", "");
  liste->Cells[0][3] = Geraet("Switch-K", "Switch (SW)", "R42:SW1:3", "", "");
  Zeigen();
  Form1->zGrafikPfad = dir_.string() + "/Grafik/";  // after the window read its settings
  plan.SaveToFile(Form1->zGrafikPfad + "etage1.bmp");
  // The rack list, which the device check reads.
  Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabSchraenke;
  Form1->frm1_tabS_Schrank->ActivePageIndex = 5;
  Settle();
  Klick(Form1->Schrankreiter->frm1_btnS5_Aktuell);
  Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabGeraete;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 3;
  Form1->oPortName = true;
  Form1->Geraete->frm1_grdGeraet->Cells[1][0] = liste->Cells[0][1];
  Form1->Geraete->frm1_cb3_Schrank->Items->Clear();
  Form1->Geraete->frm1_cb3_Schrank->Items->Add("[Bitte Schrank wählen]");
  Form1->Geraete->frm1_cb3_Schrank->Items->Add("R42  (Keller)");
  Form1->Geraete->frm1_cb3_Schrank->ItemIndex = 1;
  Form1->Geraete->frm1_cb3_Schrank->OnClick(Form1->Geraete->frm1_cb3_Schrank);
  Settle();
  GeraeteSchrank& d = *Form1->Geraete->Schrankseite;
  EXPECT_EQ(d.frm1_lbl3_8->Caption(), "Geräte (3):");
  const int breite = d.frm1_grd3_Schrank->ColWidths[7];
  Klick(d.frm1_img3_ZoomP);
  EXPECT_EQ(d.frm1_grd3_Schrank->ColWidths[7], breite * 12 / 10);
  // Fitted through the page's function menu; the list's widths as the settings give them.
  d.frm1_img3_ZoomK->OnClick(d.frm1_img3_ZoomK);
  TStringGrid* geraete = d.frm1_grd3_Geraet;
  const int breiten[] = {90, 60, 90, 120};
  for (int c = 0; c < 4; ++c) geraete->ColWidths[c] = breiten[c];
  Settle();
  // The user picks PC-Lager in the rack's device list; its ports are marked after the settle time.
  const TRect z = geraete->CellRect(0, 2);
  QTest::mouseClick(W(geraete), Qt::LeftButton, {}, QPoint(z.Left + 5, z.Top + 3));
  // The settle timer fires in the event loop; on a loaded machine that may take a while.
  EXPECT_TRUE(QTest::qWaitFor([&] { return String(d.frm1_grd3_Schrank->Cells[1][1]) == "PC-Lager"; }, 10000));
  Settle();
  EXPECT_EQ(d.frm1_grd3_Schrank->Cells[1][1], "PC-Lager");
  // The rack list holds the rack, so its layout is found for the port check.
  EXPECT_EQ(texte.find("Schrankdaten nicht gefunden"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("ordner kann nicht erreicht"), std::string::npos) << texte;
  Shot(Form1, "devicetab_rack");

  // The device plan: refreshed, coordinate mode armed, a click on the plan stores the marker.
  Form1->frm1_tabG_Geraete->ActivePageIndex = 1;
  Settle();
  auto* aktuell = dynamic_cast<TButton*>(Form1->FindComponent("frm1_btn2_Aktuell"));
  auto* koord = dynamic_cast<TButton*>(Form1->FindComponent("frm1_btn2_Koord"));
  auto* bild = dynamic_cast<TImage*>(Form1->FindComponent("frm1_img2_Plan"));
  ASSERT_TRUE(aktuell && koord && bild);
  Klick(aktuell);
  EXPECT_EQ(bild->Picture->Bitmap()->Width, 600);
  // The device is being edited already (this tenant has no device table to lock it in).
  Form1->Geraete->frm1_grdGeraet->FixedColor = clLime;
  Klick(koord);
  EXPECT_EQ(koord->Tag, 1);
  EXPECT_TRUE(texte.Lesen("Bitte klicken Sie im Plan die gewünschte Position an.")) << texte;
  QTest::mouseClick(W(bild), Qt::LeftButton, {}, QPoint(150, 90));
  Settle();
  EXPECT_EQ(DateiPipe(1, 7, Form1->Geraete->frm1_grdGeraet->Cells[1][0], "!!"), "etage1.bmp  (150/90)");
  Shot(Form1, "plan_marker");
  vcl::input::PressKey(Form1, VK_ESCAPE);
  vcl::input::CloseBox(Form1);
  Settle();
}

}  // namespace
