// The demo tenants as tools/run-demo loads them, checked with the program's own readers: every
// socket and patch entry names an existing rack, panel and port (or device); every line has both
// ends; every active component placed in a rack exists with its height; the plans exist and the
// rack and tenant positions lie inside them; both tenants are listed with their information; the
// provided devices and the device histories read back as records.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "app/components/elemente.h"
#include "app/foundation/pipe.h"
#include "app/lines/leitungsdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "app/patches/patchdaten.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/bitmap.h"
#include "support/testdb.h"

namespace fs = std::filesystem;

namespace {

// Two steps up from the fixtures folder, so "/src/tests/fixtures" gives "/src". The definition
// must end without a slash, since the first parent_path() would otherwise only remove that slash.
const fs::path kQuelle = fs::path(VELORIN_FIXTURES).parent_path().parent_path();

// The databases get names without "velorin_6", so that tests listing tenants never see them.
const String kHaupt = "demo_daten_" + std::to_string(getpid());
// Built from kHaupt, so it has to stay below it: constants of one source file are initialised in
// the order they are written.
const String kNord = kHaupt + "_nord";

// One tenant's tables held in memory. Each key is the record's own first field, so a reference
// found in one record can be looked up directly in another map.
struct Mandant {
  std::map<String, String> schraenke;    // rack name -> rack record
  std::map<String, String> geraete;      // device name -> object record
  std::map<String, String> komponenten;  // component name -> component record
};

// Filled once by SetUpTestSuite and then only read, so the tests of the suite do not depend on
// their order.
std::map<String, Mandant>* gDaten = nullptr;
fs::path* gOrdner = nullptr;  // program folder with the demo's files

// Returns void because ASSERT_EQ needs it. A failure ends only this function, and the caller goes
// on to its next command. For a pipeline the shell reports the status of the last command, so in
// Laden it is the client's result that counts.
void Shell(const std::string& befehl) { ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl; }

// The demo's own load, with the database names of the test: schema.sql under `db`, then the data
// file, whose references to `velorin_6` name the main tenant.
void Laden(const String& db, const char* datei) {
  const std::string tools = (kQuelle / "tools").string();
  const std::string client =
      tools + "/testdb client " + std::getenv("VELORIN_TESTDB_DIR") + " --default-character-set=latin1";
  // Without the g flag sed replaces only the first match in each line. The backticks belong to the
  // pattern, so `velorin_6_nord` is not touched, and the single quotes keep the shell from running
  // them as a command.
  Shell("sed -e 's/`velorin_6`/`" + db + "`/' " + tools + "/demo/schema.sql | " + client);
  // The replacement is kHaupt even when `db` is the second tenant; only the client's last argument
  // chooses the database that receives the data.
  Shell("sed -e 's/`velorin_6`/`" + kHaupt + "`/g' " + tools + "/demo/" + datei + " | " + client + " " + db);
}

// PipeRows drops the key column, so column 2 of the table is field 1 here: the row (7, R1, x)
// becomes "|R1|x|" and is stored under "R1". Of two rows with the same name the later one would
// replace the earlier; the name keys that DemoSchema tests rule that out.
Mandant Lesen(const String& db) {
  auto c = testdb::RootConnection(db);
  Mandant m;
  for (const String& s : testdb::PipeRows(c.get(), "SELECT * FROM schraenke"))
    m.schraenke[DateiPipe(1, 1, s, "!!")] = s;
  for (const String& s : testdb::PipeRows(c.get(), "SELECT * FROM geraete")) m.geraete[DateiPipe(1, 1, s, "!!")] = s;
  for (const String& s : testdb::PipeRows(c.get(), "SELECT * FROM ak_komponenten"))
    m.komponenten[DateiPipe(1, 1, s, "!!")] = s;
  return m;
}

class DemoDaten : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testdb::SuiteDatabase(kHaupt);
    // SuiteDatabase serves here for its check of the environment. The empty database it made is
    // dropped again, so that schema.sql starts without one of that name.
    testdb::DropDatabase(kHaupt);
    Laden(kHaupt, "data.sql");
    // Loaded after the main tenant, because its references to `velorin_6` were rewritten to that
    // database.
    Laden(kNord, "nord.sql");
    gDaten = new std::map<String, Mandant>{{kHaupt, Lesen(kHaupt)}, {kNord, Lesen(kNord)}};
    gOrdner = new fs::path(fs::temp_directory_path() / ("demo_daten_" + std::to_string(getpid())));
    // A folder left by an earlier process with the same id would mix its files with the new ones.
    fs::remove_all(*gOrdner);
    Shell("python3 " + (kQuelle / "tools/demo/demo_daten.py").string() + " dateien " + gOrdner->string());
  }
  // DropDatabase uses IF EXISTS, so this also works after a load that failed halfway.
  static void TearDownTestSuite() {
    testdb::DropDatabase(kHaupt);
    testdb::DropDatabase(kNord);
    if (gOrdner) fs::remove_all(*gOrdner);
    delete gOrdner;
    delete gDaten;
  }
};

