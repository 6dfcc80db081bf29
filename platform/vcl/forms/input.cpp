/*
 * Turns a single input action into an ordered run of form activation, focus change, events and
 * default handling. The target is tested for accepting input before its handlers run, and the
 * handlers run inside Guard, so an exception ends the current phase and not the caller. A whole
 * key stroke passes through Stroke: KeyDownPhase, then CharPhase, then KeyUpPhase, with the Phase
 * result deciding which of them follow. The one piece of shared state is g_mouse_focus, which
 * TakeFocus sets around a focus change and FocusByMouse shows to the controls' enter code.
 */
#include "platform/vcl/forms/input.h"

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace vcl::input {

namespace {

bool g_mouse_focus = false;

// Hands whatever f throws to the application and returns normally. The rest of f is skipped and
// its return value is dropped, so callers pass results out through captured variables.
template <class F>
void Guard(TObject* sender, F&& f) {
  try {
    f();
  } catch (...) {
    Application->HandleException(sender);
  }
}

// Replaces each negative coordinate on its own by the middle of that side: a width of 121 gives X
// = 60.
void Centre(const TControl* c, int& X, int& Y) {
  if (X < 0) X = c->Width / 2;
  if (Y < 0) Y = c->Height / 2;
}

void Activate(const TControl* c) {
  if (TCustomForm* f = GetParentForm(c); f && !f->Active) Screen->SetActiveForm(f);
}

bool IsForm(const TControl* c) { return GetParentForm(c) == c; }

// Moves the focus to w as a click or a key stroke does; false when w cannot take it.
bool TakeFocus(TWinControl* w, bool mouse) {
  TCustomForm* f = GetParentForm(w);
  // The form itself, or a control without a form, counts as success although no focus moves.
  if (!f || IsForm(w)) return true;
  if (f->ActiveControl() == w) return true;
  if (!w->CanFocus()) return false;
  // Set before FocusControl because the enter handlers that read the flag run inside that call.
  g_mouse_focus = mouse;
  try {
    f->FocusControl(w);
  } catch (...) {
    // Without this reset a later focus change by keyboard would still look like one made by the
    // mouse.
    g_mouse_focus = false;
    throw;
  }
  g_mouse_focus = false;
  return true;
}

// A true result also proves that c is a TWinControl; MouseDown and Click rely on that for their
// static_cast.
bool TakesFocusOnClick(const TControl* c) {
  auto* w = dynamic_cast<const TWinControl*>(c);
  if (!w || IsForm(c)) return false;
  return w->TabStop || dynamic_cast<const TButtonControl*>(c) || dynamic_cast<const TCustomEdit*>(c);
}

// Whether caption marks ch as its accelerator ("&Beenden" for 'B').
bool IsAccel(WORD key, const String& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // A doubled ampersand is a literal one, so both characters are passed over: in "A&&B&C" the
    // accelerator is 'C'.
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // The first real marker decides, whether it matches or not. The caption's letter is raised to
    // upper case because letter key codes are the upper-case characters.
    return AnsiUpperChar(static_cast<unsigned char>(caption[i + 1])) == key;
  }
  return false;
}

// Alt + letter: the first control on the form whose caption has that accelerator acts (buttons
// click, check boxes toggle, radio buttons check, a label focuses its FocusControl).
bool DialogChar(TWinControl* w, WORD key) {
  for (int i = 0; i < w->ControlCount; ++i) {
    TControl* c = w->Controls[i];
    // Skips the control together with everything inside it.
    if (!c->Visible || !c->EffectivelyEnabled()) continue;
    if (IsAccel(key, c->Caption)) {
      // Tested ahead of the TButtonControl branch, which moves the focus before it acts; this one
      // clicks at once.
      if (auto* b = dynamic_cast<TButton*>(c)) {
        if (!b->CanFocus()) continue;
        b->Click();
        return true;
      }
      if (auto* bc = dynamic_cast<TButtonControl*>(c)) {
        if (!bc->CanFocus()) continue;
        if (TCustomForm* f = GetParentForm(bc)) f->FocusControl(bc);
        bc->UserClick();
        return true;
      }
      if (auto* l = dynamic_cast<TLabel*>(c); l && l->ShowAccelChar && l->FocusControl) {
        if (!l->FocusControl->CanFocus()) continue;
        l->FocusControl->SetFocus();
        return true;
      }
      // Labels are left out here, so a label without a FocusControl does not swallow the key and
      // the search goes on.
      if (dynamic_cast<TGraphicControl*>(c) && !dynamic_cast<TLabel*>(c)) {
        c->UserClick();
        return true;
      }
    }
    if (auto* cw = dynamic_cast<TWinControl*>(c))
      if (DialogChar(cw, key)) return true;
  }
  return false;
}

// Refused means the target could not take the key, Consumed that a shortcut or the form used it
// and no character follows, Delivered that it went to the control. A KeyDown handler that clears
// the key still leaves Delivered.
enum Phase { Refused, Consumed, Delivered };

Phase KeyDownPhase(TWinControl* c, WORD key, TShiftState shift) {
  if (!AcceptsInput(c)) return Refused;
  Phase result = Delivered;
  Guard(c, [&] {
    Activate(c);
    if (!TakeFocus(c, false)) {
      result = Refused;
      return;
    }
    TCustomForm* f = GetParentForm(c);
    // Ctrl+S becomes 0x53 | 0x4000 = 0x4053, the form in which menu items are searched.
    TShortCut sc = ShortCut(key, shift);
    // Runs from the control outwards, so the nearest popup menu with the shortcut wins, ahead of
    // the form's main menu.
    for (TControl* x = c; x; x = x->Parent())
      if (x->PopupMenu)
        if (TMenuItem* item = x->PopupMenu->Items->FindShortCut(sc)) {
          item->Click();
          result = Consumed;
          return;
        }
    if (f && f->Menu)
      if (TMenuItem* item = f->Menu->Items->FindShortCut(sc)) {
        item->Click();
        result = Consumed;
        return;
      }
    // WantsKey lets a control keep these keys for itself, as a combo box with an open list does
    // for Return and Escape.
    if (f && (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) && !c->WantsKey(key)) {
      if (key == VK_TAB) {
        if (!shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
          f->SelectNext(f->ActiveControl, !shift.Contains(ssShift), true);
          result = Consumed;
          return;
        }
      } else if ((shift - TShiftState{ssLeft, ssRight, ssMiddle}).Empty()) {
        // Reached with no Shift, Ctrl or Alt; held mouse buttons are ignored. If no button is
        // found, the key goes on to the control.
        TButton* b = nullptr;
        if (key == VK_RETURN) {
          b = dynamic_cast<TButton*>(c);
          if (!b) b = f->DefaultButton();
        } else {
          b = f->CancelButton();
        }
        if (b) {
          b->Click();
          result = Consumed;
          return;
        }
      }
    }
    // A copy, because the handler may change or clear it. The accelerator search below still uses
    // the original key, the default handling the changed one.
    WORD k = key;
    c->KeyDown(k, shift);
    if (!k) return;
    if (f && shift.Contains(ssAlt) && DialogChar(f, key)) {
      result = Consumed;
      return;
    }
    c->DefaultKeyDown(k, shift);
  });
  return result;
}

void CharPhase(TWinControl* c, char ch) {
  Guard(c, [&] {
    char k = ch;
    c->KeyPress(k);
    if (k) c->DefaultKeyPress(k);
  });
}

void KeyUpPhase(TWinControl* c, WORD key, TShiftState shift) {
  if (!AcceptsInput(c)) return;
  Guard(c, [&] {
    WORD k = key;
    c->KeyUp(k, shift);
  });
}

// Returns 0 for a stroke that types nothing, such as an arrow key or Shift with a digit.
char CharOf(WORD key, TShiftState shift) {
  if (shift.Contains(ssAlt)) return 0;
  if (key >= 'A' && key <= 'Z') {
    // Ctrl with a letter gives the control codes 1 to 26: Ctrl+C is 'C' - 'A' + 1 = 3.
    if (shift.Contains(ssCtrl)) return static_cast<char>(key - 'A' + 1);
    return static_cast<char>(shift.Contains(ssShift) ? key : key - 'A' + 'a');
  }
  if (shift.Contains(ssCtrl)) return 0;
  if (key >= '0' && key <= '9' && !shift.Contains(ssShift)) return static_cast<char>(key);
  switch (key) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return 8;
    case VK_TAB: return '\t';
    default: return 0;
  }
}

