// Common controls that have a Qt counterpart: progress bar, track bar, scroll bar. Input on them
// goes to the control (its own mouse and key handling), the widget shows the control's state.
// Tool buttons are painted by their tool bar: their widgets only take the input. Animation,
// month calendar, up-down buttons and cool bar have no paint pass of their own in the layer:
// their widgets paint them from the control's state.
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "platform/qt/view.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"

namespace vcl::qt {

namespace {

// TAnimate: a spinner of twelve spokes while Active; a timer steps the control's frame, and the
// darkest spoke follows the frame.
class AnimateWidget : public QWidget {
 public:
  AnimateWidget(ScreenImpl* impl, TAnimate* animate, QWidget* parent)
      : QWidget(parent), impl_(impl), animate_(animate) {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      // A freed control leaves its widget to be deleted later: a step due before that must not
      // reach the control any more.
      if (impl_->WidgetOf(animate_) != this) {
        timer_.stop();
        return;
      }
      Guarded(animate_, [&] { animate_->StepFrame(); });
      impl_->AfterEvent();
    });
  }
  void Follow() {
    if (animate_->Active && !timer_.isActive())
      timer_.start();
    else if (!animate_->Active)
      timer_.stop();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!animate_->Active) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    double r = std::max(4, std::min(std::min(width(), height()) / 2 - 2, 16));
    p.translate(width() / 2.0, height() / 2.0);
    int head = animate_->Frame() % 12;
    for (int i = 0; i < 12; ++i) {
      int age = (head - i + 12) % 12;
      p.setPen(QPen(QColor::fromHsv(0, 0, 60 + age * 15), std::max(2.0, r / 6), Qt::SolidLine, Qt::RoundCap));
      double a = i * M_PI / 6;
      p.drawLine(QPointF(std::sin(a) * r * 0.45, -std::cos(a) * r * 0.45), QPointF(std::sin(a) * r, -std::cos(a) * r));
    }
  }

 private:
  ScreenImpl* impl_;
  TAnimate* animate_;
  QTimer timer_;
};

// TMonthCalendar: title (month and year), weekday names from Monday, six week rows, each cell
// where the control's DayRect has it (so the control's hit test and the picture agree).
class CalendarWidget : public QWidget {
 public:
  CalendarWidget(TMonthCalendar* calendar, QWidget* parent) : QWidget(parent), calendar_(calendar) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    TMonthCalendar* cal = calendar_;
    p.fillRect(rect(), ToQtColor(clWindow));
    Word year, month, day;
    DecodeDate(cal->Date, year, month, day);
    QRect title(0, 0, width(), TMonthCalendar::TitleHeight);
    p.fillRect(title, ToQtColor(clActiveCaption));
    p.setPen(ToQtColor(clCaptionText));
    p.drawText(title, Qt::AlignCenter, ToQt(LongMonthNames[month - 1] + " " + std::to_string(year)));
    int cw = std::max(1, int(cal->Width) / 7);
    p.setPen(ToQtColor(clWindowText));
    for (int i = 0; i < 7; ++i)
      p.drawText(QRect(i * cw, TMonthCalendar::TitleHeight, cw, TMonthCalendar::DayNamesHeight), Qt::AlignCenter,
                 ToQt(ShortDayNames[(i + 1) % 7]));
    int line = TMonthCalendar::TitleHeight + TMonthCalendar::DayNamesHeight - 1;
    p.setPen(ToQtColor(clBtnShadow));
    p.drawLine(2, line, 7 * cw - 3, line);
    TDateTime first = cal->FirstShownDay();
    TDateTime today = std::floor(::Date());
    for (int i = 0; i < 42; ++i) {
      TDateTime d = first + i;
      TRect r = cal->DayRect(d);
      QRect cell(r.Left, r.Top, r.Width(), r.Height());
      Word y2, m2, d2;
      DecodeDate(d, y2, m2, d2);
      QColor text = ToQtColor(m2 == month ? clWindowText : clGrayText);
      if (d == std::floor(cal->Date())) {
        p.fillRect(cell, ToQtColor(clHighlight));
        text = ToQtColor(clHighlightText);
      }
      if (d == today) {
        p.setPen(QColor(Qt::red));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
      }
      p.setPen(text);
      p.drawText(cell, Qt::AlignCenter, QString::number(d2));
    }
  }

 private:
  TMonthCalendar* calendar_;
};

