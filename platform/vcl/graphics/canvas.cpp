#include "platform/vcl/graphics/canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/graphics/textswitch.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// TColor (0x00BBGGRR, system colours resolved) -> opaque Cairo pixel 0xAARRGGBB.
uint32_t ToPixel(TColor c) {
  uint32_t v = uint32_t(ColorToRGB(c));
  return 0xFF000000u | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}
TColor FromPixel(uint32_t p) { return TColor(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16)); }

void SetSource(cairo_t* cr, TColor c) {
  uint32_t p = ToPixel(c);
  cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
}

// Binary raster operation of a pen mode on two pixels (the colour bits only).
inline uint32_t Rop2(TPenMode mode, uint32_t pen, uint32_t dst) {
  if (mode == pmCopy) return 0xFF000000u | (pen & 0xFFFFFF);
  uint32_t p = pen & 0xFFFFFF, d = dst & 0xFFFFFF, r;
  switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = 0xFFFFFF; break;
    case pmNop: r = d; break;
    case pmNot: r = ~d; break;
    case pmNotCopy: r = ~p; break;
    case pmMergePenNot: r = p | ~d; break;
    case pmMaskPenNot: r = p & ~d; break;
    case pmMergeNotPen: r = ~p | d; break;
    case pmMaskNotPen: r = ~p & d; break;
    case pmMerge: r = p | d; break;
    case pmNotMerge: r = ~(p | d); break;
    case pmMask: r = p & d; break;
    case pmNotMask: r = ~(p & d); break;
    case pmXor: r = p ^ d; break;
    case pmNotXor: r = ~(p ^ d); break;
    case pmCopy:
    default: r = p; break;
  }
  return 0xFF000000u | (r & 0xFFFFFF);
}

// Cosmetic pen dash patterns in pixels (on, off, on, off ...).
const std::vector<int>& DashPattern(TPenStyle style) {
  static const std::vector<int> none, dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return none;
  }
}

// 8x8 hatch cell of a brush style: true where the hatch line is.
bool HatchBit(TBrushStyle style, int x, int y) {
  switch (style) {
    case bsHorizontal: return y == 7;
    case bsVertical: return x == 7;
    case bsFDiagonal: return x == y;
    case bsBDiagonal: return x + y == 7;
    case bsCross: return x == 7 || y == 7;
    case bsDiagCross: return x == y || x + y == 7;
    default: return true;
  }
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  if (rx <= 0 || ry <= 0) {
    cairo_move_to(cr, cx - std::max(rx, 0.0), cy - std::max(ry, 0.0));
    cairo_line_to(cr, cx + std::max(rx, 0.0), cy + std::max(ry, 0.0));
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void RoundRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double rx, double ry) {
  rx = std::min(rx, (x1 - x0) / 2);
  ry = std::min(ry, (y1 - y0) / 2);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    return;
  }
  auto corner = [&](double cx, double cy, double a0, double a1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
  };
  cairo_new_sub_path(cr);
  corner(x1 - rx, y0 + ry, -kPi / 2, 0);
  corner(x1 - rx, y1 - ry, 0, kPi / 2);
  corner(x0 + rx, y1 - ry, kPi / 2, kPi);
  corner(x0 + rx, y0 + ry, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Text is shown from the cached glyph runs where they hold the whole drawing (tests switch this
// off to compare with Pango's renderer).
bool g_directGlyphs = true;

// The glyphs of one run of a laid-out line in one Cairo font, placed as Pango's Cairo renderer
// places them, relative to the layout's origin (the current point that renderer starts from).
struct GlyphRun {
  cairo_scaled_font_t* font = nullptr;  // a reference is held
  std::vector<cairo_glyph_t> glyphs;
};

// The glyph runs Pango's renderer would show for the layout, or false where drawing it takes more
// than showing glyphs (attributes such as underlines, glyphs the font lacks, vertical text): those
// layouts are drawn by Pango itself. Positions are sums of Pango units (multiples of 1/1024 far
// below 2^40), so they are exact and moving them by whole pixels gives the renderer's numbers.
bool GlyphRunsOf(PangoLayout* layout, std::vector<GlyphRun>& out) {
  if (pango_layout_get_line_count(layout) != 1) return false;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  PangoRectangle line{};
  pango_layout_iter_get_line_extents(iter, nullptr, &line);
  const int baseline = pango_layout_iter_get_baseline(iter);
  PangoLayoutLine* l = pango_layout_iter_get_line_readonly(iter);
  pango_layout_iter_free(iter);
  bool ok = true;
  int xOff = 0;
  for (GSList* r = l->runs; r && ok; r = r->next) {
    auto* run = static_cast<PangoGlyphItem*>(r->data);
    const PangoAnalysis& a = run->item->analysis;
    // A single-paragraph layout marks its runs to show line breaks: that only shapes them. Any
    // other attribute of a run may change how it is drawn.
    bool nurZeigen = true;
    for (GSList* q = a.extra_attrs; q; q = q->next)
      if (static_cast<PangoAttribute*>(q->data)->klass->type != PANGO_ATTR_SHOW) nurZeigen = false;
    if (!nurZeigen || (a.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE)) {
      ok = false;
      break;
    }
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(a.font));
    if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) {
      ok = false;
      break;
    }
    const int width = pango_glyph_string_get_width(run->glyphs);
    xOff += run->start_x_offset;
    const int runX = line.x + xOff, runY = baseline - run->y_offset;
    GlyphRun g;
    g.glyphs.reserve(size_t(run->glyphs->num_glyphs));
    g.font = cairo_scaled_font_reference(font);
    int position = 0;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& gi = run->glyphs->glyphs[i];
      if (gi.glyph != PANGO_GLYPH_EMPTY) {
        if (gi.glyph & PANGO_GLYPH_UNKNOWN_FLAG) ok = false;
        g.glyphs.push_back({gi.glyph,
                            double(runX) / PANGO_SCALE + double(position + gi.geometry.x_offset) / PANGO_SCALE,
                            double(runY) / PANGO_SCALE + double(gi.geometry.y_offset) / PANGO_SCALE});
      }
      position += gi.geometry.width;
    }
    out.push_back(std::move(g));
    xOff += width + run->end_x_offset;
  }
  if (!ok) {
    for (GlyphRun& g : out) cairo_scaled_font_destroy(g.font);
    out.clear();
  }
  return ok;
}

}  // namespace

