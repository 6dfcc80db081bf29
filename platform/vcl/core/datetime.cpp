/*
 * Converts between TDateTime values (days since 30.12.1899 with the time as fraction), calendar
 * fields and German text. Reading fields goes through ToStamp, which rounds to whole milliseconds
 * once, so date and time of a value are taken from the same moment; building goes through the
 * TryEncode functions, which check the ranges. Formatting runs a DateTimeWriter over a pattern,
 * parsing runs a Scanner over the input, and the StrTo functions turn a failed Try into an
 * EConvertError. The one piece of changing shared state is the replaceable clock behind Now,
 * guarded by a mutex; it also decides the year of dates typed without a century.
 */
#include "platform/vcl/core/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>

#include "platform/vcl/core/exceptions.h"

// Starts with Sunday because the index is DayOfWeek - 1.
const String ShortDayNames[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const String LongDayNames[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
const String ShortMonthNames[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const String LongMonthNames[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                   "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

namespace {

constexpr int64_t kMSecsPerDay = 86400000;
// Equals the day number of 30.12.1899 in Stamp counting, so TDateTime 0 becomes day 693594 and
// TryEncodeDate subtracts the same number.
constexpr int64_t kDateDelta = 693594;  // days from 01.01.0001 to 30.12.1899
constexpr int kTwoDigitYearWindow = 50;
// DateTimeWriter::Append calls itself with these four patterns for "ddddd", "dddddd", "t", "tt"
// and "c". None of them may contain one of those tokens, or the recursion could run without end.
constexpr std::string_view kShortDateFormat = "dd.mm.yyyy";
constexpr std::string_view kLongDateFormat = "dddd, d. mmmm yyyy";
constexpr std::string_view kShortTimeFormat = "hh:nn";
constexpr std::string_view kLongTimeFormat = "hh:nn:ss";

// A moment as day number (1 = 01.01.0001) and milliseconds of the day. Before 30.12.1899 the
// day counts back while the time of day still counts forward (-1.25 = 29.12.1899 06:00).
struct Stamp {
  int64_t day;
  int64_t msec;
};

// Rounding before splitting removes the floating-point error of the fraction and lets it carry:
// from 30.12.1899 on, 23:59:59.9996 becomes 00:00 of the next day in both parts. The negative
// branch divides the positive amount: -1.25 gives 108000000 ms, so one day back and 21600000 ms,
// which is 06:00.
Stamp ToStamp(TDateTime dt) {
  const int64_t ms = std::llround(dt * static_cast<double>(kMSecsPerDay));
  if (ms >= 0) return {ms / kMSecsPerDay + kDateDelta, ms % kMSecsPerDay};
  return {kDateDelta - (-ms) / kMSecsPerDay, (-ms) % kMSecsPerDay};
}

// A count that grows evenly across 30.12.1899, unlike TDateTime itself, so two results can be
// subtracted.
int64_t ToMilliseconds(TDateTime dt) {
  const Stamp s = ToStamp(dt);
  return s.day * kMSecsPerDay + s.msec;
}

// Date part plus a time of day (0 <= time < 1), keeping the sign convention above.
TDateTime Compose(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

// Truncates towards zero, which is the right day on both sides of 30.12.1899: -1.25 gives -1.
// std::floor would give -2, a day too early.
TDateTime DateOf(TDateTime dt) { return std::trunc(dt); }

TDateTime EndOfDay(TDateTime date) { return Compose(DateOf(date), EncodeTime(23, 59, 59, 999)); }

[[noreturn]] void ThrowConvert(const char* what, std::string_view s) {
  throw EConvertError("'" + String(s) + "' " + what);
}

std::mutex gClockMutex;
TNowProvider gNowProvider;

// The milliseconds are taken from the same clock reading as the seconds, so the two belong
// together; time zone rules shift only the fields from localtime_r.
TDateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm lt{};
  localtime_r(&t, &lt);
  // EncodeTime raises on second 60, so a leap second is shown as a second 59.
  const int sec = lt.tm_sec > 59 ? 59 : lt.tm_sec;  // leap second
  return EncodeDate(static_cast<Word>(lt.tm_year + 1900), static_cast<Word>(lt.tm_mon + 1),
                    static_cast<Word>(lt.tm_mday)) +
         EncodeTime(static_cast<Word>(lt.tm_hour), static_cast<Word>(lt.tm_min), static_cast<Word>(sec),
                    static_cast<Word>(ms));
}

// Asks Now and not the system, so a provider that is set also moves the window for two-digit
// years.
Word CurrentYear() {
  Word y, m, d;
  DecodeDate(Now(), y, m, d);
  return y;
}

}  // namespace

// ---- Encoding and decoding ----------------------------------------------------------------------

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The 0 for an invalid month is relied on by TryEncodeDate: no day from 1 up fits, so the month
// needs no check of its own there.
Word DaysInAMonth(Word year, Word month) {
  static constexpr Word kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

Word DaysInMonth(TDateTime dt) {
  Word y, m, d;
  DecodeDate(dt, y, m, d);
  return DaysInAMonth(y, m);
}

// Leaves date untouched on failure. The days of the full years before this one, with their leap
// days, are added to the day of the year: 01.01.2000 gives 1999 * 365 + 499 - 19 + 4 + 1 = 730120,
// less 693594 = 36526.
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date) {
  if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month)) return false;
  int64_t dayOfYear = day;
  for (Word m = 1; m < month; ++m) dayOfYear += DaysInAMonth(year, m);
  const int64_t y = year - 1;
  date = static_cast<TDateTime>(y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - kDateDelta);
  return true;
}

TDateTime EncodeDate(Word year, Word month, Word day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Ungültiges Argument für Datumskodierung");
  return d;
}

bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time) {
  if (hour > 23 || min > 59 || sec > 59 || msec > 999) return false;
  // At most 86399999 ms, so the result stays below 1 as Compose requires.
  time = static_cast<TDateTime>(((hour * 60 + min) * 60 + sec) * 1000 + msec) / static_cast<TDateTime>(kMSecsPerDay);
  return true;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
  TDateTime t;
  if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError("Ungültiges Argument für Zeitkodierung");
  return t;
}

// Days before 01.01.0001 come back as 0/0/0, which EncodeDate rejects; StartOfTheMonth and its
// like therefore raise EConvertError for them.
void DecodeDate(TDateTime dt, Word& year, Word& month, Word& day) {
  int64_t t = ToStamp(dt).day;
  if (t <= 0) {
    year = month = day = 0;
    return;
  }
  // Whole 400-, 100-, 4- and 1-year cycles; the last year of a cycle may be a leap year.
  --t;
  // From here t counts from 0. Example 31.12.2000: t = 730484 gives four 400-year cycles (y =
  // 1601) and a rest of 146096. That divided by 36524 is 4, corrected to 3 with rest 36524 (y =
  // 1901); 24 four-year cycles follow (y = 1997) with rest 1460, and 1460 / 365 = 4 is corrected
  // to 3 with rest 365, so y = 2000.
  int64_t y = 1 + 400 * (t / 146097);
  t %= 146097;
  int64_t n = t / 36524;
  t %= 36524;
  if (n == 4) {  // 31.12. of a 400th year
    n = 3;
    t += 36524;
  }
  y += 100 * n;
  y += 4 * (t / 1461);
  t %= 1461;
  n = t / 365;
  t %= 365;
  if (n == 4) {  // 31.12. of a leap year
    n = 3;
    t += 365;
  }
  y += n;
  year = static_cast<Word>(y);
  month = 1;
  while (t >= DaysInAMonth(year, month)) t -= DaysInAMonth(year, month++);
  day = static_cast<Word>(t + 1);
}

void DecodeTime(TDateTime dt, Word& hour, Word& min, Word& sec, Word& msec) {
  const int64_t ms = ToStamp(dt).msec;
  hour = static_cast<Word>(ms / 3600000);
  min = static_cast<Word>(ms / 60000 % 60);
  sec = static_cast<Word>(ms / 1000 % 60);
  msec = static_cast<Word>(ms % 1000);
}

// ---- The clock ----------------------------------------------------------------------------------

void SetNowProvider(TNowProvider provider) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  gNowProvider = std::move(provider);
}

