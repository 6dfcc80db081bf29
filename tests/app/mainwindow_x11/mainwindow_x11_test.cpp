// The main window on a real X display under a real window manager (tools/xvfb-wm: Xvfb and openbox),
// used as a user uses it: the mouse on the menus and the window manager's buttons, keys on the
// dialogs, all as real X input (XTEST through xdotool). Each test starts the program in a fresh
// program folder without a database and looks at what the user sees and what the program leaves
// behind. Without a display the tests are skipped.
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "app/mainwindow/start_fixture.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/win/process.h"
#include "support/bildschirm_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using screentest::ScreenTest;

// ---- real input ----------------------------------------------------------------------------------

void Xdo(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  ASSERT_TRUE(p.waitForFinished(10000)) << args.join(' ').toStdString();
}

void MausKlick(QPoint global) {
  // "--sync" waits for the pointer to move, for ever when it stands there already (a click again).
  if (QCursor::pos() != global) Xdo({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
  Xdo({"click", "1"});
}

// A key on the given window, which the window manager makes the active one first.
void Taste(QWidget* window, const char* key) {
  Xdo({"windowactivate", "--sync", QString::number(window->winId())});
  Xdo({"key", key});
}

// The window's place in the stacking order as the X server reports it (the root's children,
// bottom first; a managed window counts by its frame), or -1 when it is not there.
int Stapelplatz(QWidget* w) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !w) return -1;
  xcb_connection_t* c = x11->connection();
  auto baum = [c](xcb_window_t fenster) {
    return std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)>(
        xcb_query_tree_reply(c, xcb_query_tree(c, fenster), nullptr), &free);
  };
  xcb_window_t oben = static_cast<xcb_window_t>(w->winId());
  xcb_window_t wurzel = XCB_NONE;
  for (;;) {
    auto r = baum(oben);
    if (!r) return -1;
    wurzel = r->root;
    if (r->parent == wurzel || r->parent == XCB_NONE) break;
    oben = r->parent;
  }
  auto r = baum(wurzel);
  if (!r) return -1;
  const xcb_window_t* kinder = xcb_query_tree_children(r.get());
  for (int i = 0; i < xcb_query_tree_children_length(r.get()); ++i)
    if (kinder[i] == oben) return i;
  return -1;
}

bool StehtUeber(QWidget* oben, QWidget* unten) {
  const int a = Stapelplatz(oben), b = Stapelplatz(unten);
  return a >= 0 && b >= 0 && a > b;
}

std::string Lesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the user does, step by step: each step waits until what it needs shows, then acts. The
// steps run from a timer, so they go on while a modal dialog or a message box has its own loop.
// Message boxes no step waits for are answered with Return when the answerer accepts them (debug
// mode shows many; they come from the program's timers, whenever those fire). A walk that has not
// ended after its time limit closes what is open and stops, so a test fails instead of hanging.
class Ablauf {
 public:
  Ablauf() {
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Weiter(); });
  }
  void Dann(std::function<bool()> bereit, std::function<void()> tun) { schritte_.push_back({bereit, tun}); }
  void Beantworten(std::function<bool(QMessageBox*)> annehmen) { annehmen_ = std::move(annehmen); }
  void Start() {
    seit_.start();
    timer_.start();
  }
  bool Fertig() const { return schritte_.empty() && !abgelaufen_; }
  // How many boxes the answerer answered so far.
  int Beantwortet() const { return static_cast<int>(beantwortet_.size()); }

 private:
  static constexpr qint64 kGrenzeMs = 120000;
  void Weiter() {
    if (schritte_.empty() || busy_) return;
    busy_ = true;
    if (seit_.elapsed() > kGrenzeMs) {
      Abbrechen();
    } else if (schritte_.front().first()) {
      auto tun = schritte_.front().second;
      schritte_.pop_front();
      tun();
    } else {
      BoxBeantworten();
    }
    busy_ = false;
  }
  void BoxBeantworten() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !annehmen_ || !annehmen_(box)) return;
    // A key still on its way to this box is not pressed again before a while has passed.
    if (box == gedrueckt_ && gedrueckt_seit_.elapsed() < 3000) return;
    if (box != gedrueckt_) beantwortet_.push_back(box->text().toStdString());
    gedrueckt_ = box;
    gedrueckt_seit_.start();
    Taste(box, "Return");
  }
  void Abbrechen() {
    std::string boxen;
    for (const std::string& t : beantwortet_) boxen += "\n  " + t;
    ADD_FAILURE() << "the walk did not end; " << schritte_.size() << " steps left; boxes answered:" << boxen;
    abgelaufen_ = true;
    schritte_.clear();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
  }
  QTimer timer_;
  QElapsedTimer seit_, gedrueckt_seit_;
  std::deque<std::pair<std::function<bool()>, std::function<void()>>> schritte_;
  std::function<bool(QMessageBox*)> annehmen_;
  QPointer<QMessageBox> gedrueckt_;
  std::vector<std::string> beantwortet_;
  bool busy_ = false, abgelaufen_ = false;
};

