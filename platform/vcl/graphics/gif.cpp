/*
 * Decodes the first frame of a GIF held in memory onto a canvas of the logical screen size and
 * shows it through a bitmap. DecodeGif marks which pixels the frame really painted; the rest get a
 * key colour that no painted pixel has, and TGIFImage::Load hands that colour to the bitmap as its
 * transparent colour. TGIFImage keeps the file bytes beside the bitmap, since saving and assigning
 * work from the bytes and drawing from the bitmap.
 */
#include "platform/vcl/graphics/gif.h"

#include <algorithm>
#include <cstring>

#include <gif_lib.h>

namespace vcl_image {

namespace {

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// giflib's read callback. pos never passes size, so the subtraction cannot wrap; at the end of the
// data it returns fewer bytes than asked, which giflib takes as a read error.
int ReadFromMemory(GifFileType* gif, GifByteType* buf, int len) {
  auto* r = static_cast<MemoryReader*>(gif->UserData);
  if (len <= 0) return 0;
  size_t n = std::min(size_t(len), r->size - r->pos);
  std::memcpy(buf, r->data + r->pos, n);
  r->pos += n;
  return int(n);
}

struct GifCloser {
  void operator()(GifFileType* g) const {
    int err = 0;
    DGifCloseFile(g, &err);
  }
};

}  // namespace

GifPicture DecodeGif(const uint8_t* data, size_t size) {
  const char* const invalid = "GIF-Bild ist ungültig";
  if (!data || size < 6 || std::memcmp(data, "GIF8", 4) != 0) throw EInvalidGraphic(invalid);
  // Declared before gif so that it outlives the handle, which keeps a pointer to it.
  MemoryReader reader{data, size, 0};
  int err = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadFromMemory, &err));
  if (!gif) throw EInvalidGraphic(invalid);
  // Must come before the buffers below are sized from the file's own numbers.
  CheckPictureSize(gif->SWidth, gif->SHeight, invalid);
  // Only the first frame is shown; reading stops after it (DGifSlurp would decode every frame).
  const int w = gif->SWidth, h = gif->SHeight;
  int transparentIndex = -1;
  GifRecordType type;
  std::vector<GifByteType> line;
  GifPicture pic;
  pic.Image = RasterImage(w, h);
  pic.Opaque.assign(size_t(w) * size_t(h), 0);
  bool haveFrame = false;
  do {
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) throw EInvalidGraphic(invalid);
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif.get(), &code, &ext) == GIF_ERROR) throw EInvalidGraphic(invalid);
      // An extension block starts with its length byte, so the control data begin at ext + 1. The
      // index stays -1 when the block declares no transparent colour.
      if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
        GraphicsControlBlock gcb;
        DGifExtensionToGCB(ext[0], ext + 1, &gcb);
        transparentIndex = gcb.TransparentColor;
      }
      // The remaining sub-blocks must be read up to the null that ends them before the next record
      // can be fetched.
      while (ext) {
        if (DGifGetExtensionNext(gif.get(), &ext) == GIF_ERROR) throw EInvalidGraphic(invalid);
      }
    } else if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif.get()) == GIF_ERROR) throw EInvalidGraphic(invalid);
      const GifImageDesc& d = gif->Image;
      // A frame's own colour table takes precedence over the global one.
      const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
      if (!map || d.Width <= 0 || d.Height <= 0 || d.Width > kMaxSide || d.Height > kMaxSide)
        throw EInvalidGraphic(invalid);
      line.assign(size_t(d.Width), 0);
      // Row order of an interlaced picture: every 8th from 0, every 8th from 4, every 4th from 2,
      // every 2nd from 1.
      std::vector<int> rows;
      if (d.Interlace) {
        static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        // With a height of 10 the rows arrive as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        for (int pass = 0; pass < 4; ++pass)
          for (int y = start[pass]; y < d.Height; y += step[pass]) rows.push_back(y);
      } else {
        for (int y = 0; y < d.Height; ++y) rows.push_back(y);
      }
      for (int y : rows) {
        // Lines come from one sequential stream, so a row outside the screen must still be read
        // before it is skipped.
        if (DGifGetLine(gif.get(), line.data(), d.Width) == GIF_ERROR) throw EInvalidGraphic(invalid);
        int sy = d.Top + y;
        if (sy < 0 || sy >= h) continue;
        for (int x = 0; x < d.Width; ++x) {
          int sx = d.Left + x;
          int i = line[size_t(x)];
          // Pixels skipped here keep Opaque at 0 and so end up transparent, including those whose
          // index lies beyond the colour table.
          if (sx < 0 || sx >= w || i == transparentIndex || i >= map->ColorCount) continue;
          const GifColorType& c = map->Colors[i];
          size_t at = size_t(sy) * size_t(w) + size_t(sx);
          pic.Image.Pixels[at] = (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue;
          pic.Opaque[at] = 1;
        }
      }
      if (transparentIndex >= 0 && transparentIndex < map->ColorCount) {
        const GifColorType& c = map->Colors[transparentIndex];
        pic.TransparentColor = (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue;
      }
      haveFrame = true;
    }
  } while (!haveFrame && type != TERMINATE_RECORD_TYPE);
  if (!haveFrame) throw EInvalidGraphic(invalid);
  pic.Image.SourceBits = 8;
  // Derived from the painted pixels rather than the transparent index: a frame smaller than the
  // screen also leaves transparent areas.
  pic.HasTransparency = false;
  for (uint8_t o : pic.Opaque)
    if (!o) {
      pic.HasTransparency = true;
      break;
    }
  if (pic.HasTransparency) {
    // The key colour that marks transparent pixels in a bitmap copy must not occur in the picture.
    auto used = [&](uint32_t c) {
      for (size_t i = 0; i < pic.Opaque.size(); ++i)
        if (pic.Opaque[i] && pic.Image.Pixels[i] == c) return true;
      return false;
    };
    uint32_t key = pic.TransparentColor;
    // The GIF's own transparent colour is kept if no opaque pixel has it. Otherwise 0xFF00FF is
    // tried, then 0x000302 and so on. One frame has at most 256 colours and the odd step reaches
    // every 24-bit value, so a free one is found.
    for (uint32_t candidate = 0xFF00FF; used(key); candidate = (candidate + 0x010203) & 0xFFFFFF) key = candidate;
    pic.TransparentColor = key;
    for (size_t i = 0; i < pic.Opaque.size(); ++i)
      if (!pic.Opaque[i]) pic.Image.Pixels[i] = key;
  }
  return pic;
}

}  // namespace vcl_image

