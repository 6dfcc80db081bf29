#pragma once
// TListView with TListColumns and TListItems.
//
// Items, sub-items and columns live in the control. Every selection change (from code or by the
// user) runs OnSelectItem, as the list view reports each item whose state changed: first the
// item that loses the selection, then the one that gets it. With HotTrack the item under the
// resting pointer is selected once HoverTime ms have passed on the backend's clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/graphics/imagelist.h"

class TListItems;
class TListColumns;
class TCustomListView;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum THotTrackStyle { htHandPoint, htUnderlineCold, htUnderlineHot };
using THotTrackStyles = vcl::EnumSet<THotTrackStyle>;
enum TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };

class TListColumn : public TObject {
 private:
  String GetCaption() const { return caption_; }
  void SetCaption(String v);
  int GetWidth() const { return width_; }
  void SetWidth(int v);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  int GetIndex() const;

 public:
  explicit TListColumn(TListColumns* AOwner) : owner_(AOwner) {}
  VCL_PROPERTY(TListColumn, String, Caption, GetCaption, SetCaption);
  VCL_PROPERTY(TListColumn, int, Width, GetWidth, SetWidth);
  VCL_PROPERTY(TListColumn, TAlignment, Alignment, GetAlignment, SetAlignment);
  VCL_READONLY(TListColumn, int, Index, GetIndex);
  int Tag = 0;

 private:
  friend class TCustomListView;
  TListColumns* owner_;
  String caption_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
};

class TListColumns : public TObject {
 private:
  int GetCount() const { return static_cast<int>(columns_.size()); }
  TListColumn* GetItem(int i) const;

 public:
  explicit TListColumns(TCustomListView* AOwner) : owner_(AOwner) {}
  ~TListColumns() override;
  TListColumn* Add();
  void Delete(int Index);
  void Clear();
  VCL_READONLY(TListColumns, int, Count, GetCount);
  VCL_INDEXED_READONLY(TListColumns, TListColumn*, int, Items, GetItem);
  TListColumn* operator[](int i) const { return GetItem(i); }

 private:
  friend class TListColumn;
  friend class TCustomListView;
  TCustomListView* owner_;
  std::vector<TListColumn*> columns_;
};

class TListItem : public TObject {
 private:
  String GetCaption() const { return caption_; }
  void SetCaption(String v);
  int GetImageIndex() const { return image_index_; }
  void SetImageIndex(int v);
  int GetStateIndex() const { return state_index_; }
  void SetStateIndex(int v);
  bool GetSelected() const { return selected_; }
  void SetSelected(bool v);
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);
  bool GetFocused() const;
  void SetFocused(bool v);
  int GetIndex() const;
  TCustomListView* GetListView() const;

 public:
  explicit TListItem(TListItems* AOwner);
  ~TListItem() override;

  VCL_PROPERTY(TListItem, String, Caption, GetCaption, SetCaption);
  // Texts of the columns after the first.
  TStrings* const SubItems;
  VCL_PROPERTY(TListItem, int, ImageIndex, GetImageIndex, SetImageIndex);
  VCL_PROPERTY(TListItem, int, StateIndex, GetStateIndex, SetStateIndex);
  // Free for the program (never read by the list).
  void* Data = nullptr;
  // Setting runs OnSelectItem when the state changes (and unselects the others in a
  // single-selection list).
  VCL_PROPERTY(TListItem, bool, Selected, GetSelected, SetSelected);
  VCL_PROPERTY(TListItem, bool, Checked, GetChecked, SetChecked);
  VCL_PROPERTY(TListItem, bool, Focused, GetFocused, SetFocused);
  VCL_READONLY(TListItem, int, Index, GetIndex);
  VCL_READONLY(TListItem, TCustomListView*, ListView, GetListView);

  void Delete();
  // Scrolls the item into view.
  void MakeVisible(bool PartialOK);
  // Item rectangle in client coordinates (rows scrolled out of a report lie outside the client
  // area).
  TRect DisplayRect(TDisplayCode Code) const;

 private:
  friend class TListItems;
  friend class TCustomListView;
  TListItems* owner_;
  String caption_;
  int image_index_ = -1;
  int state_index_ = -1;
  bool selected_ = false;
  bool checked_ = false;
};

class TListItems : public TObject {
 private:
  int GetCount() const { return static_cast<int>(items_.size()); }
  TListItem* GetItem(int i) const;
  TCustomListView* GetOwner() const { return owner_; }

 public:
  explicit TListItems(TCustomListView* AOwner) : owner_(AOwner) {}
  ~TListItems() override;

  TListItem* Add();
  TListItem* Insert(int Index);
  void Delete(int Index);
  void Clear();
  int IndexOf(const TListItem* Value) const;
  void BeginUpdate();
  void EndUpdate();
  VCL_READONLY(TListItems, int, Count, GetCount);
  VCL_INDEXED_READONLY(TListItems, TListItem*, int, Item, GetItem);
  TListItem* operator[](int i) const { return GetItem(i); }
  VCL_READONLY(TListItems, TCustomListView*, Owner, GetOwner);

 private:
  friend class TListItem;
  friend class TCustomListView;
  TCustomListView* owner_;
  std::vector<TListItem*> items_;
};

