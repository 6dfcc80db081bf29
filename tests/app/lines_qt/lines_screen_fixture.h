#pragma once
// The line editor's screen tests (Qt backend) against the private test server: the main window, the
// rack editor and the line editor on the racks "QS" and "ZS" of the line editor's fixture and "PL1"
// (R42's layout with a site plan "c:\plaene\lage.bmp" in the graphics folder and the rack's
// position on it). Message boxes are answered Yes (or closed) and popup menus closed as a user would;
// the box texts are kept.
#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include "../lines/lines_fixture.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "platform/vcl/graphics/bitmap.h"
#include "support/app_screen_fixture.h"

namespace linetest {

class LinesScreenTest : public screentest::AppScreenTest {
 protected:
  static void SetUpTestSuite() { testdb::CreateDatabase(racktest::DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(racktest::DbName()); }
  void SetUp() override {
    HauptfensterAnlegen("lines_screen");
    racktest::ProgrammOrdner(dir_);
    auto c = testdb::RootConnection(racktest::DbName());
    racktest::TabellenAnlegen(c.get());
    racktest::Einfuegen(c.get(), QuellSchrank());
    racktest::Einfuegen(c.get(), ZielSchrank());
    racktest::Einfuegen(c.get(), DateiPipe(2, 10, DateiPipe(2, 9, racktest::FixtureRack("PL1"), "150"), "100"));
    velorin6::Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(velorin6::Form1->Connected());
    velorin6::Form1->zGrafikPfad = dir_.string() + "/Grafiken/";
    std::filesystem::create_directories(dir_ / "Grafiken");
    TBitmap plan;
    plan.SetSize(300, 200);
    plan.Canvas->Brush->Color = TColor(0xE0F0FF);
    plan.Canvas->FillRect(TRect(0, 0, 300, 200));
    plan.Canvas->Pen->Color = clNavy;
    plan.Canvas->Rectangle(20, 20, 280, 180);
    plan.SaveToFile(velorin6::Form1->zGrafikPfad + "lage.bmp");
    FormAnlegen(velorin6::Form14);
    FormAnlegen(velorin6::Form23);
    LeitungOeffnerEintragen();
    velorin6::Form1->LayoutsAnwenden();
    velorin6::Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
    BoxenSchliessen();
  }
  bool Popup(QWidget* p) override {
    p->close();
    return true;
  }
  bool Antworten(QWidget* modal) override {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::YesRole) {
          b->click();
          return true;
        }
    // Only dialogs: the line editor itself is a modal window.
    return !qobject_cast<QDialog*>(modal);
  }
  void Warten(int ms) { Elapse(ms); }
};

}  // namespace linetest