// ---- TGIFImage ----

TGIFImage::TGIFImage() = default;
TGIFImage::~TGIFImage() = default;

int TGIFImage::GetWidth() const { return bitmap_ ? int(bitmap_->Width) : 0; }
int TGIFImage::GetHeight() const { return bitmap_ ? int(bitmap_->Height) : 0; }

void TGIFImage::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (bitmap_ && ACanvas) bitmap_->Draw(ACanvas, Rect);
}

void TGIFImage::LoadFromFile(const String& FileName) { Load(vcl_image::ReadWholeFile(FileName)); }

// Everything that can fail on bad data runs on locals first; the members change only at the end,
// so an exception leaves the previous picture in place.
void TGIFImage::Load(std::vector<uint8_t> bytes) {
  vcl_image::GifPicture pic = vcl_image::DecodeGif(bytes.data(), bytes.size());
  auto bmp = std::make_unique<TBitmap>();
  vcl_image::RasterToBitmap(pic.Image, bmp.get());
  bmp->PixelFormat = pf8bit;
  if (pic.HasTransparency) {
    uint32_t k = pic.TransparentColor;
    // The key is 0xRRGGBB while TColor is 0x00BBGGRR, so 0xFF8000 becomes 0x0080FF.
    bmp->TransparentColor = RGB(int(k >> 16) & 0xFF, int(k >> 8) & 0xFF, int(k) & 0xFF);
    bmp->Transparent = true;
  }
  data_ = std::move(bytes);
  bitmap_ = std::move(bmp);
  transparent_ = pic.HasTransparency;
}

void TGIFImage::SaveToFile(const String& FileName) {
  // Writes the loaded bytes unchanged, so later frames that were not decoded are kept in the file.
  if (data_.empty()) throw EInvalidGraphic("GIF-Bild ist leer");
  vcl_image::WriteWholeFile(FileName, data_);
}

// A null or empty source clears the picture, another graphic class raises EConvertError, and a
// loaded GIF is decoded anew from a copy of its bytes, so the two objects share no bitmap.
void TGIFImage::Assign(const TGraphic* Source) {
  if (Source == this) return;
  if (!Source) {
    data_.clear();
    bitmap_.reset();
    transparent_ = false;
    return;
  }
  auto* g = dynamic_cast<const TGIFImage*>(Source);
  if (!g) throw EConvertError("Grafik kann nicht zu TGIFImage zugewiesen werden");
  if (g->data_.empty())
    Assign(nullptr);
  else
    Load(g->data_);
}
