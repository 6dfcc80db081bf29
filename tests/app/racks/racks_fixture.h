#pragma once
// The rack editor's tests: a program folder, the main window and the private test server with the
// tenant tables the editor reads (created from the demo schema), a fixture rack of 42 height units
// with panels, an active component and a picture path with "\", and a second connection that
// plays another workstation.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/graphics/jpeg.h"
#include "support/testdb.h"

namespace racktest {

inline String DbName() { return "racks_" + std::to_string(getpid()); }

// The demo schema's CREATE TABLE statements of the named tables.
inline std::vector<String> Schema(std::initializer_list<const char*> tabellen) {
  std::ifstream in(String(VELORIN_FIXTURES) + "/../../tools/demo/schema.sql", std::ios::binary);
  const String text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<String> out;
  size_t start = 0;
  for (size_t p = text.find(';'); p != String::npos; start = p + 1, p = text.find(';', start)) {
    const String s = text.substr(start, p - start);
    for (const char* t : tabellen)
      if (s.find("CREATE TABLE IF NOT EXISTS `" + String(t) + "`") != String::npos) out.push_back(s);
  }
  return out;
}

// The fixture rack "R42" of 42 height units: a 24-port panel at slots 1-2, a half-height Blindpanel
// at slot 3, an active component of 2 HE at slots 5-8, a site plan path with "\".
inline String FixtureRack(const String& name = "R42") {
  String s = schrank::NeuerSchrank(name, 42);
  s = DateiPipe(2, 3, s, "Keller");
  s = DateiPipe(2, 7, s, "c:\\plaene\\lage.bmp");
  s = schrank::EintragSetzen(s, 1, "|001|42|0|Ports_24|P1||1,1,RJ45,-,R9,X1,1,RJ45,<===>,,,,,,,,*|||255|");
  s = schrank::EintragSetzen(s, 3, "|003|41|1|Blindpanel|Bl003|||||14737632|");
  s = schrank::EintragSetzen(s, 5, "|005|40|0|Aktive_Komponenten_2HE|SW1|||AK = Komp_2HE_SW-48||||");
  return s;
}

// A grid with the records in column 0 of rows 1...
inline void Liste(TStringGrid* g, const std::vector<String>& saetze) {
  g->RowCount = int(saetze.size()) + 1;
  for (size_t i = 0; i < saetze.size(); ++i) g->Cells[0][int(i) + 1] = saetze[i];
}

// A device record with the given fields.
inline String Geraet(std::initializer_list<std::pair<int, String>> felder) {
  String s = "|" + String(30, '|');
  for (const auto& [k, v] : felder) s = DateiPipe(2, k, s, v);
  return s;
}

// The tenant tables the editor reads, with types, counts, locations, the fixture rack R42 and A-R1.
inline void Einfuegen(TSQLConnection* c, const String& satz) {
  String sql = "INSERT INTO schraenke VALUES (NULL";
  const String s = schrank::Speicherform(satz);
  for (int i = 1; i <= 41; ++i)
    sql += ", " + EscapeLiteral(c, i == 41 ? String("<kein Schutz vorhanden>") : DateiPipe(1, i, s, ""));
  testdb::Exec(c, sql + ")");
}

inline void TabellenAnlegen(TSQLConnection* c) {
  const auto tabellen = {"schraenke",     "paneltypen", "panelanzahl", "standorte", "hersteller",
                         "schrankmodell", "kuehlung",   "gebaeude",    "etage",     "raum"};
  for (const char* t : tabellen) testdb::Exec(c, "DROP TABLE IF EXISTS `" + String(t) + "`");
  for (const String& s : Schema(tabellen)) testdb::Exec(c, s);
  testdb::Exec(c,
               "INSERT INTO paneltypen (`01_Bezeichnung`) VALUES ('Ports'), ('Switch'), ('USV_Notstrom'), "
               "('[leer]'), ('Blindpanel'), ('Aktive_Komponenten_1HE'), ('Aktive_Komponenten_2HE'), "
               "('Aktive_Komponenten_0.5HE'), ('Aktive_Komponenten_Unten'), ('Fachboden')");
  testdb::Exec(c, "INSERT INTO panelanzahl (`01_Bezeichnung`) VALUES ('24'), ('48'), ('12')");
  testdb::Exec(c, "INSERT INTO standorte (`01_Bezeichnung`) VALUES ('Keller'), ('Dach')");
  Einfuegen(c, FixtureRack());
  Einfuegen(c, DateiPipe(2, 3, schrank::NeuerSchrank("A-R1", 2), "Dach"));
}

// The tenant's layout table felder with the demo's rows for the rack lists (titles and widths), so
// the grids get their titles through the program's own layout read (LayoutsAusDB).
inline void Feldlayouts(TSQLConnection* c) {
  testdb::Exec(c, "DROP TABLE IF EXISTS `felder`");
  for (const String& s : Schema({"felder"})) testdb::Exec(c, s);
  std::ifstream in(String(VELORIN_FIXTURES) + "/../../tools/demo/data.sql", std::ios::binary);
  String kopf, zeile;
  while (std::getline(in, zeile)) {
    if (zeile.rfind("INSERT INTO `felder`", 0) == 0) kopf = zeile;
    if (kopf.empty()) continue;
    for (const char* name : {"('Schraenke_Titel',", "('Schraenke_Breite',"}) {
      const size_t p = zeile.find(name);
      if (p == String::npos) continue;
      const size_t ende = zeile.find_last_of(')');
      testdb::Exec(c, kopf + " " + zeile.substr(p, ende - p + 1));
    }
  }
}

// A program folder for the main window, with kunde_db_editor.ini naming the test database.
inline void ProgrammOrdner(const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Kunde" / "Konfiguration");
  std::filesystem::create_directories(dir / "Kunde" / "Grafiken");  // the default graphics folder
  std::filesystem::create_directories(dir / "Temp");
  const String prog = dir.string() + "/";
  velorin6::Form1->zProgPfad = prog;
  velorin6::Form1->zKundePfad = prog + "Kunde/";
  velorin6::Form1->zKonfigPfad = prog + "Kunde/Konfiguration/";
  velorin6::Form1->zKundeIni = prog + "Kunde/kunde.ini";
  velorin6::Form1->zTempPfad = prog + "Temp/";
  velorin6::Form1->zBerichtePfad = prog;
  velorin6::Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
  velorin6::Form1->frm1_lblPCName->Caption = "PC1";
  velorin6::Form1->frm1_symBeobachter->Tag = 1;
  testdb::EditorIni(dir / "Kunde", DbName());
}

class RackDbTest : public FoundationTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }

  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("racks");
    ProgrammOrdner(dir);
    anderer_ = testdb::RootConnection(DbName());
    TabellenAnlegen(anderer_.get());
    velorin6::Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(velorin6::Form1->Connected());
  }
  void TearDown() override {
    anderer_.reset();
    FoundationTest::TearDown();
  }

  void Exec(const String& sql) { testdb::Exec(anderer_.get(), sql); }
  // A column of the rack's row as the server holds it; "<keine Zeile>" without a row.
  String Spalte(const String& name, const String& spalte) {
    TSQLQuery q;
    q.SQLConnection = anderer_.get();
    q.Open("SELECT " + QuoteIdentifier(spalte) + " FROM schraenke WHERE `01_Schrankname` = ?", {name});
    return q.Eof ? String("<keine Zeile>") : String(q.Fields[0]->AsString);
  }
  // Another workstation locks the rack.
  void FremdSperren(const String& name,
                    const String& text = "16.12.2026 08:00:00 > Meier  (PC: PC2) - wird zur Zeit bearbeitet") {
    TSQLQuery q;
    q.SQLConnection = anderer_.get();
    q.ExecSQL("UPDATE schraenke SET `SCHUTZ` = ? WHERE `01_Schrankname` = ?", {text, name});
  }
  String Journal() {
    std::ifstream in(dir / "Bericht_4_Schrankdaten.txt", std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Rechte(const String& rechte) { velorin6::Form1->zAktBenutzer = "|Kunde||" + rechte + "||"; }

  std::unique_ptr<TSQLConnection> anderer_;
};

// A picture without the position mark's colour (red and green below 128, blue 200), as a JPEG
// when the name ends in ".jpg" or ".jpeg" (any case), else as a BMP.
inline void BildSchreiben(const std::filesystem::path& datei, int w, int h) {
  TBitmap b;
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    uint32_t* z = b.ScanLine(y);
    for (int x = 0; x < w; ++x) z[x] = 0xFF000000u | uint32_t(x & 127) << 16 | uint32_t(y & 127) << 8 | 200u;
  }
  const String ende = AnsiLowerCase(datei.extension().string());
  if (ende == ".jpg" || ende == ".jpeg") {
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(datei.string());
  } else {
    b.SaveToFile(datei.string());
  }
}

