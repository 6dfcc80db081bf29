// TextRTF: lines, prefixes, empty lines and the character format of the appended text; failure
// with a control that is no rich edit.
#include "foundation_fixture.h"

#include "app/foundation/statusprotokoll.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Checks what TextRTF() appends to a rich edit and what it returns. Log() hands out the status
// control of Form1, and FormatOfLine() reads a written line back from the document behind it, so
// text and character format are checked separately. Calls with a rich edit return 1; any of the
// other targets tried here returns 0 and raises one message box. Because a call appends, the
// comparisons of a whole text start from an empty or known control.
class StatusLogTest : public FoundationTest {
 protected:
  TRichEdit* Log() { return Form1->frm1_rtf1_Status; }
  // Reads only the first run of paragraph i. The index equals the order of the calls as long as
  // each call writes one line, as mode 0 does.
  const richtext::CharFormat& FormatOfLine(int i) { return Log()->Document().Paragraphs().at(i).Runs.at(0).Format; }
};

TEST_F(StatusLogTest, LinesPrefixesAndEmptyLines) {
  const String stamp = "16.12.2026, 09:05:07  (Mi)    ";  // four blanks after ")"
  struct LineCase {
    int mode;
    const char* text;
    String expected;
  };
  const LineCase cases[] = {
      {0, "Verbindung", " Verbindung\r\n"},
      {1, "Verbindung", " Verbindung\r\n\r\n"},
      {2, "Verbindung", " Verbindung\r\n\r\n\r\n"},
      {100, "Verbindung", stamp + "Verbindung\r\n"},
      {101, "Verbindung", stamp + "Verbindung\r\n\r\n"},
      {100, "", stamp + "\r\n"},
      {0, "", " \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Without this the lines of the earlier cases would still stand in front, as TextRTF()
    // appends.
    Log()->Clear();
    EXPECT_EQ(TextRTF(c.mode, clRed, 8, "", -1, Log(), c.text), 1);
    EXPECT_EQ(Log()->Text, c.expected);
  }
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(StatusLogTest, EachLineKeepsItsColourSizeFontAndStyle) {
  // Nothing is cleared between the six calls, so the formats checked below must also survive the
  // later appends.
  ASSERT_EQ(TextRTF(0, TColor(255), 0, "", -1, Log(), "Fehler"), 1);
  ASSERT_EQ(TextRTF(0, TColor(32768), 10, "Arial", 0, Log(), "Erfolg"), 1);
  ASSERT_EQ(TextRTF(0, TColor(8421504), 7, "Small Fonts", 1, Log(), "Info"), 1);
  ASSERT_EQ(TextRTF(0, TColor(16711680), 9, "", 2, Log(), "Einstellung"), 1);
  ASSERT_EQ(TextRTF(0, TColor(0), 8, "", 3, Log(), "Durch"), 1);
  ASSERT_EQ(TextRTF(0, TColor(128), 8, "", 4, Log(), "Normal"), 1);
  EXPECT_EQ(Log()->Text, " Fehler\r\n Erfolg\r\n Info\r\n Einstellung\r\n Durch\r\n Normal\r\n");

  struct FormatCase {
    TColor color;
    // Twice the point size: 10 points are expected as 20, 7 points as 14.
    int halfPoints;
    const char* font;
    TFontStyles style;
  };
  const FormatCase expected[] = {
      {TColor(255), 16, "Courier New", TFontStyles()},  // size 0 = 8 points, "" = Courier New
      {TColor(32768), 20, "Arial", TFontStyles() << fsBold},
      {TColor(8421504), 14, "Small Fonts", TFontStyles() << fsItalic},
      {TColor(16711680), 18, "Courier New", TFontStyles() << fsUnderline},
      {TColor(0), 16, "Courier New", TFontStyles() << fsStrikeOut},
      {TColor(128), 16, "Courier New", TFontStyles()},  // unknown style = regular
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& f = FormatOfLine(i);
    EXPECT_EQ(f.Color, expected[i].color);
    EXPECT_EQ(f.HalfPoints, expected[i].halfPoints);
    EXPECT_EQ(f.Name, expected[i].font);
    EXPECT_TRUE(f.Style == expected[i].style);
  }
}

TEST_F(StatusLogTest, AppendsAtTheEndWhereverTheCaretWas) {
  // The expected text has a line break between the two lines that neither string contains: the new
  // line must not run on from an unfinished one.
  Log()->Text = "erste Zeile";  // no closing line break, caret at the start
  Log()->SelStart = 0;
  ASSERT_EQ(TextRTF(0, clBlack, 8, "", -1, Log(), "zweite"), 1);
  EXPECT_EQ(Log()->Text, "erste Zeile\r\n zweite\r\n");
  EXPECT_EQ(Log()->SelStart, Log()->GetTextLen());
}

TEST_F(StatusLogTest, AnyRichEditCanBeTheTarget) {
  ASSERT_EQ(TextRTF(101, clGreen, 8, "", -1, Form1->frm1_rtfInfoKunde, "Kunde"), 1);
  EXPECT_EQ(Form1->frm1_rtfInfoKunde->Text, "16.12.2026, 09:05:07  (Mi)    Kunde\r\n\r\n");
  EXPECT_EQ(Log()->Text, "");
}

TEST_F(StatusLogTest, AControlThatIsNoRichEditFailsWithAMessage) {
  const String caption = Form1->frm1_lbl1_Info->Caption;
  const String text = Form1->frm1_ed3_DBName->Text;
  // A label, a plain edit and null: all three must end in the same message, not in a crash.
  TObject* notRich[] = {Form1->frm1_lbl1_Info, Form1->frm1_ed3_DBName, nullptr};
  for (TObject* c : notRich) {
    // Emptied for each target, so that the count of 1 below belongs to this call alone.
    H()->Boxes.clear();
    EXPECT_EQ(TextRTF(100, clRed, 8, "", -1, c, "Fehler"), 0);
    ASSERT_EQ(H()->Boxes.size(), 1u);
    EXPECT_EQ(H()->LastBox().Caption, "Funktion TextRTF()");
    EXPECT_EQ(H()->LastBox().Text, "Ungültige Typumwandlung");
  }
  EXPECT_EQ(Form1->frm1_lbl1_Info->Caption, caption);
  EXPECT_EQ(Form1->frm1_ed3_DBName->Text, text);
}

}  // namespace
