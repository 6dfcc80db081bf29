#pragma once
// The small controls the windows of this area build alike: a symbol picture clicked like a button
// and a button with its caption; the main window as a form.
#include "app/foundation/kit.h"
#include "app/foundation/neu.h"
#include "app/reports/programlink.h"
#include "platform/vcl/forms/stdctrls.h"

namespace suchbau {

// A symbol picture of the program's symbol list, 18 x 18, with its hint.
inline TImage* Bild(TComponent* f, TWinControl* p, const char* name, const char* hint, int x, int y, int symbol) {
  auto* i = bau::Neu<TImage>(f, p, name, x, y, 18, 18);
  i->Hint = hint;
  i->ShowHint = true;
  kit::SymbolBild(i, symbol, true);
  return i;
}

// The main window as a form (the window these dialogs disable while they are open).
inline TForm* Hauptform() { return dynamic_cast<TForm*>(Hauptfenster()); }

inline TButton* Knopf(TComponent* f, TWinControl* p, const char* name, const char* text, int x, int y, int w = 150) {
  auto* b = bau::Neu<TButton>(f, p, name, x, y, w, 25);
  b->Caption = text;
  return b;
}

}  // namespace suchbau
