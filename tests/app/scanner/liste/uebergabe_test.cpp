// The hand-over file for the main program: which rows are servers or PCs, where the file goes and
// how it is named, and the hand-over clicked on a scan list: all rows, the marked row, the refusals
// and a templates folder that is missing.
#include "app/scanner/liste/uebergabe.h"

#include <filesystem>

#include "app/foundation/neu.h"
#include "app/scanner/hauptfenster.h"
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

using namespace scanner;

namespace {

TEST(UebergabeDaten, AServerRowHasSevenInFieldSixteenAsAWholeNumber) {
  const String vor = "|WG|Server||srv||||||||||||";  // fields 1 to 15
  const struct {
    const char* Feld;
    bool Server;
  } faelle[] = {{"7", true},   {" 7", true},  {"7 ", true},   {"07", true}, {"7a", false}, {"", false},
                {"17", false}, {"$7", false}, {"0x7", false}, {"1", false}, {"11", false}};
  for (const auto& f : faelle) EXPECT_EQ(IstServerZeile(vor + f.Feld + "||||"), f.Server) << "'" << f.Feld << "'";
  EXPECT_FALSE(IstServerZeile("|WG|Server||srv|"));
}

TEST(UebergabeDaten, FolderAndNameComeFromTheMainProgramsPath) {
  const struct {
    const char* Pfad;
    const char* Ordner;
    const char* Name;
  } faelle[] = {
      {"", "Templates/", ""},
      {"/opt/velorin/Velorin_4.exe", "/opt/velorin/Templates/", "Velorin_4"},
      {"/opt/velorin/Velorin_6", "/opt/velorin/Templates/", "Velorin_6"},  // no extension: the whole name
      {"/opt/v.1/Velorin", "/opt/v.1/Templates/", "Velorin"},
      {"/opt/v/Velorin.6.bin", "/opt/v/Templates/", "Velorin.6"},
  };
  for (const auto& f : faelle) {
    const UebergabeZiel z = UebergabeZielVon(f.Pfad);
    EXPECT_EQ(z.Ordner, f.Ordner) << f.Pfad;
    EXPECT_EQ(z.Name, f.Name) << f.Pfad;
  }
}

class UebergabeTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    Form1->zHauptprogramm = Pfad("Velorin/Velorin_6");
    std::filesystem::create_directories(dir / "Velorin" / "Templates");
    liste = bau::NeuOderDa<TStringGrid>(Form1, Form1->frm1_tab3_Liste, "frm1_grd3_Liste", 0, 0, 400, 300);
    liste->ColCount = 9;
    liste->RowCount = 1;
    liste->Cells[0][0] =
        "|Domain/Workgroup|Typ|Provider|Server/PC|IP-Adresse|Adapter|Laufwerk/Freigabe|Drucker/Freigabe|"
        "Kommentar|ID|Version|Reserve||";
    u = Form1->zUebergabe.get();
  }
  void Zeilen(const std::vector<String>& zeilen) {
    liste->RowCount = static_cast<int>(zeilen.size()) + 1;
    for (size_t i = 0; i < zeilen.size(); ++i) liste->Cells[0][static_cast<int>(i) + 1] = zeilen[i];
  }
  String Datei() const { return Pfad("Velorin/Templates/2026-12-16 09-05-07  Templatevorlage aus TW-Zarazuderud.txt"); }
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(dir / "Velorin" / "Templates"))
      namen.push_back(e.path().filename());
    return namen;
  }

  TStringGrid* liste = nullptr;
  Uebergabe* u = nullptr;
  // A domain row, two servers (one with the options off and trailing empty fields), a share, a
  // row whose kind is no number.
  const String domaene = "|TESTWG|Domäne|Microsoft Windows Network||||||||||||TESTWG|1|||||";
  const String server1 =
      "|TESTWG|Server|SMB|SRV1|<Option deaktiviert>|<Option deaktiviert>|||Dateiserver||||||SRV1| 7|||||";
  const String freigabe = "|TESTWG|Freigabe|SMB|SRV1|||daten||||||||\\\\SRV1\\daten|11|||||";
  const String server2 =
      "|TESTWG|Server|SMB|PC2|192.0.2.3|PC2,NetBIOS,00-11-22-33-44-55,192.0.2.3;|||||||||PC2|07|||||";
  const String krumm = "|TESTWG|Server|SMB|PC3|||||||||||PC3|7a|||||";
};

TEST_F(UebergabeTest, AllServerRowsAreWrittenByteForByteInGridOrderAndTheFolderOpens) {
  Zeilen({domaene, server1, freigabe, server2, krumm});
  Headless()->Answer(IDYES, "alle erfassten Datensätze");
  std::vector<std::string> temporaer;
  SetReplaceObserverForTests([&](const std::string& t) { temporaer.push_back(t); });
  Form1->frm1_tabAuswahl->ActivePageIndex = 0;
  u->frm1_img3_KX4UebergabeAlle->OnClick(nullptr);
  SetReplaceObserverForTests(nullptr);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePage, Form1->frm1_tab3_Liste);
  EXPECT_EQ(Lesen(Datei()), server1 + "\r\n" + server2 + "\r\n");
  // Written under another name, then renamed.
  ASSERT_EQ(temporaer.size(), 1u);
  EXPECT_NE(temporaer[0], Datei());
  EXPECT_EQ(Dateien().size(), 1u);
  ASSERT_EQ(Headless()->Boxes.size(), 2u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "Sicherheitsabfrage");
  EXPECT_EQ(Headless()->Boxes[0].Text,
            "Wollen Sie jetzt alle erfassten Datensätze an Velorin x übergeben?\r\rPfad für Velorin_6:\r" +
                Pfad("Velorin/Templates/"));
  EXPECT_EQ(Headless()->Boxes[1].Caption, "Information");
  EXPECT_EQ(Headless()->Boxes[1].Text,
            "Sie können nun die erzeugte Templatedatei im Velorin_6\rüber das Symbol 'Templates' im Reiter "
            "'Gerätetemplate importieren'\rmit den Gerätedaten aus Velorin_6 abgleichen.");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Pfad("Velorin/Templates/")}));
  EXPECT_EQ(Form1->frm1_proBalken->Position, 0);

  // The menu item and the tree's item run the same; a second hand-over in the same second replaces.
  Zeilen({server2});
  Headless()->Answer(IDYES, "Wollen Sie jetzt alle erfassten Datensätze an");
  Headless()->Answer(IDOK, "Templatedatei");
  dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuKX_UebergabeAlle"))->Click();
  EXPECT_EQ(Lesen(Datei()), server2 + "\r\n");
  Headless()->Answer(IDNO, "Wollen Sie jetzt alle erfassten Datensätze an");
  dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_popTreeSP_NachKX"))->Click();
  EXPECT_EQ(Dateien().size(), 1u);
}

