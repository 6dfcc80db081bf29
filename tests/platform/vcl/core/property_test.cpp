/*
 * Checks that property proxies act like plain values in expressions while reads and writes pass
 * through the owner's accessors. The owner holds a text, two numbers, an enum, a two-by-two grid
 * of cells and a pointer to itself. The setters for text, top and cells count their calls, and the
 * test compares that count with the assignments it made.
 */
#include "platform/vcl/core/property.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum TKind { kA, kB };

// A small owner with one proxy of each kind, recording every write.
class Owner {
  std::string text_ = "abc";
  int top_ = 2, count_ = 5, writes_ = 0;
  TKind kind_ = kA;
  std::string cell_[2][2];
  std::string GetText() const { return text_; }
  void SetText(std::string v) {
    text_ = v;
    ++writes_;
  }
  int GetTop() const { return top_; }
  void SetTop(int v) {
    top_ = v;
    ++writes_;
  }
  int GetCount() const { return count_; }
  TKind GetKind() const { return kind_; }
  // Leaves writes_ alone, unlike the other setters, so assigning Kind does not show up in
  // Writes().
  void SetKind(TKind k) { kind_ = k; }
  Owner* GetSelf() const { return const_cast<Owner*>(this); }
  std::string GetCell(int c, int r) const { return cell_[c][r]; }
  void SetCell(int c, int r, std::string v) {
    cell_[c][r] = v;
    ++writes_;
  }

 public:
  int Writes() const { return writes_; }
  VCL_PROPERTY(Owner, std::string, Text, GetText, SetText);
  VCL_PROPERTY(Owner, int, Top, GetTop, SetTop);
  VCL_READONLY(Owner, int, Count, GetCount);
  VCL_PROPERTY(Owner, TKind, Kind, GetKind, SetKind);
  VCL_INDEXED2(Owner, std::string, Cells, GetCell, SetCell);
  VCL_READONLY(Owner, Owner*, Self, GetSelf);
};

}  // namespace

TEST(Property, ReadsAndWritesThroughTheOwnerInExpressions) {
  Owner o;
  o.Text = o.Text + "d";
  EXPECT_EQ(o.Text(), "abcd");
  EXPECT_TRUE(o.Text == "abcd");
  EXPECT_TRUE("abcd" == o.Text);
  EXPECT_TRUE(o.Text != "x");
  EXPECT_EQ("<" + o.Text + ">", "<abcd>");
  o.Cells[1][0] = o.Text;
  o.Cells[0][1] = o.Cells[1][0] + o.Text;  // two different proxy kinds
  EXPECT_EQ(o.Cells[0][1](), "abcdabcd");
  EXPECT_TRUE(o.Cells[1][0] == o.Text);

  // Numbers and enums: built-in arithmetic, mixed proxies without ambiguity.
  EXPECT_EQ(o.Top + o.Count, 7);
  EXPECT_EQ(o.Count - o.Top, 3);
  EXPECT_TRUE(o.Top < o.Count);
  EXPECT_FALSE(o.Top == o.Count);
  EXPECT_EQ(o.Top * 2 + 1, 5);
  o.Top += 3;
  ++o.Top;
  // A compound assignment reads through the getter and stores through the setter: 2 + 3 is 5, and
  // ++ makes it 6.
  EXPECT_EQ(o.Top, 6);
  o.Kind = kB;
  EXPECT_TRUE(o.Kind == kB);
  // One write to Text, two to Cells and two to Top (+= and ++) make 5.
  EXPECT_EQ(o.Writes(), 5);
  o.Self->Top = 1;  // a pointer proxy reaches the members of what it points to
  EXPECT_EQ(o.Top, 1);
}
