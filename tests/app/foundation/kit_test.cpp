// The kit's tab painter on a bitmap (which rows it fills, where the caption and the symbol sit and
// which of the symbol's pixels each mask lets through), its list cell painter (the ground, which
// frame lines reach which pixels, where the text sits), its grid style (each part's colours, the
// narrower fixed cells, the sort mark and frame, the selection frame), its menu builder over a
// depth table and its symbol maker.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"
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

// Depths nest under the last item one level up; an item made before under an entry's name keeps its
// object, click and symbol and moves in front of an item someone else added; shortcut, symbol and
// click are set only where the entry gives them.
TEST(KitZelle, FillsTheCellAndDrawsEachAskedLineAlongItsEdge) {
  struct Fall {
    bool unten, rechts;
  };
  for (const Fall f : {Fall{false, false}, Fall{true, false}, Fall{false, true}, Fall{true, true}}) {
    SCOPED_TRACE(testing::Message() << "unten " << f.unten << ", rechts " << f.rechts);
    Flaeche b;
    kit::ZelleGanz(b.c(), TRect(0, 0, kBreite, kHoehe),
                   {.Grund = kGrund, .Linie = clRed, .Unten = f.unten, .Rechts = f.rechts}, "");
    const TColor unten = f.unten ? clRed : kGrund, rechts = f.rechts ? clRed : kGrund;
    EXPECT_EQ(b.c()->Pixels[0][kHoehe - 1], unten);
    EXPECT_EQ(b.c()->Pixels[kBreite - 2][kHoehe - 1], unten);
    // The bottom line stops one pixel short of the right edge; the right line runs the full height.
    EXPECT_EQ(b.c()->Pixels[kBreite - 1][kHoehe - 1], rechts);
    EXPECT_EQ(b.c()->Pixels[kBreite - 1][0], rechts);
    EXPECT_EQ(b.c()->Pixels[kBreite / 2][kHoehe / 2], kGrund);
    EXPECT_EQ(b.c()->Pixels[0][kHoehe - 2], kGrund);
  }
}

TEST(KitZelle, TheTextSitsWhereTheArtSaysAndZelleDrawsAsTheDefaultArt) {
  const TRect r(0, 0, kBreite, kHoehe);
  Flaeche vorgabe, tiefer, ohneBlank, zelle;
  kit::ZelleGanz(vorgabe.c(), r, {.Grund = kGrund, .Schrift = clNavy}, "W");
  kit::ZelleGanz(tiefer.c(), r, {.Grund = kGrund, .Schrift = clNavy, .Oben = 1}, "W");
  kit::ZelleGanz(ohneBlank.c(), r, {.Grund = kGrund, .Schrift = clNavy, .Blank = false}, "W");
  const Tinte v = TinteIn(vorgabe.c(), 0, kBreite);
  ASSERT_GE(v.Rechts, 0) << "no text drawn";
  EXPECT_GT(TinteIn(tiefer.c(), 0, kBreite).Oben, v.Oben);
  EXPECT_LT(TinteIn(ohneBlank.c(), 0, kBreite).Links, v.Links);
  // The text stays inside the cell less one pixel at the left and two at the right.
  EXPECT_GE(TinteIn(ohneBlank.c(), 0, kBreite).Links, 1);

  zelle.c()->Brush->Color = kGrund;
  zelle.c()->FillRect(r);
  kit::Zelle(zelle.c(), r, clSkyBlue, false, false, clNavy, "W");
  for (int y = 0; y < kHoehe; ++y)
    for (int x = 0; x < kBreite; ++x) ASSERT_EQ(zelle.c()->Pixels[x][y], vorgabe.c()->Pixels[x][y]) << x << "," << y;
}

