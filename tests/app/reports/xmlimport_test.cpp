// The XML reader on the export's own files: every option set and column titles that are no XML
// names come back field for field; files that leave the export's layout are refused with their line.
// The XML dialog against the private database server: a device list exported through the dialog
// and imported into an empty tenant comes back field for field; the import's skip, protection and
// overwrite paths; broken files are refused before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

#include "app/reports/exportformate.h"
#include "app/reports/pipefelder.h"
#include "app/reports/programmzugriff.h"
#include "app/reports/xmldialog.h"
#include "app/reports/xmlexport.h"
#include "app/reports/xmlimport.h"
#include "berichte_fixture.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "support/abbruch.h"
#include "support/testdb.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Eighteen column titles as users give them; nine of them make element names no XML parser takes.
const std::vector<String> kSpaltentitel = {"Gerätename", "Preis (€)",  "Port #",       "19 Zoll",    "Anzahl [Stk]",
                                           "Typ?",       "Ort, Raum",  "100%",         "A&B",        "Name \"x\"",
                                           "FeldID",     "frei",       "Trenner",      "IP Adresse", "Bemerkung",
                                           "Seriennr.",  "Hersteller", "Standort/Raum"};
// One value per title: tags, CDATA ends, entities, line breaks (143, 144) and marks of the header.
const std::vector<String> kSpaltenwerte = {"<schrank>",
                                           "1.299,00 €",
                                           "Gi0/1",
                                           "a]]>b",
                                           "Zeile eins\x8F\x90zwei",
                                           "Müller & Söhne (GmbH)",
                                           "\"zitiert\" 'x' ß",
                                           "</gerät>",
                                           "<CData>0</CData>",
                                           "&lol; &amp;",
                                           "7;8;",
                                           "x",
                                           "y",
                                           "10.0.0.1",
                                           "",
                                           "  SN 1  ",
                                           "a < b > c",
                                           "Ä/Ö/Ü"};

// A value as the file gives it back: the export's own losses for the option set (brackets with
// special characters, "&" as "+" without them; without CDATA "/" as "_" and, without special
// characters, blanks as "_" and "<", ">" as blanks), line breaks restored, trimmed.
String Erwartet(String v, bool sonder, bool cdata) {
  auto alle = [&](const char* a, const char* b) { v = StringReplace(v, a, b, TReplaceFlags() << rfReplaceAll); };
  if (sonder)
    alle("(", ""), alle(")", "");
  else
    alle("&", "+");
  if (!cdata) {
    alle("/", "_");
    if (!sonder) alle(" ", "_"), alle("<", " "), alle(">", " ");
  }
  alle("\x8F", "\r"), alle("\x90", "\n");
  return Trim(v);
}

// A record as field number -> value, through its FeldID list.
std::map<int, String> NachNummern(const XMLSatz& s) {
  std::map<int, String> m;
  const std::vector<String> werte = PipeFelder(s.Text);
  size_t k = 1;
  for (const String& n : PipeFelder("|" + StringReplace(s.Nummern, ";", "|", TReplaceFlags() << rfReplaceAll)))
    if (!n.empty()) m[StrToInt(n)] = PipeFeld(werte, k++);
  EXPECT_EQ(k, werte.size()) << s.Text;  // every value has its number
  return m;
}

std::vector<String> Vektor(const TStrings& t) {
  std::vector<String> v;
  for (int i = 0; i < t.Count; ++i) v.push_back(t.Get(i));
  return v;
}

class XmlReader : public ReportTest {};

TEST_F(XmlReader, EveryExportComesBackWhateverItsTitlesAndOptions) {
  struct Optionen {
    bool sonder;
    int cdata;
    const char* kodierung;
  } optionen[] = {{false, 1, "ISO-8859-1"}, {true, 1, "UTF-8"}, {false, 0, "ISO-8859-1"}, {true, 0, "windows-1252"}};
  for (const Optionen& o : optionen) {
    ProgrammDaten p = ProgrammLesen();
    p.XMLSonder = o.sonder;
    p.XMLCData = o.cdata;
    p.XMLCoding = o.kodierung;
    // A list export of two devices and a record export of one.
    TStringList liste, satz;
    liste.Add("Kopfzeile: ja");
    String titel = "|", zeile1 = "|", zeile2 = "|";
    for (size_t i = 0; i < kSpaltentitel.size(); ++i) {
      titel += kSpaltentitel[i] + "|";
      zeile1 += kSpaltenwerte[i] + "|";
      zeile2 += (kSpaltenwerte[i].empty() ? String() : kSpaltenwerte[i] + " 2") + "|";
    }
    liste.Add(titel);
    liste.Add(zeile1);
    liste.Add(zeile2);
    satz.Add("");
    for (size_t i = 0; i < kSpaltentitel.size(); ++i) satz.Add("|" + kSpaltentitel[i] + "|" + kSpaltenwerte[i] + "|");
    struct Fall {
      TStringList* text;
      const char* thema;
      std::vector<String> zeilen;  // the values' lines of each record
    } faelle[] = {{&liste, "Geräteliste", {zeile1, zeile2}}, {&satz, "Gerät Einzelansicht", {zeile1}}};
    for (const Fall& f : faelle) {
      TStringList puffer;
      XMLDateiSchreiben(*f.text, f.thema, Temp("x.xml"), p, puffer);
      TStringList datei;
      datei.LoadFromFile(Temp("x.xml"));
      const std::vector<String> zeilen = Vektor(datei);
      const XMLKopf kopf = XMLKopfLesen(zeilen);
      EXPECT_EQ(kopf.Modul, 1) << o.kodierung << f.thema;  // "<schrank>" in a value decides nothing
      EXPECT_EQ(kopf.Sonder, o.sonder);
      EXPECT_EQ(kopf.CData, o.cdata != 0);
      std::vector<XMLSatz> saetze;
      String fehler;
      ASSERT_TRUE(XMLSaetzeLesen(zeilen, kopf, saetze, fehler)) << fehler << o.kodierung << f.thema;
      ASSERT_EQ(saetze.size(), f.zeilen.size()) << o.kodierung << f.thema;
      for (size_t s = 0; s < saetze.size(); ++s) {
        std::map<int, String> erwartet;
        const std::vector<String> werte = PipeFelder(f.zeilen[s]);
        for (int i = 1; i <= static_cast<int>(kSpaltentitel.size()); ++i) {
          const String w = Erwartet(werte[static_cast<size_t>(i)], o.sonder, o.cdata != 0);
          if (!w.empty() && kSpaltentitel[static_cast<size_t>(i - 1)] != "frei" &&
              kSpaltentitel[static_cast<size_t>(i - 1)] != "Trenner")
            erwartet[i] = w;
        }
        EXPECT_EQ(NachNummern(saetze[s]), erwartet) << o.kodierung << " " << f.thema << " record " << s;
      }
    }
  }
}

