#pragma once
// TGraphic: the common base of pictures that can be drawn onto a canvas (bitmaps, JPEG, GIF).
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/types.h"

class TCanvas;

// Raised when a picture would need more memory than the graphics layer allows.
class EOutOfResources : public Exception {
  using Exception::Exception;
};

class TGraphic : public TObject {
 protected:
  virtual int GetWidth() const = 0;
  virtual void SetWidth(int value) = 0;
  virtual int GetHeight() const = 0;
  virtual void SetHeight(int value) = 0;
  virtual bool GetTransparent() const { return transparent_; }
  virtual void SetTransparent(bool value) { transparent_ = value; }
  virtual bool GetEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }

  bool transparent_ = false;

 public:
  TGraphic() = default;
  ~TGraphic() override = default;

  VCL_PROPERTY(TGraphic, int, Width, GetWidth, SetWidth);
  VCL_PROPERTY(TGraphic, int, Height, GetHeight, SetHeight);
  VCL_PROPERTY(TGraphic, bool, Transparent, GetTransparent, SetTransparent);
  VCL_READONLY(TGraphic, bool, Empty, GetEmpty);

  // Paints the picture into Rect of ACanvas (scaled when the sizes differ).
  virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;
  virtual void LoadFromFile(const String& FileName) = 0;
  virtual void SaveToFile(const String& FileName) = 0;
  // Takes over the picture of Source (nullptr empties this picture).
  virtual void Assign(const TGraphic* Source) = 0;
};
