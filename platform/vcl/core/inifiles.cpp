/*
 * Keeps a settings file in memory as a list of lines, each marked as section header, key or other,
 * so that an edit touches single lines and the rest is written back as read. Reads call Load,
 * which parses the file again when its stamp differs from the remembered one, and then search the
 * lines by upper-case name. Writes hand a small edit to Change, which takes the file lock, forces
 * a fresh read, runs the edit and lets Save replace the whole file. Between BeginUpdate and
 * UpdateFile the lock stays held and Save merely notes that something changed. Line indexes from
 * the Find functions hold until lines_ is next changed or loaded.
 */
#include "platform/vcl/core/inifiles.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"

namespace {

const char* const kWriteError = "Ini-Datei kann nicht aktualisiert werden";
// The byte-order mark an editor puts before a file it saved as UTF-8.
const std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; }

// The result points into the caller's text, so that text must outlive it; a text of blanks gives
// an empty view.
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// A section, key or value to write: one line at most, blanks around names dropped.
String OneLine(std::string_view s) { return String(s.substr(0, s.find_first_of("\r\n"))); }
// The String is built before the temporary from OneLine dies, so no view into freed text leaves
// here.
String NameArg(const String& s) { return String(Trim(OneLine(s))); }

// The value of a key line as the profile functions return it.
String ValueOf(const String& line) {
  // Splits at the first "=", so "a=b=c" has the value "b=c".
  std::string_view v = Trim(std::string_view(line).substr(line.find('=') + 1));
  // One matching pair of quotes is taken off and blanks inside it stay. The length test keeps a
  // value that is a single quote character from counting as its own pair.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return String(v);
}

// Decimal, "$hex" or "0xhex", optionally signed; the whole text must be the number. Hexadecimal
// takes 32 bits as they are ("$FFFFFFFF" = -1).
bool ParseInt(std::string_view s, int& out) {
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  // A sign or a prefix without digits, such as "-" or "$", is no number.
  if (s.empty()) return false;
  uint64_t v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    // Checked after each digit, so v stays within 32 bits before the next multiplication and the
    // 64-bit value cannot overflow on long input.
    if (v > 0xFFFFFFFFull) return false;
  }
  int64_t r;
  if (base == 16) {
    r = static_cast<int32_t>(static_cast<uint32_t>(v));
  } else {
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not. r
    // has 64 bits so that the sign can be applied afterwards.
    if (v > (neg ? 2147483648ull : 2147483647ull)) return false;
    r = static_cast<int64_t>(v);
  }
  out = static_cast<int>(neg ? -r : r);
  return true;
}

// German number text: [sign] digits [, digits] [E [sign] digits], at least one digit before "E".
bool ParseFloat(std::string_view s, double& out) {
  // The text is checked by hand and copied into c in the form std::from_chars takes: "," becomes
  // "." and a leading "+" is dropped, because from_chars refuses one. "+1,5E3" becomes "1.5e3".
  std::string c;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') c += '-';
    ++i;
  }
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    c += s[i++];
    ++digits;
  }
  if (i < s.size() && s[i] == ',') {
    c += '.';
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      c += s[i++];
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += s[i++];
    size_t expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      c += s[i++];
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  // Anything left over makes the text invalid, so "1.5" with a point is refused.
  if (i != s.size()) return false;
  const auto r = std::from_chars(c.data(), c.data() + c.size(), out);
  // A number outside the range of double, such as "1E999", fails here too.
  return r.ec == std::errc() && r.ptr == c.data() + c.size();
}

// FloatToStr: 15 significant digits, fixed notation for 1E-5 <= |v| < 1E15, else "d,dddE[-]x".
String FloatText(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  if (v == 0) return "0";
  char buf[40];
  // One digit before the point and 14 after it give the 15 significant digits. 1234.5 prints as
  // "1.23450000000000e+03", which leaves the digits "12345" and exponent 3.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  String digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  // The exponent is taken from the rounded text, so a value just below 1E15 that rounds up to it
  // is written as "1E15".
  const int exp = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  String out = v < 0 ? "-" : "";
  if (exp >= 15 || exp < -5) {
    out += digits[0];
    if (digits.size() > 1) out += "," + digits.substr(1);
    out += "E" + std::to_string(exp);
  } else if (exp < 0) {
    // 0.00012 has exponent -4 and digits "12": three zeros go after the comma, giving "0,00012".
    out += "0," + String(static_cast<size_t>(-exp - 1), '0') + digits;
  } else {
    const size_t intLen = static_cast<size_t>(exp) + 1;
    // 1500 has digits "15" and four places before the comma, so two zeros are appended; 1234.5
    // takes the other branch and becomes "1234,5".
    if (digits.size() <= intLen) {
      out += digits + String(intLen - digits.size(), '0');
    } else {
      out += digits.substr(0, intLen) + "," + digits.substr(intLen);
    }
  }
  return out;
}

