// The text of an import file in the program's code page: UTF-8 told from Windows-1252 and
// converted, a character without a Windows-1252 byte refused with its line.
#include "app/foundation/importtext.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace {

// Length of the valid UTF-8 sequence at s[i] (2 to 4 bytes, no overlong forms, no surrogates, at
// most U+10FFFF) with its code point, or 0.
size_t Utf8Folge(const std::string& s, size_t i, char32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n;
  if (c >= 0xC2 && c <= 0xDF)
    n = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF)
    n = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4)
    n = 4, cp = c & 0x07;
  else
    return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

ImportText ImportTextLesen(const std::string& daten) {
  ImportText t;
  const bool bom = daten.starts_with("\xEF\xBB\xBF");
  bool gueltig = true, mehrbyte = false;
  for (size_t i = 0; i < daten.size() && gueltig && !bom;) {
    char32_t cp;
    const size_t n = static_cast<unsigned char>(daten[i]) < 0x80 ? 1 : Utf8Folge(daten, i, cp);
    if (n == 0) gueltig = false;
    mehrbyte |= n > 1;
    i += n == 0 ? 1 : n;
  }
  t.utf8 = bom || (gueltig && mehrbyte);
  if (!t.utf8) {
    t.text = daten;
    return t;
  }
  for (size_t i = bom ? 3 : 0; i < daten.size();) {
    if (static_cast<unsigned char>(daten[i]) < 0x80) {
      t.text += daten[i++];
      continue;
    }
    char32_t cp = 0;
    const size_t n = Utf8Folge(daten, i, cp);
    const int byte = n == 0 ? -1 : UnicodeToCp1252(cp);
    if (byte < 0) {
      // No character is replaced: a "?" would be stored as a rack or panel name of its own.
      t.fehlerZeile =
          static_cast<int>(std::count(daten.begin(), daten.begin() + static_cast<std::ptrdiff_t>(i), '\n')) + 1;
      t.zeichen = n == 0 ? String() : Format("U+%4.4X", static_cast<int>(cp));
      t.text.clear();
      return t;
    }
    t.text += static_cast<char>(byte);
    i += n;
  }
  return t;
}

std::vector<String> TextZeilen(std::string_view Text) {
  std::vector<String> z;
  const char* d = Text.data();
  const size_t n = Text.size();
  // The next CR and the next LF, each searched again once passed.
  auto naechstes = [&](char c, size_t ab) {
    const void* p = ab < n ? std::memchr(d + ab, c, n - ab) : nullptr;
    return p ? static_cast<size_t>(static_cast<const char*>(p) - d) : n;
  };
  size_t cr = naechstes('\r', 0), lf = naechstes('\n', 0), start = 0;
  for (size_t e = std::min(cr, lf); e < n; e = std::min(cr, lf)) {
    z.emplace_back(Text.substr(start, e - start));
    start = e + (e == cr && lf == e + 1 ? 2 : 1);
    if (cr < start) cr = naechstes('\r', start);
    if (lf < start) lf = naechstes('\n', start);
  }
  if (start < n) z.emplace_back(Text.substr(start));
  return z;
}