void ResetNowProvider() { SetNowProvider(nullptr); }

TDateTime Now() {
  // The provider is copied under the lock but called after its release: gClockMutex is not
  // recursive, so a provider that itself calls Now or SetNowProvider would otherwise deadlock.
  TNowProvider provider;
  {
    std::lock_guard<std::mutex> lock(gClockMutex);
    provider = gNowProvider;
  }
  return provider ? provider() : SystemNow();
}

TDateTime Date() { return DateOf(Now()); }

TDateTime Time() {
  const TDateTime now = Now();
  // Before 30.12.1899 the fraction is negative, while the time of day counts forward; fabs makes
  // -0.25 into 06:00.
  return std::fabs(now - DateOf(now));
}

// ---- Calendar -----------------------------------------------------------------------------------

int DayOfWeek(TDateTime dt) { return static_cast<int>(ToStamp(dt).day % 7) + 1; }

// Turns 1 = Sunday ... 7 = Saturday into 1 = Monday ... 7 = Sunday: Sunday gives (1 + 5) % 7 + 1 =
// 7.
int DayOfTheWeek(TDateTime dt) { return (DayOfWeek(dt) + 5) % 7 + 1; }

// ISO 8601 weeks: the Thursday of the week decides both number and year, so year can differ from
// the calendar year of dt. Friday 01.01.2021 has its Thursday on 31.12.2020, 365 days after
// 01.01.2020, and 365 / 7 + 1 gives week 53 of 2020.
int WeekOfTheYear(TDateTime dt, Word& year) {
  const TDateTime thursday = DateOf(dt) - DayOfTheWeek(dt) + 4;
  Word m, d;
  DecodeDate(thursday, year, m, d);
  return static_cast<int>((thursday - EncodeDate(year, 1, 1)) / 7) + 1;
}