// TUpDown: two arrow buttons; a click (repeated while held) is the user's click on that button
// through the control's ClickButton.
class UpDownWidget : public QWidget {
 public:
  UpDownWidget(ScreenImpl* impl, TUpDown* updown, QWidget* parent)
      : QWidget(parent), impl_(impl), updown_(updown), next_(new QToolButton(this)), prev_(new QToolButton(this)) {
    for (QToolButton* b : {next_, prev_}) {
      b->setFocusPolicy(Qt::NoFocus);
      b->setAutoRepeat(true);
      TUDBtnType type = b == next_ ? btNext : btPrev;
      QObject::connect(b, &QToolButton::clicked, this, [this, type] {
        if (!input::AcceptsInput(updown_)) return;
        Guarded(updown_, [&] { updown_->ClickButton(type); });
        impl_->AfterEvent();
      });
    }
  }
  void Follow() {
    bool vertical = updown_->Orientation == udVertical;
    next_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    prev_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    Place();
  }
  QToolButton* NextButton() const { return next_; }

 protected:
  void resizeEvent(QResizeEvent*) override { Place(); }

 private:
  void Place() {
    if (updown_->Orientation == udVertical) {
      int h = height() / 2;
      next_->setGeometry(0, 0, width(), h);
      prev_->setGeometry(0, h, width(), height() - h);
    } else {
      int w = width() / 2;
      prev_->setGeometry(0, 0, w, height());
      next_->setGeometry(w, 0, width() - w, height());
    }
  }
  ScreenImpl* impl_;
  TUpDown* updown_;
  QToolButton* next_;
  QToolButton* prev_;
};

// TCoolBar: its edges and each band as a raised box with a grip; the band's control lies on top.
class CoolBarWidget : public QWidget {
 public:
  CoolBarWidget(TCoolBar* bar, QWidget* parent) : QWidget(parent), bar_(bar) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QColor face = ToQtColor(bar_->Color), light = ToQtColor(clBtnHighlight), shadow = ToQtColor(clBtnShadow);
    p.fillRect(rect(), face);
    auto raised = [&](QRect r) {
      p.setPen(light);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(shadow);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    };
    TEdgeBorders edges = bar_->EdgeBorders;
    auto etched = [&](QPoint a, QPoint b, QPoint step) {
      p.setPen(shadow);
      p.drawLine(a, b);
      p.setPen(light);
      p.drawLine(a + step, b + step);
    };
    if (edges.Contains(ebTop)) etched(QPoint(0, 0), QPoint(width() - 1, 0), QPoint(0, 1));
    if (edges.Contains(ebLeft)) etched(QPoint(0, 0), QPoint(0, height() - 1), QPoint(1, 0));
    if (edges.Contains(ebBottom)) etched(QPoint(0, height() - 2), QPoint(width() - 1, height() - 2), QPoint(0, 1));
    if (edges.Contains(ebRight)) etched(QPoint(width() - 2, 0), QPoint(width() - 2, height() - 1), QPoint(1, 0));
    bool grip = !(bar_->FixedSize && bar_->FixedOrder);
    for (int i = 0; i < bar_->Bands->Count; ++i) {
      TCoolBand* band = bar_->Bands->Items[i];
      if (!band->Visible) continue;
      TRect r = bar_->BandRect(i);
      QRect box(r.Left, r.Top, r.Width(), r.Height());
      if (box.isEmpty()) continue;
      raised(box.adjusted(0, 0, -1, -1));
      int x = box.left() + 2;
      if (grip) {
        raised(QRect(x, box.top() + 3, 2, box.height() - 7));
        raised(QRect(x + 3, box.top() + 3, 2, box.height() - 7));
        x = box.left() + TCoolBar::GripWidth;
      }
      // The band's text shows where no control covers the band.
      if (bar_->ShowText && !band->Text().empty() && !band->Control()) {
        p.setPen(ToQtColor(clBtnText));
        p.drawText(QRect(x + 2, box.top(), box.right() - x - 2, box.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   ToQt(StripHotkey(band->Text)));
      }
    }
  }

 private:
  TCoolBar* bar_;
};

}  // namespace

