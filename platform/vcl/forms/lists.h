#pragma once
// List controls: TListBox, TCheckListBox, TFileListBox, TComboBox and TColorBox.
//
// The items live in the control (Items is a TStrings view that reports every change to it), so
// the controls work without a display. Selection changes made by code fire no events; a user's
// click or key (vcl::input) fires what Windows would: OnClick for a new list-box selection,
// OnClickCheck for a check-box click, OnChange/OnSelect for a combo choice.
#include <vector>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/types.h"

using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

namespace vcl {

// One item of a list control with the state Windows keeps per item.
struct ListEntry {
  String Text;
  TObject* Object = nullptr;
  bool Selected = false;  // multi-selection list boxes
  TCheckBoxState State = cbUnchecked;
  bool Enabled = true;
  int Height = -1;      // measured height (variable owner draw), -1 = not measured
  bool Header = false;  // check list boxes: a header line without a check box
};

// What a list control learns about changes of its items.
class ListEntriesHost {
 public:
  virtual ~ListEntriesHost() = default;
  // Add() inserts in AnsiCompareText order while this is true; Insert() never sorts.
  virtual bool EntriesSorted() const = 0;
  virtual void EntryInserted(int Index) = 0;
  virtual void EntryDeleted(int Index) = 0;
  virtual void EntriesCleared() = 0;
  // Any change that alters what the control shows (reported once per BeginUpdate/EndUpdate).
  virtual void EntriesChanged() = 0;
};

}  // namespace vcl

// Items of a list box or combo box.
class TListControlStrings : public TStrings {
 private:
  void Check(int Index) const;
  void Notify();

 public:
  explicit TListControlStrings(vcl::ListEntriesHost* host) : host_(host) {}

  String Get(int Index) const override;
  void Put(int Index, String S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;
  int GetCount() const override { return static_cast<int>(entries_.size()); }
  void Insert(int Index, const String& S) override;
  void Delete(int Index) override;
  void Clear() override;
  int Add(const String& S) override;
  void Exchange(int Index1, int Index2) override;
  void Move(int CurIndex, int NewIndex) override;

  // Sorts the entries in AnsiCompareText order (stable); used when Sorted is switched on.
  void SortEntries();
  std::vector<vcl::ListEntry>& Entries() { return entries_; }
  const std::vector<vcl::ListEntry>& Entries() const { return entries_; }

 protected:
  void SetUpdateState(bool Updating) override;

 private:
  vcl::ListEntriesHost* host_;
  std::vector<vcl::ListEntry> entries_;
  bool updating_ = false;
  bool pending_ = false;
};

// ---------------------------------------------------------------------------------------------
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// Dragging items within a list box: with DragMode dmAutomatic a left press on an item and a move
// of at least DragThreshold pixels start a drag (OnStartDrag); the release asks OnDragOver whether
// the point accepts the drop (no handler: refused), runs OnDragDrop when it does, and ends with
// OnEndDrag (Target = the list when the drop was accepted, else nullptr; X, Y client coordinates).
// A release that ends a drag is no click.
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TStartDragEvent = std::function<void(TObject* Sender)>;
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

class TCustomListBox : public TCustomControl, protected vcl::ListEntriesHost {
 private:
  bool GetSorted() const { return sorted_; }
  void SetSorted(bool v);
  int GetItemIndex() const;
  void SetItemIndex(int v);
  bool GetMultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool v);
  bool GetSelected(int i) const;
  void SetSelected(int i, bool v);
  int GetSelCount() const;
  int GetCount() const;
  int GetTopIndex() const { return top_index_; }
  void SetTopIndex(int v);
  int GetItemHeight() const { return item_height_; }
  void SetItemHeight(int v);
  TListBoxStyle GetStyle() const { return style_; }
  void SetStyle(TListBoxStyle s);
  int GetColumns() const { return columns_; }
  void SetColumns(int v);
  void ResetHeights();

 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TStrings* const Items;
  // Switching on sorts the items; Add keeps the order, Insert puts the item where it is told.
  VCL_PROPERTY(TCustomListBox, bool, Sorted, GetSorted, SetSorted);
  // The selected item (-1 none); with MultiSelect the item holding the focus rectangle (setting
  // selects it too; -1 clears the selection). Setting fires no event and scrolls the item into view.
  VCL_PROPERTY(TCustomListBox, int, ItemIndex, GetItemIndex, SetItemIndex);
  VCL_PROPERTY(TCustomListBox, bool, MultiSelect, GetMultiSelect, SetMultiSelect);
  // With MultiSelect: Shift extends and Ctrl toggles (true), or every click toggles (false).
  bool ExtendedSelect = true;
  VCL_INDEXED(TCustomListBox, bool, int, Selected, GetSelected, SetSelected);
  // Number of selected items with MultiSelect, else -1.
  VCL_READONLY(TCustomListBox, int, SelCount, GetSelCount);
  VCL_READONLY(TCustomListBox, int, Count, GetCount);
  // First item shown at the top.
  VCL_PROPERTY(TCustomListBox, int, TopIndex, GetTopIndex, SetTopIndex);
  VCL_PROPERTY(TCustomListBox, int, ItemHeight, GetItemHeight, SetItemHeight);
  VCL_PROPERTY(TCustomListBox, TListBoxStyle, Style, GetStyle, SetStyle);
  TBorderStyle BorderStyle = bsSingle;
  bool IntegralHeight = false;
  // 0: one column. n > 0 (fixed item heights): the items fill n columns of equal width, top to
  // bottom and then the next column; TopIndex is the first item of the first column shown.
  VCL_PROPERTY(TCustomListBox, int, Columns, GetColumns, SetColumns);

