// RTF reading and writing of the rich text document.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/graphics/richtext.h"

namespace {

// Sizes are in half points, so 28 stands for 14 pt. The tests compare the result with whole parsed
// formats, which means a field not set here has to match its default.
richtext::CharFormat Fmt(const char* name, int halfPoints, TColor color, TFontStyles style = TFontStyles()) {
  richtext::CharFormat f;
  f.Name = name;
  f.HalfPoints = halfPoints;
  f.Color = color;
  f.Style = style;
  return f;
}

// Each call loads into a new document, so no formatting or text carries over from one case to the
// next.
String PlainOf(std::string_view rtf) {
  TRichDocument d;
  d.LoadFromString(String(rtf));
  return d.Text;
}

// A run of paragraph `para` holding `text`, or nullptr.
const richtext::Run* FindRun(const TRichDocument& d, size_t para, const String& text) {
  // The text must equal a whole run, not a part of one. In the LibreOffice file "[PORT]" finds
  // nothing because it is split, while "[PO" and "RT]" do. The first match wins, and at() throws
  // if the paragraph does not exist.
  for (const richtext::Run& r : d.Paragraphs().at(para).Runs)
    if (r.Text == text) return &r;
  // Callers dereference the result at once, so they name only runs the fixture is known to hold.
  // The pointer leads into the document and is good only until its runs change.
  return nullptr;
}

// Written by LibreOffice Writer 7.4 (from a flat ODF document): font, colour and style tables,
// \u with \'xx fallbacks, tab stops, a bullet list, indents, and the placeholder "[PORT]" split
// into a Courier New run and a bold run.
class LibreOfficeFixture : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so replacing placeholders in one test leaves
  // the document of the next untouched.
  void SetUp() override { doc.LoadFromFile(VELORIN_FIXTURES "/rtf/vorlage_libreoffice.rtf"); }
  TRichDocument doc;
};

TEST_F(LibreOfficeFixture, ReadsTextAndFormatting) {
  EXPECT_EQ(doc.Text(),
            "Prüfbericht für Gerät [GERAET]\r\n"
            "Standort: Gebäude Süd, Raum [RAUM]\r\n"
            "Erstellt am [DATUM] – ÄÖÜ äöü ß € „Zitat“\r\n"
            "Port\t1\t2\t[PORT]\r\n"
            "Erster Punkt\r\n"
            "Zweiter Punkt mit alt\r\n"
            "Eingerückter Blocksatz mit genug Text, damit er umbricht.\r\n");
  const auto& p = doc.Paragraphs();
  // The text has seven line ends, and the last one opens an eighth paragraph that is empty. ASSERT
  // stops the test here, because the checks below index into the list.
  ASSERT_EQ(p.size(), 8u);

  EXPECT_EQ(p[0].Format.Alignment, richtext::Align::Center);
  EXPECT_EQ(p[0].Runs.at(0).Format, Fmt("Arial", 28, clWindowText, TFontStyles() << fsBold));
  EXPECT_EQ(FindRun(doc, 1, "Gebäude Süd")->Format, Fmt("Arial", 20, clWindowText, TFontStyles() << fsBold));
  EXPECT_EQ(FindRun(doc, 1, "[RAUM]")->Format.Color, clRed);
  EXPECT_EQ(p[2].Format.Alignment, richtext::Align::Right);
  EXPECT_EQ(FindRun(doc, 2, "Erstellt am")->Format, Fmt("Arial", 20, clBlue, TFontStyles() << fsItalic));
  // Tab stops are kept in twips, twentieths of a point.
  EXPECT_EQ(p[3].Format.Tabs, (std::vector<int>{1134, 2268, 3402}));
  EXPECT_EQ(FindRun(doc, 3, "[PO")->Format, Fmt("Courier New", 18, clWindowText));
  EXPECT_EQ(FindRun(doc, 3, "RT]")->Format, Fmt("Arial", 20, clWindowText, TFontStyles() << fsBold));
  // The negative first indent hangs the bullet: the first line starts at 567 - 283 = 284 twips and
  // the following lines at 567.
  for (size_t i : {4u, 5u}) {
    EXPECT_TRUE(p[i].Format.Bullet) << i;
    EXPECT_EQ(p[i].Format.LeftIndent, 567);
    EXPECT_EQ(p[i].Format.FirstIndent, -283);
  }
  EXPECT_FALSE(p[3].Format.Bullet);
  EXPECT_TRUE(FindRun(doc, 5, "Punkt")->Format.Style.Contains(fsUnderline));
  EXPECT_TRUE(FindRun(doc, 5, "alt")->Format.Style.Contains(fsStrikeOut));
  EXPECT_EQ(p[6].Format.Alignment, richtext::Align::Justify);
  EXPECT_EQ(p[6].Format.RightIndent, 283);

  // The same through the VCL attribute objects (points, VCL indent meaning).
  doc.SelStart = doc.FindText("Erster", 0, -1, TSearchTypes());
  EXPECT_EQ(doc.Paragraph->Numbering(), nsBullet);
  EXPECT_EQ(doc.Paragraph->FirstIndent(), 14);  // (567 - 283) twips
  // VCL counts LeftIndent from the first line's indent, not from the margin. The distance is 283
  // twips, or 14.15 points, which is cut to 14. FirstIndent above comes from 284 twips, or 14.2
  // points.
  EXPECT_EQ(doc.Paragraph->LeftIndent(), 14);
  doc.SelStart = doc.FindText("Port", 0, -1, TSearchTypes() << stMatchCase);
  EXPECT_EQ(doc.Paragraph->TabCount(), 3);
  // 1134 twips are 56.7 points, and the expected 56 shows that the fraction is cut off and not
  // rounded.
  EXPECT_EQ(doc.Paragraph->Tab[0](), 56);
}

