#pragma once
// The headless backend: the default backend, for tests and for running without a display.
//
// - Message boxes, MessageDlg, ShowMessage and the exception box are recorded (Boxes) and answered
//   from a script queue (Answer); input boxes (AnswerInput), common dialogs and the folder chooser
//   (AnswerFile, AnswerColor, AnswerFolder, CancelDialog) and popup menus (ChoosePopup,
//   ClosePopup) have their own queues. Without a scripted answer a box gives its default button,
//   an input box OK with the value unchanged, a dialog Cancel, a popup no choice - or, with the
//   Fail... settings, the test fails (EHeadlessScript). A box the test neither scripted with its
//   text nor read by its text is named by Boxes.Unseen(): the test programs fail a test that
//   leaves one.
// - ShowModal runs the driver registered for the form's Name or class name; the driver acts like
//   the user (Click, Type, CloseBox ...) and must end the form. Without a driver the form is
//   closed at once through its close box (ModalResult = mrCancel, OnCloseQuery and OnClose run).
// - Timers run on a virtual clock that only AdvanceClock moves (AutoAdvanceMs lets each
//   ProcessMessages move it too).
// - Input: Click, RightClick, KeyDown, PressKey, Type, CloseBox ... run the events a user would
//   cause (see input.h), then the calls posted meanwhile.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/graphics/bitmap.h"

class TSplitter;

namespace vcl {

struct RecordedBox : BoxRequest {
  int Answer = 0;
  // Where the test let the box pass unread: the script answer without a text that answered it,
  // or the clear() that dropped it (empty otherwise); the report of an unread box names it.
  std::string Where;
};

// "file:line" of a call in a test.
inline std::string CallSite(const std::source_location& loc) {
  return std::string(loc.file_name()) + ":" + std::to_string(loc.line());
}

// The boxes shown, in order. A box answered from a script that named its text (or reported as a
// script failure) was expected; any other box counts as expected once the test has read it by its
// text: one element (back(), [i], at(), front()) or the boxes holding a text (Read()). Counting
// them (size(), empty()) or walking the list reads nothing, so a test that accepts any box still
// fails on one it did not look at. Unseen() names the rest, the boxes no test expected, also those
// that Reset() or clear() dropped before anyone read them.
class RecordedBoxes {
 public:
  using value_type = RecordedBox;
  using const_iterator = std::vector<RecordedBox>::const_iterator;

  size_t size() const { return boxes_.size(); }
  bool empty() const { return boxes_.empty(); }
  const_iterator begin() const { return boxes_.begin(); }
  const_iterator end() const { return boxes_.end(); }
  const RecordedBox& operator[](size_t i) const {
    See(i);
    return boxes_[i];
  }
  const RecordedBox& at(size_t i) const {
    See(i);
    return boxes_.at(i);
  }
  const RecordedBox& front() const {
    See(0);
    return boxes_.front();
  }
  const RecordedBox& back() const {
    See(boxes_.size() - 1);
    return boxes_.back();
  }
  // The number of boxes without reading them.
  size_t Recorded() const { return boxes_.size(); }
  // Whether a box so far has `part` in its text; those boxes count as read, the others do not.
  bool Read(const String& part) const {
    bool found = false;
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (boxes_[i].Text.find(part) != String::npos) {
        seen_[i] = true;
        found = true;
      }
    return found;
  }
  // Empties the list; the unread boxes stay in Unseen().
  void clear(std::source_location where = std::source_location::current()) {
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (!seen_[i] && boxes_[i].Where.empty()) boxes_[i].Where = "dropped by clear() at " + CallSite(where);
    Drop();
  }
  void Drop() {
    dropped_ = Unseen();
    boxes_.clear();
    seen_.clear();
  }
  // Records a box; a scripted one is expected from the start.
  void Add(const RecordedBox& box, bool scripted) {
    boxes_.push_back(box);
    seen_.push_back(scripted);
  }
  // The boxes neither scripted nor read by the test, without reading them.
  std::vector<RecordedBox> Unseen() const {
    std::vector<RecordedBox> out = dropped_;
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (!seen_[i]) out.push_back(boxes_[i]);
    return out;
  }
  // Every box so far counts as expected (a new test begins).
  void Forget() {
    SeeAll();
    dropped_.clear();
  }

