#include "platform/vcl/core/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  String all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsTheBytesThatDifferFromLatin1) {
  struct Case {
    unsigned char byte;
    const char8_t* utf8;
  };
  const Case cases[] = {{0x80, u8"\u20AC"}, {0x91, u8"\u2018"}, {0x92, u8"\u2019"},
                        {0x8F, u8"\u008F"}, {0x90, u8"\u0090"}, {0xA6, u8"\u00A6"},
                        {0xB0, u8"\u00B0"}, {0xE4, u8"\u00E4"}, {0xDF, u8"\u00DF"}};
  for (const Case& c : cases) {
    const std::string utf8(reinterpret_cast<const char*>(c.utf8));
    EXPECT_EQ(Cp1252ToUtf8(String(1, static_cast<char>(c.byte))), utf8) << int(c.byte);
    EXPECT_EQ(Utf8ToCp1252(utf8), String(1, static_cast<char>(c.byte))) << int(c.byte);
  }
  // No CP1252 byte: replaced; broken UTF-8: the byte is taken as it is.
  EXPECT_EQ(Utf8ToCp1252(reinterpret_cast<const char*>(u8"a\u4E2Db")), "a?b");
  EXPECT_EQ(Utf8ToCp1252("\xE4x"), "\xE4x");
}

TEST(Cp1252, CaseMappingKnowsUmlautsAndLeavesSharpS) {
  EXPECT_EQ(AnsiUpperCase("gerät größe ÿ œ"), "GERÄT GRÖßE Ÿ Œ");
  EXPECT_EQ(AnsiLowerCase("ÄÖÜ ABC ÷"), "äöü abc ÷");
  EXPECT_EQ(UpperCase("äbc"), "äBC");
  EXPECT_EQ(LowerCase("ÄBC"), "Äbc");
}

