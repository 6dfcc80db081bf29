// The template window on screen (Qt backend): its three pages with a field list, template sets, a
// read template file and a read foreign file with the sort panel; its buttons and pictures clicked
// (every message box closed as a user would), Escape and the close box; a scanner file imported
// into the private database server's device table. Pictures go to <build>/screens/ for a person to
// look at.
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/mainwindow/hauptfenster.h"
#include "app/templates/vorlage.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"
#include "support/geometrie.h"
#include "support/testdb.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Db() { return "vorlage_qt_" + std::to_string(getpid()); }

class VorlageOnScreen : public screentest::AppScreenTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(Db()); }
  static void TearDownTestSuite() { testdb::DropDatabase(Db()); }
  void SetUp() override {
    HauptfensterAnlegen("vorlage_screen");
    for (const char* d : {"Temp", "Templates", "Kunde/Konfiguration"}) std::filesystem::create_directories(dir_ / d);
    std::ofstream(dir_ / "Kunde" / "Konfiguration" / "Templatevorlagen.txt", std::ios::binary)
        << "|Drucker|1000000001010000000100|\r\n|Server|1111|\r\n";
    Form1->zProgPfad = dir_.string() + "/";
    Form1->zTempPfad = (dir_ / "Temp").string() + "/";
    Form1->zKundeIni = (dir_ / "kunde.ini").string();
    std::ofstream(dir_ / "kunde.ini", std::ios::binary)
        << "[Template]\r\nKoordB=1000\r\nKoordH=640\r\nTempPfad=" << (dir_ / "Templates").string() << "/\r\n";
    Form1->zAktBenutzer = "|Admin||1|||";
    String titel = "|Gerätename|Gerätetyp|";
    for (int i = 3; i <= 61; ++i) titel += "Titel " + IntToStr(i) + "|";
    Form1->zTGeraete = titel;
    Form1->zBGeraete = "|150|120|80|80|80|80|80|80|80|120|80|120|";
    FormAnlegen(Form5);
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }
  void Oeffnen(int seite) {
    Form5->frm5_tabAuswahl->Tag = seite;
    Form5->Tag = 1;
    Form5->Show();
    Tick(Form5->frm5_tmrStart);
    Settle();
  }
  String Fixture(const char* name) {
    const auto z = dir_ / "Templates" / name;
    std::filesystem::copy_file(std::filesystem::path(VELORIN_FIXTURES) / "search" / name, z,
                               std::filesystem::copy_options::overwrite_existing);
    return z.string();
  }
};

