// Pictures of menu items: the entry of the menu's image list as a Qt icon.
#include <QIcon>
#include <QImage>
#include <QPixmap>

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

QIcon MenuItemIcon(TMenuItem* item) {
  TMenuItem* root = item;
  while (root->Parent()) root = root->Parent();
  TMenu* menu = root->Menu();
  if (!menu || !menu->Images) return {};
  return ImageListIcon(menu->Images, item->ImageIndex);
}

}  // namespace vcl::qt
