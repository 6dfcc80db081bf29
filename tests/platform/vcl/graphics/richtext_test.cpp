// Editing the rich text document through the TRichEdit-style interface.
#include "platform/vcl/graphics/richtext.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// "text" per run with its colour and bold flag, for compact comparisons.
std::string Describe(const richtext::Paragraph& p) {
  std::string s;
  for (const richtext::Run& r : p.Runs) {
    s += "[" + r.Text + (r.Format.Style.Contains(fsBold) ? "|b" : "") +
         (r.Format.Color == clRed    ? "|red"
          : r.Format.Color == clBlue ? "|blue"
                                     : "") +
         "]";
  }
  return s;
}

TEST(RichTextEdit, AppendingAtTheEndUsesTheAttributesSetThere) {
  TRichDocument d;
  d.SelStart = d.GetTextLen();
  d.SelAttributes->Color = clRed;
  d.SelText = "rot\r\n";
  d.SelStart = d.GetTextLen();
  d.SelAttributes->Color = clBlue;
  d.SelAttributes->Style = TFontStyles() << fsBold;
  d.SelText = "blau\r\n";
  d.SelText = "weiter";  // continues the format before the caret

  EXPECT_EQ(d.Text(), "rot\r\nblau\r\nweiter");
  ASSERT_EQ(d.Paragraphs().size(), 3u);
  EXPECT_EQ(Describe(d.Paragraphs()[0]), "[rot|red]");
  EXPECT_EQ(Describe(d.Paragraphs()[1]), "[blau|b|blue]");
  EXPECT_EQ(Describe(d.Paragraphs()[2]), "[weiter|b|blue]");
  EXPECT_EQ(d.SelStart(), d.GetTextLen());

  // Moving the caret away drops the pending format: text typed inside "rot" is red again.
  d.SelStart = d.GetTextLen();
  d.SelAttributes->Color = clBlack;
  d.SelStart = 1;
  d.SelText = "X";
  EXPECT_EQ(Describe(d.Paragraphs()[0]), "[rXot|red]");
}

TEST(RichTextEdit, LinesFollowTheRichEditRules) {
  TRichDocument d;
  EXPECT_EQ(d.Lines->Count(), 0);
  d.Lines->Add("a");
  EXPECT_EQ(d.Text(), "a\r\n");
  EXPECT_EQ(d.Lines->Count(), 1);
  d.SelAttributes->Color = clRed;  // caret is at the end after Add
  d.Lines->Add("b");
  EXPECT_EQ(Describe(d.Paragraphs()[1]), "[b|red]");
  d.Lines->Insert(0, "x");
  EXPECT_EQ(d.Text(), "x\r\na\r\nb\r\n");
  d.Lines->Delete(1);
  EXPECT_EQ(d.Text(), "x\r\nb\r\n");
  d.Lines->Strings[1] = "B";
  EXPECT_EQ(d.Lines->Strings[1](), "B");
  EXPECT_EQ(Describe(d.Paragraphs()[1]), "[B|red]");  // takes the line's first character's format
  EXPECT_EQ(d.Lines->Count(), 2);

  // Out-of-range indexes read "" and change nothing.
  EXPECT_EQ(d.Lines->Strings[5](), "");
  d.Lines->Strings[5] = "z";
  d.Lines->Delete(-1);
  d.Lines->Insert(9, "z");
  EXPECT_EQ(d.Text(), "x\r\nB\r\n");

  // Text without a final break: Add puts a break before the new line; Delete of the last line
  // removes the break before it.
  d.Text = "p\r\nq";
  EXPECT_EQ(d.Lines->Count(), 2);
  d.Lines->Add("r");
  EXPECT_EQ(d.Text(), "p\r\nq\r\nr");
  d.Lines->Delete(2);
  EXPECT_EQ(d.Text(), "p\r\nq");
  d.Lines->Clear();
  EXPECT_EQ(d.Text(), "");
  EXPECT_EQ(d.Lines->Count(), 0);
}