// The grid style's parts: the header and number cells in their fixed colours with both lines
// whatever the user ticks, the data cells with the lines ticked and every second row grey while
// ZeileOdd.
TEST(KitGitter, EachPartTakesItsFixedColoursAndTheDataCellsTheTickedLook) {
  const kit::Gitterstil stil{.RahmenS = false, .RahmenZ = true, .ZeileOdd = true};
  const struct {
    kit::Teil teil;
    int zeile;
    bool zeileOdd;
    TColor grund, linie, schrift;
    bool unten, rechts;
  } faelle[] = {
      {kit::Teil::Kopf, 0, true, clSkyBlue, clBlue, clBlack, true, true},
      {kit::Teil::Nummer, 2, true, 0xEEFFEE, clGreen, clBlack, true, true},
      {kit::Teil::Daten, 1, true, clWhite, clSkyBlue, clBlack, true, false},
      {kit::Teil::Daten, 2, true, 0xEEEEEE, clSkyBlue, clBlack, true, false},
      {kit::Teil::Daten, 2, false, clWhite, clSkyBlue, clBlack, true, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "part " << int(f.teil) << ", row " << f.zeile << ", odd " << f.zeileOdd);
    kit::Gitterstil s = stil;
    s.ZeileOdd = f.zeileOdd;
    const kit::Zellart a = s.Art(f.teil, f.zeile);
    EXPECT_EQ(a.Grund, f.grund);
    EXPECT_EQ(a.Linie, f.linie);
    EXPECT_EQ(a.Schrift, f.schrift);
    EXPECT_EQ(a.Unten, f.unten);
    EXPECT_EQ(a.Rechts, f.rechts);
    EXPECT_TRUE(a.Blank);
    EXPECT_EQ(a.Oben, -1);
  }
  // Another list's look changes only the three ticked flags.
  kit::Gitterstil eigen{.NrGrund = clCream, .SortAuf = 45, .SortAb = 46};
  eigen.Ansicht(stil);
  EXPECT_FALSE(eigen.RahmenS);
  EXPECT_TRUE(eigen.RahmenZ);
  EXPECT_EQ(eigen.NrGrund, clCream);
  EXPECT_EQ(eigen.SortAuf, 45);
  EXPECT_EQ(eigen.SortAb, 46);
}

// The header and number cells stop one pixel short of the right edge, lines included, unless the
// style keeps them whole; data cells always take the whole cell.
TEST(KitGitter, FixedCellsAreOnePixelNarrowerWhenTheStyleSaysSo) {
  const struct {
    kit::Teil teil;
    bool enger;
    TColor rechts, davor;  // the cell's last column and the one before it
  } faelle[] = {{kit::Teil::Kopf, true, kVorher, clBlue},
                {kit::Teil::Kopf, false, clBlue, clSkyBlue},
                {kit::Teil::Nummer, true, kVorher, clGreen},
                {kit::Teil::Daten, true, clSkyBlue, clWhite}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "part " << int(f.teil) << ", narrower " << f.enger);
    const kit::Gitterstil stil{.RahmenS = true, .RahmenZ = false, .ZeileOdd = false, .FestEnger = f.enger};
    Flaeche b;
    kit::Gitterzelle(b.c(), TRect(0, 0, kBreite, kHoehe), f.teil, stil.Art(f.teil, 1), "", stil);
    EXPECT_EQ(b.c()->Pixels[kBreite - 1][kHoehe / 2], f.rechts);
    EXPECT_EQ(b.c()->Pixels[kBreite - 2][kHoehe / 2], f.davor);
  }
}

// Two 16 x 16 symbols: 0 navy, 1 maroon.
struct Sortsymbole {
  TImageList liste{16, 16};
  Sortsymbole() {
    for (TColor farbe : {clNavy, clMaroon}) {
      TBitmap bild;
      bild.SetSize(16, 16);
      bild.Canvas->Brush->Color = farbe;
      bild.Canvas->FillRect(TRect(0, 0, 16, 16));
      liste.Add(&bild, nullptr);
    }
  }
};

