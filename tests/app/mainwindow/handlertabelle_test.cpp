// After Velorin_6 has created its forms, every event handler of its table is bound to its control
// (tests/fixtures/handler/velorin6.txt; what is not built yet stands in velorin6_offen.txt).
#include <gtest/gtest.h>

#include "app/mainwindow/programmstart.h"
#include "platform/vcl/forms/headless.h"
#include "support/handlertabelle.h"
#include "support/velorin6_formulare.h"

namespace {

TEST(Velorin6Handler, EveryHandlerOfTheTableIsBoundAfterTheFormsAreCreated) {
  Headless()->Reset();
  FormulareErzeugen();
  handlertabelle::Pruefen("velorin6");
  velorin6test::FormulareFreigeben();
  Headless()->Reset();
}

}  // namespace
