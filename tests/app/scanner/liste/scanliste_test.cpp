// The scanner's list tab on the main window: the scan list file loaded and saved back byte for byte
// (odd rows, empty file, header only, foreign files refused, with and without the dialogs, written
// under a temporary name), the cell look and the search marks, and the kind pictures in pixels.
#include "app/scanner/liste/scanliste.h"

#include "app/foundation/farben.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

using scanner::Form1;

constexpr const char* kZeit = "16.12.2026, 09:05:07  (Mi)  ";

class ScanlisteTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    Form1->zKonfigPfad = Pfad("Kunde/Konfiguration/");
    std::filesystem::create_directories(dir / "Kunde" / "Konfiguration");
  }
  String Datei() const { return Pfad("Kunde/Konfiguration/Scanliste_Aktuell.txt"); }
  void Laden() {
    Form1->zListe->frm1_btn3_Aktuell->Tag = 0;
    Form1->zListe->frm1_btn3_Aktuell->Click();
  }
  void Sichern() {
    Form1->zListe->frm1_menuPopSL_Sichern->Tag = 1;
    Form1->zListe->frm1_menuPopSL_Sichern->Click();
  }
  std::vector<String> Zeilen() const {
    std::vector<String> z;
    for (int r = 1; r < Form1->zListe->frm1_grd3_Liste->RowCount; ++r)
      z.push_back(Form1->zListe->frm1_grd3_Liste->Cells[0][r]);
    return z;
  }
  String Titel() const { return Form1->zListe->frm1_lbl3_Titel10->Caption; }
  String Eintraege() const { return Form1->frm1_stbStatus->Panels->Items[2]->Text(); }
};

TEST_F(ScanlisteTest, ASavedListLoadsBackAndIsWrittenAgainByteForByte) {
  // Rows as a file may hold them: a scan row, fewer and more fields, blanks kept, an empty row in
  // the middle, code page characters, a last line without its line end.
  const std::string zeilen =
      "|TESTWG|Server/PC|Microsoft Windows Network|SRV1|192.0.2.11|eth0,00-11-22-33-44-55||||||||| SRV1 |7|||||\r\n"
      "|a|b|\r\n"
      "\r\n"
      "  |Domäne/WG|  x  |\r\n"
      "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|\r\n"
      "ohne Trenner";
  Schreiben(Datei(), "|*|01.12.2026, 10:00:00  (Di)  |  Scan von [alle Domains]  ||\r\n" + zeilen);
  Laden();
  EXPECT_EQ(
      Zeilen(),
      (std::vector<String>{
          "|TESTWG|Server/PC|Microsoft Windows Network|SRV1|192.0.2.11|eth0,00-11-22-33-44-55||||||||| SRV1 |7|||||",
          "|a|b|", "", "  |Domäne/WG|  x  |", "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|",
          "ohne Trenner"}));
  EXPECT_EQ(Form1->zEintraege->frm1_lbl2_Info->Caption(), "  Scan von [alle Domains]");
  EXPECT_EQ(Titel(), "Scanergebnis (6):");
  EXPECT_EQ(Eintraege(), "Einträge: 6");
  EXPECT_FALSE(Form1->zEintraege->frm1_pan2_Info->Visible);
  EXPECT_EQ(Form1->iBalkenSchritt, 1);

  Sichern();
  EXPECT_EQ(Lesen(Datei()), "|*|" + std::string(kZeit) + "|Scan von [alle Domains]||\r\n" + zeilen + "\r\n");
  // A second round gives the same bytes.
  Laden();
  Sichern();
  EXPECT_EQ(Lesen(Datei()), "|*|" + std::string(kZeit) + "|Scan von [alle Domains]||\r\n" + zeilen + "\r\n");
}

