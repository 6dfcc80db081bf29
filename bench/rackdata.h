#pragma once
// The rack fixture of the rack benchmarks (kept for later benchmarks of the rack and line
// editors): `schraenke` of the demo schema with 500 racks; two of them ("Schrank_A", "Schrank_B")
// are 42 HE racks with 42 "Ports_48" panels whose 2,016 ports are all joined to the same port of
// the other rack (field 40 about 130 KB each); the others are empty racks of 42 HE.
#include <fstream>
#include <iterator>

#include "app/foundation/pipe.h"
#include "app/racks/schrankdaten.h"
#include "bench/benchdata.h"
#include "platform/vcl/core/sysutils.h"

namespace bench {

inline String PanelName(int p) { return Format("PF%2.2d", p); }

// The layout of a joined rack: panel p (1..42) at slot 2p-1, whole height unit, 48 port lines each.
inline String VerbundenerSchrank(const String& name, const String& ziel) {
  String satz = schrank::NeuerSchrank(name, 42);
  satz = DateiPipe(2, 3, satz, "Rechenzentrum");
  std::vector<String> liste = schrank::LayoutListe(satz);
  for (int p = 1; p <= 42; ++p) {
    String ports;
    for (int n = 1; n <= 48; ++n)
      ports += IntToStr(n) + "," + IntToStr(n) + ",RJ45,-," + ziel + "," + PanelName(p) + "," + IntToStr(n) +
               ",RJ45,<===>,Backbone,aktiv,,,Leitung " + IntToStr(p * 100 + n) + ",RJ45,Cat7,Nein*";
    const int slot = 2 * p - 1;
    liste[static_cast<size_t>(slot)] = "|" + Format("%3.3d", slot) + "|" + IntToStr(43 - p) + "|0|Ports_48|" +
                                       PanelName(p) + "||" + ports + "|||14737632|";
  }
  return DateiPipe(2, schrank::kFeldLayout, satz, schrank::LayoutText(liste));
}

// Creates `schraenke` (from the demo schema) in the current database of `c` and fills the fixture.
inline void SchrankFixture(TSQLConnection* c, const String& schema) {
  std::ifstream in(schema, std::ios::binary);
  const String text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t a = text.find("CREATE TABLE IF NOT EXISTS `schraenke`");
  if (a == String::npos) throw Exception("schema without schraenke: " + schema);
  Exec(c, text.substr(a, text.find(';', a) - a));
  // A TEXT column holds at most 64 KB: a rack whose ports are all joined needs more.
  Exec(c, "ALTER TABLE schraenke MODIFY `40_Panels` MEDIUMTEXT NOT NULL");
  auto zeile = [&](const String& satz) {
    String v = "(NULL";
    const String s = schrank::Speicherform(satz);
    for (int i = 1; i <= 41; ++i)
      v += ", " + EscapeLiteral(c, i == 41 ? String("<kein Schutz vorhanden>") : DateiPipe(1, i, s, ""));
    return v + ")";
  };
  Exec(c, "INSERT INTO schraenke VALUES " + zeile(VerbundenerSchrank("Schrank_A", "Schrank_B")) + ", " +
              zeile(VerbundenerSchrank("Schrank_B", "Schrank_A")));
  for (int r0 = 0; r0 < 498; r0 += 100) {
    String insert = "INSERT INTO schraenke VALUES ";
    for (int r = r0; r < std::min(498, r0 + 100); ++r)
      insert += (r == r0 ? "" : ", ") + zeile(schrank::NeuerSchrank(Format("Schrank_%3.3d", r), 42));
    Exec(c, insert);
  }
}

}  // namespace bench
