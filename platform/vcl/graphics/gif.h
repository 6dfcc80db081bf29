#pragma once
// GIF pictures through giflib (the first frame).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/graphics/bmpcodec.h"

namespace vcl_image {

struct GifPicture {
  RasterImage Image;             // transparent pixels hold TransparentColor
  std::vector<uint8_t> Opaque;   // 1 per drawn pixel, 0 where the picture is transparent
  bool HasTransparency = false;
  uint32_t TransparentColor = 0; // a colour that no drawn pixel has (0x00RRGGBB)
};

// Decodes the first frame on the picture's logical screen. Throws EInvalidGraphic.
GifPicture DecodeGif(const uint8_t* data, size_t size);

}  // namespace vcl_image
