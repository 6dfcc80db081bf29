/*
 * Implements the controls' state, layout, painting and reaction to input. A typical setter
 * compares, stores and reports through Changed(), while positions of tabs, panels, bands and
 * thumbs are computed on demand by layout methods that painting or hit testing then use. Mouse and
 * key methods translate input into positions and end in the same state, adding the events meant
 * for the user's actions. UserClick receives no coordinates, so the controls that need them rely
 * on MouseDown having stored them first. Tab strings, status panels and cool bands are owned by
 * their control and pass their changes up to it.
 */
#include "platform/vcl/forms/comctrls.h"

#include <algorithm>
#include <cmath>

#include "platform/vcl/core/datetime.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/graphics/imagelist.h"

TAnimate::TAnimate(TComponent* AOwner) : TWinControl(AOwner) {
  ParentColor = true;
  SetBounds(0, 0, 100, 80);
}

// Both events run after active_ has changed, so a handler sees the new state. Assigning the
// current value runs neither.
void TAnimate::SetActive(bool v) {
  if (v == active_) return;
  active_ = v;
  Changed();
  if (v && OnStart) OnStart(this);
  if (!v && OnStop) OnStop(this);
}

// FromFrame counts from 1 and frame_ from 0, so 3 becomes 2, and 0 or less starts at frame 0. Both
// fields are set before Active, so OnStart finds them in place. If the animation already runs,
// OnStart is not called again.
void TAnimate::Play(int FromFrame, int /*ToFrame*/, int Count) {
  frame_ = FromFrame > 0 ? FromFrame - 1 : 0;
  Repetitions = Count;
  Active = true;
}

void TAnimate::StepFrame() {
  if (!active_) return;
  ++frame_;
  Changed();
}

// ---------------------------------------------------------------------------------------------
namespace {

String IndexError(int i) { return "Listenindex überschreitet das Maximum (" + std::to_string(i) + ")"; }

// Resets what a handler may have changed on the canvas before the next one paints.
void ResetCanvas(TCanvas* c, TControl* control) {
  c->Font->Assign(control->Font);
  c->Brush->Style = bsSolid;
  c->Brush->Color = control->Color;
  c->Pen->Color = clBlack;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
}

void Line(TCanvas* c, int x1, int y1, int x2, int y2, TColor color) {
  c->Pen->Color = color;
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

// A 3D frame: raised = light top/left and dark bottom/right, sunken the other way round.
void Frame3D(TCanvas* c, const TRect& r, bool raised) {
  if (r.IsEmpty()) return;
  TColor tl = raised ? clBtnHighlight : clBtnShadow;
  TColor br = raised ? clBtnShadow : clBtnHighlight;
  // LineTo leaves out its end point, as in GDI, so the lines run to Right and Bottom although the
  // last pixels are at Right - 1 and Bottom - 1.
  Line(c, r.Left, r.Bottom - 1, r.Left, r.Top, tl);
  Line(c, r.Left, r.Top, r.Right, r.Top, tl);
  Line(c, r.Right - 1, r.Top + 1, r.Right - 1, r.Bottom, br);
  Line(c, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, br);
}

// Gives the text as it is drawn, for measuring: "&Ja" becomes "Ja" and "A && B" becomes "A & B". A
// single & at the very end is kept.
String StripAccel(const String& s) {
  String out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

unsigned AlignFlag(TAlignment a) { return a == taCenter ? DT_CENTER : a == taRightJustify ? DT_RIGHT : DT_LEFT; }

}  // namespace

// ---------------------------------------------------------------------------------------------
TCustomTabControl::TCustomTabControl(TComponent* AOwner) : TCustomControl(AOwner) {
  TabStop = true;
  Color = clBtnFace;
  SetBounds(0, 0, 289, 193);
}

// A fixed tab height wins; otherwise the font decides, and an image list can only make the tab
// thicker. The canvas font is set first because painting may have left another one there.
int TCustomTabControl::TabThickness() const {
  if (tab_height_ > 0) return tab_height_;
  Canvas->Font->Assign(Font);
  int h = Canvas->TextHeight("Wg") + 6;
  if (images_) h = std::max(h, images_->Height + 4);
  return h;
}

// Length of one tab along the strip: the fixed width, or the caption without its accelerator marks
// plus 12 pixels, plus room for an image when the tab has one.
int TCustomTabControl::TabExtent(int Index) const {
  if (tab_width_ > 0) return tab_width_;
  Canvas->Font->Assign(Font);
  int w = Canvas->TextWidth(StripAccel(TabCaption(Index))) + 12;
  if (images_ && TabImageIndex(Index) >= 0) w += images_->Width + 3;
  return w;
}

// Computes the rectangle of each tab and, on request, the number of rows. With tabs on top,
// thickness 20, no gap and two tabs of 50 pixels, the result is (2,2,52,22) and (52,2,102,22). In
// a multi-line control 100 wide the limit is 98, so the second tab moves to (2,22,52,42).
std::vector<TRect> TCustomTabControl::LayoutTabs(int* rows) const {
  const int n = TabCount();
  std::vector<TRect> rects(static_cast<size_t>(n));
  if (rows) *rows = 0;
  if (n == 0) return rects;
  const bool horizontal = tab_position_ == tpTop || tab_position_ == tpBottom;
  const int thick = TabThickness();
  const int gap = style_ == tsTabs ? 0 : 3;
  const int limit = (horizontal ? Width : Height) - 2;
  int along = 2, row = 0;
  for (int i = 0; i < n; ++i) {
    const int len = TabExtent(i);
    // The test along > 2 keeps a tab that is longer than the control in the row it starts; without
    // it, such a tab would leave an empty row behind.
    if (multi_line_ && along > 2 && along + len > limit) {
      ++row;
      along = 2;
    }
    // a and b are distances from the edge the tabs sit on, so the bottom and right cases subtract
    // them from Height and Width, and row 0 is always the outermost.
    const int a = 2 + row * thick, b = 2 + (row + 1) * thick;
    TRect& r = rects[static_cast<size_t>(i)];
    switch (tab_position_) {
      case tpTop: r = TRect(along, a, along + len, b); break;
      case tpBottom: r = TRect(along, Height - b, along + len, Height - a); break;
      case tpLeft: r = TRect(a, along, b, along + len); break;
      case tpRight: r = TRect(Width - b, along, Width - a, along + len); break;
    }
    along += len + gap;
  }
  if (rows) *rows = row + 1;
  return rects;
}

// Tests the same rectangles that Paint uses. Gaps between button-style tabs belong to no tab and
// give -1.
int TCustomTabControl::IndexOfTabAt(int X, int Y) const {
  const std::vector<TRect> rects = LayoutTabs();
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].Contains(TPoint(X, Y))) return static_cast<int>(i);
  return -1;
}

// An index out of range gives an empty rectangle, not an exception.
TRect TCustomTabControl::TabRect(int Index) const {
  const std::vector<TRect> rects = LayoutTabs();
  if (Index < 0 || Index >= static_cast<int>(rects.size())) return TRect();
  return rects[static_cast<size_t>(Index)];
}

int TCustomTabControl::RowCount() const {
  int rows = 0;
  LayoutTabs(&rows);
  return rows;
}

