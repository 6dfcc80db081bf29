/*
 * Keeps trees of menu items, runs the command of a chosen item and turns shortcuts into text and
 * back. Parent and child hold plain pointers to each other, which Insert and Delete always change
 * together; a parent frees the sub-items still in its list. Changes to an item's caption, state or
 * list raise its own generation count. A popup passes from OnPopup through the backend's tracking
 * and the closed handler to the chosen item's Click.
 */
#include "platform/vcl/forms/menus.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/backend.h"

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Frees the sub-items first, then leaves the parent's list so that no dangling pointer stays
// there. Clear depends on this second step.
TMenuItem::~TMenuItem() {
  Clear();
  if (parent_) parent_->Remove(this);
}

// Counts for this item alone: a change in a sub-item leaves the parent's number as it was, so a
// reader has to compare the whole tree.
void TMenuItem::Touch() { ++generation_; }

void TMenuItem::SetCaption(String v) {
  if (v == caption_) return;
  caption_ = std::move(v);
  Touch();
}

void TMenuItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Touch();
  // The siblings' fields are written directly, not through Checked. Unchecking never selects
  // another item, so a group may end up with none checked.
  if (v && RadioItem && parent_)
    for (TMenuItem* s : parent_->items_)
      if (s != this && s->RadioItem && s->GroupIndex == GroupIndex && s->checked_) {
        s->checked_ = false;
        s->Touch();
      }
}

void TMenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Touch();
}

void TMenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Touch();
}

TMenuItem* TMenuItem::GetItem(int i) const {
  if (i < 0 || i >= GetCount())
    throw EComponentError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return items_[i];
}

void TMenuItem::Add(TMenuItem* Item) { Insert(GetCount(), Item); }

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (!Item) return;
  // An item has one parent at most; to move it, take it out of the old list first. A null Item is
  // ignored, and Index equal to Count appends.
  if (Item->parent_) throw EComponentError("Menüeintrag wird bereits verwendet");
  if (Index < 0 || Index > GetCount())
    throw EComponentError("Listenindex überschreitet das Maximum (" + std::to_string(Index) + ")");
  items_.insert(items_.begin() + Index, Item);
  Item->parent_ = this;
  Touch();
}

void TMenuItem::Delete(int Index) {
  // GetItem throws on a bad index before the list is touched.
  TMenuItem* item = GetItem(Index);
  items_.erase(items_.begin() + Index);
  item->parent_ = nullptr;
  Touch();
}

void TMenuItem::Remove(TMenuItem* Item) {
  int i = IndexOf(Item);
  if (i >= 0) Delete(i);
}

