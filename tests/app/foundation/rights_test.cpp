#include "app/foundation/rights.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bytes a user record can hold: 1..255 without the control characters other than the tab, DEL and
// the byte values Windows-1252 leaves undefined.
bool RecordCanHold(int b) {
  if (b == 9) return true;
  if (b < 32 || b == 127) return false;
  return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

std::vector<int> RecordBytes() {
  std::vector<int> v;
  for (int b = 1; b < 256; ++b)
    if (RecordCanHold(b)) v.push_back(b);
  return v;
}

class CodiererKeys : public ::testing::TestWithParam<int> {};

TEST_P(CodiererKeys, ScrambledRecordBytesStayOnOneLineAndNeverLookUnscrambled) {
  const int key = GetParam();
  // Every byte at every place of the offset cycle (positions 1, 2, 3 and, for the start rule, 1).
  for (int b : RecordBytes()) {
    for (size_t pos = 0; pos < 3; ++pos) {
      const String text = String(pos, 'a') + static_cast<char>(b) + "|x|";
      const String s = Codierer(2, key, text);
      ASSERT_EQ(s.size(), text.size());
      for (unsigned char c : s) {
        ASSERT_NE(c, 0) << "byte " << b << " at position " << pos + 1;
        ASSERT_NE(c, '\r') << "byte " << b << " at position " << pos + 1;
        ASSERT_NE(c, '\n') << "byte " << b << " at position " << pos + 1;
      }
      ASSERT_NE(s[0], '|') << "byte " << b << " at position " << pos + 1;
      ASSERT_EQ(Codierer(1, key, s), text);
    }
  }
}

TEST_P(CodiererKeys, RoundTripOfWholeRecords) {
  const int key = GetParam();
  String all;
  for (int b : RecordBytes()) all += static_cast<char>(b);
  String anyBytes;
  for (int b = 0; b < 256; ++b) anyBytes += static_cast<char>(b);
  const std::vector<String> texts = {
      "|Admin|$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA|1000000000|16.12.2026, 09:05:07  (Mi)||",
      "|Jürgen Weiß|geheim°1|0110||", all, anyBytes, "a", "ab", "abc", "abcd"};
  for (const String& t : texts) {
    const String s = Codierer(2, key, t);
    EXPECT_EQ(s.size(), t.size());
    EXPECT_NE(s, t);
    EXPECT_EQ(Codierer(1, key, s), t);
    EXPECT_EQ(Codierer(2, key + 256, t), s) << "only the low byte of the key counts";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, CodiererKeys, ::testing::Values(kCodiererBenutzer, kCodiererDBPasswort));

TEST(Codierer, ModesKeysAndEmptyText) {
  const String rec = "|Kunde|kunde1|0110||";
  EXPECT_EQ(Codierer(3, kCodiererBenutzer, rec), "");
  EXPECT_EQ(Codierer(0, kCodiererBenutzer, rec), "");
  EXPECT_EQ(Codierer(1, kCodiererBenutzer, ""), "");
  EXPECT_EQ(Codierer(2, kCodiererBenutzer, ""), "");
  const String s = Codierer(2, kCodiererBenutzer, rec);
  EXPECT_NE(Codierer(1, kCodiererDBPasswort, s), rec) << "another key does not unscramble";
  EXPECT_NE(Codierer(2, kCodiererDBPasswort, rec), s);
  // The offset cycle starts afresh with every text: equal bytes at positions 1 and 4 scramble alike,
  // neighbouring equal bytes do not.
  const String same = Codierer(2, kCodiererBenutzer, "aaaa");
  EXPECT_EQ(same[0], same[3]);
  EXPECT_NE(same[0], same[1]);
  EXPECT_NE(same[1], same[2]);
  EXPECT_EQ(Codierer(2, kCodiererBenutzer, "aaaa").substr(0, 2), Codierer(2, kCodiererBenutzer, "aa"));
}

}  // namespace
