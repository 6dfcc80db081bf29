/*
 * Checks the date functions on a TDateTime that counts days from 30.12.1899 and holds the time of
 * day as the fraction. Inputs are mostly built from calendar parts with At, and results are
 * compared as numbers or, through Full, as text down to the millisecond. Formatting, parsing,
 * calendar ranges and ISO weeks are covered with tables of cases. Now, Date, Time and the reading
 * of short years depend on a replaceable clock, so the tests that need a certain day fix it first
 * and the fixture puts the system clock back afterwards.
 */
#include "platform/vcl/core/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/vcl/core/exceptions.h"

namespace {

// Adding the two parts is right only for days from 30.12.1899 on. Before that the fraction counts
// away from zero, so the time would have to be subtracted.
TDateTime At(Word y, Word m, Word d, Word h = 0, Word n = 0, Word s = 0, Word ms = 0) {
  return EncodeDate(y, m, d) + EncodeTime(h, n, s, ms);
}

// Comparing this text instead of the number hides rounding noise in the last bits of the fraction,
// while a difference of one millisecond still shows.
String Full(TDateTime dt) { return FormatDateTime("dd.mm.yyyy hh:nn:ss.zzz", dt); }

// Every test starts and ends on the system clock; tests that need "today" set their own.
class DateTimeTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a fixed clock cannot leak into the next test.
  void TearDown() override { ResetNowProvider(); }
  // The lambda holds its own copy of the time, because the provider is called long after this
  // function has returned.
  static void FixClock(TDateTime now) {
    SetNowProvider([now] { return now; });
  }
};

// The fields of one digit make padding visible: "h" must give 7 and "hh" 07.
const TDateTime kMonday = At(2006, 3, 6, 7, 8, 9, 10);  // Mon 06.03.2006 07:08:09.010

}  // namespace

TEST_F(DateTimeTest, EncodeAndDecodeAgreeOnEveryDayOfFiveCenturies) {
  // These fixed numbers pin the absolute scale. The loop below takes its start from EncodeDate
  // itself and would not notice a constant offset.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(2006, 3, 6), 38782);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  TDateTime expected = EncodeDate(1600, 1, 1);
  for (Word y = 1600; y <= 2100; ++y)
    for (Word m = 1; m <= 12; ++m)
      for (Word d = 1; d <= DaysInAMonth(y, m); ++d) {
        ASSERT_EQ(EncodeDate(y, m, d), expected) << d << "." << m << "." << y;
        // Before 1899 the time of day is subtracted (-1.75 = 29.12.1899 18:00).
        Word yy, mm, dd;
        DecodeDate(expected >= 0 ? expected + 0.75 : expected - 0.75, yy, mm, dd);
        // The parts are packed into one number, 6.3.2006 becoming 20060306, so one comparison
        // covers all three.
        ASSERT_EQ(yy * 10000 + mm * 100 + dd, y * 10000 + m * 100 + d);
        // Each calendar day must be exactly one more than the day before, across month ends, leap
        // days and day zero. A wrong month length would put the count out of step at the next
        // first of the month.
        expected += 1;
      }
}

TEST_F(DateTimeTest, InvalidPartsAreRejected) {
  struct Case {
    Word y, m, d;
  };
  const Case dates[] = {{2006, 2, 29}, {1900, 2, 29}, {0, 1, 1},     {10000, 1, 1},
                        {2006, 13, 1}, {2006, 0, 1},  {2006, 4, 31}, {2006, 1, 0}};
  for (const Case& c : dates) {
    // A marker value: a failed attempt must leave the result variable untouched.
    TDateTime d = 42;
    EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, d)) << c.d << "." << c.m << "." << c.y;
    EXPECT_EQ(d, 42);
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
  }
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  // Caught by hand because the message is checked as well; FAIL covers the case that nothing is
  // thrown.
  try {
    EncodeDate(2006, 2, 29);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "Ung\xFCltiges Argument f\xFCr Datumskodierung");
  }
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2004));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_EQ(DaysInMonth(At(2024, 2, 10)), 29);
}

// The fraction for 07:08:09.010 has no exact binary form, so cutting it off could give 9 ms
// instead of 10. The value just below midnight is less than a microsecond short of it, so rounding
// has to carry into the date as well.
TEST_F(DateTimeTest, DecodeTimeRoundsToTheMillisecond) {
  Word h, n, s, ms;
  DecodeTime(kMonday, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{h, n, s, ms}), (std::vector<int>{7, 8, 9, 10}));
  // Just below midnight rounds up into the next day.
  EXPECT_EQ(Full(EncodeDate(2006, 3, 6) + 0.99999999999), "07.03.2006 00:00:00.000");
  // Before 30.12.1899 the day counts back and the time of day forward.
  EXPECT_EQ(Full(-1.25), "29.12.1899 06:00:00.000");
}

