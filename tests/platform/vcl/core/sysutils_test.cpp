/*
 * Pins down the text, integer, float, formatting and rounding helpers, mostly by running tables of
 * inputs against expected results. Numbers follow German conventions, with a comma before the
 * decimals and a point between thousands, and the umlauts in error messages are single bytes.
 * Conversions come in several forms that must agree on what is valid: one throws EConvertError,
 * one returns false and one returns a default.
 */
#include "platform/vcl/core/sysutils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/vcl/core/exceptions.h"

using namespace std::string_literals;

TEST(SysUtilsText, PosIsOneBasedAndEmptyNeedleIsNotFound) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("abcd", "abc"), 0);
  EXPECT_EQ(AnsiPos("ä", "Gerät"), 4);
  // The third argument is the one-based start. From 3 the "b" at position 2 is passed over and the
  // one at 4 is found; a start of 0, or of 5 in a text of four characters, gives 0.
  EXPECT_EQ(PosEx("b", "abcb", 3), 4);
  EXPECT_EQ(PosEx("b", "abcb", 0), 0);
  EXPECT_EQ(PosEx("b", "abcb", 5), 0);
  // The first argument is a set of single characters, not a substring. In C:\a/b.txt the backslash
  // is at 3 and the slash at 5, so the later one wins.
  EXPECT_EQ(LastDelimiter("\\/", "C:\\a/b.txt"), 5);
  EXPECT_EQ(LastDelimiter(".", "abc"), 0);
}

TEST(SysUtilsText, CopyDeleteAndInsertClampLikeTheVcl) {
  struct CopyCase {
    int index, count;
    const char* expected;
  };
  // An index below 1 counts as 1 and does not shorten the count: (-5, 2) still gives two
  // characters. A count past the end is cut off, and a start past the end or a count of 0 or less
  // gives an empty text.
  const CopyCase copies[] = {{1, 3, "abc"}, {0, 3, "abc"}, {-5, 2, "ab"}, {3, 100, "cdef"},
                             {6, 1, "f"},   {7, 1, ""},    {2, 0, ""},    {2, -1, ""}};
  for (const CopyCase& c : copies) EXPECT_EQ(Copy("abcdef", c.index, c.count), c.expected) << c.index << "," << c.count;

  struct DeleteCase {
    int index, count;
    const char* expected;
  };
  // Unlike Copy, an index of 0 is not moved up to 1: the text stays as it is. Just the count is
  // cut to what is left, so (5, 100) removes "ef".
  const DeleteCase deletes[] = {
      {2, 2, "adef"}, {5, 100, "abcd"}, {0, 2, "abcdef"}, {7, 1, "abcdef"}, {1, -1, "abcdef"}};
  for (const DeleteCase& c : deletes) {
    String s = "abcdef";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
  }

  struct InsertCase {
    int index;
    const char* expected;
  };
  // Insert clamps at both ends, so 99 appends to the three characters and -3 puts the text in
  // front.
  const InsertCase inserts[] = {{1, "Xabc"}, {0, "Xabc"}, {-3, "Xabc"}, {2, "aXbc"}, {4, "abcX"}, {99, "abcX"}};
  for (const InsertCase& c : inserts) {
    String s = "abc";
    Insert("X", s, c.index);
    EXPECT_EQ(s, c.expected) << c.index;
  }
}

TEST(SysUtilsText, TrimRemovesBlanksAndControlBytesButNotHighBytes) {
  // The s suffix keeps the leading zero byte; as a plain C string the literal would end there and
  // the test would trim an empty text.
  const String s = "\0\t\r\n x y \x1F"s;
  EXPECT_EQ(Trim(s), "x y");
  EXPECT_EQ(TrimLeft(s), "x y \x1F");
  EXPECT_EQ(TrimRight(s), "\0\t\r\n x y"s);
  // Bytes >= 0x80 are negative as char; umlauts and the no-break space must stay.
  EXPECT_EQ(Trim(" Ä\xA0 "), "Ä\xA0");
  EXPECT_EQ(Trim(" \x01 "), "");
}