TEST_F(XmlReader, HeaderMarksCountOnALineOfTheirOwnWithinNineLines) {
  struct Fall {
    std::vector<String> zeilen;
    int modul;
    bool sonder, cdata;
  } faelle[] = {
      {{"<elemente>", " <Sonderzeichen>-1</Sonderzeichen> ", "<CData>0</CData>", "  <gerät>"}, 1, true, false},
      {{"<elemente>", "<gerät>", "</gerät>", "<schrank>"}, 4, false, false},  // the later kind in the table wins
      {{"<Sonderzeichen>1</Sonderzeichen>", "<CData>-1</CData>", "<leitung>", "<mandant>"}, 3, false, true},
      {{"<x><![CDATA[<gerät>]]></x>", "<!-- <schrank> -->", "<CData>0<CData>-1"}, 0, false, false},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "<gerät>"}, 0, false, false},
  };
  for (const Fall& f : faelle) {
    const XMLKopf k = XMLKopfLesen(f.zeilen);
    EXPECT_EQ(k.Modul, f.modul) << f.zeilen[0];
    EXPECT_EQ(k.Sonder, f.sonder) << f.zeilen[0];
    EXPECT_EQ(k.CData, f.cdata) << f.zeilen[0];
  }
  EXPECT_EQ(XMLKopfLesen({"<schrank>"}).ModulName, "Schrank");
  EXPECT_EQ(XMLKopfLesen({"<schrank>"}).Element, "schrank");
}

TEST_F(XmlReader, FilesOutsideTheExportLayoutAreRefusedWithTheirLine) {
  const std::vector<String> kopf = {"<?xml version=\"1.0\"?>", "<elemente>", "   <Sonderzeichen>0</Sonderzeichen>",
                                    "   <CData>-1</CData>"};
  // clang-format off
  struct Fall {
    std::vector<String> rest;
    const char* fehler;  // "" when the file is read
  } faelle[] = {
      {{"   <gerät>", "      <Name>a</Name>", "      <FeldID>1;</FeldID>", "   </gerät>"}, "Zeile 8: Datei endet nicht"},
      {{"   <gerät>", "      <Name>a</Name>"}, "Zeile 6: Datei endet innerhalb eines Datensatzes"},
      {{"   <gerät>", "      <Name>a</Name><Typ>b</Typ>", "   </gerät>", "</elemente>"}, "Zeile 6: keine Feldzeile"},
      {{"   <gerät>", "      <Name><![CDATA[a</Name>", "   </gerät>", "</elemente>"}, "Zeile 6: keine Feldzeile"},
      {{"   <gerät>", "      <Name>a</Typ>", "   </gerät>", "</elemente>"}, "Zeile 6: keine Feldzeile"},
      {{"   <gerät>", "      <Name>a", "   </gerät>", "</elemente>"}, "Zeile 6: keine Feldzeile"},
      {{"   <gerät>", "      <!ENTITY x \"y\">", "   </gerät>", "</elemente>"}, "Zeile 6: keine Feldzeile"},
      {{"   <gerät><Name>x</Name></gerät>", "</elemente>"}, "Zeile 5: Datensatzmarke steht nicht allein"},
      {{"   </gerät>", "</elemente>"}, "Zeile 5: Datensatzende ohne Datensatzbeginn"},
      {{"   <gerät>", "   <gerät>", "   </gerät>", "</elemente>"}, "Zeile 6: Datensatz beginnt, bevor"},
      {{"   <gerät>", String("      <Name>a\0b</Name>", 23), "   </gerät>", "</elemente>"}, "Zeile 6: Nullbyte"},
      {{String("\x89PNG\r\0\x1A", 7), "</elemente>"}, "Zeile 5: Nullbyte"},
      // Lines the export does not write outside records, and empty lines, are passed over.
      {{"<!DOCTYPE elemente [<!ENTITY a \"b\">]>", "", "   <gerät>", "", "      <Name>a</Name>", "   </gerät>",
        "</elemente>", ""},
       ""},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    std::vector<String> zeilen = kopf;
    zeilen.insert(zeilen.end(), f.rest.begin(), f.rest.end());
    XMLKopf k;
    k.Modul = 1, k.Element = "gerät";
    std::vector<XMLSatz> saetze;
    String fehler;
    const bool gelesen = XMLSaetzeLesen(zeilen, k, saetze, fehler);
    EXPECT_EQ(gelesen, *f.fehler == 0) << f.fehler << " / " << fehler;
    if (!gelesen) {
      EXPECT_TRUE(fehler.starts_with(f.fehler)) << fehler;
      EXPECT_TRUE(saetze.empty());
    }
  }
}

TEST_F(XmlReader, ValuesAreTakenAsTheLinesCarryThem) {
  // Entity forms are turned back only with the special-character flag, and only the export's own:
  // an entity of a DOCTYPE expands to nothing. A plain value under a CDATA header is taken as it
  // stands; a huge value line is read whole.
  const String gross(1 << 20, 'x');
  struct Fall {
    bool sonder;
    String zeile;
    String wert;
  } faelle[] = {
      {true, "<Typ>M&#252;ller&nbsp;&amp;&nbsp;&lol;</Typ>", "Müller & &lol;"},
      {false, "<Typ>M&#252;ller</Typ>", "M&#252;ller"},
      {true, "<Typ><![CDATA[&lt;x&gt;&amp;amp;]]></Typ>", "<x>&amp;"},
      {false, "<Typ><![CDATA[a]]]]><![CDATA[>b]]><![CDATA[]]></Typ>", "a]]>b"},
      {false, "<Typ>PC</Typ>", "PC"},
      {false, "<Typ>" + gross + "</Typ>", gross},
  };
  for (const Fall& f : faelle) {
    const std::vector<String> zeilen = {"<!DOCTYPE elemente [<!ENTITY lol \"lol\">]>",
                                        "<elemente>",
                                        String("<Sonderzeichen>") + (f.sonder ? "-1" : "0") + "</Sonderzeichen>",
                                        "<CData>-1</CData>",
                                        "<gerät>",
                                        "<Name>n</Name>",
                                        f.zeile,
                                        "<FeldID>1;2;</FeldID>",
                                        "</gerät>",
                                        "</elemente>"};
    const XMLKopf k = XMLKopfLesen(zeilen);
    ASSERT_EQ(k.Modul, 1);
    std::vector<XMLSatz> saetze;
    String fehler;
    ASSERT_TRUE(XMLSaetzeLesen(zeilen, k, saetze, fehler)) << fehler;
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0].Text, "|n|" + f.wert + "|") << f.zeile.substr(0, 60);
    EXPECT_EQ(saetze[0].Nummern, "1;2;");
  }
}

