#pragma once
// The floor of a case-ignoring substring search for the search benchmarks: the system's German case
// folding as a table of 256 bytes, the term's rarest byte looked for in both cases with memchr, and
// the whole term compared folded only there. No record is copied. The rarest byte is the term's
// letter that is rarest in German text, or, given the byte counts of the searched records, the
// byte of the term that occurs least there (digits and signs included).
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/vcl/core/cp1252.h"

namespace bench {

inline const std::array<unsigned char, 256>& Kleintabelle() {
  static const std::array<unsigned char, 256> t = [] {
    std::array<unsigned char, 256> a{};
    for (int b = 0; b < 256; ++b)
      a[static_cast<size_t>(b)] = static_cast<unsigned char>(AnsiLowerCase(String(1, static_cast<char>(b)))[0]);
    return a;
  }();
  return t;
}

class Faltterm {
 public:
  explicit Faltterm(std::string_view begriff, const std::array<size_t, 256>* zaehler = nullptr) : term_(begriff) {
    const auto& klein = Kleintabelle();
    for (char& c : term_) c = static_cast<char>(klein[static_cast<unsigned char>(c)]);
    if (zaehler) {
      // How often the term's byte occurs in the records, in either case.
      auto oft = [&](char c) {
        size_t n = 0;
        for (int b = 0; b < 256; ++b)
          if (klein[static_cast<size_t>(b)] == static_cast<unsigned char>(c)) n += (*zaehler)[static_cast<size_t>(b)];
        return n;
      };
      for (size_t i = 1; i < term_.size(); ++i)
        if (oft(term_[i]) < oft(term_[selten_])) selten_ = i;
    } else {
      static const std::string haeufig = "enisratdhulcgmobwfkzpvjyxq";
      for (size_t i = 0; i < term_.size(); ++i) {
        const size_t a = haeufig.find(term_[i]), b = haeufig.find(term_[selten_]);
        if (a == std::string::npos || (b != std::string::npos && a > b)) selten_ = i;
      }
    }
    if (!term_.empty()) {
      varianten_[0] = term_[selten_];
      varianten_[1] = AnsiUpperCase(String(1, term_[selten_]))[0];
    }
  }

  bool In(std::string_view rec) const {
    if (term_.empty()) return true;
    if (rec.size() < term_.size()) return false;
    const auto& klein = Kleintabelle();
    const size_t hinten = term_.size() - selten_;
    for (int v = 0; v < (varianten_[1] == varianten_[0] ? 1 : 2); ++v) {
      for (size_t ab = selten_; ab + hinten <= rec.size();) {
        const void* p = std::memchr(rec.data() + ab, varianten_[v], rec.size() - hinten - ab + 1);
        if (!p) break;
        const size_t an = static_cast<size_t>(static_cast<const char*>(p) - rec.data()) - selten_;
        size_t k = 0;
        while (k < term_.size() &&
               klein[static_cast<unsigned char>(rec[an + k])] == static_cast<unsigned char>(term_[k]))
          ++k;
        if (k == term_.size()) return true;
        ab = an + selten_ + 1;
      }
    }
    return false;
  }

 private:
  std::string term_;
  size_t selten_ = 0;
  char varianten_[2] = {0, 0};
};

}  // namespace bench
