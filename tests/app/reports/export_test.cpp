// Exports of the device list and of other controls to every format, read back by real readers:
// an RFC 4180 CSV reader, libxml2's HTML and XML parsers and the platform's RTF reader.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <vector>

#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "app/reports/htmlfunktionen.h"
#include "berichte_fixture.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/richtext.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// RFC 4180: fields separated by `sep`, quoted fields may hold the separator, doubled quotes and
// line breaks; records end with CR LF.
std::vector<std::vector<std::string>> CsvLesen(const std::string& s, char sep) {
  std::vector<std::vector<std::string>> rows(1);
  std::string feld;
  bool quoted = false, warQuoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (quoted) {
      if (c == '"' && i + 1 < s.size() && s[i + 1] == '"')
        feld += '"', ++i;
      else if (c == '"')
        quoted = false;
      else
        feld += c;
    } else if (c == '"' && feld.empty() && !warQuoted) {
      quoted = warQuoted = true;
    } else if (c == sep) {
      rows.back().push_back(feld), feld.clear(), warQuoted = false;
    } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      rows.back().push_back(feld), feld.clear(), warQuoted = false, ++i;
      rows.emplace_back();
    } else {
      feld += c;
    }
  }
  if (rows.back().empty() && feld.empty()) rows.pop_back();
  return rows;
}

std::string Utf8(const String& s) { return Cp1252ToUtf8(s); }

// Text of every element `name` in document order.
void Sammeln(xmlNode* n, const char* name, std::vector<std::string>& out) {
  for (; n; n = n->next) {
    if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST name) == 0) {
      xmlChar* t = xmlNodeGetContent(n);
      out.emplace_back(reinterpret_cast<char*>(t));
      xmlFree(t);
    }
    Sammeln(n->children, name, out);
  }
}

struct Html {
  explicit Html(const std::string& bytes)
      : doc(htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "ISO-8859-1",
                           HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING)) {}
  ~Html() { xmlFreeDoc(doc); }
  std::vector<std::string> Alle(const char* name) const {
    std::vector<std::string> v;
    Sammeln(xmlDocGetRootElement(doc), name, v);
    return v;
  }
  std::vector<std::string> Attribute(const char* element, const char* attr) const {
    std::vector<std::string> v;
    Attr(xmlDocGetRootElement(doc), element, attr, v);
    return v;
  }
  static void Attr(xmlNode* n, const char* element, const char* attr, std::vector<std::string>& out) {
    for (; n; n = n->next) {
      if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST element) == 0) {
        xmlChar* a = xmlGetProp(n, BAD_CAST attr);
        if (a) out.emplace_back(reinterpret_cast<char*>(a)), xmlFree(a);
      }
      Attr(n->children, element, attr, out);
    }
  }
  htmlDocPtr doc;
};

const String kTitel = "|Gerätename|Typ|IP Adresse (neu)|Bemerkung|frei|";

class ExportTest : public ReportTest {};

TEST_F(ExportTest, HtmlAndXmlTextForms) {
  // clang-format off
  struct Fall {
    int modus;
    String ein, aus;
  } faelle[] = {
      {1, "<b>Müller & \"Söhne\" Straße</b>", "\xAB" "b\xBBM&uuml;ller &amp; &quot;S&ouml;hne&quot; Stra&szlig;e\xAB/b\xBB"},
      {11, "Müller & Co. (Ä)", "M&#252;ller&nbsp;&amp;&nbsp;Co.&nbsp;&#196;"},
      {11, "a'b<c>\"", "a&apos;b&lt;c&gt;&quot;"},
      {12, "M&#252;ller&nbsp;&amp;&nbsp;Co.", "Müller & Co."},
      // "&amp;" turns back last: an entity written with "&amp;" comes back as that entity.
      {12, "&amp;lt;", "&lt;"},
  };
  // clang-format on
  for (const Fall& f : faelle) EXPECT_EQ(HTML_Funktionen(f.modus, 0, f.ein, "", ""), f.aus) << f.ein;

  TStringList puffer;
  HTML_Funktionen(2, 4, "|a||b|||", "", "", &puffer);
  ASSERT_EQ(puffer.Count, 4);
  EXPECT_EQ(puffer.Strings[0], "  <td align=\"left\" nowrap > a </td>");
  EXPECT_EQ(puffer.Strings[1], "  <td align=\"left\" nowrap > &#160; </td>");
  EXPECT_EQ(puffer.Strings[3], "  <td align=\"left\" nowrap > &#160; </td>");
  HTML_Funktionen(2, 6, "|a||b|||", "", "", &puffer);
  EXPECT_EQ(puffer.Strings[9], "  <td align=\"left\" nowrap >  </td>");  // second of two empty fields
}

