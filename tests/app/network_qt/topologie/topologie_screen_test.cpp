// The topology dialog on screen (Qt backend, no database): the rack selection, the topology of six
// racks with every line kind (copper, fibre, other; backbone dashed, redundancy dotted, both
// dash-dot) and arrows, the quick info over a rack, the option list, the other tabs, Escape and the
// close box. Screenshots go to <build>/screens/ for a person to look at.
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

String Schrank(const String& name, const String& ort, const String& linien) {
  String s = schrank::NeuerSchrank(name, 12);
  s = DateiPipe(2, 3, s, ort);
  return schrank::EintragSetzen(s, 1, "|001|12|0|Ports_24|A||" + linien + "|||255|");
}

String Linie(int port, const String& typ, const String& ziel, const String& backbone, const String& redundanz) {
  const String p = IntToStr(port);
  return p + "," + p + "," + typ + ",-," + ziel + ",A," + p + "," + typ + ",<===>," + backbone + ",In Betrieb," +
         redundanz + "*";
}

class TopologieOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("topologie_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    std::ofstream(dir_ / "kunde.ini", std::ios::binary)
        << "[Topologie]\r\noptPfeil=1\r\noptLinie=0\r\nKoordB=1000\r\nKoordH=860\r\n";
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zTempPfad = dir_.string() + "/Temp/";
    Form1->zSchrankOrte = "|Kern|Keller|Etage1|1. OG|Etage2|2. OG|Halle|Halle Nord|Lager|Lager Ost|Büro|Verwaltung|";
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    s->RowCount = 7;
    s->Cells[0][1] = Schrank("Kern", "Keller",
                             Linie(1, "Port", "Etage1", " ", "Nein") + Linie(2, "LWL", "Etage2", " ", "Nein") +
                                 Linie(3, "Sonstige", "Halle", " ", "Nein") +
                                 Linie(4, "Port", "Lager", "Backbone", "Nein") + Linie(5, "LWL", "Büro", " ", "Ja"));
    s->Cells[0][2] =
        Schrank("Etage1", "1. OG", Linie(1, "Port", "Kern", " ", "Nein") + Linie(2, "LWL", "Etage2", "Backbone", "Ja"));
    s->Cells[0][3] = Schrank("Etage2", "2. OG", Linie(1, "Sonstige", "Halle", "Backbone", "Nein"));
    s->Cells[0][4] = Schrank("Halle", "Halle Nord", Linie(1, "Port", "Lager", " ", "Ja"));
    s->Cells[0][5] =
        Schrank("Lager", "Lager Ost", Linie(1, "Port", "Etage1", " ", "Nein") + Linie(2, "LWL", "Etage1", " ", "Nein"));
    s->Cells[0][6] = Schrank("Büro", "Verwaltung", "");
    FormAnlegen(Form24);
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
  void Oeffnen() {
    Form24->Tag = 1;
    Form24->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form24->frm24_clb1_Schrank->Items->Count >= 2; }, 10000));
    Settle();
  }
};

TEST_F(TopologieOnScreen, SelectionTopologyQuickInfoAndClosing) {
  Oeffnen();
  TForm24* d = Form24;
  ASSERT_EQ(d->frm24_clb1_Schrank->Items->Count, 7);
  EXPECT_EQ(d->frm24_ed1_Schrank->Text(), "Kern");
  Shot(d, "topologie_vorgaben");
  vcl::input::Click(d->frm24_img1_Optionen);
  Settle();
  EXPECT_TRUE(d->frm24_chk1_SucheOpts->Visible());
  Shot(d, "topologie_vorgaben_optionen");
  vcl::input::Click(d->frm24_img1_Optionen);

  vcl::input::Click(d->frm24_btnAnzeige);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !String(d->frm24_lbl2_Grafik->Caption()).empty(); }, 10000));
  Settle();
  EXPECT_EQ(d->frm24_tabReiter->ActivePageIndex, 1);
  ASSERT_EQ(d->frm24_slTopologie->Count, 6);
  const QImage bild = Shot(d, "topologie_anzeige");
  // The scroll switch whole on its page under the vertical bar, the bar as narrow as a bar.
  const std::string fehler = screentest::GeometrieFehler(d->frm24_tabAnzeige);
  for (const char* name : {"frm24_chk2_Scroll", "frm24_scr2_Vert"})
    EXPECT_EQ(fehler.find(name), std::string::npos) << fehler;
  ASSERT_FALSE(bild.isNull());
  // The whole picture as written, for a look at every line kind.
  std::filesystem::create_directories(std::filesystem::path(VELORIN_BUILD_DIR) / "screens");
  QImage datei(QString::fromStdString(ToSystemPath(d->Bilddatei())));
  ASSERT_FALSE(datei.isNull());
  datei.save(
      QString::fromStdString((std::filesystem::path(VELORIN_BUILD_DIR) / "screens" / "topologie_bild.png").string()));
  // The background circle, light grey in the file's 8-bit palette.
  const QColor kreis = datei.pixelColor(375, 50);
  EXPECT_TRUE(kreis.red() == kreis.green() && kreis.green() == kreis.blue() && std::abs(kreis.red() - 238) <= 4)
      << kreis.red();
  bool limette = false;  // Kern - Etage1 crosses the row 450 near x 681, in lime
  for (int x = 670; x < 692; ++x) limette = limette || datei.pixelColor(x, 450) == QColor(0, 255, 0);
  EXPECT_TRUE(limette);

  // The quick info over the first rack (right of the circle).
  vcl::input::MouseMove(d->frm24_img2_Grafik, TShiftState(), 725, 375);
  Settle();
  EXPECT_TRUE(d->frm24_pan2_ToolTip->Visible());
  EXPECT_EQ(d->frm24_rtf2_ToolTip->Hint, "Kern");
  Shot(d, "topologie_quickinfo");
  vcl::input::Click(d->frm24_img2_Beenden);
  Settle();
  EXPECT_FALSE(d->frm24_pan2_ToolTip->Visible());
  vcl::input::Click(d->frm24_img2_Optionen);
  Settle();
  Shot(d, "topologie_optionen");
  vcl::input::Click(d->frm24_img2_Optionen);
  for (int t : {2, 3, 4}) {
    d->frm24_tabReiter->ActivePageIndex = t;
    d->frm24_tabReiterChange(nullptr);
    Settle();
  }
  Shot(d, "topologie_schrankansicht");

  // Escape is the close button.
  EXPECT_TRUE(vcl::input::PressKey(d->frm24_tabReiter, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled);
  Oeffnen();
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
  // Without a database every rack the selection marks shows its data from the main window's rack
  // list after the notice that the connection is missing; no other box came.
  const std::string hinweis = "Schrank anzeigen - keine aktive Datenbankverbindung!?";
  EXPECT_TRUE(texte.Lesen(hinweis)) << texte;
}

}  // namespace
