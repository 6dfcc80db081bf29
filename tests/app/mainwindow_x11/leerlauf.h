#pragma once
// A program left alone on a real display: what its windows paint and what it sends to the server
// while nobody touches it. `Ruhe(form, grids)` lets the settled window wait 5 s on the test clock
// (the events waiting, then every program timer due within that time, as `Elapse` runs them) and
// fails when a statement reached the server meanwhile or one of the named grids painted; then it
// lets the window system run a few rounds without input or timer and fails on any window that
// paints again (the widget with the focus excepted: its caret blinks). A paint that schedules a
// paint of itself paints in every such round.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "platform/dbx/statements.h"
#include "platform/qt/view.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/forms.h"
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

inline bool Teil(QWidget* w, const std::set<QWidget*>& von) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (von.count(p)) return true;
  return false;
}

inline void Ruhe(TCustomForm* form, std::initializer_list<TControl*> raster) {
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
  // No timer is due for the next 5 s now; the window system alone runs.
  const unsigned long danach = dbx::StatementsSent();
  Malzaehler z;
  for (int i = 0; i < 10; ++i) screentest::ScreenTest::Settle();
  EXPECT_EQ(dbx::StatementsSent() - danach, 0u) << "statements sent without input or timer";
  QWidget* fokus = QApplication::focusWidget();
  for (const auto& [w, n] : z.Gemalt)
    if (w != fokus && !(fokus && fokus->isAncestorOf(w)))
      ADD_FAILURE() << Name(w) << " painted " << n << " times without input or timer";
}

// The fixture: a screen test of a program on a real display.
class LeerlaufTest : public screentest::BildschirmTest {
 protected:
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