using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVColumnClickEvent = std::function<void(TObject* Sender, TListColumn* Column)>;
using TLVCompareEvent =
    std::function<void(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;
using TLVCustomDrawItemEvent =
    std::function<void(TCustomListView* Sender, TListItem* Item, TCustomDrawState State, bool& DefaultDraw)>;
// Compare of CustomSort: < 0 puts Item1 first.
using TLVCompare = std::function<int(TListItem* Item1, TListItem* Item2, intptr_t lParamSort)>;

class TCustomListView : public TCustomControl {
 private:
  TViewStyle GetViewStyle() const { return view_style_; }
  void SetViewStyle(TViewStyle v);
  TListItem* GetSelected() const;
  void SetSelected(TListItem* v);
  int GetItemIndex() const;
  void SetItemIndex(int v);
  TListItem* GetItemFocused() const { return focused_; }
  void SetItemFocused(TListItem* v);
  int GetSelCount() const;
  TListItem* GetTopItem() const;
  bool GetCheckboxes() const { return checkboxes_; }
  void SetCheckboxes(bool v);
  bool GetGridLines() const { return grid_lines_; }
  void SetGridLines(bool v);
  int GetHoverTime() const { return hover_time_; }
  void SetHoverTime(int v) { hover_time_ = v; }

 public:
  explicit TCustomListView(TComponent* AOwner);
  ~TCustomListView() override;

  TListColumns* const Columns;
  TListItems* const Items;
  VCL_PROPERTY(TCustomListView, TViewStyle, ViewStyle, GetViewStyle, SetViewStyle);
  // The first selected item; setting selects only that item (nullptr clears the selection).
  VCL_PROPERTY(TCustomListView, TListItem*, Selected, GetSelected, SetSelected);
  // Index of the first selected item (-1 none); setting selects and focuses only that item.
  VCL_PROPERTY(TCustomListView, int, ItemIndex, GetItemIndex, SetItemIndex);
  VCL_PROPERTY(TCustomListView, TListItem*, ItemFocused, GetItemFocused, SetItemFocused);
  VCL_READONLY(TCustomListView, int, SelCount, GetSelCount);
  // First row shown (report and list views).
  VCL_READONLY(TCustomListView, TListItem*, TopItem, GetTopItem);
  VCL_PROPERTY(TCustomListView, bool, Checkboxes, GetCheckboxes, SetCheckboxes);
  VCL_PROPERTY(TCustomListView, bool, GridLines, GetGridLines, SetGridLines);
  // Milliseconds the pointer rests on an item before HotTrack selects it; -1 = the system time.
  VCL_PROPERTY(TCustomListView, int, HoverTime, GetHoverTime, SetHoverTime);
  bool MultiSelect = false;
  bool RowSelect = false;
  // The item under the resting pointer is selected after HoverTime.
  bool HotTrack = false;
  THotTrackStyles HotTrackStyles;
  bool ShowColumnHeaders = true;
  bool ReadOnly = false;
  bool HideSelection = true;
  TImageList* SmallImages = nullptr;
  TImageList* LargeImages = nullptr;
  TImageList* StateImages = nullptr;

  TLVSelectItemEvent OnSelectItem;
  TLVColumnClickEvent OnColumnClick;
  TLVCompareEvent OnCompare;
  TLVCustomDrawItemEvent OnCustomDrawItem;

  // The system hover time used for HoverTime = -1.
  static constexpr int DefaultHoverTime = 400;
  static constexpr int RowHeight = 17;
  static constexpr int HeaderHeight = 17;
  static constexpr int IconCellWidth = 75;
  static constexpr int IconCellHeight = 70;
  static constexpr int ListCellWidth = 120;
  static constexpr int CheckWidth = 16;

  // The item at a client position, or nullptr. In a report without RowSelect only the first
  // column hits.
  TListItem* GetItemAt(int X, int Y) const;
  // Sorts by caption (OnCompare when set); returns true.
  bool AlphaSort();
  // Sorts with SortProc (OnCompare with lParam as Data when SortProc is empty).
  bool CustomSort(TLVCompare SortProc, intptr_t lParam);
  void Clear() { Items->Clear(); }
  // Rows of a report that fit into the client area below the header.
  int VisibleRowCount() const;

  void Paint() override;
  // A click selects the item under the pointer (nothing hit: the selection is cleared), toggles
  // a check box, or on a column header runs OnColumnClick instead of OnClick.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void UserClick() override;
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;

 protected:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumns;
  friend class TListColumn;
  // Sets one item's state and reports it (OnSelectItem) when it changed.
  void SetItemSelected(TListItem* Item, bool Value);
  // Selects only Item (nullptr: none), reporting every change; Item also gets the focus.
  void SelectOnly(TListItem* Item);
  void ItemRemoved(TListItem* Item);
  void ItemsChanged();
  TRect ItemBounds(int Index) const;
  int ColumnsWidth() const;
  void SortBy(const std::function<int(TListItem*, TListItem*)>& compare);
  void HoverElapsed();

 private:
  TViewStyle view_style_ = vsIcon;
  TListItem* focused_ = nullptr;
  TListItem* hot_ = nullptr;
  int top_ = 0;
  bool checkboxes_ = false;
  bool grid_lines_ = false;
  int hover_time_ = -1;
  int update_count_ = 0;
  bool update_pending_ = false;
  int clicked_column_ = -1;
  std::unique_ptr<TTimer> hover_timer_;
};

class TListView : public TCustomListView {
 public:
  using TCustomListView::TCustomListView;
};
