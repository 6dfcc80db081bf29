#pragma once
// A small tenant for the object functions: the device table with its 61 data columns (the system
// entry, a device with orders and accessories whose LINK points to a deleted device, a device on a
// "[Geräteport]" socket of another device, lock texts of this and another workstation), racks in
// the rack selection list, a program folder with kunde.ini, and the main window connected to it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/datensaetze.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/testdb.h"

namespace objtest {

inline String DbName() { return "objects_" + std::to_string(getpid()); }

// The data columns of the device table: "01_Name" ... "60_Historie", then "SCHUTZ".
inline std::vector<String> Spalten() {
  const char* bekannt[] = {"Name", "Typ", "InventarNr", "Standort", "Bereich", "Raum", "Grafik", "PATCHES", "Dose"};
  std::vector<String> s;
  for (int i = 1; i <= 60; ++i) {
    char nr[4];
    std::snprintf(nr, sizeof nr, "%02d", i);
    s.push_back(String(nr) + "_" + (i <= 9 ? String(bekannt[i - 1]) : (i == 12 ? String("TCP_IP") : "F" + String(nr))));
  }
  s.push_back("SCHUTZ");
  return s;
}

// A record of `anzahl` fields with the given fields set.
inline String Satz(int anzahl, std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|";
  for (int i = 0; i < anzahl; ++i) rec += "|";
  for (const auto& [n, v] : felder) rec = DateiPipe(2, n, rec, v);
  return rec;
}
inline String Geraet(std::initializer_list<std::pair<int, String>> felder) { return Satz(61, felder); }
// An entry of a sub-record list as stored ("|" written as "°").
inline String Eintrag(std::initializer_list<std::pair<int, String>> felder) {
  return StringReplace(Satz(20, felder), "|", "°", rfReplaceAll);
}

const String kLock = "Kunde > PC-B  (PC: PC-TEST) - wird zur Zeit bearbeitet   ";
const String kFremdLock = "Kunde > PC-C  (PC: PC-ANDERS) - wird zur Zeit bearbeitet";

class ObjectsTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }

  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("objects", {"Kunde/Konfiguration"});
    const String prog = dir.string() + "/";
    velorin6::Form1->zProgPfad = prog;
    velorin6::Form1->zKonfigPfad = prog + "Kunde/Konfiguration/";
    velorin6::Form1->zKundeIni = prog + "Kunde/kunde.ini";
    velorin6::Form1->zBerichtePfad = prog;
    velorin6::Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    velorin6::Form1->frm1_lblPCName->Caption = "PC-TEST";
    testdb::EditorIni(dir / "Kunde", DbName());

    auto c = testdb::RootConnection(DbName());
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS geraete");
    String sql = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (const String& s : Spalten()) sql += ", " + QuoteIdentifier(s) + " TEXT";
    testdb::Exec(c.get(), sql + ")");
    for (const String& rec : Mandant()) Einfuegen(c.get(), rec);
    Liste()->ColCount = 3;
  }

  // The fixture tenant's devices.
  static std::vector<String> Mandant() {
    return {
        Geraet({{1, "__Systemeintrag__"}, {2, "Unbekannt (?\?)"}, {14, "Sonstiges (SON)"}}),
        Geraet({{1, "PC-A"},
                {2, "Drucker (PR)"},
                {3, "INV-1"},
                {4, "Büro 1"},
                {8, "R1:P1:12,S01.001AA7"},
                {9, "R2:P3:4"},
                {12, "10.0.0.5"},
                {15, "SN-A"},
                {56, "~~~" + Eintrag({{1, "Auftrag 1"}, {2, "offen"}}) + "~~~" +
                         Eintrag({{1, "Auftrag 2"}, {2, "erledigt"}}) + "~~~"},
                {57, "~~~" + Eintrag({{1, "Maus"}, {20, "LINK"}}) + "~~~" +
                         Eintrag({{1, "GONE"}, {2, "x"}, {3, "x"}, {20, "LINK"}}) + "~~~" + Eintrag({{1, "Kabel"}}) +
                         "~~~"},
                {58, "Bemerkung A"},
                {60, "Zeile 1\r\nZeile 2"}}),
        Geraet({{1, "PC-B"}, {2, "PC (PC)"}, {9, "[Geräteport]:PC-A:3"}, {61, kLock}}),
        Geraet({{1, "PC-C"}, {61, kFremdLock}}),
        Geraet({{1, "Maus"}, {2, "Eingabe (EI)"}, {3, "INV-M"}, {4, "Lager"}, {12, "10.0.0.9"}, {15, "SN-M"}}),
    };
  }
  static void Einfuegen(TSQLConnection* c, const String& rec) {
    String sql = "INSERT INTO geraete (";
    const auto s = Spalten();
    for (size_t i = 0; i < s.size(); ++i) sql += (i ? ", " : "") + QuoteIdentifier(s[i]);
    sql += ") VALUES (";
    for (size_t i = 0; i < s.size(); ++i) sql += (i ? ", " : "") + EscapeLiteral(c, DateiPipe(1, int(i) + 1, rec, ""));
    testdb::Exec(c, sql + ")");
  }

  void Verbinden() {
    velorin6::Form1->frm1_btn1_dbConnect->Click();
    ASSERT_EQ(Panel(5), "0");
  }
  // The list loaded from the table by name, as the start does.
  void Laden() { ASSERT_EQ(velorin6::Form1->Geraete->ListeLaden(0, 1, 99, "01_Name"), 1); }
  TStringGrid* Liste() { return velorin6::Form1->frm1_grd1_GListe; }
  String Panel(int i) { return velorin6::Form1->frm1_stbStatus->Panels->Items[i]->Text; }
  String Name(int row) { return DateiPipe(1, 1, Liste()->Cells[0][row], "!!"); }
  std::vector<String> Namen() {
    std::vector<String> n;
    for (int r = 1; r < Liste()->RowCount; ++r) n.push_back(Name(r));
    return n;
  }
  String Journal() {
    std::ifstream in(ToSystemPath(velorin6::Form1->zBerichtePfad + BerichtDatei(2)), std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // One column of the table by name, as stored.
  String Gespeichert(const String& name, const String& spalte) {
    auto c = testdb::RootConnection(DbName());
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.SQL->Text =
        "SELECT " + QuoteIdentifier(spalte) + " FROM geraete WHERE `01_Name` = " + EscapeLiteral(c.get(), name);
    q.Open();
    return q.Eof ? String("<keine Zeile>") : String(q.Fields[0]->AsString);
  }
};

}  // namespace objtest
