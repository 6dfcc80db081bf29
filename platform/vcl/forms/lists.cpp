/*
 * Stores the items of list boxes and combo boxes and handles their selection, scrolling, painting
 * and default input, with check, file and colour variants on top. TListControlStrings owns the
 * entries and reports each insertion, deletion or clearing to its host at once, so the host's
 * indexes are shifted before EntriesChanged clamps the scroll position and redraws. Between
 * BeginUpdate and EndUpdate only that last call is held back. A mouse press records the hit item
 * in clicked_, and the following UserClick turns it into a Click. In both controls, setting
 * ItemIndex redraws without events, while selection by the user also raises them.
 */
#include "platform/vcl/forms/lists.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/input.h"

namespace {

// Colours of the classic Windows list drawing.
void PrepareItemCanvas(TCanvas* c, TControl* control, const TFont* font, TOwnerDrawState state) {
  c->Font->Assign(font);
  c->Brush->Style = bsSolid;
  c->Brush->Color = control->Color;
  if (state.Contains(odSelected)) {
    c->Brush->Color = clHighlight;
    c->Font->Color = clHighlightText;
  }
  // Comes last, so a selected item of a disabled control has grey text on the highlight colour.
  if (state.Contains(odDisabled)) c->Font->Color = clGrayText;
}

// A standard item: its background, then its text without a background of its own, raised when
// the font's cell is taller than the item (a substituted font may be taller than the Windows font
// the item height was made for), so that descenders such as "_" stay inside the item and the next
// item does not cover them.
void DrawStandardItem(TCanvas* c, const TRect& r, const String& text) {
  // Needs the solid brush and the colours that PrepareItemCanvas or the calling DrawItem has set.
  c->FillRect(r);
  const TBrushStyle style = c->Brush->Style;
  c->Brush->Style = bsClear;
  // With an item 13 pixels high and a text cell of 15, min(0, -2) moves the text up by 2. With a
  // cell of 11 the minimum is 0 and the text starts at the top.
  c->TextOut(r.Left + 2, r.Top + std::min(0, r.Height() - c->TextHeight("Xg_")), text);
  c->Brush->Style = style;
}

// "clMoneyGreen" -> "Money Green"
String PrettyColorName(const String& ident) {
  // The prefix goes only when something is left after it.
  String s = ident.size() > 2 && (ident.compare(0, 2, "cl") == 0) ? ident.substr(2) : ident;
  String r;
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    bool upper = ch >= 'A' && ch <= 'Z';
    bool prevLower = i > 0 && s[i - 1] >= 'a' && s[i - 1] <= 'z';
    // A space is put only between a lower-case and an upper-case letter: "BtnFace" becomes "Btn
    // Face", while "3DLight" stays whole because its 'L' follows a 'D'.
    if (upper && prevLower) r += ' ';
    r += ch;
  }
  return r;
}