// One dispatcher with each program's kind: Velorin_6's modes, the database editor's (the text
// tools' modes without device links) and the scanner's (with them). Each case gives the result and
// a text the buffer holds afterwards ("" = the buffer stays empty) for the three in that order.
TEST_F(ExportTest, HtmlModesOfEachProgramThroughOneDispatcher) {
  const HTMLArt arten[] = {{}, {.Modi = HTMLModi::Werkzeug, .Geraete = false}, {.Modi = HTMLModi::Werkzeug}};
  const String geraet = "\xABgeraet=PC\xBB", kein = " PC   [Status: kein Datenbank Connect]";
  auto td = [](const char* wo, const char* wert) {
    return "  <td align=\"" + String(wo) + "\" nowrap > " + wert + " </td>";
  };
  const String zellen = td("left", "a") + "|" + td("left", "&#160;") + "|" + td("left", "");
  const String ausgerichtet = td("right", "a") + "|" + td("left", "&#160;") + "|" + td("center", "&#160;");
  const String mail = "an  <A HREF=\"mailto:a@b.de\">a@b.de</a> ";
  const String jpeg = " <A HREF=\"file:///C:\\A.JPG\">c:\\a.jpg</a> ";
  struct Fall {
    int modus, n;
    String text, marke, weiter;
    String ergebnis[3], puffer[3];
  } faelle[] = {
      {2, 3, "| a |||", "", "|1||2|", {"| a |||", "| a |||", "| a |||"}, {zellen, ausgerichtet, ausgerichtet}},
      // Without a prefix a link mode takes its own; a named prefix is the one looked for.
      {5, 7, "an \xABmail=a@b.de\xBB", "", "", {mail, mail, mail}, {}},
      {4, 7, "\xABjpeg=C:\\A.JPG\xBB", "jpeg=", "", {jpeg, jpeg, jpeg}, {}},
      {9, 9, geraet, "", "", {kein, geraet, kein}, {"<BR>|Ger\xE4t: pc", "", "<BR>|Ger\xE4t: pc"}},
      {30, 0, "Siehe " + geraet, "", "", {}, {"", "<br>|Siehe \xABgeraet=PC\xBB", "Ger\xE4t: pc|<br>|Siehe  PC "}},
      {10, 0, "s\xFC\xDF", "", "", {"", "suess", "suess"}, {}},
      {11, 0, "a b", "", "", {"a&nbsp;b", "a b", "a b"}, {}},
      {12, 0, "&lt;", "", "", {"<", "&lt;", "&lt;"}, {}},
      {42, 0, "bleibt", "", "", {"", "bleibt", "bleibt"}, {}},
  };
  for (const Fall& f : faelle) {
    for (int k = 0; k < 3; ++k) {
      TStringList puffer;
      HTMLArt art = arten[k];
      art.Puffer = &puffer;
      EXPECT_EQ(HTMLFunktion(art, f.modus, f.n, f.text, f.marke, f.weiter), f.ergebnis[k]) << f.modus << " " << k;
      String zeilen;
      for (int i = 0; i < puffer.Count; ++i) zeilen += (i ? "|" : "") + puffer.Strings[i];
      if (f.puffer[k].empty())
        EXPECT_EQ(zeilen, "") << f.modus << " " << k;
      else
        EXPECT_NE(zeilen.find(f.puffer[k]), String::npos) << f.modus << " " << k << ": " << zeilen;
    }
  }
}

