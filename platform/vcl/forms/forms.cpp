/*
 * Runs the life of a form: showing, hiding, closing, modal execution and keyboard focus, plus the
 * scrolling of TScrollBox. A modal run starts in ShowModal, which blocks the other visible forms
 * and leaves the loop to the backend; ModalStep then decides whether a set ModalResult really ends
 * it. Focus is kept in two fields: active_control_ is the control the form has chosen, and
 * entered_ is the one whose enter events have run, so an inactive form can change its choice
 * without raising events. Screen's form list also serves to tell whether a remembered form pointer
 * is still alive.
 */
#include "platform/vcl/forms/forms.h"

#include <algorithm>

#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

bool Contains(const std::vector<TCustomForm*>& v, const TCustomForm* f) {
  return std::find(v.begin(), v.end(), f) != v.end();
}

// Every control of a container, depth first in the containers' own order.
template <class F>
void ForEachControl(const TWinControl* w, F&& f) {
  for (int i = 0; i < w->ControlCount; ++i) {
    TControl* c = w->Controls[i];
    f(c);
    if (auto* cw = dynamic_cast<TWinControl*>(c)) ForEachControl(cw, f);
  }
}

// Flattens the nested tab lists into one sequence with each container directly ahead of its
// children, as SelectNext needs it.
void CollectTabOrder(const TWinControl* w, std::vector<TWinControl*>& out) {
  for (TWinControl* c : w->TabList()) {
    out.push_back(c);
    CollectTabOrder(c, out);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCustomForm

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), Canvas(new TCanvas) {
  is_form_ = true;
  set_caption_from_name_ = true;
  Color = clBtnFace;
  SetVisibleFlag(false);
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  is_form_ = false;
  // Release and ShowModal look a form up in Screen's list before touching it, so a destroyed form
  // must no longer be there.
  Screen->RemoveForm(this);
  delete Canvas;
}

void TCustomForm::AfterConstruction() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::DoBeforeDestruction() {
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  // Drops pointers to a component that is going away, so that no later focus change or layout uses
  // a freed object.
  if (Operation == opRemove) {
    if (Menu && AComponent == static_cast<TComponent*>(Menu)) Menu = nullptr;
    if (active_control_ && AComponent == static_cast<TComponent*>(active_control_)) active_control_ = nullptr;
    if (entered_ && AComponent == static_cast<TComponent*>(entered_)) entered_ = nullptr;
  }
  TWinControl::Notification(AComponent, Operation);
}

void TCustomForm::ControlRemoved(TControl* c) {
  // Walks up the parents, because removing a panel also takes away the focused edit inside it. The
  // fields are just cleared; no DoExit runs.
  auto inside = [c](TControl* x) {
    for (; x; x = x->Parent())
      if (x == c) return true;
    return false;
  };
  if (active_control_ && inside(active_control_)) active_control_ = nullptr;
  if (entered_ && inside(entered_)) entered_ = nullptr;
}

void TCustomForm::GetClientInsets(int& l, int& t, int& r, int& b) const {
  switch (border_style_) {
    // clang-format off
    case bsNone: l = t = r = b = 0; break;
    // The top inset is larger than the others: bsSizeable gives 31 at the top and 8 elsewhere. A
    // Menu adds its bar height to the top for every style, bsNone included.
    case bsSizeable: l = r = b = 8; t = 8 + 23; break;
    case bsSizeToolWin: l = r = b = 8; t = 8 + 17; break;
    case bsToolWindow: l = r = b = 3; t = 3 + 17; break;
    default: l = r = b = 3; t = 3 + 23; break;  // bsSingle, bsDialog
      // clang-format on
  }
  // The main menu's bar lies between the caption and the client area, as in the VCL.
  if (Menu) t += kMenuBarHeight;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle b) {
  if (b == border_style_) return;
  border_style_ = b;
  Changed();
  Realign();
}

void TCustomForm::SetWindowState(TWindowState w) {
  if (w == window_state_) return;
  TWindowState old = window_state_;
  window_state_ = w;
  if (w == wsMaximized) {
    // The normal bounds must be saved before SetBounds overwrites them with the screen size.
    normal_bounds_[0] = Left;
    normal_bounds_[1] = Top;
    normal_bounds_[2] = Width;
    normal_bounds_[3] = Height;
    SetBounds(0, 0, Screen->Width(), Screen->Height());
  } else if (old == wsMaximized && w == wsNormal) {
    SetBounds(normal_bounds_[0], normal_bounds_[1], normal_bounds_[2], normal_bounds_[3]);
  }
  Changed();
}

bool TCustomForm::GetActive() const { return Screen->ActiveForm() == this; }

bool TCustomForm::CanFocus() const { return Visible && Enabled; }

void TCustomForm::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten");
  Screen->SetActiveForm(this);
}

