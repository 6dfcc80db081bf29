// The statistics window TForm21 on the headless backend: the statistic built from the column
// analysis of the main window's device list (list, chart cells, sum), its settings in
// [Statistik], the filter label and the workbook handed to the spreadsheet program, read back by
// openpyxl (python3-openpyxl, installed by tools/install-deps).
#include <spawn.h>
#include <sys/wait.h>

#include <map>

#include "app/racks/statistik/statistik.h"
#include "app/reports/berichte_fixture.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/excel.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class StatistikTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Form1->zKundeIni = (dir / "kunde.ini").string();
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    Form21 = new TForm21(nullptr);
    // 10 printers, 5 PCs and 3 servers (field 2, the device type); a hidden row does not count.
    std::vector<String> saetze;
    for (auto [typ, n] : {std::pair{"PC", 5}, {"Drucker", 10}, {"Server", 3}, {"Versteckt", 1}})
      for (int i = 0; i < n; ++i) saetze.push_back("|G|" + String(typ) + "||Halle|EG||||||||LAN|aktiv|");
    Liste("|Name|Typ|", saetze);
    Form1->frm1_grd1_GListe->RowHeights[19] = 0;
  }
  void TearDown() override {
    H()->ClearModalDriver("Form21");
    delete Form21;
    Form21 = nullptr;
    ReportTest::TearDown();
  }
  void Ini(const String& text) { std::ofstream(dir / "kunde.ini", std::ios::binary) << text; }
  // Opens the window through the main menu's command `item`; `pruefen` runs while it is open, then
  // the user presses "Beenden".
  void Oeffnen(const char* item, const std::function<void(TForm21&)>& pruefen) {
    H()->SetModalDriver("Form21", [&](TCustomForm*) {
      pruefen(*Form21);
      Form21->frm21_btnBeenden->Click();
    });
    Element<TMenuItem>(Form1, item)->Click();
  }
  static std::vector<String> Zeilen(TStringGrid* g) {
    std::vector<String> z;
    for (int r = 1; r < g->RowCount; ++r) z.push_back(g->Cells[0][r]);
    return z;
  }
};

TEST_F(StatistikTest, BuildsListChartAndSumFromTheAnalysis) {
  Oeffnen("frm1_MenuStatistik_Typen", [&](TForm21& f) {
    EXPECT_EQ(f.frm21_lblStatistik->Caption(), "Statistikwerte für Gerätetypen:");
    EXPECT_EQ(f.frm21_cbStatistik->ItemIndex, 0);
    EXPECT_EQ(f.frm21_lblAnzahl->Caption(), "Anzahl: 3");
    EXPECT_EQ(Zeilen(f.frm21_grdStatistik), (std::vector<String>{"|Drucker|10|100|", "|PC|5|50|", "|Server|3|30|"}));
    TStringGrid* c = f.frm21_grdChart;
    ASSERT_EQ(c->ColCount, 3);
    const String erwartet[3][3] = {{"100", "Drucker", "10"}, {"50", "PC", "5"}, {"30", "Server", "3"}};
    for (int i = 0; i < 3; ++i)
      for (int r = 0; r < 3; ++r) EXPECT_EQ(c->Cells[i][r], erwartet[i][r]) << i << "," << r;
    EXPECT_EQ(c->Tag, 18);
    EXPECT_EQ(c->RowHeights[1], 140);
    EXPECT_EQ(c->RowHeights[2], 0);
    // The build disables its button; a new choice enables it; the build replaces list and chart.
    EXPECT_FALSE(f.frm21_btnErstellen->Enabled());
    f.frm21_cbStatistik->ItemIndex = 1;
    f.frm21_cbStatistikChange(nullptr);
    EXPECT_TRUE(f.frm21_btnErstellen->Enabled());
    f.frm21_btnErstellen->Click();
    EXPECT_EQ(Zeilen(f.frm21_grdStatistik), std::vector<String>{"|Halle|18|100|"});
    EXPECT_EQ(c->Tag, 18);
    EXPECT_EQ(c->Cells[0][1], "Halle");
  });
  EXPECT_TRUE(Form1->Enabled());
}

