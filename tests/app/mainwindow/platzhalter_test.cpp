// After Velorin_6 has created its forms, every picture, tool button, menu item, status panel and tab
// that shows a symbol shows a drawn one, no numbered placeholder.
#include "app/mainwindow/programstart.h"
#include "support/platzhalter.h"

namespace {

TEST(Velorin6Symbole, NoPlaceholderAfterTheFormsAreCreated) {
  Headless()->Reset();
  FormulareErzeugen();
  platzhalter::KeinePlatzhalter();
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

}  // namespace
