// Rack list, rack rows, storing and deleting, and the rack lock against the private test server,
// with a second connection playing another workstation.
#include "app/racks/schranklager.h"
#include "app/racks/schranksperre.h"
#include "racks_fixture.h"
#include "support/arbeitsplatz.h"

namespace {

using namespace racktest;
using namespace schrank;

class Lager : public RackDbTest {};

TEST_F(Lager, ListIsSortedByACheckedColumn) {
  std::vector<String> zeilen;
  ASSERT_TRUE(SchrankListe("01_Schrankname", false, zeilen));
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(DateiPipe(1, 1, zeilen[0], ""), "A-R1");
  ASSERT_TRUE(SchrankListe("03_Standort", true, zeilen));
  EXPECT_EQ(DateiPipe(1, 1, zeilen[0], ""), "R42");  // Keller after Dach, descending
  // A column the table does not have is not used: the list is sorted by name.
  ASSERT_TRUE(SchrankListe("01_Schrankname`; DROP TABLE schraenke; --", false, zeilen));
  EXPECT_EQ(DateiPipe(1, 1, zeilen[0], ""), "A-R1");
  EXPECT_EQ(SortSpalte("|99_Fehlt|03_Standort|", 2, Spalten()), "03_Standort");
  EXPECT_EQ(SortSpalte("|99_Fehlt|03_Standort|", 1, Spalten()), "01_Schrankname");
  EXPECT_EQ(ComboText(zeilen[0], false), "A-R1  (Dach)");
  EXPECT_EQ(ComboText(zeilen[0], true), "A-R1");
  EXPECT_EQ(ComboName("A-R1  (Dach)"), "A-R1");
}

TEST_F(Lager, StoreAndReloadKeepBackslashAndCharacter166) {
  String satz;
  ASSERT_EQ(SchrankLesen("R42", satz), Gelesen::Da);
  EXPECT_EQ(DateiPipe(1, 7, satz, ""), "c:\\plaene\\lage.bmp");
  EXPECT_EQ(Spalte("R42", "07_Lageplan"), "c:\xA6plaene\xA6lage.bmp");
  satz = DateiPipe(2, 12, satz, "d:\\fotos\\r42.jpg");
  String sperre;
  ASSERT_EQ(SchrankSchreiben(satz, "Kunde", "PC1", sperre), Ablage::Erledigt);
  EXPECT_EQ(Spalte("R42", "12_Foto"),
            "d:\xA6"
            "fotos\xA6r42.jpg");
  String wieder;
  ASSERT_EQ(SchrankLesen("R42", wieder), Gelesen::Da);
  EXPECT_EQ(DateiPipe(1, 12, wieder, ""), "d:\\fotos\\r42.jpg");
  EXPECT_EQ(DateiPipe(1, 40, wieder, ""), DateiPipe(1, 40, FixtureRack(), ""));
  EXPECT_EQ(SchrankLesen("fehlt", wieder), Gelesen::Fehlt);
  EXPECT_EQ(wieder, "");
  // A new rack of 120 fields is fitted to the table's 41 columns.
  ASSERT_EQ(SchrankSchreiben(NeuerSchrank("Neu", 1), "Kunde", "PC1", sperre), Ablage::Erledigt);
  EXPECT_EQ(Spalte("Neu", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_EQ(Spalte("Neu", "40_Panels"), DateiPipe(1, 40, NeuerSchrank("Neu", 1), ""));
}

TEST_F(Lager, NamesAreComparedCaseBlind) {
  bool fehler = true;
  EXPECT_TRUE(NameVorhanden("r42", fehler));
  EXPECT_FALSE(fehler);
  EXPECT_TRUE(NameVorhanden(" a-r1 ", fehler));
  EXPECT_FALSE(NameVorhanden("R4", fehler));
  EXPECT_FALSE(NameVorhanden("R42' OR '1'='1", fehler));
}

// A new rack or copy whose name another workstation stored since the name check (any letter case)
// is not written over that rack.
TEST_F(Lager, ANewRackNeverReplacesOneOfItsName) {
  String sperre;
  const String vorher = Spalte("R42", "40_Panels");
  for (const char* name : {"R42", "r42"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SchrankSchreiben(NeuerSchrank(name, 12), "Kunde", "PC1", sperre, true), Ablage::Vorhanden);
    EXPECT_EQ(Spalte("R42", "40_Panels"), vorher);
  }
  EXPECT_EQ(SchrankSchreiben(NeuerSchrank("R43", 12), "Kunde", "PC1", sperre, true), Ablage::Erledigt);
  EXPECT_EQ(Spalte("R43", "02_HE"), "12");
}

TEST_F(Lager, LockIsHeldByOneWorkstation) {
  String gefunden;
  const String meine = Sperrtext("16.12.2026 09:05:07", "Kunde", "PC1");
  EXPECT_EQ(meine, "16.12.2026 09:05:07 > Kunde  (PC: PC1) - wird zur Zeit bearbeitet");
  ASSERT_EQ(SperreSetzen("R42", meine, "Kunde", "PC1", gefunden), Sperre::Gesetzt);
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), meine);
  // Setting it again takes the later stamp.
  const String spaeter = Sperrtext("16.12.2026 09:06:00", "Kunde", "PC1");
  ASSERT_EQ(SperreSetzen("R42", spaeter, "Kunde", "PC1", gefunden), Sperre::Gesetzt);
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), spaeter);
  // The same user on another computer is another workstation.
  EXPECT_EQ(SperreSetzen("R42", Sperrtext("x", "Kunde", "PC2"), "Kunde", "PC2", gefunden), Sperre::Fremd);
  EXPECT_EQ(gefunden, spaeter);
  EXPECT_EQ(SperreLoeschen("R42", "Kunde", "PC2", false, gefunden), Sperre::Fremd);
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), spaeter);
  // The own lock is released without a right; the manual clear takes any lock.
  EXPECT_EQ(SperreLoeschen("R42", "Kunde", "PC1", false, gefunden), Sperre::Gesetzt);
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  FremdSperren("R42");
  EXPECT_EQ(SperreSetzen("R42", meine, "Kunde", "PC1", gefunden), Sperre::Fremd);
  EXPECT_EQ(SperreLoeschen("R42", "Kunde", "PC1", true, gefunden), Sperre::Gesetzt);
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  // An empty column counts as free; a missing rack cannot be locked.
  Exec("UPDATE schraenke SET `SCHUTZ` = '' WHERE `01_Schrankname` = 'R42'");
  EXPECT_EQ(SperreSetzen("R42", meine, "Kunde", "PC1", gefunden), Sperre::Gesetzt);
  EXPECT_EQ(SperreSetzen("fehlt", meine, "Kunde", "PC1", gefunden), Sperre::Fehler);
  String text;
  ASSERT_TRUE(SperreLesen("R42", text));
  EXPECT_EQ(text, meine);
}

