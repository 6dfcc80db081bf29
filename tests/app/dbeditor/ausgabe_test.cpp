// What the editor hands out: the exports of its lists written to files (CSV read back, HTML
// parsed), its HTML functions, two programs' client files on one computer, the help commands, and
// the sort and find of its grids.
#include <clocale>
#include <regex>

#include "app/dbeditor/clienten.h"
#include "app/dbeditor/htmlfunktionen.h"
#include "app/foundation/clienten.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/weitersuchen.h"
#include "app/reports/exporttext.h"
#include "editor_fixture.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using editortest::EditorTest;

class Ausgabe : public EditorTest {
 protected:
  void Tabelle(const String& name) { Anzeigen(name); }
  String Datei(const char* name) { return LoadFileData(F()->zTempPfad + name); }
  // Every start the launcher saw, one line per start with its arguments joined by blanks.
  String Starts() {
    String s;
    for (const SpawnRequest& r : launcher->Calls) {
      for (const String& a : r.Argv) s += a + " ";
      s += "\n";
    }
    return s;
  }
  static int Anzahl(const String& text, const String& teil) {
    int n = 0;
    for (size_t p = text.find(teil); p != String::npos; p = text.find(teil, p + 1)) ++n;
    return n;
  }
};

TEST_F(Ausgabe, GridOfRowRecordsToTextCsvTabsAndTheExportProgram) {
  Verbinden();
  Exec("UPDATE adressen SET Ort = 'Ulm; \"Donau\"' WHERE Name = 'Anton'");
  Tabelle("adressen");
  TStringGrid* g = F()->frm1_grd6_Inhalt;

  const String txt = Exportieren(1, 0, 0, "Adressen", "", g);
  EXPECT_EQ(txt, F()->zTempPfad + "Export.txt");
  EXPECT_TRUE(FileExists(F()->zTempPfad + "Export.rtf"));
  const String zeilen = Datei("Export.txt");
  EXPECT_EQ(zeilen.substr(0, 19), "|Name|Ort|Notiz|\r\n|");
  // A line break inside a value stays in its line as the bytes 143 and 144.
  EXPECT_NE(zeilen.find("|Berta|K\xF6ln|Zeile 1\x8F\x90Zeile 2"), String::npos) << zeilen;
  EXPECT_EQ(Anzahl(zeilen, "\r\n"), 4);
  EXPECT_TRUE(launcher->Calls.empty());  // output 0 opens nothing

  // CSV: ";" between the fields, a value holding the separator or a quote is quoted.
  Exportieren(1, 11, 0, "Adressen", "", g);
  TStringList csv;
  csv.Text = Datei("Export.txt");
  ASSERT_EQ(csv.Count, 4);
  EXPECT_EQ(csv.Strings[0], "Name;Ort;Notiz");
  EXPECT_EQ(csv.Strings[1], "Anton;\"Ulm; \"\"Donau\"\"\";");
  EXPECT_EQ(csv.Strings[3], "O'Neil;Bonn;");
  EXPECT_NE(Starts().find("Export.txt"), String::npos) << Starts();

  // The option 9 gives tabs.
  Exportieren(1, 11, 9, "Adressen", "", g);
  csv.Text = Datei("Export.txt");
  EXPECT_EQ(csv.Strings[3], "O'Neil\tBonn\t");

  // Output 1: without an export program a message and the file as the separator ExportID says.
  Headless()->Answer(IDOK, "Das angegebene Exportprogramm kann nicht");
  EXPECT_EQ(Exportieren(1, 1, 0, "Adressen", "", g), txt);
  EXPECT_NE(String(Headless()->Boxes.back().Text).find("Das angegebene Exportprogramm kann nicht gefunden werden"),
            String::npos);
  csv.Text = Datei("Export.txt");
  EXPECT_EQ(csv.Strings[0], "Name\tOrt\tNotiz");
  F()->zExportPrg = F()->zProgPfad + "tabelle";
  std::ofstream(dir / "tabelle") << "x";
  launcher->Calls.clear();
  Exportieren(1, 1, 0, "Adressen", "", g);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{F()->zExportPrg, txt}));
}

