#pragma once
// Forms and controls reached by their names. The main window's start, settings and modes call into
// pages and dialogs that are created under fixed names; a control takes part as soon as its form
// creates it, and one that does not exist is passed over.
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/forms.h"

// The component `name` owned by `owner` as a T; nullptr when there is none (or no owner).
template <class T>
T* Element(TComponent* owner, const char* name) {
  return owner ? dynamic_cast<T*>(owner->FindComponent(name)) : nullptr;
}

// The form named `name` (case-insensitive) among the program's forms; nullptr when there is none.
inline TCustomForm* Formular(const char* name) {
  for (int i = 0; i < Screen->FormCount; ++i)
    if (SameText(Screen->Forms[i]->Name(), name)) return Screen->Forms[i];
  return nullptr;
}
