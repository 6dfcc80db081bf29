/*
 * Keeps an ordered list of lines that also serves as a name=value table, looked up by linear
 * search. Edits end in Changed, so an OnChange handler already sees the new content; calls that
 * find nothing to clear or delete skip it.
 */
#include "platform/dbx/lines.h"

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"

namespace dbx {

int Lines::Add(const String& s) {
  lines_.push_back(s);
  Changed();
  return GetCount() - 1;
}

void Lines::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

int Lines::IndexOfName(const String& name) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const String& l = lines_[i];
    const size_t eq = l.find('=');
    // The first match wins, so a later duplicate name stays hidden. Lines without "=" are passed
    // over.
    if (eq != String::npos && SameText(std::string_view(l).substr(0, eq), name)) return static_cast<int>(i);
  }
  return -1;
}

String Lines::GetString(int i) const {
  if (i < 0 || i >= GetCount()) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  return lines_[i];
}

void Lines::PutString(int i, String s) {
  if (i < 0 || i >= GetCount()) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(i) + ")");
  lines_[i] = std::move(s);
  Changed();
}

String Lines::GetValue(String name) const {
  const int i = IndexOfName(name);
  // Cuts at the first "=", so "a=b=c" gives "b=c" for "a".
  return i < 0 ? String() : lines_[i].substr(lines_[i].find('=') + 1);
}

void Lines::SetValue(String name, String value) {
  const int i = IndexOfName(name);
  // An empty value removes the line instead of storing "name=".
  if (value.empty()) {
    if (i < 0) return;
    lines_.erase(lines_.begin() + i);
  } else if (i < 0) {
    lines_.push_back(name + "=" + value);
  } else {
    lines_[i] = name + "=" + value;
  }
  Changed();
}

String Lines::GetText() const {
  String t;
  for (const String& l : lines_) t += l + "\r\n";
  return t;
}

void Lines::SetText(String text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == String::npos) end = text.size();
    lines_.push_back(text.substr(start, end - start));
    // CR LF counts as one break: "a\r\n\r\nb" gives "a", "", "b". A break at the very end adds no
    // empty line.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  Changed();
}

void Lines::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace dbx
