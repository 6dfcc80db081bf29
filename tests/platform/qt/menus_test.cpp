// Menus on screen: pictures from the menu's image list.
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"
#include "screen_fixture.h"

namespace {

using screentest::ScreenTest;

class MenusOnScreen : public ScreenTest {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 300, 200);
    // Picture 0: a red square with a white (transparent) border; picture 1: blue.
    images = new TImageList(16, 16);
    for (TColor colour : {clRed, clBlue}) {
      TBitmap bmp;
      bmp.SetSize(16, 16);
      bmp.Canvas->Brush->Color = clWhite;
      bmp.Canvas->FillRect(TRect(0, 0, 16, 16));
      bmp.Canvas->Brush->Color = colour;
      bmp.Canvas->FillRect(TRect(2, 2, 14, 14));
      images->AddMasked(&bmp, clWhite);
    }
  }
  void TearDown() override {
    form->Free();
    delete images;
    ScreenTest::TearDown();
  }
  TMenuItem* Item(const char* caption, int image) {
    auto* item = new TMenuItem(form);
    item->Caption = caption;
    item->ImageIndex = image;
    return item;
  }
  TForm* form = nullptr;
  TImageList* images = nullptr;
};

TEST_F(MenusOnScreen, ItemsShowTheirImageListPictures) {
  auto* menu = new TMainMenu(form);
  auto* file = Item("&Datei", -1);
  auto* open = Item("Ö&ffnen", 0);
  auto* plain = Item("&Ende", -1);
  file->Add(open);
  file->Add(plain);
  menu->Items->Add(file);
  menu->Images = images;
  form->Menu = menu;
  form->Show();
  Settle();
  auto* window = static_cast<vcl::qt::FormWindow*>(W(form));
  QMenu* drop = window->MenuBar()->actions()[0]->menu();
  ASSERT_NE(drop, nullptr);
  QIcon icon = drop->actions()[0]->icon();
  ASSERT_FALSE(icon.isNull());
  QImage pic = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(pic.pixelColor(8, 8), QColor(255, 0, 0));
  EXPECT_EQ(pic.pixelColor(0, 0).alpha(), 0);  // the mask's colour stays transparent
  EXPECT_TRUE(drop->actions()[1]->icon().isNull());

  // A popup menu: the grabbed menu shows the picture beside the caption.
  auto* popup = new TPopupMenu(form);
  popup->Images = images;
  popup->Items->Add(Item("&Blau", 1));
  popup->Items->Add(Item("&Rot", 0));
  QImage shot;
  bool iconShown = false;
  QTimer::singleShot(20, [&] {
    auto* qm = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!qm) return;
    iconShown = !qm->actions()[0]->icon().isNull();
    shot = qm->grab().toImage();
    qm->close();
  });
  popup->Popup(10, 10);
  EXPECT_TRUE(iconShown);
  ASSERT_FALSE(shot.isNull());
  shot.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/menu_images.png"));
  int blue = 0, red = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      QColor c = shot.pixelColor(x, y);
      if (c == QColor(0, 0, 255)) ++blue;
      if (c == QColor(255, 0, 0)) ++red;
    }
  EXPECT_GT(blue, 50);
  EXPECT_GT(red, 50);
}

}  // namespace
