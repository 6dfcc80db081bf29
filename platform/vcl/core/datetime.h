#pragma once
// Date and time functions of SysUtils and DateUtils with VCL names and semantics.
// TDateTime counts days since 30.12.1899; the fraction is the time of day. Text follows the German
// regional rules fixed in code: short date "dd.mm.yyyy", long time "hh:nn:ss", German day and
// month names, whatever the machine's locale.
#include <functional>
#include <string_view>

#include "platform/vcl/core/types.h"

using Word = unsigned short;

// German names. Index 0 is Sunday / January (C++ arrays: ShortDayNames[DayOfWeek(d) - 1]).
extern const String ShortDayNames[7];     // "So", "Mo", ... "Sa"
extern const String LongDayNames[7];      // "Sonntag", ... "Samstag"
extern const String ShortMonthNames[12];  // "Jan", "Feb", "Mär", ...
extern const String LongMonthNames[12];   // "Januar", "Februar", "März", ...

// ---- Encoding and decoding ----------------------------------------------------------------------

bool IsLeapYear(Word year);
Word DaysInAMonth(Word year, Word month);
Word DaysInMonth(TDateTime dt);

// Years 1..9999. Invalid parts: false, or EConvertError "Ungültiges Argument für Datumskodierung".
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date);
TDateTime EncodeDate(Word year, Word month, Word day);
// Invalid parts: false, or EConvertError "Ungültiges Argument für Zeitkodierung".
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time);
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
// Values are rounded to the nearest millisecond first, as the VCL does.
void DecodeDate(TDateTime dt, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime dt, Word& hour, Word& min, Word& sec, Word& msec);

// ---- The clock ----------------------------------------------------------------------------------

// Now/Date/Time read the local system clock unless a test has set its own clock.
using TNowProvider = std::function<TDateTime()>;
void SetNowProvider(TNowProvider provider);  // an empty function restores the system clock
void ResetNowProvider();
TDateTime Now();
TDateTime Date();  // today, 00:00
TDateTime Time();  // time of day only

// ---- Calendar -----------------------------------------------------------------------------------

int DayOfWeek(TDateTime dt);     // 1 = Sunday ... 7 = Saturday
int DayOfTheWeek(TDateTime dt);  // ISO 8601: 1 = Monday ... 7 = Sunday
// ISO 8601 week (Monday to Sunday; week 1 holds the year's first Thursday). The second form
// also gives the year the week belongs to (01.01.2021 is week 53 of 2020).
int WeekOfTheYear(TDateTime dt);
int WeekOfTheYear(TDateTime dt, Word& year);
TDateTime StartOfTheWeek(TDateTime dt);  // Monday 00:00:00.000
TDateTime EndOfTheWeek(TDateTime dt);    // Sunday 23:59:59.999
TDateTime StartOfTheMonth(TDateTime dt);
TDateTime EndOfTheMonth(TDateTime dt);
TDateTime StartOfTheYear(TDateTime dt);
TDateTime EndOfTheYear(TDateTime dt);
// Whole days between two moments: truncated, never negative.
int DaysBetween(TDateTime a, TDateTime b);
TDateTime IncDay(TDateTime dt, int days = 1);
// Same day in another month, cut to the month's last day (31.01. + 1 month = 28./29.02.); time kept.
TDateTime IncMonth(TDateTime dt, int months = 1);

// ---- Text ---------------------------------------------------------------------------------------

// VCL specifiers: d dd ddd dddd ddddd dddddd, m mm mmm mmmm ("m"/"mm" right after "h"/"hh" = minutes),
// yy yyyy, h hh, n nn, s ss, z zzz, c (date, and the time unless it is 00:00:00), t tt,
// "/" = ".", ":" = ":", '...' and "..." literal. An empty format means "c".
String FormatDateTime(std::string_view format, TDateTime dt);
String DateToStr(TDateTime dt);      // "06.03.2006"
String TimeToStr(TDateTime dt);      // "07:08:09"
String DateTimeToStr(TDateTime dt);  // "06.03.2006 07:08:09", the time left out at 00:00:00

// Dates as "d.m.yyyy" or "dd.mm.yy" (a two-digit year lies within 50 years before the current
// one and 49 after), "d.m" = the current year; blanks around numbers allowed. Times as "h[:n[:s[,z]]]".
// Invalid text: EConvertError "'<s>' ist kein gültiges Datum" / "ist keine gültige Zeit" /
// "ist kein gültiger Wert für Datum und Uhrzeit".
TDateTime StrToDate(std::string_view s);
TDateTime StrToTime(std::string_view s);
TDateTime StrToDateTime(std::string_view s);
bool TryStrToDate(std::string_view s, TDateTime& value);
bool TryStrToTime(std::string_view s, TDateTime& value);
bool TryStrToDateTime(std::string_view s, TDateTime& value);
TDateTime StrToDateDef(std::string_view s, TDateTime def);