namespace vcl {
void SetDirectGlyphs(bool on) { g_directGlyphs = on; }
}  // namespace vcl

// The extents of long texts, shared by every canvas: all canvases lay text out alike (the same
// font map, font options and resolution), and a long text (a whole record held by a hidden label,
// measured by each label it is given to) takes long to shape. Bounded by the bytes of its keys.
class LangeMasse {
 public:
  static constexpr size_t kAb = 4096;  // texts from this length on
  static LangeMasse& Von() {
    static LangeMasse m;
    return m;
  }
  bool Finden(const std::string& key, TSize& size) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = masse_.find(key);
    if (it == masse_.end()) return false;
    size = it->second;
    return true;
  }
  void Merken(std::string key, TSize size) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (bytes_ + key.size() > kHoechstens) {
      masse_.clear();
      bytes_ = 0;
    }
    bytes_ += key.size();
    masse_.emplace(std::move(key), size);
  }

 private:
  static constexpr size_t kHoechstens = 32u << 20;
  std::mutex mutex_;
  std::unordered_map<std::string, TSize> masse_;
  size_t bytes_ = 0;
};

// Text layout state of one canvas: a Pango context and, per string and font, its layout, extents
// and glyph runs, so that painting many grid cells (which repeat their texts on every repaint)
// shapes and measures each string only once and shows its glyphs without going through Pango's
// renderer again. A canvas usually measures a text and then draws it: the last entry is kept at
// hand, and the last font's description too.
struct TextCache {
  struct Entry {
    PangoLayout* layout = nullptr;
    PangoRectangle logical{};  // pixel extents of the layout
    bool plain = false;        // no attributes: its glyph runs may hold the whole drawing
    int direct = 0;            // runs holds the whole drawing: 1 yes, -1 no, 0 not yet looked at
    std::vector<GlyphRun> runs;
  };
  PangoContext* context = nullptr;
  std::unordered_map<std::string, Entry> entries;
  std::string lastKey;
  Entry* last = nullptr;
  // The description of the last font asked for.
  String fontName;
  int fontHeight = 0;
  TFontStyles fontStyle;
  const PangoFontDescription* fontDesc = nullptr;
  static constexpr size_t kMaxEntries = 1024;

