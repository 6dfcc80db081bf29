#pragma once
// The network views against a small tenant on the private test server: the rack editor's tables
// with racks whose panels hold port lines of the current and the older layout, backbone and
// redundancy lines, a bare entry and a line to a rack outside the list; the main window's rack list
// loaded from the server, the topology dialog created.
#include "../racks/racks_fixture.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/network/topologie/topologie.h"
#include "platform/vcl/forms/headless.h"

namespace netztest {

using namespace racktest;

// R1: copper with backbone to R2, fibre in the older layout to R3, redundancy to XR1, a bare entry
// "Lager2" and a port without a target; site plan C:\Pläne\Halle1.BMP.
inline String R1() {
  String s = schrank::NeuerSchrank("R1", 12);
  s = DateiPipe(2, 3, s, "Keller");
  s = DateiPipe(2, 7, s, "C:\\Pläne\\Halle1.BMP");
  s = schrank::EintragSetzen(s, 1,
                             "|001|12|0|Ports_24|A||1,1,Port,-,R2,B,1,Port,<===>,Backbone,In Betrieb,Nein*"
                             "2,2,Port,-,,,,,<===>*3,3,Port,-,XR1,X,3,Port,<===>, ,In Betrieb,Ja*Lager2*|||255|");
  s = schrank::EintragSetzen(s, 3, "|003|11|0|LWL_SC|L||1,1,LWL,-,R3,F,backbone,LWL,,Nein*|||255|");
  return s;
}
inline String R2() {
  String s = schrank::NeuerSchrank("R2", 12);
  s = DateiPipe(2, 3, s, "Dach");
  s = DateiPipe(2, 7, s, "halle1.bmp");
  return schrank::EintragSetzen(s, 1,
                                "|001|12|0|Ports_24|B||1,1,Port,-,R1,A,1,Port,<===>,Backbone,In Betrieb,Nein*|||255|");
}
inline String R3() {
  String s = schrank::NeuerSchrank("R3", 12);
  s = DateiPipe(2, 3, s, "Hof");
  return schrank::EintragSetzen(s, 1, "|001|12|0|LWL_SC|F||1,1,LWL,-,R1,L,1,LWL,<===>, ,In Betrieb,Nein*|||255|");
}
inline String XR1() {
  String s = schrank::NeuerSchrank("XR1", 12);
  s = DateiPipe(2, 3, s, "Lager Ost");
  s = DateiPipe(2, 7, s, "lage.bmp");
  return schrank::EintragSetzen(s, 1, "|001|12|0|Switch_24|X||3,3,Port,-,R1,A,3,Port,<===>, ,In Betrieb,Ja*|||255|");
}

class NetzTest : public RackDbTest {
 protected:
  void SetUp() override {
    RackDbTest::SetUp();
    for (const String& s : {R1(), R2(), R3(), XR1(), DateiPipe(2, 3, schrank::NeuerSchrank("Lager-Nord", 2), "Lager")})
      Einfuegen(anderer_.get(), s);
    velorin6::Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
    velorin6::Form1->zSchrankOrte = "|A-R1|Dach|Lager-Nord|Lager|R1|Keller|R2|Dach|R3|Hof|R42|Keller|XR1|Lager Ost|";
    velorin6::Form24 = new velorin6::TForm24(nullptr);
    velorin6::Form1->LayoutsAnwenden();
    D = velorin6::Form24;
  }
  void TearDown() override {
    if (D->Visible) D->Close();
    delete velorin6::Form24;
    velorin6::Form24 = nullptr;
    RackDbTest::TearDown();
  }
  // The dialog opened by the main window and its start step run.
  void Oeffnen() {
    D->Tag = 1;
    D->Show();
    H()->AdvanceClock(250);
  }
  template <class L>
  std::vector<String> Liste(L* l) {
    std::vector<String> out;
    for (int i = 0; i < l->Items->Count; ++i) out.push_back(l->Items->Strings[i]);
    return out;
  }
  std::vector<String> Angehakt() {
    std::vector<String> out;
    for (int i = 1; i < D->frm24_clb1_Schrank->Items->Count; ++i)
      if (D->frm24_clb1_Schrank->Checked[i]) out.push_back(D->frm24_clb1_Schrank->Items->Strings[i]);
    return out;
  }
  void Markieren(const String& name) {
    D->frm24_clb1_Schrank->ItemIndex = D->frm24_clb1_Schrank->Items->IndexOf(name);
    D->Auswahl->clb1_SchrankClick(nullptr);
  }
  // Only these racks checked.
  void Nur(std::initializer_list<const char*> namen) {
    AlleSetzen(D->frm24_clb1_Schrank, false);
    for (const char* n : namen) D->frm24_clb1_Schrank->Checked[D->frm24_clb1_Schrank->Items->IndexOf(n)] = true;
  }

  velorin6::TForm24* D = nullptr;
};

}  // namespace netztest