TEST_F(UebergabeTest, TheMarkedRowAloneAndOnlyWhenItIsAServer) {
  Zeilen({domaene, server1, freigabe, server2});
  const struct {
    int Zeile;
    bool Geschrieben;
  } faelle[] = {{0, false}, {1, false}, {3, false}, {4, true}, {2, true}};
  for (const auto& f : faelle) {
    std::filesystem::remove(Datei());
    Headless()->Boxes.clear();
    liste->Row = f.Zeile;
    Headless()->Answer(IDYES, "aktuell markierten Datensatz");
    if (f.Geschrieben) Headless()->Answer(IDOK, "Templatedatei");
    dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_menuKX_UebergabeAkt"))->Click();
    EXPECT_EQ(u->frm1_img3_KX4UebergabeAlle->Tag, 0);
    if (f.Geschrieben) {
      EXPECT_EQ(Lesen(Datei()), liste->Cells[0][f.Zeile] + "\r\n") << f.Zeile;
    } else {
      EXPECT_FALSE(std::filesystem::exists(Datei())) << f.Zeile;
      ASSERT_EQ(Headless()->Boxes.size(), 2u) << f.Zeile;
      EXPECT_EQ(Headless()->Boxes[1].Text,
                "Es ist kein Eintrag markiert bzw. der markierte Eintrag ist kein Server/PC Eintrag.");
    }
  }
  // The image of the list tab does the same.
  std::filesystem::remove(Datei());
  liste->Row = 2;
  Headless()->Answer(IDYES, "aktuell markierten Datensatz");
  Headless()->Answer(IDOK, "Templatedatei");
  u->frm1_img3_KX4UebergabeAkt->OnClick(nullptr);
  EXPECT_EQ(Lesen(Datei()), server1 + "\r\n");
}

TEST_F(UebergabeTest, NoFileWithoutRowsWithoutServersOrWithoutTheTemplatesFolder) {
  // No row below the title row.
  Headless()->Answer(IDYES, "Wollen Sie jetzt alle erfassten Datensätze an");
  u->frm1_img3_KX4UebergabeAlle->OnClick(nullptr);
  EXPECT_EQ(Headless()->LastBox().Text,
            "In der Eintragsliste sind keine Daten vorhanden.\rFühren Sie erst im Reiter 'Scanner' einen Netzwerkscan "
            "durch.");
  // Rows, but no server or PC among them.
  Zeilen({domaene, freigabe, krumm});
  Headless()->Answer(IDYES, "Wollen Sie jetzt alle erfassten Datensätze an");
  u->frm1_img3_KX4UebergabeAlle->OnClick(nullptr);
  EXPECT_EQ(Headless()->LastBox().Text, "In der Eintragsliste ist kein Server/PC Eintrag vorhanden.");
  EXPECT_TRUE(Dateien().empty());
  EXPECT_TRUE(launcher->Calls.empty());
  // "Nein" stops before anything else.
  Headless()->Boxes.clear();
  Headless()->Answer(IDNO, "Wollen Sie jetzt alle erfassten Datensätze an");
  u->frm1_img3_KX4UebergabeAlle->OnClick(nullptr);
  EXPECT_EQ(Headless()->Boxes.size(), 1u);

  // The templates folder is missing: it is not made, the error box follows, nothing else.
  Zeilen({server1});
  std::filesystem::remove_all(dir / "Velorin" / "Templates");
  Headless()->Boxes.clear();
  Headless()->Answer(IDYES, "Wollen Sie jetzt alle erfassten Datensätze an");
  u->frm1_img3_KX4UebergabeAlle->OnClick(nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir / "Velorin" / "Templates"));
  ASSERT_EQ(Headless()->Boxes.size(), 2u);
  EXPECT_EQ(Headless()->Boxes[1].Caption, "TForm1::frm1_img3_KX4UebergabeClick");
  EXPECT_TRUE(launcher->Calls.empty());
  EXPECT_EQ(Form1->frm1_proBalken->Position, 0);
}

TEST_F(UebergabeTest, TheEntriesImageOpensTheTemplatesFolderThroughTheMainProgramLink) {
  Schreiben(Pfad("Velorin/Velorin_6"), "");
  u->frm1_img2_KX4->OnClick(nullptr);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Pfad("Velorin/Templates/")}));
  EXPECT_EQ(Form1->frm1_menuKX_Aufrufen->Tag, 0);
}

}  // namespace
