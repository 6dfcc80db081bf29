/*
 * Converts numbers to text and back with a comma as decimal separator and a dot between thousands,
 * and offers string functions that count positions from 1. Floating-point output starts in
 * ToDecimal, which turns the double into decimal digits; RoundDecimal rounds those digits and
 * SplitDecimal lays them out, so the output functions work from the same 15 digits. Parsing rests
 * on ParseInteger and TryStrToFloat, which report failure as false; the throwing and defaulting
 * variants are thin wrappers around them. No state outlives a call: a Formatter serves one
 * FormatArgs call and is then gone.
 */
#include "platform/vcl/core/sysutils.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"

namespace {

// Without the cast, characters from 0x80 up, such as umlauts, would be negative where char is
// signed and would count as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

[[noreturn]] void ThrowInvalidInteger(std::string_view s) {
  throw EConvertError("'" + String(s) + "' ist kein gültiger Integerwert");
}

[[noreturn]] void ThrowInvalidFloat(std::string_view s) {
  throw EConvertError("'" + String(s) + "' ist kein gültiger Gleitkommawert");
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Integer text as the VCL reads it: leading blanks, sign, decimal or hex ("$", "x", "0x").
// Decimal must fit [-2^(bits-1), 2^(bits-1)-1]; hex may use all `bits` and wraps.
bool ParseInteger(std::string_view s, int bits, int64_t& out) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // The 64-bit case is separate because shifting a 64-bit value by 64 is undefined.
  const uint64_t hexLimit = bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
  bool hex = false;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Rejects empty text as well as a lone sign or hex prefix.
  if (i == s.size()) return false;
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    if (hex) {
      const int d = HexValue(s[i]);
      // Testing before the shift keeps v within `bits`: for 32 bits, v may be at most 0x0FFFFFFF
      // when another digit follows.
      if (d < 0 || v > (hexLimit >> 4)) return false;
      v = v << 4 | static_cast<uint64_t>(d);
    } else {
      if (s[i] < '0' || s[i] > '9') return false;
      // The negative range reaches one further: for 32 bits the limit is 2147483647, or 2147483648
      // after a minus.
      const uint64_t max = (uint64_t{1} << (bits - 1)) - (negative ? 0 : 1);
      const auto d = static_cast<uint64_t>(s[i] - '0');
      // The division form cannot overflow. For 2147483648 without a sign, the last step compares
      // 214748364 with (2147483647 - 8) / 10 = 214748363 and rejects it.
      if (v > (max - d) / 10) return false;
      v = v * 10 + d;
    }
  }
  // Sign-extends the 32-bit pattern, so "$FFFFFFFF" yields -1 rather than 4294967295.
  if (hex && bits == 32) v = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v)));
  // Negating in unsigned arithmetic keeps the smallest int64 value free of signed overflow.
  out = negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
  return true;
}

// ---- Decimal digits of a double, shared by FloatToStr, FormatFloat and Format ----------------

// |value| = 0.<digits> x 10^exponent with 15 significant digits (as the VCL keeps them) and no
// trailing zeros; zero has no digits.
struct Decimal {
  bool negative = false;
  String digits;
  int exponent = 0;
};

