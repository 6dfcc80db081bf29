#pragma once
// The search and list dialog on the headless backend without a database: a program folder with
// its kunde.ini, the main window's device list of six devices (one hidden by the filter, one name
// twice), its rack list of two racks (one without a lock), the field grid of 65 device fields with
// their titles, and the dialog Form6. Opening runs the start timer like the user waits for it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/search/suchdialog.h"
#include "app/search/suche_satz.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace suchtest {

// The devices of the main list; row 6 is hidden by the filter, "PC-1" stands twice (rows 1 and 7).
inline std::vector<String> Geraete() {
  return {
      Satz(65, {{1, "PC-1"}, {2, "PC (PC)"}, {3, "4711"}, {4, "Büro EDV"}, {14, "Defekt (DEF)"}}),
      Satz(65, {{1, "Drucker-2"}, {2, "Drucker (PR)"}, {4, "EDV Raum"}, {5, "HP LaserJet für PC"}}),
      Satz(65, {{1, "Drucker-3"}, {2, "Drucker (PR)"}, {4, "Lager"}, {58, "nur im Text edv"}}),
      Satz(65, {{1, "Switch-1"}, {2, "Switch"}, {3, "abc"}, {6, "Uplink +PC"}}),
      Satz(65, {{1, "O'Neil-PC"}, {2, "PC (PC)"}, {4, "abc Standort"}, {61, "gesperrt von Meier"}}),
      Satz(65, {{1, "Versteckt-PR"}, {2, "Drucker (PR)"}, {4, "EDV Keller"}}),
      Satz(65, {{1, "PC-1"}, {2, "PC (PC)"}, {3, "Doppelt"}}),
  };
}

inline String Titel(int n) {
  String t = "|";
  for (int i = 1; i <= n; ++i) t += "Feld " + IntToStr(i) + "|";
  return DateiPipe(2, 1, t, "Name");
}

class SucheTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    using velorin6::Form1;
    TestordnerAnlegen("suche", {"Kunde/Konfiguration"});
    const String prog = dir.string() + "/";
    Form1->zProgPfad = prog;
    Form1->zKundePfad = prog + "Kunde/";
    Form1->zKundeIni = prog + "Kunde/kunde.ini";
    Form1->zTempPfad = prog;
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    Form1->zObjektEinzahl = "Gerät";
    Form1->zObjektMehrzahl = "Geräte";
    Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FFFFFF|1||,";
    Form1->Geraete->zStatusListe = "|Defekt (DEF)|0x000000FF|2||,";
    Form1->zTGeraete = Titel(65);
    Form1->zBGeraete = "|120|110|60|90|0|";
    Form1->LayoutsAnwenden();
    Form1->Geraete->frm1_grdGeraet->RowCount = 65;
    Form1->Geraete->frm1_grdGeraet->Cells[0][0] = Titel(65);

    TStringGrid* g = Form1->frm1_grd1_GListe;
    const auto geraete = Geraete();
    g->RowCount = static_cast<int>(geraete.size()) + 1;
    g->ColCount = 65;
    for (size_t i = 0; i < geraete.size(); ++i) g->Cells[0][static_cast<int>(i) + 1] = geraete[i];
    g->RowHeights[6] = 0;
    // The main list's column layout: field 5 hidden (width 0).
    for (int c = 0; c < 65; ++c) g->ColWidths[c] = c == 4 ? 0 : 60;

    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    s->ColCount = 45;
    s->RowCount = 3;
    s->Cells[0][0] = Titel(45);
    s->Cells[0][1] = Satz(45, {{1, "R1"}, {2, "42"}, {3, "Keller"}, {41, ""}});
    s->Cells[0][2] = Satz(45, {{1, "R2"}, {2, "12"}, {3, "Dach"}, {41, "16.12.2026 > Meier (PC: PC2)"}});
    for (int c = 0; c < 45; ++c) s->ColWidths[c] = 70;

    velorin6::Form6 = new velorin6::TForm6(nullptr);
  }
  void TearDown() override {
    H()->ClearModalDriver("Form6");
    delete velorin6::Form6;
    velorin6::Form6 = nullptr;
    FoundationTest::TearDown();
  }

  // Opens the dialog as caller `aufrufer` in list mode `modus`; `innen` runs while it shows, after
  // its start timer; a dialog still open afterwards is closed with "Beenden".
  void Oeffnen(int aufrufer, int modus, const std::function<void(velorin6::TForm6*)>& innen,
               const String& suchtext = "") {
    bool lief = false;
    H()->SetModalDriver("Form6", [&](TCustomForm* f) {
      auto* d = static_cast<velorin6::TForm6*>(f);
      H()->AdvanceClock(250);
      innen(d);
      lief = true;
      if (d->Visible()) H()->Click(d->frm6_btnBeenden);
    });
    SuchdialogOeffnen(aufrufer, modus, suchtext);
    H()->ClearModalDriver("Form6");
    EXPECT_TRUE(lief);
  }

  // The names (field 1) of the result rows; none for the empty row of an empty result.
  static std::vector<String> Namen(velorin6::TForm6* d) {
    std::vector<String> n;
    TStringGrid* g = d->frm6_grdDaten;
    for (int r = 1; r < g->RowCount; ++r) {
      const String name = DateiPipe(1, 1, g->Cells[0][r], "!!");
      if (!name.empty()) n.push_back(name);
    }
    return n;
  }

  String Datei(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  String Ini(const String& schluessel) {
    return TIniFile(velorin6::Form1->zKundeIni).ReadString("Suchen6", schluessel, "<fehlt>");
  }
};

}  // namespace suchtest
