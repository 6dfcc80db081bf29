#pragma once
// What the picture views' sources share: their controls made on a page of the main window, or
// taken over with their place when another part of the window made them first.
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/extctrls.h"

namespace bildansicht {

// The main window, whose picture pages these are.
inline velorin6::TForm1& F() { return *velorin6::Form1; }

template <class T>
T* Neu(velorin6::TForm1* f, TWinControl* p, const String& name, int l, int t, int w, int h) {
  T* c = dynamic_cast<T*>(f->FindComponent(name));
  if (!c) {
    c = new T(f);
    c->Name = name;
    if (c->Caption() == c->Name()) c->Caption = "";
  }
  c->Parent = p;
  c->SetBounds(l, t, w, h);
  return c;
}

// An image button 16 x 16 of the symbol list with its hint: transparent, the pointer left the arrow,
// and moved onto its page when another part of the window made it first.
inline const kit::Symbolart kKnopf{.Vorhanden = kit::Vorhandenes::Umsetzen, .Pfeil = true};

}  // namespace bildansicht