// The area left for the page. One row of 20 on top makes the strip 22 pixels deep, so in a control
// of 289 x 193 the page is (4,24,285,189).
TRect TCustomTabControl::DisplayRect() const {
  int rows = 0;
  LayoutTabs(&rows);
  // Without tabs there is no strip, and the page takes its place.
  const int strip = rows > 0 ? 2 + rows * TabThickness() : 0;
  TRect r(4, 4, Width - 4, Height - 4);
  switch (tab_position_) {
    case tpTop: r.Top = strip + 2; break;
    case tpBottom: r.Bottom = Height - strip - 2; break;
    case tpLeft: r.Left = strip + 2; break;
    case tpRight: r.Right = Width - strip - 2; break;
  }
  // A control smaller than its strip would give a negative size; the page shrinks to zero instead.
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// For changes that can alter the size or number of tab rows: the page area moves with them, so the
// children have to be aligned again as well.
void TCustomTabControl::LayoutChanged() {
  Changed();
  Realign();
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

// The path for the user's choice: OnChanging may refuse, then the tab is selected, then OnChange
// runs. Selecting the current tab raises no event. Code that calls SelectTab directly bypasses
// both events.
void TCustomTabControl::UserSelectTab(int Index) {
  if (Index < 0 || Index >= TabCount() || Index == CurrentTab()) return;
  if (!CanChange()) return;
  SelectTab(Index);
  Change();
}

void TCustomTabControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The second press of a double click is not taken as another tab choice.
  if (Button == mbLeft && !Shift.Contains(ssDouble)) {
    const int tab = IndexOfTabAt(X, Y);
    if (tab >= 0) UserSelectTab(tab);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the ends, while the arrow keys stop there.
void TCustomTabControl::DefaultKeyDown(WORD Key, TShiftState Shift) {
  const int n = TabCount();
  if (n == 0) return;
  const int cur = CurrentTab();
  if (Key == VK_TAB && Shift.Contains(ssCtrl)) {
    // With no current tab cur is -1: forward gives 0, and backward gives the last tab through cur
    // <= 0.
    const int next = Shift.Contains(ssShift) ? (cur <= 0 ? n - 1 : cur - 1) : (cur + 1) % n;
    UserSelectTab(next);
  } else if (Key == VK_LEFT || Key == VK_UP) {
    if (cur > 0) UserSelectTab(cur - 1);
  } else if (Key == VK_RIGHT || Key == VK_DOWN) {
    if (cur + 1 < n) UserSelectTab(cur + 1);
  }
}

// In the button styles the active tab is light and sunken. With tsTabs each tab gets the same
// raised frame and the control's colour.
void TCustomTabControl::DrawTab(int Index, const TRect& Rect, bool Active) {
  TCanvas* c = Canvas;
  c->Brush->Color = Active && style_ != tsTabs ? clBtnHighlight : Color();
  c->FillRect(Rect);
  Frame3D(c, Rect, !(Active && style_ != tsTabs));
  TRect text = Rect;
  const int image = TabImageIndex(Index);
  if (images_ && image >= 0) {
    images_->Draw(c, Rect.Left + 6, Rect.Top + (Rect.Height() - images_->Height) / 2, image, EffectivelyEnabled());
    text.Left += images_->Width + 3;
  }
  // A clear brush lets the text go over the face without filling its own background; it is set
  // back to solid for the next fill.
  c->Brush->Style = bsClear;
  c->DrawTextRect(TabCaption(Index), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  c->Brush->Style = bsSolid;
}

void TCustomTabControl::Paint() {
  TCanvas* c = Canvas;
  const std::vector<TRect> rects = LayoutTabs();
  const int cur = CurrentTab();
  if (style_ == tsTabs) {
    // The frame lies two pixels outside the page area, so the sheet does not cover it.
    TRect page = DisplayRect();
    Frame3D(c, TRect(page.Left - 2, page.Top - 2, page.Right + 2, page.Bottom + 2), true);
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    const int index = static_cast<int>(i);
    // Done before each tab, because an OnDrawTab handler may leave its own font, brush or pen
    // behind.
    ResetCanvas(c, this);
    if (owner_draw_) {
      if (OnDrawTab) OnDrawTab(this, index, rects[i], index == cur);
    } else {
      DrawTab(index, rects[i], index == cur);
    }
  }
  ResetCanvas(c, this);
}

// ---------------------------------------------------------------------------------------------
TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  // A sheet starts hidden; SetActivePage is what shows it.
  SetVisibleFlag(false);
  Color = clBtnFace;
}

TTabSheet::~TTabSheet() {
  if (page_control_) page_control_->RemovePage(this);
}

// Leaves the old page control before joining the new one, so a sheet is never in two page lists.
// Null only takes it out and clears its parent.
void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == page_control_) return;
  if (page_control_) page_control_->RemovePage(this);
  // The parent comes before InsertPage, which may activate the sheet and bring it to the front
  // among its parent's children.
  Parent = pc;
  if (pc) pc->InsertPage(this);
}

// Position among all sheets, hidden tabs included. A sheet with page_control_ set is in that
// control's list, so the search succeeds.
int TTabSheet::GetPageIndex() const {
  if (!page_control_) return -1;
  const auto& p = page_control_->pages_;
  return static_cast<int>(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::SetPageIndex(int v) {
  if (page_control_) page_control_->MovePage(this, v);
}

// Position among the visible tabs only. With sheets A, B and C and B's tab hidden, C has page
// index 2 but tab index 1. A sheet whose own tab is hidden has -1.
int TTabSheet::GetTabIndex() const {
  if (!page_control_ || !tab_visible_) return -1;
  int n = 0;
  for (TTabSheet* p : page_control_->pages_) {
    if (p == this) return n;
    if (p->tab_visible_) ++n;
  }
  return -1;
}

// Hides or shows only the tab. The active sheet stays active and on screen when its tab goes, and
// CurrentTab() then gives -1.
void TTabSheet::SetTabVisible(bool v) {
  if (v == tab_visible_) return;
  tab_visible_ = v;
  if (page_control_) page_control_->LayoutChanged();
}

void TTabSheet::SetImageIndex(int v) {
  if (v == image_index_) return;
  image_index_ = v;
  if (page_control_) page_control_->Changed();
}

// The tab's length follows its caption, so a new text can wrap the tabs into another row and
// resize the page.
void TTabSheet::SetText(String v) {
  if (v == Caption()) return;
  TWinControl::SetText(std::move(v));
  if (page_control_) page_control_->LayoutChanged();
}

// OnShow and OnHide run after the change, and only when the state really changes. Switching pages
// reaches them through the Visible assignments in SetActivePage.
void TTabSheet::SetVisible(bool v) {
  if (v == Visible()) return;
  TWinControl::SetVisible(v);
  if (v && OnShow) OnShow(this);
  if (!v && OnHide) OnHide(this);
}

// ---------------------------------------------------------------------------------------------
TPageControl::TPageControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

TPageControl::~TPageControl() {
  // The sheets are freed as children afterwards; they must not call back into this object.
  for (TTabSheet* p : pages_) p->page_control_ = nullptr;
  pages_.clear();
  active_ = nullptr;
}

TTabSheet* TPageControl::GetPage(int i) const {
  if (i < 0 || i >= GetPageCount()) throw EComponentError(IndexError(i));
  return pages_[static_cast<size_t>(i)];
}

int TPageControl::GetActivePageIndex() const { return active_ ? active_->PageIndex : -1; }

// An index out of range means no active page; it does not raise, unlike GetPage.
void TPageControl::SetActivePageIndex(int v) {
  if (v >= 0 && v < GetPageCount())
    SetActivePage(pages_[static_cast<size_t>(v)]);
  else
    SetActivePage(nullptr);
}

// Makes a sheet of this control the active one, or none for null; a sheet of another control is
// ignored. This is the program's path and raises neither OnChanging nor OnChange. active_ changes
// last, so during the sheets' OnShow and OnHide GetActivePageIndex still answers with the old
// page.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->page_control_ != this) return;
  if (page == active_) return;
  TTabSheet* old = active_;
  if (page) {
    // The new sheet gets its place and comes to the front before it is shown, and the old one is
    // hidden only afterwards, so the page area is not bare in between.
    PlaceSheet(page);
    page->BringToFront();
    page->Visible = true;
  }
  if (old) old->Visible = false;
  active_ = page;
  Changed();
}

// Goes round the list once, starting after CurPage and ending with CurPage itself. So it can
// return CurPage when no other sheet qualifies, and null when none does.
TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const {
  const int n = GetPageCount();
  if (n == 0) return nullptr;
  auto it = std::find(pages_.begin(), pages_.end(), CurPage);
  // For a sheet not in the list the start is chosen so that the first step lands on page 0 going
  // forward, and on the last page going back.
  int start = it == pages_.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(it - pages_.begin());
  int i = start;
  for (int k = 0; k < n; ++k) {
    i = GoForward ? (i + 1) % n : (i + n - 1) % n;
    TTabSheet* p = pages_[static_cast<size_t>(i)];
    if (!CheckTabVisible || p->tab_visible_) return p;
  }
  return nullptr;
}

// Acts like a choice by the user: OnChanging can stop it and OnChange follows it.
void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
  TTabSheet* page = FindNextPage(active_, GoForward, CheckTabVisible);
  if (!page || page == active_) return;
  if (!CanChange()) return;
  SetActivePage(page);
  Change();
}

// Turns a tab index into a sheet by counting down over visible tabs only; the && keeps hidden ones
// from being counted. With B hidden among A, B and C, tab 1 passes A, skips B and returns C.
TTabSheet* TPageControl::PageOfTab(int TabIndex) const {
  if (TabIndex < 0) return nullptr;
  for (TTabSheet* p : pages_)
    if (p->tab_visible_ && TabIndex-- == 0) return p;
  return nullptr;
}

int TPageControl::TabCount() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](TTabSheet* p) { return p->tab_visible_; }));
}

