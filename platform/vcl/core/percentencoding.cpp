/*
 * Converts the text to UTF-8 first and then decides byte by byte what stays and what is escaped.
 */
#include "platform/vcl/core/percentencoding.h"

#include "platform/vcl/core/cp1252.h"

std::string PercentEncoded(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : Cp1252ToUtf8(text)) {
    const bool stays = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != keep.npos;
    if (stays) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // "ü" is C3 BC in UTF-8 and becomes "%C3%BC".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
