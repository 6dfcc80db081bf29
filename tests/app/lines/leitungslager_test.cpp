// Storing both ends of a panel's lines while another workstation works on the same racks, and with
// the storing workstation killed in the middle (a child process killed at a step of the store).
#include <signal.h>

#include "app/lines/leitungslager.h"
#include "lines_fixture.h"
#include "support/arbeitsplatz.h"

namespace {

using namespace linetest;
using leitungslager::Paar;
using leitungslager::Schritt;

class PaarLager : public LineDbTest {
 protected:
  void TearDown() override {
    leitungslager::Haltepunkt = nullptr;
    LineDbTest::TearDown();
  }
  // The target panel T1 of "ZS" and the source panel P1 of "QS" get the list `liste`.
  static leitungslager::Ergebnis Speichern(const String& liste, const String& benutzer, const String& computer) {
    return leitungslager::PaarSpeichern({"ZS", "T1", 0, liste}, {"QS", "P1", 1, liste}, benutzer, computer);
  }
};

// A store killed after it read both rows, or after it wrote the first, leaves both rows as they
// were and sets no lock; the next store of another workstation goes through at once.
TEST_F(PaarLager, AKilledStoreLeavesBothRowsWholeAndNoLockBehind) {
  for (const Schritt punkt : {Schritt::Gelesen, Schritt::Geschrieben}) {
    SCOPED_TRACE(static_cast<int>(punkt));
    const String zs = Spalte("ZS", "40_Panels"), qs = Spalte("QS", "40_Panels");
    const int status = arbeitsplatz::Lauf(velorin6::Form1, DbName(), [punkt] {
      leitungslager::Haltepunkt = [punkt](Schritt s) {
        if (s == punkt) raise(SIGKILL);
      };
      Speichern("getoetet", "Kunde", "PC1");
      return true;
    });
    ASSERT_TRUE(arbeitsplatz::Getoetet(status)) << status;
    EXPECT_EQ(Spalte("ZS", "40_Panels"), zs);
    EXPECT_EQ(Spalte("QS", "40_Panels"), qs);
    EXPECT_EQ(Spalte("ZS", "SCHUTZ"), "<kein Schutz vorhanden>");
    EXPECT_EQ(Spalte("QS", "SCHUTZ"), "<kein Schutz vorhanden>");

    EXPECT_EQ(Speichern("danach", "Meier", "PC2").status, Paar::Erledigt);
    EXPECT_NE(Pos("danach", Spalte("ZS", "40_Panels")), 0);
    EXPECT_NE(Pos("danach", Spalte("QS", "40_Panels")), 0);
    EXPECT_EQ(Spalte("ZS", "SCHUTZ"), "<kein Schutz vorhanden>");
  }
}

// The store neither sets nor clears a lock: another workstation's lock on either rack refuses it
// with that lock's text and leaves both rows; this workstation's own lock stays as it is.
TEST_F(PaarLager, LocksRefuseOrStayButAreNeverWritten) {
  const String fremd = "16.12.2026 08:00:00 > Meier  (PC: PC2) - wird zur Zeit bearbeitet";
  const String eigen = "16.12.2026 08:00:00 > Kunde  (PC: PC1) - wird zur Zeit bearbeitet";
  const String zs = Spalte("ZS", "40_Panels");
  FremdSperren("QS", fremd);
  const auto e = Speichern("neu", "Kunde", "PC1");
  EXPECT_EQ(e.status, Paar::Gesperrt);
  EXPECT_EQ(e.schrank, "QS");
  EXPECT_EQ(e.sperre, fremd);
  EXPECT_EQ(Spalte("ZS", "40_Panels"), zs);
  EXPECT_EQ(Spalte("ZS", "SCHUTZ"), "<kein Schutz vorhanden>");

  FremdSperren("QS", eigen);
  EXPECT_EQ(Speichern("neu", "Kunde", "PC1").status, Paar::Erledigt);
  EXPECT_EQ(Spalte("QS", "SCHUTZ"), eigen);
  EXPECT_EQ(Spalte("ZS", "SCHUTZ"), "<kein Schutz vorhanden>");
}

// Which rows a store writes: both ends in two racks, both ends in one rack (both panels of its one
// row), and a missing rack or panel, which writes neither row.
TEST_F(PaarLager, WritesBothEndsOrNothing) {
  struct Fall {
    leitungslager::Ende ziel, quelle;
    Paar status;
    const char* schrank;  // the rack named by the outcome
    bool zs, qs;          // the list is in ZS's, QS's row afterwards
    int qsMal;            // times the list stands in QS's row
  };
  const Fall faelle[] = {
      {{"ZS", "T1", 0, "L"}, {"QS", "P1", 1, "L"}, Paar::Erledigt, "", true, true, 1},
      {{"QS", "P2", 0, "L"}, {"QS", "P1", 1, "L"}, Paar::Erledigt, "", false, true, 2},
      {{"XS", "T1", 0, "L"}, {"QS", "P1", 1, "L"}, Paar::Fehler, "", false, false, 0},
      {{"ZS", "T1", 0, "L"}, {"XS", "P1", 1, "L"}, Paar::Fehler, "", false, false, 0},
      {{"ZS", "T9", 0, "L"}, {"QS", "P1", 1, "L"}, Paar::ZielPanelFehlt, "ZS", false, false, 0},
      {{"ZS", "T1", 0, "L"}, {"QS", "P9", 1, "L"}, Paar::QuellPanelFehlt, "QS", false, false, 0},
  };
  int nr = 0;
  for (Fall f : faelle) {
    SCOPED_TRACE(nr);
    const String liste = "1,1,RJ45,-,ZS,T1,1,RJ45,<===>,,,,,Fall " + IntToStr(nr++) + ",*";
    f.ziel.liste = f.quelle.liste = liste;
    const auto e = leitungslager::PaarSpeichern(f.ziel, f.quelle, "Kunde", "PC1");
    EXPECT_EQ(e.status, f.status) << e.fehler;
    EXPECT_EQ(e.schrank, f.schrank);
    if (f.status == Paar::Fehler) {
      EXPECT_NE(Pos("Schrank nicht gefunden: XS", e.fehler), 0) << e.fehler;
    }
    const String zs = Spalte("ZS", "40_Panels"), qs = Spalte("QS", "40_Panels");
    EXPECT_EQ(Pos(liste, zs) != 0, f.zs);
    int mal = 0;
    for (size_t p = qs.find(liste); p != String::npos; p = qs.find(liste, p + 1)) ++mal;
    EXPECT_EQ(mal, f.qsMal);
  }
}

}  // namespace