TEST_F(XmlReader, FileLinesEndAtCrLfLfOrALoneCrAsAStringListSplitsThem) {
  const struct {
    std::string text;
    std::vector<String> zeilen;
  } faelle[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\rb\r", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {std::string(5000, 'x') + "\ny", {std::string(5000, 'x'), "y"}},
  };
  for (const auto& f : faelle) {
    const std::vector<std::string_view> v = XMLZeilen(f.text);
    EXPECT_EQ(std::vector<String>(v.begin(), v.end()), f.zeilen) << f.text.substr(0, 20);
    TStringList liste;
    liste.Text = f.text;
    EXPECT_EQ(Vektor(liste), f.zeilen) << f.text.substr(0, 20);
  }
}

using testdb::Exec;
String XmlImportDb() { return "xmlimport_db_" + std::to_string(getpid()); }
std::unique_ptr<TSQLConnection> XmlImportRoot() { return testdb::RootConnection(XmlImportDb()); }

// The 61 columns of the device table.
String Spalten() {
  String s = "|01_Name|";
  for (int i = 2; i <= 60; ++i) s += Format("%2.2d_F", i) + "|";
  return s + "SCHUTZ|";
}

// Every import test runs with statements traced into the info window (each device written on its
// own) and without (the program's setting by default: new devices inserted by batches).
class XmlImportTest : public ReportTest, public testing::WithParamInterface<bool> {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(XmlImportDb()); }
  static void TearDownTestSuite() { testdb::DropDatabase(XmlImportDb()); }
  void SetUp() override {
    ReportTest::SetUp();
    auto c = XmlImportRoot();
    Exec(c.get(), "DROP TABLE IF EXISTS geraete");
    String sql = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (const String& n : Felder()) sql += ", " + QuoteIdentifier(n) + " TEXT NOT NULL DEFAULT ''";
    Exec(c.get(), sql + ") CHARACTER SET latin1");
    std::filesystem::create_directories(dir / "Berichte");
    Form1->zKundeIni = (dir / "Kunde" / "kunde.ini").string();
    Form1->zBerichtePfad = (dir / "Berichte").string() + "/";
    Form1->zFeldGeraet = Spalten();
    Form1->frm1_symBeobachter->Tag = 1;
    Verbinden(dir, XmlImportDb());
    Form1->oKeineTexte = GetParam();
    ASSERT_EQ(Form1->frm1_stbStatus->Panels->Items[5]->Text(), "0");
    Form10 = new TForm10(nullptr);
    XMLDialogOeffnen(1);
    H()->AdvanceClock(300);  // the preselection step
  }
  void TearDown() override {
    delete Form10;
    Form10 = nullptr;
    ReportTest::TearDown();
  }
  static std::vector<String> Felder() {
    std::vector<String> v{"01_Name"};
    for (int i = 2; i <= 60; ++i) v.push_back(Format("%2.2d_F", i));
    v.push_back("SCHUTZ");
    return v;
  }
  // Every device as "|field 1|...|field 61|", ordered by name.
  std::vector<String> Geraete() {
    return testdb::PipeRows(XmlImportRoot().get(), "SELECT * FROM geraete ORDER BY `01_Name`");
  }
  void Datei(const String& name, const std::string& inhalt) {
    std::ofstream(ToSystemPath(Temp(name.c_str())), std::ios::binary) << inhalt;
    Form10->frm10_ed2_Datei->Text = Temp(name.c_str());
  }
  String Info() { return Form10->frm10_rtf2_Info->Text; }
  void Importieren() { Form10->frm10_btn2_ImportClick(nullptr); }
};

std::string Kopf(bool sonder = false, bool cdata = true) {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
             "<!--  program=\"Velorin 6  V1\"-->\r\n<!--  titel  =\"t\"-->\r\n<elemente>\r\n") +
         "   <Sonderzeichen>" + (sonder ? "-1" : "0") + "</Sonderzeichen>\r\n" + "   <CData>" + (cdata ? "-1" : "0") +
         "</CData>\r\n";
}

