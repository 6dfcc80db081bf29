#pragma once
// Bitmap buttons and speed buttons.
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TBitBtn : public TButton {
 private:
  TBitBtnKind GetKind() const { return kind_; }
  void SetKind(TBitBtnKind k);

 public:
  explicit TBitBtn(TComponent* AOwner);
  // A standard kind sets the caption, the modal result and the default/cancel role; bkClose
  // closes the form on a click.
  VCL_PROPERTY(TBitBtn, TBitBtnKind, Kind, GetKind, SetKind);
  // Assigning a bitmap copies it (imgList->GetBitmap(107, btn->Glyph) draws into it).
  OwnedObject<TBitmap> Glyph;
  int NumGlyphs = 1;
  TButtonLayout Layout = blGlyphLeft;
  int Margin = -1;
  int Spacing = 4;
  void Click() override;

 private:
  TBitBtnKind kind_ = bkCustom;
};

// A tool button without focus. With a GroupIndex it stays down when clicked and releases the other
// buttons of its group in the same parent; AllowAllUp lets a click release the last one.
class TSpeedButton : public TGraphicControl {
 private:
  bool GetDown() const { return down_; }
  void SetDown(bool v);

 public:
  explicit TSpeedButton(TComponent* AOwner);
  VCL_PROPERTY(TSpeedButton, bool, Down, GetDown, SetDown);
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool Flat = false;
  OwnedObject<TBitmap> Glyph;
  int NumGlyphs = 1;
  TButtonLayout Layout = blGlyphLeft;
  int Margin = -1;
  int Spacing = 4;
  void UserClick() override;

 private:
  bool down_ = false;
};
