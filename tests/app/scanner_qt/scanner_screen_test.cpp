// The scanner's main window and its dialogs on screen, started in a program folder of its own with
// two users: the frame's colours checked by pixel (menu titles and items, tool buttons, tabs, status
// panels), every menu command of the frame clicked, the configuration dialog's pages and the login
// shown, the network tab's address tools and network commands clicked, the hand-over images, the
// list and entries tabs on a loaded scan list, the record dialog on both grids, Escape and the close
// box, and a picture of each in build/screens.
#include <unistd.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidgetAction>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "app/foundation/clienten.h"
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/anmeldung/anmeldung.h"
#include "app/scanner/clientdatei.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/uebergabe.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "app/scanner/suchdialog/suchdialog.h"
#include "platform/net/ping.h"
#include "platform/net/resolve.h"
#include "platform/qt/screen_fixture.h"
#include "platform/qt/text.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/win/process.h"
#include "programmordner.h"
#include "support/bildschirm_fixture.h"
#include "support/netz_fake.h"
#include "support/scanner_formulare.h"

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
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    r &= QRect(p->mapTo(w->window(), QPoint(0, 0)), p->size());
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

class ScannerOnScreen : public screentest::BildschirmTest {
 protected:
  void SetUp() override {
    BildschirmTest::SetUp();
    TestordnerAnlegen("scanner_screen");
    ProgrammOrdnerSetzen();
    ParameterSetzen({dir_.string() + "/Ternwick_Zarazuderud"});
    scannertest::ProgrammordnerFuellen(dir_, {"|Admin|admin-pw|" + String(100, '1') + "|01.12.2026, 10:00:00  (Di)||",
                                              "|Bernd|bernd-pw|0" + String(99, '1') + "|01.12.2026, 10:00:00  (Di)||"});
    SetComputerNameProvider([] { return String("pc-scan"); });
    FormulareErzeugen();
    // Every message box and file dialog is closed as a user would; a box's text is kept for the
    // test to read (an unread one fails the test), an input box or a dialog closed so is noted too.
    helfer.callOnTimeout([this] {
      if (QWidget* p = QApplication::activePopupWidget()) {
        p->close();
        return;
      }
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
          texte.Aufnehmen(box);
          modal->close();
        } else if (auto* datei = qobject_cast<QFileDialog*>(modal)) {
          datei->reject();
        } else if (auto* eingabe = qobject_cast<QDialog*>(modal)) {
          // An input box is cancelled.
          if (modal != zuletzt_) texte.Hinzu("Eingabe " + vcl::qt::FromQt(eingabe->windowTitle()));
          zuletzt_ = modal;
          eingabe->reject();
        } else if (dialogeSchliessen_) {
          // A dialog of the program's own (the search dialog, the record dialog) through its close box.
          if (modal != zuletzt_) texte.Hinzu("Dialog " + vcl::qt::FromQt(modal->windowTitle()));
          zuletzt_ = modal;  // noted once, however long its close takes
          modal->close();
        }
      }
    });
    helfer.start(30);
  }
  void TearDown() override {
    helfer.stop();
    scannertest::FormulareFreigeben();
    SetComputerNameProvider(nullptr);
    scannertest::DesktopOrdnerZurueck();
    BildschirmTest::TearDown();
  }
  void Starten() {
    Form1->Show();
    Settle();
    Tick(Form1->frm1_tmrPrgStart);
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }
  // The devices of the sample file in the device grid by the menu command, with titles; without a
  // database the load says that it takes the sample data.
  void GeraeteLaden() {
    Form1->zTabIndGera = "";
    Form1->frm1_menuKX_ListeLaden->Click();
    Settle();
    EXPECT_TRUE(texte.Lesen("Geräte laden - keine Datenbankverbindung!?")) << texte;
    Form1->zGeraete->frm1_grd6_Geraete->Cells[0][0] =
        "|Name|Typ|Inventar|Standort|Bereich|Raum|Grafik|Patches|Dose|MAC|Subnetz|IP|";
  }

  QPointer<QWidget> zuletzt_;
  // The helper also closes the program's own modal dialogs, unless a test drives them itself.
  bool dialogeSchliessen_ = true;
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
  const QColor tabFarben[] = {QColor(238, 255, 238), QColor(238, 255, 238),  QColor(238, 255, 238),
                              QColor(255, 221, 255), Farbe(Form1->iHGFarbe), QColor(221, 238, 255)};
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
    const QImage bild = menu->grab().toImage();
    bild.save(QString::fromLatin1(VELORIN_BUILD_DIR "/screens/") + m.bild + ".png");
    menu->close();
    int treffer = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) treffer += bild.pixelColor(x, y) == m.farbe;
    EXPECT_GT(treffer, bild.width() * bild.height() / 3) << m.titel;
  }
  // A submenu's entry is drawn like the other items ("Datenbank Velorin", "Reiter",
  // "Administrator"), and the submenu "Administrator" shows its items on the window colour.
  for (QAction* a : fenster->MenuBar()->actions()) {
    if (!a->menu()) continue;
    for (QAction* e : a->menu()->actions()) {
      if (e->menu()) {
        EXPECT_TRUE(qobject_cast<QWidgetAction*>(e)) << e->text().toStdString();
      }
    }
  }
  {
    QMenu* zusatz = nullptr;
    for (QAction* a : fenster->MenuBar()->actions())
      if (a->text().contains(QString::fromLatin1("Zus"))) zusatz = a->menu();
    ASSERT_NE(zusatz, nullptr);
    helfer.stop();  // it would close the open menu
    zusatz->popup(fenster->mapToGlobal(QPoint(300, 20)));
    auto* admin = [&]() -> QWidgetAction* {
      for (QAction* e : zusatz->actions())
        if (e->text().contains("Administrator")) return qobject_cast<QWidgetAction*>(e);
      return nullptr;
    }();
    ASSERT_NE(admin, nullptr);
    QTest::mouseMove(admin->defaultWidget(), QPoint(20, 8));
    // The menu opens a submenu once the pointer rests on its entry.
    ASSERT_TRUE(admin->menu() && QTest::qWaitFor([&] { return admin->menu()->isVisible(); }, 10000));
    const QImage menue = zusatz->grab().toImage(), untermenue = admin->menu()->grab().toImage();
    menue.save(QString::fromLatin1(VELORIN_BUILD_DIR "/screens/scanner_menu_zusaetze.png"));
    untermenue.save(QString::fromLatin1(VELORIN_BUILD_DIR "/screens/scanner_menu_administrator.png"));
    admin->menu()->close();
    zusatz->close();
    helfer.start(30);
    int treffer = 0;
    for (int y = 0; y < untermenue.height(); ++y)
      for (int x = 0; x < untermenue.width(); ++x) treffer += untermenue.pixelColor(x, y) == Farbe(Form1->iHGFarbe);
    EXPECT_GT(treffer, untermenue.width() * untermenue.height() / 3);
  }
  // The bar shows no filler title.
  for (QAction* a : fenster->MenuBar()->actions())
    EXPECT_FALSE(a->isVisible() && a->text().contains("Pseudo")) << a->text().toStdString();

  // Debug mode shows the debug button and the symbol numbers in the menus.
  Form1->frm1_menuZusatz_AdminDebug->Click();
  Settle();
  EXPECT_TRUE(Form1->frm1_symDebug->Visible);
  Shot(Form1, "scanner_hauptfenster_debug");
  Form1->frm1_menuZusatz_AdminDebug->Click();
  Settle();
  EXPECT_FALSE(Form1->frm1_symDebug->Visible);
}

