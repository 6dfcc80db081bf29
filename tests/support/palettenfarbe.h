#pragma once
// The colour a picture page shows for a drawn colour: the page reduces what it draws to the
// 256-colour palette its saved files are written with.
#include <cstdint>

#include "platform/vcl/graphics/bmpcodec.h"
#include "platform/vcl/graphics/colors.h"

// As a pixel of a bitmap's scan line (0x00RRGGBB).
inline uint32_t Palettenpixel(uint32_t rgb) {
  const auto& p = vcl_image::Palette256();
  return p[size_t(vcl_image::NearestColorIndex(p, rgb & 0xFFFFFFu))];
}

// As a colour value (0x00BBGGRR), the form Canvas->Pixels gives.
inline TColor Palettenfarbe(TColor c) {
  const uint32_t v = static_cast<uint32_t>(c);
  const uint32_t rgb = Palettenpixel((v & 0xFFu) << 16 | (v & 0xFF00u) | (v >> 16 & 0xFFu));
  return static_cast<TColor>((rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu));
}
