// The message loop: posted calls inside a handler's loop, Synchronize from a worker thread.
#include <atomic>
#include <memory>

#include "headless_fixture.h"

namespace {

class LoopTest : public HeadlessTest {};

TEST_F(LoopTest, PostedCallsRunInsideAHandlersProcessMessagesLoop) {
  // Both lambdas capture these locals by reference, which works because each posted call runs
  // before the test returns.
  std::vector<String> log;
  bool stop = false;
  Application->Post([&] {
    log.push_back("first");
    // Nested: a call posted while a posted call runs, pumped by that call's own loop.
    Application->Post([&] { log.push_back("nested"); });
    // This inner pump drains the rest of the queue, "stop" and then "nested", before it returns,
    // so "first done" is logged last.
    Application->ProcessMessages();
    log.push_back("first done");
  });
  Application->Post([&] {
    log.push_back("stop");
    stop = true;
  });
  int rounds = 0;
  // One round is enough when the queue works. The limit of 10 makes a lost "stop" fail the test
  // instead of hanging it.
  while (!stop && rounds < 10) {
    ++rounds;
    Application->ProcessMessages();
  }
  EXPECT_TRUE(stop);
  // First in, first out: "stop" was queued before "nested"; both run inside the first call's loop.
  EXPECT_EQ(log, (std::vector<String>{"first", "stop", "nested", "first done"}));
}

TEST_F(LoopTest, TimersTickInsideAWaitingLoopWhenTheClockMovesWithEachPump) {
  TComponent owner(nullptr);
  auto* t = new TTimer(&owner);
  t->Interval = 100;
  int ticks = 0;
  t->OnTimer = [&](TObject*) { ++ticks; };
  // Each pump moves the clock by 10 ms, so the 100 ms timer falls due on pumps 10, 20 and 30,
  // which gives exactly 3 ticks after 30 pumps.
  H()->AutoAdvanceMs = 10;
  int pumps = 0;
  while (ticks < 3 && pumps < 1000) {
    Application->ProcessMessages();
    ++pumps;
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(pumps, 30);
}

// Fields and label are written only inside Synchronize, on the GUI thread while the worker waits,
// so they need no lock.
class TStatusThread : public TThread {
 public:
  TStatusThread(TLabel* label, bool suspended) : TThread(suspended), label_(label) {}
  std::thread::id ran_on;
  int synced = 0;

 protected:
  void Execute() override {
    // Terminated is looked at before each round. A terminated worker skips the remaining rounds
    // but still sets its ReturnValue.
    for (int i = 1; i <= 3 && !Terminated; ++i)
      Synchronize([this, i] {
        ran_on = std::this_thread::get_id();
        label_->Caption = "Zyklus " + std::to_string(i);
        ++synced;
      });
    ReturnValue = 7;
  }

 private:
  // Not owned. The label has to outlive the thread, so the test declares the form before the
  // worker.
  TLabel* label_;
};

TEST_F(LoopTest, SynchronizeRunsOnTheGuiThreadWhileItWaitsForTheWorker) {
  TForm form(nullptr);
  auto* lbl = new TLabel(&form);
  TStatusThread worker(lbl, false);
  EXPECT_FALSE(worker.Started());  // starts when the GUI thread next pumps
  int terminated = 0;
  // There is still time to set the handler here, because the worker has not started yet.
  worker.OnTerminate = [&](TObject*) {
    EXPECT_TRUE(Application->IsGuiThread());
    ++terminated;
  };
  // Nothing else pumps in this test, so WaitFor itself has to start the worker and run its
  // synchronized calls. A plain join would leave both threads waiting for each other.
  EXPECT_EQ(worker.WaitFor(), 7);
  EXPECT_EQ(worker.synced, 3);
  EXPECT_EQ(worker.ran_on, std::this_thread::get_id());
  EXPECT_EQ(lbl->Caption(), "Zyklus 3");
  EXPECT_EQ(terminated, 1);
  EXPECT_TRUE(worker.Finished());
}

TEST_F(LoopTest, AMessageBoxFromAWorkerIsShownThroughTheGuiThread) {
  class TBoxThread : public TThread {
   public:
    TBoxThread() : TThread(true) {}
    // Atomic because the worker writes it and the test's thread reads it.
    std::atomic<int> answer{0};

   protected:
    void Execute() override { answer = Application->MessageBox("Ping fehlgeschlagen", "Netz", MB_OKCANCEL); }
  };
  H()->Answer(IDCANCEL, "Ping fehlgeschlagen");
  TBoxThread worker;
  worker.Start();
  // The worker stays blocked in MessageBox until this thread pumps, so the loop must go on until
  // the thread has finished.
  while (!worker.Finished()) {
    Application->ProcessMessages();
    Application->WaitForWork(5);
  }
  worker.WaitFor();
  EXPECT_EQ(worker.answer, IDCANCEL);
  EXPECT_EQ(H()->LastBox().Caption, "Netz");
}

TEST_F(LoopTest, AThreadFreeingItselfRunsOnTerminateOnTheGuiThreadFirst) {
  // Static because a local class cannot use the function's automatic variables. It keeps its value
  // if the test is repeated in one process, hence the reset below.
  static std::atomic<int> destroyed{0};
  class TOnceThread : public TThread {
   public:
    TOnceThread() : TThread(false) { FreeOnTerminate = true; }
    ~TOnceThread() override { ++destroyed; }

   protected:
    void Execute() override {}
  };
  destroyed = 0;
  bool terminated = false;
  // Never deleted here: the thread frees itself during the pumping below, after which t must not
  // be used.
  auto* t = new TOnceThread;
  t->OnTerminate = [&](TObject*) { terminated = true; };
  for (int i = 0; i < 2000 && destroyed == 0; ++i) {
    Application->ProcessMessages();
    Application->WaitForWork(1);
  }
  EXPECT_TRUE(terminated);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(LoopTest, AScriptViolationInAWorkerIsRecordedForTheTest) {
  class TBoxThread : public TThread {
   public:
    TBoxThread() : TThread(true) {}

   protected:
    void Execute() override { Application->MessageBox("unerwartet", "Netz", MB_OK); }
  };
  H()->FailOnUnexpectedBox = true;
  TBoxThread worker;
  worker.Start();
  // The exception is raised in the worker and does not come out of WaitFor. The test sees it only
  // through FatalException and the recorded failure.
  worker.WaitFor();
  EXPECT_TRUE(worker.FatalException);
  ASSERT_EQ(H()->Failures.size(), 1u);
  EXPECT_NE(H()->Failures[0].find("unerwartet"), String::npos);
}

TEST_F(LoopTest, AnExceptionInASynchronizedCallReachesTheWorker) {
  class TFailThread : public TThread {
   public:
    TFailThread() : TThread(true) {}
    bool caught = false;

   protected:
    void Execute() override {
      try {
        // The lambda throws on the GUI thread. Synchronize carries the exception over and raises
        // it again in the waiting worker, where the catch below gets it.
        Synchronize([] { throw Exception("GUI"); });
      } catch (Exception& e) {
        caught = e.Message == "GUI";
      }
    }
  };
  TFailThread worker;
  worker.Start();
  worker.WaitFor();
  EXPECT_TRUE(worker.caught);
}

}  // namespace
