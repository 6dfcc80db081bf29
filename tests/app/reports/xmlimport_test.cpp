// The XML dialog against the private database server: a device list exported through the dialog
// and imported into an empty tenant comes back field for field; the import's skip, protection and
// overwrite paths; files that are not well-formed XML are refused before anything is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/reports/exportwriter.h"
#include "app/reports/xmldialog.h"
#include "report_fixture.h"
#include "support/testdb.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using testdb::Exec;
String XmlImportDb() { return "xmlimport_db_" + std::to_string(getpid()); }
std::unique_ptr<TSQLConnection> XmlImportRoot() { return testdb::RootConnection(XmlImportDb()); }

// The 61 columns of the device table.
String Spalten() {
  String s = "|01_Name|";
  for (int i = 2; i <= 60; ++i) s += Format("%2.2d_F", i) + "|";
  return s + "SCHUTZ|";
}

class XmlImportTest : public ReportTest {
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
    std::filesystem::create_directories(dir_ / "Berichte");
    Form1->zKundeIni = (dir_ / "Kunde" / "kunde.ini").string();
    Form1->zBerichtePfad = (dir_ / "Berichte").string() + "/";
    Form1->zFeldGeraet = Spalten();
    Form1->frm1_symBeobachter->Tag = 1;
    Verbinden(dir_, XmlImportDb());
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
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                     "<!--  program=\"Velorin 6  V1\"-->\r\n<!--  titel  =\"t\"-->\r\n<elemente>\r\n") +
         "   <Sonderzeichen>" + (sonder ? "-1" : "0") + "</Sonderzeichen>\r\n" +
         "   <CData>" + (cdata ? "-1" : "0") + "</CData>\r\n";
}

TEST_F(XmlImportTest, ExportedListComesBackIntoAnEmptyTenant) {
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
    Form10->frm10_ed1_Zielordner->Text = dir_.string() + "/";
    Form10->frm10_btn1_ExportClick(nullptr);
    ASSERT_TRUE(FileExists(dir_.string() + "/export.xml"));

    Form10->frm10_ed2_Datei->Text = dir_.string() + "/export.xml";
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
        if (i == 2 && erwartet.empty()) erwartet = "Unbekannt (?" "?)";
        if (i == 14 && erwartet.empty()) erwartet = "Sonstiges (SON)";
        EXPECT_EQ(felder[static_cast<size_t>(i - 1)], erwartet) << "Gerät " << d << " Feld " << i << " sonder " << sonder;
      }
    }
  }
  EXPECT_NE(Lesen(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt").find("Gerät durch XML-Import neu erzeugt. Aktuell: Gerät 0 Ä"),
            std::string::npos);
}

TEST_F(XmlImportTest, SkipProtectionAndOverwrite) {
  auto c = XmlImportRoot();
  String werte = "'Alt', 'T'";
  for (int i = 3; i <= 60; ++i) werte += ", ''";
  Exec(c.get(), "INSERT INTO geraete (" + [] {
         String s;
         for (const String& n : Felder()) s += (s.empty() ? "" : ", ") + QuoteIdentifier(n);
         return s;
       }() + ") VALUES (" + werte + ", '')");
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
  H()->Answer(IDYES);
  H()->Answer(IDNO);
  H()->Answer(IDOK);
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
  H()->Answer(IDYES);
  H()->Answer(IDNO);
  H()->Answer(IDOK);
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
  H()->Answer(IDOK);
  Importieren();
  EXPECT_TRUE(H()->ScriptDone());
  rows = Geraete();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].starts_with("|O'Neil \"1\"|PC|"));
}

TEST_F(XmlImportTest, FilesThatAreNoXmlAreRefusedBeforeAnythingIsWritten) {
  const std::string satz = "   <gerät>\r\n      <Name>Neu</Name>\r\n      <FeldID>1;</FeldID>\r\n   </gerät>\r\n";
  struct Fall {
    const char* name;
    std::string inhalt;
    const char* meldung;
  } faelle[] = {
      {"kurz.xml", Kopf() + satz, "keine gültige XML-Datei"},                     // the end of the root is missing
      {"kaputt.xml", Kopf() + satz + "   <gerät><Name>x</gerät>\r\n</elemente>\r\n", "keine gültige XML-Datei"},
      {"vier.xml", "<a>\r\n<b>\r\n</b>\r\n</a>\r\n", "Zeilen: 4"},
      {"leitung.xml", Kopf() + "   <leitung>\r\n</leitung>\r\n</elemente>\r\n", "Diese XML Datei kann nicht importiert werden."},
  };
  for (const Fall& f : faelle) {
    Datei(f.name, f.inhalt);
    H()->Answer(IDOK, f.meldung);
    if (std::string(f.name) == "vier.xml") H()->Answer(IDOK, "Daten \t: 0");
    Importieren();
    EXPECT_TRUE(H()->ScriptDone()) << f.name;
  }
  // Observer mode ends the import with its message.
  Datei("gut.xml", Kopf(true, false) + "   <gerät>\r\n      <Name>M&#252;ller&nbsp;&amp;&nbsp;Co</Name>\r\n"
                                       "      <FeldID>1;</FeldID>\r\n   </gerät>\r\n</elemente>\r\n");
  Form1->frm1_symBeobachter->Tag = 0;
  H()->Answer(IDOK, "Sie befinden sich im Beobachtermodus.");
  Importieren();
  EXPECT_TRUE(Geraete().empty());
  // Entity forms in plain values come back as characters.
  Form1->frm1_symBeobachter->Tag = 1;
  H()->Answer(IDYES);
  H()->Answer(IDNO);
  H()->Answer(IDOK);
  Importieren();
  ASSERT_EQ(Geraete().size(), 1u);
  EXPECT_TRUE(Geraete()[0].starts_with("|Müller & Co|"));
}

}  // namespace
