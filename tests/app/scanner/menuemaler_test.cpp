// After the scanner has created its forms, every item of the main window's menu bar and popups and
// of the record dialog's menu is drawn by the main window's menu painter.
#include <gtest/gtest.h>

#include "app/scanner/programmstart.h"
#include "platform/vcl/forms/headless.h"
#include "support/menuemaler.h"
#include "support/scanner_formulare.h"

namespace {

TEST(ScannerMenues, EveryItemOfThePaintedWindowsIsDrawnByTheMenuPainter) {
  Headless()->Reset();
  scanner::FormulareErzeugen();
  const auto funde = menuemaler::UngemalteFenster({"Form1", "Form2"});
  EXPECT_TRUE(funde.empty()) << menuemaler::Zeilen(funde);
  scannertest::FormulareFreigeben();
  Headless()->Reset();
}

}  // namespace
