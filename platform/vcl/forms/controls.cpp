/*
 * Implements the base classes of a VCL-style component and control tree. Two relations run side by
 * side: an owner frees the components it owns, while a parent positions its child controls and
 * frees them too, whoever owns them. A dying object takes itself out of both lists, which is what
 * lets the freeing loops end. Property setters store a value, report it to the backend through
 * Changed and, where geometry is involved, ask the parent for a new layout. That layout comes back
 * through SetBounds, with in_layout_ and aligning_ keeping the two from chasing each other.
 */
#include "platform/vcl/forms/controls.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"

namespace {

// Accepts ASCII letters, digits and underscores with no leading digit; bytes above 127, such as
// umlauts, are rejected.
bool IsValidIdent(const String& s) {
  if (s.empty()) return false;
  auto alpha = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!alpha(s[0])) return false;
  for (unsigned char c : s)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TComponent

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

// Children go first, while this object can still take their RemoveComponent calls. The owner is
// told last, and its Notification then lets the siblings drop their pointers to this component.
TComponent::~TComponent() {
  destroying_ = true;
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

// Both checks run before name_ is touched, so a throw leaves the old name in place. Names compare
// without regard to case, and finding itself is no clash, so a component can change just the case
// of its name. Where renaming is allowed, a taken "Edit1" becomes "Edit1_1", or "Edit1_2" if that
// is taken as well.
void TComponent::SetName(String v) {
  if (v == name_) return;
  if (!v.empty() && !IsValidIdent(v)) throw EComponentError("'" + v + "' ist kein gültiger Komponentenname");
  if (!v.empty() && owner_) {
    TComponent* other = owner_->FindComponent(v);
    if (other && other != this) {
      if (!RenameOnDuplicate()) throw EComponentError("Eine Komponente namens " + v + " existiert bereits");
      String base = v;
      for (int n = 1; other && other != this; ++n) {
        v = base + "_" + std::to_string(n);
        other = owner_->FindComponent(v);
      }
    }
  }
  String old = name_;
  name_ = v;
  NameChanged(old, v);
}

void TComponent::NameChanged(const String&, const String&) {}

TComponent* TComponent::GetComponent(int i) const {
  if (i < 0 || i >= GetComponentCount())
    throw EComponentError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return components_[i];
}

TComponent* TComponent::FindComponent(const String& AName) const {
  if (AName.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, AName)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->owner_ == this) return;
  // Checked before the old owner lets go, so a name clash leaves the ownership as it was.
  if (!AComponent->name_.empty() && FindComponent(AComponent->name_))
    throw EComponentError("Eine Komponente namens " + AComponent->name_ + " existiert bereits");
  if (AComponent->owner_) AComponent->owner_->RemoveComponent(AComponent);
  components_.push_back(AComponent);
  AComponent->owner_ = this;
}

// Counts every RemoveComponent call; Notification looks components up again only when this moved.
static std::uint64_t g_removals = 0;

void TComponent::RemoveComponent(TComponent* AComponent) {
  // Searched from the back: an owner frees its components last first, and a control made at run
  // time is usually freed soon after it was made.
  auto it = std::find(components_.rbegin(), components_.rend(), AComponent);
  if (it == components_.rend()) return;
  // A reverse iterator's base() lies one element further on, hence the step. With three entries
  // and a match on the last, it.base() is end(), while std::next(it).base() points at index 2.
  components_.erase(std::next(it).base());
  // Must move before Notification, so that a notification loop already running further up the
  // stack sees that its copied list may hold freed pointers.
  ++g_removals;
  AComponent->owner_ = nullptr;
  Notification(AComponent, opRemove);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (components_.empty()) return;
  // Copy: a notified component may free others. Only after such a removal is each one looked up
  // again, so telling n components costs n calls and freeing all of them stays quadratic at most.
  std::vector<TComponent*> list = components_;
  const std::uint64_t removals = g_removals;
  for (TComponent* c : list) {
    if (c == AComponent) continue;
    // Compares pointer values without touching c, which may already be freed.
    if (g_removals != removals && std::find(components_.begin(), components_.end(), c) == components_.end()) continue;
    c->Notification(AComponent, Operation);
  }
}

void TComponent::DestroyComponents() {
  // The list is read afresh on each pass because a destructor may free further components.
  // BeforeDestruction has to precede delete: once the destructors run, overrides in derived
  // classes are no longer reached.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    c->BeforeDestruction();
    delete c;  // removes itself from components_
  }
}

