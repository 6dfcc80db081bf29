#pragma once
// Grids: TCustomGrid (geometry, selection, scrolling, keyboard and mouse, painting, in-place
// editing), TDrawGrid (cells drawn by OnDrawCell) and TStringGrid (text and objects per cell).
//
// Sizes are built for row record tables of 100,000 rows:
//  - a row's cells are one packed block (column offsets + bytes); empty rows and cells cost no
//    allocation, Cells access is O(1);
//  - row heights and column widths are kept in a sum tree (only once one differs from the
//    default), so TopRow, VisibleRowCount, CellRect, MouseToCell and the keyboard's skipping of
//    hidden rows are O(log n) even when every second row is hidden.
//
// Rows and columns of height/width 0 (or less) are hidden: they take no room, no grid line, are
// never painted and are skipped by the keyboard and the mouse.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/property.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/graphics/canvas.h"

class EInvalidGridOperation : public Exception {
  using Exception::Exception;
};

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};
using TGridOptions = vcl::EnumSet<TGridOption>;

enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = vcl::EnumSet<TGridDrawStateItem>;

struct TGridCoord {
  int X = 0;
  int Y = 0;
  bool operator==(const TGridCoord&) const = default;
};

struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  TGridRect() = default;
  TGridRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
  bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TGetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, String& Value)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const String& Value)>;
using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;

namespace vcl::grid_detail {

// Sizes along one axis (row heights or column widths) with the default size, the grid line
// width and a sum tree over the extents (size + line, 0 for hidden entries).
class GridAxis {
 public:
  int Count() const { return count_; }
  // New entries get the default size; shrinking drops the entries beyond.
  void SetCount(int n);
  int DefaultSize() const { return default_; }
  // Every entry goes back to the new default.
  void SetDefaultSize(int d);
  int LineWidth() const { return line_; }
  void SetLineWidth(int w);
  int Size(int i) const { return sizes_.empty() || i < 0 || i >= count_ ? default_ : sizes_[i]; }
  void SetSize(int i, int v);
  // Sizes of the entries first .. first + n - 1 in one step (the sums are rebuilt once); false when
  // none changed. The range must lie inside the axis.
  bool SetSizes(int first, const std::vector<int>& sizes);
  bool Visible(int i) const { return Size(i) > 0; }
  int Extent(int i) const { return ExtentOf(Size(i)); }
  // Sum of the extents of entries [0, i).
  int64_t Prefix(int i) const;
  int64_t Total() const { return Prefix(count_); }
  // The visible entry whose extent covers pos (pos measured from entry 0), -1 past the end.
  int IndexAt(int64_t pos) const;
  // The smallest i with Prefix(i) >= pos.
  int LowerBound(int64_t pos) const;
  // The next visible entry after i / the last visible one before i; -1 when there is none.
  int NextVisible(int i) const;
  int PrevVisible(int i) const;
  // The first visible entry at or after i; -1 when there is none.
  int VisibleFrom(int i) const { return i >= count_ ? -1 : IndexAt(Prefix(std::max(i, 0))); }
  void Move(int from, int to);
  // Largest k in [0, count] with Prefix(k) <= pos; -1 for pos < 0.
  int PrefixFloor(int64_t pos) const;

 private:
  int ExtentOf(int size) const { return size > 0 ? size + line_ : 0; }
  void Materialize();
  void Rebuild();
  void Add(int i, int64_t delta);

  int count_ = 0;
  int default_ = 0;
  int line_ = 0;
  std::vector<int> sizes_;     // empty while every entry has the default size
  std::vector<int64_t> tree_;  // Fenwick tree over the extents, 1-based; empty with sizes_
};

// Cell texts: one packed block per row, nullptr for an empty row.
class CellStore {
 public:
  CellStore() = default;
  CellStore(const CellStore&) = delete;
  CellStore& operator=(const CellStore&) = delete;
  ~CellStore();

