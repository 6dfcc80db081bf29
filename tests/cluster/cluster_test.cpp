// The program's write paths on a three-node Galera cluster: two workstations on different nodes,
// the same record locked from both at once, conflicting writes (1213 retried once as a whole, then
// reported; 1205 reported at once), the bulk writes (range function, hand-over between tenants),
// a node killed in the middle of a save, and its rejoin.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/konflikt.h"
#include "app/foundation/stapel.h"
#include "app/lines/leitungslager.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "app/mainwindow/schrankreiter/schrankgruppen.h"
#include "app/objects/datensaetze.h"
#include "app/patches/bereiche/bereichsdaten.h"
#include "app/patches/patchdaten.h"
#include "app/racks/schranklager.h"
#include "app/racks/schranksperre.h"
#include "cluster_fixture.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/headless.h"

namespace {

using namespace clustertest;
using leitungslager::Paar;
using leitungslager::Schritt;

const String kZeit = "16.12.2026 09:05:07";

String GeraeteSperre(const String& computer) { return geraete::Sperrtext(kZeit, "Kunde", computer); }
String SchrankSperre(const String& computer) { return schrank::Sperrtext(kZeit, "Kunde", computer); }

leitungslager::Ergebnis Paarweise(const String& liste) {
  return leitungslager::PaarSpeichern({"ZS", "T1", 0, liste}, {"QS", "P1", 1, liste}, "Kunde", kit::Computer());
}

// The device "Maus" as the device tab saves it, with its inventory number.
String Maus(const String& inventar) { return objtest::Geraet({{1, "Maus"}, {2, "Eingabe (EI)"}, {3, inventar}}); }

bool Gruppen(std::initializer_list<const char*> namen) {
  TStringList l;
  for (const char* n : namen) l.Add(n);
  return SchrankgruppenSchreiben(l, velorin6::Form1->frm1_rtf1_Status, false);
}

// Every row of the table as key -> CRC32 of all its columns.
std::map<String, String> Zeilen(TSQLConnection* c, const String& db, const String& tabelle) {
  TSQLQuery k;
  k.SQLConnection = c;
  k.Open(
      "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? "
      "ORDER BY ORDINAL_POSITION",
      {db, tabelle});
  String spalten;
  for (; !k.Eof; k.Next()) spalten += (spalten.empty() ? "" : ", ") + QuoteIdentifier(k.Fields[0]->AsString);
  TSQLQuery q;
  q.SQLConnection = c;
  q.Open("SELECT `FELD_ID`, CRC32(CONCAT_WS('|', " + spalten + ")) FROM " + QuoteIdentifier(db) + "." +
             QuoteIdentifier(tabelle),
         {});
  std::map<String, String> out;
  for (; !q.Eof; q.Next()) out[q.Fields[0]->AsString] = q.Fields[1]->AsString;
  return out;
}

class Cluster : public ClusterTest {
 protected:
  void TearDown() override {
    leitungslager::Haltepunkt = nullptr;
    DB_SetVorDemCommit(nullptr);
    ClusterTest::TearDown();
  }
  String Panels(TSQLConnection* c, const char* schrank) {
    return Wert(c, "SELECT `40_Panels` FROM schraenke WHERE `01_Schrankname` = ?", {schrank});
  }
  String Gruppenliste(TSQLConnection* c) {
    TSQLQuery q;
    q.SQLConnection = c;
    q.Open("SELECT `01_Bezeichnung` FROM schrankgruppen ORDER BY FELD_ID", {});
    String s;
    for (; !q.Eof; q.Next()) s += String(q.Fields[0]->AsString) + ",";
    return s;
  }
};

// Workstation A on node 1 and B on node 2 take turns on the device, the rack (lock and store), a
// line pair and the rack groups; each sees the other's lock and the other's stored data, read through node 3.
TEST_F(Cluster, TwoWorkstationsOnTwoNodesShareLocksAndData) {
  A(1);
  auto n3 = Root(3, Db());
  const String a = GeraeteSperre("PC-TEST"), b = GeraeteSperre("PC-ZWEI");

  // A locks the device and the rack; B is refused both and writes nothing.
  ASSERT_TRUE(geraetesperre::Setzen(*velorin6::Form1, "Maus", a, ""));
  String gefunden;
  ASSERT_EQ(schrank::SperreSetzen("QS", SchrankSperre("PC-TEST"), "Kunde", "PC-TEST", gefunden),
            schrank::Sperre::Gesetzt);
  {
    Zweiter zwei(Db(), Adresse(2), [&] {
      String g;
      const bool geraet = geraetesperre::Setzen(*velorin6::Form1, "Maus", b, "");
      const auto schrank = schrank::SperreSetzen("QS", SchrankSperre("PC-ZWEI"), "Kunde", "PC-ZWEI", g);
      const String gespeichert = DatenAktuell(150, 0, Maus("INV-B"), "");
      const auto paar = Paarweise("von B").status;
      String satz, sperre;
      const bool gelesen = schrank::SchrankLesen("QS", satz) == schrank::Gelesen::Da;
      const auto ablage = schrank::SchrankSchreiben(DateiPipe(2, 3, satz, "Halle B"), "Kunde", "PC-ZWEI", sperre);
      return (!geraet ? 0 : 1) | (schrank == schrank::Sperre::Fremd && g == SchrankSperre("PC-TEST") ? 0 : 2) |
             (gespeichert == "gesperrt" ? 0 : 4) | (paar == Paar::Gesperrt ? 0 : 8) |
             (gelesen && ablage == schrank::Ablage::Gesperrt ? 0 : 16);
    });
    ASSERT_TRUE(zwei.Laeuft());
    zwei.Los();
    EXPECT_EQ(zwei.Ende(), 0);
  }
  EXPECT_EQ(Wert(n3.get(), "SELECT `03_InventarNr` FROM geraete WHERE `01_Name` = 'Maus'"), "INV-M");

  // A saves under its lock, stores the pair and refills the groups, then frees both locks.
  EXPECT_EQ(DatenAktuell(150, 0, Maus("INV-A"), ""), "ok");
  EXPECT_EQ(Paarweise("von A").status, Paar::Erledigt);
  {
    // The rack stored under A's lock, with the pair's entries it holds now.
    String satz, sperre;
    ASSERT_EQ(schrank::SchrankLesen("QS", satz), schrank::Gelesen::Da);
    EXPECT_EQ(schrank::SchrankSchreiben(DateiPipe(2, 3, satz, "Halle A"), "Kunde", "PC-TEST", sperre),
              schrank::Ablage::Erledigt);
  }
  EXPECT_TRUE(Gruppen({"Nord", "Sued"}));
  // The saved record carries its own (empty) lock field: freeing finds nothing left to change.
  EXPECT_GE(geraetesperre::Schreiben(*velorin6::Form1, "Maus", ""), 0);
  EXPECT_EQ(Wert(n3.get(), "SELECT `SCHUTZ` FROM geraete WHERE `01_Name` = 'Maus'"), "");
  EXPECT_EQ(schrank::SperreLoeschen("QS", "Kunde", "PC-TEST", false, gefunden), schrank::Sperre::Gesetzt);
  EXPECT_EQ(Wert(n3.get(), "SELECT `03_InventarNr` FROM geraete WHERE `01_Name` = 'Maus'"), "INV-A");
  EXPECT_NE(Pos("von A", Panels(n3.get(), "QS")), 0);
  EXPECT_EQ(Wert(n3.get(), "SELECT `03_Standort` FROM schraenke WHERE `01_Schrankname` = 'QS'"), "Halle A");
  EXPECT_EQ(Gruppenliste(n3.get()), "Nord,Sued,");

  // Now B gets through on node 2 the same ways.
  {
    Zweiter zwei(Db(), Adresse(2), [&] {
      String g;
      int fehler = 0;
      if (!geraetesperre::Setzen(*velorin6::Form1, "Maus", b, "")) fehler |= 1;
      if (DatenAktuell(150, 0, Maus("INV-B"), "") != "ok") fehler |= 2;
      if (Paarweise("von B").status != Paar::Erledigt) fehler |= 4;
      if (!Gruppen({"West"})) fehler |= 8;
      if (geraetesperre::Schreiben(*velorin6::Form1, "Maus", "") < 0) fehler |= 16;
      return fehler;
    });
    zwei.Los();
    EXPECT_EQ(zwei.Ende(), 0);
  }
  EXPECT_EQ(Wert(n3.get(), "SELECT `03_InventarNr` FROM geraete WHERE `01_Name` = 'Maus'"), "INV-B");
  EXPECT_EQ(Wert(n3.get(), "SELECT `SCHUTZ` FROM geraete WHERE `01_Name` = 'Maus'"), "");
  EXPECT_NE(Pos("von B", Panels(n3.get(), "QS")), 0);
  EXPECT_NE(Pos("von B", Panels(n3.get(), "ZS")), 0);
  EXPECT_EQ(Gruppenliste(n3.get()), "West,");
}

// 50 rounds: the device (even rounds) or the rack (odd rounds) locked by A on node 1 and B on
// node 2 at the same moment. Exactly one wins; the other is refused and the row holds the
// winner's text.
TEST_F(Cluster, SameRecordLockedFromTwoNodesAtOnceHasOneWinner) {
  A(1);
  auto n3 = Root(3, Db());
  int siegeA = 0, siegeB = 0;
  for (int runde = 0; runde < 50; ++runde) {
    SCOPED_TRACE(runde);
    const bool geraet = runde % 2 == 0;
    auto sperren = [geraet](const String& computer) {
      if (geraet) return geraetesperre::Setzen(*velorin6::Form1, "PC-A", GeraeteSperre(computer), "");
      String g;
      return schrank::SperreSetzen("ZS", SchrankSperre(computer), "Kunde", computer, g) == schrank::Sperre::Gesetzt;
    };
    Zweiter zwei(Db(), Adresse(2), [&] { return sperren("PC-ZWEI") ? 1 : 0; });
    ASSERT_TRUE(zwei.Laeuft());
    zwei.Los();
    const bool a = sperren("PC-TEST");
    const bool b = zwei.Ende() == 1;
    EXPECT_NE(a, b);
    siegeA += a;
    siegeB += b;
    const String text = geraet ? Wert(n3.get(), "SELECT `SCHUTZ` FROM geraete WHERE `01_Name` = 'PC-A'")
                               : Wert(n3.get(), "SELECT `SCHUTZ` FROM schraenke WHERE `01_Schrankname` = 'ZS'");
    const String sieger = a ? "PC-TEST" : "PC-ZWEI";
    EXPECT_EQ(text, geraet ? GeraeteSperre(sieger) : SchrankSperre(sieger));
    auto n1 = Root(1, Db());
    testdb::Exec(n1.get(),
                 geraet ? "UPDATE geraete SET `SCHUTZ` = '' WHERE `01_Name` = 'PC-A'"
                        : "UPDATE schraenke SET `SCHUTZ` = '<kein Schutz vorhanden>' WHERE `01_Schrankname` = 'ZS'");
  }
  std::printf("lock rounds: 50, won by A %d, by B %d\n", siegeA, siegeB);
}

// A line pair store on node 1 meets a write of the same row on node 2 before its commit: the
// certification conflict (1213) runs the whole store once more, which then goes through. When the
// conflict comes again, the store is reported and neither row holds half of it. A lock-wait
// timeout (1205) is reported at once. Refills from two nodes at once leave one whole list.
TEST_F(Cluster, ConflictsAreRetriedOnceAsAWholeThenReported) {
  A(1);
  auto n2 = Root(2, Db());
  auto n3 = Root(3, Db());
  const int vorher = konflikt::Wiederholungen();
  int versuche = 0;
  leitungslager::Haltepunkt = [&](Schritt s) {
    if (s == Schritt::Geschrieben && versuche++ == 0)
      testdb::Exec(n2.get(), "UPDATE schraenke SET `03_Standort` = 'Halle' WHERE `01_Schrankname` = 'QS'");
  };
  EXPECT_EQ(Paarweise("nach Konflikt").status, Paar::Erledigt);
  EXPECT_EQ(konflikt::Wiederholungen(), vorher + 1);
  EXPECT_NE(Pos("nach Konflikt", Panels(n3.get(), "QS")), 0);
  EXPECT_NE(Pos("nach Konflikt", Panels(n3.get(), "ZS")), 0);
  EXPECT_EQ(Wert(n3.get(), "SELECT `03_Standort` FROM schraenke WHERE `01_Schrankname` = 'QS'"), "Halle");

  // The conflict on every try: reported after the one retry, both rows as node 2 left them.
  const String zs = Panels(n3.get(), "ZS"), qs = Panels(n3.get(), "QS");
  int nr = 0;
  leitungslager::Haltepunkt = [&](Schritt s) {
    if (s == Schritt::Geschrieben && nr % 2 == 0)
      testdb::Exec(n2.get(),
                   "UPDATE schraenke SET `03_Standort` = 'Halle " + IntToStr(nr) + "' WHERE `01_Schrankname` = 'QS'");
    ++nr;
  };
  const auto e = Paarweise("nie");
  EXPECT_EQ(e.status, Paar::Fehler);
  EXPECT_NE(Pos("1213", e.fehler) + Pos("Deadlock", e.fehler), 0) << e.fehler;
  EXPECT_EQ(konflikt::Wiederholungen(), vorher + 2);
  EXPECT_EQ(Panels(n3.get(), "ZS"), zs);
  EXPECT_EQ(Panels(n3.get(), "QS"), qs);

  // A row lock held on node 1 by another session: the store waits its lock-wait time, is
  // reported and not tried again.
  leitungslager::Haltepunkt = nullptr;
  auto halter = Root(1, Db());
  testdb::Exec(halter.get(), "START TRANSACTION");
  Wert(halter.get(), "SELECT `FELD_ID` FROM schraenke WHERE `01_Schrankname` = 'QS' FOR UPDATE");
  testdb::Exec(velorin6::Form1->frm1_sqlConnect1, "SET SESSION innodb_lock_wait_timeout = 1");
  const auto w = Paarweise("gewartet");
  testdb::Exec(halter.get(), "ROLLBACK");
  EXPECT_EQ(w.status, Paar::Fehler);
  EXPECT_NE(Pos("Lock wait timeout", w.fehler), 0) << w.fehler;
  EXPECT_EQ(konflikt::Wiederholungen(), vorher + 2);
  EXPECT_EQ(Panels(n3.get(), "ZS"), zs);

  // Refills of the rack groups from two nodes at once: both succeed (the loser after its retry),
  // and the table holds one whole list, never a mix.
  for (int runde = 0; runde < 10; ++runde) {
    SCOPED_TRACE(runde);
    Zweiter zwei(Db(), Adresse(2), [] { return Gruppen({"B1", "B2", "B3"}) ? 0 : 1; });
    zwei.Los();
    const bool a = Gruppen({"A1", "A2"});
    EXPECT_EQ(zwei.Ende(), 0);
    EXPECT_TRUE(a);
    const String liste = Gruppenliste(n3.get());
    EXPECT_TRUE(liste == "A1,A2," || liste == "B1,B2,B3,") << liste;
  }
  std::printf("conflicts retried in this test: %d\n", konflikt::Wiederholungen() - vorher);
}

// A device save on node 1 meets a write of the same row on node 2 before its commit: the save and
// the journal row it writes in its transaction run once more as a whole, and the journal holds one
// row and one line of it.
TEST_F(Cluster, ASaveAndItsJournalRowAreRetriedOnceAsAWhole) {
  A(1);
  auto n2 = Root(2, Db());
  auto n3 = Root(3, Db());
  const String zeilen = "SELECT COUNT(*) FROM berichte WHERE `04_Text` LIKE 'Gerät geändert (Gerät: Maus)%'";
  const int vorherZeilen = StrToInt(Wert(n3.get(), zeilen));
  const auto linien = [&] {
    const String j = Journal();
    int n = 0;
    for (size_t p = j.find("Gerät geändert (Gerät: Maus)"); p != String::npos;
         p = j.find("Gerät geändert (Gerät: Maus)", p + 1))
      ++n;
    return n;
  };
  const int vorherLinien = linien();
  const int vorher = konflikt::Wiederholungen();
  int versuche = 0;
  DB_SetVorDemCommit([&] {
    if (versuche++ == 0) testdb::Exec(n2.get(), "UPDATE geraete SET `04_Standort` = 'Halle' WHERE `01_Name` = 'Maus'");
  });
  EXPECT_EQ(DatenAktuell(150, 0, Maus("INV-K"), ""), "ok");
  DB_SetVorDemCommit(nullptr);
  EXPECT_EQ(versuche, 2);
  EXPECT_EQ(konflikt::Wiederholungen(), vorher + 1);
  EXPECT_EQ(Wert(n3.get(), "SELECT `03_InventarNr` FROM geraete WHERE `01_Name` = 'Maus'"), "INV-K");
  EXPECT_EQ(StrToInt(Wert(n3.get(), zeilen)), vorherZeilen + 1);
  EXPECT_EQ(linien(), vorherLinien + 1);
}

// The bulk writes and the patch store with A on node 1 and B on node 2, checked through node 3:
// B locks "Maus"; A's range function appends to the location of three devices in one transaction
// and leaves the locked one; A stores the patch dialog's result with PC-A, and B's check against
// other devices finds it; A moves its devices to the other tenant (the ones B or another
// workstation holds stay), and B inserts them there.
TEST_F(Cluster, RangeFunctionPatchStoreAndHandOverOnTwoNodes) {
  const String ziel = Db() + "_b";
  {
    auto r = Root(1, "");
    testdb::Exec(r.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(ziel));
    testdb::Exec(r.get(), "CREATE DATABASE " + QuoteIdentifier(ziel) + " CHARACTER SET latin1");
    testdb::Exec(r.get(),
                 "CREATE TABLE " + QuoteIdentifier(ziel) + ".geraete LIKE " + QuoteIdentifier(Db()) + ".geraete");
  }
  struct Weg {
    String db;
    ~Weg() { testdb::DropDatabase(db); }
  } weg{ziel};
  auto& f = *velorin6::Form1;
  f.zObjektTabelle = "geraete";
  f.zObjektEinzahl = "Gerät";
  f.zObjektMehrzahl = "Geräte";
  f.zHochkomma = "`";
  f.zTempPfad = dir.string() + "/Temp/";
  std::filesystem::create_directories(dir / "Temp");
  f.zDBName = Db();
  f.zMandant = Db();
  f.frm1_symBeobachter->Tag = 1;
  A(1);
  auto n3 = Root(3, Db());
  {
    Zweiter zwei(Db(), Adresse(2),
                 [] { return geraetesperre::Setzen(*velorin6::Form1, "Maus", GeraeteSperre("PC-ZWEI"), "") ? 0 : 1; });
    zwei.Los();
    ASSERT_EQ(zwei.Ende(), 0);
  }

  // The range function "Anhängen" of "-X" to the location, as the range dialog writes.
  const String spalte = bereiche::Spaltenname(4);
  ASSERT_EQ(spalte, "04_Standort");
  {
    stapel::Transaktion t(f.frm1_sqlConnect1);
    for (const auto& [name, art] :
         {std::pair<const char*, bereiche::Schreibart>{"PC-A", bereiche::Schreibart::Geschrieben},
          {"Maus", bereiche::Schreibart::Geschuetzt},
          {"PC-C", bereiche::Schreibart::Geschuetzt}}) {
      t.Oeffnen();
      EXPECT_EQ(bereiche::Schreiben(spalte, name, 0, "", "-X"), art) << name;
      if (art == bereiche::Schreibart::Geschrieben) t.Geschrieben();
    }
    t.Abschliessen();
  }
  EXPECT_EQ(Wert(n3.get(), "SELECT `04_Standort` FROM geraete WHERE `01_Name` = 'PC-A'"), "Büro 1-X");
  EXPECT_EQ(Wert(n3.get(), "SELECT `04_Standort` FROM geraete WHERE `01_Name` = 'Maus'"), "Lager");

  // The patch dialog's result: a third patch on panel P1 of rack QS, handed back and stored with
  // the device under its lock.
  String pcA = objtest::ObjectsTest::Mandant()[1];
  std::vector<String> zeilen =
      patches::ZeilenLaden(patches::DosePatchText(pcA), [](const String&, const String&) { return String(); });
  zeilen[3] = DateiPipe(2, 4, DateiPipe(2, 3, DateiPipe(2, 2, zeilen[3], "QS"), "P1"), "5");
  const String zurueck = patches::Zurueckgeben(zeilen, false);
  // (The loaded entry without panel and port comes back with its two separators.)
  EXPECT_EQ(zurueck, "|R2:P3:4|R1:P1:12,S01.001AA7::,QS:P1:5|");
  pcA = DateiPipe(2, 4, pcA, "Büro 1-X");
  pcA = DateiPipe(2, 9, pcA, DateiPipe(1, 1, zurueck, ""));
  pcA = DateiPipe(2, 8, pcA, DateiPipe(1, 2, zurueck, ""));
  ASSERT_TRUE(geraetesperre::Setzen(f, "PC-A", GeraeteSperre("PC-TEST"), ""));
  EXPECT_EQ(DatenAktuell(150, 0, pcA, ""), "ok");
  EXPECT_EQ(Wert(n3.get(), "SELECT `08_PATCHES` FROM geraete WHERE `01_Name` = 'PC-A'"),
            "R1:P1:12,S01.001AA7::,QS:P1:5");
  EXPECT_EQ(Wert(n3.get(), "SELECT `SCHUTZ` FROM geraete WHERE `01_Name` = 'PC-A'"), "");
  {
    Zweiter zwei(Db(), Adresse(2), [] {
      // B reads what A's node certified before (a causal read), as a user would after A's save.
      testdb::Exec(velorin6::Form1->frm1_sqlConnect1, "SET SESSION wsrep_sync_wait = 1");
      const patches::Pruefergebnis p = patches::Pruefen("Maus", "QS", "P1", "5");
      return DateiPipe(1, 1, p.Datensatz, "") == "PC-A" && p.Feld == "Patches" ? 0 : 1;
    });
    zwei.Los();
    EXPECT_EQ(zwei.Ende(), 0);
  }

  // The move: every visible device is handed over and deleted here, but the system entry and the
  // devices another workstation holds (Maus by B, PC-C).
  Headless()->Answer(IDYES, "neu aus der Datenbank >" + f.zDBName + "< laden?");
  f.Geraete->frm1_btn1_AktuellClick(nullptr);
  Headless()->Answer(IDYES, "endgültig löschen");
  f.Mandantenreiter->frm1_img1_MandantenLoe->Tag = 1;
  f.Mandantenreiter->frm1_img1_MandantenLoeClick(nullptr);
  EXPECT_TRUE(Headless()->Boxes.Read("Gerätedaten bereitgestellt: 2"));
  EXPECT_TRUE(Headless()->Boxes.Read("Gerätedaten sind bereitgestellt.\r\rLösche nun noch die Geräte"));
  const String anzahl = "SELECT COUNT(*) FROM geraete WHERE `01_Name` IN ('PC-A', 'PC-B')";
  EXPECT_EQ(Wert(n3.get(), anzahl), "0");
  EXPECT_EQ(Wert(n3.get(), "SELECT COUNT(*) FROM geraete WHERE `01_Name` IN ('Maus', 'PC-C', '__Systemeintrag__')"),
            "3");
  ASSERT_TRUE(FileExists(mandanten::UebergabeDatei(f.zTempPfad, f.zObjektMehrzahl)));

  // B, in the other tenant on node 2, inserts what was handed over.
  {
    Zweiter zwei(ziel, Adresse(2), [ziel] {
      velorin6::Form1->zDBName = ziel;
      Headless()->Answer(IDYES, "eintragen!?");
      velorin6::Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
      velorin6::Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
      return 0;
    });
    zwei.Los();
    EXPECT_EQ(zwei.Ende(), 0);
  }
  auto n3b = Root(3, ziel);
  EXPECT_EQ(Wert(n3b.get(), anzahl), "2");
  EXPECT_EQ(Wert(n3b.get(), "SELECT `08_PATCHES` FROM geraete WHERE `01_Name` = 'PC-A'"),
            "R1:P1:12,S01.001AA7::,QS:P1:5");
  EXPECT_EQ(Wert(n3b.get(), "SELECT `04_Standort` FROM geraete WHERE `01_Name` = 'PC-A'"), "Büro 1-X");
  EXPECT_FALSE(FileExists(mandanten::UebergabeDatei(f.zTempPfad, f.zObjektMehrzahl)));
}

// 20 rounds: workstation A on node 2 or 3 holds the device lock and is killed with its node in the
// middle of a line pair store. The surviving nodes hold nothing of the store; A's own lock stays
// and A, connected again through the balancer, takes it as its own, stores and frees it. The node
// rejoins in the background while the next round runs on the other one; once Synced it holds the
// same rows as node 1 (checksum of every table).
TEST_F(Cluster, NodeKilledInTheMiddleOfASave) {
  const auto sekunden = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  int verloren = 0, gesperrt = 0, gleich = 0;
  auto zurueck = [&](int knoten) {
    ASSERT_EQ(Galera("wait", knoten), 0);
    const auto eins = Pruefsummen(1, Db()), zurueckgekehrt = Pruefsummen(knoten, Db());
    EXPECT_EQ(zurueckgekehrt, eins);
    gleich += zurueckgekehrt == eins;
  };
  for (int runde = 0; runde < 20; ++runde) {
    SCOPED_TRACE(runde);
    const int knoten = 2 + runde % 2;
    if (runde >= 2) zurueck(knoten);
    A(knoten);
    const String sperre = GeraeteSperre("PC-TEST");
    ASSERT_TRUE(geraetesperre::Setzen(*velorin6::Form1, "PC-A", sperre, ""));
    auto n1 = Root(1, Db());
    const String zs = Panels(n1.get(), "ZS"), qs = Panels(n1.get(), "QS");
    leitungslager::Haltepunkt = [&](Schritt s) {
      if (s == Schritt::Geschrieben) {
        ASSERT_EQ(Galera("kill", knoten), 0);
      }
    };
    const auto e = Paarweise("Runde " + IntToStr(runde));
    leitungslager::Haltepunkt = nullptr;
    EXPECT_EQ(e.status, Paar::Fehler);
    EXPECT_FALSE(velorin6::Form1->frm1_sqlConnect1->Connected);
    // Wholly absent on the survivors; the lock set before is there.
    const bool ganz = Panels(n1.get(), "ZS") == zs && Panels(n1.get(), "QS") == qs;
    EXPECT_TRUE(ganz);
    verloren += !ganz;
    EXPECT_EQ(Wert(n1.get(), "SELECT `SCHUTZ` FROM geraete WHERE `01_Name` = 'PC-A'"), sperre);
    ASSERT_EQ(Galera("rejoin", knoten, true), 0);

    // Connected again through the balancer: the own lock is taken again, the store goes through,
    // the lock is freed.
    A(0);
    EXPECT_TRUE(geraetesperre::Setzen(*velorin6::Form1, "PC-A", sperre, sperre));
    EXPECT_EQ(Paarweise("Runde " + IntToStr(runde)).status, Paar::Erledigt);
    EXPECT_EQ(geraetesperre::Schreiben(*velorin6::Form1, "PC-A", ""), 1);
    const bool frei = Wert(n1.get(), "SELECT `SCHUTZ` FROM geraete WHERE `01_Name` = 'PC-A'") == "";
    EXPECT_TRUE(frei);
    gesperrt += !frei;
    EXPECT_NE(Pos("Runde " + IntToStr(runde), Panels(n1.get(), "QS")), 0);
    if (HasFailure()) break;
  }
  zurueck(2);
  zurueck(3);
  std::printf(
      "kill rounds: 20 in %.0f s, lost or half writes %d, stuck locks %d, rejoins with equal checksums %d of 20\n",
      sekunden(), verloren, gesperrt, gleich);
}

// A hot backup of node 3 while workstation A writes devices on node 1 and B on node 2, restored
// into a fresh server: each workstation's devices are there without a gap up to the backup's
// position, the rows committed then are equal to the source's, and every other table has the
// source's checksum.
TEST_F(Cluster, HotBackupDuringWritesRestoresEveryCommittedRow) {
  const std::filesystem::path ziel = dir / "sicherung";
  const std::filesystem::path frisch = dir / "frisch";
  auto* halt = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(halt, MAP_FAILED);
  new (halt) std::atomic<int>(0);
  auto schreiber = [halt](const char* kennung) {
    return [halt, kennung] {
      for (int i = 1; !halt->load(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s-%06d", kennung, i);
        if (DatenAktuell(150, 0, objtest::Geraet({{1, name}, {3, "INV-" + IntToStr(i)}}), "") != "ok") return 1;
      }
      return 0;
    };
  };
  // Every node back after the kill rounds (B writes on node 2, the backup reads node 3).
  ASSERT_EQ(Galera("wait", 2), 0);
  ASSERT_EQ(Galera("wait", 3), 0);
  A(1);
  auto n1 = Root(1, Db());
  const String anzahl = "SELECT COUNT(*) FROM geraete WHERE `01_Name` LIKE ?";
  {
    Zweiter a(Db(), Adresse(1), schreiber("WA"));
    Zweiter b(Db(), Adresse(2), schreiber("WB"));
    // Ends the writers also when an assertion leaves the block (before a and b wait for them).
    struct Anhalten {
      std::atomic<int>* h;
      ~Anhalten() { h->store(1); }
    } anhalten{halt};
    a.Los();
    b.Los();
    // Until both write (polled through node 1).
    while (StrToInt(Wert(n1.get(), anzahl, {"WA-%"})) < 20 || StrToInt(Wert(n1.get(), anzahl, {"WB-%"})) < 20) {
      // The other writer is stopped before the exit codes are waited for.
      if (a.Beendet() || b.Beendet()) {
        halt->store(1);
        FAIL() << "a writer stopped: " << a.Ende() << " " << b.Ende();
      }
    }
    const std::string befehl = std::string(VELORIN_SOURCE_DIR) + "/tools/backup take " + ziel.string() +
                               " --socket=" + GaleraDir() + "/n3/mysqld.sock --user=root >/dev/null";
    EXPECT_EQ(std::system(befehl.c_str()), 0);
    halt->store(1);
    EXPECT_EQ(a.Ende(), 0);
    EXPECT_EQ(b.Ende(), 0);
  }
  munmap(halt, sizeof(std::atomic<int>));
  const std::string src = VELORIN_SOURCE_DIR;
  ASSERT_EQ(
      std::system(
          (src + "/tools/backup restore " + ziel.string() + " " + (frisch / "data").string() + " >/dev/null").c_str()),
      0);
  ASSERT_EQ(std::system((src + "/tools/testdb start " + frisch.string() + " >/dev/null").c_str()), 0);
  struct Stopp {
    std::string dir;
    ~Stopp() { std::system((std::string(VELORIN_SOURCE_DIR) + "/tools/testdb stop " + dir + " >/dev/null").c_str()); }
  } stopp{frisch.string()};
  auto r = std::make_unique<TSQLConnection>();
  r->Params->Values["HostName"] = (frisch / "mysqld.sock").string();
  r->Params->Values["User_Name"] = "root";
  r->Params->Values["Database"] = Db();
  r->LoginPrompt = false;
  r->Open();

  // Each workstation's devices: 1...m without a gap (the saves of one workstation commit in order).
  String filter = "`01_Name` NOT LIKE 'W_-%'";
  int gesichert = 0, geschrieben = 0;
  for (const char* w : {"WA", "WB"}) {
    const int m = StrToInt(Wert(r.get(), anzahl, {String(w) + "-%"}));
    const String letzter =
        Wert(r.get(), "SELECT MAX(`01_Name`) FROM geraete WHERE `01_Name` LIKE ?", {String(w) + "-%"});
    char name[32];
    std::snprintf(name, sizeof name, "%s-%06d", w, m);
    EXPECT_EQ(letzter, name);
    EXPECT_GE(m, 20);
    filter += " OR (`01_Name` LIKE '" + String(w) + "-%' AND `01_Name` <= '" + String(name) + "')";
    gesichert += m;
    geschrieben += StrToInt(Wert(n1.get(), anzahl, {String(w) + "-%"}));
  }
  // The backup was hot: the workstations wrote on after its position.
  EXPECT_GT(geschrieben, gesichert);
  String spalten;
  for (const String& s : objtest::Spalten()) spalten += ", " + QuoteIdentifier(s);
  const String summe = "SELECT CONCAT(COUNT(*), '/', COALESCE(SUM(CRC32(CONCAT_WS('|', `FELD_ID`" + spalten +
                       "))), 0)) FROM geraete WHERE " + filter;
  EXPECT_EQ(Wert(r.get(), summe), Wert(n1.get(), summe));
  auto quelle = Pruefsummen(1, Db());
  auto wieder = Pruefsummen(r.get(), Db());
  // The journal the saves append to: every restored row is the source's row of that key (the two
  // nodes hand out interleaved keys, so the rows at the position are no range of keys).
  const auto journal = Zeilen(r.get(), Db(), "berichte");
  const auto quellJournal = Zeilen(n1.get(), Db(), "berichte");
  int fehlt = 0;
  for (const auto& [id, crc] : journal) fehlt += !quellJournal.count(id) || quellJournal.at(id) != crc;
  EXPECT_EQ(fehlt, 0);
  EXPECT_LT(journal.size(), quellJournal.size());
  for (const char* t : {"geraete", "berichte"}) {
    quelle.erase(t);
    wieder.erase(t);
  }
  EXPECT_EQ(wieder, quelle);
  std::printf(
      "backup round trip: %d of %d device saves and %zu of %zu journal rows at the backup's position, "
      "%zu other tables equal\n",
      gesichert, geschrieben, journal.size(), quellJournal.size(), quelle.size());
}

}  // namespace
