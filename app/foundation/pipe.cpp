#include "app/foundation/pipe.h"

#include <cstring>
#include <exception>
#include <string_view>

#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace {

constexpr char kSep = '|';

// Position of the first separator at or after `from`, or npos.
inline size_t NextSep(std::string_view s, size_t from) {
  if (from >= s.size()) return std::string_view::npos;
  const void* p = std::memchr(s.data() + from, kSep, s.size() - from);
  return p ? static_cast<size_t>(static_cast<const char*>(p) - s.data()) : std::string_view::npos;
}

std::string_view FieldView(int nr, std::string_view rec, bool trim) {
  size_t pos = 0;
  for (int i = 0; i < nr; ++i) {
    const size_t p = NextSep(rec, pos);
    if (p == std::string_view::npos) return {};
    pos = p + 1;
  }
  const size_t end = NextSep(rec, pos);
  if (end == std::string_view::npos) return {};
  const std::string_view feld = rec.substr(pos, end - pos);
  return trim ? TrimView(feld) : feld;
}

String ReadField(int nr, std::string_view rec, bool trim) { return String(FieldView(nr, rec, trim)); }

String ReplaceField(int nr, std::string_view rec, std::string_view value) {
  size_t pos = 0;
  for (int i = 0; i < nr; ++i) {
    const size_t p = NextSep(rec, pos);
    if (p == std::string_view::npos) {
      // The record ends before field nr: close what is left (an unterminated tail becomes a
      // field of its own) and add empty fields up to the new one.
      const size_t missing = static_cast<size_t>(nr - i);
      String out;
      out.reserve(rec.size() + missing + value.size() + 1);
      out.append(rec);
      out.append(missing, kSep);
      out.append(value);
      out.push_back(kSep);
      return out;
    }
    pos = p + 1;
  }
  // rec[pos...] starts with the old value; an unterminated tail is that value and is replaced.
  const size_t end = NextSep(rec, pos);
  const std::string_view rest = end == std::string_view::npos ? std::string_view("|") : rec.substr(end);
  String out;
  out.reserve(pos + value.size() + rest.size());
  out.append(rec.substr(0, pos));
  out.append(value);
  out.append(rest);
  return out;
}

}  // namespace

std::string_view PipeFieldView(std::string_view Datensatz, int Nr, bool trim) {
  return FieldView(Nr < 0 ? 0 : Nr, Datensatz, trim);
}

PipeFelder::PipeFelder(std::string_view datensatz) : rec_(datensatz) {
  for (size_t p = NextSep(rec_, 0); p != std::string_view::npos; p = NextSep(rec_, p + 1)) seps_.push_back(p);
}

std::string_view PipeFelder::Feld(int nr, bool trim) const {
  if (nr < 0) nr = 0;
  // Field nr ends at separator nr and starts behind separator nr - 1 (field 0 at the start).
  if (static_cast<size_t>(nr) >= seps_.size()) return {};
  const size_t b = nr == 0 ? 0 : seps_[nr - 1] + 1;
  const std::string_view feld = rec_.substr(b, seps_[nr] - b);
  return trim ? TrimView(feld) : feld;
}

String DateiPipe(int Modus, int Nr, const String& Datensatz, const String& Option) {
  try {
    if (Nr < 0) Nr = 0;
    switch (Modus) {
      case 1: return ReadField(Nr, Datensatz, Option == "!!");
      case 3: {
        String v = ReadField(Nr, Datensatz, Option == "!!");
        if (v.empty()) return String(1, '0');
        return v;
      }
      case 2: return ReplaceField(Nr, Datensatz, Option);
      default: return String();
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "FunktionAllgemein: DateiPipe()", MB_OK | MB_ICONERROR);
    return "ERROR";
  }
}