  std::string_view Get(int c, int r) const;
  // widthHint: columns reserved when the row's block is created.
  void Set(int c, int r, std::string_view s, int widthHint);
  // Drops rows from n on / cells from column n on.
  void TruncateRows(int n);
  void TruncateCols(int n);
  void ClearRow(int r);
  // Replaces row r by these texts in one block (views must not point into row r).
  void SetRow(int r, const std::vector<std::string_view>& cells);
  void MoveRow(int from, int to);
  void MoveCol(int from, int to);
  // Rows first + j take the rows first + order[j] (order is a permutation of 0 .. n-1).
  void Reorder(int first, const std::vector<int>& order);
  // True when no cell of row r right of column c holds text.
  bool EmptyAfter(int c, int r) const;
  // Bytes held by the row blocks (for the memory report of the benchmark).
  size_t HeapBytes() const;

 private:
  std::vector<char*> rows_;
};

}  // namespace vcl::grid_detail

class TCustomGrid;

// A read-only object property: `grid->InplaceEditor->Text`.
template <class Owner, class T, T* (Owner::*Getter)() const>
class ObjectProperty {
 public:
  explicit ObjectProperty(const Owner* o) : self_(o) {}
  ObjectProperty(const ObjectProperty&) = delete;
  ObjectProperty& operator=(const ObjectProperty&) = delete;
  T* get() const { return (self_->*Getter)(); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  const Owner* self_;
};

// The grid's in-place editor. It holds the text being edited; every change is handed to the grid
// (SetEditText, OnSetEditText).
class TInplaceEdit : public TObject {
 private:
  String GetText() const { return text_; }
  void SetText(String v);
  bool GetVisible() const { return visible_; }

 public:
  explicit TInplaceEdit(TCustomGrid* grid) : grid_(grid) {}
  VCL_PROPERTY(TInplaceEdit, String, Text, GetText, SetText);
  VCL_READONLY(TInplaceEdit, bool, Visible, GetVisible);
  void SelectAll() { selected_ = true; }
  void Deselect() { selected_ = false; }

 private:
  friend class TCustomGrid;
  // Typing: replaces the whole text while it is selected, else appends; Backspace removes one.
  void TypeChar(char c);

  TCustomGrid* grid_;
  String text_;
  bool visible_ = false;
  bool selected_ = false;
};

// A set-typed property that also reads like the VCL's set idiom:
//   grid->Options = grid->Options << goEditing;   if (grid->Options.Contains(goRowSelect)) ...
class TGridOptionsProperty {
 public:
  explicit TGridOptionsProperty(TCustomGrid* g) : grid_(g) {}
  TGridOptionsProperty(const TGridOptionsProperty&) = delete;
  TGridOptionsProperty& operator=(const TGridOptionsProperty& o) {
    set(o.get());
    return *this;
  }
  TGridOptionsProperty& operator=(TGridOptions v) {
    set(v);
    return *this;
  }
  operator TGridOptions() const { return get(); }
  TGridOptions get() const;
  void set(TGridOptions v);
  bool Contains(TGridOption o) const { return get().Contains(o); }
  friend TGridOptions operator<<(const TGridOptionsProperty& p, TGridOption o) {
    TGridOptions s = p.get();
    s << o;
    return s;
  }
  friend TGridOptions operator>>(const TGridOptionsProperty& p, TGridOption o) {
    TGridOptions s = p.get();
    s >> o;
    return s;
  }
  friend bool operator==(const TGridOptionsProperty& p, TGridOptions s) { return p.get() == s; }

 private:
  TCustomGrid* grid_;
};

// The Selection property: a TGridRect whose fields also read directly, as in
// `if (grid->Selection.Top < 0)`; assigning a rectangle sets the selection.
class TGridSelectionProperty {
  int GetLeft() const { return get().Left; }
  int GetTop() const { return get().Top; }
  int GetRight() const { return get().Right; }
  int GetBottom() const { return get().Bottom; }