// The number of equal letters selects the form. An "m" means minutes only when the hour came just
// before it: in "hh:mm:ss dd.mm.yyyy" the first "mm" gives 08 and the second 03. "/" becomes the
// German date separator, quoted text is copied as it stands, and an empty format acts like "c".
TEST_F(DateTimeTest, FormatDateTimeSpecifiers) {
  struct Case {
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"d", "6"},
      {"dd", "06"},
      {"ddd", "Mo"},
      {"dddd", "Montag"},
      {"ddddd", "06.03.2006"},
      {"dddddd", "Montag, 6. M\xE4rz 2006"},
      {"m", "3"},
      {"mm", "03"},
      {"mmm", "M\xE4r"},
      {"mmmm", "M\xE4rz"},
      {"yy", "06"},
      {"yyyy", "2006"},
      {"h", "7"},
      {"hh", "07"},
      {"n", "8"},
      {"nn", "08"},
      {"s", "9"},
      {"ss", "09"},
      {"z", "10"},
      {"zzz", "010"},
      {"c", "06.03.2006 07:08:09"},
      {"", "06.03.2006 07:08:09"},
      {"t", "07:08"},
      {"tt", "07:08:09"},
      {"hh:mm", "07:08"},  // "m" after "h" is the minute
      {"h:m", "7:8"},
      {"hh:mm:ss dd.mm.yyyy", "07:08:09 06.03.2006"},
      {"dd/mm/yyyy", "06.03.2006"},
      {"dd.mm.yyyy, hh:nn:ss", "06.03.2006, 07:08:09"},
      {"yyyy-mm-dd", "2006-03-06"},
      {"yyyy-mm-dd hh-nn-ss", "2006-03-06 07-08-09"},
      {"yymmddssnnhh", "060306090807"},
      {"ss-nn-hh", "09-08-07"},
      {"'Heute ist' dddd", "Heute ist Montag"},
      {"\"dd mm\" dd", "dd mm 06"},
      {"ddd, dd.mm. \"KW\"", "Mo, 06.03. KW"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, kMonday), c.text) << c.format;
  // Sunday and December lie at the ends of the name lists, where an index that is off by one would
  // show.
  EXPECT_EQ(FormatDateTime("dddd mmmm", At(2006, 12, 31)), "Sonntag Dezember");
  EXPECT_EQ(FormatDateTime("ddd mmm", At(2006, 10, 7)), "Sa Okt");
}

TEST_F(DateTimeTest, StandardTexts) {
  EXPECT_EQ(DateToStr(kMonday), "06.03.2006");
  EXPECT_EQ(TimeToStr(kMonday), "07:08:09");
  EXPECT_EQ(DateTimeToStr(kMonday), "06.03.2006 07:08:09");
  // At midnight the time is left out, and half a second later too, because the text shows whole
  // seconds only.
  EXPECT_EQ(DateTimeToStr(At(2006, 3, 6)), "06.03.2006");
  EXPECT_EQ(DateTimeToStr(At(2006, 3, 6, 0, 0, 0, 500)), "06.03.2006");
}

TEST_F(DateTimeTest, WeekdaysAndIsoWeeks) {
  // The two functions number differently: DayOfWeek runs from Sunday = 1 to Saturday = 7,
  // DayOfTheWeek from Monday = 1 to Sunday = 7.
  EXPECT_EQ(DayOfWeek(kMonday), 2);
  EXPECT_EQ(DayOfTheWeek(kMonday), 1);
  EXPECT_EQ(DayOfWeek(At(2006, 3, 5)), 1);
  EXPECT_EQ(DayOfTheWeek(At(2006, 3, 5)), 7);
  EXPECT_EQ(DayOfWeek(0), 7);  // 30.12.1899 was a Saturday

  struct Case {
    Word y, m, d;
    int week;
    Word weekYear;
  };
  // An ISO week belongs to the year that holds its Thursday. 1.1.2021 was a Friday, its Thursday
  // was 31.12.2020, hence week 53 of 2020; 31.12.2024 was a Tuesday before Thursday 2.1.2025,
  // hence week 1 of 2025.
  const Case cases[] = {{2021, 1, 1, 53, 2020},   {2021, 1, 3, 53, 2020},   {2021, 1, 4, 1, 2021},
                        {2020, 12, 31, 53, 2020}, {2024, 12, 31, 1, 2025},  {2008, 12, 29, 1, 2009},
                        {2016, 1, 1, 53, 2015},   {2015, 12, 28, 53, 2015}, {2006, 3, 5, 9, 2006},
                        {2006, 3, 6, 10, 2006}};
  for (const Case& c : cases) {
    Word year = 0;
    // One minute before midnight must still give the week of the same day.
    EXPECT_EQ(WeekOfTheYear(At(c.y, c.m, c.d, 23, 59)), c.week) << c.d << "." << c.m << "." << c.y;
    EXPECT_EQ(WeekOfTheYear(At(c.y, c.m, c.d), year), c.week);
    EXPECT_EQ(year, c.weekYear) << c.d << "." << c.m << "." << c.y;
  }
}