  TextCache() {
    context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, fo);
    pango_cairo_context_set_resolution(context, 96);
    cairo_font_options_destroy(fo);
  }
  ~TextCache() {
    Clear();
    g_object_unref(context);
  }
  void Clear() {
    for (auto& [k, e] : entries) {
      for (GlyphRun& g : e.runs) cairo_scaled_font_destroy(g.font);
      g_object_unref(e.layout);
    }
    entries.clear();
    last = nullptr;
    lastKey.clear();
  }

  const PangoFontDescription* Description(const TFont& font) {
    const int height = font.Height;
    if (!fontDesc || height != fontHeight || font.Style != fontStyle || font.Name != fontName) {
      fontDesc = FontDescription(font);
      fontName = font.Name;
      fontHeight = height;
      fontStyle = font.Style;
    }
    return fontDesc;
  }

  static char Flags(const TFont& font, bool prefix) {
    return char('0' + (font.Style.Contains(fsUnderline) ? 1 : 0) + (font.Style.Contains(fsStrikeOut) ? 2 : 0) +
                (prefix ? 4 : 0));
  }

  std::string Key(const String& raw, const TFont& font, bool prefix) {
    const PangoFontDescription* d = Description(font);
    std::string key;
    key.reserve(raw.size() + sizeof d + 1);
    key.append(reinterpret_cast<const char*>(&d), sizeof d);
    key += Flags(font, prefix);
    key += raw;
    return key;
  }

  // True when the last entry is the one of this text and font: compared in place, without
  // putting the key together (a measured text is often measured or drawn again at once).
  bool IstLetzter(const String& raw, const TFont& font, bool prefix) {
    if (!last) return false;
    const PangoFontDescription* d = Description(font);
    constexpr size_t kopf = sizeof d + 1;
    return lastKey.size() == raw.size() + kopf && std::memcmp(lastKey.data(), &d, sizeof d) == 0 &&
           lastKey[sizeof d] == Flags(font, prefix) && std::memcmp(lastKey.data() + kopf, raw.data(), raw.size()) == 0;
  }

  // The layout showing text (CP1252) in the font and its extents; with prefix, "&x" underlines x
  // and "&&" stands for "&". This is the one place where canvas text is converted for Pango.
  Entry& Get(const String& raw, const TFont& font, bool prefix) {
    if (IstLetzter(raw, font, prefix)) return *last;
    std::string key = Key(raw, font, prefix);
    auto it = entries.find(key);
    if (it == entries.end()) {
      if (entries.size() >= kMaxEntries) Clear();
      it = entries.emplace(key, Make(raw, font, prefix)).first;
    }
    lastKey = std::move(key);
    last = &it->second;
    return *last;
  }

  TSize Extent(const String& raw, const TFont& font, bool prefix) {
    if (raw.size() < LangeMasse::kAb || IstLetzter(raw, font, prefix)) {
      const Entry& e = Get(raw, font, prefix);
      return TSize(e.logical.width, e.logical.height);
    }
    std::string key = Key(raw, font, prefix);
    TSize size;
    if (LangeMasse::Von().Finden(key, size)) return size;
    const Entry& e = Get(raw, font, prefix);
    size = TSize(e.logical.width, e.logical.height);
    LangeMasse::Von().Merken(std::move(key), size);
    return size;
  }

 private:
  Entry Make(const String& raw, const TFont& font, bool prefix) {
    String shown;
    int accel = -1;
    if (prefix) {
      shown.reserve(raw.size());
      for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&') {
          ++i;
          if (i >= raw.size()) break;
          if (raw[i] != '&' && accel < 0) accel = int(shown.size());
        }
        shown += raw[i];
      }
    } else {
      shown = raw;
    }
    PangoLayout* l = pango_layout_new(context);
    pango_layout_set_single_paragraph_mode(l, TRUE);
    pango_layout_set_font_description(l, Description(font));
    std::string utf8 = Cp1252ToUtf8(shown);
    pango_layout_set_text(l, utf8.data(), int(utf8.size()));
    bool underline = font.Style.Contains(fsUnderline);
    PangoAttrList* attrs = pango_attr_list_new();
    if (underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.Style.Contains(fsStrikeOut)) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    if (accel >= 0 && !underline) {
      size_t start = Cp1252ToUtf8(shown.substr(0, size_t(accel))).size();
      size_t len = Cp1252ToUtf8(shown.substr(size_t(accel), 1)).size();
      PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
      a->start_index = unsigned(start);
      a->end_index = unsigned(start + len);
      pango_attr_list_insert(attrs, a);
    }
    const bool plain = !underline && !font.Style.Contains(fsStrikeOut) && accel < 0;
    pango_layout_set_attributes(l, attrs);
    pango_attr_list_unref(attrs);
    Entry e;
    e.layout = l;
    pango_layout_get_pixel_extents(l, nullptr, &e.logical);
    // The glyph runs are gathered when the text is first drawn: many texts are only measured.
    e.plain = plain;
    return e;
  }
};

// Direct access to the pixels of the canvas surface.
struct CanvasAccess {
  uint32_t* data = nullptr;
  int stride = 0;  // in pixels
  int w = 0, h = 0;
  cairo_surface_t* s = nullptr;

  explicit CanvasAccess(cairo_surface_t* surface) : s(surface) {
    if (!s) return;
    cairo_surface_flush(s);
    data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    stride = cairo_image_surface_get_stride(s) / 4;
    w = cairo_image_surface_get_width(s);
    h = cairo_image_surface_get_height(s);
    if (!data) w = h = 0;
  }
  ~CanvasAccess() {
    if (data) cairo_surface_mark_dirty(s);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  uint32_t& At(int x, int y) { return data[size_t(y) * stride + x]; }
};

void TPen::Assign(const TPen* source) {
  if (!source) return;
  Color = source->Color;
  Width = source->Width;
  Style = source->Style;
  Mode = source->Mode;
}

void TBrush::Assign(const TBrush* source) {
  if (!source) return;
  Color = source->Color;
  Style = source->Style;
}

TCanvas::TCanvas() : text_(std::make_unique<TextCache>()) {}

TCanvas::TCanvas(cairo_surface_t* surface) : TCanvas() { SetSurface(surface); }

TCanvas::~TCanvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

void TCanvas::SetSurface(cairo_surface_t* surface) {
  if (cr_) cairo_destroy(cr_);
  cr_ = nullptr;
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = surface ? cairo_surface_reference(surface) : nullptr;
  ClipRect = TRect(0, 0, SurfaceWidth(), SurfaceHeight());
}

int TCanvas::SurfaceWidth() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
int TCanvas::SurfaceHeight() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

cairo_t* TCanvas::Cairo() {
  if (!cr_ && surface_) {
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  }
  return cr_;
}

TColor TCanvas::GetPixel(int x, int y) const {
  CanvasAccess a(surface_);
  if (!a.Inside(x, y)) return TColor(-1);
  return FromPixel(a.At(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  CanvasAccess a(surface_);
  if (a.Inside(x, y)) a.At(x, y) = ToPixel(c);
}

namespace {

// Background of text and pen-style gaps: opaque in the brush colour only for a solid brush.
bool OpaqueBackground(const TBrush& b) { return b.Style == bsSolid; }

// Paints what draw() puts on a Cairo context: straight onto the surface for pmCopy, else through a
// coverage mask whose pixels are combined with the pen mode. pattern (optional) is the source
// whose alpha says where to paint (hatches); color is the colour painted.
void Render(cairo_t* cr, cairo_surface_t* surface, TColor color, TPenMode mode, cairo_pattern_t* pattern,
            const std::function<void(cairo_t*)>& draw) {
  if (!cr) return;
  if (mode == pmCopy) {
    cairo_save(cr);
    if (pattern)
      cairo_set_source(cr, pattern);
    else
      SetSource(cr, color);
    draw(cr);
    cairo_restore(cr);
    return;
  }
  if (mode == pmNop) return;
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
  if (pattern)
    cairo_set_source(m, pattern);
  else
    cairo_set_source_rgba(m, 0, 0, 0, 1);
  draw(m);
  cairo_destroy(m);
  cairo_surface_flush(mask);
  const unsigned char* md = cairo_image_surface_get_data(mask);
  int ms = cairo_image_surface_get_stride(mask);
  uint32_t pen = ToPixel(color);
  {
    CanvasAccess a(surface);
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x)
        if (md[size_t(y) * ms + x] >= 128) a.At(x, y) = Rop2(mode, pen, a.At(x, y));
  }
  cairo_surface_destroy(mask);
}

// Repeating 8x8 hatch of a brush, aligned to the surface origin; gaps transparent.
cairo_pattern_t* HatchPattern(const TBrush& b) {
  cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_surface_flush(cell);
  auto* d = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cell));
  int stride = cairo_image_surface_get_stride(cell) / 4;
  uint32_t p = ToPixel(b.Color);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) d[y * stride + x] = HatchBit(b.Style, x, y) ? p : 0;
  cairo_surface_mark_dirty(cell);
  cairo_pattern_t* pat = cairo_pattern_create_for_surface(cell);
  cairo_surface_destroy(cell);
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
  return pat;
}