TEST_F(LibreOfficeFixture, FillingPlaceholdersKeepsFormattingThroughSave) {
  // This placeholder spans two runs with different formats. The replacement becomes one run in the
  // format of the first, Courier New at 9 pt, which is checked after the reload below.
  EXPECT_EQ(doc.ReplaceAll("[PORT]", "Gi0/1"), 1);
  EXPECT_EQ(doc.ReplaceAll("[RAUM]", "R 1.05"), 1);
  EXPECT_EQ(doc.ReplaceAll("[DATUM]", "16.12.2026"), 1);
  // The quotes and the umlaut lie outside ASCII, so this value also has to get through the
  // writer's escaping and back.
  EXPECT_EQ(doc.ReplaceAll("[GERAET]", "Switch «Süd»"), 1);

  TRichDocument again;
  again.LoadFromString(doc.SaveToString());
  // Comparing whole paragraphs covers indents, tabs and bullets as well as the runs, so a property
  // lost in saving shows up here even if the text is intact.
  EXPECT_EQ(again.Paragraphs(), doc.Paragraphs());
  EXPECT_EQ(FindRun(again, 3, "Gi0/1")->Format, Fmt("Courier New", 18, clWindowText));
  EXPECT_EQ(FindRun(again, 1, "R 1.05")->Format.Color, clRed);
  EXPECT_EQ(again.Lines->Strings[0](), "Prüfbericht für Gerät Switch «Süd»");
}

// A document using everything the writer knows, built through the model.
std::vector<richtext::Paragraph> SampleModel() {
  using richtext::Align;
  std::vector<richtext::Paragraph> ps(6);
  ps[0].Format.Alignment = Align::Center;
  ps[0].Runs = {{"Titel ", Fmt("Arial", 28, clBlack, TFontStyles() << fsBold)},
                {"kursiv", Fmt("Times New Roman", 24, clBlue, TFontStyles() << fsItalic << fsUnderline)}};
  ps[1].Format.Alignment = Align::Right;
  // With a left indent of 720, this puts the first line at 360 twips and the rest at 720.
  ps[1].Format.FirstIndent = -360;
  ps[1].Format.LeftIndent = 720;
  ps[1].Format.RightIndent = 100;
  ps[1].Format.SpaceBefore = 120;
  ps[1].Format.SpaceAfter = 60;
  ps[1].Format.Tabs = {567, 1134, 4000};
  // The text has a tab, braces and a backslash, which mean something in RTF and have to be written
  // as a control word or escaped.
  ps[1].Runs = {{"a\tb {x} \\ y", Fmt("Courier New", 18, clRed, TFontStyles() << fsStrikeOut)}};
  ps[2].Format.Bullet = true;
  ps[2].Format.LeftIndent = 360;
  // A TColor holds blue in the high byte and red in the low one, so 0x336699 is red 0x99, green
  // 0x66, blue 0x33. Three different parts reveal a swap of red and blue, which a grey would hide.
  ps[2].Runs = {{"Punkt", Fmt("Small Fonts", 14, 0x336699)}};
  ps[3].Format.Alignment = Align::Justify;
  ps[3].EndFormat = Fmt("Arial", 40, clRed);  // an empty paragraph keeps its mark's format
  String high;
  // The counter is an int so that it can pass 0xFF and end the loop. The run holds all 128 upper
  // byte values, including the few that CP1252 leaves without a character, and each must come back
  // as the same byte.
  for (int c = 0x80; c <= 0xFF; ++c) high += static_cast<char>(c);
  ps[4].Runs = {{high, Fmt("Grün Sans", 20, clBlack)}};
  ps[5].Runs = {{"Ende", Fmt("Arial", 20, clBlack)}};
  // After reading, a paragraph mark has the format in force at the end of its text. The model has
  // to say the same, or the comparison after a round trip fails. The paragraph without runs keeps
  // the mark format set by hand above.
  for (auto& p : ps)
    if (!p.Runs.empty()) p.EndFormat = p.Runs.back().Format;
  return ps;
}

