/*
 * Turns BMP bytes into a RasterImage and back, with no dependence on Cairo. Reading validates the
 * headers first, then gathers masks or a palette, and finally decodes the rows, either through the
 * run-length decoder or straight from the packed data. Writing lays out headers, palette and
 * bottom-up rows in one buffer sized beforehand. Both directions share the size check, and the
 * writer's fixed palettes and nearest-colour search are also open to other code. Malformed input
 * ends in EInvalidGraphic, so a caller gets a complete picture or none.
 */
#include "platform/vcl/graphics/bmpcodec.h"

#include <iterator>
#include <unordered_map>

#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"

namespace vcl_image {

namespace {

const char* const kInvalid = "Bitmap ist ungültig";

[[noreturn]] void Invalid() { throw EInvalidGraphic(kInvalid); }

// Values are put together byte by byte, lowest first, so neither the alignment of p nor the
// machine's byte order matters. The caller must have checked that the bytes exist.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
int32_t S32(const uint8_t* p) { return int32_t(U32(p)); }

// Overwrites bytes in place and does not grow the vector: `out` must already reach past the field.
void Put16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = uint8_t(v);
  out[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

// One colour channel of a bit-field pixel: where it sits and how wide it is.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int width = 0;
  explicit Channel(uint32_t m) : mask(m) {
    // A zero mask has to leave here, because the search for its lowest set bit would find none.
    // Otherwise shift counts the zeros below the mask and width the ones from there: 0x03E0 gives
    // shift 5 and width 5.
    if (!m) return;
    while (!((m >> shift) & 1)) ++shift;
    while (shift + width < 32 && ((m >> (shift + width)) & 1)) ++width;
  }
  // The channel scaled to 0..255.
  uint32_t Get(uint32_t px) const {
    if (!width) return 0;
    uint32_t v = (px & mask) >> shift;
    // Wide channels keep their top eight bits: the 10-bit value 1023 becomes 255.
    if (width >= 8) return v >> (width - 8);
    uint32_t maxv = (1u << width) - 1;
    // Adding half of maxv rounds to nearest, and full scale maps to exactly 255. For 5 bits, 16
    // gives (4080 + 15) / 31 = 132 and 31 gives 255.
    return (v * 255 + maxv / 2) / maxv;
  }
};

enum : uint32_t { kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6 };

// Expands RLE8/RLE4 data into one palette index per pixel, rows bottom-up as stored.
std::vector<uint8_t> DecodeRle(const uint8_t* p, const uint8_t* end, int w, int h, bool rle4) {
  // Pixels that the data skips, by a delta, a short line or an early end, keep index 0.
  std::vector<uint8_t> idx(size_t(w) * size_t(h), 0);
  int x = 0, y = 0;
  // Writes outside the picture are dropped, but x still advances, so an overlong run is cut at the
  // right edge instead of wrapping into the next row.
  auto set = [&](uint8_t v) {
    if (x < w && y < h) idx[size_t(y) * size_t(w) + size_t(x)] = v;
    ++x;
  };
  while (p + 1 < end) {
    uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      // An RLE4 run alternates the two nibbles, high one first: count 5 with value 0x12 yields 1,
      // 2, 1, 2, 1.
      for (int i = 0; i < count; ++i) set(rle4 ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return idx;
    } else if (value == 2) {  // delta
      if (p + 1 >= end) Invalid();
      // A delta moves relative to the current position, and only forward, since both bytes are
      // unsigned.
      x += p[0];
      y += p[1];
      p += 2;
    } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
      // Two RLE4 pixels share a byte, so 5 pixels take 3 bytes, and the padding below makes p
      // advance by 4.
      size_t bytes = rle4 ? (size_t(value) + 1) / 2 : value;
      if (size_t(end - p) < bytes) Invalid();
      for (int i = 0; i < value; ++i) set(rle4 ? ((i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4)) : p[i]);
      p += bytes + (bytes & 1);
    }
    // y equal to h is normal after the last end-of-line code, with the end-of-bitmap code still to
    // come; only beyond that does decoding stop.
    if (y > h) return idx;
  }
  if (y < h) Invalid();  // data ended inside the picture: the file is cut
  return idx;
}

}  // namespace

void CheckPictureSize(int64_t width, int64_t height, const char* message) {
  // The sides are 64-bit so that the product cannot overflow for 32-bit input. Both limits matter:
  // 16384 x 8192 is exactly kMaxPixels and passes, while 16384 x 16384 is refused although each
  // side is allowed.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
    throw EInvalidGraphic(message);
}

