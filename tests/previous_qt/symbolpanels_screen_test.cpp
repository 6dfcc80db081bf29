// Velorin_5's main window on screen: the pointer over the tool bar's groups shows their symbol
// panels, a panel's picture is clicked, Escape and the close box; a picture with the help panel.
#include <QWidget>

#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/input.h"
#include "previous/symbolpanels.h"
#include "support/app_screen_fixture.h"

using namespace velorin6;

namespace {

class Velorin5OnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("velorin5_screen", true);
    panels = new velorin5::TSymbolpanels(Form1);  // owned by the main window
    BoxenSchliessen();
  }
  // The pointer moved onto a tool button of the main tool bar, as a user moves it.
  void Ueber(const char* knopf) {
    auto* b = dynamic_cast<TToolButton*>(Form1->FindComponent(knopf));
    ASSERT_NE(b, nullptr) << knopf;
    const QPoint ziel(b->Left + b->Width / 2, b->Top + b->Height / 2);
    QTest::mouseMove(W(Form1->frm1_ToolBar1), ziel);
    Settle();
  }
  velorin5::TSymbolpanels* panels = nullptr;
};

TEST_F(Velorin5OnScreen, PanelsFollowThePointerAndRunTheirCommands) {
  StartBeendet();
  Settle();
  EXPECT_EQ(panels->Sichtbar(), nullptr);
  Ueber("frm1_symMandant");
  EXPECT_EQ(panels->Sichtbar(), panels->frm1_panSymboleM);
  Ueber("frm1_symExport");
  EXPECT_EQ(panels->Sichtbar(), nullptr);
  Ueber("frm1_symHilfe");
  ASSERT_EQ(panels->Sichtbar(), panels->frm1_panSymboleH);
  ASSERT_TRUE(W(panels->frm1_panSymboleH)->isVisible());
  const QImage bild = Shot(Form1, "velorin5_symbolpanel_hilfe");
  ASSERT_FALSE(bild.isNull());

  // The program folder picture of the help panel opens the program folder.
  TControl* ordner = panels->Bild("frm1_imgH_Ordner");
  QTest::mouseClick(W(ordner), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  Settle();
  auto* l = static_cast<RecordingLauncher*>(&GetLauncher());
  ASSERT_FALSE(l->Calls.empty());
  EXPECT_EQ(l->Calls.back().Argv.back(), Form1->zProgPfad);

  QTest::keyClick(W(Form1), Qt::Key_Escape);
  Settle();
  vcl::input::CloseBox(Form1);
  Settle();
}

}  // namespace
