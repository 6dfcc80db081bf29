#include "app/foundation/rights.h"

#include <exception>

#include "platform/vcl/forms/vcl.h"

namespace {

// The scrambler's cycle: position 1 takes the first offset, position 2 the second, position 3 the
// third, position 4 the first again. Together with the keys above they keep every shift within
// 239..253, where the bytes shifted onto NUL, CR, LF (and onto "|" at position 1) are exactly
// bytes a record cannot hold.
constexpr unsigned char kOffsets[3] = {1, 3, 2};

}  // namespace

String Codierer(int mode, int key, const String& text) {
  if (mode != 1 && mode != 2) return String();
  try {
    const unsigned char k = static_cast<unsigned char>(key & 0xFF);
    String out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char shift = static_cast<unsigned char>(k + kOffsets[i % 3]);
      const unsigned char c = static_cast<unsigned char>(text[i]);
      out[i] = static_cast<char>(mode == 2 ? static_cast<unsigned char>(c + shift) : static_cast<unsigned char>(c - shift));
    }
    return out;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "FunktionAllgemein: Codierer()", MB_OK);
    return "ERROR";
  }
}