// The colour value itself is kept in the entry's object pointer, and going through intptr_t keeps
// the sign of negative system colours. Such a pointer must never be dereferenced or deleted.
TObject* ColorObject(TColor c) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(c)); }
TColor ObjectColor(TObject* o) { return static_cast<TColor>(reinterpret_cast<intptr_t>(o)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TListControlStrings

void TListControlStrings::Check(int Index) const {
  if (Index < 0 || Index >= GetCount()) ListIndexError(Index);
}

// Any number of changes during an update become a single EntriesChanged when it ends.
void TListControlStrings::Notify() {
  if (updating_) {
    pending_ = true;
    return;
  }
  host_->EntriesChanged();
}

void TListControlStrings::SetUpdateState(bool Updating) {
  updating_ = Updating;
  // An update in which nothing changed ends without a call to the host.
  if (!Updating && pending_) {
    pending_ = false;
    host_->EntriesChanged();
  }
}

String TListControlStrings::Get(int Index) const {
  Check(Index);
  return entries_[Index].Text;
}

void TListControlStrings::Put(int Index, String S) {
  Check(Index);
  if (entries_[Index].Text == S) return;
  entries_[Index].Text = std::move(S);
  // -1 means not measured yet; a new text may need another height in the variable style.
  entries_[Index].Height = -1;
  Notify();
}

TObject* TListControlStrings::GetObject(int Index) const {
  Check(Index);
  return entries_[Index].Object;
}

// Sends no notification. A host whose drawing depends on the objects has to redraw by itself, as
// TColorBox::SetSelected does.
void TListControlStrings::PutObject(int Index, TObject* AObject) {
  Check(Index);
  entries_[Index].Object = AObject;
}

void TListControlStrings::Insert(int Index, const String& S) {
  // Index may equal the count, which appends.
  if (Index < 0 || Index > GetCount()) ListIndexError(Index);
  vcl::ListEntry e;
  e.Text = S;
  entries_.insert(entries_.begin() + Index, std::move(e));
  // The host shifts its indexes first, because Notify may lead it straight to measuring and
  // redrawing with them.
  host_->EntryInserted(Index);
  Notify();
}

// Returns the position the item really got, which in a sorted host need not be the end. The binary
// search relies on the entries being in order already.
int TListControlStrings::Add(const String& S) {
  int i = GetCount();
  if (host_->EntriesSorted()) {
    // After the last equal item, as a sorted Windows list adds.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), S,
                               [](const String& s, const vcl::ListEntry& e) { return AnsiCompareText(s, e.Text) < 0; });
    // Adding "b" to "a", "B", "c" gives 2: the comparison ignores case, so the new item goes
    // behind "B".
    i = static_cast<int>(it - entries_.begin());
  }
  Insert(i, S);
  return i;
}

void TListControlStrings::Delete(int Index) {
  Check(Index);
  entries_.erase(entries_.begin() + Index);
  host_->EntryDeleted(Index);
  Notify();
}

void TListControlStrings::Clear() {
  // An empty list returns early, so neither the host's indexes nor its display are touched.
  if (entries_.empty()) return;
  entries_.clear();
  host_->EntriesCleared();
  Notify();
}

// Text, object and measured height change places; selection and check state stay at their
// positions.
void TListControlStrings::Exchange(int Index1, int Index2) {
  Check(Index1);
  Check(Index2);
  if (Index1 == Index2) return;
  std::swap(entries_[Index1].Text, entries_[Index2].Text);
  std::swap(entries_[Index1].Object, entries_[Index2].Object);
  std::swap(entries_[Index1].Height, entries_[Index2].Height);
  Notify();
}

void TListControlStrings::Move(int CurIndex, int NewIndex) {
  Check(CurIndex);
  Check(NewIndex);
  if (CurIndex == NewIndex) return;
  // The item moves with its text and object; per-item state stays at the positions (as Delete
  // and Insert in Windows would reset it, only the text travels).
  vcl::ListEntry e = entries_[CurIndex];
  // NewIndex counts in the list without the moved item: moving 0 to 2 in a, b, c gives b, c, a.
  entries_.erase(entries_.begin() + CurIndex);
  // The host sees a deletion followed by an insertion, so a host index that pointed at the moved
  // item becomes -1.
  host_->EntryDeleted(CurIndex);
  vcl::ListEntry n;
  n.Text = std::move(e.Text);
  n.Object = e.Object;
  entries_.insert(entries_.begin() + NewIndex, std::move(n));
  host_->EntryInserted(NewIndex);
  Notify();
}

void TListControlStrings::SortEntries() {
  // Whole entries are moved, including their selection and check state, and items with equal text
  // keep their order.
  std::stable_sort(entries_.begin(), entries_.end(), [](const vcl::ListEntry& a, const vcl::ListEntry& b) {
    return AnsiCompareText(a.Text, b.Text) < 0;
  });
  Notify();
}

// ---------------------------------------------------------------------------------------------
// TCustomListBox

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TCustomControl(AOwner), Items(new TListControlStrings(this)), items_(static_cast<TListControlStrings*>(Items)) {
  TabStop = true;
  Color = clWindow;
  Width = 121;
  Height = 97;
}

// Items and items_ name the same object, so this one delete frees it.
TCustomListBox::~TCustomListBox() { delete items_; }

int TCustomListBox::GetCount() const { return items_->GetCount(); }

void TCustomListBox::SetSorted(bool v) {
  if (v == sorted_) return;
  sorted_ = v;
  if (v) {
    // The selection travels with its items: mark the selected one, sort, find the mark again.
    auto& e = items_->Entries();
    // In single selection the entries' Selected flags are otherwise unused, so they can carry the
    // mark through the sort.
    for (size_t i = 0; i < e.size(); ++i) e[i].Selected = multi_select_ ? e[i].Selected : int(i) == item_index_;
    items_->SortEntries();
    if (!multi_select_) {
      item_index_ = -1;
      for (size_t i = 0; i < e.size(); ++i)
        if (e[i].Selected) {
          item_index_ = static_cast<int>(i);
          // The mark is removed again because item_index_ alone holds a single selection.
          e[i].Selected = false;
        }
    }
  }
  Changed();
}

int TCustomListBox::GetItemIndex() const { return item_index_; }

void TCustomListBox::SetItemIndex(int v) {
  // An index out of range deselects and raises no error.
  if (v < -1 || v >= GetCount()) v = -1;
  if (multi_select_) {
    if (v < 0) {
      // -1 deselects everything, as in a single-selection list.
      bool any = item_index_ != -1;
      for (auto& e : items_->Entries()) {
        any |= e.Selected;
        e.Selected = false;
      }
      item_index_ = anchor_ = -1;
      if (any) Changed();
      return;
    }
    if (v == item_index_ && items_->Entries()[v].Selected) return;
    // In multiple selection the item is added; the others stay selected.
    item_index_ = v;
    items_->Entries()[v].Selected = true;
  } else {
    if (v == item_index_) return;
    item_index_ = v;
  }
  // A later Shift selection by the user starts from here.
  anchor_ = v;
  if (v >= 0) MakeVisible(v);
  Changed();
}

// Carries the selection over between its two forms: one index for single selection, a flag in each
// entry for multiple selection.
void TCustomListBox::SetMultiSelect(bool v) {
  if (v == multi_select_) return;
  auto& e = items_->Entries();
  if (v) {
    for (auto& x : e) x.Selected = false;
    if (item_index_ >= 0) e[item_index_].Selected = true;
  } else {
    // The current item is kept if it is selected, otherwise the first selected one is taken: with
    // 1 and 3 selected and the current item 2, item 1 remains.
    if (item_index_ < 0 || !e[item_index_].Selected) {
      item_index_ = -1;
      for (size_t i = 0; i < e.size(); ++i)
        if (e[i].Selected) {
          item_index_ = static_cast<int>(i);
          break;
        }
    }
    for (auto& x : e) x.Selected = false;
  }
  multi_select_ = v;
  Changed();
}

bool TCustomListBox::GetSelected(int i) const {
  if (i < 0 || i >= GetCount())
    throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return multi_select_ ? items_->Entries()[i].Selected : i == item_index_;
}

// Moves neither the anchor nor the scroll position. In single selection, false has an effect only
// on the item that is selected now.
void TCustomListBox::SetSelected(int i, bool v) {
  if (i < 0 || i >= GetCount())
    throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  if (multi_select_) {
    if (items_->Entries()[i].Selected == v) return;
    items_->Entries()[i].Selected = v;
  } else if (v) {
    if (item_index_ == i) return;
    item_index_ = i;
  } else {
    if (item_index_ != i) return;
    item_index_ = -1;
  }
  Changed();
}

int TCustomListBox::GetSelCount() const {
  // -1 says that counting does not apply, even if an item is selected.
  if (!multi_select_) return -1;
  int n = 0;
  for (const auto& e : items_->Entries()) n += e.Selected ? 1 : 0;
  return n;
}

void TCustomListBox::ClearSelection() {
  bool changed = false;
  // In multiple selection item_index_ stays, so the current item is still known to the keyboard
  // handling.
  if (multi_select_) {
    for (auto& e : items_->Entries()) {
      changed |= e.Selected;
      e.Selected = false;
    }
  } else if (item_index_ != -1) {
    item_index_ = -1;
    changed = true;
  }
  if (changed) Changed();
}

void TCustomListBox::SelectAll() {
  if (!multi_select_) return;
  for (auto& e : items_->Entries()) e.Selected = true;
  Changed();
}

void TCustomListBox::DeleteSelected() {
  if (multi_select_) {
    Items->BeginUpdate();
    // Runs backwards so that a deletion does not shift the items still to be visited; the
    // surrounding update reduces the redraws to one.
    for (int i = GetCount() - 1; i >= 0; --i)
      if (items_->Entries()[i].Selected) Items->Delete(i);
    Items->EndUpdate();
  } else if (item_index_ >= 0) {
    Items->Delete(item_index_);
  }
}

void TCustomListBox::Clear() { Items->Clear(); }

// Index must be valid, as the variable style reads the entry directly. OnMeasureItem runs on first
// need, which may be while painting, scrolling or finding the item under the pointer, and the
// result is kept until the height is reset to -1.
int TCustomListBox::ItemHeightOf(int Index) const {
  if (style_ != lbOwnerDrawVariable) return item_height_;
  auto& e = items_->Entries()[Index];
  if (e.Height < 0) {
    // The handler starts from the common item height, so leaving the value alone means the
    // default.
    int h = item_height_;
    auto* self = const_cast<TCustomListBox*>(this);
    if (OnMeasureItem) OnMeasureItem(self, Index, h);
    e.Height = std::max(0, h);
  }
  return e.Height;
}

void TCustomListBox::ResetHeights() {
  for (auto& e : items_->Entries()) e.Height = -1;
}

// Counts whole rows and at least one: a client height of 93 with items of 13 gives 7. The inner
// maximum prevents a division by zero.
int TCustomListBox::RowsPerColumn() const { return std::max(1, ClientHeight / std::max(1, item_height_)); }

// Works with the outer Height because the client area depends on this very result through
// GetClientInsets.
void TCustomListBox::ScrollBarsShown(bool& Horz, bool& Vert) const {
  Horz = Vert = false;
  const int n = GetCount();
  if (n == 0) return;
  if (columns_ > 0 && style_ != lbOwnerDrawVariable) {
    // Several columns scroll sideways only.
    const int per = std::max(1, static_cast<int>(Height) / std::max(1, item_height_));
    // With 7 rows and 4 columns 28 items fit, so 30 items need the bar.
    Horz = int64_t(n) > int64_t(per) * columns_;
    return;
  }
  if (style_ != lbOwnerDrawVariable) {
    Vert = int64_t(n) * item_height_ > Height;
    return;
  }
  int64_t total = 0;
  // Stops as soon as the total is too high, so a long list is not measured to its end.
  for (int i = 0; i < n && !Vert; ++i) {
    total += ItemHeightOf(i);
    Vert = total > Height;
  }
}

void TCustomListBox::GetClientInsets(int& l, int& t, int& r, int& b) const {
  l = t = r = b = 0;
  bool horz = false, vert = false;
  ScrollBarsShown(horz, vert);
  if (vert) r = ScrollBarSize;
  if (horz) b = ScrollBarSize;
}

bool TCustomListBox::MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
  // Small deltas add up: three of 40 make one notch. The division rounds towards zero, so the
  // remainder keeps its sign when scrolling the other way.
  wheel_rest_ += WheelDelta;
  const int notches = wheel_rest_ / 120;
  wheel_rest_ -= notches * 120;
  // A part of a notch counts as handled, otherwise the parents would scroll in the meantime.
  if (notches == 0) return true;
  // Away from the user (positive) shows the items above.
  const int step = columns_ > 0 && style_ != lbOwnerDrawVariable ? RowsPerColumn() : WheelLines;
  // Several columns move by one column for each notch, a single column by WheelLines items. The
  // upper end is limited in SetTopIndex.
  SetTopIndex(std::max(0, top_index_ - notches * step));
  return true;
}