Decimal ToDecimal(double v) {
  Decimal d;
  // Negative zero also ends here and so never carries a sign.
  if (v == 0) return d;
  d.negative = v < 0;
  char buf[40];
  // One digit before the point and 14 after it make 15. For 12.5 the text is
  // "1.25000000000000e+01", which ends as digits "125" and exponent 2, that is 0.125 x 10^2.
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  const std::string_view t(buf, static_cast<size_t>(r.ptr - buf));  // "d.dddddddddddddde+XX"
  const size_t e = t.find('e');
  d.digits = String(1, t[0]) + String(t.substr(2, e - 2));
  size_t expStart = e + 1;
  // from_chars does not accept a leading plus sign.
  if (t[expStart] == '+') ++expStart;
  int exp10 = 0;
  std::from_chars(t.data() + expStart, t.data() + t.size(), exp10);
  // The scientific form has one digit before the point, while Decimal has none, hence the shift by
  // one.
  d.exponent = exp10 + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds half away from zero to `decimals` places after the decimal point.
Decimal RoundDecimal(Decimal d, int decimals) {
  // The number of leading digits that survive. Rounding works on decimal digits, not on the binary
  // value: 1.005 to 2 places has digits "1005" and keep = 3, sees the '5' and gives 1.01.
  const int keep = d.exponent + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return d;
  // The first significant digit lies beyond the rounding position, so the result is zero: 0.04 to
  // 0 places has keep = -1.
  if (keep < 0) {
    d.digits.clear();
  } else {
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
      // The carry ran through all kept digits: 9.99 to 1 place goes from "99" to "00" to "100"
      // with exponent 2, which is 10. With keep = 0 the same branch turns 0.6 into 1.
      if (i < 0) {
        d.digits.insert(0, "1");
        ++d.exponent;
      } else {
        ++d.digits[static_cast<size_t>(i)];
      }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  }
  // Gives a value rounded to zero the same form that ToDecimal gives zero.
  if (d.digits.empty()) d.exponent = 0;
  return d;
}

// Integer digits without leading zeros ("" for zero) and exactly `decimals` fraction digits.
struct Fixed {
  String integer;
  String fraction;
};

Fixed SplitDecimal(const Decimal& d, int decimals) {
  // Positions outside the stored digits read as '0'. That fills both sides: 1500 (digits "15",
  // exponent 4) gets its last two zeros, and 0.05 (digits "5", exponent -1) gets the fraction
  // "05".
  auto digitAt = [&](int k) {
    return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : '0';
  };
  Fixed f;
  for (int k = 0; k < d.exponent; ++k) f.integer += digitAt(k);
  for (int j = 0; j < decimals; ++j) f.fraction += digitAt(d.exponent + j);
  return f;
}

String GroupThousands(const String& digits) {
  String r;
  for (size_t k = 0; k < digits.size(); ++k) {
    r += digits[k];
    // `power` counts the digits still to come, so no dot follows the last one: "1234567" becomes
    // "1.234.567".
    const size_t power = digits.size() - 1 - k;
    if (power > 0 && power % 3 == 0) r += '.';
  }
  return r;
}

// ---- FormatFloat sections -----------------------------------------------------------------------

std::vector<std::string_view> SplitSections(std::string_view f) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    // A semicolon inside quotes is literal text; a quote is closed only by the same kind of quote
    // that opened it.
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(f.substr(start, i - start));
      start = i + 1;
    }
  }
  // The rest is added even when empty, so there is at least one section and index 0 is valid in
  // ApplyFloatFormat.
  sections.push_back(f.substr(start));
  return sections;
}

struct SectionLayout {
  int intPlaces = 0;   // "0"/"#" before the decimal point
  int fracPlaces = 0;  // "0"/"#" after it
  int forcedInt = 0;   // integer digits always written (from the first "0" on)
  int forcedFrac = 0;  // fraction digits always written (up to the last "0")
  bool thousands = false;
};

// Counts the placeholders of one section before anything is written, since WriteSection must know
// the totals at the first placeholder. "#,##0.00" gives intPlaces 4, forcedInt 1, fracPlaces 2,
// forcedFrac 2 and thousands on.
SectionLayout ScanSection(std::string_view sec) {
  SectionLayout l;
  int firstZero = -1;
  bool decimal = false;
  char quote = 0;
  for (char c : sec) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '0' || c == '#') {
      if (!decimal) {
        if (c == '0' && firstZero < 0) firstZero = l.intPlaces;
        ++l.intPlaces;
      } else {
        ++l.fracPlaces;
        // Overwritten at every "0", so the last one decides: in "0.0#0" all three places are
        // forced, in "0.0#" only the first.
        if (c == '0') l.forcedFrac = l.fracPlaces;
      }
    } else if (c == '.') {
      decimal = true;
    } else if (c == ',') {
      // Where the comma stands does not matter; it only switches grouping on.
      l.thousands = true;
    }
  }
  l.forcedInt = firstZero < 0 ? 0 : l.intPlaces - firstZero;
  return l;
}