TEST_F(ScanlisteTest, EmptyFilesHeaderOnlyAndTheFreshGrid) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<String> zeilen;
    const char* info;
    int anzahl;
  };
  const Fall faelle[] = {
      {"empty file", "", {"||"}, "  <Keine Daten vorhanden>", 1},
      {"header only", "|*|01.12.2026, 10:00:00  (Di)  |Scan von X||\r\n", {}, "  Scan von X", 0},
      {"header without line end", "|*|t|d||", {}, "  d", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Schreiben(Datei(), f.inhalt);
    Laden();
    EXPECT_EQ(Zeilen(), f.zeilen);
    EXPECT_EQ(Form1->zEintraege->frm1_lbl2_Info->Caption(), f.info);
    EXPECT_EQ(Titel(), "Scanergebnis (" + std::to_string(f.anzahl) + "):");
    EXPECT_EQ(Eintraege(), "Einträge: " + std::to_string(f.anzahl));
    EXPECT_EQ(Form1->zEintraege->frm1_pan2_Info->Visible, f.anzahl == 0);
  }
  // A header alone saved gives the header alone.
  Sichern();
  EXPECT_EQ(Lesen(Datei()), "|*|" + std::string(kZeit) + "|d||\r\n");
  // The next list with rows has its title row fixed again.
  Schreiben(Datei(), "|*|t|d||\r\n|x|\r\n|y|\r\n");
  Laden();
  EXPECT_EQ(Form1->zListe->frm1_grd3_Liste->FixedRows, 1);
  EXPECT_EQ(Zeilen(), (std::vector<String>{"|x|", "|y|"}));
}

TEST_F(ScanlisteTest, SavingRightAfterTheStartWritesTheHeaderAndTheOneEmptyRow) {
  Sichern();
  EXPECT_EQ(Lesen(Datei()), "|*|" + std::string(kZeit) + "|Keine Daten vorhanden.||\r\n\r\n");
  Laden();
  EXPECT_EQ(Titel(), "Scanergebnis (1):");
  EXPECT_EQ(Zeilen(), (std::vector<String>{""}));
}

TEST_F(ScanlisteTest, AFileThatIsNoScanListIsRefusedAndTheGridKept) {
  Schreiben(Datei(), "|*|t|d||\r\n|alt|\r\n");
  Laden();
  for (const char* kopf : {"||\r\n|x|\r\n", " |*|t|d||\r\n|x|\r\n", "|**|\r\n"}) {
    SCOPED_TRACE(kopf);
    Schreiben(Datei(), kopf);
    H()->Answer(IDOK, "Diese Datei beinhaltet keine Daten für die Scanliste.\r\r=> " + Datei());
    Laden();
    EXPECT_EQ(Zeilen(), (std::vector<String>{"|alt|"}));
  }
  // A missing default file is passed over silently at the start.
  std::filesystem::remove(Datei().c_str());
  Laden();
  EXPECT_EQ(H()->Boxes.size(), 3u);
}

TEST_F(ScanlisteTest, TheDialogsLoadAndSaveTheChosenFileOnly) {
  const String andere = Pfad("andere.txt");
  Schreiben(andere, "|*|t|Anderer Scan||\r\n|SRV|\r\n");
  // "Daten laden...": the chosen file; a missing one is named; Cancel does nothing.
  H()->AnswerFile(andere);
  Form1->zListe->frm1_menuPopSL_Laden->Click();
  EXPECT_EQ(Zeilen(), (std::vector<String>{"|SRV|"}));
  EXPECT_EQ(H()->Dialogs.back().Title, "Daten einladen");
  EXPECT_EQ(H()->Dialogs.back().FileName, "*.txt");
  EXPECT_EQ(H()->Dialogs.back().InitialDir, Form1->zKonfigPfad);
  H()->AnswerFile(Pfad("fehlt.txt"));
  H()->Answer(IDOK, "Datei nicht gefunden!?\r\r=> " + Pfad("fehlt.txt"));
  Form1->zListe->frm1_menuPopSL_Laden->Click();
  H()->CancelDialog();
  Form1->zListe->frm1_menuPopSL_Laden->Click();
  EXPECT_EQ(Zeilen(), (std::vector<String>{"|SRV|"}));

  // "Daten sichern...": asks with the default file's name and writes where the user says; the
  // default file stays untouched.
  const String ziel = Pfad("kopie.txt");
  H()->AnswerFile(ziel);
  Form1->zListe->frm1_menuPopSL_Sichern->Click();
  EXPECT_EQ(H()->Dialogs.back().Title, "Daten sichern");
  EXPECT_EQ(H()->Dialogs.back().FileName, Datei());
  EXPECT_EQ(Lesen(ziel), "|*|" + std::string(kZeit) + "|Anderer Scan||\r\n|SRV|\r\n");
  EXPECT_FALSE(FileExists(Datei()));
  H()->CancelDialog();
  Form1->zListe->frm1_menuPopSL_Sichern->Click();
  EXPECT_FALSE(FileExists(Datei()));
}

