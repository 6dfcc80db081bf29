// The record dialog on screen: an order of the main window's orders list opened with its titles
// and values, navigated by menu, its input panel opened on a value cell, closed with Escape and
// the close box; screenshots go to <build>/screens/ for a person to look at.
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/datensatzdialog.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class RecordDialogOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("recdlg_screen");
    FormAnlegen(Form2);
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zKonfigPfad = dir_.string() + "/";
    TStringGrid* a = Form1->Geraete->frm1_grd4_Auftrag;
    a->ColCount = 12;
    a->RowCount = 4;
    a->Cells[0][0] =
        "|Auftrag|Art|Status|Firma|Ansprechpartner|Telefon / E-Mail|Datum|Kosten|Kostenstelle|"
        "Bestellnummer|Lieferung|Bemerkung|";
    a->Cells[0][1] =
        "|A-2026001|Wartung|offen|Netzwerkhaus Beispiel GmbH|Muster, Erika|0123 456789|01.03.2026|"
        "120,00|IT-4711|B-99|Abholung|Lüfter tauschen|";
    a->Cells[0][2] = "|A-2025117|Installation|erledigt|Netzwerkhaus Beispiel GmbH|||15.11.2025|||||Zweiter Monitor|";
    a->Cells[0][3] = "|A-2024009|Reparatur|erledigt||||03.02.2024|||||LINK|";
  }
  // Opens the dialog for an order row as the orders list does and waits for its record load.
  void Oeffnen(int zeile) {
    Form2->frm2_lblRow->Tag = 10;
    Form2->frm2_lblRow->Caption = IntToStr(zeile);
    Form2->Tag = 1;
    Form2->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form2->frm2_lblIndex->Caption().empty(); }, 10000));
    Settle();
  }
};

// The dialog's menus are drawn by the main window's menu painter: the record dialog's pale green,
// the symbol column's line at x 19.
TEST_F(RecordDialogOnScreen, ItsMenusAreDrawnByTheMenuPainter) {
  Form1->oMenueFormCol = true;  // the menu families in their colours
  Oeffnen(1);
  auto* fenster = static_cast<vcl::qt::FormWindow*>(W(Form2));
  QMenu* menu = nullptr;
  for (QAction* a : fenster->MenuBar()->actions())
    if (a->text().contains(QStringLiteral("Navigation"))) menu = a->menu();
  ASSERT_NE(menu, nullptr);
  menu->popup(fenster->mapToGlobal(QPoint(120, 30)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 10000));
  const QImage bild = Shot(menu, "recorddialog_menu_navigation");
  const QRect zeile = menu->actionGeometry(menu->actions().at(1));
  menu->close();
  const qreal f = bild.devicePixelRatio();
  EXPECT_EQ(bild.pixelColor(QPoint(zeile.left() + 19, zeile.center().y()) * f), QColor(224, 224, 224));
  EXPECT_EQ(bild.pixelColor(QPoint(zeile.right() - 6, zeile.center().y()) * f), QColor(238, 255, 238));
  vcl::input::PressKey(Form2->frm2_grdDaten, VK_ESCAPE);
  Settle();
}

TEST_F(RecordDialogOnScreen, ShowsAnOrderNavigatesOpensTheInputPanelAndCloses) {
  Oeffnen(1);
  ASSERT_EQ(Form2->frm2_lblIndex->Caption(), "Index: 1 von 3");
  const QImage bild = Shot(Form2, "recorddialog_order");
  ASSERT_FALSE(bild.isNull());
  // The title column is pale green, the first value (the name) sits in row 0.
  const TRect titel = Form2->frm2_grdDaten->CellRect(0, 1);
  QWidget* grid = W(Form2->frm2_grdDaten);
  const QPoint p = grid->mapTo(grid->window(), QPoint(titel.Left + 3, titel.Top + 3));
  EXPECT_EQ(QColor(bild.pixel(p * bild.devicePixelRatio())), QColor(238, 255, 238));

  vcl::input::ClickMenu(Form2->frm2_MenuNavigation_Vor);
  Settle();
  EXPECT_EQ(Form2->iRow(), 2);
  vcl::input::ClickMenu(Form2->frm2_MenuNavigation_Letzter);
  Settle();
  EXPECT_EQ(Form2->iRow(), 3);
  Shot(Form2, "recorddialog_link");

  // A value cell opens the input panel a moment later; Escape closes it, then the dialog.
  const TRect wert = Form2->frm2_grdDaten->CellRect(1, 2);
  vcl::input::Click(Form2->frm2_grdDaten, wert.Left + 5, wert.Top + 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bool(Form2->frm2_panEingabe->Visible); }, 10000));
  ASSERT_TRUE(Form2->frm2_panEingabe->Visible);
  Shot(Form2, "recorddialog_input");
  vcl::input::PressKey(Form2->frm2_cbP_Eingabe, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form2->frm2_panEingabe->Visible);
  EXPECT_TRUE(Form2->Visible);
  vcl::input::PressKey(Form2->frm2_grdDaten, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form2->Visible);
  EXPECT_TRUE(Form1->Enabled);

  Oeffnen(2);
  vcl::input::Click(Form2->frm2_imgOptionen);
  Settle();
  EXPECT_TRUE(Form2->frm2_clbOptionen->Visible);
  Shot(Form2, "recorddialog_options");
  vcl::input::CloseBox(Form2);
  Settle();
  EXPECT_FALSE(Form2->Visible);
}

}  // namespace
