// The picture both quarter-turn benchmarks turn: a W x H bitmap with a gradient in every pixel, so
// that no two neighbouring rows or columns are equal.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/vcl/graphics/bitmap.h"

namespace bench {

inline void Testbild(TBitmap& b, int W, int H) {
  b.SetSize(W, H);
  for (int y = 0; y < H; ++y) {
    uint32_t* z = b.ScanLine(y);
    for (int x = 0; x < W; ++x) z[x] = 0xFF000000u | uint32_t(x * 7 + y * 13);
  }
}

// The floor of a quarter turn: one read and one write of every pixel, a copy of the picture into a
// buffer of the same size (in one piece where the rows lie end to end, so that the C library's copy
// writes past the cache as the turn does).
inline void PixelKopie(TBitmap& b, std::vector<uint32_t>& ziel) {
  const int W = b.Width, H = b.Height;
  ziel.resize(size_t(W) * H);
  const size_t s = b.Stride() / 4;
  const uint32_t* q = b.ScanLine(0);
  if (s == size_t(W)) {
    std::memcpy(ziel.data(), q, ziel.size() * 4);
    return;
  }
  for (int y = 0; y < H; ++y) std::memcpy(&ziel[size_t(y) * W], q + y * s, size_t(W) * 4);
}

}  // namespace bench
