#include "platform/vcl/core/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// 0x80..0x9F; the undefined bytes keep their own value as a C1 code point.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct CaseTables {
  std::array<unsigned char, 256> upper{}, lower{};
  constexpr CaseTables() {
    for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) {
      upper[c] = static_cast<unsigned char>(c - 32);
      lower[c - 32] = static_cast<unsigned char>(c);
    }
    for (int c = 0xE0; c <= 0xFE; ++c) {
      if (c == 0xF7) continue;  // division sign
      upper[c] = static_cast<unsigned char>(c - 32);
      lower[c - 32] = static_cast<unsigned char>(c);
    }
    const int pairs[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
    for (auto& p : pairs) {
      upper[p[0]] = static_cast<unsigned char>(p[1]);
      lower[p[1]] = static_cast<unsigned char>(p[0]);
    }
  }
};
constexpr CaseTables kCase;

// Collation units: a byte gives one or two units (ligatures and "ß" expand).
// primary: ordering class and base letter; secondary: accent; tertiary: 0 lower, 1 upper.
struct Unit {
  uint16_t primary;
  uint8_t secondary;
  uint8_t tertiary;
};
struct Expansion {
  Unit u[2];
  uint8_t n;
};

constexpr uint16_t Letter(char base) { return static_cast<uint16_t>(1000 + (base - 'A') * 4); }

struct CollationTable {
  std::array<Expansion, 256> e{};
  constexpr void Set(int c, char base, uint8_t accent) {
    const bool up = kCase.lower[c] != c || (c >= 'A' && c <= 'Z');
    e[c] = Expansion{{Unit{Letter(base), accent, static_cast<uint8_t>(up)}, Unit{}}, 1};
  }
  constexpr void Set2(int c, char b1, char b2, uint8_t accent) {
    const bool up = kCase.lower[c] != c;
    e[c] = Expansion{
        {Unit{Letter(b1), accent, static_cast<uint8_t>(up)}, Unit{Letter(b2), accent, static_cast<uint8_t>(up)}}, 2};
  }
  constexpr CollationTable() {
    // Everything that is no letter or digit sorts first, in byte order.
    for (int c = 0; c < 256; ++c) e[c] = Expansion{{Unit{static_cast<uint16_t>(c + 1), 0, 0}, Unit{}}, 1};
    for (int c = '0'; c <= '9'; ++c) e[c] = Expansion{{Unit{static_cast<uint16_t>(600 + c - '0'), 0, 0}, Unit{}}, 1};
    for (int c = 'A'; c <= 'Z'; ++c) {
      Set(c, static_cast<char>(c), 0);
      Set(c + 32, static_cast<char>(c), 0);
    }
    struct L {
      int c;
      char base;
      uint8_t accent;
    };
    // clang-format off
    const L singles[] = {
        {0xC0, 'A', 1}, {0xC1, 'A', 2}, {0xC2, 'A', 3}, {0xC3, 'A', 4}, {0xC4, 'A', 5}, {0xC5, 'A', 6},
        {0xC7, 'C', 1}, {0xC8, 'E', 1}, {0xC9, 'E', 2}, {0xCA, 'E', 3}, {0xCB, 'E', 5},
        {0xCC, 'I', 1}, {0xCD, 'I', 2}, {0xCE, 'I', 3}, {0xCF, 'I', 5}, {0xD0, 'D', 7},
        {0xD1, 'N', 4}, {0xD2, 'O', 1}, {0xD3, 'O', 2}, {0xD4, 'O', 3}, {0xD5, 'O', 4}, {0xD6, 'O', 5},
        {0xD8, 'O', 8}, {0xD9, 'U', 1}, {0xDA, 'U', 2}, {0xDB, 'U', 3}, {0xDC, 'U', 5}, {0xDD, 'Y', 2},
        {0x8A, 'S', 9}, {0x8E, 'Z', 9}, {0x9F, 'Y', 5}, {0x83, 'F', 10}};
    // clang-format on
    for (const L& l : singles) {
      Set(l.c, l.base, l.accent);
      if (kCase.lower[l.c] != l.c) Set(kCase.lower[l.c], l.base, l.accent);
    }
    // clang-format off
    Set2(0xC6, 'A', 'E', 11); Set2(0xE6, 'A', 'E', 11);
    Set2(0x8C, 'O', 'E', 11); Set2(0x9C, 'O', 'E', 11);
    Set2(0xDE, 'T', 'H', 11); Set2(0xFE, 'T', 'H', 11);
    // clang-format on
    Set2(0xDF, 'S', 'S', 12);  // sharp s: no upper-case byte, lower case
    e[0xDF].u[0].tertiary = e[0xDF].u[1].tertiary = 0;
  }
};
constexpr CollationTable kColl;

class UnitStream {
 public:
  explicit UnitStream(std::string_view s) : s_(s) {}
  bool Next(Unit& u) {
    if (pending_ >= 0) {
      u = kColl.e[static_cast<unsigned char>(s_[pendingByte_])].u[1];
      pending_ = -1;
      return true;
    }
    if (pos_ >= s_.size()) return false;
    const Expansion& ex = kColl.e[static_cast<unsigned char>(s_[pos_])];
    u = ex.u[0];
    if (ex.n == 2) {
      pending_ = 1;
      pendingByte_ = pos_;
    }
    ++pos_;
    return true;
  }

 private:
  std::string_view s_;
  size_t pos_ = 0, pendingByte_ = 0;
  int pending_ = -1;
};

