#include "platform/dbx/secrets.h"

#include <algorithm>

#include "platform/vcl/core/cp1252.h"

namespace dbx {

namespace {

// Position of `word` in `s` from `from` on, ignoring ASCII case; npos when absent.
size_t FindWord(const String& s, std::string_view word, size_t from) {
  for (size_t i = from; i + word.size() <= s.size(); ++i)
    if (SameText(std::string_view(s).substr(i, word.size()), word)) return i;
  return String::npos;
}

}  // namespace

std::vector<String> SecretsInStatement(const String& sql) {
  std::vector<String> out;
  for (std::string_view key : {"IDENTIFIED", "PASSWORD"}) {
    for (size_t k = FindWord(sql, key, 0); k != String::npos; k = FindWord(sql, key, k + key.size())) {
      // The next quote within a short distance opens the literal ("BY ", "VIA ed25519 USING PASSWORD(").
      size_t q = k + key.size();
      const size_t limit = std::min(sql.size(), q + 48);
      while (q < limit && sql[q] != '\'' && sql[q] != '"' && sql[q] != ';') ++q;
      if (q >= limit || sql[q] == ';') continue;
      const char quote = sql[q];
      String lit;
      size_t i = q + 1;
      for (; i < sql.size(); ++i) {
        if (sql[i] == '\\' && i + 1 < sql.size()) {
          lit += sql[i];
          lit += sql[++i];
        } else if (sql[i] == quote && i + 1 < sql.size() && sql[i + 1] == quote) {
          lit += sql[i];
          lit += sql[++i];
        } else if (sql[i] == quote) {
          break;
        } else {
          lit += sql[i];
        }
      }
      if (!lit.empty()) out.push_back(lit);
    }
  }
  return out;
}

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

}  // namespace dbx
