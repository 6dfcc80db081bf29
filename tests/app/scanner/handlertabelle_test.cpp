// After the scanner has created its forms, every event handler of its table is bound to its control
// (tests/fixtures/handler/scanner.txt; what is not built yet stands in scanner_offen.txt).
#include <gtest/gtest.h>

#include "app/scanner/programmstart.h"
#include "platform/vcl/forms/headless.h"
#include "support/handlertabelle.h"
#include "support/scanner_formulare.h"

namespace {

TEST(ScannerHandler, EveryHandlerOfTheTableIsBoundAfterTheFormsAreCreated) {
  Headless()->Reset();
  scanner::FormulareErzeugen();
  handlertabelle::Pruefen("scanner");
  scannertest::FormulareFreigeben();
  Headless()->Reset();
}

}  // namespace