// Writes |value| (already rounded to the section's places) through one section. The integer
// digits that have no placeholder of their own go out at the first one.
String WriteSection(std::string_view sec, const SectionLayout& l, const Decimal& rounded, bool minus) {
  const Fixed f = SplitDecimal(rounded, l.fracPlaces);
  String intDigits = f.integer;
  if (static_cast<int>(intDigits.size()) < l.forcedInt)
    intDigits.insert(0, static_cast<size_t>(l.forcedInt) - intDigits.size(), '0');
  // Starts with the forced places and grows up to the last digit that is not zero: 1.5 through
  // "0.##" shows one place, as the fraction "50" ends in a zero.
  int fracShown = l.forcedFrac;
  for (int j = 0; j < l.fracPlaces; ++j)
    if (f.fraction[static_cast<size_t>(j)] != '0') fracShown = std::max(fracShown, j + 1);

  const int len = static_cast<int>(intDigits.size());
  String out = minus ? "-" : "";
  // Writes the digits [from, to) and places the thousands dots by each digit's distance from the
  // units, so grouping holds however the digits are spread over placeholders.
  auto emitInt = [&](int from, int to) {
    for (int k = from; k < to; ++k) {
      out += intDigits[static_cast<size_t>(k)];
      const int power = len - 1 - k;
      if (l.thousands && power > 0 && power % 3 == 0) out += '.';
    }
  };
  int intIndex = 0, fracIndex = 0;
  bool decimalSeen = false;
  char quote = 0;
  for (char c : sec) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        out += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '0' || c == '#') {
      if (!decimalSeen) {
        // 1234 through "0" has len 4 and one place, so "123" goes out here and the "4" through the
        // placeholder itself.
        if (intIndex == 0 && len > l.intPlaces) emitInt(0, len - l.intPlaces);
        // Each placeholder stands for one power of ten, counted down to 0 at the last. This lets
        // literals sit between digits: 1234 through "00-00" gives "12-34". A placeholder above the
        // number's length writes nothing.
        const int power = l.intPlaces - 1 - intIndex++;
        if (power < len) emitInt(len - 1 - power, len - power);
      } else {
        if (fracIndex < fracShown) out += f.fraction[static_cast<size_t>(fracIndex)];
        ++fracIndex;
      }
    } else if (c == '.') {
      // Only the first point separates; later ones are ignored.
      if (decimalSeen) continue;
      decimalSeen = true;
      // Without integer placeholders nothing has written the integer part yet: 12.5 through ".00"
      // gives "12,50".
      if (l.intPlaces == 0) emitInt(0, len);
      // No comma when no fraction digit follows: 3 through "0.##" is "3".
      if (fracShown > 0) out += ',';
    } else if (c != ',') {
      out += c;
    }
  }
  return out;
}

String ApplyFloatFormat(std::string_view format, double value) {
  const std::vector<std::string_view> sections = SplitSections(format);
  // Sections stand for positive, negative and zero values in this order; a missing or empty one
  // falls back to the first.
  auto sectionFor = [&](size_t i) { return i < sections.size() && !sections[i].empty() ? i : 0; };
  size_t index = sectionFor(value == 0 ? 2 : value < 0 ? 1 : 0);
  SectionLayout layout = ScanSection(sections[index]);
  Decimal rounded = RoundDecimal(ToDecimal(value), layout.fracPlaces);
  // The section was chosen by the unrounded value. -0.001 through "0.00;(0.00);-" starts in
  // section 1, rounds to zero and must move to section 2, whose places are then scanned anew.
  if (rounded.digits.empty() && index != sectionFor(2)) {
    index = sectionFor(2);  // rounded to zero: written as zero
    layout = ScanSection(sections[index]);
  }
  // A section written for negative values brings its own marks: -5 gives "(5)" through "0;(0)" but
  // "-5" through "0".
  const bool minus = rounded.negative && !rounded.digits.empty() && index == 0;
  return WriteSection(sections[index], layout, rounded, minus);
}

// ---- Format ---------------------------------------------------------------------------------------

class Formatter {
 public:
  // Stores only views of the format and the arguments, so both must outlive the object. The
  // position, argument index and output are never reset, so Run is good for one call.
  Formatter(std::string_view format, std::span<const TVarRec> args) : f_(format), args_(args) {}

  String Run() {
    while (i_ < f_.size()) {
      if (f_[i_] != '%') {
        out_ += f_[i_++];
      } else if (i_ + 1 < f_.size() && f_[i_ + 1] == '%') {
        out_ += '%';
        i_ += 2;
      } else {
        ++i_;
        FormatItem();
      }
    }
    return out_;
  }

 private:
  // The messages quote the format, at most 31 bytes of it, as the VCL does.
  String Quoted() const { return "'" + String(f_.substr(0, 31)) + "'"; }
  [[noreturn]] void Invalid() const {
    throw EConvertError("Format " + Quoted() + " ungültig oder nicht kompatibel mit Argument");
  }

  const TVarRec& NextArg() {
    // Also catches an explicit index such as "%7:s" that points past the arguments.
    if (next_ >= args_.size()) throw EConvertError("Kein Argument für Format " + Quoted());
    return args_[next_++];
  }

