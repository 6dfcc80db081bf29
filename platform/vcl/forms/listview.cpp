/*
 * Implements a list view control with its columns and items, which paints itself and handles its
 * own mouse and key input. Item setters store a value and report through ItemsChanged, which
 * BeginUpdate can hold back and which keeps the report scroll position in range; column setters
 * and selection changes call Changed directly. Selection flips pass through SetItemSelected, which
 * fires OnSelectItem, and the view keeps raw pointers to the focused and hot items, so items being
 * removed must be announced through ItemRemoved before they are freed. ItemBounds gives the cell
 * geometry that painting and DisplayRect build on. A header press is remembered in MouseDown and
 * turned into a column event later in UserClick.
 */
#include "platform/vcl/forms/listview.h"

#include <algorithm>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

[[noreturn]] void IndexError(int i) {
  throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
}

// The VCL's TStringList for SubItems, reporting every change to its list view.
class TSubItems : public TStringList {
 public:
  // The callback is invoked without a check, so it must not be empty: calling an empty
  // std::function throws.
  explicit TSubItems(std::function<void()> changed) : changed_(std::move(changed)) {}

 protected:
  // While the string list is inside its own update block the callback is skipped; it runs just for
  // a Changed call that arrives with the count at zero.
  void Changed() override {
    TStringList::Changed();
    if (GetUpdateCount() == 0) changed_();
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Columns

void TListColumn::SetCaption(String v) {
  if (v == caption_) return;
  caption_ = std::move(v);
  owner_->owner_->Changed();
}

void TListColumn::SetWidth(int v) {
  // Negative widths become 0 before the comparison, so setting -5 on a zero-width column counts as
  // no change. Column offsets are running sums of widths and rely on this.
  if (v < 0) v = 0;
  if (v == width_) return;
  width_ = v;
  owner_->owner_->Changed();
}

void TListColumn::SetAlignment(TAlignment v) {
  if (v == alignment_) return;
  alignment_ = v;
  owner_->owner_->Changed();
}

// Linear search. A column that is not in the list yields the column count, not -1 as
// TListItems::IndexOf does.
int TListColumn::GetIndex() const {
  const auto& v = owner_->columns_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

TListColumns::~TListColumns() {
  for (TListColumn* c : columns_) delete c;
}

TListColumn* TListColumns::GetItem(int i) const {
  if (i < 0 || i >= GetCount()) IndexError(i);
  return columns_[i];
}

// The collection owns the new column; the returned pointer is valid until Delete, Clear or the
// collection's destructor frees it.
TListColumn* TListColumns::Add() {
  auto* c = new TListColumn(this);
  columns_.push_back(c);
  owner_->Changed();
  return c;
}

void TListColumns::Delete(int Index) {
  // GetItem throws on a bad index before anything has been altered.
  TListColumn* c = GetItem(Index);
  columns_.erase(columns_.begin() + Index);
  delete c;
  owner_->Changed();
}

void TListColumns::Clear() {
  if (columns_.empty()) return;
  for (TListColumn* c : columns_) delete c;
  columns_.clear();
  // Notified after the vector is emptied, so nothing triggered from here can walk over freed
  // columns.
  owner_->Changed();
}

// ---------------------------------------------------------------------------------------------
// Items

TListItem::TListItem(TListItems* AOwner)
    : SubItems(new TSubItems([this] { owner_->owner_->ItemsChanged(); })), owner_(AOwner) {}

// The string list's callback captures this item's address, so the list belongs to the item and
// goes with it.
TListItem::~TListItem() { delete SubItems; }

TCustomListView* TListItem::GetListView() const { return owner_->owner_; }

void TListItem::SetCaption(String v) {
  if (v == caption_) return;
  caption_ = std::move(v);
  owner_->owner_->ItemsChanged();
}

void TListItem::SetImageIndex(int v) {
  if (v == image_index_) return;
  image_index_ = v;
  owner_->owner_->ItemsChanged();
}

void TListItem::SetStateIndex(int v) {
  if (v == state_index_) return;
  state_index_ = v;
  owner_->owner_->ItemsChanged();
}

// Without MultiSelect the other items are switched off first, so OnSelectItem reports the
// deselections before the new selection. Unlike SelectOnly, this leaves the focus where it is.
void TListItem::SetSelected(bool v) {
  TCustomListView* lv = owner_->owner_;
  if (v && !lv->MultiSelect)
    for (TListItem* o : owner_->items_)
      if (o != this) lv->SetItemSelected(o, false);
  lv->SetItemSelected(this, v);
}

void TListItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  owner_->owner_->ItemsChanged();
}

bool TListItem::GetFocused() const { return owner_->owner_->focused_ == this; }

// Passing false clears the focus just when this item holds it; on an unfocused item it does
// nothing, so another item's focus survives.
void TListItem::SetFocused(bool v) {
  TCustomListView* lv = owner_->owner_;
  if (v)
    lv->ItemFocused = this;
  else if (lv->focused_ == this)
    lv->ItemFocused = nullptr;
}

int TListItem::GetIndex() const { return owner_->IndexOf(this); }

// Frees this item, so neither the caller nor a method of the item may touch it after the call.
void TListItem::Delete() { owner_->Delete(GetIndex()); }

// Scrolls by the smallest amount that shows the item, and does so in report style alone. With 5
// rows and top 2 (items 2 to 6 showing), item 9 gives top 5 and item 1 gives top 1. The parameter
// is ignored.
void TListItem::MakeVisible(bool) {
  TCustomListView* lv = owner_->owner_;
  if (lv->view_style_ != vsReport) return;
  int i = GetIndex();
  // At least one row is assumed: with 0 rows the formula below would give top = i + 1 and scroll
  // past the item.
  int rows = std::max(1, lv->VisibleRowCount());
  int top = lv->top_;
  if (i < top)
    top = i;
  else if (i >= top + rows)
    top = i - rows + 1;
  if (top != lv->top_) {
    lv->top_ = top;
    lv->Changed();
  }
}

TRect TListItem::DisplayRect(TDisplayCode Code) const {
  TCustomListView* lv = owner_->owner_;
  TRect b = lv->ItemBounds(GetIndex());
  // drSelectBounds without RowSelect falls through and yields the label rectangle.
  if (Code == drBounds || (Code == drSelectBounds && lv->RowSelect)) return b;
  if (lv->view_style_ == vsIcon) {
    // A large picture centred at the top, the text below it.
    int iw = lv->LargeImages ? lv->LargeImages->Width : 32, ih = lv->LargeImages ? lv->LargeImages->Height : 32;
    // Without an image list a 32 by 32 picture is assumed. In a cell 100 wide starting at 0, a
    // 32-pixel picture starts at 34; the label begins 2 pixels below the picture.
    int x = b.Left + (b.Width() - iw) / 2;
    if (Code == drIcon) return TRect(x, b.Top + 2, x + iw, b.Top + 2 + ih);
    return TRect(b.Left, b.Top + ih + 4, b.Right, b.Bottom);
  }
  // A row: check box, small picture, text (in a report the text ends with the first column).
  int left = b.Left + (lv->checkboxes_ ? TCustomListView::CheckWidth : 0);
  int iw = lv->SmallImages ? lv->SmallImages->Width : 0;
  int right = lv->view_style_ == vsReport && lv->Columns->Count > 0 ? b.Left + lv->Columns->Items[0]->Width : b.Right;
  if (Code == drIcon) return TRect(left, b.Top, left + iw, b.Bottom);
  left += iw;
  // A first column narrower than the check box and picture gives an empty rectangle instead of an
  // inverted one: left 16 and right 10 become 16 to 16.
  return TRect(left, b.Top, std::max(left, right), b.Bottom);
}

TListItems::~TListItems() {
  for (TListItem* i : items_) delete i;
}

TListItem* TListItems::GetItem(int i) const {
  if (i < 0 || i >= GetCount()) IndexError(i);
  return items_[i];
}

// Linear search that returns -1 when the item is not in the list; Delete then rejects that index
// with an exception.
int TListItems::IndexOf(const TListItem* Value) const {
  auto it = std::find(items_.begin(), items_.end(), Value);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TListItem* TListItems::Add() { return Insert(GetCount()); }

TListItem* TListItems::Insert(int Index) {
  // Index may equal the count, which appends; Add relies on that.
  if (Index < 0 || Index > GetCount()) IndexError(Index);
  auto* item = new TListItem(this);
  items_.insert(items_.begin() + Index, item);
  owner_->ItemsChanged();
  return item;
}

// The order matters: the item leaves the list, the view drops its focus and hot pointers while the
// item still exists, then it is freed, and the change is reported last, when nothing refers to it.
void TListItems::Delete(int Index) {
  TListItem* item = GetItem(Index);
  items_.erase(items_.begin() + Index);
  owner_->ItemRemoved(item);
  delete item;
  owner_->ItemsChanged();
}

void TListItems::Clear() {
  if (items_.empty()) return;
  std::vector<TListItem*> gone;
  // The list is already empty while the items are being released, so lookups made meanwhile do not
  // find a freed item.
  gone.swap(items_);
  for (TListItem* i : gone) {
    owner_->ItemRemoved(i);
    delete i;
  }
  // Reset by hand because ItemsChanged does not clamp inside an update block or outside report
  // style.
  owner_->top_ = 0;
  owner_->ItemsChanged();
}

void TListItems::BeginUpdate() { ++owner_->update_count_; }

// Blocks nest, and just the outermost EndUpdate reports: ten Add calls in a block lead to one
// ItemsChanged, and none follows if nothing changed. A surplus EndUpdate is ignored, so the count
// cannot go negative.
void TListItems::EndUpdate() {
  if (owner_->update_count_ == 0) return;
  if (--owner_->update_count_ == 0 && owner_->update_pending_) {
    owner_->update_pending_ = false;
    owner_->ItemsChanged();
  }
}

// ---------------------------------------------------------------------------------------------
// TCustomListView

TCustomListView::TCustomListView(TComponent* AOwner)
    : TCustomControl(AOwner),
      Columns(new TListColumns(this)),
      Items(new TListItems(this)),
      hover_timer_(std::make_unique<TTimer>(nullptr)) {
  TabStop = true;
  Color = clWindow;
  SetBounds(0, 0, 250, 150);
  hover_timer_->Enabled = false;
  // The timer has no owner component; the view's unique_ptr holds it, so the captured pointer
  // lasts as long as the timer. It stays off until MouseMove finds a hot item.
  hover_timer_->OnTimer = [this](TObject*) { HoverElapsed(); };
}

TCustomListView::~TCustomListView() {
  delete Items;
  delete Columns;
}

// Inside an update block this records that something changed and leaves the rest to EndUpdate,
// including the clamping, so top_ may lie past the end of the list until then.
void TCustomListView::ItemsChanged() {
  if (update_count_ > 0) {
    update_pending_ = true;
    return;
  }
  // Keeps the last page full: with 20 items and 8 visible rows, a top of 15 becomes 12. The inner
  // maximum with 0 covers lists shorter than a page, where the upper limit of clamp would fall
  // below the lower one.
  if (view_style_ == vsReport) top_ = std::clamp(top_, 0, std::max(0, Items->Count - std::max(1, VisibleRowCount())));
  Changed();
}

// Must run before an item is freed, since focused_ and hot_ are plain pointers. Stopping the timer
// cancels a hover selection that was waiting for this item.
void TCustomListView::ItemRemoved(TListItem* Item) {
  if (focused_ == Item) focused_ = nullptr;
  if (hot_ == Item) {
    hot_ = nullptr;
    hover_timer_->Enabled = false;
  }
}

void TCustomListView::SetViewStyle(TViewStyle v) {
  if (v == view_style_) return;
  view_style_ = v;
  // The scroll position counts report rows and has no meaning in the other styles.
  top_ = 0;
  Changed();
}

void TCustomListView::SetCheckboxes(bool v) {
  if (v == checkboxes_) return;
  checkboxes_ = v;
  Changed();
}

void TCustomListView::SetGridLines(bool v) {
  if (v == grid_lines_) return;
  grid_lines_ = v;
  Changed();
}

// A null item or an unchanged value is ignored, so OnSelectItem fires on real flips alone, with
// the new state already stored. Changed is called directly, so BeginUpdate does not delay it.
void TCustomListView::SetItemSelected(TListItem* Item, bool Value) {
  if (!Item || Item->selected_ == Value) return;
  Item->selected_ = Value;
  Changed();
  if (OnSelectItem) OnSelectItem(this, Item, Value);
}

// Makes Item the sole selection and the focused item. Null deselects everything but leaves the
// focus alone.
void TCustomListView::SelectOnly(TListItem* Item) {
  // Iterating over a copy keeps the loop valid if an OnSelectItem handler adds or reorders items.
  std::vector<TListItem*> items = Items->items_;
  for (TListItem* o : items)
    if (o != Item) SetItemSelected(o, false);
  if (Item) {
    SetItemSelected(Item, true);
    if (focused_ != Item) {
      focused_ = Item;
      Changed();
    }
  }
}

// With several items selected this is the first in list order, not the one clicked last.
TListItem* TCustomListView::GetSelected() const {
  for (TListItem* i : Items->items_)
    if (i->selected_) return i;
  return nullptr;
}

void TCustomListView::SetSelected(TListItem* v) { SelectOnly(v); }

int TCustomListView::GetItemIndex() const {
  TListItem* s = GetSelected();
  return s ? s->GetIndex() : -1;
}

// An index out of range clears the selection instead of throwing as Items' GetItem does.
void TCustomListView::SetItemIndex(int v) {
  if (v < 0 || v >= Items->Count) {
    SelectOnly(nullptr);
    return;
  }
  TListItem* item = Items->items_[v];
  SelectOnly(item);
  item->MakeVisible(false);
}

void TCustomListView::SetItemFocused(TListItem* v) {
  if (v == focused_) return;
  focused_ = v;
  Changed();
}

int TCustomListView::GetSelCount() const {
  int n = 0;
  for (TListItem* i : Items->items_) n += i->selected_ ? 1 : 0;
  return n;
}

TListItem* TCustomListView::GetTopItem() const {
  if (Items->items_.empty()) return nullptr;
  if (view_style_ != vsReport) return Items->items_.front();
  // top_ can exceed the list while an update block delays the clamping in ItemsChanged; the result
  // is then null.
  return top_ < Items->Count ? Items->items_[top_] : nullptr;
}

// Counts whole rows: 100 pixels below the header with 17-pixel rows would give 5, leaving out the
// partly visible sixth. A client area shorter than the header gives 0.
int TCustomListView::VisibleRowCount() const {
  return std::max(0, ClientHeight - (ShowColumnHeaders ? HeaderHeight : 0)) / RowHeight;
}

// Without columns a row spans the client width, so it can still be hit and filled.
int TCustomListView::ColumnsWidth() const {
  int w = 0;
  for (TListColumn* c : Columns->columns_) w += c->width_;
  return Columns->columns_.empty() ? ClientWidth : w;
}

TRect TCustomListView::ItemBounds(int Index) const {
  switch (view_style_) {
    case vsReport: {
      // Rows scrolled off the top get coordinates above the row area; nothing is clipped here.
      int y = (ShowColumnHeaders ? HeaderHeight : 0) + (Index - top_) * RowHeight;
      return TRect(0, y, ColumnsWidth(), y + RowHeight);
    }
    case vsList: {
      // List style fills downwards first: with 4 rows, item 9 lands in column 2, row 1. The
      // minimum of 1 prevents a division by zero in a tiny control.
      int rows = std::max(1, ClientHeight / RowHeight);
      int x = (Index / rows) * ListCellWidth, y = (Index % rows) * RowHeight;
      return TRect(x, y, x + ListCellWidth, y + RowHeight);
    }
    case vsSmallIcon: {
      int per = std::max(1, ClientWidth / ListCellWidth);
      int x = (Index % per) * ListCellWidth, y = (Index / per) * RowHeight;
      return TRect(x, y, x + ListCellWidth, y + RowHeight);
    }
    case vsIcon:
    default: {
      int per = std::max(1, ClientWidth / IconCellWidth);
      int x = (Index % per) * IconCellWidth, y = (Index / per) * IconCellHeight;
      return TRect(x, y, x + IconCellWidth, y + IconCellHeight);
    }
  }
}

TListItem* TCustomListView::GetItemAt(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= ClientWidth || Y >= ClientHeight) return nullptr;
  const int n = Items->Count;
  if (view_style_ == vsReport) {
    int head = ShowColumnHeaders ? HeaderHeight : 0;
    if (Y < head) return nullptr;
    // Report rows are computed directly from Y; the other styles search the cells one by one.
    int i = top_ + (Y - head) / RowHeight;
    if (i >= n) return nullptr;
    // Without RowSelect just the first column reacts, so a press on a sub-item counts as empty
    // space.
    int right = RowSelect || Columns->Count == 0 ? ColumnsWidth() : Columns->columns_[0]->width_;
    return X < right ? Items->items_[i] : nullptr;
  }
  for (int i = 0; i < n; ++i)
    if (ItemBounds(i).Contains(TPoint(X, Y))) return Items->items_[i];
  return nullptr;
}

// Equal items keep their order. The compare function must be a consistent ordering, as
// std::stable_sort requires. Selection lives in the items and focus is a pointer, so both follow
// their items to the new positions.
void TCustomListView::SortBy(const std::function<int(TListItem*, TListItem*)>& compare) {
  std::stable_sort(Items->items_.begin(), Items->items_.end(),
                   [&](TListItem* a, TListItem* b) { return compare(a, b) < 0; });
  ItemsChanged();
}

bool TCustomListView::AlphaSort() {
  SortBy([this](TListItem* a, TListItem* b) {
    if (OnCompare) {
      // A handler that leaves the result alone declares the two items equal.
      int c = 0;
      OnCompare(this, a, b, 0, c);
      return c;
    }
    return AnsiCompareText(a->caption_, b->caption_);
  });
  return true;
}

// SortProc takes precedence over OnCompare, which receives lParam cut down to int. With neither,
// all items compare equal and the order stays.
bool TCustomListView::CustomSort(TLVCompare SortProc, intptr_t lParam) {
  SortBy([&](TListItem* a, TListItem* b) {
    if (SortProc) return SortProc(a, b, lParam);
    int c = 0;
    if (OnCompare) OnCompare(this, a, b, static_cast<int>(lParam), c);
    return c;
  });
  return true;
}

void TCustomListView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Forgets an earlier header press, so UserClick acts on the latest one.
  clicked_column_ = -1;
  if (Button == mbLeft && !Shift.Contains(ssDouble)) {
    if (view_style_ == vsReport && ShowColumnHeaders && Y >= 0 && Y < HeaderHeight) {
      int x = 0;
      for (TListColumn* c : Columns->columns_) {
        // With widths 50 and 30, X = 60 picks column 1. Right of the last column the value stays
        // -1, and the selection is untouched because the header branch was taken.
        if (X >= x && X < x + c->width_) clicked_column_ = c->GetIndex();
        x += c->width_;
      }
    } else if (TListItem* item = GetItemAt(X, Y)) {
      TRect b = ItemBounds(item->GetIndex());
      // A press in the check box zone toggles the box without changing selection or focus.
      if (checkboxes_ && X - b.Left < CheckWidth) {
        item->Checked = !item->checked_;
      } else if (MultiSelect && Shift.Contains(ssCtrl)) {
        SetItemSelected(item, !item->selected_);
        SetItemFocused(item);
      } else if (MultiSelect && Shift.Contains(ssShift) && focused_) {
        // The focused item is the anchor and is not moved, so repeated Shift clicks measure from
        // the same place. With focus on 5, a click on 2 selects 2 to 5 and deselects the rest.
        int a = focused_->GetIndex(), z = item->GetIndex();
        std::vector<TListItem*> items = Items->items_;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
          SetItemSelected(items[i], i >= std::min(a, z) && i <= std::max(a, z));
      } else {
        SelectOnly(item);
      }
      item->MakeVisible(false);
    } else {
      // A click on empty space clears the selection.
      std::vector<TListItem*> items = Items->items_;
      for (TListItem* o : items) SetItemSelected(o, false);
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

// A click that began on a column header becomes OnColumnClick and is not passed on as an ordinary
// Click.
void TCustomListView::UserClick() {
  if (clicked_column_ >= 0) {
    int c = clicked_column_;
    clicked_column_ = -1;
    // The column may have been deleted since the press, so its index is checked again.
    if (OnColumnClick && c < Columns->Count) OnColumnClick(this, Columns->columns_[c]);
    return;
  }
  Click();
}

void TCustomListView::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!HotTrack) return;
  TListItem* item = GetItemAt(X, Y);
  // Moving within the same item does not restart the hover time.
  if (item == hot_) return;
  hot_ = item;
  Changed();
  hover_timer_->Enabled = false;
  if (item) {
    // A negative hover_time_ selects the default; 0 is raised to 1.
    hover_timer_->Interval = static_cast<unsigned>(hover_time_ < 0 ? DefaultHoverTime : std::max(1, hover_time_));
    hover_timer_->Enabled = true;
  }
}

void TCustomListView::HoverElapsed() {
  // The timer would otherwise keep repeating; each new hot item arms it again.
  hover_timer_->Enabled = false;
  // Nothing is left to do when the hot item is already the sole selection.
  if (!hot_ || (hot_->selected_ && GetSelCount() == 1)) return;
  SelectOnly(hot_);
}

void TCustomListView::DefaultKeyDown(WORD Key, TShiftState) {
  const int n = Items->Count;
  // An empty list must leave here, because the clamp below would get an upper limit of -1.
  if (n == 0) return;
  int cur = focused_ ? focused_->GetIndex() : -1;
  int target;
  switch (Key) {
    // With no focused item, up and down both start at the first one. At the ends the target runs
    // one past and the clamp brings it back: up from 0 gives -1, then 0.
    case VK_UP: target = cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN: target = cur < 0 ? 0 : cur + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_SPACE:
      if (checkboxes_ && focused_) focused_->Checked = !focused_->checked_;
      return;
    default: return;
  }
  target = std::clamp(target, 0, n - 1);
  TListItem* item = Items->items_[target];
  SelectOnly(item);
  item->MakeVisible(false);
}

// Paints the background, the items, then the report header and grid lines over them. The base
// class paints last.
void TCustomListView::Paint() {
  TCanvas* c = Canvas;
  const int w = ClientWidth, h = ClientHeight;
  c->Brush->Style = bsSolid;
  c->Brush->Color = Color;
  c->FillRect(TRect(0, 0, w, h));
  const bool report = view_style_ == vsReport;
  const int n = Items->Count;
  for (int i = report ? top_ : 0; i < n; ++i) {
    TRect b = ItemBounds(i);
    if (b.Top >= h) {
      // Items in report and icon styles run downwards, so the first one below the edge ends the
      // loop. In list style the next column starts at the top again, so the loop goes on.
      if (report || view_style_ != vsList) break;
      continue;
    }
    if (b.Left >= w) break;
    TListItem* item = Items->items_[i];
    TCustomDrawState st;
    bool sel = item->selected_ && (Focused() || !HideSelection);
    if (sel) st << cdsSelected;
    if (item == focused_ && Focused()) st << cdsFocused;
    if (item == hot_) st << cdsHot;
    if (item->checked_) st << cdsChecked;
    if (!EffectivelyEnabled()) st << cdsDisabled;
    // Font, brush and pen are set afresh for each item, because highlighting and OnCustomDrawItem
    // change them on the shared canvas.
    c->Font->Assign(Font);
    c->Brush->Style = bsSolid;
    c->Brush->Color = Color;
    c->Pen->Color = clBlack;
    if (sel) {
      c->Brush->Color = clHighlight;
      c->Font->Color = clHighlightText;
    }
    if (!EffectivelyEnabled()) c->Font->Color = clGrayText;
    if (item == hot_ && HotTrackStyles.Contains(htUnderlineHot)) c->Font->Style << fsUnderline;
    bool defaultDraw = true;
    // The handler runs before the default drawing, so colours and fonts it sets carry over into
    // the item. Setting defaultDraw to false skips the rest of the item.
    if (OnCustomDrawItem) OnCustomDrawItem(this, item, st, defaultDraw);
    if (!defaultDraw) continue;
    TRect label = item->DisplayRect(drLabel);
    TRect fill = RowSelect ? b : label;
    c->FillRect(fill);
    if (checkboxes_) {
      // The row's brush is restored after the box, since the text drawn later still needs the
      // row's background colour.
      TColor brush = c->Brush->Color;
      c->Brush->Color = clWindow;
      int cy = b.Top + (RowHeight - 13) / 2;
      c->Rectangle(b.Left + 2, cy, b.Left + 15, cy + 13);
      if (item->checked_)
        for (int d = 0; d < 3; ++d) {
          // Three strokes, each one pixel lower, make a thick tick mark.
          c->MoveTo(b.Left + 5, cy + 5 + d);
          c->LineTo(b.Left + 7, cy + 7 + d);
          c->LineTo(b.Left + 12, cy + 2 + d);
        }
      c->Brush->Color = brush;
    }
    TImageList* images = view_style_ == vsIcon ? LargeImages : SmallImages;
    if (images && item->image_index_ >= 0) {
      TRect icon = item->DisplayRect(drIcon);
      // A picture taller than its area starts at the top edge instead of above it.
      images->Draw(c, icon.Left, icon.Top + std::max(0, (icon.Height() - images->Height) / 2), item->image_index_,
                   EffectivelyEnabled());
    }
    const int ty = (view_style_ == vsIcon ? label.Top : b.Top) + std::max(0, (RowHeight - c->TextHeight("Xg")) / 2);
    if (!report) {
      int tx = label.Left + 2;
      if (view_style_ == vsIcon) tx = label.Left + std::max(0, (label.Width() - c->TextWidth(item->caption_)) / 2);
      c->TextOut(tx, ty, item->caption_);
      continue;
    }
    int x = 0;
    for (int col = 0; col < Columns->Count; ++col) {
      TListColumn* column = Columns->columns_[col];
      // Column 0 shows the caption and column 2 shows SubItems[1]. An item with too few sub-items
      // gets empty cells.
      String text =
          col == 0 ? item->caption_ : (col - 1 < item->SubItems->Count ? item->SubItems->Strings[col - 1] : String());
      int left = col == 0 ? label.Left : x;
      TRect cell(left, b.Top, x + column->width_, b.Bottom);
      if (col > 0 && !RowSelect) {
        // Sub-items keep the list's colours unless the whole row is selected.
        c->Brush->Color = Color;
        c->Font->Color = EffectivelyEnabled() ? Font->Color : clGrayText;
      }
      int tw = c->TextWidth(text);
      // In a cell from 100 to 200 with text 40 wide, right alignment starts at 154, centred at 130
      // and left at 106; column 0 uses a smaller left margin of 2.
      int tx = column->alignment_ == taRightJustify ? cell.Right - tw - 6
               : column->alignment_ == taCenter     ? cell.Left + (cell.Width() - tw) / 2
                                                    : cell.Left + 2 + (col > 0 ? 4 : 0);
      if (!text.empty()) c->TextRect(cell, tx, ty, text);
      x += column->width_;
    }
    // A report without columns still shows the captions.
    if (Columns->Count == 0) c->TextOut(label.Left + 2, ty, item->caption_);
  }
  if (report && ShowColumnHeaders) {
    int x = 0;
    // Drops the highlight or handler font left over from the last item.
    c->Font->Assign(Font);
    c->Brush->Color = clBtnFace;
    c->FillRect(TRect(0, 0, w, HeaderHeight));
    for (TListColumn* column : Columns->columns_) {
      TRect r(x, 0, x + column->width_, HeaderHeight);
      c->Pen->Color = clBtnShadow;
      c->MoveTo(r.Right - 1, 1);
      c->LineTo(r.Right - 1, HeaderHeight - 1);
      c->TextRect(TRect(r.Left, r.Top, r.Right - 1, r.Bottom), r.Left + 6, 2, column->caption_);
      x += column->width_;
    }
    c->Pen->Color = clBtnShadow;
    c->MoveTo(0, HeaderHeight - 1);
    c->LineTo(w, HeaderHeight - 1);
  }
  if (report && grid_lines_) {
    c->Pen->Color = clBtnFace;
    int top = ShowColumnHeaders ? HeaderHeight : 0;
    // Draws lines for existing rows alone, with one extra for a partly visible row: 3 items left
    // where 6 rows fit give 3 lines. The vertical lines below run to the bottom edge regardless.
    int rows = std::min(n - top_, (h - top) / RowHeight + 1);
    int right = ColumnsWidth();
    for (int r = 1; r <= rows; ++r) {
      c->MoveTo(0, top + r * RowHeight - 1);
      c->LineTo(right, top + r * RowHeight - 1);
    }
    int x = 0;
    for (TListColumn* column : Columns->columns_) {
      x += column->width_;
      c->MoveTo(x - 1, top);
      c->LineTo(x - 1, h);
    }
  }
  TCustomControl::Paint();
}