bool CommonControlKind(TControl* c, WidgetKind& kind) {
  if (dynamic_cast<TProgressBar*>(c))
    kind = WidgetKind::Progress;
  else if (dynamic_cast<TTrackBar*>(c))
    kind = WidgetKind::Slider;
  else if (dynamic_cast<TScrollBar*>(c))
    kind = WidgetKind::ScrollBar;
  else if (dynamic_cast<TToolButton*>(c))
    kind = WidgetKind::Overlay;
  else if (dynamic_cast<TAnimate*>(c))
    kind = WidgetKind::Animate;
  else if (dynamic_cast<TMonthCalendar*>(c))
    kind = WidgetKind::Calendar;
  else if (dynamic_cast<TUpDown*>(c))
    kind = WidgetKind::UpDown;
  else if (dynamic_cast<TCoolBar*>(c))
    kind = WidgetKind::CoolBar;
  else
    return false;
  return true;
}

QWidget* CreateCommonControl(ScreenImpl* impl, TControl* c, WidgetKind kind, QWidget* parent) {
  switch (kind) {
    case WidgetKind::Animate: return new AnimateWidget(impl, static_cast<TAnimate*>(c), parent);
    case WidgetKind::Calendar: return new CalendarWidget(static_cast<TMonthCalendar*>(c), parent);
    case WidgetKind::UpDown: return new UpDownWidget(impl, static_cast<TUpDown*>(c), parent);
    case WidgetKind::CoolBar: return new CoolBarWidget(static_cast<TCoolBar*>(c), parent);
    case WidgetKind::Progress: return new QProgressBar(parent);
    case WidgetKind::Slider: return new QSlider(parent);
    case WidgetKind::ScrollBar: return new QScrollBar(parent);
    default: return new QWidget(parent);
  }
}

void UpdateCommonControl(Mirror& m) {
  TControl* c = m.control;
  QWidget* w = m.widget.data();
  switch (m.kind) {
    case WidgetKind::Progress: {
      auto* p = static_cast<QProgressBar*>(w);
      auto* bar = static_cast<TProgressBar*>(c);
      p->setOrientation(bar->Orientation == pbVertical ? Qt::Vertical : Qt::Horizontal);
      p->setRange(bar->Min, bar->Max);
      p->setValue(bar->Position);
      p->setTextVisible(false);
      break;
    }
    case WidgetKind::Slider: {
      auto* sl = static_cast<QSlider*>(w);
      auto* track = static_cast<TTrackBar*>(c);
      sl->setOrientation(track->Orientation == trVertical ? Qt::Vertical : Qt::Horizontal);
      sl->setRange(track->Min, track->Max);
      sl->setValue(track->Position);
      sl->setSingleStep(track->LineSize);
      sl->setPageStep(track->PageSize);
      sl->setTickInterval(track->Frequency);
      sl->setTickPosition(track->TickStyle == tsNone      ? QSlider::NoTicks
                          : track->TickMarks == tmTopLeft ? QSlider::TicksAbove
                          : track->TickMarks == tmBoth    ? QSlider::TicksBothSides
                                                          : QSlider::TicksBelow);
      break;
    }
    case WidgetKind::ScrollBar: {
      auto* sb = static_cast<QScrollBar*>(w);
      auto* bar = static_cast<TScrollBar*>(c);
      sb->setOrientation(bar->Kind == sbVertical ? Qt::Vertical : Qt::Horizontal);
      int page = std::max(1, static_cast<int>(bar->PageSize));
      sb->setRange(bar->Min, std::max<int>(bar->Min, bar->Max - page + 1));
      sb->setPageStep(page);
      sb->setValue(bar->Position);
      break;
    }
    case WidgetKind::Animate: static_cast<AnimateWidget*>(w)->Follow(); break;
    case WidgetKind::UpDown: static_cast<UpDownWidget*>(w)->Follow(); break;
    case WidgetKind::Calendar:
    case WidgetKind::CoolBar: w->update(); break;
    default: break;
  }
}

bool CommonControlClick(TControl* c, int X, int Y) {
  auto* cal = dynamic_cast<TMonthCalendar*>(c);
  if (!cal) return false;
  TDateTime day = cal->DateAt(X, Y);
  if (day == 0) return false;
  cal->DateClicked(day);
  return true;
}

}  // namespace vcl::qt
