// The component editor on screen (Qt backend): the catalogue from the shipped sample file, a full
// component in the editor's cell grid, its element dialog, the preview rows of the tabs "Auswahl"
// and "Vorschau", the new-record panel, Escape and the close box. Screenshots go to
// <build>/screens/ for a person to look at.
#include <QTest>
#include <filesystem>

#include "app/components/akeditor.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class AKEditorOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("akeditor_screen");
    std::filesystem::create_directories(dir_ / "Kunde");
    std::filesystem::create_directories(dir_ / "Temp");
    std::filesystem::copy_file(std::filesystem::path(VELORIN_BUILD_DIR) / "app" / "Beispieldaten_AK-Komponenten.txt",
                               dir_ / "Beispieldaten_AK-Komponenten.txt");
    const String prog = dir_.string() + "/";
    Form1->zProgPfad = prog;
    Form1->zKundePfad = prog + "Kunde/";
    Form1->zKundeIni = prog + "Kunde/kunde.ini";
    Form1->zTempPfad = prog + "Temp/";
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    Form1->frm1_symBeobachter->Tag = 1;
    FormAnlegen(Form33);
  }
  // Opens the editor for editing; the catalogue load of the start timer is silent here.
  void Oeffnen() {
    Form33->Tag = 1;
    Form33->frm33_btnAuswahl->Tag = 0;
    Form33->frm33_btn1_AktuellDB->Tag = 99;
    Form33->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form33->frm33_lblKomponente->Caption().empty(); }, 10000));
    Settle();
  }
  void Waehlen(const String& name) {
    TStringGrid* g = Form33->frm33_grd1_Auswahl;
    for (int r = 1; r < g->RowCount; ++r)
      if (DateiPipe(1, 1, g->Cells[0][r], "") == name) g->Row = r;
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form33->frm33_lblKomponente->Caption() == name; }, 10000));
    Settle();
  }
};

TEST_F(AKEditorOnScreen, CatalogueEditorGridPreviewsAndClosing) {
  Oeffnen();
  ASSERT_EQ(Form33->frm33_grd1_Auswahl->RowCount, 5);
  Waehlen("Server 2HE");
  ASSERT_EQ(Form33->frm33_lblKomponente->Caption(), "Server 2HE");
  Shot(Form33, "akeditor_auswahl");

  Form33->frm33_tabReiter->ActivePage = Form33->frm33_tab3_Editor;
  Settle();
  ASSERT_EQ(Form33->Zellen.size(), 4u * 18u);
  const QImage editor = Shot(Form33, "akeditor_editor");
  ASSERT_FALSE(editor.isNull());
  // A copper port (1-15) shows its silver cell on screen.
  TImage* port = Form33->Zellen[14];
  QWidget* w = W(port);
  const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
  EXPECT_EQ(QColor(editor.pixel(p * editor.devicePixelRatio())), QColor(192, 192, 192));

  // A click on a cell opens the element dialog; Abbrechen closes it.
  vcl::input::Click(Form33->Zellen[14]);
  Settle();
  ASSERT_TRUE(Form33->frm33_pan3_Element->Visible());
  Shot(Form33, "akeditor_element");
  vcl::input::Click(Form33->frm33_btn31_Abbrechen);
  Settle();
  EXPECT_FALSE(Form33->frm33_pan3_Element->Visible());

  Form33->frm33_tabReiter->ActivePage = Form33->frm33_tab5_Vorschau;
  Settle();
  vcl::input::Click(Form33->frm33_btn5_Aktuell);
  Settle();
  EXPECT_EQ(Form33->frm33_grd5_Vorschau->Cells[8][4], "AK = Komp_2HE_Server 2HE");
  Shot(Form33, "akeditor_vorschau");

  Form33->frm33_tabReiter->ActivePage = Form33->frm33_tab2_Daten;
  Settle();
  vcl::input::Click(Form33->frm33_btn2_Neu);
  Settle();
  ASSERT_TRUE(Form33->frm33_pan2_Daten->Visible());
  Shot(Form33, "akeditor_neu");
  vcl::input::Click(Form33->frm33_btn21_Abbrechen);
  Settle();

  // Escape is "&Beenden": without changes the window closes at once.
  vcl::input::PressKey(Form33->frm33_grd2_Daten, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form33->Visible());
  EXPECT_TRUE(Form1->Enabled);

  Oeffnen();
  Waehlen("Router 1,5HE");
  Shot(Form33, "akeditor_auswahl_router");
  vcl::input::CloseBox(Form33);
  Settle();
  EXPECT_FALSE(Form33->Visible());
}

}  // namespace