TEST_F(ScanlisteTest, TheFileIsReplacedWholeThroughATemporaryNameAndAFailedSaveIsReported) {
  Schreiben(Datei(), "|*|t|alt||\r\n|alt|\r\n");
  Laden();
  Form1->zListe->frm1_grd3_Liste->Cells[0][1] = "|neu|";
  std::string waehrenddessen;
  String temp;
  SetReplaceObserverForTests([&](const std::string& pfad) {
    temp = pfad;
    waehrenddessen = Lesen(Datei());
  });
  Sichern();
  SetReplaceObserverForTests(nullptr);
  EXPECT_NE(temp, Datei());
  EXPECT_EQ(waehrenddessen, "|*|t|alt||\r\n|alt|\r\n");
  EXPECT_EQ(Lesen(Datei()), "|*|" + std::string(kZeit) + "|alt||\r\n|neu|\r\n");
  EXPECT_FALSE(FileExists(temp));

  // A folder that does not exist: the box with the handler's caption, nothing written.
  Form1->zKonfigPfad = Pfad("fehlt/");
  Sichern();
  ASSERT_FALSE(H()->Boxes.empty());
  EXPECT_EQ(H()->LastBox().Caption, "TForm1::frm1_menuPop_SichernClick()");
  EXPECT_EQ(Zeilen(), (std::vector<String>{"|neu|"}));
}

TEST(ScanlisteZelle, EachFieldHasItsColourAndTheRowsTheirBackground) {
  using scanner::ListenZelleBestimmen;
  const std::string server = "|WG|Server/PC|Prov|SRV|192.0.2.1|<Option deaktiviert>|d$|lp|Text|id|v||||SRV|7|||||";
  const std::string share = "|WG|Share|Prov|SRV|<Option deaktiviert>||d$||||||||\\\\SRV\\d$|11|||||";
  const struct {
    int spalte, zeile;
    const std::string* satz;
    const char* text;
    TColor schrift, hinten;
  } faelle[] = {
      {0, 1, &server, "WG", clNavy, clWhite},
      {1, 1, &server, "       Server/PC", clGreen, clWhite},
      {3, 1, &server, "SRV", clMaroon, clWhite},
      {3, 2, &share, "SRV", clGray, farbe::kHellgrau},
      {4, 1, &server, "192.0.2.1", clTeal, clWhite},
      {4, 2, &share, "<Option deaktiviert>", clSilver, farbe::kHellgrau},
      {5, 1, &server, "<Option deaktiviert>", clSilver, clWhite},
      {6, 1, &server, "d$", farbe::kViolettblau, clWhite},
      {7, 1, &server, "lp", farbe::kPflaume, clWhite},
      {8, 1, &server, "Text", clGreen, clWhite},
      {9, 1, &server, "id", clGray, clWhite},
      {0, 0, &server, "Domain/Workgroup", clBlack, farbe::kBlassgruen},
      {8, 0, &server, "Kommentar", clBlack, farbe::kBlassgruen},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.spalte) + "/" + std::to_string(f.zeile));
    const auto z =
        ListenZelleBestimmen(f.spalte, f.zeile, *f.satz, scanner::kScanTitel, false, true, farbe::kBlassgruen);
    EXPECT_EQ(z.Text, f.text);
    EXPECT_EQ(z.Schrift, f.schrift);
    EXPECT_EQ(z.Hintergrund, f.hinten);
  }
  // Without grey rows every row is white; in debug mode the domain shows the whole row.
  EXPECT_EQ(ListenZelleBestimmen(0, 2, share, scanner::kScanTitel, false, false, clRed).Hintergrund, clWhite);
  EXPECT_EQ(ListenZelleBestimmen(0, 1, server, scanner::kScanTitel, true, false, clRed).Text, "WG => " + server);
}

