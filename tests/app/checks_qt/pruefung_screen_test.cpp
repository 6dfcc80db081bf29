// The system check on screen (Qt backend, no database): the check page of each group, a result
// tree of every kind of entry coloured by its picture, the status page; its pictures and buttons
// clicked (every message box closed as a user would), Escape and the close box. Pictures go to
// <build>/screens/ for a person to look at.
#include <QFontMetrics>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/checks/pruefung.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/qt/text.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "support/app_screen_fixture.h"
#include "support/geometrie.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class PruefungOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("pruefung_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    Form1->zProgPfad = dir_.string() + "/";
    Form1->zTempPfad = (dir_ / "Temp").string() + "/";
    Form1->zKundeIni = (dir_ / "kunde.ini").string();
    std::ofstream(dir_ / "kunde.ini", std::ios::binary) << "[System]\r\nStartB=960\r\nStartH=640\r\nGeraet3=0\r\n";
    Form1->zAktBenutzer = "|Admin||1|||";
    FormAnlegen(Form7);
    BoxenSchliessen();
  }
  // A page shown as a click on its tab shows it: the page control takes the focus.
  static void Seite(int i) {
    Form7->frm7_tabAuswahl->ActivePageIndex = i;
    Form7->frm7_tabAuswahl->SetFocus();
    Settle();
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }
  void Oeffnen(int gruppe) {
    Form7->frm7_btn1_Starten->Tag = gruppe;
    Form7->Tag = 1;
    Form7->Show();
    Tick(Form7->frm7_tmrStart);
    Settle();
  }
};

