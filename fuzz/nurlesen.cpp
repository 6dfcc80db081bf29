// The text check of the database editor's read-only statements against a small tokenizer of its
// own: for each reading of quotes (backslash escapes on or off, '"' a literal or a name quote,
// "[...]" a name or not) the
// check passes a statement exactly when the tokenizer finds one SELECT whose words hold no INTO and
// no refused function, no executable comment, nothing open and no ";" but a last one. The
// tokenizer is a state machine over the bytes; its numbers are matched by a regular expression.
// Input: the statement.
#include <regex>
#include <vector>

#include "app/dbeditor/nurlesen/nurlesenpruefung.h"
#include "fuzz/fuzz.h"
#include "platform/vcl/core/cp1252.h"

namespace {

enum class Art { Wort, Zahl, Name, Literal, Semikolon, Zeichen };
struct Stueck {
  Art art;
  std::string text;
};

bool Blank(unsigned char c) { return c == 9 || c == 10 || c == 11 || c == 12 || c == 13 || c == 32 || c == 160; }
bool Namenszeichen(unsigned char c) {
  if (c == 160) return false;
  return c >= 128 || c == '_' || c == '$' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

// The statement as the server's lexer cuts it under one reading; false when it holds an
// executable comment or ends inside a literal, a name or a block comment.
bool Zerlegen(const std::string& s, bool backslash, bool ansi, bool klammern, std::vector<Stueck>& out) {
  static const std::regex zahl(R"(^(?:[0-9]*\.[0-9]*(?:[eE][+-]?[0-9]+)?|[0-9]+[eE][+-]?[0-9]+|[0-9]+))");
  enum { Frei, Zitat, Zeile, Block } zustand = Frei;
  char quote = 0;
  bool literal = false;
  std::string teil;
  for (size_t p = 0; p < s.size();) {
    const auto c = static_cast<unsigned char>(s[p]);
    switch (zustand) {
      case Zeile:
        if (c == '\n') zustand = Frei;
        ++p;
        break;
      case Block:
        if (c == '*' && p + 1 < s.size() && s[p + 1] == '/') {
          zustand = Frei;
          p += 2;
        } else {
          ++p;
        }
        break;
      case Zitat:
        if (literal && backslash && c == '\\') {
          if (p + 1 >= s.size()) return false;
          teil += s.substr(p, 2);
          p += 2;
        } else if (c == static_cast<unsigned char>(quote)) {
          if (p + 1 < s.size() && s[p + 1] == quote) {
            teil += quote;
            p += 2;
          } else {
            out.push_back({literal ? Art::Literal : Art::Name, teil});
            zustand = Frei;
            ++p;
          }
        } else {
          teil += static_cast<char>(c);
          ++p;
        }
        break;
      case Frei: {
        const std::string_view rest(s.data() + p, s.size() - p);
        if (Blank(c)) {
          ++p;
        } else if (rest.substr(0, 3) == "/*!" || rest.substr(0, 4) == "/*M!") {
          return false;
        } else if (rest.substr(0, 2) == "/*") {
          zustand = Block;
          p += 2;
        } else if (c == '#') {
          zustand = Zeile;
          ++p;
        } else if (rest.substr(0, 2) == "--" &&
                   (rest.size() == 2 || static_cast<unsigned char>(rest[2]) <= 32 ||
                    static_cast<unsigned char>(rest[2]) == 127 || static_cast<unsigned char>(rest[2]) == 160)) {
          zustand = Zeile;
          p += 2;
        } else if (c == '\'' || c == '"' || c == '`' || (klammern && c == '[')) {
          quote = c == '[' ? ']' : static_cast<char>(c);
          literal = c == '\'' || (c == '"' && !ansi);
          teil.clear();
          zustand = Zitat;
          ++p;
        } else if (c == ';') {
          out.push_back({Art::Semikolon, ";"});
          ++p;
        } else if ((c >= '0' && c <= '9') || (c == '.' && rest.size() > 1 && rest[1] >= '0' && rest[1] <= '9')) {
          std::match_results<std::string_view::const_iterator> m;
          std::regex_search(rest.begin(), rest.end(), m, zahl);
          size_t laenge = static_cast<size_t>(m.length(0));
          const std::string treffer(rest.substr(0, laenge));
          const bool ganz = treffer.find_first_not_of("0123456789") == std::string::npos;
          if (ganz && laenge < rest.size() && Namenszeichen(static_cast<unsigned char>(rest[laenge]))) {
            while (laenge < rest.size() && Namenszeichen(static_cast<unsigned char>(rest[laenge]))) ++laenge;
            out.push_back({Art::Wort, std::string(rest.substr(0, laenge))});
          } else {
            out.push_back({Art::Zahl, treffer});
          }
          p += laenge;
        } else if (Namenszeichen(c)) {
          size_t laenge = 0;
          while (laenge < rest.size() && Namenszeichen(static_cast<unsigned char>(rest[laenge]))) ++laenge;
          out.push_back({Art::Wort, std::string(rest.substr(0, laenge))});
          p += laenge;
        } else {
          out.push_back({Art::Zeichen, std::string(1, static_cast<char>(c))});
          ++p;
        }
        break;
      }
    }
  }
  return zustand == Frei || zustand == Zeile;
}

bool Gesperrt(const std::string& name) {
  const String oben = UpperCase(String(name));
  for (const char* f : dbeditor::nurlesen::kGesperrt)
    if (oben == f) return true;
  return false;
}

bool Erlaubt(const std::string& s, bool backslash, bool ansi, bool klammern) {
  std::vector<Stueck> st;
  if (!Zerlegen(s, backslash, ansi, klammern, st)) return false;
  if (st.empty() || st[0].art != Art::Wort || st[0].text != "SELECT") return false;
  for (size_t k = 1; k < st.size(); ++k) {
    const Stueck& t = st[k];
    if (t.art == Art::Semikolon && k + 1 != st.size()) return false;
    if (t.art == Art::Wort && (UpperCase(String(t.text)) == "INTO" || Gesperrt(t.text))) return false;
    if (t.art == Art::Name && Gesperrt(t.text)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string sql(fuzz::Text(data, size));
  bool alle = true;
  for (const dbeditor::nurlesen::Lesart& l : dbeditor::nurlesen::kLesarten) {
    const bool referenz = Erlaubt(sql, l.Backslash, l.AnsiQuotes, l.Klammern);
    const bool pruefung = dbeditor::nurlesen::Pruefen(sql, l).empty();
    if (referenz != pruefung)
      fuzz::Verstoss(pruefung ? "Prüfung lässt durch, was die Zerlegung verbietet"
                              : "Prüfung verbietet, was die Zerlegung durchlässt",
                     sql,
                     std::string(l.Klammern     ? "MSSQL"
                                 : l.AnsiQuotes ? "ANSI_QUOTES"
                                                : "Standard") +
                         (l.Backslash ? "" : ",NO_BACKSLASH_ESCAPES"));
    alle = alle && referenz;
  }
  if (dbeditor::NurLesenErlaubt(sql) != alle) fuzz::Verstoss("Gesamturteil uneins", sql);
  return 0;
}
