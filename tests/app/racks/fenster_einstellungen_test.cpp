// The settings of the panel zoom and of the extended panel data: every key comes back as written,
// the window's place and size only while the position option is on, and a missing file gives the
// defaults.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/racks/panelzoom/panelzoomdaten.h"
#include "app/racks/schrankerweitert/schrankerweitertdaten.h"
#include "platform/vcl/core/inifiles.h"
#include "support/kopflos_fixture.h"

namespace {

// Both tests work on one kunde.ini in the test's folder and run in the same order: read before
// anything is written, write with the position option off, then write again with it on. Each step
// builds on the file the last one left.
class FensterEinstellungen : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    TestordnerAnlegen("fenster_einstellungen");
  }
  String Ini() const { return (dir / "kunde.ini").string(); }
};

TEST_F(FensterEinstellungen, PanelZoomKeysComeBackAndThePlaceOnlyWithThePositionOption) {
  const panelzoom::Einstellungen leer = panelzoom::Lesen(Ini(), 377);
  // The second argument of Lesen is the fallback for a missing width: 377 comes back here, while
  // the stored 420 wins over the same 377 below.
  EXPECT_EQ(leer.PanelBreite, 377);  // the main window's rack width
  EXPECT_EQ(leer.HoverTime, 500);
  EXPECT_TRUE(leer.PortName);
  EXPECT_FALSE(leer.GeraetEcht);
  EXPECT_EQ(leer.Splitter, 200);
  EXPECT_EQ(leer.KoordB, 800);

  // Every value differs from its default, for example 750 against 500 and Splitter 321 against
  // 200, so a key that was not stored would show up.
  panelzoom::Einstellungen e;
  e.HoverTime = 750, e.PanelBreite = 420, e.GeraetEcht = true, e.PortName = false, e.Splitter = 321;
  e.KoordX = 33, e.KoordY = 44, e.KoordB = 900, e.KoordH = 700;
  panelzoom::Schreiben(Ini(), e, false);
  panelzoom::Einstellungen r = panelzoom::Lesen(Ini(), 377);
  EXPECT_EQ(r.HoverTime, 750);
  EXPECT_EQ(r.PanelBreite, 420);
  EXPECT_TRUE(r.GeraetEcht);
  EXPECT_FALSE(r.PortName);
  EXPECT_EQ(r.Splitter, 321);
  EXPECT_EQ(r.KoordX, 10);
  // Must stay before the write with true, which puts KoordX into this same file.
  EXPECT_FALSE(TIniFile(Ini()).ValueExists("Panel", "KoordX"));

  panelzoom::Schreiben(Ini(), e, true);
  r = panelzoom::Lesen(Ini(), 377);
  EXPECT_EQ(r.KoordX, 33);
  EXPECT_EQ(r.KoordY, 44);
  EXPECT_EQ(r.KoordB, 900);
  EXPECT_EQ(r.KoordH, 700);
}

TEST_F(FensterEinstellungen, ExtendedPanelDataKeysComeBackAndThePlaceOnlyWithThePositionOption) {
  EXPECT_TRUE(erweitert::EinstellungenLesen(Ini()).Stretch);
  erweitert::Einstellungen e;
  e.Stretch = false, e.X = 5, e.Y = 6, e.B = 1000, e.H = 900;
  erweitert::EinstellungenSchreiben(Ini(), e, false);
  erweitert::Einstellungen r = erweitert::EinstellungenLesen(Ini());
  EXPECT_FALSE(r.Stretch);
  // 10 and 800 are the defaults, not the 5 and 1000 held in e.
  EXPECT_EQ(r.X, 10);
  EXPECT_EQ(r.B, 800);
  erweitert::EinstellungenSchreiben(Ini(), e, true);
  r = erweitert::EinstellungenLesen(Ini());
  EXPECT_EQ(r.X, 5);
  EXPECT_EQ(r.Y, 6);
  EXPECT_EQ(r.B, 1000);
  EXPECT_EQ(r.H, 900);
}

}  // namespace