// CR LF, a lone CR and a lone LF each end one line. A line end at the very end of the text adds no
// empty line, so files do not grow by a line each time Save writes them.
void SplitLines(std::string_view t, std::vector<String>& out) {
  size_t i = 0;
  while (i < t.size()) {
    size_t j = i;
    while (j < t.size() && t[j] != '\r' && t[j] != '\n') ++j;
    out.emplace_back(t.substr(i, j - i));
    if (j < t.size() && t[j] == '\r') ++j;
    if (j < t.size() && t[j] == '\n') ++j;
    i = j;
  }
}

// The file's lock; a file that another program keeps locked is named in the message.
std::unique_ptr<TFileLock> LockFile(const String& fileName) {
  try {
    return std::make_unique<TFileLock>(fileName);
  } catch (const EFileLocked& e) {
    throw EIniFileException(String(kWriteError) + ": " + e.Message);
  } catch (const EInOutError&) {
    throw EIniFileException(kWriteError);
  }
}

}  // namespace

TIniFile::TIniFile(const String& FileName) : fileName_(FileName) {}

// Defined here because the header only declares TFileLock, and destroying the unique_ptr needs the
// full type.
TIniFile::~TIniFile() = default;

void TIniFile::Parse(const String& data, std::vector<Line>& lines) {
  std::vector<String> texts;
  SplitLines(data, texts);
  lines.clear();
  lines.reserve(texts.size());
  // Key lines before the first header stay Kind::Other: they are kept on writing but never found.
  bool inSection = false;
  for (String& text : texts) {
    Line l;
    // t points into text, so text may be moved into the line only after the last use of t.
    const std::string_view t = Trim(text);
    if (!t.empty() && t[0] == '[' && t.find(']') != std::string_view::npos) {
      l.kind = Kind::Section;
      // The name ends at the first "]"; what follows stays in the line's text but is ignored.
      l.name = String(Trim(t.substr(1, t.find(']') - 1)));
      inSection = true;
    } else if (inSection && !t.empty() && t[0] != ';' && t.find('=') != std::string_view::npos) {
      l.kind = Kind::Key;
      l.name = String(Trim(t.substr(0, t.find('='))));
    }
    if (l.kind != Kind::Other) l.key = AnsiUpperCase(l.name);
    l.text = std::move(text);
    lines.push_back(std::move(l));
  }
}

void TIniFile::Load() const {
  // Inside BeginUpdate the lines in memory are the file: nobody else writes it meanwhile.
  if (batch_) return;
  const std::string path = ToSystemPath(fileName_);
  struct stat st;
  Stamp now;
  // The stamp is taken before the read. If the file changes in between, the remembered stamp is
  // the older one and the next call reads again. A missing file keeps the default stamp, so its
  // absence is remembered as well.
  if (::stat(path.c_str(), &st) == 0) now = StampOf(st);
  if (loaded_ && now == stamp_) return;

  lines_.clear();
  unreadable_ = false;
  readError_.clear();
  bom_ = false;
  loaded_ = true;
  stamp_ = now;
  if (!now.exists) return;
  std::string data;
  String message;
  switch (ReadFileData(fileName_, data, &message)) {
    case TFileReadResult::Ok: break;
    case TFileReadResult::Missing:
      stamp_ = Stamp{};  // gone between the look and the read
      return;
    default:
      // Reads give their defaults; a write must not replace a file it could not read.
      unreadable_ = true;
      readError_ = message;
      // Makes the next call try again even if the stamp has not changed.
      loaded_ = false;
      return;
  }
  if (std::string_view(data).substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    bom_ = true;
    data.erase(0, kUtf8Bom.size());
  }
  Parse(data, lines_);
}