TEST(RtfWriter, RoundTripKeepsRunsAndParagraphs) {
  const auto model = SampleModel();
  const String rtf = richtext::WriteRtf(model);
  // rfind with position 0 can match only at the start of the string, so this is a test for a
  // prefix.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  // Only 7-bit bytes: CP1252 characters go out as \'xx, braces and backslashes escaped.
  for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
  // This one comes from byte 0xE4 in the run of upper bytes; the writer's hex digits are lower
  // case.
  EXPECT_NE(rtf.find("\\'e4"), String::npos);
  EXPECT_NE(rtf.find("\\{x\\} \\\\ y"), String::npos);
  // Font names are escaped like text. The semicolon ends the entry in the font table, which places
  // this match there and not in the body.
  EXPECT_NE(rtf.find("Gr\\'fcn Sans;"), String::npos);

  // Exact equality also means that no run is split or merged and that the end of the file adds no
  // seventh paragraph.
  EXPECT_EQ(richtext::ReadRtf(rtf, richtext::CharFormat{}), model);

  TRichDocument d;
  d.SetParagraphs(model);
  TRichDocument copy;
  copy.LoadFromString(d.SaveToString());
  // The same trip through the document class, to show that SetParagraphs and the save and load
  // methods change nothing on the way.
  EXPECT_EQ(copy.Paragraphs(), model);
}

TEST(RtfWriter, DocumentBuiltByCodeRoundTrips) {
  TRichDocument d;
  d.SelAttributes->Name = "Arial";
  // Set before the text is added: with nothing selected, the attributes apply to what is inserted
  // next.
  d.SelAttributes->Size = 10;
  d.Lines->Add("Kopf");
  d.SelAttributes->Color = clRed;
  d.SelAttributes->Style = TFontStyles() << fsBold;
  d.SelText = "Fehler: ";
  // Only the style is reset. The colour set before stays, so "Port 3" is red but no longer bold,
  // and the line consists of two runs.
  d.SelAttributes->Style = TFontStyles();
  d.SelText = "Port 3\r\n";
  d.Paragraph->Numbering = nsBullet;
  d.Paragraph->FirstIndent = 2;

  TRichDocument e;
  e.LoadFromString(d.SaveToString());
  EXPECT_EQ(e.Text(), "Kopf\r\nFehler: Port 3\r\n");
  EXPECT_EQ(e.Paragraphs(), d.Paragraphs());
}

TEST(RtfWriter, AutomaticAndSystemColours) {
  TRichDocument d;
  d.Text = "auto";
  // Moves the insertion point behind "auto", so the next SelText appends a second run instead of
  // changing the first.
  d.SelStart = d.GetTextLen();
  d.SelAttributes->Color = clBtnFace;
  d.SelText = " knopf";
  const String rtf = d.SaveToString();
  EXPECT_NE(rtf.find("\\cf0"), String::npos);  // the default colour stays "automatic"
  TRichDocument e;
  e.LoadFromString(rtf);
  ASSERT_EQ(e.Paragraphs()[0].Runs.size(), 2u);
  EXPECT_EQ(e.Paragraphs()[0].Runs[0].Format.Color, clWindowText);
  // RTF colour tables hold only red, green and blue values, so a system colour cannot return as
  // such. It comes back as the RGB value it had when saved, while the default text colour above
  // survives because it is written as entry 0.
  EXPECT_EQ(e.Paragraphs()[0].Runs[1].Format.Color, ColorToRGB(clBtnFace));
}

struct ReadCase {
  // Also becomes part of the gtest test name, so it must be unique and consist of letters and
  // digits.
  const char* name;
  const char* rtf;
  const char* text;
};

// gtest finds this function by the argument type and prints the case name in messages; otherwise
// it would show the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderText : public ::testing::TestWithParam<ReadCase> {};

