// The rack contents report: finding the rack, the data modes, the head and the bodies of every
// report kind, the stored file; devices per port read from the device list loaded from the server.
#include "app/objects/schrankinhalt.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/foundation/zeitstempel.h"
#include "objects_fixture.h"
#include "platform/vcl/forms/richedit.h"
#include "rack_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace objtest;

// Runs the rack contents report on two rack records held in a grid of the main window and checks
// what it returns, writes to a rich edit, stores as a file and says in message boxes. The
// fixture's set-up fills the grid; a test calls Schrankinhalt with a mode number and then reads
// the rich edit back as Absatz values, a paragraph's text with the format of its first run. The
// report kinds return an empty string on success and on failure alike, so tests judge by the
// paragraphs and by the boxes collected in H(), which they clear before counting again.
struct Absatz {
  String Text;
  TColor Farbe = clNone;
  TFontStyles Stil;
  int Groesse = 0;
  String Schrift;
};

class RackReportTest : public ObjectsTest {
 protected:
  // The base set-up comes first because Form1 and dir are used right after it. The temp path needs
  // its closing slash: the report's file is later looked for directly in dir.
  void SetUp() override {
    ObjectsTest::SetUp();
    Form1->zTempPfad = dir.string() + "/";
    // Form1 is the owner and frees the rich edit, so the fixture has no delete for it.
    rtf = new TRichEdit(Form1);
    rtf->Parent = Form1;
    // The rack list of the main window's rack tab.
    schraenke = dynamic_cast<TStringGrid*>(Form1->FindComponent("frm1_grdS5_SchrankListe"));
    ASSERT_NE(schraenke, nullptr);
    schraenke->RowCount = 3;
    schraenke->Cells[0][0] = "|Schrankname|Panels|Standort|";
    schraenke->Cells[0][1] = R1();
    // The name R10 begins with R1, so a search that compared only the start of a name would mix up
    // the two racks.
    schraenke->Cells[0][2] = RackSatz("R10", "42", {::Panel(1, 1, 0, "Ports-Cat6_24", "P1")});
  }

  // R1: height unit 1 a patch panel with two port lines, unit 2 an upper panel without lines and
  // an empty lower half, unit 3 an active component.
  static String R1() {
    // In a panel's port lines "*" ends a line and commas part its fields: "2,A2,RJ45,,R10,P1,7" is
    // port 2 with identifier A2 and type RJ45, leading to rack R10, panel P1, port 7. Two entries
    // share each height unit, so entries 3 and 4 are the halves of unit 2.
    String s = RackSatz("R1", "6",
                        {::Panel(1, 1, 0, "Ports-Cat6_24", "P1", "2,A2,RJ45,,R10,P1,7*11,A11,RJ45,,R2,P9,1*"),
                         ::Panel(2, 1, 0, "x"), ::Panel(3, 2, 1, "LWL_12", "L1"), ::Panel(4, 2, 2, "[leer]"),
                         ::Panel(5, 3, 0, "Aktive_Komponenten_1HE", "SW1", "", "", "PC-A", "AK = Komp_1HE_SW-48"),
                         ::Panel(6, 3, 0, "a")});
    // DateiPipe with mode 2 writes the numbered field and returns the changed record, mode 1 reads
    // it. Each call must therefore work on the result of the one before.
    s = DateiPipe(2, 7, s, "lage.bmp");
    s = DateiPipe(2, 11, s, "S-17");
    s = DateiPipe(2, 21, s, "Maker");
    s = DateiPipe(2, 25, s, "INV-9");
    // The outer blanks and the two bytes between the lines are there on purpose: the base data
    // report has to trim the former and turn the latter into a line break.
    return DateiPipe(2, 29, s, "  Zeile 1\x8F\x90Zeile 2  ");
  }

