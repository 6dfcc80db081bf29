#pragma once
// The component model: TComponent (ownership, names, Tag), TControl (bounds, alignment, visibility,
// text, mouse and key events), TWinControl (child controls, focus, tab order, the layout pass),
// TGraphicControl and TCustomControl.
//
// Controls own their state and work without a display. Every change that the screen must show
// goes through Changed(): it bumps the control's Generation and tells the backend, so a screen
// backend mirrors only what changed.
#include <functional>
#include <vector>

#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/keys.h"
#include "platform/vcl/forms/sets.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/fonts.h"
#include "platform/vcl/graphics/types.h"

class TComponent;
class TControl;
class TWinControl;
class TCustomForm;
class TPopupMenu;

class EComponentError : public Exception {
  using Exception::Exception;
};
class EInvalidOperation : public Exception {
  using Exception::Exception;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = vcl::EnumSet<TAnchorKind>;
// State of an item handed to the custom-draw events (tool bars, tree and list views).
enum TCustomDrawStateItem {
  cdsSelected,
  cdsGrayed,
  cdsDisabled,
  cdsChecked,
  cdsFocused,
  cdsDefault,
  cdsHot,
  cdsMarked,
  cdsIndeterminate
};
using TCustomDrawState = vcl::EnumSet<TCustomDrawStateItem>;
// State of an item handed to owner-draw events (list and combo boxes, menu items).
enum TOwnerDrawStateItem {
  odSelected,
  odGrayed,
  odDisabled,
  odChecked,
  odFocused,
  odDefault,
  odHotLight,
  odInactive,
  odNoAccel,
  odNoFocusRect,
  odReserved1,
  odReserved2,
  odComboBoxEdit
};
using TOwnerDrawState = vcl::EnumSet<TOwnerDrawStateItem>;
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
// Border of a form; controls with a border (panel, scroll box) use the first two values.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TOperation { opInsert, opRemove };

using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
                  crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                  crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19,
                  crHelp = -20, crHandPoint = -21, crSizeAll = -22, crSize = -22;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

// ---------------------------------------------------------------------------------------------
class TComponent : public TObject {
 private:
  String GetName() const { return name_; }
  void SetName(String v);
  TComponent* GetOwner() const { return owner_; }
  TComponent* GetComponent(int i) const;
  int GetComponentCount() const { return static_cast<int>(components_.size()); }

 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  // Unique among the owner's components (case-insensitive), a valid identifier or empty.
  VCL_PROPERTY(TComponent, String, Name, GetName, SetName);
  int Tag = 0;
  VCL_READONLY(TComponent, TComponent*, Owner, GetOwner);
  VCL_INDEXED_READONLY(TComponent, TComponent*, int, Components, GetComponent);
  VCL_READONLY(TComponent, int, ComponentCount, GetComponentCount);

  // The owned component with that name (case-insensitive), or nullptr.
  TComponent* FindComponent(const String& AName) const;
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component (each runs BeforeDestruction first).
  void DestroyComponents();

  // Runs the last work that needs the whole object (a form's OnDestroy) once, before delete.
  // The owner and the parent call it for the components they free; Free() = this + delete.
  void BeforeDestruction();
  void Free();
  bool Destroying() const { return destroying_; }

  // The C++ class name ("TForm1").
  String ClassName() const;

 protected:
  // Called on every component of an owner when one of them goes away, so references are cleared.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  virtual void NameChanged(const String& OldName, const String& NewName);
  virtual void DoBeforeDestruction() {}
  // A clashing name becomes Name_1, Name_2 ... instead of an error (forms: a second instance of a
  // form class beside the first).
  virtual bool RenameOnDuplicate() const { return false; }

 private:
  String name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  bool destroying_ = false;
  bool before_destruction_done_ = false;
};

// ---------------------------------------------------------------------------------------------
class TControl : public TComponent {
 protected:
  virtual String GetText() const { return text_; }
  virtual void SetText(String v);
  virtual void SetVisible(bool v);
  virtual void SetEnabled(bool v);
  // The frame around the client area (a form's border and caption), as insets from the outer size.
  virtual void GetClientInsets(int& l, int& t, int& r, int& b) const { l = t = r = b = 0; }
  void SetVisibleFlag(bool v) { visible_ = v; }

