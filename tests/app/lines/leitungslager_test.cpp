// Storing both ends of a panel's lines while another workstation works on the same racks, and with
// the storing workstation killed in the middle (a child process killed at a step of the store).
#include <signal.h>

#include "lines_fixture.h"
#include "app/lines/leitungslager.h"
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

}  // namespace
