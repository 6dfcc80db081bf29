// The database editor's record dialog on screen: a row of the records grid with its field grid,
// stepped through by menu, the input panel opened on a value cell and toggled to its multi-line
// form, the options shown, the buttons and images clicked (every box closed as a user would),
// Escape and the close box; pictures go to <build>/screens/ for a person to look at.
#include <unistd.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app/dbeditor/datensatz/datensatz.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/progress.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"
#include "platform/qt/screen_fixture.h"
#include "app/dbeditor_qt/editor_forms.h"

namespace {

using dbeditor::Form1;
using dbeditor::Form2;

class EditorRecordDialogOnScreen : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("dbeditor_screen_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Kunde");
    std::filesystem::create_directories(dir_ / "Temp");
    SetLauncher(std::make_unique<RecordingLauncher>());
    editorscreen::FormenErzeugen();
    Form1->zProgPfad = dir_.string() + "/";
    Form1->zTempPfad = dir_.string() + "/Temp/";
    Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    // The records tab as a read of the table adressen leaves it.
    TStrings* felder = Form1->frm1_lb6_Felder->Items;
    for (const char* z : {"|Name|Ort|Telefon|Notiz|", "|String|String|String|Memo|", "|40|40|20|65535|",
                          "|1|2|3|4|", "|0|1|2|3|"})
      felder->Add(z);
    TStringGrid* g = Form1->frm1_grd6_Inhalt;
    g->ColCount = 5;
    g->RowCount = 4;
    g->Cells[0][0] = "|Name|Ort|Telefon|Notiz|";
    g->Cells[0][1] = "|Anton|Ulm|0731 12345|Stammkunde seit 2019|";
    g->Cells[0][2] = "|Berta|Köln|0221 5555|Rückruf erbeten|";
    g->Cells[0][3] = "|O'Neil|Bonn||Lieferadresse: Hof 3|";
    Form1->frm1_pan6_Info->Hint = "adressen";
    // Every box is closed as a user would; its text is kept.
    helfer.callOnTimeout([this] { CloseModal(texte); });
    helfer.start(30);
  }
  void TearDown() override {
    helfer.stop();
    editorscreen::FormenFreigeben();
    SetLauncher(nullptr);
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }
  void Oeffnen(int zeile) {
    Form1->Show();
    Form1->frm1_tmrConnect->Enabled = false;  // no login and no connect: the window as shown
    Form2->frm2_lblTitel->Caption = "MySQL : adressen";
    Form2->frm2_lblTitel->Hint = "|MySQL|adressen|||";
    Form2->frm2_lblRow->Caption = IntToStr(zeile);
    Form2->Tag = 1;
    Form2->Show();
    for (int i = 0; i < 40 && Form2->frm2_lblIndex->Caption().empty(); ++i) QTest::qWait(25);
    Settle();
  }
  static void Klick(TControl* c) {
    vcl::input::Click(c, 5, 5);
    Settle();
  }

  // Pixels of a grid cell (inside its lines) that differ from its colour near the bottom-right
  // corner: its text.
  static int Schrift(const QImage& bild, TStringGrid* g, int c, int r) {
    QWidget* w = W(g);
    auto at = [&](int x, int y) {
      return QColor(bild.pixel(w->mapTo(w->window(), QPoint(x, y)) * bild.devicePixelRatio()));
    };
    const TRect z = g->CellRect(c, r);
    const QColor grund = at(z.Right - 4, z.Bottom - 4);
    int n = 0;
    for (int x = z.Left + 2; x < z.Right - 2; ++x)
      for (int y = z.Top + 2; y < z.Bottom - 2; ++y)
        if (at(x, y) != grund) ++n;
    return n;
  }

  std::filesystem::path dir_;
  QTimer helfer;
  screentest::Boxtexte texte;
};

