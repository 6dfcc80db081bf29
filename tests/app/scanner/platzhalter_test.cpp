// After the scanner has created its forms, every picture, tool button, menu item, status panel and
// tab that shows a symbol shows a drawn one, no numbered placeholder; also the status panel of a
// running scan.
#include "support/platzhalter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/programmstart.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

TEST(ScannerSymbole, NoPlaceholderAfterTheFormsAreCreated) {
  Headless()->Reset();
  scanner::FormulareErzeugen();
  platzhalter::KeinePlatzhalter();
  // While a scan runs status panel 1 shows its second state (picture 23 + 1).
  scanner::Form1->frm1_stbStatus->Panels->Items[1]->Text = "1";
  scanner::Form1->zScanner->frm1_pan1_Info->Visible = true;
  EXPECT_EQ(platzhalter::ImBild(Headless()->PaintControl(scanner::Form1->frm1_stbStatus)), std::set<int>{});
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

}  // namespace