// Stricter than CanFocus: a visible, enabled form still takes no input while a modal form blocks
// it.
bool TCustomForm::AcceptsInput() const { return Visible && Enabled && !ModalBlocked(); }

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomForm::ApplyPosition() {
  auto centre_on = [this](int l, int t, int w, int h) {
    // Halves the spare space on each side: a form 400 wide on a screen 1920 wide gets Left 760. A
    // form larger than the reference area gets a start before it.
    SetBounds(l + (w - Width) / 2, t + (h - Height) / 2, Width, Height);
  };
  switch (Position) {
    case poScreenCenter:
    case poDesktopCenter: centre_on(0, 0, Screen->Width(), Screen->Height()); break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* ref = Application->MainForm;
      // The owner is used only if it is itself a form; otherwise the main form stays the
      // reference, and without one, or if it is this form, the screen is.
      if (Position == poOwnerFormCenter)
        if (auto* of = dynamic_cast<TCustomForm*>(Owner())) ref = of;
      if (ref && ref != this)
        centre_on(ref->Left(), ref->Top(), ref->Width(), ref->Height());
      else
        centre_on(0, 0, Screen->Width(), Screen->Height());
      break;
    }
    default: break;
  }
}

void TCustomForm::SetVisible(bool v) {
  if (v == Visible) return;
  if (v) {
    ApplyPosition();
    TWinControl::SetVisible(true);
    if (OnShow) OnShow(this);
    // OnShow may have hidden the form again, so Visible is checked once more before activating.
    if (Visible) Screen->SetActiveForm(this);
  } else {
    // Hiding a modal form has to end its loop, so an unset result becomes mrCancel. A result
    // already chosen is kept.
    if (modal_ && ModalResult == mrNone) ModalResult = mrCancel;
    if (OnHide) OnHide(this);
    TWinControl::SetVisible(false);
    Screen->FormHidden(this);
  }
}

void TCustomForm::Show() {
  Visible = true;
  // Assigning Visible does nothing on a form that is already showing; this line brings such a form
  // to the front as the active one.
  if (Visible) Screen->SetActiveForm(this);
}

void TCustomForm::Hide() { Visible = false; }

bool TCustomForm::CloseQuery() {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void TCustomForm::Close() {
  // A modal form only gets its result here. The OnCloseQuery and OnClose handlers run later, when
  // ModalStep sees the result, so calling them here would run them twice.
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application->MainForm == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    WindowState = wsMinimized;
  else
    Release();
}

void TCustomForm::Release() {
  TCustomForm* self = this;
  // Freeing is postponed so that a handler of this form can call Release and still return into a
  // live object. The form may be gone when the posted call runs, so the pointer is compared with
  // Screen's list before it is used; a second Release then finds nothing to free.
  Application->Post([self] {
    for (int i = 0; i < Screen->FormCount; ++i)
      if (Screen->Forms[i] == self) {
        // Still inside ShowModal: freed once ShowModal has returned.
        if (self->modal_)
          self->release_pending_ = true;
        else
          self->Free();
        return;
      }
  });
}

void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  try {
    if (CloseQuery()) {
      action = caHide;
      if (OnClose) OnClose(this, action);
    }
    // Resetting the result to mrNone keeps the modal loop running, which is how a refused close or
    // caNone leaves the form open. Other actions need no hiding here, because ShowModal hides the
    // form at the end.
    if (action == caNone)
      ModalResult = mrNone;
    else if (action == caFree)
      Release();
  } catch (...) {
    // An exception in a close handler counts as a refusal: the form stays open and the error is
    // reported.
    ModalResult = mrNone;
    Application->HandleException(this);
  }
}

