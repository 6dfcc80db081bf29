#pragma once
// The kit's small control makers of the areas' builders (first written for the component editor, so
// namespace akbau): owner the form, a parent, a name and bounds.
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace akbau {

// A control whose name stays its caption until one is set.
template <class T>
T* Neu(TComponent* form, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return bau::Neu<T>(form, parent, name, left, top, width, height, bau::Namenstext::Behalten);
}

inline TLabel* Label(TComponent* form, TWinControl* parent, const char* name, const String& caption, int left, int top,
                     int width = 120) {
  TLabel* l = Neu<TLabel>(form, parent, name, left, top, width, 14);
  l->Caption = caption;
  return l;
}

inline TButton* Knopf(TComponent* form, TWinControl* parent, const char* name, const String& caption, int left, int top,
                      int width = 120) {
  TButton* b = Neu<TButton>(form, parent, name, left, top, width, 25);
  b->Caption = caption;
  return b;
}

// A page control with owner-drawn button tabs that show the program's symbols.
inline TPageControl* Reiter(TComponent* form, TWinControl* parent, const char* name, int left, int top, int width,
                            int height) {
  auto* p = Neu<TPageControl>(form, parent, name, left, top, width, height);
  p->Style = tsButtons;
  p->TabHeight = 24;
  p->OwnerDraw = true;
  p->Images = kit::Symbole();
  return p;
}

// A page of the page control with its caption and symbol.
inline TTabSheet* Blatt(TComponent* form, TPageControl* reiter, const char* name, const char* caption, int bild) {
  auto* b = new TTabSheet(form);
  b->Name = name;
  b->PageControl = reiter;
  b->Caption = caption;
  b->ImageIndex = bild;
  return b;
}

// A one-shot timer of the window, switched off until a handler starts it.
inline TTimer* Zeitgeber(TComponent* form, const char* name, int ms, TNotifyEvent handler) {
  auto* t = new TTimer(form);
  t->Name = name;
  t->Enabled = false;
  t->Interval = ms;
  t->OnTimer = std::move(handler);
  return t;
}

// A string grid that its owner draws.
inline TStringGrid* Gitter(TComponent* form, TWinControl* parent, const char* name, int cols, int rows, int left,
                           int top, int width, int height) {
  auto* g = Neu<TStringGrid>(form, parent, name, left, top, width, height);
  g->ColCount = cols;
  g->RowCount = rows;
  g->DefaultDrawing = false;
  return g;
}

// A combo box of one text row with twenty items dropped down.
inline TComboBox* Auswahlliste(TComponent* form, TWinControl* parent, const char* name, int left, int top, int width,
                               TComboBoxStyle stil) {
  auto* c = Neu<TComboBox>(form, parent, name, left, top, width, 21);
  c->Style = stil;
  c->DropDownCount = 20;
  return c;
}

}  // namespace akbau
