#pragma once
// Main menus, popup menus and their items.
#include <functional>
#include <vector>

#include "platform/vcl/forms/controls.h"
#include "platform/vcl/graphics/imagelist.h"

class TMenu;

class TMenuItem : public TComponent {
 private:
  String GetCaption() const { return caption_; }
  void SetCaption(String v);
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool GetVisible() const { return visible_; }
  void SetVisible(bool v);
  TMenuItem* GetItem(int i) const;
  int GetCount() const { return static_cast<int>(items_.size()); }
  TMenuItem* GetParent() const { return parent_; }

 public:
  explicit TMenuItem(TComponent* AOwner);
  // Frees its sub-items.
  ~TMenuItem() override;

  // "&" marks the accelerator; "-" makes a separator.
  VCL_PROPERTY(TMenuItem, String, Caption, GetCaption, SetCaption);
  // Checking a RadioItem unchecks the radio items of the same GroupIndex beside it.
  VCL_PROPERTY(TMenuItem, bool, Checked, GetChecked, SetChecked);
  VCL_PROPERTY(TMenuItem, bool, Enabled, GetEnabled, SetEnabled);
  VCL_PROPERTY(TMenuItem, bool, Visible, GetVisible, SetVisible);
  bool RadioItem = false;
  bool AutoCheck = false;
  int GroupIndex = 0;
  String Hint;
  TShortCut ShortCut = 0;
  int ImageIndex = -1;
  bool Default = false;
  enum TMenuBreak { mbNone, mbBreak, mbBarBreak } Break = mbNone;
  TNotifyEvent OnClick;
  // Owner drawing: the menu's OwnerDraw switches it on; the screen backend (and tests) paint an
  // item by calling DrawItem, which runs the handler or draws symbol and caption plainly.
  std::function<void(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State)> OnAdvancedDrawItem;
  std::function<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)> OnMeasureItem;
  void DrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State);

  VCL_INDEXED_READONLY(TMenuItem, TMenuItem*, int, Items, GetItem);
  VCL_READONLY(TMenuItem, int, Count, GetCount);
  VCL_READONLY(TMenuItem, TMenuItem*, Parent, GetParent);
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  // Takes the item out of the list without freeing it.
  void Delete(int Index);
  void Remove(TMenuItem* Item);
  // Frees every sub-item.
  void Clear();
  int IndexOf(const TMenuItem* Item) const;
  int MenuIndex() const;
  bool IsLine() const { return caption_ == "-"; }
  // Runs OnClick when enabled (toggles Checked first with AutoCheck).
  virtual void Click();
  // The first enabled, visible item below this one with that shortcut.
  TMenuItem* FindShortCut(TShortCut sc);
  // The sub-item whose caption without "&" is Caption (direct children only).
  TMenuItem* Find(const String& ACaption) const;

  // Change mark for a screen backend.
  unsigned Generation() const { return generation_; }
  // The menu this item is the root of (nullptr for other items).
  TMenu* Menu() const { return menu_; }

 private:
  void Touch();

  String caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;
  unsigned generation_ = 0;
  friend class TMenu;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
};

// Caption without the "&" accelerator marks ("&&" stays one "&").
String StripHotkey(const String& Caption);
// "Strg+S", "Umsch+F5", "Alt+F4" (German key names as shown in menus).
String ShortCutToText(TShortCut ShortCut);
TShortCut TextToShortCut(const String& Text);

namespace vcl {
// Called whenever a menu closes: a popup once it is gone, before its chosen command runs, and a drop-down
// menu of a main menu bar (the on-screen backend). A program sets one handler (nullptr: none), for
// instance to take back what its menu painter wrote into the status bar while the menu was open.
void SetMenuClosedHandler(std::function<void()> Handler);
void MenuClosed();
}  // namespace vcl

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;
  // The invisible root item; its sub-items are the menu's entries.
  TMenuItem* const Items;
  TImageList* Images = nullptr;
  bool OwnerDraw = false;
  bool AutoHotkeys = true;
};

class TMainMenu : public TMenu {
 public:
  using TMenu::TMenu;
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* AOwner);
  bool AutoPopup = true;
  TPopupAlignment Alignment = paLeft;
  // The control whose right click opened the menu (set by the automatic popup; code may set it).
  TComponent* PopupComponent = nullptr;
  // Screen position of the last Popup.
  int PopupX = 0, PopupY = 0;
  TNotifyEvent OnPopup;
  // Shows the menu at screen position X, Y. The chosen command runs before Popup returns;
  // returns false when the menu closed without a choice.
  bool Popup(int X, int Y);
  // The item chosen by the last Popup, or nullptr.
  TMenuItem* LastChoice() const { return last_choice_; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TMenuItem* last_choice_ = nullptr;
};
