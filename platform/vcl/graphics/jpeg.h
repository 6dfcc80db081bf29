#pragma once
// JPEG pictures through libjpeg: the codec on raster images and TJPEGImage.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/bmpcodec.h"
#include "platform/vcl/graphics/graphic.h"

namespace vcl_image {

// Decodes a JPEG file. `grayscale` gives grey output; `eightBit` quantizes to at most 256 colours.
// Throws EInvalidGraphic for anything libjpeg cannot read.
RasterImage DecodeJpeg(const uint8_t* data, size_t size, bool grayscale, bool eightBit);
// Encodes with `quality` 1..100, in colour or grey.
std::vector<uint8_t> EncodeJpeg(const RasterImage& image, int quality, bool grayscale);

}  // namespace vcl_image

// Output depth of a decoded JPEG picture: full colour, or at most 256 colours (grey when Grayscale).
enum TJPEGPixelFormat { jf24Bit, jf8Bit };

// A JPEG picture: keeps the compressed file and a decoded bitmap for drawing. Changing Grayscale
// or PixelFormat decodes the picture again from the file data.
class TJPEGImage : public TGraphic {
  bool GetGrayscale() const { return grayscale_; }
  void SetGrayscale(bool v);
  TJPEGPixelFormat GetPixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TJPEGPixelFormat v);

 public:
  TJPEGImage();
  ~TJPEGImage() override;

  // Quality 1..100 used when the picture is compressed (after Assign from a bitmap, or Compress).
  int CompressionQuality = 90;
  VCL_PROPERTY(TJPEGImage, bool, Grayscale, GetGrayscale, SetGrayscale);
  VCL_PROPERTY(TJPEGImage, TJPEGPixelFormat, PixelFormat, GetPixelFormat, SetPixelFormat);

  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  // Raises EFOpenError / EInvalidGraphic; the picture keeps its old content then.
  void LoadFromFile(const String& FileName) override;
  // Writes the JPEG data; a picture taken from a bitmap is compressed first.
  void SaveToFile(const String& FileName) override;
  // From another TJPEGImage (a copy), from a TBitmap (compressed on save), or nullptr (empty).
  void Assign(const TGraphic* Source) override;
  // Copies the decoded picture into a bitmap (24-bit, or 8-bit for jf8Bit).
  void AssignTo(TBitmap* Dest) const;
  // Compresses the current picture again with CompressionQuality and Grayscale.
  void Compress();
  // The decoded picture (nullptr when empty); owned by the image.
  TBitmap* DecodedBitmap() const { return bitmap_.get(); }

 protected:
  int GetWidth() const override;
  void SetWidth(int) override {}
  int GetHeight() const override;
  void SetHeight(int) override {}

 private:
  void Decode();

  std::vector<uint8_t> data_;
  std::unique_ptr<TBitmap> bitmap_;
  bool grayscale_ = false;
  TJPEGPixelFormat pixel_format_ = jf24Bit;
};