// The name of the component an active-component panel entry is assigned ("AK = Komp_1HE_SW-24G").
String Komponentenschluessel(const String& eintrag) {
  // Field 8 holds the assignment. rfind with position 0 tests only the start of the text, and
  // substr(5) skips the five characters of "AK = ". An entry with any other text there gives "".
  const String ak = DateiPipe(1, 8, eintrag, "!!");
  return ak.rfind("AK = ", 0) == 0 ? Trim(ak.substr(5)) : String();
}

// The port identifiers of a component: field 7 of its port elements (kinds 11 and 12).
std::set<String> KomponentenPorts(const String& komponente) {
  // Field 20 holds the component's elements. A kind that is not a number is read as 0, which is
  // not a port kind, so the element is passed over.
  std::set<String> ports;
  for (const String& e : akomp::ElementeLesen(DateiPipe(1, 20, komponente, "!!")))
    if (akomp::IstPort(StrToIntDef(DateiPipe(1, 2, e, "!!"), 0))) ports.insert(DateiPipe(1, 7, e, "!!"));
  return ports;
}

// The component record a panel entry names, "" when none does.
String Komponente(const Mandant& m, const String& eintrag) {
  // The assignment does not hold the bare component name but the text Rueckgabe makes from the
  // component's field 2 and its name. That text is therefore made again for each component and
  // compared.
  const String schluessel = Komponentenschluessel(eintrag);
  for (const auto& [name, satz] : m.komponenten)
    if (akomp::Rueckgabe(DateiPipe(1, 2, satz, "!!"), name) == schluessel) return satz;
  return "";
}

// The panel entry named `panel` in a rack record, "" when none.
String PanelEintrag(const String& schrank, const String& panel) {
  const auto liste = schrank::LayoutListe(schrank);
  // Slots count from 1, so index 0 is free to mean that no panel has this name.
  const size_t i = leitung::ZielPanel(liste, panel);
  return i ? liste[i] : String();
}

TEST_F(DemoDaten, RackLayoutsHoldTwoSlotsPerHeightUnitAndPanelsDoNotOverlap) {
  for (const auto& [db, m] : *gDaten) {
    ASSERT_FALSE(m.schraenke.empty()) << db;
    for (const auto& [name, satz] : m.schraenke) {
      SCOPED_TRACE(db + " " + name);
      const int he = StrToInt(DateiPipe(1, schrank::kFeldHE, satz, "!!"));
      const auto liste = schrank::LayoutListe(satz);
      // One entry per slot plus the unused index 0: a rack of 42 height units gives 2 * 42 + 1 =
      // 85 entries.
      ASSERT_EQ(liste.size(), size_t(2 * he + 1));
      std::set<String> namen;
      int panels = 0;
      // The step is at the end of the body, because k moves on by the height of the panel found: a
      // panel with a span of 2 in slot 1 leads to slot 3, after slot 2 was checked to be empty.
      for (size_t k = 1; k < liste.size();) {
        const String& e = liste[k];
        EXPECT_EQ(StrToInt(DateiPipe(1, 1, e, "!!")), int(k));
        String typ;
        int anzahl = 0;
        schrank::TypTeilen(DateiPipe(1, 4, e, "!!"), typ, anzahl);
        const int spanne = schrank::Spanne(typ, schrank::HalbFlag(DateiPipe(1, 3, e, "!!")));
        // Must stop the test, as a span of 0 would leave k unchanged and the loop would never end.
        ASSERT_GT(spanne, 0) << e;
        // The slots a panel covers stay empty entries.
        for (int s = 1; s < spanne; ++s) {
          // Catches a panel that reaches past the rack's end: with 85 entries, a span of 4
          // starting at slot 82 ends at 85, which is outside.
          ASSERT_LT(k + s, liste.size()) << e;
          EXPECT_TRUE(schrank::IstLeer(DateiPipe(1, 4, liste[k + s], "!!"))) << liste[k + s];
        }
        if (!schrank::IstLeer(typ)) {
          ++panels;
          const String panel = DateiPipe(1, 5, e, "!!");
          EXPECT_TRUE(schrank::NameErlaubt(panel) && !panel.empty()) << e;
          EXPECT_TRUE(namen.insert(panel).second) << "panel name twice: " << panel;
        }
        // A panel with ports keeps one port line entry per port.
        if (schrank::HatPorts(typ)) {
          EXPECT_EQ(leitung::PortAnzahl(DateiPipe(1, 4, e, "!!")), anzahl);
          EXPECT_EQ(leitung::ListeLesen(DateiPipe(1, 7, e, "!!")).size(), size_t(anzahl)) << e;
        }
        k += spanne;
      }
      EXPECT_GT(panels, 0);
    }
  }
}

