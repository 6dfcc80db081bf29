#pragma once
// Inside the component editor: what its source files share.
#include "app/components/akeditor.h"
#include "app/components/host.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"

namespace akintern {

using kit::Beobachter;
using kit::Debug;
using kit::F;
using kit::FT;
using kit::Verbunden;

// The editor's questions carry this caption.
inline constexpr const char* kFrageTitel = "Sicherheitsabfrage";

// Paints a cell of the editor's grids: background, " " + text in Arial 8, centred in the cell
// below its first pixel row. It differs from kit::Zeile (text from the top edge, no leading blank)
// by that row and the blank, which the editor's grids show.
void TextZelle(TCanvas* c, const TRect& r, const String& text, TColor farbe, TColor hg, bool fett = false);
// The option lists' Tag protocol: Tag 99 sets the header and the check marks from the flags (items
// 1..), Tag 0 (a user's click) copies the check marks into the flags and gives true; the Tag is
// reset either way.
bool OptionenHaken(TCheckListBox* liste, std::initializer_list<bool*> flags);
// The one-line text drawing of the editor's cells and grids.
void Schreiben(TCanvas* c, const String& text, TRect r, unsigned flags, TColor farbe, TColor hg);

// Controls the editor's builders share: a string grid, an option list (hidden, header item
// "Optionen:" and one item per option) and a panel-height bar.
inline TStringGrid* NeuGrid(TComponent* f, TWinControl* p, const char* name, int cols, int rows, int l, int t, int w,
                            int h) {
  auto* g = akbau::Neu<TStringGrid>(f, p, name, l, t, w, h);
  g->ColCount = cols;
  g->RowCount = rows;
  return g;
}

inline TCheckListBox* NeuOptionen(TComponent* f, TWinControl* p, const char* name,
                                  std::initializer_list<const char*> items, int l, int t, int w) {
  auto* c = akbau::Neu<TCheckListBox>(f, p, name, l, t, w, 16 * static_cast<int>(items.size() + 1) + 4);
  c->Items->Add("     Optionen:");
  for (const char* i : items) c->Items->Add(i);
  c->Header[0] = true;
  c->Visible = false;
  return c;
}

// A panel-height bar of the previews: 5 to 50 in steps of 5.
inline TTrackBar* NeuHoehe(TComponent* f, TWinControl* p, const char* name, int l, int t, TNotifyEvent onChange) {
  auto* b = akbau::Neu<TTrackBar>(f, p, name, l, t, 150, 24);
  b->Min = 5;
  b->Max = 50;
  b->Frequency = 5;
  b->LineSize = 5;
  b->ShowHint = true;
  b->OnChange = std::move(onChange);
  return b;
}

}  // namespace akintern
