// After the database editor has created its forms, every item of the main window's menus, the
// record dialog's, the field dialog's and the SQL search's is drawn by the main window's menu
// painter.
#include <gtest/gtest.h>

#include "app/dbeditor/programmstart.h"
#include "platform/vcl/forms/headless.h"
#include "support/menuemaler.h"

namespace {

TEST(EditorMenues, EveryItemOfThePaintedWindowsIsDrawnByTheMenuPainter) {
  Headless()->Reset();
  dbeditor::FormulareErzeugen();
  const auto funde = menuemaler::UngemalteFenster({"Form1", "Form2", "Form5", "Form7"});
  EXPECT_TRUE(funde.empty()) << menuemaler::Zeilen(funde);
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

}  // namespace
