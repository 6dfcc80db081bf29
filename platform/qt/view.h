#pragma once
// Inside the on-screen backend: the widgets that stand for forms and controls, and the state that
// keeps them in line. Only platform/qt and its tests include this header.
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/qt/screen.h"
#include "platform/qt/text.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/graphics/bitmap.h"

class QApplication;
class QIcon;
class QAction;
class QMenu;
class TMenu;
class TImageList;
class TMenuItem;
class QGroupBox;
class QMenuBar;
class TRadioGroup;

namespace vcl::qt {

class ScreenImpl;

// What a control becomes on screen.
enum class WidgetKind {
  Form,
  Label,
  Panel,
  ScrollBox,
  GroupBox,
  RadioGroup,
  Button,
  ToolButton,
  CheckBox,
  Radio,
  Edit,
  Memo,
  Rich,
  Grid,
  List,
  Progress,
  Slider,
  ScrollBar,
  Animate,
  Calendar,
  UpDown,
  CoolBar,
  Canvas,
  Overlay,
  Plain
};

// A form's top-level window: an optional menu bar above the client area, which holds the
// controls. The user's resize, move, close and activation go back to the form.
class FormWindow : public QWidget {
 public:
  FormWindow(ScreenImpl* impl, TCustomForm* form);
  TCustomForm* Form() const { return form_; }
  QWidget* Client() const { return client_; }
  QMenuBar* MenuBar() const { return menu_bar_; }
  void SetMenuBar(QMenuBar* bar);
  int MenuHeight() const;
  // Places the client area at the form's client size; the resize events this causes are ours.
  void ApplyClientSize(int w, int h);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // The form still exists (the window of a freed form lives on until its deletion).
  bool Alive() const;
  ScreenImpl* impl_;
  TCustomForm* form_;
  QWidget* client_;
  QMenuBar* menu_bar_ = nullptr;
  bool applying_ = false;
};

// The painted pixels of a control as an image, without a copy (opaque ARGB32 reads as RGB32). The
// image is valid while the surface is.
QImage SurfaceImage(cairo_surface_t* surface);

// A control painted by its own handlers: they draw on a TCanvas over a Cairo image surface,
// and the widget shows that image.
class CanvasWidget : public QWidget {
 public:
  CanvasWidget(ScreenImpl* impl, TControl* control, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ScreenImpl* impl_;
  TControl* control_;
};

// A scroll area whose viewport shows its control's own paint pass (nothing is copied into a Qt
// model): the scroll bars stand for the control's view, which the derived class maps.
class PaintedScrollArea : public QAbstractScrollArea {
 protected:
  PaintedScrollArea(ScreenImpl* impl, TControl* control, QWidget* parent);
  // A user's move of either bar: `apply` sets the control's view (guarded), then the viewport
  // repaints and the mirror follows. Moves made while syncing_ is set are the mirror's own.
  void OnScroll(std::function<void(bool vertical, int value)> apply);
  void scrollContentsBy(int, int) override {}