TEST(RichTextEdit, PositionsCountAParagraphBreakAsOneCharacter) {
  TRichDocument d;
  d.Text = "ab\ncd\ref";  // any break style is one paragraph break
  EXPECT_EQ(d.Text(), "ab\r\ncd\r\nef");
  EXPECT_EQ(d.GetTextLen(), 8);
  d.SelStart = 3;
  d.SelLength = 2;
  EXPECT_EQ(d.SelText(), "cd");
  d.SelStart = 1;
  d.SelLength = 3;
  EXPECT_EQ(d.SelText(), "b\r\nc");
  d.SelText = "X";  // joins the paragraphs
  EXPECT_EQ(d.Text(), "aXd\r\nef");
  EXPECT_EQ(d.SelStart(), 2);
  d.SelStart = 100;  // clamped to the end
  d.SelLength = 5;
  EXPECT_EQ(d.SelStart(), 6);
  EXPECT_EQ(d.SelLength(), 0);
  d.SelectAll();
  EXPECT_EQ(d.SelText(), d.Text());
}

TEST(RichTextEdit, ReplacingTheSelectionKeepsTheFormatOfItsStart) {
  TRichDocument d;
  d.Text = "Hallo [NAME]!";
  d.SelStart = 6;
  d.SelLength = 6;
  d.SelAttributes->Style = TFontStyles() << fsBold;
  d.SelAttributes->Color = clRed;
  EXPECT_EQ(Describe(d.Paragraphs()[0]), "[Hallo ][[NAME]|b|red][!]");
  EXPECT_TRUE(d.SelAttributes->Style().Contains(fsBold));

  d.SelText = "Welt";
  EXPECT_EQ(Describe(d.Paragraphs()[0]), "[Hallo ][Welt|b|red][!]");

  // A multi-line replacement splits the paragraph; both parts keep its paragraph format.
  d.SelStart = 0;
  d.SelLength = 0;
  d.Paragraph->Alignment = taCenter;
  d.SelStart = 6;
  d.SelLength = 4;
  d.SelText = "A\r\nB";
  EXPECT_EQ(d.Text(), "Hallo A\r\nB!");
  ASSERT_EQ(d.Paragraphs().size(), 2u);
  EXPECT_EQ(Describe(d.Paragraphs()[1]), "[B|b|red][!]");
  EXPECT_EQ(d.Paragraphs()[1].Format.Alignment, richtext::Align::Center);

  // Formatting part of a run splits it; reading gives the first selected character's format.
  d.Text = "Hallo";
  d.SelStart = 2;
  d.SelLength = 2;
  d.SelAttributes->Style = TFontStyles() << fsItalic << fsUnderline;
  ASSERT_EQ(d.Paragraphs()[0].Runs.size(), 3u);
  EXPECT_EQ(d.Paragraphs()[0].Runs[1].Text, "ll");
  EXPECT_TRUE(d.SelAttributes->Style() == (TFontStyles() << fsItalic << fsUnderline));
  d.SelStart = 0;
  d.SelLength = 5;
  d.SelAttributes->Style = TFontStyles();
  EXPECT_EQ(d.Paragraphs()[0].Runs.size(), 1u);  // equal neighbours merge again
}

