/*
 * Drives TIniFile against real files in a temporary folder and compares both the values it returns
 * and the exact bytes it leaves on disk. Tests built on the fixture class start from their own
 * copy of one prepared file; the others compose theirs. Bytes are read back straight after a
 * write, while the object is still alive, so a write has to reach the disk before its call
 * returns. Within a test the steps build on each other: an expected text is often the previous one
 * with a single edit, so reordering writes breaks what follows.
 */
#include "platform/vcl/core/inifiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tempdir.h"

namespace {

const std::string kFixture = std::string(VELORIN_FIXTURES) + "/ini/fremd.ini";

// The fixture copied into a fresh folder, as a file another program wrote.
class IniFileTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so writes in one test never show up in
  // another. A fatal failure here also skips the test body, so an empty fixture is reported once
  // instead of as many wrong values.
  void SetUp() override {
    path = dir.path() + "/fremd.ini";
    original = ReadBytes(kFixture);
    ASSERT_FALSE(original.empty());
    WriteBytes(path, original);
  }
  // Copies the list into a vector so that one EXPECT_EQ compares count, order and spelling
  // together.
  std::vector<String> Lines(TStrings& s) {
    std::vector<String> v;
    for (int i = 0; i < s.Count; ++i) v.push_back(s.Strings[i]);
    return v;
  }
  TempDir dir;
  // The untouched bytes are kept so that expected file contents can be derived from them by
  // editing.
  std::string path, original;
};

}  // namespace

// The default "(fehlt)" separates a missing key from an empty one: "Leer" gives "", while
// "Doppelt" falls back to the default.
TEST_F(IniFileTest, ReadsLikeTheProfileFunctions) {
  TIniFile ini(path);
  struct Case {
    String section, key, expected;
  };
  // clang-format off
  const Case cases[] = {
      {"ALLGEMEIN", "notexte", "1"},             // any case; blanks dropped; the first key wins
      {"allgemein", "PANELHÖHE", "240"},         // umlauts ignore case too
      {" Allgemein ", " PanelHöhe ", "240"},     // blanks around the asked names
      {"Allgemein", "Titel", "  Velorin Haupt  "},  // quotes dropped, inner blanks kept
      {"Allgemein", "Kurz", "x"},
      {"Allgemein", "Halb", "\"abc"},           // no matching quote: kept
      {"Allgemein", "Leer", ""},                // empty value, not the default
      {"Allgemein", "ohne Gleichheitszeichen", "(fehlt)"},
      {"Allgemein", "; Kommentar", "(fehlt)"},
      {"Allgemein", "Doppelt", "(fehlt)"},      // only the first [Allgemein] counts
      {"gebäude", "ip aufbau", "10.0.0.1"},
      {"Gebäude", "Zeichen", "\x8F\x90\xA6\xB0"},
      {"Fehlt", "x", "(fehlt)"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "(fehlt)"), c.expected) << c.key;
  EXPECT_EQ(ini.FileName, path);
}

TEST_F(IniFileTest, NumbersAndBooleans) {
  TIniFile ini(path);
  struct Case {
    const char* key;
    int integer;
    bool boolean;
  };
  // 77 is the default passed below, so it marks entries that do not parse. "Zahl" holds 12abc and
  // gives 77, not 12: a text that is only partly a number is refused as a whole. "Hex" holds 0x1F,
  // which is 16 + 15 = 31.
  const Case cases[] = {
      {"Hex", 31, true},  {"Dollar", 255, true}, {"Minus", -1, true}, {"NoTexte", 1, true},
      {"Text", 77, true}, {"Zahl", 77, true},    {"Leer", 77, true},  {"Fehlt", 77, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadInteger("Allgemein", c.key, 77), c.integer) << c.key;
    EXPECT_EQ(ini.ReadBool("Allgemein", c.key, true), c.boolean) << c.key;
  }
  EXPECT_FALSE(ini.ReadBool("Allgemein", "Text", false));  // no number: the default

  struct Text {
    const char* value;
    int expected;
  };
  // Here 5 is the default and no valid row yields it. Decimal text must fit a signed 32-bit int,
  // so 2147483648, one above the maximum, gives 5, whereas hexadecimal may use all 32 bits and
  // $FFFFFFFF becomes -1. The minimum is written as a subtraction because 2147483648 itself does
  // not fit an int literal.
  const Text texts[] = {
      {"0", 0},
      {"-2147483648", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"2147483648", 5},
      {"$FFFFFFFF", -1},
      {"0X10", 16},
      {"$", 5},
      {"1 2", 5},
      {"+7", 7},
      {"1,5", 5},
  };
  for (const Text& t : texts) {
    ini.WriteString("Zahlen", "n", t.value);
    EXPECT_EQ(ini.ReadInteger("Zahlen", "n", 5), t.expected) << t.value;
  }
  ini.WriteBool("Zahlen", "b", true);
  EXPECT_EQ(ini.ReadString("Zahlen", "b", ""), "1");
  ini.WriteBool("Zahlen", "b", false);
  EXPECT_EQ(ini.ReadString("Zahlen", "b", ""), "0");
  EXPECT_FALSE(ini.ReadBool("Zahlen", "b", true));
  ini.WriteInteger("Zahlen", "i", -42);
  EXPECT_EQ(ini.ReadString("Zahlen", "i", ""), "-42");
}

