#pragma once
// A program's table of event handlers: every `frmN_<control><Event>` the program has, one line
// "FormN control Event" (tests/fixtures/handler/<program>.txt). After the program has created its
// forms, each control must exist on its form (or inside a component the form owns, as the items of
// a popup menu) and its event must have a handler. What is not built yet stands in the program's
// list <program>_offen.txt with the same lines; a listed line that is built now is named in the
// test's output, to be taken out of the list (work on other branches builds such lines while the list
// waits to land, so a stale line does not fail).
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/listview.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace handlertabelle {

struct Eintrag {
  std::string Form, Control, Ereignis;
  std::string Zeile() const { return Form + " " + Control + " " + Ereignis; }
};

// The lines of a table file ("#" starts a comment line).
inline std::vector<Eintrag> Lesen(const std::string& datei) {
  std::vector<Eintrag> e;
  std::ifstream in(datei);
  EXPECT_TRUE(in.good()) << datei;
  for (std::string z; std::getline(in, z);) {
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (z.empty() || z[0] == '#') continue;
    const size_t a = z.find(' '), b = z.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos) {
      ADD_FAILURE() << datei << ": not \"FormN control Event\": " << z;
      continue;
    }
    e.push_back({z.substr(0, a), z.substr(a + 1, b - a - 1), z.substr(b + 1)});
  }
  return e;
}

// The component under `name` that `owner` holds, or one of the components it holds.
inline TComponent* Finden(TComponent* owner, const std::string& name) {
  if (TComponent* c = owner->FindComponent(name)) return c;
  for (int i = 0; i < owner->ComponentCount; ++i)
    if (TComponent* c = Finden(owner->Components[i], name)) return c;
  return nullptr;
}

