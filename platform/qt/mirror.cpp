// The mirror: forms and controls as Qt windows and widgets, kept in line with the controls'
// state by their Generation marks; and the windows' own events (resize, move, close, activation).
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextOption>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "platform/qt/view.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/signals.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

namespace vcl::qt {

namespace {

ScreenImpl* g_screen = nullptr;

WidgetKind KindOf(TControl* c) {
  if (dynamic_cast<TCustomForm*>(c)) return WidgetKind::Form;
  if (dynamic_cast<TLabel*>(c) || dynamic_cast<TStaticText*>(c)) return WidgetKind::Label;
  if (dynamic_cast<TButton*>(c)) return WidgetKind::Button;
  if (dynamic_cast<TSpeedButton*>(c)) return WidgetKind::ToolButton;
  if (dynamic_cast<TCheckBox*>(c)) return WidgetKind::CheckBox;
  if (dynamic_cast<TRadioButton*>(c)) return WidgetKind::Radio;
  if (dynamic_cast<TMemo*>(c)) return WidgetKind::Memo;
  if (dynamic_cast<TCustomEdit*>(c)) return WidgetKind::Edit;
  if (dynamic_cast<TGroupBox*>(c)) return WidgetKind::GroupBox;
  if (dynamic_cast<TRadioGroup*>(c)) return WidgetKind::RadioGroup;
  if (dynamic_cast<TCustomGrid*>(c)) return WidgetKind::Grid;
  if (dynamic_cast<TCustomListBox*>(c)) return WidgetKind::List;
  if (dynamic_cast<TRichEdit*>(c)) return WidgetKind::Rich;
  if (WidgetKind k; CommonControlKind(c, k)) return k;
  if (dynamic_cast<TScrollBox*>(c)) return WidgetKind::ScrollBox;
  if (dynamic_cast<TPanel*>(c) || dynamic_cast<TBevel*>(c)) return WidgetKind::Panel;
  if (dynamic_cast<TCustomControl*>(c) || dynamic_cast<TGraphicControl*>(c)) return WidgetKind::Canvas;
  return WidgetKind::Plain;
}

Qt::Alignment HorzAlign(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Program text with "\r\n" line breaks -> an editor's text with "\n".
QString ToEditorText(const String& s) {
  String t;
  t.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    t.push_back(s[i]);
  }
  return ToQt(t);
}

String FromEditorText(const QString& s) {
  String t = FromQt(s), out;
  out.reserve(t.size());
  for (char ch : t) {
    if (ch == '\n') out.push_back('\r');
    out.push_back(ch);
  }
  return out;
}

// Character index in program text (a line break counts 2) <-> editor position (counts 1).
int ToEditorPos(const String& text, int index) {
  int pos = index;
  for (int i = 0; i + 1 < index && i + 1 < static_cast<int>(text.size()); ++i)
    if (text[i] == '\r' && text[i + 1] == '\n') --pos;
  return pos;
}

int FromEditorPos(const String& text, int pos) {
  int index = 0;
  for (int p = 0; p < pos && index < static_cast<int>(text.size()); ++p) {
    if (text[index] == '\r' && index + 1 < static_cast<int>(text.size()) && text[index + 1] == '\n')
      index += 2;
    else
      ++index;
  }
  return index;
}

// A cheap fingerprint of a menu tree: it changes whenever an item changes or items move.
unsigned MenuSignature(TMenuItem* item) {
  unsigned sig = item->Generation() * 2654435761u + static_cast<unsigned>(item->Count);
  for (int i = 0; i < item->Count; ++i) sig = sig * 31u + MenuSignature(item->Items[i]) + static_cast<unsigned>(i);
  return sig;
}

void FillMenu(QMenu* menu, TMenuItem* parent, ScreenImpl* impl);

void AddItem(QWidget* owner, TMenuItem* item, ScreenImpl* impl) {
  if (!item->Visible) return;
  auto* bar = qobject_cast<QMenuBar*>(owner);
  auto* menu = qobject_cast<QMenu*>(owner);
  TMenu* root = RootMenu(item);
  bool ownerDrawn = menu && root && root->OwnerDraw;
  if (item->IsLine()) {
    if (ownerDrawn)
      AddOwnerDrawnItem(menu, item);
    else if (menu)
      menu->addSeparator();
    return;
  }
  QString text = ToQt(item->Caption);
  // A submenu's entry of an owner-drawn menu is painted by its handler as the others are; the
  // submenu opens when the pointer rests on it.
  if (item->Count > 0 && ownerDrawn) {
    auto* sub = new QMenu(menu);
    QAction* a = AddOwnerDrawnItem(menu, item);
    a->setMenu(sub);
    FillMenu(sub, item, impl);
    return;
  }
  if (item->Count > 0) {
    QMenu* sub = bar ? bar->addMenu(text) : menu->addMenu(text);
    // A drop-down menu of the bar closing ends the menu for the program (its submenus close with it).
    if (bar) QObject::connect(sub, &QMenu::aboutToHide, sub, [] { vcl::MenuClosed(); });
    sub->setEnabled(item->Enabled);
    if (menu) sub->menuAction()->setIcon(MenuItemIcon(item));
    FillMenu(sub, item, impl);
    return;
  }
  // Shortcuts are handled by the form's key handling (as the layer defines it); the menu only
  // shows them.
  if (item->ShortCut && menu) text += QLatin1Char('\t') + ToQt(ShortCutToText(item->ShortCut));
  QAction* a = ownerDrawn ? AddOwnerDrawnItem(menu, item) : bar ? bar->addAction(text) : menu->addAction(text);
  a->setEnabled(item->Enabled);
  // A menu bar would show the picture instead of the caption: pictures only in drop-down menus.
  if (menu && !ownerDrawn) a->setIcon(MenuItemIcon(item));
  if (item->Checked || item->AutoCheck || item->RadioItem) {
    a->setCheckable(true);
    a->setChecked(item->Checked);
  }
  QObject::connect(a, &QAction::triggered, impl, [impl, item] { impl->MenuCommand(item); });
}

// A fingerprint of what a font shows (program code sets Font->Color and the like without a change
// mark of the control).
size_t FontKey(const TFont* f) {
  size_t k = std::hash<std::string>()(f->Name);
  for (size_t v : {size_t(f->Color), size_t(f->Height()), size_t(f->Style.Bits()), size_t(f->Orientation)})
    k = k * 1000003u ^ v;
  return k;
}

void FillMenu(QMenu* menu, TMenuItem* parent, ScreenImpl* impl) {
  for (int i = 0; i < parent->Count; ++i) AddItem(menu, parent->Items[i], impl);
}

// The control's font on its widget: the substituted family, the pixel height, style and colour.
// The font and its colour. A control that is disabled itself shows its text greyed, as the VCL
// draws it; one that is only inside a disabled parent keeps its colour (the VCL draws it as it is).
void ApplyFont(QWidget* w, const TFont* font, bool Greyed) {
  QFont f = ToQtFont(*font);
  if (w->font() != f) w->setFont(f);
  const QColor colour = ToQtColor(font->Color);
  const QPalette standard = QApplication::palette();
  QPalette pal = w->palette();
  bool changed = false;
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      const QColor want = group == QPalette::Disabled && Greyed ? standard.color(group, role) : colour;
      // Set on the widget itself even when the colour it inherits is the same: an inherited role
      // follows the parent's palette, and a parent enabled again (its disabled colours those of
      // its font) would draw a disabled child in the colours of an enabled one.
      if (pal.color(group, role) != want || !pal.isBrushSet(group, role)) {
        pal.setColor(group, role, want);
        changed = true;
      }
    }
  }
  if (changed) w->setPalette(pal);
}

