#pragma once
// The line editor's tests: the rack editor's fixture (program folder, main window, private test
// server, a second connection) with two more racks: "QS" (source: Ports_24 "P1" at slot 1, Ports_24
// "P2" at slot 3) and "ZS" (target: Ports_24 "T1" at slot 1 whose port 24 has a line of its own,
// LWL-SC_48 "T2" at slot 3). Both editors are created; the rack editor opens on a rack and the line
// editor opens on a marked slot as the rack editor's "Leitungen je Port..." does.
#include <map>

#include "../racks/racks_fixture.h"
#include "app/lines/leitungsdaten.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "platform/vcl/forms/lists.h"

namespace linetest {

using namespace racktest;

inline String QuellSchrank() {
  String s = schrank::NeuerSchrank("QS", 10);
  s = DateiPipe(2, 3, s, "Keller");
  s = schrank::EintragSetzen(s, 1, "|001|10|0|Ports_24|P1|||||255|");
  s = schrank::EintragSetzen(s, 3, "|003|9|0|Ports_24|P2|||||255|");
  return s;
}

inline String ZielSchrank() {
  String s = schrank::NeuerSchrank("ZS", 10);
  s = DateiPipe(2, 3, s, "Dach");
  s = schrank::EintragSetzen(s, 1,
                             "|001|10|0|Ports_24|T1||024,24,Port,-,XR,XP,1,Port,<===>, ,In Betrieb,Nein,,alt*|||255|");
  s = schrank::EintragSetzen(s, 3, "|003|9|0|LWL-SC_48|T2|||||255|");
  return s;
}

class LineDbTest : public RackDbTest {
 protected:
  void SetUp() override {
    RackDbTest::SetUp();
    Einfuegen(anderer_.get(), QuellSchrank());
    Einfuegen(anderer_.get(), ZielSchrank());
    velorin6::Form14 = new velorin6::TForm14(nullptr);
    velorin6::Form23 = new velorin6::TForm23(nullptr);
    LeitungOeffnerEintragen();
    E = velorin6::Form14;
    L = velorin6::Form23;
    velorin6::Form1->LayoutsAnwenden();
    velorin6::Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
  }
  void TearDown() override {
    delete velorin6::Form23;
    velorin6::Form23 = nullptr;
    delete velorin6::Form14;
    velorin6::Form14 = nullptr;
    RackDbTest::TearDown();
  }

  int Reihe(int slot) {
    TStringGrid* g = E->frm14_grd6_Schrank;
    for (int r = 4; r < g->RowCount; ++r)
      if (StrToIntDef(Trim(String(g->Cells[0][r])), 0) == slot) return r;
    return -1;
  }
  // The rack editor on the rack with the slot marked.
  void EditorOeffnen(const String& schrank, int slot) {
    E->frm14_lblSchrankTag->Caption = schrank;
    E->frm14_tmrStart->Tag = 1;
    E->Show();
    H()->AdvanceClock(250);
    H()->AdvanceClock(100);
    E->frm14_grd6_Schrank->Row = Reihe(slot);
    H()->AdvanceClock(100);
  }
  // The line editor in edit mode on the marked slot, loaded.
  void LeitungenOeffnen() {
    const int r = E->frm14_grd6_Schrank->Row;
    TStringGrid* g = E->frm14_grd6_Schrank;
    L->frm23_lblSchrank->Caption = E->SchrankName();
    L->frm23_lblDaten->Caption = E->Datensatz();
    L->frm23_lblInfo->Caption = Trim(String(g->Cells[5][r])) + " - Ports  (HE 10)";
    L->frm23_btnAktuell->Tag = 1;
    L->frm23_imgSchrInfo->Tag = r;
    L->Tag = 14;
    L->Show();
    H()->AdvanceClock(250);
  }
  void Markieren(int von, int bis) { L->frm23_grd1_Leitungen->Selection = TGridRect(0, von, 16, bis); }
  String Zeile(int r) { return L->frm23_grd1_Leitungen->Cells[0][r]; }
  String ZielZeile(int r) { return L->frm23_grdZ_Leitungen->Cells[0][r]; }

  // Chooses the target in the target chooser as a user does and takes it.
  void ZielWaehlen(const String& rack, const String& panel, const String& port) {
    bool ok = true;
    L->frm23_grd1_EingabeSelectCell(L->frm23_grd1_Eingabe, 1, 4, ok);
    H()->AdvanceClock(150);
    ASSERT_TRUE(L->frm23_pan1_EingabeS->Visible());
    L->frm23_cb1_Schrank->ChooseItem(L->frm23_cb1_Schrank->Items->IndexOf(rack));
    L->frm23_cb1_Panel->ChooseItem(L->frm23_cb1_Panel->Items->IndexOf(panel));
    L->frm23_cb1_Ports->ItemIndex = L->frm23_cb1_Ports->Items->IndexOf(port);
    L->frm23_btn1_OKClick(nullptr);
  }

  // A rack's layout from the server: panel name -> port line list.
  std::map<String, String> Listen(const String& rack) {
    String satz = "|";
    {
      TSQLQuery q;
      q.SQLConnection = anderer_.get();
      q.Open("SELECT * FROM schraenke WHERE `01_Schrankname` = ?", {rack});
      for (int i = 1; i < q.FieldCount; ++i) satz += String(q.Fields[i]->AsString) + "|";
    }
    std::map<String, String> out;
    const auto l = schrank::LayoutListe(satz);
    for (size_t k = 1; k < l.size(); ++k)
      if (!DateiPipe(1, 5, l[k], "!!").empty()) out[DateiPipe(1, 5, l[k], "!!")] = DateiPipe(1, 7, l[k], "!!");
    return out;
  }
  // Every line of the racks has its other end pointing back; the number of line ends checked.
  int EndenPruefen(std::initializer_list<const char*> racks) {
    std::map<String, std::map<String, std::vector<String>>> alle;
    for (const char* r : racks)
      for (const auto& [panel, liste] : Listen(r)) alle[r][panel] = leitung::ListeLesen(liste);
    int n = 0;
    for (const auto& [rack, panels] : alle)
      for (const auto& [panel, eintraege] : panels)
        for (const String& e : eintraege) {
          const String zr = leitung::F(e, 5), zp = leitung::F(e, 6), zx = leitung::F(e, 7);
          if (zr.empty() || !alle.count(zr)) continue;
          ++n;
          bool zurueck = false;
          for (const String& t : alle[zr][zp])
            if (leitung::KennungPasst(leitung::F(t, 2), zx))
              zurueck = leitung::F(t, 5) == rack && leitung::F(t, 6) == panel &&
                        leitung::KennungPasst(leitung::F(e, 2), leitung::F(t, 7));
          EXPECT_TRUE(zurueck) << rack << "/" << panel << " " << e;
        }
    return n;
  }
  String Journal6() {
    std::ifstream in(dir / "Bericht_6_Leitungen.txt", std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  velorin6::TForm14* E = nullptr;
  velorin6::TForm23* L = nullptr;
};

}  // namespace linetest
