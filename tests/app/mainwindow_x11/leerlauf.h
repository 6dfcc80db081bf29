#pragma once
// A program left alone on a real display: what its windows paint and what it sends to the server
// while nobody touches it. `Ruhe(form, grids)` lets the settled window wait 5 s on the test clock
// (the events waiting, then every program timer due within that time, as `Elapse` runs them) and
// fails when a statement reached the server meanwhile or one of the named grids painted; then it
// lets the window system run rounds without input or timer and fails on any window that paints in
// half of them or more (the widget with the focus excepted: its caret blinks). A paint that
// schedules a paint of itself, or a mirror pass that repaints what did not change, paints in every
// round; a window the window manager exposes paints in one or two.
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/foundation/programwindow.h"
#include "platform/dbx/statements.h"
#include "platform/qt/view.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "support/bildschirm_fixture.h"
#include "support/testdb.h"

namespace leerlauf {

inline bool AufDemSchirm() {
  const char* display = std::getenv("DISPLAY");
  return display && *display && QGuiApplication::platformName() == QLatin1String("xcb");
}

// The demo's tenant database (tools/demo) under the name `db` on the test server.
inline void DemoLaden(const std::string& db) {
  ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
  testdb::DropDatabase(db);
  const std::string src = VELORIN_SOURCE_DIR;
  const std::string cmd = "sed -e 's/`velorin_6`/`" + db + "`/' " + src + "/tools/demo/schema.sql | cat - " + src +
                          "/tools/demo/data.sql | " + src + "/tools/testdb client \"$VELORIN_TESTDB_DIR\" " +
                          "--default-character-set=latin1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// Counts the paints of every widget while it lives.
class Malzaehler : public QObject {
 public:
  Malzaehler() { QApplication::instance()->installEventFilter(this); }
  ~Malzaehler() override { QApplication::instance()->removeEventFilter(this); }
  std::map<QWidget*, int> Gemalt;

 private:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) ++Gemalt[static_cast<QWidget*>(o)];
    return false;
  }
};

// The control a widget shows (or is part of), by its name and its form's.
inline std::string Name(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (TControl* c = vcl::qt::CurrentScreen()->ControlOf(p)) {
      TCustomForm* f = GetParentForm(c);
      return (f && f != static_cast<TControl*>(c) ? std::string(f->Name()) + "." : std::string()) +
             std::string(c->Name()) + (p == w ? std::string() : " (" + std::string(w->metaObject()->className()) + ")");
    }
  return w->metaObject()->className();
}

// One round trip to the X server: the events of every request before it are on their way.
inline void XRundreise() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

inline bool Teil(QWidget* w, const std::set<QWidget*>& von) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (von.count(p)) return true;
  return false;
}

inline void Ruhe(TCustomForm* form, const std::vector<TControl*>& raster) {
  SCOPED_TRACE(std::string("idle: ") + std::string(form->Name()));
  std::set<QWidget*> gitter;
  for (TControl* c : raster)
    if (QWidget* w = screentest::ScreenTest::W(c)) gitter.insert(w);
  // Settled: what the window's opening left waiting has run.
  screentest::ScreenTest::Elapse(500);
  for (int i = 0; i < 3; ++i) screentest::ScreenTest::Settle();
  const unsigned long vorher = dbx::StatementsSent();
  {
    Malzaehler z;
    screentest::ScreenTest::Elapse(5000);
    EXPECT_EQ(dbx::StatementsSent() - vorher, 0u) << "statements sent in 5 s idle";
    for (const auto& [w, n] : z.Gemalt)
      if (Teil(w, gitter)) ADD_FAILURE() << Name(w) << " painted " << n << " times in 5 s idle";
  }
  // No timer is due for the next 5 s now; the window system alone runs, round by round, each
  // round waiting for the X server to have handled what came before. A window the window manager
  // exposes paints in a round or two; a paint that schedules the next paints in every round.
  const unsigned long danach = dbx::StatementsSent();
  Malzaehler z;
  std::map<QWidget*, int> runden;
  constexpr int kRunden = 20;
  for (int i = 0; i < kRunden; ++i) {
    XRundreise();
    screentest::ScreenTest::Settle();
    for (auto& [w, n] : z.Gemalt)
      if (n > 0) ++runden[w];
    z.Gemalt.clear();
  }
  EXPECT_EQ(dbx::StatementsSent() - danach, 0u) << "statements sent without input or timer";
  QWidget* fokus = QApplication::focusWidget();
  for (const auto& [w, n] : runden)
    if (n >= kRunden / 2 && w != fokus && !(fokus && fokus->isAncestorOf(w)))
      ADD_FAILURE() << Name(w) << " painted in " << n << " of " << kRunden << " rounds without input or timer";
}