// The bounds of every pixel of colour Farbe.
struct Kasten {
  int Links = kBreite, Oben = kHoehe, Rechts = -1, Unten = -1;
};
Kasten KastenIn(TCanvas* c, TColor Farbe) {
  Kasten k;
  for (int y = 0; y < kHoehe; ++y)
    for (int x = 0; x < kBreite; ++x)
      if (c->Pixels[x][y] == Farbe)
        k.Links = std::min(k.Links, x), k.Rechts = std::max(k.Rechts, x), k.Oben = std::min(k.Oben, y),
        k.Unten = std::max(k.Unten, y);
  return k;
}

// The sort mark: the direction's symbol where the style puts it, as large as the symbol, scaled to
// a height or only squeezed in height (nothing for a height of 0 or less); none on any but the sort column.
TEST(KitGitter, TheSortMarkIsTheDirectionsSymbolAtTheStylesPlace) {
  Sortsymbole s;
  const TRect zelle(10, 0, 110, kHoehe);
  const struct {
    bool absteigend;
    std::optional<int> hoehe;
    bool stauchen;
    TColor farbe;
    int breite, hoch;
  } faelle[] = {{false, std::nullopt, false, clNavy, 16, 16},
                {true, std::nullopt, false, clMaroon, 16, 16},
                {false, 8, false, clNavy, 8, 8},
                {false, 8, true, clNavy, 16, 8},
                {false, 20, true, clNavy, 16, 16},
                {false, 0, false, clNavy, 0, 0},
                {false, -2, true, clNavy, 0, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "descending " << f.absteigend << ", height " << f.hoehe.value_or(-99)
                                    << ", squeezed " << f.stauchen);
    const kit::Gitterstil stil{.SortAuf = 0,
                               .SortAb = 1,
                               .SortSymbole = &s.liste,
                               .SymbolAbstand = 20,
                               .SymbolOben = 2,
                               .Stauchen = f.stauchen};
    Flaeche b;
    kit::Sortmarke(b.c(), zelle, f.absteigend, stil, f.hoehe);
    const Kasten k = KastenIn(b.c(), f.farbe);
    if (f.breite == 0) {
      EXPECT_LT(k.Rechts, 0) << "a symbol drawn at height 0";
      continue;
    }
    EXPECT_EQ(k.Links, 90);
    EXPECT_EQ(k.Oben, 2);
    EXPECT_EQ(k.Rechts - k.Links + 1, f.breite);
    EXPECT_EQ(k.Unten - k.Oben + 1, f.hoch);
  }
  const struct {
    int sortSpalte, spalte;
    bool gezeichnet;
  } spalten[] = {{3, 3, true}, {3, 2, false}, {0, 0, false}};
  for (const auto& f : spalten) {
    SCOPED_TRACE(testing::Message() << "sort column " << f.sortSpalte << ", column " << f.spalte);
    const kit::Gitterstil stil{.SortSpalte = f.sortSpalte, .SortAuf = 0, .SortSymbole = &s.liste};
    Flaeche b;
    kit::Sortkopf(b.c(), zelle, f.spalte, stil);
    EXPECT_EQ(KastenIn(b.c(), clNavy).Rechts >= 0, f.gezeichnet);
  }
}

// The sort frame one pixel inside the header cell, blue while ascending and red while descending;
// the selection frame along the cell less its last column.
TEST(KitGitter, TheSortFrameShowsTheDirectionAndTheSelectionFrameStopsShortOfTheRightEdge) {
  Sortsymbole s;
  const TRect zelle(0, 0, kBreite, kHoehe);
  for (const bool absteigend : {false, true}) {
    Flaeche b;
    kit::Sortmarke(b.c(), zelle, absteigend, {.SortAuf = 0, .SortAb = 1, .SortSymbole = &s.liste, .SortRahmen = true});
    const Kasten k = KastenIn(b.c(), absteigend ? clRed : clBlue);
    EXPECT_EQ(k.Links, 1);
    EXPECT_EQ(k.Oben, 1);
    EXPECT_EQ(k.Rechts, kBreite - 3);
    EXPECT_EQ(k.Unten, kHoehe - 3);
  }
  Flaeche b;
  kit::Auswahlrahmen(b.c(), zelle, {.Auswahl = clMaroon});
  const Kasten k = KastenIn(b.c(), clMaroon);
  EXPECT_EQ(k.Links, 0);
  EXPECT_EQ(k.Oben, 0);
  EXPECT_EQ(k.Rechts, kBreite - 2);
  EXPECT_EQ(k.Unten, kHoehe - 1);
  EXPECT_EQ(b.c()->Pixels[kBreite / 2][kHoehe / 2], kVorher);
}