 public:
  explicit TGridSelectionProperty(TCustomGrid* g) : grid_(g) {}
  TGridSelectionProperty(const TGridSelectionProperty&) = delete;
  TGridSelectionProperty& operator=(const TGridSelectionProperty& o) {
    set(o.get());
    return *this;
  }
  TGridSelectionProperty& operator=(const TGridRect& r) {
    set(r);
    return *this;
  }
  operator TGridRect() const { return get(); }
  TGridRect get() const;
  void set(const TGridRect& r);
  friend bool operator==(const TGridSelectionProperty& p, const TGridRect& r) { return p.get() == r; }
  VCL_READONLY(TGridSelectionProperty, int, Left, GetLeft);
  VCL_READONLY(TGridSelectionProperty, int, Top, GetTop);
  VCL_READONLY(TGridSelectionProperty, int, Right, GetRight);
  VCL_READONLY(TGridSelectionProperty, int, Bottom, GetBottom);

 private:
  TCustomGrid* grid_;
};

// ---------------------------------------------------------------------------------------------
class TCustomGrid : public TCustomControl {
 private:
  int GetColCount() const { return cols_.Count(); }
  void SetColCount(int v);
  int GetRowCount() const { return rows_.Count(); }
  void SetRowCount(int v);
  int GetFixedCols() const { return fixed_cols_; }
  void SetFixedCols(int v);
  int GetFixedRows() const { return fixed_rows_; }
  void SetFixedRows(int v);
  int GetDefaultColWidth() const { return cols_.DefaultSize(); }
  void SetDefaultColWidth(int v);
  int GetDefaultRowHeight() const { return rows_.DefaultSize(); }
  void SetDefaultRowHeight(int v);
  int GetColWidth(int i) const { return cols_.Size(i); }
  void SetColWidth(int i, int v);
  int GetRowHeight(int i) const { return rows_.Size(i); }
  void SetRowHeight(int i, int v);
  int GetGridLineWidth() const { return rows_.LineWidth(); }
  void SetGridLineWidth(int v);
  TColor GetFixedColor() const { return fixed_color_; }
  void SetFixedColor(TColor c);
  bool GetDefaultDrawing() const { return default_drawing_; }
  void SetDefaultDrawing(bool v);
  TGridOptions GetOptions() const { return options_; }
  void SetOptions(TGridOptions v);
  TScrollStyle GetScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle v);
  TBorderStyle GetBorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle v);
  bool GetCtl3D() const { return ctl3d_; }
  void SetCtl3D(bool v);
  int GetCol() const { return current_.X; }
  void SetCol(int v);
  int GetRow() const { return current_.Y; }
  void SetRow(int v);
  TGridRect GetSelection() const;
  void SetSelection(TGridRect r);
  int GetTopRow() const { return top_left_.Y; }
  void SetTopRow(int v);
  int GetLeftCol() const { return top_left_.X; }
  void SetLeftCol(int v);
  int GetVisibleRowCount() const;
  int GetVisibleColCount() const;
  bool GetEditorMode() const { return editor_mode_; }
  void SetEditorMode(bool v);
  TInplaceEdit* GetInplaceEditor() const { return editor_.get(); }

 public:
  explicit TCustomGrid(TComponent* AOwner);
  ~TCustomGrid() override;

  // Structure. RowCount/ColCount keep the data of the remaining cells; RowCount <= FixedRows
  // lowers FixedRows (as the VCL does). FixedRows/FixedCols must stay below the counts
  // (EInvalidGridOperation) and put the current cell and the top-left cell back to the start.
  VCL_PROPERTY(TCustomGrid, int, ColCount, GetColCount, SetColCount);
  VCL_PROPERTY(TCustomGrid, int, RowCount, GetRowCount, SetRowCount);
  VCL_PROPERTY(TCustomGrid, int, FixedCols, GetFixedCols, SetFixedCols);
  VCL_PROPERTY(TCustomGrid, int, FixedRows, GetFixedRows, SetFixedRows);
  // Setting a default size resets every width / height to it.
  VCL_PROPERTY(TCustomGrid, int, DefaultColWidth, GetDefaultColWidth, SetDefaultColWidth);
  VCL_PROPERTY(TCustomGrid, int, DefaultRowHeight, GetDefaultRowHeight, SetDefaultRowHeight);
  // 0 (or less) hides the column / row. Index >= count raises EInvalidGridOperation.
  VCL_INDEXED(TCustomGrid, int, int, ColWidths, GetColWidth, SetColWidth);
  VCL_INDEXED(TCustomGrid, int, int, RowHeights, GetRowHeight, SetRowHeight);
  // RowHeights[first + i] = heights[i] for every i, as one change: the top row is checked once (a
  // filter hiding and showing 100,000 rows). A range outside the rows raises EInvalidGridOperation.
  void SetRowHeights(int first, const std::vector<int>& heights);
  VCL_PROPERTY(TCustomGrid, int, GridLineWidth, GetGridLineWidth, SetGridLineWidth);

  // Look.
  VCL_PROPERTY(TCustomGrid, TColor, FixedColor, GetFixedColor, SetFixedColor);
  VCL_PROPERTY(TCustomGrid, bool, DefaultDrawing, GetDefaultDrawing, SetDefaultDrawing);
  TGridOptionsProperty Options{this};
  // A scroll bar takes room (17 px) only when its rows / columns do not all fit.
  VCL_PROPERTY(TCustomGrid, TScrollStyle, ScrollBars, GetScrollBars, SetScrollBars);
  // bsSingle: a 2 px frame (1 px without Ctl3D).
  VCL_PROPERTY(TCustomGrid, TBorderStyle, BorderStyle, GetBorderStyle, SetBorderStyle);
  VCL_PROPERTY(TCustomGrid, bool, Ctl3D, GetCtl3D, SetCtl3D);

  // Current cell. Setting runs OnSelectCell (CanSelect = false keeps the old cell), scrolls the
  // cell into view and runs OnClick, as the VCL does. Code may choose any cell of the grid (a
  // fixed one too, as in the VCL); keyboard, mouse and wheel stay in the non-fixed cells.
  // Out of range: EInvalidGridOperation.
  VCL_PROPERTY(TCustomGrid, int, Col, GetCol, SetCol);
  VCL_PROPERTY(TCustomGrid, int, Row, GetRow, SetRow);
  // Anchor to current cell; with goRowSelect whole rows. Setting takes the rectangle as it is
  // (no OnSelectCell; Top = -1 leaves no current row).
  TGridSelectionProperty Selection{this};
  // First scrollable row / column shown (kept within the non-fixed range); OnTopLeftChanged.
  VCL_PROPERTY(TCustomGrid, int, TopRow, GetTopRow, SetTopRow);
  VCL_PROPERTY(TCustomGrid, int, LeftCol, GetLeftCol, SetLeftCol);
  // Scrollable rows / columns from TopRow / LeftCol up to the last fully visible one (at least 1).
  VCL_READONLY(TCustomGrid, int, VisibleRowCount, GetVisibleRowCount);
  VCL_READONLY(TCustomGrid, int, VisibleColCount, GetVisibleColCount);

  // In-place editing (goEditing): the editor shows the text of GetEditText / OnGetEditText.
  VCL_PROPERTY(TCustomGrid, bool, EditorMode, GetEditorMode, SetEditorMode);
  // nullptr until the editor was shown once.
  ObjectProperty<TCustomGrid, TInplaceEdit, &TCustomGrid::GetInplaceEditor> InplaceEditor{this};

  // Events.
  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TGetEditEvent OnGetEditText;
  TSetEditEvent OnSetEditText;
  TNotifyEvent OnTopLeftChanged;
  TMovedEvent OnColumnMoved;
  TMovedEvent OnRowMoved;

  // Client rectangle of a cell without its grid lines; cut at the client edge when partly
  // visible; TRect() when the cell is hidden or scrolled out of view.
  TRect CellRect(int ACol, int ARow) const;
  // The cell at a client point; -1 / -1 outside the cells.
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
  TGridCoord MouseCoord(int X, int Y) const;
  // Moves a column / row (with its size and, in a string grid, its cells) and runs
  // OnColumnMoved / OnRowMoved.
  void MoveColumn(int FromIndex, int ToIndex);
  void MoveRow(int FromIndex, int ToIndex);
  // Removes a row: moves it to the end and drops it (OnRowMoved runs, as in the VCL).
  void DeleteRow(int ARow);

  // Paints the visible cells on Canvas: grid lines, background of fixed and normal cells (with
  // DefaultDrawing), then DrawCell for every visible cell (and, with DefaultDrawing and Ctl3D,
  // the raised edges of fixed cells), then the empty area. The focus rectangle is not drawn.
  void Paint() override;

  // Input as the user causes it.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // Navigation after OnKeyDown let the key through: arrows, PageUp/PageDown, Home/End (with Ctrl:
  // first / last cell), Tab with goTabs, F2 opens the editor. Hidden rows and columns are skipped;
  // every move goes through OnSelectCell.
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;
  // With goEditing a typed character opens the editor before OnKeyPress sees it.
  void KeyPress(char& Key) override;
  // Return opens / closes the editor; characters and Backspace go to a shown editor.
  void DefaultKeyPress(char Key) override;
  bool WantsKey(WORD Key) const override;
  // The grid fires OnClick itself (on mouse up after a selecting click, and on every change of
  // the current cell), so the input layer's click adds nothing.
  void UserClick() override {}
  // OnMouseWheel, then OnMouseWheelDown/Up; unless a handler set Handled, the current row moves
  // one visible row down / up per notch (this is how the VCL's grid scrolls by wheel).
  bool MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

  // For the screen backend: the largest TopRow / LeftCol and which scroll bars take room now.
  int MaxTopRow() const;
  int MaxLeftCol() const;
  void ScrollBarsShown(bool& horz, bool& vert) const;

 protected:
  // Per-cell painting; TCustomGrid runs OnDrawCell.
  virtual void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState);
  virtual bool SelectCell(int ACol, int ARow);
  virtual String GetEditText(int ACol, int ARow);
  virtual void SetEditText(int ACol, int ARow, const String& Value);
  // Data hooks for moved and dropped rows and columns.
  virtual void ColumnMoved(int FromIndex, int ToIndex);
  virtual void RowMoved(int FromIndex, int ToIndex);
  virtual void SizeChanged(int OldColCount, int OldRowCount);
  virtual void TopLeftChanged();
  void GetClientInsets(int& l, int& t, int& r, int& b) const override;
  void Resize() override;
  // Marks one cell for repainting (the whole control here) when it is in view. A cell written
  // while the grid paints (an OnDrawCell handler keeping its notes in a cell) is not: the paint
  // going on draws what it wrote, and a repaint would run the handler again, and so on for ever.
  void InvalidateCell(int ACol, int ARow);
  void InvalidateGrid();
  // A cell's text changed by code: a shown editor on that cell loads it again (ACol < 0: any
  // cell of row ARow).
  void InvalidateEditor(int ACol, int ARow);

 private:
  friend class TInplaceEdit;
  friend class TGridOptionsProperty;
  friend class TGridSelectionProperty;
  struct AxisInfo {
    int fixedCount = 0;
    int first = 0;  // TopRow / LeftCol
    int64_t fixedBoundary = 0;
    int64_t extent = 0;  // client size
    int lastFullVisible = 0;
    int64_t gridBoundary = 0;
  };
  AxisInfo RowInfo() const;
  AxisInfo ColInfo() const;
  AxisInfo MakeInfo(const vcl::grid_detail::GridAxis& a, int fixed, int first, int extent) const;
  // Cell start / end along one axis in client coordinates; false when not in view.
  // clip: cut the end at the client edge (CellRect); painting passes whole cells.
  bool AxisSpan(const vcl::grid_detail::GridAxis& a, const AxisInfo& info, int i, int& start, int& end,
                bool clip) const;
  int AxisCellAt(const vcl::grid_detail::GridAxis& a, const AxisInfo& info, int pos) const;
  // Smallest first cell that still shows cell `last` fully.
  int CalcMaxFirst(const vcl::grid_detail::GridAxis& a, const AxisInfo& info, int last) const;

  // The VCL's central moves.
  void FocusCell(int ACol, int ARow, bool MoveAnchor);
  void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);
  void MoveAnchor(int ACol, int ARow);
  void MoveTopLeft(int ALeft, int ATop);
  void ClampInView(int ACol, int ARow);
  // Keeps TopRow / LeftCol within the scrollable range after sizes changed.
  void EnsureTopLeftValid();
  void Initialize();
  // Editor.
  bool CanEditShow() const;
  void ShowEditor(bool selectAll);
  void HideEditor();
  void UpdateText();
  // Visible row / column nearest to i going in direction dir (+1 / -1) within the non-fixed range.
  int StepRow(int from, int dir) const;
  int StepCol(int from, int dir) const;
  int FirstVisibleRow() const;
  int LastVisibleRow() const;
  int FirstVisibleCol() const;
  int LastVisibleCol() const;
  void DrawLines(const AxisInfo& ci, const AxisInfo& ri);
  void DrawCells(const AxisInfo& ci, const AxisInfo& ri, bool fixedCols, bool fixedRows);
  void DrawFixedEdges(const TRect& where);
  bool CalcSizingState(int X, int Y);
  void UpdateEdit();
  int NearestVisibleRow(int r, int dir) const;
  int NearestVisibleCol(int c, int dir) const;

  vcl::grid_detail::GridAxis cols_;
  vcl::grid_detail::GridAxis rows_;
  int fixed_cols_ = 1;
  int fixed_rows_ = 1;
  TColor fixed_color_ = clBtnFace;
  bool default_drawing_ = true;
  bool painting_ = false;  // Paint is drawing the cells
  TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
  TScrollStyle scroll_bars_ = ssBoth;
  TBorderStyle border_style_ = bsSingle;
  bool ctl3d_ = true;
  TGridCoord current_{1, 1};
  TGridCoord anchor_{1, 1};
  TGridCoord top_left_{1, 1};
  bool editor_mode_ = false;
  TGridCoord edit_cell_{-1, -1};
  std::unique_ptr<TInplaceEdit> editor_;
  bool updating_text_ = false;

  // Mouse state between down and up.
  enum class GridState { Normal, Selecting, ColSizing, RowSizing, ColMoving, RowMoving };
  GridState state_ = GridState::Normal;
  int sizing_index_ = -1;
  int sizing_start_ = 0;  // left / top edge of the cell being sized
  int sizing_ofs_ = 0;    // cell end minus the pointer position at the press
  int sizing_pos_ = 0;
  int move_index_ = -1;
};

