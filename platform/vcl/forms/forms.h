#pragma once
// Forms, the scroll box, Screen and Application.
//
// A form is a class derived from TForm whose controls are members created in its constructor
// (owner = the form, parent = the form or a container) and whose handlers are member functions
// bound there:  btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
// Application->CreateForm(Form1) creates the global forms in program order; the first becomes
// MainForm. Application delegates everything that needs a user or a screen to the backend.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/vcl/forms/controls.h"

class TButton;
class TMainMenu;
class TTimer;
class TApplication;

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = vcl::EnumSet<TBorderIcon>;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrClose = 8, mrHelp = 9, mrTryAgain = 10, mrContinue = 11, mrAll = 12, mrNoToAll = 13,
                       mrYesToAll = 14;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TExceptionEvent = std::function<void(TObject* Sender, Exception* E)>;

// Windows message box flags and results.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
              MB_RETRYCANCEL = 0x5;
constexpr int MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
              MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40;
constexpr int MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
constexpr int MB_APPLMODAL = 0x0000, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000, MB_TOPMOST = 0x40000,
              MB_SETFOREGROUND = 0x10000;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Height of a form's main menu bar: the outer height less the client height includes it.
constexpr int kMenuBarHeight = 20;

// ---------------------------------------------------------------------------------------------
class TCustomForm : public TWinControl {
 protected:
  void SetVisible(bool v) override;
  void GetClientInsets(int& l, int& t, int& r, int& b) const override;

 private:
  TFormBorderStyle GetBorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle b);
  TWindowState GetWindowState() const { return window_state_; }
  void SetWindowState(TWindowState w);
  TWinControl* GetActiveControl() const { return active_control_; }
  void SetActiveControl(TWinControl* c);
  bool GetActive() const;

 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  VCL_PROPERTY(TCustomForm, TFormBorderStyle, BorderStyle, GetBorderStyle, SetBorderStyle);
  TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormStyle FormStyle = fsNormal;
  // Applied each time the form is shown (centring).
  TPosition Position = poDesigned;
  // Maximised = the screen's size; back to the former bounds with wsNormal.
  VCL_PROPERTY(TCustomForm, TWindowState, WindowState, GetWindowState, SetWindowState);
  // The form's OnKeyDown/OnKeyUp/OnKeyPress run before the focused control's.
  bool KeyPreview = false;
  VCL_PROPERTY(TCustomForm, TWinControl*, ActiveControl, GetActiveControl, SetActiveControl);
  // This is Screen->ActiveForm.
  VCL_READONLY(TCustomForm, bool, Active, GetActive);
  TModalResult ModalResult = mrNone;
  TMainMenu* Menu = nullptr;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // Runs OnCreate; Application->CreateForm calls it after the constructor.
  void AfterConstruction();

  void Show();
  void Hide();
  // Modal: sets ModalResult = mrCancel (the modal loop then closes). Otherwise OnCloseQuery,
  // OnClose and the chosen action (the main form ends the application).
  void Close();
  // Shows the form modally: other forms take no input until it closes; returns ModalResult.
  int ShowModal();
  // Frees the form once the current event has finished.
  void Release();
  // Runs OnCloseQuery; true = the form may close.
  bool CloseQuery();
  bool Modal() const { return modal_; }
  // Activates the form (it becomes Screen->ActiveForm).
  void SetFocus() override;
  bool CanFocus() const override;
  TCanvas* const Canvas;
  TCanvas* PaintCanvas() override { return Canvas; }
  void Paint() override;

  // The buttons that hold the default / cancel role now (visible and enabled ones first).
  TButton* DefaultButton() const;
  TButton* CancelButton() const;
  // Keyboard focus moves to the next (or previous) control in tab order.
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  // Moves the focus to c (OnExit/OnEnter of the containers it leaves and enters).
  void FocusControl(TWinControl* c);
  // True while a modal form shown after this one blocks its input.
  bool ModalBlocked() const { return task_disabled_ > 0; }
  // Takes input: enabled, visible and not blocked by a modal form.
  bool AcceptsInput() const;

  // A control leaves the form (freed or moved): the focus references to it are dropped.
  void ControlRemoved(TControl* c);

  // For backends: runs the modal close when ModalResult is set; true when the modal loop ends.
  // A loop that runs inside the form's own OnCloseQuery/OnClose (a handler that pumps messages)
  // does not start the close again: the step reports the loop as going on.
  bool ModalStep();

 protected:
  friend class TScreen;
  friend class TApplication;
  void DoBeforeDestruction() override;
  bool RenameOnDuplicate() const override { return true; }
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DoActivate();
  void DoDeactivate();

 private:
  void CloseModal();
  void ApplyPosition();
  void EnterFocus(TWinControl* c);

  TFormBorderStyle border_style_ = bsSizeable;
  TWindowState window_state_ = wsNormal;
  int normal_bounds_[4] = {0, 0, 0, 0};
  TWinControl* active_control_ = nullptr;
  TWinControl* entered_ = nullptr;  // the control that last got OnEnter
  bool modal_ = false;
  int task_disabled_ = 0;
  bool release_pending_ = false;
  bool closing_modal_ = false;  // OnCloseQuery/OnClose of the modal close run now
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

