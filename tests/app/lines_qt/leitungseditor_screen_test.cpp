// The line editor on screen (Qt backend) against the private test server, opened by the rack
// editor's "Leitungen je Port...": the line grid with targets, the value chooser, the target pane
// with its reverse entries, the menu commands, Escape and the close box. Screenshots go to
// <build>/screens/ for a person to look at.
#include <QFontMetrics>

#include "lines_screen_fixture.h"
#include "platform/qt/text.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class LeitungseditorOnScreen : public linetest::LinesScreenTest {
 protected:
  // The rack editor on rack QS with its first slot marked.
  TForm14* EditorOeffnen() {
    TForm14* e = Form14;
    e->frm14_lblSchrankTag->Caption = "QS";
    e->frm14_tmrStart->Tag = 1;
    e->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return e->frm14_cbSchrank->Items->Count != 0; }, 10000));
    Warten(150);
    TStringGrid* g6 = e->frm14_grd6_Schrank;
    for (int r = 4; r < g6->RowCount; ++r)
      if (Trim(String(g6->Cells[0][r])) == "001") g6->Row = r;
    Warten(150);
    return e;
  }
};

TEST_F(LeitungseditorOnScreen, LinesTargetPaneMenusAndClosing) {
  TForm14* e = EditorOeffnen();

  // "Leitungen je Port..." opens the line editor modally; the test works inside its loop.
  TForm23* l = Form23;
  bool gesehen = false;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return l->frm23_grd1_Leitungen->RowCount >= 25; }, 10000));
    Warten(100);
    ASSERT_EQ(l->frm23_grd1_Leitungen->RowCount, 25);
    EXPECT_EQ(l->frm23_btnBeenden->Caption(), "&Zurück");
    Shot(l, "leitungseditor_uebersicht");
    // The count line "… Selektiert: 24" ends before the symbols after it, and those before the
    // edit mode's "Sie bearbeiten jetzt".
    {
      TLabel* zahl = l->frm23_lbl1_2;
      ASSERT_NE(String(zahl->Caption()).find("Selektiert: 24"), String::npos);
      const QFontMetrics fm(vcl::qt::ToQtFont(*zahl->Font));
      EXPECT_LE(zahl->Left + fm.horizontalAdvance(vcl::qt::ToQt(zahl->Caption())), l->frm23_img1_Optionen->Left);
      EXPECT_LE(l->frm23_img1_Zielpanel->Left + l->frm23_img1_Zielpanel->Width, l->frm23_pan1_Anzahl->Left);
      EXPECT_FALSE(l->frm23_pan1_Info->Visible());  // edit mode: no explanation, the input grid whole
      EXPECT_EQ(l->frm23_grd1_Eingabe->Height, 338);
    }

    // Ports 3 to 5 to ZS/T1 from port 7 on.
    l->frm23_grd1_Leitungen->Selection = TGridRect(0, 3, 16, 5);
    l->EingabeSetzen(leitung::Setzen(leitung::Setzen(leitung::Setzen(l->Eingabe(), 5, "ZS"), 6, "T1"), 7, "7"));
    l->frm23_btn1_EintragenClick(nullptr);
    Warten(100);
    EXPECT_TRUE(texte.Lesen("Wollen Sie jetzt die folgenden Angaben eintragen?")) << texte;
    EXPECT_EQ(leitung::F(l->frm23_grd1_Leitungen->Cells[0][5], 7), "9");

    // The value chooser over the status row.
    bool ok = true;
    l->frm23_grd1_EingabeSelectCell(l->frm23_grd1_Eingabe, 1, 10, ok);
    Warten(250);
    EXPECT_TRUE(l->frm23_pan1_Eingabe->Visible());
    Shot(l, "leitungseditor_auswahl");
    vcl::input::Click(l->frm23_btn1_CBKreuz);
    Warten(50);
    EXPECT_FALSE(l->frm23_pan1_Eingabe->Visible());

    // The target pane with the reverse entries written and stored.
    l->EingabeSetzen(l->frm23_grd1_Leitungen->Cells[0][3]);
    vcl::input::ClickMenu(l->frm23_menuNetze_Zielpanel);
    Warten(100);
    ASSERT_TRUE(l->frm23_panZiel->Visible());
    vcl::input::Click(l->frm23_btnZ_AutoZiel);
    Warten(200);
    EXPECT_EQ(leitung::F(l->frm23_grdZ_Leitungen->Cells[0][7], 5), "QS");
    Shot(l, "leitungseditor_zielpanel");
    vcl::input::Click(l->frm23_btnZ_Eintragen);
    Warten(200);
    EXPECT_TRUE(texte.Lesen("Wollen Sie jetzt die aktuellen Leitungsdaten für den")) << texte;
    EXPECT_FALSE(l->frm23_btnZ_Eintragen->Visible());
    vcl::input::Click(l->frm23_imgZ_Beenden);
    Warten(50);
    EXPECT_FALSE(l->frm23_panZiel->Visible());

    // Menu commands that need no file: marking, unmarking, the other tabs.
    vcl::input::ClickMenu(l->frm23_menuNetze_AllePorts);
    vcl::input::ClickMenu(l->frm23_menuNetze_Aufheben);
    Warten(50);
    EXPECT_EQ(l->frm23_grd1_Leitungen->Selection.Bottom, 1);
    for (int t = 1; t < l->frm23_tabReiter->PageCount; ++t) {
      l->frm23_tabReiter->ActivePageIndex = t;
      Warten(30);
    }
    l->frm23_tabReiter->ActivePageIndex = 0;
    Warten(30);
    // Escape is "&Zurück": the lines go back into the rack editor.
    EXPECT_TRUE(vcl::input::PressKey(l->frm23_grd1_Leitungen, VK_ESCAPE));
    Warten(50);
    gesehen = true;
  });
  vcl::input::Click(e->frm14_btn6_Leitung);
  Warten(100);
  ASSERT_TRUE(gesehen);
  EXPECT_FALSE(l->Visible());
  EXPECT_NE(Pos("ZS,T1,9", String(e->frm14_grd2_Schrank->Cells[1][0])), 0);
  EXPECT_NE(texte.find("ckw"), std::string::npos);

  // Opened again, the close box closes it.
  QTimer::singleShot(0, [&] {
    Warten(400);
    vcl::input::CloseBox(l);
    Warten(50);
  });
  vcl::input::Click(e->frm14_btn6_Leitung);
  Warten(50);
  EXPECT_FALSE(l->Visible());
  e->Close();
}

