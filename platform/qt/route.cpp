// Input: Qt's mouse and key events on the mirrored widgets become the layer's events (the same
// sequence vcl::input runs for tests), then the mirror catches up. Also the event loops.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QThread>
#include <QToolTip>
#include <QWheelEvent>
#include <functional>

#include "platform/qt/view.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/signals.h"
#include "platform/vcl/forms/stdctrls.h"

namespace vcl::qt {

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton) {
  TShiftState s;
  if (mods & Qt::ShiftModifier) s << ssShift;
  if (mods & Qt::ControlModifier) s << ssCtrl;
  if (mods & Qt::AltModifier) s << ssAlt;
  if (buttons & Qt::LeftButton) s << ssLeft;
  if (buttons & Qt::RightButton) s << ssRight;
  if (buttons & Qt::MiddleButton) s << ssMiddle;
  return s;
}

bool ButtonOf(Qt::MouseButton b, TMouseButton& out) {
  switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
  }
}

// Qt key -> Windows virtual key code (a German keyboard for the umlaut keys); 0 = none.
WORD VirtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>('A' + key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<WORD>('0' + key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<WORD>(VK_F1 + key - Qt::Key_F1);
  switch (key) {
    // clang-format off
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Adiaeresis: return 0xDE;
    case Qt::Key_Odiaeresis: return 0xC0;
    case Qt::Key_Udiaeresis: return 0xBA;
    case Qt::Key_ssharp: return 0xDB;
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    default: return 0;
      // clang-format on
  }
}

// The character a key stroke types (CP1252), or 0.
char CharOf(const QKeyEvent* e, WORD vk, TShiftState shift) {
  switch (e->key()) {
    // clang-format off
    case Qt::Key_Return: case Qt::Key_Enter: return '\r';
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return '\t';
    case Qt::Key_Delete: return 0;
    default: break;
      // clang-format on
  }
  // Alt + key types nothing (accelerators and menus take it).
  if (shift.Contains(ssAlt) && !shift.Contains(ssCtrl)) return 0;
  if (shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(vk - 'A' + 1);
    return 0;
  }
  String text = FromQt(e->text());
  if (text.size() != 1) return 0;
  unsigned char ch = static_cast<unsigned char>(text[0]);
  return ch >= 32 || ch == 0 ? static_cast<char>(ch) : 0;
}

// Whether the key-down phase takes a key for the form (menu shortcut, focus move, default or
// cancel button), so that no character follows it.
bool FormTakesKey(TWinControl* c, WORD key, TShiftState shift) {
  TCustomForm* f = GetParentForm(c);
  TShortCut sc = ShortCut(key, shift);
  for (TControl* x = c; x; x = x->Parent())
    if (x->PopupMenu && x->PopupMenu->Items->FindShortCut(sc)) return true;
  if (f && f->Menu && f->Menu->Items->FindShortCut(sc)) return true;
  if (!f || c->WantsKey(key)) return false;
  if (key == VK_TAB) return !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
  if ((shift - TShiftState{ssLeft, ssRight, ssMiddle}).Empty()) {
    if (key == VK_RETURN) return dynamic_cast<TButton*>(c) || f->DefaultButton();
    if (key == VK_ESCAPE) return f->CancelButton() != nullptr;
  }
  return false;
}

bool IsNavigation(WORD vk) {
  return vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_HOME || vk == VK_END ||
         vk == VK_PRIOR || vk == VK_NEXT;
}

}  // namespace

bool ScreenImpl::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
    for (auto& [ctl, popup] : dropdowns_)
      if (popup.data() == o) {
        popup->hide();
        return true;
      }
  if (e->type() == QEvent::Hide) {
    // A combo box's list closed without a choice.
    for (auto& [ctl, popup] : dropdowns_)
      if (popup.data() == o) {
        auto* combo = static_cast<TCustomComboBox*>(const_cast<TControl*>(ctl));
        if (combo->DroppedDown) {
          Guarded(combo, [&] { combo->DroppedDown = false; });
          AfterEvent();
        }
        break;
      }
    return false;
  }
  if (e->type() == QEvent::Leave) {
    // The pointer left a control: reported once, by the control's own widget (a scroll area's
    // viewport and scroll bars report their own leaving within it).
    TControl* c = ControlOf(o);
    if (c && o == WidgetOf(c) && !dynamic_cast<FormWindow*>(o)) {
      input::MouseLeave(c);
      AfterEvent();
    }
    return false;
  }
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: break;
    default: return false;
  }
  TControl* c = ControlOf(o);
  if (!c) return false;
  // A form's frame gets the input its client area does not take (the menu bar keeps its own).
  if (auto* fw = dynamic_cast<FormWindow*>(o); fw && e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
    return false;
  if (e->type() == QEvent::Wheel) return RouteWheel(c, o, e);
  bool eaten =
      e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ? RouteKey(c, o, e) : RouteMouse(c, o, e);
  return eaten;
}