// Fills the rectangle (cut to the surface) in the colour straight into the pixels: the pixels
// Cairo's fill of a whole-pixel rectangle gives, without its cost per call, which counts where
// grids paint thousands of small boxes.
void FillSolid(cairo_surface_t* surface, TColor color, const TRect& r) {
  CanvasAccess a(surface);
  const int l = std::max(0, r.Left), t = std::max(0, r.Top);
  const int rr = std::min(a.w, r.Right), b = std::min(a.h, r.Bottom);
  if (l >= rr || t >= b) return;
  const uint32_t p = ToPixel(color);
  // Eight pixels per store where the row is long enough; plain stores keep the pixels in the cache
  // for what is painted over them next.
  typedef uint32_t Acht __attribute__((vector_size(32)));
  const Acht acht = {p, p, p, p, p, p, p, p};
  const int n = rr - l;
  for (int y = t; y < b; ++y) {
    uint32_t* d = &a.At(l, y);
    int i = 0;
    for (; i + 8 <= n; i += 8) std::memcpy(d + i, &acht, sizeof acht);
    for (; i < n; ++i) d[i] = p;
  }
}

// A solid brush painting in copy mode: what FillSolid does.
bool Solid(const TBrush& brush, TPenMode mode) { return brush.Style == bsSolid && mode == pmCopy; }

