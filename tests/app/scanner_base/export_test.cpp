// The scanner's exports: every source kind into the text file (and its RTF copy), the writer's
// modes on that file (export program, ";" text, text editor, HTML page, RTF program), column lists
// from their field 2 on, named files, and right 55 that every export needs.
#include "app/scanner/export.h"

#include <fstream>

#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"
#include "scanner_window.h"

namespace {

using scannertest::ScannerFensterTest;

class ExportTest : public ScannerFensterTest {
 protected:
  String Temp(const char* name) const { return f->zTempPfad + name; }
  String Text() const { return String(LoadFileData(Temp("Export.txt"))); }
  // The scan list: titles in cell (0, 0), each row's record in column 0, plain cells beside it.
  TStringGrid* Liste(int spalten = 4) {
    TStringGrid* g = f->zListe->frm1_grd3_Liste;
    g->ColCount = spalten;
    g->RowCount = 4;
    g->Rows[0]->CommaText = "\"x|Name|IP|Typ|\",Name,IP,Typ";
    g->Rows[1]->CommaText = "|pc1|10.0.0.1|PC|,pc1,10.0.0.1,PC";
    g->Cells[0][2] = "|dr1|10.0.0.2|Drucker\r\nim Flur|";
    g->Rows[3]->CommaText = "|versteckt|10.0.0.3|PC|,versteckt,10.0.0.3,PC";
    g->RowHeights[3] = 0;
    return g;
  }
  String Geoeffnet() const { return launcher->Calls.empty() ? String() : launcher->Calls.back().Argv.back(); }
};

TEST_F(ExportTest, EachSourceKindWritesItsLines) {
  TStringGrid* liste = Liste();
  TStringGrid feld(f);
  feld.Parent = f;
  feld.ColCount = 2;
  feld.RowCount = 2;
  feld.Cells[0][0] = "|Name|IP|";
  feld.Cells[1][0] = "| pc1 |10.0.0.1|";
  TMemo memo(f);
  memo.Parent = f;
  memo.Lines->Text = "erste|\r\nzweite";
  TRichEdit rich(f);
  rich.Parent = f;
  rich.Lines->Add("Scan beendet");
  rich.Lines->Add("3 Geräte");
  std::filesystem::create_directories(dir / "Liste");
  DatenErsetzen("", Pfad("Liste/a.txt"));
  DatenErsetzen("", Pfad("Liste/b.dat"));
  TFileListBox dateien(f);
  dateien.Parent = f;
  dateien.Directory = Pfad("Liste");
  // A grid of plain cells, its row 2 hidden.
  TStringGrid zellen(f);
  zellen.Parent = f;
  zellen.ColCount = 2;
  zellen.RowCount = 3;
  zellen.Rows[0]->CommaText = "Name,IP";
  zellen.Cells[0][1] = " pc1 ";
  zellen.Cells[1][1] = "10.0.0.1\r\n";
  zellen.Rows[2]->CommaText = "versteckt,10.0.0.3";
  zellen.RowHeights[2] = 0;
  TListBox box(f);
  box.Parent = f;
  box.Items->Add("pc1");
  box.Items->Add("pc2");
  TCheckListBox haken(f);
  haken.Parent = f;
  haken.Items->Add("Option");

  struct Fall {
    const char* was;
    int art, modus, listenkopf;
    TObject* quelle;
    std::string text;
  };
  // clang-format off
  const Fall faelle[] = {
      {"rich edit as text", 0, 20, 0, &rich, "Scan beendet\r\n3 Geräte\r\n"},
      {"grid of records", 1, 20, 0, liste, "|Name|IP|Typ|\r\n|pc1|10.0.0.1|PC|\r\n|dr1|10.0.0.2|Drucker\x8F\x90im Flur|\r\n"},
      {"grid of records, HTML", 1, 30, 0, liste,
       "Kopfzeile: ja    Rahmen: ja    Spalten: 4    Stil:\r\n|Name|IP|Typ|\r\n|pc1|10.0.0.1|PC|\r\n"
       "|dr1|10.0.0.2|Drucker\x8F\x90im Flur|\r\n"},
      {"one record", 2, 20, 0, &feld, "|Name|pc1|\r\n|IP|10.0.0.1|\r\n"},
      {"one record, HTML", 2, 30, 0, &feld, "Kopfzeile: ja    Rahmen: ja    Spalten: 2    Stil:\r\n|Name|pc1|\r\n|IP|10.0.0.1|\r\n"},
      {"memo", 3, 20, 0, &memo, "erste|\r\nzweite\r\n"},
      {"rich edit with formatting", 4, 20, 0, &rich, "Scan beendet\r\n3 Geräte\r\n"},
      {"file list, HTML", 5, 30, 0, &dateien, "Kopfzeile: nein    Rahmen: ja    Spalten: 1    Stil:\r\na.txt\r\nb.dat\r\n"},
      {"list with header", 6, 20, 30, &box, "Spalten: 1   Kopfzeile: nein   Rahmen: nein\r\npc1\r\npc2\r\n"},
      {"list", 6, 20, 0, &box, "pc1\r\npc2\r\n"},
      {"plain grid, visible rows", 7, 20, 0, &zellen, "|Name|IP|\r\n| pc1 |10.0.0.1\x8F\x90|\r\n"},
      {"plain grid, every row, HTML", 8, 30, 0, &zellen,
       "Kopfzeile: ja    Rahmen: ja    Spalten: 2    Stil:\r\n|Name|IP|\r\n| pc1 |10.0.0.1\x8F\x90|\r\n"
       "|versteckt|10.0.0.3|\r\n"},
      {"check list", 9, 20, 100, &haken, "Spalten: 1   Kopfzeile: nein   Rahmen: nein\r\nOption\r\n"},
  };
  // clang-format on
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    std::filesystem::remove_all(dir / "Temp");
    std::filesystem::create_directories(dir / "Temp");
    EXPECT_EQ(scanner::Exportieren(fall.art, fall.modus, fall.listenkopf, "Scanergebnis", "", fall.quelle),
              Temp("Export.txt"));
    EXPECT_EQ(LoadFileData(Temp("Export.txt")), fall.text);
    // Kind 0 makes no RTF file; kind 4 writes the rich edit's own; the others a plain copy.
    EXPECT_EQ(FileExists(Temp("Export.rtf")), fall.art != 0);
    EXPECT_EQ(Geoeffnet(), fall.modus == 30 ? Temp("Export.html") : Temp("Export.txt"));
  }

