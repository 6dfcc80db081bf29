#pragma once
// The line editor's screen tests (Qt backend) against the private test server: the main window, the
// rack editor and the line editor on the racks "QS" and "ZS" of the line editor's fixture and "PL1"
// (R42's layout with a site plan "c:\plaene\lage.bmp" in the graphics folder and the rack's
// position on it). Message boxes are answered Yes (or closed) and popup menus closed as a user would;
// the box texts are kept.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "../lines/lines_fixture.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/racktab/racktab.h"
#include "app/racks/schrankeditor.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/win/process.h"

namespace linetest {

class LinesScreenTest : public screentest::ScreenTest {
 protected:
  static void SetUpTestSuite() { testdb::CreateDatabase(racktest::DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(racktest::DbName()); }
  void SetUp() override {
    SetLauncher(std::make_unique<RecordingLauncher>());
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    dir_ = std::filesystem::temp_directory_path() / ("lines_screen_" + std::to_string(getpid()));
    racktest::ProgrammOrdner(dir_);
    auto c = testdb::RootConnection(racktest::DbName());
    racktest::TabellenAnlegen(c.get());
    racktest::Einfuegen(c.get(), QuellSchrank());
    racktest::Einfuegen(c.get(), ZielSchrank());
    racktest::Einfuegen(c.get(), DateiPipe(2, 10, DateiPipe(2, 9, racktest::FixtureRack("PL1"), "150"), "100"));
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(Form1->Connected());
    Form1->zGrafikPfad = dir_.string() + "/Grafiken/";
    std::filesystem::create_directories(dir_ / "Grafiken");
    TBitmap plan;
    plan.SetSize(300, 200);
    plan.Canvas->Brush->Color = TColor(0xE0F0FF);
    plan.Canvas->FillRect(TRect(0, 0, 300, 200));
    plan.Canvas->Pen->Color = clNavy;
    plan.Canvas->Rectangle(20, 20, 280, 180);
    plan.SaveToFile(Form1->zGrafikPfad + "lage.bmp");
    Form14 = new TForm14(nullptr);
    Form23 = new TForm23(nullptr);
    Form1->LayoutsAnwenden();
    Schrankreiter.frm1_btnS5_AktuellClick(nullptr);
    helfer.callOnTimeout([this] {
      if (QWidget* p = QApplication::activePopupWidget()) {
        p->close();
        return;
      }
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
          texte += box->text().toStdString() + "; ";
          for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::YesRole) {
              b->click();
              return;
            }
        }
        // Only dialogs: the line editor itself is a modal window.
        if (qobject_cast<QDialog*>(modal)) modal->close();
      }
    });
    helfer.start(30);
  }
  void TearDown() override {
    helfer.stop();
    delete Form23;
    Form23 = nullptr;
    delete Form14;
    Form14 = nullptr;
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    SetLauncher(nullptr);
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }
  void Warten(int ms) {
    QTest::qWait(ms);
    Settle();
  }
  std::filesystem::path dir_;
  QTimer helfer;
  std::string texte;
};

}  // namespace linetest
