/*
 * Implements the layout, sizing, selection, timing and painting behind the panel, splitter, radio
 * group, timer and image components. Setters compare with the stored value first and notify only
 * on a real change, so assigning the same value again has no effect. The radio group and the image
 * also listen to an object they hold, the item list and the picture, through a callback set in the
 * constructor. Timers register with Application and work out their due time from the backend's
 * clock.
 */
#include "platform/vcl/forms/extctrls.h"

#include <algorithm>

#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/forms.h"

// ---------------------------------------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  set_caption_from_name_ = true;
  Color = clBtnFace;
  SetBounds(0, 0, 185, 41);
}

void TPanel::AdjustClientRect(int& x0, int& y0, int& x1, int& y1) const {
  // Each bevel that is present takes BevelWidth on every side. With BorderWidth 3, BevelWidth 2
  // and both bevels on, the inset is 3 + 2 + 2 = 7; the default panel has an inset of 1.
  int inset = BorderWidth + (BevelOuter != bvNone ? BevelWidth : 0) + (BevelInner != bvNone ? BevelWidth : 0);
  x0 += inset;
  y0 += inset;
  x1 -= inset;
  y1 -= inset;
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  ParentColor = true;
  SetBounds(0, 0, 50, 50);
}

// ---------------------------------------------------------------------------------------------

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
  ParentColor = true;
  SetBounds(0, 0, 3, 100);
  Align = alLeft;
  Cursor = crHSplit;
}

TControl* TSplitter::ResizeControl() const {
  TWinControl* p = Parent;
  if (!p) return nullptr;
  for (int i = 0; i < p->ControlCount; ++i) {
    TControl* c = p->Controls[i];
    if (c == this || !c->Visible || c->Align != Align) continue;
    // The neighbour must share the splitter's Align and touch it exactly. With alLeft, a panel at
    // Left 0 and Width 100 matches a splitter at Left 100; a gap of one pixel means no match. The
    // first match in Controls order wins, and an Align other than the four sides finds nothing.
    switch (static_cast<TAlign>(Align)) {
      // clang-format off
      case alLeft: if (c->Left() + c->Width() == Left) return c; break;
      case alRight: if (c->Left() == Left() + Width()) return c; break;
      case alTop: if (c->Top() + c->Height() == Top) return c; break;
      case alBottom: if (c->Top() == Top() + Height()) return c; break;
      default: break;
        // clang-format on
    }
  }
  return nullptr;
}

bool TSplitter::DragBy(int delta) {
  TControl* c = ResizeControl();
  if (!c || delta == 0) return false;
  TAlign a = Align;
  bool horizontal = a == alLeft || a == alRight;
  int size = horizontal ? c->Width : c->Height();
  // A control on the right or bottom lies beyond the splitter, so a positive drag shrinks it: with
  // alRight, size 200 and delta 10 give 190.
  int grow = (a == alLeft || a == alTop) ? delta : -delta;
  // The handler below sees the size after this limit: 40 dragged by -20 arrives as 30 with the
  // default MinSize. If the final size equals the old one, nothing is resized and OnMoved stays
  // silent.
  int new_size = std::max(MinSize, size + grow);
  bool accept = true;
  if (OnCanResize) OnCanResize(this, new_size, accept);
  if (!accept || new_size == size) return false;
  if (horizontal)
    c->Width = new_size;
  else
    c->Height = new_size;
  if (OnMoved) OnMoved(this);
  return true;
}

// ---------------------------------------------------------------------------------------------

namespace {
// A string list that tells its owner about every change, so the group can keep its index valid
// when code edits Items directly.
class TRadioGroupItems : public TStringList {
 public:
  explicit TRadioGroupItems(std::function<void()> changed) : changed_(std::move(changed)) {}

 protected:
  void Changed() override {
    TStringList::Changed();
    changed_();
  }

 private:
  std::function<void()> changed_;
};
}  // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TCustomControl(AOwner), Items(new TRadioGroupItems([this] { ItemsChanged(); })) {
  set_caption_from_name_ = true;
  ParentColor = true;
  TabStop = true;
  SetBounds(0, 0, 185, 105);
}

TRadioGroup::~TRadioGroup() { delete Items; }

