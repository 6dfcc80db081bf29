#pragma once
// The editor's screen tests create its windows as the program does (FormulareErzeugen: Form1,
// Form4, Form3, Form2, Form5, Form6, Form7, Form99) and free them in the reverse order.
#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor/datensatz/datensatz.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/programmstart.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/suche/suche.h"
#include "app/foundation/progress.h"

namespace editorscreen {

inline void FormenErzeugen() { dbeditor::FormulareErzeugen(); }

inline void FormenFreigeben() {
  auto weg = [](auto*& form) {
    delete form;
    form = nullptr;
  };
  weg(Form99);
  weg(dbeditor::Form7);
  weg(dbeditor::Form6);
  weg(dbeditor::Form5);
  weg(dbeditor::Form2);
  weg(dbeditor::Form3);
  weg(dbeditor::Form4);
  weg(dbeditor::Form1);
}

}  // namespace editorscreen
