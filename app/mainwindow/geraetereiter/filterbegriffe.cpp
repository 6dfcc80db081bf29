// The device list filter as data: word rewriting, term parsing and the row test.
#include "app/mainwindow/geraetereiter/filterbegriffe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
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
        if (teil.compare(p, 2, "=>") == 0)
          p += 2;
        else if (p < teil.size() && teil[p] == '=')
          p += 1;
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

namespace {

constexpr uint64_t kEinsen = 0x0101010101010101ull;
constexpr uint64_t kHoch = 0x8080808080808080ull;

// Eight bytes of a text as one word (unaligned).
uint64_t Wort(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// The high bit of every byte of `w` that equals `c`, and only of those.
uint64_t Gleich(uint64_t w, unsigned char c) {
  const uint64_t x = w ^ (kEinsen * c);
  return ~(((x & ~kHoch) + ~kHoch) | x | ~kHoch);
}

const std::array<char, 256>& KleinTabelle() {
  static const auto klein = [] {
    std::array<char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(AnsiLowerChar(static_cast<unsigned char>(i)));
    return t;
  }();
  return klein;
}

// Eight bytes in CP1252 lower case: plain ASCII all at once, a word with a byte above 127 through
// the table.
uint64_t KleinWort(uint64_t w) {
  if (w & kHoch) {
    const auto& klein = KleinTabelle();
    unsigned char b[8];
    std::memcpy(b, &w, 8);
    for (unsigned char& c : b) c = static_cast<unsigned char>(klein[c]);
    std::memcpy(&w, b, 8);
    return w;
  }
  // Bytes 'A' to 'Z' get bit 5: at least 'A' and not above 'Z', tested in every byte at once.
  const uint64_t abA = w + kEinsen * (0x80 - 'A');
  const uint64_t ueberZ = w + kEinsen * (0x7F - 'Z');
  return w | (((abA & ~ueberZ) & kHoch) >> 2);
}

// Copies `s` from `p` on to `o` (lower-cased unless `gross`), eight bytes at a time, up to and with
// the n-th "|". Returns the position after that "|", or npos when the text ended before it.
size_t KopierenBisStrich(std::string_view s, size_t p, int n, char*& o, bool gross) {
  for (; p + 8 <= s.size(); p += 8, o += 8) {
    uint64_t w = Wort(s.data() + p);
    const uint64_t striche = Gleich(w, '|');
    const int k = static_cast<int>(((striche >> 7) * kEinsen) >> 56);  // the marked bytes, summed in the top byte
    if (k >= n) break;                                                 // the n-th "|" is in this word
    n -= k;
    if (!gross) w = KleinWort(w);
    std::memcpy(o, &w, 8);
  }
  const auto& klein = KleinTabelle();
  for (; p < s.size(); ++p) {
    const char c = s[p];
    *o++ = gross ? c : klein[static_cast<unsigned char>(c)];
    if (c == '|' && --n == 0) return p + 1;
  }
  return std::string_view::npos;
}

}  // namespace

// Copies the record into text_: the long text fields whose option is off emptied, lower-cased
// unless case matters, and the field starts noted when a term is bound to a field. The record is
// copied in pieces: up to the first long field, each long field that takes part, and the rest.
void Pruefer::Vorbereiten(std::string_view satz) {
  constexpr size_t kEnde = std::string_view::npos;
  text_.resize(satz.size());
  char* const anfang = text_.data();
  char* o = anfang;
  const bool gross = o_.grossKlein;
  const bool mit[] = {o_.auftraege, o_.zubehoer, o_.bemerkung, o_.zustaendig, o_.historie};  // fields 56 to 60
  size_t p = 0;
  if (!(mit[0] && mit[1] && mit[2] && mit[3] && mit[4])) {
    // Field n runs from after the n-th "|" to the next one.
    p = KopierenBisStrich(satz, 0, 56, o, gross);
    for (int k = 0; k < 5 && p != kEnde; ++k) {
      if (mit[k]) {
        p = KopierenBisStrich(satz, p, 1, o, gross);
        continue;
      }
      // Left out: only its closing "|" (an unclosed field leaves out the rest).
      p = satz.find('|', p);
      if (p != kEnde) *o++ = satz[p++];
    }
  }
  if (p != kEnde) KopierenBisStrich(satz, p, std::numeric_limits<int>::max(), o, gross);
  text_.resize(static_cast<size_t>(o - anfang));
  feldAnfang_.clear();
  if (feldBegriffe_)
    for (size_t i = 0; i < text_.size(); ++i)
      if (text_[i] == '|') feldAnfang_.push_back(i + 1);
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
