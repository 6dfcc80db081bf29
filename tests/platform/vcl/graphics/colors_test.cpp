/*
 * Pins down how a colour is packed into a number, how it converts to and from text, and which RGB
 * values the system colours stand for. Text is parsed to a TColor, the TColor is written back as a
 * name or as hex, and the two directions are checked against each other. The last test ties the
 * list of names to both, so a name added there must survive the round trip.
 */
#include "platform/vcl/graphics/colors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/vcl/core/exceptions.h"

TEST(Colors, RgbPacksAsBgr) {
  EXPECT_EQ(RGB(1, 2, 3), 0x030201);
  // Red sits in the lowest byte: 221, 238, 255 are 0xDD, 0xEE, 0xFF, which pack to 0xFFEEDD =
  // 16772829.
  EXPECT_EQ(RGB(221, 238, 255), 16772829);
  EXPECT_EQ(GetRValue(RGB(10, 20, 30)), 10);
  EXPECT_EQ(GetGValue(RGB(10, 20, 30)), 20);
  EXPECT_EQ(GetBValue(RGB(10, 20, 30)), 30);
  EXPECT_EQ(clRed, RGB(255, 0, 0));
  // As 32 bits this is 0xFF00000F, so system colours are negative numbers.
  EXPECT_EQ(clBtnFace, -16777201);
}

TEST(Colors, StringToColorAcceptsNamesHexAndDecimal) {
  struct Case {
    const char* text;
    TColor color;
  } cases[] = {
      {"clRed", clRed},
      {"CLMONEYGREEN", 0xC0DCC0},
      {"clmoneygreen", clMoneyGreen},
      {"clLtGray", clSilver},
      {"clBtnFace", clBtnFace},
      {"clNone", 0x1FFFFFFF},
      {"$00FF0000", clBlue},
      {"$ff", clRed},
      {"0x0000FF", clRed},
      {"255", clRed},
      {"16772829", RGB(221, 238, 255)},
      {"-16777201", clBtnFace},
      {"$FF00000F", clBtnFace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringToColor(c.text), c.color);
  }
}

TEST(Colors, StringToColorRejectsGarbage) {
  // A prefix needs digits after it, trailing letters are refused, and 99999999999 does not fit in
  // 32 bits.
  for (const char* bad : {"", "clNoColour", "$", "0x", "12ab", "$1G", "99999999999", "rot"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StringToColor(bad), EConvertError);
  }
}

TEST(Colors, ColorToStringGivesNameOrDollarHex) {
  EXPECT_EQ(ColorToString(clRed), "clRed");
  EXPECT_EQ(ColorToString(clSilver), "clSilver");
  EXPECT_EQ(ColorToString(clGray), "clGray");
  EXPECT_EQ(ColorToString(clMoneyGreen), "clMoneyGreen");
  EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
  EXPECT_EQ(ColorToString(clNone), "clNone");
  EXPECT_EQ(ColorToString(RGB(1, 2, 3)), "$00030201");
  EXPECT_EQ(ColorToString(16772829), "$00FFEEDD");
  // Values stored in the database and files come back unchanged.
  for (TColor v : {16772829, 15793151, 15663086, 15658734, 15780518, 16119285, 14737632, 8947967, 0, 0xFFFFFF}) {
    EXPECT_EQ(StringToColor(ColorToString(v)), v) << v;
  }
}

TEST(Colors, SystemColoursResolveToFixedRgb) {
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(212, 208, 200));
  // The high byte may be 0x80 as well as 0xFF; both forms with low byte 0x0F give the same grey.
  EXPECT_EQ(ColorToRGB(TColor(0x8000000F)), RGB(212, 208, 200));
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clBtnText), clBlack);
  EXPECT_EQ(ColorToRGB(clHighlight), RGB(10, 36, 106));
  EXPECT_EQ(ColorToRGB(clHighlightText), clWhite);
  EXPECT_EQ(ColorToRGB(clGrayText), RGB(128, 128, 128));
  EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  EXPECT_EQ(ColorToRGB(clMoneyGreen), clMoneyGreen);
}

TEST(Colors, IdentListRoundTrips) {
  const auto& idents = ColorIdents();
  ASSERT_FALSE(idents.empty());
  EXPECT_EQ(idents.front(), "clBlack");
  EXPECT_NE(std::find(idents.begin(), idents.end(), "clCream"), idents.end());
  EXPECT_NE(std::find(idents.begin(), idents.end(), "clMenuBar"), idents.end());
  // An alias must stay out of the list: clLtGray parses to clSilver's value, which is written back
  // as "clSilver", so the loop below would fail.
  EXPECT_EQ(std::find(idents.begin(), idents.end(), "clLtGray"), idents.end());
  for (const auto& id : idents) {
    TColor c;
    // ASSERT, because c has no value to compare if the lookup fails.
    ASSERT_TRUE(IdentToColor(id, c)) << id;
    EXPECT_EQ(ColorToString(c), id);
  }
  int n = 0;
  GetColorValues([&](const String&) { ++n; });
  EXPECT_EQ(n, int(idents.size()));
  String name;
  EXPECT_FALSE(ColorToIdent(RGB(1, 2, 3), name));
}