TEST(SysUtilsText, StringReplace) {
  EXPECT_EQ(StringReplace("a.b.c", ".", ",", {}), "a,b.c");
  EXPECT_EQ(StringReplace("a.b.c", ".", ",", rfReplaceAll), "a,b,c");
  // The search goes on behind a match, so the first two letters become "b" and the third is left
  // over.
  EXPECT_EQ(StringReplace("aaa", "aa", "b", rfReplaceAll), "ba");
  // Replaced text is not searched again; otherwise a replacement that contains the pattern would
  // never come to an end.
  EXPECT_EQ(StringReplace("a-a", "a", "aa", rfReplaceAll), "aa-aa");
  EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");
  EXPECT_EQ(StringReplace("Ärger ärger", "ärger", "x", rfReplaceAll), "Ärger x");
  // Ignoring case maps umlauts; "ß" has no upper-case byte, so "GRÖSSE" stays.
  EXPECT_EQ(StringReplace("Größe GRÖSSE größe", "GRÖßE", "X", TReplaceFlags() << rfReplaceAll << rfIgnoreCase),
            "X GRÖSSE X");
  // Without rfReplaceAll the first match is replaced, here "Ab", which matches because case is
  // ignored.
  EXPECT_EQ(StringReplace("Ab ab", "AB", "x", rfIgnoreCase), "x ab");
}

TEST(SysUtilsText, SmallBuilders) {
  EXPECT_EQ(StringOfChar('-', 3), "---");
  EXPECT_EQ(StringOfChar('-', 0), "");
  EXPECT_EQ(StringOfChar('-', -2), "");
  EXPECT_EQ(QuotedStr("O'Neil"), "'O''Neil'");
  EXPECT_EQ(QuotedStr(""), "''");
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false), "0");
  EXPECT_EQ(BoolToStr(true, true), "True");
  EXPECT_EQ(BoolToStr(false, true), "False");
}

TEST(SysUtilsInteger, IntToStrAndIntToHex) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
  EXPECT_EQ(IntToStr(String("abc").size()), "3");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(0xABC, 1), "ABC");
  // The digit count is a minimum. A negative number shows the full width of its type: eight digits
  // for int, sixteen for int64_t.
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(int64_t{-1}, 2), "FFFFFFFFFFFFFFFF");
}

