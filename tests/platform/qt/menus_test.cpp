// Menus on screen: pictures from the menu's image list.
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidgetAction>
#include <algorithm>
#include <vector>

#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"
#include "screen_fixture.h"

namespace {

using screentest::ScreenTest;

// Each test gets an unshown form and a two-picture image list, to which it attaches the menu or
// tool bar it needs.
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
      // The coloured square covers 2 to 13 in both directions, 12 by 12 or 144 pixels. The pixel
      // counts in the tests below rest on this size.
      bmp.Canvas->FillRect(TRect(2, 2, 14, 14));
      // White is the mask colour, so the two-pixel border becomes transparent. The order of the
      // loop fixes the indices: red is 0, blue is 1.
      images->AddMasked(&bmp, clWhite);
    }
  }
  void TearDown() override {
    form->Free();
    // The form goes first, because its menus and tool bars still refer to the list, which the form
    // does not own.
    delete images;
    ScreenTest::TearDown();
  }
  // Makes an item owned by the form but not yet in a menu; the caller adds it. An image of -1
  // means no picture.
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
  // The point (8, 8) lies inside the red square, and (0, 0) in the masked border.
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
  // Popup blocks until the menu closes, so the timer is set beforehand. The lambda copies out what
  // the test needs and then closes the menu, which lets Popup return.
  QTimer::singleShot(20, [&] {
    auto* qm = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!qm) return;
    iconShown = !qm->actions()[0]->icon().isNull();
    shot = qm->grab().toImage();
    qm->close();
  });
  popup->Popup(10, 10);
  EXPECT_TRUE(iconShown);
  // The shot stays null if no popup was found when the timer fired.
  ASSERT_FALSE(shot.isNull());
  shot.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/menu_images.png"));
  int blue = 0, red = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      QColor c = shot.pixelColor(x, y);
      if (c == QColor(0, 0, 255)) ++blue;
      if (c == QColor(255, 0, 0)) ++red;
    }
  // Each square has 144 pixels, so more than 50 is a loose bound that still rules out a missing
  // picture.
  EXPECT_GT(blue, 50);
  EXPECT_GT(red, 50);
}

}  // namespace

namespace {

using screentest::ScreenTest;

// Counts exact matches only, so pixels blended at edges or in text do not add to the result.
int CountColour(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

// The popup is driven from a timer while Popup blocks: one picture at rest, one with the second
// entry hovered, then a click on the third. The handlers record who was painted and with which
// starting font, and the checks follow once Popup has returned.
TEST_F(ScreenTest, OwnerDrawnPopupPaintsEveryItemThroughItsHandler) {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* popup = new TPopupMenu(form);
  popup->OwnerDraw = true;
  std::vector<TMenuItem*> drawn;
  std::vector<std::pair<std::string, int>> fonts;  // the font each paint starts with
  bool selectedSeen = false;
  int clicks = 0;
  for (const char* caption : {"&Eins", "&Zwei", "&Drei"}) {
    auto* item = new TMenuItem(form);
    item->Caption = caption;
    item->OnAdvancedDrawItem = [&](TObject* sender, TCanvas* canvas, const TRect& rect, TOwnerDrawState state) {
      // The sender tells the entries apart, so the same handler body serves all three.
      drawn.push_back(static_cast<TMenuItem*>(sender));
      // The font is recorded before the handler changes it; otherwise the check for leftovers
      // would see the handler's own values.
      fonts.emplace_back(canvas->Font->Name, canvas->Font->Size);
      // A font changed for one part of the item (as a shortcut's) stays out of the next paint.
      canvas->Font->Name = "Arial";
      canvas->Font->Size = 8;
      bool selected = state.Contains(odSelected);
      selectedSeen = selectedSeen || selected;
      canvas->Brush->Color = selected ? clLime : clYellow;
      canvas->FillRect(rect);
    };
    item->OnMeasureItem = [](TObject*, TCanvas*, int& w, int& h) {
      // Entries of 120 by 24 give 2880 pixels each. The checks ask for 100 by 20, or 2000 per
      // entry, which leaves room for edges.
      w = 120;
      h = 24;
    };
    item->OnClick = [&](TObject*) { ++clicks; };
    popup->Items->Add(item);
  }
  form->Show();
  Settle();
  QImage plain, hovered;
  QTimer::singleShot(20, [&] {
    auto* qm = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!qm) return;
    plain = qm->grab().toImage();
    // Hovering the second item makes it the active one: it paints selected.
    QWidget* second = qobject_cast<QWidgetAction*>(qm->actions()[1])->defaultWidget();
    QTest::mouseMove(second, QPoint(10, 10));
    // The hover has to be processed before the second picture is taken, or the entry might still
    // be painted as unselected.
    QCoreApplication::processEvents();
    hovered = qm->grab().toImage();
    QWidget* third = qobject_cast<QWidgetAction*>(qm->actions()[2])->defaultWidget();
    QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  });
  EXPECT_TRUE(popup->Popup(10, 10));
  for (TMenuItem* item : {popup->Items->Items[0], popup->Items->Items[1], popup->Items->Items[2]})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), item), drawn.end());
  // Three paints could be one per entry. Only a further paint can show whether the font set by an
  // earlier one was carried over.
  ASSERT_GT(drawn.size(), 3u) << "no item was painted twice";
  // A newly made font supplies the expected name and size, so the test names no particular menu
  // font.
  const TFont menuFont;
  for (const auto& [name, size] : fonts) {
    EXPECT_EQ(name, std::string(menuFont.Name));
    EXPECT_EQ(size, menuFont.Size);
  }
  ASSERT_FALSE(plain.isNull());
  plain.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/menu_owner_drawn.png"));
  hovered.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/menu_owner_drawn_hover.png"));
  EXPECT_GE(CountColour(plain, QColor(255, 255, 0)), 3 * 100 * 20);
  EXPECT_TRUE(selectedSeen);
  EXPECT_GE(CountColour(hovered, QColor(0, 255, 0)), 100 * 20);
  EXPECT_EQ(popup->LastChoice(), popup->Items->Items[2]);
  EXPECT_EQ(clicks, 1);
  form->Free();
}