// ---------------------------------------------------------------------------------------------
class TScrollBox;
class TControlScrollBar {
 private:
  int GetPosition() const { return position_; }
  void SetPosition(int v);
  int GetRange() const;
  void SetRange(int v) { range_ = v; }

 public:
  TControlScrollBar(TScrollBox* box, bool horizontal) : box_(box), horizontal_(horizontal) {}
  TControlScrollBar(const TControlScrollBar&) = delete;
  TControlScrollBar& operator=(const TControlScrollBar&) = delete;
  // Scrolling moves the children, as on screen; kept within 0 .. Range - client size.
  VCL_PROPERTY(TControlScrollBar, int, Position, GetPosition, SetPosition);
  // With the box's AutoScroll the extent of the children, else the value set.
  VCL_PROPERTY(TControlScrollBar, int, Range, GetRange, SetRange);
  bool Visible = true;
  int Increment = 8;

 private:
  TScrollBox* box_;
  bool horizontal_;
  int position_ = 0;
  int range_ = 0;
};

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* AOwner);
  ~TScrollBox() override;
  TControlScrollBar* HorzScrollBar;
  TControlScrollBar* VertScrollBar;
  bool AutoScroll = true;
  TBorderStyle BorderStyle = bsSingle;
  void ScrollInView(TControl* c);

 protected:
  void GetClientInsets(int& l, int& t, int& r, int& b) const override { l = t = r = b = BorderStyle == bsNone ? 0 : 2; }
};

// ---------------------------------------------------------------------------------------------
class TScreen : public TComponent {
 private:
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor c);
  int GetWidth() const;
  int GetHeight() const;
  TCustomForm* GetActiveForm() const { return active_; }
  TCustomForm* GetForm(int i) const;
  int GetFormCount() const { return static_cast<int>(forms_.size()); }

 public:
  TScreen();
  ~TScreen() override;
  // Recorded and passed to the backend (the hourglass on screen).
  VCL_PROPERTY(TScreen, TCursor, Cursor, GetCursor, SetCursor);
  VCL_READONLY(TScreen, int, Width, GetWidth);
  VCL_READONLY(TScreen, int, Height, GetHeight);
  VCL_READONLY(TScreen, TCustomForm*, ActiveForm, GetActiveForm);
  VCL_INDEXED_READONLY(TScreen, TCustomForm*, int, Forms, GetForm);
  VCL_READONLY(TScreen, int, FormCount, GetFormCount);

  // Makes f the active form (OnDeactivate of the old one, OnActivate of the new one).
  void SetActiveForm(TCustomForm* f);
  // The innermost visible control at a screen position (forms in front first), or nullptr.
  TControl* ControlAtScreen(const TPoint& p) const;

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* f);
  void RemoveForm(TCustomForm* f);
  void FormHidden(TCustomForm* f);

  TCursor cursor_ = crDefault;
  TCustomForm* active_ = nullptr;
  std::vector<TCustomForm*> forms_;   // creation order
  std::vector<TCustomForm*> recent_;  // most recently active first
};

// ---------------------------------------------------------------------------------------------
class TApplication : public TComponent {
 private:
  TCustomForm* GetMainForm() const { return main_form_; }
  bool GetTerminated() const { return terminated_; }

 public:
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  String Title;
  String HelpFile;
  bool MainFormOnTaskBar = false;
  bool ShowMainForm = true;
  VCL_READONLY(TApplication, TCustomForm*, MainForm, GetMainForm);
  VCL_READONLY(TApplication, bool, Terminated, GetTerminated);
  TExceptionEvent OnException;
  // Hints: shown for controls with ShowHint while this is on.
  bool ShowHint = true;
  int HintPause = 500;
  int HintHidePause = 2500;
  // Shows the hint of the control under the pointer at once (a hint changed in OnMouseMove).
  void ActivateHint(const TPoint& CursorPos);
  void CancelHint();

