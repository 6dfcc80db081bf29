#pragma once
// The system check against a main window with a program folder of its own, an administrator logged
// in and the private database server with the three tables the check reads: `geraete` (the
// columns of the device check), `schraenke` (41 columns) and `ak_komponenten` (20 columns), all
// latin1 with the case-blind collation of the installation. The device list, the rack list and the
// component list are filled with row records as the main window and the component editor hold them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/checks/pruefung.h"
#include "app/components/akeditor.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/treeview.h"
#include "support/testdb.h"

class PruefungTest : public FoundationTest {
 protected:
  static String Db() { return "pruefung_db_" + std::to_string(getpid()); }
  static std::unique_ptr<TSQLConnection> Root() { return testdb::RootConnection(Db()); }
  static void SetUpTestSuite() { testdb::SuiteDatabase(Db()); }
  static void TearDownTestSuite() { testdb::DropDatabase(Db()); }

  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("pruefung_test", {"Temp", "Kunde", "Berichte"});
    using velorin6::Form1;
    Form1->zProgPfad = dir.string() + "/";
    Form1->zTempPfad = (dir / "Temp").string() + "/";
    Form1->zBerichtePfad = (dir / "Berichte").string() + "/";
    Form1->zKundeIni = (dir / "Kunde" / "kunde.ini").string();
    Form1->zAktBenutzer = "|Admin||1|||";
    velorin6::Form7 = new velorin6::TForm7(nullptr);
  }
  void TearDown() override {
    delete velorin6::Form7;
    velorin6::Form7 = nullptr;
    FoundationTest::TearDown();
  }

  // A table of `spalten` TEXT columns after FELD_ID, named by `namen` (position -> name) or "NN_F".
  static void Tabelle(const char* name, int spalten, const std::map<int, String>& namen) {
    auto c = Root();
    testdb::Exec(c.get(), String("DROP TABLE IF EXISTS ") + name);
    String sql = String("CREATE TABLE ") + name + " (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int i = 1; i <= spalten; ++i) {
      auto it = namen.find(i);
      sql +=
          ", " + QuoteIdentifier(it != namen.end() ? it->second : Format("%2.2d_F", i)) + " TEXT NOT NULL DEFAULT ''";
    }
    testdb::Exec(c.get(), sql + ") ENGINE=MyISAM CHARACTER SET latin1 COLLATE latin1_general_ci");
  }
  static String Spalte(const char* tabelle, int n) {
    if (String(tabelle) == "geraete") return Geraetespalten().at(n);
    if (String(tabelle) == "schraenke")
      return Schrankspalten().count(n) ? Schrankspalten().at(n) : Format("%2.2d_F", n);
    return Komponentenspalten().count(n) ? Komponentenspalten().at(n) : Format("%2.2d_F", n);
  }
  static const std::map<int, String>& Geraetespalten() {
    static const std::map<int, String> m = {
        {1, "01_Name"}, {2, "02_Typ"},    {3, "03_InventarNr"}, {4, "04_F"},    {5, "05_F"},
        {6, "06_F"},    {7, "07_F"},      {8, "08_Patches"},    {9, "09_Dose"}, {10, "10_MAC_Adresse"},
        {11, "11_F"},   {12, "12_TCP_IP"}};
    return m;
  }
  static const std::map<int, String>& Schrankspalten() {
    static const std::map<int, String> m = {{1, "01_Schrankname"}, {2, "02_HE"},    {7, "07_Standortplan"},
                                            {8, "08_Etagenplan"},  {12, "12_Foto"}, {25, "25_InventarNr"},
                                            {40, "40_Panels"}};
    return m;
  }
  static const std::map<int, String>& Komponentenspalten() {
    static const std::map<int, String> m = {
        {1, "01_Bezeichnung"}, {2, "02_HE"}, {9, "09_InventarNr"}, {20, "20_Elemente"}};
    return m;
  }
  // A row of a table: (field, value) pairs.
  static void Zeile(const char* tabelle, const std::vector<std::pair<int, String>>& felder) {
    auto c = Root();
    TSQLQuery q;
    q.SQLConnection = c.get();
    String spalten, fragen;
    TParamValues werte;
    for (const auto& [f, w] : felder) {
      spalten += String(spalten.empty() ? "" : ", ") + QuoteIdentifier(Spalte(tabelle, f));
      fragen += String(fragen.empty() ? "" : ", ") + "?";
      werte.emplace_back(w);
    }
    q.ExecSQL(String("INSERT INTO ") + tabelle + " (" + spalten + ") VALUES (" + fragen + ")", werte);
  }
  // A row record of n fields with the given ones filled.
  static String Satz(int n, const std::vector<std::pair<int, String>>& felder) {
    String s = "|";
    for (int i = 1; i <= n; ++i) {
      String w;
      for (const auto& [f, v] : felder)
        if (f == i) w = v;
      s += w + "|";
    }
    return s;
  }
  static void Liste(TStringGrid* g, const std::vector<String>& saetze) {
    g->RowCount = static_cast<int>(saetze.size()) + 1;
    for (size_t i = 0; i < saetze.size(); ++i) {
      g->Cells[0][static_cast<int>(i) + 1] = saetze[i];
      g->RowHeights[static_cast<int>(i) + 1] = 18;
    }
  }

  void Verbinden() {
    testdb::EditorIni(dir / "Kunde", Db());
    velorin6::Form1->frm1_btn1_dbConnect->Click();
    ASSERT_EQ(velorin6::Form1->frm1_stbStatus->Panels->Items[5]->Text(), "0");
  }

  // The nodes as "level|text|picture" lines, easy to compare and to read in a failure.
  static std::vector<std::string> Zeilen(const std::vector<pruefung::Knoten>& k) {
    std::vector<std::string> z;
    for (const auto& n : k)
      z.push_back(std::to_string(n.Ebene) + "|" + std::string(n.Text) + "|" + std::to_string(n.Bild));
    return z;
  }
};