TEST_F(ExportTest, RecordPageMakesSafeLinksAndOpensThePage) {
  const String bemerkung =
      "Siehe <web=www.example.org> und <file=C:\\Daten\\Mein Plan.pdf> <file=C:\\b.txt>\r\n"
      "\r\n"
      "<image=C:\\Bilder\\Rack Foto.JPG>\r\n"
      "Gerät <geraet=Drucker 1> <mail=it@example.org>\r\n"
      "Wichtig <Notiz> - bitte lesen\r\n"
      "<web=javascript:alert(1)> & \"x\"";
  EXPECT_EQ(HTML_Funktionen(3, 0, bemerkung, "", ""), "");
  const std::string seite = Lesen(Temp("export.html"));
  ASSERT_FALSE(seite.empty());
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("export.html"));

  Html h(seite);
  const auto hrefs = h.Attribute("a", "href");
  ASSERT_EQ(hrefs.size(), 3u);
  EXPECT_EQ(hrefs[0], "http://www.example.org");
  EXPECT_EQ(hrefs[1], "file:///C:\\Daten\\Mein%20Plan.pdf");
  EXPECT_EQ(hrefs[2], "mailto:it@example.org");
  const auto links = h.Alle("a");
  EXPECT_EQ(links[1], "c:\\daten\\mein plan.pdf");
  // The second file link of the line and the script address stay text.
  EXPECT_NE(seite.find("\xAB"
                       "file=C:\\b.txt\xBB"),
            std::string::npos);
  EXPECT_NE(seite.find("\xAB"
                       "web=javascript:alert(1)\xBB"),
            std::string::npos);
  const auto bilder = h.Attribute("img", "src");
  ASSERT_EQ(bilder.size(), 1u);
  EXPECT_EQ(bilder[0], "file:///C:\\Bilder\\Rack%20Foto.JPG");
  EXPECT_EQ(h.Attribute("img", "alt")[0], "rack foto.jpg");
  EXPECT_NE(seite.find("<BR>\r\nImage: c:\\bilder\\rack foto.jpg\r\n"), std::string::npos);
  EXPECT_NE(seite.find("<BR>\r\nGerät: drucker 1\r\n"), std::string::npos);
  EXPECT_NE(seite.find("</a>   [Status: kein Datenbank Connect]\r\n"), std::string::npos);
  EXPECT_NE(seite.find("<FONT COLOR=\"#FF0000\">\xAB"
                       "Notiz\xBB<FONT COLOR=\"#000000\">"),
            std::string::npos);
  // Text values are escaped: the ampersand and the quotes reach the page as text.
  EXPECT_NE(seite.find("&amp; &quot;x&quot;"), std::string::npos);
  EXPECT_NE(seite.find("<br>\r\n \r\n"), std::string::npos);  // the empty line
}