// Fills the path draw() builds with the brush (solid colour or hatch; nothing for bsClear).
void FillWithBrush(cairo_t* cr, cairo_surface_t* surface, const TBrush& brush, TPenMode mode,
                   const std::function<void(cairo_t*)>& path) {
  if (brush.Style == bsClear || !cr) return;
  cairo_pattern_t* pat = brush.Style == bsSolid ? nullptr : HatchPattern(brush);
  Render(cr, surface, brush.Color, mode, pat, [&](cairo_t* c) {
    path(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(c);
  });
  if (pat) cairo_pattern_destroy(pat);
}

// Draws the 1-pixel line from (x0, y0) towards (x1, y1) without its end point, continuing the
// dash pattern at *phase. Gaps get the background colour when it is opaque.
void BresenhamLine(cairo_surface_t* surface, int x0, int y0, int x1, int y1, const TPen& pen, const TBrush& brush,
                   int* phase) {
  CanvasAccess a(surface);
  if (!a.data) return;
  const std::vector<int>& dash = DashPattern(pen.Style);
  int period = 0;
  for (int v : dash) period += v;
  uint32_t fg = ToPixel(pen.Color);
  if (period == 0 && pen.Mode == pmCopy && (x0 == x1 || y0 == y1)) {
    // A solid straight line in copy mode: the pixels from the start up to the end point.
    if (x0 == x1 && y0 == y1) return;
    if (y0 == y1) {
      if (y0 < 0 || y0 >= a.h) return;
      const int lo = std::max(0, x0 < x1 ? x0 : x1 + 1), hi = std::min(a.w - 1, x0 < x1 ? x1 - 1 : x0);
      if (lo <= hi) std::fill_n(&a.At(lo, y0), hi - lo + 1, fg);
    } else {
      if (x0 < 0 || x0 >= a.w) return;
      const int lo = std::max(0, y0 < y1 ? y0 : y1 + 1), hi = std::min(a.h - 1, y0 < y1 ? y1 - 1 : y0);
      for (int y = lo; y <= hi; ++y) a.At(x0, y) = fg;
    }
    return;
  }
  bool opaque = OpaqueBackground(brush);
  uint32_t bg = ToPixel(brush.Color);
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {
    bool on = true;
    if (period) {
      int pos = *phase % period, i = 0;
      while (pos >= dash[i]) pos -= dash[i++];
      on = (i % 2) == 0;
      ++*phase;
    }
    if (a.Inside(x, y)) {
      if (on)
        a.At(x, y) = Rop2(pen.Mode, fg, a.At(x, y));
      else if (opaque)
        a.At(x, y) = Rop2(pen.Mode, bg, a.At(x, y));
    }
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Where a wide pen's centre line runs relative to the pixel grid: odd widths on pixel centres,
// even widths on pixel edges, so that the stroke covers whole pixels.
double PenOffset(int width) { return width % 2 ? 0.5 : 0.0; }

// Pen drawing of a path along pixel centres (wide pens, curves): Cairo stroke with the pen's
// width, the dash pattern for 1-pixel pens, round ends and joins for wide pens.
void StrokeWithPen(cairo_t* cr, cairo_surface_t* surface, const TPen& pen, const TBrush& brush,
                   const std::function<void(cairo_t*)>& path) {
  if (pen.Style == psClear || !cr) return;
  int width = std::max(1, pen.Width);
  const std::vector<int>& dash = width == 1 ? DashPattern(pen.Style) : DashPattern(psSolid);
  auto stroke = [&](cairo_t* c, bool gaps) {
    path(c);
    cairo_set_line_width(c, width);
    if (width > 1) {
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    }
    if (!dash.empty() && !gaps) {
      std::vector<double> d(dash.begin(), dash.end());
      cairo_set_dash(c, d.data(), int(d.size()), 0);
    }
    cairo_stroke(c);
  };
  if (!dash.empty() && OpaqueBackground(brush))
    Render(cr, surface, brush.Color, pen.Mode, nullptr, [&](cairo_t* c) { stroke(c, true); });
  Render(cr, surface, pen.Color, pen.Mode, nullptr, [&](cairo_t* c) { stroke(c, false); });
}

}  // namespace

void TCanvas::MoveTo(int x, int y) { PenPos = TPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  TPoint from = PenPos;
  PenPos = TPoint(x, y);
  if (!surface_ || Pen->Style == psClear) return;
  if (Pen->Width <= 1) {
    int phase = 0;
    BresenhamLine(surface_, from.x, from.y, x, y, *Pen, *Brush, &phase);
    return;
  }
  StrokeWithPen(Cairo(), surface_, *Pen, *Brush, [&](cairo_t* c) {
    double o = PenOffset(Pen->Width);
    cairo_move_to(c, from.x + o, from.y + o);
    cairo_line_to(c, x + o, y + o);
  });
}

namespace {

// Outline through the points with the pen: 1-pixel pens pixel by pixel (each segment without its
// end point), wide pens as one stroked path.
void PenOutline(cairo_t* cr, cairo_surface_t* surface, const TPen& pen, const TBrush& brush, const TPoint* pts, int n,
                bool closed) {
  if (pen.Style == psClear || n < 1 || !surface) return;
  if (pen.Width <= 1) {
    int phase = 0;
    for (int i = 0; i + 1 < n; ++i)
      BresenhamLine(surface, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pen, brush, &phase);
    if (closed && n > 1) BresenhamLine(surface, pts[n - 1].x, pts[n - 1].y, pts[0].x, pts[0].y, pen, brush, &phase);
    return;
  }
  StrokeWithPen(cr, surface, pen, brush, [&](cairo_t* c) {
    double o = PenOffset(pen.Width);
    cairo_move_to(c, pts[0].x + o, pts[0].y + o);
    for (int i = 1; i < n; ++i) cairo_line_to(c, pts[i].x + o, pts[i].y + o);
    if (closed) cairo_close_path(c);
  });
}

}  // namespace

void TCanvas::Polyline(const TPoint* Points, int Points_High) {
  if (!Points || Points_High < 0) return;
  PenOutline(Cairo(), surface_, *Pen, *Brush, Points, Points_High + 1, false);
  PenPos = Points[Points_High];
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (!points.empty()) Polyline(points.data(), int(points.size()) - 1);
}

void TCanvas::Polygon(const TPoint* Points, int Points_High) {
  if (!Points || Points_High < 0 || !surface_) return;
  int n = Points_High + 1;
  FillWithBrush(Cairo(), surface_, *Brush, Pen->Mode, [&](cairo_t* c) {
    cairo_move_to(c, Points[0].x, Points[0].y);
    for (int i = 1; i < n; ++i) cairo_line_to(c, Points[i].x, Points[i].y);
    cairo_close_path(c);
  });
  PenOutline(Cairo(), surface_, *Pen, *Brush, Points, n, true);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (!points.empty()) Polygon(points.data(), int(points.size()) - 1);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!surface_) return;
  TRect r = TRect(x1, y1, x2, y2).Normalized();
  if (r.Width() < 1 || r.Height() < 1) return;
  // The brush covers Left..Right-2 / Top..Bottom-2 (the GDI area without a pen); the pen frame
  // then lies on Left..Right-1 / Top..Bottom-1.
  if (Solid(*Brush, Pen->Mode))
    FillSolid(surface_, Brush->Color, TRect(r.Left, r.Top, r.Right - 1, r.Bottom - 1));
  else
    FillWithBrush(Cairo(), surface_, *Brush, Pen->Mode,
                  [&](cairo_t* c) { cairo_rectangle(c, r.Left, r.Top, r.Width() - 1, r.Height() - 1); });
  if (Pen->Style == psClear) return;
  int w = std::max(1, Pen->Width);
  if (w == 1) {
    TPoint pts[4] = {TPoint(r.Left, r.Top), TPoint(r.Right - 1, r.Top), TPoint(r.Right - 1, r.Bottom - 1),
                     TPoint(r.Left, r.Bottom - 1)};
    if (r.Width() == 1 || r.Height() == 1) {
      // A frame one pixel thin is a single line with both ends.
      int phase = 0;
      if (r.Width() == 1)
        BresenhamLine(surface_, r.Left, r.Top, r.Left, r.Bottom, *Pen, *Brush, &phase);
      else
        BresenhamLine(surface_, r.Left, r.Top, r.Right, r.Top, *Pen, *Brush, &phase);
      return;
    }
    PenOutline(Cairo(), surface_, *Pen, *Brush, pts, 4, true);
    return;
  }
  // An inside-frame pen keeps its outer edge on Left..Right-1; other pens are centred on it.
  double lo = Pen->Style == psInsideFrame ? w / 2.0 : PenOffset(w);
  double hi = Pen->Style == psInsideFrame ? w / 2.0 : 1 - PenOffset(w);
  StrokeWithPen(Cairo(), surface_, *Pen, *Brush, [&](cairo_t* c) {
    cairo_rectangle(c, r.Left + lo, r.Top + lo, r.Width() - lo - hi, r.Height() - lo - hi);
  });
}

void TCanvas::FillRect(const TRect& rect) {
  TRect r = rect.Normalized();
  if (r.IsEmpty() || !surface_) return;
  if (Solid(*Brush, pmCopy)) return FillSolid(surface_, Brush->Color, r);
  FillWithBrush(Cairo(), surface_, *Brush, pmCopy,
                [&](cairo_t* c) { cairo_rectangle(c, r.Left, r.Top, r.Width(), r.Height()); });
}

void TCanvas::FrameRect(const TRect& rect) {
  TRect r = rect.Normalized();
  if (r.IsEmpty() || !surface_ || Brush->Style == bsClear) return;
  FillWithBrush(Cairo(), surface_, *Brush, pmCopy, [&](cairo_t* c) {
    cairo_rectangle(c, r.Left, r.Top, r.Width(), r.Height());
    if (r.Width() > 2 && r.Height() > 2) cairo_rectangle(c, r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2);
  });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!surface_) return;
  TRect r = TRect(x1, y1, x2, y2).Normalized();
  if (r.Width() < 1 || r.Height() < 1) return;
  double cx = (r.Left + r.Right) / 2.0, cy = (r.Top + r.Bottom) / 2.0;
  double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
  // The pen runs half a pixel inside the box, so its outer edge touches Left..Right, Top..Bottom.
  FillWithBrush(Cairo(), surface_, *Brush, Pen->Mode, [&](cairo_t* c) { EllipsePath(c, cx, cy, rx - 0.5, ry - 0.5); });
  int w = std::max(1, Pen->Width);
  double inset = (Pen->Style == psInsideFrame || w == 1) ? w / 2.0 : 0.5;
  StrokeWithPen(Cairo(), surface_, *Pen, *Brush, [&](cairo_t* c) { EllipsePath(c, cx, cy, rx - inset, ry - inset); });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  if (!surface_) return;
  TRect r = TRect(x1, y1, x2, y2).Normalized();
  if (r.Width() < 1 || r.Height() < 1) return;
  double rx = std::abs(x3) / 2.0, ry = std::abs(y3) / 2.0;
  FillWithBrush(Cairo(), surface_, *Brush, Pen->Mode, [&](cairo_t* c) {
    RoundRectPath(c, r.Left + 0.5, r.Top + 0.5, r.Right - 0.5, r.Bottom - 0.5, std::max(0.0, rx - 0.5),
                  std::max(0.0, ry - 0.5));
  });
  int w = std::max(1, Pen->Width);
  double inset = (Pen->Style == psInsideFrame || w == 1) ? w / 2.0 : 0.5;
  StrokeWithPen(Cairo(), surface_, *Pen, *Brush, [&](cairo_t* c) {
    RoundRectPath(c, r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset, std::max(0.0, rx - inset),
                  std::max(0.0, ry - inset));
  });
}