// The rich edit's document as a QTextDocument: paragraphs with their alignment and indents,
// runs with font, size, colour and style.
void ShowRichText(QTextEdit* e, const TRichDocument& doc) {
  constexpr double kTwipsPerPixel = 15.0;  // 1440 twips per inch at 96 pixels per inch
  QTextDocument* d = e->document();
  d->clear();
  QTextCursor cur(d);
  bool first = true;
  for (const richtext::Paragraph& p : doc.Paragraphs()) {
    QTextBlockFormat bf;
    switch (p.Format.Alignment) {
      case richtext::Align::Right: bf.setAlignment(Qt::AlignRight); break;
      case richtext::Align::Center: bf.setAlignment(Qt::AlignHCenter); break;
      case richtext::Align::Justify: bf.setAlignment(Qt::AlignJustify); break;
      default: bf.setAlignment(Qt::AlignLeft); break;
    }
    bf.setLeftMargin(p.Format.LeftIndent / kTwipsPerPixel);
    bf.setRightMargin(p.Format.RightIndent / kTwipsPerPixel);
    bf.setTextIndent(p.Format.FirstIndent / kTwipsPerPixel);
    bf.setTopMargin(p.Format.SpaceBefore / kTwipsPerPixel);
    bf.setBottomMargin(p.Format.SpaceAfter / kTwipsPerPixel);
    QList<QTextOption::Tab> tabs;
    for (int t : p.Format.Tabs) tabs.append(QTextOption::Tab(t / kTwipsPerPixel, QTextOption::LeftTab));
    bf.setTabPositions(tabs);
    auto charFormat = [](const richtext::CharFormat& f) {
      QTextCharFormat cf;
      cf.setFontFamilies({ToQt(SubstituteFontFamily(f.Name))});
      cf.setFontPointSize(f.HalfPoints / 2.0);
      cf.setForeground(ToQtColor(f.Color));
      cf.setFontWeight(f.Style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
      cf.setFontItalic(f.Style.Contains(fsItalic));
      cf.setFontUnderline(f.Style.Contains(fsUnderline));
      cf.setFontStrikeOut(f.Style.Contains(fsStrikeOut));
      return cf;
    };
    if (first) {
      cur.setBlockFormat(bf);
      cur.setBlockCharFormat(charFormat(p.EndFormat));
    } else {
      cur.insertBlock(bf, charFormat(p.EndFormat));
    }
    first = false;
    // A table row shows its cells separated by tabs; a line break inside a cell as a line break.
    for (const richtext::Run& run : p.Runs)
      cur.insertText(ToQt(run.Text).replace(QChar(richtext::kCellLine), QChar(QChar::LineSeparator)),
                     charFormat(run.Format));
  }
}

// Paints the control through the forms layer and shows the image at the top left of `target`;
// false when there was nothing to paint.
bool GemaltZeigen(ScreenImpl* impl, TControl* control, QWidget* target) {
  cairo_surface_t* surface = impl->PaintControl(control);
  if (!surface) return false;
  QPainter p(target);
  p.drawImage(0, 0, SurfaceImage(surface));
  return true;
}

}  // namespace

ScreenImpl* CurrentScreen() { return g_screen; }

void Guarded(TObject* sender, const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
    Application->HandleException(sender);
  }
}

QImage GrabForm(const TCustomForm* form) {
  if (!g_screen) return {};
  FormWindow* w = g_screen->WindowOf(form);
  if (!w || !w->isVisible()) return {};
  return w->grab().toImage();
}

// ---------------------------------------------------------------------------------------------
// Widgets

FormWindow::FormWindow(ScreenImpl* impl, TCustomForm* form)
    : QWidget(nullptr), impl_(impl), form_(form), client_(new FormClient(impl, form, this)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::SetMenuBar(QMenuBar* bar) {
  delete menu_bar_;
  menu_bar_ = bar;
  if (bar) {
    bar->setParent(this);
    bar->show();
  }
}

int FormWindow::MenuHeight() const { return menu_bar_ ? menu_bar_->sizeHint().height() : 0; }

void FormWindow::ApplyClientSize(int w, int h) {
  applying_ = true;
  int mh = MenuHeight();
  // A maximised window has the size the window manager gave it; the form takes that size.
  if (isMaximized()) {
    w = width();
    h = std::max(0, height() - mh);
  }
  if (menu_bar_) menu_bar_->setGeometry(0, 0, w, mh);
  client_->setGeometry(0, mh, w, h);
  if (size() != QSize(w, h + mh)) resize(w, h + mh);
  applying_ = false;
}

bool FormWindow::Alive() const { return impl_->ControlOf(this) == form_; }

void FormWindow::closeEvent(QCloseEvent* e) {
  // The form decides: OnCloseQuery, OnClose; the mirror hides the window when it closed.
  e->ignore();
  if (Alive()) impl_->FormCloseBox(form_);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  int mh = MenuHeight();
  if (menu_bar_) menu_bar_->setGeometry(0, 0, width(), mh);
  client_->setGeometry(0, mh, width(), std::max(0, height() - mh));
  if (!applying_ && !impl_->applying_ && Alive()) impl_->FormResized(form_, width(), std::max(0, height() - mh));
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!applying_ && !impl_->applying_ && Alive())
    impl_->FormMoved(form_, geometry().x(), geometry().y() + MenuHeight());
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // A window whose form is gone waits for its deletion: the window system's late events
  // (a resize, an activation) reach no form.
  if (!Alive()) return;
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) impl_->FormActivated(form_);
  // The window manager's maximise and restore (its button, a double click on the title).
  if (e->type() == QEvent::WindowStateChange && !applying_ && !impl_->applying_) impl_->FormStateChanged(form_);
}

QImage SurfaceImage(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  return QImage(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface), QImage::Format_RGB32);
}

CanvasWidget::CanvasWidget(ScreenImpl* impl, TControl* control, QWidget* parent)
    : QWidget(parent), impl_(impl), control_(control) {}

void CanvasWidget::paintEvent(QPaintEvent*) { GemaltZeigen(impl_, control_, this); }

PaintedScrollArea::PaintedScrollArea(ScreenImpl* impl, TControl* control, QWidget* parent)
    : QAbstractScrollArea(parent), impl_(impl), control_(control) {}