TEST_F(Lager, ForeignLockRefusesStoreAndDelete) {
  FremdSperren("R42");
  String satz, sperre;
  ASSERT_EQ(SchrankLesen("R42", satz), Gelesen::Da);
  EXPECT_EQ(SchrankSchreiben(DateiPipe(2, 29, satz, "geändert"), "Kunde", "PC1", sperre), Ablage::Gesperrt);
  EXPECT_NE(Pos("Meier  (PC: PC2)", sperre), 0);
  EXPECT_EQ(Spalte("R42", "29_Bemerkung"), "");
  EXPECT_EQ(SchrankLoeschen("R42", "Kunde", "PC1", sperre), Ablage::Gesperrt);
  EXPECT_EQ(Spalte("R42", "01_Schrankname"), "R42");
  // With the own lock both go through; the store keeps the lock column as the row holds it.
  const String meine = Sperrtext("t", "Kunde", "PC1");
  FremdSperren("R42", meine);
  ASSERT_EQ(SchrankSchreiben(DateiPipe(2, 29, satz, "geändert"), "Kunde", "PC1", sperre), Ablage::Erledigt);
  EXPECT_EQ(Spalte("R42", "29_Bemerkung"), "geändert");
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), meine);
  ASSERT_EQ(SchrankLoeschen("R42", "Kunde", "PC1", sperre), Ablage::Erledigt);
  EXPECT_EQ(Spalte("R42", "01_Schrankname"), "<keine Zeile>");
}

// Two workstations at once: PC2 takes its lock, checks that it still holds it and releases it,
// again and again, while PC1 stores and deletes the rack. No store or delete of PC1 may wipe a lock
// PC2 holds; each is done or refused as locked.
TEST_F(Lager, StoresAndDeletesNeverWipeALockAnotherWorkstationHolds) {
  constexpr int kRunden = 300;
  String satz, sperre;
  ASSERT_EQ(SchrankLesen("R42", satz), Gelesen::Da);
  const pid_t pc2 = arbeitsplatz::Starten(velorin6::Form1, DbName(), [] {
    int weg = 0;
    for (int i = 0; i < kRunden; ++i) {
      const String meine = Sperrtext(std::to_string(i), "Meier", "PC2");
      String gefunden, jetzt;
      if (SperreSetzen("R42", meine, "Meier", "PC2", gefunden) != Sperre::Gesetzt) continue;
      if (!SperreLesen("R42", jetzt) || jetzt != meine) ++weg;
      SperreLoeschen("R42", "Meier", "PC2", false, gefunden);
    }
    return weg == 0;
  });
  ASSERT_GT(pc2, 0);
  int fehler = 0;
  for (int i = 0; i < kRunden; ++i) {
    const Ablage a = i % 10 == 9 ? SchrankLoeschen("R42", "Kunde", "PC1", sperre)
                                 : SchrankSchreiben(DateiPipe(2, 29, satz, std::to_string(i)), "Kunde", "PC1", sperre);
    if (a == Ablage::Fehler) ++fehler;
  }
  EXPECT_TRUE(arbeitsplatz::Erfolgreich(arbeitsplatz::Warten(pc2))) << "a lock of PC2 was wiped";
  EXPECT_EQ(fehler, 0);
}

TEST(LagerTexte, JournalLines) {
  EXPECT_EQ(JournalSpeichern("kopieren", "R1", true), "Schrank kopieren   Schrank: R1   DB: -1");
  EXPECT_EQ(JournalLoeschen("R1", false), "Schrank gelöscht  Schrank: R1   DB: 0");
  EXPECT_EQ(JournalPanel("", "R1", true), "Schrank  Panel geändert (Panel:    Schrank: R1   Löschen? -1)");
}

}  // namespace