TEST_F(StatistikTest, AnEarlierAnalysisIsNeverTakenForARefusedOne) {
  std::ofstream(ToSystemPath(Temp("Analyse.txt")), std::ios::binary) << "|Alt|7|100%|\r\n";
  String rechte(99, '1');
  rechte[0] = '0';   // no administrator
  rechte[11] = '0';  // right 12, the analyses
  Form1->zAktBenutzer = "|Kunde||" + rechte + "||";
  H()->Answer(IDOK, "Analysen");
  Oeffnen("frm1_MenuStatistik_StatusPort", [&](TForm21& f) {
    EXPECT_EQ(f.frm21_lblStatistik->Caption(), "Statistikwerte für Status Port:");
    EXPECT_EQ(f.frm21_grdStatistik->RowCount, 2);
    EXPECT_EQ(f.frm21_grdStatistik->Cells[0][1], "");
    EXPECT_EQ(f.frm21_lblAnzahl->Caption(), "Anzahl: 0");
  });
  EXPECT_FALSE(FileExists(Temp("Analyse.txt")));
}

TEST_F(StatistikTest, SettingsAtOpeningAndClosing) {
  const String prog = (dir / "Tabelle.SH").string();
  std::ofstream(prog) << "#!/bin/sh\n";
  std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
  struct Fall {
    String ini;
    String chart;     // the chosen chart item
    String programm;  // the edit's text
    bool excel;       // the export enabled
  } faelle[] = {
      {"Chart=13\r\nLegende=0\r\nAnzahl=0\r\nProgramm=" + prog, "13 Torte (3D)", prog, true},
      {"Chart=-1\r\nProgramm=/gibt/es/nicht", "00 Kein Diagramm erstellen", "/gibt/es/nicht", false},
      {"Chart=7", "00 Kein Diagramm erstellen", "", true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.ini);
    Ini("[Statistik]\r\n" + fall.ini + "\r\n");
    Oeffnen("frm1_MenuStatistik_Bereich", [&](TForm21& f) {
      EXPECT_EQ(f.frm21_cbChart->Items->Strings[f.frm21_cbChart->ItemIndex], fall.chart);
      EXPECT_TRUE(f.oLegende && f.oAnzahl);
      EXPECT_TRUE(f.frm21_chkOpts->Checked[1] && f.frm21_chkOpts->Checked[2]);
      EXPECT_EQ(f.frm21_edExcel->Text(), fall.programm);
      EXPECT_EQ(f.frm21_btnExcel->Enabled(), fall.excel);
      EXPECT_FALSE(Form1->Enabled());
    });
    const TIniFile ini(Form1->zKundeIni);
    EXPECT_EQ(ini.ReadString("Statistik", "Programm", "?"), fall.programm);
    EXPECT_EQ(ini.ReadInteger("Statistik", "Chart", 99), StrToInt(fall.chart.substr(0, 2)));
    EXPECT_TRUE(ini.ReadBool("Statistik", "Legende", false));
    EXPECT_TRUE(Form1->Enabled());
  }

  // The user's choices: the chart type, the options, a program picked in the dialog (a refused
  // pick and a cancelled dialog change nothing).
  Ini("");
  Oeffnen("frm1_MenuStatistik_Typen", [&](TForm21& f) {
    f.frm21_cbChart->ItemIndex = 2;
    f.frm21_cbChartChange(nullptr);
    EXPECT_EQ(f.iChart, 3);
    f.frm21_chkOpts->Checked[1] = false;
    f.frm21_chkOptsClickCheck(nullptr);
    EXPECT_FALSE(f.oLegende);
    H()->AnswerDialog([&](TCommonDialog& d) { static_cast<TOpenDialog&>(d).FileName = prog; });
    f.frm21_imgAuswahl->Click();
    EXPECT_EQ(f.zProgramm, prog);
    H()->AnswerDialog([&](TCommonDialog& d) { static_cast<TOpenDialog&>(d).FileName = Form1->zKundeIni; });
    H()->Answer(IDOK, "Ihre Auswahl kann nicht verwendet werden");
    f.frm21_imgAuswahl->Click();
    H()->CancelDialog();
    f.frm21_imgAuswahl->Click();
    EXPECT_EQ(f.zProgramm, prog);
  });
  const TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("Statistik", "Programm", "?"), prog);
  EXPECT_EQ(ini.ReadInteger("Statistik", "Chart", 0), 3);
  EXPECT_FALSE(ini.ReadBool("Statistik", "Legende", true));
  EXPECT_TRUE(ini.ReadBool("Statistik", "Anzahl", false));
}