TEST_F(DemoDaten, SocketAndPatchEntriesNameExistingRacksPanelsAndPorts) {
  for (const auto& [db, m] : *gDaten) {
    int eintraege = 0;
    for (const auto& [geraet, satz] : m.geraete) {
      const String liste = patches::EintragListe(patches::DosePatchText(satz));
      for (int i = 1; i <= patches::kZeilen; ++i) {
        const String text = DateiPipe(1, i, liste, "!!");
        if (text.empty()) continue;
        SCOPED_TRACE(db + " " + geraet + " " + text);
        ++eintraege;
        const patches::Eintrag e = patches::Zerlegen(text);
        // For a direct connection to a device the entry's panel part holds the device name, so
        // there is no rack or panel to look up.
        if (patches::IstGeraeteport(e.Schrank)) {
          EXPECT_TRUE(m.geraete.count(e.Panel)) << "no device " << e.Panel;
          continue;
        }
        ASSERT_TRUE(m.schraenke.count(e.Schrank)) << "no rack";
        const String panel = PanelEintrag(m.schraenke.at(e.Schrank), e.Panel);
        ASSERT_FALSE(panel.empty()) << "no panel";
        const String typ = DateiPipe(1, 4, panel, "!!");
        // An active panel's ports are named by the component assigned to it; the ports of other
        // panels follow from the panel type alone, where a negative PortVorwahl means the port is
        // not among them.
        if (schrank::IstAktiv(typ)) {
          const String komponente = Komponente(m, panel);
          ASSERT_FALSE(komponente.empty()) << "no component";
          EXPECT_TRUE(KomponentenPorts(komponente).count(e.Port)) << "no port of the component";
        } else {
          EXPECT_GE(patches::PortVorwahl(patches::Nummernports(typ), e.Port), 0) << "no port of the panel";
        }
      }
    }
    EXPECT_GT(eintraege, 0) << db;
  }
}

