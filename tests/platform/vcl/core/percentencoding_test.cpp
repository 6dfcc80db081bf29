// Percent-encoding for links: what a URI leaves as it is stays, everything else goes as the hex
// digits of its UTF-8 bytes.
#include "platform/vcl/core/percentencoding.h"

#include <gtest/gtest.h>

TEST(PercentEncoded, KeepsTheUnreservedCharactersAndEncodesTheUtf8BytesOfEveryOther) {
  const struct {
    const char* text;
    const char* keep;
    const char* encoded;
  } cases[] = {
      {"", "", ""},
      {"Az09-._~", "", "Az09-._~"},
      {"a b", "", "a%20b"},
      {"Gerät ß", "", "Ger%C3%A4t%20%C3%9F"},
      {"\x80", "", "%E2%82%AC"},  // the euro sign, CP1252 0x80
      {"&?#%+=", "", "%26%3F%23%25%2B%3D"},
      {"[Ihre Anfrage]", "", "%5BIhre%20Anfrage%5D"},
      {"a\r\nb\n", "", "a%0D%0Ab%0A"},
      {"/\\:;,'\"<>", "", "%2F%5C%3A%3B%2C%27%22%3C%3E"},
      {"info@example.org", "", "info%40example.org"},
      {"info@example.org?x", "@", "info@example.org%3Fx"},
  };
  for (const auto& c : cases) EXPECT_EQ(PercentEncoded(c.text, c.keep), c.encoded) << c.text;
}