TEST_F(IniFileTest, FloatsUseTheGermanFormat) {
  TIniFile ini(path);
  struct Case {
    double value;
    const char* text;
  };
  // The text has a decimal comma and at most 15 significant digits. 1e-5 is still written out in
  // full, while 1.5e-6 and 1e15 switch to an exponent without a plus sign or padding.
  const Case cases[] = {
      {1.5, "1,5"},
      {0.1, "0,1"},
      {100, "100"},
      {-2.25, "-2,25"},
      {1.0 / 3, "0,333333333333333"},
      {123456.789, "123456,789"},
      {1e15, "1E15"},
      {1e-5, "0,00001"},
      {1.5e-6, "1,5E-6"},
      {0, "0"},
  };
  for (const Case& c : cases) {
    ini.WriteFloat("F", "x", c.value);
    EXPECT_EQ(ini.ReadString("F", "x", ""), c.text);
    // The tolerance scales with the value: one third comes back about 3.3E-16 too small, and
    // 3.3E-15 is allowed. For 0 the tolerance is 0, so it must return exactly.
    EXPECT_NEAR(ini.ReadFloat("F", "x", 99), c.value, std::fabs(c.value) * 1e-14) << c.text;  // 15 digits
  }
  // A decimal point is refused just like letters. "1,5x" gives the default 99 rather than 1.5, so
  // no leading part is accepted.
  for (const char* bad : {"1.5", "abc", "", "1,5x", "E5"}) {
    ini.WriteString("F", "x", bad);
    EXPECT_EQ(ini.ReadFloat("F", "x", 99), 99) << bad;
  }
}

TEST_F(IniFileTest, AWriteChangesOnlyItsLine) {
  // Edits the first match only and returns the changed copy. Since key names repeat in the
  // fixture, the search texts include neighbouring bytes to hit the intended line. If nothing
  // matches, the failure is recorded and replace then throws std::out_of_range, which ends the
  // test.
  auto replaced = [](std::string s, const std::string& from, const std::string& to) {
    const size_t p = s.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    return s.replace(p, from.size(), to);
  };
  TIniFile ini(path);
  // An existing key keeps its spelling in the file.
  ini.WriteString("allgemein", "notexte", "0");
  // The rewritten line loses the blanks around key and value, but takes "NoTexte" from the file,
  // not "notexte" from the call.
  std::string expected = replaced(original, "  NoTexte = 1 \r\n", "NoTexte=0\r\n");
  EXPECT_EQ(ReadBytes(path), expected);
  // A new key goes to the end of its section, before the blank line that closes it.
  ini.WriteString("ALLGEMEIN", "MenüFormCol", "3");
  expected = replaced(expected, "NoTexte=2\r\n\r\n", "NoTexte=2\r\nMenüFormCol=3\r\n\r\n");
  EXPECT_EQ(ReadBytes(path), expected);
  ini.WriteString("GEBÄUDE", "Neu", " mit Blanks ");
  // No blank line separates these two sections, so the new key lands directly above the next
  // header. The blanks around the value are written as given, without quotes.
  expected = replaced(expected, "\xB0\r\n[allgemein]", "\xB0\r\nNeu= mit Blanks \r\n[allgemein]");
  EXPECT_EQ(ReadBytes(path), expected);
  // A new section is appended after a blank line.
  ini.WriteString("Zubehör", "Priorität", "hoch");
  expected += "\r\n[Zubehör]\r\nPriorität=hoch\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
  // A value cannot carry a line break into the file.
  ini.WriteString("Zubehör", "Priorität", "x\r\n[Datenbank]\r\nPasswort=y");
  // The value is cut at the first line break, leaving "x"; the section header and key behind it
  // never reach the file.
  expected = replaced(expected, "Priorität=hoch", "Priorität=x");
  EXPECT_EQ(ReadBytes(path), expected);

  ini.DeleteKey("zubehör", "PRIORITÄT");
  // Only the key's line goes. The header [Zubehör] stays, even though its section is now empty.
  expected = replaced(expected, "Priorität=x\r\n", "");
  EXPECT_EQ(ReadBytes(path), expected);
  ini.EraseSection("gebäude");
  // Erasing takes the header and its keys, including the one added above, and stops at the
  // following [allgemein].
  expected =
      replaced(expected, "[Gebäude]\r\nIP Aufbau=10.0.0.1\r\nZeichen=\x8F\x90\xA6\xB0\r\nNeu= mit Blanks \r\n", "");
  EXPECT_EQ(ReadBytes(path), expected);
  // Nothing to delete: the file stays untouched.
  ini.DeleteKey("Fehlt", "x");
  ini.EraseSection("Fehlt");
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_EQ(ini.ReadString("Allgemein", "Neu", "-"), "-");
  EXPECT_EQ(ini.ReadString("Gebäude", "Neu", "-"), "-");
}