// Each line is stored twice, once at either end. For R1:A:3 to R2:B:7 the entry in panel A has
// field 2 = 3 and fields 5 to 7 = R2, B, 7; the entry in panel B must have field 2 = 7 and fields
// 5 to 7 = R1, A, 3. Fields 10 to 17 must be the same at both ends.
TEST_F(DemoDaten, EveryLineHasItsReverseEntryInTheTargetPanel) {
  const Mandant& m = gDaten->at(kHaupt);
  int leitungen = 0;
  for (const auto& [name, satz] : m.schraenke) {
    const auto liste = schrank::LayoutListe(satz);
    for (size_t k = 1; k < liste.size(); ++k) {
      const String panel = DateiPipe(1, 5, liste[k], "!!");
      for (const String& form : leitung::ListeLesen(DateiPipe(1, 7, liste[k], "!!"))) {
        EXPECT_EQ(leitung::F(form, 9), leitung::kMarke) << form;
        const String zielSchrank = leitung::F(form, 5), zielPanel = leitung::F(form, 6);
        // An entry without a target rack, or with the panel "unbekannt", has no other end to
        // compare. Its mark in field 9 has been checked by then.
        if (zielSchrank.empty() || zielPanel == "unbekannt") continue;
        SCOPED_TRACE(name + ":" + panel + ":" + leitung::F(form, 2) + " -> " + form);
        ++leitungen;
        ASSERT_TRUE(m.schraenke.count(zielSchrank)) << "no target rack";
        const String ziel = PanelEintrag(m.schraenke.at(zielSchrank), zielPanel);
        ASSERT_FALSE(ziel.empty()) << "no target panel";
        int gefunden = 0;
        for (const String& t : leitung::ListeLesen(DateiPipe(1, 7, ziel, "!!"))) {
          if (!leitung::KennungPasst(leitung::F(t, 2), leitung::F(form, 7))) continue;
          ++gefunden;
          EXPECT_EQ(leitung::F(t, 5), name);
          EXPECT_EQ(leitung::F(t, 6), panel);
          EXPECT_TRUE(leitung::KennungPasst(leitung::F(form, 2), leitung::F(t, 7))) << t;
          // Field 8 repeats the other end's field 3. Only one direction is compared here; the
          // other follows when the loop reaches the target's own entry.
          EXPECT_EQ(leitung::F(t, 8), leitung::F(form, 3)) << t;
          for (int f = 10; f <= 17; ++f) EXPECT_EQ(leitung::F(t, f), leitung::F(form, f)) << "field " << f;
        }
        // 0 means the target port does not exist, and 2 or more that its identifier is not unique
        // in the panel.
        EXPECT_EQ(gefunden, 1) << "target port";
      }
    }
  }
  EXPECT_GT(leitungen, 0);
}

TEST_F(DemoDaten, ActiveComponentsInRacksExistWithTheirHeight) {
  for (const auto& [db, m] : *gDaten) {
    int platziert = 0;
    for (const auto& [name, satz] : m.schraenke) {
      const auto liste = schrank::LayoutListe(satz);
      for (size_t k = 1; k < liste.size(); ++k) {
        const String typ = DateiPipe(1, 4, liste[k], "!!");
        if (!schrank::IstAktiv(typ)) continue;
        SCOPED_TRACE(db + " " + name + " " + liste[k]);
        ++platziert;
        const String komponente = Komponente(m, liste[k]);
        ASSERT_FALSE(komponente.empty()) << "component " << Komponentenschluessel(liste[k]);
        // The panel type's height is the component's: 2 slots per height unit.
        EXPECT_EQ(schrank::Spanne(typ, 0), akomp::Reihen(DateiPipe(1, 2, komponente, "!!")));
        EXPECT_FALSE(KomponentenPorts(komponente).empty());
        // The device the panel is assigned to exists.
        const String geraet = DateiPipe(1, 23, liste[k], "!!");
        // A placed component need not belong to a device, so an empty field 23 is accepted.
        if (!geraet.empty()) {
          EXPECT_TRUE(m.geraete.count(geraet)) << geraet;
        }
      }
    }
    EXPECT_GT(platziert, 0) << db;
  }
}

// "file  (x/y)" split into the file and the position; a bare file gives -1/-1.
void PlanUndPunkt(const String& text, String& datei, int& x, int& y) {
  // Traced with "plan.bmp  (120/80)": p is 8, rest is "120/80)", x is the text before the slash,
  // and y has the length 6 - 3 - 1 = 2, giving 80.
  x = y = -1;
  const size_t p = text.find("  (");
  datei = Trim(text.substr(0, p));
  if (p == String::npos) return;
  const String rest = text.substr(p + 3);
  x = StrToIntDef(rest.substr(0, rest.find('/')), -1);
  y = StrToIntDef(rest.substr(rest.find('/') + 1, rest.find(')') - rest.find('/') - 1), -1);
}

void PunktImPlan(const String& datei, int x, int y) {
  SCOPED_TRACE(datei + " " + std::to_string(x) + "/" + std::to_string(y));
  const fs::path pfad = *gOrdner / "Kunde/Grafiken" / datei;
  ASSERT_TRUE(fs::exists(pfad));
  EXPECT_EQ(datei, AnsiLowerCase(datei)) << "plan file names are stored in lower case";
  TBitmap b;
  b.LoadFromFile(pfad.string());
  // The bounds are strict, so the -1/-1 that PlanUndPunkt gives for a bare file name fails here
  // too.
  EXPECT_TRUE(x > 0 && x < b.Width && y > 0 && y < b.Height) << b.Width << "x" << b.Height;
}

