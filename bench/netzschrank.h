#pragma once
// The racks of the network view benchmarks: rack i of n with four panels of 24 ports, ports 1 to 5
// of each panel wired to the racks i+1 .. i+5 (copper, fibre on the second panel, port 3 other;
// port 2 a backbone, port 4 redundant).
#include "app/foundation/pipe.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/sysutils.h"

namespace benchnetz {

inline String Name(int i) { return "R" + IntToStr(i); }

inline String Schrank(int i, int n) {
  String s = schrank::NeuerSchrank(Name(i), 42);
  s = DateiPipe(2, 3, s, "Ort " + IntToStr(i % 17));
  const char* typen[] = {"Ports_24", "LWL_SC", "Switch_24", "Ports_24"};
  for (int p = 0; p < 4; ++p) {
    String linien;
    for (int q = 1; q <= 24; ++q) {
      const String ziel = q <= 5 ? Name((i + q) % n) : String();
      const String typ = p == 1 ? "LWL" : q == 3 ? "Sonstige" : "Port";
      linien += IntToStr(q) + "," + IntToStr(q) + "," + typ + ",-," + ziel + ",P" + IntToStr(p) + "," + IntToStr(q) +
                "," + typ + ",<===>," + (q == 2 ? "Backbone" : " ") + ",In Betrieb," + (q == 4 ? "Ja" : "Nein") +
                ",,,RJ45,Cat7,Nein,*";
    }
    s = schrank::EintragSetzen(s, 1 + 2 * p,
                               "|00" + IntToStr(1 + 2 * p) + "|" + IntToStr(42 - 2 * p) + "|0|" + typen[p] + "|P" +
                                   IntToStr(p) + "||" + linien + "|||255|");
  }
  return s;
}

}  // namespace benchnetz