TEST_F(ExportTest, CsvReadsBackIntoTheSameCells) {
  Liste(kTitel, {"|PC; 1|Büro \"A\"|10.0.0.1|erste Zeile\r\nzweite Zeile|x|", "|Drucker|PR|||y|"});
  const String datei = Exportieren(1, 11, 0, "Geräte", "", Form1->frm1_grd1_GListe);
  EXPECT_EQ(datei, Temp("Export.txt"));
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Export.txt"));
  const auto rows = CsvLesen(Lesen(datei), ';');
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Gerätename", "Typ", "IP Adresse (neu)", "Bemerkung", "frei"}));
  EXPECT_EQ(rows[1],
            (std::vector<std::string>{"PC; 1", "Büro \"A\"", "10.0.0.1", "erste Zeile\x8F\x90zweite Zeile", "x"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Drucker", "PR", "", "", "y"}));
}

// The device list's bytes through the text and the ";" export, with and without the zero fields
// of a list of more than 55 columns: short, long and unclosed records, a record without "|",
// blanks around it, separators, quotes and line breaks in fields, a hidden row.
TEST_F(ExportTest, CsvBytesOfEveryKindOfRecord) {
  auto felder = [](const char* name, int von, int bis, char trenner) {
    std::string s;
    for (int i = von; i <= bis; ++i) s += (i > von ? std::string(1, trenner) : "") + name + std::to_string(i);
    return s;
  };
  const std::string nullen = ";0;0;0;0;0", nullFelder = "0|0|0|0|0|";
  struct Fall {
    String Satz;
    std::string Text, Mit, Ohne;  // the text line with 61 columns; the ";" line with 61 columns, with 55
  };
  const std::vector<Fall> faelle = {
      {"|a|b|", "|a|b|" + std::string(53, '|') + nullFelder, "a;b" + std::string(53, ';') + nullen, "a;b"},
      {"|" + felder("v", 1, 60, '|') + "|", "|" + felder("v", 1, 55, '|') + "|" + nullFelder,
       felder("v", 1, 55, ';') + nullen, felder("v", 1, 60, ';')},
      {"|" + felder("v", 1, 64, '|') + "|rest",
       "|" + felder("v", 1, 55, '|') + "|" + nullFelder + felder("v", 61, 64, '|') + "|",
       felder("v", 1, 55, ';') + nullen + ";" + felder("v", 61, 64, ';'), felder("v", 1, 64, ';') + ";rest"},
      {"|" + felder("w", 1, 57, '|') + "|", "|" + felder("w", 1, 55, '|') + "|" + nullFelder,
       felder("w", 1, 55, ';') + nullen, felder("w", 1, 57, ';')},
      {"kein Trenner", std::string(56, '|') + nullFelder, std::string(54, ';') + nullen, "kein Trenner"},
      {"  |x; y|\"q\"|z\r\nw|  ", "|x; y|\"q\"|z\x8F\x90w|" + std::string(52, '|') + nullFelder,
       "\"x; y\";\"\"\"q\"\"\";z\x8F\x90w" + std::string(52, ';') + nullen, "\"x; y\";\"\"\"q\"\"\";z\x8F\x90w"},
      {"|\xE4{}\\\t|\xA0|", "|\xE4{}\\\t|\xA0|" + std::string(53, '|') + nullFelder,
       "\xE4{}\\\t;\xA0" + std::string(53, ';') + nullen, "\xE4{}\\\t;\xA0"},
      {"|versteckt|", "", "", ""},
  };
  for (const int spalten : {61, 55}) {
    std::vector<String> saetze;
    for (const Fall& f : faelle) saetze.push_back(f.Satz);
    Liste("x|t1|t2|", saetze, spalten);
    Form1->frm1_grd1_GListe->RowHeights[static_cast<int>(faelle.size())] = 0;
    std::string csv = "t1;t2\r\n";
    for (size_t i = 0; i + 1 < faelle.size(); ++i) csv += (spalten == 61 ? faelle[i].Mit : faelle[i].Ohne) + "\r\n";
    EXPECT_EQ(Lesen(Exportieren(1, 11, 0, "Geräte", "", Form1->frm1_grd1_GListe)), csv) << spalten;
    if (spalten != 61) continue;
    std::string text = "|t1|t2|\r\n";
    for (size_t i = 0; i + 1 < faelle.size(); ++i) text += faelle[i].Text + "\r\n";
    EXPECT_EQ(Lesen(Exportieren(1, 20, 0, "Geräte", "", Form1->frm1_grd1_GListe)), text);
  }
}

TEST_F(ExportTest, ExportProgramGetsTabSeparatedFileOrAMessage) {
  Liste(kTitel, {"|A\tB|PR|1|x|y|"});
  Form1->iExportID = 9;
  // The box names where the export was written, after the empty program setting.
  H()->Answer(IDOK,
              "Das angegebene Exportprogramm kann nicht gefunden werden!?\r\rSie können dieses in den "
              "Allgemeinen Optionen einstellen.\r\r=> \r\rDie Datei wurde gespeichert unter:\r\r" +
                  Temp("Export.txt"));
  Exportieren(1, 1, 0, "Geräte", "", Form1->frm1_grd1_GListe);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Lesen(Temp("Export.txt")),
            "Gerätename\tTyp\tIP Adresse (neu)\tBemerkung\tfrei\r\n\"A\tB\"\tPR\t1\tx\ty\r\n");
  H()->Answer(IDOK, "Das angegebene Exportprogramm kann nicht gefunden werden!?");  // none configured
  EXPECT_EQ(Exportieren(1, 0, "x", ""), "ERROR EXPORTPROGRAMM");

  const String prg = Temp("exportprg");
  { std::ofstream(ToSystemPath(prg)) << "#!/bin/sh\n"; }
  Form1->zExportPrg = prg;
  launcher->Calls.clear();
  EXPECT_EQ(Exportieren(1, 0, "x", ""), Temp("Export.txt"));
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{prg, Temp("Export.txt")}));

  // An empty or missing text file ends normally, without an exception box.
  std::filesystem::remove(ToSystemPath(Temp("Export.txt")));
  EXPECT_EQ(Exportieren(11, 0, "x", ""), Temp("Export.txt"));
  EXPECT_EQ(Exportieren(1, 0, "x", ""), Temp("Export.txt"));
  EXPECT_EQ(Lesen(Temp("Export.txt")), "");
}