  TDragMode DragMode = dmManual;
  static constexpr int DragThreshold = 5;
  TStartDragEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  // True while a drag started in this list runs.
  bool Dragging() const { return dragging_; }

  // Called for each item painted when Style is an owner-draw style. The canvas is prepared:
  // font of the control, brush clHighlight / font clHighlightText for a selected item.
  TDrawItemEvent OnDrawItem;
  // lbOwnerDrawVariable: asked once per item for its height (starting at ItemHeight).
  TMeasureItemEvent OnMeasureItem;

  // The item under Pos (client coordinates). Below the last item: Count when Existing is false,
  // else -1; outside the client area -1.
  int ItemAtPos(const TPoint& Pos, bool Existing) const;
  // Rectangle of an item in client coordinates (also for items scrolled out of view); Count
  // gives the rectangle just below the last item; other indexes an empty rectangle.
  TRect ItemRect(int Index) const;
  // The scroll bars the list shows, as Windows shows them: a vertical one when the items do not
  // fit the list's height, a horizontal one when a list of several columns holds more columns of
  // items than Columns shows. Each takes ScrollBarSize pixels off the client area.
  void ScrollBarsShown(bool& Horz, bool& Vert) const;
  static constexpr int ScrollBarSize = 17;
  // The largest TopIndex (the last page full); with columns a multiple of RowsPerColumn.
  int MaxTopIndex() const;
  // Items per column of a list with Columns (fixed heights), at least 1.
  int RowsPerColumn() const;
  // Lines a wheel notch scrolls in a list of one column; a list of columns scrolls one column.
  static constexpr int WheelLines = 3;
  void Clear();
  void ClearSelection();
  void SelectAll();
  void DeleteSelected();

  // Paint pass: the background, then every visible item (OnDrawItem for owner-draw styles).
  void Paint() override;

  // User input (vcl::input): a click selects, OnClick follows for a click on an item.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void UserClick() override;
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;
  // OnMouseWheel and its kin first; unless a handler took it, the list scrolls (the selection
  // stays). The wheel is always taken, also at either end.
  bool MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

 protected:
  void GetClientInsets(int& l, int& t, int& r, int& b) const override;
  // Paints one item after the canvas is prepared; OnDrawItem or the text.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  virtual TOwnerDrawState ItemState(int Index) const;
  // A click at X on item Index before the selection changes; true = consumed (no selection).
  virtual bool ItemClicked(int /*Index*/, int /*X*/) { return false; }
  // Selects Index as the user does, then OnClick.
  void UserSelect(int Index, TShiftState Shift);
  int ItemHeightOf(int Index) const;
  void MakeVisible(int Index);
  TListControlStrings* Strings() const { return items_; }
  int Caret() const { return item_index_; }

  bool EntriesSorted() const override { return sorted_; }
  void EntryInserted(int Index) override;
  void EntryDeleted(int Index) override;
  void EntriesCleared() override;
  void EntriesChanged() override;

