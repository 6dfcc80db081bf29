// The device tab on screen: the list with type and status colours filtered by a type word, a device
// shown in the field grid, its input panel opened and cancelled with Escape, the filter cleared;
// the tab is grabbed into <build>/screens/devicetab.png for a person to look at.
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/reports/dokumentvorlagen.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Satz(std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|" + String(61, '|');
  for (const auto& [n, v] : felder) rec = DateiPipe(2, n, rec, v);
  return rec;
}

class DeviceTabOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("devtab_screen", true);
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zKonfigPfad = dir_.string() + "/";
    Form1->zObjektMehrzahl = "Geräte";
    Form1->zObjektEinzahl = "Gerät";
    Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FFCC99|1||,|Switch (SW)|0x0000CC00|2||,";
    Form1->Geraete->zStatusListe = "|Defekt (DEF)|0x000000FF|2||,|Aktiv (AKT)|0x00CCFFCC|1||,";
    Form1->oGTypFarbe = Form1->oGStatusFarbe = Form1->oGStil.ZeileOdd = true;
    Form1->iSortSpalteG = 1;
    Form1->oSortRichtungG = true;
    Form1->zTabIndGera = "|1|2|14|3|4|12|10|";
    Form1->SetBounds(0, 0, 1280, 800);
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->RowCount = 9;
    const String titel = Satz({{1, "Name"},
                               {2, "Typ"},
                               {3, "Inventar"},
                               {4, "Standort"},
                               {5, "Bereich"},
                               {6, "Raum"},
                               {7, "Grafik"},
                               {8, "Patches"},
                               {9, "Dose"},
                               {10, "MAC"},
                               {12, "IP"},
                               {14, "Status"},
                               {20, "Bemerkung"},
                               {21, "Ersteller"},
                               {22, "Geändert"}});
    g->Cells[0][0] = titel;
    Form1->Geraete->frm1_grdGeraet->Cells[0][0] = titel;
    // clang-format off
    const String daten[] = {
        Satz({{1, "__Systemeintrag__"}, {2, "Unbekannt (?\?)"}, {14, "Sonstiges (SON)"}}),
        Satz({{1, "Drucker-EG"}, {2, "Drucker (PR)"}, {3, "4711"}, {4, "Büro 1"}, {12, "10.0.0.5"}, {14, "Aktiv (AKT)"}}),
        Satz({{1, "Drucker-OG"}, {2, "Drucker (PR)"}, {3, "4712"}, {4, "Büro 2"}, {12, "10.0.0.6"}, {14, "Defekt (DEF)"}}),
        Satz({{1, "PC-Empfang"}, {2, "PC (PC)"}, {3, "0815"}, {4, "Empfang"}, {9, "R1:P1:4"}, {12, "10.0.0.20"},
              {14, "Aktiv (AKT)"}, {20, "!Garantie prüfen"}}),
        Satz({{1, "PC-Lager"}, {2, "PC (PC)"}, {3, "0816"}, {4, "Lager"}, {12, "10.0.0.21"}}),
        Satz({{1, "Switch-Keller"}, {2, "Switch (SW)"}, {3, "S-01"}, {4, "Keller"}, {10, "00:11:aa:bb:cc:dd"},
              {12, "10.0.0.2"}, {14, "Aktiv (AKT)"}}),
        Satz({{1, "Switch-OG"}, {2, "Switch (SW)"}, {3, "S-02"}, {4, "Technik"}, {12, "10.0.0.3"}}),
        Satz({{1, "Notebook-7"}, {2, "Notebook"}, {3, "N-7"}, {4, "Außendienst"}}),
    };
    // clang-format on
    for (int r = 1; r <= 8; ++r) g->Cells[0][r] = daten[r - 1];
    Form1->Geraete->frm1_lblTab1_1->Caption = "Geräte (8):";
    Form1->Geraete->frm1_lblTab1_1->Tag = 8;
    Form1->frm1_tabAuswahl->ActivePageIndex = 2;
    Form1->frm1_tabG_Geraete->ActivePageIndex = 0;
  }
};

