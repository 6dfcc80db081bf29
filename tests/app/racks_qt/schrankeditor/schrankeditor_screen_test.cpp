// The rack editor on screen (Qt backend) against the private test server: the tab "Schrankaufbau"
// with the 42 HE fixture rack, a panel applied through the panel input, the rack data grid with its
// input box, the new-rack box, the menu commands, Escape and the close box. Screenshots go to
// <build>/screens/ for a person to look at.
#include <QTest>

#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/racks/racks_fixture.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/graphics/jpeg.h"
#include "support/app_screen_fixture.h"
#include "support/geometrie.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class SchrankeditorOnScreen : public screentest::AppScreenTest {
 protected:
  static void SetUpTestSuite() { testdb::CreateDatabase(racktest::DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(racktest::DbName()); }
  void SetUp() override {
    HauptfensterAnlegen("racks_screen");
    racktest::ProgrammOrdner(dir_);
    auto c = testdb::RootConnection(racktest::DbName());
    racktest::TabellenAnlegen(c.get());
    racktest::Feldlayouts(c.get());
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(Form1->Connected());
    FormAnlegen(Form14);
    FormAnlegen(Form17);
    Form1->LayoutsAusDB();     // the tenant's titles and widths of the lists, as at program start
    Form1->LayoutsAnwenden();  // titles and notes of the editor's grids, as at program start
    BoxenSchliessen();         // every message box is closed as a user would close it; its text is kept
  }
  void Oeffnen(const String& schrank = "R42") {
    Form14->frm14_lblSchrankTag->Caption = schrank;
    Form14->frm14_tmrStart->Tag = 1;
    Form14->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form14->frm14_cbSchrank->Items->Count != 0; }, 10000));
    Elapse(150);
  }
};