TEST(RichTextEdit, ParagraphAttributesUseTheVclMeaning) {
  TRichDocument d;
  d.Text = "eins\r\nzwei\r\ndrei";
  d.SelStart = 2;
  d.SelLength = 6;  // "ns\r\nzwe": the first two paragraphs
  d.Paragraph->FirstIndent = 10;
  d.Paragraph->LeftIndent = 5;
  d.Paragraph->RightIndent = 3;
  d.Paragraph->Numbering = nsBullet;
  d.Paragraph->TabCount = 2;
  d.Paragraph->Tab[0] = 20;
  d.Paragraph->Tab[1] = 40;
  d.Paragraph->Tab[5] = 99;  // beyond TabCount: ignored

  for (int i = 0; i < 2; ++i) {
    const richtext::ParaFormat& f = d.Paragraphs()[static_cast<size_t>(i)].Format;
    // First line at 10 pt, following lines 5 pt further: RTF \li300 \fi-100.
    EXPECT_EQ(f.LeftIndent, 300);
    EXPECT_EQ(f.FirstIndent, -100);
    EXPECT_EQ(f.RightIndent, 60);
    EXPECT_TRUE(f.Bullet);
    EXPECT_EQ(f.Tabs, (std::vector<int>{400, 800}));
  }
  EXPECT_EQ(d.Paragraphs()[2].Format, richtext::ParaFormat{});
  EXPECT_EQ(d.Paragraph->FirstIndent(), 10);
  EXPECT_EQ(d.Paragraph->LeftIndent(), 5);
  EXPECT_EQ(d.Paragraph->Tab[1](), 40);
  EXPECT_EQ(d.Paragraph->Numbering(), nsBullet);

  // A selection ending right after a break does not touch the next paragraph.
  d.SelStart = 0;
  d.SelLength = 5;
  d.Paragraph->Alignment = taRightJustify;
  EXPECT_EQ(d.Paragraphs()[0].Format.Alignment, richtext::Align::Right);
  EXPECT_EQ(d.Paragraphs()[1].Format.Alignment, richtext::Align::Left);
}

TEST(RichTextEdit, DefAttributesFormatNewAndUnformattedText) {
  TRichDocument d;
  d.Lines->Add("alt");
  d.SelStart = 0;
  d.SelLength = 1;
  d.SelAttributes->Color = clRed;
  d.DefAttributes->Name = "Small Fonts";
  d.DefAttributes->Size = 7;
  // Unformatted text follows the default; the red "a" keeps its own font.
  ASSERT_EQ(d.Paragraphs()[0].Runs.size(), 2u);
  EXPECT_EQ(d.Paragraphs()[0].Runs[1].Format.Name, "Small Fonts");
  EXPECT_EQ(d.Paragraphs()[0].Runs[0].Format.Name, "MS Sans Serif");

  d.Clear();
  d.Lines->Add("neu");
  const richtext::CharFormat& f = d.Paragraphs()[0].Runs[0].Format;
  EXPECT_EQ(f.Name, "Small Fonts");
  EXPECT_EQ(f.HalfPoints, 14);
  EXPECT_EQ(d.SelAttributes->Size(), 7);
  d.SelAttributes->Assign(*d.DefAttributes);
  EXPECT_EQ(d.SelAttributes->Name(), "Small Fonts");

  TFont font;
  font.Name = "Arial";
  font.Size = 10;
  font.Style = TFontStyles() << fsItalic;
  d.DefAttributes->Assign(font);  // the control hands its Font over this way
  EXPECT_EQ(d.Paragraphs()[0].Runs[0].Format, d.Paragraphs()[1].EndFormat);
  EXPECT_EQ(d.Paragraphs()[0].Runs[0].Format.Name, "Arial");
  EXPECT_EQ(d.DefAttributes->Size(), 10);
  EXPECT_EQ(d.DefAttributes->Color(), clWindowText);
  EXPECT_TRUE(d.DefAttributes->Style().Contains(fsItalic));
}

