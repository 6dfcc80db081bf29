// Application, Screen, the backend switch and the handler guard.
#include <algorithm>

#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/signals.h"
#include "platform/vcl/graphics/bitmap.h"

namespace vcl {

namespace {
// Null selects the default headless backend. The pointer is borrowed: nothing here deletes it, so
// a backend passed to SetBackend must stay alive while it is set.
Backend* g_backend = nullptr;
}

Backend& CurrentBackend() { return g_backend ? *g_backend : DefaultHeadless(); }

void SetBackend(Backend* backend) { g_backend = backend; }

// The bitmap is at least 1x1, even for a control of zero width or height, and is filled with the
// control's color first. A control without a paint canvas therefore leaves a plain background.
// Paint is handed to `call` as a closure, so the caller decides how it runs, for example under an
// exception guard.
void PaintControlOnto(TControl* c, TBitmap& bmp, const std::function<void(const std::function<void()>&)>& call) {
  const int w = std::max(1, static_cast<int>(c->Width)), h = std::max(1, static_cast<int>(c->Height));
  bmp.SetSize(w, h);
  bmp.Canvas->Brush->Style = bsSolid;
  bmp.Canvas->Brush->Color = ColorToRGB(c->Color);
  bmp.Canvas->FillRect(TRect(0, 0, w, h));
  TCanvas* canvas = c->PaintCanvas();
  if (!canvas) return;
  canvas->SetSurface(bmp.Surface());
  // Font and brush are set again before Paint, so changes left by an earlier paint do not carry
  // over.
  canvas->Font->Assign(c->Font);
  canvas->Brush->Style = bsSolid;
  canvas->Brush->Color = ColorToRGB(c->Color);
  call([c] { c->Paint(); });
}

}  // namespace vcl

// ---------------------------------------------------------------------------------------------
// TScreen

TScreen::TScreen() : TComponent(nullptr) {
  // The default backend must outlive the forms Screen and Application free at exit.
  vcl::CurrentBackend();
}

TScreen::~TScreen() = default;

void TScreen::SetCursor(TCursor c) {
  cursor_ = c;
  vcl::CurrentBackend().ScreenCursorChanged(c);
}

int TScreen::GetWidth() const { return vcl::CurrentBackend().ScreenWidth(); }
int TScreen::GetHeight() const { return vcl::CurrentBackend().ScreenHeight(); }

TCustomForm* TScreen::GetForm(int i) const {
  if (i < 0 || i >= GetFormCount())
    throw EComponentError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return forms_[i];
}

void TScreen::AddForm(TCustomForm* f) { forms_.push_back(f); }

// Leaves both lists before a successor is sought, so the form cannot be picked again.
void TScreen::RemoveForm(TCustomForm* f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  recent_.erase(std::remove(recent_.begin(), recent_.end(), f), recent_.end());
  if (active_ == f) {
    // Cleared first so that SetActiveForm sees no old form and does not call DoDeactivate on the
    // one being removed.
    active_ = nullptr;
    for (TCustomForm* r : recent_)
      if (r->Visible) {
        SetActiveForm(r);
        // Required: SetActiveForm reorders recent_, which invalidates the iterator of this loop.
        break;
      }
  }
}

// Passes activation on in two rounds: first to the most recently active visible form that no modal
// form blocks, then to any visible one. With neither, no form is active. The hidden form keeps its
// place in recent_.
void TScreen::FormHidden(TCustomForm* f) {
  if (active_ != f) return;
  for (TCustomForm* r : recent_)
    if (r != f && r->Visible && !r->ModalBlocked()) {
      SetActiveForm(r);
      return;
    }
  for (TCustomForm* r : recent_)
    if (r != f && r->Visible) {
      SetActiveForm(r);
      return;
    }
  SetActiveForm(nullptr);
}

