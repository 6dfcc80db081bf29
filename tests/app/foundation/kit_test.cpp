// The kit's tab painter on a bitmap: which rows it fills, where the caption and the symbol sit and
// which of the symbol's pixels each mask lets through.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/foundation/kit.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

constexpr TColor kVorher = clWhite, kGrund = clYellow;
constexpr int kBreite = 120, kHoehe = 24;

// The bounds of every pixel in columns x0..x1-1 that is neither the colour before nor the ground.
struct Tinte {
  int Links = kBreite, Oben = kHoehe, Rechts = -1;
};
Tinte TinteIn(TCanvas* c, int x0, int x1) {
  Tinte t;
  for (int y = 0; y < kHoehe; ++y)
    for (int x = x0; x < x1; ++x) {
      const TColor p = c->Pixels[x][y];
      if (p == kVorher || p == kGrund) continue;
      t.Links = std::min(t.Links, x), t.Rechts = std::max(t.Rechts, x), t.Oben = std::min(t.Oben, y);
    }
  return t;
}

struct Flaeche {
  TBitmap bmp;
  Flaeche() {
    bmp.SetSize(kBreite, kHoehe);
    bmp.Canvas->Brush->Color = kVorher;
    bmp.Canvas->FillRect(TRect(0, 0, kBreite, kHoehe));
  }
  TCanvas* c() { return bmp.Canvas; }
  void Reiter(int Nr, const kit::Reiterstil& Stil) {
    kit::Reiter(c(), TRect(0, 0, kBreite, kHoehe), "Liste", Nr, Stil);
  }
};

// A navy 16 x 16 symbol with a marked upper left and lower left corner and one masked pixel (8, 8).
struct Symbolliste {
  TImageList liste{16, 16};
  explicit Symbolliste(TColor ObenLinks) {
    TBitmap bild, maske;
    bild.SetSize(16, 16);
    bild.Canvas->Brush->Color = clNavy;
    bild.Canvas->FillRect(TRect(0, 0, 16, 16));
    bild.Canvas->Pixels[0][0] = ObenLinks;
    bild.Canvas->Pixels[0][15] = clGreen;
    maske.SetSize(16, 16);
    maske.Canvas->Brush->Color = clBlack;
    maske.Canvas->FillRect(TRect(0, 0, 16, 16));
    maske.Canvas->Pixels[8][8] = clWhite;
    liste.Add(&bild, &maske);
  }
};

TEST(KitReiter, FillsTheHeadRowsWhenAskedOrUnderASymbolAndPutsTheCaptionBesideTheSymbol) {
  Symbolliste s(clRed);
  const struct {
    bool kopf;
    int nr;
    TColor kopfzeile;  // row 1: above the caption's rows
  } faelle[] = {{true, -1, kGrund}, {false, -1, kVorher}, {false, 0, kGrund}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Kopf " << f.kopf << ", symbol " << f.nr);
    Flaeche b;
    b.Reiter(f.nr, {.Grund = kGrund, .Schrift = clBlack, .Kopf = f.kopf, .Symbole = &s.liste});
    EXPECT_EQ(b.c()->Pixels[kBreite - 1][1], f.kopfzeile);
    EXPECT_EQ(b.c()->Pixels[kBreite - 1][kHoehe - 1], kGrund);
    EXPECT_EQ(b.c()->Brush->Style, bsSolid);
    const Tinte t = TinteIn(b.c(), 0, kBreite);
    ASSERT_GE(t.Rechts, 0);
    if (f.nr >= 0) {
      EXPECT_EQ(t.Links, 5);                             // the symbol 5 pixels in
      EXPECT_GE(TinteIn(b.c(), 21, kBreite).Links, 22);  // the caption right of it
    } else {
      EXPECT_NEAR(t.Links, kBreite - 1 - t.Rechts, 2);  // the caption centred across the tab
    }
  }
}

TEST(KitReiter, TheCaptionKeepsItsDistanceFromTheTopOrIsCentredInTheRest) {
  Flaeche oben, mitte;
  oben.Reiter(-1, {.Grund = kGrund, .Schrift = clBlack, .TextOben = 3, .Mitte = false});
  mitte.Reiter(-1, {.Grund = kGrund, .Schrift = clBlack, .TextOben = 3, .Mitte = true});
  const int a = TinteIn(oben.c(), 0, kBreite).Oben, b = TinteIn(mitte.c(), 0, kBreite).Oben;
  EXPECT_GE(a, 3);
  EXPECT_LT(a, b);
  EXPECT_LT(b, kHoehe);
}

// The symbol at (5, 3): which of its pixels show the tab's ground under each mask.
TEST(KitReiter, EachMaskLetsTheGroundThroughWhereItSays) {
  const TColor g = kGrund;
  const struct {
    kit::Maske maske;
    TColor ecke;  // the symbol's upper left pixel
    TColor obenLinks, untenLinks, mitte;
  } faelle[] = {
      {kit::Maske::Liste, clRed, clRed, clGreen, g},                // the list's own mask
      {kit::Maske::UntenLinks, clRed, clRed, g, clWhite},           // the lower left colour; masked pixels white
      {kit::Maske::ObenLinks, clRed, g, clGreen, clWhite},          // the upper left colour
      {kit::Maske::ObenLinks, clBlack, clBlack, clGreen, clWhite},  // a black corner stays, silver goes
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "mask " << int(f.maske) << ", corner " << f.ecke);
    Symbolliste s(f.ecke);
    Flaeche b;
    b.Reiter(0, {.Grund = kGrund, .Symbolmaske = f.maske, .Symbole = &s.liste});
    EXPECT_EQ(b.c()->Pixels[5][3], f.obenLinks);
    EXPECT_EQ(b.c()->Pixels[5][18], f.untenLinks);
    EXPECT_EQ(b.c()->Pixels[13][11], f.mitte);
    EXPECT_EQ(b.c()->Pixels[6][4], clNavy);
  }
}

}  // namespace