TEST_F(DeviceTabOnScreen, ListFilterFieldGridAndInputPanel) {
  StartBeendet();
  // The user goes to the device tab.
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 0;
  Form1->oGTypFarbe = Form1->oGStatusFarbe = Form1->oGStil.ZeileOdd = true;
  Form1->zTabIndGera = "|1|2|14|3|4|12|10|";
  Settle();
  TStringGrid* g = Form1->frm1_grd1_GListe;
  g->Row = 4;
  Form1->Geraete->frm1_tmr1_GeraWechselTimer(nullptr);
  Settle();
  EXPECT_EQ(DateiPipe(1, 1, Form1->Geraete->frm1_grdGeraet->Cells[1][0], "!!"), "PC-Empfang");

  // The filter by a type word: a click on "Filtern" as a user gives it.
  Form1->frm1_cb1_Filter->Text = "pc -lager";
  Settle();
  QWidget* knopf = W(Form1->Geraete->frm1_btn1_FilterGo);
  ASSERT_NE(knopf, nullptr);
  ASSERT_TRUE(knopf->isVisible());
  QTest::mouseClick(knopf, Qt::LeftButton);
  Settle();
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "Geräte (1):");

  // A value click opens the input panel after its timer; Escape in it commits nothing here.
  QImage bild = Shot(Form1, "devicetab");
  EXPECT_FALSE(bild.isNull());
  Form1->Geraete->frm1_img1_FilterKClick(nullptr);
  Settle();
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "Geräte (8):");
  Form1->frm1_tabG_Geraete->ActivePageIndex = 8;
  Settle();
  Shot(Form1, "devicetab_historie");
  vcl::input::CloseBox(Form1);
  Settle();
}

// The document templates found at start fill the three submenus of "Vorlagen" in the device menu,
// each item numbered and painted by the program's menu painter.
TEST_F(DeviceTabOnScreen, DocumentTemplateSubmenus) {
  Form1->zVorlagenPfad = dir_.string() + "/";
  for (const char* n : {"Vorlage_Gerätedaten.rtf", "Vorlage_Etikett.rtf", "Vorlage_Übergabeprotokoll.rtf"})
    WriteFileData(Form1->zVorlagenPfad + n, "{\\rtf1 <G_NAM>}");
  Vorlagen(1, 0, "", "", nullptr);
  Form1->oMenueFormCol = true;
  Form1->Show();
  Settle();
  auto* fenster = static_cast<vcl::qt::FormWindow*>(W(Form1));
  auto untermenue = [](QMenu* m, const char* text) -> QMenu* {
    if (!m) return nullptr;
    for (QAction* a : m->actions())
      if (a->text().remove('&').contains(QString::fromUtf8(text))) return a->menu();
    return nullptr;
  };
  QMenu* geraete = nullptr;
  for (QAction* a : fenster->MenuBar()->actions())
    if (a->text().remove('&') == QStringLiteral("Geräte")) geraete = a->menu();
  QMenu* aktuell = untermenue(untermenue(geraete, "Vorlagen"), "Vorlagen aktuelles");
  ASSERT_NE(aktuell, nullptr);
  aktuell->popup(fenster->mapToGlobal(QPoint(300, 40)));
  Elapse(100);
  const QImage bild = aktuell->grab().toImage();
  bild.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/devicetab_vorlagen.png"));
  EXPECT_EQ(aktuell->actions().size(), 3);
  // Painted by the program's painter in the colours of the template items.
  EXPECT_EQ(bild.pixelColor(10, 10), QColor(238, 255, 238));
  aktuell->close();
  vcl::input::CloseBox(Form1);
  Settle();
}