TEST_F(DemoDaten, PlansExistAndPositionsLieInside) {
  int punkte = 0;
  for (const auto& [db, m] : *gDaten)
    for (const auto& [name, satz] : m.schraenke) {
      const String lage = DateiPipe(1, 7, satz, "!!");
      if (!lage.empty()) {
        PunktImPlan(lage, StrToInt(DateiPipe(1, 9, satz, "!!")), StrToInt(DateiPipe(1, 10, satz, "!!")));
        ++punkte;
      }
      String datei;
      int x, y;
      // A rack can have two positions: field 7 with its coordinates in fields 9 and 10, and this
      // one, with file and point in one text. Either may be empty.
      PlanUndPunkt(DateiPipe(1, 8, satz, "!!"), datei, x, y);
      if (!datei.empty()) PunktImPlan(datei, x, y);
    }
  EXPECT_GT(punkte, 0);
  for (const String& zeile : mandanten::InfoZeilen((*gOrdner / "Kunde/Konfiguration/Mandantendaten.dat").string())) {
    String datei;
    int x, y;
    // Unlike a rack, a tenant must have a position; there is no way past the check for an empty
    // one.
    PlanUndPunkt(DateiPipe(1, 16, zeile, "!!"), datei, x, y);
    PunktImPlan(datei, x, y);
  }
}