// The entries tree's level popup, built after the menu bar, is drawn by the menu painter: the
// symbol column's silver and white lines at x 19 and 20 of each entry.
TEST_F(ScannerOnScreen, TheTreeLevelPopupIsDrawnByTheMenuPainter) {
  Starten();
  helfer.stop();  // it would close the open popup
  QImage bild;
  QRect zeile;
  QTimer::singleShot(200, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      bild = Shot(menu, "scanner_menu_ebenen");
      zeile = menu->actionGeometry(menu->actions().at(1));
      menu->close();
    }
  });
  Form1->zEintraege->frm1_popTreeEbene->Popup(200, 200);
  Settle();
  helfer.start(30);
  ASSERT_FALSE(bild.isNull());
  const qreal f = bild.devicePixelRatio();
  EXPECT_EQ(bild.pixelColor(QPoint(zeile.left() + 19, zeile.center().y()) * f), QColor(224, 224, 224));
  EXPECT_EQ(bild.pixelColor(QPoint(zeile.left() + 20, zeile.center().y()) * f), QColor(255, 255, 255));
  EXPECT_TRUE(texte.empty()) << texte;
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
  EXPECT_NE(Form1->zInformationen->frm1_rtfInfoKunde->Lines->Text().find("Aktueller Benutzer\t: Admin"),
            std::string::npos);
  {
    // The journal pane's export image hands the pane, saved as rich text, to the viewer.
    RecordingLauncher* l = launcher;
    const size_t vorher = l->Calls.size();
    QTest::mouseClick(W(Form1->zInformationen->frm1_img5_ExportL), Qt::LeftButton);
    Settle();
    ASSERT_EQ(l->Calls.size(), vorher + 1);
    EXPECT_TRUE(std::string(l->Calls.back().Argv.back()).ends_with("Aktuelles_Logbuch.rtf"));
  }
  // Every command of the frame runs without an error box (the main program is missing: its box).
  for (int i = 0; i < Form1->ComponentCount; ++i) {
    auto* m = dynamic_cast<TMenuItem*>(Form1->Components[i]);
    if (!m || m->Count > 0 || m->IsLine() || !m->OnClick) continue;
    const String name = m->Name;
    if (name == "frm1_menuDatei_Beenden" || name.find("OptAllgemein") != String::npos ||
        name.find("menuKonfig_Opt") != String::npos || name == "frm1_menuZusatz_Schutz" ||
        name == "frm1_menuZusatz_Passwort" || name == "frm1_menuKX_Einstellungen")
      continue;
    m->Click();
    Settle();
  }
  // Each command's box is its answer (the walk reads them all); a box with the error icon is no
  // working command, unless it stands here with its reason.
  const std::pair<const char*, const char*> fehlerErlaubt[] = {
      {"kann nicht gefunden werden.", "the main program does not lie beside the scanner in the test folder"},
  };
  for (const std::string& f : texte.Fehlerboxen()) {
    bool erlaubt = false;
    for (const auto& [teil, grund] : fehlerErlaubt) erlaubt |= f.find(teil) != std::string::npos;
    EXPECT_TRUE(erlaubt) << "an error box is no working command: " << vcl::qt::ToQt(f).toStdString();
  }
  const std::string alle = texte.Alle();
  EXPECT_EQ(alle.find("Exception"), std::string::npos) << texte;
  EXPECT_NE(alle.find("kann nicht gefunden werden."), std::string::npos) << texte;
  EXPECT_FALSE(launcher->Calls.empty());

  // The close box ends the program: the settings are written (debug mode, switched on by the walk,
  // names the scan list saved), the client file goes.
  W(Form1)->window()->close();
  Settle();
  EXPECT_TRUE(Application->Terminated);
  EXPECT_TRUE(texte.Lesen("Daten sichern in zFile: ")) << texte;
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
  EXPECT_EQ(optionen.pixelColor(Sichtbar(seiten).topLeft() + QPoint(tab.Right - 4, tab.Top + 3)),
            Farbe(Form1->iHGFarbe));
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

TEST_F(ScannerOnScreen, TheRightsListScrollsByTheWheelToTheLastRightAndShowsEveryTickAtOnce) {
  Starten();
  Form3->Tag = 1;
  Form3->frm3_tabK_Konfig->Tag = 1;
  Form3->Show();
  Settle();
  Form3->frm3_tabK_Konfig->ActivePage = Form3->frm3_tabK_Benutzer;
  Settle();
  TCheckListBox* rechte = Form3->frm3_chkK_Benutzer_Rechte;
  ASSERT_EQ(rechte->Count, 75);
  auto* view = W<QAbstractScrollArea>(rechte);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->verticalScrollBar()->isVisible());
  Klick(Form3->frm3_imgK_Benutzer_Alle);
  ASSERT_TRUE(rechte->Checked[74]);
  for (int i = 0; i < 40 && rechte->TopIndex < rechte->MaxTopIndex(); ++i) Wheel(rechte, -120);
  EXPECT_EQ(rechte->TopIndex, rechte->MaxTopIndex());
  EXPECT_EQ(view->verticalScrollBar()->value(), rechte->TopIndex);
  // The last right is shown whole; a click on its tick clears it, and the window shows that at once
  // (the tick's middle stroke turns white), a second click sets it again.
  const TRect letzte = rechte->ItemRect(74);
  ASSERT_LE(letzte.Bottom, rechte->ClientHeight);
  const QPoint haken = Sichtbar(rechte).topLeft() + QPoint(letzte.Left + 1 + 5, letzte.Top + 7);
  EXPECT_EQ(Shot(Form3, "scanner_konfig_rechte_ende").pixelColor(haken), QColor(0, 0, 0));
  for (bool gesetzt : {false, true}) {
    QTest::mouseClick(Surface(rechte), Qt::LeftButton, Qt::NoModifier, QPoint(letzte.Left + 5, letzte.Top + 5));
    Settle();
    EXPECT_EQ(rechte->Checked[74], gesetzt);
    EXPECT_EQ(Shot(Form3, "scanner_konfig_rechte_ende_geklickt").pixelColor(haken),
              gesetzt ? QColor(0, 0, 0) : QColor(255, 255, 255));
  }
  EXPECT_EQ(rechte->ItemIndex, 74);
  QTest::keyClick(W(Form3), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form3->Visible);
}