TEST(SysUtilsInteger, StrToIntAcceptsDecimalAndHexForms) {
  struct Case {
    const char* text;
    int value;
  };
  // Leading blanks are skipped and a sign may stand before the hex prefix. Hex digits fill the 32
  // bits as they are, so $FFFFFFFF is -1, and leading zeros do not count towards the width:
  // $000000010 has nine digits and is still 16.
  const Case cases[] = {{"0", 0},
                        {"  42", 42},
                        {"-17", -17},
                        {"+5", 5},
                        {"007", 7},
                        {"$1F", 31},
                        {"0x1f", 31},
                        {"0X10", 16},
                        {"x10", 16},
                        {"-$10", -16},
                        {"$FFFFFFFF", -1},
                        {"$000000010", 16},
                        {"2147483647", INT_MAX},
                        {"-2147483648", INT_MIN}};
  for (const Case& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    int v = 0;
    EXPECT_TRUE(TryStrToInt(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(SysUtilsInteger, StrToIntRejectsWhatTheVclRejects) {
  // A trailing blank is refused although leading ones pass, and nothing may stand between sign and
  // digits. 2147483648 is one above INT_MAX, and $100000000 needs 33 bits.
  const char* invalid[] = {"",  " ",  "12 ", "1,5", "1.5", "abc",        "12a",         "1 2",
                           "$", "0x", "- 5", "+-1", "$G",  "2147483648", "-2147483649", "$100000000"};
  for (const char* text : invalid) {
    EXPECT_THROW(StrToInt(text), EConvertError) << text;
    // The 99 shows that a failed attempt leaves the caller's variable untouched.
    int v = 99;
    EXPECT_FALSE(TryStrToInt(text, v)) << text;
    EXPECT_EQ(v, 99) << text;
    EXPECT_EQ(StrToIntDef(text, -7), -7) << text;
  }
  try {
    StrToInt("12a");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'12a' ist kein g\xFCltiger Integerwert");
  }
}

TEST(SysUtilsInteger, StrToInt64UsesTheFullWidth) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  // The same text gives -1 with StrToInt; in 64 bits the top bit is not reached and the value
  // stays positive.
  EXPECT_EQ(StrToInt64("$FFFFFFFF"), 4294967295LL);
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  // Seventeen hex digits need 65 bits, so the default comes back.
  EXPECT_EQ(StrToInt64Def("$1FFFFFFFFFFFFFFFF", 3), 3);
}

TEST(SysUtilsFloat, StrToFloatReadsTheGermanDecimalComma) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks are allowed on both sides here, unlike with StrToInt. Digits may be missing before or
  // after the comma, but a comma alone is invalid.
  const Case cases[] = {{"1,5", 1.5}, {" -0,25 ", -0.25}, {"3", 3},        {",5", 0.5},
                        {"1,", 1},    {"+7", 7},          {"1,5E3", 1500}, {"2e-2", 0.02}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(c.text, v)) << c.text;
  }
  // The point is refused both as decimal sign and as thousands separator, so text made by
  // FormatFloat with "#,##0.00" cannot be read back once it has a group.
  const char* invalid[] = {"1.5", "", " ", ",", "1,5,0", "1.000,5", "1E", "abc", "1 5", "INF", "NAN", "--1"};
  for (const char* text : invalid) {
    EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    EXPECT_EQ(StrToFloatDef(text, -1.0), -1.0) << text;
  }
  try {
    StrToFloat("1.5");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'1.5' ist kein g\xFCltiger Gleitkommawert");
  }
}

TEST(SysUtilsFloat, FloatToStrUsesFifteenDigitsGeneralFormat) {
  struct Case {
    double value;
    const char* text;
  };
  // Rounding to fifteen digits hides binary noise: 0.1 + 0.2 is slightly above 0.3 and prints as
  // 0,3. A value with sixteen digits before the comma, such as 1e15, switches to the exponent
  // form, and so does 0.00001, while 0.0001 is still written out.
  const Case cases[] = {{0, "0"},
                        {1.5, "1,5"},
                        {-1234.5, "-1234,5"},
                        {100, "100"},
                        {0.1 + 0.2, "0,3"},
                        {1.0 / 3, "0,333333333333333"},
                        {2.0 / 3, "0,666666666666667"},
                        {123456789012345.0, "123456789012345"},
                        {1e15, "1E15"},
                        {1e20, "1E20"},
                        {-1.5e-7, "-1,5E-7"},
                        {0.0001, "0,0001"},
                        {0.00001, "1E-5"}};
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

TEST(SysUtilsFloat, FormatFloat) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  // Sections split by semicolons serve positive, negative and zero values. The value is rounded
  // before the zero section is chosen, so -0.01 with one decimal gives "Null"; an empty negative
  // section falls back to the first one with a minus sign. Literals between digit places stay put
  // while digits fill from the right: 1234 in 00-00 is 12-34. The double nearest to 2.675 lies
  // just below it, yet 2,68 is expected, so rounding cannot rest on the exact binary value.
  const Case cases[] = {
      {"0", 1.5, "2"},  // halves round away from zero here, unlike Round
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0", 12345, "12345"},
      {"000", 7, "007"},
      {"00-00", 1234, "12-34"},
      {"0.00", 3.14159, "3,14"},
      {"0.00", 2.675, "2,68"},
      {"0.00", 0, "0,00"},
      {"0.00", -0.004, "0,00"},
      {".00", 12.5, "12,50"},
      {"#,##0.00", 1234567.891, "1.234.567,89"},
      {"#,##0.00", -1234.5, "-1.234,50"},
      {"#,##0.00", 0.5, "0,50"},
      {"#,##0", 999.5, "1.000"},
      {"0.0#", 1.5, "1,5"},
      {"0.0#", 1.25, "1,25"},
      {"0.0#", 1, "1,0"},
      {"0.##", 1.999, "2"},
      {"#", 0, ""},
      {"#", 12.7, "13"},
      {"#.##", 0.5, ",5"},
      {"0.00 '€'", 5, "5,00 €"},
      {"\"Summe: \"0", 3, "Summe: 3"},
      {"0 'm.#0'", 2, "2 m.#0"},
      {"0.00;(0.00)", -1.5, "(1,50)"},
      {"0.00;(0.00)", 1.5, "1,50"},
      {"0;-0;'Null'", 0, "Null"},
      {"0;;'Null'", -3, "-3"},
      {"0.0;(0.0);'Null'", -0.01, "Null"},
      {"", 1.5, "1,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(SysUtilsFormat, IntegersWithWidthAndMinimumDigits) {
  EXPECT_EQ(Format("%d", 5), "5");
  // The number after the point is a minimum of digits filled with zeros, while the width fills
  // with blanks: %2.3d turns 5 into 005.
  EXPECT_EQ(Format("%2.2d", 5), "05");
  EXPECT_EQ(Format("%2.3d", 5), "005");
  EXPECT_EQ(Format("%3.3d", 7), "007");
  EXPECT_EQ(Format("%4.4d", 12), "0012");
  EXPECT_EQ(Format("%5.5d", 42), "00042");
  EXPECT_EQ(Format("%2.2d", 123), "123");
  // The sign is not counted among the three digits, so the result has four characters.
  EXPECT_EQ(Format("%3.3d", -5), "-005");
  EXPECT_EQ(Format("%5d|%-5d|", 42, 42), "   42|42   |");
  EXPECT_EQ(Format("%05d", 42), "   42");  // no zero flag: "05" is the width
  EXPECT_EQ(Format("%d", INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(Format("%x|%4.4x", 255, 255), "FF|00FF");
  EXPECT_EQ(Format("%x", -1), "FFFFFFFF");
  EXPECT_EQ(Format("%x", int64_t{-1}), "FFFFFFFFFFFFFFFF");
  // A star takes its number from the argument list ahead of the value: 4 is the width for the
  // first 7, 3 the digits for the second.
  EXPECT_EQ(Format("%*d|%.*d", 4, 7, 3, 7), "   7|007");
}

TEST(SysUtilsFormat, TextFloatsAndArgumentOrder) {
  EXPECT_EQ(Format("%s: %d Geräte", "Raum", 3), "Raum: 3 Geräte");
  // For text the precision is a maximum: %.2s cuts "abcdef" to "ab". A single character is
  // accepted as text.
  EXPECT_EQ(Format("%5s|%-5s|%.2s", String("ab"), 'c', "abcdef"), "   ab|c    |ab");
  EXPECT_EQ(Format("%f", 1.5), "1,50");
  EXPECT_EQ(Format("%.3f", 2.0 / 3), "0,667");
  EXPECT_EQ(Format("%.0f", 2.5), "3");
  EXPECT_EQ(Format("%f", -0.001), "0,00");
  EXPECT_EQ(Format("%n", 1234567.5), "1.234.567,50");
  EXPECT_EQ(Format("%.1n", -1234.56), "-1.234,6");
  EXPECT_EQ(Format("100%%"), "100%");
  // A specifier without an index goes on behind the last argument used: after %0:s comes argument
  // 1, which is "b" again.
  EXPECT_EQ(Format("%1:s %0:s %s", "a", "b"), "b a b");
}

TEST(SysUtilsFormat, WrongOrMissingArgumentsRaise) {
  EXPECT_THROW(Format("%d", "x"), EConvertError);
  // Argument types are not converted: a float does not fit %d, and an integer fits neither %f nor
  // %s.
  EXPECT_THROW(Format("%d", 1.5), EConvertError);
  EXPECT_THROW(Format("%f", 5), EConvertError);
  EXPECT_THROW(Format("%s", 5), EConvertError);
  EXPECT_THROW(Format("%q", 1), EConvertError);
  EXPECT_THROW(Format("abc %"), EConvertError);
  try {
    Format("%d", "x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "Format '%d' ung\xFCltig oder nicht kompatibel mit Argument");
  }
  try {
    Format("%d %d", 1);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "Kein Argument f\xFCr Format '%d %d'");
  }
}

TEST(SysUtilsMath, TruncFracAndBankersRound) {
  struct Case {
    double x;
    int64_t round;
  };
  // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; FormatFloat and Format
  // round 2.5 up to 3.
  const Case cases[] = {{2.5, 2},
                        {3.5, 4},
                        {-2.5, -2},
                        {-3.5, -4},
                        {0.5, 0},
                        {1.5, 2},
                        {2.4, 2},
                        {2.6, 3},
                        {-2.6, -3},
                        {-0.4, 0},
                        {1e12 + 0.5, 1000000000000}};
  for (const Case& c : cases) EXPECT_EQ(Round(c.x), c.round) << c.x;
  EXPECT_EQ(Trunc(2.7), 2);
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(5e9), 5000000000);
  EXPECT_DOUBLE_EQ(Frac(2.25), 0.25);
  // Trunc cuts towards zero and Frac keeps the sign, so -2.75 splits into -2 and -0.75.
  EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
}