void PaintedScrollArea::OnScroll(std::function<void(bool vertical, int value)> apply) {
  auto scrolled = [this, apply](bool vertical) {
    return [this, apply, vertical](int value) {
      if (syncing_) return;
      Guarded(control_, [&] { apply(vertical, value); });
      viewport()->update();
      impl_->AfterEvent();
    };
  };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled(true));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled(false));
}

GridView::GridView(ScreenImpl* impl, TControl* control, QWidget* parent) : PaintedScrollArea(impl, control, parent) {
  OnScroll([this](bool vertical, int value) {
    auto* grid = static_cast<TCustomGrid*>(control_);
    if (vertical)
      grid->TopRow = value;
    else
      grid->LeftCol = value;
  });
}

void GridView::SyncScrollBars() {
  auto* grid = static_cast<TCustomGrid*>(control_);
  syncing_ = true;
  // The grid's own insets: its border on every side, plus the scroll bars it shows.
  int ox = 0, oy = 0, px = 0, py = 0;
  grid->ClientOrigin(ox, oy);
  if (TWinControl* parent = grid->Parent) parent->ClientOrigin(px, py);
  int border = std::max(0, ox - px - grid->Left);
  setFrameStyle(border >= 2 ? (QFrame::WinPanel | QFrame::Sunken) : border == 1 ? QFrame::Box : QFrame::NoFrame);
  bool vert = grid->Width - grid->ClientWidth - 2 * border > 0;
  bool horz = grid->Height - grid->ClientHeight - 2 * border > 0;
  setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  QScrollBar* v = verticalScrollBar();
  v->setRange(grid->FixedRows, std::max<int>(grid->FixedRows, grid->MaxTopRow()));
  v->setPageStep(std::max(1, static_cast<int>(grid->VisibleRowCount)));
  v->setValue(grid->TopRow);
  QScrollBar* h = horizontalScrollBar();
  h->setRange(grid->FixedCols, std::max<int>(grid->FixedCols, grid->MaxLeftCol()));
  h->setPageStep(std::max(1, static_cast<int>(grid->VisibleColCount)));
  h->setValue(grid->LeftCol);
  syncing_ = false;
}

void GridView::paintEvent(QPaintEvent*) {
  // The grid paints in client coordinates: the top left of its image is the viewport.
  if (!GemaltZeigen(impl_, control_, viewport())) return;
  // Painting may have moved the grid's view (sizes changed since the last mirror).
  SyncScrollBars();
}

ListView::ListView(ScreenImpl* impl, TControl* control, QWidget* parent) : PaintedScrollArea(impl, control, parent) {
  setFrameStyle(QFrame::NoFrame);
  OnScroll([this](bool vertical, int value) {
    auto* list = static_cast<TCustomListBox*>(control_);
    list->TopIndex = vertical ? value : value * list->RowsPerColumn();
  });
}

void ListView::SyncScrollBars() {
  auto* list = static_cast<TCustomListBox*>(control_);
  syncing_ = true;
  bool horz = false, vert = false;
  list->ScrollBarsShown(horz, vert);
  setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const int max = list->MaxTopIndex();
  if (vert) {
    // Single steps of one item; a page is what the list shows (fixed heights).
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, max);
    v->setSingleStep(1);
    v->setPageStep(std::max(1, static_cast<int>(list->ClientHeight) / std::max(1, static_cast<int>(list->ItemHeight))));
    v->setValue(list->TopIndex);
  }
  if (horz) {
    const int per = list->RowsPerColumn();
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, max / per);
    h->setSingleStep(1);
    h->setPageStep(std::max(1, static_cast<int>(list->Columns)));
    h->setValue(list->TopIndex / per);
  }
  syncing_ = false;
}

void ListView::paintEvent(QPaintEvent*) {
  // The list paints in client coordinates: the top left of its image is the viewport. The
  // scroll bars follow the list at every mirror pass, never from here.
  GemaltZeigen(impl_, control_, viewport());
}

FormClient::FormClient(ScreenImpl* impl, TCustomForm* form, QWidget* parent)
    : QWidget(parent), impl_(impl), form_(form) {}

void FormClient::paintEvent(QPaintEvent*) {
  if (form_->OnPaint) GemaltZeigen(impl_, form_, this);
}

ScrollBoxView::ScrollBoxView(ScreenImpl* impl, TControl* control, QWidget* parent)
    : QAbstractScrollArea(parent), impl_(impl), control_(control) {
  auto scrolled = [this](bool vertical) {
    return [this, vertical](int value) {
      if (syncing_) return;
      auto* box = static_cast<TScrollBox*>(control_);
      Guarded(box, [&] { (vertical ? box->VertScrollBar : box->HorzScrollBar)->Position = value; });
      impl_->AfterEvent();
    };
  };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled(true));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled(false));
}

void ScrollBoxView::SyncScrollBars() {
  auto* box = static_cast<TScrollBox*>(control_);
  syncing_ = true;
  // Set only what changed: a frame shape set again repaints the box, and a mirror pass runs after
  // every event and timer tick.
  const QFrame::Shape form = box->BorderStyle == bsNone ? QFrame::NoFrame : QFrame::StyledPanel;
  if (frameShape() != form) setFrameShape(form);
  auto one = [&](TControlScrollBar* sb, QScrollBar* bar, int client, bool vertical) {
    int max = std::max(0, static_cast<int>(sb->Range) - client);
    bool show = sb->Visible && max > 0;
    const Qt::ScrollBarPolicy policy = show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (vertical && verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
    if (!vertical && horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
    bar->setRange(0, max);
    bar->setPageStep(std::max(1, client));
    bar->setSingleStep(std::max(1, sb->Increment));
    bar->setValue(sb->Position);
  };
  one(box->HorzScrollBar, horizontalScrollBar(), box->ClientWidth, false);
  one(box->VertScrollBar, verticalScrollBar(), box->ClientHeight, true);
  syncing_ = false;
}

PanelWidget::PanelWidget(TControl* control, QWidget* parent) : QFrame(parent), control_(control) {}

void PanelWidget::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  auto* panel = dynamic_cast<TPanel*>(control_);
  if (!panel || !panel->ShowCaption || panel->Caption().empty()) return;
  QPainter p(this);
  Qt::Alignment v = panel->VerticalAlignment == taAlignTop      ? Qt::AlignTop
                    : panel->VerticalAlignment == taAlignBottom ? Qt::AlignBottom
                                                                : Qt::AlignVCenter;
  int inset = panel->BevelWidth + panel->BorderWidth + 1;
  p.drawText(rect().adjusted(inset, inset, -inset, -inset), HorzAlign(panel->Alignment) | v,
             ToQt(StripHotkey(panel->Caption)));
}

// ---------------------------------------------------------------------------------------------
// ScreenImpl

namespace {

// Qt must never see an exception leave an event handler: whatever a handler lets out (a paint, a
// timer, a queued call) reaches the program's error box here.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    try {
      return QApplication::notify(receiver, e);
    } catch (...) {
      Application->HandleException(nullptr);
      return true;
    }
  }
};

}  // namespace

