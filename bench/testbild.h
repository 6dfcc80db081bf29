// The picture both quarter-turn benchmarks turn: a W x H bitmap with a gradient in every pixel, so
// that no two neighbouring rows or columns are equal.
#pragma once

#include <cstdint>

#include "platform/vcl/graphics/bitmap.h"

namespace bench {

inline void Testbild(TBitmap& b, int W, int H) {
  b.SetSize(W, H);
  for (int y = 0; y < H; ++y) {
    uint32_t* z = b.ScanLine(y);
    for (int x = 0; x < W; ++x) z[x] = 0xFF000000u | uint32_t(x * 7 + y * 13);
  }
}

}  // namespace bench
