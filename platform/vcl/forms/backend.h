#pragma once
// The backend Application runs on. Everything that needs a screen, a user or real time goes
// through it: message and input boxes, common dialogs, the modal loop, popup menus, the clock,
// the clipboard, screen and pointer facts, and the "control changed" notification.
//
// The headless backend (headless.h) is the default: tests script its answers and drive the clock.
// The on-screen backend mirrors controls into real windows.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"

class TBitmap;

class TCustomForm;
class TPopupMenu;
class TMenuItem;
class TCommonDialog;

namespace vcl {

enum class BoxKind { MessageBox, MessageDlg, ShowMessage, Exception };
enum class BoxIcon { None, Error, Warning, Information, Question };

// One message box as the user would see it. Buttons hold the results the box can give
// (IDOK/mrOk ..., the two numbering schemes agree), in the order shown.
struct BoxRequest {
  BoxKind Kind = BoxKind::MessageBox;
  String Text;
  String Caption;
  int Flags = 0;  // MB_ flags as passed to MessageBox (0 for the other kinds)
  BoxIcon Icon = BoxIcon::None;
  std::vector<int> Buttons;
  int DefaultButton = 0;
  int CancelButton = 0;  // what closing the box gives
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows a box and returns the chosen button's result.
  virtual int ShowBox(const BoxRequest& box) = 0;
  // Input box: true = OK (value holds the entry), false = Cancel (value unchanged).
  virtual bool InputQuery(const String& caption, const String& prompt, String& value) = 0;
  // Runs a common dialog (file, colour, font); true when the user confirmed.
  virtual bool ExecuteDialog(TCommonDialog& dialog) = 0;
  virtual bool SelectDirectory(const String& caption, const String& root, String& directory) = 0;

  // Runs the modal loop of a form shown with ShowModal until TCustomForm::ModalStep() reports done.
  virtual void RunModal(TCustomForm* form) = 0;
  // The main loop of Application->Run().
  virtual void RunMainLoop() = 0;
  // Shows a popup menu and returns the chosen command item, or nullptr when closed without one.
  virtual TMenuItem* TrackPopup(TPopupMenu* menu, int X, int Y) = 0;

  // Milliseconds on the backend's clock (timers run on it).
  virtual int64_t Clock() = 0;
  // Timers were added, changed or removed (a screen backend re-arms its wake-up).
  virtual void TimersChanged() {}
  // An event was posted from another thread.
  virtual void Wake() {}
  // Lets the backend deliver its own pending events inside ProcessMessages.
  virtual void ProcessEvents() {}

  virtual String GetClipboardText() = 0;
  virtual void SetClipboardText(const String& text) = 0;
  virtual bool HasClipboardText() = 0;
  virtual void ClearClipboard() = 0;

  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  virtual void GetCursorPos(int& X, int& Y) = 0;
  // The program moves the pointer (SetCursorPos, Mouse->CursorPos).
  virtual void SetCursorPos(int X, int Y) = 0;
  virtual void ScreenCursorChanged(TCursor /*cursor*/) {}

  // Shows a hint text at screen position X, Y at once / hides it.
  virtual void ShowHint(const String& /*text*/, int /*X*/, int /*Y*/) {}
  virtual void HideHint() {}

  // A control's visible state changed (its Generation() moved on).
  virtual void ControlChanged(TControl* /*control*/) {}
  // A control asked to be painted again.
  virtual void ControlInvalidated(TControl* /*control*/) {}
  // A control is being destroyed; drop everything kept for it.
  virtual void ControlDestroyed(TControl* /*control*/) {}
};

// What every backend does to paint a control: `bmp` takes the control's size (at least 1 x 1) and
// is filled with its colour; a control that paints itself then draws onto it through its canvas,
// set up with the control's font and colour. `call` makes the Paint() call, so that each backend
// handles a failing paint handler its own way.
void PaintControlOnto(TControl* c, TBitmap& bmp, const std::function<void(const std::function<void()>&)>& call);

// The backend in use; the headless backend unless another was installed.
Backend& CurrentBackend();
// Installs a backend (nullptr = back to the headless one). The caller keeps ownership.
void SetBackend(Backend* backend);

// Raised by the headless backend when a test script is violated (an unexpected box, a wrong
// answer, a modal form that does not close). Handler guards let it through, so the test fails.
class EHeadlessScript : public std::exception {
 public:
  explicit EHeadlessScript(String msg) : message_(std::move(msg)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  String message_;
};

}  // namespace vcl
