// The scanner's main window and its dialogs on screen, started in a program folder of its own with
// two users: the frame's colours checked by pixel (menu titles and items, tool buttons, tabs, status
// panels), every menu command of the frame clicked, the configuration dialog's pages and the login
// shown, the network tab's address tools and network commands clicked, the hand-over images, Escape
// and the close box, and a picture of each in build/screens.
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/foundation/clients.h"
#include "app/foundation/progress.h"
#include "app/foundation/rights.h"
#include "app/scanner/anmeldung.h"
#include "app/scanner/clientdatei.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/konfiguration.h"
#include "app/scanner/suchdialog.h"
#include "app/scanner/geraetereiter.h"
#include "platform/net/ping.h"
#include "platform/net/resolve.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/win/process.h"
#include "platform/qt/screen_fixture.h"

using namespace scanner;

namespace {

QColor Farbe(TColor c) {
  const int rgb = ColorToRGB(c);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The part of a control that the window shows, in window coordinates.
QRect Sichtbar(TControl* c) {
  QWidget* w = screentest::ScreenTest::W(c);
  QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) r &= QRect(p->mapTo(w->window(), QPoint(0, 0)), p->size());
  return r;
}

// Answers "localhost" only, so that the network tab's lookup needs no system resolver.
class NetzwerkTabelle : public Resolver {
 public:
  std::vector<String> Lookup(const String& host, IpVersion) override {
    if (host == "localhost") return {"127.0.0.1"};
    return {};
  }
};

class ScannerOnScreen : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("scanner_screen_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Kunde" / "Konfiguration");
    setenv("XDG_CONFIG_HOME", (dir_ / "xdg").c_str(), 1);
    std::filesystem::copy_file(std::filesystem::path(VELORIN_FIXTURES) / ".." / ".." / "data" / "Optionen_Zarazuderud.dat",
                               dir_ / "Kunde" / "Konfiguration" / "Optionen_Zarazuderud.dat");
    TStringList benutzer;
    benutzer.Add(Codierer(2, kCodiererBenutzer, "|Admin|admin-pw|" + String(100, '1') + "|01.12.2026, 10:00:00  (Di)||"));
    benutzer.Add(Codierer(2, kCodiererBenutzer, "|Bernd|bernd-pw|0" + String(99, '1') + "|01.12.2026, 10:00:00  (Di)||"));
    benutzer.SaveToFile((dir_ / "Kunde" / "Konfiguration" / "benutzer.ini").string());
    // The remembered user Admin; no login at each start.
    std::ofstream((dir_ / "Kunde" / "kunde_Zarazuderud.ini").string(), std::ios::binary)
        << "[Allgemein]\r\nPasswort=0\r\n[Benutzer]\r\nAktuell=|Admin|||||\r\n";
    SetProgramFolderForTests(dir_.string() + "/");
    SetParamsForTests({dir_.string() + "/Ternwick_Zarazuderud"});
    SetLauncher(std::make_unique<RecordingLauncher>());
    SetComputerNameProvider([] { return String("pc-scan"); });
    Form1 = new TForm1(nullptr);
    Form3 = new TForm3(nullptr);
    Form4 = new TForm4(nullptr);
    Form99 = new TForm99(nullptr);
    // Every message box is closed as a user would; its text is kept.
    helfer_.callOnTimeout([this] {
      if (QWidget* p = QApplication::activePopupWidget()) {
        p->close();
        return;
      }
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
          texte_ += box->text().toStdString() + "; ";
          modal->close();
        } else if (auto* eingabe = qobject_cast<QDialog*>(modal)) {
          // An input box is cancelled.
          texte_ += "Eingabe " + eingabe->windowTitle().toStdString() + "; ";
          eingabe->reject();
        }
      }
    });
    helfer_.start(30);
  }
  void TearDown() override {
    helfer_.stop();
    delete Form99;
    delete Form4;
    delete Form3;
    delete Form1;
    Form99 = nullptr, Form4 = nullptr, Form3 = nullptr, Form1 = nullptr;
    SetComputerNameProvider(nullptr);
    SetLauncher(nullptr);
    SetProgramFolderForTests("");
    SetParamsForTests({});
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }
  void Starten() {
    Form1->Show();
    Settle();
    QTest::qWait(400);  // the start timer's one tick
    Settle();
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }

  std::filesystem::path dir_;
  QTimer helfer_;
  std::string texte_;
};