TEST_P(XmlImportTest, ExportedListComesBackIntoAnEmptyTenant) {
  // The choice tabs show the main window's symbols.
  ASSERT_NE(Form1->Symbols(), nullptr);
  EXPECT_EQ(Form10->frm10_tabAuswahl->Images, Form1->Symbols());
  String titel = "|Gerätename|";
  for (int i = 2; i <= 61; ++i) titel += "Feld " + IntToStr(i) + "|";
  std::vector<String> saetze;
  const String werte[] = {"Müller & Söhne <GmbH>", "a]]>b; c", "Zeile eins\r\nZeile zwei", "\"zitiert\" 'x' ß"};
  for (int d = 0; d < 3; ++d) {
    String s = "|Gerät " + IntToStr(d) + " Ä|";
    for (int i = 2; i <= 61; ++i) s += (i == 7 + d ? String() : werte[(i + d) % 4] + " " + IntToStr(i)) + "|";
    saetze.push_back(s);
  }
  Liste(titel, saetze);
  for (const bool sonder : {true, false}) {
    Exec(XmlImportRoot().get(), "DELETE FROM geraete");
    Form10->frm10_cb1_Auswahl->ItemIndex = Form10->frm10_cb1_Auswahl->Items->IndexOf("12  Aktuelle Geräteliste");
    Form10->frm10_chk1_Sonderzeichen->Checked = sonder;
    Form10->frm10_chk1_CData->Checked = true;
    Form10->frm10_ed1_Zielordner->Text = dir.string() + "/";
    Form10->frm10_btn1_ExportClick(nullptr);
    ASSERT_TRUE(FileExists(dir.string() + "/export.xml"));

    Form10->frm10_ed2_Datei->Text = dir.string() + "/export.xml";
    H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
    H()->Answer(IDNO, "3 Daten aus der XML-Datei importiert.");
    H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges");
    Importieren();
    EXPECT_TRUE(H()->ScriptDone());

    const auto rows = Geraete();
    ASSERT_EQ(rows.size(), 3u);
    for (int d = 0; d < 3; ++d) {
      const std::vector<String> felder = [&] {
        std::vector<String> v;
        String rest = rows[static_cast<size_t>(d)].substr(1);
        for (size_t p; (p = rest.find('|')) != String::npos; rest = rest.substr(p + 1)) v.push_back(rest.substr(0, p));
        return v;
      }();
      ASSERT_EQ(felder.size(), 61u);
      EXPECT_EQ(felder[0], "Gerät " + IntToStr(d) + " Ä");
      for (int i = 2; i <= 54; ++i) {
        String erwartet = i == 7 + d ? String() : werte[(i + d) % 4] + " " + IntToStr(i);
        // Without the special-character option the export writes "&" as "+".
        if (!sonder) erwartet = StringReplace(erwartet, "&", "+", TReplaceFlags() << rfReplaceAll);
        if (i == 2 && erwartet.empty())
          erwartet =
              "Unbekannt (?"
              "?)";
        if (i == 14 && erwartet.empty()) erwartet = "Sonstiges (SON)";
        EXPECT_EQ(felder[static_cast<size_t>(i - 1)], erwartet)
            << "Gerät " << d << " Feld " << i << " sonder " << sonder;
      }
    }
  }
  EXPECT_NE(Lesen(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt")
                .find("Gerät durch XML-Import neu erzeugt. Aktuell: Gerät 0 Ä"),
            std::string::npos);
}

TEST_P(XmlImportTest, TitlesThatAreNoXmlNamesImportInEveryOptionSet) {
  String titel = "|", zeile = "|";
  for (size_t i = 0; i < kSpaltentitel.size(); ++i) titel += kSpaltentitel[i] + "|", zeile += kSpaltenwerte[i] + "|";
  Liste(titel, {zeile, StringReplace(zeile, "<schrank>", "Zweites", TReplaceFlags())});
  struct Optionen {
    bool sonder;
    bool cdata;
  } optionen[] = {{false, true}, {true, true}, {false, false}, {true, false}};
  for (const Optionen& o : optionen) {
    Exec(XmlImportRoot().get(), "DELETE FROM geraete");
    Form10->frm10_cb1_Auswahl->ItemIndex = Form10->frm10_cb1_Auswahl->Items->IndexOf("12  Aktuelle Geräteliste");
    Form10->frm10_chk1_Sonderzeichen->Checked = o.sonder;
    Form10->frm10_chk1_CData->Checked = o.cdata;
    Form10->frm10_ed1_Zielordner->Text = dir.string() + "/";
    Form10->frm10_btn1_ExportClick(nullptr);
    Form10->frm10_ed2_Datei->Text = dir.string() + "/export.xml";
    H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
    H()->Answer(IDNO, "2 Daten aus der XML-Datei importiert.");
    H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges");
    Importieren();
    EXPECT_TRUE(H()->ScriptDone()) << o.sonder << o.cdata;
    const auto rows = Geraete();
    ASSERT_EQ(rows.size(), 2u) << o.sonder << o.cdata;
    // Table columns 1 to 18 hold the values of the eighteen titles ("frei", "Trenner" and the
    // empty value are not exported); both devices carry the same values after their names.
    for (const String& row : rows) {
      EXPECT_EQ(PipeFeld(PipeFelder(row), 2), Erwartet(kSpaltenwerte[1], o.sonder, o.cdata));
    }
    const std::vector<String> felder = PipeFelder(rows[1]);
    EXPECT_EQ(PipeFeld(felder, 1), "Zweites");
    for (size_t i = 1; i < kSpaltentitel.size(); ++i) {
      const String& t = kSpaltentitel[i];
      const String w = t == "frei" || t == "Trenner" ? String() : Erwartet(kSpaltenwerte[i], o.sonder, o.cdata);
      EXPECT_EQ(PipeFeld(felder, i + 1), w) << t << " sonder " << o.sonder << " cdata " << o.cdata;
    }
  }
}

TEST_P(XmlImportTest, SkipProtectionAndOverwrite) {
  auto c = XmlImportRoot();
  String werte = "'Alt', 'T'";
  for (int i = 3; i <= 60; ++i) werte += ", ''";
  Exec(
      c.get(), "INSERT INTO geraete (" +
                   [] {
                     String s;
                     for (const String& n : Felder()) s += (s.empty() ? "" : ", ") + QuoteIdentifier(n);
                     return s;
                   }() +
                   ") VALUES (" + werte + ", '')");
  Exec(c.get(), "INSERT INTO geraete (`01_Name`, SCHUTZ) VALUES ('Geschützt', 'Systemschutz')");
  Datei("a.xml", Kopf() +
                     "   <gerät>\r\n      <Name><![CDATA[OhneNummern]]></Name>\r\n   </gerät>\r\n"
                     "   <gerät>\r\n      <FeldID>1;</FeldID>\r\n   </gerät>\r\n"
                     "   <gerät>\r\n      <Name><![CDATA[Alt]]></Name>\r\n      <Typ><![CDATA[Neu]]></Typ>\r\n"
                     "      <FeldID>1;2;</FeldID>\r\n   </gerät>\r\n"
                     "   <gerät>\r\n      <Name><![CDATA[Geschützt]]></Name>\r\n      <Typ>x</Typ>\r\n"
                     "      <FeldID>1;2;</FeldID>\r\n   </gerät>\r\n"
                     "   <gerät>\r\n      <Name><![CDATA[O'Neil \"1\"]]></Name>\r\n      <X>weit</X>\r\n"
                     "      <Typ>PC</Typ>\r\n      <FeldID>1;99;2;</FeldID>\r\n   </gerät>\r\n"
                     "</elemente>\r\n");
  H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
  H()->Answer(IDNO, "1 Daten aus der XML-Datei importiert.");
  H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges noch im");
  Importieren();
  auto rows = Geraete();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].starts_with("|Alt|T|"));  // overwriting is off: the device is left alone
  EXPECT_TRUE(rows[1].starts_with("|Geschützt||"));
  EXPECT_TRUE(rows[2].starts_with("|O'Neil \"1\"|PC|"));
  const String info = Info();
  EXPECT_NE(info.find("ohne FeldID - wird übersprungen"), String::npos);
  EXPECT_NE(info.find("ohne Namen oder Werte - wird übersprungen"), String::npos);
  EXPECT_NE(info.find("Gerät >Alt< ist bereits vorhanden und wird nicht überschrieben."), String::npos);
  EXPECT_NE(info.find("Geräteschutz ist aktiviert! Funktion zur Zeit nicht möglich."), String::npos);
  EXPECT_NE(info.find("Status Text  \t: Systemschutz"), String::npos);

  Form10->frm10_chk2_Vorhanden->Checked = true;
  H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
  H()->Answer(IDNO, "2 Daten aus der XML-Datei importiert.");
  H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges noch im");
  Importieren();
  EXPECT_TRUE(Geraete()[0].starts_with("|Alt|Neu|"));

  // Asking for every record: No skips that record only.
  Exec(c.get(), "DELETE FROM geraete");
  Form10->frm10_chk2_Abfrage->Checked = true;
  H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
  H()->Answer(IDNO, "Wollen Sie den XML-Datensatz (Gerät) importieren?");
  H()->Answer(IDNO, "|Geschützt|");
  H()->Answer(IDYES, "|O'Neil");
  H()->Answer(IDNO, "1 Daten aus der XML-Datei importiert.");
  H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges noch im");
  Importieren();
  EXPECT_TRUE(H()->ScriptDone());
  rows = Geraete();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].starts_with("|O'Neil \"1\"|PC|"));
}