TEST_F(ScannerOnScreen, TheAddressToolsAnswerClicksAndFillTheLog) {
  SetResolver(std::make_unique<NetzwerkTabelle>());
  SetPinger(std::make_unique<ScriptedPinger>());
  scanner::SetIPAdresseProvider([] { return String("192.0.2.7"); });
  Starten();
  scanner::Form1->Reiter(3);
  Settle();
  scanner::NetzwerkReiter* n = scanner::Form1->zNetzwerk.get();
  Klick(n->frm1_btn4_IpErmitteln);
  EXPECT_NE(texte.find("127.0.0.1"), std::string::npos) << texte;
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "127.0.0.1");
  Klick(n->frm1_btn4_Ping);
  Klick(n->frm1_btn4_IpWatch);
  Klick(n->frm1_cmd4_TelnetAdr);
  Klick(n->frm1_img4_InfoTelnet);
  EXPECT_NE(texte.find("Telnet"), std::string::npos) << texte;
  Klick(n->frm1_img4_AuswahlLo1);
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "localhost");
  const String log = n->frm1_rtf4_Info->Lines->Text();
  for (const char* zeile : {"Ergebnis >localhost<\t: 127.0.0.1", "3x PING ausführen für: 127.0.0.1",
                            "Ping ausführen beendet.", "Aktuelle IP-Adresse\t: 192.0.2.7", "Aufruf: telnet 127.0.0.1"})
    EXPECT_NE(log.find(zeile), String::npos) << zeile;
  ASSERT_EQ(launcher->Calls.size(), 1u);
  Shot(scanner::Form1, "scanner_netzwerk");
  // Escape on the tab leaves the window open; the close box ends it.
  QTest::keyClick(W(n->frm1_cb4_HostAdr), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(scanner::Form1->Visible);
  W(scanner::Form1)->window()->close();
  Settle();
  EXPECT_TRUE(Application->Terminated);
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
  launcher->Calls.clear();
  QTest::keyClicks(W(Form1->zNetzBefehle->frm1_ed4_Benutzer), "admin");
  Settle();
  EXPECT_EQ(Form1->zScanBenutzer, "admin");
  Klick(b->frm1_chk4_Password);
  EXPECT_TRUE(b->frm1_chk4_Password->Checked);
  EXPECT_EQ(Form1->zNetzBefehle->frm1_ed4_Password->PasswordChar, '\0');
  Klick(b->frm1_btn4_Adapter);
  Klick(b->frm1_btn4_CMD);
  // The popup opens at the image and is closed again.
  Klick(b->frm1_img4_Netzfunktionen);
  EXPECT_EQ(texte.find("Exception"), std::string::npos) << texte;
  ASSERT_GE(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"nmblookup", "-A", "127.0.0.1"}));
  EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{"x-terminal-emulator"}));
  const String log = n->frm1_rtf4_Info->Lines->Text();
  for (const char* zeile :
       {"Adapterinfos ermitteln für: localhost", "Ergebnis für >localhost<: ", "Aufruf: x-terminal-emulator"})
    EXPECT_NE(log.find(zeile), String::npos) << zeile;
  Shot(Form1, "scanner_netzbefehle");

  // A host typed into the host box stays there through the IP configuration of both menus; only
  // the reset image beside the box puts the default host back.
  QTest::mouseClick(W(n->frm1_cb4_HostAdr), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  n->frm1_cb4_HostAdr->SelectAll();
  QTest::keyClicks(W(n->frm1_cb4_HostAdr), "fileserver");
  Settle();
  ASSERT_EQ(n->frm1_cb4_HostAdr->Text(), "fileserver");
  for (const char* name : {"frm1_popCMD_IPConfig", "frm1_popNetz_IpConfig1"}) {
    auto* item = dynamic_cast<TMenuItem*>(Form1->FindComponent(name));
    ASSERT_NE(item, nullptr) << name;
    const size_t aufrufe = launcher->Calls.size();
    vcl::input::ClickMenu(item);
    Settle();
    EXPECT_GT(launcher->Calls.size(), aufrufe) << name;
    EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "fileserver") << name;
    // The recording launcher gives no output, which the command says.
    EXPECT_TRUE(texte.Lesen("Keine Ausgabe: ip addr hat nichts geliefert.")) << name << ": " << texte;
  }
  Klick(n->frm1_img4_AuswahlLo1);
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "localhost");

  // The hand-over images: without a scan list there is nothing to hand over; the question comes
  // first and is closed (No).
  Form1->Reiter(2);
  Settle();
  Shot(Form1, "scanner_liste_uebergabe");
  Klick(Form1->zUebergabe->frm1_img3_KX4UebergabeAkt);
  EXPECT_TRUE(texte.Lesen("Wollen Sie jetzt den aktuell markierten Datensatz an Velorin x übergeben?")) << texte;
  Form1->Reiter(1);
  Settle();
  Shot(Form1, "scanner_eintraege_mapping");
  Klick(b->frm1_img2_Mapping);
  EXPECT_NE(texte.find("Keine Laufwerksangabe"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Exception"), std::string::npos) << texte;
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
  EXPECT_NE(texte.find("keine Datenbankverbindung"), std::string::npos) << texte;
  r.frm1_grd6_Geraete->Cells[0][0] = "|Name|Typ|Inventar|Standort|Bereich|Raum|Grafik|Patches|Dose|MAC|Subnetz|IP|";

  // The search text colours its hits yellow; the button goes to the next one.
  QTest::mouseClick(W(r.frm1_ed6_Suchen), Qt::LeftButton);
  QTest::keyClick(W(r.frm1_ed6_Suchen), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(W(r.frm1_ed6_Suchen), "eg");
  Settle();
  Klick(r.frm1_btn6_Suchen);
  EXPECT_EQ(r.frm1_grd6_Geraete->Row, 2) << r.frm1_ed6_Suchen->Text() << " | " << texte;
  const QImage bild = W(Form1)->window()->grab().toImage();
  // The hit "EG" in column 4 of row 2 (Drucker-Flur), and field 19 "!defekt" red, in the window.
  const TRect z = r.frm1_grd6_Geraete->CellRect(4, 2);
  const QPoint p = W(r.frm1_grd6_Geraete)->mapTo(W(Form1)->window(), QPoint(z.Right - 6, z.Top + 4));
  EXPECT_EQ(bild.pixelColor(p), QColor(255, 255, 0));
  Shot(Form1, "scanner_geraete");

  Klick(r.frm1_img6_OptionenL);
  Klick(r.frm1_img6_OptionenS);
  EXPECT_TRUE(r.frm1_clb6_OptionenL->Visible);
  Klick(r.frm1_btn6_Aktuell);
  EXPECT_NE(texte.find("Wollen Sie jetzt die gesamte Liste aller Ger"), std::string::npos) << texte;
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
  Klick(d.frm1_imgDBSichern);
  Klick(d.frm1_imgDB_Status);
  Klick(d.frm1_imgDBLoesch);
  EXPECT_EQ(Form1->frm1_rtf1_Status->Lines->Count, 0);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "Datenbank_Status.rtf"));
  EXPECT_EQ(texte.find("Exception"), std::string::npos) << texte;
  Klick(d.frm1_imgDBEinblenden);
  EXPECT_EQ(Form1->frm1_panDBank->Height, 27);

  QTest::keyClick(W(r.frm1_grd6_Geraete), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Form1->Visible);
  W(Form1)->window()->close();
  Settle();
  EXPECT_TRUE(Application->Terminated);
}

// A pixel of this colour or close to it (text is drawn smoothed).
bool Nahe(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 40;
}

// A scan row of 20 fields with the given fields set.
String ScanZeile(std::initializer_list<std::pair<int, const char*>> felder) {
  String f[21];
  for (const auto& [nr, text] : felder) f[nr] = text;
  String z = "|";
  for (int i = 1; i <= 20; ++i) z += f[i] + "|";
  return z;
}