TEST(RichTextEdit, FindTextOptions) {
  TRichDocument d;
  d.Text = "Port port PORTAL\r\nSüd süd";
  d.SelStart = 0;
  d.SelLength = 2;
  d.SelAttributes->Style = TFontStyles() << fsBold;  // matches run across format changes
  const TSearchTypes none;
  const TSearchTypes cased = TSearchTypes() << stMatchCase;
  const TSearchTypes whole = TSearchTypes() << stWholeWord;
  const TSearchTypes both = TSearchTypes() << stMatchCase << stWholeWord;
  struct Case {
    const char* text;
    int start;
    int length;
    TSearchTypes options;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {"port", 0, -1, none, 0},
      {"port", 0, -1, cased, 5},
      {"port", 1, -1, none, 5},
      {"PORT", 0, -1, cased, 10},
      {"PORT", 0, -1, both, -1},     // only inside PORTAL
      {"portal", 0, -1, whole, 10},
      {"port", 6, 20, none, 10},
      {"port", 6, 3, none, -1},      // the range ends before the match does
      {"süd", 0, -1, cased, 21},
      {"SÜD", 0, -1, none, 17},     // case-insensitive with umlauts
      {"PORTAL\rS", 0, -1, none, 10}, // a paragraph break is one character "\r"
      {"x", 0, -1, none, -1},
      {"", 0, -1, none, -1},
      {"port", 99, -1, none, -1},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(d.FindText(c.text, c.start, c.length, c.options), c.expected) << c.text << " from " << c.start;
}

TEST(RichTextEdit, ReplaceAllAcrossRuns) {
  TRichDocument d;
  d.Text = "Name: [NAME], nochmal [name]";
  // "[NA" red, "ME]" bold: the placeholder spans two runs.
  d.SelStart = 6;
  d.SelLength = 3;
  d.SelAttributes->Color = clRed;
  d.SelStart = 9;
  d.SelLength = 3;
  d.SelAttributes->Style = TFontStyles() << fsBold;

  EXPECT_EQ(d.ReplaceAll("[NAME]", "Gerät 1"), 1);
  EXPECT_EQ(d.Text(), "Name: Gerät 1, nochmal [name]");
  EXPECT_EQ(Describe(d.Paragraphs()[0]), "[Name: ][Gerät 1|red][, nochmal [name]]");

  EXPECT_EQ(d.ReplaceAll("[NAME]", "X", TSearchTypes()), 1);  // case-insensitive
  EXPECT_EQ(d.Text(), "Name: Gerät 1, nochmal X");

  d.Text = "aaa";
  EXPECT_EQ(d.ReplaceAll("a", "aa"), 3);  // the replacement is not searched again
  EXPECT_EQ(d.Text(), "aaaaaa");
  EXPECT_EQ(d.ReplaceAll("aa", "b"), 3);  // occurrences do not overlap
  EXPECT_EQ(d.Text(), "bbb");
  EXPECT_EQ(d.ReplaceAll("b", ""), 3);
  EXPECT_EQ(d.Text(), "");
}

TEST(RichTextEdit, OnChangeFiresForTextChangesOnly) {
  TRichDocument d;
  int changes = 0;
  d.OnChange = [&] { ++changes; };
  d.Text = "abc";
  d.Lines->Add("d");
  d.SelStart = 1;
  d.SelText = "x";
  EXPECT_EQ(changes, 3);
  const uint64_t rev = d.Revision();
  d.SelLength = 1;
  d.SelAttributes->Color = clRed;
  d.Paragraph->Alignment = taCenter;
  EXPECT_EQ(changes, 3);
  EXPECT_GT(d.Revision(), rev);
  d.LoadFromString("{\\rtf1 neu}");
  EXPECT_EQ(changes, 4);
}

// Random edits checked against a plain string where "\r" is a paragraph break; the model keeps
// its run invariants and survives an RTF round trip at every step.
TEST(RichTextEdit, RandomEditsMatchAPlainTextReference) {
  std::mt19937 rng(42);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* pieces[] = {"ab", "\r\n", "x", "", "ä", "\n", "abab", "\r"};
  auto norm = [](std::string s) {  // break styles as the document reads them
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
      o += s[i] == '\n' ? '\r' : s[i];
    }
    return o;
  };
  auto split = [](const std::string& s) {
    std::vector<std::string> v(1);
    for (char c : s) {
      if (c == '\r')
        v.emplace_back();
      else
        v.back() += c;
    }
    return v;
  };
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "\r" : "") + v[i];
    return s;
  };

  TRichDocument d;
  std::string ref;
  int selStart = 0, selLength = 0;
  for (int step = 0; step < 3000; ++step) {
    const int len = static_cast<int>(ref.size());
    std::vector<std::string> lines = split(ref);
    const int count = static_cast<int>(lines.size()) - (lines.back().empty() ? 1 : 0);
    const std::string piece = pieces[pick(8)];
    switch (pick(9)) {
      case 0:
        selStart = pick(len + 3);
        d.SelStart = selStart;
        selStart = std::min(selStart, len);
        selLength = 0;
        break;
      case 1:
        d.SelLength = pick(len + 3);
        selLength = std::min(static_cast<int>(d.SelLength), len - selStart);
        break;
      case 2: {
        d.SelText = piece;
        const std::string n = norm(piece);
        ref.replace(static_cast<size_t>(selStart), static_cast<size_t>(selLength), n);
        selStart += static_cast<int>(n.size());
        selLength = 0;
        break;
      }
      case 3: {
        const std::string line = norm(piece).find('\r') == std::string::npos ? piece : "z";
        d.Lines->Add(line);
        ref += (ref.empty() || ref.back() == '\r') ? line + "\r" : "\r" + line;
        break;
      }
      case 4: {
        const int i = pick(count + 2) - 1;
        d.Lines->Delete(i);
        if (i >= 0 && i < count) {
          if (lines.size() == 1)
            lines[0].clear();
          else
            lines.erase(lines.begin() + i);
          ref = join(lines);
        }
        break;
      }
      case 5: {
        const int i = pick(count + 1);
        d.Lines->Insert(i, "L");
        if (i == count)
          ref += (ref.empty() || ref.back() == '\r') ? "L\r" : "\rL";
        else {
          lines.insert(lines.begin() + i, "L");
          ref = join(lines);
        }
        break;
      }
      case 6: {
        if (count == 0) break;
        const int i = pick(count);
        d.Lines->Strings[i] = "S" + std::to_string(step);
        lines[static_cast<size_t>(i)] = "S" + std::to_string(step);
        ref = join(lines);
        break;
      }
      case 7: {
        d.ReplaceAll("ab", "Q\r\nb");
        std::string out;
        for (size_t i = 0; i < ref.size();) {
          if (ref.compare(i, 2, "ab") == 0) {
            out += "Q\rb";
            i += 2;
          } else
            out += ref[i++];
        }
        ref = out;
        break;
      }
      case 8:
        d.SelAttributes->Color = static_cast<TColor>(pick(3));
        d.SelAttributes->Style = pick(2) ? TFontStyles() << fsBold : TFontStyles();
        d.Paragraph->Alignment = pick(2) ? taCenter : taLeftJustify;
        break;
    }
    // Operations other than moving the selection leave the caret where the document says.
    selStart = d.SelStart;
    selLength = d.SelLength;

    std::string expected;
    for (char c : ref) expected += c == '\r' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(d.Text(), expected) << "step " << step;
    ASSERT_EQ(d.GetTextLen(), static_cast<int>(ref.size())) << "step " << step;
    ASSERT_LE(d.SelStart() + d.SelLength(), d.GetTextLen());
    for (const richtext::Paragraph& p : d.Paragraphs()) {
      for (size_t r = 0; r < p.Runs.size(); ++r) {
        ASSERT_FALSE(p.Runs[r].Text.empty()) << "step " << step;
        if (r > 0) {
          ASSERT_FALSE(p.Runs[r].Format == p.Runs[r - 1].Format) << "step " << step;
        }
      }
    }
    if (step % 100 == 0) {
      TRichDocument copy;
      copy.LoadFromString(d.SaveToString());
      ASSERT_EQ(copy.Text(), d.Text());
      for (size_t i = 0; i + 1 < d.Paragraphs().size(); ++i)
        ASSERT_EQ(copy.Paragraphs()[i], d.Paragraphs()[i]) << "step " << step << " para " << i;
    }
  }
}

}  // namespace