TEST_F(Ausgabe, FieldsFiftySixToSixtyAreZeroedOnlyForTheDeviceTable) {
  Verbinden();
  Exec("CREATE TABLE breit AS SELECT * FROM geraete");
  String original = "|1|PC1|", genullt = "|1|PC1|";
  for (int k = 3; k <= 61; ++k) {
    original += "w" + std::to_string(k - 1) + "|";
    genullt += (k >= 56 && k <= 60 ? String("0") : "w" + std::to_string(k - 1)) + "|";
  }
  struct Fall {
    const char* tabelle;
    String zeile;
  } faelle[] = {{"geraete", genullt}, {"breit", original}};
  for (const Fall& f : faelle) {
    Tabelle(f.tabelle);
    ASSERT_EQ(F()->frm1_grd6_Inhalt->ColCount, 62);
    Exportieren(1, 0, 0, "", "", F()->frm1_grd6_Inhalt);
    TStringList t;
    t.Text = Datei("Export.txt");
    ASSERT_EQ(t.Count, 3);
    EXPECT_EQ(t.Strings[1], f.zeile) << f.tabelle;
  }
}

TEST_F(Ausgabe, HtmlTablePageEscapesItsCellsAndOpensInTheBrowser) {
  Verbinden();
  Exec("UPDATE adressen SET Ort = '<b>Ulm</b> & \"Neu\"' WHERE Name = 'Anton'");
  Tabelle("adressen");
  Exportieren(1, 30, 0, "Adressen & Co", "", F()->frm1_grd6_Inhalt);
  const String html = Datei("Export.html");
  EXPECT_EQ(html.find("<b>Ulm"), String::npos);
  EXPECT_NE(html.find("\xAB"
                      "b\xBBUlm\xAB/b\xBB &amp; &quot;Neu&quot;"),
            String::npos)
      << html;
  // The table: a framed title row and one row per record, three cells each.
  const std::string h = html;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(h, m, std::regex("<table border=\"(\\d+)\"")));
  EXPECT_EQ(m[1], "1");
  EXPECT_EQ(Anzahl(html, "<tr"), 4);
  EXPECT_EQ(Anzahl(html, "<tr bgcolor=\"#DDEEFF\""), 1);
  EXPECT_EQ(Anzahl(html, "<td"), 16);  // as many cells as the grid has columns (column 0 included)
  EXPECT_EQ(Anzahl(html, "</tr>"), 4);
  EXPECT_NE(html.find("<title>Ternwick_DB_Editor - Adressen &amp; Co</title>"), String::npos);
  EXPECT_NE(Starts().find("Export.html"), String::npos) << Starts();
  // The editor's default table size of 1 pixel is written as 11; the setting stays.
  EXPECT_NE(html.find("font-family:Small Fonts;  font-size:11px"), String::npos) << html;
  EXPECT_EQ(html.find("font-size:1px"), String::npos);
  EXPECT_EQ(F()->zHTML_Daten, "|Arial|2|Small Fonts|1|1|");
}

TEST_F(Ausgabe, ListsMemosRichEditsAndTheRecordDialogsGrid) {
  TMemo memo(nullptr);
  memo.Lines->Text = "SELECT *\r\nFROM adressen";
  TListBox liste(nullptr);
  liste.Items->Add("adressen");
  liste.Items->Add("geraete");
  TCheckListBox check(nullptr);
  check.Items->Add("Option");
  TStringGrid feld(nullptr);
  feld.ColCount = 2;
  feld.RowCount = 2;
  feld.Cells[0][0] = "Bezeichnung";
  feld.Cells[1][0] = "Feldinhalt";
  feld.Cells[0][1] = "Ort";
  feld.Cells[1][1] = "Ulm\r\nDonau";
  struct Fall {
    int art, listenkopf;
    TObject* quelle;
    String text;
  } faelle[] = {
      {3, 0, &memo, "SELECT *\r\nFROM adressen\r\n"},
      {6, 0, &liste, "adressen\r\ngeraete\r\n"},
      {6, 30, &liste, "Spalten: 1   Kopfzeile: nein   Rahmen: nein\r\nadressen\r\ngeraete\r\n"},
      {9, 0, &check, "Option\r\n"},
      {7, 0, &feld, "|Bezeichnung|Feldinhalt|\r\n|Ort|Ulm\x8F\x90\x44onau|\r\n"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Exportieren(f.art, 20, f.listenkopf, "", "", f.quelle), F()->zTempPfad + "Export.txt");
    EXPECT_EQ(Datei("Export.txt"), f.text) << f.art;
  }
  EXPECT_EQ(Anzahl(Starts(), "Export.txt"), 5);

  // The export right of the editor is 55: without it nothing is written.
  std::filesystem::remove(dir / "Temp" / "Export.txt");
  String rechte(100, '1');
  rechte[0] = '0';
  rechte[55] = '0';  // the editor's rights text holds right n at place n
  F()->zAktBenutzer = "|Gast||" + rechte + "|||";
  Headless()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend für");
  EXPECT_EQ(Exportieren(3, 20, 0, "", "", &memo), "");
  EXPECT_FALSE(FileExists(F()->zTempPfad + "Export.txt"));
}

