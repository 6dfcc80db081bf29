// The text of an import file in the program's code page: UTF-8 told from Windows-1252 and
// converted, characters Windows-1252 cannot hold refused with their line.
#include "app/foundation/importtext.h"

#include <gtest/gtest.h>

namespace {

TEST(ImportText, EncodingOfTheFile) {
  // UTF-8 (with the byte-order mark, or valid with a multi-byte sequence) is converted to the
  // program's Windows-1252; anything else is Windows-1252 as it stands; a character Windows-1252
  // cannot hold refuses the file, naming its line.
  // clang-format off
  const struct {
    std::string daten;
    bool utf8;
    String text;
    int fehlerZeile;
    String zeichen;
  } faelle[] = {
      {"1;01;B\xC3\xBCro;-;St\xC3\xB6rung\r\n", true, "1;01;B\xFCro;-;St\xF6rung\r\n", 0, ""},
      {"\xEF\xBB\xBF" "1;01;Port\r\n", true, "1;01;Port\r\n", 0, ""},
      {"\xEF\xBB\xBF" "5 \xE2\x82\xAC;\xE2\x80\x93", true, "5 \x80;\x96", 0, ""},
      {"1;01;B\xFCro;\x80", false, "1;01;B\xFCro;\x80", 0, ""},
      {"1;01;Port", false, "1;01;Port", 0, ""},
      {"B\xC3\xBCro;Gr\xFC\xDF" "e", false, "B\xC3\xBCro;Gr\xFC\xDF" "e", 0, ""},   // not valid UTF-8 as a whole
      {"\xC0\xAF;\xED\xA0\x80", false, "\xC0\xAF;\xED\xA0\x80", 0, ""},       // overlong, surrogate
      {"\xE0\x80\xAF;\xC3\xA4", false, "\xE0\x80\xAF;\xC3\xA4", 0, ""},       // overlong in three bytes
      {"1;01;Port\r\n2;02;R \xE2\x86\x92 S\r\n", true, "", 2, "U+2192"},
      {"\xC3\xA4\n\n\xF0\x9F\x98\x80", true, "", 3, "U+1F600"},
      {"\xEF\xBB\xBF" "1\n2;\xFF", true, "", 2, ""},
  };
  // clang-format on
  for (const auto& f : faelle) {
    const ImportText t = ImportTextLesen(f.daten);
    EXPECT_EQ(t.utf8, f.utf8) << f.daten;
    EXPECT_EQ(t.text, f.text) << f.daten;
    EXPECT_EQ(t.fehlerZeile, f.fehlerZeile) << f.daten;
    EXPECT_EQ(t.zeichen, f.zeichen) << f.daten;
  }
}

}  // namespace