// Devices in the table (key order) and in the device list; "pc1" is hidden in the list, "Beispiel"
// exists only there, "Srv4" only in the table (its patch has a trailing blank: LIKE does not pad).
class GeraetePruefung : public PruefungTest {
 protected:
  void SetUp() override {
    PruefungTest::SetUp();
    Tabelle("geraete", 12, Geraetespalten());
    const std::vector<std::vector<std::pair<int, String>>> tabelle = {
        {{1, "PC1"}, {3, "100"}, {8, "S1:P1:1"}, {9, "D1"}, {10, "AA-BB"}, {12, "10.0.0.1"}},
        {{1, "PC2"}, {3, "100"}, {8, "S1:P1:2"}, {9, "D2"}, {10, "aa-bb"}, {12, "10.0.0.1"}},
        {{1, "pc1"}},
        {{1, "Drucker"}, {3, "300"}, {9, "D1"}},
        {{1, "Srv1"}, {8, "S1:P1:1"}, {9, "D5"}, {12, "10.0.0.5 "}},
        {{1, "Srv2"}, {8, "A_1"}, {9, "D6"}, {12, "10.0.0.5"}},
        {{1, "Srv3"}, {8, "AB1"}, {9, "D7"}},
        {{1, "Srv4"}, {8, "S1:P1:1 "}, {9, "D8"}},
    };
    std::vector<String> liste;
    for (const auto& z : tabelle) {
      Zeile("geraete", z);
      if (z[0].second != "Srv4" && z[0].second != "pc1") liste.push_back(Satz(12, z));
    }
    liste.push_back(Satz(12, {{1, "Beispiel"}, {3, "100"}}));
    liste.push_back(Satz(12, {{1, "pc1"}}));
    Liste(velorin6::Form1->frm1_grd1_GListe, liste);
    velorin6::Form1->frm1_grd1_GListe->RowHeights[8] = 0;
    Verbinden();
  }
  pruefung::Lauf Lauf() {
    pruefung::Lauf l;
    l.Zeilen =
        pruefung::Quellzeilen(pruefung::Listenzeilen(velorin6::Form1->frm1_grd1_GListe), velorin6::Form1->oDebug);
    return l;
  }
};