  // A kind the front end does not know writes nothing.
  std::filesystem::remove(ToSystemPath(Temp("Export.txt")));
  Headless()->Answer(IDOK, "kein Programm gefunden");  // the missing file finds no viewer
  EXPECT_EQ(scanner::Exportieren(12, 20, 0, "x", "", liste), Temp("Export.txt"));
  EXPECT_FALSE(FileExists(Temp("Export.txt")));
}

TEST_F(ExportTest, ColumnListsStartAtTheirSecondField) {
  TStringGrid* liste = Liste();
  struct Fall {
    const char* liste;
    std::string text;
  };
  const Fall faelle[] = {
      {"|x|3|1|", "|Typ|Name|\r\n|PC|pc1|\r\n|Drucker\x8F\x90im Flur|dr1|\r\n"},
      {"|x|3|a|1|", "|Typ|\r\n|PC|\r\n|Drucker\x8F\x90im Flur|\r\n"},  // the first non-number ends the list
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.liste);
    EXPECT_EQ(scanner::Exportieren(1, 20, 0, "Scanliste", fall.liste, liste), Temp("Export.txt"));
    EXPECT_EQ(LoadFileData(Temp("Export.txt")), fall.text);
  }

  // More than 55 columns: fields 56 to 60 of every record are "0", whatever the grid showed.
  liste->ColCount = 60;
  String satz = "|";
  for (int i = 1; i <= 60; ++i) satz += "v" + IntToStr(i) + "|";
  liste->Cells[0][1] = satz;
  scanner::Exportieren(1, 20, 0, "Scanliste", "", liste);
  EXPECT_NE(Text().find("|v55|0|0|0|0|0|\r\n"), String::npos);
}

