// The local computer list's rows, adapter addresses and device matching.
#include "app/network/lokalepc/lokalepcdaten.h"

#include <algorithm>
#include <cstdio>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace lokalepc {

String Art(unsigned Typbits) {
  if (Typbits & 0x10) return "BDC";
  if (Typbits & 0x8) return "PDC";
  return "PC";
}

String KommaText(const std::vector<String>& Zeilen) {
  String out;
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    if (i) out += ",";
    const String& z = Zeilen[i];
    // An empty line needs no quotes and adds nothing, so it shows up as two adjoining commas.
    if (z.find_first_of(" ,\"") == String::npos) {
      out += z;
      continue;
    }
    out += "\"";
    // A double quote inside a quoted line is doubled: a "b" becomes "a ""b""".
    for (char c : z) out += c == '"' ? String("\"\"") : String(1, c);
    out += "\"";
  }
  return out;
}

String MacAusText(const String& Text) {
  const String t = AnsiLowerCase(Text);
  const size_t m = t.find("mac");
  if (m == String::npos) return kMacUnbekannt;
  // The "-" is searched only within 100 characters from "mac" on. For "MAC: 00-1A-2B-3C-4D-5E" it
  // stands at index 7, so the address starts at 5 and gives "00-1a-2b-3c-4d-5e".
  const String teil = Trim(t.substr(m, 100));
  const size_t p = teil.find('-');
  if (p == String::npos) return kMacUnbekannt;
  // Two characters before the "-"; a "-" at the start of the slice begins the address there.
  const size_t start = p >= 2 ? p - 2 : 0;
  return Trim(teil.substr(start, 17));
}

String Zeile(const Rechner& r) {
  char nr[16];
  std::snprintf(nr, sizeof nr, "%5.5d", r.Position);
  // The field order follows the columns of kTitel; the symbol number is field 13, behind the last
  // titled column. Position 7 appears as "00007".
  return "|" + String(nr) + "|" + r.Geraet + "|" + r.Typ + "|Scan:|" + r.Name + "|" + r.Adresse + "|" + r.Mac + "|" +
         r.Art + "|" + IntToStr(r.Plattform) + "|" + IntToStr(r.Major) + "." + IntToStr(r.Minor) + "|" +
         IntToStr(static_cast<int>(r.Typbits)) + "|" + r.Kommentar + "|" + IntToStr(r.Symbol) + "|";
}

String Platzhalter() { return "|00000|<unbekannt>||Scan:|<keine Daten>|||||"; }

Geraeteabgleich::Geraeteabgleich(const std::vector<String>& Saetze) {
  namen_.reserve(Saetze.size());
  typen_.reserve(Saetze.size());
  nachName_.reserve(Saetze.size());
  nachIp_.reserve(Saetze.size());
  for (const String& roh : Saetze) {
    String s = roh;
    s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
    const size_t i = namen_.size();
    namen_.push_back(kit::FT(1, s));
    typen_.push_back(kit::FT(2, s));
    // try_emplace keeps the index already stored for a key, so among duplicates the first record
    // in list order stays the match.
    nachName_.try_emplace(AnsiLowerCase(namen_.back()), i);
    nachIp_.try_emplace(kit::FT(12, s), i);
  }
}

bool Geraeteabgleich::Suchen(const String& Name, const String& Adresse, bool NachName, bool NachIp, String& Geraet,
                             String& Typ) const {
  // The record count stands for "nothing found"; Geraet and Typ are then left unchanged.
  size_t best = namen_.size();
  if (NachName) {
    auto it = nachName_.find(AnsiLowerCase(Name));
    if (it != nachName_.end()) best = it->second;
  }
  if (NachIp && !Adresse.empty()) {
    auto it = nachIp_.find(Adresse);
    // The smaller index wins: a name match at record 5 and an address match at record 2 give
    // record 2. Records without an address may be indexed under an empty key, which the test for
    // an empty Adresse keeps from matching.
    if (it != nachIp_.end() && it->second < best) best = it->second;
  }
  if (best == namen_.size()) return false;
  Geraet = namen_[best];
  Typ = typen_[best];
  return true;
}

}  // namespace lokalepc