// A submenu of an owner-drawn popup: its entry is painted by its handler like the others, and the
// submenu it opens under the pointer runs its items.
TEST_F(ScreenTest, OwnerDrawnSubmenuEntryIsPaintedByItsHandlerAndOpensItsItems) {
  auto* form = new TForm(nullptr);
  auto* popup = new TPopupMenu(form);
  popup->OwnerDraw = true;
  auto* mehr = new TMenuItem(form);
  mehr->Caption = "&Mehr";
  auto* vier = new TMenuItem(form);
  vier->Caption = "&Vier";
  int clicks = 0;
  vier->OnClick = [&](TObject*) { ++clicks; };
  mehr->Add(vier);
  popup->Items->Add(mehr);
  std::vector<TMenuItem*> drawn;
  // Both levels get the handlers, but only the painting of the entry that opens the submenu is
  // checked; the inner item is checked through its click.
  for (TMenuItem* item : {mehr, vier}) {
    item->OnAdvancedDrawItem = [&](TObject* sender, TCanvas* canvas, const TRect& rect, TOwnerDrawState) {
      drawn.push_back(static_cast<TMenuItem*>(sender));
      canvas->Brush->Color = clYellow;
      canvas->FillRect(rect);
    };
    item->OnMeasureItem = [](TObject*, TCanvas*, int& w, int& h) {
      w = 120;
      h = 24;
    };
  }
  form->Show();
  Settle();
  QImage entry;
  QTimer::singleShot(20, [&] {
    auto* qm = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!qm) return;
    auto* action = qobject_cast<QWidgetAction*>(qm->actions()[0]);
    // If the entry has no widget or no submenu, the menu is closed so that Popup can return. The
    // entry picture stays null, and the assertion after Popup reports the reason.
    if (!action || !action->menu()) {
      qm->close();
      return;
    }
    entry = qm->grab().toImage();
    QTest::mouseMove(action->defaultWidget(), QPoint(10, 10));
    QMenu* sub = action->menu();
    // The menu opens the submenu once the pointer rests on its entry.
    if (!QTest::qWaitFor([&] { return sub->isVisible(); }, 10000) || sub->actions().isEmpty()) {
      qm->close();
      return;
    }
    auto* item = qobject_cast<QWidgetAction*>(sub->actions()[0]);
    // If the inner item is not a widget entry, the click goes to the submenu itself. The final
    // count of one click decides whether the item was reached.
    QTest::mouseClick(item ? item->defaultWidget() : sub, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  });
  popup->Popup(10, 10);
  ASSERT_FALSE(entry.isNull()) << "the submenu entry is no owner-drawn entry with a submenu";
  entry.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/menu_owner_drawn_submenu.png"));
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), mehr), drawn.end());
  EXPECT_GE(CountColour(entry, QColor(255, 255, 0)), 100 * 20);
  EXPECT_EQ(clicks, 1);
  form->Free();
}