class MainWindowX11 : public screentest::BildschirmTest {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display with a window manager (tools/xvfb-wm)";
    BildschirmTest::SetUp();
    TestordnerAnlegen("velorin_x11", {"prog/Kunde/Konfiguration"});
    prog = dir_.string() + "/prog/";
    std::ofstream(prog + "Kunde/Konfiguration/benutzer.ini") << "|Kunde||0" << std::string(98, '1') << "||\r\n";
    ProgrammOrdnerSetzen("prog");
  }
  void TearDown() override {
    if (!dir_.empty()) {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      ProgrammFormenFreigeben();
      SetParamsForTests({});
    }
    BildschirmTest::TearDown();
  }

  // kunde.ini: the login switch and further sections.
  void Einstellungen(bool login, const std::string& weitere = "") {
    std::ofstream(prog + "Kunde/kunde.ini") << "[Allgemein]\r\nNoUpdate=1\r\nPasswort=" << (login ? 1 : 0) << "\r\n"
                                            << weitere;
  }

  // Creates the forms as the program does and shows the main window; the start ticks and the
  // user's steps run until the steps are done and the start has ended (or, bisZumEnde, until the
  // program has ended).
  void Laufen(Ablauf& ablauf, bool bisZumEnde = false, int ms = 30000) {
    Application->CreateForm(Form1);
    Application->CreateForm(Form4);
    Application->CreateForm(Form99);
    ablauf.Start();
    Form1->Show();
    // Until then, or until the time given is up.
    static_cast<void>(QTest::qWaitFor(
        [&] {
          return Application->Terminated || (!bisZumEnde && ablauf.Fertig() && !Form1->frm1_panInfoTafel->Visible &&
                                             !Form1->frm1_tmrPrgStart->Enabled);
        },
        ms));
    Settle();
  }

  static QWidget* Fenster(TCustomForm* f) {
    QWidget* w = W(f);
    return w && w->isVisible() ? w : nullptr;
  }
  static bool Gestartet() { return Form1 && !Form1->frm1_panInfoTafel->Visible && Fenster(Form1); }

  // A message box up now with this text in it.
  static QMessageBox* Box(const char* text) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->text().contains(QString::fromLatin1(text)) ? box : nullptr;
  }

  // The menu command at this path of captions chosen with the mouse, one level after the other,
  // until `gewirkt` shows that the command ran. A box that opens meanwhile closes the open menus or
  // takes the click; once it is answered the walk clicks again from where the menus stand. A click
  // that changes nothing is given again after a while that doubles each time, so a slow machine is
  // not clicked faster than it answers.
  void Menue(Ablauf& ablauf, std::vector<QString> pfad, std::function<bool()> gewirkt) {
    struct Stand {
      int ebene = -1, antworten = 0;
      qint64 geduld = 3000;
      QElapsedTimer seit;
    };
    auto stand = std::make_shared<Stand>();
    const Ablauf* a = &ablauf;
    ablauf.Dann(
        [pfad, stand, a, gewirkt] {
          if (stand->ebene >= 0 && gewirkt()) return true;
          if (!Gestartet() || QApplication::activeModalWidget()) return false;
          // The deepest open menu and the deepest level of the path it shows.
          int ebene = 0;
          QPoint ziel;
          if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && menu->isVisible()) {
            for (QAction* act : menu->actions())
              for (size_t i = 1; i < pfad.size(); ++i)
                if (act->text().section(QLatin1Char('\t'), 0, 0) == pfad[i] && !menu->actionGeometry(act).isEmpty() &&
                    static_cast<int>(i) > ebene) {
                  ebene = static_cast<int>(i);
                  ziel = menu->mapToGlobal(menu->actionGeometry(act).center());
                }
            if (ebene == 0) return false;  // another menu: it goes with the next box or click
          } else {
            auto* bar = static_cast<vcl::qt::FormWindow*>(W(Form1))->MenuBar();
            for (QAction* act : bar->actions())
              if (act->text() == pfad[0]) ziel = bar->mapToGlobal(bar->actionGeometry(act).center());
          }
          // The last click is still on its way unless a deeper menu shows or a box was answered.
          const bool wartet = ebene <= stand->ebene && a->Beantwortet() == stand->antworten;
          if (wartet && stand->seit.elapsed() < stand->geduld) return false;
          stand->geduld = wartet ? stand->geduld * 2 : 3000;
          stand->ebene = ebene;
          stand->antworten = a->Beantwortet();
          stand->seit.start();
          MausKlick(ziel);
          return false;
        },
        [] {});
  }

  static String Journal() { return Lesen(Form1->zBerichtePfad + "Bericht_1_Allgemein.txt"); }

  // The program ended as the program end does it: settings written, client file gone, journal line.
  void SauberBeendet() {
    EXPECT_TRUE(Application->Terminated);
    EXPECT_NE(Lesen(prog + "Kunde/kunde.ini").find("Beobachter="), std::string::npos);
    bool clientDatei = false;
    for (const auto& e : std::filesystem::directory_iterator(Form1->zKonfigPfad))
      if (e.path().filename().string().rfind("Client_", 0) == 0) clientDatei = true;
    EXPECT_FALSE(clientDatei);
    EXPECT_NE(Journal().find("Programm beendet (PC: "), std::string::npos);
  }

  std::string prog;
};