class TDrawGrid : public TCustomGrid {
 public:
  using TCustomGrid::TCustomGrid;
};

// ---------------------------------------------------------------------------------------------
class TStringGrid;

// Rows[r] / Cols[c]: a TStrings over one row or column of a string grid. Count is ColCount /
// RowCount; Add writes the first empty cell (an empty text becomes " ", as in the VCL), Clear
// empties the cells, Assign copies as many items as fit and leaves the remaining cells as they
// are; Insert and Delete raise EInvalidGridOperation.
class TStringGridStrings : public TStrings {
 public:
  TStringGridStrings(TStringGrid* grid, bool isRow, int index) : grid_(grid), row_(isRow), index_(index) {}
  String Get(int Index) const override;
  void Put(int Index, String S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;
  int GetCount() const override;
  void Insert(int Index, const String& S) override;
  void Delete(int Index) override;
  void Clear() override;
  int Add(const String& S) override;
  void Assign(TStrings* Source) override;

 protected:
  void SetUpdateState(bool Updating) override;
  void SetStringsBulk(std::vector<String>&& Items) override;

 private:
  TStringGrid* grid_;
  bool row_;
  int index_;
};

// grid->Rows[r]->CommaText, grid->Rows[r] = list (copies through Assign).
class TStringGridStringsProperty {
 public:
  class Element {
   public:
    Element(TStringGrid* g, bool isRow, int i) : grid_(g), row_(isRow), index_(i) {}
    TStrings* get() const;
    operator TStrings*() const { return get(); }
    TStrings* operator->() const { return get(); }
    Element& operator=(TStrings* source) {
      get()->Assign(source);
      return *this;
    }
    Element& operator=(const Element& other) {
      get()->Assign(other.get());
      return *this;
    }