int WeekOfTheYear(TDateTime dt) {
  Word year;
  return WeekOfTheYear(dt, year);
}

TDateTime StartOfTheWeek(TDateTime dt) { return DateOf(dt) - (DayOfTheWeek(dt) - 1); }

TDateTime EndOfTheWeek(TDateTime dt) { return EndOfDay(StartOfTheWeek(dt) + 6); }

TDateTime StartOfTheMonth(TDateTime dt) {
  Word y, m, d;
  DecodeDate(dt, y, m, d);
  return EncodeDate(y, m, 1);
}

TDateTime EndOfTheMonth(TDateTime dt) {
  Word y, m, d;
  DecodeDate(dt, y, m, d);
  return EndOfDay(EncodeDate(y, m, DaysInAMonth(y, m)));
}

TDateTime StartOfTheYear(TDateTime dt) {
  Word y, m, d;
  DecodeDate(dt, y, m, d);
  return EncodeDate(y, 1, 1);
}

TDateTime EndOfTheYear(TDateTime dt) {
  Word y, m, d;
  DecodeDate(dt, y, m, d);
  return EndOfDay(EncodeDate(y, 12, 31));
}

// Counts full 24-hour spans in either direction, not changes of date: 10:00 to 09:59 on the next
// day is 0.
int DaysBetween(TDateTime a, TDateTime b) {
  // Counted in whole milliseconds so that 10:00 two days apart is 2 days, not 1.999...
  const int64_t diff = ToMilliseconds(a) - ToMilliseconds(b);
  return static_cast<int>((diff < 0 ? -diff : diff) / kMSecsPerDay);
}

TDateTime IncDay(TDateTime dt, int days) { return dt + days; }

TDateTime IncMonth(TDateTime dt, int months) {
  Word y, m, d;
  DecodeDate(dt, y, m, d);
  // Months counted from 0, so that division and remainder carry over the year: January 2023 less
  // one month is 24275, which is 2022 and remainder 11, December.
  const int total = y * 12 + (m - 1) + months;
  const auto year = static_cast<Word>(total / 12);
  const auto month = static_cast<Word>(total % 12 + 1);
  // A day the target month lacks moves to its last day: 31.01.2023 plus one month is 28.02.2023.
  // Going back a month then gives 28.01., so repeated steps are not the same as one step from the
  // start date.
  const Word day = std::min(d, DaysInAMonth(year, month));
  const TDateTime timeOfDay = static_cast<TDateTime>(ToStamp(dt).msec) / static_cast<TDateTime>(kMSecsPerDay);
  return Compose(EncodeDate(year, month, day), timeOfDay);
}

// ---- Text ---------------------------------------------------------------------------------------

namespace {

class DateTimeWriter {
 public:
  explicit DateTimeWriter(TDateTime dt) : dt_(dt) {
    DecodeDate(dt, year_, month_, day_);
    DecodeTime(dt, hour_, min_, sec_, msec_);
  }