// Tools > Administrator > "Debugmodus aktivieren" rebuilds the menu bar (the item's check mark)
// while the clicked menu still handles the click: the program goes on, twice. In debug mode the
// program's timers show their debug boxes (the device shown after the list's pick, pictures
// checked); the user answers each and goes on.
TEST_F(MainWindowX11, DebugModeFromTheMenuBarWithTheMouse) {
  Einstellungen(false);
  SetParamsForTests({"-nostart"});
  Ablauf ablauf;
  ablauf.Beantworten([](QMessageBox*) { return Form1->oDebug; });
  Menue(ablauf, {"&Tools", "Administrator", "Debugm&odus aktivieren"}, [] { return Form1->oDebug; });
  ablauf.Dann([] { return Box("Im Debugmodus") != nullptr; }, [] { Taste(Box("Im Debugmodus"), "Return"); });
  ablauf.Dann([] { return Form1->oDebug && !QApplication::activeModalWidget(); }, [] {});
  Menue(ablauf, {"&Tools", "Administrator", "Debugm&odus aktivieren"}, [] { return !Form1->oDebug; });
  Laufen(ablauf);
  EXPECT_TRUE(ablauf.Fertig());
  EXPECT_FALSE(Form1->oDebug);
  EXPECT_FALSE(Form1->frm1_MenuZusatz_Debug->Checked);
  Shot(Form1, "x11_debug_menu");
}

// Escape in the login dialog at the start ends the program through the program end; in debug
// mode the one box of the dialog's close comes first.
TEST_F(MainWindowX11, EscapeInTheLoginAtStartEndsTheProgram) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "normal");
    Einstellungen(true);
    SetParamsForTests(debug ? std::vector<String>{"-nostart", "-debug"} : std::vector<String>{"-nostart"});
    int boxen = 0;
    Ablauf ablauf;
    // Debug mode shows the tenant information read at the start before the login.
    if (debug)
      ablauf.Dann([] { return Box("Lade Mandanteninfos") != nullptr; },
                  [&boxen] {
                    ++boxen;
                    Taste(Box("Lade Mandanteninfos"), "Return");
                  });
    ablauf.Dann([] { return Form4 && Fenster(Form4) && QApplication::activeModalWidget() == W(Form4); },
                [] { Taste(W(Form4), "Escape"); });
    if (debug)
      ablauf.Dann([] { return Box("Beenden oEnde?") != nullptr; },
                  [&boxen] {
                    ++boxen;
                    Taste(Box("Beenden oEnde?"), "Return");
                  });
    Laufen(ablauf, true);
    EXPECT_TRUE(ablauf.Fertig());
    EXPECT_EQ(boxen, debug ? 2 : 0);
    EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
    SauberBeendet();
    ProgrammFormenFreigeben();
    Application->ResetState();
    Settle();
  }
}