   private:
    TStringGrid* grid_;
    bool row_;
    int index_;
  };
  TStringGridStringsProperty(TStringGrid* g, bool isRow) : grid_(g), row_(isRow) {}
  TStringGridStringsProperty(const TStringGridStringsProperty&) = delete;
  TStringGridStringsProperty& operator=(const TStringGridStringsProperty&) = delete;
  Element operator[](int i) const { return Element(grid_, row_, i); }

 private:
  TStringGrid* grid_;
  bool row_;
};

class TStringGrid : public TDrawGrid {
 private:
  String GetCell(int c, int r) const { return String(cells_.Get(c, r)); }
  void SetCell(int c, int r, String v);
  TObject* GetObjectAt(int c, int r) const;
  void SetObjectAt(int c, int r, TObject* o);

 public:
  explicit TStringGrid(TComponent* AOwner);
  ~TStringGrid() override;

  // Reading outside the stored cells gives ""; writing a negative index raises
  // EInvalidGridOperation. Cells beyond the counts are kept until the counts shrink below them.
  VCL_INDEXED2(TStringGrid, String, Cells, GetCell, SetCell);
  VCL_INDEXED2(TStringGrid, TObject*, Objects, GetObjectAt, SetObjectAt);
  TStringGridStringsProperty Rows{this, true};
  TStringGridStringsProperty Cols{this, false};

