// Common controls that have a Qt counterpart: progress bar, track bar, scroll bar. Input on them
// goes to the control (its own mouse and key handling), the widget shows the control's state.
// Tool buttons are painted by their tool bar: their widgets only take the input.
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>

#include "platform/qt/view.h"
#include "platform/vcl/forms/comctrls.h"

namespace vcl::qt {

bool CommonControlKind(TControl* c, WidgetKind& kind) {
  if (dynamic_cast<TProgressBar*>(c)) kind = WidgetKind::Progress;
  else if (dynamic_cast<TTrackBar*>(c)) kind = WidgetKind::Slider;
  else if (dynamic_cast<TScrollBar*>(c)) kind = WidgetKind::ScrollBar;
  else if (dynamic_cast<TToolButton*>(c)) kind = WidgetKind::Overlay;
  else return false;
  return true;
}

QWidget* CreateCommonControl(WidgetKind kind, QWidget* parent) {
  switch (kind) {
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
      sl->setTickPosition(track->TickStyle == tsNone          ? QSlider::NoTicks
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
    default:
      break;
  }
}

}  // namespace vcl::qt