// The graphics folder `grafik` with a site plan, a floor plan (".JPEG"), a photo, a plan in a
// subfolder and one outside it (dir/Plaene/Halle.JPG), and the rack P1 of 12 HE that shows them:
// site plan at 123/77, floor plan at 41/13.
inline void BilderAnlegen(TSQLConnection* c, const std::filesystem::path& dir, const std::filesystem::path& grafik) {
  std::filesystem::create_directories(grafik / "sub");
  std::filesystem::create_directories(dir / "Plaene");
  velorin6::Form1->zGrafikPfad = grafik.string() + "/";
  BildSchreiben(grafik / "lage.bmp", 400, 200);
  BildSchreiben(grafik / "Etage2.JPEG", 300, 150);
  BildSchreiben(grafik / "sub" / "keller.bmp", 40, 30);
  BildSchreiben(dir / "Plaene" / "Halle.JPG", 120, 90);
  BildSchreiben(grafik / "foto.jpg", 60, 40);
  String satz = schrank::NeuerSchrank("P1", 12);
  satz = DateiPipe(2, 7, satz, "lage.bmp");
  satz = DateiPipe(2, 8, satz, "etage2.jpeg  (41/13)");
  satz = DateiPipe(2, 9, satz, "123");
  satz = DateiPipe(2, 10, satz, "77");
  satz = DateiPipe(2, 12, satz, "foto.jpg");
  Einfuegen(c, satz);
}

// The rack editor made fresh for each test, opened on a rack as the main window's rack list does.
class EditorTest : public RackDbTest {
 protected:
  void SetUp() override {
    RackDbTest::SetUp();
    velorin6::Form14 = new velorin6::TForm14(nullptr);
    E = velorin6::Form14;
    SchrankOeffnerEintragen();  // the main window opens the editor through the opener table
  }
  void TearDown() override {
    delete velorin6::Form14;
    velorin6::Form14 = nullptr;
    RackDbTest::TearDown();
  }
  void Oeffnen(const String& schrank = "R42") {
    E->frm14_lblSchrankTag->Caption = schrank;
    E->frm14_tmrStart->Tag = 1;
    E->Show();
    H()->AdvanceClock(250);
    H()->AdvanceClock(100);
  }

  velorin6::TForm14* E = nullptr;
};

}  // namespace racktest
