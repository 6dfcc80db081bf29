// After Velorin_5 has created its forms and its symbol panels, every event handler of its table is
// bound to its control (tests/fixtures/handler/velorin5.txt; what is not built yet stands in
// velorin5_offen.txt).
#include <gtest/gtest.h>

#include "app/mainwindow/programmstart.h"
#include "platform/vcl/forms/headless.h"
#include "previous/symbolpanels.h"
#include "support/handlertabelle.h"
#include "support/velorin6_formulare.h"

namespace {

TEST(Velorin5Handler, EveryHandlerOfTheTableIsBoundAfterTheFormsAndPanelsAreCreated) {
  Headless()->Reset();
  FormulareErzeugen();
  velorin5::SymbolpanelsAnlegen();
  handlertabelle::Pruefen("velorin5");
  velorin6test::FormulareFreigeben();
  Headless()->Reset();
}

}  // namespace