bool TCustomForm::ModalStep() {
  // A close handler may show another dialog and so lead back here; the nested call must not start
  // closing a second time.
  if (closing_modal_) return false;
  // Once the application is terminating, the close handlers are not asked and cannot keep the loop
  // alive.
  if (Application->Terminated)
    ModalResult = mrCancel;
  else if (ModalResult != mrNone) {
    // Clears the flag on every way out of the block, including by exception; a flag left set would
    // keep the form from ever closing.
    struct Closing {
      bool& flag;
      ~Closing() { flag = false; }
    } closing{closing_modal_};
    closing_modal_ = true;
    CloseModal();
  }
  // Read after CloseModal, which may have put the result back to mrNone.
  return ModalResult != mrNone;
}

int TCustomForm::ShowModal() {
  if (Visible || !Enabled || modal_)
    throw EInvalidOperation("Ein sichtbares Fenster kann nicht modal angezeigt werden");
  TCustomForm* previous = Screen->ActiveForm;
  // Every visible form takes no input while this one runs (the caller's own Enabled is left
  // alone, so a caller that disables itself stays disabled).
  std::vector<TCustomForm*> blocked;
  for (int i = 0; i < Screen->FormCount; ++i) {
    TCustomForm* f = Screen->Forms[i];
    if (f != this && f->Visible) {
      // A counter rather than a flag, because nested modal forms can block the same form several
      // times: with two of them it goes to 2 and takes input again only at 0.
      ++f->task_disabled_;
      blocked.push_back(f);
    }
  }
  // Shared by the normal and the exception path. modal_ is cleared first, so the posted Release
  // really frees the form and Hide leaves ModalResult alone.
  auto finish = [&] {
    modal_ = false;
    if (release_pending_) {
      release_pending_ = false;
      Release();
    }
    if (Visible) Hide();
    // Forms may have been destroyed during the modal loop, so each pointer is looked up before it
    // is used, and so is the previously active form.
    for (TCustomForm* f : blocked)
      if (Contains(Screen->forms_, f)) --f->task_disabled_;
    if (previous && Contains(Screen->forms_, previous) && previous->Visible) Screen->SetActiveForm(previous);
  };
  modal_ = true;
  ModalResult = mrNone;
  try {
    Show();
    vcl::CurrentBackend().RunModal(this);
  } catch (...) {
    finish();
    throw;
  }
  // Taken before finish runs, since hiding the form calls OnHide, which could change it.
  int result = ModalResult;
  finish();
  return result;
}

void TCustomForm::DoActivate() {
  Changed();
  if (OnActivate) OnActivate(this);
  // Three cases: with no control chosen yet, the first suitable tab stop is taken; a control
  // chosen while the form was inactive gets its enter events now; one already entered is only told
  // that the focus is back.
  if (!active_control_)
    SelectNext(nullptr, true, true);
  else if (entered_ != active_control_)
    EnterFocus(active_control_);
  else
    active_control_->FocusRegained();
}

