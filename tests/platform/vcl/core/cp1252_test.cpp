#include "platform/vcl/core/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  String all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsTheBytesThatDifferFromLatin1) {
  struct Case { unsigned char byte; const char8_t* utf8; };
  const Case cases[] = {
      {0x80, u8"\u20AC"}, {0x91, u8"\u2018"}, {0x92, u8"\u2019"}, {0x8F, u8"\u008F"},
      {0x90, u8"\u0090"}, {0xA6, u8"\u00A6"}, {0xB0, u8"\u00B0"}, {0xE4, u8"\u00E4"}, {0xDF, u8"\u00DF"}};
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
  EXPECT_LT(AnsiCompareText("Apfel", "Äpfel"), 0);   // accent only breaks the tie
  EXPECT_LT(AnsiCompareText("Äpfel", "Birne"), 0);   // umlaut beside its base letter
  EXPECT_LT(AnsiCompareText("Ärger", "Arm"), 0);     // the base letters decide first
  EXPECT_LT(AnsiCompareText("-x", "1"), 0);          // punctuation, digits, letters
  EXPECT_LT(AnsiCompareText("9", "a"), 0);
  EXPECT_LT(AnsiCompareText("ab", "abc"), 0);
  EXPECT_LT(AnsiCompareText("Masse", "Maße"), 0);
  EXPECT_LT(AnsiCompareStr("a", "A"), 0);
  EXPECT_NE(AnsiCompareStr("Straße", "STRASSE"), 0);

  std::vector<String> v = {"Zaun", "über", "Ofen", "Öl", "apfel", "Ähre", "Ufer", "10", "2"};
  std::sort(v.begin(), v.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
  EXPECT_EQ(v, (std::vector<String>{"10", "2", "Ähre", "apfel", "Ofen", "Öl", "über", "Ufer", "Zaun"}));
}
