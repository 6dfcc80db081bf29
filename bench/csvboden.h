// The least work for a CSV export of a device list: the records the grid holds, each cleaned as
// an export line must be (CR and LF inside it as the characters 143 and 144, blanks trimmed),
// converted to ";"-separated fields (a field holding ";", '"', CR or LF in quotes, '"' doubled)
// and written in blocks of a megabyte; and the RTF copy of the same record lines, one plain
// paragraph per line (control characters and "\{}" escaped, bytes above 127 as \'xx).
#pragma once

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/grids.h"

namespace bench {

inline String DateiLesen(const String& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  return String(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CsvBoden {
 public:
  // rtfKopf: the RTF file's fixed head (font and colour tables) up to its first paragraph's
  // text, as the export writes it. nullen: the list of more than 55 columns exports its fields 56
  // to 60 as "0".
  CsvBoden(TStringGrid* g, const String& rtfKopf, bool nullen) : g_(g), rtfKopf_(rtfKopf), nullen_(nullen) {}

  void Csv(const String& datei) const {
    Schreiber w(datei);
    Zeilen([&](std::string_view z) {
      Felder(w.Puffer, z);
      w.Puffer += "\r\n";
      w.Voll();
    });
  }

  void Rtf(const String& datei) const {
    Schreiber w(datei);
    w.Puffer += rtfKopf_;
    bool erste = true;
    Zeilen([&](std::string_view z) {
      if (!erste) w.Puffer += "\\par\r\n\\pard\\ql ";
      erste = false;
      Escaped(w.Puffer, z);
      w.Voll();
    });
    w.Puffer += "}\r\n";
  }

 private:
  struct Schreiber {
    explicit Schreiber(const String& datei) : f(std::fopen(datei.c_str(), "wb")) { Puffer.reserve(2u << 20); }
    ~Schreiber() {
      std::fwrite(Puffer.data(), 1, Puffer.size(), f);
      std::fclose(f);
    }
    void Voll() {
      if (Puffer.size() < (1u << 20)) return;
      std::fwrite(Puffer.data(), 1, Puffer.size(), f);
      Puffer.clear();
    }
    std::FILE* f;
    String Puffer;
  };

  // Every export line in turn: the titles, then each shown row's record, cleaned.
  template <class F>
  void Zeilen(F&& f) const {
    String z, n;
    const std::string_view kopf = g_->CellView(0, 0);
    const size_t p = kopf.find('|');
    Saeubern(z, p == std::string_view::npos ? kopf : kopf.substr(p));
    f(std::string_view(z));
    for (int r = 1; r < g_->RowCount; ++r) {
      if (g_->RowHeights[r] == 0) continue;
      if (nullen_) {
        NullFelder(n, g_->CellView(0, r));
        Saeubern(z, n);
      } else {
        Saeubern(z, g_->CellView(0, r));
      }
      f(std::string_view(z));
    }
  }

  static void Saeubern(String& z, std::string_view s) {
    size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    z.assign(s.data() + a, e - a);
    if (std::memchr(z.data(), '\r', z.size()) || std::memchr(z.data(), '\n', z.size()))
      for (char& c : z)
        if (c == '\r' || c == '\n') c = c == '\r' ? '\x8F' : '\x90';
  }

  // The record up to its field 55, padded, the five zeros, then its fields from 61 on.
  static void NullFelder(String& out, std::string_view s) {
    size_t pos = 0;
    int felder = 0;
    for (; felder < 56; ++felder) {
      const size_t p = s.find('|', pos);
      if (p == std::string_view::npos) break;
      pos = p + 1;
    }
    out.assign(s.data(), pos);
    out.append(static_cast<size_t>(56 - felder), '|');
    out += "0|0|0|0|0|";
    if (felder < 56) return;
    for (int i = 0; i < 5 && pos != std::string_view::npos; ++i) {
      const size_t p = s.find('|', pos);
      pos = p == std::string_view::npos ? p : p + 1;
    }
    const size_t letztes = s.rfind('|');
    if (pos != std::string_view::npos && letztes != std::string_view::npos && letztes >= pos)
      out.append(s.data() + pos, letztes + 1 - pos);
  }

  // One pass over the line: a field is copied as it is, or quoted once a byte of it asks for it.
  static void Felder(String& out, std::string_view z) {
    static const auto art = [] {
      std::array<unsigned char, 256> t{};
      for (const char c : {';', '"', '\r', '\n'}) t[static_cast<unsigned char>(c)] = 1;
      t['|'] = 2;
      return t;
    }();
    if (!z.empty() && z.front() == '|') z.remove_prefix(1);
    if (!z.empty() && z.back() == '|') z.remove_suffix(1);
    const char* d = z.data();
    const size_t n = z.size();
    size_t start = 0;
    for (;;) {
      size_t i = start;
      bool quoten = false;
      for (; i < n; ++i) {
        const unsigned char k = art[static_cast<unsigned char>(d[i])];
        if (k == 2) break;
        quoten |= k == 1;
      }
      if (start > 0) out += ';';
      if (quoten) {
        out += '"';
        for (size_t j = start; j < i; ++j) {
          if (d[j] == '"') out += '"';
          out += d[j];
        }
        out += '"';
      } else {
        out.append(d + start, i - start);
      }
      if (i >= n) break;
      start = i + 1;
    }
  }

  static void Escaped(String& out, std::string_view t) {
    static constexpr char kHex[] = "0123456789abcdef";
    size_t frei = 0;
    for (size_t i = 0; i < t.size(); ++i) {
      const auto c = static_cast<unsigned char>(t[i]);
      if (c >= 0x20 && c < 0x80 && c != '\\' && c != '{' && c != '}') continue;
      out.append(t.data() + frei, i - frei);
      frei = i + 1;
      if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c == '\t') {
        out += "\\tab ";
      } else if (c >= 0x80) {
        const char hex[4] = {'\\', '\'', kHex[c >> 4], kHex[c & 15]};
        out.append(hex, 4);
      }
    }
    out.append(t.data() + frei, t.size() - frei);
  }

  TStringGrid* g_;
  String rtfKopf_;
  bool nullen_;
};

}  // namespace bench