  // Appends to out_ without clearing it, so a writer serves one call; FormatDateTime makes a new
  // one each time.
  String Write(std::string_view format) {
    Append(format.empty() ? std::string_view("c") : format);
    return out_;
  }

 private:
  // Pads with zeros up to digits but does not cut longer values: digits 1 writes 12 as "12".
  void Number(int value, int digits) {
    String s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    out_ += s;
  }

  // One run of a specifier letter: "dddd" counts 4 (the letter case must match within a run).
  static int Count(std::string_view f, size_t& i) {
    const size_t start = i;
    while (i < f.size() && f[i] == f[start]) ++i;
    return static_cast<int>(i - start);
  }

  void Append(std::string_view f) {
    char last = 0;  // previous letter, upper case: "m" right after "h" means minutes
    size_t i = 0;
    while (i < f.size()) {
      const char c = f[i];
      char token = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
      if (token >= 'A' && token <= 'Z') {
        // Separators leave last alone, so "hh:mm" works across the colon. The rewritten token is
        // stored as 'N', so in "hh:mm dd.mm" the second "mm" is the month again.
        if (token == 'M' && last == 'H') token = 'N';
        last = token;
      }
      switch (token) {
        case 'Y': {
          const int n = Count(f, i);
          if (n <= 2)
            Number(year_ % 100, 2);
          else
            Number(year_, 4);
          break;
        }
        case 'M': {
          const int n = Count(f, i);
          if (n <= 2)
            Number(month_, n);
          else
            out_ += (n == 3 ? ShortMonthNames : LongMonthNames)[month_ - 1];
          break;
        }
        case 'D': {
          const int n = Count(f, i);
          if (n <= 2)
            Number(day_, n);
          else if (n == 3)
            out_ += ShortDayNames[DayOfWeek(dt_) - 1];
          else if (n == 4)
            out_ += LongDayNames[DayOfWeek(dt_) - 1];
          else
            Append(n == 5 ? kShortDateFormat : kLongDateFormat);
          break;
        }
        case 'H': Number(hour_, std::min(Count(f, i), 2)); break;
        case 'N': Number(min_, std::min(Count(f, i), 2)); break;
        case 'S': Number(sec_, std::min(Count(f, i), 2)); break;
        // "z" and "zz" write 5 ms as "5", "zzz" as "005".
        case 'Z': Number(msec_, Count(f, i) <= 2 ? 1 : 3); break;
        case 'T': Append(Count(f, i) == 1 ? kShortTimeFormat : kLongTimeFormat); break;
        case 'C':
          // The length does not matter, but the call has to move i past the run, or the loop would
          // stay on this letter.
          Count(f, i);
          Append(kShortDateFormat);
          if (hour_ != 0 || min_ != 0 || sec_ != 0) {  // milliseconds alone do not count
            out_ += ' ';
            Append(kLongTimeFormat);
          }
          break;
        case '/':
          out_ += '.';
          ++i;
          break;
        case '"':
        case '\'': {
          // Ends at the same kind of quote that opened it, so the other kind can stand inside;
          // without a closing quote the rest of the pattern is literal.
          const size_t end = f.find(c, i + 1);
          out_ += f.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
          i = end == std::string_view::npos ? f.size() : end + 1;
          break;
        }
        default:
          // Letters without a meaning land here too, but words should still be quoted: at 09:05
          // "hh:nn Uhr" gives "09:05 U9r", as the h is a specifier.
          out_ += c;
          ++i;
          break;
      }
    }
  }

  TDateTime dt_;
  Word year_, month_, day_, hour_, min_, sec_, msec_;
  String out_;
};

// Reads dates and times the way the VCL does: numbers of up to four digits, blanks (only " ")
// allowed before every number and separator.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  bool AtEnd() const { return pos_ >= s_.size(); }

