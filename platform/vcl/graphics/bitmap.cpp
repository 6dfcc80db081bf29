#include "platform/vcl/graphics/bitmap.h"

#include <sys/mman.h>

#include <cstring>
#include <mutex>
#include <utility>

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

// The pixel memory the last large bitmap gave back (up to kVorratGroesse), kept for a bitmap of the
// same size whose pixels are all written next (a quarter turn): its pages are mapped already, so
// the new picture costs no page faults and no zeroing. One block at most; plain data that is never
// destroyed, so bitmaps freed during the program's exit still find it.
constexpr size_t kVorratGroesse = size_t(128) << 20;
struct Vorrat {
  std::mutex Sperre;
  void* Daten = nullptr;
  size_t Groesse = 0;
};
Vorrat& Zurueckgelegt() {
  static Vorrat* v = new Vorrat;
  return *v;
}

void PixelSpeicherFrei(void* p) {
  auto* m = static_cast<PixelSpeicher*>(p);
  void* weg = m->Daten;
  size_t wegGroesse = m->Groesse;
  if (wegGroesse <= kVorratGroesse) {
    Vorrat& v = Zurueckgelegt();
    std::lock_guard<std::mutex> l(v.Sperre);
    std::swap(v.Daten, weg);
    std::swap(v.Groesse, wegGroesse);
  }
  if (weg) munmap(weg, wegGroesse);
  delete m;
}

// Huge-page aligned, zeroed memory of `groesse` bytes (a multiple of kSeite); nullptr on failure.
void* NeuerSpeicher(size_t groesse) {
  void* roh = mmap(nullptr, groesse + kSeite, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (roh == MAP_FAILED) return nullptr;
  // Keep the aligned part only.
  const uintptr_t a = reinterpret_cast<uintptr_t>(roh);
  const uintptr_t b = (a + kSeite - 1) / kSeite * kSeite;
  if (b > a) munmap(roh, b - a);
  if (a + kSeite > b) munmap(reinterpret_cast<void*>(b + groesse), a + kSeite - b);
  void* daten = reinterpret_cast<void*>(b);
  madvise(daten, groesse, MADV_HUGEPAGE);
  return daten;
}

// An ARGB32 surface over its own huge-page memory; nullptr when the memory cannot be mapped.
// `beliebig`: the content may be anything (the memory given back last is taken when it fits).
cairo_surface_t* GrosseSurface(int w, int h, bool beliebig) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
  const size_t groesse = (size_t(stride) * size_t(h) + kSeite - 1) / kSeite * kSeite;
  void* daten = nullptr;
  if (beliebig) {
    Vorrat& v = Zurueckgelegt();
    std::lock_guard<std::mutex> l(v.Sperre);
    if (v.Daten && v.Groesse == groesse) {
      daten = v.Daten;
      v.Daten = nullptr;
      v.Groesse = 0;
    }
  }
  if (!daten) daten = NeuerSpeicher(groesse);
  if (!daten) return nullptr;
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

cairo_surface_t* NewSurface(int w, int h, bool beliebig = false) {
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  if (w > TBitmap::MaxSide || h > TBitmap::MaxSide || int64_t(w) * h * 4 > TBitmap::MaxBytes) {
    throw EOutOfResources("Nicht genügend Speicher für eine Bitmap mit " + std::to_string(w) + " x " +
                          std::to_string(h) + " Pixeln");
  }
  cairo_surface_t* s = int64_t(w) * h * 4 >= int64_t(kGrossePixel) ? GrosseSurface(w, h, beliebig) : nullptr;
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

void TBitmap::SetSizeUndefined(int w, int h) {
  cairo_surface_t* s = NewSurface(std::max(0, w), std::max(0, h), true);
  cairo_surface_destroy(surface_);
  surface_ = s;
  Canvas->SetSurface(surface_);
}

void TBitmap::SwapPixels(TBitmap& other) {
  if (&other == this) return;
  std::swap(surface_, other.surface_);
  Canvas->SetSurface(surface_);
  other.Canvas->SetSurface(other.surface_);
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
  ACanvas->DrawSurface(Rect, surface_, TRect(0, 0, GetWidth(), GetHeight()), GetTransparent(), GetTransparentColor());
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