namespace {

// Paints the layout at x, y in the font colour, rotated by the font's orientation around x, y;
// with an opaque background, the text cell is first filled in bg.
void ShowLayout(cairo_t* cr, TextCache::Entry& text, const TFont& font, int x, int y, bool opaque, TColor bg) {
  if (!cr) return;
  const PangoRectangle& logical = text.logical;
  if (text.direct == 0) text.direct = text.plain && GlyphRunsOf(text.layout, text.runs) ? 1 : -1;
  if (font.Orientation % 900 == 0 && font.Orientation % 3600 != 0 && logical.width > 0 && logical.height > 0) {
    // A quarter turn: the text is drawn upright on a surface of its own, as horizontal text is,
    // and that surface is turned pixel for pixel. Drawn turned, small glyphs lose their hinting and
    // blur into their background (counts written up a chart's bars).
    cairo_surface_t* upright = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, logical.width, logical.height);
    cairo_t* u = cairo_create(upright);
    TFont flat;
    flat.Assign(&font);
    flat.Orientation = 0;
    ShowLayout(u, text, flat, 0, 0, opaque, bg);
    cairo_destroy(u);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -font.Orientation * kPi / 1800.0);
    cairo_set_source_surface(cr, upright, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, logical.width, logical.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(upright);
    return;
  }
  cairo_save(cr);
  if (text.direct > 0 && g_directGlyphs && font.Orientation % 3600 == 0) {
    // What Pango's renderer shows for such a layout, without its per-call set-up: the glyphs of
    // each run in its font, from the same origin.
    if (opaque) {
      SetSource(cr, bg);
      cairo_rectangle(cr, x, y, logical.width, logical.height);
      cairo_fill(cr);
    }
    SetSource(cr, font.Color);
    const double ox = x - logical.x, oy = y - logical.y;
    thread_local std::vector<cairo_glyph_t> placed;
    for (const GlyphRun& run : text.runs) {
      placed.assign(run.glyphs.begin(), run.glyphs.end());
      for (cairo_glyph_t& g : placed) {
        g.x += ox;
        g.y += oy;
      }
      cairo_set_scaled_font(cr, run.font);
      cairo_show_glyphs(cr, placed.data(), int(placed.size()));
    }
    cairo_restore(cr);
    return;
  }
  cairo_translate(cr, x, y);
  if (font.Orientation % 3600 != 0) cairo_rotate(cr, -font.Orientation * kPi / 1800.0);
  if (opaque) {
    SetSource(cr, bg);
    cairo_rectangle(cr, 0, 0, logical.width, logical.height);
    cairo_fill(cr);
  }
  SetSource(cr, font.Color);
  cairo_move_to(cr, -logical.x, -logical.y);
  pango_cairo_show_layout(cr, text.layout);
  cairo_restore(cr);
}

}  // namespace