TEST_F(DemoDaten, BothTenantsAreListedWithTheirInformation) {
  const auto zeilen = mandanten::InfoZeilen((*gOrdner / "Kunde/Konfiguration/Mandantendaten.dat").string());
  std::vector<String> namen;
  for (const String& z : zeilen) namen.push_back(DateiPipe(1, 1, z, "!!"));
  // Compares the order as well. The generated files keep the real database names, not the test's
  // own, because only the SQL goes through sed.
  ASSERT_EQ(namen, (std::vector<String>{"velorin_6", "velorin_6_nord"}));
  // The tenant list of a server holding them among other databases.
  EXPECT_EQ(mandanten::Mandanten({"information_schema", "mysql", "velorin_6", "velorin_6_nord"}), namen);
  for (const String& db : namen) {
    const String satz = mandanten::MitInfo(mandanten::NeuerSatz(db), zeilen);
    EXPECT_NE(DateiPipe(1, 2, satz, "!!"), "<keine Informationen vorhanden>") << db;
  }
  // The second tenant's load is the one run-demo makes, and nord.sql names it.
  std::ifstream f(kQuelle / "tools/run-demo");
  const std::string skript((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(skript.find("client velorin_6_nord < tools/demo/nord.sql"), std::string::npos);
}

TEST_F(DemoDaten, ProvidedDevicesAreRecordsOfTheMainTenantNotYetInTheOther) {
  const auto zeilen =
      mandanten::UebergabeLesen(mandanten::UebergabeDatei((*gOrdner / "Temp").string() + "/", "Geräte"));
  ASSERT_FALSE(zeilen.empty());
  for (const String& z : zeilen) {
    const String satz = mandanten::UebergabeSatz(z, false, false, false, false, false);
    const String name = DateiPipe(1, 1, satz, "!!");
    EXPECT_EQ(geraete::Feldanzahl(satz), geraete::kFelder) << z;
    // Must come before the at() below, which would throw for an unknown name and hide which device
    // is missing.
    ASSERT_TRUE(gDaten->at(kHaupt).geraete.count(name)) << name;
    // With the five switches off the handed-over record must come back unchanged, equal to the
    // database row in each field.
    EXPECT_EQ(satz, gDaten->at(kHaupt).geraete.at(name));
    EXPECT_FALSE(gDaten->at(kNord).geraete.count(name)) << name;
  }
}

TEST_F(DemoDaten, DeviceHistoriesReadBackAsEarlierRecordsOfTheDevice) {
  int zeilen = 0;
  for (const auto& [name, satz] : gDaten->at(kHaupt).geraete) {
    TStringList memo;
    memo.SetTextStr(DateiPipe(1, 60, satz, ""));
    for (int i = 0; i < memo.Count; ++i) {
      SCOPED_TRACE(name + ": " + memo.Strings[i]);
      ++zeilen;
      String stempel;
      const String rec = geraete::HistorienDatensatz(memo.Strings[i], stempel);
      ASSERT_FALSE(rec.empty());
      EXPECT_NE(stempel.find(" > "), String::npos);
      const int felder = geraete::Feldanzahl(rec);
      // Histories may hold records of 55 fields besides those with the present number.
      EXPECT_TRUE(felder == 55 || felder == geraete::kFelder) << felder;
      EXPECT_EQ(DateiPipe(1, 1, rec, "!!"), name);
      // An entry equal to the present record would show no change of the device.
      EXPECT_NE(rec, satz);
    }
  }
  EXPECT_GT(zeilen, 0);
}

// An older tenant whose tables were made without the name keys: loading schema.sql over it lists
// every name held more than once and stops before its key; once the duplicates are gone the load
// adds the keys, and a second row of a name is refused from then on.
TEST(DemoSchema, NameKeysReachAnOlderTenantWhoseDuplicatesAreListedByName) {
  const String db = "demo_alt_" + std::to_string(getpid());
  testdb::SuiteDatabase(db);
  auto c = testdb::RootConnection(db);
  testdb::Exec(c.get(),
               "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` TEXT NOT NULL "
               "DEFAULT '', `SCHUTZ` TEXT NOT NULL DEFAULT '')");
  testdb::Exec(c.get(),
               "CREATE TABLE schraenke (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Schrankname` TEXT NOT "
               "NULL DEFAULT '')");
  testdb::Exec(c.get(), "INSERT INTO geraete (`01_Name`) VALUES ('Drucker-Süd'), ('Drucker-Süd'), ('PC-1')");
  testdb::Exec(c.get(), "INSERT INTO schraenke (`01_Schrankname`) VALUES ('R1'), ('R1'), ('R2')");
  const fs::path aus = fs::temp_directory_path() / ("demo_alt_" + std::to_string(getpid()) + ".txt");
  // The redirection puts the client's error output into the same file as its result rows, so the
  // duplicate list and the error message can both be looked for in one text.
  const std::string laden = "sed -e 's/`velorin_6`/`" + db + "`/' " + (kQuelle / "tools/demo/schema.sql").string() +
                            " | " + (kQuelle / "tools/testdb").string() + " client " +
                            std::getenv("VELORIN_TESTDB_DIR") + " --default-character-set=latin1 > " + aus.string() +
                            " 2>&1";
  EXPECT_NE(std::system(laden.c_str()), 0);
  std::ifstream in(aus, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // The client writes its columns separated by tabs: table, name and number of rows. PC-1 occurs
  // once and must not be listed.
  EXPECT_NE(text.find("geraete\tDrucker-Süd\t2"), std::string::npos) << text;
  EXPECT_NE(text.find("schraenke\tR1\t2"), std::string::npos) << text;
  EXPECT_EQ(text.find("PC-1"), std::string::npos) << text;
  EXPECT_NE(text.find("Duplicate entry"), std::string::npos) << text;

  // LIMIT 1 removes one of the two equal rows, so the name itself stays in the table.
  testdb::Exec(c.get(), "DELETE FROM geraete WHERE `01_Name` = 'Drucker-Süd' LIMIT 1");
  testdb::Exec(c.get(), "DELETE FROM schraenke WHERE `01_Schrankname` = 'R1' LIMIT 1");
  // The same load again over the half-upgraded tenant: it has to accept the tables that already
  // exist and add what is still missing.
  EXPECT_EQ(std::system(laden.c_str()), 0);
  for (const char* t : {"geraete", "schraenke", "ak_komponenten", "auswahltexte", "adressen"})
    EXPECT_EQ(testdb::PipeRows(c.get(), "SHOW INDEX FROM " + String(t) + " WHERE Key_name = 'name'").size() > 0, true)
        << t;
  // The row present is "PC-1", so this also shows that the key ignores upper and lower case.
  EXPECT_THROW(testdb::Exec(c.get(), "INSERT INTO geraete (`01_Name`) VALUES ('pc-1')"), EDatabaseError);
  fs::remove(aus);
  testdb::DropDatabase(db);
}

}  // namespace
