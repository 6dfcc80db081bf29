#pragma once
// TImageList: a numbered list of equally sized pictures with a transparency mask each, drawn
// transparently (and greyed when disabled) by index.
#include <cstdint>
#include <vector>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"

class TImageList : public TObject {
  int GetWidth() const { return width_; }
  void SetWidth(int w);
  int GetHeight() const { return height_; }
  void SetHeight(int h);
  int GetCount() const { return int(images_.size()); }

 public:
  // Pictures of 16 x 16 pixels unless the size is changed.
  explicit TImageList(TObject* AOwner = nullptr);
  TImageList(int AWidth, int AHeight);
  ~TImageList() override;

  // Changing a side empties the list (as the VCL does).
  VCL_PROPERTY(TImageList, int, Width, GetWidth, SetWidth);
  VCL_PROPERTY(TImageList, int, Height, GetHeight, SetHeight);
  VCL_READONLY(TImageList, int, Count, GetCount);

  // Adds the picture (cut to Width x Height, a smaller one padded with transparent pixels; a wider
  // picture adds one entry per Width-wide strip). Mask: pixels where the mask is white are
  // transparent; without a mask the picture is opaque. Returns the index of the first entry added, -1 for no picture.
  int Add(TBitmap* Image, TBitmap* Mask);
  // Adds the picture with every pixel of MaskColor transparent (clDefault: the bottom-left pixel).
  int AddMasked(TBitmap* Image, TColor MaskColor);
  void Delete(int Index);
  void Clear();
  // Sets Image to Width x Height and draws the picture onto it; masked pixels keep what the
  // bitmap held (white for a new bitmap). An index outside the list leaves the bitmap alone.
  void GetBitmap(int Index, TBitmap* Image);
  // Draws the picture with its top-left corner at X, Y, leaving masked pixels untouched.
  // Disabled: a grey embossed silhouette of the picture's darker pixels. An index outside the
  // list draws nothing.
  void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);
  // As Draw, scaled (nearest pixel) into Dest.
  void StretchDraw(TCanvas* Canvas, const TRect& Dest, int Index, bool Enabled = true);
  // Draws scaled to `height` pixels high (width in proportion) at X, Y, as the painters use it
  // for row heights.
  void DrawHeight(TCanvas* Canvas, int X, int Y, int Index, int height, bool Enabled = true);

 private:
  struct Entry {
    std::vector<uint32_t> Pixels;  // 0x00RRGGBB, Width x Height
    std::vector<uint8_t> Opaque;   // 1 where the picture is drawn
  };
  int AddEntries(TBitmap* Image, const std::vector<uint8_t>& opaque);

  int width_ = 16;
  int height_ = 16;
  std::vector<Entry> images_;
};