TEST_F(ExportTest, HtmlPageShowsTheGridAsATableOfText) {
  Liste(kTitel, {"|<b>PC1</b>|Büro & Co|10.0.0.1|||", "|PC2|PR|10.0.0.2|||", "|versteckt|PR||||"});
  Form1->frm1_grd1_GListe->RowHeights[3] = 0;
  Exportieren(1, 30, 0, "Geräte <Liste>", "", Form1->frm1_grd1_GListe);
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Export.html"));
  const std::string seite = Lesen(Temp("Export.html"));
  Html h(seite);
  const auto zellen = h.Alle("td");
  ASSERT_EQ(zellen.size(), 3u * 55);
  EXPECT_EQ(zellen[0], " " + Utf8("Gerätename") + " ");
  EXPECT_EQ(zellen[55], Utf8(" «b»PC1«/b» "));
  EXPECT_EQ(zellen[56], Utf8(" Büro & Co "));
  EXPECT_EQ(h.Alle("title")[0], Utf8("Velorin 6 - Geräte «Liste»"));
  EXPECT_EQ(seite.find("versteckt"), std::string::npos);
  EXPECT_NE(seite.find("<table border=\"1\" border-style=\"1\""), std::string::npos);
  EXPECT_NE(seite.find(" <tr bgcolor=\"#DDEEFF\""), std::string::npos);
  EXPECT_EQ(Form1->frm1_memHTML->Lines->Count, static_cast<int>(std::count(seite.begin(), seite.end(), '\n')));
}

TEST_F(ExportTest, RtfCopyOpensInTheReaderWithOneParagraphPerLine) {
  Liste(kTitel, {"|PC1|Büro|||x|"});
  Exportieren(1, 40, 0, "Geräte", "", Form1->frm1_grd1_GListe);
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Export.rtf"));
  const auto absaetze = richtext::ReadRtf(Lesen(Temp("Export.rtf")), richtext::CharFormat());
  ASSERT_GE(absaetze.size(), 2u);
  EXPECT_EQ(absaetze[0].PlainText(), kTitel);
  EXPECT_EQ(absaetze[1].PlainText(), "|PC1|Büro|||x|");

  // A rich edit keeps its own formatting in the RTF file (kind 4); as text (kind 0) no copy is made.
  TRichEdit e(Form1);
  e.Parent = Form1;
  e.SelAttributes->Style = TFontStyles() << fsBold;
  e.Lines->Add("Fett");
  Exportieren(4, 40, 0, "Text", "", &e);
  const auto fett = richtext::ReadRtf(Lesen(Temp("Export.rtf")), richtext::CharFormat());
  ASSERT_FALSE(fett.empty());
  EXPECT_TRUE(fett[0].Runs.at(0).Format.Style.Contains(fsBold));
  EXPECT_EQ(Lesen(Temp("Export.txt")), "Fett\r\n");
  // Mode 40 with a named file opens that file; without a viewer setting the desktop's program.
  launcher->Calls.clear();
  Exportieren(40, 0, "Analyse", Temp("Export.rtf"));
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Export.rtf"));
}