TEST_F(LeitungseditorOnScreen, ConnectionTreePanelInfoExportsAndHelp) {
  TForm14* e = EditorOeffnen();

  TForm23* l = Form23;
  bool gesehen = false;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return l->frm23_grd1_Leitungen->RowCount >= 25; }, 10000));
    Warten(100);
    ASSERT_EQ(l->frm23_grd1_Leitungen->RowCount, 25);
    // Lines to found ports, a missing port, a missing panel and a missing rack.
    const char* const ziele[][3] = {{"ZS", "T1", "1"},  {"ZS", "T1", "2"}, {"ZS", "T2", "3"},
                                    {"ZS", "T1", "30"}, {"ZS", "TX", "1"}, {"XX", "P", "1"}};
    TStringGrid* g = l->frm23_grd1_Leitungen;
    for (int r = 1; r <= 6; ++r) {
      String form = g->Cells[0][r];
      for (int k = 0; k < 3; ++k) form = leitung::Setzen(form, 5 + k, ziele[r - 1][k]);
      g->Cells[0][r] = form;
    }
    l->frm23_tabReiter->ActivePageIndex = 1;
    Warten(50);
    vcl::input::Click(l->frm23_btn3_Aktuell);
    Warten(100);
    EXPECT_NE(texte.find("Schrankdaten >XX<"), std::string::npos);
    EXPECT_EQ(l->frm23_tv3_Verbindung->Items->Count, 24 + 5);
    vcl::input::Click(l->frm23_img3_Aufklappen);
    vcl::input::Click(l->frm23_img3_OptsTree);
    Warten(50);
    EXPECT_TRUE(l->frm23_chk3_Opts->Visible());
    vcl::input::Click(l->frm23_img3_OptsTree);
    l->frm23_tv3_Verbindung->Selected = l->frm23_tv3_Verbindung->Items->GetFirstNode()->GetFirstChild();
    Warten(150);
    EXPECT_EQ(l->frm23_lbl3_Schrank->Caption(), "ZS");
    Shot(l, "leitungseditor_verbindungen");
    // The preview beside the tree shows its drawing column whole after the data columns.
    {
      TStringGrid* v = l->frm23_grd3_Schrank;
      int bis = 0;
      for (int c = 0; c <= 7; ++c) bis += v->ColWidths[c];
      EXPECT_LE(bis - (v->LeftCol > 0 ? v->ColWidths[0] : 0), v->ClientWidth + 20 * v->LeftCol);
      EXPECT_GE(v->ColWidths[7], 100);
    }
    vcl::input::Click(l->frm23_img3_Uebersicht);
    vcl::input::Click(l->frm23_img3_Zuklappen);
    vcl::input::Click(l->frm23_img3_Hilfe);
    Warten(50);

    // The panel info with the port table.
    l->frm23_tabReiter->ActivePageIndex = 5;
    l->oTPort = true;
    vcl::input::Click(l->frm23_btn2_Aktuell);
    Warten(100);
    EXPECT_TRUE(l->frm23_lbl_Tab2->Visible());
    Shot(l, "leitungseditor_panelinfo");
    for (TImage* i : {l->frm23_img2_Export, l->frm23_img2_HTML, l->frm23_img2_Hilfe}) vcl::input::Click(i);
    l->frm23_tabReiter->ActivePageIndex = 0;
    Warten(50);
    vcl::input::ClickMenu(l->frm23_menuNetze_Export);
    vcl::input::ClickMenu(l->frm23_menuHilfe_Hilfe);
    for (TImage* i : {l->frm23_img1_Export, l->frm23_img1_HTML, l->frm23_imgHilfe}) vcl::input::Click(i);
    Warten(50);
    // No export program is set here, and the help's topics file is missing.
    EXPECT_TRUE(texte.Lesen("Das angegebene Exportprogramm kann nicht gefunden werden!?")) << texte;
    EXPECT_TRUE(texte.Lesen("Diese Themendatei kann nicht gefunden werden!?")) << texte;
    EXPECT_TRUE(vcl::input::PressKey(l->frm23_grd1_Leitungen, VK_ESCAPE));
    Warten(50);
    gesehen = true;
  });
  vcl::input::Click(e->frm14_btn6_Leitung);
  Warten(100);
  ASSERT_TRUE(gesehen);
  EXPECT_FALSE(l->Visible());
  e->Close();
}

}  // namespace
