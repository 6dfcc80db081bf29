#pragma once
// TBitmap: a picture of opaque 32-bit pixels in a Cairo ARGB32 image surface, with its own canvas.
#include <cairo.h>

#include <cstdint>
#include <memory>

#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/graphic.h"

// Colour depth the BMP writer uses; drawing always works on 32-bit pixels.
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
  TColor GetTransparentColor() const;
  void SetTransparentColor(TColor c);

 public:
  // Largest bitmap: each side and the pixel memory (bytes).
  static constexpr int MaxSide = 16384;
  static constexpr int64_t MaxBytes = int64_t(512) * 1024 * 1024;

  TBitmap();
  ~TBitmap() override;

  // Changes both sides at once; content is kept, new area is white. EOutOfResources above the caps.
  void SetSize(int w, int h);

  // Replaces the pixels by w x h pixels of any content, for a caller that writes every pixel next
  // (no clearing, no copy); caps as SetSize.
  void SetSizeUndefined(int w, int h);
  // Exchanges pixels and size with `other`; every other setting stays with its bitmap.
  void SwapPixels(TBitmap& other);

  // Pixels of row y: 0xAARRGGBB words in Cairo's native order (alpha 255).
  uint32_t* ScanLine(int y);
  // Bytes per row of the surface.
  int Stride() const;
  cairo_surface_t* Surface() const { return surface_; }

  TPixelFormat PixelFormat = pfDevice;
  bool Monochrome = false;
  TTransparentMode TransparentMode = tmAuto;
  // Fixed: the colour set; automatic: the bottom-left pixel. Setting it switches to tmFixed
  // (clDefault switches back to tmAuto).
  VCL_PROPERTY(TBitmap, TColor, TransparentColor, GetTransparentColor, SetTransparentColor);
  // The bitmap's own canvas; the same object for the bitmap's whole life (also across resizes).
  TCanvas* const Canvas;

  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  // BMP files; implemented with the file formats in bitmap_io.cpp.
  void LoadFromFile(const String& FileName) override;
  void SaveToFile(const String& FileName) override;
  void Assign(const TGraphic* Source) override;
  // Writes the pixels as a PNG file (tests and screenshots); path in CP1252.
  void SaveToPng(const String& FileName) const;

 protected:
  int GetWidth() const override;
  void SetWidth(int value) override;
  int GetHeight() const override;
  void SetHeight(int value) override;

 private:
  cairo_surface_t* surface_ = nullptr;
  TColor transparent_color_ = clDefault;
};
