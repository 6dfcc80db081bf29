#pragma once
// The scanner beside a tenant database on the private test server: the tenant's `geraete` (61
// data columns), `felder` and `auswahltexte`, a server user of its own with a password, and the
// shared settings file kunde_db_editor.ini written with that password scrambled. The scanner's
// window is not started (no login): the test sets its folders as the start would.
#include <unistd.h>

#include <string>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/geraete/geraetetabelle.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "support/testdb.h"

namespace scantest {

// The tenant (a name without "velorin", so that tests listing the server's tenants never see it).
inline String Mandant() { return "scanmandant_" + std::to_string(getpid()); }
inline String Benutzer() { return "scan_" + std::to_string(getpid()); }
inline constexpr const char* kPasswort = "Ge'h3im#x";

// The 61 data columns of `geraete`.
inline std::vector<String> Spalten() {
  std::vector<String> s;
  for (int i = 1; i <= 60; ++i) {
    const String nr = (i < 10 ? "0" : "") + std::to_string(i);
    switch (i) {
      case 1: s.push_back("01_Name"); break;
      case 2: s.push_back("02_Typ"); break;
      case 12: s.push_back("12_TCP_IP"); break;
      default: s.push_back(nr + "_Feld"); break;
    }
  }
  s.push_back("SCHUTZ");
  return s;
}

class ScannerDbTest : public ScannerTest {
 protected:
  static void SetUpTestSuite() {
    testdb::SuiteDatabase(Mandant());
    auto c = testdb::RootConnection(Mandant());
    String sql = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (const String& s : Spalten()) sql += ", " + QuoteIdentifier(s) + " TEXT";
    testdb::Exec(c.get(), sql + ")");
    String felder = "CREATE TABLE felder (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, Bezeichnung VARCHAR(60)";
    for (int i = 1; i <= 5; ++i) felder += ", " + QuoteIdentifier("F" + std::to_string(i)) + " TEXT";
    testdb::Exec(c.get(), felder + ")");
    testdb::Exec(c.get(),
                 "INSERT INTO felder (Bezeichnung, F1, F2, F3, F4, F5) VALUES "
                 "('Geraete_Titel', 'Gerätename', 'Typ', 'Inventar', 'Standort', 'Bereich'), "
                 "('Geraete_Breite', '120', '80', 'x', '', '60')");
    testdb::Exec(c.get(),
                 "CREATE TABLE auswahltexte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Auswahltext` TEXT, "
                 "`02_Inhalt` TEXT)");
    for (const String& g : Geraete()) Einfuegen(c.get(), g);
    testdb::Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), Benutzer()) + "@'localhost'");
    testdb::Exec(c.get(), "CREATE USER " + EscapeLiteral(c.get(), Benutzer()) + "@'localhost' IDENTIFIED BY " +
                              EscapeLiteral(c.get(), kPasswort));
    testdb::Exec(c.get(), "GRANT ALL ON " + QuoteIdentifier(Mandant()) + ".* TO " + EscapeLiteral(c.get(), Benutzer()) +
                              "@'localhost'");
  }
  static void TearDownTestSuite() {
    auto c = testdb::RootConnection("");
    testdb::Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), Benutzer()) + "@'localhost'");
    testdb::DropDatabase(Mandant());
  }

  static std::vector<String> Geraete() {
    return {
        Geraet({{1, "__Systemeintrag__"}, {2, "Unbekannt (?\?)"}, {14, "Sonstiges (SON)"}}),
        Geraet({{1, "Beta-PC"}, {2, "PC (PC)"}, {12, "10.0.0.2"}, {19, "!defekt"}}),
        Geraet({{1, "Alpha-Drucker"}, {2, "Drucker (PR)"}, {12, "10.0.0.9"}, {20, "C:\\Treiber"}}),
        Geraet({{1, "Zeta-Switch"}, {2, "Switch (SW)"}, {12, "10.0.0.1"}}),
    };
  }
  static void Einfuegen(TSQLConnection* c, const String& rec) {
    const auto s = Spalten();
    String sql = "INSERT INTO geraete (";
    for (size_t i = 0; i < s.size(); ++i) sql += (i ? ", " : "") + QuoteIdentifier(s[i]);
    sql += ") VALUES (";
    // The database keeps a backslash as byte 166.
    for (size_t i = 0; i < s.size(); ++i)
      sql += (i ? ", " : "") + EscapeLiteral(c, StringReplace(DateiPipe(1, int(i) + 1, rec, ""), "\\", "\xA6",
                                                              TReplaceFlags() << rfReplaceAll));
    testdb::Exec(c, sql + ")");
  }

  void SetUp() override {
    ScannerTest::SetUp();
    scanner::TForm1* f = scanner::Form1;
    VorDemZeigen();
    // Shown, as the user sees it; the start timer is not run.
    f->Show();
    EXPECT_TRUE(Headless()->Boxes.empty());  // the folder checks of the first show find their folders
    f->zProgPfad = Pfad("");
    f->zKundePfad = Pfad("Kunde/");
    f->zTempPfad = Pfad("Temp/");
    f->zKonfigPfad = Pfad("Kunde/Konfiguration/");
    f->zKundeIni = Pfad("Kunde/kunde_Zarazuderud.ini");
    for (const char* o : {"Kunde/Konfiguration", "Temp"}) std::filesystem::create_directories(dir / o);
    // An administrator: every right.
    f->zAktBenutzer = "|Admin||1" + String(98, '1') + "||";
    Ini(kPasswort, false);
  }
  // Runs in the empty program folder before the window is first shown.
  virtual void VorDemZeigen() {}

  void TearDown() override {
    if (scanner::Form1->frm1_sqlConnect1 && scanner::Form1->frm1_sqlConnect1->Connected)
      scanner::Form1->frm1_sqlConnect1->Close();
    delete scanner::Form1->frm1_sqlQuery1;
    delete scanner::Form1->frm1_sqlConnect1;
    scanner::Form1->frm1_sqlQuery1 = nullptr;
    scanner::Form1->frm1_sqlConnect1 = nullptr;
    ScannerTest::TearDown();
  }

  // kunde_db_editor.ini: the test server's socket, the tenant, the scanner's server user and this
  // password scrambled ("" writes none).
  void Ini(const String& passwort, bool catchError, const String& hochkomma = "`") {
    std::string text = "[Datenbank]\r\nDatabase=" + testdb::Socket() + "\r\nBankname=" + Mandant() +
                       "\r\nBenutzer=" + Benutzer() + "\r\nHochkomma=" + hochkomma +
                       "\r\nCatchError=" + (catchError ? "1" : "0") + "\r\n";
    if (!passwort.empty()) text += "Passwort=" + Codierer(2, kCodiererDBPasswort, passwort) + "\r\n";
    Schreiben(Pfad("Kunde/kunde_db_editor.ini"), text);
  }

  static scanner::DatenbankFlaeche& Db() { return *scanner::Form1->zDatenbank; }
  static scanner::GeraeteReiter& Reiter() { return *scanner::Form1->zGeraete; }
  static TStringGrid* Grid() { return Reiter().frm1_grd6_Geraete; }
  static String Panel(int i) { return scanner::Form1->frm1_stbStatus->Panels->Items[i]->Text(); }
  static String Log() { return scanner::Form1->frm1_rtf1_Status->Lines->Text(); }

  void Verbinden() {
    ASSERT_TRUE(Headless()->Click(Db().frm1_img2_Connect));
    ASSERT_EQ(Panel(5), "0") << Log();
  }
  // The names in column 0 of rows 1.. of the device grid.
  static std::vector<String> Namen() {
    std::vector<String> n;
    for (int r = 1; r < Grid()->RowCount; ++r) n.push_back(DateiPipe(1, 1, Grid()->Cells[0][r], ""));
    return n;
  }
};

}  // namespace scantest