void TCustomListBox::SetColumns(int v) {
  v = std::max(0, v);
  if (v == columns_) return;
  columns_ = v;
  // Another number of columns changes the last possible top item, so the old position may lie
  // beyond it.
  top_index_ = std::clamp(top_index_, 0, MaxTopIndex());
  Changed();
}

TRect TCustomListBox::ItemRect(int Index) const {
  const int n = GetCount();
  // An Index equal to the count is allowed and gives the place after the last item; anything
  // further out gives an empty rectangle.
  if (Index < 0 || Index > n) return TRect();
  if (columns_ > 0 && style_ != lbOwnerDrawVariable) {
    const int per = RowsPerColumn();
    const int k = Index - top_index_;
    // Items before the top one need rounding down. With 7 rows and k = -1 the column is -((1 + 6)
    // / 7) = -1 and the row is -1 + 7 = 6, the last row of the column to the left.
    const int col = k >= 0 ? k / per : -((-k + per - 1) / per);
    const int row = k - col * per;
    const int w = ClientWidth / columns_;
    return TRect(col * w, row * item_height_, (col + 1) * w, (row + 1) * item_height_);
  }
  int y = 0;
  if (style_ != lbOwnerDrawVariable) {
    y = (Index - top_index_) * item_height_;
  } else if (Index >= top_index_) {
    for (int i = top_index_; i < Index; ++i) y += ItemHeightOf(i);
  } else {
    // Items above the visible part get a negative y, found by adding up the heights between them
    // and the top item.
    for (int i = Index; i < top_index_; ++i) y -= ItemHeightOf(i);
  }
  int h = Index < n ? ItemHeightOf(Index) : item_height_;
  return TRect(0, y, ClientWidth, y + h);
}

// A point outside the client area gives -1 in either case. Inside it, a point on no item gives -1
// with Existing and the item count without.
int TCustomListBox::ItemAtPos(const TPoint& Pos, bool Existing) const {
  if (Pos.x < 0 || Pos.y < 0 || Pos.x >= ClientWidth || Pos.y >= ClientHeight) return -1;
  const int n = GetCount();
  if (columns_ > 0 && style_ != lbOwnerDrawVariable) {
    const int per = RowsPerColumn();
    const int w = std::max(1, ClientWidth / columns_);
    const int row = Pos.y / std::max(1, item_height_);
    const int i = top_index_ + (Pos.x / w) * per + row;
    // A row of per or more lies in the strip below the last whole row and must not count as an
    // item of the next column.
    if (row < per && i < n) return i;
    return Existing ? -1 : n;
  }
  int y = 0;
  for (int i = top_index_; i < n; ++i) {
    int h = ItemHeightOf(i);
    if (Pos.y >= y && Pos.y < y + h) return i;
    y += h;
    if (y > Pos.y) break;
  }
  return Existing ? -1 : n;
}

int TCustomListBox::MaxTopIndex() const {
  const int n = GetCount();
  if (n == 0) return 0;
  if (columns_ > 0 && style_ != lbOwnerDrawVariable) {
    const int per = RowsPerColumn();
    const int spalten = (n + per - 1) / per;
    // 30 items in 7 rows fill 5 columns; with 4 of them visible the last top item is (5 - 4) * 7 =
    // 7.
    return std::max(0, spalten - columns_) * per;
  }
  // The last page is full: go back from the end while the items still fit.
  int h = ClientHeight, used = 0, top = n;
  while (top > 0) {
    int ih = ItemHeightOf(top - 1);
    // The test on top lets the last item in even if it is higher than the list. With a client
    // height of 50 and ten items of 20, two fit and the result is 8.
    if (used + ih > h && top < n) break;
    used += ih;
    --top;
  }
  return std::min(top, n - 1);
}

void TCustomListBox::SetTopIndex(int v) {
  v = std::clamp(v, 0, MaxTopIndex());
  if (v == top_index_) return;
  top_index_ = v;
  Changed();
}

void TCustomListBox::MakeVisible(int Index) {
  if (columns_ > 0 && style_ != lbOwnerDrawVariable) {
    // The new top item always starts a column. With 7 rows, 4 columns and the top at 0, item 30
    // lies in column 4, so the top becomes (4 - 4 + 1) * 7 = 7.
    const int per = RowsPerColumn();
    if (Index < top_index_)
      SetTopIndex(Index / per * per);
    else if (Index >= top_index_ + per * columns_)
      SetTopIndex((Index / per - columns_ + 1) * per);
    return;
  }
  if (Index < top_index_) {
    SetTopIndex(Index);
    return;
  }
  TRect r = ItemRect(Index);
  if (r.Bottom <= ClientHeight) return;
  // Items are dropped from the top until the wanted one fits. With items of 20, a client height of
  // 50 and the top at 0, item 3 ends at 80; dropping two leaves 40, so the top becomes 2. The loop
  // stops at Index, so an item higher than the list shows its upper part.
  int top = top_index_;
  int bottom = r.Bottom;
  while (top < Index && bottom > ClientHeight) bottom -= ItemHeightOf(top++);
  SetTopIndex(top);
}

void TCustomListBox::SetItemHeight(int v) {
  if (v <= 0 || v == item_height_) return;
  item_height_ = v;
  // Measured heights started from the old default and have to be asked for again.
  ResetHeights();
  Changed();
}

void TCustomListBox::SetStyle(TListBoxStyle s) {
  if (s == style_) return;
  style_ = s;
  ResetHeights();
  Changed();
}

// An insertion at the current item's own position pushes that item down, hence >=. An index of -1
// is never moved.
void TCustomListBox::EntryInserted(int Index) {
  if (item_index_ >= Index) ++item_index_;
  if (anchor_ >= Index) ++anchor_;
}

void TCustomListBox::EntryDeleted(int Index) {
  if (item_index_ == Index)
    item_index_ = -1;
  else if (item_index_ > Index)
    --item_index_;
  if (anchor_ == Index)
    anchor_ = -1;
  else if (anchor_ > Index)
    --anchor_;
  // Otherwise the coming UserClick would report a click on an item that no longer exists.
  if (clicked_ == Index) clicked_ = -1;
}

void TCustomListBox::EntriesCleared() {
  item_index_ = -1;
  anchor_ = -1;
  clicked_ = -1;
  top_index_ = 0;
}

void TCustomListBox::EntriesChanged() {
  // After deletions the old top item may lie past the end; this has to be put right before the
  // redraw.
  top_index_ = std::clamp(top_index_, 0, MaxTopIndex());
  Changed();
}

TOwnerDrawState TCustomListBox::ItemState(int Index) const {
  TOwnerDrawState s;
  // The two selection modes keep the selection in different places, so the mode has to be asked
  // first.
  bool sel = multi_select_ ? items_->Entries()[Index].Selected : Index == item_index_;
  if (sel) s << odSelected;
  if (Index == item_index_ && Focused()) s << odFocused;
  if (!EffectivelyEnabled()) s << odDisabled;
  return s;
}