void TCanvas::TextOut(int x, int y, const String& text) {
  TextCache::Entry& t = text_->Get(text, *Font, false);
  if (surface_) ShowLayout(Cairo(), t, *Font, x, y, OpaqueBackground(*Brush), Brush->Color);
  PenPos = TPoint(x + t.logical.width, y);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const String& text) {
  if (!surface_) return;
  TRect r = rect.Normalized();
  cairo_t* cr = Cairo();
  // The background is the brush colour for every style but clear.
  if (Brush->Style != bsClear) FillSolid(surface_, Brush->Color, r);
  cairo_save(cr);
  cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
  cairo_clip(cr);
  ShowLayout(cr, text_->Get(text, *Font, false), *Font, x, y, false, clNone);
  cairo_restore(cr);
}

int TCanvas::TextWidth(const String& text) { return text_->Extent(text, *Font, false).cx; }
int TCanvas::TextHeight(const String& text) { return text_->Extent(text, *Font, false).cy; }
TSize TCanvas::TextExtent(const String& text) { return text_->Extent(text, *Font, false); }

int TCanvas::DrawTextRect(const String& text, TRect& rect, unsigned flags) {
  bool prefix = !(flags & DT_NOPREFIX);
  TextCache::Entry& t = text_->Get(text, *Font, prefix);
  const TSize size(t.logical.width, t.logical.height);
  if (flags & DT_CALCRECT) {
    rect.Right = rect.Left + size.cx;
    rect.Bottom = rect.Top + size.cy;
    return size.cy;
  }
  int x = rect.Left, y = rect.Top;
  if (flags & DT_CENTER)
    x = rect.Left + (rect.Width() - size.cx) / 2;
  else if (flags & DT_RIGHT)
    x = rect.Right - size.cx;
  if (flags & DT_VCENTER)
    y = rect.Top + (rect.Height() - size.cy) / 2;
  else if (flags & DT_BOTTOM)
    y = rect.Bottom - size.cy;
  if (surface_) {
    cairo_t* cr = Cairo();
    cairo_save(cr);
    if (!(flags & DT_NOCLIP)) {
      TRect r = rect.Normalized();
      cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
      cairo_clip(cr);
    }
    ShowLayout(cr, t, *Font, x, y, OpaqueBackground(*Brush), Brush->Color);
    cairo_restore(cr);
  }
  return (flags & (DT_VCENTER | DT_BOTTOM)) ? y + size.cy - rect.Top : size.cy;
}

int DrawText(TCanvas* canvas, const String& text, TRect& rect, unsigned flags) {
  return canvas ? canvas->DrawTextRect(text, rect, flags) : 0;
}

int DrawText(TCanvas* canvas, const char* text, int count, TRect* rect, unsigned flags) {
  if (!canvas || !text || !rect) return 0;
  String s = count < 0 ? String(text) : String(text, size_t(count));
  return canvas->DrawTextRect(s, *rect, flags);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (!graphic || graphic->Empty) return;
  graphic->Draw(this, Bounds(x, y, graphic->Width, graphic->Height));
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (!graphic || graphic->Empty) return;
  graphic->Draw(this, r);
}

namespace {

// Copy of srcRect of src, optionally with the pixels of colour key made fully transparent.
cairo_surface_t* CopyRegion(cairo_surface_t* src, const TRect& srcRect, bool transparent, TColor key) {
  int w = srcRect.Width(), h = srcRect.Height();
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(out);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, src, -srcRect.Left, -srcRect.Top);
  cairo_paint(cr);
  cairo_destroy(cr);
  if (transparent) {
    CanvasAccess a(out);
    uint32_t k = ToPixel(key) & 0xFFFFFF;
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x)
        if ((a.At(x, y) & 0xFFFFFF) == k) a.At(x, y) = 0;
  }
  return out;
}