TEST_F(VorlageOnScreen, ThreePagesAnswerClicksEscapeAndTheCloseBox) {
  Oeffnen(0);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form5->frm5_lb1_Auswahl->Items->Count, 2);
  Form5->frm5_lb1_Auswahl->ItemIndex = 0;
  Form5->frm5_lb1_AuswahlClick(nullptr);
  Settle();
  const QImage seite0 = Shot(Form5, "vorlage_seite0");
  ASSERT_FALSE(seite0.isNull());
  EXPECT_GE(seite0.width(), 800);
  // The option captions and "Templatevorlage erzeugen" whole, nothing outside the page or over
  // another control: at the stored width and at the window's least width.
  EXPECT_EQ(screentest::GeometrieFehler(Form5->frm5_tabGeraetFile), "");
  const int breite = Form5->ClientWidth;
  Form5->ClientWidth = 700;  // below the least width: the window keeps its least width
  Settle();
  EXPECT_EQ(Form5->ClientWidth, 800);
  Shot(Form5, "vorlage_seite0_schmal");
  EXPECT_EQ(screentest::GeometrieFehler(Form5->frm5_tabGeraetFile), "");
  Form5->ClientWidth = breite;
  Settle();
  Klick(Form5->frm5_btn1_ListeAkt);  // writes a template file and opens the folder
  Klick(Form5->frm5_img1_FelderAlle);
  Klick(Form5->frm5_img1_FelderAufheben);
  // Marking all or no fields leaves no template chosen: the load asks for one.
  Klick(Form5->frm5_img1_Laden);
  EXPECT_TRUE(texte.Lesen("Markieren Sie erst in der Auswahlliste ein Template.")) << texte;
  bool datei = false;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "Templates"))
    datei = datei || e.path().filename().string().find("KX6_Templatevorlage") != std::string::npos;
  EXPECT_TRUE(datei);

  // Page 1 with a template file read.
  Form5->frm5_tabAuswahl->ActivePageIndex = 1;
  Form5->frm5_ed2_Datei->Text = "'" + Fixture("Templatevorlage_Drucker.txt") + "'";
  Settle();
  ASSERT_TRUE(Form5->frm5_btn2_Einlesen->Enabled);
  Klick(Form5->frm5_btn2_Einlesen);
  EXPECT_EQ(Form5->frm5_lbl2_Geraet->Caption(), "Drucker Süd");
  Klick(Form5->frm5_img2_OptionScanN);
  EXPECT_TRUE(Form5->frm5_chk2_OptsScanN->Visible);
  const QImage seite1 = Shot(Form5, "vorlage_seite1");
  ASSERT_FALSE(seite1.isNull());
  Klick(Form5->frm5_img2_OptionScanN);
  Klick(Form5->frm5_btn2_Import);  // no database: the connection message
  EXPECT_NE(texte.find("Keine Verbindung zur Datenbank aktiv."), std::string::npos) << texte;

  // Page 2 with a foreign file read and the sort panel open.
  Form5->frm5_tabAuswahl->ActivePageIndex = 2;
  Form5->frm5_ed3_Datei->Text = Fixture("fremd_cp1252.csv");
  Settle();
  Klick(Form5->frm5_btn3_Einlesen);
  EXPECT_EQ(Form5->frm5_grd3_GListe->RowCount, 3);
  const QImage seite2 = Shot(Form5, "vorlage_seite2");
  ASSERT_FALSE(seite2.isNull());
  Klick(Form5->frm5_img3_Sortieren);
  EXPECT_TRUE(Form5->frm5_pan3_Sortierung->Visible);
  const QImage sortierung = Shot(Form5, "vorlage_sortierung");
  ASSERT_FALSE(sortierung.isNull());
  Klick(Form5->frm5_img3_Cancel);
  EXPECT_FALSE(Form5->frm5_pan3_Sortierung->Visible);
  Klick(Form5->frm5_img3_Optionen);
  EXPECT_TRUE(Form5->frm5_chk3_Optionen->Visible);
  Klick(Form5->frm5_img3_Optionen);

  QTest::keyClick(W(Form5), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form5->Visible);
  EXPECT_TRUE(Form1->Enabled);
  // Reopened, the close box closes it as well.
  Oeffnen(2);
  EXPECT_EQ(Form5->frm5_ed3_Datei->Text(), LowerCase(Fixture("fremd_cp1252.csv")));
  W(Form5)->close();
  Settle();
  EXPECT_FALSE(Form5->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

// A scanner file of devices whose names differ in width imported at once: the window afterwards
// (the last device's name in the label, sized to it; its lines in the check list; the status pane).
TEST_F(VorlageOnScreen, ScannerFileImportedIntoTheDeviceTable) {
  {
    auto c = testdb::RootConnection(Db());
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS geraete");
    String sql =
        "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` VARCHAR(100) NOT NULL DEFAULT ''";
    for (int i = 2; i <= 60; ++i) sql += ", " + QuoteIdentifier(Format("%2.2d_F", i)) + " TEXT NOT NULL DEFAULT ''";
    testdb::Exec(c.get(), sql + ", `SCHUTZ` TEXT NOT NULL DEFAULT '') ENGINE=InnoDB CHARACTER SET latin1");
  }
  std::filesystem::create_directories(dir_ / "Kunde");
  testdb::EditorIni(dir_ / "Kunde", Db());
  Form1->zKundeIni = (dir_ / "Kunde" / "kunde.ini").string();
  Form1->zBerichtePfad = (dir_ / "Temp").string() + "/";
  std::ofstream(dir_ / "Kunde" / "kunde.ini", std::ios::binary)
      << "[Template]\r\nKoordB=1000\r\nKoordH=640\r\nOptScanner=11111111111111111110\r\nTempPfad="
      << (dir_ / "Templates").string() << "/\r\n";
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_TRUE(Form1->Connected());
  const std::filesystem::path datei = dir_ / "Templates" / "Templatevorlage aus TW-Zarazuderud.txt";
  std::ofstream(datei, std::ios::binary)
      << "Scan vom 16.12.2026\r\n"
      << "|1|scan|x|Drucker-Empfang-Erdgeschoss|10.0.0.11|AA-BB-CC-00-00-01|ok|x|a|\r\n"
      << "|2|scan|x|pc-1|10.0.0.12|AA-BB-CC-00-00-02|ok|x|b|\r\n"
      << "|3|scan|x|Server Nord|10.0.0.13|AA-BB-CC-00-00-03|ok|x|c|\r\n";
  Oeffnen(1);
  Form5->frm5_ed2_Datei->Text = "'" + datei.string() + "'";
  Settle();
  ASSERT_TRUE(Form5->frm5_btn2_Einlesen->Enabled);
  Klick(Form5->frm5_btn2_Einlesen);  // the closing question and its hint closed
  EXPECT_TRUE(texte.Lesen("Daten aus 1 Templatevorlage(n) importiert.")) << texte;
  EXPECT_TRUE(texte.Lesen("Sie müssen nach Beenden dieses Dialoges")) << texte;
  auto c = testdb::RootConnection(Db());
  EXPECT_EQ(testdb::PipeRows(c.get(), "SELECT 0, COUNT(*) FROM geraete").front(), "|3|");
  TLabel* etikett = Form5->frm5_lbl2_Geraet;
  EXPECT_EQ(etikett->Caption(), "Server Nord");
  const TRect r = etikett->BoundsRect;
  etikett->AdjustBounds();
  EXPECT_EQ(etikett->BoundsRect, r);
  const QImage bild = Shot(Form5, "vorlage_scannerdatei");
  ASSERT_FALSE(bild.isNull());
  W(Form5)->close();
  Settle();
}

}  // namespace
