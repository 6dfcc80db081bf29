// The setup wizard and the updater on screen: their pages and buttons clicked, message boxes
// answered as a user would, Escape and the close box, and pictures of both windows.
#include <unistd.h>

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"
#include "setup/dateien.h"
#include "setup/setup/setupform.h"
#include "setup/update/updateform.h"
#include "support/bildschirm_fixture.h"

namespace {

namespace fs = std::filesystem;
using setuptest::Lesen;
using setuptest::Schreiben;

class SetupOnScreen : public screentest::BildschirmTest {
 protected:
  void SetUp() override {
    BildschirmTest::SetUp();
    TestordnerAnlegen("setup_screen", {"home"});
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ProgrammOrdnerSetzen();
    // Message boxes: Yes where offered, else OK; popup menus close without a choice.
    helfer.callOnTimeout([this] {
      if (QWidget* p = QApplication::activePopupWidget()) {
        if (auto* m = qobject_cast<QMenu*>(p)) m->close();
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texte.Aufnehmen(box);
        if (QAbstractButton* ja = box->button(QMessageBox::Yes))
          ja->click();
        else
          box->accept();
      }
    });
    helfer.start(30);
  }
  void TearDown() override {
    helfer.stop();
    delete setupkx6::Form1;
    setupkx6::Form1 = nullptr;
    delete updatekx6::Form1;
    updatekx6::Form1 = nullptr;
    BildschirmTest::TearDown();
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }
};

TEST_F(SetupOnScreen, WizardPagesInstallRunEscapeAndCloseBox) {
  using namespace setupkx6;
  Schreiben(dir_ / "Velorin_6", "#!/bin/sh\n");
  Schreiben(
      dir_ / "setup_kx6.inf",
      "|1|Velorin 6|Netzwerk- und IT-Inventar|\r\n|1|12.03.2013|\r\n|1|http://www.example.com|info@example.com|\r\n"
      "|1|hilfe.hlp|themen.txt|Start|\r\n|1||0|\r\n|2|Kunde\\|\r\n|5|Velorin_6|\r\n|5|fehlt.txt|\r\n"
      "|20|Kunde\\kunde.ini|Anzeige|Symbolpanel|1|\r\n");
  Form1 = new TForm1(nullptr);
  Form1->Show();
  Settle();
  ASSERT_FALSE(Shot(Form1, "setup_information").isNull());
  Klick(Form1->frm1_1_btnWeiter);
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet3);
  Shot(Form1, "setup_links");
  Klick(Form1->frm1_3_chkDesktop3);
  EXPECT_TRUE(Form1->frm1_3_chkDesktop3->Checked());
  Klick(Form1->frm1_3_btnWeiter);
  Form1->frm1_4_edZielpfad->Text = (dir_ / "ziel").string() + "/";
  Settle();
  Shot(Form1, "setup_installation");
  Klick(Form1->frm1_4_btnWeiter);
  Klick(Form1->frm1_btnInfo);  // the information menu pops up and is closed
  Klick(Form1->frm1_btnInstall);
  EXPECT_TRUE(texte.Lesen("Wollen Sie Velorin 6 jetzt neu installieren?")) << texte;
  EXPECT_TRUE(texte.Lesen("Installation/Update beendet.")) << texte;
  EXPECT_TRUE(fs::exists(dir_ / "ziel" / "Kunde" / "kunde.ini"));
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet5);
  EXPECT_FALSE(Form1->frm1_btnInstall->Enabled());  // one run per start
  EXPECT_FALSE(W(Form1->frm1_btnInstall)->isEnabled());
  EXPECT_TRUE(Form1->frm1_btnAbbrechen->Enabled());
  Shot(Form1, "setup_uebersicht");
  Klick(Form1->frm1_5_btnZurueck);
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet4);

  // After the message boxes the window is made active again by a click into it.
  Klick(Form1->frm1_4_edZielpfad);
  QTest::keyClick(W(Form1), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form1->Visible());
  Form1->Show();
  Settle();
  vcl::input::CloseBox(Form1);
  Settle();
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(SetupOnScreen, UpdaterWindowCountdownAbortEscapeAndCloseBox) {
  using namespace updatekx6;
  Schreiben(dir_ / "Velorin_6", "alt");
  Schreiben(dir_ / "Update" / "Velorin_6", "neu");
  Form1 = new TForm1(nullptr);
  Form1->Show();
  Settle();
  // Two ticks by hand, then the countdown rests so that nothing is replaced during the test.
  Form1->frm1_tmrTimer1->Enabled = false;
  Form1->frm1_tmrTimer1Timer(nullptr);
  Form1->frm1_tmrTimer1Timer(nullptr);
  Settle();
  EXPECT_EQ(Form1->frm1_lblBalken->Caption(), "Einspielen des Updates in 3 Sekunde(n):");
  ASSERT_FALSE(Shot(Form1, "update_countdown").isNull());
  Klick(Form1->frm1_btnOK);  // disabled until a replacement has ended
  EXPECT_TRUE(Form1->Visible());
  Klick(Form1->frm1_btnAbbrechen);
  EXPECT_FALSE(Form1->Visible());
  Form1->Show();
  Settle();
  Form1->frm1_tmrTimer1->Enabled = false;
  QTest::keyClick(W(Form1), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form1->Visible());
  Form1->Show();
  Settle();
  Form1->frm1_tmrTimer1->Enabled = false;
  vcl::input::CloseBox(Form1);
  Settle();
  EXPECT_FALSE(Form1->Visible());
  std::ifstream in(dir_ / "Velorin_6");
  std::string jetzt;
  in >> jetzt;
  EXPECT_EQ(jetzt, "alt");
  EXPECT_TRUE(launcher->Calls.empty());
}

}  // namespace