TEST_F(Ausgabe, HtmlFunctionsOfTheEditor) {
  using dbeditor::HTML_Funktionen;
  // clang-format off
  struct Fall {
    int modus, n;
    String text, marke, erwartet;
  } faelle[] = {
      {1, 0, "ö ß <web=x> & \"q\"", "", "&ouml; &szlig; \xABweb=x\xBB &amp; &quot;q&quot;"},
      {4, 7, "Plan \xAB" "file=C:\\Pl\xE4ne\\A.PDF\xBB ende", "file=",
       "Plan  <A HREF=\"file:///C:\\Pl\xE4ne\\A.PDF\">c:\\pl\xE4ne\\a.pdf</a>  ende"},
      {5, 7, "an \xABmail=a@b.de\xBB", "mail=", "an  <A HREF=\"mailto:a@b.de\">a@b.de</a> "},
      {7, 6, "\xABweb=https://x.de/A\xBB und \xABweb=https://y.de\xBB", "web=",
       " <A HREF=\"https://x.de/A\">https://x.de/a</a>  und \xABweb=https://y.de\xBB"},
      {7, 6, "\xABweb=javascript:alert(1)\xBB", "web=", "\xABweb=javascript:alert(1)\xBB"},
      {6, 0, "\xAB" "Achtung\xBB - jetzt", "", " <FONT COLOR=\"#FF0000\">\xAB" "Achtung\xBB<FONT COLOR=\"#000000\">  - jetzt"},
      {10, 0, "Grüße aus Köln", "", "Gruesse aus Koeln"},
      // The editor knows no device links: mode 9 leaves the text as it is.
      {9, 9, "\xABgeraet=PC\xBB", "geraet=", "\xABgeraet=PC\xBB"},
      {99, 0, "bleibt", "", "bleibt"},
  };
  // clang-format on
  for (const Fall& f : faelle) EXPECT_EQ(HTML_Funktionen(f.modus, f.n, f.text, f.marke, ""), f.erwartet) << f.modus;

  TStrings* puffer = F()->frm1_memHTML->Lines;
  puffer->Clear();
  HTML_Funktionen(2, 3, "|a||c|", "td", "|0|1|2|");
  ASSERT_EQ(puffer->Count, 3);
  EXPECT_EQ(puffer->Strings[0], "  <td align=\"left\" nowrap > a </td>");
  EXPECT_EQ(puffer->Strings[1], "  <td align=\"right\" nowrap > &#160; </td>");
  EXPECT_EQ(puffer->Strings[2], "  <td align=\"center\" nowrap > c </td>");

  // The text page: saved, and opened only by mode 3.
  EXPECT_EQ(HTML_Funktionen(30, 0, "Zeile <web=https://a.de>\r\r<mail=x@y.de>", "", ""), "");
  const String seite = Datei("export.html");
  EXPECT_NE(seite.find("<A HREF=\"https://a.de\">"), String::npos) << seite;
  EXPECT_NE(seite.find("<A HREF=\"mailto:x@y.de\">"), String::npos) << seite;
  EXPECT_TRUE(launcher->Calls.empty());
  HTML_Funktionen(3, 0, "Text", "", "");
  EXPECT_NE(Starts().find("export.html"), String::npos);
}

TEST_F(Ausgabe, TwoProgramsClientFilesOnOneComputer) {
  SetComputerNameProvider([] { return String("PC-Ost"); });
  F()->zAktBenutzer = "|Admin||1|||";
  EXPECT_EQ(dbeditor::Clienten(0, 0, "", nullptr), "pc-ost");
  const String datei = F()->zKonfigPfad + "Client_pc-ost.dat";
  EXPECT_EQ(dbeditor::Clienten(1, 0, "", nullptr), datei);
  TStringList t;
  t.Text = LoadFileData(datei);
  EXPECT_EQ(t.Strings[0], "|pc-ost|Admin||1.29.2106|0|" + F()->zProgPfad + "||||");
  EXPECT_EQ(t.Strings[1], "|Client       |pc-ost|");

  // The main program's file of this computer stays as it is.
  const String haupt = "|pc-ost|Meier|seit 08:00|6.0.12|0|/opt/velorin/||||\r\n|Client       |pc-ost|\r\n";
  ReplaceFileData(datei, haupt);
  EXPECT_EQ(dbeditor::Clienten(1, 0, "", nullptr), datei);
  EXPECT_EQ(LoadFileData(datei), haupt);

  // Another computer's file: counted and listed, the lines already in the list kept.
  ReplaceFileData(F()->zKonfigPfad + "Client_pc-west.dat", "|pc-west|Kurz||1.29.2106|0|/x/||||\r\n");
  EXPECT_EQ(dbeditor::Clienten(2, 0, "", nullptr), "2");
  EXPECT_EQ(F()->zClientListe, "|pc-ost|pc-west|");
  TStringList liste;
  liste.Add("vorher");
  EXPECT_EQ(dbeditor::Clienten(3, 0, "", &liste), "2");
  ASSERT_EQ(liste.Count, 3);
  EXPECT_EQ(liste.Strings[2], "|pc-west|Kurz||1.29.2106|0|/x/||||");
  SetComputerNameProvider(nullptr);
}