TEST_F(ExportTest, NamedFilesMustExistAndRight55IsNeeded) {
  TRichEdit rich(f);
  rich.Parent = f;
  rich.Lines->Add("Information");
  // An information panel saved as RTF: kind 0 writes only the text file beside it, mode 40 opens it.
  const String info = Temp("Info.rtf");
  rich.Document().SaveToFile(info);
  EXPECT_EQ(scanner::Exportieren(0, 40, 0, "Information", info, &rich), Temp("Info.txt"));
  EXPECT_EQ(LoadFileData(Temp("Info.txt")), "Information\r\n");
  EXPECT_EQ(Geoeffnet(), info);
  // A named file that does not exist, of either kind: nothing written.
  for (const char* name : {"Fehlt.rtf", "Fehlt.txt"}) {
    H()->Answer(IDOK, "Exportieren - Datei nicht gefunden!?\r\r=> " + Temp(name));
    EXPECT_EQ(scanner::Exportieren(0, 20, 0, "x", Temp(name), &rich), "ERROR FILE");
  }
  EXPECT_FALSE(FileExists(Temp("Fehlt.txt")));

  // Right 55, not the main program's 56: without it the refusal and no file; with it alone the export.
  TStringGrid* liste = Liste();
  f->zAktBenutzer = "|Gast||" + scannertest::Rechte(false) + "|||";
  // The scanner names the refused right by its number only.
  H()->Answer(IDOK, "Geprüftes Benutzerrecht: <55 unbekannt?>");
  EXPECT_EQ(scanner::Exportieren(1, 20, 0, "Scanliste", "", liste), "");
  EXPECT_FALSE(FileExists(Temp("Export.txt")));
  String nur55(75, '0');
  nur55[54] = '1';
  f->zAktBenutzer = "|Gast||" + nur55 + "|||";
  EXPECT_EQ(scanner::Exportieren(1, 20, 0, "Scanliste", "", liste), Temp("Export.txt"));
}

TEST_F(ExportTest, ExportProgramAndSemicolonTextTakeThePipesAway) {
  const String text = Temp("Export.txt");
  // Only a "|" at either end goes: a last field without its closing "|" keeps its last character.
  const std::string inhalt = "Kopfzeile: ja    Rahmen: ja    Spalten: 3    Stil:\r\n|a|b|c|\r\nx|y|\r\n|p|q\r\n";
  struct Fall {
    int modus, trenner;
    std::string text;
  };
  // clang-format off
  const Fall faelle[] = {
      {11, 0, "a;b;c\r\nx;y\r\np;q\r\n"},
      {1, 9, "a\tb\tc\r\nx\ty\r\np\tq\r\n"},
      {1, 0, "|a|b|c|\r\nx|y|\r\n|p|q\r\n"},    // 0 and 124 keep the records; the control line goes
      {1, 124, "|a|b|c|\r\nx|y|\r\n|p|q\r\n"},
  };
  // clang-format on
  const String prg = Temp("exportprg");
  { std::ofstream(ToSystemPath(prg)) << "#!/bin/sh\n"; }
  f->zExportPrg = prg;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.modus * 1000 + fall.trenner);
    DatenErsetzen(inhalt, text);
    f->iExportID = fall.trenner;
    EXPECT_EQ(scanner::Exportieren(fall.modus, 0, "Scanliste", ""), text);
    EXPECT_EQ(LoadFileData(text), fall.text);
    const std::vector<String> gestartet =
        fall.modus == 11 ? std::vector<String>{"xdg-open", text} : std::vector<String>{prg, text};
    EXPECT_EQ(launcher->Calls.back().Argv, gestartet);
  }
  // Without the export program: the message; the converted file stays.
  f->zExportPrg = Temp("fehlt");
  f->iExportID = 9;
  DatenErsetzen(inhalt, text);
  H()->Answer(IDOK, "Das angegebene Exportprogramm kann nicht gefunden werden!?");
  EXPECT_EQ(scanner::Exportieren(1, 0, "Scanliste", ""), "ERROR EXPORTPROGRAMM");
  EXPECT_EQ(LoadFileData(text), "a\tb\tc\r\nx\ty\r\np\tq\r\n");
  // Modes 2 and 20 open the file unchanged.
  for (int modus : {2, 20}) {
    DatenErsetzen(inhalt, text);
    EXPECT_EQ(scanner::Exportieren(modus, 0, "Scanliste", ""), text);
    EXPECT_EQ(LoadFileData(text), inhalt);
    EXPECT_EQ(Geoeffnet(), text);
  }
}

