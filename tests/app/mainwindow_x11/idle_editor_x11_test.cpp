// The database editor left alone on a real X display under a real window manager (tools/xvfb-wm),
// connected to the demo's tenant database on the private test server: every page of its main
// window in front and every window its menus open, each idle (leerlauf.h): no statement in 5 s on
// the test clock, no grid painting, no window painting on without input or timer.
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/programmstart.h"
#include "dbeditor_qt/editor_forms.h"
#include "leerlauf.h"
#include "platform/vcl/core/paths.h"
#include "support/testdb.h"

namespace {

class IdleEditorX11 : public leerlauf::LeerlaufTest {
 protected:
  void SetUp() override {
    LeerlaufTest::SetUp();
    if (IsSkipped()) return;
    TestordnerAnlegen("editor_idle", {"Kunde/Konfiguration", "Temp"});
    ProgrammOrdnerSetzen();
    testdb::EditorIni(dir_ / "Kunde", DemoDb());
    editorscreen::FormenErzeugen();
    formen_ = true;
    dbeditor::TForm1* f = dbeditor::Form1;
    f->zProgPfad = dir_.string() + "/";
    f->zTempPfad = dir_.string() + "/Temp/";
    f->zKonfigPfad = dir_.string() + "/Kunde/Konfiguration/";
    f->zDBEditorIni = dir_.string() + "/Kunde/kunde_db_editor.ini";
    f->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    f->Show();
    Settle();
    f->frm1_tmrConnect->Enabled = false;
    if (!f->Connected()) f->frm1_btn2_dbConnect->Click();
    Settle();
    ASSERT_TRUE(f->Connected());
  }
  void TearDown() override {
    if (formen_) {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      for (int i = Screen->FormCount - 1; i >= 0; --i) {
        TCustomForm* g = Screen->Forms[i];
        if (g != dbeditor::Form1 && g != dbeditor::Form2 && g != dbeditor::Form3 && g != dbeditor::Form4 &&
            g != dbeditor::Form5 && g != dbeditor::Form6 && g != dbeditor::Form7 && g != Form99)
          delete g;
      }
      editorscreen::FormenFreigeben();
    }
    LeerlaufTest::TearDown();
  }
  bool formen_ = false;
};

TEST_F(IdleEditorX11, EveryPageAndEveryWindowOfTheMenusRests) {
  leerlauf::SeitenRuhe(dbeditor::Form1, dbeditor::Form1->frm1_tabReiter);
  // The login dialog ("Zugriffsschutz...", "Passwort ändern..."), whose cancel ends the program.
  leerlauf::MenueRuhe(dbeditor::Form1, {"frm1_MenuZusatz_Schutz", "frm1_MenuZusatz_Passwort"});
}

}  // namespace
