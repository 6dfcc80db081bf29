// The main window on screen at its default size: started in a fresh program folder without a
// database and with "-nostart", the start ticks run on the Qt event loop, then the window is grabbed
// into <build>/screens/ and checked for what a user would see wrong.
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWidgetAction>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/start_fixture.h"
#include "platform/qt/screen_fixture.h"
#include "platform/qt/text.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/win/process.h"
#include "support/bildschirm_fixture.h"
#include "support/geometrie.h"
#include "support/optionsdatei.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using screentest::ScreenTest;

// The offscreen platform gets one screen of the demo's size (1280 x 800); a display of its own is
// used as it is. Qt reads the screen file when the test environment creates the application.
[[maybe_unused]] const bool g_screenSize = [] {
  auto unset = [](const char* name) {
    const char* v = std::getenv(name);
    return !v || !*v;
  };
  if (!unset("QT_QPA_PLATFORM") || !unset("DISPLAY")) return false;
  const std::string config = VELORIN_BUILD_DIR "/screens/offscreen_1280x800.json";
  std::filesystem::create_directories(VELORIN_BUILD_DIR "/screens");
  // Each size runs as a test process of its own, side by side: the file is written under a name of
  // this process and renamed into place, so that another process never reads it half written (Qt
  // aborts on a screen file it cannot parse).
  const std::string teil = config + "." + std::to_string(getpid());
  std::ofstream(teil) << R"({"screens": [{"name": "demo", "x": 0, "y": 0, "width": 1280, "height": 800}]})";
  std::filesystem::rename(teil, config);
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  return true;
}();

// How the window opens: the window settings of kunde.ini, the screenshot's name and the bounds it
// must have.
struct Fenster {
  const char* anzeige;
  const char* bild;
  int left, top, width, height;  // width 0: the whole screen
};

void PrintTo(const Fenster& f, std::ostream* os) { *os << f.bild; }

class MainWindowOnScreen : public screentest::BildschirmTest, public ::testing::WithParamInterface<Fenster> {
 protected:
  void SetUp() override {
    BildschirmTest::SetUp();
    TestordnerAnlegen("velorin_screen", {"prog/Kunde/Konfiguration"});
    prog = dir_.string() + "/prog/";
    // No login (a user would have to answer it) and no update check; the user list holds the
    // installation's default user, so that the start finds the remembered user without a message.
    std::ofstream(prog + "Kunde/kunde.ini") << "[Allgemein]\r\nPasswort=0\r\nNoUpdate=1\r\n" << GetParam().anzeige;
    OptionsdateiAnlegen(prog + "Kunde/Konfiguration");
    std::ofstream(prog + "Kunde/Konfiguration/benutzer.ini") << "|Kunde||0" << std::string(98, '1') << "||\r\n";
    ProgrammOrdnerSetzen("prog");
    ParameterSetzen({"-nostart"});
  }
  void TearDown() override {
    ProgrammFormenFreigeben();
    BildschirmTest::TearDown();
  }

  // Creates the forms as the program does, shows the main window and lets the start ticks run
  // until the start sequence has ended (the progress panel is gone and the timer rests). A message
  // box would wait for a user: it is closed and its caption and text recorded.
  void Starten() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form99);
    QTimer boxen;
    QPointer<QWidget> fenster;
    QObject::connect(&boxen, &QTimer::timeout, [this, &fenster] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        // A box's text is kept for the test to read; another modal window by its title.
        if (auto* box = qobject_cast<QMessageBox*>(modal))
          texte.Aufnehmen(box);
        else if (modal != fenster)
          texte.Hinzu(vcl::qt::FromQt(modal->windowTitle()));
        fenster = modal;
        if (beiBox) beiBox(modal);
        modal->close();
      }
    });
    boxen.start(50);
    Form1->Show();
    // The start's ticks and the boxes they show (answered on the helper's timer) run on the event loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
          return Application->Terminated || (!Form1->frm1_panInfoTafel->Visible && !Form1->frm1_tmrPrgStart->Enabled);
        },
        10000));
    boxen.stop();
    // The start's row selection set off the device tab's change timer; it runs on the wall clock
    // and would show the device (a box without a database) whenever the test next lets Qt run.
    Form1->Geraete->frm1_tmr1_GeraWechsel->Enabled = false;
    Settle();
  }

  std::string prog;
  // Called with each modal window before it is closed.
  std::function<void(QWidget*)> beiBox;
};