String TPageControl::TabCaption(int Index) const {
  TTabSheet* p = PageOfTab(Index);
  return p ? String(p->Caption()) : String();
}

int TPageControl::TabImageIndex(int Index) const {
  TTabSheet* p = PageOfTab(Index);
  return p ? p->image_index_ : -1;
}

int TPageControl::CurrentTab() const { return active_ ? active_->TabIndex() : -1; }

// An index without a tab yields null from PageOfTab and so clears the active page.
void TPageControl::SelectTab(int Index) { SetActivePage(PageOfTab(Index)); }

void TPageControl::PlaceSheet(TTabSheet* page) {
  const TRect r = DisplayRect();
  page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// The sheets are placed after the inherited alignment, so the page area overrides whatever bounds
// that gave them. Hidden sheets are kept at the right size too.
void TPageControl::AlignControls() {
  TCustomTabControl::AlignControls();
  for (TTabSheet* p : pages_) PlaceSheet(p);
}

// The sheet enters the list before anything is laid out, since its tab may add a row and so change
// the page area. Realign then resizes the other sheets to match.
void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->page_control_ = this;
  PlaceSheet(page);
  Changed();
  Realign();
  // The first sheet becomes active by itself, even if its tab is hidden.
  if (!active_) SetActivePage(page);
}

// Called when a sheet changes its page control and from the sheet's destructor. A sheet that is
// not in the list is ignored.
void TPageControl::RemovePage(TTabSheet* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  if (page == active_) {
    // The successor is found while the page is still in the list, because the search starts from
    // its position. Getting the page itself back means no other visible tab is left, so nothing
    // stays active.
    TTabSheet* next = FindNextPage(page, true, true);
    SetActivePage(next == page ? nullptr : next);
    if (active_ == page) {
      page->Visible = false;
      active_ = nullptr;
    }
  }
  // Searched again, because SetActivePage runs OnShow and OnHide handlers, and a page inserted
  // there would make the first iterator invalid.
  pages_.erase(std::find(pages_.begin(), pages_.end(), page));
  page->page_control_ = nullptr;
  Changed();
  // No new layout once the control is being destroyed.
  if (!Destroying()) Realign();
}

// The index counts in the list without the moved page, which makes it the final position: moving A
// to 2 in A, B, C leaves B, C, and then gives B, C, A.
void TPageControl::MovePage(TTabSheet* page, int index) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  pages_.erase(it);
  // Values out of range go to the nearer end.
  index = std::clamp(index, 0, static_cast<int>(pages_.size()));
  pages_.insert(pages_.begin() + index, page);
  Changed();
}

// ---------------------------------------------------------------------------------------------
// The tab strings of a TTabControl: every change reaches the control.
class TTabStrings : public TStringList {
 public:
  explicit TTabStrings(TTabControl* control) : control_(control) {}

 protected:
  void Changed() override {
    TStringList::Changed();
    // Inside an update block the count is not zero and the control hears nothing, so adding many
    // tabs costs one layout at most.
    if (GetUpdateCount() == 0) control_->TabsChanged();
  }

 private:
  TTabControl* control_;
};

TTabControl::TTabControl(TComponent* AOwner) : TCustomTabControl(AOwner), Tabs(new TTabStrings(this)) {}

TTabControl::~TTabControl() { delete Tabs; }

int TTabControl::TabCount() const { return Tabs->Count; }

String TTabControl::TabCaption(int Index) const {
  return Index >= 0 && Index < Tabs->Count ? Tabs->Get(Index) : String();
}

// Accepts -1 for no tab and ignores other values out of range. OnChange is not raised here;
// UserSelectTab does that.
void TTabControl::SetTabIndex(int v) {
  if (v < -1 || v >= Tabs->Count || v == tab_index_) return;
  tab_index_ = v;
  Changed();
}

void TTabControl::SelectTab(int Index) { SetTabIndex(Index); }

// Keeps the tab index valid after the list changed. With tab 2 of three selected, removing one tab
// leaves two, and the index drops to 1.
void TTabControl::TabsChanged() {
  const int n = Tabs->Count;
  if (n == 0)
    tab_index_ = -1;
  else if (tab_index_ >= n)
    tab_index_ = n - 1;
  else if (last_count_ == 0 && tab_index_ < 0)
    tab_index_ = 0;
  // The old count tells an empty list that gets its first tabs, where tab 0 is selected, from a
  // control set to -1 on purpose, which stays without a selection when tabs are added.
  last_count_ = n;
  Changed();
}

// ---------------------------------------------------------------------------------------------
void TStatusPanel::Changed() { collection_->Changed(); }

void TStatusPanel::SetText(String v) {
  if (v == text_) return;
  text_ = std::move(v);
  Changed();
}

void TStatusPanel::SetWidth(int v) {
  if (v == width_) return;
  width_ = v;
  Changed();
}

// Looked up each time, so it stays right after inserts and deletions; -1 if the collection does
// not hold the panel.
int TStatusPanel::GetIndex() const {
  const auto& items = collection_->items_;
  auto it = std::find(items.begin(), items.end(), this);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

TStatusPanels::~TStatusPanels() {
  for (TStatusPanel* p : items_) delete p;
}

TStatusPanel* TStatusPanels::GetItem(int i) const {
  if (i < 0 || i >= GetCount()) throw EComponentError(IndexError(i));
  return items_[static_cast<size_t>(i)];
}

TStatusPanel* TStatusPanels::Add() { return Insert(GetCount()); }

// An index equal to the count is allowed and appends, which is how Add() works. The check comes
// before the allocation, so a bad index leaves nothing behind.
TStatusPanel* TStatusPanels::Insert(int Index) {
  if (Index < 0 || Index > GetCount()) throw EComponentError(IndexError(Index));
  auto* p = new TStatusPanel(this);
  items_.insert(items_.begin() + Index, p);
  Changed();
  return p;
}

// GetItem raises for a bad index before anything is removed.
void TStatusPanels::Delete(int Index) {
  TStatusPanel* p = GetItem(Index);
  items_.erase(items_.begin() + Index);
  delete p;
  Changed();
}

void TStatusPanels::Clear() {
  if (items_.empty()) return;
  for (TStatusPanel* p : items_) delete p;
  items_.clear();
  Changed();
}

// Only the outermost EndUpdate reports, and one without a matching start is ignored, so update_
// cannot go below zero.
void TStatusPanels::EndUpdate() {
  if (update_ > 0 && --update_ == 0) Changed();
}

void TStatusPanels::Changed() {
  if (update_ == 0) bar_->Changed();
}

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner), Panels(new TStatusPanels(this)) {
  Color = clBtnFace;
  SetBounds(0, 0, 200, 19);
  Align = alBottom;
}

TStatusBar::~TStatusBar() { delete Panels; }

// The inner area of a panel, inside its bevel. With border width 0, two panels of 50, a client
// width of 200 and height 19, panel 0 is (1,3,49,18) and panel 1 is (51,3,199,18). Simple mode and
// a bad index give an empty rectangle.
TRect TStatusBar::PanelRect(int Index) const {
  const int n = Panels->Count;
  if (simple_panel_ || Index < 0 || Index >= n) return TRect();
  const int bw = border_width_;
  int left = bw;
  for (int i = 0; i < Index; ++i) left += Panels->Items[i]->Width;
  // The last panel reaches to the right edge whatever its own width is; max keeps it from ending
  // left of its start in a narrow bar.
  const int right = Index == n - 1 ? std::max(left, ClientWidth - bw) : left + Panels->Items[Index]->Width;
  return TRect(left + 1, bw + 3, std::max(left + 1, right - 1), std::max(bw + 3, Height - bw - 1));
}