bool ScreenImpl::RouteMouse(TControl* c, QObject* o, QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  QWidget* w = WidgetOf(c);
  // Positions are the control's client coordinates: those of the widget that got the event (a
  // scroll area's viewport, a form's client area).
  QPoint pos = me->position().toPoint();
  auto* source = qobject_cast<QWidget*>(o);
  int X = pos.x(), Y = pos.y();
  // Edits keep Qt's caret and selection handling; everything else is the layer's.
  bool qt_too = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
  auto* button = qobject_cast<QAbstractButton*>(w);
  TMouseButton b = mbLeft;
  // A radio group's item button: a click chooses the item.
  if (QVariant item = o->property("velorinItem"); item.isValid()) {
    auto* group = static_cast<TRadioGroup*>(c);
    if (e->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton && input::AcceptsInput(group)) {
      Guarded(group, [&] { group->ClickItem(item.toInt()); });
      AfterEvent();
    }
    return e->type() != QEvent::MouseMove;
  }
  // A splitter drag resizes its neighbour as the pointer moves.
  if (auto* splitter = dynamic_cast<TSplitter*>(c)) {
    QPoint global = me->globalPosition().toPoint();
    if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) split_from_ = global;
    if (e->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton) && input::AcceptsInput(splitter)) {
      bool across = splitter->Align == alLeft || splitter->Align == alRight;
      QPoint d = global - split_from_;
      int delta = across ? d.x() : d.y();
      bool moved = false;
      if (delta != 0) Guarded(splitter, [&] { moved = splitter->DragBy(delta); });
      if (moved) split_from_ = global;
      AfterEvent();
    }
  }
  switch (e->type()) {
    case QEvent::MouseMove: {
      String hint = c->Hint;
      input::MouseMove(c, ShiftOf(me->modifiers(), me->buttons()), X, Y);
      // A hint changed while the pointer moves shows at once.
      if (c->ShowHint && c->Hint() != hint && w) QToolTip::showText(me->globalPosition().toPoint(), ToQt(c->Hint), w);
      break;
    }
    case QEvent::MouseButtonPress: {
      if (!ButtonOf(me->button(), b)) return !qt_too;
      pressed_ = b == mbLeft ? c : nullptr;
      double_ = false;
      if (!input::MouseDown(c, b, ShiftOf(me->modifiers(), me->buttons()), X, Y)) return true;
      if (button && b == mbLeft) button->setDown(true);
      break;
    }
    case QEvent::MouseButtonDblClick: {
      if (!ButtonOf(me->button(), b)) return !qt_too;
      // The second click of a double click: ssDouble, OnDblClick; its release clicks no more.
      pressed_ = nullptr;
      double_ = b == mbLeft;
      if (!input::AcceptsInput(c)) return true;
      Guarded(c, [&] {
        c->MouseDown(b, ShiftOf(me->modifiers(), me->buttons()) + TShiftState{ssDouble}, X, Y);
        if (b == mbLeft) c->DblClick();
      });
      break;
    }
    case QEvent::MouseButtonRelease: {
      if (!ButtonOf(me->button(), b)) return !qt_too;
      if (button) button->setDown(false);
      bool click = b == mbLeft && pressed_ == c && !double_ && source && source->rect().contains(pos);
      pressed_ = nullptr;
      double_ = false;
      if (click && input::AcceptsInput(c))
        Guarded(c, [&] {
          if (!CommonControlClick(c, X, Y)) c->UserClick();
        });
      input::MouseUp(c, b, ShiftOf(me->modifiers(), me->buttons()), X, Y);
      if (b == mbRight && input::AcceptsInput(c)) {
        QPoint global = me->globalPosition().toPoint();
        // The point in the layer's screen coordinates, from the clicked control's own client
        // position: Qt's global position counts from the window as the window manager placed it,
        // which is not the form's client origin (the menu bar, a maximised window).
        const TPoint screen = c->ClientToScreen(TPoint(X, Y));
        Guarded(c, [&] {
          for (TControl* x = c; x; x = x->Parent()) {
            if (x->ContextPopup(x->ScreenToClient(screen))) break;
            TPopupMenu* menu = x->PopupMenu;
            if (!menu) continue;
            if (menu->AutoPopup) {
              menu->PopupComponent = c;
              menu->Popup(global.x(), global.y());
            }
            break;
          }
        });
      }
      break;
    }
    default: return false;
  }
  AfterEvent();
  return !qt_too;
}