TEST_F(ScannerOnScreen, TheFrameShowsItsColoursInMenusToolButtonsTabsAndStatusPanels) {
  Starten();
  ASSERT_FALSE(Form1->frm1_panInfoTafel->Visible) << "the start sequence did not end";
  EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(), "Benutzer: Admin");
  const QImage shot = Shot(Form1, "scanner_hauptfenster");
  ASSERT_FALSE(shot.isNull());

  // Tool buttons in their colours: scan and search green, shell pink, SQL light blue, options pale
  // blue; the protection button on the window colour.
  const QPoint leiste = Sichtbar(Form1->frm1_ToolBar1).topLeft();
  const struct {
    TToolButton* knopf;
    QColor farbe;
  } knoepfe[] = {{Form1->frm1_symScannen, QColor(238, 255, 238)}, {Form1->frm1_symSuchen, QColor(238, 255, 238)},
                 {Form1->frm1_symCMD, QColor(255, 221, 255)},     {Form1->frm1_symSQL, QColor(221, 238, 255)},
                 {Form1->frm1_symKonfig, QColor(238, 238, 254)},  {Form1->frm1_symSchutz, Farbe(Form1->iHGFarbe)}};
  for (const auto& k : knoepfe) {
    const TRect r = k.knopf->BoundsRect;
    EXPECT_EQ(shot.pixelColor(leiste + QPoint(r.Left + 3, r.Top + 3)), k.farbe) << k.knopf->Name();
  }
  EXPECT_FALSE(Form1->frm1_symDebug->Visible);

  // Tabs: the scan tabs green, network pink, information the window colour, Velorin light blue.
  TPageControl* seiten = Form1->frm1_tabAuswahl;
  const QPoint reiter = Sichtbar(seiten).topLeft();
  const QColor tabFarben[] = {QColor(238, 255, 238), QColor(238, 255, 238), QColor(238, 255, 238),
                              QColor(255, 221, 255), Farbe(Form1->iHGFarbe),  QColor(221, 238, 255)};
  for (int i = 0; i < 6; ++i) {
    const TRect r = seiten->TabRect(i);
    EXPECT_EQ(shot.pixelColor(reiter + QPoint(r.Right - 4, r.Top + 3)), tabFarben[i]) << i;
  }

  // Status panels: 5 "1" (not connected) on its dark blue; 2 and 3 on the window colour.
  TStatusBar* bar = Form1->frm1_stbStatus;
  const QPoint unten = Sichtbar(bar).topLeft();
  int links = 0;
  for (int i = 0; i < 5; ++i) links += bar->Panels->Items[i]->Width;
  EXPECT_EQ(bar->Panels->Items[5]->Text(), "1");
  EXPECT_EQ(shot.pixelColor(unten + QPoint(links + bar->Panels->Items[5]->Width - 3, 3)), QColor(0x88, 0x55, 0x55));
  EXPECT_EQ(bar->Panels->Items[3]->Text(), "pc-scan");
  EXPECT_EQ(bar->Panels->Items[6]->Text(), "Version 1.00.0503 BETA");

  // A warning in panel 0 is drawn on yellow.
  bar->Panels->Items[0]->Text = "! Bitte warten... Netzfunktion wird ausgeführt.";
  bar->Invalidate();
  Settle();
  const QImage warnung = Shot(Form1, "scanner_statuswarnung");
  EXPECT_EQ(warnung.pixelColor(unten + QPoint(bar->Panels->Items[0]->Width - 4, 3)), QColor(255, 255, 0));

  // The menu "&Netzwerk" opened: its items are pink; "&Velorin" light blue.
  auto* fenster = static_cast<vcl::qt::FormWindow*>(W(Form1));
  const struct {
    const char* titel;
    QColor farbe;
    const char* bild;
  } menues[] = {{"Netzwerk", QColor(255, 221, 255), "scanner_menu_netzwerk"},
                {"Velorin", QColor(221, 238, 255), "scanner_menu_velorin"},
                {"Eigenschaften", QColor(238, 238, 254), "scanner_menu_eigenschaften"}};
  for (const auto& m : menues) {
    QMenu* menu = nullptr;
    for (QAction* a : fenster->MenuBar()->actions())
      if (a->text().contains(QString::fromLatin1(m.titel))) menu = a->menu();
    ASSERT_NE(menu, nullptr) << m.titel;
    menu->popup(fenster->mapToGlobal(QPoint(200, 40)));
    QTest::qWait(100);
    const QImage bild = menu->grab().toImage();
    bild.save(QString::fromLatin1(VELORIN_BUILD_DIR "/screens/") + m.bild + ".png");
    menu->close();
    int treffer = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) treffer += bild.pixelColor(x, y) == m.farbe;
    EXPECT_GT(treffer, bild.width() * bild.height() / 3) << m.titel;
  }

  // Debug mode shows the debug button and the symbol numbers in the menus.
  Form1->frm1_menuZusatz_AdminDebug->Click();
  Settle();
  EXPECT_TRUE(Form1->frm1_symDebug->Visible);
  Shot(Form1, "scanner_hauptfenster_debug");
  Form1->frm1_menuZusatz_AdminDebug->Click();
  Settle();
  EXPECT_FALSE(Form1->frm1_symDebug->Visible);
}