// 1: the event has a handler, 0: it has none, -1: the component has no such event.
inline int Gebunden(TComponent* c, const std::string& e) {
#define VELORIN_EREIGNIS(T, N) \
  if (e == #N)                 \
    if (auto* x = dynamic_cast<T*>(c)) return x->On##N ? 1 : 0;
  if (auto* m = dynamic_cast<TMenuItem*>(c)) {
    if (e == "Click") return m->OnClick ? 1 : 0;
    if (e == "AdvancedDrawItem" || e == "DrawItem") return m->OnAdvancedDrawItem ? 1 : 0;
    if (e == "MeasureItem") return m->OnMeasureItem ? 1 : 0;
    return -1;
  }
  if (auto* b = dynamic_cast<TToolButton*>(c); b && e == "Click")
    return b->OnClick || (b->MenuItem && b->MenuItem->OnClick) ? 1 : 0;
  VELORIN_EREIGNIS(TUpDown, Click)
  VELORIN_EREIGNIS(TUpDown, Changing)
  VELORIN_EREIGNIS(TPopupMenu, Popup)
  VELORIN_EREIGNIS(TTimer, Timer)
  VELORIN_EREIGNIS(TCustomGrid, DrawCell)
  VELORIN_EREIGNIS(TCustomGrid, SelectCell)
  VELORIN_EREIGNIS(TCustomGrid, GetEditText)
  VELORIN_EREIGNIS(TCustomGrid, SetEditText)
  VELORIN_EREIGNIS(TCustomGrid, TopLeftChanged)
  VELORIN_EREIGNIS(TCustomComboBox, Change)
  VELORIN_EREIGNIS(TCustomComboBox, Select)
  VELORIN_EREIGNIS(TCustomComboBox, DrawItem)
  VELORIN_EREIGNIS(TCustomComboBox, MeasureItem)
  VELORIN_EREIGNIS(TCustomComboBox, DropDown)
  VELORIN_EREIGNIS(TCustomComboBox, CloseUp)
  VELORIN_EREIGNIS(TCheckListBox, ClickCheck)
  VELORIN_EREIGNIS(TCustomListBox, DrawItem)
  VELORIN_EREIGNIS(TCustomListBox, MeasureItem)
  VELORIN_EREIGNIS(TCustomListBox, DragOver)
  VELORIN_EREIGNIS(TCustomListBox, DragDrop)
  VELORIN_EREIGNIS(TCustomListBox, StartDrag)
  VELORIN_EREIGNIS(TCustomListBox, EndDrag)
  VELORIN_EREIGNIS(TFileListBox, Change)
  VELORIN_EREIGNIS(TCustomEdit, Change)
  VELORIN_EREIGNIS(TRichEdit, Change)
  VELORIN_EREIGNIS(TCustomTabControl, Change)
  VELORIN_EREIGNIS(TCustomTabControl, Changing)
  VELORIN_EREIGNIS(TCustomTabControl, DrawTab)
  VELORIN_EREIGNIS(TTabSheet, Show)
  VELORIN_EREIGNIS(TTabSheet, Hide)
  VELORIN_EREIGNIS(TStatusBar, DrawPanel)
  VELORIN_EREIGNIS(TToolBar, CustomDraw)
  VELORIN_EREIGNIS(TToolBar, CustomDrawButton)
  VELORIN_EREIGNIS(TToolBar, AdvancedCustomDraw)
  VELORIN_EREIGNIS(TToolBar, AdvancedCustomDrawButton)
  VELORIN_EREIGNIS(TScrollBar, Change)
  VELORIN_EREIGNIS(TScrollBar, Scroll)
  VELORIN_EREIGNIS(TTrackBar, Change)
  VELORIN_EREIGNIS(TSplitter, CanResize)
  VELORIN_EREIGNIS(TSplitter, Moved)
  VELORIN_EREIGNIS(TCustomTreeView, Change)
  VELORIN_EREIGNIS(TCustomTreeView, Changing)
  VELORIN_EREIGNIS(TCustomTreeView, Click)
  VELORIN_EREIGNIS(TCustomTreeView, Compare)
  VELORIN_EREIGNIS(TCustomTreeView, CustomDrawItem)
  VELORIN_EREIGNIS(TCustomTreeView, AdvancedCustomDrawItem)
  VELORIN_EREIGNIS(TCustomTreeView, Expanding)
  VELORIN_EREIGNIS(TCustomTreeView, Expanded)
  VELORIN_EREIGNIS(TCustomTreeView, Collapsing)
  VELORIN_EREIGNIS(TCustomTreeView, Collapsed)
  VELORIN_EREIGNIS(TCustomListView, Compare)
  VELORIN_EREIGNIS(TCustomListView, CustomDrawItem)
  VELORIN_EREIGNIS(TCustomListView, ColumnClick)
  VELORIN_EREIGNIS(TCustomForm, Show)
  VELORIN_EREIGNIS(TCustomForm, Hide)
  VELORIN_EREIGNIS(TCustomForm, Paint)
  VELORIN_EREIGNIS(TCustomControl, Paint)
  VELORIN_EREIGNIS(TGraphicControl, Paint)
  VELORIN_EREIGNIS(TWinControl, Enter)
  VELORIN_EREIGNIS(TWinControl, Exit)
  VELORIN_EREIGNIS(TWinControl, KeyDown)
  VELORIN_EREIGNIS(TWinControl, KeyUp)
  VELORIN_EREIGNIS(TWinControl, KeyPress)
  VELORIN_EREIGNIS(TControl, Click)
  VELORIN_EREIGNIS(TControl, DblClick)
  VELORIN_EREIGNIS(TControl, MouseDown)
  VELORIN_EREIGNIS(TControl, MouseUp)
  VELORIN_EREIGNIS(TControl, MouseMove)
  VELORIN_EREIGNIS(TControl, MouseLeave)
  VELORIN_EREIGNIS(TControl, MouseWheel)
  VELORIN_EREIGNIS(TControl, MouseWheelUp)
  VELORIN_EREIGNIS(TControl, MouseWheelDown)
  VELORIN_EREIGNIS(TControl, Resize)
  VELORIN_EREIGNIS(TControl, ContextPopup)
#undef VELORIN_EREIGNIS
  return -1;
}

// What is wrong with each line of the table on the forms on the screen, by its line.
inline std::map<std::string, std::string> Fehlend(const std::vector<Eintrag>& tabelle) {
  std::map<std::string, TCustomForm*> formen;
  for (int i = 0; i < Screen->FormCount; ++i) formen[Screen->Forms[i]->Name()] = Screen->Forms[i];
  std::map<std::string, std::string> fehlend;
  for (const Eintrag& e : tabelle) {
    auto f = formen.find(e.Form);
    if (f == formen.end()) {
      fehlend[e.Zeile()] = "no form " + e.Form;
      continue;
    }
    TComponent* c = Finden(f->second, e.Control);
    if (!c) {
      fehlend[e.Zeile()] = "no control";
      continue;
    }
    const int g = Gebunden(c, e.Ereignis);
    if (g < 0) fehlend[e.Zeile()] = std::string("a ") + c->ClassName() + " has no such event";
    if (g == 0) fehlend[e.Zeile()] = "no handler";
  }
  return fehlend;
}

// The check of one program after its forms are created: every line is built or listed as open,
// and every open line is still open.
inline void Pruefen(const std::string& programm) {
  const std::string ordner = VELORIN_FIXTURES "/handler/";
  const std::vector<Eintrag> tabelle = Lesen(ordner + programm + ".txt");
  ASSERT_FALSE(tabelle.empty()) << programm;
  std::set<std::string> offen;
  for (const Eintrag& e : Lesen(ordner + programm + "_offen.txt")) offen.insert(e.Zeile());
  std::set<std::string> zeilen;
  for (const Eintrag& e : tabelle) EXPECT_TRUE(zeilen.insert(e.Zeile()).second) << "twice: " << e.Zeile();
  const std::map<std::string, std::string> fehlend = Fehlend(tabelle);
  for (const auto& [zeile, grund] : fehlend)
    EXPECT_TRUE(offen.count(zeile)) << zeile << ": " << grund << " (build it, or list it in " << programm
                                    << "_offen.txt)";
  for (const std::string& zeile : offen) {
    EXPECT_TRUE(zeilen.count(zeile)) << zeile << ": listed open but not in " << programm << ".txt";
    if (zeilen.count(zeile) && !fehlend.count(zeile))
      std::cout << zeile << ": built now, remove it from " << programm << "_offen.txt\n";
  }
}

}  // namespace handlertabelle