TEST_F(StatistikTest, FilterLabelAndLayout) {
  const struct {
    const char *typ, *text, *label;
  } faelle[] = {
      {"[Alle Typen]", "Halle", "Filter: Halle"}, {"[Alle Typen]", "", ""}, {"PC (PC)", "EG", "Filter: PC (PC) / EG"}};
  TComboBox* typen = Form1->Geraete->frm1_cb1_FilterTyp;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.label);
    if (typen->Items->IndexOf(fall.typ) < 0) typen->Items->Add(fall.typ);
    typen->ItemIndex = typen->Items->IndexOf(fall.typ);
    Form1->frm1_cb1_Filter->Text = fall.text;
    Oeffnen("frm1_MenuStatistik_Typen", [&](TForm21& f) {
      EXPECT_EQ(f.frm21_lblFilter->Visible(), *fall.label != 0);
      if (*fall.label) {
        EXPECT_EQ(f.frm21_lblFilter->Caption(), fall.label);
      }
    });
  }
  TForm21& f = *Form21;
  f.ClientWidth = 600;
  f.ClientHeight = 500;
  f.FormResize(nullptr);
  EXPECT_EQ(f.ClientWidth, 730);
  EXPECT_EQ(f.ClientHeight, 660);
  // The widening resizes the window again: the controls follow its final client area.
  const int w = f.ClientWidth + 5, h = f.ClientHeight + 25;
  EXPECT_EQ(f.frm21_grdChart->Top, h - 355);
  EXPECT_EQ(f.frm21_grdChart->Width, w - 22);
  // The buttons are wide enough for "Statisk erstellen" and end at the client's right edge.
  for (TButton* b : {f.frm21_btnErstellen, f.frm21_btnBeenden, f.frm21_btnExcel}) {
    EXPECT_EQ(b->Left, w - 100);
    EXPECT_EQ(b->Left + b->Width, f.ClientWidth);
  }
  EXPECT_LE(f.frm21_cbStatistik->Left + f.frm21_cbStatistik->Width, f.frm21_btnErstellen->Left);
  EXPECT_LE(f.frm21_edExcel->Left + f.frm21_edExcel->Width, f.frm21_imgAuswahl->Left);
  EXPECT_EQ(f.frm21_grdStatistik->Height, h - 442);
}

// ---- The workbook ---------------------------------------------------------------------------------

// What openpyxl reads of a workbook: its lines as "key=value" (CP1252).
std::multimap<String, String> Gelesen(const std::filesystem::path& mappe) {
  const std::filesystem::path aus = mappe.string() + ".txt";
  std::string skript = String(VELORIN_FIXTURES) + "/../app/racks/statistik/mappe_lesen.py";
  std::string python = "/usr/bin/python3", m = mappe.string(), a = aus.string();
  char* argv[] = {python.data(), skript.data(), m.data(), a.data(), nullptr};
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, python.c_str(), nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "openpyxl could not read " << m << " (tools/install-deps installs python3-openpyxl)";
  std::multimap<String, String> z;
  std::ifstream in(aus);
  for (std::string zeile; std::getline(in, zeile);) {
    const String s = Utf8ToCp1252(zeile);
    const size_t p = s.find('=');
    z.emplace(s.substr(0, p), s.substr(p + 1));
  }
  return z;
}

String Eins(const std::multimap<String, String>& z, const String& k) {
  auto it = z.find(k);
  return it == z.end() ? String("<fehlt>") : it->second;
}