bool DisabledFormGate::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu: break;
    default: return false;
  }
  auto* widget = qobject_cast<QWidget*>(o);
  if (!widget || !widget->isWidgetType()) return false;
  auto* window = dynamic_cast<FormWindow*>(widget->window());
  return window && impl_->ControlOf(window) && !window->Form()->Enabled;
}

ScreenImpl::ScreenImpl(ScreenBackend* owner, int& argc, char** argv) : owner_(owner), gate_(this) {
  if (!QApplication::instance()) own_app_ = std::make_unique<GuardedApplication>(argc, argv);
  QApplication::instance()->installEventFilter(&gate_);
  QApplication::setQuitOnLastWindowClosed(false);
  clock_.start();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    int64_t now = Clock();
    while (Application->FireNextDueTimer(now)) {
      Application->CheckSynchronize();
      Application->RunPosted();
    }
    AfterEvent();
    ArmTimers();
  });
  // A modal form may also end through state changed outside any routed event.
  modal_poll_.setInterval(50);
  connect(&modal_poll_, &QTimer::timeout, this, [this] { CheckLoops(); });
  g_screen = this;
}

ScreenImpl::~ScreenImpl() {
  g_screen = nullptr;
  for (auto& [c, m] : mirrors_)
    if (m.kind == WidgetKind::Form && m.widget) delete m.widget.data();
  mirrors_.clear();
}

QWidget* ScreenImpl::WidgetOf(const TControl* c) const {
  auto it = mirrors_.find(c);
  return it == mirrors_.end() ? nullptr : it->second.widget.data();
}

FormWindow* ScreenImpl::WindowOf(const TCustomForm* f) const { return static_cast<FormWindow*>(WidgetOf(f)); }

TControl* ScreenImpl::ControlOf(const QObject* o) const {
  auto it = controls_.find(o);
  return it == controls_.end() ? nullptr : it->second;
}

QWidget* ScreenImpl::DialogParent() const {
  if (TCustomForm* f = Screen->ActiveForm)
    if (FormWindow* w = WindowOf(f); w && w->isVisible()) return w;
  return nullptr;
}

void ScreenImpl::ScheduleSync() {
  if (sync_pending_ || syncing_) return;
  sync_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    sync_pending_ = false;
    AfterEvent();
  });
}

void ScreenImpl::MenuCommand(TMenuItem* item) {
  ++menu_commands_;
  try {
    input::ClickMenu(item);
    AfterEvent();
  } catch (...) {
    --menu_commands_;
    throw;
  }
  if (--menu_commands_ == 0 && menu_rebuild_pending_) {
    menu_rebuild_pending_ = false;
    // Runs from the event loop, after QMenu has finished with the click.
    QTimer::singleShot(0, this, [this] { AfterEvent(); });
  }
}

void ScreenImpl::AfterEvent() {
  Sync();
  HandleEndSignal();
  CheckLoops();
}

void ScreenImpl::Sync() {
  if (syncing_) return;
  syncing_ = true;
  applying_ = true;
  try {
    for (int i = 0; i < Screen->FormCount; ++i) SyncForm(Screen->Forms[i]);
  } catch (...) {
    applying_ = false;
    syncing_ = false;
    throw;
  }
  applying_ = false;
  syncing_ = false;
}

void ScreenImpl::Forget(TControl* c) {
  if (pressed_ == c) pressed_ = nullptr;
  auto it = mirrors_.find(c);
  if (it == mirrors_.end()) return;
  for (auto& [ctl, m] : mirrors_)
    if (m.focus == c) m.focus = nullptr;
  QWidget* w = it->second.widget.data();
  QWidget* container = it->second.container.data();
  mirrors_.erase(it);
  if (auto d = dropdowns_.find(c); d != dropdowns_.end()) {
    if (d->second) {
      controls_.erase(d->second.data());
      d->second->hide();
    }
    dropdowns_.erase(d);
  }
  for (auto i = controls_.begin(); i != controls_.end();) {
    if (i->second == c)
      i = controls_.erase(i);
    else
      ++i;
  }
  if (container && container != w) controls_.erase(container);
  if (w) {
    // The widget may be inside its own event right now: it goes once the event is over.
    w->hide();
    w->removeEventFilter(this);
    w->deleteLater();
  }
}

void ScreenImpl::Invalidate(TControl* c) {
  if (auto* f = dynamic_cast<TCustomForm*>(c)) {
    if (FormWindow* fw = WindowOf(f)) fw->Client()->update();
    return;
  }
  QWidget* w = WidgetOf(c);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
    area->viewport()->update();
  else if (w)
    w->update();
}

void ScreenImpl::Watch(QWidget* w, TControl* c) {
  controls_[w] = c;
  // A widget may go with its parent's widget; its address must not lead to a control afterwards.
  connect(w, &QObject::destroyed, this, [this](QObject* o) { controls_.erase(o); });
  w->installEventFilter(this);
  w->setMouseTracking(true);
}

QWidget* ScreenImpl::Create(TControl* c, WidgetKind kind, QWidget* parent) {
  switch (kind) {
    case WidgetKind::Label: {
      auto* l = new QLabel(parent);
      l->setTextFormat(Qt::PlainText);
      return l;
    }
    case WidgetKind::Panel: return new PanelWidget(c, parent);
    case WidgetKind::GroupBox:
    case WidgetKind::RadioGroup: return new QGroupBox(parent);
    case WidgetKind::Button: return new QPushButton(parent);
    case WidgetKind::ToolButton: return new QToolButton(parent);
    case WidgetKind::CheckBox: return new QCheckBox(parent);
    case WidgetKind::Radio: {
      auto* r = new QRadioButton(parent);
      // The layer unchecks the buttons beside it.
      r->setAutoExclusive(false);
      return r;
    }
    case WidgetKind::Edit: return new QLineEdit(parent);
    case WidgetKind::Memo: return new QPlainTextEdit(parent);
    case WidgetKind::Canvas: return new CanvasWidget(this, c, parent);
    case WidgetKind::Grid: return new GridView(this, c, parent);
    case WidgetKind::List: return new ListView(this, c, parent);
    case WidgetKind::ScrollBox: return new ScrollBoxView(this, c, parent);
    case WidgetKind::Rich: return new QTextEdit(parent);
    case WidgetKind::Progress:
    case WidgetKind::Slider:
    case WidgetKind::ScrollBar:
    case WidgetKind::Animate:
    case WidgetKind::Calendar:
    case WidgetKind::UpDown:
    case WidgetKind::CoolBar: return CreateCommonControl(this, c, kind, parent);
    default: return new QWidget(parent);
  }
}