void TComponent::BeforeDestruction() {
  if (before_destruction_done_) return;
  // Set before the hook runs, so a nested call from inside the hook does not start it again.
  before_destruction_done_ = true;
  DoBeforeDestruction();
}

// The object must have been created with new, and the caller may not touch it afterwards.
void TComponent::Free() {
  BeforeDestruction();
  delete this;
}

// Uses the dynamic type, so a call from a constructor or destructor yields the class whose body is
// running. If demangling fails, the mangled name is used. "app::TMainForm" gives "TMainForm".
String TComponent::ClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  String r = status == 0 && d ? String(d) : String(mangled);
  std::free(d);
  // Without namespaces, as the VCL names classes.
  size_t colon = r.rfind("::");
  return colon == String::npos ? r : r.substr(colon + 2);
}

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

// The form has to be told before RemoveControl, because GetParentForm climbs parent_, which
// RemoveControl clears. A control that is its own form is skipped.
TControl::~TControl() {
  vcl::CurrentBackend().ControlDestroyed(this);
  if (TCustomForm* f = GetParentForm(this); f && f != static_cast<TControl*>(this)) f->ControlRemoved(this);
  if (parent_) parent_->RemoveControl(this);
}

void TControl::Changed() {
  ++generation_;
  vcl::CurrentBackend().ControlChanged(this);
}

void TControl::Invalidate() {
  ++paint_requests_;
  vcl::CurrentBackend().ControlInvalidated(this);
}

void TControl::Repaint() { Invalidate(); }

// The old form hears of the removal while parent_ still leads to it, and the old parent then
// closes the gap an aligned control leaves. Anchor distances are taken after the insert, since
// they refer to the new parent's client area.
void TControl::SetParent(TWinControl* p) {
  if (p == parent_) return;
  if (p == this) throw EInvalidOperation("Ein Steuerelement kann nicht sein eigenes übergeordnetes Element sein");
  if (parent_) {
    TWinControl* old = parent_;
    if (TCustomForm* f = GetParentForm(this); f && f != static_cast<TControl*>(this)) f->ControlRemoved(this);
    old->RemoveControl(this);
    if (align_ != alNone) old->Realign();
  }
  if (p) p->InsertControl(this);
  if (p && ParentFont) Font->Assign(p->Font);
  RememberAnchors();
  Changed();
  if (p && align_ != alNone) p->Realign();
}

// Negative sizes become 0. Unchanged bounds return early, which also lets repeated layout rounds
// settle. Children are realigned before Resize, so an OnResize handler finds them already in
// place.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (AWidth < 0) AWidth = 0;
  if (AHeight < 0) AHeight = 0;
  bool sized = AWidth != width_ || AHeight != height_;
  if (!sized && ALeft == left_ && ATop == top_) return;
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  // Bounds set by the parent's layout must not redefine the anchor distances: they are the
  // reference that the layout itself works from.
  if (!in_layout_) RememberAnchors();
  Changed();
  if (sized)
    if (auto* wc = dynamic_cast<TWinControl*>(this)) wc->Realign();
  if (!in_layout_) RequestAlign();
  if (sized) Resize();
}

// Stores the gaps to the parent's right and bottom edges. Left 200 and width 80 in a client width
// of 300 give anchor_right_ 20.
void TControl::RememberAnchors() {
  if (!parent_) return;
  anchor_right_ = parent_->GetClientWidth() - (left_ + width_);
  anchor_bottom_ = parent_->GetClientHeight() - (top_ + height_);
}

void TControl::RequestAlign() {
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

int TControl::GetClientWidth() const {
  int l, t, r, b;
  GetClientInsets(l, t, r, b);
  return std::max(0, width_ - l - r);
}

int TControl::GetClientHeight() const {
  int l, t, r, b;
  GetClientInsets(l, t, r, b);
  return std::max(0, height_ - t - b);
}

// Adds the insets back on: a client width of 200 with insets of 2 on each side asks for an outer
// width of 204.
void TControl::SetClientWidth(int v) {
  int l, t, r, b;
  GetClientInsets(l, t, r, b);
  SetBounds(left_, top_, v + l + r, height_);
}

void TControl::SetClientHeight(int v) {
  int l, t, r, b;
  GetClientInsets(l, t, r, b);
  SetBounds(left_, top_, width_, v + t + b);
}

void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  TAlign old = align_;
  align_ = a;
  Changed();
  if (parent_ && (old != alNone || a != alNone)) parent_->Realign();
}

