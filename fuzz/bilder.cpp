// Pictures: the BMP, JPEG and GIF readers take a file of any content; a picture they refuse raises
// EInvalidGraphic, one they read has its size's pixels. The steering byte picks the reader (the
// program picks it by the file name's extension, whatever the content).
#include "fuzz/fuzz.h"
#include "platform/vcl/graphics/bmpcodec.h"
#include "platform/vcl/graphics/gif.h"
#include "platform/vcl/graphics/graphic.h"
#include "platform/vcl/graphics/jpeg.h"

namespace {

void Groesse(const vcl_image::RasterImage& bild) {
  if (bild.Width < 0 || bild.Height < 0 ||
      bild.Pixels.size() != static_cast<size_t>(bild.Width) * static_cast<size_t>(bild.Height))
    fuzz::Verstoss("Bildgröße passt nicht zu den Pixeln");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t* p = data + 1;
  const size_t n = size - 1;
  try {
    switch (data[0] % 3) {
      case 0: {
        const vcl_image::RasterImage bild = vcl_image::ReadBmp(p, n);
        Groesse(bild);
        break;
      }
      case 1: Groesse(vcl_image::DecodeJpeg(p, n, data[0] & 4, data[0] & 8)); break;
      default: {
        const vcl_image::GifPicture gif = vcl_image::DecodeGif(p, n);
        Groesse(gif.Image);
        if (!gif.Opaque.empty() && gif.Opaque.size() != gif.Image.Pixels.size())
          fuzz::Verstoss("Deckmaske passt nicht zum Bild");
        break;
      }
    }
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