// Approximates the stacking order: recently active forms first, then those never activated, in the
// order they were added. The first visible form containing the point decides, and the innermost
// control found there is returned.
TControl* TScreen::ControlAtScreen(const TPoint& p) const {
  std::vector<TCustomForm*> order = recent_;
  for (TCustomForm* f : forms_)
    if (std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
  for (TCustomForm* f : order) {
    if (!f->Visible || !f->BoundsRect().Contains(p)) continue;
    TControl* c = f;
    for (;;) {
      auto* w = dynamic_cast<TWinControl*>(c);
      if (!w) break;
      // ControlAtPos expects client coordinates of the current parent, so the screen point is
      // converted anew at each level.
      TControl* inner = w->ControlAtPos(w->ScreenToClient(p), true);
      if (!inner) break;
      c = inner;
    }
    return c;
  }
  return nullptr;
}

// Moves `f` to the front of recent_: with A, B, C, activating C gives C, A, B. Null deactivates
// without touching that list.
void TScreen::SetActiveForm(TCustomForm* f) {
  if (f == active_) return;
  TCustomForm* old = active_;
  active_ = f;
  if (f) {
    recent_.erase(std::remove(recent_.begin(), recent_.end(), f), recent_.end());
    recent_.insert(recent_.begin(), f);
  }
  if (old) old->DoDeactivate();
  // DoDeactivate may itself have activated another form; in that case `f` must not receive a late
  // activation.
  if (f && active_ == f) f->DoActivate();
}

// ---------------------------------------------------------------------------------------------
// TApplication

TApplication::TApplication() : TComponent(nullptr), gui_thread_(std::this_thread::get_id()) { vcl::CurrentBackend(); }

TApplication::~TApplication() {
  // Done in the destructor body because Notification still reaches this class's override here and
  // the members it uses still exist.
  DestroyComponents();
  // Timers owned elsewhere may outlive Application at exit; they must not call back.
  timers_.clear();
}

void TApplication::FormCreated(TCustomForm* form) {
  // The first form created becomes the main form, and is already set when AfterConstruction runs.
  if (!main_form_) main_form_ = form;
  form->AfterConstruction();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  // Prevents a dangling pointer; the next form passed to FormCreated then becomes the main form.
  if (Operation == opRemove && AComponent == static_cast<TComponent*>(main_form_)) main_form_ = nullptr;
  TComponent::Notification(AComponent, Operation);
}

void TApplication::Run() {
  if (main_form_ && ShowMainForm) main_form_->Show();
  // Showing the main form can run handlers that call Terminate, and then the loop is not entered.
  if (terminated_) return;
  vcl::CurrentBackend().RunMainLoop();
}

void TApplication::Terminate() { terminated_ = true; }

void TApplication::ActivateHint(const TPoint& CursorPos) {
  if (!ShowHint) return;
  // Walks outwards from the innermost control. The first one with a hint text decides: if its
  // ShowHint is off, no hint appears, even when a parent has one.
  for (TControl* c = Screen->ControlAtScreen(CursorPos); c; c = c->Parent()) {
    if (c->Hint().empty()) continue;
    if (!c->ShowHint) return;
    String text = c->Hint;
    // Keeps the short part: "Open|Opens a file" gives "Open". Without a "|", find returns npos and
    // the whole text stays.
    text = text.substr(0, text.find('|'));
    vcl::CurrentBackend().ShowHint(text, CursorPos.x, CursorPos.y);
    return;
  }
}

void TApplication::CancelHint() { vcl::CurrentBackend().HideHint(); }

void TApplication::BringToFront() {
  if (main_form_ && main_form_->Visible) {
    main_form_->BringToFront();
    Screen->SetActiveForm(main_form_);
  }
}

void TApplication::Minimize() {
  if (main_form_) main_form_->WindowState = wsMinimized;
}

void TApplication::Restore() {
  if (main_form_ && main_form_->WindowState == wsMinimized) main_form_->WindowState = wsNormal;
}

int MessageBox(HWND, const String& Text, const String& Caption, int Flags) {
  return Application->MessageBox(Text, Caption, Flags);
}

// Drops posted calls without running them. Entries in sync_ are kept, since a thread blocked in
// Synchronize waits for its request to be completed.
void TApplication::ResetState() {
  std::lock_guard<std::mutex> lock(mutex_);
  posted_.clear();
  terminated_ = false;
}

void TApplication::Post(std::function<void()> call) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    posted_.push_back(std::move(call));
  }
  work_cv_.notify_all();
  vcl::CurrentBackend().Wake();
}