// Uses the full column of each panel, without the inset of PanelRect, so there are no dead pixels
// between panels. The last panel must stretch here just as it does there.
int TStatusBar::IndexOfPanelAt(int X) const {
  const int n = Panels->Count;
  const int bw = border_width_;
  if (simple_panel_ || X < bw) return -1;
  int left = bw;
  for (int i = 0; i < n; ++i) {
    const int right = i == n - 1 ? std::max(left, ClientWidth - bw) : left + Panels->Items[i]->Width;
    if (X >= left && X < right) return i;
    left = right;
  }
  return -1;
}

// Asks the backend for the pointer and looks only at its horizontal position, so it does not tell
// whether the pointer is over the bar at all.
TStatusPanel* TStatusBar::PanelUnderPointer() const {
  int sx = 0, sy = 0;
  vcl::CurrentBackend().GetCursorPos(sx, sy);
  const TPoint p = ScreenToClient(TPoint(sx, sy));
  const int i = IndexOfPanelAt(p.x);
  return i >= 0 ? Panels->Items[i] : nullptr;
}

void TStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
  TCanvas* c = Canvas;
  c->Brush->Style = bsClear;
  TRect r(Rect.Left + 2, Rect.Top, Rect.Right - 2, Rect.Bottom);
  // DT_NOPREFIX shows an & in the text as it is, not as an accelerator mark.
  c->DrawTextRect(Panel->Text, r, AlignFlag(Panel->Alignment) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  c->Brush->Style = bsSolid;
}

void TStatusBar::Paint() {
  TCanvas* c = Canvas;
  if (simple_panel_) {
    ResetCanvas(c, this);
    c->Brush->Style = bsClear;
    TRect r(4, 2, Width - 2, Height);
    c->DrawTextRect(simple_text_, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    for (int i = 0; i < Panels->Count; ++i) {
      TStatusPanel* p = Panels->Items[i];
      const TRect r = PanelRect(i);
      ResetCanvas(c, this);
      // The bevel goes one pixel outside the panel's rectangle, so an owner-drawn panel can fill
      // its rectangle without covering the frame.
      if (p->Bevel != pbNone) Frame3D(c, TRect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1), p->Bevel == pbRaised);
      if (p->Style == psOwnerDraw) {
        // An owner-drawn panel without a handler stays empty apart from its bevel.
        if (OnDrawPanel) OnDrawPanel(this, p, r);
      } else {
        DrawPanel(p, r);
      }
    }
  }
  if (size_grip_) {
    ResetCanvas(c, this);
    // Three pairs of a dark and a light diagonal in the bottom right corner, for k = 3, 7 and 11,
    // drawn last so that they lie over the last panel.
    for (int k = 3; k <= 11; k += 4) {
      Line(c, Width - k, Height - 1, Width - 1, Height - k, clBtnShadow);
      Line(c, Width - k + 1, Height - 1, Width - 1, Height - k + 1, clBtnHighlight);
    }
  }
  ResetCanvas(c, this);
}

// ---------------------------------------------------------------------------------------------
TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 23, 22); }

TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

// Position among the toolbar's buttons in child order, separators and hidden buttons included; -1
// outside a toolbar.
int TToolButton::GetIndex() const {
  TToolBar* bar = ToolBar();
  if (!bar) return -1;
  const std::vector<TToolButton*> list = bar->ButtonList();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// For changes that can alter this button's width or presence, because the buttons after it move
// along. The bar is told as well, since it draws its buttons.
void TToolButton::Relayout() {
  Changed();
  if (TToolBar* bar = ToolBar()) {
    bar->ArrangeButtons();
    bar->Changed();
  }
}

void TToolButton::SetStyle(TToolButtonStyle v) {
  if (v == style_) return;
  const bool wasSeparator = style_ == tbsSeparator || style_ == tbsDivider;
  style_ = v;
  // A button that becomes a separator or divider starts 8 pixels wide. Changing between these two
  // keeps the width, which may have been set by hand.
  if ((v == tbsSeparator || v == tbsDivider) && !wasSeparator) Width = 8;
  Relayout();
}

// Pressing a grouped check button releases the other buttons of its run. The group has no number:
// it is the unbroken row of grouped check buttons around this one. In A, B, C, separator, D,
// pressing B releases A and C but not D. No click event is raised.
void TToolButton::SetDown(bool v) {
  if (v == down_) return;
  down_ = v;
  if (v && Grouped && style_ == tbsCheck)
    if (TToolBar* bar = ToolBar()) {
      // The group: the neighbouring grouped check buttons on both sides.
      const std::vector<TToolButton*> list = bar->ButtonList();
      const int me = static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
      auto release = [&](int step) {
        for (int i = me + step; i >= 0 && i < static_cast<int>(list.size()); i += step) {
          TToolButton* b = list[static_cast<size_t>(i)];
          // The first button that is not a grouped check button ends the group on this side.
          if (!b->Grouped || b->style_ != tbsCheck) break;
          if (b->down_) {
            b->down_ = false;
            b->Changed();
          }
        }
      };
      release(-1);
      release(+1);
    }
  Changed();
  if (TToolBar* bar = ToolBar()) bar->Changed();
}

void TToolButton::SetImageIndex(int v) {
  if (v == image_index_) return;
  image_index_ = v;
  Changed();
  if (TToolBar* bar = ToolBar()) bar->Changed();
}

// Takes over the item's caption, hint, image and state as they are at this moment. Null drops the
// link but leaves the copied values on the button.
void TToolButton::SetMenuItem(TMenuItem* v) {
  menu_item_ = v;
  if (!v) return;
  Caption = v->Caption();
  Hint = v->Hint;
  ImageIndex = v->ImageIndex;
  Enabled = v->Enabled();
  Visible = v->Visible();
}

void TToolButton::SetText(String v) {
  if (v == Caption()) return;
  // The text is stored before the new layout, because ArrangeButtons measures the captions when
  // they are shown.
  TGraphicControl::SetText(std::move(v));
  Relayout();
}

void TToolButton::SetVisible(bool v) {
  if (v == Visible()) return;
  TGraphicControl::SetVisible(v);
  Relayout();
}

void TToolButton::SetEnabled(bool v) {
  if (v == Enabled()) return;
  TGraphicControl::SetEnabled(v);
  // The size stays the same, so the bar needs only a repaint and no new layout.
  if (TToolBar* bar = ToolBar()) bar->Changed();
}

// Clears the links to a menu item or popup menu that is being removed, so that a later click does
// not use a dead pointer.
void TToolButton::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == menu_item_) menu_item_ = nullptr;
  if (AComponent == DropdownMenu) DropdownMenu = nullptr;
}

// The button's own handler takes precedence, and the menu item's click is only the fallback.
void TToolButton::Click() {
  if (OnClick)
    OnClick(this);
  else if (menu_item_)
    menu_item_->Click();
}

void TToolButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Kept for UserClick, which must tell the arrow part of a drop-down button from its face.
  last_down_x_ = X;
  TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TToolButton::UserClick() {
  switch (style_) {
    case tbsSeparator:
    case tbsDivider: return;
    case tbsDropDown:
      // A press on the arrow part opens the menu below the button and ends there without a
      // Click(), even when no menu is set.
      if (last_down_x_ >= Width - DropDownArrowWidth) {
        if (DropdownMenu) {
          const TPoint p = ClientToScreen(TPoint(0, Height));
          DropdownMenu->PopupComponent = this;
          DropdownMenu->Popup(p.x, p.y);
        }
        return;
      }
      break;
    case tbsCheck:
      // A pressed button of a group stays down unless AllowAllUp is set, but its click still runs.
      // Down changes first, so the handler sees the new state.
      if (!(down_ && Grouped && !AllowAllUp)) Down = !down_;
      break;
    case tbsButton: break;
  }
  Click();
}

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
  Color = clBtnFace;
  SetBounds(0, 0, 150, 29);
  Align = alTop;
}