TEST_F(ScannerOnScreen, MenuCommandsTabsAndTheInformationPanelAnswer) {
  Starten();
  // The tab commands, the status bar's panels 1 and 2.
  for (int i = 0; i < 6; ++i) {
    Form1->Reiter(i);
    Settle();
    EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, i);
  }
  Form1->Reiter(4);
  Settle();
  Shot(Form1, "scanner_informationen");
  EXPECT_NE(Form1->frm1_rtfInfoKunde->Lines->Text().find("Aktueller Benutzer\t: Admin"), std::string::npos);
  // Every command of the frame runs without an error box (the main program is missing: its box).
  texte_.clear();
  for (int i = 0; i < Form1->ComponentCount; ++i) {
    auto* m = dynamic_cast<TMenuItem*>(Form1->Components[i]);
    if (!m || m->Count > 0 || m->IsLine() || !m->OnClick) continue;
    const String name = m->Name;
    if (name == "frm1_menuDatei_Beenden" || name.find("OptAllgemein") != String::npos || name.find("menuKonfig_Opt") != String::npos ||
        name == "frm1_menuZusatz_Schutz" || name == "frm1_menuZusatz_Passwort" || name == "frm1_menuKX_Einstellungen")
      continue;
    m->Click();
    Settle();
  }
  EXPECT_EQ(texte_.find("Exception"), std::string::npos) << texte_;
  EXPECT_NE(texte_.find("kann nicht gefunden werden."), std::string::npos) << texte_;
  auto* launcher = static_cast<RecordingLauncher*>(&GetLauncher());
  EXPECT_FALSE(launcher->Calls.empty());

  // The close box ends the program: the settings are written, the client file goes.
  W(Form1)->window()->close();
  Settle();
  EXPECT_FALSE(Form1->Visible);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Kunde" / "kunde_Zarazuderud.ini"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Kunde" / "Konfiguration" / "Client_pc-scan.dat"));
}