TEST(Cp1252, GermanCollation) {
  EXPECT_EQ(AnsiCompareText("Äpfel", "äpfel"), 0);
  EXPECT_TRUE(AnsiSameText("STRAßE", "straße"));
  EXPECT_LT(AnsiCompareText("Apfel", "Äpfel"), 0);  // accent only breaks the tie
  EXPECT_LT(AnsiCompareText("Äpfel", "Birne"), 0);  // umlaut beside its base letter
  EXPECT_LT(AnsiCompareText("Ärger", "Arm"), 0);    // the base letters decide first
  EXPECT_LT(AnsiCompareText("-x", "1"), 0);         // punctuation, digits, letters
  EXPECT_LT(AnsiCompareText("9", "a"), 0);
  EXPECT_LT(AnsiCompareText("ab", "abc"), 0);
  EXPECT_LT(AnsiCompareText("Masse", "Maße"), 0);
  EXPECT_LT(AnsiCompareStr("a", "A"), 0);
  EXPECT_NE(AnsiCompareStr("Straße", "STRASSE"), 0);

  std::vector<String> v = {"Zaun", "über", "Ofen", "Öl", "apfel", "Ähre", "Ufer", "10", "2"};
  std::sort(v.begin(), v.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
  EXPECT_EQ(v, (std::vector<String>{"10", "2", "Ähre", "apfel", "Ofen", "Öl", "über", "Ufer", "Zaun"}));
}

// Texts that begin alike compare as their differing rests do, on every level: an accent, a case or
// an expansion after a long equal beginning (longer and shorter than a word of eight bytes).
TEST(Cp1252, AnEqualBeginningLeavesTheOrderToTheRest) {
  const std::pair<const char*, const char*> rests[] = {
      {"Äpfel", "apfel"}, {"apfel", "Apfel"}, {"Maße", "Masse"}, {"ß", "ss"},      {"sß", "ßs"},   {"Æ", "ae"},
      {"ab", "abc"},      {"", "x"},          {"x", "x"},        {"Öl|1", "ol|2"}, {"b\xE9", "be"}};
  for (const char* beginning : {"|", "|10.4.7.1|Raum 3.", "|10.4.7.1|Raum 3.17|12.05.2024|Patchfeld 3\xB0"})
    for (const auto& [a, b] : rests) {
      const String x = String(beginning) + a, y = String(beginning) + b;
      EXPECT_EQ(AnsiCompareText(x, y), AnsiCompareText(a, b)) << x << " / " << y;
      EXPECT_EQ(AnsiCompareText(y, x), AnsiCompareText(b, a)) << y << " / " << x;
      EXPECT_EQ(AnsiCompareStr(x, y), AnsiCompareStr(a, b)) << x << " / " << y;
    }
}

// The byte key of the first collation level must never contradict the full collation: keys that
// differ give AnsiCompareText's order, and the collation never calls texts with equal keys apart
// on the first level (only accents then decide). Short random texts from every byte, with many
// ties, expansions ("ß", "Æ") and prefixes among them.
TEST(Cp1252, PrimaryKeyAgreesWithTheCollation) {
  std::vector<String> texts = {"",      "a",   "A", "ä", "Ä", "ss", "ß", "sß", "AE",   "Æ",   "ae",
                               "Ärger", "Arm", "0", "9", "-", "_",  "z", "Z",  "\xFF", "\x01"};
  unsigned seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const char pool[] = "aAäÄbBsSßzZ09 -_æÆoOöÖ";
  for (int i = 0; i < 400; ++i) {
    String t;
    const int len = static_cast<int>(next() % 5);
    for (int k = 0; k < len; ++k)
      t += next() % 4 == 0 ? static_cast<char>(1 + next() % 255) : pool[next() % (sizeof(pool) - 1)];
    texts.push_back(t);
  }
  for (const String& a : texts)
    for (const String& b : texts) {
      const int keys = AnsiPrimaryKey(a).compare(AnsiPrimaryKey(b));
      const int full = AnsiCompareText(a, b);
      if (keys != 0) {
        ASSERT_EQ(keys < 0, full < 0) << "'" << a << "' vs '" << b << "'";
        ASSERT_NE(full, 0) << "'" << a << "' vs '" << b << "'";
      }
    }
}

// The number is the key's first eight bytes, for every byte value at the start, in the middle, as
// the eighth byte and after it, in texts shorter and longer than eight bytes.
TEST(Cp1252, PrimaryPrefixIsTheKeysBeginning) {
  auto packed = [](const String& key) {
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i) v = v << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return v;
  };
  for (int c = 0; c < 256; ++c) {
    const String b(1, static_cast<char>(c));
    for (const String& t :
         {b, "ab" + b, "abc" + b + "d", "abcdefg" + b, "abcdefgh" + b, b + "bcdefghij", "Adapter:" + b}) {
      ASSERT_EQ(AnsiPrimaryPrefix(t), packed(AnsiPrimaryKey(t))) << "byte " << c << " in '" << t << "'";
    }
  }
}

// The key's first eight bytes as a number, for texts around eight units long: expansions
// straddling the eighth unit, texts equal up to it and beyond, and differing only after it.
TEST(Cp1252, PrimaryPrefixAgreesWithTheCollation) {
  const std::vector<String> texts = {"",          "abcdefg",  "abcdefgh",  "abcdefghi", "ABCDEFGHJ", "abcdefgß",
                                     "abcdefgss", "abcdefgs", "abcdefgst", "abcdefgÆ",  "abcdefgae", "abcdefgä",
                                     "abcdefga",  "abcdefgz", "Comment: ", "IP-Adr : ", "00-11-22",  "10.1.0.1",
                                     "ßßßß",      "ssssssss", "ssssssst",  "\xFF\x01",  "-",         "0"};
  for (const String& a : texts)
    for (const String& b : texts) {
      const uint64_t ka = AnsiPrimaryPrefix(a), kb = AnsiPrimaryPrefix(b);
      if (ka != kb) {
        EXPECT_EQ(ka < kb, AnsiCompareText(a, b) < 0) << "'" << a << "' vs '" << b << "'";
        EXPECT_EQ(ka < kb, AnsiCompareStr(a, b) < 0) << "'" << a << "' vs '" << b << "'";
      } else if (AnsiPrimaryKey(a).substr(0, 8) != AnsiPrimaryKey(b).substr(0, 8)) {
        ADD_FAILURE() << "equal numbers for different key beginnings: '" << a << "' vs '" << b << "'";
      }
    }
}
