#include "platform/vcl/graphics/bitmap.h"

#include <sys/mman.h>

#include <cstring>

#include "platform/vcl/core/paths.h"

namespace {

// Pixels of large bitmaps (a zoomed plan holds hundreds of megabytes) lie in memory of their own,
// aligned and marked for huge pages: the first touch of a new surface then costs a few hundred
// page faults instead of tens of thousands. The memory comes zeroed, as cairo's own does.
constexpr size_t kGrossePixel = size_t(8) << 20;
constexpr size_t kSeite = size_t(2) << 20;

struct PixelSpeicher {
  void* Daten;
  size_t Groesse;
};

cairo_user_data_key_t kPixelSpeicher;

void PixelSpeicherFrei(void* p) {
  auto* m = static_cast<PixelSpeicher*>(p);
  munmap(m->Daten, m->Groesse);
  delete m;
}

// An ARGB32 surface over its own huge-page memory; nullptr when the memory cannot be mapped.
cairo_surface_t* GrosseSurface(int w, int h) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
  const size_t groesse = (size_t(stride) * size_t(h) + kSeite - 1) / kSeite * kSeite;
  void* roh = mmap(nullptr, groesse + kSeite, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (roh == MAP_FAILED) return nullptr;
  // Keep the aligned part only.
  const uintptr_t a = reinterpret_cast<uintptr_t>(roh);
  const uintptr_t b = (a + kSeite - 1) / kSeite * kSeite;
  if (b > a) munmap(roh, b - a);
  if (a + kSeite > b) munmap(reinterpret_cast<void*>(b + groesse), a + kSeite - b);
  void* daten = reinterpret_cast<void*>(b);
  madvise(daten, groesse, MADV_HUGEPAGE);
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(daten), CAIRO_FORMAT_ARGB32, w, h, stride);
  auto* m = new PixelSpeicher{daten, groesse};
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &kPixelSpeicher, m, PixelSpeicherFrei) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    PixelSpeicherFrei(m);
    return nullptr;
  }
  return s;
}

cairo_surface_t* NewSurface(int w, int h) {
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  if (w > TBitmap::MaxSide || h > TBitmap::MaxSide || int64_t(w) * h * 4 > TBitmap::MaxBytes) {
    throw EOutOfResources("Nicht genügend Speicher für eine Bitmap mit " + std::to_string(w) + " x " +
                          std::to_string(h) + " Pixeln");
  }
  cairo_surface_t* s = int64_t(w) * h * 4 >= int64_t(kGrossePixel) ? GrosseSurface(w, h) : nullptr;
  if (!s) s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw EOutOfResources("Nicht genügend Speicher für eine Bitmap mit " + std::to_string(w) + " x " +
                          std::to_string(h) + " Pixeln");
  }
  return s;
}

}  // namespace

TBitmap::TBitmap() : Canvas(new TCanvas) {
  surface_ = NewSurface(0, 0);
  Canvas->SetSurface(surface_);
}

TBitmap::~TBitmap() {
  delete Canvas;
  cairo_surface_destroy(surface_);
}

int TBitmap::GetWidth() const { return cairo_image_surface_get_width(surface_); }
int TBitmap::GetHeight() const { return cairo_image_surface_get_height(surface_); }
void TBitmap::SetWidth(int value) { SetSize(value, GetHeight()); }
void TBitmap::SetHeight(int value) { SetSize(GetWidth(), value); }

void TBitmap::SetSize(int w, int h) {
  w = std::max(0, w);
  h = std::max(0, h);
  int ow = GetWidth(), oh = GetHeight();
  if (w == ow && h == oh) return;
  cairo_surface_t* s = NewSurface(w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, 0, 0, std::min(w, ow), std::min(h, oh));
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface_);
  surface_ = s;
  Canvas->SetSurface(surface_);
}

uint32_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= GetHeight()) return nullptr;
  cairo_surface_flush(surface_);
  cairo_surface_mark_dirty(surface_);
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) + size_t(y) * Stride());
}

int TBitmap::Stride() const { return cairo_image_surface_get_stride(surface_); }

TColor TBitmap::GetTransparentColor() const {
  if (TransparentMode == tmFixed) return transparent_color_;
  int h = GetHeight();
  if (h == 0 || GetWidth() == 0) return clDefault;
  return Canvas->Pixels[0][h - 1];
}

void TBitmap::SetTransparentColor(TColor c) {
  transparent_color_ = c;
  TransparentMode = c == clDefault ? tmAuto : tmFixed;
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (!ACanvas || GetEmpty()) return;
  ACanvas->DrawSurface(Rect, surface_, TRect(0, 0, GetWidth(), GetHeight()), GetTransparent(),
                       GetTransparentColor());
}

void TBitmap::Assign(const TGraphic* Source) {
  if (Source == this) return;
  if (!Source) {
    SetSize(0, 0);
    return;
  }
  if (auto* b = dynamic_cast<const TBitmap*>(Source)) {
    cairo_surface_t* s = NewSurface(b->GetWidth(), b->GetHeight());
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, b->surface_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface_);
    surface_ = s;
    Canvas->SetSurface(surface_);
    PixelFormat = b->PixelFormat;
    Monochrome = b->Monochrome;
    TransparentMode = b->TransparentMode;
    transparent_color_ = b->transparent_color_;
    transparent_ = b->transparent_;
    return;
  }
  // Any other picture is painted onto a white bitmap of its size.
  auto* g = const_cast<TGraphic*>(Source);
  int w = g->Width, h = g->Height;
  SetSize(0, 0);
  SetSize(w, h);
  g->Draw(Canvas, TRect(0, 0, w, h));
}

void TBitmap::SaveToPng(const String& FileName) const {
  cairo_surface_flush(surface_);
  cairo_status_t st = cairo_surface_write_to_png(surface_, ToSystemPath(FileName).c_str());
  if (st != CAIRO_STATUS_SUCCESS) throw EFCreateError("Datei " + FileName + " kann nicht erstellt werden");
}
