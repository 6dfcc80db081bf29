#pragma once
// Creating the dialog's controls: owner the form, a parent, a name and bounds.
#include "app/config/konfig/konfig.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"

// Field n of a pipe record (the page lists hold one record per row).
inline String Feld(const String& rec, int n) { return kit::FT(n, rec); }

// A control whose name stays its caption until one is set.
template <class T>
T* Neu(KonfigDialog* form, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return bau::Neu<T>(form, parent, name, left, top, width, height, bau::Namenstext::Behalten);
}

// A label with its caption.
inline TLabel* NeuLabel(KonfigDialog* form, TWinControl* parent, const char* name, const String& caption, int left,
                        int top, int width = 150) {
  TLabel* l = Neu<TLabel>(form, parent, name, left, top, width, 13);
  l->Caption = caption;
  return l;
}

inline TButton* NeuKnopf(KonfigDialog* form, TWinControl* parent, const char* name, const String& caption, int left,
                         int top, int width = 150) {
  TButton* b = Neu<TButton>(form, parent, name, left, top, width, 25);
  b->Caption = caption;
  return b;
}

// The option check lists of the pages: item 0 is a header, items 1.. stand for the flags. With the
// list's Tag 99 (the dialog's show) the Tag is reset, the header set and the checks taken from the
// flags, and true is returned; otherwise the flags take the checks.
inline bool OptionsHaken(TCheckListBox* Liste, std::initializer_list<bool*> Flags) {
  const bool ausFlags = Liste->Tag == 99;
  if (ausFlags) {
    Liste->Tag = 0;
    Liste->Header[0] = true;
  }
  int i = 1;
  for (bool* f : Flags) {
    if (ausFlags)
      Liste->Checked[i] = *f;
    else
      *f = Liste->Checked[i];
    ++i;
  }
  return ausFlags;
}
