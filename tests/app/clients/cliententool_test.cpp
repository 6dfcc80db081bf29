// The client tool: the client rows and their placeholder, the minute timer, the copy and the
// distribution of update files to users' folders in both layouts, right 59, the kunde.ini report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/foundation/byname.h"
#include "app/foundation/clienten.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/network/clients/cliententool.h"
#include "app/network/clients/cliententooldaten.h"
#include "app/network/netzoeffner.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

using namespace velorin6;
namespace fs = std::filesystem;

namespace {

void Datei(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

TEST(ClienttoolDaten, RowsMinutesAndTheNetworkReport) {
  EXPECT_EQ(cliententool::Zeilensatz(2, "|PC1|anna|01.03.2013|1.01|0|C:\\Prog\\|C:\\Upd\\|"),
            "|2|PC1|anna|01.03.2013|1.01|0|c:\\prog\\|c:\\upd\\|");
  for (auto [ein, aus] : {std::pair{0, 5}, {16, 5}, {7, 7}, {15, 15}, {-1, 5}})
    EXPECT_EQ(cliententool::Minuten(ein), aus);
  EXPECT_EQ(cliententool::Benutzer("[anna]"), "anna");
  EXPECT_EQ(cliententool::Benutzer("[..]"), "");
  const std::vector<String> ini = {"[Allgemein]", "A=1", "",       "[Netzwerk]", "Update=C:\\U",
                                   "Pfad=x",      "",    "[Rest]", "B=2"};
  EXPECT_EQ(cliententool::Berichtzeilen(ini, true),
            (std::vector<String>{"[Netzwerk]", "Update\tC:\\U", "Pfad\tx", ""}));
  EXPECT_EQ(cliententool::Berichtzeilen(ini, false).size(), ini.size());
  // A section without an empty line after it carries the following ones with it.
  EXPECT_EQ(cliententool::Berichtzeilen({"[netzwerk]", "a=1", "[Rest]", "b=2"}, true).size(), 4u);
}

class ClienttoolTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    NetzOeffnerEintragen();
    TestordnerAnlegen("clienttool_test");
    for (const char* d : {"konf", "prog", "upd", "user", "quelle"}) fs::create_directories(dir / d);
    Form1->zKonfigPfad = P("konf/");
    Form1->zProgPfad = P("prog/");
    Form1->zUpdatePfad = P("upd/");
    Form1->zUserPfad = P("user/");
    Form1->zKundeIni = P("konf/kunde.ini");
    Form1->zAktBenutzer = "|admin|x|1|";
    // anna: the current layout; bert: below "Quarvo"; carl: neither.
    fs::create_directories(dir / "user/anna/Velorin_6/Update");
    fs::create_directories(dir / "user/bert/Quarvo/Velorin_6/Update");
    fs::create_directories(dir / "user/carl");
    Datei(dir / "user/anna/Velorin_6/Kunde/kunde.ini", "[Allgemein]\r\nA=1\r\n\r\n[Netzwerk]\r\nUpdate=X\r\n\r\n");
    Datei(dir / "user/bert/Quarvo/Velorin_6/Kunde/kunde.ini", "[Netzwerk]\r\nUpdate=Y\r\n");
    Form16 = new TForm16(nullptr);
  }
  void TearDown() override {
    if (Form16->Visible) Form16->Close();
    delete Form16;
    Form16 = nullptr;
    FoundationTest::TearDown();
  }
  String P(const std::string& rel) { return (dir.string() + "/" + rel); }
  void Oeffnen(int seite, const std::function<void()>& pruefen) {
    H()->SetModalDriver("TForm16", [&](TCustomForm*) {
      H()->AdvanceClock(250);
      pruefen();
      H()->PressKey(Form16->frm16_btnBeenden, VK_ESCAPE);
    });
    Form16->Tag = 1;
    Form16->frm16_tabReiter->Tag = seite;
    Form16->ShowModal();
  }
  std::vector<String> Log() {
    std::vector<String> l;
    for (int i = 0; i < Form16->frm16_lb2_Logbuch->Items->Count; ++i)
      l.push_back(Form16->frm16_lb2_Logbuch->Items->Strings[i]);
    return l;
  }
};