// A line end in the source is no text, but a backslash directly before one counts as a paragraph
// break: a, line end, b, backslash, line end, c reads as "ab" and "c".
TEST_P(RtfReaderText, PlainTextOfDocument) { EXPECT_EQ(PlainOf(GetParam().rtf), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderText,
    ::testing::Values(
        ReadCase{"UnicodeWithFallback", "{\\rtf1 a\\u8364?b\\uc2\\u8364 xyc\\uc0\\u228 d}", "a€b€cäd"},
        ReadCase{"UnicodeWithoutCp1252", "{\\rtf1\\uc1 \\u1046?\\uc2\\u12354\\'82\\'a0!}",
                 "?"
                 "?!"},
        ReadCase{"UnicodeFallbackIsAControlWord", "{\\rtf1 \\u8226\\bullet x}", "•x"},
        ReadCase{"NegativeUnicodeAndSurrogatePair", "{\\rtf1 \\u-3971?\\u-10179?\\u-8694?}", "??"},
        ReadCase{"FallbackStopsAtGroupEnd", "{\\rtf1 {\\uc3\\u252 a}bc}", "übc"},
        ReadCase{"HexBytesAreCp1252", "{\\rtf1 \\'e4\\'80\\'ff\\'9F}", "ä€ÿŸ"},
        ReadCase{"Escapes", "{\\rtf1 \\\\\\{\\}}", "\\{}"},
        ReadCase{"SymbolWords", "{\\rtf1 \\~\\-\\_\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
                 "\xA0-—–•‘’“”"},
        ReadCase{"TabAndLine", "{\\rtf1 a\\tab b\\line c\\par d}", "a\tb\r\nc\r\nd"},
        ReadCase{"LineEndsInSourceAreNoText", "{\\rtf1 a\r\nb\\\r\nc}", "ab\r\nc"},
        ReadCase{"UnknownIgnorableDestination", "{\\rtf1 {\\*\\unknown geheim {tief}}sichtbar}", "sichtbar"},
        ReadCase{"SkippedDestinations",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s1 "
                 "Heading;}}{\\info{\\title T}{\\author A}}{\\header H}{\\footer F}{\\pict\\wmetafile8 "
                 "0102ff}{\\object{\\*\\objdata 01}}x{\\footnote fn}y}",
                 "xy"},
        ReadCase{"FieldKeepsResult", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt Link}} ok}",
                 "Link ok"},
        ReadCase{"BinaryDataSkipped", "{\\rtf1 {\\pict\\bin4 }}{{}ok}", "ok"},
        ReadCase{"HiddenText", "{\\rtf1 a{\\v versteckt}b\\v c\\v0 d}", "abd"},
        ReadCase{"TableRows", "{\\rtf1 \\trowd\\intbl a\\cell b\\cell\\row c\\par}", "a\tb\r\nc\r\n"},
        ReadCase{"NumberedListTextDropped", "{\\rtf1 {\\pntext 1.\\tab}eins\\par}", "eins\r\n"},
        ReadCase{"NotRtfIsPlainText", "Zeile {\\b 1}\r\nZeile 2", "Zeile {\\b 1}\r\nZeile 2"}),
    [](const auto& info) { return String(info.param.name); });

TEST(RtfReader, FormattingStateFollowsGroups) {
  TRichDocument d;
  // \deff1 makes the second font the default, and its nested alternative name must not join the
  // name. The size of 24 half points is RTF's default, as no \fs comes before "f".
  d.LoadFromString(
      "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Courier New;}{\\f1\\fswiss Gr\\'fcn{\\*\\falt X};}}"
      "{\\colortbl;\\red255\\green0\\blue0;}"
      "\\pard\\qc\\fi-200\\li400\\tx500\\tx100 a{\\b\\cf1 b{\\i\\ul c}\\ulnone d}e\\plain\\f0\\fs30 f"
      "\\b g\\b0 h\\strike i\\strike0\\uldb j\\ul0 k\\par\\pard l}");
  const auto& p = d.Paragraphs();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Format.Alignment, richtext::Align::Center);
  EXPECT_EQ(p[0].Format.FirstIndent, -200);
  EXPECT_EQ(p[0].Format.LeftIndent, 400);
  // The source names 500 before 100; the stops are kept in ascending order.
  EXPECT_EQ(p[0].Format.Tabs, (std::vector<int>{100, 500}));
  // \pard before "l" puts every paragraph property back to its default.
  EXPECT_EQ(p[1].Format, richtext::ParaFormat{});
  // A closing brace brings back the format from before its opening brace. After the group of "c"
  // the text is bold and red again but neither italic nor underlined, and "e" is plain. \plain and
  // \f0\fs30 then act without a group, so they last to the end of the line. Double underline
  // before "j" is read as a simple underline.
  const std::vector<richtext::Run> expected = {
      {"a", Fmt("Grün", 24, clWindowText)},
      {"b", Fmt("Grün", 24, clRed, TFontStyles() << fsBold)},
      {"c", Fmt("Grün", 24, clRed, TFontStyles() << fsBold << fsItalic << fsUnderline)},
      {"d", Fmt("Grün", 24, clRed, TFontStyles() << fsBold)},
      {"e", Fmt("Grün", 24, clWindowText)},
      {"f", Fmt("Courier New", 30, clWindowText)},
      {"g", Fmt("Courier New", 30, clWindowText, TFontStyles() << fsBold)},
      {"h", Fmt("Courier New", 30, clWindowText)},
      {"i", Fmt("Courier New", 30, clWindowText, TFontStyles() << fsStrikeOut)},
      {"j", Fmt("Courier New", 30, clWindowText, TFontStyles() << fsUnderline)},
      {"k", Fmt("Courier New", 30, clWindowText)}};
  EXPECT_EQ(p[0].Runs, expected);
}