RasterImage ReadBmp(const uint8_t* data, size_t size) {
  // 14 bytes of file header and 12 of the smallest info header must be present before any field is
  // read; this also keeps size - 14 below from wrapping.
  if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') Invalid();
  const uint8_t* end = data + size;
  uint32_t offBits = U32(data + 10);
  const uint8_t* hdr = data + 14;
  uint32_t hdrSize = U32(hdr);
  // With the whole header known to lie inside the data, the fields read below need no checks of
  // their own.
  if (hdrSize < 12 || hdrSize > size - 14) Invalid();

  int64_t width, height;
  int bits;
  uint32_t compression = kBiRgb, clrUsed = 0;
  // Of the headers shorter than 40 bytes only the 12-byte one is accepted; it has 16-bit sides and
  // neither a compression nor a colour count field.
  bool core = hdrSize < 40;
  if (core) {
    if (hdrSize != 12) Invalid();
    width = U16(hdr + 4);
    height = int16_t(U16(hdr + 6));
    bits = U16(hdr + 10);
  } else {
    width = S32(hdr + 4);
    height = S32(hdr + 8);
    bits = U16(hdr + 14);
    compression = U32(hdr + 16);
    clrUsed = U32(hdr + 32);
  }
  // A negative height marks rows stored top first. Negating in 64 bits is defined even for the
  // smallest 32-bit value, which the size check then rejects.
  bool topDown = height < 0;
  if (topDown) height = -height;
  CheckPictureSize(width, height, kInvalid);
  const int w = int(width), h = int(height);

  // Colour masks: in the header from version 4 (and 52/56-byte headers), else right after it.
  uint32_t masks[3] = {0, 0, 0};
  const uint8_t* afterHeader = hdr + hdrSize;
  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bits != 16 && bits != 32) Invalid();
    const uint8_t* m = hdr + 40;
    if (hdrSize < 52) {
      if (size_t(end - afterHeader) < 12) Invalid();
      m = afterHeader;
      afterHeader += compression == kBiAlphaBitfields ? 16 : 12;
    }
    for (int i = 0; i < 3; ++i) masks[i] = U32(m + 4 * i);
  } else if (compression == kBiRle8) {
    if (bits != 8) Invalid();
  } else if (compression == kBiRle4) {
    if (bits != 4) Invalid();
  } else if (compression != kBiRgb) {
    Invalid();  // JPEG/PNG inside a BMP and other rare kinds
  }
  // Uncompressed 16-bit pixels are 5-5-5 and 32-bit ones 8-8-8; giving them masks lets the
  // bit-field path decode them too.
  if (compression == kBiRgb && bits == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  if (compression == kBiRgb && bits == 32) masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;

  // Palette.
  std::vector<uint32_t> palette;
  if (bits == 1 || bits == 4 || bits == 8) {
    // A colour count of zero stands for the full table, such as 16 entries for 4 bits.
    size_t n = clrUsed ? clrUsed : (size_t(1) << bits);
    if (n > 256) Invalid();
    size_t entry = core ? 3 : 4;
    // The pointer comparison comes first because a negative distance cast to size_t would look
    // like plenty of room.
    if (afterHeader > end || size_t(end - afterHeader) < n * entry) Invalid();
    for (size_t i = 0; i < n; ++i) {
      const uint8_t* e = afterHeader + i * entry;
      // Entries are stored blue, green, red; the 4-byte kind has a fourth byte that is ignored.
      palette.push_back((uint32_t(e[2]) << 16) | (uint32_t(e[1]) << 8) | e[0]);
    }
    // The resize also cuts surplus entries. Afterwards any index a pixel can hold is in range, so
    // the decoding loops look colours up unchecked.
    palette.resize(size_t(1) << bits, 0);  // indexes beyond the stored colours read as black
  } else if (bits != 16 && bits != 24 && bits != 32) {
    Invalid();
  }

  // Pixel data must start behind the header and leave at least one byte to read.
  if (offBits < 14 + hdrSize || offBits >= size) Invalid();
  const uint8_t* pix = data + offBits;

  RasterImage img(w, h);
  img.SourceBits = bits;
  // Maps a stored row to a picture row: in a bottom-up file of height 3, row 0 goes to picture row
  // 2.
  auto rowOf = [&](int fileRow) { return topDown ? fileRow : h - 1 - fileRow; };

  if (compression == kBiRle8 || compression == kBiRle4) {
    std::vector<uint8_t> idx = DecodeRle(pix, end, w, h, compression == kBiRle4);
    for (int fy = 0; fy < h; ++fy) {
      uint32_t* dst = &img.Pixels[size_t(rowOf(fy)) * size_t(w)];
      const uint8_t* src = &idx[size_t(fy) * size_t(w)];
      for (int x = 0; x < w; ++x) dst[x] = palette[src[x]];
    }
    return img;
  }

  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits need 15 bytes and occupy 16.
  size_t stride = ((size_t(w) * size_t(bits) + 31) / 32) * 4;
  // The last row needs only its pixel bytes, not its padding (some writers leave it out).
  size_t lastRow = (size_t(w) * size_t(bits) + 7) / 8;
  // This one check covers the row loop below, which reads without further bounds tests. h is at
  // least 1 here, so h - 1 cannot wrap.
  if (size_t(end - pix) < stride * size_t(h - 1) + lastRow) Invalid();

  Channel r(masks[0]), g(masks[1]), b(masks[2]);
  for (int fy = 0; fy < h; ++fy) {
    const uint8_t* src = pix + stride * size_t(fy);
    uint32_t* dst = &img.Pixels[size_t(rowOf(fy)) * size_t(w)];
    switch (bits) {
      case 1:
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
        for (int x = 0; x < w; ++x) dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        for (int x = 0; x < w; ++x) dst[x] = palette[(x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4)];
        break;
      case 8:
        for (int x = 0; x < w; ++x) dst[x] = palette[src[x]];
        break;
      case 24:
        for (int x = 0; x < w; ++x, src += 3) dst[x] = (uint32_t(src[2]) << 16) | (uint32_t(src[1]) << 8) | src[0];
        break;
      default:  // 16 and 32 through the masks
        for (int x = 0; x < w; ++x) {
          uint32_t px = bits == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
          dst[x] = (r.Get(px) << 16) | (g.Get(px) << 8) | b.Get(px);
        }
        break;
    }
  }
  return img;
}