template <class Key>
int ComparePass(std::string_view a, std::string_view b, Key key) {
  UnitStream sa(a), sb(b);
  Unit ua, ub;
  for (;;) {
    const bool ha = sa.Next(ua), hb = sb.Next(ub);
    if (!ha || !hb) return ha == hb ? 0 : (ha ? 1 : -1);
    const int ka = key(ua), kb = key(ub);
    if (ka != kb) return ka < kb ? -1 : 1;
  }
}

// Every primary weight the table uses, replaced by its rank (1..255, 0 ends a key), so that a key
// holds one byte per unit and byte order is weight order.
struct PrimaryRanks {
  std::array<uint8_t, 2048> rank{};
  constexpr PrimaryRanks() {
    std::array<bool, 2048> used{};
    for (const Expansion& ex : kColl.e)
      for (int i = 0; i < ex.n; ++i) used[ex.u[i].primary] = true;
    int next = 1;
    for (int w = 0; w < 2048; ++w)
      if (used[w]) rank[w] = static_cast<uint8_t>(next++);
    if (next > 256) throw "more primary weights than a byte holds";  // stops the compile
  }
};

// Length of the common beginning of two texts, compared eight bytes at a time.
size_t CommonPrefix(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  size_t p = 0;
  for (uint64_t x, y; p + 8 <= n; p += 8) {
    std::memcpy(&x, a.data() + p, 8);
    std::memcpy(&y, b.data() + p, 8);
    if (x != y) break;
  }
  while (p < n && a[p] == b[p]) ++p;
  return p;
}

int Collate(std::string_view a, std::string_view b, bool caseSensitive) {
  // Each byte gives its units by itself, so an equal beginning gives equal units on every level:
  // only the rest is compared (equal records, frequent among ties of a sort, cost one pass of bytes).
  const size_t same = CommonPrefix(a, b);
  a.remove_prefix(same);
  b.remove_prefix(same);
  if (int r = ComparePass(a, b, [](const Unit& u) { return int(u.primary); })) return r;
  if (int r = ComparePass(a, b, [](const Unit& u) { return int(u.secondary); })) return r;
  if (caseSensitive) {
    if (int r = ComparePass(a, b, [](const Unit& u) { return int(u.tertiary); })) return r;
    // Distinct texts never compare equal when case matters (e.g. different control bytes).
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char c) {
  return (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : static_cast<char32_t>(c);
}

int UnicodeToCp1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (unsigned char c : s) {
    if (c < 0x80)
      out += static_cast<char>(c);
    else
      AppendUtf8(out, Cp1252ToUnicode(c));
  }
  return out;
}

String Utf8ToCp1252(std::string_view s) {
  String out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    char32_t u = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80)
        ok = false;
      else
        u = (u << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }  // a stray CP1252 byte
    const int b = UnicodeToCp1252(u);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += len;
  }
  return out;
}

unsigned char AnsiUpperChar(unsigned char c) { return kCase.upper[c]; }
unsigned char AnsiLowerChar(unsigned char c) { return kCase.lower[c]; }

String UpperCase(std::string_view s) {
  String r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}
String LowerCase(std::string_view s) {
  String r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}
String AnsiUpperCase(std::string_view s) {
  String r(s);
  for (char& c : r) c = static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
  return r;
}
String AnsiLowerCase(std::string_view s) {
  String r(s);
  for (char& c : r) c = static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
  return r;
}

int AnsiCompareText(std::string_view a, std::string_view b) { return Collate(a, b, false); }

String AnsiPrimaryKey(std::string_view s) {
  static constexpr PrimaryRanks kRanks;
  static_assert(sizeof(kRanks.rank) == 2048);
  String key;
  key.reserve(s.size() + 1);
  UnitStream units(s);
  Unit u;
  while (units.Next(u)) key += static_cast<char>(kRanks.rank[u.primary]);
  return key;
}
uint64_t AnsiPrimaryPrefix(std::string_view s) {
  static constexpr PrimaryRanks kRanks;
  // The rank of each byte that gives a single unit, 0 for the expansions ("ß", "Æ", ...): texts
  // whose first eight bytes are all single units (nearly all) get their number without the stream.
  static constexpr std::array<uint8_t, 256> kSingle = [] {
    std::array<uint8_t, 256> r{};
    for (int c = 0; c < 256; ++c)
      if (kColl.e[c].n == 1) r[c] = kRanks.rank[kColl.e[c].u[0].primary];
    return r;
  }();
  const size_t n = s.size() < 8 ? s.size() : 8;
  uint64_t fast = 0;
  size_t i = 0;
  for (uint8_t r; i < n && (r = kSingle[static_cast<unsigned char>(s[i])]) != 0; ++i)
    fast |= uint64_t{r} << (56 - 8 * i);
  if (i == n) return fast;
  uint64_t key = 0;
  int shift = 56;
  // A byte gives at most two units: the first eight units come from the first eight bytes.
  UnitStream units(s.substr(0, 8));
  for (Unit u; shift >= 0 && units.Next(u); shift -= 8) key |= uint64_t{kRanks.rank[u.primary]} << shift;
  return key;
}
int AnsiCompareStr(std::string_view a, std::string_view b) { return Collate(a, b, true); }
bool AnsiSameText(std::string_view a, std::string_view b) { return Collate(a, b, false) == 0; }
bool AnsiSameStr(std::string_view a, std::string_view b) { return a == b; }

int CompareText(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }
