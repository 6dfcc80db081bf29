// Menu items beyond captions: the picture from the menu's image list as a Qt icon, and
// owner-drawn items, whose widget shows what the item's DrawItem paints.
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QWidgetAction>
#include <memory>

#include "platform/qt/view.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/graphics/imagelist.h"

namespace vcl::qt {

QIcon ImageListIcon(TImageList* list, int index) {
  if (!list || index < 0 || index >= list->Count) return {};
  int w = list->Width, h = list->Height;
  TBitmap bmp;
  bmp.SetSize(w, h);
  // Fully transparent first: the list draws only its opaque pixels.
  for (int y = 0; y < h; ++y) {
    uint32_t* row = bmp.ScanLine(y);
    std::fill(row, row + w, 0u);
  }
  list->Draw(bmp.Canvas, 0, 0, index, true);
  cairo_surface_flush(bmp.Surface());
  // Cairo ARGB32 is premultiplied, as Qt's ARGB32_Premultiplied; Qt greys disabled items itself.
  QImage image(cairo_image_surface_get_data(bmp.Surface()), w, h, bmp.Stride(), QImage::Format_ARGB32_Premultiplied);
  return QIcon(QPixmap::fromImage(image.copy()));
}

namespace {

// An owner-drawn entry of a drop-down menu. The menu keeps its own handling of the pointer and
// keys (the widget takes neither): hovering or the arrow keys make the entry the menu's active
// action, which paints it with odSelected; a click or Enter triggers the action.
class OwnerDrawnItem : public QWidget {
 public:
  OwnerDrawnItem(TMenuItem* item, QWidgetAction* action, QMenu* menu)
      : QWidget(menu), item_(item), action_(action), menu_(menu) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Default size: the caption (and shortcut) between the picture column on the left and a
    // margin of the same width on the right, as the window system adds its check column to an
    // owner-drawn entry; 20 pixels high (a separator 8). OnMeasureItem may change both.
    TBitmap probe;
    probe.SetSize(1, 1);
    TCanvas* canvas = probe.Canvas;
    int w = 0, h = 0;
    if (item->IsLine()) {
      h = 8;
    } else {
      w = 60 + canvas->TextWidth(StripHotkey(item->Caption));
      if (item->ShortCut) w += 20 + canvas->TextWidth(ShortCutToText(item->ShortCut));
      h = 20;
    }
    if (item->OnMeasureItem) Guarded(item, [&] { item->OnMeasureItem(item, canvas, w, h); });
    size_ = QSize(std::max(1, w), std::max(1, h));
    QObject::connect(menu, &QMenu::hovered, this, [this] { update(); });
  }
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override { return size_; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) update();
    return QWidget::event(e);
  }
  // The pointer over the entry makes it the menu's active action (the menu does not see moves
  // that its widget entries receive); press and release go on to the menu, which triggers.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (action_->isEnabled() && menu_->activeAction() != action_) menu_->setActiveAction(action_);
    e->ignore();
  }
  void paintEvent(QPaintEvent*) override {
    if (painting_) return;
    if (!image_) image_ = std::make_unique<TBitmap>();
    int w = std::max(1, width()), h = std::max(1, height());
    image_->SetSize(w, h);
    TCanvas* canvas = image_->Canvas;
    // Every paint starts on the menu's font, as a fresh canvas has it: a handler that changed the
    // font for one part of its item (a shortcut's) must not carry it into the next paint.
    const TFont menuFont;
    canvas->Font->Assign(&menuFont);
    canvas->Brush->Style = bsSolid;
    canvas->Brush->Color = clMenu;
    canvas->FillRect(TRect(0, 0, w, h));
    TOwnerDrawState state;
    if (menu_->activeAction() == action_ && !item_->IsLine()) state << odSelected;
    if (!item_->Enabled) state << odDisabled << odGrayed;
    if (item_->Checked) state << odChecked;
    if (item_->Default) state << odDefault;
    painting_ = true;
    Guarded(item_, [&] { item_->DrawItem(canvas, TRect(0, 0, w, h), state); });
    painting_ = false;
    cairo_surface_flush(image_->Surface());
    QImage image(cairo_image_surface_get_data(image_->Surface()), w, h, image_->Stride(), QImage::Format_RGB32);
    QPainter p(this);
    p.drawImage(0, 0, image);
    // A submenu's entry gets the arrow the window system draws after the item's own painting.
    if (item_->Count > 0) {
      const int x = w - 12, y = h / 2;
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(item_->Enabled ? QColor(0, 0, 0) : QColor(128, 128, 128));
      p.drawPolygon(QPolygon({QPoint(x, y - 4), QPoint(x + 4, y), QPoint(x, y + 4)}));
    }
  }

 private:
  TMenuItem* item_;
  QWidgetAction* action_;
  QMenu* menu_;
  QSize size_;
  std::unique_ptr<TBitmap> image_;
  bool painting_ = false;
};

}  // namespace

TMenu* RootMenu(TMenuItem* item) {
  TMenuItem* root = item;
  while (root->Parent()) root = root->Parent();
  return root->Menu();
}

QAction* AddOwnerDrawnItem(QMenu* menu, TMenuItem* item) {
  auto* action = new QWidgetAction(menu);
  // The caption stays the action's text: the menu finds accelerators in it.
  action->setText(ToQt(item->Caption));
  action->setDefaultWidget(new OwnerDrawnItem(item, action, menu));
  action->setEnabled(item->Enabled && !item->IsLine());
  menu->addAction(action);
  return action;
}

QIcon MenuItemIcon(TMenuItem* item) {
  TMenu* menu = RootMenu(item);
  if (!menu || !menu->Images) return {};
  return ImageListIcon(menu->Images, item->ImageIndex);
}

}  // namespace vcl::qt