// The close box of the window manager's frame ends the program through the program end.
TEST_F(MainWindowX11, CloseBoxOfTheFrameEndsTheProgram) {
  Einstellungen(false);
  SetParamsForTests({"-nostart"});
  Ablauf ablauf;
  // Once the window manager has framed the window: its close button is at the right end of the
  // title bar.
  // A click the window did not take yet (the start still running) is given again.
  auto bereit = [] {
    return Gestartet() && Form1->Enabled && !Form1->frm1_tmrPrgStart->Enabled &&
           W(Form1)->geometry().top() > W(Form1)->frameGeometry().top();
  };
  auto seit = std::make_shared<QElapsedTimer>();
  auto klick = [seit] {
    seit->start();
    QWidget* w = W(Form1);
    const QRect rahmen = w->frameGeometry();
    const int titel = w->geometry().top() - rahmen.top();
    MausKlick(QPoint(rahmen.right() - titel / 2, rahmen.top() + titel / 2));
  };
  for (int versuch = 0; versuch < 3; ++versuch) {
    ablauf.Dann(bereit, klick);
    ablauf.Dann([seit] { return seit->elapsed() > 4000; }, [] {});
  }
  Laufen(ablauf, true);
  SauberBeendet();
}

// The help assistant closed with the close button of its frame is gone from the screen, and
// "Hilfe&assistent..." shows it again (the command alternates between showing and closing it).
TEST_F(MainWindowX11, HelpAssistantClosedByItsFrameOpensAgainFromTheMenu) {
  Einstellungen(false, "[Assistent]\r\nAktiv=0\r\n");
  SetParamsForTests({"-nostart"});
  Ablauf ablauf;
  ablauf.Dann([] { return Gestartet(); }, [] { Application->CreateForm(Form35); });
  auto offen = [] { return Form35 && Form35->Visible && Fenster(Form35); };
  Menue(ablauf, {"&Hilfe", "Hilfe&assistent..."}, offen);
  // Once the window manager has framed it: the close button at the right end of its title bar, a
  // click the window did not take yet given again.
  auto seit = std::make_shared<QElapsedTimer>();
  auto gerahmt = [] {
    QWidget* w = Fenster(Form35);
    return w && w->geometry().top() > w->frameGeometry().top();
  };
  auto klick = [seit] {
    seit->start();
    QWidget* w = W(Form35);
    const QRect rahmen = w->frameGeometry();
    const int titel = w->geometry().top() - rahmen.top();
    MausKlick(QPoint(rahmen.right() - titel / 2, rahmen.top() + titel / 2));
  };
  bool zuNachKlick = false, ungemappt = false, merker = true;
  int obenVorher = -1, clientVorher = -1;
  int clientSoll = -1;
  ablauf.Dann(gerahmt, [&, klick] {
    obenVorher = Form35->Top;
    clientVorher = W(Form35)->geometry().top();
    int x = 0;
    Form35->ClientOrigin(x, clientSoll);
    klick();
  });
  ablauf.Dann([seit] { return !Form35->Visible || seit->elapsed() > 4000; }, [] {});
  ablauf.Dann([seit] { return !Form35->Visible || seit->elapsed() > 8000; },
              [&] {
                zuNachKlick = !Form35->Visible;
                Settle();
                ungemappt = !W(Form35)->isVisible();
                merker = Form1->oAssistent;
              });
  Menue(ablauf, {"&Hilfe", "Hilfe&assistent..."}, offen);
  // Shown again, framed, it stands where it stood when it was closed.
  ablauf.Dann(gerahmt, [] {});
  Laufen(ablauf);
  EXPECT_TRUE(ablauf.Fertig());
  // The client area stood at the form's client origin, below the frame of the window manager (not
  // a title bar lower); shown again it stands where it was closed.
  EXPECT_EQ(clientVorher, clientSoll);
  if (Form35 && Fenster(Form35)) {
    EXPECT_EQ(Form35->Top, obenVorher);
    EXPECT_EQ(W(Form35)->geometry().top(), clientVorher);
  }
  EXPECT_TRUE(zuNachKlick) << "the close button did not close the assistant";
  EXPECT_TRUE(ungemappt) << "the closed assistant stays on the screen";
  EXPECT_FALSE(merker);
  EXPECT_TRUE(offen()) << "the menu did not show the assistant again";
  EXPECT_TRUE(Form1->oAssistent);
  if (Form35 && Fenster(Form35)) Shot(Form35, "x11_assistent_wieder");
}