  // Creates a form owned by Application. The reference is set before the constructor runs (as in
  // the VCL, so the form's own code may use its global pointer); OnCreate runs afterwards.
  // The first form created becomes MainForm.
  template <class T>
  void CreateForm(T*& Reference) {
    void* mem = ::operator new(sizeof(T));
    Reference = static_cast<T*>(mem);
    T* form = nullptr;
    try {
      form = new (mem) T(this);
    } catch (...) {
      ::operator delete(mem);
      Reference = nullptr;
      throw;
    }
    FormCreated(form);
  }

  // Shows the main form and runs the backend's main loop until Terminate.
  void Run();
  void Terminate();
  // The main form comes to the front and becomes the active form.
  void BringToFront();
  void Minimize();
  void Restore();
  // Runs what is waiting: the backend's events, Synchronize calls, posted calls and due timers.
  // Re-entrant: a handler may call it inside its own loop.
  void ProcessMessages();

  // Windows-style message box; returns IDOK, IDYES, ...
  int MessageBox(const String& Text, const String& Caption, int Flags = MB_OK);
  // The standard exception box (message with a final ".", caption = Title, stop icon).
  void ShowException(Exception* E);
  // Call inside a catch block: OnException or ShowException. A foreign exception shows an empty
  // message. Script failures of the headless backend pass through.
  void HandleException(TObject* Sender);

  // Queues a call for the GUI thread (PostMessage); safe from any thread.
  void Post(std::function<void()> call);
  // Runs call on the GUI thread and waits for it (runs at once on the GUI thread). An exception
  // of the call is raised again in the caller.
  void Synchronize(std::function<void()> call);
  // Runs waiting Synchronize calls; true when it ran any (GUI thread only).
  bool CheckSynchronize();
  // Waits up to ms for a Synchronize request or posted call (used while waiting for a thread).
  void WaitForWork(int ms);
  bool IsGuiThread() const { return std::this_thread::get_id() == gui_thread_; }

  // Timers (TTimer registers itself). Fires the earliest enabled timer due at or before now;
  // false when none is due.
  bool FireNextDueTimer(int64_t now);
  // The earliest due time of an enabled timer, or -1.
  int64_t NextTimerDue() const;
  // Runs posted calls until the queue is empty; true when any ran.
  bool RunPosted();
  // Drops queued calls and the Terminated flag (between tests).
  void ResetState();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TTimer;
  void FormCreated(TCustomForm* form);
  void AddTimer(TTimer* t);
  void RemoveTimer(TTimer* t);
  void ScheduleTimer(TTimer* t);

  struct SyncRequest {
    std::function<void()> call;
    bool done = false;
    std::exception_ptr error;
  };

  TCustomForm* main_form_ = nullptr;
  bool terminated_ = false;
  std::thread::id gui_thread_;
  std::mutex mutex_;
  std::condition_variable work_cv_;
  std::condition_variable done_cv_;
  std::deque<std::function<void()>> posted_;
  std::deque<std::shared_ptr<SyncRequest>> sync_;
  std::vector<TTimer*> timers_;
  uint64_t timer_seq_ = 0;
};

// The mouse pointer; writing CursorPos moves it (recorded by the headless backend).
class TMouse : public TObject {
  TPoint GetCursorPos() const;
  void SetCursorPos(TPoint p);

 public:
  VCL_PROPERTY(TMouse, TPoint, CursorPos, GetCursorPos, SetCursorPos);
  int WheelScrollLines = 3;
};

extern TApplication* Application;
extern TScreen* Screen;
extern TMouse* Mouse;

// Windows message box; the window handle is not used (the box belongs to the application).
using HWND = void*;
int MessageBox(HWND hWnd, const String& Text, const String& Caption, int Flags);
inline int MessageBoxA(HWND hWnd, const String& Text, const String& Caption, int Flags) {
  return MessageBox(hWnd, Text, Caption, Flags);
}

// Windows pointer functions.
bool GetCursorPos(TPoint* Point);
bool SetCursorPos(int X, int Y);

// Runs a handler body; an exception shows a message box captioned with where it happened
// ("TForm1::FormShow()") with the given MB_ flags and is not passed on. Script failures of the
// headless backend pass.
void RunGuarded(const String& Where, const std::function<void()>& Body, int Flags = MB_OK | MB_ICONSTOP);