void TCustomListBox::Paint() {
  TCanvas* c = Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = Color;
  c->FillRect(TRect(0, 0, ClientWidth, ClientHeight));
  const int n = GetCount();
  const int h = ClientHeight;
  for (int i = top_index_; i < n; ++i) {
    TRect r = ItemRect(i);
    // Later items lie further down or to the right, so none of them can be visible either.
    if (r.Top >= h || r.Left >= ClientWidth) break;
    // An item with no area is skipped, but visible ones may still follow it.
    if (r.IsEmpty()) continue;
    TOwnerDrawState st = ItemState(i);
    // Done anew for every item, because the one drawn before may have changed the brush and the
    // font.
    PrepareItemCanvas(c, this, Font, st);
    DrawItem(i, r, st);
  }
  TCustomControl::Paint();
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  // The standard style ignores OnDrawItem even when it is assigned.
  if (style_ != lbStandard && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  DrawStandardItem(Canvas, Rect, items_->Entries()[Index].Text);
}

// Changes the selection as mouse or keyboard would, but raises no Click; that is left to the
// callers.
void TCustomListBox::UserSelect(int Index, TShiftState Shift) {
  if (Index < 0 || Index >= GetCount()) return;
  auto& e = items_->Entries();
  if (!multi_select_) {
    item_index_ = Index;
    anchor_ = Index;
  } else if (!ExtendedSelect) {
    // Without ExtendedSelect each click switches its own item and leaves the rest alone.
    e[Index].Selected = !e[Index].Selected;
    item_index_ = Index;
    anchor_ = Index;
  } else if (Shift.Contains(ssShift) && anchor_ >= 0) {
    // The anchor stays where it is, so the next Shift click starts from it again: with anchor 2,
    // item 5 selects 2 to 5, and then item 1 selects 1 to 2. With Ctrl held as well, the earlier
    // selection is kept.
    if (!Shift.Contains(ssCtrl))
      for (auto& x : e) x.Selected = false;
    for (int i = std::min(anchor_, Index); i <= std::max(anchor_, Index); ++i) e[i].Selected = true;
    item_index_ = Index;
  } else if (Shift.Contains(ssCtrl)) {
    e[Index].Selected = !e[Index].Selected;
    item_index_ = Index;
    anchor_ = Index;
  } else {
    for (auto& x : e) x.Selected = false;
    e[Index].Selected = true;
    item_index_ = Index;
    anchor_ = Index;
  }
  MakeVisible(Index);
  Changed();
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Forgets an earlier hit, so that a press on empty space is not followed by a click.
  clicked_ = -1;
  if (Button == mbLeft && !Shift.Contains(ssDouble)) {
    int i = ItemAtPos(TPoint(X, Y), true);
    // ItemClicked returns true when the item took the press for itself. It is then not selected
    // and cannot be dragged, but its click is still reported.
    if (i >= 0 && !ItemClicked(i, X)) {
      UserSelect(i, Shift);
      clicked_ = i;
      drag_pending_ = DragMode == dmAutomatic;
      drag_from_ = TPoint(X, Y);
    } else if (i >= 0) {
      clicked_ = i;
    }
  }
  // Called last, so a handler of the event already finds the new selection.
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y) {
  // The press becomes a drag only after the pointer has moved DragThreshold in one direction, so a
  // slightly shaky click stays a click.
  if (drag_pending_ && (std::abs(X - drag_from_.x) >= DragThreshold || std::abs(Y - drag_from_.y) >= DragThreshold)) {
    drag_pending_ = false;
    dragging_ = true;
    if (OnStartDrag) OnStartDrag(this);
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  drag_pending_ = false;
  if (dragging_ && Button == mbLeft) {
    dragging_ = false;
    clicked_ = -1;
    // Without an OnDragOver handler, or with the pointer outside, nothing is accepted. With a
    // handler the answer starts as true and the handler may refuse.
    bool accept = false;
    const bool inside = X >= 0 && Y >= 0 && X < ClientWidth && Y < ClientHeight;
    if (inside && OnDragOver) {
      accept = true;
      OnDragOver(this, this, X, Y, dsDragMove, accept);
    }
    if (accept && OnDragDrop) OnDragDrop(this, this, X, Y);
    // Comes after the drop and also when there was none; the target is then null.
    if (OnEndDrag) OnEndDrag(this, accept ? this : nullptr, X, Y);
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomListBox::UserClick() {
  // A list box reports a click only when it hit an item (the selection notification); the
  // release that ends a drag is none.
  if (dragging_) return;
  if (clicked_ < 0) return;
  // One press gives at most one Click.
  clicked_ = -1;
  Click();
}

void TCustomListBox::DefaultKeyDown(WORD Key, TShiftState Shift) {
  const int n = GetCount();
  if (n == 0) return;
  int page = 1;
  // One row less than a full page, so an item of the old page stays in view: 93 / 13 = 7 rows
  // gives steps of 6.
  if (item_height_ > 0) page = std::max(1, ClientHeight / item_height_ - 1);
  int cur = item_index_;
  int target;
  switch (Key) {
    // Without a current item every one of these keys except End goes to the first item.
    case VK_UP: target = cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN: target = cur < 0 ? 0 : cur + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_PRIOR: target = cur < 0 ? 0 : cur - page; break;
    case VK_NEXT: target = cur < 0 ? 0 : cur + page; break;
    default: return;
  }
  target = std::clamp(target, 0, n - 1);
  // In multiple selection the current item may be unselected; the key then still selects it.
  if (target == cur && (!multi_select_ || items_->Entries()[cur].Selected)) return;
  // Ctrl is taken out so that a key does not switch an item's selection; Shift still extends the
  // range.
  UserSelect(target, Shift - TShiftState{ssCtrl});
  Click();
}

// ---------------------------------------------------------------------------------------------
// TCheckListBox

TCheckListBox::TCheckListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}

TCheckBoxState TCheckListBox::GetState(int i) const {
  if (i < 0 || i >= Count) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return Strings()->Entries()[i].State;
}

// Setting the state from code redraws but does not raise OnClickCheck; that belongs to
// ToggleClickCheck.
void TCheckListBox::SetState(int i, TCheckBoxState s) {
  if (i < 0 || i >= Count) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  auto& e = Strings()->Entries()[i];
  if (e.State == s) return;
  e.State = s;
  Changed();
}

bool TCheckListBox::GetItemEnabled(int i) const {
  if (i < 0 || i >= Count) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return Strings()->Entries()[i].Enabled;
}

void TCheckListBox::SetItemEnabled(int i, bool v) {
  if (i < 0 || i >= Count) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  auto& e = Strings()->Entries()[i];
  if (e.Enabled == v) return;
  e.Enabled = v;
  Changed();
}

bool TCheckListBox::GetHeader(int i) const {
  if (i < 0 || i >= Count) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return Strings()->Entries()[i].Header;
}

void TCheckListBox::SetHeader(int i, bool v) {
  if (i < 0 || i >= Count) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  auto& e = Strings()->Entries()[i];
  if (e.Header == v) return;
  e.Header = v;
  Changed();
}

void TCheckListBox::ToggleClickCheck(int Index) {
  // Also catches -1, which arrives when the space bar is pressed without a current item.
  if (Index < 0 || Index >= Count || !GetItemEnabled(Index) || GetHeader(Index)) return;
  TCheckBoxState s = GetState(Index);
  switch (s) {
    // With AllowGrayed the order is unchecked, grayed, checked, unchecked. Without it a state of
    // cbGrayed set from code still leads to checked.
    case cbUnchecked: s = AllowGrayed ? cbGrayed : cbChecked; break;
    case cbChecked: s = cbUnchecked; break;
    case cbGrayed: s = cbChecked; break;
  }
  SetState(Index, s);
  if (OnClickCheck) OnClickCheck(this);
}

bool TCheckListBox::ItemClicked(int Index, int X) {
  // A header takes the press for itself, so MouseDown does not select it.
  if (GetHeader(Index)) return true;
  // The check box area toggles; the click still selects the item.
  if (X - ItemRect(Index).Left < CheckWidth) ToggleClickCheck(Index);
  return false;
}

void TCheckListBox::DefaultKeyPress(char Key) {
  if (Key == ' ') ToggleClickCheck(Caret());
}

void TCheckListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  auto& e = Strings()->Entries()[Index];
  bool enabled = EffectivelyEnabled() && e.Enabled;
  TCanvas* c = Canvas;
  if (e.Header) {
    c->Brush->Color = HeaderBackgroundColor;
    c->Font->Color = HeaderColor;
    // The selection and focus states are removed, so a header keeps its own look even when it is
    // the current item.
    TCustomListBox::DrawItem(Index, Rect, State - TOwnerDrawState{odSelected, odFocused});
    return;
  }
  // The check box left of the item, on the list's background.
  TRect area(Rect.Left, Rect.Top, Rect.Left + CheckWidth, Rect.Bottom);
  // The colours Paint prepared are put aside while the box is drawn and are needed again for the
  // item's text.
  TColor brush = c->Brush->Color;
  TColor font = c->Font->Color;
  c->Brush->Color = Color;
  c->FillRect(area);
  int size = 13;
  // Centres the box in the item: a height of 16 gives (16 - 13) / 2 = 1 pixel above it. In a lower
  // item it starts at the top.
  int bx = area.Left + 1, by = area.Top + std::max(0, (area.Height() - size) / 2);
  c->Brush->Color = enabled ? clWindow : clBtnFace;
  c->Pen->Color = enabled ? clBlack : clGrayText;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Rectangle(bx, by, bx + size, by + size);
  if (e.State != cbUnchecked) {
    c->Pen->Color = e.State == cbGrayed || !enabled ? clGrayText : clBlack;
    // A tick of three short strokes.
    for (int d = 0; d < 3; ++d) {
      c->MoveTo(bx + 3, by + 5 + d);
      c->LineTo(bx + 5, by + 7 + d);
      c->LineTo(bx + 10, by + 2 + d);
    }
  }
  c->Brush->Color = brush;
  c->Font->Color = enabled ? font : clGrayText;
  // The text part begins right of the box, so the highlight and an owner-drawn item do not cover
  // the box.
  TRect r(Rect.Left + CheckWidth, Rect.Top, Rect.Right, Rect.Bottom);
  if (!enabled) State << odDisabled;
  TCustomListBox::DrawItem(Index, r, State);
}

// ---------------------------------------------------------------------------------------------
// TFileListBox

TFileListBox::TFileListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
  // Set before the first reading, so that Add puts the names in order.
  Sorted = true;
  directory_ = GetCurrentDir();
  ReadFileNames();
}

void TFileListBox::SetDirectory(String v) {
  // One separator at the end is dropped, so "C:\Data\" and "C:\Data" count as the same directory.
  // A lone separator is kept.
  if (v.size() > 1 && (v.back() == '\\' || v.back() == '/')) v.pop_back();
  if (v == directory_) return;
  directory_ = std::move(v);
  ReadFileNames();
  // Raised after the reading, so the handler already finds the new names.
  if (OnChange) OnChange(this);
}

void TFileListBox::SetMask(String v) {
  if (v.empty()) v = "*.*";
  if (v == mask_) return;
  mask_ = std::move(v);
  ReadFileNames();
}

void TFileListBox::Update() { ReadFileNames(); }

// Rebuilds the list from the directory. The selection is carried over by name, because positions
// may have changed.
void TFileListBox::ReadFileNames() {
  std::vector<String> masks;
  size_t start = 0;
  while (start <= mask_.size()) {
    // The masks are separated by semicolons, and blanks around them are removed: "*.txt; *.ini;"
    // gives two masks, and the empty piece at the end is dropped.
    size_t p = mask_.find(';', start);
    String m = mask_.substr(start, p == String::npos ? String::npos : p - start);
    while (!m.empty() && m.front() == ' ') m.erase(m.begin());
    while (!m.empty() && m.back() == ' ') m.pop_back();
    if (!m.empty()) masks.push_back(m);
    if (p == String::npos) break;
    start = p + 1;
  }
  String keep = ItemIndex >= 0 ? Items->Strings[ItemIndex] : String();
  Items->BeginUpdate();
  Items->Clear();
  TSearchRec rec;
  const bool ordner = FileType.Contains(ftDirectory);
  // The two navigation entries are added only for a directory that exists.
  if (ordner && !directory_.empty() && DirectoryExists(directory_)) {
    Items->Add("[.]");
    Items->Add("[..]");
  }
  if (!directory_.empty() && FindFirst(IncludeTrailingPathDelimiter(directory_) + "*",
                                       faReadOnly | faArchive | (ordner ? faDirectory : 0), rec) == 0) {
    do {
      if (rec.Attr & faDirectory) {
        if (ordner) Items->Add("[" + rec.Name + "]");
        // Directories are not compared with the masks.
        continue;
      }
      if (!FileType.Contains(ftNormal)) continue;
      for (const String& m : masks)
        if (MatchesFileMask(rec.Name, m)) {
          Items->Add(rec.Name);
          // A file that fits several masks is listed once.
          break;
        }
    } while (FindNext(rec) == 0);
    // Belongs to a successful FindFirst, hence inside the branch.
    FindClose(rec);
  }
  Items->EndUpdate();
  // If the name has gone, IndexOf gives -1 and nothing is selected.
  if (!keep.empty()) ItemIndex = Items->IndexOf(keep);
}

String TFileListBox::GetFileName() const {
  int i = const_cast<TFileListBox*>(this)->ItemIndex;
  if (i < 0) return String();
  return IncludeTrailingPathDelimiter(directory_) + Items->Strings[i];
}

void TFileListBox::SetFileName(String v) {
  String dir = ExtractFileDir(v);
  String name = ExtractFileName(v);
  // Case and a trailing separator do not count as a difference, which avoids reading the same
  // directory again. A name without a path is looked up in the present directory.
  if (!dir.empty() && !SameText(ExcludeTrailingPathDelimiter(dir), ExcludeTrailingPathDelimiter(directory_)))
    Directory = dir;
  // Must come after the directory change, which fills the list that is searched here.
  ItemIndex = Items->IndexOf(name);
}

// ---------------------------------------------------------------------------------------------
// TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TCustomControl(AOwner), Items(new TListControlStrings(this)), items_(static_cast<TListControlStrings*>(Items)) {
  TabStop = true;
  Color = clWindow;
  Width = 145;
  Height = 21;
}

