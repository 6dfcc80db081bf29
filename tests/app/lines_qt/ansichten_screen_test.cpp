// The line editor's top bar and views on screen (Qt backend) against the private test server,
// opened in display mode as the main window's rack tab does: rack and panel chosen in the top bar,
// the rack view, the preview with a marked panel and its zoom, the site plan with its mark, the
// panel view, the rack information menu, the menu commands, Escape and the close box. Screenshots
// go to <build>/screens/ for a person to look at.
#include "lines_screen_fixture.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class AnsichtenOnScreen : public linetest::LinesScreenTest {
 protected:
  // Opens the line editor modally as the rack tab's "Leitungen..." does on the rack `schrank`; the
  // test works inside its loop.
  void Oeffnen(const String& schrank, std::function<void()> schritte) {
    Form1->Schrankreiter->frm1_lblSchrank->Caption = schrank;
    TForm23* l = Form23;
    l->frm23_lblSchrank->Caption = schrank;
    l->frm23_lblInfo->Caption = "";
    l->frm23_btnAktuell->Tag = 0;
    l->frm23_imgSchrInfo->Tag = -1;
    l->Tag = 101;
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(QTest::qWaitFor([&] { return l->frm23_grd1_Leitungen->RowCount >= 25; }, 10000));
      Warten(100);
      schritte();
      gesehen = true;
    });
    l->ShowModal();
    Warten(50);
    EXPECT_TRUE(gesehen);
  }
};

TEST_F(AnsichtenOnScreen, TopBarViewsMenusEscapeAndCloseBox) {
  TForm23* l = Form23;
  Oeffnen("ZS", [&] {
    ASSERT_EQ(l->frm23_lblSchrank->Caption(), "ZS");
    EXPECT_TRUE(l->frm23_cbSchrank->Visible());
    EXPECT_EQ(l->AktPanel(), "T1");
    Shot(l, "leitungseditor_kopfauswahl");
    // Display mode (observer mode off): the explanation stands whole at the foot of the page
    // "Übersicht", 150 pixels high for this caller, the input grid ending above it.
    {
      TPanel* info = l->frm23_pan1_Info;
      TTabSheet* u = l->frm23_tab1_Uebersicht;
      ASSERT_TRUE(info->Visible());
      EXPECT_EQ(info->Height, 150);
      EXPECT_GE(info->Top, 0);
      EXPECT_LE(info->Top + info->Height, u->ClientHeight) << info->Top << " in " << u->ClientHeight;
      EXPECT_LE(l->frm23_grd1_Eingabe->Top + l->frm23_grd1_Eingabe->Height, info->Top);
      EXPECT_TRUE(W(l->frm23_mem1_Info)->isVisible());
      EXPECT_FALSE(W(l->frm23_mem1_Info)->visibleRegion().isEmpty());
    }

    // Another panel and another rack through the top bar.
    l->frm23_cbPanels->ChooseItem(1);
    Warten(50);
    EXPECT_EQ(l->AktPanel(), "T2");
    l->frm23_cbSchrank->ChooseItem(l->frm23_cbSchrank->Items->IndexOf("PL1  (Keller)"));
    Warten(250);
    EXPECT_EQ(l->frm23_lblSchrank->Caption(), "PL1");
    EXPECT_EQ(l->AktPanel(), "P1");

    // "&Ansicht": the rack view with the current panel framed.
    vcl::input::ClickMenu(l->frm23_menuNetze_Ansicht);
    Warten(100);
    EXPECT_EQ(l->frm23_tabReiter->ActivePage, l->frm23_tab6_Schrank);
    EXPECT_TRUE(l->frm23_lbl_Tab6->Visible());
    Shot(l, "leitungseditor_schrank");
    vcl::input::Click(l->frm23_btn6_Funktion);
    Warten(50);

    // "Stand&ort": the site plan with the rack's mark.
    vcl::input::ClickMenu(l->frm23_menuNetze_Standort);
    Warten(100);
    EXPECT_EQ(l->frm23_tabReiter->ActivePage, l->frm23_tab4_Standort);
    EXPECT_TRUE(l->frm23_lbl_Tab4->Visible());
    vcl::input::Click(l->frm23_img4_ZoomP);
    Warten(50);
    EXPECT_EQ(l->frm23_cb4_Faktor->Text(), "110");
    vcl::input::Click(l->frm23_btn4_Faktor);
    Warten(50);
    Shot(l, "leitungseditor_standort");

    // The preview on the tab "Verbindungen" for a tree node on ZS/T2, fitted as a whole.
    l->frm23_tabReiter->ActivePage = l->frm23_tab3_Verbindungen;
    Warten(50);
    l->frm23_tv3_VerbindungChange(l->frm23_tv3_Verbindung, l->frm23_tv3_Verbindung->Items->Add(nullptr, "ZS:T2:1"));
    vcl::input::Click(l->frm23_img3_ZoomK);
    Warten(100);
    EXPECT_EQ(l->frm23_grd3_Schrank->Cells[8][1](), "T2");
    Shot(l, "leitungseditor_vorschau");
    vcl::input::Click(l->frm23_img3_ZoomP);
    vcl::input::Click(l->frm23_img3_ZoomM);
    vcl::input::Click(l->frm23_btn3_SchrVorsch);
    Warten(50);

    // The panel alone.
    l->frm23_tabReiter->ActivePage = l->frm23_tab5_Panel;
    vcl::input::Click(l->frm23_btn5_Aktuell);
    Warten(50);
    EXPECT_TRUE(l->frm23_lbl_Tab5->Visible());
    Shot(l, "leitungseditor_panel");

    // The rack information menu opens and is closed again; "&Grundstruktur..." runs the main
    // window's command.
    vcl::input::Click(l->frm23_imgSchrInfo);
    Warten(80);
    vcl::input::ClickMenu(l->frm23_menuHilfe_Struktur);
    Warten(80);
    // The overview's document is missing here, which the command says.
    EXPECT_TRUE(texte.Lesen("Grafische_Strukturuebersicht_KX6.pdf")) << texte;

    // Escape is "&Beenden".
    l->frm23_tabReiter->ActivePage = l->frm23_tab1_Uebersicht;
    Warten(30);
    EXPECT_TRUE(vcl::input::PressKey(l->frm23_grd1_Leitungen, VK_ESCAPE));
    Warten(50);
  });
  EXPECT_FALSE(l->Visible());

  // Opened again, the close box closes it.
  Oeffnen("QS", [&] {
    EXPECT_EQ(l->AktPanel(), "P1");
    vcl::input::CloseBox(l);
    Warten(50);
  });
  EXPECT_FALSE(l->Visible());
}

}  // namespace