  // Digits or "*" (taken from the next argument); false when neither is there.
  bool Number(int& v) {
    // "*" uses up an argument, so width and precision arguments come before the value they apply
    // to.
    if (i_ < f_.size() && f_[i_] == '*') {
      ++i_;
      const TVarRec& a = NextArg();
      if (a.kind() != TVarRec::Kind::Int32 && a.kind() != TVarRec::Kind::Int64) Invalid();
      v = static_cast<int>(a.AsInt());
      return true;
    }
    const size_t start = i_;
    // Also clears v when no digit follows. The bound in the loop stops before int can overflow;
    // digits left over are then read as the type letter.
    v = 0;
    while (i_ < f_.size() && f_[i_] >= '0' && f_[i_] <= '9' && v < 100000) v = v * 10 + (f_[i_++] - '0');
    return i_ > start;
  }

  bool Peek(char c) const { return i_ < f_.size() && f_[i_] == c; }

  // Reads one item after its "%": optional index with ":", optional "-", width, "." with
  // precision, then the type letter.
  void FormatItem() {
    int first = 0;
    // The first number is ambiguous until the next character is seen: before ":" it is an argument
    // index, otherwise the width.
    bool haveFirst = Number(first);
    if (haveFirst && Peek(':')) {
      ++i_;
      // Moves the running index too, so in "%1:s %s" the second item takes argument 2. A negative
      // index from "*" becomes 0.
      next_ = static_cast<size_t>(std::max(first, 0));
      haveFirst = false;
    }
    bool left = false;
    if (!haveFirst && Peek('-')) {
      left = true;
      ++i_;
    }
    int width = first;
    // After an index, this call overwrites the width with 0 if no number follows, so the 1 in
    // "%1:s" does not act as a width.
    if (!haveFirst) Number(width);
    // -1 marks "no precision given", which Convert treats differently from 0.
    int precision = -1;
    if (Peek('.')) {
      ++i_;
      if (!Number(precision)) precision = 0;
    }
    // The format ended before a type letter.
    if (i_ >= f_.size()) Invalid();
    const char type = static_cast<char>(AnsiLowerChar(static_cast<unsigned char>(f_[i_++])));
    // The value is fetched last: "%*.*f" takes width, precision and value in this order.
    String text = Convert(type, NextArg(), precision);
    if (static_cast<int>(text.size()) < width) {
      const String pad(static_cast<size_t>(width) - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    out_ += text;
  }

  String Convert(char type, const TVarRec& a, int precision) const {
    const bool isInt = a.kind() == TVarRec::Kind::Int32 || a.kind() == TVarRec::Kind::Int64;
    switch (type) {
      case 'd': {
        if (!isInt) Invalid();
        const int64_t v = a.AsInt();
        // The magnitude is formed in unsigned arithmetic because the smallest int64 has no
        // positive counterpart.
        const uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        String digits = IntToStr(mag);
        // For integers the precision is a minimum digit count that leaves out the sign: "%.3d"
        // with -5 gives "-005".
        if (static_cast<int>(digits.size()) < precision)
          digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return v < 0 ? "-" + digits : digits;
      }
      case 'x': {
        if (!isInt) Invalid();
        // A 32-bit argument is cut to its own width first, so -1 prints as FFFFFFFF and not as 16
        // digits.
        const auto bits = a.kind() == TVarRec::Kind::Int32 ? uint64_t{static_cast<uint32_t>(a.AsInt())}
                                                           : static_cast<uint64_t>(a.AsInt());
        return IntToHexBits(bits, precision);
      }
      case 's': {
        if (a.kind() != TVarRec::Kind::Text) Invalid();
        const String& s = a.AsText();
        // For text the precision is a maximum length.
        return precision >= 0 && static_cast<size_t>(precision) < s.size() ? s.substr(0, static_cast<size_t>(precision))
                                                                           : s;
      }
      case 'f':
      case 'n': {
        if (a.kind() != TVarRec::Kind::Float) Invalid();
        const int decimals = precision < 0 ? 2 : precision;
        const Decimal d = RoundDecimal(ToDecimal(a.AsFloat()), decimals);
        const Fixed fx = SplitDecimal(d, decimals);
        // A negative value that rounds to zero loses its sign: -0.001 with two places is "0,00".
        String r = d.negative && !d.digits.empty() ? "-" : "";
        // SplitDecimal leaves the integer part empty below 1, but a digit is expected before the
        // comma here.
        const String integer = fx.integer.empty() ? "0" : fx.integer;
        r += type == 'n' ? GroupThousands(integer) : integer;
        if (decimals > 0) r += "," + fx.fraction;
        return r;
      }
      default: Invalid();
    }
  }

  std::string_view f_;
  std::span<const TVarRec> args_;
  size_t i_ = 0;
  size_t next_ = 0;
  String out_;
};

}  // namespace

// ---- Searching and cutting ---------------------------------------------------------------------

int Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

// In CP1252 every character is one byte, so this search needs no character handling of its own.
int AnsiPos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

int PosEx(std::string_view sub, std::string_view s, int offset) {
  // An empty search text is never found, and neither is anything from a start outside the text; 0
  // stands for "not found" because positions start at 1.
  if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
  const size_t p = s.find(sub, static_cast<size_t>(offset - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

String Copy(std::string_view s, int index, int count) {
  // A start below 1 moves to 1 without shortening the count: Copy("abc", 0, 2) is "ab".
  if (index < 1) index = 1;
  const size_t start = static_cast<size_t>(index - 1);
  if (count <= 0 || start >= s.size()) return {};
  return String(s.substr(start, static_cast<size_t>(count)));
}

void Delete(String& s, int index, int count) {
  // Unlike Copy and Insert, an index out of range is not clamped: the text stays as it is.
  if (index < 1 || static_cast<size_t>(index) > s.size() || count <= 0) return;
  s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void Insert(std::string_view sub, String& s, int index) {
  if (index < 1) index = 1;
  // A position past the end appends.
  const size_t at = std::min(static_cast<size_t>(index - 1), s.size());
  s.insert(at, sub);
}

int LastDelimiter(std::string_view delimiters, std::string_view s) {
  // Looks for any one character of `delimiters`, not for the whole sequence.
  const size_t p = s.find_last_of(delimiters);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// The result points into the caller's text and is valid only as long as that text is; Trim makes
// the owning copy.
std::string_view TrimView(std::string_view s) {
  size_t i = 0, n = s.size();
  while (i < n && IsBlankOrControl(s[i])) ++i;
  while (n > i && IsBlankOrControl(s[n - 1])) --n;
  return s.substr(i, n - i);
}

String Trim(std::string_view s) { return String(TrimView(s)); }

String TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlankOrControl(s[i])) ++i;
  return String(s.substr(i));
}

String TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && IsBlankOrControl(s[n - 1])) --n;
  return String(s.substr(0, n));
}

String StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                     TReplaceFlags flags) {
  // An empty pattern would match at every step without moving `from`, and the loop would not end.
  if (oldPattern.empty()) return String(s);
  const bool ignoreCase = flags.Contains(rfIgnoreCase);
  // Upper-casing keeps every byte in place, so positions found in the copy hold in `s`.
  const String haystack = ignoreCase ? AnsiUpperCase(s) : String(s);
  const String needle = ignoreCase ? AnsiUpperCase(oldPattern) : String(oldPattern);
  String result;
  size_t from = 0;
  for (;;) {
    const size_t p = haystack.find(needle, from);
    if (p == String::npos) break;
    // The kept parts come from `s`, not from the upper-cased copy, so their case survives.
    result.append(s.substr(from, p - from)).append(newPattern);
    // Continues behind the match and never looks at inserted text, so replacing "a" by "aa" ends.
    from = p + needle.size();
    if (!flags.Contains(rfReplaceAll)) break;
  }
  result.append(s.substr(from));
  return result;
}

String StringOfChar(char c, int count) { return count > 0 ? String(static_cast<size_t>(count), c) : String(); }

String QuotedStr(std::string_view s) {
  String r = "'";
  for (char c : s) {
    r += c;
    // Inner quotes are doubled: it's becomes 'it''s'.
    if (c == '\'') r += c;
  }
  return r + "'";
}

// ---- Integers ---------------------------------------------------------------------------------

String IntToStr(long long value) { return IntToStr<long long>(value); }

String IntToHexBits(uint64_t bits, int digits) {
  char buf[20];
  auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
  String hex(buf, r.ptr);
  // to_chars writes hex digits in lower case.
  for (char& c : hex) c = static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c)));
  // `digits` is a minimum: 255 with 4 digits gives "00FF", while longer numbers are not cut.
  if (static_cast<int>(hex.size()) < digits) hex.insert(0, static_cast<size_t>(digits) - hex.size(), '0');
  return hex;
}