TEST(RtfReader, BulletsAsWordPadAndWordWriteThem) {
  TRichDocument d;
  // Three ways to mark a bullet. "eins" has the older \pn group. "zwei" follows without \pard, so
  // the paragraph format carries on. "drei" has only \listtext and \ls1 with no list table in the
  // input, and its bullet must outlast the \pard that comes after \listtext.
  d.LoadFromString(
      "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
      "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 eins\\par"
      "{\\pntext\\f1\\'b7\\tab}zwei\\par"
      "{\\listtext\\pard\\plain\\f1 \\'b7\\tab}\\pard\\ls1 drei\\par"
      "\\pard vier\\par}");
  const auto& p = d.Paragraphs();
  ASSERT_EQ(p.size(), 5u);
  // The bullet character and its tab inside \pntext and \listtext are not part of the text; they
  // show only in the Bullet flag.
  EXPECT_EQ(d.Text(), "eins\r\nzwei\r\ndrei\r\nvier\r\n");
  EXPECT_TRUE(p[0].Format.Bullet);
  EXPECT_TRUE(p[1].Format.Bullet);
  EXPECT_TRUE(p[2].Format.Bullet);
  // \pard without any list mark ends the bullets.
  EXPECT_FALSE(p[3].Format.Bullet);
}

// Broken, truncated and hostile input: reading ends with some text, never a crash or a hang.
TEST(RtfReader, MalformedInputIsSurvived) {
  struct Case {
    // A std::string and not a char pointer, because one input contains a zero byte and others are
    // built at run time.
    std::string rtf;
    const char* text;
  };
  std::vector<Case> cases = {
      {"{\\rtf1", ""},
      {"{\\rtf1 abc", "abc"},
      {"{\\rtf1 a}}}} b", "a"},
      {"{\\rtf1 a{{{{ b", "a b"},
      {"{\\rtf1 x\\", "x"},
      {"{\\rtf1 x\\'", "x"},
      {"{\\rtf1 x\\'4", "x\x04"},
      {"{\\rtf1 x\\'zz}", "xzz"},
      {"{\\rtf1 \\u", ""},
      {"{\\rtf1 \\u99999999999999999999 x}", "?"},
      {"{\\rtf1 \\bin999999999 x}", ""},
      {"{\\rtf1 \\bin-5 x}", "x"},
      {"{\\rtf1 \\fs-5\\fi999999999\\tx-3\\tx0\\cf99\\f77 x}", "x"},
      {"{\\rtf1{\\fonttbl{\\f0 Arial", ""},
      {"{\\rtf1{\\colortbl;\\red300\\green-4;}\\cf1 x}", "x"},
      {"{\\rtf1 {\\*}x}", "x"},
      {"{\\rtf1 \\verylongcontrolwordthatgoesonandonandonandonandon x}", "x"},
      {std::string("{\\rtf1 a\0b}", 11), "ab"},
      {"{\\rtf1 " + std::string(100000, '{') + "tief", ""},
      {"{\\rtf1 " + std::string(300, '{') + "x" + std::string(300, '}') + "y}", "y"},
  };
  for (const Case& c : cases) {
    TRichDocument d;
    d.LoadFromString(c.rtf);
    // The message shows only the first 60 characters, because one input is over 100000 long.
    EXPECT_EQ(d.Text(), c.text) << c.rtf.substr(0, 60);
  }

  // Random mixtures of RTF pieces.
  const char* pieces[] = {"{",      "}",     "\\",   "\\rtf1", "\\par", "\\pard",     "\\b",        "\\u-5",
                          "\\uc9",  "\\'",   "\\'f", "\\bin3", "\\*",   "\\fonttbl",  "\\colortbl", "\\f",
                          "\\fs",   "\\cf3", "\\tx", "\\cell", "\\row", "\\listtext", "\\pn",       "\\pnlvlblt",
                          ";",      " ",     "x",    "\xE4",   "7",     "-",          "\\fldrslt",  "\\pict",
                          "\\line", "\\tab", "\r\n", "\\~"};
  // The seed is fixed and the sequence of mt19937 is laid down by the C++ standard, so a failing
  // round comes up again in the next run.
  std::mt19937 rng(1234);
  for (int round = 0; round < 2000; ++round) {
    std::string rtf = "{\\rtf1";
    // Between 0 and 59 pieces, so the bare header also occurs.
    const int n = static_cast<int>(rng() % 60);
    for (int i = 0; i < n; ++i) rtf += pieces[rng() % std::size(pieces)];
    TRichDocument d;
    d.LoadFromString(rtf);
    // Even input without any text leaves one paragraph; code that works on the document relies on
    // the list not being empty.
    ASSERT_GE(d.Paragraphs().size(), 1u);
    d.SelectAll();
    // Replacing the whole text with itself sends whatever the reader built through selection,
    // deletion and insertion.
    d.SelText = d.SelText();  // the model stays usable
  }
}