// Device and inode reveal a file replaced by renaming; size and the two times reveal one changed
// in place.
TIniFile::Stamp TIniFile::StampOf(const struct stat& s) {
  Stamp t;
  t.exists = true;
  t.dev = s.st_dev;
  t.ino = s.st_ino;
  t.size = static_cast<uint64_t>(s.st_size);
  t.mtimeNs = int64_t(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
  t.ctimeNs = int64_t(s.st_ctim.tv_sec) * 1000000000 + s.st_ctim.tv_nsec;
  return t;
}

void TIniFile::Save() {
  // Tested before the batch check, so a write to an unreadable file fails at once and not first in
  // UpdateFile.
  if (unreadable_) throw EIniFileException(String(kWriteError) + ": " + readError_);
  if (batch_) {
    dirty_ = true;
    return;
  }
  size_t size = bom_ ? kUtf8Bom.size() : 0;
  for (const Line& l : lines_) size += l.text.size() + 2;
  std::string data;
  data.reserve(size);
  if (bom_) data += kUtf8Bom;
  for (const Line& l : lines_) {
    data += l.text;
    data += "\r\n";
  }
  try {
    ReplaceFileData(fileName_, data);
  } catch (const EInOutError&) {
    // lines_ already holds the edit that did not reach the disk; the next Load must discard it.
    loaded_ = false;
    throw EIniFileException(kWriteError);
  }
  // Our own write is what the next call will find on disk.
  struct stat st;
  if (::stat(ToSystemPath(fileName_).c_str(), &st) == 0)
    stamp_ = StampOf(st);
  else
    loaded_ = false;
}

void TIniFile::Change(const std::function<bool()>& Edit) {
  if (batch_) {
    // An edit returning false has changed nothing, and the file is left untouched.
    if (Edit()) Save();
    return;
  }
  // Another workstation may write the file meanwhile: the lock is held from the fresh read to the
  // replacement, so its change and this one both stay.
  const std::unique_ptr<TFileLock> lock = LockFile(fileName_);
  // Forces the read even when the stamp looks unchanged.
  loaded_ = false;
  Load();
  if (Edit()) Save();
}

void TIniFile::BeginUpdate() {
  // Batches do not nest: a second call does nothing, and the first UpdateFile ends the batch.
  if (batch_) return;
  lock_ = LockFile(fileName_);
  loaded_ = false;
  Load();
  // Set after Load, which returns at once while batch_ is true.
  batch_ = true;
  dirty_ = false;
}

void TIniFile::UpdateFile() {
  if (!batch_) return;
  // Cleared before Save, which would otherwise just set dirty_ again and write nothing.
  batch_ = false;
  try {
    if (dirty_) Save();
  } catch (...) {
    dirty_ = false;
    // The batch is over even when the replacement failed: the lock is released and the caller gets
    // the exception.
    lock_.reset();
    throw;
  }
  dirty_ = false;
  lock_.reset();
}

// upperName must already have gone through AnsiUpperCase, as Line::key has. The first match wins;
// -1 means none.
int TIniFile::FindSection(const String& upperName) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Kind::Section && lines_[i].key == upperName) return static_cast<int>(i);
  return -1;
}

// Index one past the section's last line: the next header or the end of the list.
int TIniFile::SectionEnd(int header) const {
  size_t i = static_cast<size_t>(header) + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return static_cast<int>(i);
}

int TIniFile::FindKey(int header, const String& upperName) const {
  // Accepts the -1 of FindSection, so callers can nest the two calls without a check.
  if (header < 0) return -1;
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i)
    if (lines_[static_cast<size_t>(i)].kind == Kind::Key && lines_[static_cast<size_t>(i)].key == upperName) return i;
  return -1;
}

String TIniFile::ReadString(const String& Section, const String& Ident, const String& Default) const {
  Load();
  const int k = FindKey(FindSection(AnsiUpperCase(NameArg(Section))), AnsiUpperCase(NameArg(Ident)));
  // A key that is present with an empty value gives the empty text, not Default.
  return k < 0 ? Default : ValueOf(lines_[static_cast<size_t>(k)].text);
}

int TIniFile::ReadInteger(const String& Section, const String& Ident, int Default) const {
  int v;
  // A missing key and a text ParseInt refuses both end in Default; v is set only on success.
  return ParseInt(ReadString(Section, Ident, String()), v) ? v : Default;
}

bool TIniFile::ReadBool(const String& Section, const String& Ident, bool Default) const {
  // Words such as "true" are no numbers and give Default.
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const String& Section, const String& Ident, double Default) const {
  double v;
  return ParseFloat(ReadString(Section, Ident, String()), v) ? v : Default;
}