const std::vector<uint32_t>& Palette1() {
  static const std::vector<uint32_t> p = {0x000000, 0xFFFFFF};
  return p;
}

const std::vector<uint32_t>& Palette16() {
  // The position in this list is the index stored in 4-bit files, and Palette256 starts with the
  // same entries, so reordering changes both.
  static const std::vector<uint32_t> p = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                          0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  return p;
}

const std::vector<uint32_t>& Palette256() {
  // Built once on first use and then shared by reference. The 16 + 4 + 216 entries make 236, and
  // the grey loop fills up to 256.
  static const std::vector<uint32_t> p = [] {
    std::vector<uint32_t> v = Palette16();
    // clMoneyGreen, clSkyBlue, clCream, clMedGray as RGB.
    for (uint32_t c : {0xC0DCC0u, 0xA6CAF0u, 0xFFFBF0u, 0xA0A0A4u}) v.push_back(c);
    static const uint32_t level[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) v.push_back((level[r] << 16) | (level[g] << 8) | level[b]);
    // Greys between the cube's levels: 20 steps, none equal to a cube or VGA grey.
    for (int i = 1; v.size() < 256; ++i) {
      uint32_t gr = uint32_t(i * 12);
      // Two steps collide and are moved by 4: 16 * 12 = 192 becomes 196, and 17 * 12 = 204 becomes
      // 208.
      if (gr % 0x33 == 0 || gr == 0x80 || gr == 0xC0) gr += 4;
      v.push_back((gr << 16) | (gr << 8) | gr);
    }
    return v;
  }();
  return p;
}

// A linear search, which is why callers put a cache in front of it. On a tie the lower index wins
// because the comparison is strict, so colours listed twice resolve to their first entry. An empty
// palette yields 0.
int NearestColorIndex(const std::vector<uint32_t>& palette, uint32_t rgb) {
  int best = 0;
  int64_t bestDist = INT64_MAX;
  int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  for (size_t i = 0; i < palette.size(); ++i) {
    int dr = int((palette[i] >> 16) & 0xFF) - r, dg = int((palette[i] >> 8) & 0xFF) - g,
        db = int(palette[i] & 0xFF) - b;
    int64_t d = int64_t(dr) * dr + int64_t(dg) * dg + int64_t(db) * db;
    if (d < bestDist) {
      bestDist = d;
      best = int(i);
      if (d == 0) break;
    }
  }
  return best;
}

