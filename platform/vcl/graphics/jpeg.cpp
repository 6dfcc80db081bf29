// JPEG encoding and decoding through libjpeg. libjpeg reports errors through a callback that must
// not return; ours jumps back (longjmp) into the frame that started the work, which then raises an
// exception. The frames holding setjmp keep all C++ state behind a pointer, so the jump skips no
// destructor and leaves no local value undefined.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>

#include "platform/vcl/graphics/jpeg.h"

namespace vcl_image {

namespace {

// `pub` must stay the first member: libjpeg only knows a pointer to it, and ErrorExit casts that
// pointer back to the whole structure.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, while the libjpeg object is still intact, and survives in
// the job for the exception message.
void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (e.g. "premature end of data") are not errors: the picture is shown as far as it goes.
void OutputMessage(j_common_ptr) {}

// Everything RunDecode works on. The image and the row buffer belong to DecodeJpeg and are only
// pointed to, so their destructors run there and not in the frame that is jumped into.
struct DecodeJob {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  const uint8_t* data;
  size_t size;
  bool grayscale;
  bool eightBit;
  RasterImage* image;
  std::vector<uint8_t>* row;
  // Tells a picture refused for its size from a libjpeg error; in the first case `message` stays
  // empty.
  bool tooLarge = false;
};

bool RunDecode(DecodeJob* job) {
  // The error handlers and the jump target must be in place before jpeg_create_decompress, which
  // can already report an error.
  job->cinfo.err = jpeg_std_error(&job->err.pub);
  job->err.pub.error_exit = ErrorExit;
  job->err.pub.output_message = OutputMessage;
  job->err.message[0] = 0;
  // setjmp gives 0 on the direct call and 1 when ErrorExit jumps back, possibly from deep inside
  // any libjpeg call below. The destroy call frees what libjpeg had allocated by then.
  if (setjmp(job->err.jump)) {
    jpeg_destroy_decompress(&job->cinfo);
    return false;
  }
  jpeg_create_decompress(&job->cinfo);
  // libjpeg reads straight from this memory, so the caller's data must stay valid until decoding
  // ends.
  jpeg_mem_src(&job->cinfo, job->data, static_cast<unsigned long>(job->size));
  jpeg_read_header(&job->cinfo, TRUE);
  j_decompress_ptr c = &job->cinfo;
  // The limits are checked on the header alone, before the pixel buffer is allocated; 64-bit
  // values keep w * h from overflowing.
  int64_t w = c->image_width, h = c->image_height;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
    job->tooLarge = true;
    jpeg_destroy_decompress(c);
    return false;
  }
  bool cmyk = c->jpeg_color_space == JCS_CMYK || c->jpeg_color_space == JCS_YCCK;
  // libjpeg cannot turn CMYK into grey or quantize it: that is done below on the RGB values.
  if (cmyk)
    c->out_color_space = JCS_CMYK;
  else if (job->grayscale || c->jpeg_color_space == JCS_GRAYSCALE)
    c->out_color_space = JCS_GRAYSCALE;
  else
    c->out_color_space = JCS_RGB;
  if (job->eightBit && c->out_color_space != JCS_CMYK) {
    // Two-pass quantizing chooses the palette from the picture's own colours. These settings only
    // count if made before jpeg_start_decompress.
    c->quantize_colors = TRUE;
    c->desired_number_of_colors = 256;
    c->two_pass_quantize = TRUE;
  }
  jpeg_start_decompress(c);
  RasterImage& img = *job->image;
  // The output size is valid only after the start call. The temporary image is gone before the
  // next libjpeg call, so a jump cannot skip its destructor.
  img = RasterImage(int(c->output_width), int(c->output_height));
  img.SourceBits = job->eightBit ? 8 : c->out_color_space == JCS_GRAYSCALE ? 8 : 24;
  // When quantizing, output_components is 1: the row then holds palette indexes, while
  // out_color_components still tells how many channels the palette has.
  job->row->assign(size_t(c->output_width) * size_t(c->output_components), 0);
  while (c->output_scanline < c->output_height) {
    JSAMPROW rowp = job->row->data();
    // Taken before reading, because jpeg_read_scanlines advances output_scanline.
    int y = int(c->output_scanline);
    if (jpeg_read_scanlines(c, &rowp, 1) != 1) break;
    const uint8_t* s = job->row->data();
    uint32_t* d = &img.Pixels[size_t(y) * size_t(img.Width)];
    for (int x = 0; x < img.Width; ++x) {
      uint32_t r, g, b;
      if (c->quantize_colors) {
        int i = s[x];
        if (c->out_color_components == 1) {
          r = g = b = c->colormap[0][i];
        } else {
          r = c->colormap[0][i], g = c->colormap[1][i], b = c->colormap[2][i];
        }
      } else if (c->out_color_space == JCS_GRAYSCALE) {
        r = g = b = s[x];
      } else if (c->out_color_space == JCS_CMYK) {
        // Adobe writes CMYK inverted: each byte already is (255 - ink).
        const uint8_t* p = s + 4 * x;
        // With bytes 255, 128, 0 and a black byte of 128 this gives r = 128, g = 64, b = 0.
        r = p[0] * p[3] / 255, g = p[1] * p[3] / 255, b = p[2] * p[3] / 255;
        // Adding 500 rounds to the nearest value: 128, 64, 0 sums to 75840 and becomes 76 instead
        // of 75.
        if (job->grayscale) r = g = b = (r * 299 + g * 587 + b * 114 + 500) / 1000;
      } else {
        const uint8_t* p = s + 3 * x;
        r = p[0], g = p[1], b = p[2];
      }
      d[x] = (r << 16) | (g << 8) | b;
    }
  }
  jpeg_finish_decompress(c);
  jpeg_destroy_decompress(c);
  return true;
}

// The encoder's counterpart of DecodeJob. `out` starts as null so that jpeg_mem_dest allocates the
// buffer itself; EncodeJpeg has to free it.
struct EncodeJob {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  const RasterImage* image;
  int quality;
  bool grayscale;
  std::vector<uint8_t>* row;
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
};

bool RunEncode(EncodeJob* job) {
  job->cinfo.err = jpeg_std_error(&job->err.pub);
  job->err.pub.error_exit = ErrorExit;
  job->err.pub.output_message = OutputMessage;
  job->err.message[0] = 0;
  if (setjmp(job->err.jump)) {
    jpeg_destroy_compress(&job->cinfo);
    return false;
  }
  jpeg_create_compress(&job->cinfo);
  j_compress_ptr c = &job->cinfo;
  // libjpeg keeps the addresses of both fields and stores the final buffer and length there when
  // compression finishes.
  jpeg_mem_dest(c, &job->out, &job->outSize);
  const RasterImage& img = *job->image;
  c->image_width = JDIMENSION(img.Width);
  c->image_height = JDIMENSION(img.Height);
  c->input_components = job->grayscale ? 1 : 3;
  c->in_color_space = job->grayscale ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space set above and would overwrite the quality
  // tables, so the order of these calls matters.
  jpeg_set_defaults(c);
  jpeg_set_quality(c, job->quality, TRUE);
  jpeg_start_compress(c, TRUE);
  job->row->assign(size_t(img.Width) * size_t(c->input_components), 0);
  while (c->next_scanline < c->image_height) {
    const uint32_t* s = &img.Pixels[size_t(c->next_scanline) * size_t(img.Width)];
    uint8_t* d = job->row->data();
    for (int x = 0; x < img.Width; ++x) {
      uint32_t r = (s[x] >> 16) & 0xFF, g = (s[x] >> 8) & 0xFF, b = s[x] & 0xFF;
      if (job->grayscale) {
        d[x] = uint8_t((r * 299 + g * 587 + b * 114 + 500) / 1000);
      } else {
        d[3 * x] = uint8_t(r), d[3 * x + 1] = uint8_t(g), d[3 * x + 2] = uint8_t(b);
      }
    }
    JSAMPROW rowp = job->row->data();
    // Advances next_scanline, which is what ends the loop.
    jpeg_write_scanlines(c, &rowp, 1);
  }
  jpeg_finish_compress(c);
  jpeg_destroy_compress(c);
  return true;
}

}  // namespace