// Built anew from the child list on each call, so the order of the children is the order of the
// buttons. Children of other kinds are skipped.
std::vector<TToolButton*> TToolBar::ButtonList() const {
  std::vector<TToolButton*> list;
  for (TControl* c : controls_)
    if (auto* b = dynamic_cast<TToolButton*>(c)) list.push_back(b);
  return list;
}

TToolButton* TToolBar::GetButton(int i) const {
  const std::vector<TToolButton*> list = ButtonList();
  if (i < 0 || i >= static_cast<int>(list.size())) throw EComponentError(IndexError(i));
  // Arranged first, so that the caller can rely on the returned button's bounds.
  const_cast<TToolBar*>(this)->ArrangeButtons();
  return list[static_cast<size_t>(i)];
}

int TToolBar::GetButtonCount() const {
  const_cast<TToolBar*>(this)->ArrangeButtons();
  return static_cast<int>(ButtonList().size());
}

void TToolBar::SetButtonWidth(int v) {
  if (v == button_width_) return;
  button_width_ = v;
  ArrangeButtons();
  Changed();
}

void TToolBar::SetButtonHeight(int v) {
  if (v == button_height_) return;
  button_height_ = v;
  ArrangeButtons();
  Changed();
}

// Places the visible buttons in a single row from Indent; hidden ones take no room. With width 23,
// a button, a separator of 8 and another button start at 0, 23 and 31.
void TToolBar::ArrangeButtons() {
  const std::vector<TToolButton*> list = ButtonList();
  int width = button_width_;
  if (show_captions_) {
    Canvas->Font->Assign(Font);
    // With captions shown, all normal buttons become as wide as the widest caption plus 8 pixels.
    // Hidden buttons count too, so showing one does not change the others' width.
    for (TToolButton* b : list)
      if (b->Style != tbsSeparator && b->Style != tbsDivider)
        width = std::max(width, Canvas->TextWidth(StripAccel(b->Caption)) + 8);
  }
  int x = Indent;
  for (TToolButton* b : list) {
    if (!b->Visible) continue;
    int w = b->Width;
    // Buttons and check buttons get the common width and drop-down buttons add their arrow.
    // Separators and dividers keep the width they have.
    if (b->Style == tbsButton || b->Style == tbsCheck)
      w = width;
    else if (b->Style == tbsDropDown)
      w = width + TToolButton::DropDownArrowWidth;
    b->SetBounds(x, 0, w, button_height_);
    x += w;
  }
}

void TToolBar::AlignControls() {
  TCustomControl::AlignControls();
  ArrangeButtons();
}

TCustomDrawState TToolBar::ButtonState(TToolButton* Button) const {
  TCustomDrawState s;
  if (!Button->EffectivelyEnabled()) s << cdsDisabled;
  // The same pressed state is reported as checked for a check button and as selected for any other
  // style.
  if (Button->Down) s << (Button->Style == tbsCheck ? cdsChecked : cdsSelected);
  if (Button->Marked) s << cdsMarked;
  if (Button->Indeterminate) s << cdsIndeterminate;
  return s;
}

// Draws one button on the bar's canvas: frame, arrow, image, caption. A pressed button has a
// sunken frame and its image and text move by one pixel; a flat one has a frame only while
// pressed.
void TToolBar::DrawButton(TToolButton* Button, const TRect& Rect, TCustomDrawState State) {
  TCanvas* c = Canvas;
  const TToolButtonStyle style = Button->Style;
  if (style == tbsSeparator) return;
  if (style == tbsDivider) {
    const int x = Rect.Left + Rect.Width() / 2;
    Line(c, x - 1, Rect.Top + 2, x - 1, Rect.Bottom - 2, clBtnShadow);
    Line(c, x, Rect.Top + 2, x, Rect.Bottom - 2, clBtnHighlight);
    return;
  }
  const bool pressed = State.Contains(cdsChecked) || State.Contains(cdsSelected);
  const bool disabled = State.Contains(cdsDisabled);
  if (pressed)
    Frame3D(c, Rect, false);
  else if (!flat_)
    Frame3D(c, Rect, true);
  TRect face = Rect;
  if (style == tbsDropDown) {
    face.Right -= TToolButton::DropDownArrowWidth;
    const int ax = face.Right + TToolButton::DropDownArrowWidth / 2, ay = Rect.Top + Rect.Height() / 2;
    c->Brush->Color = disabled ? clBtnShadow : clBlack;
    c->Pen->Color = c->Brush->Color;
    const TPoint arrow[3] = {TPoint(ax - 3, ay - 1), TPoint(ax + 3, ay - 1), TPoint(ax, ay + 2)};
    // The second argument is the index of the last point, not the number of points.
    c->Polygon(arrow, 2);
    ResetCanvas(c, this);
  }
  const int shift = pressed ? 1 : 0;
  TImageList* list = images_;
  bool enabledLook = !disabled;
  // Images from the disabled list already have their final look, so they are drawn as enabled
  // ones. Without such a list the normal image is drawn disabled.
  if (disabled && disabled_images_) {
    list = disabled_images_;
    enabledLook = true;
  }
  int textTop = face.Top + 2;
  if (list && Button->ImageIndex >= 0 && Button->ImageIndex < list->Count) {
    const int ix = face.Left + (face.Width() - list->Width) / 2 + shift;
    const int iy = (show_captions_ ? face.Top + 3 : face.Top + (face.Height() - list->Height) / 2) + shift;
    list->Draw(c, ix, iy, Button->ImageIndex, enabledLook);
    // With an image the caption starts just below it, otherwise near the top of the button.
    textTop = iy + list->Height + 1;
  }
  if (show_captions_) {
    c->Brush->Style = bsClear;
    c->Font->Color = disabled ? clGrayText : Font->Color;
    TRect tr(face.Left + shift, textTop, face.Right + shift, face.Bottom - 1);
    c->DrawTextRect(Button->Caption, tr, DT_CENTER | DT_TOP | DT_SINGLELINE);
    ResetCanvas(c, this);
  }
}

void TToolBar::Paint() {
  TCanvas* c = Canvas;
  // Bounds are brought up to date first, because each button is drawn at its BoundsRect.
  ArrangeButtons();
  const TRect all(0, 0, Width, Height);
  ResetCanvas(c, this);
  bool def = true;
  if (OnAdvancedCustomDraw) OnAdvancedCustomDraw(this, all, cdPrePaint, def);
  if (def && OnCustomDraw) OnCustomDraw(this, all, def);
  for (TToolButton* b : ButtonList()) {
    if (!b->Visible) continue;
    const TCustomDrawState state = ButtonState(b);
    TTBCustomDrawFlags flags;
    bool draw = true;
    ResetCanvas(c, this);
    // A handler that clears draw skips both OnCustomDrawButton and the standard drawing; the
    // post-paint call comes in either case. The canvas is reset before each stage, so no handler
    // inherits another's colours.
    if (OnAdvancedCustomDrawButton) OnAdvancedCustomDrawButton(this, b, state, cdPrePaint, flags, draw);
    if (draw && OnCustomDrawButton) {
      ResetCanvas(c, this);
      OnCustomDrawButton(this, b, state, draw);
    }
    if (draw) {
      ResetCanvas(c, this);
      DrawButton(b, b->BoundsRect, state);
    }
    if (OnAdvancedCustomDrawButton) {
      bool post = true;
      ResetCanvas(c, this);
      OnAdvancedCustomDrawButton(this, b, state, cdPostPaint, flags, post);
    }
  }
  if (OnAdvancedCustomDraw) {
    bool post = true;
    ResetCanvas(c, this);
    OnAdvancedCustomDraw(this, all, cdPostPaint, post);
  }
  ResetCanvas(c, this);
}

// ---------------------------------------------------------------------------------------------
void TCoolBand::Changed() { bar_->BandsChanged(); }

TCoolBands::~TCoolBands() {
  for (TCoolBand* b : items_) delete b;
}

TCoolBand* TCoolBands::GetItem(int i) const {
  if (i < 0 || i >= GetCount()) throw EComponentError(IndexError(i));
  return items_[static_cast<size_t>(i)];
}