 private:
  void SeeAll() const { seen_.assign(seen_.size(), true); }
  void See(size_t i) const {
    if (i < seen_.size()) seen_[i] = true;
  }
  std::vector<RecordedBox> boxes_;
  mutable std::vector<bool> seen_;
  std::vector<RecordedBox> dropped_;
};

struct RecordedInput {
  String Caption;
  String Prompt;
  String Default;
  bool Ok = false;
  String Value;
};

struct RecordedDialog {
  String ClassName;  // "TOpenDialog", ..., or "SelectDirectory"
  String Title;      // the caption for SelectDirectory
  String Filter;
  String InitialDir;  // the root for SelectDirectory
  String FileName;    // as set before Execute (the start folder for SelectDirectory)
  String DefaultExt;
  bool Ok = false;
};

struct RecordedPopup {
  String MenuName;
  int X = 0, Y = 0;
  String Choice;  // caption of the chosen item without "&", empty = none
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() = default;

  // Back to the defaults: queues, records, drivers and settings; Application's posted calls and
  // Terminated flag. The clock keeps running forward.
  void Reset();

  // ---- script -------------------------------------------------------------------------------
  // Next box answers with result (IDYES, mrOk ...); with expect, the box text or caption must
  // contain it (an answer without it accepts any box, which the test must then read by its text).
  // A result the box does not offer fails the test.
  void Answer(int result, const String& expect = "", std::source_location where = std::source_location::current());
  // Next box is closed (title-bar box / Escape): gives its cancel result; fails on a box that
  // cannot be closed (MB_YESNO).
  void AnswerClose(const String& expect = "", std::source_location where = std::source_location::current());
  void AnswerInput(const String& value, const String& expectPrompt = "");
  void CancelInput(const String& expectPrompt = "");
  // Next file dialog returns fileName (as the dialog would: the full name); filterIndex > 0 sets
  // FilterIndex too.
  void AnswerFile(const String& fileName, int filterIndex = 0);
  void AnswerFiles(const std::vector<String>& fileNames);
  void AnswerColor(TColor color);
  void AnswerFont(const String& name, int size, TColor color = clWindowText);
  void AnswerFolder(const String& folder);
  // Any dialog: fill sets the result fields.
  void AnswerDialog(std::function<void(TCommonDialog&)> fill);
  void CancelDialog();
  // Next popup chooses the item with this caption path ("Datei|&Öffnen"; "&" may be left out).
  void ChoosePopup(const String& captionPath);
  void ChoosePopup(TMenuItem* item);
  // Next popup closes without a choice.
  void ClosePopup();
  // The driver of ShowModal for forms with this Name or class name ("Form2" or "TForm2").
  void SetModalDriver(const String& formNameOrClass, std::function<void(TCustomForm*)> driver);
  void ClearModalDriver(const String& formNameOrClass);
  // Runs inside Application->Run() (without one Run returns at once after showing the main form).
  void SetMainLoopDriver(std::function<void()> driver) { main_driver_ = std::move(driver); }
  // True when every scripted answer was used.
  bool ScriptDone() const;

  // ---- settings -----------------------------------------------------------------------------
  bool FailOnUnexpectedBox = false;  // message and input boxes without a scripted answer
  // Answer of an unscripted box: 0 = its default button, else this result where the box offers it.
  int DefaultBoxAnswer = 0;
  bool FailOnUnexpectedDialog = false;  // common dialogs and the folder chooser
  bool FailOnUnexpectedPopup = false;
  bool FailOnUnscriptedModal = false;  // ShowModal without a driver
  int AutoAdvanceMs = 0;               // clock step of each ProcessMessages
  int ScreenW = 1920;
  int ScreenH = 1080;

  // ---- records ------------------------------------------------------------------------------
  RecordedBoxes Boxes;
  std::vector<RecordedInput> Inputs;
  std::vector<RecordedDialog> Dialogs;
  std::vector<RecordedPopup> Popups;
  std::vector<String> ModalForms;      // Name of each form shown modally, in order
  std::vector<TCursor> ScreenCursors;  // every value given to Screen->Cursor
  std::vector<TPoint> PointerMoves;    // every pointer move made by the program
  std::vector<String> Hints;           // every hint shown at once (ActivateHint)
  // Every script violation, also those raised in a worker thread (where they end the thread).
  std::vector<String> Failures;
  // Records a script violation and raises EHeadlessScript.
  [[noreturn]] void Fail(const String& message);
  // The last recorded box (it counts as expected); fails when there is none.
  const RecordedBox& LastBox() const;

  // ---- clock --------------------------------------------------------------------------------
  int64_t Clock() override { return now_; }
  // Lets ms pass: due timers fire in order (each tick re-checks Enabled), posted calls and
  // Synchronize calls run between them.
  void AdvanceClock(int64_t ms);

