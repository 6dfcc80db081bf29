#pragma once
// Common controls of this layer.
#include <functional>
#include <vector>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/controls.h"

enum TCommonAVI {
  aviNone,
  aviFindFolder,
  aviFindFile,
  aviFindComputer,
  aviCopyFiles,
  aviCopyFile,
  aviRecycleFile,
  aviEmptyRecycle,
  aviDeleteFile
};

// An animation; here a running/stopped state with a frame counter the screen backend turns into a
// spinner.
class TAnimate : public TWinControl {
 private:
  bool GetActive() const { return active_; }
  void SetActive(bool v);

 public:
  explicit TAnimate(TComponent* AOwner);
  VCL_PROPERTY(TAnimate, bool, Active, GetActive, SetActive);
  TCommonAVI CommonAVI = aviNone;
  String FileName;
  int Repetitions = 0;
  bool Center = true;
  bool Transparent = true;
  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;
  TNotifyEvent OnStart;
  TNotifyEvent OnStop;
  void Play(int FromFrame, int ToFrame, int Count);
  void Stop() { Active = false; }
  void Reset() {
    frame_ = 0;
    Changed();
  }
  // Advances the animation by one frame while it runs (the screen backend's spinner tick).
  void StepFrame();
  int Frame() const { return frame_; }