bool TryStrToInt(std::string_view s, int& value) {
  int64_t v;
  if (!ParseInteger(s, 32, v)) return false;
  // `value` is written only on success.
  value = static_cast<int>(v);
  return true;
}

int StrToInt(std::string_view s) {
  int v;
  if (!TryStrToInt(s, v)) ThrowInvalidInteger(s);
  return v;
}

int StrToIntDef(std::string_view s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

bool TryStrToInt64(std::string_view s, int64_t& value) { return ParseInteger(s, 64, value); }

int64_t StrToInt64(std::string_view s) {
  int64_t v;
  if (!TryStrToInt64(s, v)) ThrowInvalidInteger(s);
  return v;
}

int64_t StrToInt64Def(std::string_view s, int64_t def) {
  int64_t v;
  return TryStrToInt64(s, v) ? v : def;
}

// ---- Floating point ---------------------------------------------------------------------------

bool TryStrToFloat(std::string_view s, double& value) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && s[i] == ' ') ++i;
  };
  auto digits = [&](String& out) {
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++];
    return i - start;
  };
  // Rebuilt in the "C" form that from_chars reads, which never depends on the locale.
  String c;
  skipBlanks();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    // Only a minus is passed on, since from_chars rejects a leading plus.
    if (s[i] == '-') c += '-';
    ++i;
  }
  size_t mantissa = digits(c);
  if (i < s.size() && s[i] == ',') {
    ++i;
    c += '.';
    mantissa += digits(c);
  }
  // Digits on either side of the comma are enough, so ",5" and "5," are accepted but "," is not.
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    c += 'e';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += s[i++];
    if (digits(c) == 0) return false;
  }
  skipBlanks();
  // Anything left over fails the whole text; "1.5" stops at the dot, because only a comma is read
  // as decimal separator.
  if (i != s.size()) return false;
  double v;
  const auto r = std::from_chars(c.data(), c.data() + c.size(), v);
  // Catches values outside the range of double, such as "1E999".
  if (r.ec != std::errc() || r.ptr != c.data() + c.size()) return false;
  value = v;
  return true;
}

