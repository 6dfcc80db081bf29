#pragma once
// Panels, bevels, splitters, radio groups, timers and images.
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/graphics/picture.h"

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* AOwner);
  TAlignment Alignment = taCenter;
  TVerticalAlignment VerticalAlignment = taVerticalCenter;
  TBevelCut BevelInner = bvNone;
  TBevelCut BevelOuter = bvRaised;
  int BevelWidth = 1;
  int BorderWidth = 0;
  TBorderStyle BorderStyle = bsNone;
  bool ShowCaption = true;
  bool ParentBackground = false;
  bool FullRepaint = true;

 protected:
  void GetClientInsets(int& l, int& t, int& r, int& b) const override { l = t = r = b = BorderStyle == bsNone ? 0 : 1; }
  void AdjustClientRect(int& x0, int& y0, int& x1, int& y1) const override;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape Shape = bsBox;
  TBevelStyle Style = bsLowered;
};

using TCanResizeEvent = std::function<void(TObject* Sender, int& NewSize, bool& Accept)>;
enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

// Resizes the control aligned on the same side just before it.
class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* AOwner);
  int MinSize = 30;
  bool AutoSnap = true;
  bool Beveled = false;
  TResizeStyle ResizeStyle = rsPattern;
  TCanResizeEvent OnCanResize;
  TNotifyEvent OnMoved;
  // The control this splitter resizes, or nullptr.
  TControl* ResizeControl() const;
  // A user's drag by delta pixels (towards the right / bottom is positive): OnCanResize may
  // change or refuse the new size, then the control is resized and OnMoved runs.
  // Returns whether the size changed.
  bool DragBy(int delta);
};

// Setting ItemIndex from code fires OnClick when it changes (as the group's buttons do).
class TRadioGroup : public TCustomControl {
 private:
  int GetItemIndex() const { return item_index_; }
  void SetItemIndex(int v);

 public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;
  TStrings* const Items;
  VCL_PROPERTY(TRadioGroup, int, ItemIndex, GetItemIndex, SetItemIndex);
  int Columns = 1;
  // A user's click on item i.
  void ClickItem(int i) { ItemIndex = i; }

 private:
  void ItemsChanged();
  int item_index_ = -1;
};

// A timer on the backend's clock. Enabled = true on a running timer keeps its course; false then
// true restarts it; a new Interval restarts it. OnTimer gets the timer as Sender.
class TTimer : public TComponent {
 private:
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  unsigned GetInterval() const { return interval_; }
  void SetInterval(unsigned v);

 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  VCL_PROPERTY(TTimer, bool, Enabled, GetEnabled, SetEnabled);
  VCL_PROPERTY(TTimer, unsigned, Interval, GetInterval, SetInterval);
  TNotifyEvent OnTimer;
  // Clock time of the next tick (-1 when the timer does not run).
  int64_t NextTick() const { return Running() ? due_ : -1; }
  bool Running() const { return enabled_ && interval_ > 0; }
  // Runs OnTimer (what a tick does).
  void Timer();

 private:
  friend class TApplication;
  void Restart();
  bool enabled_ = true;
  unsigned interval_ = 1000;
  int64_t due_ = 0;
  uint64_t seq_ = 0;
};

// Shows its Picture (stretched, centred, in proportion). Its Canvas is the picture's bitmap's canvas
// (an empty picture first becomes a bitmap of the image's size), so painters draw on what it shows.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  // Assigning copies (Picture->Assign); a load, assignment or clear repaints the image.
  OwnedObject<TPicture> Picture;
  class CanvasRef {
   public:
    explicit CanvasRef(TImage* image) : image_(image) {}
    CanvasRef(const CanvasRef&) = delete;
    CanvasRef& operator=(const CanvasRef&) = delete;
    TCanvas* operator->() const { return image_->ImageCanvas(); }
    operator TCanvas*() const { return image_->ImageCanvas(); }
    TCanvas* operator()() const { return image_->ImageCanvas(); }

   private:
    TImage* image_;
  };
  CanvasRef Canvas{this};
  TCanvas* ImageCanvas();
  void Paint() override;
  bool Stretch = false;
  bool Center = false;
  bool Proportional = false;
  bool Transparent = false;
  bool AutoSize = false;
  bool IncrementalDisplay = false;
};
