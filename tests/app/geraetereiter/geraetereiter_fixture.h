#pragma once
// The device tab against a small tenant: the fixture devices of the object tests plus printers and
// switches with type and status colours, long texts and a choice list row; the main window
// connected, its tab built and the list loaded. A second connection plays the other workstation.
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/objects/objects_fixture.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"

namespace devtest {

using objtest::Geraet;

class DeviceTabTest : public objtest::ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    auto c = testdb::RootConnection(objtest::DbName());
    for (const String& rec : Weitere()) Einfuegen(c.get(), rec);
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS auswahltexte");
    testdb::Exec(c.get(),
                 "CREATE TABLE auswahltexte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Auswahltext` TEXT, "
                 "`02_Inhalt` TEXT)");
    testdb::Exec(c.get(),
                 "INSERT INTO auswahltexte (`01_Auswahltext`, `02_Inhalt`) VALUES ('Auswahltext_4', "
                 "'Lager\rBüro 1\rKeller')");
    velorin6::Form1->zObjektTabelle = "geraete";
    velorin6::Form1->zObjektEinzahl = "Gerät";
    velorin6::Form1->zObjektMehrzahl = "Geräte";
    velorin6::Form1->zHochkomma = "`";
    velorin6::Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FFFFFF|1||,";
    velorin6::Form1->Geraete->zStatusListe = "|Defekt (DEF)|0x000000FF|2||,";
    velorin6::Form1->oAktAusDB = true;
    velorin6::Form1->oHistorie = true;
    velorin6::Form1->iHistorieMax = 3;
    velorin6::Form1->Geraete->frm1_chk8_Historie->Checked = true;
    velorin6::Form1->oAutoAendG = false;
    velorin6::Form1->oAbfrageGe = true;
    velorin6::Form1->oFeldwechsel = false;
    velorin6::Form1->oPruefenIP = false;
    velorin6::Form1->zFeldGeraet = "";
    Verbinden();
    Liste()->ColCount = 55;
    Laden();
  }

  // Further devices: a type and status with colours, a remark text, a marked field 19.
  static std::vector<String> Weitere() {
    return {
        Geraet({{1, "Drucker-1"}, {2, "Drucker (PR)"}, {3, "4711"}, {14, "Defekt (DEF)"}, {58, "nur im Text EDV"}}),
        Geraet({{1, "Drucker-2"}, {2, "Drucker (PR)"}, {3, "0815"}, {4, "EDV Raum"}, {19, "!wichtig"}}),
        Geraet({{1, "Switch-1"}, {2, "Switch"}, {3, "4711-S"}, {10, "00:11:aa:bb:cc:dd"}}),
    };
  }

  // Selects a row as the user does and lets the settle timer fire.
  void Waehlen(const String& name) {
    const int r = StrToInt(DatenAktuell(92, 0, name, ""));
    ASSERT_GT(r, 0) << name;
    Liste()->Row = r;
    H()->AdvanceClock(250);
    ASSERT_EQ(velorin6::Form1->Geraete->frm1_lblGeraet->Caption(), name);
  }
  // Shows a device as a selection in the list does (another row first when it is marked already).
  void Zeigen(const String& name) {
    const int r = StrToInt(DatenAktuell(92, 0, name, ""));
    if (Liste()->Row == r) {
      Liste()->Row = r == 1 ? 2 : 1;
      H()->AdvanceClock(250);
    }
    Waehlen(name);
  }
  String Feld(int n) { return DateiPipe(1, n, velorin6::Form1->Geraete->frm1_grdGeraet->Cells[1][0], "!!"); }
  // A value committed through the input panel, as a user types it and presses OK.
  void Eingeben(int zeile, const String& wert) {
    velorin6::Form1->Geraete->frm1_cbBereiche->Tag = zeile;
    velorin6::Form1->Geraete->frm1_tmrGeraet->Tag = 0;
    velorin6::Form1->Geraete->frm1_tmrGeraetTimer(nullptr);
    ASSERT_TRUE(velorin6::Form1->Geraete->frm1_panEingabe->Visible);
    velorin6::Form1->Geraete->frm1_cbBereiche->Text = wert;
    velorin6::Form1->Geraete->frm1_imgCBOKClick(nullptr);
  }
  std::vector<int> Sichtbar() {
    std::vector<int> r;
    for (int i = 1; i < Liste()->RowCount; ++i)
      if (Liste()->RowHeights[i] > 0) r.push_back(i);
    return r;
  }
  std::vector<String> SichtbareNamen() {
    std::vector<String> n;
    for (int r : Sichtbar()) n.push_back(Name(r));
    return n;
  }
  // The other workstation's conditional lock, as its program takes it.
  int FremdSperren(const String& name, const String& text) {
    auto c = testdb::RootConnection(objtest::DbName());
    TSQLQuery q;
    q.SQLConnection = c.get();
    return q.ExecSQL("UPDATE geraete SET `SCHUTZ` = ? WHERE `01_Name` = ? AND (`SCHUTZ` IS NULL OR `SCHUTZ` = '')",
                     {text, name});
  }
};

}  // namespace devtest