// Without a program that shows the file (the desktop's opener cannot start), a box and the status
// log say where the export was written: CSV, text, HTML, RTF and XML alike.
TEST_F(ExportTest, WithoutAViewerABoxAndTheStatusLogNameTheWrittenFile) {
  struct Fall {
    int Modus;
    const char* Datei;
  };
  for (const Fall& f : {Fall{11, "Export.txt"}, Fall{20, "Export.txt"}, Fall{30, "Export.html"}, Fall{40, "Export.rtf"},
                        Fall{50, "Export.xml"}}) {
    SCOPED_TRACE(f.Modus);
    Liste(kTitel, {"|PC1|Büro|||x|"});
    launcher->Calls.clear();
    launcher->Default.Started = false;
    Form1->StatusLog()->Clear();
    const String datei = Temp(f.Datei);
    H()->Answer(IDOK, "Die Datei wurde gespeichert unter:\r\r" + datei);
    Exportieren(1, f.Modus, 0, "Geräte", "", Form1->frm1_grd1_GListe);
    EXPECT_TRUE(H()->ScriptDone());
    EXPECT_EQ(H()->LastBox().Caption, "Exportieren");
    EXPECT_TRUE(FileExists(datei));
    EXPECT_FALSE(launcher->Calls.empty());  // the opener was asked
    EXPECT_NE(String(Form1->StatusLog()->Lines->Text).find("gespeichert unter => " + datei), String::npos);
  }
  // A viewer that starts gets the file and no box.
  launcher->Default.Started = true;
  const size_t boxen = H()->Boxes.size();
  Exportieren(1, 30, 0, "Geräte", "", Form1->frm1_grd1_GListe);
  EXPECT_EQ(H()->Boxes.size(), boxen);
  EXPECT_EQ(Geoeffnet(), Temp("Export.html"));
}

// The desktop's opener ran but showed nothing: its exit code 3 means no program for the type is
// known; any other code means the program found did not start (a browser refusing to run as root).
// Both boxes name the written file.
TEST_F(ExportTest, OpenerExitCodeTellsMissingProgramFromFailedStart) {
  struct Fall {
    int Code;
    const char* Text;
  };
  for (const Fall& f : {Fall{3, "Es wurde kein Programm gefunden, das den Export anzeigen kann."},
                        Fall{4, "Das Programm für diese Datei konnte nicht gestartet werden."},
                        Fall{1, "Das Programm für diese Datei konnte nicht gestartet werden."}}) {
    SCOPED_TRACE(f.Code);
    Liste(kTitel, {"|PC1|Büro|||x|"});
    launcher->Calls.clear();
    launcher->Default = SpawnResult{true, false, f.Code, String()};
    const String datei = Temp("Export.html");
    H()->Answer(IDOK, String(f.Text) + "\r\rDie Datei wurde gespeichert unter:\r\r" + datei);
    Exportieren(1, 30, 0, "Geräte", "", Form1->frm1_grd1_GListe);
    EXPECT_TRUE(H()->ScriptDone());
    EXPECT_EQ(Geoeffnet(), datei);
  }
  launcher->Default = SpawnResult{true, false, 0, String()};
}

// Mode 40 with a file of the caller's own (the editor's status log): when the RTF viewer fails, a
// text file left by an earlier export is not shown for it; the box names the RTF file. Through
// the front end, which writes the text file, the text file is the fallback.
TEST_F(ExportTest, RtfFallbackOpensOnlyATextFileThisExportWrote) {
  std::ofstream(Cp1252ToUtf8(Temp("Export.txt")), std::ios::binary) << "alter Export\r\n";
  const String rtf = Temp("Export_Funktion_Status.rtf");
  std::ofstream(Cp1252ToUtf8(rtf), std::ios::binary) << "{\\rtf1 Status}";
  launcher->Calls.clear();
  launcher->Default = SpawnResult{true, false, 4, String()};
  H()->Answer(IDOK, "konnte nicht gestartet werden.\r\rDie Datei wurde gespeichert unter:\r\r" + rtf);
  Exportieren(40, 2, "", rtf);
  EXPECT_TRUE(H()->ScriptDone());
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(Geoeffnet(), rtf);

  Liste(kTitel, {"|PC1|Büro|||x|"});
  launcher->Calls.clear();
  H()->Answer(IDOK, "konnte nicht gestartet werden.\r\rDie Datei wurde gespeichert unter:\r\r" + Temp("Export.rtf"));
  Exportieren(1, 40, 0, "Geräte", "", Form1->frm1_grd1_GListe);
  EXPECT_TRUE(H()->ScriptDone());
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv.back(), Temp("Export.rtf"));
  EXPECT_EQ(launcher->Calls[1].Argv.back(), Temp("Export.txt"));
  EXPECT_NE(Lesen(Temp("Export.txt")), "alter Export\r\n");
  launcher->Default = SpawnResult{true, false, 0, String()};
}

