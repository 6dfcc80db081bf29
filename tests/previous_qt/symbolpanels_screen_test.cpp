// Velorin_5's main window on screen: the pointer over the tool bar's groups shows their symbol
// panels, a panel's picture is clicked, Escape and the close box; a picture with the help panel.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <vector>

#include "app/mainwindow/hauptfenster.h"
#include "platform/qt/view.h"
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
  // The window as wide as the demo's screen: the previous release's eighteen tool buttons need
  // more than the fixture's default width.
  void Anzeigen() {
    StartBeendet();
    Form1->SetBounds(0, 0, 1280, 960);
    Settle();
  }
  velorin5::TSymbolpanels* panels = nullptr;
};

TEST_F(Velorin5OnScreen, PanelsFollowThePointerAndRunTheirCommands) {
  Anzeigen();
  // The help row beside the tool bar shows only whole parts: none is cut at the window's edge.
  int sichtbar = 0;
  for (const char* n :
       {"frm1_lblHilfeStruktur", "frm1_lblHilfeAssistent", "frm1_imgHilfeAssistent", "frm1_imgHilfe_Start"}) {
    auto* c = dynamic_cast<TControl*>(Form1->FindComponent(n));
    ASSERT_NE(c, nullptr) << n;
    if (!c->Visible) continue;
    ++sichtbar;
    EXPECT_LE(c->Left + c->Width, Form1->ClientWidth) << n;
    EXPECT_TRUE(W(c)->isVisible()) << n;
  }
  EXPECT_GE(sichtbar, 2);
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

// Every group's panel under the pointer, the two buttons of the previous release included: the
// strip of the tool bar and the panel below it, one above the other in
// build/screens/velorin5_symbolpanels.png.
TEST_F(Velorin5OnScreen, EveryGroupShowsItsPanelOfSymbols) {
  Anzeigen();
  Shot(Form1, "velorin5_hauptfenster");
  // clang-format off
  const struct {
    const char* knopf;
    TPanel* panel;
  } gruppen[] = {
      {"frm1_symGeraet", panels->frm1_panSymboleG},   {"frm1_symTemplate", panels->frm1_panSymboleG},
      {"frm1_symMandant", panels->frm1_panSymboleM},  {"frm1_symSchrank", panels->frm1_panSymboleS},
      {"frm1_symSchrankAK", panels->frm1_panSymboleS}, {"frm1_symNetz", panels->frm1_panSymboleN},
      {"frm1_symSchloss", panels->frm1_panSymboleT},  {"frm1_symHilfe", panels->frm1_panSymboleH},
      {"frm1_symKonfig", panels->frm1_panSymboleK},
  };
  // clang-format on
  std::vector<QImage> streifen;
  for (const auto& g : gruppen) {
    Ueber(g.knopf);
    ASSERT_EQ(panels->Sichtbar(), g.panel) << g.knopf;
    ASSERT_TRUE(W(g.panel)->isVisible()) << g.knopf;
    Settle();
    const QImage bild = vcl::qt::GrabForm(Form1);
    ASSERT_FALSE(bild.isNull());
    QWidget* w = W(g.panel);
    const int unten = w->mapTo(w->window(), QPoint(0, g.panel->Height + 4)).y();
    streifen.push_back(bild.copy(0, 0, bild.width(), std::min(unten, bild.height())));
  }
  int hoehe = 0;
  for (const QImage& s : streifen) hoehe += s.height() + 2;
  QImage alle(streifen.front().width(), hoehe, QImage::Format_RGB32);
  alle.fill(Qt::black);
  QPainter maler(&alle);
  int y = 0;
  for (const QImage& s : streifen) {
    maler.drawImage(0, y, s);
    y += s.height() + 2;
  }
  maler.end();
  QDir().mkpath(QStringLiteral(VELORIN_BUILD_DIR "/screens"));
  ASSERT_TRUE(alle.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/velorin5_symbolpanels.png"), "PNG"));
}

}  // namespace