// A range ends at the last millisecond of its last day, not at the following midnight. Weeks start
// on Monday, so Sunday 12.03. still belongs to the week of 06.03.
TEST_F(DateTimeTest, WeekMonthAndYearRanges) {
  const TDateTime sunday = At(2006, 3, 12, 15, 0);
  EXPECT_EQ(Full(StartOfTheWeek(sunday)), "06.03.2006 00:00:00.000");
  EXPECT_EQ(Full(EndOfTheWeek(sunday)), "12.03.2006 23:59:59.999");
  EXPECT_EQ(Full(StartOfTheWeek(kMonday)), "06.03.2006 00:00:00.000");
  EXPECT_EQ(Full(StartOfTheMonth(At(2024, 2, 15, 12))), "01.02.2024 00:00:00.000");
  EXPECT_EQ(Full(EndOfTheMonth(At(2024, 2, 15, 12))), "29.02.2024 23:59:59.999");
  EXPECT_EQ(Full(StartOfTheYear(kMonday)), "01.01.2006 00:00:00.000");
  EXPECT_EQ(Full(EndOfTheYear(kMonday)), "31.12.2006 23:59:59.999");
}

TEST_F(DateTimeTest, DaysBetweenCountsWholeDaysWithoutSign) {
  struct Case {
    TDateTime a, b;
    int days;
  };
  // Full spans of 24 hours count, not midnights passed: 23:59 to 00:01 gives 0, and one
  // millisecond short of 48 hours gives 1.
  const Case cases[] = {{At(2006, 3, 6, 10), At(2006, 3, 8, 10), 2},
                        {At(2006, 3, 6, 10), At(2006, 3, 8, 9, 59, 59, 999), 1},
                        {At(2006, 3, 6, 23, 59), At(2006, 3, 7, 0, 1), 0},
                        {At(2006, 1, 1), At(2007, 1, 1), 365},
                        {At(2024, 2, 28), At(2024, 3, 1), 2},
                        {At(2006, 3, 6, 0, 0, 0, 1), At(2006, 3, 6), 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(DaysBetween(c.a, c.b), c.days) << Full(c.a) << " " << Full(c.b);
    EXPECT_EQ(DaysBetween(c.b, c.a), c.days) << Full(c.b) << " " << Full(c.a);
  }
}

// IncMonth keeps the time of day and cuts the day down to the length of the target month, so
// 31.01. plus one month is 28.02. or 29.02. Going back 13 months from January 2006 crosses two
// year boundaries and ends in December 2004.
TEST_F(DateTimeTest, IncDayAndIncMonth) {
  EXPECT_EQ(Full(IncDay(kMonday, -7)), "27.02.2006 07:08:09.010");
  EXPECT_EQ(Full(IncDay(kMonday)), "07.03.2006 07:08:09.010");
  struct Case {
    TDateTime from;
    int months;
    const char* to;
  };
  // clang-format off
  const Case cases[] = {{At(2006, 1, 31), 1, "28.02.2006 00:00:00.000"},
                        {At(2004, 1, 31), 1, "29.02.2004 00:00:00.000"},
                        {At(2006, 3, 31), -1, "28.02.2006 00:00:00.000"},
                        {At(2006, 11, 15), 3, "15.02.2007 00:00:00.000"},
                        {At(2006, 1, 15), -13, "15.12.2004 00:00:00.000"},
                        {At(2006, 1, 31, 12, 30), 1, "28.02.2006 12:30:00.000"}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Full(IncMonth(c.from, c.months)), c.to) << Full(c.from) << " " << c.months;
}

TEST_F(DateTimeTest, TheClockCanBeSetByTests) {
  FixClock(kMonday);
  EXPECT_EQ(Now(), kMonday);
  EXPECT_EQ(Date(), EncodeDate(2006, 3, 6));
  // Compared as text, since splitting the fraction off the day number may change its last bits.
  EXPECT_EQ(TimeToStr(Time()), "07:08:09");
  EXPECT_LT(Time(), 1.0);
  ResetNowProvider();
  // The real time is not predictable, so a lower bound well after the fixed 2006 date shows that
  // the system clock is back.
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
  EXPECT_EQ(Date(), std::trunc(Date()));
  FixClock(kMonday);
  SetNowProvider({});  // an empty function also restores the system clock
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}

TEST_F(DateTimeTest, StrToDateReadsGermanDatesAndTheTwoDigitYearWindow) {
  FixClock(At(2026, 6, 15, 12));
  struct Case {
    const char* text;
    Word y, m, d;
  };
  // With the clock in 2026, two-digit years fall into 1976 to 2075, so "75" is 2075 and "76" is
  // 1976. Three digits are taken as the year itself, and a missing year comes from the clock.
  const Case cases[] = {{"06.03.2006", 2006, 3, 6}, {"6.3.2006", 2006, 3, 6},   {" 6 . 3 . 2006 ", 2006, 3, 6},
                        {"6.3.2006.", 2006, 3, 6},  {"06.03.06", 2006, 3, 6},   {"06.03.75", 2075, 3, 6},
                        {"06.03.76", 1976, 3, 6},   {"1.1.0", 2000, 1, 1},      {"6.3", 2026, 3, 6},
                        {"06.03.206", 206, 3, 6},   {"29.02.2024", 2024, 2, 29}};
  for (const Case& c : cases) {
    EXPECT_EQ(StrToDate(c.text), EncodeDate(c.y, c.m, c.d)) << c.text;
    TDateTime v = 0;
    EXPECT_TRUE(TryStrToDate(c.text, v)) << c.text;
  }
  // A closing dot is accepted after a year but not after the month, and nothing may follow the
  // date, not even a time.
  const char* invalid[] = {"",           "6",           "6.3.",        "31.02.2006",       "0.0.2006", "06-03-2006",
                           "2006-03-06", "06.03.2006x", "06.03.20061", "06.03.2006 07:08", "6..2006"};
  for (const char* text : invalid) {
    EXPECT_THROW(StrToDate(text), EConvertError) << text;
    EXPECT_EQ(StrToDateDef(text, 5.0), 5.0) << text;
  }
  try {
    StrToDate("x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'x' ist kein g\xFCltiges Datum");
  }
  // The window moves with the clock.
  FixClock(At(2060, 1, 1));
  // In 2060 the window covers 2010 to 2109, so "06" now means 2106.
  EXPECT_EQ(StrToDate("06.03.06"), EncodeDate(2106, 3, 6));
}

TEST_F(DateTimeTest, StrToTimeAndStrToDateTime) {
  struct Case {
    const char* text;
    Word h, n, s, ms;
  };
  // Minutes and seconds may be missing and count as zero; milliseconds follow a comma.
  const Case times[] = {{"7:08", 7, 8, 0, 0},          {"07:08:09", 7, 8, 9, 0}, {"7", 7, 0, 0, 0},
                        {"07:08:09,010", 7, 8, 9, 10}, {" 7 : 8 ", 7, 8, 0, 0},  {"23:59:59", 23, 59, 59, 0}};
  for (const Case& c : times) EXPECT_EQ(StrToTime(c.text), EncodeTime(c.h, c.n, c.s, c.ms)) << c.text;
  const char* invalidTimes[] = {"", "abc", "24:00", "7:60", "7:", "7:08:", "7.08", "07:08:09,", "7:08 Uhr"};
  for (const char* text : invalidTimes) {
    TDateTime v = 3;
    EXPECT_FALSE(TryStrToTime(text, v)) << text;
    EXPECT_EQ(v, 3);
  }
  try {
    StrToTime("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'abc' ist keine g\xFCltige Zeit");
  }

  EXPECT_EQ(Full(StrToDateTime("06.03.2006 07:08:09")), "06.03.2006 07:08:09.000");
  EXPECT_EQ(StrToDateTime("06.03.2006"), EncodeDate(2006, 3, 6));
  // A time alone gives just the fraction, which lies on day zero.
  EXPECT_EQ(StrToDateTime("07:08"), EncodeTime(7, 8, 0, 0));
  // The 10 ms of kMonday are lost on the way, because DateTimeToStr writes whole seconds.
  EXPECT_EQ(Full(StrToDateTime(DateTimeToStr(kMonday))), "06.03.2006 07:08:09.000");
  EXPECT_THROW(StrToDateTime("06.03.2006 25:00"), EConvertError);
  EXPECT_THROW(StrToDateTime("06.03.2006 07:08 x"), EConvertError);
  EXPECT_THROW(StrToDateTime("gestern"), EConvertError);
}