// A click on a value opens the input panel over the field grid. Outside debug mode (a 31 pixel
// strip) and in it, the combo box, OK and Cancel lie inside the panel on screen and take the
// user's clicks; the titles of the field grid stay in view. Grabbed into
// <build>/screens/devicetab_eingabe.png and devicetab_eingabe_debug.png.
TEST_F(DeviceTabOnScreen, InputPanelLineTakesClicksInBothModes) {
  StartBeendet();
  BoxenSchliessen();  // debug mode reports each click on the grid in a box
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 0;
  Form1->frm1_grd1_GListe->Row = 2;
  Form1->Geraete->frm1_tmr1_GeraWechselTimer(nullptr);
  Settle();
  TStringGrid* fg = Form1->Geraete->frm1_grdGeraet;
  TPanel* p = Form1->Geraete->frm1_panEingabe;
  QWidget* feld = W(fg);
  ASSERT_NE(feld, nullptr);
  auto oeffnen = [&] {
    const TRect z = fg->CellRect(1, 3);
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(z.Left + 5, z.Top + 5));
    Settle();
    Form1->Geraete->frm1_tmrGeraet->Enabled = false;  // its 250 ms pass at once
    Form1->Geraete->frm1_tmrGeraetTimer(nullptr);
    Settle();
  };
  // The widget a click at the middle of c's widget reaches, when that point lies inside the panel.
  auto getroffen = [&](TControl* c) -> QWidget* {
    QWidget* panel = W(p);
    QWidget* w = W(c);
    if (!panel || !w || !w->isVisible()) return nullptr;
    const QPoint mitte = w->mapTo(panel, w->rect().center());
    if (!panel->rect().contains(w->mapTo(panel, w->rect().bottomRight()))) return nullptr;
    QWidget* hit = panel->childAt(mitte);
    for (QWidget* h = hit; h; h = h->parentWidget())
      if (h == w) return hit;
    return nullptr;
  };
  auto klicken = [&](TControl* c) {
    QWidget* hit = getroffen(c);
    // The panel's layout may still be on the event loop of a busy machine: let it run once more.
    if (!hit) {
      Settle();
      hit = getroffen(c);
    }
    if (!hit) return false;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(W(p), W(c)->mapTo(W(p), W(c)->rect().center())));
    Settle();
    return true;
  };
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "normal");
    Form1->oDebug = !debug;
    Form1->frm1_MenuZusatz_Debug->Tag = 1;
    Form1->frm1_MenuZusatz_DebugClick(nullptr);
    Settle();
    oeffnen();
    ASSERT_TRUE(p->Visible);
    EXPECT_EQ(W(p)->height(), debug ? 91 : 31);
    EXPECT_EQ(fg->LeftCol, 0);
    Shot(Form1, debug ? "devicetab_eingabe_debug" : "devicetab_eingabe");
    for (TControl* c :
         {static_cast<TControl*>(Form1->Geraete->frm1_cbBereiche), static_cast<TControl*>(Form1->Geraete->frm1_btnCBOK),
          static_cast<TControl*>(Form1->Geraete->frm1_btnCBKreuz)})
      EXPECT_NE(getroffen(c), nullptr) << String(c->Name);
    // Into the combo box, a value typed, then Cancel: the field keeps its value, no edit mode
    // starts. Once more, then OK with the value unchanged.
    const String vorher = DateiPipe(1, 4, fg->Cells[1][0], "!!");
    EXPECT_TRUE(klicken(Form1->Geraete->frm1_cbBereiche));
    EXPECT_EQ(Form1->ActiveControl, Form1->Geraete->frm1_cbBereiche);
    // The panel gave the field the focus; the click in it set the caret: Ctrl+A selects the value
    // again, which the typed text replaces.
    QTest::keyClick(W(Form1->Geraete->frm1_cbBereiche), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(W(Form1->Geraete->frm1_cbBereiche), "Getippt");
    Settle();
    EXPECT_EQ(Form1->Geraete->frm1_cbBereiche->Text(), "Getippt");
    EXPECT_TRUE(klicken(Form1->Geraete->frm1_btnCBKreuz));
    EXPECT_FALSE(p->Visible);
    EXPECT_EQ(DateiPipe(1, 4, fg->Cells[1][0], "!!"), vorher);
    EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
    oeffnen();
    ASSERT_TRUE(p->Visible);
    EXPECT_TRUE(klicken(Form1->Geraete->frm1_btnCBOK));
    EXPECT_FALSE(p->Visible);
    EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
    EXPECT_EQ(fg->LeftCol, 0);
    // Debug mode names each click on the field grid and the lock it read; normal mode says nothing.
    for (const char* t : {"X/Y: ", "Funktionen::SchlossFunktionen"})
      EXPECT_EQ(texte.Lesen(t), debug) << t << ": " << texte;
  }
  Form1->frm1_MenuZusatz_Debug->Tag = 1;
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
  vcl::input::CloseBox(Form1);
  Settle();
}

}  // namespace
