// The network resource list's kinds and rows.
#include "app/network/netzressourcen/netzressourcendaten.h"

#include <cstdio>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace zarazuderud {

// Turns a resource's kind token into symbol, shown text and listed flag by a word table; Zeile
// then joins that result with the record's first four fields into one "|" row.
Art ArtVon(const String& Token, const Arten& o) {
  Art a;
  if (Token.empty()) return a;
  struct Wort {
    const char* wort;
    int symbol;
    bool Arten::*option;
  };
  static const Wort kWoerter[] = {
      {"allgemein", 5, &Arten::oAllgemein}, {"domäne", 8, &Arten::oDomaene}, {"drucker", 3, &Arten::oDrucker},
      {"netz", 7, &Arten::oNetzLW},         {"ohne", 4, &Arten::oOhne},      {"server", 6, &Arten::oServer},
  };
  const String t = AnsiLowerCase(Token);
  const Wort* entscheidend = nullptr;
  // The loop runs on after a hit, so the later table entry wins: "Server ohne Namen" matches
  // "ohne", then "server", and ends with symbol 6. Reordering kWoerter changes results.
  for (const Wort& w : kWoerter)
    if (t.find(w.wort) != String::npos) entscheidend = &w;
  a.Text = Token;
  if (!entscheidend) {
    a.Gelistet = true;
    return a;
  }
  a.Symbol = entscheidend->symbol;
  a.Gelistet = o.*(entscheidend->option);
  if (entscheidend->symbol == 6) a.Text += "//pc";
  return a;
}

String Zeile(int Nr, const velorin6::TNetResource_Record& r, const Art& a) {
  char nr[16];
  // Pads to five digits, so 7 becomes "00007".
  std::snprintf(nr, sizeof nr, "%5.5d", Nr);
  return "|" + String(nr) + "|" + r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3] + "|" + a.Text + "|" +
         IntToStr(a.Symbol) + "|";
}

}  // namespace zarazuderud