// The FeldID list gives each value its column: blanks around a number, a number outside the
// table, 999 or an empty entry ending the list, a last entry without its ";" (joined to the closing
// 999, it names no column), a hex number; values with quotes, backslashes and line breaks reach
// their column unchanged. The same for new devices and for present ones overwritten.
TEST_P(XmlImportTest, NumberListsGiveEachValueItsColumn) {
  const String standard02 =
      "Unbekannt (?"
      "?)";
  // clang-format off
  const struct {
    const char* name;
    const char* nummern;
    int spalte2, spalte3;  // which value lands in column 2 and 3: 1 the first, 2 the second, 0 none
  } faelle[] = {
      {"A", "1;2;3;", 1, 2},  {"B", "1; 3 ;2;", 2, 1}, {"C", "1;2", 0, 0},  {"D", "1;999;2;", 0, 0},
      {"E", "1;0;2;", 2, 0},  {"F", "1;;2;", 0, 0},    {"G", "1;$3;", 0, 1}, {"H", "1;75;3;", 0, 2},
      {"I 'x' \\ \"y\"", "1;2;3;", 1, 2},
  };
  // clang-format on
  auto wert = [](int runde, int k) {
    return std::string(k == 1 ? "a 'b' \\ \"c\"" : "zeile\x8F\x90zwei") + (runde ? "-neu" : "");
  };
  auto erwartet = [&](int runde, int k) { return Erwartet(wert(runde, k), false, true); };
  Form10->frm10_chk2_Vorhanden->Checked = true;
  for (int runde = 0; runde < 2; ++runde) {
    std::string inhalt = Kopf();
    for (const auto& f : faelle)
      inhalt += std::string("   <gerät>\r\n      <Name><![CDATA[") + f.name + "]]></Name>\r\n      <V><![CDATA[" +
                wert(runde, 1) + "]]></V>\r\n      <W><![CDATA[" + wert(runde, 2) + "]]></W>\r\n      <FeldID>" +
                f.nummern + "</FeldID>\r\n   </gerät>\r\n";
    Datei("nummern.xml", inhalt + "</elemente>\r\n");
    H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
    H()->Answer(IDNO, "9 Daten aus der XML-Datei importiert.");
    H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges noch im");
    Importieren();
    const auto rows = Geraete();
    ASSERT_EQ(rows.size(), std::size(faelle)) << runde;
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto& f = faelle[i];
      const std::vector<String> felder = PipeFelder(rows[i]);
      EXPECT_EQ(felder[1], f.name);
      EXPECT_EQ(felder[2], f.spalte2 ? erwartet(runde, f.spalte2) : standard02) << f.nummern << " " << runde;
      EXPECT_EQ(felder[3], f.spalte3 ? erwartet(runde, f.spalte3) : String()) << f.nummern << " " << runde;
    }
  }
}