TEST_F(PruefungOnScreen, PagesTreeColoursAndClicks) {
  Oeffnen(1);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form7->frm7_cbAuswahl->ItemIndex, 0);
  EXPECT_FALSE(Form7->frm7_clb1_OptGeraete->Checked[3]);  // Geraet3=0 from the settings
  EXPECT_TRUE(Form7->frm7_clb1_OptGeraete->Checked[2]);
  EXPECT_TRUE(Form7->frm7_grp1_Geraet->Enabled);
  EXPECT_FALSE(Form7->frm7_grp1_Netz->Enabled);
  Klick(Form7->frm7_img1_Optionen);
  EXPECT_TRUE(Form7->frm7_chk1_Optionen->Visible);
  ASSERT_FALSE(Shot(Form7, "pruefung_geraete").isNull());
  // At the window's least width the notice under the groups is whole, wrapped inside its panel.
  {
    const int breite = Form7->ClientWidth;
    Form7->ClientWidth = 745;
    Settle();
    auto* l = dynamic_cast<TLabel*>(Form7->FindComponent("frm7_lbl1_Info3"));
    ASSERT_NE(l, nullptr);
    auto ganz = [l] {
      const QFontMetrics fm(W(l)->font());
      const QRect noetig =
          fm.boundingRect(QRect(0, 0, l->Width, 1000), l->WordWrap ? Qt::TextWordWrap : 0, vcl::qt::ToQt(l->Caption));
      EXPECT_LE(noetig.width(), l->Width);
      EXPECT_LE(noetig.height(), l->Height);
      EXPECT_LE(l->Top + l->Height, Form7->frm7_pan1_Info->ClientHeight);
    };
    ganz();
    Shot(Form7, "pruefung_schmal");
    // Every group, "Aktive Komponenten" included, inside the page, none under the help picture.
    EXPECT_EQ(screentest::GeometrieFehler(Form7->frm7_tabPruefung), "");
    // At the least height as well: the notice and the start button beside the lines group.
    const int hoehe = Form7->ClientHeight;
    Form7->ClientHeight = 400;
    Settle();
    EXPECT_EQ(Form7->ClientHeight, 500);
    Shot(Form7, "pruefung_klein");
    EXPECT_EQ(screentest::GeometrieFehler(Form7->frm7_tabPruefung), "");
    ganz();
    Form7->ClientHeight = hoehe;
    Form7->ClientWidth = breite;
    Settle();
  }
  Klick(Form7->frm7_img1_Optionen);
  Klick(Form7->frm7_img1_FelderLoeG);
  EXPECT_FALSE(Form7->z.oGeraet2);
  EXPECT_TRUE(Form7->frm7_clb1_OptGeraete->Checked[0]);
  Klick(Form7->frm7_img1_FelderAlleG);
  EXPECT_TRUE(Form7->z.oGeraet3);
  // Lines chosen in the combo box.
  Form7->frm7_cbAuswahl->ItemIndex = 3;
  Form7->frm7_cbAuswahlChange(nullptr);
  Settle();
  EXPECT_EQ(Form7->frm7_btn1_Starten->Tag, 4);
  EXPECT_TRUE(Form7->frm7_grp1_Netz->Enabled);
  ASSERT_FALSE(Shot(Form7, "pruefung_netze").isNull());
  // Without a database a start only says so.
  Klick(Form7->frm7_btn1_Starten);
  EXPECT_NE(texte.find("da kein DB Connect besteht!"), std::string::npos) << texte;

  // A result tree with every kind of entry (a device run and a line run).
  Seite(1);
  Form7->frm7_trv2_Ergebnis->Color = static_cast<TColor>(0xEEFFEE);
  Form7->KnotenSetzen({{0, "PC1   [1]", 0},
                       {1, "Gerätename doppelt: PC1", 4},
                       {2, "Feld-ID: 1 (PC1)", 19},
                       {2, "Feld-ID: 3 (pc1)", 19},
                       {1, "Inventarnummer doppelt: 100", 1},
                       {2, "PC2   [2]", 19},
                       {1, "IP-Adresse doppelt: 10.0.0.1", 2},
                       {1, "MAC-Adresse doppelt: AA-BB", 3},
                       {1, "Keine Dose angegeben: <keine Angabe>", 20},
                       {0, "R1   [1]", 24},
                       {1, "Kein Etagenplan angegeben: <keine Angabe>", 25},
                       {1, "Panel: P1    Typ: Patch_24    HE: 3", 20},
                       {2, "2 .Angabe:  Schrankangabe fehlt!       Ziel => Schrank:Panel:Port = ::", 19},
                       {0, "Switch   [4]", 26},
                       {1, "Keine Ports/Blenden angegeben: <keine Angabe>", 20}});
  Form7->frm7_menuPopTreeE_AlleAufClick(nullptr);
  Form7->frm7_trv2_Ergebnis->Selected = Form7->frm7_trv2_Ergebnis->Items->Item[5];
  Settle();
  ASSERT_FALSE(Shot(Form7, "pruefung_ergebnis").isNull());
  Form7->frm7_menuPopTreeE_Ebene1AufClick(nullptr);
  EXPECT_TRUE(Form7->frm7_trv2_Ergebnis->Items->Item[0]->Expanded);
  EXPECT_FALSE(Form7->frm7_trv2_Ergebnis->Items->Item[1]->Expanded);
  Klick(Form7->frm7_img2_Uebersicht);
  EXPECT_TRUE(FileExists(Form1->zTempPfad + "Systemprüfung_Ergebnis_TreeView.rtf"));
  Seite(2);
  ASSERT_FALSE(Shot(Form7, "pruefung_status").isNull());
  Klick(Form7->frm7_img3_Export);
  EXPECT_TRUE(FileExists(Form1->zTempPfad + "Systemprüfung_Status.rtf"));

  QTest::keyClick(W(Form7), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form7->Visible);
  EXPECT_TRUE(Form1->Enabled);
  // Reopened, the tree is kept and the close box closes the window.
  Oeffnen(2);
  EXPECT_EQ(Form7->frm7_trv2_Ergebnis->Items->Count, 15);
  EXPECT_EQ(Form7->frm7_cbAuswahl->ItemIndex, 1);
  W(Form7)->close();
  Settle();
  EXPECT_FALSE(Form7->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