// The band joins the list before the bar is told, so the new layout includes it.
TCoolBand* TCoolBands::Add() {
  auto* b = new TCoolBand(bar_);
  items_.push_back(b);
  bar_->BandsChanged();
  return b;
}

void TCoolBands::Clear() {
  for (TCoolBand* b : items_) delete b;
  items_.clear();
  bar_->BandsChanged();
}

TCoolBar::TCoolBar(TComponent* AOwner) : TWinControl(AOwner), Bands(new TCoolBands(this)) {
  Color = clBtnFace;
  SetBounds(0, 0, 150, 75);
  Align = alTop;
}

TCoolBar::~TCoolBar() { delete Bands; }

// Computes a rectangle for each band, with hidden bands left empty so that positions match band
// indexes. In a bar 150 wide without borders, a band of width 60 and height 25 followed by one of
// height 30 gives (0,0,60,30) and (60,0,150,30); a third band with Break starts at top 30.
std::vector<TRect> TCoolBar::LayoutBands() const {
  const int n = Bands->Count;
  std::vector<TRect> rects(static_cast<size_t>(n));
  const int x0 = edge_borders_.Contains(ebLeft) ? 2 : 0;
  const int x1 = Width - (edge_borders_.Contains(ebRight) ? 2 : 0);
  int top = edge_borders_.Contains(ebTop) ? 2 : 0;
  std::vector<int> row;  // band indexes of the current row
  auto finish = [&] {
    if (row.empty()) return;
    int h = 0;
    // The tallest band sets the height of the whole row.
    for (int i : row) h = std::max(h, Bands->Items[i]->MinHeight());
    int x = x0;
    for (size_t k = 0; k < row.size(); ++k) {
      TCoolBand* b = Bands->Items[row[k]];
      // The last band of a row, or one without a width, takes all the space up to the right edge.
      const int w = k + 1 == row.size() || b->Width <= 0 ? x1 - x : b->Width();
      rects[static_cast<size_t>(row[k])] = TRect(x, top, x + std::max(0, w), top + h);
      x += w;
    }
    top += h;
    row.clear();
  };
  for (int i = 0; i < n; ++i) {
    TCoolBand* b = Bands->Items[i];
    if (!b->Visible) continue;
    // Break has no effect on the first visible band, since no row has been started yet.
    if (b->Break && !row.empty()) finish();
    row.push_back(i);
  }
  // The last row has no following Break to close it.
  finish();
  return rects;
}

TRect TCoolBar::BandRect(int Index) const {
  const std::vector<TRect> rects = LayoutBands();
  if (Index < 0 || Index >= static_cast<int>(rects.size())) return TRect();
  return rects[static_cast<size_t>(Index)];
}

// Moves each visible band's control into its rectangle, making the bar its parent if needed, and
// then fits the bar's height to the rows when AutoSize is on.
void TCoolBar::AlignControls() {
  TWinControl::AlignControls();
  const std::vector<TRect> rects = LayoutBands();
  int bottom = 0;
  for (int i = 0; i < Bands->Count; ++i) {
    TCoolBand* b = Bands->Items[i];
    const TRect& r = rects[static_cast<size_t>(i)];
    bottom = std::max(bottom, static_cast<int>(r.Bottom));
    TWinControl* c = b->Control;
    if (!c || !b->Visible) continue;
    if (c->Parent() != this) c->Parent = this;
    // No room is kept for the grip when bands can be neither resized nor reordered.
    const int grip = fixed_size_ && fixed_order_ ? 0 : GripWidth;
    c->SetBounds(r.Left + grip, r.Top, std::max(0, r.Width() - grip), r.Height());
  }
  if (auto_size_) {
    const int h = bottom + (edge_borders_.Contains(ebBottom) ? 2 : 0);
    // Set only when different, so a height that already fits does not cause another resize.
    if (h != Height) Height = h;
  }
}

void TCoolBar::BandsChanged() {
  Changed();
  Realign();
}

// ---------------------------------------------------------------------------------------------
namespace {
// Always throws, so the code after a call runs only with a valid range.
void RangeError(const char* cls) {
  throw EInvalidOperation(String("Eigenschaft von ") + cls + " außerhalb des gültigen Bereichs");
}
}  // namespace

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 150, 16); }

// The one place where range and position change, so they always agree. A reversed range raises
// before anything is stored, while a position outside is clamped silently. With 0 to 100, setting
// Min to 200 therefore raises unless Max is raised first.
void TProgressBar::SetParams(int APosition, int AMin, int AMax) {
  if (AMax < AMin) RangeError("TProgressBar");
  APosition = std::clamp(APosition, AMin, AMax);
  if (AMin == min_ && AMax == max_ && APosition == position_) return;
  min_ = AMin;
  max_ = AMax;
  position_ = APosition;
  Changed();
}

void TProgressBar::SetMin(int v) { SetParams(position_, v, max_); }
void TProgressBar::SetMax(int v) { SetParams(position_, min_, v); }
void TProgressBar::SetPosition(int v) { SetParams(v, min_, max_); }

// Steps past an end come in again at the other side: with 0 to 100 and Step 10, 95 goes to 105 and
// then 5, and with Step -10, 5 goes to -5 and then 95. Landing exactly on Max stays there.
void TProgressBar::StepIt() {
  int np = position_ + Step;
  const int range = max_ - min_;
  // An empty range would divide by zero; SetPosition then clamps the value.
  if (range > 0) {
    if (np > max_)
      np = min_ + (np - min_) % range;
    else if (np < min_)
      np = max_ - (min_ - np) % range;
  }
  SetPosition(np);
}

// Stops at the ends, unlike StepIt, which goes round.
void TProgressBar::StepBy(int Delta) { SetPosition(position_ + Delta); }

// ---------------------------------------------------------------------------------------------
TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop = true;
  SetBounds(0, 0, 150, 45);
}

// Stores the new range first and then pulls the position in, so OnChange runs only if the position
// had to move and its handler already sees the new limits.
void TTrackBar::SetRange(int mn, int mx) {
  const bool changed = mn != min_ || mx != max_;
  min_ = mn;
  max_ = mx;
  if (changed) Changed();
  // A reversed range is accepted here; std::max gives clamp valid bounds and the position becomes
  // Min.
  const int pos = std::clamp(position_, min_, std::max(min_, max_));
  if (pos != position_) {
    position_ = pos;
    Change();
  }
}

void TTrackBar::SetMin(int v) { SetRange(v, max_); }
void TTrackBar::SetMax(int v) { SetRange(min_, v); }

void TTrackBar::SetPosition(int v) {
  v = std::clamp(v, min_, std::max(min_, max_));
  if (v == position_) return;
  position_ = v;
  Changed();
  Change();
}

void TTrackBar::Change() {
  if (OnChange) OnChange(this);
}

// Maps a point to the nearest position, with 12 pixels free at both ends. In a width of 150 the
// span is 126; for 0 to 10, X = 75 gives along 63, and (630 + 63) / 126 is 5.
int TTrackBar::PositionAt(int X, int Y) const {
  const bool horizontal = orientation_ == trHorizontal;
  const int len = horizontal ? Width : Height;
  const int margin = 12;
  const int span = std::max(1, len - 2 * margin);
  const int along = std::clamp((horizontal ? X : Y) - margin, 0, span);
  const int range = std::max(0, max_ - min_);
  return min_ + (along * range + span / 2) / span;
}

// Steps may go past the ends, since SetPosition clamps them.
void TTrackBar::DefaultKeyDown(WORD Key, TShiftState /*Shift*/) {
  switch (Key) {
    // clang-format off
    case VK_LEFT: case VK_UP: Position = position_ - LineSize; break;
    case VK_RIGHT: case VK_DOWN: Position = position_ + LineSize; break;
    case VK_PRIOR: Position = position_ - PageSize; break;
    case VK_NEXT: Position = position_ + PageSize; break;
    case VK_HOME: Position = min_; break;
    case VK_END: Position = max_; break;
    default: break;
      // clang-format on
  }
}

void TTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && slider_visible_) {
    // A press anywhere moves the slider there at once, and the drag continues from that point.
    dragging_ = true;
    Position = PositionAt(X, Y);
  }
  TWinControl::MouseDown(Button, Shift, X, Y);
}