 private:
  friend TCustomForm* GetParentForm(const TControl* c);
  TWinControl* GetParent() const { return parent_; }
  void SetParent(TWinControl* p);
  int GetLeft() const { return left_; }
  int GetTop() const { return top_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  int GetClientWidth() const;
  int GetClientHeight() const;
  void SetClientWidth(int v);
  void SetClientHeight(int v);
  TAlign GetAlign() const { return align_; }
  void SetAlign(TAlign a);
  TAnchors GetAnchors() const { return anchors_; }
  void SetAnchors(TAnchors a);
  bool GetVisible() const { return visible_; }
  bool GetEnabled() const { return enabled_; }
  String GetHint() const { return hint_; }
  void SetHint(String v);
  bool GetShowHint() const;
  void SetShowHint(bool v) {
    ParentShowHint = false;
    show_hint_ = v;
  }
  TColor GetColor() const;
  void SetColor(TColor c);
  TRect GetBoundsRect() const { return TRect(left_, top_, left_ + width_, top_ + height_); }
  void SetBoundsRect(TRect r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  TRect GetClientRect() const { return TRect(0, 0, GetClientWidth(), GetClientHeight()); }

 private:
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  VCL_PROPERTY(TControl, TWinControl*, Parent, GetParent, SetParent);

  VCL_PROPERTY(TControl, int, Left, GetLeft, SetLeft);
  VCL_PROPERTY(TControl, int, Top, GetTop, SetTop);
  VCL_PROPERTY(TControl, int, Width, GetWidth, SetWidth);
  VCL_PROPERTY(TControl, int, Height, GetHeight, SetHeight);
  VCL_PROPERTY(TControl, int, ClientWidth, GetClientWidth, SetClientWidth);
  VCL_PROPERTY(TControl, int, ClientHeight, GetClientHeight, SetClientHeight);
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  VCL_PROPERTY(TControl, TRect, BoundsRect, GetBoundsRect, SetBoundsRect);
  VCL_READONLY(TControl, TRect, ClientRect, GetClientRect);

  VCL_PROPERTY(TControl, TAlign, Align, GetAlign, SetAlign);
  VCL_PROPERTY(TControl, TAnchors, Anchors, GetAnchors, SetAnchors);
  VCL_PROPERTY(TControl, bool, Visible, GetVisible, SetVisible);
  VCL_PROPERTY(TControl, bool, Enabled, GetEnabled, SetEnabled);
  // Caption and Text are one text, as in the VCL.
  VCL_PROPERTY(TControl, String, Caption, GetText, SetText);
  VCL_PROPERTY(TControl, String, Text, GetText, SetText);
  VCL_PROPERTY(TControl, String, Hint, GetHint, SetHint);
  // Reads the parent's setting while ParentShowHint is on; assigning switches that off.
  VCL_PROPERTY(TControl, bool, ShowHint, GetShowHint, SetShowHint);
  bool ParentShowHint = true;
  // Reads the parent's colour while ParentColor is on; assigning a colour switches it off.
  VCL_PROPERTY(TControl, TColor, Color, GetColor, SetColor);
  bool ParentColor = false;
  TCursor Cursor = crDefault;
  // A control placed on a parent takes a copy of the parent's font while ParentFont is on.
  OwnedObject<TFont> Font;
  bool ParentFont = true;
  // Cleared automatically when the menu goes away (it must share an owner chain with the control).
  TPopupMenu* PopupMenu = nullptr;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  // The pointer has left the control (after the last OnMouseMove over it).
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TContextPopupEvent OnContextPopup;

  // Runs OnClick (what a user's click does after its control-specific effect).
  virtual void Click();
  virtual void DblClick();
  // Event dispatch, called by the input layer with the user's mouse arguments.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseLeave();
  // OnMouseWheel, then (unhandled) OnMouseWheelDown/Up; true when a handler took it.
  virtual bool MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  // OnContextPopup; true when the handler took it (no automatic popup then).
  virtual bool ContextPopup(TPoint MousePos);
  // What a completed left click does: Click() for most controls; check boxes toggle, etc.
  virtual void UserClick() { Click(); }

  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  // Visible here and in every parent.
  bool Showing() const;
  // Enabled here and in every parent (a disabled container disables its children).
  bool EffectivelyEnabled() const;
  virtual bool Focused() const { return false; }

  void Invalidate();
  void Repaint();
  void Refresh() { Repaint(); }
  void Update() {}
  void BringToFront();
  void SendToBack();

  // Position in screen coordinates of the client origin (the form's client area sits at
  // Left/Top plus its frame).
  void ClientOrigin(int& X, int& Y) const;
  TPoint ClientToScreen(const TPoint& p) const;
  TPoint ScreenToClient(const TPoint& p) const;

  // Painting: the canvas handlers draw on (nullptr for controls that do not paint themselves)
  // and the painting itself (OnPaint for owner-painted controls).
  virtual TCanvas* PaintCanvas() { return nullptr; }
  virtual void Paint() {}

  // Change mark for a screen backend: bumped on every visible change.
  unsigned Generation() const { return generation_; }
  // Marks a visible change and tells the backend.
  void Changed();
  // Marks that the control needs painting (Invalidate/Repaint); counted for tests and backends.
  unsigned PaintRequests() const { return paint_requests_; }

 protected:
  friend class TWinControl;
  virtual void Resize();
  // When a control created at run time gets its Name while its text is still empty or equal to
  // the old name, the text follows the name (as the VCL does for captions and edit texts).
  bool set_caption_from_name_ = false;
  void NameChanged(const String& OldName, const String& NewName) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  TWinControl* parent_ = nullptr;
  bool is_form_ = false;  // set by TCustomForm; lets GetParentForm work without RTTI

 private:
  void RememberAnchors();
  void RequestAlign();

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  // Distances to the parent's right and bottom client edge, kept for akRight/akBottom.
  int anchor_right_ = 0, anchor_bottom_ = 0;
  bool in_layout_ = false;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  bool visible_ = true;
  bool enabled_ = true;
  String text_;
  String hint_;
  bool show_hint_ = false;
  TColor color_ = clWhite;
  unsigned generation_ = 0;
  unsigned paint_requests_ = 0;
};

// ---------------------------------------------------------------------------------------------
class TWinControl : public TControl {
 private:
  TControl* GetControl(int i) const;
  int GetControlCount() const { return static_cast<int>(controls_.size()); }
  int GetTabOrder() const;
  void SetTabOrder(int v);

 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  VCL_INDEXED_READONLY(TWinControl, TControl*, int, Controls, GetControl);
  VCL_READONLY(TWinControl, int, ControlCount, GetControlCount);
  VCL_PROPERTY(TWinControl, int, TabOrder, GetTabOrder, SetTabOrder);
  bool TabStop = false;
  bool DoubleBuffered = false;  // drawing always goes through an off-screen image

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Enabled and visible here and up to the form.
  virtual bool CanFocus() const;
  bool Focused() const override;
  // Makes this control the form's active control; raises EInvalidOperation when it cannot focus.
  virtual void SetFocus();
  bool ContainsControl(const TControl* c) const;

  // The layout pass: aligned children fill the client area, anchored children follow its edges.
  void Realign();
  void DisableAlign() { ++align_disabled_; }
  void EnableAlign() {
    if (--align_disabled_ == 0) Realign();
  }

  // Key event dispatch (KeyPreview of the form first, then this control's handlers).
  virtual void KeyDown(WORD& Key, TShiftState Shift);
  virtual void KeyUp(WORD& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  // Default key handling after the handlers let the key through (edits insert characters).
  virtual void DefaultKeyDown(WORD /*Key*/, TShiftState /*Shift*/) {}
  virtual void DefaultKeyPress(char /*Key*/) {}
  // Whether the control handles Return / Escape / Tab itself instead of the form (memo: Return).
  virtual bool WantsKey(WORD /*Key*/) const { return false; }
  // Focus arrives / leaves: runs OnEnter / OnExit.
  virtual void DoEnter();
  virtual void DoExit();
  // The control that holds its form's focus gets the window system's focus again because the
  // form was activated (shown again, or back from another window): no OnEnter, the focus did not
  // move. A combo box's edit field selects its text then, as Windows does.
  virtual void FocusRegained() {}

  // The topmost visible child at client position Pos (disabled ones only with AllowDisabled).
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = true) const;

  // Children in tab order (TabOrder ascending).
  std::vector<TWinControl*> TabList() const;

 protected:
  friend class TControl;
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  virtual void AlignControls();
  // The part of the client area aligned children fill (panels leave their bevels out).
  virtual void AdjustClientRect(int& /*x0*/, int& /*y0*/, int& /*x1*/, int& /*y1*/) const {}
  std::vector<TControl*> controls_;

 private:
  int align_disabled_ = 0;
  bool aligning_ = false;
  bool realign_again_ = false;
  std::vector<TWinControl*> tab_list_;
};

// The form a control sits on (the control itself for a form), or nullptr.
TCustomForm* GetParentForm(const TControl* c);

// A control without its own window: labels, bevels, images, speed buttons.
// Its Canvas measures text at any time; it draws while the control is painted.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* const Canvas;
  TNotifyEvent OnPaint;
  TCanvas* PaintCanvas() override { return Canvas; }
  void Paint() override;
};

// A windowed control that paints itself.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* const Canvas;
  TNotifyEvent OnPaint;
  TCanvas* PaintCanvas() override { return Canvas; }
  void Paint() override;
};