TEST(RichTextFiles, PlainTextModeAndFiles) {
  const std::string path = std::string(VELORIN_BUILD_DIR) + "/richtext_test_file.rtf";
  TRichDocument d;
  // The backslash right before the line end is the hard part: unescaped, it would be read back as
  // a paragraph break.
  d.Text = "Zeile {\\ 1}\\\r\nZeile 2 äöü\r\n";
  d.SelStart = 0;
  // Covers the word "Zeile", so the first paragraph has a bold run followed by a plain one.
  d.SelLength = 5;
  d.SelAttributes->Style = TFontStyles() << fsBold;
  d.SaveToFile(path);
  TRichDocument e;
  e.LoadFromFile(path);
  EXPECT_EQ(e.Text(), d.Text());
  EXPECT_EQ(e.Paragraphs(), d.Paragraphs());

  // PlainText switches both directions to plain text; RTF-looking text stays as it is.
  d.PlainText = true;
  d.SaveToFile(path);
  // Opened in binary mode so that Windows does not turn \r\n into \n before the comparison.
  std::ifstream in(path, std::ios::binary);
  std::stringstream raw;
  raw << in.rdbuf();
  EXPECT_EQ(raw.str(), "Zeile {\\ 1}\\\r\nZeile 2 äöü\r\n");
  e.PlainText = true;
  // The flag goes before the content: this string has a valid RTF header and would otherwise load
  // as "kein RTF".
  e.LoadFromString("{\\rtf1 kein RTF}");
  EXPECT_EQ(e.Text(), "{\\rtf1 kein RTF}");
  std::remove(path.c_str());

  EXPECT_THROW(e.LoadFromFile(std::string(VELORIN_BUILD_DIR) + "/gibt_es_nicht.rtf"), EFOpenError);
  EXPECT_THROW(e.SaveToFile(std::string(VELORIN_BUILD_DIR) + "/kein_ordner/x.rtf"), EFCreateError);
}

}  // namespace

// ---- tables, font table, page --------------------------------------------------------------------

