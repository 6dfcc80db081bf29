// The device list filter as data: word rewriting, term parsing and the row test.
#include "app/mainwindow/devicetab/filterterms.h"

#include <array>
#include <string_view>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace geraetefilter {

namespace {

bool Trenner(char c) { return c == ' '; }

// Replaces every whole word `wort` (bounded by blanks or the text's ends) with `ersatz`.
bool WortErsetzen(String& text, const String& wort, const String& ersatz) {
  bool geaendert = false;
  size_t pos = 0;
  while ((pos = text.find(wort, pos)) != String::npos) {
    const size_t ende = pos + wort.size();
    const bool links = pos == 0 || Trenner(text[pos - 1]);
    const bool rechts = ende == text.size() || Trenner(text[ende]);
    if (links && rechts) {
      text.replace(pos, wort.size(), ersatz);
      pos += ersatz.size();
      geaendert = true;
    } else {
      pos = ende;
    }
  }
  return geaendert;
}

}  // namespace

String WorteErsetzen(const String& eingabe, bool& geaendert) {
  String text = Trim(eingabe);
  geaendert = false;
  // "PC and Drucker" becomes "PC + Drucker": the sign stands alone until the next word is typed
  // right after it; the blank behind the sign goes so that the sign binds to that word.
  for (const auto& [wort, zeichen] : {std::pair<const char*, const char*>{"and", "+"}, {"not", "-"}, {"or", ""}}) {
    if (WortErsetzen(text, wort, zeichen)) geaendert = true;
  }
  if (!geaendert) return text;
  // A sign followed by blanks and a word joins that word.
  String aus;
  for (size_t i = 0; i < text.size(); ++i) {
    aus += text[i];
    if ((text[i] == '+' || text[i] == '-') && (i == 0 || text[i - 1] == ' ')) {
      size_t j = i + 1;
      while (j < text.size() && text[j] == ' ') ++j;
      if (j < text.size()) i = j - 1;
    }
  }
  // Blanks left twice by an "or" collapse.
  String kurz;
  for (char c : aus)
    if (!(c == ' ' && !kurz.empty() && kurz.back() == ' ')) kurz += c;
  return Trim(kurz);
}

Begriffe Zerlegen(const String& text, bool grossKlein) {
  Begriffe b;
  const String satz = "|" + StringReplace(text, " ", "|", rfReplaceAll) + "|";
  for (int i = 1; i <= 10; ++i) {
    String teil = DateiPipe(1, i, satz, "!!");
    if (teil.empty()) continue;
    teil = StringReplace(teil, "%", " ", rfReplaceAll);
    if (!grossKlein) teil = AnsiLowerCase(teil);
    std::vector<Begriff>* ziel = &b.oder;
    if (teil[0] == '\'') {
      b.oder.push_back({StringReplace(teil, "'", "", rfReplaceAll), -1});
      continue;
    }
    if (teil[0] == '+') {
      ziel = &b.und;
      teil.erase(0, 1);
    } else if (teil[0] == '-') {
      ziel = &b.nicht;
      teil.erase(0, 1);
    }
    Begriff neu{teil, -1};
    if (!teil.empty() && teil[0] == '*') {
      // "*NN=>text" (as the field menu inserts it) or "*N=text" (as the help text writes it).
      size_t p = 1;
      int feld = 0;
      while (p < teil.size() && p < 3 && teil[p] >= '0' && teil[p] <= '9') feld = feld * 10 + (teil[p++] - '0');
      if (p == 1) {
        neu = {teil.size() > 5 ? teil.substr(5) : String(), 0};
      } else {
        if (teil.compare(p, 2, "=>") == 0) p += 2;
        else if (p < teil.size() && teil[p] == '=') p += 1;
        neu = {teil.substr(std::min(p, teil.size())), feld};
      }
    }
    ziel->push_back(neu);
  }
  return b;
}

Pruefer::Pruefer(const Begriffe& begriffe, const Optionen& optionen, const String& typ)
    : b_(begriffe), o_(optionen), typ_(typ.empty() ? String() : "|" + typ + "|") {
  for (const auto* liste : {&b_.oder, &b_.und, &b_.nicht})
    for (const Begriff& x : *liste)
      if (x.feld >= 0) feldBegriffe_ = true;
  text_.reserve(1024);
}

// Copies the record into text_: the long text fields whose option is off emptied, lower-cased
// unless case matters, and the field starts noted when a term is bound to a field.
void Pruefer::Vorbereiten(std::string_view satz) {
  // The CP1252 lower-case mapping as a table: one look-up per byte.
  static const auto klein = [] {
    std::array<char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(AnsiLowerChar(static_cast<unsigned char>(i)));
    return t;
  }();
  text_.clear();
  feldAnfang_.clear();
  int feld = 0;
  bool leeren = false;
  const bool gross = o_.grossKlein;
  for (const char c : satz) {
    if (c == '|') {
      ++feld;
      leeren = (feld == 56 && !o_.auftraege) || (feld == 57 && !o_.zubehoer) || (feld == 58 && !o_.bemerkung) ||
               (feld == 59 && !o_.zustaendig) || (feld == 60 && !o_.historie);
      text_ += c;
      if (feldBegriffe_) feldAnfang_.push_back(text_.size());
      continue;
    }
    if (leeren) continue;
    text_ += gross ? c : klein[static_cast<unsigned char>(c)];
  }
}

bool Pruefer::Vorhanden(const Begriff& b) const {
  if (b.text.empty()) return false;
  if (b.feld < 0) return std::string_view(text_).find(b.text) != std::string_view::npos;
  // Field n runs from after the n-th "|" to the next one; a field not closed counts as empty.
  if (b.feld == 0 || b.feld >= static_cast<int>(feldAnfang_.size())) return false;
  const size_t a = feldAnfang_[b.feld - 1];
  const size_t e = feldAnfang_[b.feld] - 1;
  return Trim(text_.substr(a, e - a)).find(b.text) != String::npos;
}

bool Pruefer::Zeigen(std::string_view satz) {
  if (!typ_.empty() && satz.find(typ_) == std::string_view::npos) return false;
  Vorbereiten(satz);
  for (const Begriff& x : b_.nicht)
    if (Vorhanden(x)) return false;
  for (const Begriff& x : b_.und)
    if (!Vorhanden(x)) return false;
  if (b_.oder.empty()) return true;
  for (const Begriff& x : b_.oder)
    if (Vorhanden(x)) return true;
  return false;
}

}  // namespace geraetefilter
