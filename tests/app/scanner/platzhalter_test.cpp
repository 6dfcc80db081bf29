// After the scanner has created its forms, every picture, tool button and menu item that shows a
// symbol shows a drawn one, no numbered placeholder.
#include "app/scanner/programmstart.h"
#include "support/platzhalter.h"

namespace {

TEST(ScannerSymbole, NoPlaceholderAfterTheFormsAreCreated) {
  Headless()->Reset();
  scanner::FormulareErzeugen();
  platzhalter::KeinePlatzhalter();
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

}  // namespace
