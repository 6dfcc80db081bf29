/*
 * Runs Execute on a std::thread and reports its end to the GUI thread. Run stores an exception
 * that leaves Execute, has OnTerminate called through Application->Synchronize, and then sets
 * ended_ under mutex_, the flag WaitFor waits for.
 */
#include "platform/vcl/forms/thread.h"

#include "platform/vcl/forms/forms.h"

TThread::TThread(bool CreateSuspended) {
  if (!CreateSuspended) {
    start_token_ = std::make_shared<TThread*>(this);
    // The posted call holds only a weak token, so it does nothing once the thread was started or
    // destroyed.
    std::weak_ptr<TThread*> token = start_token_;
    Application->Post([token] {
      if (auto t = token.lock()) (*t)->Start();
    });
  }
}

TThread::~TThread() {
  start_token_.reset();
  if (!thread_.joinable()) return;
  // After delete this in Run the destructor is on the worker itself, which cannot join itself.
  if (std::this_thread::get_id() == thread_.get_id()) {
    thread_.detach();
    return;
  }
  Terminate();
  WaitFor();
  if (thread_.joinable()) thread_.join();
}

void TThread::Start() {
  if (started_.exchange(true)) return;
  start_token_.reset();
  thread_ = std::thread([this] { Run(); });
}

void TThread::Run() {
  try {
    Execute();
  } catch (...) {
    FatalException = std::current_exception();
  }
  finished_ = true;
  if (OnTerminate) {
    try {
      Application->Synchronize([this] { OnTerminate(this); });
    } catch (...) {
    }
  }
  bool free_it = FreeOnTerminate;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
  }
  ended_cv_.notify_all();
  if (free_it) delete this;
}

int TThread::WaitFor() {
  if (!started_) Start();
  if (std::this_thread::get_id() == thread_.get_id()) return ReturnValue;
  bool gui = Application->IsGuiThread();
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (ended_) break;
      if (!gui) {
        ended_cv_.wait(lock, [this] { return ended_; });
        break;
      }
    }
    Application->CheckSynchronize();
    std::unique_lock<std::mutex> lock(mutex_);
    // The 2 ms limit leads back to CheckSynchronize, without which a worker blocked in Synchronize
    // would never end.
    ended_cv_.wait_for(lock, std::chrono::milliseconds(2), [this] { return ended_; });
  }
  if (thread_.joinable()) thread_.join();
  return ReturnValue;
}

void TThread::Synchronize(TThread*, const std::function<void()>& Method) { Application->Synchronize(Method); }

void TThread::Queue(std::function<void()> Method) { Application->Post(std::move(Method)); }
