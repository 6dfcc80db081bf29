/*
 * Turns the current record's column text into numbers and gives field types their display names.
 * Both number getters handle NULL first, because the view they build next needs a valid pointer
 * and length. The integer getter tries an exact parse, then falls back on the decimal parser that
 * the float getter uses directly.
 */
#include "platform/dbx/db.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/vcl/core/exceptions.h"

String FieldTypeName(TFieldType t) {
  switch (t) {
    case ftString: return "String";
    case ftSmallint: return "Smallint";
    case ftInteger: return "Integer";
    case ftWord: return "Word";
    case ftBoolean: return "Boolean";
    case ftFloat: return "Float";
    case ftDate: return "Date";
    case ftTime: return "Time";
    case ftDateTime: return "DateTime";
    case ftMemo: return "Memo";
    case ftGraphic: return "Graphic";
    case ftWideString: return "WideString";
    case ftVariant: return "Variant";
    case ftTimeStamp: return "TimeStamp";
    default: return "Unknown";
  }
}

namespace {

// The text without surrounding blanks and without a leading "+" (from_chars takes neither).
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // "+-5" keeps its plus and is refused; stripped, it would pass as -5.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  return s;
}

// The whole text as a number, independent of the process locale; false when it is none.
bool ParseDouble(std::string_view text, double& out) {
  String s(Trimmed(text));
  for (char& c : s)
    if (c == ',') c = '.';
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The end check refuses partly read text: "1.234,5" becomes "1.234.5", where parsing stops at
  // the second point.
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

int TField::GetAsInteger() const {
  if (GetIsNull()) return 0;
  const std::string_view s(cursor_->row[Index], cursor_->lengths[Index]);
  const std::string_view t = Trimmed(s);
  int v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec == std::errc() && end == t.data() + t.size()) return v;
  double d = 0;
  // Reached by decimals and by integers too large for int: "2,5" gives 2, "3,5" gives 4, while
  // "3000000000" fails the bound and throws. NaN fails the comparison too.
  if (ParseDouble(s, d) && std::fabs(d) < 2147483648.0) return static_cast<int>(std::nearbyint(d));
  throw EConvertError("'" + String(s) + "' ist kein gültiger Integerwert");
}

double TField::GetAsFloat() const {
  if (GetIsNull()) return 0;
  const std::string_view s(cursor_->row[Index], cursor_->lengths[Index]);
  double d = 0;
  if (!ParseDouble(s, d)) throw EConvertError("'" + String(s) + "' ist kein gültiger Gleitkommawert");
  return d;
}

void TFields::OutOfRange(int i) {
  throw EDatabaseError("Feldindex außerhalb des gültigen Bereichs (" + std::to_string(i) + ")");
}