bool Stroke(TWinControl* c, WORD key, TShiftState shift, char ch) {
  Phase p = KeyDownPhase(c, key, shift);
  if (p == Refused) return false;
  // Asked again because a key-down handler may have hidden or disabled the control. The key-up
  // phase makes the same test itself.
  if (p == Delivered && ch != 0 && AcceptsInput(c)) CharPhase(c, ch);
  KeyUpPhase(c, key, shift);
  return true;
}

}  // namespace

bool FocusByMouse() { return g_mouse_focus; }

bool AcceptsInput(const TControl* c) {
  if (!c || !c->Showing() || !c->EffectivelyEnabled()) return false;
  TCustomForm* f = GetParentForm(c);
  return f && f->AcceptsInput();
}

bool MouseDown(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!AcceptsInput(c)) return false;
  Guard(c, [&] {
    Activate(c);
    // The event below is sent whether or not the focus could be taken.
    if (Button == mbLeft && TakesFocusOnClick(c)) TakeFocus(static_cast<TWinControl*>(c), true);
    c->MouseDown(Button, Shift, X, Y);
  });
  return true;
}

bool MouseUp(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!AcceptsInput(c)) return false;
  Guard(c, [&] { c->MouseUp(Button, Shift, X, Y); });
  return true;
}

bool MouseMove(TControl* c, TShiftState Shift, int X, int Y) {
  if (!AcceptsInput(c)) return false;
  Guard(c, [&] { c->MouseMove(Shift, X, Y); });
  return true;
}