TEST(KitMenue, BuildsTheTreeOfADepthTableAndReusesNamedItems) {
  TForm f(nullptr);
  TMainMenu menue(&f);
  int alt = 0, neu = 0;
  auto* frueher = new TMenuItem(&f);
  frueher->Name = "mDatei_Beenden";
  frueher->ImageIndex = 7;
  frueher->OnClick = [&](TObject*) { ++alt; };
  menue.Items->Add(new TMenuItem(&f));  // the title "Datei" is made below; this one stays behind it
  TMenuItem* dahinter = menue.Items->Items[0];
  const kit::Menuepunkt punkte[] = {
      {0, "mDatei", "&Datei"},
      {1, "mDatei_Ordner", "&Ordner", "", 5},
      {2, "mDatei_Temp", "&Temp...", "Ctrl+T", -1, [&](TObject*) { ++neu; }},
      {1, "", "-"},
      {1, "mDatei_Beenden", "&Beenden", "Alt+F4"},
      {0, "mHilfe", "&Hilfe"},
  };
  int fertig = 0;
  kit::MenueBauen(&f, menue.Items, std::begin(punkte), std::end(punkte),
                  [&](TMenuItem*, const kit::Menuepunkt&) { ++fertig; });
  EXPECT_EQ(fertig, 6);
  ASSERT_EQ(menue.Items->Count, 3);
  TMenuItem* datei = menue.Items->Items[0];
  EXPECT_EQ(String(datei->Caption), "&Datei");
  EXPECT_EQ(menue.Items->Items[1]->Name, "mHilfe");
  EXPECT_EQ(menue.Items->Items[2], dahinter);
  ASSERT_EQ(datei->Count, 3);
  TMenuItem* ordner = datei->Items[0];
  EXPECT_EQ(ordner->ImageIndex, 5);
  ASSERT_EQ(ordner->Count, 1);
  TMenuItem* temp = ordner->Items[0];
  EXPECT_EQ(temp->ShortCut, TextToShortCut("Ctrl+T"));
  temp->OnClick(temp);
  EXPECT_EQ(neu, 1);
  EXPECT_EQ(String(datei->Items[1]->Caption), "-");
  EXPECT_EQ(datei->Items[2], frueher);
  EXPECT_EQ(String(frueher->Caption), "&Beenden");
  EXPECT_EQ(frueher->ImageIndex, 7);
  frueher->OnClick(frueher);
  EXPECT_EQ(alt, 1);
}

// A single item goes behind the items its menu has already, with its name, caption and click; one
// without a name or click gets neither.
TEST(KitMenue, ASingleItemGoesToTheEndOfItsMenu) {
  TForm f(nullptr);
  TMainMenu menue(&f);
  TMenuItem* oben = kit::Menueeintrag(&f, menue.Items, "mAnsicht", "&Ansicht");
  TMenuItem* erster = kit::Menueeintrag(&f, oben, "mAnsicht_Neu", "&Neu");
  int klicks = 0;
  TMenuItem* leeren = kit::Menueeintrag(&f, oben, "mAnsicht_Leeren", "Anzeige löschen", [&](TObject*) { ++klicks; });
  TMenuItem* strich = kit::Menueeintrag(&f, oben, "", "-");
  ASSERT_EQ(oben->Count, 3);
  EXPECT_EQ(oben->Items[0], erster);
  EXPECT_EQ(oben->Items[1], leeren);
  EXPECT_EQ(oben->Items[2], strich);
  EXPECT_EQ(f.FindComponent("mAnsicht_Leeren"), leeren);
  EXPECT_EQ(String(leeren->Caption), "Anzeige löschen");
  leeren->OnClick(leeren);
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(strich->Name, "");
  EXPECT_FALSE(strich->OnClick);
  EXPECT_FALSE(erster->OnClick);
}

}  // namespace

