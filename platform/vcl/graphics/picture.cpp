/*
 * Holds a single graphic of a class chosen at run time and replaces it as a whole. Loading and
 * assigning first finish a new graphic and only then move it into graphic_, so an exception leaves
 * the old one in place. Each replacement ends in Changed, which calls OnChange, and reading the
 * picture as a bitmap can be such a replacement too.
 */
#include "platform/vcl/graphics/picture.h"

#include <algorithm>
#include <cstring>

namespace vcl_image {

// The copy's class follows the source's dynamic type; a null `g` fails every cast and gives
// nullptr.
std::unique_ptr<TGraphic> NewGraphicLike(const TGraphic* g) {
  if (dynamic_cast<const TBitmap*>(g)) return std::make_unique<TBitmap>();
  if (dynamic_cast<const TJPEGImage*>(g)) return std::make_unique<TJPEGImage>();
  if (dynamic_cast<const TGIFImage*>(g)) return std::make_unique<TGIFImage>();
  return nullptr;
}

namespace {

// The format of a picture file by its first bytes.
std::unique_ptr<TGraphic> GraphicForContent(const std::vector<uint8_t>& head) {
  if (head.size() >= 2 && head[0] == 'B' && head[1] == 'M') return std::make_unique<TBitmap>();
  if (head.size() >= 2 && head[0] == 0xFF && head[1] == 0xD8) return std::make_unique<TJPEGImage>();
  // Four bytes cover both signatures, GIF87a and GIF89a.
  if (head.size() >= 4 && std::memcmp(head.data(), "GIF8", 4) == 0) return std::make_unique<TGIFImage>();
  return nullptr;
}

}  // namespace

}  // namespace vcl_image

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

int TPicture::GetWidth() const { return graphic_ ? int(graphic_->Width) : 0; }
int TPicture::GetHeight() const { return graphic_ ? int(graphic_->Height) : 0; }

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

void TPicture::LoadFromFile(const String& FileName) {
  std::vector<uint8_t> head = vcl_image::ReadWholeFile(FileName);
  // Only the signature is kept; the chosen graphic reads the file again by name.
  head.resize(std::min<size_t>(head.size(), 4));
  std::unique_ptr<TGraphic> g = vcl_image::GraphicForContent(head);
  if (!g) throw EInvalidGraphic("Unbekanntes Bildformat: " + FileName);
  g->LoadFromFile(FileName);
  graphic_ = std::move(g);
  Changed();
}

void TPicture::SaveToFile(const String& FileName) {
  if (graphic_) graphic_->SaveToFile(FileName);
}

void TPicture::SetGraphic(const TGraphic* g) {
  // Assigning the held graphic to itself does nothing, not even OnChange. A null `g` passes on, so
  // clearing an already empty picture still notifies.
  if (g == graphic_.get() && g) return;
  if (!g) {
    graphic_.reset();
    Changed();
    return;
  }
  std::unique_ptr<TGraphic> copy = vcl_image::NewGraphicLike(g);
  if (!copy) throw EConvertError("Grafik kann nicht zu TPicture zugewiesen werden");
  copy->Assign(g);
  graphic_ = std::move(copy);
  Changed();
}

void TPicture::Assign(const TObject* Source) {
  if (Source == this) return;
  if (!Source) {
    SetGraphic(nullptr);
  } else if (auto* p = dynamic_cast<const TPicture*>(Source)) {
    SetGraphic(p->graphic_.get());
  } else if (auto* g = dynamic_cast<const TGraphic*>(Source)) {
    SetGraphic(g);
  } else {
    throw EConvertError("Objekt kann nicht zu TPicture zugewiesen werden");
  }
}

void TPicture::Take(std::unique_ptr<TGraphic> g) {
  graphic_ = std::move(g);
  Changed();
}

// Converts in place when the graphic is no bitmap: the old graphic is destroyed and pointers to it
// become invalid. Later calls return the same bitmap without notifying.
TBitmap* TPicture::GetBitmap() {
  if (auto* b = dynamic_cast<TBitmap*>(graphic_.get())) return b;
  auto bmp = std::make_unique<TBitmap>();
  if (auto* j = dynamic_cast<TJPEGImage*>(graphic_.get())) {
    j->AssignTo(bmp.get());
  } else if (auto* gif = dynamic_cast<TGIFImage*>(graphic_.get())) {
    // A GIF without a frame falls through to the empty bitmap.
    if (TBitmap* frame = gif->FrameBitmap()) {
      vcl_image::RasterToBitmap(vcl_image::BitmapToRaster(frame), bmp.get());
      bmp->PixelFormat = pf8bit;
      bmp->TransparentColor = frame->TransparentColor;
      bmp->Transparent = frame->Transparent;
    }
  }
  // `j`, `gif` and the frame dangle from here on, so everything needed from them is copied before.
  graphic_ = std::move(bmp);
  Changed();
  return static_cast<TBitmap*>(graphic_.get());
}