TCustomComboBox::~TCustomComboBox() { delete items_; }

// True for the styles with a text of their own. In the others text_ follows the chosen item.
bool TCustomComboBox::Editable() const {
  TComboBoxStyle s = ComboStyle();
  return s == csDropDown || s == csSimple;
}

void TCustomComboBox::SetComboStyle(TComboBoxStyle s) {
  if (s == style_) return;
  style_ = s;
  // Text typed earlier cannot stay in a style that shows items only, so it is replaced by the
  // item's text or emptied.
  if (!Editable()) {
    text_ = item_index_ >= 0 ? items_->Entries()[item_index_].Text : String();
    sel_start_ = sel_length_ = 0;
  }
  for (auto& e : items_->Entries()) e.Height = -1;
  Changed();
}

void TCustomComboBox::SetItemIndex(int v) {
  if (v < -1 || v >= Items->Count) v = -1;
  // With the same index the text may still have been edited; it is then set back to the item's
  // text.
  if (v == item_index_ && (v < 0 || text_ == items_->Entries()[v].Text)) return;
  item_index_ = v;
  text_ = v >= 0 ? items_->Entries()[v].Text : String();
  sel_start_ = 0;
  sel_length_ = static_cast<int>(text_.size());
  caret_left_ = false;
  Changed();
}

// An exact match anywhere comes before one that ignores case: with "abc" and "ABC", "ABC" gives 1
// and "Abc" gives 0.
int TCustomComboBox::MatchIndex(const String& s) const {
  const auto& e = items_->Entries();
  for (size_t i = 0; i < e.size(); ++i)
    if (e[i].Text == s) return static_cast<int>(i);
  for (size_t i = 0; i < e.size(); ++i)
    if (AnsiSameText(e[i].Text, s)) return static_cast<int>(i);
  return -1;
}