// Runs queued calls in posting order, including those added meanwhile; returns whether there were
// any.
bool TApplication::RunPosted() {
  bool any = false;
  for (;;) {
    std::function<void()> call;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (posted_.empty()) break;
      // The call is taken out under the lock but run without it, because it may call Post, which
      // locks the same non-recursive mutex.
      call = std::move(posted_.front());
      posted_.pop_front();
    }
    any = true;
    try {
      call();
    } catch (...) {
      HandleException(this);
    }
  }
  return any;
}

// Blocks a worker until CheckSynchronize has run the call, then rethrows its exception in the
// worker. The GUI thread runs the call directly, as it would otherwise wait for itself.
void TApplication::Synchronize(std::function<void()> call) {
  if (IsGuiThread()) {
    call();
    return;
  }
  auto req = std::make_shared<SyncRequest>();
  req->call = std::move(call);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    sync_.push_back(req);
  }
  work_cv_.notify_all();
  vcl::CurrentBackend().Wake();
  std::unique_lock<std::mutex> lock(mutex_);
  done_cv_.wait(lock, [&] { return req->done; });
  if (req->error) std::rethrow_exception(req->error);
}

bool TApplication::CheckSynchronize() {
  bool any = false;
  for (;;) {
    std::shared_ptr<SyncRequest> req;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (sync_.empty()) break;
      req = sync_.front();
      sync_.pop_front();
    }
    any = true;
    try {
      req->call();
    } catch (...) {
      req->error = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the mutex so that the waiter cannot miss it between testing the flag and going
      // to sleep. The error is stored before, so it is complete once `done` is seen.
      req->done = true;
    }
    // All waiters share one condition variable; each wakes and tests its own request.
    done_cv_.notify_all();
  }
  return any;
}

void TApplication::WaitForWork(int ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  work_cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !sync_.empty() || !posted_.empty(); });
}

void TApplication::ProcessMessages() {
  vcl::HandleEndSignal();
  vcl::CurrentBackend().ProcessEvents();
  CheckSynchronize();
  RunPosted();
  // Read once for the whole loop: with a positive interval a fired timer moves beyond `now`, for
  // example from 1000 to 1100 at interval 100, so the loop can end.
  int64_t now = vcl::CurrentBackend().Clock();
  while (FireNextDueTimer(now)) {
    CheckSynchronize();
    RunPosted();
  }
}

void TApplication::AddTimer(TTimer* t) { timers_.push_back(t); }

void TApplication::RemoveTimer(TTimer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
  vcl::CurrentBackend().TimersChanged();
}

// Returns a point on the backend's clock, not a delay; -1 means that no timer is running.
int64_t TApplication::NextTimerDue() const {
  int64_t best = -1;
  for (TTimer* t : timers_)
    if (t->Running() && (best < 0 || t->due_ < best)) best = t->due_;
  return best;
}

