// After the database editor has created its forms, every event handler of its table is bound to its
// control (tests/fixtures/handler/dbeditor.txt; what is not built yet stands in dbeditor_offen.txt).
#include <gtest/gtest.h>

#include "app/dbeditor/programmstart.h"
#include "platform/vcl/forms/headless.h"
#include "support/handlertabelle.h"

namespace {

TEST(EditorHandler, EveryHandlerOfTheTableIsBoundAfterTheFormsAreCreated) {
  Headless()->Reset();
  dbeditor::FormulareErzeugen();
  handlertabelle::Pruefen("dbeditor");
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

}  // namespace