void TCustomComboBox::SetText(String v) {
  if (Editable()) {
    v = AdjustCase(v);
    if (v == text_) return;
    text_ = std::move(v);
    item_index_ = MatchIndex(text_);
    // An editable field keeps its text as given, so an item that differs in case does not count as
    // chosen.
    if (item_index_ >= 0 && items_->Entries()[item_index_].Text != text_) item_index_ = -1;
    sel_start_ = static_cast<int>(text_.size());
    sel_length_ = 0;
    caret_left_ = false;
  } else {
    // Without a text of its own the combo takes the matching item's spelling; an unknown text
    // clears the selection.
    int i = MatchIndex(v);
    String t = i >= 0 ? items_->Entries()[i].Text : String();
    if (i == item_index_ && t == text_) return;
    item_index_ = i;
    text_ = t;
  }
  Changed();
  Change();
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TCustomComboBox::SetSorted(bool v) {
  if (v == sorted_) return;
  sorted_ = v;
  if (v) {
    String keep = item_index_ >= 0 ? items_->Entries()[item_index_].Text : String();
    // Remembered together with the text, so that items with the same text can be told apart after
    // the sort.
    TObject* keepObj = item_index_ >= 0 ? items_->Entries()[item_index_].Object : nullptr;
    bool had = item_index_ >= 0;
    items_->SortEntries();
    if (had) {
      const auto& e = items_->Entries();
      for (size_t i = 0; i < e.size(); ++i)
        if (e[i].Text == keep && e[i].Object == keepObj) {
          item_index_ = static_cast<int>(i);
          break;
        }
    }
  }
  Changed();
}

void TCustomComboBox::SetItemHeight(int v) {
  if (v <= 0 || v == item_height_) return;
  item_height_ = v;
  Changed();
}

void TCustomComboBox::SetDroppedDown(bool v) {
  if (v == dropped_down_) return;
  if (v) {
    // Raised before the list counts as open, so a handler can still fill it. OnCloseUp below comes
    // after the flag has been cleared.
    if (OnDropDown) OnDropDown(this);
    dropped_down_ = true;
  } else {
    dropped_down_ = false;
    if (OnCloseUp) OnCloseUp(this);
  }
  Changed();
}

void TCustomComboBox::SetCharCase(TEditCharCase c) {
  if (c == char_case_) return;
  char_case_ = c;
  if (Editable()) {
    String t = AdjustCase(text_);
    if (t != text_) {
      text_ = t;
      Changed();
    }
  }
}

String TCustomComboBox::AdjustCase(const String& s) const {
  switch (char_case_) {
    case ecUpperCase: return AnsiUpperCase(s);
    case ecLowerCase: return AnsiLowerCase(s);
    default: return s;
  }
}

void TCustomComboBox::SetSelStart(int v) {
  sel_start_ = std::clamp(v, 0, static_cast<int>(text_.size()));
  // Setting the start drops the selection, so SelStart has to be set before SelLength.
  sel_length_ = 0;
  caret_left_ = false;
  Changed();
}

void TCustomComboBox::SetSelLength(int v) {
  // Limited to the text behind the start; ReplaceSelection relies on the selection staying inside
  // the text.
  sel_length_ = std::clamp(v, 0, static_cast<int>(text_.size()) - sel_start_);
  caret_left_ = false;
  Changed();
}

// Anchor is the end that stays, Caret the end that moves. Select(5, 2) stores start 2 and length
// 3, and caret_left_ records that the caret is at the left end.
void TCustomComboBox::Select(int Anchor, int Caret) {
  const int n = static_cast<int>(text_.size());
  Anchor = std::clamp(Anchor, 0, n);
  Caret = std::clamp(Caret, 0, n);
  sel_start_ = std::min(Anchor, Caret);
  sel_length_ = std::abs(Caret - Anchor);
  caret_left_ = Caret < Anchor;
  Changed();
}

int TCustomComboBox::PositionAt(int X) {
  // The widths below are right only with the field's own font on the canvas.
  Canvas->Font->Assign(Font);
  const int x = X - 3;  // the text starts one pixel into the field, which starts at 2
  int best = 0;
  for (int i = 1; i <= static_cast<int>(text_.size()); ++i) {
    // The border between two positions is the middle of a character. With characters 8 pixels wide
    // the middles are 4 and 12, so x = 5 gives position 1.
    const int mid = (Canvas->TextWidth(text_.substr(0, i - 1)) + Canvas->TextWidth(text_.substr(0, i))) / 2;
    if (x < mid) break;
    best = i;
  }
  return best;
}

void TCustomComboBox::DoEnter() {
  // Windows selects a combo's text whenever it gets the focus, also when a click in the field
  // gave it (the click's caret comes before the focus there).
  if (Editable()) SelectAll();
  // Kept for the MouseDown that follows the focus change, where FocusByMouse is false again.
  entered_by_press_ = vcl::input::FocusByMouse();
  Changed();  // the field shows the focus (and the selection) from now on
  TCustomControl::DoEnter();
}

void TCustomComboBox::FocusRegained() {
  if (Editable()) SelectAll();
}

void TCustomComboBox::DoExit() {
  Changed();
  TCustomControl::DoExit();
}

String TCustomComboBox::GetSelText() const { return text_.substr(sel_start_, sel_length_); }

void TCustomComboBox::SetSelText(String v) {
  if (!Editable()) return;
  // Goes the way of typed text, so a changed text raises OnChange even though the call comes from
  // code.
  ReplaceSelection(AdjustCase(v));
}

void TCustomComboBox::SelectAll() { Select(0, static_cast<int>(text_.size())); }

void TCustomComboBox::ReplaceSelection(const String& s) {
  String t = text_.substr(0, sel_start_) + s + text_.substr(sel_start_ + sel_length_);
  // Worked out from the old selection start before TypedText runs, because that call may reach an
  // OnChange handler.
  int caret = sel_start_ + static_cast<int>(s.size());
  TypedText(std::move(t));
  // The handler may have set a shorter text, so the caret is limited to what is there now.
  sel_start_ = std::min(caret, static_cast<int>(text_.size()));
  sel_length_ = 0;
  caret_left_ = false;
  Changed();
}

void TCustomComboBox::TypedText(String v) {
  if (v == text_) return;
  text_ = std::move(v);
  // Only an item with exactly the typed text becomes the chosen one; otherwise the index stays -1
  // and the text stands alone.
  item_index_ = -1;
  const auto& e = items_->Entries();
  for (size_t i = 0; i < e.size(); ++i)
    if (e[i].Text == text_) {
      item_index_ = static_cast<int>(i);
      break;
    }
  Changed();
  Change();
}

void TCustomComboBox::Clear() {
  Items->Clear();
  // Needed for an editable field, whose text survives the clearing of its items.
  SetText(String());
}

void TCustomComboBox::EntryInserted(int Index) {
  if (item_index_ >= Index) ++item_index_;
}

void TCustomComboBox::EntryDeleted(int Index) {
  if (item_index_ == Index) {
    item_index_ = -1;
    // Without a text of its own the combo may not go on showing a deleted item; an editable field
    // keeps its text.
    if (!Editable()) text_.clear();
  } else if (item_index_ > Index) {
    --item_index_;
  }
}

void TCustomComboBox::EntriesCleared() {
  item_index_ = -1;
  if (!Editable()) text_.clear();
}

void TCustomComboBox::EntriesChanged() {
  // A drop-down list shows the text of its item, also after the item was renamed.
  if (!Editable() && item_index_ >= 0) text_ = items_->Entries()[item_index_].Text;
  Changed();
}

void TCustomComboBox::UserSelect(int Index) {
  if (Index < 0 || Index >= Items->Count) return;
  item_index_ = Index;
  text_ = items_->Entries()[Index].Text;
  sel_start_ = 0;
  sel_length_ = static_cast<int>(text_.size());
  caret_left_ = false;
  Changed();
  // The handlers run after index, text and selection are final, in the order Click, Change,
  // OnSelect.
  Click();
  Change();
  if (OnSelect) OnSelect(this);
}

void TCustomComboBox::ChooseItem(int Index) {
  // The selection events come before the list closes, so OnCloseUp already finds the new item.
  UserSelect(Index);
  DroppedDown = false;
}

bool TCustomComboBox::WantsKey(WORD Key) const {
  // An open list takes Return and Escape to close itself.
  return dropped_down_ && (Key == VK_RETURN || Key == VK_ESCAPE);
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  // The simple style has no button, so its whole width is the field.
  const bool field = Editable() && (ComboStyle() == csSimple || X < ClientWidth - ButtonWidth);
  const bool entering = entered_by_press_;
  // Cleared by any left press, so the mark from gaining the focus serves one press only.
  entered_by_press_ = false;
  if (field) {
    // A click in the focused field sets the caret (Shift: extends the selection to it); a double
    // click selects all, as does the click that brought the focus (DoEnter).
    if (entering || Shift.Contains(ssDouble)) {
      SelectAll();
      return;
    }
    const int at = PositionAt(X);
    // Without Shift both ends are the same, which sets the caret without a selection.
    Select(Shift.Contains(ssShift) ? Anchor() : at, at);
    selecting_ = true;
    return;
  }
  if (ComboStyle() == csSimple) return;
  // Reached by a press on the button, or anywhere in a combo without an edit field.
  DroppedDown = !dropped_down_;
}

void TCustomComboBox::MouseMove(TShiftState Shift, int X, int Y) {
  // The left button is asked for as well, so a release that never arrived does not leave the
  // selection following the pointer.
  if (selecting_ && Shift.Contains(ssLeft)) {
    const int at = PositionAt(X);
    if (at != Caret()) Select(Anchor(), at);
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomComboBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) selecting_ = false;
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomComboBox::DefaultKeyDown(WORD Key, TShiftState Shift) {
  const int n = Items->Count;
  switch (Key) {
    case VK_UP:
    case VK_DOWN:
      if (Shift.Contains(ssAlt)) {
        DroppedDown = !dropped_down_;
        return;
      }
      if (n > 0) {
        // Without a chosen item either arrow takes the first one. At the ends the limit gives the
        // same index again, so no event is raised.
        int i = item_index_ < 0 ? 0 : std::clamp(item_index_ + (Key == VK_DOWN ? 1 : -1), 0, n - 1);
        if (i != item_index_) UserSelect(i);
      }
      return;
    case VK_HOME:
    case VK_END:
      if (!Editable() && n > 0) {
        int i = Key == VK_HOME ? 0 : n - 1;
        if (i != item_index_) UserSelect(i);
      } else if (Editable()) {
        const int to = Key == VK_HOME ? 0 : static_cast<int>(text_.size());
        Select(Shift.Contains(ssShift) ? Anchor() : to, to);
      }
      return;
    case VK_F4: DroppedDown = !dropped_down_; return;
    case VK_RETURN:
    case VK_ESCAPE:
      if (dropped_down_) DroppedDown = false;
      return;
    case VK_LEFT:
    case VK_RIGHT:
      if (!Editable()) return;
      if (Shift.Contains(ssShift)) {
        // The caret moves, the other end of the selection stays.
        Select(Anchor(), Caret() + (Key == VK_RIGHT ? 1 : -1));
      } else if (sel_length_ > 0) {
        // Without Shift a selection collapses to its end in the key's direction.
        const int to = Key == VK_RIGHT ? sel_start_ + sel_length_ : sel_start_;
        Select(to, to);
      } else {
        const int to = sel_start_ + (Key == VK_RIGHT ? 1 : -1);
        Select(to, to);
      }
      return;
    case VK_DELETE:
      if (Editable()) {
        if (Shift.Contains(ssShift) && sel_length_ > 0) {
          Clipboard()->AsText = GetSelText();  // Shift+Delete cuts
          ReplaceSelection(String());
          return;
        }
        // Without a selection the character right of the caret is selected first, and the next
        // line then removes it like any selection.
        if (sel_length_ == 0 && sel_start_ < static_cast<int>(text_.size())) sel_length_ = 1;
        if (sel_length_ > 0) ReplaceSelection(String());
      }
      return;
    case 'A':
    case 'C':
    case 'V':
    case 'X':
      // Ctrl together with Alt is left out because Windows reports AltGr that way.
      if (!Editable() || !Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
      if (Key == 'A') {
        SelectAll();
      } else if (Key == 'C' || Key == 'X') {
        if (sel_length_ == 0) return;
        Clipboard()->AsText = GetSelText();
        if (Key == 'X') ReplaceSelection(String());
      } else {
        // The clipboard's first line, as a one-line field takes it.
        String t = Clipboard()->AsText;
        const size_t br = t.find_first_of("\r\n");
        if (br != String::npos) t.resize(br);
        // The selected part is going to be replaced and does not count: with MaxLength 10 and 8
        // characters, 3 of them selected, 10 - 5 = 5 may be pasted.
        if (MaxLength > 0)
          t.resize(std::min<size_t>(t.size(),
                                    static_cast<size_t>(std::max(0, MaxLength - (int(text_.size()) - sel_length_)))));
        ReplaceSelection(AdjustCase(t));
      }
      return;
    default: return;
  }
}

void TCustomComboBox::DefaultKeyPress(char Key) {
  unsigned char k = static_cast<unsigned char>(Key);
  if (!Editable()) {
    // A drop-down list jumps to the next item starting with the typed character.
    if (k < 32) return;
    const int n = Items->Count;
    for (int step = 1; step <= n; ++step) {
      // The search starts behind the current item, wraps round and tries the current one last.
      // Without an item, (-1 + 1) % n starts at 0.
      int i = (std::max(item_index_, -1) + step) % n;
      const String& t = items_->Entries()[i].Text;
      if (!t.empty() && AnsiUpperChar(static_cast<unsigned char>(t[0])) == AnsiUpperChar(k)) {
        if (i != item_index_) UserSelect(i);
        return;
      }
    }
    return;
  }
  if (Key == '\b') {
    // Without a selection, Backspace selects the character left of the caret, and the common code
    // below removes it.
    if (sel_length_ == 0 && sel_start_ > 0) {
      --sel_start_;
      sel_length_ = 1;
    }
    if (sel_length_ > 0) ReplaceSelection(String());
    return;
  }
  // Control codes such as the 3 that Ctrl+C produces are not typed; the shortcut was dealt with at
  // key down.
  if (k < 32) return;
  // The new character replaces the selection, so a full field still accepts it when something is
  // selected.
  if (MaxLength > 0 && static_cast<int>(text_.size()) - sel_length_ + 1 > MaxLength) return;
  ReplaceSelection(AdjustCase(String(1, Key)));
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  TComboBoxStyle s = ComboStyle();
  if ((s == csOwnerDrawFixed || s == csOwnerDrawVariable) && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  // An index that is out of range draws just the background.
  if (Index >= 0 && Index < Items->Count)
    DrawStandardItem(Canvas, Rect, items_->Entries()[Index].Text);
  else
    Canvas->FillRect(Rect);
}

void TCustomComboBox::Paint() {
  TCanvas* c = Canvas;
  const int w = ClientWidth, h = ClientHeight;
  c->Brush->Style = bsSolid;
  c->Brush->Color = Color;
  c->FillRect(TRect(0, 0, w, h));
  // The maxima keep the right and bottom edges from falling left of or above the start in a very
  // small control.
  TRect edit(2, 2, std::max(2, w - (ComboStyle() == csSimple ? 2 : ButtonWidth) - 1), std::max(2, h - 2));
  TOwnerDrawState st;
  st << odComboBoxEdit;
  // A drop-down list shows its item selected while it has the focus; an edit field shows its
  // own selection, or the caret.
  if (Focused()) st << odFocused;
  if (Focused() && !Editable()) st << odSelected;
  if (!EffectivelyEnabled()) st << odDisabled;
  PrepareItemCanvas(c, this, Font, st);
  if (Editable()) {
    c->FillRect(edit);
    const int x = edit.Left + 1;
    const int y = edit.Top + std::max(0, (edit.Height() - c->TextHeight("Xg")) / 2);
    c->TextOut(x, y, text_);
    if (Focused() && sel_length_ > 0) {
      const int x0 = x + c->TextWidth(text_.substr(0, sel_start_));
      const int x1 = x + c->TextWidth(text_.substr(0, sel_start_ + sel_length_));
      const TColor font = c->Font->Color;
      // The selected part is painted again over the full text, in the highlight colours and at the
      // same place.
      c->Brush->Color = clHighlight;
      c->FillRect(TRect(x0, edit.Top + 1, x1, edit.Bottom - 1));
      c->Font->Color = clHighlightText;
      c->TextOut(x0, y, text_.substr(sel_start_, sel_length_));
      // The highlight applies to the selected part only, so the normal font colour is put back.
      c->Font->Color = font;
    } else if (Focused()) {
      const int cx = x + c->TextWidth(text_.substr(0, sel_start_));
      c->Pen->Color = c->Font->Color;
      c->Pen->Style = psSolid;
      c->Pen->Width = 1;
      c->MoveTo(cx, edit.Top + 2);
      c->LineTo(cx, edit.Bottom - 2);
    }
  } else if (item_index_ >= 0) {
    DrawItem(item_index_, edit, st);
  } else {
    c->FillRect(edit);
  }
  if (ComboStyle() != csSimple) {
    TRect b(w - ButtonWidth - 1, 1, w - 1, h - 1);
    c->Brush->Color = clBtnFace;
    c->FillRect(b);
    c->Pen->Color = EffectivelyEnabled() ? clBlack : clGrayText;
    int cx = (b.Left + b.Right) / 2, cy = (b.Top + b.Bottom) / 2 - 1;
    // Four lines shrinking by one pixel on each side, of lengths 7, 5, 3 and 1, form the arrow.
    for (int d = 0; d < 4; ++d) {
      c->MoveTo(cx - 3 + d, cy + d);
      c->LineTo(cx + 4 - d, cy + d);
    }
  }
  TCustomControl::Paint();
}

// ---------------------------------------------------------------------------------------------
// TColorBox

TColorBox::TColorBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  SetComboStyle(csOwnerDrawFixed);
  ItemHeight = 16;
  // The list has to be filled before SetSelected, which looks the colour up in it.
  PopulateList();
  SetSelected(clBlack);
}

void TColorBox::PopulateList() {
  const TColorBoxStyle s = color_style_;
  const TColor extended[] = {clMoneyGreen, clSkyBlue, clCream, clMedGray};
  auto isExtended = [&](TColor c) {
    return std::find(std::begin(extended), std::end(extended), c) != std::end(extended);
  };
  Items->BeginUpdate();
  Items->Clear();
  // With cbCustomColor entry 0 is reserved for the user's own colour, and the other code skips it
  // when it searches.
  if (s.Contains(cbCustomColor)) Items->AddObject("Benutzerdefiniert...", ColorObject(clBlack));
  for (const String& ident : ColorIdents()) {
    TColor c;
    if (!IdentToColor(ident, c)) continue;
    bool take;
    // These two values are asked for ahead of the general groups, so each follows its own option.
    if (c == clNone)
      take = s.Contains(cbIncludeNone);
    else if (c == clDefault)
      take = s.Contains(cbIncludeDefault);
    else if (c < 0)
      take = s.Contains(cbSystemColors);
    else if (isExtended(c))
      take = s.Contains(cbExtendedColors);
    else
      take = s.Contains(cbStandardColors);
    // A colour known under several names is listed once. A match at entry 0 is ignored while that
    // is the custom entry, so clBlack still gets an entry of its own.
    if (!take || Items->IndexOfObject(ColorObject(c)) >= (s.Contains(cbCustomColor) ? 1 : 0)) continue;
    Items->AddObject(s.Contains(cbPrettyNames) ? PrettyColorName(ident) : ident, ColorObject(c));
  }
  Items->EndUpdate();
}

void TColorBox::SetStyle(TColorBoxStyle s) {
  if (s == color_style_) return;
  // The selection is kept as a colour, because the rebuilt list may hold it at another position or
  // not at all.
  TColor keep = GetSelected();
  color_style_ = s;
  PopulateList();
  SetSelected(keep);
}

TColor TColorBox::GetSelected() const {
  int i = const_cast<TColorBox*>(this)->ItemIndex;
  // selected_ answers for a colour that has no entry in the list.
  return i >= 0 ? GetColor(i) : selected_;
}

void TColorBox::SetSelected(TColor c) {
  selected_ = c;
  const bool custom = color_style_.Contains(cbCustomColor);
  int i = -1;
  for (int k = custom ? 1 : 0; k < Items->Count; ++k)
    if (ObjectColor(Items->Objects[k]) == c) {
      i = k;
      break;
    }
  // A colour that is not listed goes into the custom entry. Without that entry nothing is selected
  // and selected_ alone remembers it.
  if (i < 0 && custom) {
    Items->Objects[0] = ColorObject(c);
    i = 0;
  }
  ItemIndex = i;
  // Needed in addition to ItemIndex: if entry 0 stays selected and just its colour changes,
  // nothing else asks for a redraw.
  Changed();
}

TColor TColorBox::GetColor(int i) const {
  if (i < 0 || i >= Items->Count)
    throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return ObjectColor(Items->Objects[i]);
}

String TColorBox::GetColorName(int i) const { return Items->Strings[i]; }

void TColorBox::UserSelect(int Index) {
  if (Index == 0 && color_style_.Contains(cbCustomColor)) {
    // The custom entry asks for its colour; a cancelled dialog keeps the one it had.
    TColorDialog dlg(nullptr);
    dlg.Color = GetColor(0);
    if (dlg.Execute()) Items->Objects[0] = ColorObject(dlg.Color);
  }
  // Updated before the base class raises its events, so a handler reads the new colour.
  if (Index >= 0 && Index < Items->Count) selected_ = GetColor(Index);
  TCustomComboBox::UserSelect(Index);
}

void TColorBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    TCustomComboBox::DrawItem(Index, Rect, State);
    return;
  }
  TCanvas* c = Canvas;
  c->FillRect(Rect);
  TColor col = GetColor(Index);
  // These two values are no paintable colours, so the swatch uses the substitutes set for them.
  if (col == clNone)
    col = NoneColorColor;
  else if (col == clDefault)
    col = DefaultColorColor;
  // The swatch is a square with one pixel free above and below: an item of 16 gives 14.
  int side = std::max(0, Rect.Height() - 2);
  TRect swatch(Rect.Left + 1, Rect.Top + 1, Rect.Left + 1 + side, Rect.Top + 1 + side);
  TColor back = c->Brush->Color;
  c->Brush->Color = col;
  c->Pen->Color = clBlack;
  c->Rectangle(swatch);
  // The text is drawn on the item's background and not on the swatch colour.
  c->Brush->Color = back;
  c->TextOut(swatch.Right + 4, Rect.Top + std::max(0, (Rect.Height() - c->TextHeight("Xg")) / 2),
             Items->Strings[Index]);
}