 private:
  TListControlStrings* items_;
  bool sorted_ = false;
  bool multi_select_ = false;
  int item_index_ = -1;  // selection (single) or focus (multi)
  int anchor_ = -1;      // start of a Shift range
  int top_index_ = 0;
  int item_height_ = 13;
  TListBoxStyle style_ = lbStandard;
  int clicked_ = -1;  // item hit by the last mouse-down, for the click that follows
  int columns_ = 0;
  bool drag_pending_ = false;  // left press on an item in dmAutomatic, not yet moved far enough
  bool dragging_ = false;
  TPoint drag_from_;
  int wheel_rest_ = 0;  // wheel turns below one notch, kept for the next event
};

class TListBox : public TCustomListBox {
 public:
  using TCustomListBox::TCustomListBox;
};

// ---------------------------------------------------------------------------------------------
// A list box with a check box in front of every item. The check box area (CheckWidth pixels) is
// painted before OnDrawItem runs, so an owner-draw handler may paint over it.
class TCheckListBox : public TCustomListBox {
 private:
  bool GetChecked(int i) const { return GetState(i) == cbChecked; }
  void SetChecked(int i, bool v) { SetState(i, v ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState(int i) const;
  void SetState(int i, TCheckBoxState s);
  bool GetItemEnabled(int i) const;
  void SetItemEnabled(int i, bool v);
  bool GetHeader(int i) const;
  void SetHeader(int i, bool v);

 public:
  explicit TCheckListBox(TComponent* AOwner);

  VCL_INDEXED(TCheckListBox, bool, int, Checked, GetChecked, SetChecked);
  VCL_INDEXED(TCheckListBox, TCheckBoxState, int, State, GetState, SetState);
  // A disabled item is painted grey and cannot be toggled by the user.
  VCL_INDEXED(TCheckListBox, bool, int, ItemEnabled, GetItemEnabled, SetItemEnabled);
  // A header item has no check box, cannot be selected or toggled and is painted in
  // HeaderColor on HeaderBackgroundColor before OnDrawItem runs.
  VCL_INDEXED(TCheckListBox, bool, int, Header, GetHeader, SetHeader);
  TColor HeaderColor = clInfoText;
  TColor HeaderBackgroundColor = clInfoBk;
  // A user's click cycles unchecked -> grayed -> checked -> unchecked when true.
  bool AllowGrayed = false;
  bool Flat = true;
  // Runs only when the user toggles a check box (click on its area or the space key).
  TNotifyEvent OnClickCheck;

  // Width of the check box area at the left of every item.
  static constexpr int CheckWidth = 15;

  // What the user's toggle of item Index does (state cycle, then OnClickCheck).
  void ToggleClickCheck(int Index);
  void DefaultKeyPress(char Key) override;

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
  bool ItemClicked(int Index, int X) override;
};

// ---------------------------------------------------------------------------------------------
// The files of a folder that match Mask ("*.dat;*.txt", Windows wildcards, case-insensitive),
// sorted by name; folders and hidden files are left out. Names are CP1252 as the programs store
// them.
// What a file list shows: ftNormal the files, ftDirectory the folders as "[name]" (after "[.]" and
// "[..]", as the VCL lists them).
enum TFileAttr { ftReadOnly, ftHidden, ftSystem, ftVolumeID, ftDirectory, ftArchive, ftNormal };
using TFileType = vcl::EnumSet<TFileAttr>;

class TFileListBox : public TCustomListBox {
 private:
  String GetDirectory() const { return directory_; }
  void SetDirectory(String v);
  String GetMask() const { return mask_; }
  void SetMask(String v);
  String GetFileName() const;
  void SetFileName(String v);

 public:
  explicit TFileListBox(TComponent* AOwner);

  // Setting it (or Mask) reads the folder again.
  VCL_PROPERTY(TFileListBox, String, Directory, GetDirectory, SetDirectory);
  VCL_PROPERTY(TFileListBox, String, Mask, GetMask, SetMask);
  // Full name of the selected file ("" when none); setting selects the file (and changes the
  // folder when the name has one).
  VCL_PROPERTY(TFileListBox, String, FileName, GetFileName, SetFileName);
  TNotifyEvent OnChange;
  // Read at the next Update (or folder or mask change).
  TFileType FileType = TFileType() << ftNormal;

  // Reads the folder again (Update in the VCL).
  void Update();
  void ReadFileNames();

 private:
  String directory_;
  String mask_ = "*.*";
};

// ---------------------------------------------------------------------------------------------
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// The combo box behaviour shared by TComboBox and TColorBox.
class TCustomComboBox : public TCustomControl, protected vcl::ListEntriesHost {
 private:
  int GetItemIndex() const { return item_index_; }
  void SetItemIndex(int v);
  bool GetSorted() const { return sorted_; }
  void SetSorted(bool v);
  int GetItemHeight() const { return item_height_; }
  void SetItemHeight(int v);
  bool GetDroppedDown() const { return dropped_down_; }
  void SetDroppedDown(bool v);
  TEditCharCase GetCharCase() const { return char_case_; }
  void SetCharCase(TEditCharCase c);
  int GetSelStart() const { return sel_start_; }
  void SetSelStart(int v);
  int GetSelLength() const { return sel_length_; }
  void SetSelLength(int v);
  String GetSelText() const;
  void SetSelText(String v);
  String AdjustCase(const String& s) const;
  // Replaces the selection by s as the user types; the caret follows it.
  void ReplaceSelection(const String& s);
  // Selects from Anchor to Caret (either order) as the user does; repaints.
  void Select(int Anchor, int Caret);
  int Caret() const { return caret_left_ ? sel_start_ : sel_start_ + sel_length_; }
  int Anchor() const { return caret_left_ ? sel_start_ + sel_length_ : sel_start_; }
  // The position in the text nearest to client X in the edit field.
  int PositionAt(int X);
  // Text typed by the user: ItemIndex follows an item with exactly that text; OnChange.
  void TypedText(String v);
  // Item with exactly this text, else one that differs only in case, else -1.
  int MatchIndex(const String& s) const;

 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TStrings* const Items;
  // Setting from code fires no OnChange; the text becomes the item's text ("" for -1).
  VCL_PROPERTY(TCustomComboBox, int, ItemIndex, GetItemIndex, SetItemIndex);
  // Switching on sorts the items; Add keeps the order, Insert puts the item where it is told.
  VCL_PROPERTY(TCustomComboBox, bool, Sorted, GetSorted, SetSorted);
  VCL_PROPERTY(TCustomComboBox, int, ItemHeight, GetItemHeight, SetItemHeight);
  // Opening runs OnDropDown, closing OnCloseUp (from code as well).
  VCL_PROPERTY(TCustomComboBox, bool, DroppedDown, GetDroppedDown, SetDroppedDown);
  int DropDownCount = 8;
  bool AutoDropDown = false;
  // 0 = no limit; limits typing only.
  int MaxLength = 0;
  // Applied to typed characters and to text set by code.
  VCL_PROPERTY(TCustomComboBox, TEditCharCase, CharCase, GetCharCase, SetCharCase);
  // The edit field's selection (caret at its end). It is what the field shows selected and what
  // typing replaces: getting the focus (by key, code or a click) selects the whole text, a click
  // in the focused field sets the caret; Shift with the caret keys and a drag extend it, Ctrl+A
  // selects all.
  VCL_PROPERTY(TCustomComboBox, int, SelStart, GetSelStart, SetSelStart);
  VCL_PROPERTY(TCustomComboBox, int, SelLength, GetSelLength, SetSelLength);
  VCL_PROPERTY(TCustomComboBox, String, SelText, GetSelText, SetSelText);

  // The text changed: typing, a user's choice, or Text set from code.
  TNotifyEvent OnChange;
  // The user chose an item (list click, arrow keys, a key in a drop-down list).
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

  // Removes the items and the text.
  void Clear();
  void SelectAll();
  // What the user's click on item Index of the dropped-down list does: the choice (OnClick,
  // OnChange, OnSelect), then the list closes (OnCloseUp).
  void ChooseItem(int Index);

  // Paint pass: the edit area (OnDrawItem with odComboBoxEdit for owner-draw styles) and the
  // drop-down button.
  void Paint() override;
  // A click on the button (anywhere on a drop-down list) opens or closes the list; OnClick
  // belongs to the choice of an item, not to the click.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void UserClick() override {}
  // The edit field's keys: caret keys (with Shift extending), Ctrl+A, Ctrl+C / Ctrl+X / Ctrl+V
  // through the clipboard, Delete; the list's: arrows, Alt+arrows and F4, Return and Escape.
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;
  void DefaultKeyPress(char Key) override;
  bool WantsKey(WORD Key) const override;
  // Getting the focus selects the whole text.
  void DoEnter() override;
  void DoExit() override;
  // Back to a focused combo by the form's activation: the edit field selects its text.
  void FocusRegained() override;

  // Width of the drop-down button at the right edge.
  static constexpr int ButtonWidth = 17;

 protected:
  String GetText() const override { return text_; }
  // Text from code: stored (a drop-down list selects the matching item instead), OnChange.
  void SetText(String v) override;
  TComboBoxStyle ComboStyle() const { return style_; }
  void SetComboStyle(TComboBoxStyle s);
  // csDropDown and csSimple have an edit field; the other styles are drop-down lists.
  bool Editable() const;
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  // A user's choice of Index: text, OnClick, OnChange, OnSelect.
  virtual void UserSelect(int Index);
  virtual void Change();
  TListControlStrings* Strings() const { return items_; }

  bool EntriesSorted() const override { return sorted_; }
  void EntryInserted(int Index) override;
  void EntryDeleted(int Index) override;
  void EntriesCleared() override;
  void EntriesChanged() override;

 private:
  TListControlStrings* items_;
  String text_;
  int item_index_ = -1;
  bool sorted_ = false;
  int item_height_ = 13;
  bool dropped_down_ = false;
  TComboBoxStyle style_ = csDropDown;
  TEditCharCase char_case_ = ecNormal;
  int sel_start_ = 0;
  int sel_length_ = 0;
  bool caret_left_ = false;        // the caret stands at the selection's start (Shift+Left, a drag back)
  bool selecting_ = false;         // a left press in the edit field, dragging the selection
  bool entered_by_press_ = false;  // the focus came with the mouse press being handled
};

class TComboBox : public TCustomComboBox {
 private:
  TComboBoxStyle GetStyle() const { return ComboStyle(); }
  void SetStyle(TComboBoxStyle s) { SetComboStyle(s); }

 public:
  using TCustomComboBox::TCustomComboBox;
  // Switching keeps items, selection and text (a drop-down list keeps only an item's text).
  VCL_PROPERTY(TComboBox, TComboBoxStyle, Style, GetStyle, SetStyle);
};

// ---------------------------------------------------------------------------------------------
enum TColorBoxStyleItem {
  cbStandardColors,
  cbExtendedColors,
  cbSystemColors,
  cbIncludeNone,
  cbIncludeDefault,
  cbCustomColor,
  cbPrettyNames
};
using TColorBoxStyle = vcl::EnumSet<TColorBoxStyleItem>;

// A drop-down list of colours from the colour identifiers (colors.h): each item shows a swatch
// and the name ("clRed", or "Red" with cbPrettyNames); Items->Objects[i] holds the colour value.
// With cbCustomColor the first item ("Benutzerdefiniert...") holds a colour that is not in the list;
// the user's choice of it asks for the colour with a colour dialog.
class TColorBox : public TCustomComboBox {
 private:
  TColorBoxStyle GetStyle() const { return color_style_; }
  void SetStyle(TColorBoxStyle s);
  TColor GetSelected() const;
  void SetSelected(TColor c);
  TColor GetColor(int i) const;
  String GetColorName(int i) const;
  void PopulateList();

 public:
  explicit TColorBox(TComponent* AOwner);

  // Switching rebuilds the list and keeps the selected colour.
  VCL_PROPERTY(TColorBox, TColorBoxStyle, Style, GetStyle, SetStyle);
  // The colour of the selected item. A colour not in the list goes into the custom entry (with
  // cbCustomColor) or leaves no item selected.
  VCL_PROPERTY(TColorBox, TColor, Selected, GetSelected, SetSelected);
  VCL_INDEXED_READONLY(TColorBox, TColor, int, Colors, GetColor);
  VCL_INDEXED_READONLY(TColorBox, String, int, ColorNames, GetColorName);
  // Colour painted for the clNone / clDefault entries.
  TColor NoneColorColor = clBlack;
  TColor DefaultColorColor = clBlack;

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
  void UserSelect(int Index) override;

 private:
  TColorBoxStyle color_style_{cbStandardColors, cbExtendedColors, cbSystemColors};
  TColor selected_ = clBlack;
};