void TCustomForm::DoDeactivate() {
  Changed();
  if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::SetActiveControl(TWinControl* c) {
  if (c == active_control_) return;
  // Refuses the form itself, controls of another form and those that cannot take focus. A null
  // pointer is allowed and leaves the form without an active control.
  if (c && (c == static_cast<TWinControl*>(this) || GetParentForm(c) != this || !c->CanFocus()))
    throw EInvalidOperation("Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten");
  FocusControl(c);
}

void TCustomForm::FocusControl(TWinControl* c) {
  active_control_ = c;
  // On an inactive form the choice is only remembered; DoActivate raises the enter events later.
  if (GetActive()) EnterFocus(c);
}

void TCustomForm::EnterFocus(TWinControl* c) {
  TWinControl* old = entered_;
  if (old == c) return;
  // Lists the control and its containers from the inside out, without the form. A null control
  // gives an empty chain.
  auto chain = [this](TWinControl* w) {
    std::vector<TWinControl*> v;
    for (TControl* x = w; x && x != static_cast<TControl*>(this); x = x->Parent())
      v.push_back(static_cast<TWinControl*>(x));
    return v;
  };
  std::vector<TWinControl*> old_chain = chain(old), new_chain = chain(c);
  // Set before any handler runs, so a handler that moves the focus again starts from the new
  // control.
  entered_ = c;
  // Containers common to both chains get no events. Moving from an edit in panel A to one in panel
  // B exits the edit, then A, and enters B, then the new edit; within one panel only the edits are
  // notified.
  for (TWinControl* o : old_chain)
    if (std::find(new_chain.begin(), new_chain.end(), o) == new_chain.end()) o->DoExit();
  for (auto it = new_chain.rbegin(); it != new_chain.rend(); ++it)
    if (std::find(old_chain.begin(), old_chain.end(), *it) == old_chain.end()) (*it)->DoEnter();
}

void TCustomForm::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  std::vector<TWinControl*> order;
  CollectTabOrder(this, order);
  if (order.empty()) return;
  int n = static_cast<int>(order.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (order[i] == CurControl) start = i;
  // Without a known starting control the search begins just outside the list, so step 1 lands on
  // index 0 going forward and on n - 1 going backward.
  if (start < 0) start = GoForward ? -1 : n;
  for (int step = 1; step <= n; ++step) {
    // Adding n before the second modulo keeps the index positive: with n = 4, going back from 0
    // gives -1, then 3. The search wraps around and leaves the focus alone if it finds no
    // candidate.
    int i = ((start + (GoForward ? step : -step)) % n + n) % n;
    TWinControl* c = order[i];
    if (c == CurControl) break;
    if ((!CheckTabStop || c->TabStop) && c->CanFocus()) {
      FocusControl(c);
      return;
    }
  }
}

TButton* TCustomForm::DefaultButton() const {
  TButton* found = nullptr;
  ForEachControl(this, [&](TControl* c) {
    // The first match in container order wins, not the first in tab order. A disabled or hidden
    // default button is passed over in favour of a later one.
    if (found) return;
    if (auto* b = dynamic_cast<TButton*>(c); b && b->Default && b->CanFocus()) found = b;
  });
  return found;
}

TButton* TCustomForm::CancelButton() const {
  TButton* found = nullptr;
  ForEachControl(this, [&](TControl* c) {
    if (found) return;
    if (auto* b = dynamic_cast<TButton*>(c); b && b->Cancel && b->CanFocus()) found = b;
  });
  return found;
}

// ---------------------------------------------------------------------------------------------
// TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner)
    : TWinControl(AOwner),
      HorzScrollBar(new TControlScrollBar(this, true)),
      VertScrollBar(new TControlScrollBar(this, false)) {
  TabStop = false;
  ParentColor = true;
}

TScrollBox::~TScrollBox() {
  delete HorzScrollBar;
  delete VertScrollBar;
}

int TControlScrollBar::GetRange() const {
  if (!box_->AutoScroll) return range_;
  int extent = 0;
  for (int i = 0; i < box_->ControlCount; ++i) {
    TControl* c = box_->Controls[i];
    if (!c->Visible) continue;
    // Children are moved by the scroll offset, so position_ is added back to get the unscrolled
    // extent: a child at Top 110 and Height 50, scrolled by 40, reaches 200.
    extent = std::max(extent, horizontal_ ? c->Left() + c->Width() + position_ : c->Top() + c->Height() + position_);
  }
  return extent;
}

void TControlScrollBar::SetPosition(int v) {
  int client = horizontal_ ? box_->ClientWidth : box_->ClientHeight;
  // The last position shows the end of the content: range 300 in a client height of 100 allows 0
  // to 200. Content that fits leaves only 0.
  v = std::clamp(v, 0, std::max(0, GetRange() - client));
  int delta = v - position_;
  if (delta == 0) return;
  position_ = v;
  // Scrolling moves the children themselves, by the difference from the old position. Hidden ones
  // move too, so they are in the right place when shown again.
  for (int i = 0; i < box_->ControlCount; ++i) {
    TControl* c = box_->Controls[i];
    if (horizontal_)
      c->Left = c->Left() - delta;
    else
      c->Top = c->Top() - delta;
  }
  box_->Changed();
}

void TScrollBox::ScrollInView(TControl* c) {
  // Only direct children can be scrolled to, since Top and Left are relative to the parent.
  if (!c || c->Parent() != this) return;
  // Moves by the smallest distance that helps: with client height 100, a child at Top 130 and
  // Height 20 raises the position by 50 and ends flush with the bottom edge. A child starting
  // above the view is aligned with the top instead.
  if (c->Top() < 0)
    VertScrollBar->Position = VertScrollBar->Position() + c->Top();
  else if (c->Top() + c->Height() > ClientHeight)
    VertScrollBar->Position = VertScrollBar->Position() + (c->Top() + c->Height() - ClientHeight);
  if (c->Left() < 0)
    HorzScrollBar->Position = HorzScrollBar->Position() + c->Left();
  else if (c->Left() + c->Width() > ClientWidth)
    HorzScrollBar->Position = HorzScrollBar->Position() + (c->Left() + c->Width() - ClientWidth);
}