void TMenuItem::Clear() {
  // The loop ends only because the destructor of each item removes it from items_. Going from the
  // back spares moving the remaining entries.
  while (!items_.empty()) {
    TMenuItem* item = items_.back();
    item->BeforeDestruction();
    delete item;  // leaves the list itself
  }
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(items_.begin(), items_.end(), Item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

void TMenuItem::Click() {
  if (!enabled_) return;
  // Assigned through the property so that radio siblings and the generation follow; it comes
  // before OnClick, so the handler sees the new state.
  if (AutoCheck) Checked = !checked_;
  if (OnClick) OnClick(this);
}

void TMenuItem::DrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State) {
  if (OnAdvancedDrawItem) {
    OnAdvancedDrawItem(this, ACanvas, ARect, State);
    return;
  }
  // Plain drawing: background, symbol of the menu's image list, caption without the "&".
  const bool selected = State.Contains(odSelected);
  ACanvas->Brush->Color = selected ? clHighlight : clMenu;
  ACanvas->FillRect(ARect);
  int x = ARect.Left + 2;
  // Only the root item knows its menu, so the image list is found by climbing to the top.
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  TMenu* menu = root->menu_;
  // The symbol is centred vertically: 16 pixels high in a row of 20, it starts 2 below the top. An
  // index outside the list draws nothing.
  if (menu && menu->Images && ImageIndex >= 0 && ImageIndex < menu->Images->Count)
    menu->Images->Draw(ACanvas, x, ARect.Top + (ARect.Height() - menu->Images->Height) / 2, ImageIndex,
                       !State.Contains(odDisabled));
  // The caption starts at the same place with or without a symbol, which keeps the texts aligned.
  x += 20;
  if (caption_ == "-") {
    ACanvas->Pen->Color = clBtnShadow;
    const int y = (ARect.Top + ARect.Bottom) / 2;
    ACanvas->MoveTo(ARect.Left + 1, y);
    ACanvas->LineTo(ARect.Right - 1, y);
    return;
  }
  // The text is drawn without a background of its own; the solid style is put back at the end for
  // the next user of the canvas.
  ACanvas->Brush->Style = bsClear;
  ACanvas->Font->Color = State.Contains(odDisabled) ? clGrayText : (selected ? clHighlightText : clMenuText);
  TRect r(x, ARect.Top, ARect.Right - 4, ARect.Bottom);
  DrawText(ACanvas, caption_, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  ACanvas->Brush->Style = bsSolid;
}

// Searches depth first in list order, an item before its sub-items. A hidden or disabled item
// shuts off everything below it. Zero means no shortcut and would otherwise match every item
// without one.
TMenuItem* TMenuItem::FindShortCut(TShortCut sc) {
  if (sc == 0) return nullptr;
  for (TMenuItem* i : items_) {
    if (!i->visible_) continue;
    if (i->ShortCut == sc && i->enabled_) return i;
    if (i->enabled_)
      if (TMenuItem* sub = i->FindShortCut(sc)) return sub;
  }
  return nullptr;
}

TMenuItem* TMenuItem::Find(const String& ACaption) const {
  for (TMenuItem* i : items_)
    if (StripHotkey(i->caption_) == StripHotkey(ACaption)) return i;
  return nullptr;
}

void TMenuItem::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
}

// Drops each single "&" and keeps one of a pair: "&Save && E&xit" gives "Save & Exit". A lone "&"
// at the end vanishes.
String StripHotkey(const String& Caption) {
  // Copied in runs between the '&'s: captions of labels that hold whole records are long.
  const char* const text = Caption.data();
  const size_t n = Caption.size();
  const void* amp = std::memchr(text, '&', n);
  if (!amp) return Caption;
  String r;
  r.reserve(n);
  size_t i = 0;
  while (amp) {
    const size_t k = static_cast<const char*>(amp) - text;
    r.append(text + i, k - i);
    i = k + 1;
    // The second "&" of a pair is consumed here, so the next search can't take it for a new mark.
    if (i < n && text[i] == '&') {
      r += '&';
      ++i;
    }
    amp = i < n ? std::memchr(text + i, '&', n - i) : nullptr;
  }
  r.append(text + i, n - i);
  return r;
}

namespace {

struct KeyName {
  WORD key;
  const char* name;
};
// clang-format off
const KeyName kKeyNames[] = {
    {VK_BACK, "Rück"},   {VK_TAB, "Tab"},     {VK_ESCAPE, "Esc"},    {VK_RETURN, "Eingabe"},
    {VK_SPACE, "Leer"},  {VK_PRIOR, "BildAuf"}, {VK_NEXT, "BildAb"}, {VK_END, "Ende"},
    {VK_HOME, "Pos1"},   {VK_LEFT, "Links"},  {VK_UP, "Auf"},        {VK_RIGHT, "Rechts"},
    {VK_DOWN, "Ab"},     {VK_INSERT, "Einfg"}, {VK_DELETE, "Entf"},
};
// clang-format on

String KeyText(WORD key) {
  // Letters and digits are their own virtual key codes. An empty result means the key has no name,
  // which both conversions below rely on.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return String(1, char(key));
  if (key >= VK_F1 && key <= VK_F1 + 23) return "F" + std::to_string(key - VK_F1 + 1);
  for (const auto& k : kKeyNames)
    if (k.key == key) return k.name;
  return "";
}

}  // namespace

// The low byte is the key, the modifiers are flags beside it. Shift, Ctrl and Alt come out in this
// fixed order; modifiers without a named key give an empty text.
String ShortCutToText(TShortCut ShortCut) {
  String key = KeyText(ShortCut & 0xFF);
  if (key.empty()) return "";
  String r;
  if (ShortCut & scShift) r += "Umsch+";
  if (ShortCut & scCtrl) r += "Strg+";
  if (ShortCut & scAlt) r += "Alt+";
  return r + key;
}

// Takes German and English modifier names in any order and case. "Ctrl+Shift+F5" loses "Ctrl+" in
// the first pass and "Shift+" in the second; the third finds nothing and leaves "F5".
TShortCut TextToShortCut(const String& Text) {
  TShortCut mods = 0;
  String rest = Text;
  bool again = true;
  while (again) {
    again = false;
    static const struct {
      const char* p;
      TShortCut bit;
    } prefixes[] = {{"umsch+", scShift}, {"shift+", scShift}, {"strg+", scCtrl}, {"ctrl+", scCtrl}, {"alt+", scAlt}};
    for (const auto& p : prefixes) {
      String lp = p.p;
      // Something must remain after the prefix, so "Strg+" alone is not stripped and ends as 0.
      if (rest.size() > lp.size() && AnsiLowerCase(rest.substr(0, lp.size())) == lp) {
        mods |= p.bit;
        rest = rest.substr(lp.size());
        again = true;
      }
    }
  }
  // Looks for the key by producing each name with KeyText, so the two directions can't drift
  // apart. Unknown names give 0.
  for (int k = 1; k < 256; ++k) {
    String name = KeyText(static_cast<WORD>(k));
    if (!name.empty() && AnsiSameText(name, rest)) return static_cast<TShortCut>(k | mods);
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), Items(new TMenuItem(nullptr)) { Items->menu_ = this; }

// Deleting the root frees all entries still in the tree.
TMenu::~TMenu() { delete Items; }

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

// Forgets components that are being removed, so neither pointer outlives its target.
void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent == PopupComponent) PopupComponent = nullptr;
  if (Operation == opRemove && last_choice_ && AComponent == static_cast<TComponent*>(last_choice_))
    last_choice_ = nullptr;
  TMenu::Notification(AComponent, Operation);
}

namespace vcl {
namespace {
std::function<void()>& MenuClosedHandler() {
  // Created on first use, so a handler can be set even during static initialisation.
  static std::function<void()> h;
  return h;
}
}  // namespace
void SetMenuClosedHandler(std::function<void()> Handler) { MenuClosedHandler() = std::move(Handler); }
void MenuClosed() {
  if (MenuClosedHandler()) MenuClosedHandler()();
}
}  // namespace vcl

bool TPopupMenu::Popup(int X, int Y) {
  PopupX = X;
  PopupY = Y;
  // Cleared before OnPopup, so the handler doesn't see the choice of an earlier call. It may still
  // change the items, as the backend shows them afterwards.
  last_choice_ = nullptr;
  if (OnPopup) OnPopup(this);
  TMenuItem* chosen = vcl::CurrentBackend().TrackPopup(this, X, Y);
  last_choice_ = chosen;
  // Runs with or without a choice. LastChoice is already set, for this handler as well as for
  // OnClick.
  vcl::MenuClosed();
  if (!chosen) return false;
  chosen->Click();
  return true;
}