// Every grid of a form.
inline std::vector<TControl*> Gitter(TCustomForm* form) {
  std::vector<TControl*> g;
  for (int i = 0; i < form->ComponentCount; ++i)
    if (auto* c = dynamic_cast<TCustomGrid*>(form->Components[i])) g.push_back(c);
  return g;
}

// A form left idle: no statement, none of its grids painting, no window painting on.
inline void Ruhe(TCustomForm* form) { Ruhe(form, Gitter(form)); }

// Every page of every page control of the form in front once, each left idle: the outer pages
// first, then on each the pages of the page controls it shows.
inline void SeitenRuhe(TCustomForm* form, TPageControl* haupt) {
  auto zeigt = [](TControl* c) {
    for (TControl* p = c; p; p = p->Parent)
      if (!p->Visible) return false;
    return true;
  };
  for (int i = 0; i < haupt->PageCount; ++i) {
    haupt->ActivePageIndex = i;
    screentest::ScreenTest::Settle();
    const std::string seite = std::string(haupt->Pages[i]->Caption());
    SCOPED_TRACE("page " + seite);
    bool innere = false;
    for (int k = 0; k < form->ComponentCount; ++k) {
      auto* pc = dynamic_cast<TPageControl*>(form->Components[k]);
      if (!pc || pc == haupt || !zeigt(pc)) continue;
      innere = true;
      for (int j = 0; j < pc->PageCount; ++j) {
        if (!pc->Pages[j]->TabVisible) continue;
        pc->ActivePageIndex = j;
        screentest::ScreenTest::Settle();
        SCOPED_TRACE("page " + seite + " > " + std::string(pc->Pages[j]->Caption()));
        Ruhe(form);
      }
    }
    if (!innere) Ruhe(form);
  }
}

// While a menu command runs: every window it shows is left idle (Ruhe) and then closed as its close
// box closes it; a box is answered with its escape button (No, Cancel), a file dialog cancelled.
// The texts of the boxes are kept.
class Fensterwache : public QObject {
 public:
  explicit Fensterwache(TCustomForm* haupt) : haupt_(haupt) {
    takt_.setInterval(50);
    connect(&takt_, &QTimer::timeout, this, [this] { Runde(); });
    takt_.start();
  }
  std::vector<std::string> Boxen;  // "item: text"
  std::set<std::string> Geprueft;
  std::string Punkt;  // the menu item whose command runs
  // The windows shown without waiting (not modal): each idle, then closed.
  void Offene() {
    for (int i = 0; i < Screen->FormCount; ++i) {
      TCustomForm* f = Screen->Forms[i];
      if (f == haupt_ || !f->Visible) continue;
      if (QWidget* w = screentest::ScreenTest::W(f); !w || !w->isVisible()) continue;
      busy_ = true;
      geprueft_ = f;
      Pruefen(f);
      geprueft_ = nullptr;
      busy_ = false;
      f->Close();
    }
    screentest::ScreenTest::Settle();
  }

 private:
  void Pruefen(TCustomForm* f) {
    const std::string name = std::string(f->Name());
    if (Geprueft.insert(name).second) Ruhe(f);
  }
  void Runde() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      Boxen.push_back(Punkt + ": " + box->text().toStdString());
      QAbstractButton* b =
          box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton*>(box->defaultButton());
      if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
      if (b) b->click();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      auto* f = dynamic_cast<TCustomForm*>(vcl::qt::CurrentScreen()->ControlOf(modal));
      if (f && f != haupt_ && f != geprueft_) {
        // A window that opens while another is being checked (its timer opened it) is closed
        // unchecked; it is met on its own menu item.
        if (busy_) {
          f->Close();
          return;
        }
        // Checked from a call of its own: a timer's slot does not run again while it runs, and
        // the boxes the window shows meanwhile are answered by this one.
        busy_ = true;
        geprueft_ = f;
        QTimer::singleShot(0, this, [this, f] {
          Pruefen(f);
          geprueft_ = nullptr;
          busy_ = false;
          f->Close();
        });
      } else if (auto* d = qobject_cast<QDialog*>(modal); d && !f) {
        d->reject();
      }
    }
    if (!busy_)
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(w) && w->isVisible()) w->close();
  }
  TCustomForm* haupt_;
  TCustomForm* geprueft_ = nullptr;  // the window being checked now
  QTimer takt_;
  bool busy_ = false;
};

