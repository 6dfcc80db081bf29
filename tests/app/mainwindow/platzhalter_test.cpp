// After Velorin_6 has created its forms, every picture, tool button, menu item, status panel and tab
// that shows a symbol shows a drawn one, no numbered placeholder.
#include "support/platzhalter.h"
#include "app/mainwindow/programmstart.h"
#include "support/velorin6_formulare.h"

namespace {

TEST(Velorin6Symbole, NoPlaceholderAfterTheFormsAreCreated) {
  Headless()->Reset();
  FormulareErzeugen();
  platzhalter::KeinePlatzhalter();
  velorin6test::FormulareFreigeben();
  Headless()->Reset();
}

}  // namespace
