#pragma once
// The text of an import file in the program's code page, shared by every import that reads a text
// file a user may have saved in UTF-8 (spreadsheet programs on Linux save CSV that way).
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"

// A file that begins with the UTF-8 byte-order mark, or that is valid UTF-8 and holds a multi-byte
// sequence, is UTF-8 and is converted (the mark dropped); any other file is Windows-1252 as it
// stands. A character that Windows-1252 cannot hold, or a broken sequence after the mark, is not
// replaced: `fehlerZeile` names its line (1-based), `zeichen` the character as "U+XXXX" ("" for a
// broken sequence), and the text is empty.
struct ImportText {
  String text;
  bool utf8 = false;
  int fehlerZeile = 0;
  String zeichen;
};
ImportText ImportTextLesen(const std::string& daten);

// The lines of a text: CR LF, LF and a lone CR each end a line; a last line without an end counts.
// Each line end is found by one library search, not byte by byte.
std::vector<String> TextZeilen(std::string_view Text);