  std::vector<Absatz> Absaetze() {
    std::vector<Absatz> a;
    for (const auto& p : rtf->Document().Paragraphs()) {
      Absatz x;
      x.Text = p.PlainText();
      // An empty paragraph has no run to read. It keeps the defaults clNone and size 0, so it
      // cannot pass for a formatted line.
      if (!p.Runs.empty()) {
        x.Farbe = p.Runs[0].Format.Color;
        x.Stil = p.Runs[0].Format.Style;
        // The document counts sizes in half points: 20 there is size 10 here.
        x.Groesse = p.Runs[0].Format.HalfPoints / 2;
        x.Schrift = p.Runs[0].Format.Name;
      }
      a.push_back(x);
    }
    return a;
  }
  // Keeps the order and number of Absaetze, so an index found in one list is valid in the other.
  std::vector<String> Texte() {
    std::vector<String> t;
    for (const Absatz& a : Absaetze()) t.push_back(a.Text);
    return t;
  }
  // The paragraph whose text starts with `anfang` (after the leading blank of every line).
  Absatz Mit(const String& anfang) {
    // The length is one more than `anfang` because of the blank put before it. The first match
    // wins, so a text that several paragraphs start with must be made longer to reach a later one.
    for (const Absatz& a : Absaetze())
      if (a.Text.compare(0, anfang.size() + 1, " " + anfang) == 0) return a;
    // Records the failure without leaving the test. An ASSERT could not stand here, as it needs a
    // function returning void; the default paragraph lets the caller's checks go on.
    ADD_FAILURE() << "keine Zeile " << anfang;
    return {};
  }
  // Same comparison as Mit, but a miss is no failure, which makes it the one to use for lines that
  // must be absent.
  bool Hat(const String& anfang) {
    for (const Absatz& a : Absaetze())
      if (a.Text.compare(0, anfang.size() + 1, " " + anfang) == 0) return true;
    return false;
  }
  // Read in binary so the bytes arrive unchanged. A missing file gives an empty string, which then
  // fails the check of the RTF header.
  String Datei() {
    std::ifstream in(dir / "Schrankdaten.rtf", std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TRichEdit* rtf = nullptr;
  TStringGrid* schraenke = nullptr;
};

// Modes 95 to 99 hand back data and write no report, so they work without a rich edit: 98 returns
// the whole record, 95 its layout from field 40, and 99 also puts the record into the label passed
// in.
TEST_F(RackReportTest, FindsTheRackByNameRecordOrActiveWindowAndReturnsTheDataModes) {
  const String r1 = R1();
  // A rack as rack lists show it, with its location.
  EXPECT_EQ(Schrankinhalt(98, 1, "R1  (Keller)", "", nullptr), r1);
  EXPECT_EQ(Schrankinhalt(98, 1, " R10 ", "", nullptr), schraenke->Cells[0][2]);
  EXPECT_EQ(Schrankinhalt(95, 1, "R1", "", nullptr), DateiPipe(1, 40, r1, ""));
  // The head data stop before field 21: the key S-17 from field 11 is there, the maker is not.
  EXPECT_EQ(Schrankinhalt(97, 1, "R1", "", nullptr), "|R1|6|Keller|19 Zoll|||lage.bmp||||S-17||||||||||");
  const String f34 = Schrankinhalt(96, 1, r1, "", nullptr);  // a record is taken as it is
  EXPECT_EQ(DateiPipe(1, 29, f34, ""), "  Zeile 1\x8F\x90Zeile 2  ");
  // Shows that the text ends with field 34: whatever is appended becomes field 35.
  EXPECT_EQ(DateiPipe(1, 35, f34 + "x|", ""), "x");
  auto* label = new TLabel(Form1);
  EXPECT_EQ(Schrankinhalt(99, 1, "R1", "", label), r1);
  EXPECT_EQ(label->Caption(), r1);
  EXPECT_TRUE(H()->Boxes.empty());

  // Without a rack: the main window's current rack; while that label is empty no rack is found.
  EXPECT_EQ(Schrankinhalt(98, 1, "", "", nullptr), "");
  EXPECT_EQ(H()->LastBox().Text, "Funktion Schrankinhalt:\r\rSchrankdaten nicht gefunden!?\r\rName: ");
  auto* aktuell = dynamic_cast<TControl*>(Form1->FindComponent("frm1_lblSchrank"));
  ASSERT_NE(aktuell, nullptr);
  aktuell->Caption = "R10";
  EXPECT_EQ(Schrankinhalt(98, 1, "", "", nullptr), schraenke->Cells[0][2]);

  // Emptied so that the count of one below belongs to the R1X search alone.
  H()->Boxes.clear();
  EXPECT_EQ(Schrankinhalt(98, 1, "R1X", "", nullptr), "");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Text, "Funktion Schrankinhalt:\r\rSchrankdaten nicht gefunden!?\r\rName: R1X");
  // With "!!" the search fails silently: the result is still empty, but the box count stays at
  // one.
  EXPECT_EQ(Schrankinhalt(1, 1, "R1X  (Lager)", "!!", rtf), "");
  EXPECT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(RackReportTest, ShortFormShowsOneBlockPerHeightUnitAndIsStoredWithoutOpening) {
  ASSERT_EQ(Schrankinhalt(1, 1, "R1", "", rtf), "");
  const auto a = Absaetze();
  ASSERT_GE(a.size(), 3u);
  EXPECT_EQ(a[0].Text, " Schrankinhalt");
  EXPECT_EQ(a[0].Farbe, RGB(255, 0, 0));
  EXPECT_TRUE(a[0].Stil.Contains(fsBold));
  EXPECT_EQ(a[0].Groesse, 10);
  EXPECT_EQ(a[0].Schrift, "Arial");
  EXPECT_EQ(a[2].Text, " " + ZeitStempel(12, ""));
  EXPECT_EQ(a[2].Farbe, RGB(0, 0, 255));
  EXPECT_EQ(Mit("Schrankname").Text, " Schrankname  \tR1");
  EXPECT_EQ(Mit("Schrankname").Groesse, 9);
  EXPECT_EQ(Mit("Schlüssel").Text, " Schlüssel    \tS-17");
  EXPECT_EQ(Mit("Hersteller").Text, " Hersteller   \tMaker");
  EXPECT_FALSE(Hat("Lageplan"));
  EXPECT_FALSE(Hat("InventarNr."));
  EXPECT_FALSE(Hat("Bemerkung:"));

  const std::vector<String> t = Texte();
  // Cuts off the head, whose time stamp varies, and keeps everything to the end, so a surplus line
  // in the body fails the comparison too.
  const auto he1 = std::find(t.begin(), t.end(), " HE1\tTyp\t: 0  Panel komplett");
  ASSERT_NE(he1, t.end());
  const std::vector<String> koerper(he1, t.end());
  // Seven paragraphs per height unit: three for each of its two entries and an empty one. Only the
  // first entry carries the HE label. Three units make 21, and the closing empty paragraph is the
  // 22nd.
  const std::vector<String> erwartet = {" HE1\tTyp\t: 0  Panel komplett",
                                        " \tPaneltyp (Klasse)\t: Ports-Cat6_24",
                                        " \tPanelbezeichnung \t: P1",
                                        " \tTyp\t: 0  Panel komplett",
                                        " \tPaneltyp (Klasse)\t: x",
                                        " \tPanelbezeichnung \t: ",
                                        "",
                                        " HE2\tTyp\t: 1  Panel oben",
                                        " \tPaneltyp (Klasse)\t: LWL_12",
                                        " \tPanelbezeichnung \t: L1",
                                        " \tTyp\t: 2  Panel unten",
                                        " \tPaneltyp (Klasse)\t: [leer]",
                                        " \tPanelbezeichnung \t: ",
                                        "",
                                        " HE3\tTyp\t: 0  Panel komplett",
                                        " \tPaneltyp (Klasse)\t: Aktive_Komponenten_1HE",
                                        " \tPanelbezeichnung \t: SW1",
                                        " \tTyp\t: 0  Panel komplett",
                                        " \tPaneltyp (Klasse)\t: a",
                                        " \tPanelbezeichnung \t: ",
                                        "",
                                        ""};
  EXPECT_EQ(koerper, erwartet);
  EXPECT_EQ(Mit("HE2").Farbe, RGB(0, 128, 0));
  EXPECT_TRUE(Mit("HE2").Stil.Contains(fsUnderline));
  EXPECT_FALSE(Mit("\tTyp\t: 2").Stil.Contains(fsUnderline));
  EXPECT_EQ(Mit("\tPaneltyp (Klasse)\t: LWL").Farbe, RGB(255, 0, 0));
  EXPECT_EQ(Mit("\tPaneltyp (Klasse)\t: [leer]").Farbe, RGB(128, 128, 128));
  EXPECT_EQ(Mit("\tPaneltyp (Klasse)\t: [leer]").Groesse, 8);

  EXPECT_EQ(rtf->SelStart, 0);  // the caret at the start, scrolled into view
  EXPECT_GE(rtf->ScrollCaretRequests(), 1u);
  // Tab stops of the head, then of the body.
  EXPECT_EQ(rtf->Paragraph->TabCount, 4);
  EXPECT_EQ(rtf->Paragraph->Tab[1], 450);
  // Paragraph describes the place of the caret, so it must move to the end to show the body's tab
  // stops. This has to follow the check that the report left the caret at 0.
  rtf->SelStart = rtf->GetTextLen();
  EXPECT_EQ(rtf->Paragraph->Tab[0], 30);
  EXPECT_EQ(rtf->Paragraph->Tab[3], 1000);

  // Stored (and read back as the same text), not opened.
  const String gespeichert = Datei();
  EXPECT_EQ(gespeichert.compare(0, 5, "{\\rtf"), 0);
  TRichEdit zurueck(Form1);
  zurueck.Lines->LoadFromFile(dir.string() + "/Schrankdaten.rtf");
  EXPECT_EQ(zurueck.Lines->Text, rtf->Lines->Text);
  EXPECT_TRUE(launcher->Calls.empty());
  EXPECT_TRUE(H()->Boxes.empty());

  // Opened with the no-open flag 0.
  ASSERT_EQ(Schrankinhalt(1, 0, "R1", "", rtf), "");
  // Stops the test before Calls[0] is read from an empty list.
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_NE(launcher->Calls[0].Argv.back().find("Schrankdaten.rtf"), String::npos);
}

TEST_F(RackReportTest, LongFormAndBaseDataShowTheirHeadLinesTheSlotFieldsAndTheRemark) {
  ASSERT_EQ(Schrankinhalt(2, 1, "R1", "", rtf), "");
  EXPECT_EQ(Mit("Lageplan").Text, " Lageplan     \tlage.bmp");
  EXPECT_EQ(Mit("InventarNr.").Text, " InventarNr.\tINV-9");
  EXPECT_FALSE(Hat("Bemerkung:"));
  EXPECT_EQ(Mit("HE (Höheneinheit)").Text, " HE (Höheneinheit)\t: 1\t ");
  EXPECT_TRUE(Mit("HE (Höheneinheit)").Stil.Contains(fsUnderline));
  EXPECT_EQ(Mit("AK-Komponente    \t: AK").Text, " AK-Komponente    \t: AK = Komp_1HE_SW-48");
  EXPECT_EQ(Mit("Gerätezuordnung  \t: PC").Text, " Gerätezuordnung  \t: PC-A");
  EXPECT_EQ(Mit("Leitungen nach...\t: 2").Farbe, RGB(0, 0, 0));
  const std::vector<String> t = Texte();
  EXPECT_EQ(std::count(t.begin(), t.end(), " Panel HE-Typ     \t: 2  Panel unten"), 1);
  // Six entries but three such lines: the height unit is named once for both of its entries.
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const String& s) { return s.find("HE (H") != String::npos; }), 3);

  ASSERT_EQ(Schrankinhalt(10, 1, "R1", "", rtf), "");
  EXPECT_TRUE(Hat("Strom/Sich."));
  EXPECT_EQ(Mit("Bemerkung:").Farbe, RGB(0, 128, 0));
  EXPECT_EQ(Mit("Bemerkung:").Groesse, 8);
  EXPECT_TRUE(Hat("Zeile 1"));
  // The remark gets one blank before its first line only, and its own outer blanks are gone. Hat
  // could not find "Zeile 2", which has no leading blank.
  EXPECT_NE(String(rtf->Lines->Text).find(" Zeile 1\r\nZeile 2\r\n"), String::npos);
  // Holds only because a new report replaces the text of the previous one, which was full of HE
  // lines.
  EXPECT_FALSE(Hat("HE"));
  EXPECT_FALSE(Hat("Panel HE-Typ"));
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(RackReportTest, LineTablesCycleTheirColoursAndListPortLinesOnlyForPanelsWithLines) {
  ASSERT_EQ(Schrankinhalt(5, 1, "R1", "", rtf), "");
  EXPECT_EQ(Mit("HE\tTyp\tPanel").Farbe, RGB(0, 0, 255));
  EXPECT_TRUE(Mit("HE\tTyp\tPanel").Stil.Contains(fsBold));
  EXPECT_EQ(Mit("HE\tTyp\tPanel").Schrift, "Courier New");
  // Mode 5 prints the port lines raw in a column of the row; mode 6 leaves that column empty and
  // sets them out below.
  EXPECT_EQ(Mit("1\tPorts").Text, " 1\tPorts-Cat6_24\tP1\t2,A2,RJ45,,R10,P1,7*11,A11,RJ45,,R2,P9,1*\t\t ");
  EXPECT_EQ(Mit("2\t\t\t").Text, " 2\t\t\t\t\t ");  // "[leer]" shows as no type
  rtf->SelStart = 0;
  EXPECT_EQ(rtf->Paragraph->Tab[1], 330);

  ASSERT_EQ(Schrankinhalt(6, 1, "R1", "", rtf), "");
  const std::vector<String> t = Texte();
  const auto kopf = std::find(t.begin(), t.end(), " HE\tTyp\tPanel");
  ASSERT_NE(kopf, t.end());
  const String portkopf = " \t\tNr Port-ID    Typ    Schrankname     Panel     Port-ID";
  const std::vector<String> koerper(kopf + 1, t.end());
  ASSERT_GE(koerper.size(), 9u);
  EXPECT_EQ(koerper[0], " 1\tPorts-Cat6_24\tP1\t\t\t ");
  EXPECT_EQ(koerper[1], portkopf);
  EXPECT_EQ(koerper[2], "");
  // Port 2: identifier at 4, type at 15, rack at 22, panel at 38, port at 48 (counted from 1).
  const String p2 = koerper[3].substr(3);
  EXPECT_EQ(p2.substr(0, 5), "2  A2");
  EXPECT_EQ(p2.substr(14, 4), "RJ45");
  EXPECT_EQ(p2.substr(21, 3), "R10");
  EXPECT_EQ(p2.substr(37, 2), "P1");
  EXPECT_EQ(p2.substr(47, 2), "7 ");
  EXPECT_EQ(koerper[4].substr(3, 6), "11 A11");
  // Entries 2 to 6 carry no line data: no port header follows them.
  EXPECT_EQ(koerper[5], " 1\tx\t\t\t\t ");
  EXPECT_EQ(koerper[6], " 2\tLWL_12\tL1\t\t\t ");
  EXPECT_EQ(std::count(t.begin(), t.end(), portkopf), 1);
  // Colours and styles cycle: blue, blue underlined, navy, navy underlined; port lines take the row's.
  EXPECT_EQ(Absaetze()[kopf - t.begin() + 4].Farbe, RGB(0, 0, 255));
  EXPECT_EQ(Mit("1\tx").Farbe, RGB(0, 0, 255));
  EXPECT_TRUE(Mit("1\tx").Stil.Contains(fsUnderline));
  EXPECT_EQ(Mit("2\tLWL_12").Farbe, RGB(0, 0, 128));
  EXPECT_FALSE(Mit("2\tLWL_12").Stil.Contains(fsUnderline));
  EXPECT_TRUE(Mit("2\t\t").Stil.Contains(fsUnderline));
  // The fifth entry starts the cycle of four again, hence blue after navy underlined.
  EXPECT_EQ(Mit("3\tAktive").Farbe, RGB(0, 0, 255));

  // An empty layout: the head and the table header only.
  schraenke->Cells[0][1] = DateiPipe(2, 40, R1(), "");
  ASSERT_EQ(Schrankinhalt(6, 1, "R1", "", rtf), "");
  const std::vector<String> leer = Texte();
  EXPECT_EQ(std::vector<String>(std::find(leer.begin(), leer.end(), " HE\tTyp\tPanel") + 1, leer.end()),
            std::vector<String>{""});
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(RackReportTest, DevicesPerPortComeFromTheLoadedDeviceListSortedByPortText) {
  // The rows must be in the database before Verbinden and Laden, because the report reads the
  // loaded list and not the server.
  auto c = testdb::RootConnection(DbName());
  Einfuegen(c.get(), Geraet({{1, "PC-2"}, {2, "PC (PC)"}, {4, "Raum 2"}, {9, "R1:P1:2"}}));
  // One device may hold several ports: field 8 lists them with commas, and this one appears under
  // P1 at port 10 and under L1 at port 1.
  Einfuegen(c.get(), Geraet({{1, "PC-10"}, {2, "Drucker (PR)"}, {4, "Raum 10"}, {8, ",,R1:P1:10,R1:L1:1"}}));
  Einfuegen(c.get(), Geraet({{1, "PC-X"}, {9, "R10:P1:7"}}));  // rack R10 is not R1
  Verbinden();
  Laden();
  Form1->frm1_cb1_Filter = new TComboBox(Form1);
  Form1->frm1_cb1_Filter->Parent = Form1;
  Form1->frm1_cb1_Filter->Text = "Typ = PC";

  ASSERT_EQ(Schrankinhalt(7, 1, "R1", "", rtf), "");
  EXPECT_EQ(Mit("Aktuelle Filter").Text, " Aktuelle Filter\tTyp = PC");
  EXPECT_EQ(Mit("Aktuelle Filter").Farbe, RGB(0, 0, 255));
  const std::vector<String> t = Texte();
  const auto kopf = std::find(t.begin(), t.end(), " HE\tTyp\tPanel");
  ASSERT_NE(kopf, t.end());
  auto geraet = [](const String& port, const String& name, const String& typ, const String& ort) {
    // Insert counts from 1 and pushes the rest to the right. Going from left to right keeps each
    // column in place; inserting the name before the port would shift it by the port's length.
    String z = "   " + String(135, ' ') + " ";
    Insert(port, z, 5);
    Insert(name, z, 15);
    Insert(typ, z, 44);
    Insert(ort, z, 80);
    return " \t" + z;
  };
  // Ports sort as text, so 10 and 12 come before 2. PC-A on port 12 is not one of the three
  // devices inserted above.
  const std::vector<String> erwartet = {
      " 1\tPorts-Cat6_24\tP1\t\t\t ",
      " \t    PortID    Gerätename                   Gerätetyp                           Standort",
      geraet("10", "PC-10", "Drucker (PR)", "Raum 10"),
      geraet("12", "PC-A", "Drucker (PR)", "Büro 1"),
      geraet("2", "PC-2", "PC (PC)", "Raum 2"),
      " 1\tx\t\t\t\t ",
      " 2\tLWL_12\tL1\t\t\t ",
      " \t    PortID    Gerätename                   Gerätetyp                           Standort",
      geraet("1", "PC-10", "Drucker (PR)", "Raum 10"),
  };
  ASSERT_GE(t.end() - kopf, 10);
  EXPECT_EQ(std::vector<String>(kopf + 1, kopf + 10), erwartet);
  // The active component's type holds "_" too: its header stands without devices.
  EXPECT_EQ(std::vector<String>(kopf + 10, kopf + 13),
            (std::vector<String>{" 2\t\t\t\t\t ", " 3\tAktive_Komponenten_1HE\tSW1\t\t\t ", erwartet[1]}));
  EXPECT_FALSE(Form99->Visible);
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(RackReportTest, AnUnreadableHeightUnitEndsTheReportWithItsErrorBox) {
  // The third entry has the word "zwei" where its height unit should be a number; the two before
  // it are valid and get written first.
  schraenke->Cells[0][1] =
      RackSatz("R1", "2", {::Panel(1, 1, 0, "Ports-Cat6_24", "P1"), ::Panel(2, 1, 0, "x"), "|3|zwei|0|Strom|S1|"});
  EXPECT_EQ(Schrankinhalt(2, 1, "R1", "", rtf), "");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Caption, "Funktionen::Schrankinhalt()");
  EXPECT_TRUE(Hat("Panelbezeichnung \t: P1"));  // what was written stays
  EXPECT_EQ(Screen->Cursor, crDefault);
  // A report kind needs a rich edit.
  H()->Boxes.clear();
  // A label is a valid target for mode 99 but not for a report kind. The error ends in a box and
  // an empty result, and no exception reaches the caller.
  EXPECT_EQ(Schrankinhalt(1, 1, "R1", "", new TLabel(Form1)), "");
  EXPECT_EQ(H()->LastBox().Caption, "Funktionen::Schrankinhalt()");
}

}  // namespace