  // ---- input (see input.h); each runs the posted calls afterwards ---------------------------
  bool Click(TControl* c, int X = -1, int Y = -1);
  bool DblClick(TControl* c, int X = -1, int Y = -1);
  bool RightClick(TControl* c, int X = -1, int Y = -1, TShiftState Shift = {});
  bool MouseDown(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y);
  bool MouseUp(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y);
  bool MouseMove(TControl* c, TShiftState Shift, int X, int Y);
  // The pointer moves away from c to the screen point `to`: c's OnMouseLeave.
  bool MouseLeave(TControl* c, TPoint to);
  bool MouseWheel(TControl* c, int WheelDelta, TShiftState Shift = {}, int X = -1, int Y = -1);
  bool KeyDown(TWinControl* c, WORD Key, TShiftState Shift = {});
  bool KeyUp(TWinControl* c, WORD Key, TShiftState Shift = {});
  bool KeyPress(TWinControl* c, char Key);
  bool PressKey(TWinControl* c, WORD Key, TShiftState Shift = {});
  bool Type(TWinControl* c, const String& Text);
  bool CloseBox(TCustomForm* f);
  bool ClickMenu(TMenuItem* item);
  bool DragSplitter(TSplitter* s, int delta);
  // The user switches to the form (it becomes the active form).
  void ActivateForm(TCustomForm* f);

  // ---- painting -----------------------------------------------------------------------------
  // Paints the control now: its canvas draws on an image of the control's size (filled with its
  // colour first) and its painting runs (OnPaint). Returns that image (kept until the next paint
  // of the control or its end); painting state written by handlers exists afterwards.
  TBitmap* PaintControl(TControl* c);
  // Paints the form and every showing control on it that paints itself, parents first.
  void PaintForm(TCustomForm* f);
  // The image of the last paint of c, or nullptr.
  TBitmap* PaintedImage(TControl* c) const;

  // ---- Backend ------------------------------------------------------------------------------
  int ShowBox(const BoxRequest& box) override;
  bool InputQuery(const String& caption, const String& prompt, String& value) override;
  bool ExecuteDialog(TCommonDialog& dialog) override;
  bool SelectDirectory(const String& caption, const String& root, String& directory) override;
  void RunModal(TCustomForm* form) override;
  void RunMainLoop() override;
  TMenuItem* TrackPopup(TPopupMenu* menu, int X, int Y) override;
  void ProcessEvents() override;
  String GetClipboardText() override { return clipboard_; }
  void SetClipboardText(const String& text) override {
    clipboard_ = text;
    has_clipboard_ = true;
  }
  bool HasClipboardText() override { return has_clipboard_; }
  void ClearClipboard() override {
    clipboard_.clear();
    has_clipboard_ = false;
  }
  int ScreenWidth() override { return ScreenW; }
  int ScreenHeight() override { return ScreenH; }
  void GetCursorPos(int& X, int& Y) override {
    X = cursor_x_;
    Y = cursor_y_;
  }
  void SetCursorPos(int X, int Y) override {
    cursor_x_ = X;
    cursor_y_ = Y;
    PointerMoves.push_back(TPoint(X, Y));
  }
  void ScreenCursorChanged(TCursor cursor) override { ScreenCursors.push_back(cursor); }
  void ShowHint(const String& text, int, int) override { Hints.push_back(text); }
  void ControlDestroyed(TControl* c) override { painted_.erase(c); }

 private:
  struct BoxAnswer {
    bool close = false;
    int result = 0;
    String expect;
    std::string where;
  };
  struct InputAnswer {
    bool ok = true;
    String value;
    String expect;
  };
  struct DialogAnswer {
    enum Kind { Cancel, Fill, Folder } kind = Cancel;
    std::function<void(TCommonDialog&)> fill;
    String folder;
  };
  struct PopupAnswer {
    bool none = true;
    String path;
    TMenuItem* item = nullptr;
  };
  void Settle();
  // Puts the pointer on client position X, Y of c (default: its centre) for a simulated event.
  void Point(const TControl* c, int X, int Y);

  std::deque<BoxAnswer> box_script_;
  std::deque<InputAnswer> input_script_;
  std::deque<DialogAnswer> dialog_script_;
  std::deque<PopupAnswer> popup_script_;
  std::map<String, std::function<void(TCustomForm*)>> modal_drivers_;
  std::function<void()> main_driver_;
  std::map<TControl*, std::unique_ptr<TBitmap>> painted_;
  // Forms in ShowModal, innermost last, with whether their modal loop has ended.
  std::vector<std::pair<TCustomForm*, bool>> modal_stack_;
  int64_t now_ = 0;
  String clipboard_;
  bool has_clipboard_ = false;
  int cursor_x_ = 0, cursor_y_ = 0;
};

// The headless backend in use; fails (EHeadlessScript) when another backend is installed.
HeadlessBackend* Headless();
// The instance that serves as the default backend.
HeadlessBackend& DefaultHeadless();

}  // namespace vcl

using vcl::Headless;