// Without OnMeasureItem the entry is wide enough for a painter that keeps the picture column
// (25 pixels) on the left and as much on the right: long captions are not cut.
TEST_F(ScreenTest, OwnerDrawnEntryWithoutMeasureLeavesRoomForBothMargins) {
  auto* form = new TForm(nullptr);
  auto* popup = new TPopupMenu(form);
  popup->OwnerDraw = true;
  // The literal is split because a hex escape swallows every hex digit that follows, and the "b"
  // after \xDC is one.
  const String caption =
      "03 Vorlage_\xDC"
      "bergabeprotokoll";
  // A room of -1 means the handler never ran, which the assertion after Popup catches before the
  // widths are compared.
  int room = -1, needed = 0;
  auto* item = new TMenuItem(form);
  item->Caption = caption;
  item->OnAdvancedDrawItem = [&](TObject*, TCanvas* canvas, const TRect& rect, TOwnerDrawState) {
    // Takes 25 pixels off each side: an entry 200 wide leaves 150 for the text.
    room = (rect.Right - 25) - (rect.Left + 25);
    // The width is measured on the canvas handed to the handler, so it uses the font the entry is
    // painted with.
    needed = canvas->TextWidth(caption);
  };
  popup->Items->Add(item);
  form->Show();
  Settle();
  QTimer::singleShot(20, [] {
    if (auto* qm = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      // Grabbing renders the menu and so makes the handler run before the menu closes; the picture
      // itself is not needed.
      qm->grab();
      qm->close();
    }
  });
  popup->Popup(10, 10);
  ASSERT_GE(room, 0);
  EXPECT_GE(room, needed);
  form->Free();
}

}  // namespace

namespace {

// Tool bars paint their buttons' pictures themselves (the layer's paint pass).
TEST_F(MenusOnScreen, ToolBarButtonsShowTheirPictures) {
  auto* bar = new TToolBar(form);
  bar->Parent = form;
  bar->Images = images;
  auto* button = new TToolButton(form);
  button->Parent = bar;
  button->ImageIndex = 1;
  form->Show();
  QImage shot = Shot(form, "tool_bar_images");
  int blue = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y) == QColor(0, 0, 255)) ++blue;
  // All 144 blue pixels are required, so the picture must appear unscaled and uncovered.
  EXPECT_GE(blue, 12 * 12);
}

}  // namespace

namespace {

TEST_F(MenusOnScreen, OwnerDrawnMainMenuItemsAreWidgetsThatClick) {
  auto* menu = new TMainMenu(form);
  menu->OwnerDraw = true;
  menu->Images = images;
  auto* file = Item("&Datei", -1);
  auto* open = Item("Ö&ffnen", 0);
  int clicks = 0;
  open->OnClick = [&](TObject*) { ++clicks; };
  file->Add(open);
  menu->Items->Add(file);
  form->Menu = menu;
  form->Show();
  Settle();
  auto* window = static_cast<vcl::qt::FormWindow*>(W(form));
  QMenu* drop = window->MenuBar()->actions()[0]->menu();
  ASSERT_NE(drop, nullptr);
  auto* action = qobject_cast<QWidgetAction*>(drop->actions()[0]);
  ASSERT_NE(action, nullptr);
  // The plain drawing (no handler) shows the picture from the menu's image list.
  QWidget* item = action->defaultWidget();
  // The menu has not been opened, so the widget gets its preferred size here before it is grabbed.
  item->resize(item->sizeHint());
  QImage pic = item->grab().toImage();
  int red = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if (pic.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
  EXPECT_GE(red, 12 * 12);
  // Triggering the action runs the command without opening the menu or using the mouse.
  action->trigger();
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// A command chosen with the mouse that changes the menu and pumps messages: the clicked menu
// lives until the click is over, and the bar shows the change afterwards.
TEST_F(MenusOnScreen, ClickedMenuOutlivesACommandThatChangesTheMenu) {
  auto* menu = new TMainMenu(form);
  auto* tools = Item("&Tools", -1);
  auto* debug = Item("Debugm&odus aktivieren", -1);
  tools->Add(debug);
  menu->Items->Add(tools);
  form->Menu = menu;
  form->Show();
  Settle();
  auto* window = static_cast<vcl::qt::FormWindow*>(W(form));
  // A QPointer turns null when its object is destroyed, so the handler can tell whether the bar
  // and the menu still exist.
  QPointer<QMenuBar> bar = window->MenuBar();
  QPointer<QMenu> drop = bar->actions()[0]->menu();
  ASSERT_NE(drop, nullptr);
  bool aliveInside = false;
  int clicks = 0;
  debug->OnClick = [&](TObject*) {
    ++clicks;
    debug->Checked = !debug->Checked;
    tools->Caption = "&Werkzeuge";
    // Pumping messages inside the command gives a pending menu update the chance to run while the
    // click is still being handled. Both pointers must survive that.
    Application->ProcessMessages();
    aliveInside = bar && drop;
  };
  // The user opens the menu on the bar and clicks the item.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(bar->actions()[0]).center());
  ASSERT_TRUE(drop->isVisible());
  QTest::mouseClick(drop, Qt::LeftButton, Qt::NoModifier, drop->actionGeometry(drop->actions()[0]).center());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(aliveInside);
  Settle();
  // The bar is fetched again, since the changed caption may have led to a new bar and new menus.
  QMenuBar* now = window->MenuBar();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->actions()[0]->text(), QStringLiteral("&Werkzeuge"));
  EXPECT_TRUE(now->actions()[0]->menu()->actions()[0]->isChecked());
}

}  // namespace