bool ScreenImpl::RouteWheel(TControl* c, QObject*, QEvent* e) {
  auto* we = static_cast<QWheelEvent*>(e);
  if (!input::AcceptsInput(c)) return true;
  QPoint pos = we->position().toPoint();
  // Qt counts eighths of a degree, 120 per notch as Windows does; positive = away from the user.
  int delta = we->angleDelta().y();
  if (delta == 0) return false;
  bool handled = false;
  Guarded(c, [&] {
    handled =
        c->MouseWheel(ShiftOf(we->modifiers(), we->buttons()), delta, c->ClientToScreen(TPoint(pos.x(), pos.y())));
  });
  AfterEvent();
  // Not taken by a handler: the widget scrolls (or Qt passes the wheel on to the parent).
  return handled;
}

bool ScreenImpl::RouteKey(TControl* target, QObject*, QEvent* e) {
  auto* ke = static_cast<QKeyEvent*>(e);
  // Keys go to the control whose widget has them; a form passes them to its active control. An
  // active control that was hidden or disabled since has lost the focus: the form takes the keys
  // itself (its default and cancel buttons still answer Enter and Escape).
  auto* c = dynamic_cast<TWinControl*>(target);
  if (auto* f = dynamic_cast<TCustomForm*>(target); f && f->ActiveControl && input::AcceptsInput(f->ActiveControl))
    c = f->ActiveControl;
  if (!c) return false;
  TShiftState shift = ShiftOf(ke->modifiers());
  WORD vk = VirtualKey(ke->key());
  if (ke->key() == Qt::Key_Backtab) shift << ssShift;
  bool edit = dynamic_cast<TCustomEdit*>(c) != nullptr || dynamic_cast<TRichEdit*>(c) != nullptr;
  if (e->type() == QEvent::KeyRelease) {
    if (vk) input::KeyUp(c, vk, shift);
    AfterEvent();
    return true;
  }
  if (edit && IsNavigation(vk)) {
    // Caret movement stays with the editor (lines, selection with Shift) unless OnKeyDown
    // takes the key; the new caret comes back through the editor's signals.
    if (!input::AcceptsInput(c)) return true;
    bool pass = true;
    Guarded(c, [&] {
      WORD k = vk;
      c->KeyDown(k, shift);
      pass = k != 0;
    });
    AfterEvent();
    return !pass;
  }
  if (edit) PullSelection(c);
  char ch = CharOf(ke, vk, shift);
  bool delivered = true;
  if (vk) {
    bool form_takes = FormTakesKey(c, vk, shift);
    delivered = input::KeyDown(c, vk, shift) && !form_takes;
  }
  if (delivered && ch != 0) input::KeyPress(c, ch);
  // The edit's caret follows the layer even when the text stayed the same.
  if (edit)
    if (auto it = mirrors_.find(c); it != mirrors_.end()) it->second.generation = ~c->Generation();
  AfterEvent();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loops and timers

void ScreenImpl::RunModal(TCustomForm* form) {
  QEventLoop loop;
  modal_.push_back({form, &loop, false});
  if (!modal_poll_.isActive()) modal_poll_.start();
  AfterEvent();
  bool done = false;
  for (const ModalLoop& m : modal_)
    if (m.form == form) done = m.done;
  if (!done) loop.exec();
  modal_.pop_back();
  if (modal_.empty()) modal_poll_.stop();
}

void ScreenImpl::RunMainLoop() {
  if (Application->Terminated) return;
  QEventLoop loop;
  QEventLoop* outer = main_loop_;
  main_loop_ = &loop;
  // SIGTERM / SIGINT: the handler's byte in the pipe wakes the loop, which ends the program.
  std::unique_ptr<QSocketNotifier> signale;
  if (EndSignalFd() >= 0) {
    signale = std::make_unique<QSocketNotifier>(EndSignalFd(), QSocketNotifier::Read);
    connect(signale.get(), &QSocketNotifier::activated, this, [this] { AfterEvent(); });
  }
  AfterEvent();
  if (!Application->Terminated) loop.exec();
  main_loop_ = outer;
}

void ScreenImpl::CheckLoops() {
  for (ModalLoop& m : modal_) {
    if (m.done) continue;
    bool finished = false;
    Guarded(m.form, [&] { finished = m.form->ModalStep(); });
    if (finished) {
      m.done = true;
      m.loop->exit();
    }
  }
  if (Application->Terminated && main_loop_) main_loop_->exit();
}

void ScreenImpl::ArmTimers() {
  int64_t due = Application->NextTimerDue();
  if (due < 0) {
    timer_.stop();
    return;
  }
  int64_t wait = std::max<int64_t>(0, due - Clock());
  timer_.start(static_cast<int>(std::min<int64_t>(wait, 1 << 30)));
}

void ScreenImpl::Wake() {
  // From a worker thread: the GUI thread runs the waiting calls on its next turn.
  QMetaObject::invokeMethod(
      this,
      [this] {
        Application->CheckSynchronize();
        Application->RunPosted();
        AfterEvent();
      },
      Qt::QueuedConnection);
}

void ScreenImpl::ProcessEvents() {
  Sync();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  CheckLoops();
}

}  // namespace vcl::qt