  // The cell text without a copy (valid until the cell or its row changes).
  std::string_view CellView(int ACol, int ARow) const { return cells_.Get(ACol, ARow); }
  // Cells[ACol][ARow] = text, taking the text from a view (no string made for it).
  void SetCellView(int ACol, int ARow, std::string_view text);
  // Bytes held for cell texts and objects (for the benchmark's memory report).
  size_t DataBytes() const;
  // Rows First + j take the cell texts of rows First + Order[j] (Order a permutation of 0 .. n-1):
  // whole rows change places without copying a text; objects and row heights stay where they are.
  void ReorderRowCells(int First, const std::vector<int>& Order);
  // True when no cell of row ARow right of column ACol holds text.
  bool RowEmptyAfter(int ACol, int ARow) const { return cells_.EmptyAfter(ACol, ARow); }

 protected:
  void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
  String GetEditText(int ACol, int ARow) override;
  void SetEditText(int ACol, int ARow, const String& Value) override;
  void ColumnMoved(int FromIndex, int ToIndex) override;
  void RowMoved(int FromIndex, int ToIndex) override;
  void SizeChanged(int OldColCount, int OldRowCount) override;

 private:
  friend class TStringGridStrings;
  friend class TStringGridStringsProperty::Element;
  TStringGridStrings* View(bool isRow, int index);
  void BeginCellUpdate() { ++update_count_; }
  void EndCellUpdate();

  vcl::grid_detail::CellStore cells_;
  // Objects per row, only for rows that have one.
  std::vector<std::vector<TObject*>> objects_;
  std::unordered_map<int, std::unique_ptr<TStringGridStrings>> row_views_;
  std::unordered_map<int, std::unique_ptr<TStringGridStrings>> col_views_;
  int update_count_ = 0;
  bool update_changed_ = false;
};
