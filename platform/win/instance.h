#pragma once
// One running copy per user and program title (the named mutex of the Windows programs).
// The first copy holds a lock file (flock) in a private per-user folder ($XDG_RUNTIME_DIR/velorin,
// else /tmp/<uid>-velorin, mode 0700) and listens on a local socket beside it (mode 0600). A second
// copy finds the lock taken and asks the first, through the socket, to bring its window to the
// front. Only peers of the same user are heard. The kernel drops the lock when a copy ends in any way.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/core/types.h"

// True while some process holds the lock of `title` (looked up in /proc/locks; the lock is not
// taken, so a copy starting at the same moment is not kept from starting).
bool InstanceLockHeld(const String& title);
// The process id of the process holding the lock of `title`; 0 while none holds it.
int InstanceLockHolder(const String& title);

class SingleInstance {
 public:
  explicit SingleInstance(const String& title);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True for the copy that holds the lock. Also true when no private folder can be made, so a
  // broken runtime folder never keeps the program from starting.
  bool IsFirst() const { return first_; }
  // Second copy: asks the first to come to the front; true when the request was handed over.
  bool ActivateFirst();
  // First copy: takes the requests that arrived (waiting up to timeoutMs for one) and runs
  // OnActivate for each. The GUI loop calls it with 0 (or watches ActivationHandle()).
  int PollActivation(int timeoutMs = 0);
  int ActivationHandle() const { return listenFd_; }
  // Gives the lock and the socket up before the program ends (hand-over to the updater).
  void Release();

  std::function<void()> OnActivate;

 private:
  struct Pending {
    int fd;
    std::string received;
    std::chrono::steady_clock::time_point since;
  };
  void Listen();
  void AcceptAll();
  int ReadPending();

  bool first_ = false;
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::string socketPath_;
  std::vector<Pending> pending_;
};