TEST_F(ScannerOnScreen, TheConfigurationDialogAndTheLoginOnScreen) {
  Starten();
  // Options: the group "Scannen" opened from the menu.
  Form1->frm1_menuKonfig_OptAllgemein->Tag = 3;
  Form3->Tag = 1;
  Form3->frm3_tabK_Konfig->Tag = 1;
  Form3->Show();
  Settle();
  EXPECT_FALSE(Form1->Enabled);
  ASSERT_NE(Form3->frm3_trvK_Optionen->Selected, nullptr);
  EXPECT_EQ(Form3->frm3_trvK_Optionen->Selected->Text(), "070  Adapterzeilen je Rechner");
  const QImage optionen = Shot(Form3, "scanner_konfig_optionen");
  // The tabs "Optionen" and "Benutzer" only, drawn on the window colour.
  TPageControl* seiten = Form3->frm3_tabK_Konfig;
  const TRect tab = seiten->TabRect(1);
  EXPECT_EQ(optionen.pixelColor(Sichtbar(seiten).topLeft() + QPoint(tab.Right - 4, tab.Top + 3)), Farbe(Form1->iHGFarbe));
  Klick(Form3->frm3_imgK_Aufklappen);
  Klick(Form3->frm3_imgK_Zuklappen);

  // Users: the list numbered, the second row light grey.
  seiten->ActivePage = Form3->frm3_tabK_Benutzer;
  Form3->frm3_lbK_Benutzer_Liste->ItemIndex = -1;
  Settle();
  const QImage benutzer = Shot(Form3, "scanner_konfig_benutzer");
  const QRect liste = Sichtbar(Form3->frm3_lbK_Benutzer_Liste);
  EXPECT_EQ(benutzer.pixelColor(liste.topLeft() + QPoint(liste.width() - 10, 14 + 7)), QColor(238, 238, 238));
  EXPECT_EQ(benutzer.pixelColor(liste.topLeft() + QPoint(liste.width() - 10, 7)), QColor(255, 255, 255));
  Klick(Form3->frm3_imgK_Benutzer_Alle);
  Klick(Form3->frm3_imgK_Benutzer_Keine);
  // Escape closes the dialog and gives the main window back.
  QTest::keyClick(W(Form3), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form3->Visible);
  EXPECT_TRUE(Form1->Enabled);

  // The address pick: the sample address without a tab; the close box closes it.
  Form3->frm3_btnK_Adresse_GrdAktClick(Form3->frm3_btnK_Adresse_GrdAkt);
  Form3->Tag = 2;
  Form3->frm3_tabK_Konfig->Tag = 5;
  Form3->Show();
  Settle();
  Shot(Form3, "scanner_konfig_adressen");
  W(Form3)->window()->close();
  Settle();
  EXPECT_FALSE(Form3->Visible);

  // The login in its two modes.
  Form4->frm4_btnOK->Tag = 0;
  Form4->Show();
  Settle();
  EXPECT_FALSE(Form4->frm4_btnOK->Enabled);
  Shot(Form4, "scanner_anmeldung");
  Form4->oEnde = true;  // leaving it here would end the program
  W(Form4)->window()->close();
  Settle();
  Form4->frm4_btnOK->Tag = 1;
  Form4->Show();
  Settle();
  Shot(Form4, "scanner_passwort_aendern");
  QTest::keyClick(W(Form4), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form4->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

TEST_F(ScannerOnScreen, TheAddressToolsAnswerClicksAndFillTheLog) {
  SetResolver(std::make_unique<NetzwerkTabelle>());
  SetPinger(std::make_unique<ScriptedPinger>());
  scanner::SetIPAdresseProvider([] { return String("192.0.2.7"); });
  Starten();
  scanner::Form1->Reiter(3);
  Settle();
  scanner::NetzwerkReiter* n = scanner::Form1->zNetzwerk.get();
  texte_.clear();
  Klick(n->frm1_btn4_IpErmitteln);
  EXPECT_NE(texte_.find("127.0.0.1"), std::string::npos) << texte_;
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "127.0.0.1");
  Klick(n->frm1_btn4_Ping);
  Klick(n->frm1_btn4_IpWatch);
  Klick(n->frm1_cmd4_TelnetAdr);
  Klick(n->frm1_img4_InfoTelnet);
  EXPECT_NE(texte_.find("Telnet"), std::string::npos) << texte_;
  Klick(n->frm1_img4_AuswahlLo1);
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "localhost");
  const String log = n->frm1_rtf4_Info->Lines->Text();
  for (const char* zeile : {"Ergebnis >localhost<\t: 127.0.0.1", "3x PING ausführen für: 127.0.0.1",
                            "Ping ausführen beendet.", "Aktuelle IP-Adresse\t: 192.0.2.7", "Aufruf: telnet 127.0.0.1"})
    EXPECT_NE(log.find(zeile), String::npos) << zeile;
  auto* launcher = static_cast<RecordingLauncher*>(&GetLauncher());
  ASSERT_EQ(launcher->Calls.size(), 1u);
  Shot(scanner::Form1, "scanner_netzwerk");
  // Escape on the tab leaves the window open; the close box ends it.
  QTest::keyClick(W(n->frm1_cb4_HostAdr), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(scanner::Form1->Visible);
  W(scanner::Form1)->window()->close();
  Settle();
  EXPECT_FALSE(scanner::Form1->Visible);
  scanner::SetIPAdresseProvider(nullptr);
  SetPinger(nullptr);
  SetResolver(nullptr);
}

TEST_F(ScannerOnScreen, TheNetworkCommandsAndTheHandOverImagesAnswerClicks) {
  SetResolver(std::make_unique<NetzwerkTabelle>());
  Starten();
  scanner::Form1->Reiter(3);
  Settle();
  NetzBefehlsReiter* b = Form1->zNetzBefehle.get();
  NetzwerkReiter* n = Form1->zNetzwerk.get();
  auto* launcher = static_cast<RecordingLauncher*>(&GetLauncher());
  launcher->Calls.clear();
  texte_.clear();
  QTest::keyClicks(W(Form1->frm1_ed4_Benutzer), "admin");
  Settle();
  EXPECT_EQ(Form1->zScanBenutzer, "admin");
  Klick(b->frm1_chk4_Password);
  EXPECT_TRUE(b->frm1_chk4_Password->Checked);
  EXPECT_EQ(Form1->frm1_ed4_Password->PasswordChar, '\0');
  Klick(b->frm1_btn4_Adapter);
  Klick(b->frm1_btn4_CMD);
  // The popup opens at the image and is closed again.
  Klick(b->frm1_img4_Netzfunktionen);
  EXPECT_EQ(texte_.find("Exception"), std::string::npos) << texte_;
  ASSERT_GE(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"nmblookup", "-A", "localhost"}));
  EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{"x-terminal-emulator"}));
  const String log = n->frm1_rtf4_Info->Lines->Text();
  for (const char* zeile : {"Adapterinfos ermitteln für: localhost", "Ergebnis für >localhost<: ", "Aufruf: x-terminal-emulator"})
    EXPECT_NE(log.find(zeile), String::npos) << zeile;
  Shot(Form1, "scanner_netzbefehle");

  // The hand-over images: without a scan list there is nothing to hand over.
  Form1->Reiter(2);
  Settle();
  Shot(Form1, "scanner_liste_uebergabe");
  Klick(Form1->zUebergabe->frm1_img3_KX4UebergabeAkt);
  Form1->Reiter(1);
  Settle();
  Shot(Form1, "scanner_eintraege_mapping");
  Klick(b->frm1_img2_Mapping);
  EXPECT_NE(texte_.find("Keine Laufwerksangabe"), std::string::npos) << texte_;
  EXPECT_EQ(texte_.find("Exception"), std::string::npos) << texte_;
  W(Form1)->window()->close();
  Settle();
  SetResolver(nullptr);
}

}  // namespace