TEST_F(ExportTest, FrontEndColumnsFiltersAndNames) {
  std::vector<String> saetze;
  String lang = "|";
  for (int i = 1; i <= 60; ++i) lang += "v" + IntToStr(i) + "|";
  saetze.push_back(lang);
  saetze.push_back("|zwei|b|c|d|e|");
  Liste("x|t1|t2|t3|t4|t5|", saetze, 61);
  Form1->frm1_grd1_GListe->RowHeights[2] = 0;
  Exportieren(1, 20, 0, "t", "", Form1->frm1_grd1_GListe);
  std::istringstream in(Lesen(Temp("Export.txt")));
  std::string kopf, zeile, rest;
  std::getline(in, kopf);
  std::getline(in, zeile);
  EXPECT_EQ(kopf, "|t1|t2|t3|t4|t5|\r");                          // the text before the first "|" is cut off
  EXPECT_NE(zeile.find("|v55|0|0|0|0|0|\r"), std::string::npos);  // more than 55 columns: 56 to 60 are "0"
  EXPECT_FALSE(std::getline(in, rest));                           // the hidden row is left out

  Liste("|t1|t2|t3|t4|t5|", {"|a|b|c|d|e|"});
  Exportieren(1, 30, 0, "t", "|1|3|5|", Form1->frm1_grd1_GListe);
  EXPECT_EQ(Lesen(Temp("Export.txt")),
            "Kopfzeile: ja    Rahmen: ja    Spalten: 3    Stil:\r\n|t1|t3|t5|\r\n|a|c|e|\r\n");
  Exportieren(1, 20, 0, "t", "|2|x|5|", Form1->frm1_grd1_GListe);
  EXPECT_EQ(Lesen(Temp("Export.txt")), "|t2|\r\n|b|\r\n");

  // The field grid (kind 2): one title/value line per row.
  TStringGrid feld(Form1);
  feld.Parent = Form1;
  feld.ColCount = 2;
  feld.RowCount = 3;
  feld.Cells[0][0] = "|Name|Typ|IP|";
  feld.Cells[1][0] = "|PC1| Drucker |Zeile\r\nzwei|";
  Exportieren(2, 20, 0, "t", "", &feld);
  EXPECT_EQ(Lesen(Temp("Export.txt")), "|Name|PC1|\r\n|Typ|Drucker|\r\n|IP|Zeile\x8F\x90zwei|\r\n");

  H()->Answer(IDOK, "Exportieren - Datei nicht gefunden!?");
  EXPECT_EQ(Exportieren(2, 20, 0, "t", Temp("fehlt.txt"), &feld), "ERROR FILE");
  // A named RTF file need not exist: the text file takes its name with ".txt".
  EXPECT_EQ(Exportieren(2, 20, 0, "t", Temp("Neu.rtf"), &feld), Temp("Neu.txt"));
  EXPECT_TRUE(FileExists(Temp("Neu.rtf")));

  H()->Answer(IDOK, "Das Exportelement hat nicht die erwartete Art");
  EXPECT_EQ(Exportieren(3, 20, 0, "t", "", &feld), "ERROR");  // a grid is no memo
  EXPECT_EQ(H()->LastBox().Caption, "FunktionAllgemein.h: Exportieren");

  Form1->zAktBenutzer = "|Gast||0|||";
  H()->Answer(IDOK, "Benutzerrechte");
  EXPECT_EQ(Exportieren(2, 20, 0, "t", "", &feld), "");
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
