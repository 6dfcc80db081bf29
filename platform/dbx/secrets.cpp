#include "platform/dbx/secrets.h"

#include <algorithm>
#include <string_view>

#include "platform/vcl/core/cp1252.h"

namespace dbx {

namespace {

// One string literal of a statement: its content between the quotes, [begin, end).
struct Literal {
  size_t begin, end;
};

// The string literals ('...' and "...") of a statement, and whether one of `words` stands outside
// them (as a whole word, any case). Backquoted names are skipped; an unterminated literal runs to
// the end of the text.
struct Scan {
  std::vector<Literal> literals;
  bool secretWord = false;
};

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

Scan ScanStatement(const String& sql) {
  Scan out;
  const size_t n = sql.size();
  size_t i = 0;
  while (i < n) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      const size_t begin = i + 1;
      size_t j = begin;
      for (; j < n; ++j) {
        if (sql[j] == '\\' && j + 1 < n) {
          ++j;
        } else if (sql[j] == c) {
          if (j + 1 < n && sql[j + 1] == c) {
            ++j;
          } else {
            break;
          }
        }
      }
      out.literals.push_back({begin, std::min(j, n)});
      i = j + 1;
    } else if (c == '`') {
      const size_t j = sql.find('`', i + 1);
      i = j == String::npos ? n : j + 1;
    } else if (IsWordChar(c)) {
      size_t j = i;
      while (j < n && IsWordChar(sql[j])) ++j;
      const std::string_view word(sql.data() + i, j - i);
      if (SameText(word, "IDENTIFIED") || SameText(word, "PASSWORD")) out.secretWord = true;
      i = j;
    } else {
      ++i;
    }
  }
  return out;
}

}  // namespace

bool StatementCarriesSecret(const String& sql) { return ScanStatement(sql).secretWord; }

String ScrubSecrets(String text, const std::vector<String>& secrets) {
  // Longest first, so that a secret inside another one cannot leave a piece of the longer one behind.
  std::vector<String> sorted(secrets);
  std::sort(sorted.begin(), sorted.end(), [](const String& a, const String& b) { return a.size() > b.size(); });
  for (const String& s : sorted) {
    if (s.empty()) continue;
    for (size_t p = text.find(s); p != String::npos; p = text.find(s, p + 4)) text.replace(p, s.size(), "****");
  }
  return text;
}

String Shortened(const String& text, size_t limit) {
  if (text.size() <= limit) return text;
  return text.substr(0, limit) + " ... [gekürzt, " + std::to_string(text.size()) + " Zeichen]";
}

namespace {

// `text` with the content of each literal of `scan` replaced by "****"; stops once more than
// `limit` bytes are written.
String MaskLiterals(const String& text, const Scan& scan, size_t limit) {
  String out;
  out.reserve(std::min(text.size(), limit + 64));
  size_t from = 0;
  for (const Literal& l : scan.literals) {
    if (out.size() > limit) return out;
    out.append(text, from, l.begin - from);
    out += "****";
    from = l.end;
  }
  if (out.size() <= limit) out.append(text, from, String::npos);
  return out;
}

}  // namespace

String ShownStatement(const String& sql) {
  const Scan s = ScanStatement(sql);
  if (!s.secretWord) return Shortened(sql);
  const String out = MaskLiterals(sql, s, kShownStatementBytes);
  // The marker tells the length of the statement as sent.
  if (out.size() <= kShownStatementBytes) return out;
  return out.substr(0, kShownStatementBytes) + " ... [gekürzt, " + std::to_string(sql.size()) + " Zeichen]";
}

String ScrubServerMessage(const String& message, const String& sql, const String& password) {
  String msg = message;
  const Scan s = ScanStatement(sql);
  if (s.secretWord) {
    // The piece of the statement the server quotes after "near '" starts at a token: its literals
    // are masked by reading the piece itself (a literal cut off at its end is masked to the end).
    const size_t near = msg.find("near '");
    if (near != String::npos) {
      const size_t begin = near + 6;
      size_t end = msg.rfind("' at line");
      if (end == String::npos || end < begin) end = msg.size();
      const String piece = msg.substr(begin, end - begin);
      msg.replace(begin, end - begin, MaskLiterals(piece, ScanStatement(piece), String::npos));
    }
    // Elsewhere the literals appear in quotes ("... for 'name'@'host'").
    std::vector<String> quoted;
    for (const Literal& l : s.literals) {
      if (l.end <= l.begin) continue;
      const String lit = sql.substr(l.begin, l.end - l.begin);
      quoted.push_back("'" + lit + "'");
      quoted.push_back("\"" + lit + "\"");
    }
    std::sort(quoted.begin(), quoted.end(), [](const String& a, const String& b) { return a.size() > b.size(); });
    for (const String& q : quoted)
      for (size_t p = msg.find(q); p != String::npos; p = msg.find(q, p + 6)) msg.replace(p, q.size(), "'****'");
  }
  return ScrubSecrets(std::move(msg), {password});
}

}  // namespace dbx