TEST_F(ScannerOnScreen, TheListAndEntriesTabsShowTheLoadedScanList) {
  // The scan list the start loads: a workgroup, two servers, their shares and a printer share.
  std::ofstream((dir_ / "Kunde" / "Konfiguration" / "Scanliste_Aktuell.txt").string(), std::ios::binary)
      << "|*|16.12.2026, 09:05:07  (Mi)  | 16.12.2026, 09:05:07  (Mi)  Scan von [alle Domains/Workgroups]||\r\n"
      << ScanZeile({{1, "TESTWG"}, {2, "Domäne/WG"}, {3, "Microsoft Windows Network"}, {15, "TESTWG"}, {16, "1"}})
      << "\r\n"
      << ScanZeile({{1, "TESTWG"},
                    {2, "Server/PC"},
                    {3, "Microsoft Windows Network"},
                    {4, "SRV1"},
                    {5, "192.0.2.11"},
                    {6, "eth0,00-11-22-33-44-55,192.0.2.11,255.255.255.0"},
                    {9, "Dateiserver"},
                    {15, "SRV1"},
                    {16, "7"}})
      << "\r\n"
      << ScanZeile({{1, "TESTWG"},
                    {2, "Server/PC"},
                    {3, "Microsoft Windows Network"},
                    {4, "SRV2"},
                    {5, "<Option deaktiviert>"},
                    {6, "<Option deaktiviert>"},
                    {15, "SRV2"},
                    {16, "7"}})
      << "\r\n"
      << ScanZeile({{1, "TESTWG"},
                    {2, "Share"},
                    {3, "Microsoft Windows Network"},
                    {4, "SRV1"},
                    {7, "daten"},
                    {9, "Daten"},
                    {15, "\\\\SRV1\\daten"},
                    {16, "11"}})
      << "\r\n"
      << ScanZeile({{1, "TESTWG"},
                    {2, "Share"},
                    {3, "Microsoft Windows Network"},
                    {4, "SRV1"},
                    {8, "laser"},
                    {9, "Drucker"},
                    {15, "\\\\SRV1\\laser"},
                    {16, "12"}})
      << "\r\n";
  Starten();
  ASSERT_FALSE(Form1->frm1_panInfoTafel->Visible) << "the start sequence did not end";
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
  EXPECT_EQ(Form1->zListe->frm1_lbl3_Titel10->Caption(), "Scanergebnis (5):");

  // The list tab: kind pictures in their colours, the host of a server maroon, the address of an
  // option turned off silver, every second row light grey.
  Form1->Reiter(2);
  Settle();
  TStringGrid* g = Form1->zListe->frm1_grd3_Liste;
  QImage bild = Shot(Form1, "scanner_liste");
  const QPoint o = Sichtbar(g).topLeft();
  auto zaehlen = [&](const QImage& b, int spalte, int zeile, const QColor& farbe) {
    const TRect r = g->CellRect(spalte, zeile);
    int n = 0;
    // Inside the cell, clear of the grid's border and the neighbours' edges.
    for (int x = r.Left + 3; x < r.Right - 3; ++x)
      for (int y = r.Top + 3; y < r.Bottom - 3; ++y) n += Nahe(b.pixelColor(o + QPoint(x, y)), farbe);
    return n;
  };
  EXPECT_GT(zaehlen(bild, 1, 1, Farbe(clNavy)), 15);
  EXPECT_GT(zaehlen(bild, 1, 2, Farbe(clMaroon)), 15);
  EXPECT_GT(zaehlen(bild, 1, 4, Farbe(farbe::kViolettblau)), 15);
  EXPECT_GT(zaehlen(bild, 1, 5, Farbe(farbe::kPflaume)), 15);
  EXPECT_GT(zaehlen(bild, 3, 2, Farbe(clMaroon)), 3);
  EXPECT_GT(zaehlen(bild, 4, 3, Farbe(clSilver)), 3);
  auto hinten = [&](int zeile) {
    return bild.pixelColor(o + QPoint(g->CellRect(2, zeile).Right - 6, g->CellRect(2, zeile).Top + 4));
  };
  EXPECT_EQ(hinten(2), Farbe(farbe::kHellgrau));
  EXPECT_EQ(hinten(3), QColor(255, 255, 255));

  // The search: the next row holding the text selected, every cell holding it yellow.
  Form1->zListe->frm1_ed3_Suchen->Text = "srv1";
  Klick(Form1->zListe->frm1_btn3_Suchen);
  g->TopRow = 1;  // (the search scrolled the found row to the top)
  g->LeftCol = 0;
  Settle();
  bild = Shot(Form1, "scanner_liste_suche");
  EXPECT_EQ(g->Row, 2);
  EXPECT_EQ(Form1->zListe->frm1_btn3_Suchen->Caption(), "Weiter...");
  EXPECT_GT(zaehlen(bild, 3, 4, QColor(255, 255, 0)), 100);
  EXPECT_EQ(zaehlen(bild, 3, 3, QColor(255, 255, 0)), 0);

  // The tab's images and options answer; Escape leaves the window open.
  Klick(Form1->zListe->frm1_img3_OptionenL);
  EXPECT_TRUE(Form1->zListe->frm1_clb3_OptionenL->Visible);
  Shot(Form1, "scanner_liste_optionen");
  Klick(Form1->zListe->frm1_img3_OptionenL);
  Klick(Form1->zListe->frm1_img3_OptionenS);
  Klick(Form1->zListe->frm1_img3_OptionenS);
  for (TImage* b :
       {Form1->zListe->frm1_img3_ListeEnde, Form1->zListe->frm1_img3_ListeStart, Form1->zListe->frm1_img3_ListeMarke,
        Form1->zListe->frm1_img3_Datenfeld, Form1->zListe->frm1_img3_ExportG, Form1->zListe->frm1_img3_HTMLG,
        Form1->zListe->frm1_img3_Hilfe, Form1->zListe->frm1_img3_SaveLoad})
    Klick(b);
  // The data field shows the row in the record dialog (closed by the helper); no export program
  // is set here; the help's topics file is missing.
  for (const char* t : {"Dialog Datensatz (Eintrag)", "Das angegebene Exportprogramm kann nicht gefunden werden!?",
                        "Diese Themendatei kann nicht gefunden werden!?"})
    EXPECT_TRUE(texte.Lesen(t)) << t << ": " << texte;
  QTest::keyClick(W(g), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Form1->Visible);
  // A double click on a row shows it on the entries tab.
  g->Row = 3;
  QTest::mouseDClick(W(g), Qt::LeftButton, Qt::NoModifier,
                     QPoint(g->CellRect(0, 3).Left + 5, g->CellRect(0, 3).Top + 5));
  Settle();
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
  EXPECT_EQ(DateiPipe(1, 4, Form1->zEintraege->frm1_grd2_Eintrag->Cells[1][0], "!!"), "SRV2");

  // The entries tab: the tree rebuilt, opened by level, a share selected: its server's row with the
  // share in the entry grid.
  Klick(Form1->zEintraege->frm1_btn2_Aktuell);
  Form1->zEintraege->frm1_menuPopTreeE_AlleAuf->Tag = 0;
  Form1->zEintraege->frm1_menuPopTreeE_AlleAufClick();
  Settle();
  TTreeView* t = Form1->zEintraege->frm1_trv2_Scans;
  TTreeNode* daten = nullptr;
  for (TTreeNode* n = t->Items->GetFirstNode(); n; n = n->GetNext())
    if (n->Text() == "daten") daten = n;
  ASSERT_NE(daten, nullptr);
  const TRect r = daten->DisplayRect(true);
  QTest::mouseClick(W(t), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 3, r.Top + 4));
  Elapse(120);  // the tree reports the selection after 50 ms
  EXPECT_EQ(t->Selected, daten);
  const String zeile = Form1->zEintraege->frm1_grd2_Eintrag->Cells[1][0];
  EXPECT_EQ(DateiPipe(1, 4, zeile, "!!"), "SRV1");
  EXPECT_EQ(DateiPipe(1, 7, zeile, "!!"), "daten");
  bild = Shot(Form1, "scanner_eintraege");
  // The server's node in maroon, its address line teal, the entry grid's title column light green.
  TTreeNode* srv1 = daten->Parent;
  const QPoint to = Sichtbar(t).topLeft();
  auto zaehlenT = [&](TTreeNode* n, const QColor& farbe) {
    const TRect rr = n->DisplayRect(true);
    int k = 0;
    for (int x = rr.Left; x < rr.Right; ++x)
      for (int y = rr.Top; y < rr.Bottom; ++y) k += Nahe(bild.pixelColor(to + QPoint(x, y)), farbe);
    return k;
  };
  EXPECT_GT(zaehlenT(srv1, Farbe(clMaroon)), 5);
  for (TTreeNode* n = srv1->getFirstChild(); n; n = n->GetNextSibling())
    if (n->ImageIndex == 16) {
      EXPECT_GT(zaehlenT(n, Farbe(clTeal)), 5);
    }
  const TRect titel = Form1->zEintraege->frm1_grd2_Eintrag->CellRect(0, 3);
  EXPECT_EQ(bild.pixelColor(Sichtbar(Form1->zEintraege->frm1_grd2_Eintrag).topLeft() +
                            QPoint(titel.Right - 10, titel.Top + 3)),
            Farbe(farbe::kBlassgruen));

  // A right click in the middle of a row belongs to that row's node: the node at the point the
  // tree's handler gets.
  TTreeNode* erfasst = nullptr;
  const auto handler = t->OnContextPopup;
  t->OnContextPopup = [&](TObject* s, TPoint p, bool& h) {
    erfasst = t->GetNodeAt(p.x, p.y);
    handler(s, p, h);
  };
  int geklickt = 0;
  for (TTreeNode* n = t->Items->GetFirstNode(); n && geklickt < 6; n = n->GetNext()) {
    if (!n->IsVisible) continue;
    const TRect rr = n->DisplayRect(true);
    if (rr.Bottom > t->ClientHeight) break;
    QTest::mouseClick(W(t), Qt::RightButton, Qt::NoModifier, QPoint(rr.Left + 4, (rr.Top + rr.Bottom) / 2));
    Settle();
    EXPECT_EQ(erfasst, n) << n->Text() << " / " << (erfasst ? String(erfasst->Text()) : String("none"));
    ++geklickt;
  }
  EXPECT_EQ(geklickt, 6);
  t->OnContextPopup = handler;

  // The tab's images answer; the search finds a node.
  for (TImage* b :
       {Form1->zEintraege->frm1_img2_OptionenT, Form1->zEintraege->frm1_img2_OptionenT,
        Form1->zEintraege->frm1_img2_OptionenE, Form1->zEintraege->frm1_img2_OptionenE,
        Form1->zEintraege->frm1_img2_Ebenen, Form1->zEintraege->frm1_img2_ExportE, Form1->zEintraege->frm1_img2_HTMLE,
        Form1->zEintraege->frm1_img2_Hilfe, Form1->zEintraege->frm3_img2_Uebersicht})
    Klick(b);
  for (const char* t :
       {"Das angegebene Exportprogramm kann nicht gefunden werden!?", "Diese Themendatei kann nicht gefunden werden!?"})
    EXPECT_TRUE(texte.Lesen(t)) << t << ": " << texte;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "Aktuelle_Scandaten_TreeView.rtf"));
  Form1->zEintraege->frm1_ed2_SuchenT->Text = "laser";
  Klick(Form1->zEintraege->frm1_btn2_SuchenT);
  ASSERT_NE(t->Selected, nullptr);
  EXPECT_EQ(t->Selected->Text(), "laser");
  Klick(Form1->zEintraege->frm1_img2_OptionenT);
  Shot(Form1, "scanner_eintraege_optionen");
  Klick(Form1->zEintraege->frm1_img2_OptionenT);
  EXPECT_EQ(texte.find("Exception"), std::string::npos) << texte;
  QTest::keyClick(W(t), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Form1->Visible);

  // The close box saves the list back.
  W(Form1)->window()->close();
  Settle();
  EXPECT_TRUE(Application->Terminated);
  std::ifstream in((dir_ / "Kunde" / "Konfiguration" / "Scanliste_Aktuell.txt").string(), std::ios::binary);
  const std::string gespeichert((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(gespeichert.find("  Scan von [alle Domains/Workgroups]||\r\n|TESTWG|"), std::string::npos) << gespeichert;
}

TEST_F(ScannerOnScreen, AScanByClicksFillsTheScannerTab) {
  Starten();
  scanner::ScannerReiter* r = Form1->zScanner.get();
  auto* netz = new netztest::NachbarschaftsTabelle;
  std::unique_ptr<netztest::NachbarschaftsTabelle> halter(netz);
  using netztest::Res;
  netz->Inhalt[""] = {Res(net::kDisplayNetwork, net::kUsageContainer, "SMB")};
  netz->Inhalt["SMB"] = {Res(net::kDisplayDomain, net::kUsageContainer, "TESTWG", "VELORINSRV")};
  netz->Inhalt["TESTWG"] = {Res(net::kDisplayServer, net::kUsageContainer, "\\\\VELORINSRV", "Testserver"),
                            Res(net::kDisplayServer, net::kUsageContainer, "\\\\NURNAME")};
  // clang-format off
  netz->Inhalt["\\\\VELORINSRV"] = {
      Res(net::kDisplayShare, net::kUsageConnectable, "\\\\VELORINSRV\\daten", "Daten", net::kTypeDisk),
      Res(net::kDisplayShareAdmin, net::kUsageConnectable, "\\\\VELORINSRV\\verwaltung$", "Verwaltung", net::kTypeDisk),
      Res(net::kDisplayShare, net::kUsageConnectable, "\\\\VELORINSRV\\Laserdrucker 2. OG", "Laserdrucker", net::kTypePrint)};
  // clang-format on
  netz->OeffnenFehler["\\\\NURNAME"] = net::kErrorBadNetPath;
  r->Aufzaehler = [netz] {
    struct Verweis : net::Enumerator {
      net::Enumerator* n = nullptr;
      uint32_t Open(uint32_t t, const net::NetResource* s, std::unique_ptr<net::EnumHandle>& h) override {
        return n->Open(t, s, h);
      }
    };
    auto v = std::make_unique<Verweis>();
    v->n = netz;
    return v;
  };
  r->Nachschlag.Adresse = [](const String& h) { return h == "VELORINSRV" ? String("192.0.2.2") : String("192.0.2.4"); };
  r->Nachschlag.Adapter = [](const String&) { return String("02-00-00-00-00-02"); };

  Klick(Form1->frm1_symScannen);  // the tool button: the scanner tab and the domain scan
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 0);
  EXPECT_EQ(Form1->frm1_slScanliste->Count, 2);
  Klick(r->frm1_btn1_ScanBoth);
  EXPECT_EQ(Form1->frm1_slScanliste->Count, 7);
  EXPECT_TRUE(r->frm1_grp1_Optionen->Enabled);
  EXPECT_FALSE(Form1->zScanner->frm1_pan1_Info->Visible);
  EXPECT_TRUE(Form1->frm1_tab3_Liste->TabVisible);
  const String log = r->frm1_rtf1_Info->Lines->Text();
  for (const char* zeile :
       {"Domain/Workgroup: \tTESTWG\tKommentar: VELORINSRV", "Domäne/WG: TESTWG\tVELORINSRV\tKommentar: Testserver",
        "  Laufwerk/Freigabe:\tverwaltung$\tKommentar: Verwaltung",
        "  Drucker/Freigaben:\tLaserdrucker 2. OG\tKommentar: Laserdrucker",
        "=> Fehler beim Scan der Drucker/Freigaben!?", "Scanvorgang beendet - "})
    EXPECT_NE(log.find(zeile), String::npos) << zeile;
  const QImage shot = Shot(Form1, "scanner_scanreiter");
  ASSERT_FALSE(shot.isNull());
  // The failing printer server's line in red in the log's last page.
  const QRect logFlaeche = Sichtbar(r->frm1_rtf1_Info);
  int rot = 0;
  for (int y = logFlaeche.top(); y < logFlaeche.bottom(); ++y)
    for (int x = logFlaeche.left(); x < logFlaeche.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      rot += c.red() > 180 && c.green() < 90 && c.blue() < 90;  // text is smoothed at its edges
    }
  EXPECT_GT(rot, 10);

  // The options over the group box, the reset images, the clipboard copy.
  Klick(r->frm1_img1_Optionen);
  EXPECT_TRUE(r->frm1_clb1_Optionen->Visible);
  Shot(Form1, "scanner_scanoptionen");
  Klick(r->frm1_img1_Pfeil1);
  EXPECT_FALSE(r->frm1_clb1_Optionen->Visible);
  Klick(r->frm1_img1_AuswahlLo2);
  EXPECT_EQ(r->frm1_cb1_ServerPC->Items->Count, 1);
  Klick(r->frm1_img1_ZWkopieren);
  Klick(r->frm1_img1_Schere);
  EXPECT_EQ(r->frm1_rtf1_Info->Lines->Text(), "");
  // Escape on the tab leaves the window open; the close box ends it.
  QTest::keyClick(W(r->frm1_cb1_DomainWG), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Form1->Visible);
  W(Form1)->window()->close();
  Settle();
  EXPECT_TRUE(Application->Terminated);
}

}  // namespace

