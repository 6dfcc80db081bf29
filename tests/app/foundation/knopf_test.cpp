// The kit's tool button painter on a bitmap: the ground and frame each state gives, the Down
// button drawn as pressed where a program asks it, where a drop-down button's arrow strip is
// framed, and the narrower face for a caption wider than its button.
#include "app/foundation/kit/knopf.h"

#include <gtest/gtest.h>

#include "app/foundation/farben.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"

namespace {

constexpr TColor kKnopfGrund = clYellow;
constexpr int kKnopfBreite = 60, kKnopfHoehe = 36;

struct Knopfbild {
  TBitmap bmp;
  TToolButton knopf{nullptr};
  Knopfbild() {
    bmp.SetSize(kKnopfBreite + 10, kKnopfHoehe + 4);
    knopf.SetBounds(0, 2, kKnopfBreite, kKnopfHoehe);
  }
  TCanvas* c() { return bmp.Canvas; }
  void Zeichnen(TCustomDrawState State, bool FensterAus = false, const kit::Knopfart& Art = {}) {
    kit::Werkzeugknopf(c(), &knopf, State, kKnopfGrund, FensterAus, Art);
  }
};

TEST(KitWerkzeugknopf, EachStateGivesItsGroundAndFrameTheLaterOnesWinning) {
  const struct {
    const char* fall;
    TCustomDrawState state;
    bool down, untenGedrueckt, fensterAus;
    TColor grund, rahmen;
  } faelle[] = {
      {"normal", {}, false, false, false, kKnopfGrund, kKnopfGrund},
      {"disabled", TCustomDrawState() << cdsDisabled, false, false, false, farbe::kHellgrau, farbe::kHellgrau},
      {"marked", TCustomDrawState() << cdsMarked, false, false, false, clSkyBlue, clGray},
      {"selected", TCustomDrawState() << cdsSelected, false, false, false, clSkyBlue, clGreen},
      {"checked", TCustomDrawState() << cdsChecked, false, false, false, clCream, clRed},
      {"hot over disabled", TCustomDrawState() << cdsDisabled << cdsHot, false, false, false, clSkyBlue, clGray},
      {"hot over checked", TCustomDrawState() << cdsChecked << cdsHot, false, false, false, clSkyBlue, clGray},
      {"down, drawn pressed", {}, true, true, false, clCream, clRed},
      {"down, drawn as it is", {}, true, false, false, kKnopfGrund, kKnopfGrund},
      // The disabled window greys the ground and keeps the frame the state gave.
      {"hot in a disabled window", TCustomDrawState() << cdsHot, false, false, true, farbe::kHellgrau, clGray},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Knopfbild b;
    b.knopf.Down = f.down;
    b.Zeichnen(f.state, f.fensterAus, {.UntenGedrueckt = f.untenGedrueckt});
    EXPECT_EQ(b.c()->Pixels[2][4], f.grund);
    EXPECT_EQ(b.c()->Pixels[0][2], f.rahmen);
    EXPECT_EQ(b.c()->Pixels[kKnopfBreite - 1][kKnopfHoehe + 1], f.rahmen);
  }
}

TEST(KitWerkzeugknopf, ADropDownButtonFramesItsArrowStripWhereTheProgramSays) {
  const struct {
    int pfeil, streifenAb;
    TColor aussen, innen;  // 15 and 14 pixels left of the button's right edge
  } faelle[] = {{28, 0, clGray, clSkyBlue}, {18, 1, clSkyBlue, clGray}, {-1, 0, clSkyBlue, clSkyBlue}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfeil);
    Knopfbild b;
    b.knopf.Style = tbsDropDown;
    b.Zeichnen(TCustomDrawState() << cdsHot, false, {.Pfeil = f.pfeil, .StreifenAb = f.streifenAb});
    EXPECT_EQ(b.c()->Pixels[kKnopfBreite - 15][4], f.aussen);
    EXPECT_EQ(b.c()->Pixels[kKnopfBreite - 14][4], f.innen);
  }
}

TEST(KitWerkzeugknopf, ACaptionWiderThanItsButtonTakesArialWhereAsked) {
  const struct {
    const char* caption;
    bool ersatz;
    const char* schrift;
  } faelle[] = {{"Beobachtermodus aktiv", true, "Arial"},
                {"Beobachtermodus aktiv", false, "MS Sans Serif"},
                {"Hilfe", true, "MS Sans Serif"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.caption);
    Knopfbild b;
    b.knopf.Caption = f.caption;
    b.Zeichnen({}, false, {.Ersatzschrift = f.ersatz});
    EXPECT_EQ(b.c()->Font->Name, f.schrift);
  }
}

}  // namespace