TEST_P(XmlImportTest, FilesThatAreNoXmlAreRefusedBeforeAnythingIsWritten) {
  const std::string satz = "   <gerät>\r\n      <Name>Neu</Name>\r\n      <FeldID>1;</FeldID>\r\n   </gerät>\r\n";
  // clang-format off
  struct Fall {
    const char* name;
    std::string inhalt;
    const char* meldung;
  } faelle[] = {
      {"kurz.xml", Kopf() + satz, "keine gültige XML-Datei"},                     // the end of the root is missing
      {"kaputt.xml", Kopf() + satz + "   <gerät><Name>x</gerät>\r\n</elemente>\r\n", "keine gültige XML-Datei"},
      {"vier.xml", "<a>\r\n<b>\r\n</b>\r\n</a>\r\n", "Zeilen: 4"},
      {"leitung.xml", Kopf() + "   <leitung>\r\n</leitung>\r\n</elemente>\r\n", "Diese XML Datei kann nicht importiert werden."},
      {"binaer.xml", Kopf() + "   <gerät>\r\n      <Name>a" + std::string(1, '\0') + "\x89\xFF</Name>\r\n" +
                         "      <FeldID>1;</FeldID>\r\n   </gerät>\r\n</elemente>\r\n",
       "Nullbyte"},
      {"offen.xml", Kopf() + "   <gerät>\r\n      <Name>Neu</Name>\r\n      <FeldID>1;</FeldID>\r\n</elemente>\r\n",
       "keine Feldzeile"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    Datei(f.name, f.inhalt);
    H()->Answer(IDOK, f.meldung);
    if (std::string(f.name) == "vier.xml") H()->Answer(IDOK, "Daten \t: 0");
    Importieren();
    EXPECT_TRUE(H()->ScriptDone()) << f.name;
  }
  // A file larger than the read limit (one huge line) is refused by the reading itself.
  SetFileReadLimit(1 << 16);
  Datei("gross.xml", Kopf() + "   <gerät>\r\n      <Name>" + std::string(1 << 17, 'x') + "</Name>\r\n" +
                         "      <FeldID>1;</FeldID>\r\n   </gerät>\r\n</elemente>\r\n");
  H()->Answer(IDOK, "und wird nicht gelesen");
  Importieren();
  SetFileReadLimit(64ll << 20);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(H()->LastBox().Caption, "TForm10::frm10_btn2_ImportClick()");
  EXPECT_TRUE(Form10->frm10_btn2_Import->Enabled());
  EXPECT_TRUE(Geraete().empty());
  // Observer mode ends the import with its message.
  Datei("gut.xml", Kopf(true, false) +
                       "   <gerät>\r\n      <Name>M&#252;ller&nbsp;&amp;&nbsp;Co</Name>\r\n"
                       "      <FeldID>1;</FeldID>\r\n   </gerät>\r\n</elemente>\r\n");
  Form1->frm1_symBeobachter->Tag = 0;
  H()->Answer(IDOK, "Sie befinden sich im Beobachtermodus.");
  Importieren();
  EXPECT_TRUE(Geraete().empty());
  // Entity forms in plain values come back as characters.
  Form1->frm1_symBeobachter->Tag = 1;
  H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
  H()->Answer(IDNO, "1 Daten aus der XML-Datei importiert.");
  H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges noch im");
  Importieren();
  ASSERT_EQ(Geraete().size(), 1u);
  EXPECT_TRUE(Geraete()[0].starts_with("|Müller & Co|"));
}

TEST_P(XmlImportTest, KilledImportLeavesWholeBatchesAndTheRerunWritesTheRestOnce) {
  // 1,200 devices of 54 fields each; field f of device d holds "d.f".
  constexpr int kGeraete = 1200;
  std::string inhalt = Kopf();
  for (int d = 1; d <= kGeraete; ++d) {
    std::string nummern;
    inhalt += "   <gerät>\r\n      <Name>Gerät " + std::to_string(d) + "</Name>\r\n";
    for (int f = 2; f <= 54; ++f)
      inhalt += "      <F" + std::to_string(f) + ">" + std::to_string(d) + "." + std::to_string(f) + "</F" +
                std::to_string(f) + ">\r\n";
    for (int f = 1; f <= 54; ++f) nummern += std::to_string(f) + ";";
    inhalt += "      <FeldID>" + nummern + "</FeldID>\r\n   </gerät>\r\n";
  }
  Datei("gross.xml", inhalt + "</elemente>\r\n");
  auto c = XmlImportRoot();
  // Every device in the table carries all its fields.
  auto pruefen = [&](size_t anzahl) {
    const std::vector<String> rows = Geraete();
    ASSERT_EQ(rows.size(), anzahl);
    for (const String& row : rows) {
      const std::vector<String> felder = PipeFelder(row);
      const String d = PipeFeld(felder, 1).substr(6);
      for (size_t f = 2; f <= 54; ++f) ASSERT_EQ(PipeFeld(felder, f), d + "." + IntToStr(static_cast<int>(f))) << row;
    }
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.Open("SELECT COUNT(DISTINCT `01_Name`) FROM geraete", {});
    EXPECT_EQ(q.Fields[0]->AsInteger, static_cast<int>(anzahl));
  };
  auto importieren = [&] {
    H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
    H()->Answer(IDNO, " Daten aus der XML-Datei importiert.");
    H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges noch im");
    Importieren();
  };
  // The child opens a connection of its own.
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  struct Fall {
    int tot;        // killed after this device was written
    size_t bleibt;  // devices of the committed batches
  } faelle[] = {{1, 0}, {500, 0}, {501, 500}, {1100, 1000}};
  for (const Fall& f : faelle) {
    Exec(c.get(), "DELETE FROM geraete");
    EXPECT_TRUE(abbruch::GetoetetBeimSchreiben(f.tot, [&] {
      Form1->frm1_btn1_dbConnect->Click();
      importieren();
    })) << f.tot;
    pruefen(f.bleibt);
  }
  // The rerun after the last kill skips the committed devices as present and writes the rest.
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
  importieren();
  pruefen(kGeraete);
  EXPECT_NE(Info().find("Gerät >Gerät 1000< ist bereits vorhanden"), String::npos);
  EXPECT_EQ(Info().find("Gerät >Gerät 1001< ist bereits vorhanden"), String::npos);

  // Overwriting the present devices, killed, leaves whole batches overwritten and the rest as it
  // was; the rerun overwrites them all.
  Form10->frm10_chk2_Vorhanden->Checked = true;
  auto ueberschrieben = [&] {
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.Open("SELECT COUNT(*), SUM(`02_F` = 'alt') FROM geraete", {});
    EXPECT_EQ(q.Fields[0]->AsInteger, kGeraete);
    return kGeraete - q.Fields[1]->AsInteger;
  };
  String alt = "UPDATE geraete SET `02_F` = 'alt'";
  for (int f = 3; f <= 54; ++f) alt += Format(", `%2.2d_F` = 'alt'", f);
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  for (const Fall& f : {Fall{1, 0}, Fall{501, 500}, Fall{1100, 1000}}) {
    Exec(c.get(), alt);
    EXPECT_TRUE(abbruch::GetoetetBeimSchreiben(f.tot, [&] {
      Form1->frm1_btn1_dbConnect->Click();
      importieren();
    })) << f.tot;
    EXPECT_EQ(ueberschrieben(), static_cast<int>(f.bleibt)) << f.tot;
    // The overwritten devices carry all their fields.
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.Open("SELECT COUNT(*) FROM geraete WHERE `02_F` <> 'alt' AND `54_F` = CONCAT(SUBSTRING(`01_Name`, 7), '.54')",
           {});
    EXPECT_EQ(q.Fields[0]->AsInteger, static_cast<int>(f.bleibt)) << f.tot;
  }
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
  importieren();
  pruefen(kGeraete);
}

// The link lost in the middle of a batch takes the batch's devices with it: the server rolls them
// back. What the run shows matches what is stored: the lost devices are named as not written, leave
// the count and the journal, and the devices after the loss are written in a batch of their own.
// The link is lost after the third device. With "Neu 1" again as the fourth record, its look-up
// finds the link gone (written together, the three wait for the batch's INSERT before it); with
// new devices only, written one by one, so does the fourth one's, and written together the batch's
// COMMIT does, losing all eight.
TEST_P(XmlImportTest, LinkLostInTheMiddleOfABatchLeavesNoDeviceCountedThatIsNotStored) {
  const bool einzeln = !GetParam();
  const struct Fall {
    std::vector<int> geraete;  // the records' devices "Neu <n>" in file order
    std::vector<int> bleiben;  // the devices stored
  } faelle[] = {{{1, 2, 3, 1, 4, 5, 6, 7, 8}, {4, 5, 6, 7, 8}},
                {{1, 2, 3, 4, 5, 6, 7, 8}, einzeln ? std::vector<int>{5, 6, 7, 8} : std::vector<int>{}}};
  for (const Fall& f : faelle) {
    Exec(XmlImportRoot().get(), "DELETE FROM geraete");
    std::filesystem::remove(ToSystemPath(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt"));
    std::string inhalt = Kopf();
    for (const int d : f.geraete)
      inhalt += "   <gerät>\r\n      <Name>Neu " + std::to_string(d) + "</Name>\r\n      <Typ>T" + std::to_string(d) +
                "</Typ>\r\n      <FeldID>1;2;</FeldID>\r\n   </gerät>\r\n";
    Datei("verloren.xml", inhalt + "</elemente>\r\n");
    const String anzahl = IntToStr(static_cast<int>(f.bleiben.size()));
    H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
    if (!f.bleiben.empty()) {
      H()->Answer(IDNO, anzahl + " Daten aus der XML-Datei importiert.");
      H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges");
    } else {
      H()->Answer(IDOK, "Daten \t: 0");
    }
    {
      auto c = XmlImportRoot();
      const abbruch::LinkVerlust verlust(3, Form1->frm1_sqlConnect1, c.get());
      Importieren();
    }
    EXPECT_TRUE(H()->ScriptDone()) << f.geraete.size();
    std::vector<String> gespeichert, erwartet;
    for (const String& row : Geraete()) gespeichert.push_back(PipeFeld(PipeFelder(row), 1));
    for (const int d : f.bleiben) erwartet.push_back("Neu " + IntToStr(d));
    EXPECT_EQ(gespeichert, erwartet) << f.geraete.size();
    const String info = Info();
    const std::string journal = Lesen(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt");
    for (int d = 1; d <= 8; ++d) {
      const String name = "Neu " + IntToStr(d);
      const bool da = std::find(gespeichert.begin(), gespeichert.end(), name) != gespeichert.end();
      const bool verloren = d <= 3 || f.bleiben.empty();
      EXPECT_EQ(info.find("Gerät nicht eingetragen\t: " + name + " (Verbindung zur Datenbank verloren") != String::npos,
                verloren)
          << name << " " << f.geraete.size();
      const bool journalisiert = journal.find("Aktuell: " + name + "\r") != std::string::npos ||
                                 journal.find("Aktuell: " + name + "\n") != std::string::npos;
      EXPECT_EQ(journalisiert, da) << name << " " << f.geraete.size();
    }
  }
}

// Imported by batches, every device ends as the single step ends it: a file of new devices, names
// the table's collation takes for one (in the file and in the table), protected and present devices,
// records passed over and a value too long for its column (the batch's INSERT fails, each device is
// then inserted alone) leaves the same rows, info lines and journal as one device at a time (every
// record confirmed).
class XmlImportBatchTest : public XmlImportTest {};

TEST_P(XmlImportBatchTest, BatchesEndEachDeviceAsTheSingleStep) {
  auto c = XmlImportRoot();
  auto geraet = [](const std::string& name, const std::string& typ) {
    return "   <gerät>\r\n      <Name><![CDATA[" + name + "]]></Name>\r\n      <Typ>" + typ +
           "</Typ>\r\n      <FeldID>1;2;</FeldID>\r\n   </gerät>\r\n";
  };
  std::string inhalt = Kopf();
  const char* namen[] = {"Neu 1", "Alt", "Neu 2", "NEU 1", "Geschützt", "GESCHÜTZT", "Neu 3", "neu 2", "Alt"};
  for (const char* n : namen) inhalt += geraet(n, std::string("T-") + n);
  inhalt += "   <gerät>\r\n      <Name>OhneNummern</Name>\r\n   </gerät>\r\n";
  inhalt += geraet("Zu lang", std::string(70000, 'x')) + geraet("Neu 4", "T") + "</elemente>\r\n";
  Datei("gemischt.xml", inhalt);
  const String journal = Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt";
  struct Lauf {
    std::vector<String> rows;
    String info;
    std::string journal;
  };
  auto lauf = [&](bool einzeln) {
    Exec(c.get(), "DELETE FROM geraete");
    Exec(c.get(), "INSERT INTO geraete (`01_Name`, `02_F`) VALUES ('alt', 'bleibt')");
    Exec(c.get(), "INSERT INTO geraete (`01_Name`, SCHUTZ) VALUES ('Geschützt', 'Systemschutz')");
    std::filesystem::remove(ToSystemPath(journal));
    Form10->frm10_rtf2_Info->Clear();
    Form10->frm10_chk2_Abfrage->Checked = einzeln;
    H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
    if (einzeln)
      for (int i = 0; i < 11; ++i) H()->Answer(IDYES, "Wollen Sie den XML-Datensatz (Gerät) importieren?");
    H()->Answer(IDNO, "4 Daten aus der XML-Datei importiert.");
    H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges");
    Importieren();
    EXPECT_TRUE(H()->ScriptDone()) << einzeln;
    const String info = Info();
    return Lauf{Geraete(), info.substr(info.find("Importiere Daten")), Lesen(journal)};
  };
  const Lauf zusammen = lauf(false);
  const Lauf einzeln = lauf(true);
  EXPECT_EQ(zusammen.rows, einzeln.rows);
  EXPECT_EQ(zusammen.info, einzeln.info);
  EXPECT_EQ(zusammen.journal, einzeln.journal);
  // What the single step makes of the file: each name once, the present and protected ones kept.
  ASSERT_EQ(zusammen.rows.size(), 6u);
  EXPECT_TRUE(zusammen.rows[0].starts_with("|alt|bleibt|"));
  EXPECT_TRUE(zusammen.rows[1].starts_with("|Geschützt||"));
  EXPECT_TRUE(zusammen.rows[2].starts_with("|Neu 1|T-Neu 1|"));
  EXPECT_NE(zusammen.info.find("Gerät >NEU 1< ist bereits vorhanden"), String::npos);
  EXPECT_NE(zusammen.info.find("Gerät >Zu lang< konnte nicht angelegt werden."), String::npos);
  EXPECT_NE(zusammen.info.find("XML-Gerät >Neu 4< importiert."), String::npos);
  EXPECT_NE(zusammen.journal.find("Aktuell: Neu 3"), std::string::npos);
}

// Overwriting present devices by batches ends each as the single step does: the protected one
// refused, the present ones updated in the fields each names (not the same for all), a name
// repeated in the batch updated again, and an UPDATE that
// fails (a value too long for its column) asks whether to go on: going on writes the rest, stopping
// leaves the devices after it unwritten, both as one device at a time.
TEST_P(XmlImportBatchTest, OverwritingByBatchesEndsEachDeviceAsTheSingleStep) {
  auto c = XmlImportRoot();
  auto geraet = [](const std::string& name, const std::string& typ) {
    return "   <gerät>\r\n      <Name><![CDATA[" + name + "]]></Name>\r\n      <Typ>" + typ +
           "</Typ>\r\n      <FeldID>1;" + (name == "Alt" ? "3" : "2") + ";</FeldID>\r\n   </gerät>\r\n";
  };
  auto datei = [&](bool lang) {
    std::string inhalt = Kopf();
    for (const char* n : {"Neu 1", "Alt", "Geschützt", "Gross", "Neu 2", "ALT", "Neu 3"})
      inhalt += geraet(n, std::string(n) == "Gross" ? std::string(lang ? 70000 : 10, 'x') : std::string("T-") + n);
    Datei("vorhanden.xml", inhalt + "</elemente>\r\n");
  };
  Form10->frm10_chk2_Vorhanden->Checked = true;
  const String journal = Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt";
  struct Lauf {
    std::vector<String> rows;
    String info;
    std::string journal;
  };
  // weiter: the failed UPDATE is answered with going on; stopping; -1 no value too long.
  auto lauf = [&](bool einzeln, int weiter) {
    Exec(c.get(), "DELETE FROM geraete");
    Exec(c.get(),
         "INSERT INTO geraete (`01_Name`, `02_F`, `03_F`) VALUES ('alt', 'alt', 'bleibt'), ('Gross', 'klein', '')");
    Exec(c.get(), "INSERT INTO geraete (`01_Name`, SCHUTZ) VALUES ('Geschützt', 'Systemschutz')");
    std::filesystem::remove(ToSystemPath(journal));
    Form10->frm10_rtf2_Info->Clear();
    Form10->frm10_chk2_Abfrage->Checked = einzeln;
    H()->Answer(IDYES, "Wollen Sie jetzt die XML Datei importieren?");
    for (int i = 0; einzeln && i < 4; ++i) H()->Answer(IDYES, "Wollen Sie den XML-Datensatz (Gerät) importieren?");
    if (weiter >= 0) H()->Answer(weiter ? IDYES : IDNO, "Ändern des Datensatzes (Gross) NICHT erfolgreich.");
    for (int i = 0; einzeln && weiter && i < 3; ++i)
      H()->Answer(IDYES, "Wollen Sie den XML-Datensatz (Gerät) importieren?");
    H()->Answer(IDNO, weiter < 0 ? "6 Daten"
                      : weiter   ? "5 Daten aus der XML-Datei importiert."
                                 : "2 Daten aus der XML-Datei importiert.");
    H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges");
    Importieren();
    EXPECT_TRUE(H()->ScriptDone()) << einzeln << weiter;
    const String info = Info();
    return Lauf{Geraete(), info.substr(info.find("Importiere Daten")), Lesen(journal)};
  };
  datei(true);
  for (const bool weiter : {true, false}) {
    const Lauf zusammen = lauf(false, weiter);
    const Lauf einzeln = lauf(true, weiter);
    EXPECT_EQ(zusammen.rows, einzeln.rows) << weiter;
    EXPECT_EQ(zusammen.info, einzeln.info) << weiter;
    EXPECT_EQ(zusammen.journal, einzeln.journal) << weiter;
    ASSERT_EQ(zusammen.rows.size(), weiter ? 6u : 4u) << weiter;
    EXPECT_TRUE(zusammen.rows[0].starts_with(weiter ? "|ALT|T-ALT|T-Alt|" : "|Alt|alt|T-Alt|")) << zusammen.rows[0];
    EXPECT_TRUE(zusammen.rows[1].starts_with("|Geschützt||"));
    EXPECT_TRUE(zusammen.rows[2].starts_with("|Gross|klein|"));
    EXPECT_NE(zusammen.info.find("Status Text  \t: Systemschutz"), String::npos);
    EXPECT_EQ(zusammen.info.find("Neu 2") != String::npos, weiter);
  }
  // Without the value too long every present device is written by the batch.
  datei(false);
  const Lauf zusammen = lauf(false, -1);
  const Lauf einzeln = lauf(true, -1);
  EXPECT_EQ(zusammen.rows, einzeln.rows);
  EXPECT_EQ(zusammen.info, einzeln.info);
  EXPECT_EQ(zusammen.journal, einzeln.journal);
  ASSERT_EQ(zusammen.rows.size(), 6u);
  EXPECT_TRUE(zusammen.rows[0].starts_with("|ALT|T-ALT|T-Alt|")) << zusammen.rows[0];
  EXPECT_TRUE(zusammen.rows[2].starts_with("|Gross|xxxxxxxxxx||")) << zusammen.rows[2];
}

std::string Art(const testing::TestParamInfo<bool>& i) { return i.param ? "Zusammen" : "Einzeln"; }
INSTANTIATE_TEST_SUITE_P(, XmlImportTest, testing::Bool(), Art);
// Compares the batches (statements not traced) with the single step in one run.
INSTANTIATE_TEST_SUITE_P(, XmlImportBatchTest, testing::Values(true), Art);

}  // namespace
