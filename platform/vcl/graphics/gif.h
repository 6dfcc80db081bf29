#pragma once
// GIF pictures through giflib: the first frame, with its transparent colour.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/bmpcodec.h"
#include "platform/vcl/graphics/graphic.h"

namespace vcl_image {

struct GifPicture {
  RasterImage Image;            // transparent pixels hold TransparentColor
  std::vector<uint8_t> Opaque;  // 1 per drawn pixel, 0 where the picture is transparent
  bool HasTransparency = false;
  uint32_t TransparentColor = 0;  // a colour that no drawn pixel has (0x00RRGGBB)
};

// Decodes the first frame on the picture's logical screen. Throws EInvalidGraphic.
GifPicture DecodeGif(const uint8_t* data, size_t size);

}  // namespace vcl_image

// A GIF picture (first frame). Transparent pixels of the file stay transparent when drawn.
class TGIFImage : public TGraphic {
 public:
  TGIFImage();
  ~TGIFImage() override;

  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  void LoadFromFile(const String& FileName) override;
  // Writes the GIF file as it was loaded.
  void SaveToFile(const String& FileName) override;
  // From another TGIFImage, or nullptr (empty); other graphics raise EConvertError.
  void Assign(const TGraphic* Source) override;
  // The first frame as a bitmap; transparent pixels carry the bitmap's TransparentColor.
  TBitmap* FrameBitmap() const { return bitmap_.get(); }

 protected:
  int GetWidth() const override;
  void SetWidth(int) override {}
  int GetHeight() const override;
  void SetHeight(int) override {}

 private:
  void Load(std::vector<uint8_t> bytes);

  std::vector<uint8_t> data_;
  std::unique_ptr<TBitmap> bitmap_;
};
