// After Velorin_6 has created its forms, every item of the menus of the main window, the record
// dialog, the consistency check, the rack editor and the line editor is drawn by the main window's
// menu painter.
#include <gtest/gtest.h>

#include "app/mainwindow/programmstart.h"
#include "platform/vcl/forms/headless.h"
#include "support/menuemaler.h"
#include "support/velorin6_formulare.h"

namespace {

TEST(Velorin6Menues, EveryItemOfThePaintedWindowsIsDrawnByTheMenuPainter) {
  Headless()->Reset();
  FormulareErzeugen();
  const auto funde = menuemaler::UngemalteFenster({"Form1", "Form2", "Form7", "Form14", "Form23"});
  EXPECT_TRUE(funde.empty()) << menuemaler::Zeilen(funde);
  velorin6test::FormulareFreigeben();
  Headless()->Reset();
}

}  // namespace
