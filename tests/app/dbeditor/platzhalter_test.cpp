// After the database editor has created its forms, every picture, tool button, menu item, status
// panel and tab that shows a symbol shows a drawn one, no numbered placeholder.
#include "support/platzhalter.h"
#include "app/dbeditor/programmstart.h"

namespace {

TEST(EditorSymbole, NoPlaceholderAfterTheFormsAreCreated) {
  Headless()->Reset();
  dbeditor::FormulareErzeugen();
  platzhalter::KeinePlatzhalter();
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

}  // namespace
