// The database editor's record dialog on screen: a row of the records grid with its field grid,
// stepped through by menu, the input panel opened on a value cell and toggled to its multi-line
// form, the options shown, the buttons and images clicked (every box closed as a user would),
// Escape and the close box; pictures go to <build>/screens/ for a person to look at.

#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor_qt/editor_forms.h"
#include "app/foundation/fortschritt.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace {

using dbeditor::Form1;
using dbeditor::Form2;

class EditorRecordDialogOnScreen : public editorscreen::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    TestordnerAnlegen("dbeditor_screen", {"Kunde", "Temp"});
    FormenAnlegen();
    editorscreen::DatensaetzeFuellen();
    BoxenSchliessen();
  }
  void Oeffnen(int zeile) {
    Form1->Show();
    Form1->frm1_tmrConnect->Enabled = false;  // no login and no connect: the window as shown
    Form2->frm2_lblTitel->Caption = "MySQL : adressen";
    Form2->frm2_lblTitel->Hint = "|MySQL|adressen|||";
    Form2->frm2_lblRow->Caption = IntToStr(zeile);
    Form2->Tag = 1;
    Form2->Show();
    Warten([] { return !Form2->frm2_lblIndex->Caption().empty(); });
  }
};

TEST_F(EditorRecordDialogOnScreen, ShowsARowStepsEditsAndCloses) {
  Oeffnen(2);
  ASSERT_EQ(Form2->frm2_lblIndex->Caption(), "Index: 2 von 3");
  EXPECT_FALSE(Form1->Enabled);
  const QImage bild = Shot(Form2, "dbeditor_recorddialog");
  ASSERT_FALSE(bild.isNull());
  // The title row sky blue, the name column pale green, the value in red on white.
  auto farbe = [&](int c, int r) { return Zellfarbe(bild, Form2->frm2_grdDaten, c, r); };
  EXPECT_EQ(farbe(2, 0), QColor(166, 202, 240));
  EXPECT_EQ(farbe(0, 2), QColor(238, 255, 238));
  EXPECT_EQ(farbe(2, 2), QColor(238, 238, 238));  // an even field row is grey
  EXPECT_EQ(farbe(2, 3), QColor(255, 255, 255));

  vcl::input::ClickMenu(Form2->frm2_MenuNavigation_Vor);
  Settle();
  EXPECT_EQ(Form2->frm2_grdDaten->Cells[1][1], "O'Neil");
  vcl::input::ClickMenu(Form2->frm2_MenuNavigation_Erster);
  Settle();
  EXPECT_EQ(Form2->frm2_grdDaten->Cells[1][1], "Anton");

  // The input panel on the value of "Ort", then its multi-line form.
  String wert;
  Form2->frm2_grdDatenGetEditText(Form2->frm2_grdDaten, 1, 2, wert);
  Settle();
  ASSERT_TRUE(Form2->frm2_panEingabe->Visible);
  Shot(Form2, "dbeditor_recorddialog_input");
  Klick(Form2->frm2_imgP_Edit);
  EXPECT_EQ(Form2->frm2_panEingabe->Height(), 170);
  Shot(Form2, "dbeditor_recorddialog_multiline");
  QTest::keyClick(W(Form2), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form2->frm2_panEingabe->Visible);
  EXPECT_TRUE(Form2->Visible);

  // The options list, the images and buttons (no database: the write reports that it failed).
  Klick(Form2->frm2_imgOptionen);
  EXPECT_TRUE(Form2->frm2_clbOptionen->Visible);
  Shot(Form2, "dbeditor_recorddialog_options");
  Klick(Form2->frm2_imgOptionen);
  for (TControl* c :
       {static_cast<TControl*>(Form2->frm2_imgZWKopieren), static_cast<TControl*>(Form2->frm2_imgZWEinfuegen),
        static_cast<TControl*>(Form2->frm2_imgExport), static_cast<TControl*>(Form2->frm2_imgHilfe),
        static_cast<TControl*>(Form2->frm2_imgZWClipboard), static_cast<TControl*>(Form2->frm2_imgDBRefresh)})
    Klick(c);
  Elapse(100);
  // Copy, export (no export program is set here), help (no topics file) and refresh say so.
  for (const char* t : {"Aktuelle Daten (Record) in Zwischenablage kopiert.",
                        "Das angegebene Exportprogramm kann nicht gefunden werden!?",
                        "Diese Themendatei kann nicht gefunden werden!?", "Datensatz aktualisiert (refresht)."})
    EXPECT_TRUE(texte.Lesen(t)) << t << ": " << texte;
  EXPECT_TRUE(Form2->Visible);

  vcl::input::PressKey(Form2->frm2_grdDaten, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form2->Visible);
  EXPECT_TRUE(Form1->Enabled);

  Oeffnen(3);
  QTest::keyClick(W(Form2), Qt::Key_F4, Qt::AltModifier);
  Settle();
  if (Form2->Visible) {
    W(Form2)->close();  // the close box
    Settle();
  }
  EXPECT_FALSE(Form2->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
