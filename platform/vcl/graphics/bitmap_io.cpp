// TBitmap's files (BMP through our own codec) and the copy between bitmaps and raster images.
#include <cairo.h>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/bmpcodec.h"
#include "platform/vcl/graphics/palette.h"

namespace vcl_image {

// The copy goes row by row because ScanLine follows the surface's own stride, while Pixels is
// packed at Width words per row. An empty bitmap comes back with its sides and no pixels.
RasterImage BitmapToRaster(TBitmap* bitmap) {
  RasterImage img(bitmap->Width, bitmap->Height);
  if (img.Pixels.empty()) return img;
  // Drawing that Cairo still holds back must reach memory before the pixels are read directly.
  cairo_surface_flush(bitmap->Surface());
  for (int y = 0; y < img.Height; ++y) {
    const uint32_t* src = bitmap->ScanLine(y);
    uint32_t* dst = &img.Pixels[size_t(y) * size_t(img.Width)];
    // Dropping alpha turns 0xFF123456 into 0x00123456, the form RasterImage is defined to hold.
    for (int x = 0; x < img.Width; ++x) dst[x] = src[x] & 0xFFFFFF;
  }
  return img;
}

void RasterToBitmap(const RasterImage& image, TBitmap* bitmap) {
  // Every pixel is written below: the new surface need not be painted white first.
  if (image.Pixels.empty())
    bitmap->SetSize(image.Width, image.Height);
  else
    bitmap->SetSizeUndefined(image.Width, image.Height);
  // The format chosen here decides the depth SaveToFile uses later: 1, 4 and 8 survive a load and
  // save, while 16 and 32 are written back as 24.
  switch (image.SourceBits) {
    case 1: bitmap->PixelFormat = pf1bit; break;
    case 4: bitmap->PixelFormat = pf4bit; break;
    case 8: bitmap->PixelFormat = pf8bit; break;
    case 16: bitmap->PixelFormat = pf16bit; break;
    case 32: bitmap->PixelFormat = pf32bit; break;
    default: bitmap->PixelFormat = pf24bit; break;
  }
  if (image.Pixels.empty()) return;
  cairo_surface_flush(bitmap->Surface());
  for (int y = 0; y < image.Height; ++y) {
    const uint32_t* src = &image.Pixels[size_t(y) * size_t(image.Width)];
    uint32_t* dst = bitmap->ScanLine(y);
    // RasterImage pixels have a zero top byte; without the added alpha Cairo would treat them as
    // transparent.
    for (int x = 0; x < image.Width; ++x) dst[x] = 0xFF000000u | src[x];
  }
  // Tells Cairo that the memory changed behind its back, so it drops anything it derived from the
  // old pixels.
  cairo_surface_mark_dirty(bitmap->Surface());
}

}  // namespace vcl_image

// Reading and decoding finish before the bitmap is touched, so an exception from either leaves the
// old picture in place.
void TBitmap::LoadFromFile(const String& FileName) {
  std::vector<uint8_t> bytes = vcl_image::ReadWholeFile(FileName);
  vcl_image::RasterImage image = vcl_image::ReadBmp(bytes.data(), bytes.size());
  vcl_image::RasterToBitmap(image, this);
}

void TBitmap::SaveToFile(const String& FileName) {
  if (Width <= 0 || Height <= 0) throw EInvalidGraphic("Bitmap ist leer");
  int bits = 24;
  // Monochrome wins over PixelFormat; any format not tested here, pf32bit and pfDevice included,
  // is saved with 24 bits.
  if (Monochrome || PixelFormat == pf1bit)
    bits = 1;
  else if (PixelFormat == pf4bit)
    bits = 4;
  else if (PixelFormat == pf8bit)
    bits = 8;
  vcl_image::WriteWholeFile(FileName, vcl_image::WriteBmp(vcl_image::BitmapToRaster(this), bits));
}

// Applies in memory the colour loss that SaveToFile would cause with the same settings. The
// surface stays 32-bit, and formats without a palette (bits 0) leave the pixels alone.
void ReduceToPalette(TBitmap& bitmap) {
  const int bits = bitmap.Monochrome || bitmap.PixelFormat == pf1bit ? 1
                   : bitmap.PixelFormat == pf4bit                    ? 4
                   : bitmap.PixelFormat == pf8bit                    ? 8
                                                                     : 0;
  const int w = bitmap.Width, h = bitmap.Height;
  if (bits == 0 || w <= 0 || h <= 0) return;
  const std::vector<uint32_t>& palette = bits == 1   ? vcl_image::Palette1()
                                         : bits == 4 ? vcl_image::Palette16()
                                                     : vcl_image::Palette256();
  // A direct-mapped cache of the colours met so far (a picture has few, or runs of equal pixels),
  // the palette searched only on a miss; the key 0xFFFFFFFF is no 24-bit colour.
  struct Entry {
    uint32_t rgb = 0xFFFFFFFFu, target = 0;
  };
  std::vector<Entry> cache(1u << 16);
  cairo_surface_flush(bitmap.Surface());
  for (int y = 0; y < h; ++y) {
    uint32_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      const uint32_t rgb = row[x] & 0xFFFFFFu;
      // The product wraps at 32 bits and its upper 16 bits pick one of the 65536 slots: colour 1
      // lands in slot 40503.
      Entry& e = cache[(rgb * 2654435761u) >> 16];
      // The whole colour is compared, so two colours sharing a slot only evict each other and cost
      // another search, never a wrong target.
      if (e.rgb != rgb) {
        e.rgb = rgb;
        e.target = palette[size_t(vcl_image::NearestColorIndex(palette, rgb))];
      }
      row[x] = 0xFF000000u | e.target;
    }
  }
  cairo_surface_mark_dirty(bitmap.Surface());
}