void TRadioGroup::ItemsChanged() {
  // Removing items pulls the index back to the last one, and to -1 when the list is empty: index 2
  // with two items left becomes 1. No Click is raised here, unlike in SetItemIndex.
  if (item_index_ >= Items->Count) item_index_ = Items->Count - 1;
  Changed();
}

void TRadioGroup::SetItemIndex(int v) {
  // Out-of-range values are limited, not refused: with three items, 7 becomes 2 and -5 becomes -1.
  // An empty list leaves only -1.
  v = std::clamp(v, -1, Items->Count - 1);
  if (v == item_index_) return;
  item_index_ = v;
  Changed();
  // The index is stored before Click, so a handler reads the new selection. Clearing the selection
  // with -1 raises no click.
  if (v >= 0) Click();
}

// ---------------------------------------------------------------------------------------------

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  Application->AddTimer(this);
  Restart();
}

TTimer::~TTimer() { Application->RemoveTimer(this); }

void TTimer::Restart() {
  // Counts a full interval from now: at clock 5000 with interval 1000 the tick is due at 6000.
  // This also runs for a stopped timer, where NextTick still reports -1 because Running is false.
  due_ = vcl::CurrentBackend().Clock() + interval_;
  // The counter is shared by all timers, so a later restart has a higher number even when two due
  // times are equal.
  seq_ = ++Application->timer_seq_;
  vcl::CurrentBackend().TimersChanged();
}

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (v)
    Restart();
  else
    vcl::CurrentBackend().TimersChanged();
}

void TTimer::SetInterval(unsigned v) {
  if (v == interval_) return;
  interval_ = v;
  Restart();
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

// ---------------------------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  ParentColor = true;
  SetBounds(0, 0, 105, 105);
  Picture->OnChange = [this](TObject*) {
    // A cleared picture has no Graphic, so the image then keeps its last size.
    if (AutoSize && Picture->Graphic) SetBounds(Left, Top, Picture->Width, Picture->Height);
    Changed();
    Invalidate();
  };
}

TCanvas* TImage::ImageCanvas() {
  if (!Picture->Graphic) {
    TBitmap bmp;
    bmp.SetSize(Width, Height);
    // The assignment copies the local bitmap, which is destroyed at the end of this block. That is
    // why the graphic is fetched from Picture again below.
    Picture->Bitmap = &bmp;
  }
  auto* bmp = dynamic_cast<TBitmap*>(static_cast<TGraphic*>(Picture->Graphic));
  if (!bmp) throw EInvalidOperation("Nur ein Bitmap kann bearbeitet werden");
  // Any access to the canvas counts as a change, since the caller draws only after this returns.
  Invalidate();
  return bmp->Canvas;
}

void TImage::Paint() {
  TGraphic* g = Picture->Graphic;
  if (!g || g->Width <= 0 || g->Height <= 0) return;
  // TImage::Canvas hides the inherited one and leads to the picture's bitmap; painting has to go
  // to the control's own surface.
  TCanvas* c = TGraphicControl::Canvas;
  int w = Width, h = Height, gw = g->Width, gh = g->Height;
  if (Stretch) {
    int dw = w, dh = h;
    if (Proportional) {
      // Compares the aspect ratios by cross-multiplying in 64 bits, which avoids both rounding and
      // int overflow. A 400x200 picture in a 100x100 image is relatively wider, so the width stays
      // 100 and the height becomes 200 * 100 / 400 = 50; Center then puts it at y = 25.
      if (int64_t(gw) * h > int64_t(gh) * w)
        dh = static_cast<int>(int64_t(gh) * w / gw);
      else
        dw = static_cast<int>(int64_t(gw) * h / gh);
    }
    int x = Center ? (w - dw) / 2 : 0, y = Center ? (h - dh) / 2 : 0;
    c->StretchDraw(TRect(x, y, x + dw, y + dh), g);
  } else if (Center) {
    // A picture larger than the image gets a negative offset, so its middle part shows: width 200
    // in 100 starts at -50.
    c->Draw((w - gw) / 2, (h - gh) / 2, g);
  } else {
    c->Draw(0, 0, g);
  }
}
