#pragma once
// How canvas text reaches the pixels: from the glyph runs each canvas caches per text and font
// (the default) or, off, through Pango's renderer on every call. Both give the same pixels; tests
// switch it to compare them.
namespace vcl {
void SetDirectGlyphs(bool on);
}  // namespace vcl