Mirror* ScreenImpl::Ensure(TControl* c, QWidget* container) {
  Mirror& m = mirrors_[c];
  if (m.control && m.widget) {
    if (m.kind != WidgetKind::Form && m.widget->parentWidget() != container) {
      m.widget->setParent(container);
      m.fresh = true;
    }
    return &m;
  }
  m.control = c;
  m.kind = KindOf(c);
  m.fresh = true;
  if (m.kind == WidgetKind::Form) {
    auto* w = new FormWindow(this, static_cast<TCustomForm*>(c));
    m.widget = w;
    m.container = w->Client();
    Watch(w, c);
    Watch(w->Client(), c);
  } else {
    QWidget* w = Create(c, m.kind, container);
    m.widget = w;
    m.container = w;
    if (auto* box = dynamic_cast<ScrollBoxView*>(w)) {
      m.container = box->viewport();
      box->viewport()->setAutoFillBackground(true);
    }
    Watch(w, c);
    w->setFocusPolicy(dynamic_cast<TWinControl*>(c) ? Qt::StrongFocus : Qt::NoFocus);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) Watch(area->viewport(), c);
    ConnectInput(m);
  }
  return &m;
}

void ScreenImpl::SyncForm(TCustomForm* f) {
  auto it = mirrors_.find(f);
  if (!f->Visible) {
    if (it != mirrors_.end() && it->second.widget && it->second.widget->isVisible()) it->second.widget->hide();
    return;
  }
  Mirror* m = Ensure(f, nullptr);
  auto* w = static_cast<FormWindow*>(m->widget.data());
  // The menu bar first: the window's place depends on its height.
  UpdateMenu(*m, w);
  if (m->fresh || m->generation != f->Generation()) {
    UpdateForm(*m);
    m->generation = f->Generation();
  }
  SyncChildren(f, w->Client(), *m);
  bool showing = w->isVisible();
  if (!showing) {
    w->setWindowModality(f->Modal() ? Qt::ApplicationModal : Qt::NonModal);
    // A modal form stays above the window it was opened from.
    if (QWidget* owner = f->Modal() ? QApplication::activeWindow() : nullptr; owner && owner != w) {
      w->winId();
      if (w->windowHandle() && owner->windowHandle()) w->windowHandle()->setTransientParent(owner->windowHandle());
    }
    if (f->WindowState == wsMaximized)
      w->showMaximized();
    else
      w->show();
    // The offscreen platform has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    w->activateWindow();
    // A box or dialog already open when a window that stays on top shows (the progress window of a
    // timer's work) goes into that layer too, so that it stays within the mouse's reach. Its native
    // window changes in place: a changed widget flag would hide it and end its wait.
    if (f->FormStyle == fsStayOnTop)
      for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(t); d && d->isVisible() && d->windowHandle())
          d->windowHandle()->setFlags(d->windowHandle()->flags() | Qt::WindowStaysOnTopHint);
  }
  // Minimised and maximised are states of the window system: a minimised form keeps its bounds,
  // a maximised one takes the size the window manager gives (inside its panels, beside its frame).
  if (f->WindowState == wsMinimized && !w->isMinimized())
    w->showMinimized();
  else if (f->WindowState == wsMaximized && !w->isMaximized())
    w->showMaximized();
  else if (f->WindowState == wsNormal && (w->isMinimized() || w->isMaximized()))
    w->showNormal();
  if (f->WindowState == wsMaximized) TakeMaximisedGeometry(w);
  m->fresh = false;
  // The keyboard focus follows the form's active control.
  TWinControl* active = f->ActiveControl;
  if (active != m->focus || !showing) {
    m->focus = active;
    if (QWidget* fw = active ? WidgetOf(active) : nullptr) fw->setFocus(Qt::OtherFocusReason);
  }
}

