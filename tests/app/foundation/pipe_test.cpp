// DateiPipe: reading and replacing fields of pipe records, exactly at the edges.
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/foundation/pipe.h"

namespace {

struct PipeCase {
  int mode;
  int nr;
  const char* record;
  const char* option;
  const char* expected;
};

void Check(std::initializer_list<PipeCase> cases) {
  for (const PipeCase& c : cases) {
    EXPECT_EQ(DateiPipe(c.mode, c.nr, c.record, c.option), c.expected)
        << "mode " << c.mode << ", field " << c.nr << ", record \"" << c.record << "\", option \"" << c.option << "\"";
  }
}

TEST(DateiPipe, Reading) {
  Check({PipeCase{1, 1, "|a|b|", "", "a"}, PipeCase{1, 2, "|a|b|", "", "b"},
         PipeCase{1, 3, "|a|b|", "", ""},  // field 3 is not closed
         PipeCase{1, 0, "x|a|", "", "x"}, PipeCase{1, 0, "abc", "", ""},
         PipeCase{1, 0, "|a|", "", ""},   // a leading separator: field 0 is empty
         PipeCase{1, 2, "|a|b", "", ""},  // text after the last separator is never a value
         PipeCase{1, 1, "", "", ""}, PipeCase{1, 1, "| a |", "!!", "a"}, PipeCase{1, 1, "| a |", "", " a "},
         // Only the exact two characters "!!" trim.
         PipeCase{1, 1, "| a |", "!!!", " a "}, PipeCase{1, 1, "| a |", " !!", " a "},
         PipeCase{1, 1, "| a |", "!", " a "},
         // Trimming removes codes 0 to 32, but not 143, 144 and 166.
         PipeCase{1, 1, "|\t\r\n a\x1f |", "!!", "a"},
         PipeCase{1, 1,
                  "|\x8f"
                  "a\x90\xa6|",
                  "!!",
                  "\x8f"
                  "a\x90\xa6"},
         // A negative field number reads field 0.
         PipeCase{1, -3, "x|a|", "", "x"}, PipeCase{3, -1, "|a|", "", "0"}, PipeCase{3, 1, "||", "", "0"},
         PipeCase{3, 1, "|   |", "!!", "0"}, PipeCase{3, 1, "|   |", "", "   "}, PipeCase{3, 7, "", "", "0"},
         PipeCase{3, 2, "|a|b", "", "0"}, PipeCase{3, 2, "|a|b|", "", "b"}, PipeCase{1, 3, "|1|2|3|4|", "", "3"},
         PipeCase{1, 4, "|1|2|3|4|", "", "4"}, PipeCase{1, 5, "|1|2|3|4|", "", ""}});
}

TEST(DateiPipe, Replacing) {
  Check({PipeCase{2, 1, "|a|b|", "x", "|x|b|"}, PipeCase{2, 2, "|a|b|", "x", "|a|x|"},
         PipeCase{2, 3, "|a|", "x", "|a||x|"},  // missing fields are added empty
         PipeCase{2, 5, "|a|", "x", "|a||||x|"},
         PipeCase{2, 2, "|a|b", "x", "|a|x|"},    // the unterminated tail is overwritten
         PipeCase{2, 1, "|a|b", "x", "|x|b"},     // ... stays unterminated behind the new value
         PipeCase{2, 3, "|a|b", "x", "|a|b|x|"},  // ... or is closed and becomes field 2
         PipeCase{2, 0, "|a|", "x", "x|a|"}, PipeCase{2, 0, "abc", "x", "x|"}, PipeCase{2, -2, "|a|", "x", "x|a|"},
         PipeCase{2, 2, "", "x", "||x|"}, PipeCase{2, 0, "", "x", "x|"}, PipeCase{2, 1, "|a|b|", "p|q", "|p|q|b|"},
         PipeCase{2, 1, "|a|b|", "!!", "|!!|b|"},    // the value is stored as it is
         PipeCase{2, 1, "|a|b|", " y ", "| y |b|"},  // not trimmed
         PipeCase{2, 2, "|a|b|", "", "|a||"}, PipeCase{2, 2, "|a||c|", "b", "|a|b|c|"}});
}

// Fields read from the separators found once are the fields DateiPipe reads, at every edge.
TEST(DateiPipe, FieldsSplitOnceReadAsEachFieldAlone) {
  for (const char* rec : {"", "abc", "|", "||", "x|a|", "|a|b", "|a|b|", "| a |\t|", "|1|2|3|4|", " |  x | y|z"})
    for (bool trim : {false, true}) {
      const PipeFelder felder(rec);
      for (int nr = -2; nr <= 6; ++nr)
        EXPECT_EQ(String(felder.Feld(nr, trim)), DateiPipe(1, nr, rec, trim ? "!!" : ""))
            << "record \"" << rec << "\", field " << nr << ", trim " << trim;
    }
}

TEST(DateiPipe, OtherModesGiveTheEmptyText) {
  Check({PipeCase{5, 1, "|a|", "!!", ""}, PipeCase{0, 1, "|a|", "", ""}, PipeCase{-1, 1, "|a|", "", ""},
         PipeCase{4, 1, "|a|", "x", ""}});
}

TEST(DateiPipe, ReplacingFieldNOfAnEmptyRecordGivesNPlusOneSeparators) {
  for (int n = 0; n < 6; ++n) {
    const String r = DateiPipe(2, n, "", "v");
    EXPECT_EQ(r, String(n, '|') + "v|");
    EXPECT_EQ(DateiPipe(1, n, r, ""), "v");
  }
}

TEST(DateiPipe, LongRecordsAreNeitherCutNorShortened) {
  // Far beyond 99,999 characters: replacing an early field keeps the whole rest.
  String rec = "|";
  for (int i = 1; i <= 30000; ++i) rec += std::to_string(i) + "|";
  ASSERT_GT(rec.size(), 100000u);
  const String replaced = DateiPipe(2, 2, rec, "zwei");
  EXPECT_EQ(replaced.size(), rec.size() - 1 + 4);
  EXPECT_EQ(DateiPipe(1, 30000, replaced, ""), "30000");
  EXPECT_EQ(DateiPipe(1, 2, replaced, ""), "zwei");
  EXPECT_EQ(DateiPipe(1, 30000, rec, ""), "30000");
}

}  // namespace
