#pragma once
// Text and number helpers of SysUtils with VCL names and semantics. Positions are 1-based,
// text is CP1252 bytes. Numbers follow the German regional rules fixed in code: "," is the
// decimal separator and "." the thousands separator, whatever the machine's locale.
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/vcl/core/types.h"

// ---- Searching and cutting ---------------------------------------------------------------------

// Position of the first `sub` in `s` (1-based), 0 when absent or when `sub` is empty.
int Pos(std::string_view sub, std::string_view s);
int AnsiPos(std::string_view sub, std::string_view s);
// As Pos, starting at `offset`; 0 when `offset` lies outside `s`.
int PosEx(std::string_view sub, std::string_view s, int offset = 1);
// `count` bytes from `index` on: index < 1 counts as 1, a count past the end stops at the end,
// count <= 0 or an index past the end gives "".
String Copy(std::string_view s, int index, int count);
// Removes up to `count` bytes from `index` on; nothing when index is outside `s` or count <= 0.
void Delete(String& s, int index, int count);
// Inserts `sub` before position `index`; index < 1 inserts at the front, past the end appends.
void Insert(std::string_view sub, String& s, int index);
// Index of the last byte of `s` that is one of `delimiters`, 0 when none is.
int LastDelimiter(std::string_view delimiters, std::string_view s);

// Remove bytes 0..32 (blanks and control characters) at the ends.
String Trim(std::string_view s);
// The same part of `s` without a copy.
std::string_view TrimView(std::string_view s);
String TrimLeft(std::string_view s);
String TrimRight(std::string_view s);

enum TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
// A set of replace flags: `TReplaceFlags() << rfReplaceAll << rfIgnoreCase` or `rfReplaceAll | rfIgnoreCase`.
class TReplaceFlags {
 public:
  constexpr TReplaceFlags() = default;
  constexpr TReplaceFlags(TReplaceFlag f) : bits_(f) {}
  constexpr TReplaceFlags operator<<(TReplaceFlag f) const { return FromBits(bits_ | f); }
  constexpr TReplaceFlags operator|(TReplaceFlag f) const { return FromBits(bits_ | f); }
  constexpr bool Contains(TReplaceFlag f) const { return (bits_ & f) != 0; }

 private:
  static constexpr TReplaceFlags FromBits(int b) {
    TReplaceFlags r;
    r.bits_ = b;
    return r;
  }
  int bits_ = 0;
};
constexpr TReplaceFlags operator|(TReplaceFlag a, TReplaceFlag b) { return TReplaceFlags(a) | b; }

// Replaces the first (or with rfReplaceAll every) `oldPattern`; rfIgnoreCase compares with
// AnsiUpperCase (umlauts included). An empty pattern changes nothing.
String StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                     TReplaceFlags flags = {});
String StringOfChar(char c, int count);
// 'text' with inner quotes doubled.
String QuotedStr(std::string_view s);

// ---- Integers ---------------------------------------------------------------------------------

String IntToStr(long long value);
template <std::integral T>
requires(!std::same_as<T, bool>) String IntToStr(T value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return String(buf, r.ptr);
}

// Upper-case hex with at least `digits` digits; a negative value shows its two's complement
// in the width of its type (32 bits for int, 64 bits for 64-bit integers).
String IntToHexBits(uint64_t bits, int digits);
template <std::integral T>
String IntToHex(T value, int digits) {
  using Promoted = decltype(+value);  // char/short are ints, as in the VCL
  return IntToHexBits(static_cast<std::make_unsigned_t<Promoted>>(value), digits);
}

// Decimal, "$1F", "0x1F" or "x1F" after an optional sign; blanks are allowed in front only.
// Hex takes up to the full width of the type and wraps ("$FFFFFFFF" = -1).
// Invalid text: EConvertError "'<s>' ist kein gültiger Integerwert".
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int def);
bool TryStrToInt(std::string_view s, int& value);
int64_t StrToInt64(std::string_view s);
int64_t StrToInt64Def(std::string_view s, int64_t def);
bool TryStrToInt64(std::string_view s, int64_t& value);

// ---- Floating point ---------------------------------------------------------------------------

// Optional sign, digits with "," as decimal separator, optional exponent ("E-3"); blanks are
// allowed at both ends, "." is not accepted. Invalid text: EConvertError
// "'<s>' ist kein gültiger Gleitkommawert".
double StrToFloat(std::string_view s);
double StrToFloatDef(std::string_view s, double def);
bool TryStrToFloat(std::string_view s, double& value);

// General format with 15 significant digits: "0,1", "1234,5", "1E20", "1,5E-7".
String FloatToStr(double value);
// VCL format strings: "0" digit, "#" optional digit, "." decimal separator (written ","),
// "," anywhere = thousands grouping (written "."), '...'/"..." literal text, up to three
// sections "positive;negative;zero". A value that rounds to zero is formatted as zero.
String FormatFloat(std::string_view format, double value);

// ---- Format -----------------------------------------------------------------------------------

// One argument of Format: an integer (32 or 64 bit), a floating-point value or text.
class TVarRec {
 public:
  enum class Kind { Int32, Int64, Float, Text };
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) TVarRec(T v)
      : kind_(sizeof(T) > 4 ? Kind::Int64 : Kind::Int32), int_(static_cast<int64_t>(v)) {}
  TVarRec(bool) = delete;
  TVarRec(char c) : kind_(Kind::Text), text_(1, c) {}
  TVarRec(double v) : kind_(Kind::Float), float_(v) {}
  TVarRec(long double v) : kind_(Kind::Float), float_(static_cast<double>(v)) {}
  TVarRec(const char* s) : kind_(Kind::Text), text_(s) {}
  TVarRec(std::string_view s) : kind_(Kind::Text), text_(s) {}
  TVarRec(const String& s) : kind_(Kind::Text), text_(s) {}

  Kind kind() const { return kind_; }
  int64_t AsInt() const { return int_; }
  double AsFloat() const { return float_; }
  const String& AsText() const { return text_; }

 private:
  Kind kind_;
  int64_t int_ = 0;
  double float_ = 0;
  String text_;
};

// printf-like formatting with the VCL rules: "%" [index ":"] ["-"] [width] ["." precision] type,
// width and precision may be "*". Types: d (precision = minimum digits, "%3.3d" -> "007"),
// x (upper-case hex), s (precision = maximum length), f (fixed, default 2 decimals),
// n (as f with thousands separators), "%%". Decimal separator ",", thousands ".".
// A wrong argument type or a missing argument: EConvertError.
String FormatArgs(std::string_view format, std::span<const TVarRec> args);
template <class... Args>
String Format(std::string_view format, const Args&... args) {
  const std::array<TVarRec, sizeof...(Args)> list{TVarRec(args)...};
  return FormatArgs(format, list);
}

// ---- Misc -------------------------------------------------------------------------------------

// "-1"/"0", or "True"/"False" with useBoolStrs.
String BoolToStr(bool b, bool useBoolStrs = false);
void Sleep(unsigned int milliseconds);

// Integer part (toward zero), fractional part with the sign of x.
int64_t Trunc(double x);
double Frac(double x);
// Nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the VCL rounds.
int64_t Round(double x);
