// The network output panel on screen: "&Ping..." for the current device opens it over the device
// tab with the echo replies in its log, a click on "Letzten Befehl wiederholen" pings again, the
// close image hides it and frees the menus; Escape and the close box end the window. The panel is
// grabbed into <build>/screens/netzpanel.png for a person to look at.
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/network/netzpanel.h"
#include "platform/net/ping.h"
#include "platform/qt/view.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

using namespace velorin6;

namespace {

class NetzpanelOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("netzpanel_screen", true);
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zKonfigPfad = dir_.string() + "/";
    Form1->SetBounds(0, 0, 1024, 768);
    NetzwerkzeugeEinrichten(Form1);
    auto p = std::make_unique<ScriptedPinger>();
    for (int i = 0; i < 3; ++i) {
      EchoReply r;
      r.Received = true;
      r.HostName = r.FromAddress = "192.0.2.2";
      r.Ttl = 64;
      r.Message = "Echo Reply";
      p->Answers.push_back(r);
    }
    pinger = p.get();
    SetPinger(std::move(p));
    Form1->Geraete->frm1_grdGeraet->Cells[1][0] =
        DateiPipe(2, 12, DateiPipe(2, 1, "|" + String(61, '|'), "Drucker-EG"), "192.0.2.2");
  }
  void TearDown() override {
    SetPinger(nullptr);
    AppScreenTest::TearDown();
  }
  template <class T>
  T* Teil(const char* name) {
    return dynamic_cast<T*>(Form1->FindComponent(name));
  }
  // The network functions popup: grabbed for a person to look at, then closed without a choice.
  bool Popup(QWidget* p) override {
    if (!popupBild.isNull()) return false;
    popupBild = p->grab().toImage();
    popupBild.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/netzpopup.png"));
    p->close();
    return true;
  }
  ScriptedPinger* pinger = nullptr;
  QImage popupBild;
};

TEST_F(NetzpanelOnScreen, PingOpensThePanelWithItsLogAndTheCloseImageHidesIt) {
  StartBeendet();
  Teil<TMenuItem>("frm1_MenuGeraet_Ping1")->Click();
  Settle();
  auto* panel = Teil<TPanel>("frm1_panNetz");
  QWidget* w = W(panel);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->width(), 780);  // as wide as the window leaves room for, up to 780
  EXPECT_EQ(w->height(), Form1->Height - 350);
  EXPECT_EQ(pinger->Calls.size(), 3u);
  EXPECT_EQ(Teil<TLabel>("frm1_lblN_Rueckgabe")->Caption(), "ok");

  // The user repeats the command with a click on its image.
  QWidget* befehl = W(Teil<TImage>("frm1_imgN_Befehl"));
  ASSERT_TRUE(befehl && befehl->isVisible());
  QTest::mouseClick(befehl, Qt::LeftButton, {}, QPoint(8, 8));
  Settle();
  EXPECT_EQ(pinger->Calls.size(), 6u);
  // The close image sits 40 pixels from the panel's right edge, the log fills the rest.
  QWidget* schliessen = W(Teil<TImage>("frm1_imgN_Schliessen"));
  ASSERT_NE(schliessen, nullptr);
  EXPECT_EQ(schliessen->x(), panel->ClientWidth - 40);
  EXPECT_EQ(W(Teil<TPanel>("frm1_panN_Info"))->width(), panel->ClientWidth - 60);
  const QImage bild = Shot(Form1, "netzpanel");
  ASSERT_FALSE(bild.isNull());
  // The log's background is white where no text is, inside the panel.
  QWidget* rtf = W(Teil<TRichEdit>("frm1_rtfN_Info"));
  const QPoint log = rtf->mapTo(W(Form1), QPoint(rtf->width() - 40, rtf->height() - 40));
  EXPECT_EQ(bild.pixelColor(log), QColor(Qt::white));
  // Every reply line's last column "Message : Echo Reply" stands whole inside the log.
  auto* text = qobject_cast<QTextEdit*>(rtf);
  ASSERT_NE(text, nullptr);
  QTextCursor c = text->document()->find(QStringLiteral("Echo Reply"));
  ASSERT_FALSE(c.isNull());
  EXPECT_LE(text->cursorRect(c).right(), text->viewport()->width()) << text->cursorRect(c).right();

  QTest::mouseClick(schliessen, Qt::LeftButton, {}, QPoint(8, 8));
  Settle();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(Teil<TMenuItem>("frm1_MenuNetze")->Enabled);
  EXPECT_TRUE(Form1->frm1_tabAuswahl->Enabled);

  QTest::keyClick(W(Form1), Qt::Key_Escape);
  Settle();
  vcl::input::CloseBox(Form1);
  Settle();
}

TEST_F(NetzpanelOnScreen, TheNetworkFunctionsPopupOpensBesideTheFieldGrid) {
  StartBeendet();
  BoxenSchliessen();
  auto* funktionen = Teil<TMenuItem>("frm1_MenuNetze_Funktionen");
  funktionen->Tag = 1;
  funktionen->Click();
  Settle();
  ASSERT_FALSE(popupBild.isNull());
  EXPECT_GT(popupBild.height(), 12 * 16);  // every item in view
  EXPECT_EQ(Teil<TPopupMenu>("frm1_popNetzMenue")->Tag, 0);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 2);
}

}  // namespace
