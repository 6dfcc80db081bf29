// The pure picture helpers the picture pages of every window share: the quarter turn and the
// inversion of a picture's pixels, the name a chosen plan file is stored by and the picture
// position of a click on a plan.
#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/objects/bilder.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/picture.h"

namespace {

// Turns the block of `b` x `h` pixels at (x, y) of `quelle` (row length qs) into `ziel` (row
// length zs, W source columns): the pixel (x, y) goes to (y, W - 1 - x).
void BlockDrehen(const uint32_t* quelle, size_t qs, uint32_t* ziel, size_t zs, int W, int x, int y, int b, int h) {
  for (int i = 0; i < b; ++i) {
    uint32_t* z = ziel + size_t(W - 1 - x - i) * zs + y;
    const uint32_t* q = quelle + size_t(y) * qs + x + i;
    for (int j = 0; j < h; ++j) z[j] = q[size_t(j) * qs];
  }
}

#if defined(__SSE2__)
// Turns the 4 x 4 pixels at `q` in registers: the four rows become the target rows z, z - zs,
// z - 2 zs and z - 3 zs. `vorbei`: written past the cache (the picture is larger than the cache and
// read again only when it is shown), which saves reading the target before writing it.
template <bool vorbei>
inline void ViererDrehen(const uint32_t* q, size_t qs, uint32_t* z, size_t zs) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + qs));
  const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 2 * qs));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 3 * qs));
  const __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
  const __m128i cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
  const __m128i r[4] = {_mm_unpacklo_epi64(ab0, cd0), _mm_unpackhi_epi64(ab0, cd0), _mm_unpacklo_epi64(ab1, cd1),
                        _mm_unpackhi_epi64(ab1, cd1)};
  for (int i = 0; i < 4; ++i) {
    auto* ziel = reinterpret_cast<__m128i*>(z - i * zs);
    if constexpr (vorbei)
      _mm_stream_si128(ziel, r[i]);
    else
      _mm_storeu_si128(ziel, r[i]);
  }
}

// The tile's whole blocks of 4 x 4 pixels, columns x0..x1 and rows y0..y1 (multiples of 4 apart).
template <bool vorbei>
void KachelDrehen(const uint32_t* quelle, size_t qs, uint32_t* ziel, size_t zs, int W, int x0, int x1, int y0, int y1) {
  for (int x = x0; x < x1; x += 4) {
    uint32_t* z = ziel + size_t(W - 1 - x) * zs;
    for (int y = y0; y < y1; y += 4) ViererDrehen<vorbei>(quelle + size_t(y) * qs + x, qs, z + y, zs);
  }
}
#endif

}  // namespace

void BildVierteldrehung(TBitmap& bild) {
  const int W = bild.Width(), H = bild.Height();
  if (W <= 0 || H <= 0) return;
  // Turned straight into new pixels that are then swapped in: each pixel is read once and written
  // once (no clearing, no copy back).
  TBitmap neu;
  neu.SetSizeUndefined(H, W);
  const size_t qs = bild.Stride() / 4, zs = neu.Stride() / 4;
  const uint32_t* quelle = bild.ScanLine(0);
  uint32_t* ziel = neu.ScanLine(0);
  // In tiles of 32 source columns by 1024 rows: the source part (128 KB) stays in the cache while
  // each of the 32 target rows is written in one run of 4 KB.
  constexpr int kBreite = 32, kHoehe = 1024;
#if defined(__SSE2__)
  // Past the cache for pictures of 8 MB and more, where the target's 16-byte pieces are aligned.
  const bool vorbei =
      size_t(W) * size_t(H) * 4 >= (size_t(8) << 20) && reinterpret_cast<uintptr_t>(ziel) % 16 == 0 && zs % 4 == 0;
#endif
  for (int y0 = 0; y0 < H; y0 += kHoehe) {
    const int y1 = std::min(H, y0 + kHoehe);
    const int y4 = y0 + (y1 - y0) / 4 * 4;
    for (int x0 = 0; x0 < W; x0 += kBreite) {
      const int x1 = std::min(W, x0 + kBreite);
      const int x4 = x0 + (x1 - x0) / 4 * 4;
#if defined(__SSE2__)
      if (vorbei)
        KachelDrehen<true>(quelle, qs, ziel, zs, W, x0, x4, y0, y4);
      else
        KachelDrehen<false>(quelle, qs, ziel, zs, W, x0, x4, y0, y4);
#else
      BlockDrehen(quelle, qs, ziel, zs, W, x0, y0, x4 - x0, y4 - y0);
#endif
      // The edges of a picture whose sides are not multiples of 4.
      BlockDrehen(quelle, qs, ziel, zs, W, x4, y0, x1 - x4, y1 - y0);
      BlockDrehen(quelle, qs, ziel, zs, W, x0, y4, x4 - x0, y1 - y4);
    }
  }
#if defined(__SSE2__)
  if (vorbei) _mm_sfence();
#endif
  bild.SwapPixels(neu);
}

void BildInvertieren(TBitmap& bild) {
  const int W = bild.Width(), H = bild.Height();
  if (W <= 0 || H <= 0) return;
  uint32_t* p = bild.ScanLine(0);
  const size_t s = bild.Stride() / 4;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) p[y * s + x] ^= 0x00FFFFFFu;
}

String PlanDateiname(const String& gewaehlt, const String& grafikPfad) {
  const String datei = AnsiLowerCase(gewaehlt), ordner = AnsiLowerCase(grafikPfad);
  if (!ordner.empty() && datei.compare(0, ordner.size(), ordner) == 0 &&
      datei.find_first_of("\\/", ordner.size()) == String::npos)
    return datei.substr(ordner.size());
  return datei;
}

void PlanPosition(const TImage* img, int X, int Y, int faktor, const String& datei, int h, int v, int& x, int& y) {
  if (GrafikPunkt(img, X, Y, x, y)) return;
  int W = 0, H = 0;
  if (!datei.empty() && FileExists(datei)) {
    try {
      TPicture bild;
      bild.LoadFromFile(datei);
      W = bild.Width;
      H = bild.Height;
    } catch (const Exception&) {  // an unreadable picture counts as 0 x 0
    }
  }
  const double q = faktor > 0 ? 100.0 / faktor : 1.0;
  x = static_cast<int>(W * 0.01 * h + std::floor(q * X));
  y = static_cast<int>(H * 0.01 * v + std::floor(q * Y));
}
