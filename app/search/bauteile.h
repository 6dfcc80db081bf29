#pragma once
// The small controls the windows of this area build alike: a symbol picture clicked like a button
// and a button with its caption; the main window as a form.
#include "app/foundation/neu.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/forms/stdctrls.h"

namespace suchbau {

// The main window as a form (the window these dialogs disable while they are open).
inline TForm* Hauptform() { return dynamic_cast<TForm*>(Hauptfenster()); }

inline TButton* Knopf(TComponent* f, TWinControl* p, const char* name, const char* text, int x, int y, int w = 150) {
  auto* b = bau::Neu<TButton>(f, p, name, x, y, w, 25);
  b->Caption = text;
  return b;
}

}  // namespace suchbau