TEST_F(ClienttoolTest, ClientRowsPlaceholderAndMinuteTimer) {
  Datei(dir / "konf/kunde.ini", "[Clienten]\r\nMinuten=16\r\nAutoCheck=-1\r\n");
  Oeffnen(0, [&] {
    TStringGrid* g = Form16->frm16_grd1_Client;
    EXPECT_EQ(g->RowCount, 2);
    EXPECT_EQ(String(g->Cells[0][1]), "|1|?|?|?|?|?|?|?|?|");
    EXPECT_EQ(Form16->frm16_lbl1_Anzahl->Caption(), "Clienten Aktuell: 0");
    EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[4]->Text, " Clienten: 0");
    EXPECT_EQ(Form16->iMinuten, 5);

    Datei(dir / "konf/Client_pc1.dat", "|PC1|anna|01.03.2013|1.01|0|C:\\PROG\\|C:\\UPD\\|\r\n");
    Datei(dir / "konf/Client_pc2.dat", "|PC2|bert|01.03.2013|1.01|0|D:\\P\\|D:\\U\\|\r\n");
    Form16->frm16_trb1_Minuten->Position = 3;
    EXPECT_EQ(Form16->frm16_chk1_AutoCheck->Caption(), "Autom. aktualisieren alle 3 Minute(n)");
    H()->AdvanceClock(120000);
    EXPECT_EQ(g->RowCount, 2);  // two ticks: not yet
    H()->AdvanceClock(60000);
    ASSERT_EQ(g->RowCount, 3);
    EXPECT_EQ(DateiPipe(1, 7, g->Cells[0][1], ""), "c:\\prog\\");
    EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][2], ""), "2");
    EXPECT_EQ(Element<TMenuItem>(Form1, "frm1_MenuZusatz_Clienten")->Tag, 2);
    // Pixel check: title row in the fixed grey, row 2 light grey, the first row's computer red text.
    TBitmap* bild = H()->PaintControl(g);
    const TRect t = g->CellRect(1, 0), z2 = g->CellRect(5, 2);
    EXPECT_EQ(bild->Canvas->Pixels[t.Right - 6][t.Top + 3], TColor(0x00EEEEEE));
    EXPECT_EQ(bild->Canvas->Pixels[z2.Right - 6][z2.Top + 3], TColor(0x00EEEEEE));
    EXPECT_EQ(bild->Canvas->Pixels[t.Right - 1][t.Top + 3], clOlive);

    // Off: the timer stops, the track bar is disabled.
    H()->Click(Form16->frm16_chk1_AutoCheck);
    EXPECT_FALSE(Form16->frm16_tmrMinuten->Enabled);
    EXPECT_FALSE(Form16->frm16_trb1_Minuten->Enabled);
  });
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadInteger("Clienten", "Minuten", 0), 3);
  EXPECT_FALSE(ini.ReadBool("Clienten", "AutoCheck", true));
  EXPECT_TRUE(Form1->Enabled);
}

