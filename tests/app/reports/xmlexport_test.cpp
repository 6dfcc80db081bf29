// The XML export file as the writer builds it from list and record exports, checked line by line
// and parsed by libxml2.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "app/reports/programmzugriff.h"
#include "app/reports/xmlexport.h"
#include "berichte_fixture.h"
#include "platform/vcl/core/classes.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Splits at LF and expects a CR before each one, so a bare LF fails the running test, as does a
// last line that lacks its CR LF. The CR is then dropped: "a\r\n\r\n" gives "a" and "".
std::vector<std::string> Zeilen(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string z; std::getline(in, z);) {
    EXPECT_TRUE(!z.empty() && z.back() == '\r');
    if (!z.empty()) z.pop_back();
    v.push_back(z);
  }
  return v;
}

// The result is libxml2's verdict alone, since its messages are switched off. The encoding passed
// here takes precedence over the one the file declares, so this suits files written as ISO-8859-1.
bool Wohlgeformt(const std::string& s) {
  xmlDocPtr d = xmlReadMemory(s.data(), static_cast<int>(s.size()), nullptr, "ISO-8859-1",
                              XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET);
  xmlFreeDoc(d);
  return d != nullptr;
}

class XmlExportTest : public ReportTest {};

// FeldID lists the title positions that got an element. PC1 has no address, so position 3 is
// missing and the list reads 1;2;4; while PC2 has 1;2;3;4;. The columns "frei" and "Trenner" are
// left out even where they hold x and y. A line break inside a value becomes the bytes 8F 90,
// which keeps each field on one line of the file.
TEST_F(XmlExportTest, DeviceListWithDefaultSettings) {
  Liste("|Gerätename|Typ|IP Adresse (neu)|Bemerkung|frei|Trenner|",
        {"|PC1|Büro <A> & B||a]]>b|x|y|", "|PC2|PR|10.0.0.2|Zeile\r\neins|||"});
  // An empty coding is replaced during the export, and the replacement is stored back in the main
  // window.
  Form1->zXML_Coding = "";
  Exportieren(1, 51, 0, "XML Export - 12  Aktuelle Geräteliste", "", Form1->frm1_grd1_GListe);
  EXPECT_TRUE(launcher->Calls.empty());  // mode 51 opens nothing
  EXPECT_EQ(Form1->zXML_Coding, "ISO-8859-1");
  const std::string datei = Lesen(Temp("Export.xml"));
  const auto z = Zeilen(datei);
  // clang-format off
  const std::vector<std::string> erwartet = {
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>",
      "<!--  program=\"Velorin 6  V1.01.1703\"-->",
      "<!--  titel  =\"XML Export - 12  Aktuelle Geräteliste\"-->",
      "<elemente>",
      "   <Sonderzeichen>0</Sonderzeichen>",
      "   <CData>-1</CData>",
      "   <gerät>",
      "      <Gerätename><![CDATA[PC1]]></Gerätename>",
      "      <Typ><![CDATA[Büro <A> + B]]></Typ>",
      "      <Bemerkung><![CDATA[a]]]]><![CDATA[>b]]></Bemerkung>",
      "      <FeldID>1;2;4;</FeldID>",
      "   </gerät>",
      "   <gerät>",
      "      <Gerätename><![CDATA[PC2]]></Gerätename>",
      "      <Typ><![CDATA[PR]]></Typ>",
      "      <IP_Adresse_neu><![CDATA[10.0.0.2]]></IP_Adresse_neu>",
      "      <Bemerkung><![CDATA[Zeile\x8F\x90" "eins]]></Bemerkung>",
      "      <FeldID>1;2;3;4;</FeldID>",
      "   </gerät>",
      "</elemente>"};
  // clang-format on
  EXPECT_EQ(z, erwartet);
  // The value a]]>b would end its CDATA section early. The writer splits it over two sections,
  // which this parse accepts.
  EXPECT_TRUE(Wohlgeformt(datei));
  EXPECT_EQ(Lesen(Temp("Export.xml.tmp~")), "");  // no temporary file is left
}

