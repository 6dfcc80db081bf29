#pragma once
// A tenant for the rack tab: the table schraenke with racks of two group spellings, "R2" beside
// "XR2", a name with "'", a "USV_Notstrom" text, passive panels, half units and an active
// component; the table schrankgruppen; the device table; and the main window connected to it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankinhaltaufruf.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/testdb.h"

namespace racktest {

inline String DbName() { return "racktab_" + std::to_string(getpid()); }

// A rack record of 41 fields with the given fields set.
inline String Schrank(std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|";
  for (int i = 0; i < 41; ++i) rec += "|";
  for (const auto& [n, v] : felder) rec = DateiPipe(2, n, rec, v);
  return rec;
}
// A panel entry of the layout string ("|" written as "°"): slot, HE, half flag, type, name, lines,
// field 8, device.
inline String Panel(int slot, int he, int halb, const String& typ, const String& name, const String& ltg = "",
                    const String& f8 = "", const String& geraet = "") {
  String s = "|" + std::to_string(slot) + "|" + std::to_string(he) + "|" + std::to_string(halb) + "|" + typ + "|" +
             name + "||" + ltg + "|" + f8 + "|";
  for (int i = 9; i < 23; ++i) s += "|";
  s += geraet + "|";
  return StringReplace(s, "|", "°", rfReplaceAll);
}
inline String Layout(std::initializer_list<String> panels) {
  String l = "~~~";
  for (const String& p : panels) l += p + "~~~";
  return l;
}

// A device record of 61 fields with name, type, patch list and socket.
inline String Geraet(const String& name, const String& typ, const String& patches, const String& dose) {
  String rec = "|";
  for (int i = 0; i < 61; ++i) rec += "|";
  rec = DateiPipe(2, 1, rec, name);
  rec = DateiPipe(2, 2, rec, typ);
  rec = DateiPipe(2, 8, rec, patches);
  return DateiPipe(2, 9, rec, dose);
}

inline std::vector<String> Racks() {
  // Two entries per height unit: a full panel covers the second, a 2HE component three more.
  // clang-format off
  const String layout1 = Layout({Panel(1, 1, 0, "Ports-Cat6_24", "P1", "1,L1,Cat6,<===>,R2,P1,1*2,L2,Cat6,<===>,R2,P1,2*3,L3,Cat6,<===>,R9,P9,3*"),
                                 Panel(2, 1, 0, "x", ""), Panel(3, 2, 1, "Ports-Cat6_24", "P2"), Panel(4, 2, 2, "[leer]", ""),
                                 Panel(5, 3, 0, "Aktive_Komponenten_2HE", "SW1", "", "AK: 2HE_Switch24", "PC-A"),
                                 Panel(6, 3, 0, "x", ""), Panel(7, 4, 0, "x", ""), Panel(8, 4, 0, "x", ""),
                                 Panel(9, 5, 0, "Blende", "BL"), Panel(10, 5, 0, "x", "")});
  return {
      Schrank({{1, "R1"}, {2, "6"}, {3, "Keller"}, {5, "Netz"}, {6, "1. Position"}, {7, "halle.bmp"}, {9, "120"},
               {10, "45"}, {12, "foto.jpg"}, {21, "Rittal"}, {40, layout1}}),
      Schrank({{1, "R2"}, {2, "42"}, {3, "Erdgeschoss"}, {5, "netz"}, {40, Layout({Panel(1, 1, 0, "Ports_24", "P1")})}}),
      Schrank({{1, "XR2"}, {2, "42"}, {3, "Lager"}, {5, "Server"}, {40, Layout({Panel(1, 1, 0, "Ports_24", "P1")})}}),
      Schrank({{1, "O'Brien"}, {2, "12"}, {3, "Büro USV_Notstrom"}, {5, ""}, {40, Layout({})}}),
  };
  // clang-format on
}

class RackTabTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }

  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("racktab", {"Kunde/Konfiguration"});
    const String prog = dir.string() + "/";
    velorin6::Form1->zProgPfad = prog;
    velorin6::Form1->zKonfigPfad = prog + "Kunde/Konfiguration/";
    velorin6::Form1->zKundeIni = prog + "Kunde/kunde.ini";
    velorin6::Form1->zGrafikPfad = prog + "Grafik/";
    velorin6::Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    velorin6::Form1->zHochkomma = "`";
    velorin6::Form1->zFarbListe = "|clRed|clBlue|clLime|";
    velorin6::Form1->frm1_symBeobachter->Tag = 1;  // not in observer mode
    testdb::EditorIni(dir / "Kunde", DbName());
    auto c = testdb::RootConnection(DbName());
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS schraenke");
    String sql = "CREATE TABLE schraenke (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int i = 1; i <= 40; ++i) {
      char n[4];
      std::snprintf(n, sizeof n, "%02d", i);
      sql += ", " + QuoteIdentifier(String(n) + (i == 1 ? "_Schrankname" : "_F") + (i == 1 ? "" : String(n))) + " TEXT";
    }
    testdb::Exec(c.get(), sql + ", SCHUTZ TEXT)");
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS schrankgruppen");
    testdb::Exec(c.get(),
                 "CREATE TABLE schrankgruppen (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Bezeichnung` TEXT)");
    for (const String& r : Racks()) Einfuegen(c.get(), r);
    Schrankinhalt.clear();
    SchrankinhaltAufruf = [this](int m, int, const String& s, const String&, TRichEdit*) {
      Schrankinhalt.push_back(IntToStr(m) + ":" + s);
    };
  }
  void TearDown() override {
    SchrankinhaltAufruf = nullptr;
    FoundationTest::TearDown();
  }

  static void Einfuegen(TSQLConnection* c, const String& rec) {
    String sql = "INSERT INTO schraenke VALUES (NULL";
    for (int i = 1; i <= 41; ++i) sql += ", " + EscapeLiteral(c, DateiPipe(1, i, rec, ""));
    testdb::Exec(c, sql + ")");
  }
  void Verbinden() {
    velorin6::Form1->frm1_btn1_dbConnect->Click();
    ASSERT_EQ(velorin6::Form1->frm1_stbStatus->Panels->Items[5]->Text, "0");
  }
  std::vector<String> Gruppentabelle() {
    auto c = testdb::RootConnection(DbName());
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.SQL->Text = "SELECT `01_Bezeichnung` FROM schrankgruppen ORDER BY FELD_ID";
    q.Open();
    std::vector<String> v;
    for (; !q.Eof; q.Next()) v.push_back(q.Fields[0]->AsString);
    return v;
  }
  SchrankReiter& S() { return *velorin6::Form1->Schrankreiter; }
  // The rack list loaded quietly, as the start does.
  void Laden(int tag = 99) {
    S().frm1_btnS5_Aktuell->Tag = tag;
    S().frm1_btnS5_AktuellClick(nullptr);
  }
  std::vector<String> Auswahl() {
    std::vector<String> v;
    for (int r = 1; r < S().frm1_grdS_Auswahl->RowCount; ++r)
      v.push_back(DateiPipe(1, 1, S().frm1_grdS_Auswahl->Cells[0][r], "!!"));
    return v;
  }

  std::vector<String> Schrankinhalt;
};

}  // namespace racktest