RasterImage DecodeJpeg(const uint8_t* data, size_t size, bool grayscale, bool eightBit) {
  if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) throw EInvalidGraphic("JPEG-Bild ist ungültig");
  RasterImage image;
  std::vector<uint8_t> row;
  // The job lives on the heap, so its contents stay defined after a longjmp, unlike changed locals
  // of the setjmp frame.
  auto job = std::make_unique<DecodeJob>();
  job->data = data;
  job->size = size;
  job->grayscale = grayscale;
  job->eightBit = eightBit;
  job->image = &image;
  job->row = &row;
  if (!RunDecode(job.get())) {
    if (job->tooLarge) throw EInvalidGraphic("JPEG-Bild ist ungültig: zu groß");
    throw EInvalidGraphic(String("JPEG-Bild ist ungültig (") + job->err.message + ")");
  }
  return image;
}

std::vector<uint8_t> EncodeJpeg(const RasterImage& image, int quality, bool grayscale) {
  CheckPictureSize(image.Width, image.Height, "JPEG-Bild kann nicht gespeichert werden: ungültige Größe");
  std::vector<uint8_t> row;
  auto job = std::make_unique<EncodeJob>();
  job->image = &image;
  // Out-of-range values are clamped: 0 becomes 1 and 150 becomes 100.
  job->quality = quality < 1 ? 1 : quality > 100 ? 100 : quality;
  job->grayscale = grayscale;
  job->row = &row;
  bool ok = RunEncode(job.get());
  std::vector<uint8_t> out;
  if (job->out) {
    // Copied only after a completed run, because outSize is final only then. The buffer comes from
    // malloc, hence free below.
    if (ok) out.assign(job->out, job->out + job->outSize);
    free(job->out);
  }
  if (!ok) throw EInvalidGraphic(String("JPEG-Bild kann nicht gespeichert werden (") + job->err.message + ")");
  return out;
}

}  // namespace vcl_image