// Moves nothing; the present position becomes the reference for later resizes.
void TControl::SetAnchors(TAnchors a) {
  anchors_ = a;
  RememberAnchors();
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
  // Hidden controls are left out of the aligned groups, so the siblings take over or give back the
  // space.
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void TControl::SetText(String v) {
  if (v == text_) return;
  text_ = std::move(v);
  Changed();
}

void TControl::SetHint(String v) {
  if (v == hint_) return;
  hint_ = std::move(v);
  Changed();
}

// Climbs until a control has ParentShowHint off or has no parent, and uses that control's own
// value.
bool TControl::GetShowHint() const {
  if (ParentShowHint && parent_) return parent_->GetShowHint();
  return show_hint_;
}

TColor TControl::GetColor() const {
  if (ParentColor && parent_) return parent_->GetColor();
  return color_;
}

void TControl::SetColor(TColor c) {
  // While ParentColor is on, GetColor returns the parent's color and ignores color_.
  ParentColor = false;
  if (c == color_) return;
  color_ = c;
  Changed();
}

// The caption follows the name until someone sets a different text: "Button1" renamed to
// "OkButton" changes a caption that is empty or still "Button1", but not "Save".
void TControl::NameChanged(const String& OldName, const String& NewName) {
  if (set_caption_from_name_ && (text_.empty() || text_ == OldName)) SetText(NewName);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  // Drops the pointer before the menu's memory is gone; the base call then passes the message on
  // to owned components.
  if (Operation == opRemove && PopupMenu && AComponent == static_cast<TComponent*>(PopupMenu)) PopupMenu = nullptr;
  TComponent::Notification(AComponent, Operation);
}

// One hidden ancestor is enough for false, and the form at the top counts too.
bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

bool TControl::EffectivelyEnabled() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

// The general handler goes first; the directional ones run only if it leaves handled false. A
// delta of 0 reaches neither of them.
bool TControl::MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (!handled) {
    if (WheelDelta < 0 && OnMouseWheelDown)
      OnMouseWheelDown(this, Shift, MousePos, handled);
    else if (WheelDelta > 0 && OnMouseWheelUp)
      OnMouseWheelUp(this, Shift, MousePos, handled);
  }
  return handled;
}

bool TControl::ContextPopup(TPoint MousePos) {
  bool handled = false;
  if (OnContextPopup) OnContextPopup(this, MousePos, handled);
  return handled;
}

TPoint TControl::ClientToScreen(const TPoint& p) const {
  int x, y;
  ClientOrigin(x, y);
  return TPoint(p.x + x, p.y + y);
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
  int x, y;
  ClientOrigin(x, y);
  return TPoint(p.x - x, p.y - y);
}

// The end of controls_ is the front, matching ControlAtPos, which searches from the back. The tab
// order is a separate list and stays as it is.
void TControl::BringToFront() {
  if (!parent_) {
    Changed();
    return;
  }
  auto& v = parent_->controls_;
  auto it = std::find(v.begin(), v.end(), this);
  if (it != v.end() && it + 1 != v.end()) {
    v.erase(it);
    v.push_back(this);
    Changed();
  }
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto& v = parent_->controls_;
  auto it = std::find(v.begin(), v.end(), this);
  if (it != v.end() && it != v.begin()) {
    v.erase(it);
    v.insert(v.begin(), this);
    Changed();
  }
}

// Sums the control's own insets, its position and, for each ancestor, that ancestor's insets and
// position. A button without insets at (10, 20), on a form at (100, 50) with left inset 4 and top
// inset 24, yields (114, 94).
void TControl::ClientOrigin(int& X, int& Y) const {
  int l, t, r, b;
  GetClientInsets(l, t, r, b);
  X = l;
  Y = t;
  const TControl* c = this;
  while (c) {
    X += c->left_;
    Y += c->top_;
    if (!c->parent_) break;
    int pl, pt, pr, pb;
    c->parent_->GetClientInsets(pl, pt, pr, pb);
    X += pl;
    Y += pt;
    c = c->parent_;
  }
}

// ---------------------------------------------------------------------------------------------
// TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // A container frees its child controls, whoever owns them (as the VCL does).
  while (!controls_.empty()) {
    // The child's destructor calls RemoveControl on this parent, which shortens controls_, and
    // then leaves its owner's list, so the owner does not free it a second time.
    TControl* c = controls_.back();
    c->BeforeDestruction();
    delete c;
  }
}