namespace {

// Counts matches that do not overlap. The part must not be empty, because the search moves on by
// its length.
size_t Count(const String& s, const String& part) {
  size_t n = 0;
  for (size_t at = s.find(part); at != String::npos; at = s.find(part, at + part.size())) ++n;
  return n;
}

// A Writer template: a heading in its own font, a bold placeholder, a bordered table of six rows
// of two cells, each cell a placeholder, on A4 with its own margins.
class WriterTableFixture : public ::testing::Test {
 protected:
  void SetUp() override { doc.LoadFromFile(VELORIN_FIXTURES "/rtf/vorlage_tabelle.rtf"); }
  TRichDocument doc;
};

// Indexed by row, then column, in the order of the file. Each entry starts with "<", which the
// filling test relies on.
const char* const kZellen[6][2] = {{"<G_TYP>", "<G_INV>"}, {"<G_ORT>", "<G_BER>"}, {"<G_ZIM>", "<G_PAT>"},
                                   {"<G_DOS>", "<G_MAC>"}, {"<G_TCP>", "<G_SNR>"}, {"<DATE_>", "<TIME_>"}};
// Top and left border of one cell as they stand in the row definition. It occurs once per cell,
// hence 12 times in the written table.
const char* const kRand = "\\clbrdrt\\brdrs\\brdrw2\\brdrcf1\\clbrdrl\\brdrs\\brdrw2\\brdrcf1";

TEST_F(WriterTableFixture, ReadingKeepsRowsCellsFontsAndPage) {
  const auto& p = doc.Paragraphs();
  ASSERT_EQ(p.size(), 11u);  // heading, placeholder line, empty line, six rows, closing line, end
  EXPECT_EQ(p[0].PlainText(), "Gerätedatenblatt");
  EXPECT_EQ(p[0].Runs.at(0).Format, Fmt("Liberation Sans", 32, clWindowText, TFontStyles() << fsBold));
  EXPECT_EQ(FindRun(doc, 1, "<G_NAM>")->Format, Fmt("Arial", 20, clWindowText, TFontStyles() << fsBold));
  for (int r = 0; r < 6; ++r) {
    // Three paragraphs come before the table, so row r is paragraph 3 + r.
    const richtext::Paragraph& row = p[static_cast<size_t>(3 + r)];
    // A table row is a single paragraph whose cells are separated by tabs.
    EXPECT_EQ(row.PlainText(), String(kZellen[r][0]) + "\t" + kZellen[r][1]) << r;
    // Row keeps the row's definition as RTF source, so borders and widths can be written again as
    // they were read.
    EXPECT_EQ(row.Row.rfind("\\trowd\\trql\\trleft0", 0), 0u) << row.Row;
    EXPECT_NE(row.Row.find(String(kRand)), String::npos);
    EXPECT_NE(row.Row.find("\\cellx4819"), String::npos);
    // \cellx gives the right edge of a cell, not its width. The last edge is the width between the
    // margins: 11906 - 2 * 1134 = 9638, and 4819 is half of it.
    EXPECT_NE(row.Row.find("\\cellx9638"), String::npos);
  }
  // An empty Row marks a paragraph outside a table, here the lines just before and after it.
  EXPECT_TRUE(p[2].Row.empty());
  EXPECT_TRUE(p[9].Row.empty());
  const richtext::DocumentFormat& f = doc.Format();
  ASSERT_EQ(f.Fonts.size(), 7u);
  // The attributes beside the name stay as RTF source, and the position in the list is the font's
  // number.
  EXPECT_EQ(f.Fonts[5], (richtext::FontEntry{"Liberation Sans", "\\fswiss\\fprq2\\fcharset0"}));
  EXPECT_EQ(f.DefaultFont, 4);
  // 0x800000 is blue 128, as blue is the high byte. The empty automatic entry that opens the table
  // is not in this list.
  EXPECT_EQ(f.Colors, (std::vector<TColor>{0x000000, 0x800000, 0x808080}));
  EXPECT_EQ(f.PaperWidth, 11906);
  EXPECT_EQ(f.PaperHeight, 16838);
  EXPECT_EQ(f.MarginLeft, 1134);
  EXPECT_EQ(f.MarginRight, 1134);
  EXPECT_EQ(f.MarginTop, 1417);
  EXPECT_EQ(f.MarginBottom, 1134);
}

TEST_F(WriterTableFixture, FilledAndWrittenTheTableFontsAndPageStay) {
  int gefuellt = 0;
  // The replacement skips the leading "<" of the placeholder, giving "Wert G_TYP>". It therefore
  // does not contain the placeholder itself, and the later search for "<G_" finds only what was
  // left unfilled.
  for (const auto& zeile : kZellen)
    for (const char* zelle : zeile) gefuellt += doc.ReplaceAll(zelle, String("Wert ") + (zelle + 1));
  // Six rows of two cells, each placeholder replaced exactly once.
  EXPECT_EQ(gefuellt, 12);
  EXPECT_EQ(doc.ReplaceAll("<G_NAM>", "SW-24G"), 1);
  const String rtf = doc.SaveToString();
  EXPECT_EQ(Count(rtf, "\\trowd"), 6u);
  EXPECT_EQ(Count(rtf, "\\row\r\n"), 6u);
  // "\cell" is also the start of "\cellx", so the edges are taken off to leave the real cell ends.
  EXPECT_EQ(Count(rtf, "\\cell") - Count(rtf, "\\cellx"), 12u);
  EXPECT_EQ(Count(rtf, "\\intbl"), 12u);
  EXPECT_EQ(Count(rtf, kRand), 12u);
  EXPECT_NE(rtf.find("\\trowd\\trql\\trleft0"), String::npos);
  EXPECT_NE(rtf.find("Wert G_TYP>\\cell"), String::npos);
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff4", 0), 0u);
  EXPECT_NE(rtf.find("{\\f5\\fswiss\\fprq2\\fcharset0 Liberation Sans;}"), String::npos);
  EXPECT_NE(rtf.find("{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"), String::npos);
  // The empty entry before the first \red is colour 0, the automatic one, so the listed colours
  // start at number 1.
  EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red128\\green128\\blue128;"),
            String::npos);
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134"), String::npos);
  EXPECT_EQ(rtf.find("<G_"), String::npos);