// Every control of a form whose caption or text is its component name.
std::string NamenAlsText(TComponent* form) {
  std::string out;
  if (!form) return out;
  for (int i = 0; i < form->ComponentCount; ++i) {
    auto* c = dynamic_cast<TControl*>(form->Components[i]);
    if (c && !c->Name().empty() && c->Caption() == c->Name()) out += c->Name() + " ";
  }
  return out;
}

QColor Farbe(TColor c) {
  const int rgb = ColorToRGB(c);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The part of a control that the window shows (clipped by its parents), in window coordinates;
// empty when nothing of it shows.
QRect Sichtbar(TControl* c) {
  QWidget* w = ScreenTest::W(c);
  QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    r &= QRect(p->mapTo(w->window(), QPoint(0, 0)), p->size());
  return r;
}

TEST_P(MainWindowOnScreen, OpensAtItsSizeWithStatusBarCaptionsAndTileColours) {
  Starten();
  EXPECT_EQ(texte.Anzahl(), 0u) << texte;
  ASSERT_FALSE(Form1->frm1_panInfoTafel->Visible) << "the start sequence did not end";
  const QImage shot = Shot(Form1, GetParam().bild);
  ASSERT_FALSE(shot.isNull());

  const Fenster& f = GetParam();
  if (f.width) {
    EXPECT_EQ(Form1->Left, f.left);
    EXPECT_EQ(Form1->Top, f.top);
    EXPECT_EQ(Form1->Width, f.width);
    EXPECT_EQ(Form1->Height, f.height);
  } else {
    // Maximised by the window system: the window with its menu bar takes the screen, the form's
    // client area is the window's (its frame lies beyond the screen's edges, as on Windows).
    EXPECT_EQ(Form1->WindowState, wsMaximized);
    auto* fenster = static_cast<vcl::qt::FormWindow*>(W(Form1));
    EXPECT_EQ(fenster->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_EQ(Form1->ClientWidth, fenster->Client()->width());
    EXPECT_EQ(Form1->ClientHeight, fenster->Client()->height());
  }
  // The window with its menu bar lies on the screen.
  const QRect fenster = W(Form1)->window()->geometry();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(fenster))
      << fenster.x() << "," << fenster.y() << " " << fenster.width() << "x" << fenster.height();

  // Every form created at start shows captions, never component names.
  EXPECT_EQ(NamenAlsText(Form1), "");
  EXPECT_EQ(NamenAlsText(Form4), "");
  EXPECT_EQ(NamenAlsText(Form99), "");

  // The status bar runs along the bottom of the window, below the tabs, its panels in their colours.
  TStatusBar* bar = Form1->frm1_stbStatus;
  EXPECT_TRUE(bar->Visible);
  EXPECT_EQ(bar->Top + bar->Height, Form1->ClientHeight);
  EXPECT_EQ(bar->Width, Form1->ClientWidth);
  EXPECT_EQ(Sichtbar(bar).height(), bar->Height);
  EXPECT_GE(bar->Top, Form1->frm1_tabAuswahl->Top + 400);
  const QPoint panel1 = Sichtbar(bar).topLeft() + QPoint(bar->Panels->Items[0]->Width + 8, 6);
  EXPECT_EQ(shot.pixelColor(panel1), QColor(255, 255, 238));

  // The tiles: all seven shown in their area colours, with the text colours that go with them.
  struct Kachel {
    TPanel* panel;
    QColor farbe;
    TColor schrift;
  };
  const Kachel kacheln[] = {
      {Form1->frm1_panMandant, QColor(255, 255, 238), clOlive},
      {Form1->frm1_panGeraete, QColor(238, 255, 238), clGreen},
      {Form1->frm1_panSchraenke, QColor(221, 238, 255), clNavy},
      {Form1->frm1_panNetze, QColor(255, 221, 255), clMaroon},
      {Form1->frm1_panKonfig, QColor(238, 238, 254), RGB(96, 96, 96)},
      {Form1->frm1_panTools, QColor(239, 239, 222), RGB(96, 96, 96)},
      {Form1->frm1_panHilfe, QColor(255, 244, 208), RGB(208, 128, 64)},
  };
  for (const Kachel& k : kacheln) {
    SCOPED_TRACE(k.panel->Name());
    EXPECT_TRUE(k.panel->Visible);
    EXPECT_EQ(Farbe(k.panel->Color), k.farbe);
    EXPECT_EQ(k.panel->Font->Color, k.schrift);
    const QRect r = Sichtbar(k.panel);
    if (!r.isEmpty()) {
      EXPECT_EQ(shot.pixelColor(r.center()), k.farbe);
    }
  }
  // The four tiles left of the user bar show whole at every size: from below the database panel
  // down to the status bar.
  for (TPanel* p : {Form1->frm1_panMandant, Form1->frm1_panGeraete, Form1->frm1_panSchraenke, Form1->frm1_panNetze}) {
    SCOPED_TRACE(p->Name());
    const QRect r = Sichtbar(p);
    EXPECT_EQ(r.width(), p->Width);
    EXPECT_GE(r.top(), Sichtbar(Form1->frm1_panDBank).bottom());
    EXPECT_GE(r.bottom() + 1, Sichtbar(bar).top());
  }
}

// The tool bar in its area colours, the start page tiles with their links, and the menu "&Netze"
// opened, each grabbed for a person to look at.
TEST_P(MainWindowOnScreen, ToolBarTilesAndAnOpenMenu) {
  if (GetParam().width) GTEST_SKIP() << "once, at the default size";
  Starten();
  Form1->oMenueFormCol = true;
  Form1->frm1_ToolBar1->Invalidate();
  Settle();
  const QImage shot = Shot(Form1, "mainwindow_toolbar");
  ASSERT_FALSE(shot.isNull());
  const QRect bar = Sichtbar(Form1->frm1_ToolBar1);
  auto knopf = [](const char* name) { return dynamic_cast<TToolButton*>(Form1->FindComponent(name)); };
  EXPECT_EQ(Form1->frm1_ToolBar1->ButtonCount, 16);
  const TRect mandant = knopf("frm1_symMandant")->BoundsRect;
  EXPECT_EQ(shot.pixelColor(bar.topLeft() + QPoint(mandant.Left + 3, mandant.Top + 3)), QColor(255, 255, 238));
  const TRect hilfe = knopf("frm1_symHilfe")->BoundsRect;
  EXPECT_EQ(shot.pixelColor(bar.topLeft() + QPoint(hilfe.Left + 3, hilfe.Top + 3)), QColor(255, 244, 208));
  // Every tile carries its links.
  for (const char* name : {"frm1_lbl_M2", "frm1_lbl_G2", "frm1_lbl_S2", "frm1_lbl_N5", "frm1_lbl_K16"}) {
    auto* l = dynamic_cast<TLabel*>(Form1->FindComponent(name));
    ASSERT_NE(l, nullptr) << name;
    EXPECT_FALSE(Sichtbar(l).isEmpty()) << name;
  }

  auto* fenster = static_cast<vcl::qt::FormWindow*>(W(Form1));
  QMenu* netze = nullptr;
  for (QAction* a : fenster->MenuBar()->actions())
    if (a->text().contains(QStringLiteral("Netze"))) netze = a->menu();
  ASSERT_NE(netze, nullptr);
  netze->popup(fenster->mapToGlobal(QPoint(300, 40)));
  Elapse(100);
  const QImage menu = netze->grab().toImage();
  menu.save(QStringLiteral(VELORIN_BUILD_DIR "/screens/mainwindow_menu_netze.png"));
  netze->close();
  // The network family's pink fills the items.
  int pink = 0;
  for (int y = 0; y < menu.height(); ++y)
    for (int x = 0; x < menu.width(); ++x) pink += menu.pixelColor(x, y) == QColor(255, 221, 255);
  EXPECT_GT(pink, menu.width() * menu.height() / 3);
}

// The window disabled, as under a modal dialog: the tool bar greys its symbols, no solid black
// shape stands on a button.
TEST_P(MainWindowOnScreen, DisabledWindowGreysTheToolBarSymbols) {
  if (GetParam().width) GTEST_SKIP() << "once, at the default size";
  Starten();
  Form1->Enabled = false;
  Form1->frm1_ToolBar1->Invalidate();
  Settle();
  const QImage shot = Shot(Form1, "mainwindow_toolbar_disabled");
  Form1->Enabled = true;
  ASSERT_FALSE(shot.isNull());
  const QPoint bar = Sichtbar(Form1->frm1_ToolBar1).topLeft();
  for (int i = 0; i < 15; ++i) {
    TToolButton* b = Form1->frm1_ToolBar1->Buttons[i];
    const TRect r = b->BoundsRect;
    EXPECT_EQ(shot.pixelColor(bar + QPoint(r.Left + 3, r.Top + 3)), QColor(238, 238, 238)) << b->Name();
    const int x0 = r.Left + (r.Width() - (b->Style == tbsDropDown ? 15 : 0)) / 2 - 8;
    int schwarz = 0, grau = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const QColor p = shot.pixelColor(bar + QPoint(x0 + x, r.Top + 5 + y));
        schwarz += p == QColor(0, 0, 0);
        grau += p == QColor(128, 128, 128);
      }
    EXPECT_EQ(schwarz, 0) << b->Name();
    EXPECT_GT(grau, 0) << b->Name();
  }
}