bool MouseLeave(TControl* c) {
  if (!AcceptsInput(c)) return false;
  Guard(c, [&] { c->MouseLeave(); });
  return true;
}

bool MouseWheel(TControl* c, int WheelDelta, TShiftState Shift, int X, int Y) {
  if (!AcceptsInput(c)) return false;
  Centre(c, X, Y);
  Guard(c, [&] {
    // Not handled by the control: the parents get the wheel in turn.
    for (TControl* x = c; x; x = x->Parent())
      if (x->MouseWheel(Shift, WheelDelta, c->ClientToScreen(TPoint(X, Y)))) break;
  });
  return true;
}

bool Click(TControl* c, int X, int Y) {
  if (!AcceptsInput(c)) return false;
  Centre(c, X, Y);
  Guard(c, [&] {
    Activate(c);
    if (TakesFocusOnClick(c) && !TakeFocus(static_cast<TWinControl*>(c), true)) return;
    c->MouseDown(mbLeft, TShiftState{ssLeft}, X, Y);
    // Has to follow MouseDown, where a control may note what was hit, as the list box does in
    // clicked_.
    c->UserClick();
    c->MouseUp(mbLeft, TShiftState{}, X, Y);
  });
  return true;
}

bool DblClick(TControl* c, int X, int Y) {
  // Fixed before the first click, so both clicks use the same point even if a handler resizes the
  // control.
  Centre(c, X, Y);
  if (!Click(c, X, Y)) return false;
  // The first click may have closed or disabled the target. That click still counts, hence true.
  if (!AcceptsInput(c)) return true;
  Guard(c, [&] {
    c->MouseDown(mbLeft, TShiftState{ssLeft, ssDouble}, X, Y);
    c->DblClick();
    c->MouseUp(mbLeft, TShiftState{}, X, Y);
  });
  return true;
}

