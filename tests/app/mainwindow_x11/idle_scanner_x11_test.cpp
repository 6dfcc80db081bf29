// The scanner left alone on a real X display under a real window manager (tools/xvfb-wm), started
// in a program folder of its own and connected to the demo's tenant database on the private test
// server: every page of its main window in front and every window its menus open, each idle
// (leerlauf.h): no statement in 5 s on the test clock, no grid painting, no window painting on
// without input or timer.
#include <QTest>
#include <filesystem>

#include "app/foundation/clienten.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/programmstart.h"
#include "leerlauf.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/win/process.h"
#include "scanner_qt/programmordner.h"
#include "support/scanner_formulare.h"
#include "support/testdb.h"

using namespace scanner;

namespace {

class IdleScannerX11 : public leerlauf::LeerlaufTest {
 protected:
  void SetUp() override {
    LeerlaufTest::SetUp();
    if (IsSkipped()) return;
    TestordnerAnlegen("scanner_idle");
    ProgrammOrdnerSetzen();
    ParameterSetzen({dir_.string() + "/Ternwick_Zarazuderud"});
    scannertest::ProgrammordnerFuellen(dir_, {"|Admin|admin-pw|" + String(100, '1') + "|01.12.2026, 10:00:00  (Di)||"});
    testdb::EditorIni(dir_ / "Kunde", DemoDb());
    SetComputerNameProvider([] { return String("pc-scan"); });
    formen_ = true;
    FormulareErzeugen();
    Form1->Show();
    Settle();
    Tick(Form1->frm1_tmrPrgStart);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !Form1->frm1_panInfoTafel->Visible && !Form1->frm1_tmrPrgStart->Enabled; }, 60000));
    Settle();
    if (!Form1->Connected()) Form1->ConnectCommand();
    Settle();
    ASSERT_TRUE(Form1->Connected());
  }
  void TearDown() override {
    if (formen_) {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      for (int i = Screen->FormCount - 1; i >= 0; --i) {
        TCustomForm* g = Screen->Forms[i];
        if (g != Form1 && g != Form2 && g != Form3 && g != Form4 && g != Form6 && g != Form99) delete g;
      }
      scannertest::FormulareFreigeben();
      SetComputerNameProvider(nullptr);
      scannertest::DesktopOrdnerZurueck();
    }
    LeerlaufTest::TearDown();
  }
  bool formen_ = false;
};

TEST_F(IdleScannerX11, EveryPageAndEveryWindowOfTheMenusRests) {
  leerlauf::SeitenRuhe(Form1, Form1->frm1_tabAuswahl);
  // The login dialog ("Zugriffsschutz...", "Passwort ändern..."), whose cancel ends the program.
  leerlauf::MenueRuhe(Form1, {"frm1_menuZusatz_Schutz", "frm1_menuZusatz_Passwort"});
}

}  // namespace