// Unsupported depths become 24 before any size is computed. Pixels must hold Width * Height
// entries, as the RasterImage constructor arranges; only the sides are checked here.
std::vector<uint8_t> WriteBmp(const RasterImage& image, int bits) {
  if (bits != 1 && bits != 4 && bits != 8) bits = 24;
  CheckPictureSize(image.Width, image.Height, "Bitmap kann nicht gespeichert werden: ungültige Größe");
  const int w = image.Width, h = image.Height;
  const std::vector<uint32_t>* palette = bits == 1   ? &Palette1()
                                         : bits == 4 ? &Palette16()
                                         : bits == 8 ? &Palette256()
                                                     : nullptr;
  size_t paletteBytes = palette ? palette->size() * 4 : 0;
  size_t stride = ((size_t(w) * size_t(bits) + 31) / 32) * 4;
  // Pixel data follows the headers and palette directly: 62 for 1 bit, 118 for 4, 1078 for 8 and
  // 54 for 24.
  size_t offBits = 14 + 40 + paletteBytes;
  size_t total = offBits + stride * size_t(h);
  if (total > 0xFFFFFFFFu) throw EInvalidGraphic("Bitmap kann nicht gespeichert werden: zu groß");

  // The zero fill is relied on later: row padding and the fourth palette byte are never written,
  // and the 1-bit and 4-bit rows are built with OR.
  std::vector<uint8_t> out(total, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, uint32_t(total));
  Put32(out, 10, uint32_t(offBits));
  Put32(out, 14, 40);
  Put32(out, 18, uint32_t(w));
  Put32(out, 22, uint32_t(h));  // positive: rows bottom-up
  Put16(out, 26, 1);
  Put16(out, 28, uint16_t(bits));
  Put32(out, 30, kBiRgb);
  Put32(out, 34, uint32_t(stride * size_t(h)));
  Put32(out, 38, 3780);  // 96 dots per inch
  Put32(out, 42, 3780);
  Put32(out, 46, palette ? uint32_t(palette->size()) : 0);
  Put32(out, 50, 0);
  if (palette) {
    for (size_t i = 0; i < palette->size(); ++i) {
      uint32_t c = (*palette)[i];
      out[54 + 4 * i] = uint8_t(c);
      out[55 + 4 * i] = uint8_t(c >> 8);
      out[56 + 4 * i] = uint8_t(c >> 16);
    }
  }

  std::unordered_map<uint32_t, uint8_t> cache;
  // Pictures are mostly runs of one colour: the colour before is checked first.
  uint32_t lastRgb = 0xFFFFFFFFu;
  uint8_t lastIndex = 0;
  // Call this only for depths with a palette, since it dereferences the pointer. Lookup goes from
  // the previous colour to the map and then to the full search, whose result is remembered.
  auto index = [&](uint32_t rgb) -> uint8_t {
    // Clearing the top byte keeps equal colours on one cache key and apart from the start value of
    // lastRgb.
    rgb &= 0xFFFFFF;
    if (rgb == lastRgb) return lastIndex;
    auto it = cache.find(rgb);
    uint8_t i;
    if (it != cache.end()) {
      i = it->second;
    } else {
      i = uint8_t(NearestColorIndex(*palette, rgb));
      cache.emplace(rgb, i);
    }
    lastRgb = rgb;
    lastIndex = i;
    return i;
  };
  for (int y = 0; y < h; ++y) {
    // The top picture row goes last in the file, matching the positive height in the header.
    uint8_t* dst = &out[offBits + stride * size_t(h - 1 - y)];
    const uint32_t* src = &image.Pixels[size_t(y) * size_t(w)];
    switch (bits) {
      case 1:
        for (int x = 0; x < w; ++x) dst[x >> 3] |= uint8_t(index(src[x]) << (7 - (x & 7)));
        break;
      case 4:
        // Even x fills the high nibble and odd x the low one, the order ReadBmp expects.
        for (int x = 0; x < w; ++x) dst[x >> 1] |= uint8_t(index(src[x]) << ((x & 1) ? 0 : 4));
        break;
      case 8:
        for (int x = 0; x < w; ++x) dst[x] = index(src[x]);
        break;
      default:
        // dst moves through the pixel bytes only; the next row starts from its own offset, which
        // skips the padding.
        for (int x = 0; x < w; ++x, dst += 3) {
          dst[0] = uint8_t(src[x]);
          dst[1] = uint8_t(src[x] >> 8);
          dst[2] = uint8_t(src[x] >> 16);
        }
        break;
    }
  }
  return out;
}

std::vector<uint8_t> ReadWholeFile(const String& fileName) {
  const std::string data = LoadFileData(fileName, PictureReadLimit());
  return std::vector<uint8_t>(data.begin(), data.end());
}

void WriteWholeFile(const String& fileName, const std::vector<uint8_t>& bytes) {
  // The view borrows the vector's memory without a copy, so it is valid only as long as `bytes`
  // is.
  WriteFileData(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace vcl_image