TEST_F(ScannerOnScreen, TheSearchDialogSearchesListsAndCloses) {
  dialogeSchliessen_ = false;
  std::ofstream(dir_ / "Beispieldaten_Geräte.txt", std::ios::binary)
      << "|Drucker-Flur|Drucker (PR)|INV-7|Flur|EG|1.01|||||||10.0.0.9|\n"
      << "|PC-Empfang|PC (PC)|INV-8|Empfang|EG|0.12|||||||10.0.0.12|\n"
      << "|Switch-Keller|Switch (SW)|INV-9|Keller|UG|0.01|||||||10.0.0.1|\n";
  Starten();
  GeraeteLaden();

  // The search face on the devices: two hits, "EG" highlighted yellow.
  Form6->frm6_btnListeAkt->Tag = 1;
  Form6->frm6_chkModusL->Tag = 0;
  Form6->Show();
  Settle();
  Tick(Form6->frm6_tmrStart);
  EXPECT_FALSE(Form1->Enabled);
  QTest::mouseClick(W(Form6->frm6_cbFilter), Qt::LeftButton);
  QTest::keyClicks(W(Form6->frm6_cbFilter), "eg");
  Settle();
  Klick(Form6->frm6_btnFilterGo);
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (2):") << texte;
  {
    // "*" opens the menu of the scan list's field titles (closed here by the helper); its field 5
    // goes in behind the "*" as "05=>".
    Form1->zListe->frm1_grd3_Liste->Cells[0][0] = "|Domain/Workgroup|Typ|Provider|Server/PC|IP-Adresse|";
    const String vorher = Form6->frm6_cbFilter->Text();
    // Back in the field by a click (the search button had the focus), the caret at the end.
    QTest::mouseClick(W(Form6->frm6_cbFilter), Qt::LeftButton);
    Form6->frm6_cbFilter->SelStart = static_cast<int>(vorher.size());
    QTest::keyClicks(W(Form6->frm6_cbFilter), " *");
    Settle();
    TMenuItem* felder = Form6->frm6_popFelder->Items;
    ASSERT_EQ(felder->Count, 7);
    EXPECT_EQ(felder->Items[4]->Caption(), "05   IP-Adresse");
    EXPECT_EQ(felder->Items[6]->Caption(), "Abbruch");
    vcl::input::ClickMenu(felder->Items[4]);
    Settle();
    EXPECT_EQ(Form6->frm6_cbFilter->Text(), vorher + " *05=>");
    Form6->frm6_cbFilter->Text = vorher;
  }
  Klick(Form6->frm6_imgOptionen);
  EXPECT_TRUE(Form6->frm6_clbOptionen->Visible);
  Klick(Form6->frm6_imgOptionen);
  Klick(Form6->frm6_imgInformation);
  EXPECT_TRUE(texte.Lesen("bis zu 10 Filter")) << texte;
  const QImage suche = Shot(Form6, "scanner_suchen");
  // "&Beenden" stands whole inside the window, a few pixels from its right edge.
  EXPECT_EQ(Sichtbar(Form6->frm6_btnBeenden).width(), Form6->frm6_btnBeenden->Width);
  EXPECT_LE(Sichtbar(Form6->frm6_btnBeenden).right(), W(Form6)->width() - 4);
  const TRect z = Form6->frm6_grdDaten->CellRect(5, 1);
  const QPoint p = W(Form6->frm6_grdDaten)->mapTo(W(Form6)->window(), QPoint(z.Right - 6, z.Top + 4));
  EXPECT_EQ(suche.pixelColor(p), QColor(255, 255, 0));
  QTest::keyClick(W(Form6), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(Form1->Enabled);

  // Shown again, the search field holds the remembered text, shown selected: a key replaces it.
  Form6->frm6_chkModusL->Tag = 0;
  Form6->Show();
  Settle();
  Tick(Form6->frm6_tmrStart);
  TComboBox* feld = Form6->frm6_cbFilter;
  ASSERT_EQ(feld->Text(), "eg");
  ASSERT_TRUE(feld->Focused());
  EXPECT_EQ(feld->SelStart, 0);
  EXPECT_EQ(feld->SelLength, 2);
  EXPECT_EQ(Shot(Form6, "scanner_suchen_gemerkt").pixelColor(Sichtbar(feld).topLeft() + QPoint(5, 4)),
            Farbe(clHighlight));
  QTest::keyClicks(W(feld), "x");
  Settle();
  EXPECT_EQ(feld->Text(), "x");
  QTest::keyClick(W(Form6), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form6->Visible);

  // The complete list with the personal-list panel; the close box closes it.
  Form6->frm6_chkModusL->Tag = 1;
  Form6->Show();
  Settle();
  Tick(Form6->frm6_tmrStart);
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (3):");
  Klick(Form6->frm6_imgPersoenlich);
  Klick(Form6->frm6_img1_FelderAufheben);
  Klick(Form6->frm6_btn1_ListeAkt);
  Shot(Form6, "scanner_listen");
  EXPECT_LE(Sichtbar(Form6->frm6_btnBeenden).right(), W(Form6)->width() - 4);
  Klick(Form6->frm6_img1_Beenden);
  W(Form6)->window()->close();
  Settle();
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(Form1->Enabled);

  // The devices tab's image "Erweiterte Suche aufrufen" opens it modally in search mode on the
  // device grid; Escape closes it.
  Form1->Reiter(5);
  Settle();
  // Read once its start timer has run (or after 5 s); then Escape, which reaches the cancel
  // button "Beenden" though the control that had the focus in list mode is hidden in search mode.
  // Should it not close the dialog within 2 s, the close box does.
  String titel;
  int runden = 0, danach = 0;
  QTimer warten;
  warten.callOnTimeout([&] {
    if (!Form6->Visible()) return;
    if (titel.empty()) {
      if (Form6->frm6_tmrStart->Enabled && ++runden < 100) return;
      titel = Form6->Caption() + " / " + Form6->frm6_btnAnzeigen->Caption();
      QTest::keyClick(W(Form6), Qt::Key_Escape);
    } else if (++danach == 40) {
      titel += " (Escape ohne Wirkung)";
      W(Form6)->window()->close();
    }
  });
  warten.start(50);
  Klick(Form1->zGeraete->frm1_img6_Suchen);
  warten.stop();
  EXPECT_EQ(titel, "Dialog Suchen / Gerät im Reiter 'Velorin' an&zeigen");
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(texte.find("Exception"), std::string::npos) << texte;
}

namespace {

// Opens the record dialog as the grids' images do, without waiting in its modal loop, and waits for
// its record load.
void DatensatzOeffnen(int typ, int zeile) {
  Form2->frm2_lblRow->Caption = IntToStr(zeile);
  Form2->frm2_lblRow->Tag = typ;
  Form2->Tag = 1;
  Form2->frm2_lblIndex->Caption = "";
  Form2->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form2->frm2_lblIndex->Caption().empty(); }, 10000));
  screentest::ScreenTest::Settle();
}

