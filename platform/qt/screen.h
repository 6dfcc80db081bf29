#pragma once
// The on-screen backend: every visible form is a Qt window, every control a Qt widget at the
// control's bounds. Controls keep their state; after each event the backend brings the widgets
// in line with the controls whose Generation moved on, and routes the user's input back as the
// layer's events (see vcl::input). Only platform/qt includes Qt headers; programs use this one.
#include <memory>

#include "platform/vcl/forms/backend.h"

namespace vcl::qt {

class ScreenImpl;

class ScreenBackend : public Backend {
 public:
  // Uses the running QApplication or creates one from argc/argv (argc must outlive it).
  ScreenBackend(int& argc, char** argv);
  ~ScreenBackend() override;
  ScreenBackend(const ScreenBackend&) = delete;
  ScreenBackend& operator=(const ScreenBackend&) = delete;

  int ShowBox(const BoxRequest& box) override;
  bool InputQuery(const String& caption, const String& prompt, String& value) override;
  bool ExecuteDialog(TCommonDialog& dialog) override;
  bool SelectDirectory(const String& caption, const String& root, String& directory) override;

  void RunModal(TCustomForm* form) override;
  void RunMainLoop() override;
  TMenuItem* TrackPopup(TPopupMenu* menu, int X, int Y) override;

  int64_t Clock() override;
  void TimersChanged() override;
  void Wake() override;
  void ProcessEvents() override;

  String GetClipboardText() override;
  void SetClipboardText(const String& text) override;
  bool HasClipboardText() override;
  void ClearClipboard() override;

  int ScreenWidth() override;
  int ScreenHeight() override;
  void GetCursorPos(int& X, int& Y) override;
  void SetCursorPos(int X, int Y) override;
  void ScreenCursorChanged(TCursor cursor) override;

  void ControlChanged(TControl* control) override;
  void ControlInvalidated(TControl* control) override;
  void ControlDestroyed(TControl* control) override;

  // Brings every window and widget in line with the forms and controls now.
  void Sync();
  // Writes what the form's window shows as a PNG file (path in CP1252); false when the form
  // has no window or the file cannot be written.
  bool SaveScreenshot(TCustomForm* form, const String& fileName);

  ScreenImpl& Impl() { return *impl_; }

 private:
  std::unique_ptr<ScreenImpl> impl_;
};

}  // namespace vcl::qt