TEST_F(Ausgabe, HelpOpensTheManualAtTheTopicsPage) {
  const String themen = F()->zProgPfad + "Hilfethemen_db_editor.txt";
  // The manual is named after the program file (here the test program's).
  const String handbuch = F()->zProgPfad + "Handbuch_" + ChangeFileExt(ExtractFileName(ParamStr(0)), "") + ".pdf";
  std::ofstream(themen.c_str()) << "Reiter Status ............ 12\r\nDialog SQL Suche\t31\r\n";
  std::ofstream(handbuch.c_str()) << "%PDF";
  F()->zPDFProgramm = "betrachter -p {page} {file}";
  struct Fall {
    int modus, seite;
    String thema, start;
  } faelle[] = {
      {1, 0, "Reiter Status", "betrachter -p 12 " + handbuch},
      {1, 0, "Dialog SQL Suche", "betrachter -p 31 " + handbuch},
      {1, 0, "Reiter Fields", "betrachter -p 1 " + handbuch},
      {2, 2, "", "betrachter -p 2 " + handbuch},
  };
  for (const Fall& f : faelle) {
    launcher->Calls.clear();
    EXPECT_EQ(HilfeFunktion(f.modus, f.seite, f.thema, ""), 1);
    EXPECT_NE(Starts().find(f.start), String::npos) << f.thema << ": " << Starts();
  }
  // Editing the topics file: the message names it, the text editor opens it.
  launcher->Calls.clear();
  Headless()->Answer(IDOK, "Die Themendatei können Sie direkt editieren.");
  HilfeFunktion(99, 0, "", "");
  EXPECT_NE(String(Headless()->Boxes.back().Text).find("Themendatei: " + themen), String::npos);
  EXPECT_NE(Starts().find("Hilfethemen_db_editor.txt"), String::npos) << Starts();
  // Without a topics file the message names the file that is missing.
  std::filesystem::remove(themen.c_str());
  Headless()->Answer(IDOK, "Diese Themendatei kann nicht gefunden werden!?");
  HilfeFunktion(1, 0, "Reiter Status", "");
  EXPECT_NE(String(Headless()->Boxes.back().Text).find("=> " + themen), String::npos);
}

TEST_F(Ausgabe, SortComparesEveryKeyAsGermanTextAndFindGoesOnAndAsksOnce) {
  std::setlocale(LC_ALL, "C");  // the order does not follow the machine's locale
  TStringGrid& g = *F()->frm1_grd6_Inhalt;
  g.ColCount = 2;
  const char* const werte[] = {"b", "10.01.2020", "A", "", "02.05.2021", "\xC4pfel", "c", "b"};
  g.RowCount = 9;
  g.Cells[0][0] = "|Wert|";
  for (int i = 0; i < 8; ++i) g.Cells[0][i + 1] = "|" + String(werte[i]) + "|";
  GridFunktionen(20, 1, "0", &g);
  std::vector<String> auf;
  for (int r = 1; r < 9; ++r) auf.push_back(g.Cells[0][r]);
  EXPECT_EQ(auf, (std::vector<String>{"|02.05.2021|", "|10.01.2020|", "|A|", "|\xC4pfel|", "|b|", "|b|", "|c|", "||"}));
  GridFunktionen(20, 1, "-1", &g);
  EXPECT_EQ(String(g.Cells[0][1]), "||");
  EXPECT_EQ(String(g.Cells[0][2]), "|c|");

  // Find: lower-case term without case, from the current row on; at the end one question.
  TButton knopf(nullptr);
  g.Row = 1;
  SuchenControl(1, 0, "B", "", &g, &knopf, false);
  EXPECT_EQ(g.Row, 3);
  EXPECT_EQ(knopf.Caption(), "Weiter...");
  SuchenControl(1, 0, "B", "", &g, &knopf, false);
  EXPECT_EQ(g.Row, 4);
  Headless()->Answer(IDNO,
                     "Ende der Daten/Liste ist erreicht.\r\rWollen Sie die Suche ab dem ersten Eintrag "
                     "fortsetzen?");
  SuchenControl(1, 0, "B", "", &g, &knopf, true);
  EXPECT_EQ(knopf.Caption(), "Suchen");
}

}  // namespace
