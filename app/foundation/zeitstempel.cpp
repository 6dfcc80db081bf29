/*
 * Turns the current local time into text by a mode number, or counts the days since a given date.
 * ZeitStempel reads the clock once and passes that value on, so date and time parts belong to the
 * same moment even around midnight. Mode 50 goes to DaysSince, the other modes to Format, whose
 * result then gets its trailing blanks or is trimmed. Exceptions end in a message and the text
 * "ERROR", except the headless script one, which is passed on.
 */
#include "app/foundation/zeitstempel.h"

#include <cstdio>
#include <exception>

#include "app/foundation/programwindow.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace {

struct Parts {
  Word year, month, day, hour, min, sec, msec;
};

String Format(int mode, TDateTime now) {
  Parts t{};
  DecodeDate(now, t.year, t.month, t.day);
  DecodeTime(now, t.hour, t.min, t.sec, t.msec);
  const int yy = t.year % 100;
  char buf[64];
  int n = 0;
  switch (mode) {
    case 0:
    case 1:
    case 12:
      n = std::snprintf(buf, sizeof buf, "%02u.%02u.%04u, %02u:%02u:%02u", t.day, t.month, t.year, t.hour, t.min,
                        t.sec);
      break;
    case 2: n = std::snprintf(buf, sizeof buf, "%02u.%02u.%04u", t.day, t.month, t.year); break;
    case 3: n = std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", t.hour, t.min, t.sec); break;
    case 4:
      n = std::snprintf(buf, sizeof buf, "%02u.%02u.%04u, %02u:%02u", t.day, t.month, t.year, t.hour, t.min);
      break;
    case 5: n = std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", t.year, t.month, t.day); break;
    case 6:
      n = std::snprintf(buf, sizeof buf, "%02u.%02u.%04u %02u:%02u:%02u", t.day, t.month, t.year, t.hour, t.min, t.sec);
      break;
    case 7:
      n = std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u-%02u-%02u", t.year, t.month, t.day, t.hour, t.min, t.sec);
      break;
    case 8: n = std::snprintf(buf, sizeof buf, "%04u-%02u", t.year, t.month); break;
    case 9:
      n = std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u-%02u-%02u-%03u", t.year, t.month, t.day, t.hour, t.min,
                        t.sec, t.msec);
      break;
    // The time of day backwards: seconds, minutes, hours.
    case 10:
      // 5 March 2024, 14:07:09 gives "240305090714", so these texts do not sort by time within a
      // day.
      n = std::snprintf(buf, sizeof buf, "%02d%02u%02u%02u%02u%02u", yy, t.month, t.day, t.sec, t.min, t.hour);
      break;
    case 11:
      n = std::snprintf(buf, sizeof buf, "%02d%02u%02u%02u%02u%02u%03u", yy, t.month, t.day, t.sec, t.min, t.hour,
                        t.msec);
      break;
    default: return String();
  }
  // A negative n, the error result of snprintf, becomes an empty text.
  String s(buf, n > 0 ? static_cast<size_t>(n) : 0);
  if (mode == 12) {
    // The weekday's name cut to two letters: "Mi" for Mittwoch.
    s += "  (" + LongDayNames[DayOfWeek(now) - 1].substr(0, 2) + ")";
  }
  return s;
}

String DaysSince(const String& text, TDateTime now) {
  if (text.empty()) return "?";
  TDateTime date;
  // Only the first ten characters are parsed, so a stamp such as "05.03.2024, 14:07" works too; an
  // unreadable date counts as now and gives "0".
  if (!TryStrToDate(text.substr(0, 10), date)) date = now;
  return IntToStr(DaysBetween(date, now));
}

}  // namespace

String ZeitStempel(int Modus, const String& Option) {
  try {
    const TDateTime now = Now();
    if (Modus == 50) return DaysSince(Option, now);
    String s = Format(Modus, now);
    if (Option == "!!") return Trim(s);
    return s + "  ";
  } catch (const vcl::EHeadlessScript&) {
    // Must stay ahead of the general handler, so that it reaches the caller without a message box.
    throw;
  } catch (const std::exception& e) {
    DatenMelden({e.what(), "FunktionAllgemein: ZeitStempel", MB_OK | MB_ICONERROR});
    return "ERROR";
  }
}
