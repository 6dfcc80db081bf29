/*
 * Turns a TFont into a Pango description: the Windows name is mapped to an installed family, the
 * height to an em size in pixels, and the result is cached by family, height, bold and italic.
 * Colour, underline, strike-out and orientation play no part, so fonts that differ only in those
 * share one description. One mutex guards both this cache and the measured cell ratios.
 */
#include "platform/vcl/graphics/fonts.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/vcl/core/cp1252.h"

namespace {

// Windows font names -> installed families (fonts-dejavu-core, fonts-liberation2).
struct Substitute {
  const char* windows;
  const char* family;
};
const Substitute kSubstitutes[] = {
    {"Small Fonts", "DejaVu Sans"},
    {"SmallFonts", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Microsoft Sans Serif", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Segoe UI", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};
const char* kDefaultFamily = "DejaVu Sans";

// MulDiv of Windows: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  // Worked in double, so the product cannot overflow int: 8 * 96 / 72 = 10.67 gives 11, and -8.25
  // gives -8.
  double v = double(a) * b / c;
  return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

std::mutex g_mutex;

// Cell height (ascent + descent) of a family per pixel of em size, for positive font heights.
double CellPerEm(const char* family) {
  // This map has no lock of its own; the caller must hold g_mutex, as FontDescription does.
  static std::map<std::string, double> cache;
  auto it = cache.find(family);
  if (it != cache.end()) return it->second;
  // Stays in force, and is cached too, when no font loads or its metrics are zero.
  double ratio = 1.15;
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* ctx = pango_font_map_create_context(map);
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, family);
  pango_font_description_set_absolute_size(d, 100 * PANGO_SCALE);
  if (PangoFont* f = pango_font_map_load_font(map, ctx, d)) {
    PangoFontMetrics* m = pango_font_get_metrics(f, nullptr);
    double cell = double(pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / PANGO_SCALE;
    if (cell > 0) ratio = cell / 100.0;
    pango_font_metrics_unref(m);
    g_object_unref(f);
  }
  pango_font_description_free(d);
  g_object_unref(ctx);
  cache.emplace(family, ratio);
  return ratio;
}

}  // namespace

void TFont::Assign(const TFont* source) {
  if (!source || source == this) return;
  Name = source->Name;
  Color = source->Color;
  Style = source->Style;
  Orientation = source->Orientation;
  Charset = source->Charset;
  Pitch = source->Pitch;
  height_ = source->height_;
}

// Size and height have opposite signs: height -11 reads as 8 points, and 8 points store -11.
// Rounding loses detail, since -10 also reads as 8.
int TFont::GetSize() const { return -MulDiv(height_, 72, ScreenPixelsPerInch); }
void TFont::SetSize(int v) { height_ = -MulDiv(v, ScreenPixelsPerInch, 72); }

const char* SubstituteFontFamily(const String& windowsName) {
  for (const auto& s : kSubstitutes) {
    if (SameText(windowsName, s.windows)) return s.family;
  }
  return kDefaultFamily;
}

const PangoFontDescription* FontDescription(const TFont& font) {
  const char* family = SubstituteFontFamily(font.Name);
  int height = font.Height;
  bool bold = font.Style.Contains(fsBold);
  bool italic = font.Style.Contains(fsItalic);
  std::lock_guard<std::mutex> lock(g_mutex);
  static std::map<std::tuple<const char*, int, bool, bool>, PangoFontDescription*> cache;
  // The family is compared by address, which works because SubstituteFontFamily returns pointers
  // from fixed tables.
  auto key = std::make_tuple(family, height, bold, italic);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // Negative heights are the em size itself; positive ones are divided by the cell ratio, so 29 at
  // a ratio of 1.16 gives 25.
  double em;
  if (height < 0)
    em = -height;
  else if (height > 0)
    em = height / CellPerEm(family);
  else
    em = 11;
  PangoFontDescription* d = pango_font_description_new();
  // Pango keeps this pointer without copying the text, so the family must outlive the cached
  // description; string literals do.
  pango_font_description_set_family_static(d, family);
  pango_font_description_set_absolute_size(d, em * PANGO_SCALE);
  pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  cache.emplace(key, d);
  return d;
}
