#pragma once
// Windows bitmap files (BMP) read and written by our own code, on a neutral pixel buffer.
// TBitmap (bitmap_io.cpp) and the other picture formats convert to and from RasterImage.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/types.h"

class TBitmap;

// A picture file that cannot be read (wrong format, damaged, truncated, too large).
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

namespace vcl_image {

// Largest picture side and pixel count a file may ask for (TBitmap's caps); checked before any
// allocation.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = 128LL * 1024 * 1024;

// Pixels in reading order (top row first), each 0x00RRGGBB.
struct RasterImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
  // Bits per pixel of the file the picture came from (1, 4, 8, 16, 24, 32; 0 when not from a file).
  int SourceBits = 0;

  RasterImage() = default;
  RasterImage(int w, int h, uint32_t fill = 0) : Width(w), Height(h), Pixels(size_t(w) * size_t(h), fill) {}
  uint32_t At(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
  uint32_t& At(int x, int y) { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
};

// Throws EInvalidGraphic with `message` when a side is not positive or the size is beyond the caps.
void CheckPictureSize(int64_t width, int64_t height, const char* message);

// Reads a BMP file: 1/4/8-bit with palette (also RLE8/RLE4), 16/24/32-bit (BI_RGB and BI_BITFIELDS),
// bottom-up and top-down. Throws EInvalidGraphic ("Bitmap ist ungültig") for anything malformed.
RasterImage ReadBmp(const uint8_t* data, size_t size);

// Writes a BMP file with `bits` bits per pixel: 1 (black/white), 4 (the 16 VGA colours),
// 8 (the fixed 256-colour palette), anything else 24. Colours map to the nearest palette entry.
std::vector<uint8_t> WriteBmp(const RasterImage& image, int bits);

// The fixed palettes (0x00RRGGBB).
const std::vector<uint32_t>& Palette1();
const std::vector<uint32_t>& Palette16();
// The 16 VGA colours, the four extra Windows colours (money green, sky blue, cream, medium grey),
// a 6x6x6 colour cube and 20 greys.
const std::vector<uint32_t>& Palette256();

// Index of the palette entry nearest to `rgb` (squared distance in RGB space; exact hits first).
int NearestColorIndex(const std::vector<uint32_t>& palette, uint32_t rgb);

// The whole file (CP1252 name, through ToSystemPath); EFOpenError when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const String& fileName);
// Writes the file (replacing it); EFCreateError when it cannot be written.
void WriteWholeFile(const String& fileName, const std::vector<uint8_t>& bytes);

// Pixels of a bitmap and back (bitmap_io.cpp). RasterToBitmap sizes the bitmap and sets its
// PixelFormat from SourceBits (24-bit when unknown).
RasterImage BitmapToRaster(TBitmap* bitmap);
void RasterToBitmap(const RasterImage& image, TBitmap* bitmap);

}  // namespace vcl_image