// Paints src (whole) scaled into dest with nearest-pixel sampling.
void PaintScaled(cairo_t* cr, cairo_surface_t* src, int sw, int sh, const TRect& dest, cairo_operator_t op) {
  cairo_save(cr);
  cairo_rectangle(cr, dest.Left, dest.Top, dest.Width(), dest.Height());
  cairo_clip(cr);
  cairo_translate(cr, dest.Left, dest.Top);
  cairo_scale(cr, double(dest.Width()) / sw, double(dest.Height()) / sh);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, op);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

void TCanvas::DrawSurface(const TRect& dest, cairo_surface_t* src, const TRect& srcRect, bool transparent, TColor key) {
  if (!surface_ || !src || dest.IsEmpty() || srcRect.IsEmpty()) return;
  cairo_t* cr = Cairo();
  const int sw = srcRect.Width(), sh = srcRect.Height();
  cairo_save(cr);
  cairo_rectangle(cr, dest.Left, dest.Top, dest.Width(), dest.Height());
  cairo_clip(cr);
  // Only the pixels of dest inside the clip and the surface are computed: a large picture zoomed
  // onto a small canvas (or far outside it) costs what is visible, not what the picture holds.
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  if (x2 <= x1 || y2 <= y1) {
    cairo_restore(cr);
    return;
  }
  const double fx = double(dest.Width()) / sw, fy = double(dest.Height()) / sh;
  const bool inside = srcRect.Left >= 0 && srcRect.Top >= 0 && srcRect.Right <= cairo_image_surface_get_width(src) &&
                      srcRect.Bottom <= cairo_image_surface_get_height(src);
  // Nearest-pixel sampling at the centres of dest's pixels never leaves srcRect, so the source
  // is read in place; only a colour-keyed (or out-of-range) source needs a copy, and then only of
  // the rows and columns the visible pixels sample, with one more on each side.
  cairo_surface_t* part;
  int ox = srcRect.Left, oy = srcRect.Top;
  if (!transparent && inside) {
    part = cairo_surface_reference(src);
    ox = 0;
    oy = 0;
  } else {
    auto span = [](double a, double b, int d0, double f, int s0, int s1, int& lo, int& hi) {
      lo = std::clamp(s0 + int(std::floor((a - d0) / f)) - 1, s0, s1);
      hi = std::clamp(s0 + int(std::ceil((b - d0) / f)) + 1, s0, s1);
    };
    int sx1, sx2, sy1, sy2;
    span(x1, x2, dest.Left, fx, srcRect.Left, srcRect.Right, sx1, sx2);
    span(y1, y2, dest.Top, fy, srcRect.Top, srcRect.Bottom, sy1, sy2);
    if (sx2 <= sx1 || sy2 <= sy1) {
      cairo_restore(cr);
      return;
    }
    part = CopyRegion(src, TRect(sx1, sy1, sx2, sy2), transparent, key);
    ox = sx1;
    oy = sy1;
  }
  cairo_translate(cr, dest.Left, dest.Top);
  cairo_scale(cr, fx, fy);
  cairo_set_source_surface(cr, part, ox - srcRect.Left, oy - srcRect.Top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(part);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& srcRect) {
  if (!surface_) return;
  TRect d = dest.Normalized();
  TRect s = srcRect.Normalized();
  if (d.IsEmpty()) return;
  cairo_surface_t* scaled = nullptr;
  bool needsSource = CopyMode != cmDstInvert && CopyMode != cmBlackness && CopyMode != cmWhiteness;
  if (needsSource) {
    if (!source || !source->surface_ || s.IsEmpty()) return;
    cairo_surface_t* part = CopyRegion(source->surface_, s, false, clNone);
    scaled = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.Width(), d.Height());
    cairo_t* cr = cairo_create(scaled);
    PaintScaled(cr, part, s.Width(), s.Height(), TRect(0, 0, d.Width(), d.Height()), CAIRO_OPERATOR_SOURCE);
    cairo_destroy(cr);
    cairo_surface_destroy(part);
  }
  {
    CanvasAccess a(surface_);
    CanvasAccess src(scaled);
    for (int y = std::max(0, d.Top); y < std::min(a.h, d.Bottom); ++y) {
      for (int x = std::max(0, d.Left); x < std::min(a.w, d.Right); ++x) {
        uint32_t D = a.At(x, y);
        uint32_t S = scaled ? src.At(x - d.Left, y - d.Top) : 0;
        uint32_t r;
        switch (CopyMode) {
          case cmDstInvert: r = ~D; break;
          case cmBlackness: r = 0; break;
          case cmWhiteness: r = 0xFFFFFF; break;
          case cmSrcInvert: r = S ^ D; break;
          case cmSrcAnd: r = S & D; break;
          case cmSrcPaint: r = S | D; break;
          case cmNotSrcCopy: r = ~S; break;
          case cmSrcErase: r = S & ~D; break;
          case cmNotSrcErase: r = ~(S | D); break;
          default: r = S; break;
        }
        a.At(x, y) = 0xFF000000u | (r & 0xFFFFFF);
      }
    }
  }
  if (scaled) cairo_surface_destroy(scaled);
}
