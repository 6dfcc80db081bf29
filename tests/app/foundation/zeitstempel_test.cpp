// ZeitStempel: every format on a fixed clock, the two trailing blanks, and the day count of mode 50.
#include "foundation_fixture.h"

#include "app/foundation/zeitstempel.h"

namespace {

class TimeStampTest : public FoundationTest {};

struct StampCase {
  int mode;
  const char* bare;  // the stamp with "!!"
};

TEST_F(TimeStampTest, FormatsOfTheFixedMoment) {
  // The fixture's clock: Wednesday 16.12.2026, 09:05:07.042.
  // clang-format off
  const StampCase cases[] = {
      {0, "16.12.2026, 09:05:07"},
      {1, "16.12.2026, 09:05:07"},
      {2, "16.12.2026"},
      {3, "09:05:07"},
      {4, "16.12.2026, 09:05"},
      {5, "2026-12-16"},
      {6, "16.12.2026 09:05:07"},
      {7, "2026-12-16 09-05-07"},
      {8, "2026-12"},
      {9, "2026-12-16 09-05-07-042"},
      {10, "261216070509"},     // seconds, minutes, hours
      {11, "261216070509042"},
      {12, "16.12.2026, 09:05:07  (Mi)"},
      {13, ""},
      {49, ""},
      {51, ""},
      {-1, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(ZeitStempel(c.mode, "!!"), c.bare);
    EXPECT_EQ(ZeitStempel(c.mode, ""), String(c.bare) + "  ");
    // Any option but the exact "!!" gives the two blanks.
    EXPECT_EQ(ZeitStempel(c.mode, "!"), String(c.bare) + "  ");
    EXPECT_EQ(ZeitStempel(c.mode, "!!!"), String(c.bare) + "  ");
  }
}

TEST_F(TimeStampTest, WeekdayOfModeTwelveIsTheGermanNameCutToTwoLetters) {
  const char* days[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  for (int i = 0; i < 7; ++i) {
    now = EncodeDate(2026, 12, 14 + i) + EncodeTime(23, 59, 59, 0);  // Monday 14.12.2026 onwards
    const String s = ZeitStempel(12, "");
    EXPECT_EQ(s.substr(s.size() - 6), String("(") + days[i] + ")  ") << s;
  }
}

TEST_F(TimeStampTest, AllPartsComeFromOneReadingOfTheClock) {
  // A clock that moves on with every reading, across midnight from Sunday to Monday.
  now = EncodeDate(2026, 12, 20) + EncodeTime(23, 59, 59, 999);
  SetNowProvider([this] {
    const TDateTime r = now;
    now = now + 1.0 / 86400000.0;
    return r;
  });
  EXPECT_EQ(ZeitStempel(12, "!!"), "20.12.2026, 23:59:59  (So)");
}

TEST_F(TimeStampTest, ModeFiftyCountsWholeDaysWithoutSign) {
  struct DayCase {
    const char* date;
    const char* days;
  };
  // clang-format off
  const DayCase cases[] = {
      {"", "?"},
      {"kein Datum", "0"},
      {"!!", "0"},
      {"16.12.2026", "0"},
      {"15.12.2026", "1"},
      {"19.12.2026", "2"},                    // three days ahead, counted from its midnight
      {"13.12.2026, 23:59:59", "3"},          // only the date of a full time stamp is read
      {"13.12.2026, 23:59:59  (So)  ", "3"},
      {"16.12.2025", "365"},
      {"01.01.2027", "15"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ZeitStempel(50, c.date), c.days) << c.date;
}

TEST_F(TimeStampTest, ModeFiftyAroundMidnight) {
  now = EncodeDate(2026, 12, 16) + EncodeTime(0, 0, 0, 1);
  EXPECT_EQ(ZeitStempel(50, "15.12.2026"), "1");
  EXPECT_EQ(ZeitStempel(50, "16.12.2026"), "0");
  now = EncodeDate(2026, 12, 16) + EncodeTime(23, 59, 59, 999);
  EXPECT_EQ(ZeitStempel(50, "15.12.2026"), "1");
  EXPECT_EQ(ZeitStempel(50, "19.12.2026"), "2");
}

}  // namespace