bool RightClick(TControl* c, int X, int Y, TShiftState Shift) {
  if (!AcceptsInput(c)) return false;
  Centre(c, X, Y);
  Guard(c, [&] {
    Activate(c);
    c->MouseDown(mbRight, Shift + TShiftState{ssRight}, X, Y);
    c->MouseUp(mbRight, Shift, X, Y);
    int sx0, sy0;
    vcl::CurrentBackend().GetCursorPos(sx0, sy0);
    for (TControl* x = c; x; x = x->Parent()) {
      if (x->ContextPopup(x->ScreenToClient(TPoint(sx0, sy0)))) break;
      TPopupMenu* menu = x->PopupMenu;
      if (!menu) continue;
      if (menu->AutoPopup) {
        int sx, sy;
        vcl::CurrentBackend().GetCursorPos(sx, sy);
        // The clicked control, even when the menu belongs to one of its parents.
        menu->PopupComponent = c;
        menu->Popup(sx, sy);
      }
      // The nearest menu ends the search, also when its AutoPopup is off.
      break;
    }
  });
  return true;
}

bool KeyDown(TWinControl* c, WORD Key, TShiftState Shift) { return KeyDownPhase(c, Key, Shift) != Refused; }

bool KeyUp(TWinControl* c, WORD Key, TShiftState Shift) {
  if (!AcceptsInput(c)) return false;
  KeyUpPhase(c, Key, Shift);
  return true;
}

bool KeyPress(TWinControl* c, char Key) {
  if (!AcceptsInput(c)) return false;
  bool ok = true;
  Guard(c, [&] {
    Activate(c);
    ok = TakeFocus(c, false);
  });
  if (!ok) return false;
  CharPhase(c, Key);
  return true;
}

bool PressKey(TWinControl* c, WORD Key, TShiftState Shift) { return Stroke(c, Key, Shift, CharOf(Key, Shift)); }

bool Type(TWinControl* c, const String& Text) {
  if (!AcceptsInput(c)) return false;
  bool ok = true;
  Guard(c, [&] {
    Activate(c);
    TCustomForm* f = GetParentForm(c);
    // Must be read before TakeFocus makes c the active control.
    bool moving = f && f->ActiveControl() != c;
    // Passed as a mouse focus so that an edit does not select its text and the typed characters
    // are added, not put in its place.
    ok = TakeFocus(c, true);
    if (ok && moving)
      if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->SelStart = e->GetTextLen();
  });
  if (!ok) return false;
  for (char ch : Text) {
    unsigned char u = static_cast<unsigned char>(ch);
    WORD vk = 0;
    TShiftState shift;
    if (u >= 'a' && u <= 'z')
      vk = static_cast<WORD>(u - 'a' + 'A');
    else if (u >= 'A' && u <= 'Z') {
      vk = u;
      shift << ssShift;
    } else if (u >= '0' && u <= '9')
      vk = u;
    else if (u == ' ')
      vk = VK_SPACE;
    else if (u == '\r' || u == '\n') {
      vk = VK_RETURN;
      ch = '\r';
    } else if (u == '\t')
      vk = VK_TAB;
    else if (u == 8)
      vk = VK_BACK;
    else if (u == 27)
      vk = VK_ESCAPE;
    if (vk) {
      // A handler that makes c refuse input stops the rest of the text; what was typed before
      // stays.
      if (!Stroke(c, vk, shift, ch)) return false;
    } else {
      // Characters without a key code here, such as '.' or an umlaut, get the character phase
      // alone.
      if (!AcceptsInput(c)) return false;
      CharPhase(c, ch);
    }
  }
  return true;
}

bool CloseBox(TCustomForm* f) {
  if (!f || !f->AcceptsInput() || f->BorderStyle == bsNone || !f->BorderIcons.Contains(biSystemMenu)) return false;
  Guard(f, [&] { f->Close(); });
  return true;
}

bool ClickMenu(TMenuItem* item) {
  if (!item) return false;
  TMenuItem* root = item;
  for (TMenuItem* x = item; x; x = x->Parent) {
    // The topmost item has no Parent and is exempt; every item below it on the path must be
    // enabled and visible.
    if (x->Parent && (!x->Enabled || !x->Visible)) return false;
    root = x;
  }
  if (TMenu* menu = root->Menu())
    if (auto* f = dynamic_cast<TCustomForm*>(menu->Owner()); f && !f->AcceptsInput()) return false;
  Guard(item, [&] { item->Click(); });
  return true;
}

}  // namespace vcl::input