TEST_F(ClienttoolTest, CopyAndDistributeIntoBothLayoutsWithLogs) {
  Datei(dir / "prog/update_kx6.txt", "|a.txt|||\r\n\r\n|fehlt.txt|||\r\n|../boese.txt|||\r\n");
  Datei(dir / "quelle/a.txt", "A");
  Datei(dir / "quelle/a.txt.sig", "S");
  Oeffnen(1, [&] {
    EXPECT_EQ(Form16->frm16_flb2_User->Items->Count, 3);
    H()->Answer(IDOK, "Bitte wählen Sie den Ordner");
    H()->AnswerFolder(P("quelle"));
    H()->Click(Form16->frm16_img2_Kopieren);
    EXPECT_TRUE(fs::exists(dir / "upd/a.txt"));
    EXPECT_TRUE(fs::exists(dir / "upd/a.txt.sig"));  // the signature travels with its file
    EXPECT_FALSE(fs::exists(dir / "boese.txt"));
    const std::vector<String> log = Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "Quelldatei Update - Vorgang gestartet: 4 Datei(en)");
    EXPECT_EQ(log[1], "Quelldatei Update: OK: " + P("quelle/") + "a.txt => " + P("upd/") + "a.txt");
    EXPECT_EQ(log[2], "Quelldatei Update: NOT OK: " + P("quelle/") + "fehlt.txt => " + P("upd/") + "fehlt.txt");
    EXPECT_TRUE(Form16->frm16_btn2_Updaten->Enabled);
    EXPECT_TRUE(Form16->frm16_btnBeenden->Enabled);

    H()->Answer(IDOK, "nach einem Neustart");
    H()->Click(Form16->frm16_btn2_Updaten);
    EXPECT_TRUE(fs::exists(dir / "user/anna/Velorin_6/Update/a.txt"));
    EXPECT_TRUE(fs::exists(dir / "user/anna/Velorin_6/Update/a.txt.sig"));
    EXPECT_TRUE(fs::exists(dir / "user/bert/Quarvo/Velorin_6/Update/a.txt"));
    const std::vector<String> l2 = Log();
    EXPECT_NE(std::find(l2.begin(), l2.end(), "NOT OK: " + P("user/") + "carl\\Quarvo\\Velorin_6\\Update\\"), l2.end());
  });
}

TEST_F(ClienttoolTest, Right59IsCheckedBeforeCopyAndDistribution) {
  Form1->zAktBenutzer = "|gast|x|" + std::string(75, '0') + "|";
  Datei(dir / "prog/update_kx6.txt", "|a.txt|||\r\n");
  Datei(dir / "upd/b.txt", "B");
  Oeffnen(1, [&] {
    H()->Answer(IDOK, "Geprüftes Benutzerrecht: T 59");
    H()->Click(Form16->frm16_img2_Kopieren);
    Form16->frm16_btn2_Updaten->Enabled = true;
    H()->Answer(IDOK, "Geprüftes Benutzerrecht: T 59");
    H()->Click(Form16->frm16_btn2_Updaten);
    EXPECT_TRUE(Log().empty());
  });
  EXPECT_FALSE(fs::exists(dir / "user/anna/Velorin_6/Update/b.txt"));
  EXPECT_TRUE(H()->Dialogs.empty());
}

TEST_F(ClienttoolTest, CancelledFolderChoiceChangesNothing) {
  Datei(dir / "prog/update_kx6.txt", "|a.txt|||\r\n");
  Oeffnen(1, [&] {
    H()->Answer(IDOK, "Bitte wählen Sie den Ordner");
    H()->CancelDialog();
    H()->Click(Form16->frm16_img2_Kopieren);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Form16->frm16_btnBeenden->Enabled);
  });
  EXPECT_TRUE(fs::is_empty(dir / "upd"));
}

TEST_F(ClienttoolTest, NetworkOnlyReportOfEveryUser) {
  Oeffnen(1, [&] {
    H()->Answer(IDYES, "Es wird nur die Rubrik [Netzwerk] ausgelesen.");
    H()->Click(Form16->frm16_img2_INILesenNetz);
    const String text = Form16->frm16_rtf2_Pseudo->Text;
    EXPECT_NE(text.find("Update\tX"), String::npos);
    EXPECT_NE(text.find("Update\tY"), String::npos);
    EXPECT_EQ(text.find("A\t1"), String::npos);
    const std::vector<String> log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "NOT OK: " + P("user/") + "carl\\Quarvo\\Velorin_6\\Kunde\\kunde.ini"),
              log.end());
  });
}

}  // namespace