TEST(ScanlisteSuche, TermsMatchByTheCaseFlagEachTermOnItsOwn) {
  using scanner::Suchsatz;
  using scanner::SuchTreffer;
  EXPECT_EQ(Suchsatz(true, "SERVER"), "-1|SERVER|");
  EXPECT_EQ(Suchsatz(false, "a|b"), "0|a|b|");
  // clang-format off
  const struct {
    const char* zelle;
    String satz;
    bool treffer;
  } faelle[] = {
      {"server", Suchsatz(false, "SERVER"), true},   {"Server", Suchsatz(false, "SERVER"), true},
      {"server", Suchsatz(true, "SERVER"), false},   {"xSERVERx", Suchsatz(true, "SERVER"), true},
      {"ÄRGER", Suchsatz(false, "ärger"), true},     {"drucker", Suchsatz(false, "SRV|druck"), true},
      {"srv1", Suchsatz(false, "SRV|druck"), true},  {"pc", Suchsatz(false, "SRV|druck"), false},
      {"pc", Suchsatz(false, "||pc"), false},        {"pc", "", false},
      {"pc", Suchsatz(false, " pc |x"), true},
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(SuchTreffer(f.zelle, f.satz), f.treffer) << f.zelle << " / " << f.satz;
}

TEST_F(ScanlisteTest, TheSearchSelectsTheNextRowAndMarksTheCellsHoldingTheText) {
  Schreiben(Datei(), "|*|t|d||\r\n|WG|Server/PC||pc1||\r\n|WG|Server/PC||Server2||\r\n|WG|Share||SERVER3||\r\n");
  Laden();
  TStringGrid* g = Form1->zListe->frm1_grd3_Liste;
  g->Row = 1;
  Form1->zListe->frm1_ed3_Suchen->Text = "  server ";
  Form1->zListe->frm1_clb3_OptionenS->Visible = true;
  Form1->zListe->frm1_btn3_Suchen->Click();
  EXPECT_EQ(g->Hint(), "0|server|");
  EXPECT_EQ(g->Row, 2);
  EXPECT_EQ(Form1->zListe->frm1_btn3_Suchen->Caption(), "Weiter...");
  EXPECT_FALSE(Form1->zListe->frm1_clb3_OptionenS->Visible);
  // The marks on screen: every host cell holding the term is yellow, the others are not.
  g->Width = 800;
  g->Height = 100;
  TBitmap* bild = H()->PaintControl(g);
  const int x = g->CellRect(3, 1).Right - 5;
  EXPECT_NE(bild->Canvas->Pixels[x][g->CellRect(3, 1).Top + 3], clYellow);
  EXPECT_EQ(bild->Canvas->Pixels[x][g->CellRect(3, 2).Top + 3], clYellow);
  EXPECT_EQ(bild->Canvas->Pixels[x][g->CellRect(3, 3).Top + 3], clYellow);

  // With letter case observed only SERVER3 is marked.
  Form1->oEintragGrKl = true;
  Form1->zListe->frm1_ed3_Suchen->Text = "SERVER";
  Form1->zListe->frm1_btn3_Suchen->Click();
  EXPECT_EQ(g->Row, 3);
  // (The search scrolled the found row to the top.)
  g->TopRow = 1;
  g->LeftCol = 0;
  bild = H()->PaintControl(g);
  EXPECT_NE(bild->Canvas->Pixels[x][g->CellRect(3, 2).Top + 3], clYellow);
  EXPECT_EQ(bild->Canvas->Pixels[x][g->CellRect(3, 3).Top + 3], clYellow);
}

TEST_F(ScanlisteTest, TheKindPictureStandsInTheTypeColumnOnlyForANumber) {
  std::string text = "|*|t|d||\r\n";
  for (const char* art : {"1", "7", "11", "12", "7a"})
    text += ScanZeile({{1, "WG"}, {2, "Typ"}, {4, "SRV"}, {16, art}}) + "\r\n";
  Schreiben(Datei(), text);
  Laden();
  TStringGrid* g = Form1->zListe->frm1_grd3_Liste;
  g->Width = 800;
  g->Height = 150;
  TBitmap* bild = H()->PaintControl(g);
  auto zaehlen = [&](int zeile, TColor farbe) {
    const TRect r = g->CellRect(1, zeile);
    int n = 0;
    for (int x = r.Left + 3; x < r.Left + 19; ++x)
      for (int y = r.Top; y < r.Bottom; ++y) n += bild->Canvas->Pixels[x][y] == farbe;
    return n;
  };
  EXPECT_GT(zaehlen(1, clNavy), 20);
  EXPECT_GT(zaehlen(2, clMaroon), 20);
  EXPECT_GT(zaehlen(3, farbe::kViolettblau), 20);
  EXPECT_GT(zaehlen(4, farbe::kPflaume), 20);
  EXPECT_EQ(zaehlen(2, clNavy), 0);
  // Kind "7a": no picture, only the row's background where it would stand.
  const TRect r = g->CellRect(1, 5);
  int fremd = 0;
  for (int x = r.Left + 3; x < r.Left + 15; ++x)
    for (int y = r.Top + 2; y < r.Bottom - 2; ++y) fremd += bild->Canvas->Pixels[x][y] != clWhite;
  EXPECT_EQ(fremd, 0);
}

// The program's own form creation gives the shared grid, search and export functions their
// progress window: loading the list, searching it, moving through it and exporting it as text and
// as an HTML page show no box.
TEST_F(ScanlisteTest, LoadSearchMovesAndExportsShowNoBox) {
  Form1->zTempPfad = Pfad("Temp/");
  Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "||";
  std::filesystem::create_directories(dir / "Temp");
  // The scanner's own export program gets the text export.
  Form1->zExportPrg = Pfad("exportprg");
  Schreiben(Form1->zExportPrg, "#!/bin/sh\n");
  std::string text = "|*|t|Scan||\r\n";
  for (const char* name : {"SRV1", "PC-A", "PC-B"}) text += ScanZeile({{1, "WG"}, {4, name}, {16, "7"}}) + "\r\n";
  Schreiben(Datei(), text);
  H()->FailOnUnexpectedBox = true;
  Laden();
  ASSERT_EQ(Titel(), "Scanergebnis (3):");
  Form1->zListe->frm1_ed3_Suchen->Text = "PC";
  Form1->zListe->frm1_btn3_Suchen->Click();
  // The window is not shown: the images' handlers run as their clicks would run them.
  auto klick = [](TImage* bild) { bild->OnClick(bild); };
  for (TImage* bild :
       {Form1->zListe->frm1_img3_ListeStart, Form1->zListe->frm1_img3_ListeMarke, Form1->zListe->frm1_img3_ListeEnde})
    klick(bild);
  klick(Form1->zListe->frm1_img3_ExportG);
  EXPECT_TRUE(FileExists(Pfad("Temp/Export.txt")));
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.front(), Form1->zExportPrg);
  klick(Form1->zListe->frm1_img3_HTMLG);
  // The page is written in the scanner's own HTML settings (its default: Arial, size 2, the table
  // in Arial;Times New Roman at 11 px, frame 1).
  ASSERT_EQ(Form1->zHTML_Daten, scanner::kHTMLDatenStandard);
  const String seite = Lesen(Pfad("Temp/Export.html"));
  for (const char* teil : {"<font face=\"Arial\">", "<font size=\"2\">",
                           "font-family:Arial;Times New Roman;  font-size:11px", "<table border=\"1\""})
    EXPECT_NE(seite.find(teil), String::npos) << teil << "\n" << seite;
  EXPECT_TRUE(H()->Boxes.empty()) << H()->Boxes.front().Text;
}

}  // namespace