 private:
  bool active_ = false;
  int frame_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Tab controls, status bar, tool bar, cool bar, progress bar, track bar, scroll bar, up-down and
// month calendar.
//
// Each control keeps its state and its geometry (tab, panel and button rectangles are computed
// from that state), so code and tests can ask where something is without a display. Changes the
// screen must show go through Changed(). Owner drawing (OnDrawTab, OnDrawPanel, the tool bar's
// custom draw events) runs in the control's paint, on its Canvas.

class TImageList;
class TMenuItem;
class TPopupMenu;

// A property over a plain field whose change must reach the screen: the setter stores the value
// and calls Changed() when it differs.
#define VCL_VISUAL_FIELD(Owner, Type, Name, field) \
 private:                                          \
  Type Get##Name() const { return field; }         \
  void Set##Name(Type v) {                         \
    if (!(field == v)) {                           \
      field = v;                                   \
      Changed();                                   \
    }                                              \
  }                                                \
                                                   \
 public:                                           \
  VCL_PROPERTY(Owner, Type, Name, Get##Name, Set##Name)

// As VCL_VISUAL_FIELD for properties that move the control's content: LayoutChanged() runs.
#define VCL_LAYOUT_FIELD(Owner, Type, Name, field) \
 private:                                          \
  Type Get##Name() const { return field; }         \
  void Set##Name(Type v) {                         \
    if (!(field == v)) {                           \
      field = v;                                   \
      LayoutChanged();                             \
    }                                              \
  }                                                \
                                                   \
 public:                                           \
  VCL_PROPERTY(Owner, Type, Name, Get##Name, Set##Name)

// ---------------------------------------------------------------------------------------------
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class TCustomTabControl;
using TDrawTabEvent = std::function<void(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// The tab strip shared by TPageControl and TTabControl. Tabs are numbered among the shown tabs
// (a page control's hidden sheets have no tab). A user's click on a tab (or the arrow keys while
// the control has the focus) asks OnChanging, which may refuse, then switches and runs OnChange;
// a change made by code runs neither.
class TCustomTabControl : public TCustomControl {
 public:
  explicit TCustomTabControl(TComponent* AOwner);

  VCL_LAYOUT_FIELD(TCustomTabControl, TImageList*, Images, images_);
  VCL_LAYOUT_FIELD(TCustomTabControl, TTabPosition, TabPosition, tab_position_);
  VCL_LAYOUT_FIELD(TCustomTabControl, bool, MultiLine, multi_line_);
  VCL_LAYOUT_FIELD(TCustomTabControl, TTabStyle, Style, style_);
  // 0 = from the caption (and picture) / the font.
  VCL_LAYOUT_FIELD(TCustomTabControl, int, TabHeight, tab_height_);
  VCL_LAYOUT_FIELD(TCustomTabControl, int, TabWidth, tab_width_);
  // With OwnerDraw, OnDrawTab paints each tab.
  VCL_LAYOUT_FIELD(TCustomTabControl, bool, OwnerDraw, owner_draw_);
  VCL_LAYOUT_FIELD(TCustomTabControl, bool, HotTrack, hot_track_);

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;
  TDrawTabEvent OnDrawTab;

  // The tab under the point (client coordinates), or -1.
  int IndexOfTabAt(int X, int Y) const;
  // Rectangle of a tab in client coordinates; empty for an index without a tab. Tabs start 2 px
  // from the edges, TabWidth wide (0: caption width + 12, plus the picture and 3 px) and TabHeight
  // high (0: text height + 6, at least picture height + 4); buttons styles leave 3 px between
  // them. With MultiLine a tab that does not fit starts a new row; the first row lies at the outer
  // edge.
  TRect TabRect(int Index) const;
  // Number of tab rows (1 unless MultiLine wraps the tabs).
  int RowCount() const;
  // The area the pages (or the tab control's content) take: 4 px inside the edges, 2 px past the
  // tab rows.
  TRect DisplayRect() const;

  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;

 protected:
  // The tabs as the strip shows them.
  virtual int TabCount() const = 0;
  virtual String TabCaption(int Index) const = 0;
  virtual int TabImageIndex(int /*Index*/) const { return -1; }
  // The selected tab, or -1.
  virtual int CurrentTab() const = 0;
  // Makes a tab the selected one (no events).
  virtual void SelectTab(int Index) = 0;
  // OnChanging; false refuses the change.
  virtual bool CanChange();
  virtual void Change();
  // A user's switch to a tab: OnChanging, the switch, OnChange.
  void UserSelectTab(int Index);
  // Default look of a tab.
  virtual void DrawTab(int Index, const TRect& Rect, bool Active);
  // The tabs or the display area moved: Changed() and the pages follow.
  void LayoutChanged();

 private:
  std::vector<TRect> LayoutTabs(int* rows = nullptr) const;
  int TabExtent(int Index) const;
  int TabThickness() const;

  TImageList* images_ = nullptr;
  TTabPosition tab_position_ = tpTop;
  bool multi_line_ = false;
  TTabStyle style_ = tsTabs;
  int tab_height_ = 0;
  int tab_width_ = 0;
  bool owner_draw_ = false;
  bool hot_track_ = false;
};

class TPageControl;

// A page of a page control. Only the active page is visible. A sheet with TabVisible = false has
// no tab but can still be made the active page by code.
class TTabSheet : public TWinControl {
  TPageControl* GetPageControl() const { return page_control_; }
  void SetPageControl(TPageControl* pc);
  int GetPageIndex() const;
  void SetPageIndex(int v);
  int GetTabIndex() const;
  bool GetTabVisible() const { return tab_visible_; }
  void SetTabVisible(bool v);
  int GetImageIndex() const { return image_index_; }
  void SetImageIndex(int v);

 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  // Setting it moves the sheet to that page control (as its last page and child).
  VCL_PROPERTY(TTabSheet, TPageControl*, PageControl, GetPageControl, SetPageControl);
  // Position among all pages of the page control; setting it moves the page.
  VCL_PROPERTY(TTabSheet, int, PageIndex, GetPageIndex, SetPageIndex);
  // Position among the shown tabs, -1 without a tab.
  VCL_READONLY(TTabSheet, int, TabIndex, GetTabIndex);
  VCL_PROPERTY(TTabSheet, bool, TabVisible, GetTabVisible, SetTabVisible);
  // -1 = no picture.
  VCL_PROPERTY(TTabSheet, int, ImageIndex, GetImageIndex, SetImageIndex);
  bool Highlighted = false;

  // Run when the sheet becomes / stops being the active page.
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 protected:
  friend class TPageControl;
  void SetText(String v) override;
  void SetVisible(bool v) override;

 private:
  TPageControl* page_control_ = nullptr;
  bool tab_visible_ = true;
  int image_index_ = -1;
};

class TPageControl : public TCustomTabControl {
  TTabSheet* GetPage(int i) const;
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* GetActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int v);
  int GetTabIndex() const { return CurrentTab(); }

 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  VCL_INDEXED_READONLY(TPageControl, TTabSheet*, int, Pages, GetPage);
  VCL_READONLY(TPageControl, int, PageCount, GetPageCount);
  // Set by code: the page is shown (OnHide / OnShow of the sheets) without OnChanging/OnChange.
  // The first page that joins becomes active when none is.
  VCL_PROPERTY(TPageControl, TTabSheet*, ActivePage, GetActivePage, SetActivePage);
  VCL_PROPERTY(TPageControl, int, ActivePageIndex, GetActivePageIndex, SetActivePageIndex);
  // The active page's tab among the shown tabs, -1 when it has none.
  VCL_READONLY(TPageControl, int, TabIndex, GetTabIndex);

  // The next (or previous) page after CurPage, wrapping around; with CheckTabVisible only pages
  // with a tab. nullptr when there is none.
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
  // Moves to the next page as Ctrl+Tab does (OnChanging, then OnChange).
  void SelectNextPage(bool GoForward, bool CheckTabVisible = true);
  // The sheet of a tab index, or nullptr.
  TTabSheet* PageOfTab(int TabIndex) const;

 protected:
  friend class TTabSheet;
  int TabCount() const override;
  String TabCaption(int Index) const override;
  int TabImageIndex(int Index) const override;
  int CurrentTab() const override;
  void SelectTab(int Index) override;
  void AlignControls() override;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void MovePage(TTabSheet* page, int index);
  void PlaceSheet(TTabSheet* page);

 private:
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

// A tab strip without pages: the tabs are strings, the program shows the content itself.
class TTabControl : public TCustomTabControl {
  int GetTabIndex() const { return tab_index_; }
  void SetTabIndex(int v);

 public:
  explicit TTabControl(TComponent* AOwner);
  ~TTabControl() override;

  // Adding the first tab selects it; removing tabs keeps the selection in range.
  TStrings* const Tabs;
  // Set by code without OnChanging/OnChange; -1 = no tab selected.
  VCL_PROPERTY(TTabControl, int, TabIndex, GetTabIndex, SetTabIndex);

 protected:
  friend class TTabStrings;
  int TabCount() const override;
  String TabCaption(int Index) const override;
  int CurrentTab() const override { return tab_index_; }
  void SelectTab(int Index) override;
  void TabsChanged();

 private:
  int tab_index_ = -1;
  int last_count_ = 0;
};

// ---------------------------------------------------------------------------------------------
enum TStatusPanelStyle { psText, psOwnerDraw };
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusBar;
class TStatusPanels;

class TStatusPanel : public TObject {
  String GetText() const { return text_; }
  void SetText(String v);
  int GetWidth() const { return width_; }
  void SetWidth(int v);
  int GetIndex() const;

 public:
  explicit TStatusPanel(TStatusPanels* collection) : collection_(collection) {}
  TStatusPanel(const TStatusPanel&) = delete;
  TStatusPanel& operator=(const TStatusPanel&) = delete;

  // Kept byte for byte (programs read panel texts back as state).
  VCL_PROPERTY(TStatusPanel, String, Text, GetText, SetText);
  VCL_PROPERTY(TStatusPanel, int, Width, GetWidth, SetWidth);
  VCL_VISUAL_FIELD(TStatusPanel, TStatusPanelStyle, Style, style_);
  VCL_VISUAL_FIELD(TStatusPanel, TAlignment, Alignment, alignment_);
  VCL_VISUAL_FIELD(TStatusPanel, TStatusPanelBevel, Bevel, bevel_);
  VCL_READONLY(TStatusPanel, int, Index, GetIndex);
  TStatusPanels* Collection() const { return collection_; }

 private:
  void Changed();
  TStatusPanels* collection_;
  String text_;
  int width_ = 50;
  TStatusPanelStyle style_ = psText;
  TAlignment alignment_ = taLeftJustify;
  TStatusPanelBevel bevel_ = pbLowered;
};

class TStatusPanels : public TObject {
  TStatusPanel* GetItem(int i) const;
  int GetCount() const { return static_cast<int>(items_.size()); }

 public:
  explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
  ~TStatusPanels() override;
  TStatusPanels(const TStatusPanels&) = delete;
  TStatusPanels& operator=(const TStatusPanels&) = delete;

  TStatusPanel* Add();
  TStatusPanel* Insert(int Index);
  void Delete(int Index);
  void Clear();
  void BeginUpdate() { ++update_; }
  void EndUpdate();
  VCL_INDEXED_READONLY(TStatusPanels, TStatusPanel*, int, Items, GetItem);
  TStatusPanel* operator[](int i) const { return GetItem(i); }
  VCL_READONLY(TStatusPanels, int, Count, GetCount);
  TStatusBar* StatusBar() const { return bar_; }

 private:
  friend class TStatusPanel;
  void Changed();
  TStatusBar* bar_;
  std::vector<TStatusPanel*> items_;
  int update_ = 0;
};

using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

// Panels from left to right, each as wide as its Width; the last one reaches the right edge.
class TStatusBar : public TCustomControl {
 public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;

  TStatusPanels* const Panels;
  // One text over the whole bar instead of the panels.
  VCL_VISUAL_FIELD(TStatusBar, bool, SimplePanel, simple_panel_);
  VCL_VISUAL_FIELD(TStatusBar, String, SimpleText, simple_text_);
  VCL_VISUAL_FIELD(TStatusBar, bool, SizeGrip, size_grip_);
  VCL_VISUAL_FIELD(TStatusBar, int, BorderWidth, border_width_);
  bool AutoHint = false;
  // Paints each psOwnerDraw panel on Canvas within the panel's rectangle.
  TDrawPanelEvent OnDrawPanel;

  // Rectangle a panel is drawn in (client coordinates): from 1 px right of BorderWidth plus the
  // widths before it to 1 px left of its end, rows BorderWidth + 3 .. Height - BorderWidth - 1;
  // empty for an unknown index.
  TRect PanelRect(int Index) const;
  // The panel at X (client coordinates), or -1 (also while SimplePanel is on).
  int IndexOfPanelAt(int X) const;
  // The panel under the mouse pointer (where the last click happened), or nullptr; for OnClick
  // and OnDblClick handlers.
  TStatusPanel* PanelUnderPointer() const;

  void Paint() override;

 protected:
  friend class TStatusPanels;
  virtual void DrawPanel(TStatusPanel* Panel, const TRect& Rect);

 private:
  bool simple_panel_ = false;
  String simple_text_;
  bool size_grip_ = true;
  int border_width_ = 0;
};

// ---------------------------------------------------------------------------------------------
enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

enum TCustomDrawStage { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };
enum TTBCustomDrawFlag { tbNoEdges, tbHiliteHotTrack, tbNoOffset, tbNoMark, tbNoEtchedEffect };
using TTBCustomDrawFlags = vcl::EnumSet<TTBCustomDrawFlag>;

class TToolBar;
class TToolButton;

using TTBCustomDrawEvent = std::function<void(TToolBar* Sender, const TRect& ARect, bool& DefaultDraw)>;
using TTBAdvancedCustomDrawEvent =
    std::function<void(TToolBar* Sender, const TRect& ARect, TCustomDrawStage Stage, bool& DefaultDraw)>;
using TTBCustomDrawBtnEvent =
    std::function<void(TToolBar* Sender, TToolButton* Button, TCustomDrawState State, bool& DefaultDraw)>;
using TTBAdvancedCustomDrawBtnEvent =
    std::function<void(TToolBar* Sender, TToolButton* Button, TCustomDrawState State, TCustomDrawStage Stage,
                       TTBCustomDrawFlags& Flags, bool& DefaultDraw)>;

// A button of a tool bar (its Parent). The tool bar places it; separators and dividers keep
// their own Width, the others are ButtonWidth wide (a drop-down button plus its arrow).
class TToolButton : public TGraphicControl {
  TToolButtonStyle GetStyle() const { return style_; }
  void SetStyle(TToolButtonStyle v);
  bool GetDown() const { return down_; }
  void SetDown(bool v);
  int GetImageIndex() const { return image_index_; }
  void SetImageIndex(int v);
  TMenuItem* GetMenuItem() const { return menu_item_; }
  void SetMenuItem(TMenuItem* v);
  int GetIndex() const;

 public:
  explicit TToolButton(TComponent* AOwner);

  VCL_PROPERTY(TToolButton, TToolButtonStyle, Style, GetStyle, SetStyle);
  // Pressed state of a check button. Setting it on a Grouped button releases the others of its
  // group (the neighbouring Grouped check buttons).
  VCL_PROPERTY(TToolButton, bool, Down, GetDown, SetDown);
  VCL_PROPERTY(TToolButton, int, ImageIndex, GetImageIndex, SetImageIndex);
  bool Grouped = false;
  // A grouped button may be released by a click when AllowAllUp is on.
  bool AllowAllUp = false;
  VCL_VISUAL_FIELD(TToolButton, bool, Marked, marked_);
  VCL_VISUAL_FIELD(TToolButton, bool, Indeterminate, indeterminate_);
  // Takes the item's caption, hint, picture, enabled and visible state; a click without an
  // OnClick handler runs the item.
  VCL_PROPERTY(TToolButton, TMenuItem*, MenuItem, GetMenuItem, SetMenuItem);
  // Shown below the button when the arrow of a tbsDropDown button is clicked.
  TPopupMenu* DropdownMenu = nullptr;
  // Position among the tool bar's buttons, -1 without a tool bar.
  VCL_READONLY(TToolButton, int, Index, GetIndex);

  TToolBar* ToolBar() const;
  // OnClick, or the menu item's click when there is no OnClick.
  void Click() override;
  // A user's click: a check button toggles Down first; on a drop-down button's arrow the drop-down
  // menu opens instead; separators do nothing.
  void UserClick() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // The tool bar paints its buttons.
  void Paint() override {}
  // Width of the arrow part of a drop-down button.
  static constexpr int DropDownArrowWidth = 14;

 protected:
  void SetText(String v) override;
  void SetVisible(bool v) override;
  void SetEnabled(bool v) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void Relayout();
  TToolButtonStyle style_ = tbsButton;
  bool down_ = false;
  int image_index_ = -1;
  bool marked_ = false;
  bool indeterminate_ = false;
  TMenuItem* menu_item_ = nullptr;
  int last_down_x_ = -1;
};

// Buttons from left to right in the order they were placed on the bar, in one row.
class TToolBar : public TCustomControl {
  friend class TToolButton;
  TToolButton* GetButton(int i) const;
  int GetButtonCount() const;
  int GetButtonWidth() const { return button_width_; }
  void SetButtonWidth(int v);
  int GetButtonHeight() const { return button_height_; }
  void SetButtonHeight(int v);

 public:
  explicit TToolBar(TComponent* AOwner);

  VCL_INDEXED_READONLY(TToolBar, TToolButton*, int, Buttons, GetButton);
  VCL_READONLY(TToolBar, int, ButtonCount, GetButtonCount);
  VCL_PROPERTY(TToolBar, int, ButtonWidth, GetButtonWidth, SetButtonWidth);
  VCL_PROPERTY(TToolBar, int, ButtonHeight, GetButtonHeight, SetButtonHeight);
  VCL_VISUAL_FIELD(TToolBar, TImageList*, Images, images_);
  VCL_VISUAL_FIELD(TToolBar, TImageList*, HotImages, hot_images_);
  VCL_VISUAL_FIELD(TToolBar, TImageList*, DisabledImages, disabled_images_);
  VCL_VISUAL_FIELD(TToolBar, bool, ShowCaptions, show_captions_);
  VCL_VISUAL_FIELD(TToolBar, bool, Flat, flat_);
  VCL_VISUAL_FIELD(TToolBar, bool, List, list_);
  bool Wrapable = false;
  int Indent = 0;

  TTBCustomDrawEvent OnCustomDraw;
  TTBAdvancedCustomDrawEvent OnAdvancedCustomDraw;
  TTBCustomDrawBtnEvent OnCustomDrawButton;
  TTBAdvancedCustomDrawBtnEvent OnAdvancedCustomDrawButton;

  // Places the buttons (done whenever the bar or a button changes; callable after adding
  // buttons so that their Left is current).
  void ArrangeButtons();
  // The state a button is painted in.
  TCustomDrawState ButtonState(TToolButton* Button) const;

  void Paint() override;

 protected:
  void AlignControls() override;
  // Default look of a button.
  virtual void DrawButton(TToolButton* Button, const TRect& Rect, TCustomDrawState State);

 private:
  std::vector<TToolButton*> ButtonList() const;
  int button_width_ = 23;
  int button_height_ = 22;
  TImageList* images_ = nullptr;
  TImageList* hot_images_ = nullptr;
  TImageList* disabled_images_ = nullptr;
  bool show_captions_ = false;
  bool flat_ = false;
  bool list_ = false;
};

// ---------------------------------------------------------------------------------------------
enum TEdgeBorder { ebLeft, ebTop, ebRight, ebBottom };
using TEdgeBorders = vcl::EnumSet<TEdgeBorder>;

class TCoolBar;

// A band holds one control; bands with Break start a new row.
class TCoolBand : public TObject {
 public:
  explicit TCoolBand(TCoolBar* bar) : bar_(bar) {}
  TCoolBand(const TCoolBand&) = delete;
  TCoolBand& operator=(const TCoolBand&) = delete;
  VCL_VISUAL_FIELD(TCoolBand, TWinControl*, Control, control_);
  VCL_VISUAL_FIELD(TCoolBand, int, MinHeight, min_height_);
  VCL_VISUAL_FIELD(TCoolBand, int, Width, width_);
  VCL_VISUAL_FIELD(TCoolBand, bool, Break, break_);
  VCL_VISUAL_FIELD(TCoolBand, bool, Visible, visible_);
  VCL_VISUAL_FIELD(TCoolBand, String, Text, text_);

 private:
  void Changed();
  TCoolBar* bar_;
  TWinControl* control_ = nullptr;
  int min_height_ = 25;
  int width_ = 0;
  bool break_ = true;
  bool visible_ = true;
  String text_;
};

class TCoolBands : public TObject {
  TCoolBand* GetItem(int i) const;
  int GetCount() const { return static_cast<int>(items_.size()); }

 public:
  explicit TCoolBands(TCoolBar* bar) : bar_(bar) {}
  ~TCoolBands() override;
  TCoolBands(const TCoolBands&) = delete;
  TCoolBands& operator=(const TCoolBands&) = delete;
  TCoolBand* Add();
  void Clear();
  VCL_INDEXED_READONLY(TCoolBands, TCoolBand*, int, Items, GetItem);
  TCoolBand* operator[](int i) const { return GetItem(i); }
  VCL_READONLY(TCoolBands, int, Count, GetCount);

 private:
  TCoolBar* bar_;
  std::vector<TCoolBand*> items_;
};

// Rows of bands; each band's control fills its band beside the band's grip (no grip with
// FixedOrder and FixedSize). With AutoSize the bar is as high as its rows.
class TCoolBar : public TWinControl {
 public:
  explicit TCoolBar(TComponent* AOwner);
  ~TCoolBar() override;
  TCoolBands* const Bands;
  VCL_VISUAL_FIELD(TCoolBar, TEdgeBorders, EdgeBorders, edge_borders_);
  VCL_VISUAL_FIELD(TCoolBar, bool, AutoSize, auto_size_);
  VCL_VISUAL_FIELD(TCoolBar, bool, FixedSize, fixed_size_);
  VCL_VISUAL_FIELD(TCoolBar, bool, FixedOrder, fixed_order_);
  VCL_VISUAL_FIELD(TCoolBar, bool, ShowText, show_text_);
  // Rectangle of a band (client coordinates).
  TRect BandRect(int Index) const;
  static constexpr int GripWidth = 10;

 protected:
  friend class TCoolBand;
  friend class TCoolBands;
  void AlignControls() override;
  void BandsChanged();

 private:
  std::vector<TRect> LayoutBands() const;
  TEdgeBorders edge_borders_{ebTop};
  bool auto_size_ = false;
  bool fixed_size_ = false;
  bool fixed_order_ = false;
  bool show_text_ = true;
};

// ---------------------------------------------------------------------------------------------
enum TProgressBarOrientation { pbHorizontal, pbVertical };

// Position stays within Min..Max. A Max below Min is refused (EInvalidOperation).
class TProgressBar : public TWinControl {
  int GetMin() const { return min_; }
  void SetMin(int v);
  int GetMax() const { return max_; }
  void SetMax(int v);
  int GetPosition() const { return position_; }
  void SetPosition(int v);

 public:
  explicit TProgressBar(TComponent* AOwner);

  VCL_PROPERTY(TProgressBar, int, Min, GetMin, SetMin);
  VCL_PROPERTY(TProgressBar, int, Max, GetMax, SetMax);
  VCL_PROPERTY(TProgressBar, int, Position, GetPosition, SetPosition);
  int Step = 10;
  VCL_VISUAL_FIELD(TProgressBar, bool, Smooth, smooth_);
  VCL_VISUAL_FIELD(TProgressBar, TProgressBarOrientation, Orientation, orientation_);

  // Position += Step; past Max it starts again from Min (as the progress control does).
  void StepIt();
  // Position += Delta, kept within Min..Max.
  void StepBy(int Delta);
  // Sets Min, Max and the position at once.
  void SetParams(int APosition, int AMin, int AMax);

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool smooth_ = false;
  TProgressBarOrientation orientation_ = pbHorizontal;
};

// ---------------------------------------------------------------------------------------------
enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickStyle { tsNone, tsAuto, tsManual };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };

// Position stays within Min..Max; every change of it - by code too - runs OnChange. The user moves
// it with the arrow keys (LineSize), Page Up/Down (PageSize), Home/End and by dragging (a click or
// a drag with the left button puts the thumb under the pointer).
class TTrackBar : public TWinControl {
  int GetMin() const { return min_; }
  void SetMin(int v);
  int GetMax() const { return max_; }
  void SetMax(int v);
  int GetPosition() const { return position_; }
  void SetPosition(int v);

 public:
  explicit TTrackBar(TComponent* AOwner);

  VCL_PROPERTY(TTrackBar, int, Min, GetMin, SetMin);
  VCL_PROPERTY(TTrackBar, int, Max, GetMax, SetMax);
  VCL_PROPERTY(TTrackBar, int, Position, GetPosition, SetPosition);
  VCL_VISUAL_FIELD(TTrackBar, int, Frequency, frequency_);
  int LineSize = 1;
  int PageSize = 2;
  VCL_VISUAL_FIELD(TTrackBar, TTrackBarOrientation, Orientation, orientation_);
  VCL_VISUAL_FIELD(TTrackBar, TTickStyle, TickStyle, tick_style_);
  VCL_VISUAL_FIELD(TTrackBar, TTickMark, TickMarks, tick_marks_);
  VCL_VISUAL_FIELD(TTrackBar, int, SelStart, sel_start_);
  VCL_VISUAL_FIELD(TTrackBar, int, SelEnd, sel_end_);
  VCL_VISUAL_FIELD(TTrackBar, int, ThumbLength, thumb_length_);
  VCL_VISUAL_FIELD(TTrackBar, bool, SliderVisible, slider_visible_);
  TNotifyEvent OnChange;

  // The position a point of the channel stands for (client coordinates).
  int PositionAt(int X, int Y) const;

  void DefaultKeyDown(WORD Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 protected:
  virtual void Change();

 private:
  void SetRange(int mn, int mx);
  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  int frequency_ = 1;
  TTrackBarOrientation orientation_ = trHorizontal;
  TTickStyle tick_style_ = tsAuto;
  TTickMark tick_marks_ = tmBottomRight;
  int sel_start_ = 0;
  int sel_end_ = 0;
  int thumb_length_ = 20;
  bool slider_visible_ = true;
  bool dragging_ = false;
};

// ---------------------------------------------------------------------------------------------
enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// Position stays within Min..Max; a change of it - by code too - runs OnChange. A user's scroll
// step runs OnScroll first (which may change the new position), then sets Position; each user
// action ends with scEndScroll. Keys: arrows (SmallChange), Page Up/Down (LargeChange),
// Home/End; mouse: the arrow buttons, the page areas beside the thumb, dragging the thumb.
class TScrollBar : public TWinControl {
  TScrollBarKind GetKind() const { return kind_; }
  void SetKind(TScrollBarKind v);
  int GetMin() const { return min_; }
  void SetMin(int v) { SetParams(position_, v, max_); }
  int GetMax() const { return max_; }
  void SetMax(int v) { SetParams(position_, min_, v); }
  int GetPosition() const { return position_; }
  void SetPosition(int v) { SetParams(v, min_, max_); }
  int GetPageSize() const { return page_size_; }
  void SetPageSize(int v);

 public:
  explicit TScrollBar(TComponent* AOwner);

  VCL_PROPERTY(TScrollBar, TScrollBarKind, Kind, GetKind, SetKind);
  VCL_PROPERTY(TScrollBar, int, Min, GetMin, SetMin);
  VCL_PROPERTY(TScrollBar, int, Max, GetMax, SetMax);
  VCL_PROPERTY(TScrollBar, int, Position, GetPosition, SetPosition);
  // Size of the thumb in units of the range (0 = a square thumb).
  VCL_PROPERTY(TScrollBar, int, PageSize, GetPageSize, SetPageSize);
  int SmallChange = 1;
  int LargeChange = 1;
  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

  // Sets the range and position together; a range with Max below Min (or below PageSize) is
  // refused (EInvalidOperation).
  void SetParams(int APosition, int AMin, int AMax);
  // One scroll step as the user causes it: the new position for the code, OnScroll, Position.
  // TrackPos is the thumb's position for scTrack and scPosition.
  void Scroll(TScrollCode ScrollCode, int TrackPos = 0);

  // Geometry (client coordinates, along the bar): arrow button length and the thumb.
  int ArrowSize() const;
  TRect ThumbRect() const;

  void DefaultKeyDown(WORD Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 protected:
  virtual void Change();

 private:
  int Along(int X, int Y) const;
  int PositionAtThumbOffset(int offset) const;
  TScrollBarKind kind_ = sbHorizontal;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int page_size_ = 0;
  bool dragging_ = false;
  int drag_offset_ = 0;
  int drag_pos_ = 0;
};

// ---------------------------------------------------------------------------------------------
enum TUDBtnType { btNext, btPrev };
enum TUDAlignButton { udLeft, udRight };
enum TUDOrientation { udHorizontal, udVertical };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// Up-down buttons, usually beside an edit (Associate) whose text follows Position ("1.234" with
// Thousands). Position set by code is kept within Min..Max and asks OnChanging (which may refuse);
// it runs no OnClick. A user's click on a button: a number typed into the associate is taken over
// first, OnChanging may refuse, Position moves by Increment (wrapping around with Wrap, else kept
// within Min..Max), then OnClick runs (also when the position could not move).
class TUpDown : public TWinControl {
  TWinControl* GetAssociate() const { return associate_; }
  void SetAssociate(TWinControl* v);
  int GetMin() const { return min_; }
  void SetMin(int v);
  int GetMax() const { return max_; }
  void SetMax(int v);
  int GetPosition() const { return position_; }
  void SetPosition(int v);
  bool GetThousands() const { return thousands_; }
  void SetThousands(bool v);

 public:
  explicit TUpDown(TComponent* AOwner);

  // Setting it places the buttons at the associate's right edge (the associate gets narrower by
  // their width) and writes Position into its text.
  VCL_PROPERTY(TUpDown, TWinControl*, Associate, GetAssociate, SetAssociate);
  VCL_PROPERTY(TUpDown, int, Min, GetMin, SetMin);
  VCL_PROPERTY(TUpDown, int, Max, GetMax, SetMax);
  VCL_PROPERTY(TUpDown, int, Position, GetPosition, SetPosition);
  VCL_PROPERTY(TUpDown, bool, Thousands, GetThousands, SetThousands);
  int Increment = 1;
  bool Wrap = false;
  bool ArrowKeys = true;
  VCL_VISUAL_FIELD(TUpDown, TUDAlignButton, AlignButton, align_button_);
  VCL_VISUAL_FIELD(TUpDown, TUDOrientation, Orientation, orientation_);
  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;

  // A user's click on one of the buttons.
  void ClickButton(TUDBtnType Button);
  // Which button a point is on (vertical: the upper half is btNext; horizontal: the right half).
  TUDBtnType ButtonAt(int X, int Y) const;

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void UserClick() override;
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual bool CanChange();

 private:
  void UpdateAssociate();
  String FormatPosition() const;
  TWinControl* associate_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool thousands_ = true;
  TUDAlignButton align_button_ = udRight;
  TUDOrientation orientation_ = udVertical;
  int last_down_x_ = -1;
  int last_down_y_ = -1;
};

// ---------------------------------------------------------------------------------------------
class ECommonCalendarError : public Exception {
  using Exception::Exception;
};

// A month sheet: a title row (month and year), a row of weekday names (Monday first) and six
// week rows. Date holds a day (no time); MinDate/MaxDate (0 = none) bound it. A user's click on a
// day selects it and runs OnClick; a click on the title runs OnClick alone (handlers tell them
// apart by the pointer's height).
class TMonthCalendar : public TWinControl {
  TDateTime GetDate() const { return date_; }
  void SetDate(TDateTime v);
  TDateTime GetMinDate() const { return min_date_; }
  void SetMinDate(TDateTime v);
  TDateTime GetMaxDate() const { return max_date_; }
  void SetMaxDate(TDateTime v);

 public:
  explicit TMonthCalendar(TComponent* AOwner);

  VCL_PROPERTY(TMonthCalendar, TDateTime, Date, GetDate, SetDate);
  VCL_PROPERTY(TMonthCalendar, TDateTime, MinDate, GetMinDate, SetMinDate);
  VCL_PROPERTY(TMonthCalendar, TDateTime, MaxDate, GetMaxDate, SetMaxDate);
  VCL_VISUAL_FIELD(TMonthCalendar, bool, WeekNumbers, week_numbers_);

  static constexpr int TitleHeight = 24;
  static constexpr int DayNamesHeight = 16;
  static constexpr int WeekRowHeight = 16;

  // The first day shown (the Monday on or before the first of the shown month).
  TDateTime FirstShownDay() const;
  // The day under a point, or 0 for the title, the weekday names or outside.
  TDateTime DateAt(int X, int Y) const;
  // The cell of a shown day; empty when the day is not on the sheet.
  TRect DayRect(TDateTime Day) const;
  // A user's click on a day: the pointer goes to its cell, the day is selected (a day outside
  // MinDate..MaxDate is not), then OnClick. Screen backends report the calendar's date clicks here.
  void DateClicked(TDateTime Day);

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void UserClick() override;

 private:
  TDateTime Clamp(TDateTime d) const;
  TDateTime date_ = 0;
  TDateTime min_date_ = 0;
  TDateTime max_date_ = 0;
  bool week_numbers_ = false;
  int last_down_x_ = -1;
  int last_down_y_ = -1;
};

#undef VCL_VISUAL_FIELD
#undef VCL_LAYOUT_FIELD
