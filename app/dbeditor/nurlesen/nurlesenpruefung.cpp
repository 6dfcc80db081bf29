// The text check of the editor's read-only statements, under each reading of quotes the server's
// sql_mode can give. The byte classes are the server's for the latin1 connection: blanks are 9-13,
// 32 and 160; "--" opens a comment when a control character, a blank, 127, 160 or the end follows.
#include "app/dbeditor/nurlesen/nurlesenpruefung.h"

#include "platform/vcl/core/cp1252.h"

namespace dbeditor {

namespace nurlesen {

namespace {

bool Leer(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13) || c == 0xA0; }
bool Ziffer(unsigned char c) { return c >= '0' && c <= '9'; }
bool Wortzeichen(unsigned char c) {
  return Ziffer(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' ||
         (c >= 128 && c != 0xA0);
}
// After "--": the end of the text or a byte that makes it a comment.
bool StrichKommentar(const String& s, size_t i) {
  if (i >= s.size()) return true;
  const auto c = static_cast<unsigned char>(s[i]);
  return c <= 32 || c == 127 || c == 0xA0;
}

// The end of the number that starts at i (a digit, or "." and a digit) as the server reads it:
// digits, a fraction, an exponent ("1e1", "1.5E-3"). Digits that run on into letters without a
// fraction or an exponent make one name ("1abc", "0x1F"): then `Name` is set and the end is the
// name's. A number with a fraction or an exponent ends there, and a name right after it is a word
// of its own ("1.5INTO" is 1.5 and INTO).
size_t Zahl(const String& s, size_t i, bool& Name) {
  const size_t n = s.size();
  Name = false;
  size_t j = i;
  while (j < n && Ziffer(s[j])) ++j;
  bool bruch = false;
  if (j < n && s[j] == '.') {
    bruch = true;
    ++j;
    while (j < n && Ziffer(s[j])) ++j;
  }
  if (j < n && (s[j] == 'e' || s[j] == 'E')) {
    size_t k = j + 1;
    if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < n && Ziffer(s[k])) {
      while (k < n && Ziffer(s[k])) ++k;
      return k;
    }
  }
  if (!bruch && j < n && Wortzeichen(s[j])) {
    Name = true;
    while (j < n && Wortzeichen(s[j])) ++j;
  }
  return j;
}

String Gesperrt(const String& Name) {
  const String oben = UpperCase(Name);
  for (const char* f : kGesperrt)
    if (oben == f) return oben + " ist nicht erlaubt";
  return String();
}

}  // namespace

String Pruefen(const String& s, Lesart L) {
  const size_t n = s.size();
  bool select = false, ende = false;
  size_t i = 0;
  // A word outside literals: the first must be SELECT, no later one INTO or a refused function.
  auto wort = [&](const String& w) -> String {
    if (!select) {
      if (w != "SELECT") return kGrundKeinSelect;
      select = true;
      return String();
    }
    if (UpperCase(w) == "INTO") return kGrundInto;
    return Gesperrt(w);
  };
  while (i < n) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (Leer(c)) {
      ++i;
      continue;
    }
    if (s.compare(i, 2, "/*") == 0) {
      if (s.compare(i + 2, 1, "!") == 0 || s.compare(i + 2, 2, "M!") == 0) return kGrundAusfuehrbar;
      const size_t e = s.find("*/", i + 2);
      if (e == String::npos) return kGrundKommentar;
      i = e + 2;
      continue;
    }
    if (c == '#' || (s.compare(i, 2, "--") == 0 && StrichKommentar(s, i + 2))) {
      const size_t e = s.find('\n', i);
      i = e == String::npos ? n : e + 1;
      continue;
    }
    // Anything but blanks and comments after the final ";" is a second statement.
    if (ende) return kGrundZweite;
    if (c == ';') {
      if (!select) return kGrundKeinSelect;
      ende = true;
      ++i;
      continue;
    }
    if (c == '\'' || c == '"' || c == '`' || (c == '[' && L.Klammern)) {
      const bool literal = c == '\'' || (c == '"' && !L.AnsiQuotes);
      const bool escapes = literal && L.Backslash;
      const auto ende = static_cast<unsigned char>(c == '[' ? ']' : c);
      size_t j = i + 1;
      for (;;) {
        if (j >= n) return kGrundLiteral;
        if (escapes && s[j] == '\\') {
          j += 2;
          continue;
        }
        if (static_cast<unsigned char>(s[j]) == ende) {
          if (j + 1 < n && static_cast<unsigned char>(s[j + 1]) == ende) {  // a doubled quote stands for itself
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      if (!select) return kGrundKeinSelect;
      // A quoted name calls a built-in function as the bare word does.
      if (!literal)
        if (String g = Gesperrt(s.substr(i + 1, j - i - 1)); !g.empty()) return g;
      i = j + 1;
      continue;
    }
    if (Ziffer(c) || (c == '.' && i + 1 < n && Ziffer(s[i + 1]))) {
      bool name = false;
      const size_t j = Zahl(s, i, name);
      if (String g = name ? wort(s.substr(i, j - i)) : (select ? String() : String(kGrundKeinSelect)); !g.empty())
        return g;
      i = j;
      continue;
    }
    if (Wortzeichen(c)) {
      size_t j = i;
      while (j < n && Wortzeichen(s[j])) ++j;
      if (String g = wort(s.substr(i, j - i)); !g.empty()) return g;
      i = j;
      continue;
    }
    if (!select) return kGrundKeinSelect;
    ++i;
  }
  return select ? String() : String(kGrundKeinSelect);
}

}  // namespace nurlesen

String NurLesenGrund(const String& SQL) {
  for (const nurlesen::Lesart& l : nurlesen::kLesarten)
    if (String grund = nurlesen::Pruefen(SQL, l); !grund.empty()) return grund;
  return String();
}

}  // namespace dbeditor