  void Blanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }

  // Blanks stay consumed even when c does not follow, so a failed test still moves pos_ to the
  // next visible character.
  bool Char(char c) {
    Blanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // Stops once the value reaches 1000, so value is at most 9999 and fits a Word; a further digit
  // is left for the caller to stumble over. Leading zeros do not count towards that limit but do
  // count in length, which ReadDate uses to tell "24" from "0024".
  bool Number(Word& value, int& length) {
    Blanks();
    size_t i = pos_;
    int v = 0;
    while (i < s_.size() && s_[i] >= '0' && s_[i] <= '9' && v < 1000) v = v * 10 + (s_[i++] - '0');
    if (i == pos_) return false;
    length = static_cast<int>(i - pos_);
    pos_ = i;
    value = static_cast<Word>(v);
    return true;
  }

  // "d.m.y", "d.m" (current year); a year of one or two digits goes into the 100-year window
  // that starts 50 years before the current year.
  bool ReadDate(TDateTime& date) {
    Word n1, n2, y, m, d;
    int l1, l2, yearLength;
    if (!(Number(n1, l1) && Char('.') && Number(n2, l2))) return false;
    d = n1;
    m = n2;
    if (Char('.')) {
      if (!Number(y, yearLength)) return false;
      if (yearLength <= 2) {
        // With the current year 2025 the window starts at 1975: "75" becomes 1975, while "74"
        // first becomes 1974, lies below the start and moves to 2074. Years written with three or
        // more digits are taken literally.
        const int centuryBase = CurrentYear() - kTwoDigitYearWindow;
        y = static_cast<Word>(y + centuryBase / 100 * 100);
        if (y < centuryBase) y = static_cast<Word>(y + 100);
      }
    } else {
      y = CurrentYear();
    }
    // Accepts a point after the year, as in "24.12.2024.", and skips blanks so that AtEnd or a
    // following ReadTime sees what comes next.
    Char('.');
    Blanks();
    return TryEncodeDate(y, m, d, date);
  }

  // "h", "h:n", "h:n:s" or "h:n:s,z".
  bool ReadTime(TDateTime& time) {
    Word h, n = 0, s = 0, ms = 0;
    int len;
    if (!Number(h, len)) return false;
    if (Char(':')) {
      if (!Number(n, len)) return false;
      if (Char(':')) {
        if (!Number(s, len)) return false;
        // The number after the comma is a count of milliseconds, not a decimal fraction:
        // "10:00:00,5" is 5 ms.
        if (Char(',') && !Number(ms, len)) return false;
      }
    }
    Blanks();
    return TryEncodeTime(h, n, s, ms, time);
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
};

}  // namespace

String FormatDateTime(std::string_view format, TDateTime dt) { return DateTimeWriter(dt).Write(format); }

String DateToStr(TDateTime dt) { return FormatDateTime("ddddd", dt); }

String TimeToStr(TDateTime dt) { return FormatDateTime("tt", dt); }

String DateTimeToStr(TDateTime dt) { return FormatDateTime("c", dt); }

// Text left after the date makes it fail, and value is written only on success.
bool TryStrToDate(std::string_view s, TDateTime& value) {
  Scanner sc(s);
  TDateTime d;
  if (!sc.ReadDate(d) || !sc.AtEnd()) return false;
  value = d;
  return true;
}

bool TryStrToTime(std::string_view s, TDateTime& value) {
  Scanner sc(s);
  TDateTime t;
  if (!sc.ReadTime(t) || !sc.AtEnd()) return false;
  value = t;
  return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& value) {
  Scanner sc(s);
  TDateTime d, t = 0;
  // t stays 0 for a date alone, so the text DateTimeToStr writes for midnight reads back as
  // midnight.
  if (sc.ReadDate(d) && (sc.AtEnd() || (sc.ReadTime(t) && sc.AtEnd()))) {
    value = Compose(d, t);
    return true;
  }
  // Starts again from the beginning of s for a time without a date: "10:30" fails as a date for
  // lack of a point and gives 0.4375, a time on day 0.
  return TryStrToTime(s, value);
}

TDateTime StrToDate(std::string_view s) {
  TDateTime v;
  if (!TryStrToDate(s, v)) ThrowConvert("ist kein gültiges Datum", s);
  return v;
}

TDateTime StrToTime(std::string_view s) {
  TDateTime v;
  if (!TryStrToTime(s, v)) ThrowConvert("ist keine gültige Zeit", s);
  return v;
}

TDateTime StrToDateTime(std::string_view s) {
  TDateTime v;
  if (!TryStrToDateTime(s, v)) ThrowConvert("ist kein gültiger Wert für Datum und Uhrzeit", s);
  return v;
}

// Empty text counts as invalid as well and gives def.
TDateTime StrToDateDef(std::string_view s, TDateTime def) {
  TDateTime v;
  return TryStrToDate(s, v) ? v : def;
}