TEST_F(XmlExportTest, ValueRulesOfTheSettings) {
  // Without both options blanks turn into "_" before "<" and ">" turn into blanks, hence "_ x _"
  // for " <x> ". With special characters the round brackets are dropped. The slash survives under
  // CDATA alone.
  struct Fall {
    bool sonder;
    int cdata;
    std::string element;
  } faelle[] = {
      {false, 0, "      <Typ>M\xFCller_+_Co._a_b_ x _(1)</Typ>"},
      {true, 1, "      <Typ><![CDATA[M&#252;ller&nbsp;&amp;&nbsp;Co.&nbsp;a/b&nbsp;&lt;x&gt;]]></Typ>"},
      {true, 0, "      <Typ>M&#252;ller&nbsp;&amp;&nbsp;Co.&nbsp;a_b&nbsp;&lt;x&gt;</Typ>"},
  };
  for (const Fall& f : faelle) {
    Form1->oXML_Sonder = f.sonder;
    Form1->iXML_CData = f.cdata;
    Liste("|Gerätename|Typ|", {"|PC1|Müller & Co. a/b <x> (1)|"});
    Exportieren(1, 50, 0, "t", "", Form1->frm1_grd1_GListe);
    const auto z = Zeilen(Lesen(Temp("Export.xml")));
    ASSERT_GE(z.size(), 9u);
    EXPECT_EQ(z[4], std::string("   <Sonderzeichen>") + (f.sonder ? "-1" : "0") + "</Sonderzeichen>");
    std::string erwartet = f.element;
    // The table's elements with special characters end at the 9 characters "&lt;x&gt;". The
    // value's "(1)" is added here as "&nbsp;1", without its brackets.
    if (f.sonder) erwartet.replace(erwartet.find("&lt;x&gt;"), 9, "&lt;x&gt;&nbsp;1");
    EXPECT_EQ(z[8], erwartet) << f.sonder << f.cdata;
  }
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Export.xml"));  // mode 50 opens the file
}

TEST_F(XmlExportTest, RecordExportAndTitlesThatNameNoKind) {
  TStringGrid feld(Form1);
  feld.Parent = Form1;
  feld.ColCount = 2;
  feld.RowCount = 4;
  // Column 0 holds the titles and column 1 the values, matched by position. The third title is
  // empty, so its value "leer" gets no element, yet the position still counts: Ort keeps number 4.
  feld.Cells[0][0] = "|Schrank name|HE/Höhe||Ort|";
  feld.Cells[1][0] = "|R1|42|leer|<Keller>|";
  Exportieren(2, 51, 0, "XML Export - 20  Aktueller Schrank", "", &feld);
  auto z = Zeilen(Lesen(Temp("Export.xml")));
  const std::vector<std::string> satz(z.begin() + 6, z.end());
  EXPECT_EQ(satz, (std::vector<std::string>{"   <schrank>", "      <Schrank_name><![CDATA[R1]]></Schrank_name>",
                                            "      <HE_Höhe><![CDATA[42]]></HE_Höhe>",
                                            "      <Ort><![CDATA[<Keller>]]></Ort>", "      <FeldID>1;2;4;</FeldID>",
                                            "   </schrank>", "</elemente>"}));

  // "Sonstiges" names no kind of record, so what remains is the six header lines and the closing
  // root, seven in all.
  Exportieren(2, 51, 0, "XML Export - Sonstiges", "", &feld);
  z = Zeilen(Lesen(Temp("Export.xml")));
  EXPECT_EQ(z.size(), 7u);
  EXPECT_EQ(z.back(), "</elemente>");

  // No text file at all: an empty record when the title names a kind.
  TStringList leer;
  ProgrammDaten p = ProgrammLesen();
  TStringList puffer;
  XMLDateiSchreiben(leer, "Gerät", Temp("leer.xml"), p, puffer);
  z = Zeilen(Lesen(Temp("leer.xml")));
  EXPECT_EQ(std::vector<std::string>(z.begin() + 6, z.end()),
            (std::vector<std::string>{"   <gerät>", "      <FeldID></FeldID>", "   </gerät>", "</elemente>"}));
}

// The export writes to the temporary name first, so a failure there must leave the content "alt"
// untouched.
TEST_F(XmlExportTest, AFailedWriteLeavesTheOldFileInPlace) {
  DatenErsetzen("alt", Temp("Export.xml"));
  // The temporary name is taken by a folder, so the new file cannot be written.
  std::filesystem::create_directory(dir / "Temp" / "Export.xml.tmp~");
  Liste("|Name|", {"|PC1|"});
  // The answer is queued before the export because the message box opens during that call.
  H()->Answer(IDOK, "kann nicht erstellt werden");
  Exportieren(50, 0, "t", "");
  EXPECT_EQ(H()->LastBox().Caption, "FunktionAllgemein.h: Exportieren");
  EXPECT_EQ(Lesen(Temp("Export.xml")), "alt");
}

}  // namespace