void TTrackBar::MouseMove(TShiftState Shift, int X, int Y) {
  // The button state is tested too, so a release that never reached this control does not leave
  // the slider following the pointer.
  if (dragging_ && Shift.Contains(ssLeft)) Position = PositionAt(X, Y);
  TWinControl::MouseMove(Shift, X, Y);
}

void TTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) dragging_ = false;
  TWinControl::MouseUp(Button, Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop = true;
  SetBounds(0, 0, 121, 17);
}

void TScrollBar::SetKind(TScrollBarKind v) {
  if (v == kind_) return;
  kind_ = v;
  // Width and height change places, so the bar keeps its length and thickness in the new
  // direction.
  SetBounds(Left, Top, Height, Width);
  Changed();
}

void TScrollBar::SetPageSize(int v) {
  // A page can be at most the number of positions, which is Max - Min + 1.
  v = std::clamp(v, 0, std::max(0, max_ - min_ + 1));
  if (v == page_size_) return;
  page_size_ = v;
  Changed();
}

// Raises for a reversed range or a Max below the page size, before anything is stored. The range
// is stored ahead of the position, so an OnChange handler sees limits that fit. The position may
// go up to Max here, further than Scroll allows.
void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
  if (AMax < AMin || AMax < page_size_) RangeError("TScrollBar");
  APosition = std::clamp(APosition, AMin, AMax);
  if (AMin != min_ || AMax != max_) {
    min_ = AMin;
    max_ = AMax;
    Changed();
  }
  if (APosition != position_) {
    position_ = APosition;
    Changed();
    Change();
  }
}

void TScrollBar::Change() {
  if (OnChange) OnChange(this);
}

// Carries out one scroll action of the user. With 0 to 100 and a page of 11 the highest position
// is 100 - 11 + 1 = 90, where the last page is just visible.
void TScrollBar::Scroll(TScrollCode ScrollCode, int TrackPos) {
  // The highest position the user can reach: the thumb's far end at Max.
  const int top = page_size_ > 1 ? std::max(min_, max_ - page_size_ + 1) : max_;
  int pos = position_;
  switch (ScrollCode) {
    // clang-format off
    case scLineUp: pos -= SmallChange; break;
    case scLineDown: pos += SmallChange; break;
    case scPageUp: pos -= LargeChange; break;
    case scPageDown: pos += LargeChange; break;
    case scPosition: case scTrack: pos = TrackPos; break;
    case scTop: pos = min_; break;
    case scBottom: pos = top; break;
    case scEndScroll: break;
      // clang-format on
  }
  pos = std::clamp(pos, min_, top);
  // OnScroll runs before the position is stored, so a handler still finds the old one in the
  // control; OnChange follows only if the position really moves.
  if (OnScroll) OnScroll(this, ScrollCode, pos);
  SetPosition(pos);
}

int TScrollBar::ArrowSize() const {
  const int len = kind_ == sbHorizontal ? Width : Height;
  const int thick = kind_ == sbHorizontal ? Height : Width;
  // In a very short bar the two arrows share the length, so they never overlap.
  return std::min(thick, len / 2);
}

// In a bar of 121 x 17 with 0 to 100, no page and position 50, the arrows are 17, the track 87 and
// the thumb 17. That leaves 70 pixels of travel, so the thumb starts at 17 + 35 = 52.
TRect TScrollBar::ThumbRect() const {
  const bool horizontal = kind_ == sbHorizontal;
  const int len = horizontal ? Width : Height;
  const int thick = horizontal ? Height : Width;
  const int a = ArrowSize();
  const int track = std::max(0, len - 2 * a);
  const int range = max_ - min_;
  int size = page_size_ > 0 ? std::max(8, track * page_size_ / (range + 1)) : a;
  // The thumb has a minimum of 8 pixels but never exceeds the track, which keeps the travel from
  // becoming negative.
  size = std::min(size, track);
  const int top = page_size_ > 1 ? std::max(min_, max_ - page_size_ + 1) : max_;
  const int usable = track - size;
  const int start = a + (top > min_ ? (position_ - min_) * usable / (top - min_) : 0);
  return horizontal ? TRect(start, 0, start + size, thick) : TRect(0, start, thick, start + size);
}

int TScrollBar::Along(int X, int Y) const { return kind_ == sbHorizontal ? X : Y; }

// The reverse of ThumbRect, rounded to the nearest position: in its example, offset 52 is 35
// pixels into the travel, and (3500 + 35) / 70 gives 50. Both must use the same thumb size and
// highest position, or the thumb would drift while dragged.
int TScrollBar::PositionAtThumbOffset(int offset) const {
  const TRect t = ThumbRect();
  const int size = kind_ == sbHorizontal ? t.Width() : t.Height();
  const int len = kind_ == sbHorizontal ? Width : Height;
  const int a = ArrowSize();
  // At least 1, because it is the divisor when the thumb fills the track.
  const int usable = std::max(1, len - 2 * a - size);
  const int top = page_size_ > 1 ? std::max(min_, max_ - page_size_ + 1) : max_;
  const int off = std::clamp(offset - a, 0, usable);
  return min_ + (off * (top - min_) + usable / 2) / usable;
}

void TScrollBar::DefaultKeyDown(WORD Key, TShiftState /*Shift*/) {
  TScrollCode code;
  switch (Key) {
    // clang-format off
    case VK_LEFT: case VK_UP: code = scLineUp; break;
    case VK_RIGHT: case VK_DOWN: code = scLineDown; break;
    case VK_PRIOR: code = scPageUp; break;
    case VK_NEXT: code = scPageDown; break;
    case VK_HOME: code = scTop; break;
    case VK_END: code = scBottom; break;
    default: return;
      // clang-format on
  }
  // Each key press is a complete action, so it is closed with scEndScroll, as a click on an arrow
  // is.
  Scroll(code);
  Scroll(scEndScroll);
}

// Decides by the place of the press: an arrow scrolls a line, the thumb starts a drag, and the
// track before or after the thumb scrolls a page.
void TScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    const int along = Along(X, Y);
    const int len = kind_ == sbHorizontal ? Width : Height;
    const int a = ArrowSize();
    const TRect t = ThumbRect();
    const int t0 = kind_ == sbHorizontal ? t.Left : t.Top;
    const int t1 = kind_ == sbHorizontal ? t.Right : t.Bottom;
    if (along < a) {
      Scroll(scLineUp);
      Scroll(scEndScroll);
    } else if (along >= len - a) {
      Scroll(scLineDown);
      Scroll(scEndScroll);
    } else if (along >= t0 && along < t1) {
      dragging_ = true;
      // The grip point inside the thumb is remembered, so the thumb does not jump to the pointer
      // at the first move.
      drag_offset_ = along - t0;
      // A press and release without a move then ends at the position where it began.
      drag_pos_ = position_;
    } else {
      Scroll(along < t0 ? scPageUp : scPageDown);
      Scroll(scEndScroll);
    }
  }
  TWinControl::MouseDown(Button, Shift, X, Y);
}

void TScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
  if (dragging_ && Shift.Contains(ssLeft)) {
    drag_pos_ = PositionAtThumbOffset(Along(X, Y) - drag_offset_);
    Scroll(scTrack, drag_pos_);
  }
  TWinControl::MouseMove(Shift, X, Y);
}

void TScrollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && dragging_) {
    // The drag is over before the handlers run. They get the final position first and the end of
    // the scrolling last.
    dragging_ = false;
    Scroll(scPosition, drag_pos_);
    Scroll(scEndScroll);
  }
  TWinControl::MouseUp(Button, Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 17, 21); }

String TUpDown::FormatPosition() const {
  // Widened before the sign is dropped, because the smallest int has no positive counterpart in
  // int.
  String digits = std::to_string(position_ < 0 ? -static_cast<long long>(position_) : position_);
  // Dots are inserted from the right while the sign is off: 1234567 becomes 1234.567 and then
  // 1.234.567. With the sign still in place, -123 would turn into -.123.
  if (thousands_)
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ".");
  return position_ < 0 ? "-" + digits : digits;
}

void TUpDown::UpdateAssociate() {
  if (associate_) associate_->Text = FormatPosition();
}

