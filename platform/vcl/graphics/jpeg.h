#pragma once
// JPEG pictures through libjpeg.
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics/bmpcodec.h"

namespace vcl_image {

// Decodes a JPEG file. `grayscale` gives grey output; `eightBit` quantizes to at most 256 colours.
// Throws EInvalidGraphic for anything libjpeg cannot read.
RasterImage DecodeJpeg(const uint8_t* data, size_t size, bool grayscale, bool eightBit);
// Encodes with `quality` 1..100, in colour or grey.
std::vector<uint8_t> EncodeJpeg(const RasterImage& image, int quality, bool grayscale);

}  // namespace vcl_image