  ScreenImpl* impl_;
  TControl* control_;
  bool syncing_ = false;
};

// A grid: its scroll bars stand for TopRow and LeftCol.
class GridView : public PaintedScrollArea {
 public:
  GridView(ScreenImpl* impl, TControl* control, QWidget* parent);
  // Border, scroll bar ranges and positions as the grid has them now.
  void SyncScrollBars();

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A list box: its scroll bars are the ones the list says it shows; they stand for TopIndex (by
// items, or by columns in a list of several columns).
class ListView : public PaintedScrollArea {
 public:
  ListView(ScreenImpl* impl, TControl* control, QWidget* parent);
  void SyncScrollBars();

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// TScrollBox: the children sit in the viewport at their (scrolled) bounds; the scroll bars stand
// for HorzScrollBar / VertScrollBar Position, which move the children.
class ScrollBoxView : public QAbstractScrollArea {
 public:
  ScrollBoxView(ScreenImpl* impl, TControl* control, QWidget* parent);
  void SyncScrollBars();

 protected:
  void scrollContentsBy(int, int) override {}

 private:
  ScreenImpl* impl_;
  TControl* control_;
  bool syncing_ = false;
};

// A form's client area: shows the form's own painting (OnPaint) under its controls.
class FormClient : public QWidget {
 public:
  FormClient(ScreenImpl* impl, TCustomForm* form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ScreenImpl* impl_;
  TCustomForm* form_;
};

// TPanel: a frame with its bevel and its caption.
class PanelWidget : public QFrame {
 public:
  PanelWidget(TControl* control, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TControl* control_;
};

// A form whose Enabled is false takes no mouse and no keys; unlike Qt's disabled state it keeps
// its look (captions and menus are not greyed), as a disabled window does under Windows.
class DisabledFormGate : public QObject {
 public:
  explicit DisabledFormGate(ScreenImpl* impl) : impl_(impl) {}
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  ScreenImpl* impl_;
};

struct Mirror {
  TControl* control = nullptr;
  WidgetKind kind = WidgetKind::Plain;
  QPointer<QWidget> widget;
  // Where child controls go (a form's client area; else the widget itself).
  QPointer<QWidget> container;
  unsigned generation = 0;
  // The font as last mirrored: a font changes without a change mark of its control.
  size_t font = 0;
  bool fresh = true;
  // Form only: the menu as last built, and the control that last got the keyboard focus.
  unsigned menu_signature = 0;
  TControl* focus = nullptr;
  // Controls that paint themselves: the image their last paint drew.
  std::unique_ptr<TBitmap> image;
  // A size no image could be made for (reported once; painting waits for another size).
  int unpaintable_w = -1, unpaintable_h = -1;
  // Rich edits: the document revision the widget shows.
  uint64_t revision = ~uint64_t(0);
  // Windowed controls: their children in the order their widgets were last stacked.
  std::vector<const TControl*> stacking;
};

class ScreenImpl : public QObject {
 public:
  ScreenImpl(ScreenBackend* owner, int& argc, char** argv);
  ~ScreenImpl() override;

  // ---- mirror ------------------------------------------------------------------------------
  void Sync();
  // Sync soon (after the current event), once however many changes arrive.
  void ScheduleSync();
  // After every routed event: mirror, finish modal loops whose form is done, leave the main
  // loop once Application is terminated.
  void AfterEvent();
  // A menu item chosen on a menu bar or its drop-down menus: its command runs, and menu bars
  // that change meanwhile are rebuilt after the click (the clicked QMenu still handles it).
  void MenuCommand(TMenuItem* item);
  void Forget(TControl* c);
  void Invalidate(TControl* c);
  QWidget* WidgetOf(const TControl* c) const;
  FormWindow* WindowOf(const TCustomForm* f) const;
  // The control a widget stands for (a memo's viewport counts as the memo; a form's client
  // area as the form), or nullptr.
  TControl* ControlOf(const QObject* o) const;

  // ---- input -------------------------------------------------------------------------------
  bool eventFilter(QObject* o, QEvent* e) override;
  // The window's client area was resized / moved by the user.
  void FormResized(TCustomForm* f, int clientW, int clientH);
  void FormMoved(TCustomForm* f, int clientX, int clientY);
  void FormCloseBox(TCustomForm* f);
  // The window manager maximised or restored the window: the form's WindowState follows.
  void FormStateChanged(TCustomForm* f);
  // A maximised form takes the client size and place its window got from the window manager.
  void TakeMaximisedGeometry(FormWindow* w);
  void FormActivated(TCustomForm* f);
  // Runs the control's paint pass and returns the image it drew on (ARGB32, opaque);
  // nullptr when the control has no mirror.
  cairo_surface_t* PaintControl(TControl* c);

  // ---- loops and timers --------------------------------------------------------------------
  void RunModal(TCustomForm* form);
  void RunMainLoop();
  void CheckLoops();
  void ArmTimers();
  int64_t Clock() const { return clock_.elapsed(); }
  void Wake();
  void ProcessEvents();
  bool InModal() const { return !modal_.empty(); }
  QWidget* DialogParent() const;

  // Pointer position set by the layer (kept when the platform cannot move the pointer).
  int pointer_x = 0, pointer_y = 0;
  bool pointer_set = false;
  QPoint pointer_real;

 private:
  Mirror* Ensure(TControl* c, QWidget* container);
  void SyncForm(TCustomForm* f);
  void SyncChildren(TWinControl* parent, QWidget* container, Mirror& parentMirror);
  void Update(Mirror& m);
  void UpdateForm(Mirror& m);
  void UpdateMenu(Mirror& m, FormWindow* w);
  QWidget* Create(TControl* c, WidgetKind kind, QWidget* parent);
  void Watch(QWidget* w, TControl* c);
  void ConnectInput(Mirror& m);
  // A combo box's open list: a popup below it while DroppedDown is set.
  void SyncDropDown(Mirror& m);
  void UpdateRadioGroup(QGroupBox* box, TRadioGroup* group);

  bool RouteMouse(TControl* c, QObject* o, QEvent* e);
  bool RouteKey(TControl* c, QObject* o, QEvent* e);
  bool RouteWheel(TControl* c, QObject* o, QEvent* e);
  // Takes the caret and selection of an edit widget into the control.
  void PullSelection(TControl* c);

  ScreenBackend* owner_;
  std::unique_ptr<QApplication> own_app_;
  DisabledFormGate gate_;
  std::unordered_map<const TControl*, Mirror> mirrors_;
  std::unordered_map<const QObject*, TControl*> controls_;
  std::unordered_map<const TControl*, QPointer<QWidget>> dropdowns_;
  // Controls whose paint pass runs now (a box shown by a failing handler must not paint again).
  std::unordered_set<const TControl*> painting_;
  bool syncing_ = false;
  bool sync_pending_ = false;
  int menu_commands_ = 0;              // menu commands running now (nested through modal loops)
  bool menu_rebuild_pending_ = false;  // a menu bar changed while a menu command ran
  bool applying_ = false;              // the mirror writes to widgets: their signals are not user input
  QElapsedTimer clock_;
  QTimer timer_;
  QTimer modal_poll_;
  struct ModalLoop {
    TCustomForm* form;
    QEventLoop* loop;
    bool done;
  };
  std::vector<ModalLoop> modal_;
  QEventLoop* main_loop_ = nullptr;
  // Mouse state between press and release.
  TControl* pressed_ = nullptr;
  bool double_ = false;
  // A splitter being dragged: the pointer position its last move was taken from.
  QPoint split_from_;

  friend class FormWindow;
};

// Runs a handler call; an exception goes where the message loop sends it.
void Guarded(TObject* sender, const std::function<void()>& f);

// The common controls (progress bar, track bar, scroll bar, tool buttons, animation, month
// calendar, up-down buttons, cool bar); in their own unit.
bool CommonControlKind(TControl* c, WidgetKind& kind);
QWidget* CreateCommonControl(ScreenImpl* impl, TControl* c, WidgetKind kind, QWidget* parent);
void UpdateCommonControl(Mirror& m);
// A user's left click on a common control that needs more than UserClick (a calendar's day);
// false when the control takes the click as any other.
bool CommonControlClick(TControl* c, int X, int Y);

// An image list entry as an icon (transparent where the list is); null for no entry.
QIcon ImageListIcon(TImageList* list, int index);
// The picture of a menu item from its menu's Images, or a null icon.
QIcon MenuItemIcon(TMenuItem* item);
// The menu an item belongs to (nullptr for an item in no menu).
TMenu* RootMenu(TMenuItem* item);
// Appends an owner-drawn item (the menu's OwnerDraw): a QWidgetAction whose widget shows what
// the item's DrawItem paints, odSelected while it is the menu's active action. Separators too
// (never triggered). Items with sub-items stay plain sub-menus.
QAction* AddOwnerDrawnItem(QMenu* menu, TMenuItem* item);

// For tests and screenshots: the backend in use when it is the on-screen one.
ScreenImpl* CurrentScreen();
// What the form's window shows now (null image when it has none).
QImage GrabForm(const TCustomForm* form);

}  // namespace vcl::qt
