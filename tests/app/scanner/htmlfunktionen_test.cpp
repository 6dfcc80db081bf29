// The scanner's HTML functions: the HTML form, table cells with their alignment, the link modes on
// one line, the two-letter umlauts and the record page saved in the temporary folder.
#include "app/scanner/htmlfunktionen.h"

#include "platform/vcl/core/sysutils.h"
#include "scanner_fixture.h"

using scanner::HTML_Funktionen;

namespace {

class HtmlFunktionenTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    scanner::Form1->zTempPfad = Pfad("");
  }
  static TStrings* Memo() { return scanner::Form1->frm1_memHTML->Lines; }
};

TEST_F(HtmlFunktionenTest, ConvertsTextsByMode) {
  // clang-format off
  const struct {
    int modus;
    const char* text;
    const char* marke;
    int start;
    const char* erwartet;
  } faelle[] = {
      {1, "Größe <5", "", 0, "Gr&ouml;&szlig;e \xAB" "5"},
      {1, "Kai \"PC\" & Co", "", 0, "Kai &quot;PC&quot; &amp; Co"},
      {10, "Äpfel öfter Übel süß", "", 0, "Aepfel oefter Uebel suess"},
      // The address keeps the path as written, the visible text is lower case; only the first link.
      {4, "a \xABjpeg=C:\\Bild\\A.JPG\xBB b \xABjpeg=x\xBB", "jpeg=", 7,
       "a  <A HREF=\"file:///C:\\Bild\\A.JPG\">c:\\bild\\a.jpg</a>  b \xABjpeg=x\xBB"},
      {5, "\xABmail=a@b.de\xBB", "mail=", 7, " <A HREF=\"mailto:a@b.de\">a@b.de</a> "},
      {7, "\xABweb=https://X.de\xBB", "web=", 6, " <A HREF=\"https://X.de\">https://x.de</a> "},
      // Only web addresses become web links.
      {7, "\xABweb=javascript:alert(1)\xBB", "web=", 6, "\xABweb=javascript:alert(1)\xBB"},
      {4, "ohne Link", "file=", 7, "ohne Link"},
      {6, "x \xABwas\xBB - y", " - ", 0, "x  <FONT COLOR=\"#FF0000\">\xABwas\xBB<FONT COLOR=\"#000000\">  - y"},
      {42, "bleibt <so>", "", 0, "bleibt <so>"},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(HTML_Funktionen(f.modus, f.start, f.text, f.marke, ""), f.erwartet) << f.modus << " " << f.text;
}

TEST_F(HtmlFunktionenTest, CellsAreTrimmedAndAligned) {
  Memo()->Clear();
  EXPECT_EQ(HTML_Funktionen(2, 3, "| a |b|  |", "", "|1|2|"), "| a |b|  |");
  ASSERT_EQ(Memo()->Count, 3);
  EXPECT_EQ(Memo()->Strings[0], "  <td align=\"right\" nowrap > a </td>");
  EXPECT_EQ(Memo()->Strings[1], "  <td align=\"center\" nowrap > b </td>");
  EXPECT_EQ(Memo()->Strings[2], "  <td align=\"left\" nowrap > &#160; </td>");
  Memo()->Clear();
  HTML_Funktionen(2, 0, "|x|y|", "", "");
  EXPECT_EQ(Memo()->Count, 1);
}

TEST_F(HtmlFunktionenTest, RecordPageIsSavedWithLinksAndWithoutConnection) {
  EXPECT_EQ(HTML_Funktionen(30, 0, "Drucker <file=C:\\Doku\\Handbuch.PDF>\r\r<geraet=Beta-PC>", "", ""), "");
  const std::string seite = Lesen(Pfad("export.html"));
  EXPECT_NE(seite.find("<A HREF=\"file:///C:\\Doku\\Handbuch.PDF\">c:\\doku\\handbuch.pdf</a>"), std::string::npos);
  EXPECT_NE(seite.find("Ger\xE4t: beta-pc"), std::string::npos) << seite;
  EXPECT_NE(seite.find(" Beta-PC    [Status: kein Datenbank Connect]"), std::string::npos);
  EXPECT_EQ(Memo()->Strings[0], "<HTML>");
  EXPECT_EQ(Memo()->Strings[Memo()->Count - 1], "</html>");
  // Mode 30 does not open the page.
  EXPECT_TRUE(launcher->Calls.empty());
}

}  // namespace