// ---- TJPEGImage ----

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

int TJPEGImage::GetWidth() const { return bitmap_ ? int(bitmap_->Width) : 0; }
int TJPEGImage::GetHeight() const { return bitmap_ ? int(bitmap_->Height) : 0; }

// Rebuilds bitmap_ from the file data with the current settings. Without data (a picture taken
// from a bitmap) it leaves bitmap_ alone, and Grayscale takes effect in Compress. The new bitmap
// replaces the old one last, so an exception keeps the old picture.
void TJPEGImage::Decode() {
  if (data_.empty()) return;
  vcl_image::RasterImage img = vcl_image::DecodeJpeg(data_.data(), data_.size(), grayscale_, pixel_format_ == jf8Bit);
  auto bmp = std::make_unique<TBitmap>();
  vcl_image::RasterToBitmap(img, bmp.get());
  bmp->PixelFormat = pixel_format_ == jf8Bit ? pf8bit : pf24bit;
  bitmap_ = std::move(bmp);
}

void TJPEGImage::SetGrayscale(bool v) {
  if (v == grayscale_) return;
  grayscale_ = v;
  Decode();
}

void TJPEGImage::SetPixelFormat(TJPEGPixelFormat v) {
  if (v == pixel_format_) return;
  pixel_format_ = v;
  Decode();
}

void TJPEGImage::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (bitmap_ && ACanvas) bitmap_->Draw(ACanvas, Rect);
}

void TJPEGImage::LoadFromFile(const String& FileName) {
  // Read before any member changes, so a failing read leaves the picture as it was; a failing
  // Decode gets the old data swapped back.
  std::vector<uint8_t> bytes = vcl_image::ReadWholeFile(FileName);
  std::vector<uint8_t> old;
  old.swap(data_);
  data_ = std::move(bytes);
  try {
    Decode();
  } catch (...) {
    data_.swap(old);
    throw;
  }
}

// Encodes the decoded pixels, not the earlier file data. Only data_ changes; bitmap_ shows the
// effect of the compression after the next Decode.
void TJPEGImage::Compress() {
  if (!bitmap_) return;
  data_ = vcl_image::EncodeJpeg(vcl_image::BitmapToRaster(bitmap_.get()), CompressionQuality, grayscale_);
}

void TJPEGImage::SaveToFile(const String& FileName) {
  if (!bitmap_) throw EInvalidGraphic("JPEG-Bild ist leer");
  // Empty data next to a bitmap means the picture was never compressed. Otherwise the stored bytes
  // are written, so a new CompressionQuality alone changes nothing without Compress.
  if (data_.empty()) Compress();
  vcl_image::WriteWholeFile(FileName, data_);
}

void TJPEGImage::Assign(const TGraphic* Source) {
  if (Source == this) return;
  if (!Source) {
    data_.clear();
    bitmap_.reset();
    return;
  }
  if (auto* j = dynamic_cast<const TJPEGImage*>(Source)) {
    data_ = j->data_;
    CompressionQuality = j->CompressionQuality;
    // Set directly and not through the properties, whose setters would decode the picture again.
    grayscale_ = j->grayscale_;
    pixel_format_ = j->pixel_format_;
    bitmap_.reset();
    if (j->bitmap_) {
      bitmap_ = std::make_unique<TBitmap>();
      j->AssignTo(bitmap_.get());
    }
    return;
  }
  if (auto* b = dynamic_cast<const TBitmap*>(Source)) {
    // The pixels are taken now and compressed when the picture is saved.
    auto bmp = std::make_unique<TBitmap>();
    vcl_image::RasterToBitmap(vcl_image::BitmapToRaster(const_cast<TBitmap*>(b)), bmp.get());
    bmp->PixelFormat = pf24bit;
    bitmap_ = std::move(bmp);
    // Old file data must go, or SaveToFile would write the previous picture.
    data_.clear();
    return;
  }
  throw EConvertError("Grafik kann nicht zu TJPEGImage zugewiesen werden");
}

// Gives Dest its own copy of the pixels; an empty picture makes it 0 x 0.
void TJPEGImage::AssignTo(TBitmap* Dest) const {
  if (!Dest) return;
  if (!bitmap_) {
    Dest->SetSize(0, 0);
    return;
  }
  vcl_image::RasterToBitmap(vcl_image::BitmapToRaster(bitmap_.get()), Dest);
  Dest->PixelFormat = pixel_format_ == jf8Bit ? pf8bit : pf24bit;
}
