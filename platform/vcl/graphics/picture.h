#pragma once
// TPicture: holds one graphic (bitmap, JPEG or GIF), loads it choosing the format by the file's
// content, and gives it as a bitmap on request.
#include <memory>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/bmpcodec.h"
#include "platform/vcl/graphics/gif.h"
#include "platform/vcl/graphics/graphic.h"
#include "platform/vcl/graphics/jpeg.h"

class TPicture : public TObject {
  int GetWidth() const;
  int GetHeight() const;

 public:
  TPicture();
  ~TPicture() override;

  // `Picture->Graphic`: the held graphic (nullptr when empty). Assigning stores a copy of the
  // given graphic, of the same class; assigning nullptr empties the picture.
  class GraphicProperty {
   public:
    explicit GraphicProperty(TPicture* o) : self_(o) {}
    GraphicProperty(const GraphicProperty&) = delete;
    GraphicProperty& operator=(const GraphicProperty&) = delete;
    GraphicProperty& operator=(const TGraphic* g) {
      self_->SetGraphic(g);
      return *this;
    }
    operator TGraphic*() const { return self_->graphic_.get(); }
    TGraphic* operator->() const { return self_->graphic_.get(); }
    TGraphic* operator()() const { return self_->graphic_.get(); }

   private:
    TPicture* self_;
  };
  // `Picture->Bitmap`: the graphic as a bitmap. Reading it when the picture holds no bitmap turns
  // the picture into one: a JPEG or GIF is converted (its pixels kept), an empty picture gets an
  // empty bitmap. Assigning copies the given bitmap into the picture.
  class BitmapProperty {
   public:
    explicit BitmapProperty(TPicture* o) : self_(o) {}
    BitmapProperty(const BitmapProperty&) = delete;
    BitmapProperty& operator=(const BitmapProperty&) = delete;
    BitmapProperty& operator=(const TBitmap* b) {
      self_->SetGraphic(b);
      return *this;
    }
    operator TBitmap*() const { return self_->GetBitmap(); }
    TBitmap* operator->() const { return self_->GetBitmap(); }
    TBitmap* operator()() const { return self_->GetBitmap(); }

   private:
    TPicture* self_;
  };

  GraphicProperty Graphic{this};
  BitmapProperty Bitmap{this};
  VCL_READONLY(TPicture, int, Width, GetWidth);
  VCL_READONLY(TPicture, int, Height, GetHeight);
  // Called after the picture was loaded, assigned or cleared.
  TNotifyEvent OnChange;

  // Reads a BMP, JPEG or GIF file; the format comes from the first bytes, not from the name.
  // Raises EFOpenError when the file cannot be read and EInvalidGraphic for an unknown or
  // damaged format; the picture then keeps what it held before.
  void LoadFromFile(const String& FileName);
  // Writes the graphic in its own format (BMP for a bitmap). An empty picture writes nothing.
  void SaveToFile(const String& FileName);
  // Copies a TPicture's graphic or a TGraphic; nullptr (or NULL) empties this picture. Other
  // objects raise EConvertError.
  void Assign(const TObject* Source);
  // Holds `g` itself from now on (no copy of its pixels); nullptr empties the picture.
  void Take(std::unique_ptr<TGraphic> g);

 private:
  void SetGraphic(const TGraphic* g);
  TBitmap* GetBitmap();
  void Changed();

  std::unique_ptr<TGraphic> graphic_;
};

namespace vcl_image {

// Makes an empty graphic of the same class as `g` (bitmap, JPEG or GIF); nullptr for other classes.
std::unique_ptr<TGraphic> NewGraphicLike(const TGraphic* g);

}  // namespace vcl_image