TEST_F(SchrankeditorOnScreen, LayoutDataGridNewBoxMenusAndClosing) {
  Oeffnen();
  TForm14* e = Form14;
  ASSERT_EQ(e->frm14_cbSchrank->Text(), "R42  (Keller)");
  ASSERT_EQ(e->frm14_tabReiter->ActivePage(), e->frm14_tab6_Aufbau);
  const QImage aufbau = Shot(e, "schrankeditor_aufbau");
  ASSERT_FALSE(aufbau.isNull());

  // A Blindpanel at slot 9 through the panel input; the editor stores it at once.
  TStringGrid* g = e->frm14_grd6_Schrank;
  for (int r = 4; r < g->RowCount; ++r)
    if (Trim(String(g->Cells[0][r])) == "009") g->Row = r;
  Elapse(150);
  e->frm14_cb6_PanelTyp->ChooseItem(e->frm14_cb6_PanelTyp->Items->IndexOf("Blindpanel"));
  Settle();
  EXPECT_EQ(e->frm14_ed6_Panelname->Text(), "Bl009");
  EXPECT_TRUE(vcl::input::Click(e->frm14_btn6_Ok2));
  Settle();
  EXPECT_NE(String(e->frm14_grd2_Schrank->Cells[1][0]).find("°009°38°0°Blindpanel°Bl009°"), String::npos);
  Shot(e, "schrankeditor_aufbau_panel");
  EXPECT_TRUE(texte.empty()) << texte;

  // Options panel and menu commands that need no answer.
  vcl::input::Click(e->frm14_img6_Optionen);
  Settle();
  EXPECT_TRUE(e->frm14_pan6_SchrankOpts->Visible());
  Shot(e, "schrankeditor_optionen");
  vcl::input::Click(e->frm14_img6_Optionen);
  vcl::input::ClickMenu(e->frm14_MenuSchrank_SQL);
  vcl::input::ClickMenu(e->frm14_MenuHilfe_Hilfe);
  Settle();

  // The rack data grid and its input box over field 3.
  e->frm14_tabReiter->ActivePage = e->frm14_tab2_Daten;
  Settle();
  bool ok = true;
  e->frm14_grd2_Schrank->OnSelectCell(e->frm14_grd2_Schrank, 1, 2, ok);
  Settle();
  ASSERT_TRUE(e->frm14_pan2_Eingabe->Visible());
  Shot(e, "schrankeditor_daten");
  vcl::input::Click(e->frm14_btn2_EingabeNo);
  Settle();
  EXPECT_FALSE(e->frm14_pan2_Eingabe->Visible());

  // The new-rack box; Abbrechen closes it.
  vcl::input::Click(e->frm14_btn2_Neu);
  Settle();
  ASSERT_TRUE(e->frm14_panN_Daten->Visible());
  Shot(e, "schrankeditor_neu");
  vcl::input::Click(e->frm14_btnN_Abbrechen);
  Settle();
  // After a plain Abbrechen the store buttons show; "Schrankänderungen verwerfen" goes back to browsing.
  ASSERT_TRUE(e->frm14_btn2_Abbruch->Visible());
  vcl::input::Click(e->frm14_btn2_Abbruch);
  Settle();
  EXPECT_FALSE(e->frm14_btn2_Eintragen->Visible());

  e->frm14_tabReiter->ActivePage = e->frm14_tab5_Inhalt;
  Settle();
  vcl::input::Click(e->frm14_btn5_OK);
  Settle();
  Shot(e, "schrankeditor_inhalt");

  // Escape is "Beenden": nothing unsaved, the window closes.
  EXPECT_TRUE(vcl::input::PressKey(e->frm14_cb5_Funktion, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(e->Visible());
  EXPECT_TRUE(Form1->Enabled);

  // Only the help command reported something: the topics file of the manual is missing here.
  EXPECT_NE(texte.find("Hilfethemen_KX6.txt"), std::string::npos);
  EXPECT_EQ(texte.Anzahl(), 1u) << texte;
  Oeffnen();
  vcl::input::CloseBox(Form14);
  Settle();
  EXPECT_FALSE(Form14->Visible());
}

// At its least size, 850 x 550, the tab "Schrankaufbau" shows all of the panel input, the
// "Weitere Paneldaten" and "Leitungen je Port" buttons and the changed mark: each control inside
// its parent, its text whole, none covering another.
// The editor opened while the main window shows the rack R42 drawn on its rack tab, as a user
// opens it from there: the drawing's paints (each reads the rack's active component) come in the
// middle of the editor's reads and spoil none of them. The type list holds every type of the
// table, a slot's selection shows its type unchanged, and a renamed panel keeps its type.
TEST_F(SchrankeditorOnScreen, OverADrawnRackTypesAndAPanelsTypeStayWhole) {
  StartBeendet();
  Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabSchraenke;
  Form1->frm1_tabS_Schrank->ActivePageIndex = 0;
  Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
  Form1->Schrankreiter->frm1_lblSchrank->Caption = "R42";
  Form1->Schrankreiter->frm1_btnS1_SchrVorschClick(nullptr);
  Settle();
  ASSERT_NE(String(Form1->Schrankreiter->frm1_grdS1_Schrank->Cells[7][2]).find("R42"), String::npos);
  Oeffnen();
  TForm14* e = Form14;
  std::vector<String> typen;
  auto c = testdb::RootConnection(racktest::DbName());
  for (const String& z : testdb::PipeRows(c.get(), "SELECT * FROM paneltypen ORDER BY `01_Bezeichnung` ASC")) {
    const String t = StringReplace(DateiPipe(1, 1, z, ""), "USV_Notstrom", "USV-Notstrom", rfReplaceAll);
    if (t != "Aktive_Komponenten_Unten") typen.push_back(t);
  }
  std::vector<String> liste;
  for (int i = 0; i < e->frm14_cb6_PanelTyp->Items->Count; ++i)
    liste.push_back(e->frm14_cb6_PanelTyp->Items->Strings[i]);
  EXPECT_EQ(liste, typen);

  TStringGrid* g = e->frm14_grd6_Schrank;
  auto waehlen = [&](const char* slot) {
    for (int r = 4; r < g->RowCount; ++r)
      if (Trim(String(g->Cells[0][r])) == slot) g->Row = r;
    Elapse(150);
  };
  waehlen("001");
  EXPECT_EQ(e->frm14_cb6_PanelTyp->Text(), "Ports");
  EXPECT_TRUE(e->frm14_btn6_Leitung->Enabled());  // "Leitungen je Port..." for the 24-port panel
  waehlen("003");
  EXPECT_EQ(e->frm14_cb6_PanelTyp->Text(), "Blindpanel");
  EXPECT_FALSE(e->frm14_lblGeaendert->Visible());
  e->frm14_ed6_Panelname->Text = "Bl099";
  Settle();
  EXPECT_TRUE(vcl::input::Click(e->frm14_btn6_Ok2));
  Settle();
  EXPECT_NE(String(e->frm14_grd2_Schrank->Cells[1][0]).find("°003°41°1°Blindpanel°Bl099°"), String::npos)
      << String(e->frm14_grd2_Schrank->Cells[1][0]);
  Shot(e, "schrankeditor_ueber_schrankansicht");
  EXPECT_TRUE(texte.empty()) << texte;
}

TEST_F(SchrankeditorOnScreen, LeastSizeShowsThePanelInputWhole) {
  Oeffnen();
  TForm14* e = Form14;
  e->SetBounds(e->Left, e->Top, 850, 550);
  Settle();
  // The window's least size: the resize gives the client area its least size.
  ASSERT_EQ(e->ClientWidth, 850);
  ASSERT_EQ(e->ClientHeight, 550);
  e->frm14_lblGeaendert->Visible = true;  // the mark shows while the input holds changes
  Settle();
  const QImage bild = Shot(e, "schrankeditor_850x550");
  ASSERT_FALSE(bild.isNull());
  // The boxes that open over the grid on demand lie over it on purpose.
  const std::set<const TControl*> schwebend = {e->frm14_pan6_Vorschau,  e->frm14_pan6_SchrankOpts, e->frm14_pan6_Panel,
                                               e->frm14_panS6_SchrInfo, e->frm14_lb6_Reset,        e->frm14_panBeModus};
  EXPECT_EQ(screentest::GeometrieFehler(e->frm14_tab6_Aufbau, schwebend), "");
  for (TControl* c : std::initializer_list<TControl*>{e->frm14_btn6_Leitung, e->frm14_btn6_Weitere,
                                                      e->frm14_lblGeaendert, e->frm14_btn6_Ok2}) {
    SCOPED_TRACE(c->Name());
    QWidget* w = W(c);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Whole inside the window's client area.
    const QRect r(w->mapTo(W(e), QPoint(0, 0)), w->size());
    EXPECT_TRUE(W(e)->rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  }
  e->frm14_lblGeaendert->Visible = false;
  vcl::input::CloseBox(e);
  Settle();
}

// The tabs "Standortplan", "Etagenplan" and "Foto" of the rack P1 with generated pictures: zoom,
// fits, the coordinate mode and a click, the external view, the photo turned and inverted.
TEST_F(SchrankeditorOnScreen, PlansAndPhotoTabs) {
  Form1->zExtGrafik = "";
  auto c = testdb::RootConnection(racktest::DbName());
  racktest::BilderAnlegen(c.get(), dir_, dir_ / "Grafik");
  Oeffnen("P1");
  TForm14* e = Form14;
  ASSERT_EQ(DateiPipe(1, 1, e->frm14_grd2_Schrank->Cells[1][0], ""), "P1");
  auto klick = [e](const char* name) {
    auto* k = dynamic_cast<TControl*>(e->FindComponent(name));
    ASSERT_NE(k, nullptr) << name;
    EXPECT_TRUE(vcl::input::Click(k)) << name;
    Settle();
  };
  e->frm14_tabReiter->ActivePage = e->frm14_tab3_Standort;
  Settle();
  klick("frm14_btn3_Aktuell");
  Shot(e, "schrankeditor_standortplan");  // the site plan with the rack's mark at 123/77
  for (const char* n : {"frm14_imgS3_ZoomP", "frm14_imgS3_ZoomM", "frm14_imgS3_ZoomB", "frm14_imgS3_ZoomH",
                        "frm14_imgS3_ZoomK", "frm14_btn3_Faktor", "frm14_chk3_Standort", "frm14_imgS3_ExtPrg"})
    klick(n);
  Shot(e, "schrankeditor_standortplan_komplett");
  // Coordinate mode, then a click on the plan stores the position.
  klick("frm14_btn3_Koord");
  auto* plan = dynamic_cast<TImage*>(e->FindComponent("frm14_img3_Plan"));
  EXPECT_TRUE(vcl::input::MouseDown(plan, mbLeft, {}, 40, 30));
  Settle();
  EXPECT_TRUE(e->frm14_btn2_Eintragen->Visible());
  EXPECT_NE(texte.find("Bitte klicken Sie im Plan"), std::string::npos);

  e->frm14_tabReiter->ActivePage = e->frm14_tab4_Etage;
  Settle();
  klick("frm14_btn4_Aktuell");
  klick("frm14_imgS4_ZoomP");
  Shot(e, "schrankeditor_etagenplan");

  e->frm14_tabReiter->ActivePage = e->frm14_tab7_Foto;
  Settle();
  klick("frm14_btn7_Aktuell");
  klick("frm14_imgS7_ZoomP");
  klick("frm14_imgS7_Drehen");
  klick("frm14_imgS7_Invers");
  Shot(e, "schrankeditor_foto");

  // Discard the change; Escape closes, and the close box after opening again.
  vcl::input::Click(e->frm14_btn2_Abbruch);
  Settle();
  EXPECT_TRUE(vcl::input::PressKey(e->frm14_cbSchrank, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(e->Visible());
  Oeffnen("P1");
  vcl::input::CloseBox(Form14);
  Settle();
  EXPECT_FALSE(Form14->Visible());
}

}  // namespace

namespace {

TEST_F(SchrankeditorOnScreen, ExtendedPanelDataWithItsPictureOkEscapeAndCloseBox) {
  // A panel picture in the pictures folder, named in the panel entry of slot 1.
  Form1->zGrafikPfad = dir_.string() + "/Grafiken/";
  std::filesystem::create_directories(dir_ / "Grafiken");
  TBitmap bmp;
  bmp.SetSize(300, 60);
  bmp.Canvas->Brush->Color = clNavy;
  bmp.Canvas->FillRect(TRect(0, 0, 300, 60));
  bmp.Canvas->Brush->Color = clYellow;
  for (int i = 0; i < 12; ++i) bmp.Canvas->FillRect(TRect(10 + 24 * i, 20, 26 + 24 * i, 40));
  TJPEGImage jpeg;
  jpeg.Assign(&bmp);
  jpeg.SaveToFile(Form1->zGrafikPfad + "panel.jpg");
  Oeffnen();
  TForm14* e = Form14;
  TStringGrid* g = e->frm14_grd6_Schrank;
  int zeile = -1;
  for (int r = 4; r < g->RowCount; ++r)
    if (Trim(String(g->Cells[0][r])) == "001") zeile = r;
  ASSERT_GE(zeile, 4);
  g->Row = zeile;
  Elapse(150);
  String eintrag = g->Cells[11][zeile];
  eintrag = DateiPipe(2, 6, eintrag, "panel.jpg");
  eintrag = DateiPipe(2, 16, eintrag, "Hersteller A");
  eintrag = DateiPipe(2, 8, eintrag, "alte Notiz");
  g->Cells[11][zeile] = eintrag;

  TForm17* d = Form17;
  d->frm17_btnOK->Tag = zeile;
  d->Show();
  Settle();
  EXPECT_EQ(d->frm17_grdAngaben->Cells[1][9], "alte Notiz");
  EXPECT_EQ(d->frm17_imgGrafik->Picture->Width(), 300);
  const QImage bild = Shot(d, "paneldaten_erweitert");
  ASSERT_FALSE(bild.isNull());
  EXPECT_FALSE(e->Enabled());
  // The commands that need no answer, then OK: the remark moves to its own field.
  EXPECT_TRUE(vcl::input::Click(d->frm17_chkStretch));
  EXPECT_TRUE(vcl::input::Click(d->frm17_btnAktuell));
  Settle();
  EXPECT_TRUE(texte.empty()) << texte;
  // The export names its missing program here.
  EXPECT_TRUE(vcl::input::Click(d->frm17_imgExport));
  Settle();
  EXPECT_NE(texte.find("Exportprogramm"), std::string::npos);
  EXPECT_TRUE(vcl::input::Click(d->frm17_btnOK));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(e->Enabled());
  const String neu = g->Cells[11][zeile];
  EXPECT_EQ(DateiPipe(1, 22, neu, ""), "alte Notiz");
  EXPECT_EQ(DateiPipe(1, 8, neu, ""), "");

  // Escape is "Abbrechen"; the close box closes too.
  g->Row = zeile;
  Settle();
  d->Show();
  Settle();
  EXPECT_TRUE(vcl::input::PressKey(d->frm17_edGrafik, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  d->Show();
  Settle();
  EXPECT_TRUE(vcl::input::CloseBox(d));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(e->Enabled());
}

}  // namespace