void TIniFile::WriteString(const String& Section, const String& Ident, const String& Value) {
  const String section = NameArg(Section), ident = NameArg(Ident);
  // The value is stored without quotes, so blanks around it are dropped when it is read back.
  const String value = OneLine(Value);
  Change([&] {
    const int h = FindSection(AnsiUpperCase(section));
    const int k = FindKey(h, AnsiUpperCase(ident));
    if (k >= 0) {
      Line& l = lines_[static_cast<size_t>(k)];
      // Keeps the key's spelling from the file, but blanks around "=" and quotes around the old
      // value go.
      String text = l.name + "=" + value;
      if (text == l.text) return false;
      l.text = std::move(text);
      return true;
    }
    Line key{ident + "=" + value, Kind::Key, ident, AnsiUpperCase(ident)};
    if (h >= 0) {
      // Steps back over blank lines but never above the header. With the header at 0, a key at 1,
      // a blank line at 2 and the next header at 3, the new key is inserted at 2.
      int at = SectionEnd(h);
      while (at > h + 1 && Trim(lines_[static_cast<size_t>(at - 1)].text).empty()) --at;
      lines_.insert(lines_.begin() + at, std::move(key));
    } else {
      // Separates the new section by a blank line, unless the file is empty or already ends with
      // one.
      if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{});
      lines_.push_back(Line{"[" + section + "]", Kind::Section, section, AnsiUpperCase(section)});
      lines_.push_back(std::move(key));
    }
    return true;
  });
}

void TIniFile::WriteInteger(const String& Section, const String& Ident, int Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(const String& Section, const String& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

void TIniFile::WriteFloat(const String& Section, const String& Ident, double Value) {
  WriteString(Section, Ident, FloatText(Value));
}

void TIniFile::ReadSection(const String& Section, TStrings* Strings) const {
  Load();
  Strings->BeginUpdate();
  try {
    // The list is emptied even when the section does not exist.
    Strings->Clear();
    const int h = FindSection(AnsiUpperCase(NameArg(Section)));
    if (h >= 0) {
      const int end = SectionEnd(h);
      for (int i = h + 1; i < end; ++i)
        if (lines_[static_cast<size_t>(i)].kind == Kind::Key) Strings->Add(lines_[static_cast<size_t>(i)].name);
    }
  } catch (...) {
    Strings->EndUpdate();
    throw;
  }
  Strings->EndUpdate();
}

void TIniFile::ReadSections(TStrings* Strings) const {
  Load();
  Strings->BeginUpdate();
  try {
    Strings->Clear();
    for (const Line& l : lines_)
      if (l.kind == Kind::Section) Strings->Add(l.name);
  } catch (...) {
    Strings->EndUpdate();
    throw;
  }
  Strings->EndUpdate();
}

void TIniFile::ReadSectionValues(const String& Section, TStrings* Strings) const {
  Load();
  Strings->BeginUpdate();
  try {
    Strings->Clear();
    const int h = FindSection(AnsiUpperCase(NameArg(Section)));
    if (h >= 0) {
      const int end = SectionEnd(h);
      for (int i = h + 1; i < end; ++i) {
        const Line& l = lines_[static_cast<size_t>(i)];
        if (l.kind != Kind::Key) continue;
        // A key written twice shows the value of its first line, as ReadString gives it.
        const int first = FindKey(h, l.key);
        Strings->Add(l.name + "=" + ValueOf(lines_[static_cast<size_t>(first)].text));
      }
    }
  } catch (...) {
    Strings->EndUpdate();
    throw;
  }
  Strings->EndUpdate();
}

void TIniFile::EraseSection(const String& Section) {
  const String section = AnsiUpperCase(NameArg(Section));
  Change([&] {
    const int h = FindSection(section);
    if (h < 0) return false;
    // Blank and comment lines up to the next header go as well. A later section of the same name
    // stays and is the one found from then on.
    lines_.erase(lines_.begin() + h, lines_.begin() + SectionEnd(h));
    return true;
  });
}

void TIniFile::DeleteKey(const String& Section, const String& Ident) {
  const String section = AnsiUpperCase(NameArg(Section)), ident = AnsiUpperCase(NameArg(Ident));
  Change([&] {
    const int k = FindKey(FindSection(section), ident);
    if (k < 0) return false;
    // Removes the first matching line; a second line with the same key would then supply the
    // value.
    lines_.erase(lines_.begin() + k);
    return true;
  });
}

String TIniFile::ReadError() const {
  // Loads first, so the message describes the file as it is now; inside a batch it is the state
  // found by BeginUpdate.
  Load();
  return readError_;
}

bool TIniFile::SectionExists(const String& Section) const {
  Load();
  const int h = FindSection(AnsiUpperCase(NameArg(Section)));
  if (h < 0) return false;
  const int end = SectionEnd(h);
  // A header followed by nothing but comments or blank lines does not count.
  for (int i = h + 1; i < end; ++i)
    if (lines_[static_cast<size_t>(i)].kind == Kind::Key) return true;
  return false;
}

bool TIniFile::ValueExists(const String& Section, const String& Ident) const {
  Load();
  // A key with an empty value exists.
  return FindKey(FindSection(AnsiUpperCase(NameArg(Section))), AnsiUpperCase(NameArg(Ident))) >= 0;
}