TEST_F(EditorRecordDialogOnScreen, ShowsARowStepsEditsAndCloses) {
  Oeffnen(2);
  ASSERT_EQ(Form2->frm2_lblIndex->Caption(), "Index: 2 von 3");
  EXPECT_FALSE(Form1->Enabled);
  const QImage bild = Shot(Form2, "dbeditor_recorddialog");
  ASSERT_FALSE(bild.isNull());
  // The title row sky blue, the name column pale green, the value in red on white.
  QWidget* grid = W(Form2->frm2_grdDaten);
  auto farbe = [&](int c, int r) {
    const TRect z = Form2->frm2_grdDaten->CellRect(c, r);
    const QPoint p = grid->mapTo(grid->window(), QPoint(z.Right - 4, z.Bottom - 4));
    return QColor(bild.pixel(p * bild.devicePixelRatio()));
  };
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
  for (TControl* c : {static_cast<TControl*>(Form2->frm2_imgZWKopieren), static_cast<TControl*>(Form2->frm2_imgZWEinfuegen),
                      static_cast<TControl*>(Form2->frm2_imgExport), static_cast<TControl*>(Form2->frm2_imgHilfe),
                      static_cast<TControl*>(Form2->frm2_imgZWClipboard), static_cast<TControl*>(Form2->frm2_imgDBRefresh)})
    Klick(c);
  QTest::qWait(100);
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

// The value of "Ort" is opened by clicks, edited and closed by OK, Cancel and Escape: each time the
// cell shows its value (the accepted one after OK, the one it had after Cancel and Escape), and
// stepping to another row opens no panel.
TEST_F(EditorRecordDialogOnScreen, InputPanelLeavesTheCellShowingItsValue) {
  Oeffnen(2);
  TStringGrid* g = Form2->frm2_grdDaten;
  ASSERT_EQ(g->Cells[1][2], "Köln");
  const TRect zelle = g->CellRect(1, 2);
  auto eingeben = [&](const char* text) {
    vcl::input::Click(g, zelle.Left + 20, zelle.Top + 5);  // the cell chosen
    Settle();
    if (!Form2->frm2_panEingabe->Visible) vcl::input::Click(g, zelle.Left + 20, zelle.Top + 5);  // and opened
    Settle();
    ASSERT_TRUE(Form2->frm2_panEingabe->Visible);
    Form2->frm2_cbP_Eingabe->Text = text;
    Settle();
  };
  struct Fall {
    const char* text;
    const char* schluss;  // OK, Cancel or Escape
    const char* danach;
  };
  for (const Fall& f : {Fall{"Ulm", "ok", "Ulm"}, Fall{"Bonn", "cancel", "Ulm"}, Fall{"Essen", "esc", "Ulm"}}) {
    SCOPED_TRACE(f.schluss);
    eingeben(f.text);
    if (std::string(f.schluss) == "ok") {
      Klick(Form2->frm2_btnP_OK);
      // The accepted value is written at once; there is no database here, which the write says.
      EXPECT_TRUE(texte.Lesen("Datenbankanbindung nicht erfolgreich!?")) << texte;
      EXPECT_TRUE(texte.Lesen("Form1 -> Datenbank Connect Fehler!")) << texte;
    } else if (std::string(f.schluss) == "cancel")
      Klick(Form2->frm2_btnP_Cancel);
    else
      QTest::keyClick(W(Form2), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Form2->frm2_panEingabe->Visible);
    EXPECT_TRUE(Form2->Visible);
    EXPECT_EQ(g->Cells[1][2], f.danach);
    const QImage bild = Shot(Form2, (std::string("dbeditor_recorddialog_after_") + f.schluss).c_str());
    EXPECT_GT(Schrift(bild, g, 1, 2), 20) << "the value cell is drawn empty";
  }
  EXPECT_TRUE(Form2->frm2_btnAendern->Enabled);

  vcl::input::ClickMenu(Form2->frm2_MenuNavigation_Vor);
  Settle();
  EXPECT_FALSE(Form2->frm2_panEingabe->Visible);
  EXPECT_EQ(g->Cells[1][2], "Bonn");
  const QImage bild = Shot(Form2, "dbeditor_recorddialog_stepped");
  EXPECT_GT(Schrift(bild, g, 1, 2), 20);
  W(Form2)->close();
  Settle();
  EXPECT_FALSE(Form2->Visible);
}

}  // namespace
