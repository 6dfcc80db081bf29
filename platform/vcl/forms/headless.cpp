/*
 * Stands in for a display: user actions and dialog results come from queues, and what the program
 * showed is kept in record lists. Script calls fill one queue each for boxes, input boxes, dialogs
 * and popups; the matching backend call takes the front entry, checks that it fits, records the
 * event and returns the answer. Answers must therefore be queued before the code that needs them
 * runs, in the order in which it asks. Simulated input places the pointer, runs the event and then
 * calls Settle, which delivers pending calls and lets the innermost modal form notice its
 * ModalResult. Violations go through Fail, which records the message and raises EHeadlessScript.
 */
#include "platform/vcl/forms/headless.h"

#include <algorithm>

#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"

namespace vcl {

// The instance is built on the first call, so code that runs during static initialisation can
// already use it.
HeadlessBackend& DefaultHeadless() {
  static HeadlessBackend backend;
  return backend;
}

// Raises instead of returning null, so callers can use the result without a check.
HeadlessBackend* Headless() {
  auto* h = dynamic_cast<HeadlessBackend*>(&CurrentBackend());
  if (!h) throw EHeadlessScript("the headless backend is not in use");
  return h;
}

// The message is stored before the throw, so it stays in Failures even when a handler further up
// swallows the exception.
void HeadlessBackend::Fail(const String& message) {
  Failures.push_back(message);
  throw EHeadlessScript(message);
}

void HeadlessBackend::Reset() {
  box_script_.clear();
  input_script_.clear();
  dialog_script_.clear();
  popup_script_.clear();
  modal_drivers_.clear();
  main_driver_ = nullptr;
  FailOnUnexpectedBox = FailOnUnexpectedDialog = FailOnUnexpectedPopup = FailOnUnscriptedModal = false;
  AutoAdvanceMs = 0;
  DefaultBoxAnswer = 0;
  ScreenW = 1920;
  ScreenH = 1080;
  // Drop() carries the unread boxes over, so Unseen() still names them after a reset.
  Boxes.Drop();
  Inputs.clear();
  Dialogs.clear();
  Popups.clear();
  ModalForms.clear();
  Failures.clear();
  // The pointer a test left (the hourglass of a refused command) is not the next test's.
  if (Screen) Screen->Cursor = crDefault;
  // Cleared after the cursor is put back, because that assignment can itself be reported through
  // ScreenCursorChanged, which appends here.
  ScreenCursors.clear();
  PointerMoves.clear();
  Hints.clear();
  clipboard_.clear();
  has_clipboard_ = false;
  cursor_x_ = cursor_y_ = 0;
  painted_.clear();
  Application->ResetState();
}

// ---- script ----------------------------------------------------------------------------------

void HeadlessBackend::Answer(int result, const String& expect, std::source_location where) {
  box_script_.push_back({false, result, expect, CallSite(where)});
}

// The 0 is only a filler: ShowBox ignores it for a close answer and takes the cancel button of the
// box itself.
void HeadlessBackend::AnswerClose(const String& expect, std::source_location where) {
  box_script_.push_back({true, 0, expect, CallSite(where)});
}

void HeadlessBackend::AnswerInput(const String& value, const String& expectPrompt) {
  input_script_.push_back({true, value, expectPrompt});
}

void HeadlessBackend::CancelInput(const String& expectPrompt) { input_script_.push_back({false, "", expectPrompt}); }

void HeadlessBackend::AnswerDialog(std::function<void(TCommonDialog&)> fill) {
  DialogAnswer a;
  a.kind = DialogAnswer::Fill;
  a.fill = std::move(fill);
  dialog_script_.push_back(std::move(a));
}

void HeadlessBackend::AnswerFiles(const std::vector<String>& fileNames) {
  AnswerDialog([fileNames](TCommonDialog& d) {
    auto* o = dynamic_cast<TOpenDialog*>(&d);
    // Fail does not return, so o is valid below. The lambda captures no backend and therefore asks
    // Headless() when the dialog runs.
    if (!o) Headless()->Fail("a file name answer for a " + d.ClassName());
    o->Files->Clear();
    for (const String& f : fileNames) o->Files->Add(f);
    // The first name doubles as FileName; an empty list leaves both FileName and Files empty.
    o->FileName = fileNames.empty() ? String() : fileNames.front();
  });
}

void HeadlessBackend::AnswerFile(const String& fileName, int filterIndex) {
  AnswerDialog([fileName, filterIndex](TCommonDialog& d) {
    auto* o = dynamic_cast<TOpenDialog*>(&d);
    if (!o) Headless()->Fail("a file name answer for a " + d.ClassName());
    o->FileName = fileName;
    o->Files->Clear();
    o->Files->Add(fileName);
    // With the default of 0 the dialog keeps the FilterIndex the program gave it.
    if (filterIndex > 0) o->FilterIndex = filterIndex;
  });
}

void HeadlessBackend::AnswerColor(TColor color) {
  AnswerDialog([color](TCommonDialog& d) {
    auto* c = dynamic_cast<TColorDialog*>(&d);
    if (!c) Headless()->Fail("a colour answer for a " + d.ClassName());
    c->Color = color;
  });
}

void HeadlessBackend::AnswerFont(const String& name, int size, TColor color) {
  AnswerDialog([name, size, color](TCommonDialog& d) {
    auto* f = dynamic_cast<TFontDialog*>(&d);
    if (!f) Headless()->Fail("a font answer for a " + d.ClassName());
    f->Font->Name = name;
    f->Font->Size = size;
    f->Font->Color = color;
  });
}

void HeadlessBackend::AnswerFolder(const String& folder) {
  DialogAnswer a;
  a.kind = DialogAnswer::Folder;
  a.folder = folder;
  dialog_script_.push_back(std::move(a));
}

// A default DialogAnswer has kind Cancel, which suits both common dialogs and the folder chooser.
void HeadlessBackend::CancelDialog() { dialog_script_.push_back(DialogAnswer{}); }

void HeadlessBackend::ChoosePopup(const String& captionPath) {
  PopupAnswer a;
  a.none = false;
  a.path = captionPath;
  popup_script_.push_back(a);
}

// Only the pointer is queued, so the item has to live until the popup is tracked.
void HeadlessBackend::ChoosePopup(TMenuItem* item) {
  PopupAnswer a;
  a.none = false;
  a.item = item;
  popup_script_.push_back(a);
}

// A default PopupAnswer has none set, which TrackPopup takes as closing without a choice.
void HeadlessBackend::ClosePopup() { popup_script_.push_back(PopupAnswer{}); }

void HeadlessBackend::SetModalDriver(const String& formNameOrClass, std::function<void(TCustomForm*)> driver) {
  modal_drivers_[formNameOrClass] = std::move(driver);
}

void HeadlessBackend::ClearModalDriver(const String& formNameOrClass) { modal_drivers_.erase(formNameOrClass); }

// Looks at the four answer queues only; a modal driver that never ran does not count as left over.
bool HeadlessBackend::ScriptDone() const {
  return box_script_.empty() && input_script_.empty() && dialog_script_.empty() && popup_script_.empty();
}

// The check comes first because back() on an empty list is undefined. It throws directly, as Fail
// is not const, so nothing is added to Failures.
const RecordedBox& HeadlessBackend::LastBox() const {
  if (Boxes.Recorded() == 0) throw EHeadlessScript("no message box was shown");
  return Boxes.back();
}

// ---- boxes and dialogs -------------------------------------------------------------------------

int HeadlessBackend::ShowBox(const BoxRequest& box) {
  RecordedBox rec;
  // Copies just the request part; Answer and Where keep their defaults until an outcome is known.
  static_cast<BoxRequest&>(rec) = box;
  if (box_script_.empty()) {
    rec.Answer = box.DefaultButton;
    // The preset applies only where the box offers it: with IDNO preset, a box with a lone OK
    // button still gives its default button.
    if (DefaultBoxAnswer != 0 &&
        std::find(box.Buttons.begin(), box.Buttons.end(), DefaultBoxAnswer) != box.Buttons.end())
      rec.Answer = DefaultBoxAnswer;
    // Under FailOnUnexpectedBox the script failure reports the box.
    Boxes.Add(rec, FailOnUnexpectedBox);
    // The box is recorded before this line, since Fail throws and nothing after it would run.
    if (FailOnUnexpectedBox) Fail("unexpected message box: \"" + box.Text + "\" (" + box.Caption + ")");
    return rec.Answer;
  }
  // The answer leaves the queue before it is checked, so a mismatch uses it up and the next box
  // meets the next answer.
  BoxAnswer a = box_script_.front();
  box_script_.pop_front();
  if (!a.expect.empty() && box.Text.find(a.expect) == String::npos && box.Caption.find(a.expect) == String::npos) {
    Boxes.Add(rec, true);
    Fail("message box \"" + box.Text + "\" where \"" + a.expect + "\" was expected");
  }
  if (a.close) {
    // A CancelButton of 0 marks a box that has no way to be closed without choosing.
    if (box.CancelButton == 0) {
      Boxes.Add(rec, true);
      Fail("message box \"" + box.Text + "\" cannot be closed");
    }
    rec.Answer = box.CancelButton;
  } else {
    if (std::find(box.Buttons.begin(), box.Buttons.end(), a.result) == box.Buttons.end()) {
      Boxes.Add(rec, true);
      Fail("message box \"" + box.Text + "\" has no button for answer " + std::to_string(a.result));
    }
    rec.Answer = a.result;
  }
  // An answer that names no text accepts any box: the box still has to be read by its text.
  if (a.expect.empty()) rec.Where = "answered without a text at " + a.where;
  Boxes.Add(rec, !a.expect.empty());
  return rec.Answer;
}

bool HeadlessBackend::InputQuery(const String& caption, const String& prompt, String& value) {
  // Default and Value both start as the incoming text. If "a" is answered with "b", the record
  // ends with Default "a" and Value "b"; after a cancel both stay "a".
  RecordedInput rec{caption, prompt, value, true, value};
  if (input_script_.empty()) {
    Inputs.push_back(rec);
    if (FailOnUnexpectedBox) Fail("unexpected input box: \"" + prompt + "\" (" + caption + ")");
    return true;
  }
  InputAnswer a = input_script_.front();
  input_script_.pop_front();
  if (!a.expect.empty() && prompt.find(a.expect) == String::npos && caption.find(a.expect) == String::npos) {
    Inputs.push_back(rec);
    Fail("input box \"" + prompt + "\" where \"" + a.expect + "\" was expected");
  }
  rec.Ok = a.ok;
  if (a.ok) value = a.value;
  rec.Value = value;
  Inputs.push_back(rec);
  return a.ok;
}

bool HeadlessBackend::ExecuteDialog(TCommonDialog& dialog) {
  RecordedDialog rec;
  rec.ClassName = dialog.ClassName();
  // Read before any answer is applied, so the record shows what the program set up rather than
  // what the script filled in. Dialogs of other kinds leave these fields empty.
  if (auto* o = dynamic_cast<TOpenDialog*>(&dialog)) {
    rec.Title = o->Title;
    rec.Filter = o->Filter;
    rec.InitialDir = o->InitialDir;
    rec.FileName = o->FileName;
    rec.DefaultExt = o->DefaultExt;
  }
  if (dialog_script_.empty()) {
    Dialogs.push_back(rec);
    if (FailOnUnexpectedDialog) Fail("unexpected dialog " + rec.ClassName);
    return false;
  }
  DialogAnswer a = dialog_script_.front();
  dialog_script_.pop_front();
  // Common dialogs and the folder chooser share one queue, so an answer meant for the other kind
  // shows that the script and the program are out of step.
  if (a.kind == DialogAnswer::Folder) {
    Dialogs.push_back(rec);
    Fail("a folder answer for a " + rec.ClassName);
  }
  if (a.kind == DialogAnswer::Fill) {
    a.fill(dialog);
    rec.Ok = true;
  }
  Dialogs.push_back(rec);
  return rec.Ok;
}

bool HeadlessBackend::SelectDirectory(const String& caption, const String& root, String& directory) {
  RecordedDialog rec;
  rec.ClassName = "SelectDirectory";
  rec.Title = caption;
  rec.InitialDir = root;
  rec.FileName = directory;
  if (dialog_script_.empty()) {
    Dialogs.push_back(rec);
    if (FailOnUnexpectedDialog) Fail("unexpected folder chooser \"" + caption + "\"");
    return false;
  }
  DialogAnswer a = dialog_script_.front();
  dialog_script_.pop_front();
  if (a.kind == DialogAnswer::Fill) {
    Dialogs.push_back(rec);
    Fail("a dialog answer for the folder chooser \"" + caption + "\"");
  }
  // A Cancel answer passes both tests, leaving directory untouched and Ok false.
  if (a.kind == DialogAnswer::Folder) {
    directory = a.folder;
    rec.Ok = true;
  }
  Dialogs.push_back(rec);
  return rec.Ok;
}

// ---- modal forms, main loop, popups -----------------------------------------------------------

void HeadlessBackend::RunModal(TCustomForm* form) {
  String name = form->Name;
  ModalForms.push_back(name);
  // Held as a copy, so a driver may replace or clear its own registration while it runs.
  std::function<void(TCustomForm*)> driver;
  // A driver registered for the Name wins over one for the class. A form without a Name is looked
  // up by class alone.
  if (auto it = modal_drivers_.find(name); !name.empty() && it != modal_drivers_.end())
    driver = it->second;
  else if (auto it2 = modal_drivers_.find(form->ClassName()); it2 != modal_drivers_.end())
    driver = it2->second;
  if (!driver && FailOnUnscriptedModal) Fail("modal form " + name + " (" + form->ClassName() + ") has no driver");
  modal_stack_.emplace_back(form, false);
  // Removes the entry on every way out, including the throw from Fail, so an outer modal form
  // becomes the innermost again.
  struct Pop {
    std::vector<std::pair<TCustomForm*, bool>>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{modal_stack_};
  // Reads the top of the stack afresh each time: a modal form opened by the driver pushes its own
  // entry, which may reallocate the vector, and has popped it by the time this runs.
  auto done = [&] { return modal_stack_.back().second; };
  if (driver) driver(form);
  // The driver may only have set ModalResult; this pass turns that into an ended loop before the
  // check.
  Settle();
  if (done()) return;
  if (!driver) {
    // Nobody answers: the user closes the window with its close box.
    input::CloseBox(form);
    Settle();
    if (done()) return;
  }
  // Reached when a driver returned without ending the form, or when the close box did not end it.
  // A real loop would go on waiting here; the script has nothing more to offer.
  Fail("modal form " + name + " (" + form->ClassName() + ") did not close");
}

void HeadlessBackend::RunMainLoop() {
  if (main_driver_) main_driver_();
  Settle();
}

TMenuItem* HeadlessBackend::TrackPopup(TPopupMenu* menu, int X, int Y) {
  RecordedPopup rec{menu->Name, X, Y, ""};
  if (popup_script_.empty()) {
    Popups.push_back(rec);
    if (FailOnUnexpectedPopup) Fail("unexpected popup menu " + rec.MenuName);
    return nullptr;
  }
  PopupAnswer a = popup_script_.front();
  popup_script_.pop_front();
  if (a.none) {
    Popups.push_back(rec);
    return nullptr;
  }
  // An item given by pointer skips the path search but still has to pass the reachability test
  // below.
  TMenuItem* item = a.item;
  if (!item) {
    item = menu->Items;
    String rest = a.path;
    // Goes down one level per part. For "A|B" the first round finds A under the root and keeps
    // "B"; the second sees no bar, looks up "B" below A and stops. A missing part makes item null
    // and ends the loop at once.
    while (item) {
      size_t bar = rest.find('|');
      String part = rest.substr(0, bar);
      item = item->Find(part);
      if (bar == String::npos) break;
      rest = rest.substr(bar + 1);
    }
    if (!item) {
      Popups.push_back(rec);
      Fail("popup menu " + rec.MenuName + " has no item \"" + a.path + "\"");
    }
  }
  // Climbs from the item to the root, so a disabled or hidden submenu blocks everything below it,
  // as it would for a user.
  bool reachable = true;
  TMenuItem* x = item;
  for (; x && x->Parent; x = x->Parent)
    if (!x->Enabled || !x->Visible) reachable = false;
  // The climb ends at the topmost ancestor; if that is not this menu's root, the item belongs to
  // some other menu.
  if (x != menu->Items) reachable = false;
  rec.Choice = StripHotkey(item->Caption);
  Popups.push_back(rec);
  // Submenu headings and separator lines are refused too, because clicking them chooses nothing.
  if (!reachable || item->Count > 0 || item->IsLine()) Fail("popup item \"" + rec.Choice + "\" cannot be chosen");
  return item;
}

// With the default step of 0 the clock stands still here.
void HeadlessBackend::ProcessEvents() { now_ += AutoAdvanceMs; }

// Jumps from one due time to the next, so handlers see the clock at their own due time. From 100
// with ms 50 the target is 150: a timer due at 120 fires with the clock at 120, one due at 170
// ends the loop, and the clock is set to 150. A negative ms counts as 0.
void HeadlessBackend::AdvanceClock(int64_t ms) {
  int64_t target = now_ + std::max<int64_t>(0, ms);
  for (;;) {
    Settle();
    int64_t due = Application->NextTimerDue();
    if (due < 0 || due > target) break;
    // A timer that is already overdue fires at the present time; the clock is not turned back for
    // it.
    if (due > now_) now_ = due;
    Application->FireNextDueTimer(now_);
  }
  now_ = target;
  Settle();
}

// ---- input -------------------------------------------------------------------------------------

void HeadlessBackend::Settle() {
  // The order matters: synchronised calls, then posted ones, then the modal check, so a
  // ModalResult set by either is acted on in the same pass. If ModalStep returns false the form
  // stays open, and a later pass tries again while ModalResult is still set.
  Application->CheckSynchronize();
  Application->RunPosted();
  // The innermost modal loop looks at its form's ModalResult after every event.
  if (!modal_stack_.empty() && !modal_stack_.back().second && modal_stack_.back().first->ModalResult != mrNone)
    modal_stack_.back().second = modal_stack_.back().first->ModalStep();
}

void HeadlessBackend::Point(const TControl* c, int X, int Y) {
  if (!c) return;
  // Each axis falls back to the centre separately: -1, -1 on a control of 100 by 20 gives 50, 10.
  // The callers still hand the original values to the input functions.
  if (X < 0) X = c->Width / 2;
  if (Y < 0) Y = c->Height / 2;
  TPoint p = c->ClientToScreen(TPoint(X, Y));
  cursor_x_ = p.x;
  cursor_y_ = p.y;
}

// Declares a local and returns, so it must be the last statement of a method. The event runs first
// and its result is kept while Settle delivers what the handlers posted.
#define VCL_HEADLESS_INPUT(call) \
  bool r = call;                 \
  Settle();                      \
  return r

bool HeadlessBackend::Click(TControl* c, int X, int Y) {
  // The pointer moves before the event, so a handler that asks for the cursor position gets the
  // place of the click.
  Point(c, X, Y);
  VCL_HEADLESS_INPUT(input::Click(c, X, Y));
}
bool HeadlessBackend::DblClick(TControl* c, int X, int Y) {
  Point(c, X, Y);
  VCL_HEADLESS_INPUT(input::DblClick(c, X, Y));
}
bool HeadlessBackend::RightClick(TControl* c, int X, int Y, TShiftState Shift) {
  Point(c, X, Y);
  VCL_HEADLESS_INPUT(input::RightClick(c, X, Y, Shift));
}
bool HeadlessBackend::MouseDown(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y) {
  Point(c, X, Y);
  VCL_HEADLESS_INPUT(input::MouseDown(c, Button, Shift, X, Y));
}
bool HeadlessBackend::MouseUp(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y) {
  Point(c, X, Y);
  VCL_HEADLESS_INPUT(input::MouseUp(c, Button, Shift, X, Y));
}
bool HeadlessBackend::MouseMove(TControl* c, TShiftState Shift, int X, int Y) {
  Point(c, X, Y);
  VCL_HEADLESS_INPUT(input::MouseMove(c, Shift, X, Y));
}
bool HeadlessBackend::MouseLeave(TControl* c, TPoint to) {
  // The target is already in screen coordinates, so Point is not used. The fields are set directly
  // because SetCursorPos would list this as a pointer move made by the program.
  cursor_x_ = to.x;
  cursor_y_ = to.y;
  VCL_HEADLESS_INPUT(input::MouseLeave(c));
}
bool HeadlessBackend::MouseWheel(TControl* c, int WheelDelta, TShiftState Shift, int X, int Y) {
  Point(c, X, Y);
  VCL_HEADLESS_INPUT(input::MouseWheel(c, WheelDelta, Shift, X, Y));
}
bool HeadlessBackend::KeyDown(TWinControl* c, WORD Key, TShiftState Shift) {
  VCL_HEADLESS_INPUT(input::KeyDown(c, Key, Shift));
}
bool HeadlessBackend::KeyUp(TWinControl* c, WORD Key, TShiftState Shift) {
  VCL_HEADLESS_INPUT(input::KeyUp(c, Key, Shift));
}
bool HeadlessBackend::KeyPress(TWinControl* c, char Key) { VCL_HEADLESS_INPUT(input::KeyPress(c, Key)); }
bool HeadlessBackend::PressKey(TWinControl* c, WORD Key, TShiftState Shift) {
  VCL_HEADLESS_INPUT(input::PressKey(c, Key, Shift));
}
bool HeadlessBackend::Type(TWinControl* c, const String& Text) { VCL_HEADLESS_INPUT(input::Type(c, Text)); }
bool HeadlessBackend::CloseBox(TCustomForm* f) { VCL_HEADLESS_INPUT(input::CloseBox(f)); }
bool HeadlessBackend::ClickMenu(TMenuItem* item) { VCL_HEADLESS_INPUT(input::ClickMenu(item)); }

bool HeadlessBackend::DragSplitter(TSplitter* s, int delta) {
  // The splitter is driven directly, so the input check and the handling of exceptions are done
  // here. A drag that raises is reported to Application and returns false.
  if (!input::AcceptsInput(s)) return false;
  bool r = false;
  try {
    r = s->DragBy(delta);
  } catch (...) {
    Application->HandleException(s);
  }
  Settle();
  return r;
}

#undef VCL_HEADLESS_INPUT

// ---- painting ----------------------------------------------------------------------------------

TBitmap* HeadlessBackend::PaintControl(TControl* c) {
  // Creates the entry on first use and reuses the bitmap later, so the returned pointer stays the
  // same until ControlDestroyed or Reset drops it. Map references survive insertions, so bmp stays
  // valid if painting adds other controls.
  auto& bmp = painted_[c];
  if (!bmp) bmp = std::make_unique<TBitmap>();
  // An exception from a paint step goes to Application instead of leaving this call, so one
  // failing handler does not stop PaintForm from reaching the remaining controls.
  PaintControlOnto(c, *bmp, [c](const std::function<void()>& paint) {
    try {
      paint();
    } catch (...) {
      Application->HandleException(c);
    }
  });
  return bmp.get();
}

void HeadlessBackend::PaintForm(TCustomForm* f) {
  std::function<void(TControl*)> paint = [&](TControl* c) {
    // Leaves out the whole subtree, since children of a hidden control do not show either.
    if (!c->Visible) return;
    // A control without a canvas of its own is passed over, but its children are still visited.
    if (c->PaintCanvas()) PaintControl(c);
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < w->ControlCount; ++i) paint(w->Controls[i]);
  };
  paint(f);
}

TBitmap* HeadlessBackend::PaintedImage(TControl* c) const {
  // Uses find, because operator[] would add an empty entry for a control that was never painted.
  auto it = painted_.find(c);
  return it == painted_.end() ? nullptr : it->second.get();
}

void HeadlessBackend::ActivateForm(TCustomForm* f) {
  // A hidden form, or one blocked by a modal form, cannot be switched to, so the request is
  // ignored; pending calls still run.
  if (f && f->Visible && !f->ModalBlocked()) Screen->SetActiveForm(f);
  Settle();
}

}  // namespace vcl
