#pragma once
// TFont and the font substitution for the Windows font names the programs use.
#include <cstdint>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

typedef struct _PangoFontDescription PangoFontDescription;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// Set of font styles, used like the VCL set: `Font->Style = TFontStyles() << fsBold;`.
class TFontStyles {
 public:
  TFontStyles() = default;
  TFontStyles& operator<<(TFontStyle s) {
    bits_ |= uint8_t(1u << s);
    return *this;
  }
  TFontStyles& operator>>(TFontStyle s) {
    bits_ &= uint8_t(~(1u << s));
    return *this;
  }
  bool Contains(TFontStyle s) const { return bits_ & (1u << s); }
  bool Empty() const { return bits_ == 0; }
  void Clear() { bits_ = 0; }
  TFontStyles operator+(const TFontStyles& o) const {
    TFontStyles r;
    r.bits_ = bits_ | o.bits_;
    return r;
  }
  TFontStyles operator-(const TFontStyles& o) const {
    TFontStyles r;
    r.bits_ = bits_ & ~o.bits_;
    return r;
  }
  TFontStyles operator*(const TFontStyles& o) const {
    TFontStyles r;
    r.bits_ = bits_ & o.bits_;
    return r;
  }
  bool operator==(const TFontStyles&) const = default;
  uint8_t Bits() const { return bits_; }

 private:
  uint8_t bits_ = 0;
};

using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;

enum TFontPitch { fpDefault, fpVariable, fpFixed };

// Screen resolution the font sizes refer to (points -> pixels).
constexpr int ScreenPixelsPerInch = 96;

class TFont : public TObject {
 private:
  int GetSize() const;
  void SetSize(int v);
  int GetHeight() const { return height_; }
  void SetHeight(int v) { height_ = v; }
  int height_ = -11;

 public:
  TFont() = default;
  void Assign(const TFont* source);

  String Name = "MS Sans Serif";
  TColor Color = clWindowText;
  TFontStyles Style;
  // Angle of the text line in tenths of degrees, counter-clockwise (900 = upwards).
  int Orientation = 0;
  TFontCharset Charset = DEFAULT_CHARSET;
  TFontPitch Pitch = fpDefault;
  // Size in points at 96 dpi; Height in pixels (negative = character height without leading,
  // positive = cell height with leading). Setting one changes the other.
  VCL_PROPERTY(TFont, int, Size, GetSize, SetSize);
  VCL_PROPERTY(TFont, int, Height, GetHeight, SetHeight);
};

// Font family installed here that stands in for a Windows font name ("Arial" -> "Liberation Sans").
const char* SubstituteFontFamily(const String& windowsName);
// Pango description for the font (substituted family, pixel size, weight, slant). Cached:
// the pointer stays valid for the life of the program and must not be freed.
const PangoFontDescription* FontDescription(const TFont& font);