// A question asked while the progress window (which stays on top) is open, as the table search
// asks "Ende der Daten/Liste ist erreicht" before it closes the window: the box stands above the
// progress window, so the mouse answers it even where the progress window lies over its button.
TEST_F(MainWindowX11, QuestionStandsAboveTheProgressWindow) {
  Einstellungen(false);
  SetParamsForTests({"-nostart"});
  Ablauf ablauf;
  Laufen(ablauf);
  ASSERT_TRUE(Gestartet());
  BalkenAnzeige(0, 10, 0, "Suche wird durchgeführt");
  Settle();
  ASSERT_TRUE(Fenster(Form99));
  bool ueberdeckt = false, darueber = false;
  QElapsedTimer seit;
  seit.start();
  std::function<void()> schritt = [&] {
    auto* box = Box("Ende der Liste");
    if (!box) {
      if (seit.elapsed() < 20000) QTimer::singleShot(50, schritt);
      return;
    }
    QAbstractButton* nein = nullptr;
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("Nein")) nein = b;
    const QPoint ziel = nein->mapToGlobal(nein->rect().center());
    // The progress window over the box's button, where a search may leave it.
    Form99->Left = ziel.x() - 60;
    Form99->Top = ziel.y() - 30;
    screentest::Backend().Sync();
    ueberdeckt = QTest::qWaitFor([&] { return W(Form99)->frameGeometry().contains(ziel); }, 5000);
    // The window manager stacks on its own time: the box must come to stand above the progress
    // window in the X server's stacking order (under it, no click of the user could reach it).
    darueber = QTest::qWaitFor([&] { return StehtUeber(box, W(Form99)); }, 10000);
    MausKlick(ziel);
    // On a loaded machine the window manager may restack after the click: the box still open
    // gets the click again a few times. Under the progress window every click goes to that window,
    // so the box stays open and is closed at last so that the test ends (and fails).
    auto nochmal = std::make_shared<std::function<void(int)>>();
    *nochmal = [ziel, nochmal](int rest) {
      QTimer::singleShot(700, [ziel, nochmal, rest] {
        auto* offen = Box("Ende der Liste");
        if (!offen) return;
        if (rest == 0) {
          offen->reject();
          return;
        }
        MausKlick(ziel);
        (*nochmal)(rest - 1);
      });
    };
    (*nochmal)(5);
  };
  QTimer::singleShot(50, schritt);
  int antwort = Application->MessageBox("Ende der Liste ist erreicht. Von vorn suchen?", "Suche",
                                        MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_TRUE(ueberdeckt);
  EXPECT_TRUE(darueber) << "the box stands under the progress window";
  EXPECT_EQ(antwort, IDNO);
  BalkenAnzeige(2, 0, 0, "");
}

// Maximised is the window manager's: the whole frame with the status bar lies on the screen, and
// the manager's restore and maximise keep it so.
TEST_F(MainWindowX11, MaximisedWindowLiesOnTheScreen) {
  Einstellungen(false);
  SetParamsForTests({"-nostart"});
  Ablauf ablauf;
  Laufen(ablauf);
  ASSERT_TRUE(Gestartet());
  auto liegtAufDemSchirm = [](const char* wann) {
    SCOPED_TRACE(wann);
    QWidget* w = W(Form1);
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect rahmen = w->frameGeometry();
    EXPECT_TRUE(schirm.contains(rahmen)) << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x"
                                         << rahmen.height();
    TStatusBar* bar = Form1->frm1_stbStatus;
    QWidget* sb = W(bar);
    const QRect unten(sb->mapToGlobal(QPoint(0, 0)), sb->size());
    EXPECT_TRUE(schirm.contains(unten)) << unten.y() << "+" << unten.height();
    EXPECT_EQ(bar->Top + bar->Height, Form1->ClientHeight);
    EXPECT_EQ(Form1->ClientHeight, static_cast<vcl::qt::FormWindow*>(w)->Client()->height());
  };
  EXPECT_EQ(Form1->WindowState, wsMaximized);
  EXPECT_TRUE(W(Form1)->isMaximized());
  // The window manager frames and places the maximised window on its own time: a loaded machine
  // reports the frame before it is placed, so wait for the placement (the check below says why
  // it failed when it never comes).
  (void)QTest::qWaitFor(
      [] { return QGuiApplication::primaryScreen()->availableGeometry().contains(W(Form1)->frameGeometry()); }, 10000);
  liegtAufDemSchirm("start");
  Shot(Form1, "x11_maximised");
}

}  // namespace
