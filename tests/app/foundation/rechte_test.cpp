#include "app/foundation/rechte.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation_fixture.h"
#include "platform/vcl/core/sysutils.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The bytes a user record can hold: 1..255 without the control characters other than the tab, DEL and
// the byte values Windows-1252 leaves undefined.
bool RecordCanHold(int b) {
  if (b == 9) return true;
  if (b < 32 || b == 127) return false;
  return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

std::vector<int> RecordBytes() {
  std::vector<int> v;
  for (int b = 1; b < 256; ++b)
    if (RecordCanHold(b)) v.push_back(b);
  return v;
}

class CodiererKeys : public ::testing::TestWithParam<int> {};

TEST_P(CodiererKeys, ScrambledRecordBytesStayOnOneLineAndNeverLookUnscrambled) {
  const int key = GetParam();
  // Every byte at every place of the offset cycle (positions 1, 2, 3 and, for the start rule, 1).
  for (int b : RecordBytes()) {
    for (size_t pos = 0; pos < 3; ++pos) {
      const String text = String(pos, 'a') + static_cast<char>(b) + "|x|";
      const String s = Codierer(2, key, text);
      ASSERT_EQ(s.size(), text.size());
      for (unsigned char c : s) {
        ASSERT_NE(c, 0) << "byte " << b << " at position " << pos + 1;
        ASSERT_NE(c, '\r') << "byte " << b << " at position " << pos + 1;
        ASSERT_NE(c, '\n') << "byte " << b << " at position " << pos + 1;
      }
      ASSERT_NE(s[0], '|') << "byte " << b << " at position " << pos + 1;
      ASSERT_EQ(Codierer(1, key, s), text);
    }
  }
}

TEST_P(CodiererKeys, RoundTripOfWholeRecords) {
  const int key = GetParam();
  String all;
  for (int b : RecordBytes()) all += static_cast<char>(b);
  String anyBytes;
  for (int b = 0; b < 256; ++b) anyBytes += static_cast<char>(b);
  const std::vector<String> texts = {
      "|Admin|$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA|1000000000|16.12.2026, 09:05:07  (Mi)||",
      "|Jürgen Weiß|geheim°1|0110||",
      all,
      anyBytes,
      "a",
      "ab",
      "abc",
      "abcd"};
  for (const String& t : texts) {
    const String s = Codierer(2, key, t);
    EXPECT_EQ(s.size(), t.size());
    EXPECT_NE(s, t);
    EXPECT_EQ(Codierer(1, key, s), t);
    EXPECT_EQ(Codierer(2, key + 256, t), s) << "only the low byte of the key counts";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, CodiererKeys, ::testing::Values(kCodiererBenutzer, kCodiererDBPasswort));

// Fixed outputs of both keys: stored user files and database passwords stay readable only while
// the scrambler's keys and offsets stay as they are.
TEST(Codierer, KnownOutputsOfBothKeys) {
  struct Fall {
    int key;
    String klar, verschluesselt;
  };
  // clang-format off
  const Fall faelle[] = {
      {kCodiererBenutzer, "|Admin|x|1000||", "\x77\x3E\x60\x68\x66\x6A\x77\x75\x78\x2C\x2D\x2C\x2B\x79\x78"},
      {kCodiererBenutzer, "Kunde", "\x46\x72\x6A\x5F\x62"},
      {kCodiererDBPasswort, "velorin_4", "\x65\x56\x5C\x5E\x63\x59\x5D\x50\x24"},
      {kCodiererDBPasswort, "geheim\xB0" "1", "\x56\x56\x58\x54\x5A\x5D\x9F\x22"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    EXPECT_EQ(Codierer(2, f.key, f.klar), f.verschluesselt) << f.klar;
    EXPECT_EQ(Codierer(1, f.key, f.verschluesselt), f.klar) << f.klar;
  }
}

TEST(Codierer, ModesKeysAndEmptyText) {
  const String rec = "|Kunde|kunde1|0110||";
  EXPECT_EQ(Codierer(3, kCodiererBenutzer, rec), "");
  EXPECT_EQ(Codierer(0, kCodiererBenutzer, rec), "");
  EXPECT_EQ(Codierer(1, kCodiererBenutzer, ""), "");
  EXPECT_EQ(Codierer(2, kCodiererBenutzer, ""), "");
  const String s = Codierer(2, kCodiererBenutzer, rec);
  EXPECT_NE(Codierer(1, kCodiererDBPasswort, s), rec) << "another key does not unscramble";
  EXPECT_NE(Codierer(2, kCodiererDBPasswort, rec), s);
  // The offset cycle starts afresh with every text: equal bytes at positions 1 and 4 scramble alike,
  // neighbouring equal bytes do not.
  const String same = Codierer(2, kCodiererBenutzer, "aaaa");
  EXPECT_EQ(same[0], same[3]);
  EXPECT_NE(same[0], same[1]);
  EXPECT_NE(same[1], same[2]);
  EXPECT_EQ(Codierer(2, kCodiererBenutzer, "aaaa").substr(0, 2), Codierer(2, kCodiererBenutzer, "aa"));
}

// --- Sicherheit -------------------------------------------------------------------------------

class SicherheitTest : public FoundationTest {};

TEST_F(SicherheitTest, RightsStrings) {
  const String allButAdmin = "0" + String(74, '1');
  struct Case {
    String rights;
    int right;
    bool held;
  };
  // clang-format off
  const Case cases[] = {
      {"0110", 2, true},  {"0110", 3, true},        {"0110", 1, false},       {"0110", 4, false},
      {"0110", 5, false},  // beyond the end
      {"1000", 4, true},  {"1000", 75, true},       {"1", 75, true},          {"1", 80, true},
      {allButAdmin, 1, false}, {allButAdmin, 2, true}, {allButAdmin, 75, true}, {allButAdmin, 76, false},
      {"2000", 1, true},   // only the number 1 makes an administrator; right 1 itself reads as held
      {"2000", 2, false}, {"0910", 2, true},        {"0a1", 2, false},        {"0 1", 2, false},
      {"01", 0, false},   {"01", -3, false},        {" 1", 2, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    Form1->zAktBenutzer = "|Admin|x|1||";  // an explicit rights string wins over the current user
    EXPECT_EQ(Sicherheit(0, c.right, c.rights), c.held) << '"' << c.rights << "\" right " << c.right;
  }
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(SicherheitTest, EmptyRightsStringMeansTheLoggedInUser) {
  Form1->zAktBenutzer = "|Kunde|x| 0110 |16.12.2026, 09:05:07  (Mi)||";
  EXPECT_TRUE(Sicherheit(0, 2, ""));
  EXPECT_FALSE(Sicherheit(0, 4, ""));
  Form1->zAktBenutzer = "|Admin|x|  1|";  // trimmed: an administrator
  EXPECT_TRUE(Sicherheit(0, 47, ""));
  for (const String rec : {"", "|Gast|", "|Gast|x|"}) {
    Form1->zAktBenutzer = rec;
    EXPECT_FALSE(Sicherheit(0, 2, "")) << rec;
  }
}

TEST_F(SicherheitTest, RefusalTellsTheRightAndResetsTheCursor) {
  struct Case {
    String rights;
    int right;
    String name;
  };
  const Case cases[] = {
      {"0" + String(39, '1'), 47, "T 47  Mitarbeiter Passwort ändern"},
      {"0110", 80, "<80 unbekannt?>"},
      {"0110", 10, "  10"},
  };
  for (const Case& c : cases) {
    H()->Boxes.clear();
    Screen->Cursor = crHourGlass;
    EXPECT_FALSE(Sicherheit(1, c.right, c.rights));
    ASSERT_EQ(H()->Boxes.size(), 1u);
    EXPECT_EQ(H()->LastBox().Text,
              "Ihre Benutzerrechte sind nicht ausreichend für diese Funktion.\r\rDiese werden im Menü "
              "Eigenschaften -> Benutzerverwaltung eingestellt.\r\rGeprüftes Benutzerrecht: " +
                  c.name);
    EXPECT_EQ(Screen->Cursor, crDefault);
  }
  // Silent refusal: no box, but the hourglass is gone all the same.
  H()->Boxes.clear();
  Screen->Cursor = crHourGlass;
  EXPECT_FALSE(Sicherheit(0, 4, "0110"));
  EXPECT_TRUE(H()->Boxes.empty());
  EXPECT_EQ(Screen->Cursor, crDefault);
  // A granted right leaves the cursor to the caller.
  Screen->Cursor = crHourGlass;
  EXPECT_TRUE(Sicherheit(1, 2, "0110"));
  EXPECT_EQ(Screen->Cursor, crHourGlass);
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST(BenutzerRechte, ListOfTheRights) {
  ASSERT_EQ(BenutzerRechteAnzahl(), 75);
  EXPECT_EQ(BenutzerRecht(1), "A 01  Administrator (ersetzt alle Rechte)");
  EXPECT_EQ(BenutzerRecht(75), "K 75  Tabellen sortieren");
  EXPECT_EQ(BenutzerRecht(76), "");
  EXPECT_EQ(BenutzerRecht(0), "");
  for (int n = 1; n <= 75; ++n) EXPECT_EQ(BenutzerRecht(n).substr(2, 2), (n < 10 ? "0" : "") + IntToStr(n)) << n;
}

}  // namespace