TEST_F(StatistikTest, ExportWritesTheSheetAndChartAndOpensIt) {
  const struct {
    int chart;
    const char* art;  // the chart openpyxl reads; "" for none
  } faelle[] = {{0, ""},         {2, "BarChart:col"}, {3, "BarChart:bar"}, {11, "BarChart:bar"},
                {5, "PieChart"}, {13, "PieChart"}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.chart);
    Ini("[Statistik]\r\nChart=" + IntToStr(fall.chart) + "\r\nProgramm=\r\n");
    launcher->Calls.clear();
    Oeffnen("frm1_MenuStatistik_Typen", [&](TForm21& f) { f.frm21_btnExcel->Click(); });
    const String datei = Form21->Arbeitsmappe();
    EXPECT_EQ(datei, Temp("excel_Statistik 01  Gerätetypen.xlsx"));
    // Without a program of its own the desktop opens the workbook.
    EXPECT_EQ(Geoeffnet(), datei);
    const auto z = Gelesen(ToSystemPath(datei));
    EXPECT_EQ(Eins(z, "title"), "Statistik 01  Gerätetypen");
    // n = 3 values: titles in row 2, the values in rows 3 to 5, the sums in row n + 4 = 7.
    // clang-format off
    const std::pair<const char*, const char*> zellen[] = {
        {"cell B2", "s:Bezeichnung"}, {"cell C2", "s:Anzahl"}, {"cell D2", "s:Prozent %"}, {"cell B3", "s:Drucker"},
        {"cell C3", "n:10"},          {"cell D3", "n:100"},    {"cell B5", "s:Server"},    {"cell C5", "n:3"},
        {"cell D5", "n:30"},          {"cell B7", "s:Summen"}, {"cell C7", "n:18"},        {"cell D7", "n:100"},
        {"font B2", "Arial,10,bold,FF0000FF"},  // 16711680 (BGR blue) as opaque RGB
        {"align C3", "right"},        {"align D2", "right"},   {"align B3", "None"},       {"selection", "B3:C5"},
        {"widthB", "11.7109"},             {"sheets", "1"}};
    // clang-format on
    for (const auto& [k, v] : zellen) EXPECT_EQ(Eins(z, k), v) << k;
    EXPECT_EQ(z.count("cell B6") + z.count("cell A2") + z.count("cell E2"), 0u);
    EXPECT_EQ(String(Eins(z, "font B3")).substr(0, 7), "Calibri");
    if (!*fall.art) {
      EXPECT_EQ(z.count("chart"), 0u);
      continue;
    }
    EXPECT_EQ(Eins(z, "chart"), fall.art);
    EXPECT_EQ(Eins(z, "chart.title"), "01  Gerätetypen");
    EXPECT_EQ(Eins(z, "chart.legend"), "none");
    EXPECT_EQ(z.count("series.val"), 1u);
    EXPECT_EQ(Eins(z, "series.cat"), "'Statistik 01  Gerätetypen'!$B$3:$B$5");
    EXPECT_EQ(Eins(z, "series.val"), "'Statistik 01  Gerätetypen'!$C$3:$C$5");
    if (fall.art[0] == 'B') {
      EXPECT_EQ(Eins(z, "chart.x"), "Bezeichnung");
      EXPECT_EQ(Eins(z, "chart.y"), "Anzahl");
    }
  }
}

TEST_F(StatistikTest, ExportStartsTheChosenProgramOrAsksForOne) {
  const String prog = (dir / "tabelle").string();
  std::ofstream(prog) << "#!/bin/sh\n";
  std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
  Ini("[Statistik]\r\nProgramm=" + prog + "\r\n");
  Oeffnen("frm1_MenuStatistik_Typen", [&](TForm21& f) {
    f.frm21_btnExcel->Click();
    ASSERT_EQ(launcher->Calls.size(), 1u);
    EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{prog, f.Arbeitsmappe()}));
    // A program that is gone: the message, then the program choice (cancelled here); nothing starts.
    std::filesystem::remove(prog);
    H()->Answer(IDOK,
                "MS Excel Pfadangabe nicht korrekt bzw. Programm nicht gefunden.\rBitte geben Sie den korrekten "
                "Pfad an.\r\r=> " +
                    prog);
    H()->CancelDialog();
    f.frm21_btnExcel->Click();
    EXPECT_EQ(launcher->Calls.size(), 1u);
    // A program that does not start ends the export with the handler's box.
    launcher->Default.Started = false;
    f.zProgramm = "/bin/sh";
    H()->Answer(IDOK, "TForm21::frm21_btnExcelClick()");
    f.frm21_btnExcel->Click();
    // Without a chosen program the desktop opens the workbook; when none shows it (xdg-open ends
    // with 3), a box names the written file.
    launcher->Default = {true, false, 3, String()};
    f.zProgramm = "";
    f.frm21_btnExcel->Click();
    EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{"xdg-open", f.Arbeitsmappe()}));
    H()->Answer(IDOK, "Die Datei wurde gespeichert unter:\r\r" + f.Arbeitsmappe());
    Application->ProcessMessages();
  });
}

TEST(Tabellenprogramm, RefusesWhatItCannotWrite) {
  SpreadsheetApp x;
  String fehler;
  x.SetSheetName("Statistik [1]");
  EXPECT_FALSE(x.SaveAs("/tmp/nie.xlsx", fehler));
  EXPECT_NE(fehler.find("Tabellenname"), String::npos);
  x.SetSheetName("Statistik");
  x.AddChart(0, 0, 10, 10, "B3:C4", 4, "", "", "");
  EXPECT_FALSE(x.SaveAs("/tmp/nie.xlsx", fehler));
  EXPECT_NE(fehler.find("Diagrammtyp"), String::npos);
  EXPECT_FALSE(std::filesystem::exists("/tmp/nie.xlsx"));
}

}  // namespace