TControl* TWinControl::GetControl(int i) const {
  if (i < 0 || i >= GetControlCount())
    throw EComponentError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return controls_[i];
}

// Only links the child in; SetParent has detached it from its former parent beforehand. Windowed
// controls also join the end of the tab order.
void TWinControl::InsertControl(TControl* c) {
  c->parent_ = this;
  controls_.push_back(c);
  if (auto* w = dynamic_cast<TWinControl*>(c)) tab_list_.push_back(w);
}

void TWinControl::RemoveControl(TControl* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  // Compares as TControl pointers instead of casting c down: when called from ~TControl, the
  // TWinControl part is already destroyed and a dynamic_cast would fail.
  for (auto it = tab_list_.begin(); it != tab_list_.end(); ++it)
    if (static_cast<TControl*>(*it) == c) {
      tab_list_.erase(it);
      break;
    }
  c->parent_ = nullptr;
}

int TWinControl::GetTabOrder() const {
  if (!parent_) return -1;
  auto& l = parent_->tab_list_;
  auto it = std::find(l.begin(), l.end(), this);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

void TWinControl::SetTabOrder(int v) {
  if (!parent_) return;
  auto& l = parent_->tab_list_;
  auto it = std::find(l.begin(), l.end(), this);
  if (it == l.end()) return;
  l.erase(it);
  // The range is taken after the erase. With three entries, a request for 5 becomes 2, the last
  // place.
  v = std::clamp(v, 0, static_cast<int>(l.size()));
  l.insert(l.begin() + v, this);
}

std::vector<TWinControl*> TWinControl::TabList() const { return tab_list_; }

// A control contains itself; null gives false.
bool TWinControl::ContainsControl(const TControl* c) const {
  for (; c; c = c->parent_)
    if (c == this) return true;
  return false;
}

// Stops short of the form, so controls on a form not yet shown can still take the focus. For the
// form itself the loop does not run and the answer is true.
bool TWinControl::CanFocus() const {
  const TControl* form = GetParentForm(this);
  for (const TControl* c = this; c && c != form; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

bool TWinControl::Focused() const {
  TCustomForm* f = GetParentForm(this);
  return f && f->Active && f->ActiveControl() == this;
}

// Without a parent form the call has no effect.
void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten");
  if (TCustomForm* f = GetParentForm(this)) f->FocusControl(this);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// With KeyPreview the form's handler sees the key first and can swallow it by setting Key to 0.
// The test against this keeps a form from handling its own key twice. KeyUp and KeyPress follow
// the same pattern.
void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomForm* f = GetParentForm(this);
  if (f && f != static_cast<TControl*>(this) && f->KeyPreview && f->OnKeyDown) {
    f->OnKeyDown(f, Key, Shift);
    if (Key == 0) return;
  }
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  TCustomForm* f = GetParentForm(this);
  if (f && f != static_cast<TControl*>(this) && f->KeyPreview && f->OnKeyUp) {
    f->OnKeyUp(f, Key, Shift);
    if (Key == 0) return;
  }
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  TCustomForm* f = GetParentForm(this);
  if (f && f != static_cast<TControl*>(this) && f->KeyPreview && f->OnKeyPress) {
    f->OnKeyPress(f, Key);
    if (Key == 0) return;
  }
  if (OnKeyPress) OnKeyPress(this, Key);
}

// A nested call merely sets realign_again_, and the outer pass runs another round, at most 8 in
// total. While align_disabled_ is above 0, requests are dropped, not queued.
void TWinControl::Realign() {
  if (align_disabled_ > 0) return;
  if (aligning_) {
    realign_again_ = true;
    return;
  }
  aligning_ = true;
  try {
    // A handler run by the pass (OnResize of a child) may change sizes again: repeat, bounded.
    for (int round = 0; round < 8; ++round) {
      realign_again_ = false;
      AlignControls();
      if (!realign_again_) break;
    }
  } catch (...) {
    // If the flag stayed set, later calls would return at the nested check and layout would stop
    // for good.
    aligning_ = false;
    throw;
  }
  aligning_ = false;
}

// Each aligned group cuts its strip off the remaining rectangle, in the order top, bottom, left,
// right, client. In a 300 by 200 area, a top control 30 high and a left one 50 wide leave a client
// control at (50, 30) with size 250 by 170.
void TWinControl::AlignControls() {
  int x0 = 0, y0 = 0, x1 = GetClientWidth(), y1 = GetClientHeight();
  AdjustClientRect(x0, y0, x1, y1);
  // in_layout_ tells SetBounds not to store anchors or ask for another layout; it is reset even
  // when a resize handler throws.
  auto place = [](TControl* c, int l, int t, int w, int h) {
    c->in_layout_ = true;
    try {
      c->SetBounds(l, t, std::max(0, w), std::max(0, h));
    } catch (...) {
      c->in_layout_ = false;
      throw;
    }
    c->in_layout_ = false;
  };
  auto collect = [this](TAlign a) {
    std::vector<TControl*> v;
    for (TControl* c : controls_)
      if (c->align_ == a && c->visible_) v.push_back(c);
    // The control nearest its edge sorts first. Bottom edges at 200 and 180 give keys -200 and
    // -180, so the lower control is placed first. Ties keep their order in controls_.
    auto key = [a](const TControl* c) {
      switch (a) {
        case alTop: return c->top_;
        case alBottom: return -(c->top_ + c->height_);
        case alLeft: return c->left_;
        case alRight: return -(c->left_ + c->width_);
        default: return 0;
      }
    };
    std::stable_sort(v.begin(), v.end(), [&](TControl* p, TControl* q) { return key(p) < key(q); });
    return v;
  };
  for (TControl* c : collect(alTop)) {
    // Read before place, since an OnResize handler run by it may change the height.
    int h = c->height_;
    place(c, x0, y0, x1 - x0, h);
    y0 += h;
  }
  for (TControl* c : collect(alBottom)) {
    int h = c->height_;
    place(c, x0, y1 - h, x1 - x0, h);
    y1 -= h;
  }
  for (TControl* c : collect(alLeft)) {
    int w = c->width_;
    place(c, x0, y0, w, y1 - y0);
    x0 += w;
  }
  for (TControl* c : collect(alRight)) {
    int w = c->width_;
    place(c, x1 - w, y0, w, y1 - y0);
    x1 -= w;
  }
  // Several client controls all get the same rectangle and overlap.
  for (TControl* c : collect(alClient)) place(c, x0, y0, x1 - x0, y1 - y0);

  // Anchors refer to the whole client area, as in RememberAnchors, not to what the aligned
  // controls left over. The size is read again because handlers may have changed it.
  int cw = GetClientWidth(), ch = GetClientHeight();
  std::vector<TControl*> anchored = controls_;
  for (TControl* c : anchored) {
    if (c->align_ != alNone) continue;
    bool L = c->anchors_.Contains(akLeft), R = c->anchors_.Contains(akRight);
    bool T = c->anchors_.Contains(akTop), B = c->anchors_.Contains(akBottom);
    int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
    // Right and left together stretch the control; right alone moves it. With anchor_right_ 20 and
    // width 80, a client width grown to 400 puts left at 400 - 20 - 80 = 300. Without a right
    // anchor the left edge stays put.
    if (R) {
      if (L)
        w = cw - l - c->anchor_right_;
      else
        l = cw - c->anchor_right_ - w;
    }
    if (B) {
      if (T)
        h = ch - t - c->anchor_bottom_;
      else
        t = ch - c->anchor_bottom_ - h;
    }
    if (l != c->left_ || t != c->top_ || w != c->width_ || h != c->height_) place(c, l, t, w, h);
  }
}

// Looks at direct children only, frontmost first. The right and bottom edges are exclusive: left
// 10 with width 20 covers 10 to 29.
TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (!c->visible_ || (!AllowDisabled && !c->enabled_)) continue;
    if (!AllowWinControls && dynamic_cast<TWinControl*>(c)) continue;
    if (Pos.x >= c->left_ && Pos.x < c->left_ + c->width_ && Pos.y >= c->top_ && Pos.y < c->top_ + c->height_) return c;
  }
  return nullptr;
}

// Returns c itself if it is a form, and null for a null argument or a chain without a form.
TCustomForm* GetParentForm(const TControl* c) {
  while (c && !c->is_form_) c = c->parent_;
  return c ? static_cast<TCustomForm*>(const_cast<TControl*>(c)) : nullptr;
}

// ---------------------------------------------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), Canvas(new TCanvas) {}

// The canvas is created in the constructor and belongs to the control.
TGraphicControl::~TGraphicControl() { delete Canvas; }

void TGraphicControl::Paint() {
  if (OnPaint) OnPaint(this);
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), Canvas(new TCanvas) {}

TCustomControl::~TCustomControl() { delete Canvas; }

void TCustomControl::Paint() {
  if (OnPaint) OnPaint(this);
}