// A window stored as maximised is maximised before the first box of the start: the debug boxes and
// the login dialog find it whole on the screen, its status bar above the screen's bottom edge.
TEST_P(MainWindowOnScreen, MaximisedBeforeTheFirstBoxOfTheStart) {
  if (GetParam().width) GTEST_SKIP() << "for the maximised window";
  struct Fall {
    const char* name;
    std::vector<String> parameter;
    const char* passwort;
    std::vector<const char*> boxen;
  };
  // With the boxes of each start: debug mode's reports, the login dialog (closed: the program ends).
  const Fall faelle[] = {
      {"debug",
       {"-nostart", "-debug"},
       "0",
       {"Lade Mandanteninfos zDataD:", "Zu markierende User: Kunde", "Index übergeben: 0", "Index iInd: 0"}},
      {"login", {"-nostart"}, "1", {"Passwortabfrage"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::ofstream(prog + "Kunde/kunde.ini") << "[Allgemein]\r\nPasswort=" << fall.passwort << "\r\nNoUpdate=1\r\n";
    SetParamsForTests(fall.parameter);
    int boxen = 0;
    beiBox = [&boxen](QWidget* modal) {
      ++boxen;
      SCOPED_TRACE(modal->windowTitle().toStdString());
      if (boxen > 1) return;
      EXPECT_EQ(Form1->WindowState, wsMaximized);
      QWidget* fenster = W(Form1);
      EXPECT_TRUE(fenster->isMaximized());
      const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
      EXPECT_EQ(fenster->frameGeometry(), schirm);
      QWidget* bar = W(Form1->frm1_stbStatus);
      const QRect unten(bar->mapToGlobal(QPoint(0, 0)), bar->size());
      EXPECT_TRUE(schirm.contains(unten)) << unten.y() << "+" << unten.height();
    };
    Starten();
    EXPECT_GE(boxen, 1) << texte;
    for (const char* box : fall.boxen) EXPECT_TRUE(texte.Lesen(box)) << box;
    beiBox = nullptr;
    ProgrammFormenFreigeben();
    Application->ResetState();
    Settle();
  }
}

// The head rows of the device list, the history and the rack view: each control inside its page,
// its text whole ("Maximale Anzahl Einträge für Historie: 3", "Höhe je Panel:", "Aktualisieren"),
// no picture over a button, a text or another picture.
TEST_P(MainWindowOnScreen, HeadRowsOfThePagesLeaveEachControlItsRoom) {
  if (GetParam().width) GTEST_SKIP() << "at the demo's screen";
  Starten();
  struct Seite {
    int haupt;  // page of frm1_tabAuswahl
    TPageControl* reiter;
    const char* blatt;
  };
  const Seite seiten[] = {
      {2, Form1->frm1_tabG_Geraete, "frm1_tabG_Liste"},
      {2, Form1->frm1_tabG_Geraete, "frm1_tabG_Historie"},
      {3, Form1->frm1_tabS_Schrank, "frm1_tabS_Ansicht"},
  };
  for (const Seite& s : seiten) {
    SCOPED_TRACE(s.blatt);
    auto* blatt = dynamic_cast<TTabSheet*>(Form1->FindComponent(s.blatt));
    ASSERT_NE(blatt, nullptr);
    Form1->frm1_tabAuswahl->ActivePageIndex = s.haupt;
    s.reiter->ActivePage = blatt;
    Settle();
    Shot(Form1, (std::string("mainwindow_") + s.blatt).c_str());
    // The rack view's editor picture belongs to the rack list beside it (placed there by the
    // window's layout); only the head row is checked here.
    std::set<const TControl*> andere;
    if (auto* editor = dynamic_cast<TControl*>(Form1->FindComponent("frm1_imgS1_Editor"))) andere.insert(editor);
    EXPECT_EQ(screentest::GeometrieFehler(blatt, andere), "");
  }
}

// Every page of the window, the inner pages of the tenant, device and rack tabs one by one, as a
// user sees it after the start, through the geometry check; each page is grabbed into
// <build>/screens/. The faults still open are listed, each with its reason: the size or place the
// window's resize fixes, or why a user sees nothing wrong. A fault not listed fails, and so does a
// listed fault that no page shows any more: a mended fault leaves the list.
TEST_P(MainWindowOnScreen, EveryPageOfTheWindowPassesTheGeometryCheck) {
  if (GetParam().width) GTEST_SKIP() << "at the demo's screen";
  // The faults still open, each with the reason it cannot be fitted or why nothing is wrong.
  const char* const kHilfezeile =
      "the tool bar spans the window; the help row stands right of its buttons and covers none of them "
      "(HelpRowBesideTheToolBarCoversNoButton)";
  const char* const kHauptreiter =
      "the main page control takes the height the window's resize gives it (client height - 40) below the tool bar, so "
      "its lower edge lies under the status bar; the pages' own controls end above it";
  const char* const kTabzeile =
      "the tenant and user bars stand in the main page control's tab row, right of its four tab buttons";
  const char* const kKacheln =
      "the start page tiles take the heights the window's resize gives them, their feet reaching below the start page "
      "under the status bar; their foot lines stand above it";
  const char* const kDatenbanktafel =
      "the database panel stands collapsed to its head row; its log and buttons below show when the user expands it";
  const char* const kBenutzerleiste =
      "the user bar takes the width the window's resize gives it (client width - 660, from 696), past the window's "
      "right edge; its texts stand in view";
  const char* const kBeobachter =
      "the observer marker of the tenant tab is 40 pixels high while observer mode is on; its one line of text stands "
      "above the tenant page control, right of its tab buttons";
  const char* const kGeraetename =
      "the device name label and the lock picture take the width and place the window's resize gives them (both left "
      "panel - 35), so the lock stands over the label's end";
  const char* const kDateiname =
      "the picture file label takes the width the window's resize gives it from the panel width, beside its caption "
      "\"Grafikdatei:\", so it reaches past the page's right edge; a path shows up to that edge";
  const char* const kSchranktafel =
      "the picture buttons of the device's rack page stand over the free head row of the rack panel, right of the "
      "panel's own zoom pictures";
  const char* const kSymbolleiste =
      "the current rack label is the band the rack list's icon strip stands on, at their fixed places";
  const char* const kUeberhang =
      "a label sized to its text: the check's font metrics measure the text a pixel wider than the label's own "
      "measure; on screen the label takes the room its glyphs need and shows the text whole";
  const std::map<std::string, const char*> offen = {
      {"frm1_lblGeraet: overlaps frm1_pan1_Schloss", kGeraetename},
      {"frm1_lblTab2_5: outside frm1_tabG_Plan", kDateiname},
      {"frm1_lblTab9_5: outside frm1_tabG_Office", kDateiname},
      {"frm1_ToolBar1: overlaps frm1_lblHilfeStruktur", kHilfezeile},
      {"frm1_ToolBar1: overlaps frm1_lblHilfeAssistent", kHilfezeile},
      {"frm1_ToolBar1: overlaps frm1_imgHilfeAssistent", kHilfezeile},
      {"frm1_ToolBar1: overlaps frm1_imgHilfe_Start", kHilfezeile},
      {"frm1_tabAuswahl: outside Form1", kHauptreiter},
      {"frm1_tabAuswahl: overlaps frm1_stbStatus", kHauptreiter},
      {"frm1_tabAuswahl: overlaps frm1_panMdtInfo", kTabzeile},
      {"frm1_tabAuswahl: overlaps frm1_panBenutzer", kTabzeile},
      {"frm1_panMandant: outside frm1_tabStart", kKacheln},
      {"frm1_panGeraete: outside frm1_tabStart", kKacheln},
      {"frm1_panSchraenke: outside frm1_tabStart", kKacheln},
      {"frm1_panNetze: outside frm1_tabStart", kKacheln},
      {"frm1_panKonfig: outside frm1_tabStart", kKacheln},
      {"frm1_panTools: outside frm1_tabStart", kKacheln},
      {"frm1_panHilfe: outside frm1_tabStart", kKacheln},
      {"frm1_ed3_DBName: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_imgDBLoesch: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_imgDBSichern: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_imgDB_Optionen: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_imgDB_Status: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_imgDBEditor: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_btn2_dbConnect: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_pan8_Info: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_pan1_Status: outside frm1_panDBank", kDatenbanktafel},
      {"frm1_panBenutzer: outside Form1", kBenutzerleiste},
      {"frm1_tabM_Mandant: overlaps frm1_lblM2_Beobachter", kBeobachter},
      {"frm1_lblM1_Info: \"Mandanten", kUeberhang},
      {"frm1_lblTabM4_5: outside frm1_tabM_Standort", kDateiname},
      {"frm1_panG_Schrank: overlaps frm1_img3_Funktionen", kSchranktafel},
      {"frm1_panG_Schrank: overlaps frm1_img3_Optionen", kSchranktafel},
      {"frm1_panG_Schrank: overlaps frm1_img3_OptGeraet", kSchranktafel},
      {"frm1_panG_Schrank: overlaps frm1_img3_Hilfe", kSchranktafel},
      {"frm1_lblSchrank: overlaps frm1_imgS1_Export", kSymbolleiste},
      {"frm1_lblSchrank: overlaps frm1_imgS1_HTML", kSymbolleiste},
      {"frm1_lblSchrank: overlaps frm1_imgS_Struktur", kSymbolleiste},
      {"frm1_lblSchrank: overlaps frm1_imgS1_Editor", kSymbolleiste},
      {"frm1_lblSchrank: overlaps frm1_imgS1_Gruppe", kSymbolleiste},
      {"frm1_lblSchrank: overlaps frm1_imgS1_OptionenL", kSymbolleiste},
      {"frm1_lblTabS3_5: outside frm1_tabS_Standortplan", kDateiname},
      {"frm1_lblTabS4_5: outside frm1_tabS_Etagenplan", kDateiname},
      {"frm1_lblTabS6_5: outside frm1_tabS_Foto", kDateiname},
  };
  Starten();
  std::set<std::string> gesehen;
  TPageControl* haupt = Form1->frm1_tabAuswahl;
  TPageControl* innen[] = {nullptr, Form1->frm1_tabM_Mandant, Form1->frm1_tabG_Geraete, Form1->frm1_tabS_Schrank};
  for (int h = 0; h < haupt->PageCount; ++h) {
    haupt->ActivePageIndex = h;
    TPageControl* reiter = h < 4 ? innen[h] : nullptr;
    const int seiten = reiter ? reiter->PageCount : 1;
    for (int s = 0; s < seiten; ++s) {
      if (reiter) reiter->ActivePageIndex = s;
      const std::string name = reiter ? reiter->Pages[s]->Name() : haupt->Pages[h]->Name();
      SCOPED_TRACE(name);
      Settle();
      Shot(Form1, ("mainwindow_seite_" + name).c_str());
      for (const std::string& f : screentest::FehlerOhneZahlen(screentest::GeometrieFehler(Form1))) {
        EXPECT_TRUE(offen.count(f)) << f;
        gesehen.insert(f);
      }
    }
  }
  for (const auto& [fehler, grund] : offen)
    EXPECT_TRUE(gesehen.count(fehler)) << fehler << " is mended: take it off the list";
}

// The help row right of the tool bar ("Strukturübersicht", "Hilfeassistent" and their pictures)
// covers no tool button: during the start (the Tools and Hilfe tiles still hidden), after it, and in
// debug mode with the "Debug" button; it stays inside the window.
TEST_P(MainWindowOnScreen, HelpRowBesideTheToolBarCoversNoButton) {
  if (GetParam().width) GTEST_SKIP() << "at the demo's screen";
  Starten();
  auto pruefen = [](const char* wann) {
    SCOPED_TRACE(wann);
    TToolBar* bar = Form1->frm1_ToolBar1;
    for (const char* name :
         {"frm1_lblHilfeStruktur", "frm1_lblHilfeAssistent", "frm1_imgHilfeAssistent", "frm1_imgHilfe_Start"}) {
      auto* c = dynamic_cast<TControl*>(Form1->FindComponent(name));
      ASSERT_NE(c, nullptr) << name;
      EXPECT_LE(c->Left + c->Width, Form1->ClientWidth) << name;
      for (int i = 0; i < bar->ButtonCount; ++i) {
        TToolButton* b = bar->Buttons[i];
        if (!b->Visible) continue;
        const int links = bar->Left + b->Left, oben = bar->Top + b->Top;
        const bool frei = c->Left >= links + b->Width || c->Left + c->Width <= links || c->Top >= oben + b->Height ||
                          c->Top + c->Height <= oben;
        EXPECT_TRUE(frei) << name << " covers " << b->Name();
      }
    }
  };
  pruefen("started");
  Form1->frm1_MenuZusatz_Debug->Tag = 1;  // silent
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
  Settle();
  ASSERT_TRUE(Form1->oDebug);
  pruefen("debug");
  Shot(Form1, "mainwindow_debug_toolbar");
  Form1->frm1_MenuZusatz_Debug->Tag = 1;
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
  // As during the start: the two right tiles hidden, the window laid out again.
  Form1->frm1_panTools->Visible = false;
  Form1->frm1_panHilfe->Visible = false;
  Form1->FormResize(Form1);
  Settle();
  pruefen("start");
  // The start's first tick hides them itself.
  Form1->frm1_panTools->Visible = true;
  Form1->frm1_panHilfe->Visible = true;
  Form1->FormResize(Form1);
  Form1->frm1_tmrPrgStart->Tag = 0;
  Form1->frm1_tmrPrgStartTimer(nullptr);
  Settle();
  pruefen("first tick");
}

// In debug mode every item of the bar's menus shows its symbol number after the caption: the
// menus are wide enough that caption and shortcut keep a gap, measured in the fonts the painter
// draws them in (the menu's own font for the caption, Arial 8 for the shortcut).
TEST_P(MainWindowOnScreen, DebugMenuItemsKeepCaptionAndShortcutApart) {
  if (GetParam().width) GTEST_SKIP() << "at the demo's screen";
  Starten();
  // Debug mode reports in boxes; each is closed as a user would and its text kept.
  QTimer boxen;
  QObject::connect(&boxen, &QTimer::timeout, [this] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) texte.Aufnehmen(box);
      modal->close();
    }
  });
  boxen.start(50);
  Form1->frm1_MenuZusatz_Debug->Tag = 1;  // silent
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
  Settle();
  ASSERT_TRUE(Form1->oDebug);
  TFont normal, arial;
  arial.Name = "Arial";
  arial.Size = 8;
  const QFontMetrics text(vcl::qt::ToQtFont(normal)), kurz(vcl::qt::ToQtFont(arial));
  auto* fenster = static_cast<vcl::qt::FormWindow*>(W(Form1));
  TMenuItem* leiste = Form1->frm1_Menu1->Items;
  int geprueft = 0;
  bool gespeichert = false;
  for (int i = 0; i < leiste->Count; ++i) {
    TMenuItem* titel = leiste->Items[i];
    QMenu* menu = nullptr;
    for (QAction* a : fenster->MenuBar()->actions())
      if (a->menu() && a->text() == vcl::qt::ToQt(titel->Caption)) menu = a->menu();
    if (!titel->Visible || !menu) continue;
    SCOPED_TRACE(titel->Name());
    menu->popup(fenster->mapToGlobal(QPoint(10, 30)));
    Elapse(50);
    int breite = 0;
    for (QAction* a : menu->actions())
      if (auto* wa = qobject_cast<QWidgetAction*>(a); wa && wa->defaultWidget())
        breite = std::max(breite, wa->defaultWidget()->width());
    for (int j = 0; j < titel->Count; ++j) {
      TMenuItem* item = titel->Items[j];
      if (!item->Visible || item->ShortCut == 0) continue;
      const String caption =
          StripHotkey(item->Caption) + " (iSymb: " + IntToStr(item->Checked ? 58 : item->ImageIndex) + ")   ";
      const int noetig = 25 + text.horizontalAdvance(vcl::qt::ToQt(caption)) + 8 +
                         kurz.horizontalAdvance(vcl::qt::ToQt(ShortCutToText(item->ShortCut))) + 11;
      EXPECT_GE(breite, noetig) << item->Name();
      ++geprueft;
    }
    if (geprueft && !gespeichert)  // the first menu with shortcuts, for a person to look at
      gespeichert = menu->grab().save(QStringLiteral(VELORIN_BUILD_DIR "/screens/mainwindow_menu_debug.png"));
    menu->close();
  }
  EXPECT_GT(geprueft, 0);
  Form1->frm1_MenuZusatz_Debug->Tag = 1;
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Groessen, MainWindowOnScreen,
    ::testing::Values(
        // Without window settings the window opens maximised.
        Fenster{"", "mainwindow", 0, 0, 0, 0},
        // Stored bounds below the least size give the least size, 990 x 700, for 1024 x 768 screens.
        Fenster{"[Anzeige]\r\nMaximiert=0\r\nStartX=5\r\nStartY=5\r\nStartB=800\r\nStartH=600\r\n",
                "mainwindow_990x700", 5, 5, 990, 700}),
    [](const ::testing::TestParamInfo<Fenster>& info) { return std::string(info.param.bild); });

}  // namespace