namespace {

// The devices tab with the sample devices (no database): loaded by its menu command, searched with
// yellow hits, its option lists and the database panel folded out; Escape and the close box.
TEST_F(ScannerOnScreen, TheDevicesTabShowsTheSampleDevicesAndTheDatabasePanel) {
  std::ofstream(dir_ / "Beispieldaten_Geräte.txt", std::ios::binary)
      << "|__Systemeintrag__|Unbekannt (?\?)||||||||||||Sonstiges (SON)||||||! Nicht löschen|Automatisch|\n"
      << "|Drucker-Flur|Drucker (PR)|INV-7|Flur|EG|1.01|||||||10.0.0.9||||||!defekt|Toner tauschen|\n"
      << "|PC-Empfang|PC (PC)|INV-8|Empfang|EG|0.12|||||||10.0.0.12|||||||Neu|\n";
  Starten();
  GeraeteReiter& r = *Form1->zGeraete;
  Form1->zTabIndGera = "";
  Form1->frm1_menuKX_ListeLaden->Click();
  Settle();
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 5);
  EXPECT_EQ(r.frm1_lblTab6_1->Caption(), "Geräte (3):");
  EXPECT_NE(texte_.find("keine Datenbankverbindung"), std::string::npos) << texte_;
  r.frm1_grd6_Geraete->Cells[0][0] = "|Name|Typ|Inventar|Standort|Bereich|Raum|Grafik|Patches|Dose|MAC|Subnetz|IP|";

