/*
 * Stores equally sized pictures as plain colour arrays with a one-byte-per-pixel mask and paints
 * them through cairo. Both ways of adding a picture build a mask laid out like the source picture
 * and pass it to AddEntries, which cuts the source into cells. Painting ends in StretchDraw, which
 * builds a temporary surface from the entry for each call, so no cairo object outlives a draw.
 * Every entry holds exactly width_ * height_ elements, and for that reason a changed cell size has
 * to drop them.
 */
#include "platform/vcl/graphics/imagelist.h"

#include <cairo.h>

#include <algorithm>

#include "platform/vcl/graphics/bmpcodec.h"

namespace {

constexpr uint32_t kHighlight = 0xFFFFFF;  // clBtnHighlight
constexpr uint32_t kShadow = 0x808080;     // clBtnShadow

// The weights add up to 1000, so the sum is compared with 160 * 1000 without dividing. Pure green
// gives 255 * 587 = 149685 and counts as dark; yellow gives 255 * 886 = 225930 and does not.
bool IsDark(uint32_t rgb) {
  int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r * 299 + g * 587 + b * 114 < 160 * 1000;
}

// Pixels -> a premultiplied ARGB32 surface (transparent where not opaque).
cairo_surface_t* MakeSurface(int w, int h, const std::vector<uint32_t>& pixels, const std::vector<uint8_t>& opaque) {
  // The caller owns the returned surface and must destroy it. Cairo requires the flush before its
  // memory is touched directly and mark_dirty afterwards.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      size_t i = size_t(y) * size_t(w) + size_t(x);
      // Alpha is only 0 or 255, so premultiplying changes no colour; a transparent pixel must be 0
      // as a whole, since a premultiplied channel may not exceed its alpha.
      row[x] = opaque[i] ? (0xFF000000u | pixels[i]) : 0;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace

TImageList::TImageList(TObject*) {}
// Sides are at least 1 because AddEntries divides by width_ and the scaled drawing divides by both
// sides.
TImageList::TImageList(int AWidth, int AHeight) : width_(std::max(1, AWidth)), height_(std::max(1, AHeight)) {}
TImageList::~TImageList() = default;

void TImageList::SetWidth(int w) {
  w = std::max(1, w);
  if (w == width_) return;
  width_ = w;
  images_.clear();
}

void TImageList::SetHeight(int h) {
  h = std::max(1, h);
  if (h == height_) return;
  height_ = h;
  images_.clear();
}

// `opaque` is either empty (everything drawn) or holds one flag per source pixel in rows of the
// source width.
int TImageList::AddEntries(TBitmap* Image, const std::vector<uint8_t>& opaque) {
  vcl_image::RasterImage src = vcl_image::BitmapToRaster(Image);
  if (src.Width <= 0 || src.Height <= 0) return -1;
  int first = int(images_.size());
  // The division drops an incomplete last strip: with 16-pixel cells a 40-pixel picture gives 2
  // entries and its last 8 columns are left out. A 10-pixel picture gives 0, raised to 1, and is
  // padded.
  int strips = std::max(1, src.Width / width_);
  for (int s = 0; s < strips; ++s) {
    Entry e;
    e.Pixels.assign(size_t(width_) * size_t(height_), 0);
    e.Opaque.assign(e.Pixels.size(), 0);
    for (int y = 0; y < std::min(height_, src.Height); ++y)
      for (int x = 0; x < width_; ++x) {
        int sx = s * width_ + x;
        // Reached only when the source is narrower than one cell; the rest of the row keeps its
        // transparent zeros.
        if (sx >= src.Width) break;
        size_t si = size_t(y) * size_t(src.Width) + size_t(sx), di = size_t(y) * size_t(width_) + size_t(x);
        e.Pixels[di] = src.Pixels[si];
        e.Opaque[di] = opaque.empty() ? 1 : opaque[si];
      }
    images_.push_back(std::move(e));
  }
  return first;
}

int TImageList::Add(TBitmap* Image, TBitmap* Mask) {
  if (!Image) return -1;
  std::vector<uint8_t> opaque;
  if (Mask) {
    vcl_image::RasterImage m = vcl_image::BitmapToRaster(Mask);
    // Starting from 1 keeps pixels opaque where the mask is smaller than the picture.
    opaque.assign(size_t(Image->Width) * size_t(Image->Height), 1);
    for (int y = 0; y < std::min<int>(Image->Height, m.Height); ++y)
      for (int x = 0; x < std::min<int>(Image->Width, m.Width); ++x)
        if (m.At(x, y) == 0xFFFFFF) opaque[size_t(y) * size_t(Image->Width) + size_t(x)] = 0;
  }
  return AddEntries(Image, opaque);
}

int TImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  if (!Image || Image->Width <= 0 || Image->Height <= 0) return -1;
  vcl_image::RasterImage src = vcl_image::BitmapToRaster(Image);
  uint32_t key;
  if (MaskColor == clDefault) {
    key = src.At(0, src.Height - 1);
  } else {
    TColor c = ColorToRGB(MaskColor);
    // Reorders the channels to the raster's 0x00RRGGBB, so clRed (0x0000FF) becomes 0xFF0000. The
    // match below is exact; a nearly equal colour stays opaque.
    key = (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | uint32_t(GetBValue(c));
  }
  std::vector<uint8_t> opaque(src.Pixels.size());
  for (size_t i = 0; i < src.Pixels.size(); ++i) opaque[i] = src.Pixels[i] != key;
  return AddEntries(Image, opaque);
}

void TImageList::Delete(int Index) {
  if (Index < 0 || Index >= Count) return;
  images_.erase(images_.begin() + Index);
}

void TImageList::Clear() { images_.clear(); }

void TImageList::GetBitmap(int Index, TBitmap* Image) {
  if (!Image || Index < 0 || Index >= Count) return;
  Image->SetSize(width_, height_);
  Draw(Image->Canvas, 0, 0, Index, true);
}

void TImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) {
  StretchDraw(Canvas, TRect(X, Y, X + width_, Y + height_), Index, Enabled);
}

void TImageList::DrawHeight(TCanvas* Canvas, int X, int Y, int Index, int height, bool Enabled) {
  if (height <= 0) return;
  // A 24 x 16 cell drawn 10 pixels high becomes 24 * 10 / 16 = 15 pixels wide; very flat results
  // still get one column.
  int w = std::max(1, width_ * height / height_);
  StretchDraw(Canvas, TRect(X, Y, X + w, Y + height), Index, Enabled);
}

void TImageList::StretchDraw(TCanvas* Canvas, const TRect& Dest, int Index, bool Enabled) {
  if (!Canvas || !Canvas->Surface() || Index < 0 || Index >= Count || Dest.IsEmpty()) return;
  const Entry& e = images_[size_t(Index)];
  cairo_surface_t* src;
  if (Enabled) {
    src = MakeSurface(width_, height_, e.Pixels, e.Opaque);
  } else {
    // Highlight one pixel down and right, shadow on top: the look of a disabled picture.
    std::vector<uint32_t> px(e.Pixels.size(), 0);
    std::vector<uint8_t> op(e.Pixels.size(), 0);
    auto dark = [&](int x, int y) {
      size_t i = size_t(y) * size_t(width_) + size_t(x);
      return e.Opaque[i] && IsDark(e.Pixels[i]);
    };
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        size_t i = size_t(y) * size_t(width_) + size_t(x);
        // Shadow is tested first, so it wins where both apply. A lone dark pixel at (3, 3) gives
        // shadow there and highlight at (4, 4). The offset is in cell pixels and therefore grows
        // with the scaling.
        if (dark(x, y)) {
          px[i] = kShadow, op[i] = 1;
        } else if (x > 0 && y > 0 && dark(x - 1, y - 1)) {
          px[i] = kHighlight, op[i] = 1;
        }
      }
    src = MakeSurface(width_, height_, px, op);
  }
  cairo_surface_t* dst = Canvas->Surface();
  cairo_surface_flush(dst);
  cairo_t* cr = cairo_create(dst);
  cairo_rectangle(cr, Dest.Left, Dest.Top, Dest.Width(), Dest.Height());
  // The clip is set in canvas coordinates, before translate and scale change what a unit means.
  cairo_clip(cr);
  cairo_translate(cr, Dest.Left, Dest.Top);
  cairo_scale(cr, double(Dest.Width()) / width_, double(Dest.Height()) / height_);
  cairo_set_source_surface(cr, src, 0, 0);
  // Nearest-pixel sampling keeps edges hard; a smoothing filter would blend drawn pixels with
  // transparent neighbours.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(src);
  cairo_surface_flush(dst);
}
