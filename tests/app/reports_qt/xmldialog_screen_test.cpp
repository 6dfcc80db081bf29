// The XML dialog on screen: opened on both pages, its buttons and pictures clicked (every message
// box is closed as a user would), Escape and the close box, and a picture of each page.
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/foundation/progress.h"
#include "app/mainwindow/mainform.h"
#include "app/reports/xmldialog.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/win/process.h"

namespace {

using screentest::ScreenTest;

class XmlDialogOnScreen : public ScreenTest {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("xmldialog_screen_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Temp");
    SetLauncher(std::make_unique<RecordingLauncher>());
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form10 = new TForm10(nullptr);
    Form1->zTempPfad = (dir / "Temp").string() + "/";
    Form1->zKundeIni = (dir / "kunde.ini").string();
    Form1->zAktBenutzer = "|Admin||1|||";
    boxen.callOnTimeout([this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) texte += box->text().toStdString() + "; ";
        modal->close();
      }
    });
    boxen.start(30);
  }
  void TearDown() override {
    boxen.stop();
    delete Form10;
    Form10 = nullptr;
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    SetLauncher(nullptr);
    std::filesystem::remove_all(dir);
    ScreenTest::TearDown();
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }
  std::filesystem::path dir;
  QTimer boxen;
  std::string texte;
};

TEST_F(XmlDialogOnScreen, BothPagesAnswerClicksEscapeAndTheCloseBox) {
  XMLDialogOeffnen(0);
  for (int i = 0; i < 20 && Form10->frm10_tmrStart->Enabled; ++i) QTest::qWait(25);
  Settle();
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form10->frm10_cb1_Auswahl->Text(), "10  Aktuelles Gerät");
  const QImage export_ = Shot(Form10, "xmldialog_export");
  ASSERT_FALSE(export_.isNull());
  EXPECT_GE(export_.width(), 800);

  Klick(Form10->frm10_btn1_Standard);
  Klick(Form10->frm10_btn1_Ordner);
  Klick(Form10->frm10_btn1_Export);  // exports the current device (or reports why it cannot)
  QTest::qWait(100);
  EXPECT_TRUE(Form10->frm10_btn1_Export->Enabled);

  Form10->frm10_tabAuswahl->ActivePageIndex = 1;
  Settle();
  Form10->frm10_ed2_Datei->Text = (dir / "fehlt.xml").string();
  Klick(Form10->frm10_img2_EditTXT);
  Klick(Form10->frm10_btn2_Import);  // the file does not exist
  QTest::qWait(100);
  EXPECT_NE(texte.find("Importdatei (XML) nicht vorhanden!?"), std::string::npos) << texte;
  const QImage import_ = Shot(Form10, "xmldialog_import");
  ASSERT_FALSE(import_.isNull());

  QTest::keyClick(W(Form10), Qt::Key_Escape);
  Settle();
  W(Form10)->close();
  Settle();
  EXPECT_FALSE(Form10->Visible);
  EXPECT_TRUE(Form1->Enabled);
  // Reopened, "Beenden" closes it as well.
  XMLDialogOeffnen(1);
  Settle();
  Klick(Form10->frm10_btnBeenden);
  EXPECT_FALSE(Form10->Visible);
}

}  // namespace