bool TApplication::FireNextDueTimer(int64_t now) {
  TTimer* next = nullptr;
  for (TTimer* t : timers_) {
    if (!t->Running() || t->due_ > now) continue;
    // Earliest due time wins, then the lower seq_: of (due 50, seq 3), (40, 9) and (40, 5), the
    // last fires first.
    if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->seq_ < next->seq_)) next = t;
  }
  if (!next) return false;
  // The next tick counts from this one (a late tick does not pile up); a handler that disables
  // and enables the timer restarts it from then.
  next->due_ = now + next->interval_;
  try {
    next->Timer();
  } catch (...) {
    HandleException(next);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Boxes and exceptions

namespace {

// Splits the flags into hex digits: the lowest selects the buttons, the next the icon, the third
// the default button. CancelButton 0 marks boxes that have no cancel answer.
vcl::BoxRequest MessageBoxRequest(const String& text, const String& caption, int flags) {
  vcl::BoxRequest b;
  b.Kind = vcl::BoxKind::MessageBox;
  b.Text = text;
  b.Caption = caption;
  b.Flags = flags;
  switch (flags & 0xF) {
    // clang-format off
    case MB_OKCANCEL: b.Buttons = {IDOK, IDCANCEL}; b.CancelButton = IDCANCEL; break;
    case MB_ABORTRETRYIGNORE: b.Buttons = {IDABORT, IDRETRY, IDIGNORE}; b.CancelButton = 0; break;
    case MB_YESNOCANCEL: b.Buttons = {IDYES, IDNO, IDCANCEL}; b.CancelButton = IDCANCEL; break;
    case MB_YESNO: b.Buttons = {IDYES, IDNO}; b.CancelButton = 0; break;
    case MB_RETRYCANCEL: b.Buttons = {IDRETRY, IDCANCEL}; b.CancelButton = IDCANCEL; break;
    default: b.Buttons = {IDOK}; b.CancelButton = IDOK; break;
      // clang-format on
  }
  switch (flags & 0xF0) {
    case MB_ICONERROR: b.Icon = vcl::BoxIcon::Error; break;
    case MB_ICONQUESTION: b.Icon = vcl::BoxIcon::Question; break;
    case MB_ICONWARNING: b.Icon = vcl::BoxIcon::Warning; break;
    case MB_ICONINFORMATION: b.Icon = vcl::BoxIcon::Information; break;
    default: b.Icon = vcl::BoxIcon::None; break;
  }
  size_t def = (flags & 0xF00) >> 8;
  // Zero-based, so 0x100 with MB_YESNO gives IDNO. An index past the last button, such as 0x200
  // there, falls back to the first.
  b.DefaultButton = b.Buttons[def < b.Buttons.size() ? def : 0];
  return b;
}

}  // namespace

int TApplication::MessageBox(const String& Text, const String& Caption, int Flags) {
  vcl::BoxRequest box = MessageBoxRequest(Text, Caption, Flags);
  int result = 0;
  // A box raised in a worker thread is shown by the GUI thread.
  Synchronize([&] { result = vcl::CurrentBackend().ShowBox(box); });
  return result;
}

void TApplication::ShowException(Exception* E) {
  String msg = E ? E->Message : String();
  // Letters and digits sort after ".", so "Fehler" becomes "Fehler." while a final "." or "!"
  // stays. The cast keeps umlauts above "." where char is signed.
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
  vcl::BoxRequest box = MessageBoxRequest(msg, Title, MB_OK | MB_ICONSTOP);
  box.Kind = vcl::BoxKind::Exception;
  Synchronize([&] { vcl::CurrentBackend().ShowBox(box); });
}

// Must be called from within a catch block: the bare `throw` fetches the current exception, and
// without one the program terminates. EHeadlessScript passes through to the caller; exceptions not
// derived from Exception are reported with an empty message.
void TApplication::HandleException(TObject* Sender) {
  try {
    throw;
  } catch (vcl::EHeadlessScript&) {
    throw;
  } catch (Exception& e) {
    if (OnException)
      OnException(Sender, &e);
    else
      ShowException(&e);
  } catch (...) {
    Exception foreign("");
    if (OnException)
      OnException(Sender, &foreign);
    else
      ShowException(&foreign);
  }
}

// Shows errors from Body in a box captioned `Where`, bypassing OnException. Exceptions of other
// types than those caught here propagate.
void RunGuarded(const String& Where, const std::function<void()>& Body, int Flags) {
  try {
    Body();
  } catch (vcl::EHeadlessScript&) {
    throw;
  } catch (Exception& e) {
    Application->MessageBox(e.Message, Where, Flags);
  } catch (std::exception& e) {
    Application->MessageBox(e.what(), Where, Flags);
  }
}

// ---------------------------------------------------------------------------------------------
// Mouse

TPoint TMouse::GetCursorPos() const {
  TPoint p;
  vcl::CurrentBackend().GetCursorPos(p.x, p.y);
  return p;
}

void TMouse::SetCursorPos(TPoint p) { vcl::CurrentBackend().SetCursorPos(p.x, p.y); }

bool GetCursorPos(TPoint* Point) {
  if (!Point) return false;
  vcl::CurrentBackend().GetCursorPos(Point->x, Point->y);
  return true;
}

bool SetCursorPos(int X, int Y) {
  vcl::CurrentBackend().SetCursorPos(X, Y);
  return true;
}

// Screen before Application: forms freed by Application at exit still find Screen.
static TScreen g_screen;
static TApplication g_application;
static TMouse g_mouse;
// These point to static objects and must not be deleted.
TMouse* Mouse = &g_mouse;
TScreen* Screen = &g_screen;
TApplication* Application = &g_application;