  // Read again: the same paragraphs, rows and document format.
  TRichDocument again;
  again.LoadFromString(rtf);
  EXPECT_EQ(again.Paragraphs(), doc.Paragraphs());
  EXPECT_EQ(again.Format(), doc.Format());
  // Saving what was just loaded gives the same bytes, so repeated loading and saving does not
  // alter a template.
  EXPECT_EQ(again.SaveToString(), rtf);
  // A text set by code is no template any more.
  again.Text = "neu";
  EXPECT_EQ(again.Format(), richtext::DocumentFormat{});
  EXPECT_EQ(again.SaveToString().find("\\trowd"), String::npos);
}

TEST(RtfTables, RowsWithCellsOfSeveralLinesAndCellCountsThatDoNotMatch) {
  struct Case {
    const char* name;
    const char* rtf;
    const char* text;     // the document's text as read
    // Chosen to cover the cell ends or the row definition, the places where the three cases
    // differ.
    const char* written;  // a piece the writer gives
  };
  // Inside a cell the line break appears in the text as \v, since a line end would begin a new
  // row; it is written as \line. The edges made up for a row without any lie 1440 twips, one inch,
  // apart: 1440, then 2880.
  const Case cases[] = {
      // A cell of two paragraphs stays in its row, as a line break of the cell.
      {"CellOfTwoLines", "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\par b\\cell c\\cell\\row\\pard d\\par}",
       "a\vb\tc\r\nd\r\n", "a\\line b\\cell\\pard\\intbl\\ql c\\cell\\row"},
      // A row without a definition of its own gets edges of equal width.
      {"NoDefinition", "{\\rtf1\\trowd\\intbl a\\cell b\\cell\\row c\\par}", "a\tb\r\nc\r\n",
       "\\trowd\\cellx1440\\cellx2880\r\n"},
      // RTF keeps the definition in force for a row without \trowd.
      {"DefinitionCarriedOn",
       "{\\rtf1\\trowd\\trgaph70\\cellx3000\\pard\\intbl a\\cell\\row\\pard\\intbl b\\cell\\row\\pard c\\par}",
       "a\r\nb\r\nc\r\n", "\\trowd\\trgaph70\\cellx3000\r\n\\pard\\intbl\\ql b\\cell\\row"},
  };
  for (const Case& c : cases) {
    TRichDocument d;
    d.LoadFromString(c.rtf);
    EXPECT_EQ(d.Text(), c.text) << c.name;
    const String rtf = d.SaveToString();
    EXPECT_NE(rtf.find(c.written), String::npos) << c.name << "\n" << rtf;
    // Read again, the document's text and its RTF stay.
    TRichDocument again;
    again.LoadFromString(rtf);
    EXPECT_EQ(again.Text(), d.Text()) << c.name;
    // The first save may normalise the source, but from then on the RTF has to stay the same.
    EXPECT_EQ(again.SaveToString(), rtf) << c.name;
  }

  // A tab typed into a two-cell row makes a third piece: it joins the last cell, the row keeps its
  // two cells; a row emptied of its tab gets its second cell back empty.
  TRichDocument d;
  d.LoadFromString("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row\\pard\\par}");
  // The first row reads "a", tab, "b", so position 3 is the end of its last cell, just before the
  // line end.
  d.SelStart = 3;
  d.SelText = "\tx";
  EXPECT_EQ(d.Lines->Strings[0](), "a\tb\tx");
  String rtf = d.SaveToString();
  // The number of cells follows the two \cellx edges of the row, not the number of tabs in its
  // text.
  EXPECT_EQ(Count(rtf, "\\cell") - Count(rtf, "\\cellx"), 2u);
  EXPECT_NE(rtf.find("b\\tab x\\cell\\row"), String::npos) << rtf;
  // Replacing the line's text leaves its row definition in place, so it is still written as a
  // table row.
  d.Lines->Strings[0] = "nur";
  rtf = d.SaveToString();
  EXPECT_EQ(Count(rtf, "\\cell") - Count(rtf, "\\cellx"), 2u);
  EXPECT_NE(rtf.find("nur\\cell\\pard\\intbl\\ql\\cell\\row"), String::npos) << rtf;
}

}  // namespace