// The symbol maker with an image of the name already there (made first by another part of the
// window): a new one, the existing one with the symbol in its place or moved, or left as it is.
TEST(KitSymbol, AnImageOfTheNameAlreadyThereIsTakenOverMovedOrLeftAsItIs) {
  const struct {
    kit::Vorhandenes Art;
    bool Bebildert, Umgesetzt;
  } faelle[] = {{kit::Vorhandenes::Bebildern, true, false},
                {kit::Vorhandenes::Umsetzen, true, true},
                {kit::Vorhandenes::Lassen, false, false}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(static_cast<int>(fall.Art));
    TForm f(nullptr);
    auto* alt = new TPanel(&f);
    alt->Parent = &f;
    auto* neu = new TPanel(&f);
    neu->Parent = &f;
    auto* da = new TImage(&f);
    da->Name = "imgDa";
    da->Parent = alt;
    da->SetBounds(1, 2, 16, 16);
    da->Hint = "alt";
    int klicks = 0;
    TImage* b =
        kit::NeuesSymbol(&f, neu, "imgDa", 30, 40, 3, "neu", [&](TObject*) { ++klicks; }, {.Vorhanden = fall.Art});
    ASSERT_EQ(b, da);
    EXPECT_EQ(b->Picture->Bitmap()->Width > 0, fall.Bebildert);
    EXPECT_EQ(b->Hint, fall.Bebildert ? "neu" : "alt");
    if (b->OnClick) b->OnClick(b);
    EXPECT_EQ(klicks, fall.Bebildert ? 1 : 0);
    EXPECT_EQ(b->Parent, fall.Umgesetzt ? static_cast<TWinControl*>(neu) : alt);
    EXPECT_EQ(b->Left, fall.Umgesetzt ? 30 : 1);
    EXPECT_EQ(b->Top, fall.Umgesetzt ? 40 : 2);
  }
  // Without such an image a new one is made; keeping one that is not there makes none without a parent.
  TForm f(nullptr);
  TImage* b = kit::NeuesSymbol(&f, &f, "imgNeu", 5, 6, 3, "Hinweis", {}, {.Vorhanden = kit::Vorhandenes::Lassen});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Parent, static_cast<TWinControl*>(&f));
  EXPECT_GT(b->Picture->Bitmap()->Width, 0);
  EXPECT_EQ(kit::NeuesSymbol(&f, nullptr, "imgFehlt", 5, 6, 3, "", {}, {.Vorhanden = kit::Vorhandenes::Lassen}),
            nullptr);
  EXPECT_EQ(f.FindComponent("imgFehlt"), nullptr);
}

// The clickable look: the symbol's background keyed out and the hand, unless the arrow stays or
// the symbol keeps its background; without it the picture is plain.
TEST(KitSymbol, PointerAndBackgroundFollowTheOptions) {
  const struct {
    kit::Symbolart Art;
    bool Durchsichtig, Hand, BildDurchsichtig;
  } faelle[] = {{{}, true, true, true},
                {{.Pfeil = true}, true, false, true},
                {{.Deckend = true}, true, true, false},
                {{.Zeiger = false}, false, false, false}};
  TForm f(nullptr);
  int nr = 0;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(nr);
    TImage* b = kit::NeuesSymbol(&f, &f, "img" + IntToStr(nr++), 0, 0, 3, "", {}, fall.Art);
    EXPECT_EQ(b->Transparent, fall.Durchsichtig);
    EXPECT_EQ(b->Cursor == crHandPoint, fall.Hand);
    EXPECT_EQ(b->Picture->Bitmap()->Transparent, fall.BildDurchsichtig);
  }
}
