// The XML dialog on screen: opened on both pages, its buttons and pictures clicked (every message
// box is closed as a user would), Escape and the close box, and a picture of each page.
#include <QWidget>
#include <filesystem>

#include "app/mainwindow/hauptfenster.h"
#include "app/reports/xmldialog.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class XmlDialogOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("xmldialog_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    FormAnlegen(Form10);
    Form1->zTempPfad = (dir_ / "Temp").string() + "/";
    Form1->zKundeIni = (dir_ / "kunde.ini").string();
    Form1->zAktBenutzer = "|Admin||1|||";
    BoxenSchliessen();
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }
};

TEST_F(XmlDialogOnScreen, BothPagesAnswerClicksEscapeAndTheCloseBox) {
  XMLDialogOeffnen(0);
  Tick(Form10->frm10_tmrStart);
  Settle();
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form10->frm10_cb1_Auswahl->Text(), "10  Aktuelles Gerät");
  const QImage export_ = Shot(Form10, "xmldialog_export");
  ASSERT_FALSE(export_.isNull());
  EXPECT_GE(export_.width(), 800);

  Klick(Form10->frm10_btn1_Standard);
  Klick(Form10->frm10_btn1_Ordner);
  Klick(Form10->frm10_btn1_Export);  // exports the current device (or reports why it cannot)
  Elapse(100);
  EXPECT_TRUE(Form10->frm10_btn1_Export->Enabled);

  Form10->frm10_tabAuswahl->ActivePageIndex = 1;
  Settle();
  Form10->frm10_ed2_Datei->Text = (dir_ / "fehlt.xml").string();
  Klick(Form10->frm10_img2_EditTXT);
  Klick(Form10->frm10_btn2_Import);  // the file does not exist
  Elapse(100);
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