// The colour of a pixel of a cell of the dialog's field grid in a picture of the dialog.
QColor Zelle(const QImage& bild, int spalte, int zeile, int dx, int dy) {
  const TRect z = Form2->frm2_grdDaten->CellRect(spalte, zeile);
  QWidget* grid = screentest::ScreenTest::W(Form2->frm2_grdDaten);
  const QPoint p = grid->mapTo(grid->window(), QPoint(z.Left + dx, z.Top + dy));
  return QColor(bild.pixel(p * bild.devicePixelRatio()));
}

}  // namespace

TEST_F(ScannerOnScreen, TheRecordDialogShowsDevicesAndScanRowsFieldByField) {
  dialogeSchliessen_ = false;
  std::ofstream(dir_ / "Beispieldaten_Geräte.txt", std::ios::binary)
      << "|Drucker-Flur|Drucker (PR)|INV-7|Flur|EG|1.01|||||||10.0.0.9||||||!defekt|Toner tauschen|\n"
      << "|PC-Empfang|PC (PC)|INV-8|Empfang|EG|0.12|||||||10.0.0.12|||||||Neu|\n"
      << "|Maus-Empfang|Zubehör (ZU)|INV-9|Empfang|EG|0.12||||||||||||||LINK|\n";
  Starten();
  GeraeteLaden();
  {
    // Wide enough for the whole value column with the link mark at its right edge.
    TIniFile ini(Form1->zKundeIni);
    ini.WriteInteger("Datensatz", "StartB", 900);
  }

  DatensatzOeffnen(2, 2);
  ASSERT_EQ(Form2->frm2_lblIndex->Caption(), "Index: 2 von 3");
  EXPECT_EQ(Form2->frm2_lblTitel->Caption(), "Datensatz: PC-Empfang");
  EXPECT_FALSE(Form1->Enabled);
  QImage bild = Shot(Form2, "scanner_datensatz_geraet");
  ASSERT_FALSE(bild.isNull());
  for (QAction* a : static_cast<vcl::qt::FormWindow*>(W(Form2))->MenuBar()->actions())
    EXPECT_FALSE(a->isVisible() && a->text().contains("Pseudo")) << a->text().toStdString();
  EXPECT_EQ(Zelle(bild, 0, 1, 3, 3), QColor(238, 255, 238));   // the title column
  EXPECT_EQ(Zelle(bild, 1, 1, 60, 3), QColor(238, 238, 238));  // an odd value row
  EXPECT_EQ(Zelle(bild, 1, 2, 60, 3), QColor(255, 255, 255));

  // Forward to the linked accessory, then around to the first row.
  vcl::input::ClickMenu(Form2->frm2_MenuNavigation_Vor);
  Settle();
  ASSERT_EQ(Form2->iRow(), 3);
  bild = Shot(Form2, "scanner_datensatz_link");
  EXPECT_EQ(Zelle(bild, 1, 2, 60, 3), QColor(238, 238, 238));
  vcl::input::PressKey(Form2->frm2_grdDaten, VK_F7);
  Settle();
  EXPECT_EQ(Form2->iRow(), 1);
  Klick(Form2->frm2_imgOptionen);
  EXPECT_TRUE(Form2->frm2_clbOptionen->Visible);
  Shot(Form2, "scanner_datensatz_optionen");
  Klick(Form2->frm2_imgOptionen);
  Klick(Form2->frm2_imgZWKopieren);
  EXPECT_NE(texte.find("Aktuelle Daten (Record) in Zwischenablage kopiert."), std::string::npos) << texte;
  // The values cleared, then pasted back from the copied lines.
  Klick(Form2->frm2_imgSchere);
  EXPECT_EQ(DateiPipe(1, 2, Form2->zData(), ""), "");
  Klick(Form2->frm2_imgZWEinfuegen);
  EXPECT_EQ(DateiPipe(1, 2, Form2->zData(), ""), "Drucker (PR)");
  Klick(Form2->frm2_imgZWClipboard);
  Klick(Form2->frm2_imgHilfe);
  vcl::input::ClickMenu(Form2->frm2_MenuHilfe_Online);
  Settle();
  EXPECT_TRUE(texte.Lesen("Diese Themendatei kann nicht gefunden werden!?")) << texte;  // both helps
  EXPECT_TRUE(Form2->Visible);
  vcl::input::PressKey(Form2->frm2_grdDaten, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form2->Visible);
  EXPECT_TRUE(Form1->Enabled);

  // A scan row of the list tab; the menu, the button and the close box close the dialog.
  TStringGrid* liste = Form1->zListe->frm1_grd3_Liste;
  liste->RowCount = 3;
  liste->Cells[0][1] = ScanZeile({{1, "TESTWG"}, {2, "Server/PC"}, {4, "SRV1"}, {5, "192.0.2.11"}, {16, "7"}});
  liste->Cells[0][2] = ScanZeile({{1, "TESTWG"}, {2, "Freigabe"}, {4, "SRV1"}, {7, "daten"}, {16, "11"}});
  DatensatzOeffnen(1, 1);
  ASSERT_EQ(Form2->Caption(), "Datensatz (Eintrag)");
  EXPECT_EQ(Form2->frm2_grdDaten->RowCount, 20);
  Shot(Form2, "scanner_datensatz_eintrag");
  vcl::input::ClickMenu(Form2->frm2_MenuNavigation_Zurueck);
  Settle();
  EXPECT_EQ(Form2->iRow(), 2);
  vcl::input::ClickMenu(Form2->frm2_MenuDatei_Beenden);
  Settle();
  EXPECT_FALSE(Form2->Visible);
  DatensatzOeffnen(1, 2);
  Klick(Form2->frm2_btnBeenden);
  EXPECT_FALSE(Form2->Visible);
  DatensatzOeffnen(1, 1);
  W(Form2)->window()->close();
  Settle();
  EXPECT_FALSE(Form2->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(texte.find("Exception"), std::string::npos) << texte;
}
// The database panel under the tool bar: each caption the connection toggle gives its label ends
// left of the images beside it (the reset image is shown only while connected).
TEST_F(ScannerOnScreen, TheDatabaseLabelEndsLeftOfItsImages) {
  Starten();
  DatenbankFlaeche& db = *Form1->zDatenbank;
  const struct {
    const char* text;
    bool verbunden;
  } faelle[] = {
      {"DB Verbindung nicht aktiv - ", false}, {"DB Verbindung aktiv - ", true}, {"DB Verbindungsfehler!? - ", false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    Form1->frm1_lbl1_Info->Caption = f.text + ZeitStempel(12, "");
    db.frm1_img2_DBReset->Visible = f.verbunden;
    Settle();
    const QRect text = Sichtbar(Form1->frm1_lbl1_Info);
    for (TImage* bild : {db.frm1_img2_DBReset, db.frm1_img2_DBStatus, db.frm1_imgDBEditor, db.frm1_imgDB_Optionen}) {
      if (!bild->Visible) continue;
      EXPECT_LT(text.right(), Sichtbar(bild).left()) << bild->Name();
    }
    if (f.verbunden) Shot(Form1, "scanner_datenbank_verbunden");
  }
}

// The entries tab at two window widths with a long scan description: the description ends left of
// the mapping image, which stays whole inside the tab.
TEST_F(ScannerOnScreen, TheEntriesDescriptionLeavesTheMappingImageFree) {
  Starten();
  Form1->Reiter(1);
  Form1->zEintraege->frm1_lbl2_Info->Caption =
      " " + ZeitStempel(12, "") +
      " Domain/Workgroup: [alle Domains]  Server/PC: [alle Server/PC's]  Laufwerke: [alle Laufwerke/Freigaben]";
  TImage* bild = Form1->zNetzBefehle->frm1_img2_Mapping;
  for (int breite : {834, 1100}) {
    SCOPED_TRACE(breite);
    Form1->Width = breite;
    Settle();
    const QRect text = Sichtbar(Form1->zEintraege->frm1_lbl2_Info), mapping = Sichtbar(bild);
    EXPECT_FALSE(text.intersects(mapping));
    EXPECT_EQ(mapping.size(), QSize(16, 16));
    EXPECT_TRUE(Sichtbar(Form1->frm1_tab2_Eintraege).contains(mapping));
    if (breite == 1100) Shot(Form1, "scanner_eintraege_breit");
  }
}

// While a scan runs, the wait panel stands in front of the scan controls it lies over.
TEST_F(ScannerOnScreen, TheWaitPanelShowsInFrontOfTheScanControlsDuringAScan) {
  Starten();
  scanner::ScannerReiter* r = Form1->zScanner.get();
  auto netz = std::make_shared<netztest::NachbarschaftsTabelle>();
  netz->Inhalt[""] = {netztest::Res(net::kDisplayNetwork, net::kUsageContainer, "SMB")};
  // The scan's first enumeration (on the scan's worker) waits until the window's picture is taken.
  QImage waehrend;
  auto wartet = std::make_shared<std::atomic<int>>(0);
  QTimer bild;
  bild.callOnTimeout([&] {
    if (*wartet != 1) return;
    waehrend = Shot(Form1, "scanner_scan_laeuft");
    *wartet = 2;
    wartet->notify_all();
  });
  bild.start(10);
  r->Aufzaehler = [netz, wartet] {
    struct Verweis : net::Enumerator {
      std::shared_ptr<net::Enumerator> n;
      std::shared_ptr<std::atomic<int>> wartet;
      uint32_t Open(uint32_t t, const net::NetResource* s, std::unique_ptr<net::EnumHandle>& h) override {
        int frei = 0;
        if (wartet->compare_exchange_strong(frei, 1)) wartet->wait(1);
        return n->Open(t, s, h);
      }
    };
    auto v = std::make_unique<Verweis>();
    v->n = netz;
    v->wartet = wartet;
    return v;
  };
  Form1->Reiter(0);
  Settle();
  Klick(r->frm1_btn1_ScanDomain);
  ASSERT_FALSE(waehrend.isNull());
  const QRect panel = Sichtbar(Form1->zScanner->frm1_pan1_Info);
  int gelb = 0;
  for (int y = panel.top(); y <= panel.bottom(); ++y)
    for (int x = panel.left(); x <= panel.right(); ++x) gelb += waehrend.pixelColor(x, y) == QColor(255, 255, 0);
  EXPECT_GT(gelb, panel.width() * panel.height() / 2);
  EXPECT_FALSE(Form1->zScanner->frm1_pan1_Info->Visible);
}

// The device list's HTML export as a browser shows it (headless chromium, skipped where it is not
// installed): the table's text stands in lines of a readable height, not in a 1-pixel font.
TEST_F(ScannerOnScreen, TheDeviceListHtmlExportReadsInABrowser) {
  const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (browser.isEmpty()) GTEST_SKIP() << "chromium is not installed";
  std::ofstream(dir_ / "Beispieldaten_Geräte.txt", std::ios::binary)
      << "|Drucker-Flur|Drucker (PR)|INV-7|Flur|EG|1.01|||||||10.0.0.9|\n"
      << "|PC-Empfang|PC (PC)|INV-8|Empfang|EG|0.12|||||||10.0.0.12|\n";
  Starten();
  GeraeteLaden();
  Form1->Reiter(5);
  Settle();
  Klick(Form1->zGeraete->frm1_img6_HTML);
  const std::string seite = Form1->zTempPfad + "Export.html";
  ASSERT_TRUE(std::filesystem::exists(seite)) << texte;
  const QString bild = QStringLiteral(VELORIN_BUILD_DIR "/screens/scanner_geraete_html.png");
  QFile::remove(bild);
  QProcess chromium;
  chromium.setProcessChannelMode(QProcess::MergedChannels);
  chromium.start(browser, {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--window-size=900,400",
                           "--screenshot=" + bild, QUrl::fromLocalFile(QString::fromStdString(seite)).toString()});
  ASSERT_TRUE(chromium.waitForFinished(60000)) << chromium.readAll().toStdString();
  const QImage seitenbild(bild);
  ASSERT_FALSE(seitenbild.isNull()) << chromium.readAll().toStdString();
  // Dark pixels; those of long straight runs are the table's lines, the box around them its place.
  const int w = seitenbild.width(), h = seitenbild.height();
  std::vector<char> tinte(size_t(w) * h), linie(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tinte[size_t(y) * w + x] = qGray(seitenbild.pixel(x, y)) < 110;
  auto laeufe = [&](bool waagrecht) {
    const int aussen = waagrecht ? h : w, innen = waagrecht ? w : h;
    for (int a = 0; a < aussen; ++a)
      for (int i = 0; i < innen;) {
        int e = i;
        auto at = [&](int k) { return waagrecht ? size_t(a) * w + k : size_t(k) * w + a; };
        while (e < innen && tinte[at(e)]) ++e;
        if (e - i >= 25)
          for (int k = i; k < e; ++k) linie[at(k)] = 1;
        i = e + 1;
      }
  };
  laeufe(true);
  laeufe(false);
  QRect tabelle;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (linie[size_t(y) * w + x]) tabelle |= QRect(x, y, 1, 1);
  ASSERT_FALSE(tabelle.isEmpty()) << "no table in the page";
  // The tallest run of pixel rows in the table holding text: a line of 11-pixel text is 8 or more
  // rows high, a line of a 1-pixel font one or two.
  int hoechste = 0, lauf = 0;
  for (int y = tabelle.top(); y <= tabelle.bottom(); ++y) {
    bool text = false;
    for (int x = tabelle.left(); x <= tabelle.right() && !text; ++x)
      text = tinte[size_t(y) * w + x] && !linie[size_t(y) * w + x];
    lauf = text ? lauf + 1 : 0;
    hoechste = std::max(hoechste, lauf);
  }
  EXPECT_GE(hoechste, 8);
  EXPECT_LE(hoechste, 20);
}

// The pictures of status panels 1 (scan state) and 5 (database state) stand whole in their
// panels: the lowest row of each picture reaches the screen.
TEST_F(ScannerOnScreen, TheStatusPanelsShowTheirPicturesWhole) {
  Starten();
  TStatusBar* bar = Form1->frm1_stbStatus;
  const QImage shot = Shot(Form1, "scanner_statusleiste");
  const QRect leiste = Sichtbar(bar);
  EXPECT_EQ(leiste.height(), bar->Height);
  const struct {
    int panel, bild, dx, dy;  // the picture and its place in the panel's rectangle
  } faelle[] = {{1, 23, 1, 1}, {5, 29, 2, 0}};
  ASSERT_EQ(bar->Panels->Items[5]->Text(), "1");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.panel);
    TBitmap bmp;
    Form1->frm1_imgSymbole->GetBitmap(f.bild, &bmp);
    const TColor grund = bmp.Canvas->Pixels[0][0];
    int unten = -1, spalte = -1;
    for (int y = 0; y < bmp.Height; ++y)
      for (int x = 0; x < bmp.Width; ++x)
        if (bmp.Canvas->Pixels[x][y] != grund) unten = y, spalte = x;
    ASSERT_GE(unten, 0);
    const TRect r = bar->PanelRect(f.panel);
    const QPoint p = leiste.topLeft() + QPoint(r.Left + f.dx + spalte, r.Top + f.dy + unten);
    EXPECT_EQ(shot.pixelColor(p), Farbe(bmp.Canvas->Pixels[spalte][unten])) << "row " << unten;
  }
}

// The window laid out from its first showing on, at the stored size (850 x 570, below the least
// height): it grows to 600, the page control and the progress bar end above the status bar, which
// closes the window's client at its foot; panel 0 follows the window's width, and its text shows
// whole once the panel is wide enough, cut at the panel's edge otherwise.
TEST_F(ScannerOnScreen, TheLayoutFitsTheWindowFromTheStartAndTheStatusBarClosesIt) {
  Starten();
  TStatusBar* bar = Form1->frm1_stbStatus;
  QWidget* fenster = W(Form1);
  EXPECT_EQ(Form1->Height, 600);
  const QRect leiste = Sichtbar(bar);
  EXPECT_EQ(leiste.bottom(), fenster->height() - 1);
  EXPECT_EQ(leiste.width(), fenster->width());
  for (TControl* c : {static_cast<TControl*>(Form1->frm1_tabAuswahl), static_cast<TControl*>(Form1->frm1_proBalken)}) {
    const QRect r = Sichtbar(c);
    EXPECT_EQ(r.size(), QSize(c->Width, c->Height)) << c->Name();
    EXPECT_LT(r.bottom(), leiste.top()) << c->Name();
  }
  EXPECT_GT(Sichtbar(Form1->frm1_tabAuswahl).height(), 400);

  TStatusPanel* panel = bar->Panels->Items[0];
  panel->Text = " Status: DB Connect   Zeit: " + ZeitStempel(12, "");
  TCanvas* c = bar->Canvas;
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  const int textBreite = c->TextWidth("  " + Trim(panel->Text()));
  for (int breite : {850, 1000}) {
    SCOPED_TRACE(breite);
    Form1->Width = breite;
    Settle();
    EXPECT_EQ(panel->Width, Form1->ClientWidth + 10 - 650);
    bar->Invalidate();
    const QImage shot = Shot(Form1, breite == 1000 ? "scanner_statusleiste_breit" : "scanner_statusleiste_schmal");
    const TRect r = bar->PanelRect(0);
    const QPoint o = Sichtbar(bar).topLeft();
    // The rightmost column of the panel's black text.
    int rechts = -1;
    for (int x = r.Left; x < r.Right; ++x)
      for (int y = r.Top; y < r.Bottom; ++y)
        if (qGray(shot.pixel(o + QPoint(x, y))) < 80) rechts = x;
    ASSERT_GE(rechts, 0);
    EXPECT_LE(rechts, r.Right - 3);
    const bool ganz = r.Left + 1 + textBreite <= r.Right - 2;
    EXPECT_EQ(ganz, breite == 1000);
    if (ganz) {
      EXPECT_GE(rechts, r.Left + textBreite - 4) << "the closing bracket is missing";
    } else {
      EXPECT_GE(rechts, r.Right - 12) << "the text ends before the panel's edge";
    }
  }
}
