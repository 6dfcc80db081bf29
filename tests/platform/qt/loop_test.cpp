// Popup menus and worker threads on the Qt event loop.
#include <signal.h>
#include <unistd.h>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <atomic>
#include <thread>

#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/signals.h"
#include "platform/vcl/forms/stdctrls.h"
#include "screen_fixture.h"

namespace {

using screentest::Q;
using screentest::ScreenTest;

// The form and its label are built before each test and not shown, so a test can still attach a
// popup menu or start a thread around its own Show.
class LoopOnScreen : public ScreenTest {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 300, 200);
    label = new TLabel(form);
    label->Parent = form;
    label->SetBounds(10, 10, 200, 20);
    label->Caption = "Start";
  }
  void TearDown() override {
    form->Free();
    ScreenTest::TearDown();
  }
  TForm* form = nullptr;
  TLabel* label = nullptr;
};

TEST_F(LoopOnScreen, RightClickPopupRunsTheChoiceBeforeReturning) {
  auto* menu = new TPopupMenu(form);
  auto* open = new TMenuItem(form);
  open->Caption = "Ö&ffnen";
  auto* line = new TMenuItem(form);
  line->Caption = "-";
  auto* remove = new TMenuItem(form);
  remove->Caption = "&Löschen";
  int removed = 0;
  remove->OnClick = [&](TObject*) { ++removed; };
  menu->Items->Add(open);
  menu->Items->Add(line);
  menu->Items->Add(remove);
  label->PopupMenu = menu;
  form->Show();
  Settle();
  QStringList shown;
  // The timer has to be armed before the click, because the right click does not return until the
  // popup has closed. The lambda therefore runs in the menu's own event loop and drives the menu
  // from inside.
  QTimer::singleShot(20, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Without a popup nothing is recorded, and the comparison of the captions fails.
    if (!popup) return;
    for (QAction* a : popup->actions()) shown << (a->isSeparator() ? Q(u"-") : a->text());
    for (QAction* a : popup->actions())
      if (a->text() == Q(u"&Löschen")) {
        popup->setActiveAction(a);
        QTest::keyClick(popup, Qt::Key_Return);
      }
  });
  QTest::mouseClick(W(label), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(shown, QStringList({Q(u"Ö&ffnen"), Q(u"-"), Q(u"&Löschen")}));
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(menu->LastChoice(), remove);
  EXPECT_EQ(menu->PopupComponent, label);

  // Closed without a choice: Popup reports it.
  QTimer::singleShot(20, [] {
    if (auto* popup = QApplication::activePopupWidget()) popup->close();
  });
  // The result is false when the menu closes without a choice, and the earlier count of 1 shows
  // that no handler ran again.
  EXPECT_FALSE(menu->Popup(10, 10));
  EXPECT_EQ(removed, 1);
}

TEST_F(LoopOnScreen, WorkerSynchronizeRunsOnTheGuiThread) {
  form->Show();
  Settle();
  // The worker writes this flag while the GUI thread polls it, hence the atomic. The plain on_gui
  // is read only after join.
  std::atomic<bool> done{false};
  bool on_gui = false;
  std::thread worker([&] {
    Application->Synchronize([&] {
      on_gui = Application->IsGuiThread();
      label->Caption = "Fertig";
    });
    done = true;
  });
  // Synchronize needs the GUI thread to process events. qWaitFor does so while it waits; joining
  // first would leave both threads waiting for each other.
  EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 3000));
  worker.join();
  EXPECT_TRUE(on_gui);
  Settle();
  EXPECT_EQ(W<QLabel>(label)->text(), Q(u"Fertig"));
}

}  // namespace

namespace {

TEST_F(ScreenTest, RunEndsWhenTheMainFormCloses) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->Caption = "Hauptfenster";
  main->SetBounds(10, 10, 300, 200);
  int ticks = 0;
  auto* timer = new TTimer(main);
  timer->Interval = 5;
  // The window closes after the third tick (a late fallback keeps a stalled loop from hanging).
  auto close = [&] {
    if (QWidget* w = W(main)) w->close();
  };
  timer->OnTimer = [&](TObject*) {
    // The equality lets the ticks ask for the close just once, even if more ticks arrive while the
    // window goes down.
    if (++ticks == 3) close();
  };
  QTimer::singleShot(10000, close);
  Application->Run();
  EXPECT_TRUE(Application->Terminated);
  // A run ended only by the fallback, without three timer ticks, fails here.
  EXPECT_GT(ticks, 2);
  main->Free();
}

TEST_F(ScreenTest, TermAndIntSignalsCloseTheMainFormFromTheLoop) {
  vcl::InstallEndSignals();
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    // The first pass leaves the application terminated, so the state is reset before the next
    // signal is tried.
    Application->ResetState();
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetBounds(10, 10, 300, 200);
    bool geschlossen = false, perSignal = false;
    main->OnClose = [&](TObject*, TCloseAction&) { geschlossen = true; };
    // A modal dialog is open when the signal comes: it is cancelled first.
    TForm* dialog = new TForm(main);
    dialog->SetBounds(40, 40, 200, 100);
    int modal = -1;
    // ShowModal blocks until the dialog ends, so it is started from a timer inside Run. At 10 ms
    // it is open well before the signal at 50 ms; modal stays -1 if it never returns.
    QTimer::singleShot(10, [&] { modal = dialog->ShowModal(); });
    // The signal comes from another thread, as from the session manager; the loop wakes on the pipe.
    QTimer::singleShot(50, [&] {
      perSignal = true;
      std::thread([sig] { ::kill(::getpid(), sig); }).join();
    });
    QTimer::singleShot(10000, [&] {
      // The fallback also closes the form, so it takes the flag back to make the test fail when
      // the signal itself did not end the loop.
      perSignal = false;
      main->Close();
    });  // a stalled loop must not hang
    Application->Run();
    EXPECT_TRUE(Application->Terminated);
    // OnClose must have run: the signal has to take the form's normal way of closing, not just
    // stop the loop.
    EXPECT_TRUE(geschlossen);
    EXPECT_TRUE(perSignal);
    EXPECT_EQ(modal, mrCancel);
    main->Free();
  }
  vcl::RemoveEndSignals();
}

}  // namespace