  // The search text colours its hits yellow; the button goes to the next one.
  QTest::mouseClick(W(r.frm1_ed6_Suchen), Qt::LeftButton);
  QTest::keyClick(W(r.frm1_ed6_Suchen), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(W(r.frm1_ed6_Suchen), "eg");
  Settle();
  Klick(r.frm1_btn6_Suchen);
  EXPECT_EQ(r.frm1_grd6_Geraete->Row, 2) << r.frm1_ed6_Suchen->Text() << " | " << texte_;
  const QImage bild = W(Form1)->window()->grab().toImage();
  // The hit "EG" in column 4 of row 2 (Drucker-Flur), and field 19 "!defekt" red, in the window.
  const TRect z = r.frm1_grd6_Geraete->CellRect(4, 2);
  const QPoint p = W(r.frm1_grd6_Geraete)->mapTo(W(Form1)->window(), QPoint(z.Right - 6, z.Top + 4));
  EXPECT_EQ(bild.pixelColor(p), QColor(255, 255, 0));
  Shot(Form1, "scanner_geraete");

  Klick(r.frm1_img6_OptionenL);
  Klick(r.frm1_img6_OptionenS);
  EXPECT_TRUE(r.frm1_clb6_OptionenL->Visible);
  texte_.clear();
  Klick(r.frm1_btn6_Aktuell);
  EXPECT_NE(texte_.find("Wollen Sie jetzt die gesamte Liste aller Ger"), std::string::npos) << texte_;
  Shot(Form1, "scanner_geraete_optionen");
  Klick(r.frm1_img6_OptionenL);
  Klick(r.frm1_img6_OptionenS);

  // The database panel folded out over the window, and in again.
  DatenbankFlaeche& d = *Form1->zDatenbank;
  Klick(d.frm1_imgDBEinblenden);
  EXPECT_TRUE(Form1->frm1_rtf1_Status->Visible);
  Klick(d.frm1_imgDB_Optionen);
  Shot(Form1, "scanner_datenbank");
  Klick(d.frm1_imgDB_Optionen);
  // Saved with a time stamp, exported, cleared; without a connection the reload asks and is refused.
  texte_.clear();
  Klick(d.frm1_imgDBSichern);
  Klick(d.frm1_imgDB_Status);
  Klick(d.frm1_imgDBLoesch);
  EXPECT_EQ(Form1->frm1_rtf1_Status->Lines->Count, 0);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "Datenbank_Status.rtf"));
  EXPECT_EQ(texte_.find("Exception"), std::string::npos) << texte_;
  Klick(d.frm1_imgDBEinblenden);
  EXPECT_EQ(Form1->frm1_panDBank->Height, 27);

  QTest::keyClick(W(r.frm1_grd6_Geraete), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Form1->Visible);
  W(Form1)->window()->close();
  Settle();
  EXPECT_FALSE(Form1->Visible);
}

}  // namespace

TEST_F(ScannerOnScreen, TheSearchDialogSearchesListsAndCloses) {
  std::ofstream(dir_ / "Beispieldaten_Geräte.txt", std::ios::binary)
      << "|Drucker-Flur|Drucker (PR)|INV-7|Flur|EG|1.01|||||||10.0.0.9|\n"
      << "|PC-Empfang|PC (PC)|INV-8|Empfang|EG|0.12|||||||10.0.0.12|\n"
      << "|Switch-Keller|Switch (SW)|INV-9|Keller|UG|0.01|||||||10.0.0.1|\n";
  Starten();
  Form1->zTabIndGera = "";
  Form1->frm1_menuKX_ListeLaden->Click();
  Settle();
  TStringGrid* geraete = Form1->zGeraete->frm1_grd6_Geraete;
  geraete->Cells[0][0] = "|Name|Typ|Inventar|Standort|Bereich|Raum|Grafik|Patches|Dose|MAC|Subnetz|IP|";
  Form6 = new TForm6(nullptr);
  texte_.clear();

  // The search face on the devices: two hits, "EG" highlighted yellow.
  Form6->frm6_btnListeAkt->Tag = 1;
  Form6->frm6_chkModusL->Tag = 0;
  Form6->Show();
  Settle();
  QTest::qWait(400);
  Settle();
  EXPECT_FALSE(Form1->Enabled);
  QTest::mouseClick(W(Form6->frm6_cbFilter), Qt::LeftButton);
  QTest::keyClicks(W(Form6->frm6_cbFilter), "eg");
  Settle();
  Klick(Form6->frm6_btnFilterGo);
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (2):") << texte_;
  Klick(Form6->frm6_imgOptionen);
  EXPECT_TRUE(Form6->frm6_clbOptionen->Visible);
  Klick(Form6->frm6_imgOptionen);
  Klick(Form6->frm6_imgInformation);
  const QImage suche = Shot(Form6, "scanner_suchen");
  const TRect z = Form6->frm6_grdDaten->CellRect(5, 1);
  const QPoint p = W(Form6->frm6_grdDaten)->mapTo(W(Form6)->window(), QPoint(z.Right - 6, z.Top + 4));
  EXPECT_EQ(suche.pixelColor(p), QColor(255, 255, 0));
  QTest::keyClick(W(Form6), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(Form1->Enabled);

  // The complete list with the personal-list panel; the close box closes it.
  Form6->frm6_chkModusL->Tag = 1;
  Form6->Show();
  Settle();
  QTest::qWait(400);
  Settle();
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (3):");
  Klick(Form6->frm6_imgPersoenlich);
  Klick(Form6->frm6_img1_FelderAufheben);
  Klick(Form6->frm6_btn1_ListeAkt);
  Shot(Form6, "scanner_listen");
  Klick(Form6->frm6_img1_Beenden);
  W(Form6)->window()->close();
  Settle();
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(texte_.find("Exception"), std::string::npos) << texte_;
  delete Form6;
  Form6 = nullptr;
}
