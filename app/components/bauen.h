/*
 * Creates controls in code: Neu builds one of the given type, and Label, Knopf and Bild call it
 * and add a fixed height or size plus the caption or symbol. The form passed in becomes the owner
 * and frees the control later; the parent decides where it is shown.
 */
#pragma once
// Creating the component editor's controls: owner the form, a parent, a name and bounds.
#include "platform/vcl/forms/vcl.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace akbau {

// T needs a constructor that takes the owner, plus Name, Parent and SetBounds. Left and top count
// from the parent's client area, not from the form.
template <class T>
T* Neu(TComponent* form, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  T* c = new T(form);
  c->Name = name;
  c->Parent = parent;
  c->SetBounds(left, top, width, height);
  return c;
}

inline TLabel* Label(TComponent* form, TWinControl* parent, const char* name, const String& caption, int left,
                     int top, int width = 120) {
  TLabel* l = Neu<TLabel>(form, parent, name, left, top, width, 14);
  l->Caption = caption;
  return l;
}

inline TButton* Knopf(TComponent* form, TWinControl* parent, const char* name, const String& caption, int left,
                      int top, int width = 120) {
  TButton* b = Neu<TButton>(form, parent, name, left, top, width, 25);
  b->Caption = caption;
  return b;
}

// A clickable picture of the program's symbol list with its hint.
inline TImage* Bild(TComponent* form, TWinControl* parent, const char* name, int symbol, const String& hint,
                    int left, int top) {
  TImage* img = Neu<TImage>(form, parent, name, left, top, 16, 16);
  MainSymbols()->GetBitmap(symbol, img->Picture->Bitmap());
  img->Picture->Bitmap()->Transparent = true;
  img->Transparent = true;
  img->Hint = hint;
  img->ShowHint = true;
  img->Cursor = crHandPoint;
  return img;
}

}  // namespace akbau