// Docks the control to its associate and writes the position into it. On the right, an associate
// at 10 with width 100 shrinks to 83 and a control 17 wide goes to 93. Null only drops the link.
void TUpDown::SetAssociate(TWinControl* v) {
  if (v == associate_) return;
  associate_ = v;
  if (!v) return;
  if (v->Parent() && Parent() != v->Parent()) Parent = v->Parent();
  const int w = Width;
  if (align_button_ == udRight) {
    v->Width = std::max(0, v->Width - w);
    SetBounds(v->Left() + v->Width(), v->Top, w, v->Height);
  } else {
    // The control takes the associate's old place, so its bounds are set before the associate
    // moves to the right.
    SetBounds(v->Left, v->Top, w, v->Height);
    v->SetBounds(v->Left + w, v->Top, std::max(0, v->Width - w), v->Height);
  }
  UpdateAssociate();
}

void TUpDown::SetMin(int v) {
  if (v == min_) return;
  min_ = v;
  Changed();
}

void TUpDown::SetMax(int v) {
  if (v == max_) return;
  max_ = v;
  Changed();
}

void TUpDown::SetPosition(int v) {
  // Min may be larger than Max, so the bounds are sorted before clamping.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == position_) return;
  // If OnChanging refuses, the position and the associate's text both stay as they are.
  if (!CanChange()) return;
  position_ = v;
  Changed();
  UpdateAssociate();
}

void TUpDown::SetThousands(bool v) {
  if (v == thousands_) return;
  thousands_ = v;
  UpdateAssociate();
}

bool TUpDown::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == associate_) associate_ = nullptr;
}

// Takes over a typed number, moves one Increment, refreshes the associate and raises OnClick.
// OnClick comes even when the position did not move or OnChanging refused.
void TUpDown::ClickButton(TUDBtnType Button) {
  // A number typed into the associate counts as the current position.
  if (associate_) {
    String s = associate_->Text;
    // The thousands dots are taken out, so 1.234 is read as 1234.
    s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
    bool ok = !s.empty();
    long long n = 0;
    try {
      size_t used = 0;
      n = std::stoll(s, &used);
      // The whole text must be a number: 12a is rejected, although stoll would read 12 from it.
      // Empty text and numbers too large for long long also leave the position alone.
      ok = ok && used == s.size();
    } catch (...) {
      ok = false;
    }
    if (ok) position_ = static_cast<int>(std::clamp<long long>(n, std::min(min_, max_), std::max(min_, max_)));
  }
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  // Added in long long, so a position near the limit of int does not overflow before it is
  // compared.
  long long np = static_cast<long long>(position_) + (Button == btNext ? Increment : -Increment);
  // Wrapping goes exactly to the other end, whatever the overshoot: with 0 to 100, 98 plus 5 gives
  // 0, and without Wrap it gives 100.
  if (np > hi) np = Wrap ? lo : hi;
  if (np < lo) np = Wrap ? hi : lo;
  if (np != position_ && CanChange()) {
    position_ = static_cast<int>(np);
    Changed();
  }
  // Done in every case, so rejected text is replaced by the valid position.
  UpdateAssociate();
  if (OnClick) OnClick(this, Button);
}

TUDBtnType TUpDown::ButtonAt(int X, int Y) const {
  // The upper half, or the right half of a horizontal control, counts up.
  if (orientation_ == udVertical) return Y < Height / 2 ? btNext : btPrev;
  return X >= Width / 2 ? btNext : btPrev;
}

void TUpDown::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  last_down_x_ = X;
  last_down_y_ = Y;
  TWinControl::MouseDown(Button, Shift, X, Y);
}

void TUpDown::UserClick() { ClickButton(ButtonAt(last_down_x_, last_down_y_)); }

void TUpDown::DefaultKeyDown(WORD Key, TShiftState /*Shift*/) {
  if (!ArrowKeys) return;
  if (Key == VK_UP || Key == VK_RIGHT)
    ClickButton(btNext);
  else if (Key == VK_DOWN || Key == VK_LEFT)
    ClickButton(btPrev);
}

// ---------------------------------------------------------------------------------------------
TMonthCalendar::TMonthCalendar(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop = true;
  SetBounds(0, 0, 191, 154);
  date_ = std::floor(::Date());
}

// Drops the time of day and pulls the date into the limits; a limit of 0 means there is none.
TDateTime TMonthCalendar::Clamp(TDateTime d) const {
  d = std::floor(d);
  if (min_date_ != 0 && d < min_date_) d = min_date_;
  if (max_date_ != 0 && d > max_date_) d = max_date_;
  return d;
}

// A date outside the limits raises here and leaves the old date, whereas a change of the limits
// moves the date silently.
void TMonthCalendar::SetDate(TDateTime v) {
  v = std::floor(v);
  if (min_date_ != 0 && v < min_date_)
    throw ECommonCalendarError("Datum liegt vor dem kleinsten zulässigen Datum " + DateToStr(min_date_));
  if (max_date_ != 0 && v > max_date_)
    throw ECommonCalendarError("Datum liegt nach dem größten zulässigen Datum " + DateToStr(max_date_));
  if (v == date_) return;
  date_ = v;
  Changed();
}

void TMonthCalendar::SetMinDate(TDateTime v) {
  min_date_ = std::floor(v);
  const TDateTime d = Clamp(date_);
  if (d != date_) date_ = d;
  Changed();
}

void TMonthCalendar::SetMaxDate(TDateTime v) {
  max_date_ = std::floor(v);
  const TDateTime d = Clamp(date_);
  if (d != date_) date_ = d;
  Changed();
}

// The first cell of the grid: the start of the week that holds the 1st, so it can be a day of the
// previous month.
TDateTime TMonthCalendar::FirstShownDay() const { return std::floor(StartOfTheWeek(StartOfTheMonth(date_))); }

// Gives the day at a point, or 0 outside the six rows of seven days. At width 191 a column is 27
// pixels, so X = 60 is column 2; in row 1 that is 9 days after the first shown day. The 2 pixels
// left over at the right belong to no day.
TDateTime TMonthCalendar::DateAt(int X, int Y) const {
  const int cw = std::max(1, Width / 7);
  const int y0 = TitleHeight + DayNamesHeight;
  if (X < 0 || X >= 7 * cw || Y < y0) return 0;
  const int row = (Y - y0) / WeekRowHeight;
  if (row >= 6) return 0;
  return FirstShownDay() + row * 7 + X / cw;
}

// The reverse of DateAt, with the same column width and row offsets. Days outside the 42 cells
// give an empty rectangle.
TRect TMonthCalendar::DayRect(TDateTime Day) const {
  const int idx = static_cast<int>(std::floor(Day) - FirstShownDay());
  if (idx < 0 || idx >= 42) return TRect();
  const int cw = std::max(1, Width / 7);
  const int col = idx % 7, row = idx / 7;
  const int top = TitleHeight + DayNamesHeight + row * WeekRowHeight;
  return TRect(col * cw, top, (col + 1) * cw, top + WeekRowHeight);
}

// Acts as a click on the given day. The pointer is moved to the middle of its cell first, so a
// click handler that asks for the pointer finds it there. This uses the grid as shown before the
// date changes, because a new month would shift the cells.
void TMonthCalendar::DateClicked(TDateTime Day) {
  const TRect r = DayRect(Day);
  if (!r.IsEmpty()) {
    const TPoint p = ClientToScreen(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    vcl::CurrentBackend().SetCursorPos(p.x, p.y);
  }
  Day = std::floor(Day);
  // A day outside the limits is not selected, but the click still runs.
  if (Clamp(Day) == Day && Day != date_) {
    date_ = Day;
    Changed();
  }
  Click();
}

void TMonthCalendar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Kept for UserClick, which turns the point into a day.
  last_down_x_ = X;
  last_down_y_ = Y;
  TWinControl::MouseDown(Button, Shift, X, Y);
}

void TMonthCalendar::UserClick() {
  const TDateTime d = DateAt(last_down_x_, last_down_y_);
  // A point outside the grid gives 0 and changes nothing. A day of a neighbouring month is
  // accepted, and the grid then shows that month. Click() follows either way.
  if (d != 0 && Clamp(d) == d && d != date_) {
    date_ = d;
    Changed();
  }
  Click();
}