TEST_F(ExportTest, HtmlPageEscapesTextAndQuotesItsAttributes) {
  const String text = Temp("Export.txt");
  DatenErsetzen(
      "Kopfzeile: ja    Rahmen: ja    Spalten: 3    Stil:\r\n|Name|IP|Typ|\r\n"
      "|<b>pc1</b>|\"10.0.0.1\" & mehr||\r\n",
      text);
  f->zHTML_Daten = "|Ar\"ial|3|Small Fonts|9|2|";
  EXPECT_EQ(scanner::Exportieren(30, 0, "Scan <1>", ""), text);
  EXPECT_EQ(Geoeffnet(), Temp("Export.html"));
  const String seite = String(LoadFileData(Temp("Export.html")));
  // clang-format off
  for (const char* teil : {
           "<title>Zarazuderud - Scan \xAB" "1\xBB</title>",
           "<font face=\"Ar&quot;ial\">",
           "<font size=\"3\">",
           "<table border=\"2\" border-style=\"2\"",
           " <tr bgcolor=\"#DDEEFF\" style=\"font-family:Small Fonts;  font-size:9px; color:darkblue\";>",
           "  <td align=\"left\" nowrap > \xAB" "b\xBB" "pc1\xAB" "/b\xBB </td>",
           "  <td align=\"left\" nowrap > &quot;10.0.0.1&quot; &amp; mehr </td>",
           "  <td align=\"left\" nowrap > &#160; </td>",
           "<p>Zarazuderud     V2.0.14</p>\r\n</body>\r\n</html>\r\n",
       })
    EXPECT_NE(seite.find(teil), String::npos) << teil;
  // clang-format on
  // The scanner's page names no maker.
  EXPECT_EQ(seite.find("author"), String::npos);
  EXPECT_EQ(seite.find("Kontakt"), String::npos);
  EXPECT_EQ(f->frm1_memHTML->Lines->Text(), seite);

  // Without a control line: one cell per row, no header style, no frame.
  DatenErsetzen("|pc1|10.0.0.1|\r\n|pc2|10.0.0.2|\r\n", text);
  scanner::Exportieren(30, 0, "Scan", "");
  const String ohne = String(LoadFileData(Temp("Export.html")));
  EXPECT_NE(ohne.find("<table border=\"0\""), String::npos);
  EXPECT_EQ(ohne.find("#DDEEFF"), String::npos);
  EXPECT_NE(ohne.find("> pc2 </td>"), String::npos);
  EXPECT_EQ(ohne.find("10.0.0.2"), String::npos);

  // Every call normalises the HTML settings.
  f->zHTML_Daten = "|||||";
  scanner::Exportieren(99, 0, "", "");
  EXPECT_EQ(f->zHTML_Daten, "|Arial|2|Small Fonts|1|1|");
}

TEST_F(ExportTest, RtfModeOpensTheTemplateProgramElseTheRtfFile) {
  DatenErsetzen("{\\rtf1 x}", Temp("Export.rtf"));
  EXPECT_EQ(scanner::Exportieren(40, 0, "Scanliste", ""), Temp("Export.txt"));
  EXPECT_EQ(Geoeffnet(), Temp("Export.rtf"));
  const String vorlage = Temp("rtfprg");
  { std::ofstream(ToSystemPath(vorlage)) << "#!/bin/sh\n"; }
  f->zExportVorl = vorlage;
  scanner::Exportieren(40, 0, "Scanliste", "");
  EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{vorlage, Temp("Export.rtf")}));
}

}  // namespace