// The items of a menu that open a window ("...") and a user can reach, depth first.
inline void Fensterpunkte(TMenuItem* menue, std::vector<TMenuItem*>& out) {
  for (int i = 0; i < menue->Count; ++i) {
    TMenuItem* item = menue->Items[i];
    if (!item->Visible || !item->Enabled || item->Caption == "-") continue;
    if (item->Count > 0) {
      Fensterpunkte(item, out);
      continue;
    }
    const String c = item->Caption;
    if (item->OnClick && c.size() > 3 && c.compare(c.size() - 3, 3, "...") == 0) out.push_back(item);
  }
}

// Every window the main menu of `haupt` opens ("..." items, but those named in `auslassen`) left
// idle and closed again; the boxes the commands showed are printed.
inline void MenueRuhe(TForm* haupt, const std::set<std::string>& auslassen) {
  std::vector<TMenuItem*> punkte;
  Fensterpunkte(haupt->Menu->Items, punkte);
  Fensterwache wache(haupt);
  for (TMenuItem* item : punkte) {
    const std::string name = std::string(item->Name());
    if (auslassen.count(name) || auslassen.count(std::string(item->Caption()))) continue;
    SCOPED_TRACE("menu " + std::string(item->Caption()) + " (" + name + ")");
    wache.Punkt = name.empty() ? std::string(item->Caption()) : name;
    item->Click();
    screentest::ScreenTest::Settle();
    wache.Offene();
    haupt->Enabled = true;
    // The walk goes on with the program as the user left it: running and connected.
    if (Application->Terminated) {
      ADD_FAILURE() << "the program ends after this command: leave it out";
      break;
    }
    if (Program() && !Program()->Connected()) ADD_FAILURE() << "the program lost its connection";
  }
  std::cout << "idle: " << wache.Geprueft.size() << " windows of the menus left idle:";
  for (const std::string& f : wache.Geprueft) std::cout << " " << f;
  std::cout << "\nidle: boxes answered:";
  for (const std::string& b : wache.Boxen) std::cout << "\n  " << b;
  std::cout << std::endl;
}

// The fixture: a screen test of a program on a real display against the demo's database, which
// each test suite loads afresh under a name of this run (DemoDb). Without a display the tests are
// skipped (a derived SetUp returns when IsSkipped()).
class LeerlaufTest : public screentest::BildschirmTest {
 protected:
  static std::string DemoDb() { return "idle_" + std::to_string(getpid()); }
  static void SetUpTestSuite() {
    if (AufDemSchirm()) DemoLaden(DemoDb());
  }
  static void TearDownTestSuite() {
    if (AufDemSchirm()) testdb::DropDatabase(DemoDb());
  }
  void SetUp() override {
    if (!AufDemSchirm()) GTEST_SKIP() << "needs an X display with a window manager (tools/xvfb-wm)";
    BildschirmTest::SetUp();
  }

  // Opens the modal window `form` through `oeffnen`; once `bereit` says it is filled, `pruefen`
  // runs inside its modal loop and then the window closes as its close box closes it.
  static void ImModalen(TCustomForm* form, std::function<bool()> bereit, std::function<void()> pruefen,
                        std::function<void()> oeffnen) {
    bool geprueft = false;
    QTimer takt;
    takt.setInterval(50);
    int runden = 0;
    QObject::connect(&takt, &QTimer::timeout, [&] {
      if (geprueft) return;
      if (++runden > 600) {
        ADD_FAILURE() << std::string(form->Name()) << " never got ready";
        geprueft = true;
        form->Close();
        return;
      }
      if (!form->Visible || QApplication::activeModalWidget() != W(form) || !bereit()) return;
      geprueft = true;
      takt.stop();
      pruefen();
      form->Close();
    });
    takt.start();
    oeffnen();
    EXPECT_TRUE(geprueft);
    Settle();
  }
};

}  // namespace leerlauf