void ScreenImpl::UpdateForm(Mirror& m) {
  auto* f = static_cast<TCustomForm*>(m.control);
  auto* w = static_cast<FormWindow*>(m.widget.data());
  w->setWindowTitle(ToQt(f->Caption));
  Qt::WindowFlags flags = Qt::Window;
  switch (f->BorderStyle) {
    // clang-format off
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsSingle: flags |= Qt::MSWindowsFixedSizeDialogHint; break;
    case bsDialog: flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; break;
    case bsToolWindow: case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
      // clang-format on
  }
  if (f->BorderStyle != bsNone) {
    flags |= Qt::WindowTitleHint;
    if (f->BorderIcons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f->BorderIcons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (f->BorderIcons.Contains(biMaximize) && (f->BorderStyle == bsSizeable)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (f->FormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (w->windowFlags() != flags) {
    bool vis = w->isVisible();
    w->setWindowFlags(flags);  // hides the window; SyncForm shows it again
    if (vis) w->show();
  }
  int x, y;
  f->ClientOrigin(x, y);
  int cw = f->ClientWidth, ch = f->ClientHeight;
  bool fixed = f->BorderStyle != bsSizeable && f->BorderStyle != bsSizeToolWin;
  bool maximised = f->WindowState == wsMaximized;
  if (fixed && !maximised)
    w->setFixedSize(cw, ch + w->MenuHeight());
  else {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  w->ApplyClientSize(cw, ch);
  // The window holds the menu bar above the client area. A maximised window stays where the
  // window manager put it.
  y -= w->MenuHeight();
  // The form's client area goes to its client origin: the window's geometry, which leaves the
  // window manager's frame outside. (Moving the window would put the frame there and the client
  // area a title bar lower, and the move it reports would carry the form that much lower each
  // time it is shown.)
  if (!maximised && w->geometry().topLeft() != QPoint(x, y)) w->setGeometry(QRect(QPoint(x, y), w->size()));
  // A disabled form looks as before and takes no input (DisabledFormGate): Qt's disabled state
  // would grey every caption of the window.
  QPalette pal = w->Client()->palette();
  pal.setColor(QPalette::Window, ToQtColor(f->Color));
  w->Client()->setPalette(pal);
  w->Client()->setAutoFillBackground(true);
  w->Client()->update();
}

void ScreenImpl::UpdateMenu(Mirror& m, FormWindow* w) {
  auto* f = static_cast<TCustomForm*>(m.control);
  TMenu* menu = f->Menu;
  unsigned sig = menu ? MenuSignature(menu->Items) + 1 : 0;
  // Another image list (or one with more pictures) changes the icons.
  if (menu) sig += menu->OwnerDraw ? 7u : 0u;
  if (menu && menu->Images)
    sig = sig * 31u + static_cast<unsigned>(reinterpret_cast<uintptr_t>(menu->Images)) +
          static_cast<unsigned>(menu->Images->Count);
  if (sig == m.menu_signature && !m.fresh) return;
  // The menu that was clicked still handles the click: the bar is rebuilt once the click is over.
  if (menu_commands_ > 0 && w->MenuBar()) {
    menu_rebuild_pending_ = true;
    return;
  }
  m.menu_signature = sig;
  if (!menu) {
    if (w->MenuBar()) w->SetMenuBar(nullptr);
  } else {
    auto* bar = new QMenuBar;
    for (int i = 0; i < menu->Items->Count; ++i) AddItem(bar, menu->Items->Items[i], this);
    w->SetMenuBar(bar);
  }
  w->ApplyClientSize(f->ClientWidth, f->ClientHeight);
}

void ScreenImpl::SyncChildren(TWinControl* parent, QWidget* container, Mirror& parentMirror) {
  bool placed = false;
  for (int i = 0; i < parent->ControlCount; ++i) {
    TControl* c = parent->Controls[i];
    Mirror* m = Ensure(c, container);
    if (m->fresh) placed = true;
    const size_t font = FontKey(c->Font);
    if (m->fresh || m->generation != c->Generation() || m->font != font) {
      Update(*m);
      if (m->font != font) m->widget->update();
      m->generation = c->Generation();
      m->font = font;
      m->fresh = false;
    }
    if (auto* w = dynamic_cast<TWinControl*>(c)) SyncChildren(w, m->container, *m);
    // A scroll box's range follows its children.
    if (m->kind == WidgetKind::ScrollBox) static_cast<ScrollBoxView*>(m->widget.data())->SyncScrollBars();
  }
  // Widgets stack in the order of the parent's controls: after new ones came and after the order
  // changed (BringToFront, SendToBack).
  std::vector<const TControl*> order(parent->ControlCount);
  for (int i = 0; i < parent->ControlCount; ++i) order[i] = parent->Controls[i];
  if (placed || order != parentMirror.stacking)
    for (int i = 0; i < parent->ControlCount; ++i)
      if (QWidget* w = WidgetOf(parent->Controls[i])) w->raise();
  parentMirror.stacking = std::move(order);
}

void ScreenImpl::Update(Mirror& m) {
  TControl* c = m.control;
  QWidget* w = m.widget.data();
  w->setGeometry(c->Left, c->Top, std::max(0, int(c->Width)), std::max(0, int(c->Height)));
  ApplyFont(w, c->Font, !c->Enabled);
  w->setEnabled(c->Enabled);
  w->setToolTip(c->ShowHint ? ToQt(c->Hint) : QString());
  if (auto* sp = dynamic_cast<TSplitter*>(c); sp && c->Cursor == crDefault)
    w->setCursor(sp->Align == alLeft || sp->Align == alRight ? Qt::SplitHCursor : Qt::SplitVCursor);
  else if (c->Cursor == crDefault)
    w->unsetCursor();
  else
    w->setCursor(ToQtCursor(c->Cursor));
  QString text = ToQt(c->Caption);
  switch (m.kind) {
    case WidgetKind::Label: {
      auto* l = static_cast<QLabel*>(w);
      auto* label = dynamic_cast<TLabel*>(c);
      bool accel = label ? label->ShowAccelChar : static_cast<TStaticText*>(c)->ShowAccelChar;
      l->setText(accel ? ToQt(StripHotkey(c->Caption)) : text);
      if (label) {
        Qt::Alignment v = label->Layout == tlCenter   ? Qt::AlignVCenter
                          : label->Layout == tlBottom ? Qt::AlignBottom
                                                      : Qt::AlignTop;
        l->setAlignment(HorzAlign(label->Alignment) | v);
        l->setWordWrap(label->WordWrap);
        l->setAutoFillBackground(!label->Transparent && !c->ParentColor);
        // A label sized to its text: the glyphs' overhang (the last ")" of a caption) reaches a
        // pixel or two past the measured width; the widget takes the room so nothing is cut off.
        // A label without text has no glyphs: it keeps its bounds (the thin marker bars).
        if (label->AutoSize && !label->WordWrap && !l->text().isEmpty()) {
          const QSize hint = l->sizeHint();
          const int dw = std::max(0, hint.width() - w->width()), dh = std::max(0, hint.height() - w->height());
          if (dw > 0 || dh > 0) {
            const int dx = label->Alignment == taRightJustify ? dw : label->Alignment == taCenter ? dw / 2 : 0;
            w->setGeometry(w->x() - dx, w->y(), w->width() + dw, w->height() + dh);
          }
        }
      } else {
        l->setAutoFillBackground(!static_cast<TStaticText*>(c)->Transparent && !c->ParentColor);
      }
      if (!c->ParentColor) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, ToQtColor(c->Color));
        l->setPalette(pal);
      }
      break;
    }
    case WidgetKind::Panel: {
      auto* frame = static_cast<QFrame*>(w);
      if (auto* p = dynamic_cast<TPanel*>(c)) {
        frame->setFrameShape(p->BevelOuter == bvNone && p->BorderStyle == bsNone ? QFrame::NoFrame : QFrame::Panel);
        frame->setFrameShadow(p->BevelOuter == bvLowered ? QFrame::Sunken : QFrame::Raised);
        frame->setLineWidth(p->BevelWidth);
      } else if (auto* b = dynamic_cast<TBevel*>(c)) {
        frame->setFrameShape(b->Shape == bsTopLine || b->Shape == bsBottomLine   ? QFrame::HLine
                             : b->Shape == bsLeftLine || b->Shape == bsRightLine ? QFrame::VLine
                             : b->Shape == bsSpacer                              ? QFrame::NoFrame
                                                                                 : QFrame::Box);
        frame->setFrameShadow(b->Style == bsLowered ? QFrame::Sunken : QFrame::Raised);
      }
      if (!dynamic_cast<TBevel*>(c)) {
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, ToQtColor(c->Color));
        frame->setPalette(pal);
        frame->setAutoFillBackground(true);
      }
      frame->update();
      break;
    }
    case WidgetKind::ScrollBox: {
      auto* view = static_cast<ScrollBoxView*>(w);
      QPalette pal = view->viewport()->palette();
      pal.setColor(QPalette::Window, ToQtColor(c->Color));
      view->viewport()->setPalette(pal);
      view->SyncScrollBars();
      break;
    }
    case WidgetKind::GroupBox: static_cast<QGroupBox*>(w)->setTitle(text); break;
    case WidgetKind::RadioGroup: UpdateRadioGroup(static_cast<QGroupBox*>(w), static_cast<TRadioGroup*>(c)); break;
    case WidgetKind::Button: {
      auto* b = static_cast<QPushButton*>(w);
      b->setText(text);
      // Alt + letter is the layer's (it clicks whichever control holds the accelerator).
      b->setShortcut(QKeySequence());
      b->setDefault(static_cast<TButton*>(c)->Default);
      break;
    }
    case WidgetKind::ToolButton: {
      auto* b = static_cast<QToolButton*>(w);
      auto* sb = static_cast<TSpeedButton*>(c);
      b->setText(text);
      b->setShortcut(QKeySequence());
      b->setAutoRaise(sb->Flat);
      b->setCheckable(sb->GroupIndex != 0);
      b->setChecked(sb->Down);
      break;
    }
    case WidgetKind::CheckBox: {
      auto* b = static_cast<QCheckBox*>(w);
      auto* cb = static_cast<TCheckBox*>(c);
      b->setText(text);
      b->setShortcut(QKeySequence());
      b->setTristate(cb->AllowGrayed || cb->State == cbGrayed);
      b->setCheckState(cb->State == cbChecked  ? Qt::Checked
                       : cb->State == cbGrayed ? Qt::PartiallyChecked
                                               : Qt::Unchecked);
      b->setLayoutDirection(cb->Alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
      break;
    }
    case WidgetKind::Radio: {
      auto* b = static_cast<QRadioButton*>(w);
      auto* rb = static_cast<TRadioButton*>(c);
      b->setText(text);
      b->setShortcut(QKeySequence());
      b->setChecked(rb->Checked);
      b->setLayoutDirection(rb->Alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
      break;
    }
    case WidgetKind::Edit: {
      auto* e = static_cast<QLineEdit*>(w);
      auto* edit = static_cast<TCustomEdit*>(c);
      if (e->text() != text) e->setText(text);
      e->setReadOnly(edit->ReadOnly);
      e->setFrame(edit->BorderStyle != bsNone);
      if (auto* te = dynamic_cast<TEdit*>(c))
        e->setEchoMode(te->PasswordChar ? QLineEdit::Password : QLineEdit::Normal);
      if (!c->ParentColor) {  // the programs colour their edits to flag a value
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, ToQtColor(c->Color));
        e->setPalette(pal);
      }
      if (edit->SelLength > 0)
        e->setSelection(edit->SelStart, edit->SelLength);
      else
        e->setCursorPosition(edit->SelStart);
      break;
    }
    case WidgetKind::Memo: {
      auto* e = static_cast<QPlainTextEdit*>(w);
      auto* memo = static_cast<TMemo*>(c);
      String t = memo->Text;
      QString qt = ToEditorText(t);
      if (e->toPlainText() != qt) e->setPlainText(qt);
      e->setReadOnly(memo->ReadOnly);
      e->setLineWrapMode(memo->WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      bool h = memo->ScrollBars == ssHorizontal || memo->ScrollBars == ssBoth;
      bool v = memo->ScrollBars == ssVertical || memo->ScrollBars == ssBoth;
      e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      QTextCursor cur = e->textCursor();
      cur.setPosition(ToEditorPos(t, memo->SelStart));
      if (memo->SelLength > 0)
        cur.setPosition(ToEditorPos(t, int(memo->SelStart) + int(memo->SelLength)), QTextCursor::KeepAnchor);
      e->setTextCursor(cur);
      break;
    }
    case WidgetKind::Rich: {
      auto* e = static_cast<QTextEdit*>(w);
      auto* rich = static_cast<TRichEdit*>(c);
      const TRichDocument& doc = rich->Document();
      if (m.revision != doc.Revision()) {
        m.revision = doc.Revision();
        ShowRichText(e, doc);
      }
      e->setReadOnly(rich->ReadOnly);
      if (!c->ParentColor) {  // the programs colour their rich edits (quick infos, notes)
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, ToQtColor(c->Color));
        e->setPalette(pal);
      }
      e->setLineWrapMode(rich->WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
      bool h = rich->ScrollBars == ssHorizontal || rich->ScrollBars == ssBoth;
      bool v = rich->ScrollBars == ssVertical || rich->ScrollBars == ssBoth;
      e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      QTextCursor cur = e->textCursor();
      int end = e->document()->characterCount() - 1;
      cur.setPosition(std::clamp<int>(rich->SelStart, 0, end));
      cur.setPosition(std::clamp<int>(int(rich->SelStart) + int(rich->SelLength), 0, end), QTextCursor::KeepAnchor);
      e->setTextCursor(cur);
      break;
    }
    case WidgetKind::Progress:
    case WidgetKind::Slider:
    case WidgetKind::ScrollBar:
    case WidgetKind::Animate:
    case WidgetKind::Calendar:
    case WidgetKind::UpDown:
    case WidgetKind::CoolBar: UpdateCommonControl(m); break;
    case WidgetKind::Grid: {
      auto* view = static_cast<GridView*>(w);
      view->SyncScrollBars();
      view->viewport()->update();
      break;
    }
    case WidgetKind::List: {
      auto* view = static_cast<ListView*>(w);
      view->SyncScrollBars();
      view->viewport()->update();
      break;
    }
    case WidgetKind::Canvas:
      w->update();
      if (dynamic_cast<TCustomComboBox*>(c)) SyncDropDown(m);
      break;
    default: break;
  }
  w->setVisible(c->Visible);
}

// Text the user changed in a way that bypasses key strokes (context menu, drag and drop, input
// methods) goes back to the control; the caret and selection too.
void ScreenImpl::ConnectInput(Mirror& m) {
  TControl* c = m.control;
  if (auto* e = qobject_cast<QLineEdit*>(m.widget.data())) {
    connect(e, &QLineEdit::textEdited, this, [this, c](const QString& text) {
      if (applying_) return;
      auto* edit = static_cast<TCustomEdit*>(c);
      Guarded(c, [&] {
        edit->Text = FromQt(text);
        edit->Modified = true;
      });
      AfterEvent();
    });
    connect(e, &QLineEdit::selectionChanged, this, [this, c] {
      if (!applying_) PullSelection(c);
    });
    connect(e, &QLineEdit::cursorPositionChanged, this, [this, c] {
      if (!applying_) PullSelection(c);
    });
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(m.widget.data())) {
    connect(pe, &QPlainTextEdit::textChanged, this, [this, c, pe] {
      if (applying_) return;
      auto* memo = static_cast<TMemo*>(c);
      String t = FromEditorText(pe->toPlainText());
      if (t == memo->Text()) return;
      Guarded(c, [&] {
        memo->Text = t;
        memo->Modified = true;
      });
      AfterEvent();
    });
    connect(pe, &QPlainTextEdit::cursorPositionChanged, this, [this, c] {
      if (!applying_) PullSelection(c);
    });
  } else if (auto* te = qobject_cast<QTextEdit*>(m.widget.data())) {
    // Typing goes through the control's key handling; the editor itself only moves the caret.
    te->setContextMenuPolicy(Qt::NoContextMenu);
    te->setAcceptDrops(false);
    connect(te, &QTextEdit::cursorPositionChanged, this, [this, c] {
      if (!applying_) PullSelection(c);
    });
  }
}

void ScreenImpl::PullSelection(TControl* c) {
  QWidget* w = WidgetOf(c);
  if (auto* rich = dynamic_cast<TRichEdit*>(c)) {
    // Positions of the document and of Qt agree: a paragraph break counts one.
    if (auto* te = qobject_cast<QTextEdit*>(w)) {
      QTextCursor cur = te->textCursor();
      rich->SelStart = static_cast<int>(cur.selectionStart());
      rich->SelLength = static_cast<int>(cur.selectionEnd() - cur.selectionStart());
    }
    return;
  }
  auto* edit = dynamic_cast<TCustomEdit*>(c);
  if (!w || !edit) return;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->hasSelectedText()) {
      edit->SelStart = static_cast<int>(e->selectionStart());
      edit->SelLength = static_cast<int>(e->selectedText().size());
    } else {
      edit->SelStart = static_cast<int>(e->cursorPosition());
    }
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    String t = edit->Text;
    QTextCursor cur = pe->textCursor();
    int a = FromEditorPos(t, static_cast<int>(cur.selectionStart()));
    int b = FromEditorPos(t, static_cast<int>(cur.selectionEnd()));
    edit->SelStart = a;
    edit->SelLength = b - a;
  }
}

// ---------------------------------------------------------------------------------------------
// Window events

void ScreenImpl::FormResized(TCustomForm* f, int clientW, int clientH) {
  if (clientW == f->ClientWidth && clientH == f->ClientHeight) return;
  Guarded(f, [&] {
    int l = f->Width - f->ClientWidth, t = f->Height - f->ClientHeight;
    // SetBounds runs the layout pass and OnResize.
    f->SetBounds(f->Left, f->Top, clientW + l, clientH + t);
  });
  AfterEvent();
}

void ScreenImpl::FormMoved(TCustomForm* f, int clientX, int clientY) {
  int x, y;
  f->ClientOrigin(x, y);
  if (x == clientX && y == clientY) return;
  Guarded(f, [&] { f->SetBounds(f->Left + clientX - x, f->Top + clientY - y, f->Width, f->Height); });
  AfterEvent();
}

void ScreenImpl::FormStateChanged(TCustomForm* f) {
  FormWindow* w = WindowOf(f);
  if (!w || w->isMinimized()) return;
  TWindowState state = w->isMaximized() ? wsMaximized : wsNormal;
  if (f->WindowState == state) return;
  Guarded(f, [&] { f->WindowState = state; });
  AfterEvent();
}

void ScreenImpl::TakeMaximisedGeometry(FormWindow* w) {
  // The size arrives from the window manager after the request: the form takes it once the
  // window has it (never inside the mirror pass, whose writes are not the user's).
  const int mh = w->MenuHeight();
  int x = 0, y = 0;
  w->Form()->ClientOrigin(x, y);
  if (!w->isMaximized() || (w->width() == w->Form()->ClientWidth && w->height() - mh == w->Form()->ClientHeight &&
                            QPoint(x, y) == w->geometry().topLeft() + QPoint(0, mh)))
    return;
  QPointer<FormWindow> window(w);
  QTimer::singleShot(0, this, [this, window] {
    if (!window || !window->isMaximized() || !window->isVisible() || ControlOf(window) != window->Form()) return;
    TCustomForm* f = window->Form();
    if (f->WindowState != wsMaximized) return;
    const int mh = window->MenuHeight();
    FormResized(f, window->width(), std::max(0, window->height() - mh));
    FormMoved(f, window->geometry().x(), window->geometry().y() + mh);
  });
}

void ScreenImpl::FormCloseBox(TCustomForm* f) {
  input::CloseBox(f);
  AfterEvent();
}

void ScreenImpl::FormActivated(TCustomForm* f) {
  if (Screen->ActiveForm == f || !f->Visible || !f->AcceptsInput()) return;
  Guarded(f, [&] { Screen->SetActiveForm(f); });
  AfterEvent();
}

cairo_surface_t* ScreenImpl::PaintControl(TControl* c) {
  auto it = mirrors_.find(c);
  if (it == mirrors_.end()) return nullptr;
  Mirror& m = it->second;
  std::unique_ptr<TBitmap>& bmp = m.image;
  if (painting_.count(c)) return bmp ? bmp->Surface() : nullptr;
  if (m.unpaintable_w == c->Width() && m.unpaintable_h == c->Height()) return nullptr;
  if (!bmp) bmp = std::make_unique<TBitmap>();
  // The whole paint pass runs inside the guard: an image of the control's size may be refused
  // (EOutOfResources) before the control's own painting starts. Such a size is reported once.
  painting_.insert(c);
  bool painted = false;
  Guarded(c, [&] {
    PaintControlOnto(c, *bmp, [c](const std::function<void()>& paint) { Guarded(c, paint); });
    painted = true;
  });
  painting_.erase(c);
  if (!painted) {
    m.unpaintable_w = c->Width;
    m.unpaintable_h = c->Height;
    return nullptr;
  }
  return bmp->Surface();
}

// The group's items as radio buttons in its columns, filled top to bottom; a click is the
// group's ClickItem.
void ScreenImpl::UpdateRadioGroup(QGroupBox* box, TRadioGroup* group) {
  box->setTitle(ToQt(group->Caption));
  QList<QRadioButton*> buttons = box->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  int n = group->Items->Count;
  while (buttons.size() > n) delete buttons.takeLast();
  while (buttons.size() < n) {
    auto* b = new QRadioButton(box);
    b->setAutoExclusive(false);
    b->setFocusPolicy(Qt::NoFocus);
    int index = static_cast<int>(buttons.size());
    Watch(b, group);
    b->setMouseTracking(false);
    b->setProperty("velorinItem", index);
    b->show();
    buttons.append(b);
  }
  int cols = std::max(1, group->Columns);
  int rows = std::max(1, (n + cols - 1) / cols);
  QRect area = box->contentsRect();
  int top = std::max(area.top(), box->fontMetrics().height());
  int h = std::max(1, (box->height() - top - 4) / rows);
  int w = std::max(1, (box->width() - 16) / cols);
  for (int i = 0; i < n; ++i) {
    QRadioButton* b = buttons[i];
    b->setText(ToQt(group->Items->Strings[i]));
    b->setShortcut(QKeySequence());
    b->setChecked(group->ItemIndex == i);
    b->setGeometry(8 + (i / rows) * w, top + (i % rows) * h, w, h);
  }
}

void ScreenImpl::SyncDropDown(Mirror& m) {
  auto* combo = static_cast<TCustomComboBox*>(m.control);
  QPointer<QWidget>& popup = dropdowns_[combo];
  if (!combo->DroppedDown || !combo->Showing()) {
    if (popup && popup->isVisible()) popup->hide();
    return;
  }
  if (popup && popup->isVisible()) return;
  if (!popup) {
    auto* list = new QListWidget(m.widget);
    list->setWindowFlags(Qt::Popup);
    list->setFont(m.widget->font());
    popup = list;
    // A choice ends the list; closing it otherwise (Escape, a click outside) ends it without one.
    auto choose = [this, combo](QListWidgetItem* item) {
      if (!item) return;
      QListWidget* list = item->listWidget();
      int index = list->row(item);
      Guarded(combo, [&] { combo->ChooseItem(index); });
      list->hide();
      AfterEvent();
    };
    connect(list, &QListWidget::itemClicked, this, choose);
    connect(list, &QListWidget::itemActivated, this, choose);
    list->installEventFilter(this);
    controls_[list] = nullptr;
  }
  auto* list = static_cast<QListWidget*>(popup.data());
  list->clear();
  for (int i = 0; i < combo->Items->Count; ++i) list->addItem(ToQt(combo->Items->Strings[i]));
  list->setCurrentRow(combo->ItemIndex);
  int rows = std::max(1, std::min(combo->DropDownCount, static_cast<int>(combo->Items->Count)));
  int rowHeight = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : combo->ItemHeight;
  QPoint below = m.widget->mapToGlobal(QPoint(0, m.widget->height()));
  list->setGeometry(below.x(), below.y(), m.widget->width(), rows * rowHeight + 2 * list->frameWidth());
  list->show();
  list->setFocus();
}

}  // namespace vcl::qt