double StrToFloat(std::string_view s) {
  double v;
  if (!TryStrToFloat(s, v)) ThrowInvalidFloat(s);
  return v;
}

double StrToFloatDef(std::string_view s, double def) {
  double v;
  return TryStrToFloat(s, v) ? v : def;
}

String FloatToStr(double value) {
  // These leave before ToDecimal, which expects text with digits and an exponent.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const Decimal d = ToDecimal(value);
  if (d.digits.empty()) return "0";
  String r = d.negative ? "-" : "";
  // 123456789012345 (exponent 15) and 0,0001 (exponent -3) are still written out; 1E15 (exponent
  // 16) and 1E-5 (exponent -4) use the scientific form.
  if (d.exponent > 15 || d.exponent < -3) {
    r += d.digits[0];
    if (d.digits.size() > 1) r += "," + d.digits.substr(1);
    return r + "E" + IntToStr(d.exponent - 1);
  }
  // Asks for exactly the stored fraction digits: 12.5 has 3 digits and exponent 2, hence one
  // place.
  const Fixed f = SplitDecimal(d, std::max(0, static_cast<int>(d.digits.size()) - d.exponent));
  r += f.integer.empty() ? "0" : f.integer;
  if (!f.fraction.empty()) r += "," + f.fraction;
  return r;
}

String FormatFloat(std::string_view format, double value) {
  // Values that the sections do not handle, and an empty format, get the general form instead.
  if (format.empty() || !std::isfinite(value) || std::fabs(value) >= 1e18) return FloatToStr(value);
  return ApplyFloatFormat(format, value);
}

String FormatArgs(std::string_view format, std::span<const TVarRec> args) { return Formatter(format, args).Run(); }

// ---- Misc -------------------------------------------------------------------------------------

String BoolToStr(bool b, bool useBoolStrs) {
  if (useBoolStrs) return b ? "True" : "False";
  return b ? "-1" : "0";
}

void Sleep(unsigned int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Cuts toward zero, so -2.7 gives -2.
int64_t Trunc(double x) { return static_cast<int64_t>(std::trunc(x)); }

// Keeps the sign of x: -2.5 gives -0.5.
double Frac(double x) { return x - std::trunc(x); }

int64_t Round(double x) {
  const double lower = std::floor(x);
  const double diff = x - lower;
  double r = lower;
  // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, `lower` is -3
  // and odd, so the result is -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) r = lower + 1;
  return static_cast<int64_t>(r);
}