TEST_F(IniFileTest, SectionListsAndExistence) {
  TIniFile ini(path);
  TStringList l;
  // A leftover entry, to show that ReadSections replaces the list's contents instead of appending.
  l.Add("alt");
  ini.ReadSections(&l);
  // The repeated section is listed again in its own spelling, although lookups by name use only
  // the first.
  EXPECT_EQ(Lines(l), (std::vector<String>{"Allgemein", "Gebäude", "allgemein"}));
  ini.ReadSection("GEBÄUDE", &l);
  EXPECT_EQ(Lines(l), (std::vector<String>{"IP Aufbau", "Zeichen"}));
  ini.ReadSectionValues("Allgemein", &l);
  // The second NoTexte line in the file holds 2, yet its row here shows 1: each row carries the
  // value a lookup by that key name finds, and the first key wins. Quotes are dropped as in
  // ReadString.
  EXPECT_EQ(Lines(l), (std::vector<String>{"NoTexte=1", "PanelHöhe=240", "Titel=  Velorin Haupt  ", "Kurz=x",
                                           "Halb=\"abc", "Leer=", "Hex=0x1F", "Dollar=$FF", "Minus=-1", "Text=abc",
                                           "Zahl=12abc", "NoTexte=1"}));
  ini.ReadSection("Fehlt", &l);
  EXPECT_EQ(l.Count, 0);

  EXPECT_TRUE(ini.SectionExists("allgemein"));
  EXPECT_FALSE(ini.SectionExists("Fehlt"));
  EXPECT_TRUE(ini.ValueExists("ALLGEMEIN", "leer"));
  EXPECT_FALSE(ini.ValueExists("Allgemein", "ohne Gleichheitszeichen"));
  // A section without keys counts as missing (as TIniFile reports it).
  WriteBytes(path, "[Leer]\r\n; nur ein Kommentar\r\n");
  EXPECT_FALSE(ini.SectionExists("Leer"));
}

TEST(IniFile, CreatesTheFileOnTheFirstWriteOnly) {
  TempDir dir;
  const std::string path = dir.path() + "/neu.ini";
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
  EXPECT_FALSE(std::filesystem::exists(path));
  ini.WriteString("S", "k", "v");
  ini.WriteString("T", "k", "w");
  EXPECT_EQ(ReadBytes(path), "[S]\r\nk=v\r\n\r\n[T]\r\nk=w\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"neu.ini"});  // no temporary file left

  // Constructing the object for a folder that does not exist throws nothing; only the write fails.
  TIniFile noFolder(dir.path() + "/fehlt/neu.ini");
  try {
    noFolder.WriteString("S", "k", "v");
    ADD_FAILURE() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message, "Ini-Datei kann nicht aktualisiert werden");
  }
  // The failed write created neither the missing folder nor a stray file.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"neu.ini"});
}

TEST(IniFile, FileNamesInAnyCaseAndLfOnlyFiles) {
  TempDir dir;
  const std::string path = dir.path() + "/kunde.ini";
  WriteBytes(path, "[Netzscan]\nAn=1\n\n[Andere]\nx=y");
  // The backslash and capitals must lead to the existing kunde.ini. Otherwise the write below
  // would create a second file, which the check of the folder's entries would reveal.
  TIniFile ini(dir.path() + "\\KUNDE.INI");
  EXPECT_EQ(ini.ReadInteger("NetzScan", "an", 0), 1);
  ini.WriteString("Netzscan", "Neu", "2");
  // A write normalises the whole file: each LF becomes CRLF, and the last line, which had no
  // ending, gets one.
  EXPECT_EQ(ReadBytes(path), "[Netzscan]\r\nAn=1\r\nNeu=2\r\n\r\n[Andere]\r\nx=y\r\n");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"kunde.ini"});
}

TEST(IniFile, SeesChangesOfOtherProgramsAndWritesReadOnlyFiles) {
  TempDir dir;
  const std::string path = dir.path() + "/benutzer.ini";
  WriteBytes(path, "[A]\r\nk=1\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  // Another program replaces the file.
  WriteBytes(path + ".neu", "[A]\r\nk=22\r\nj=3\r\n");
  std::filesystem::rename(path + ".neu", path);
  EXPECT_EQ(ini.ReadString("A", "k", ""), "22");
  // ... or rewrites it in place.
  WriteBytes(path, "[A]\r\nk=333\r\n");
  EXPECT_EQ(ini.ReadString("A", "k", ""), "333");
  ini.WriteString("A", "j", "4");
  // The write starts from the file's current content: k=333 survives and j=3 from the replaced
  // version does not return.
  EXPECT_EQ(ReadBytes(path), "[A]\r\nk=333\r\nj=4\r\n");

  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ini.WriteString("A", "k", "5");
  EXPECT_EQ(ReadBytes(path), "[A]\r\nk=5\r\nj=4\r\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask strips the file type bits from st_mode. Writing succeeds despite mode 0444 and leaves
  // the file writable for its owner.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"benutzer.ini"});
}
