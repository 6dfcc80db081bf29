#pragma once
// Controls made in code as a form's layout makes them: the owner, the name, the parent and the
// bounds.
#include <type_traits>

#include "platform/vcl/forms/controls.h"

namespace bau {

// What becomes of the caption a new control takes from its name (labels, buttons, panels, check
// boxes show their name until a caption is set).
enum class Namenstext { Leeren, Behalten };

// A new T owned by `owner` under `name`; a control goes onto `parent` (none: it stays without one)
// at the bounds.
template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const String& name, int l, int t, int w, int h,
       Namenstext text = Namenstext::Leeren) {
  T* c = new T(owner);
  c->Name = name;
  if constexpr (std::is_base_of_v<TControl, T>) {
    if (text == Namenstext::Leeren && c->Caption() == c->Name()) c->Caption = "";
    c->Parent = parent;
    c->SetBounds(l, t, w, h);
  }
  return c;
}

// A new T owned by `owner` under `name`, on `parent` when one is given, at the type's default bounds.
template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const String& name) {
  T* c = new T(owner);
  c->Name = name;
  if constexpr (std::is_base_of_v<TControl, T>) {
    if (c->Caption() == c->Name()) c->Caption = "";
    if (parent) c->Parent = parent;
  }
  return c;
}

// The T that `owner` already holds under `name`, unchanged; otherwise a new one as Neu makes it.
template <class T>
T* NeuOderDa(TComponent* owner, TWinControl* parent, const String& name, int l, int t, int w, int h) {
  if (T* da = dynamic_cast<T*>(owner->FindComponent(name))) return da;
  return Neu<T>(owner, parent, name, l, t, w, h);
}

}  // namespace bau
