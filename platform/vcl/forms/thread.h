#pragma once
// Worker threads as in the VCL. Synchronize runs a call on the GUI thread (inside
// Application->ProcessMessages, the main loop or a GUI thread's WaitFor) and blocks the worker
// until it has run.
//
// A thread created running (CreateSuspended = false) starts when the GUI thread next processes
// messages (or at Start/WaitFor), so a derived class is fully built before Execute runs.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"

// Stored only: every thread runs at the system's normal priority.
enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TThread : public TObject {
 private:
  bool GetFinished() const { return finished_; }
  bool GetTerminated() const { return terminated_; }

 public:
  explicit TThread(bool CreateSuspended);
  // A running thread is asked to terminate and waited for.
  ~TThread() override;

  void Start();
  void Resume() { Start(); }
  void Terminate() { terminated_ = true; }
  // Waits until Execute and OnTerminate have finished; on the GUI thread, Synchronize calls of the
  // worker run meanwhile. Returns ReturnValue.
  int WaitFor();

  // The object deletes itself after OnTerminate (do not WaitFor such a thread).
  bool FreeOnTerminate = false;
  TThreadPriority Priority = tpNormal;
  // Runs on the GUI thread after Execute.
  TNotifyEvent OnTerminate;
  int ReturnValue = 0;
  // The exception that ended Execute, if any.
  std::exception_ptr FatalException;
  VCL_READONLY(TThread, bool, Finished, GetFinished);
  VCL_READONLY(TThread, bool, Terminated, GetTerminated);
  bool Started() const { return started_; }

  // Runs Method on the GUI thread and waits (at once when called on the GUI thread).
  static void Synchronize(TThread* Thread, const std::function<void()>& Method);

 protected:
  virtual void Execute() = 0;
  void Synchronize(const std::function<void()>& Method) { Synchronize(this, Method); }
  // Posts Method to the GUI thread without waiting.
  void Queue(std::function<void()> Method);

 private:
  void Run();

  std::thread thread_;
  std::atomic<bool> started_{false};
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  bool ended_ = false;
  std::mutex mutex_;
  std::condition_variable ended_cv_;
  std::shared_ptr<TThread*> start_token_;
};
