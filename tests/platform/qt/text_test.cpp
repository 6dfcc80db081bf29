#include <gtest/gtest.h>

#include "platform/qt/screen_fixture.h"
#include "platform/qt/text.h"

using screentest::Q;

using vcl::qt::FromQt;
using vcl::qt::ToQt;
using vcl::qt::ToQtFilter;

TEST(QtText, Cp1252RoundTripsThroughUnicode) {
  const String s = "Gerät Größe 10° – €";
  EXPECT_EQ(ToQt(s), Q(u"Gerät Größe 10° – €"));
  EXPECT_EQ(FromQt(ToQt(s)), s);
  // Every byte survives, also the five CP1252 leaves undefined.
  String all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQt(ToQt(all)), all);
  // Characters without a CP1252 byte (also outside the BMP) become one '?'.
  EXPECT_EQ(FromQt(Q(u"a\u4e2db\U0001F600c")), "a?b?c");
}

TEST(QtText, FileFilters) {
  struct Case {
    const char* vcl;
    const char16_t* qt;
  } cases[] = {
      {"Text|*.txt|Alle|*.*", u"Text (*.txt);;Alle (*)"},
      {"Bilder (*.bmp;*.jpg)|*.bmp;*.jpg", u"Bilder (*.bmp *.jpg)"},
      {"Berichte (Rich Text)|*.rtf", u"Berichte (Rich Text) (*.rtf)"},
      {"Größe|*.grö", u"Größe (*.grö)"},
      {"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToQtFilter(c.vcl), Q(c.qt)) << c.vcl;
}
