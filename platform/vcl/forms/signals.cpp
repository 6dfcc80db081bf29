#include "platform/vcl/forms/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/vcl/forms/forms.h"

namespace vcl {

namespace {

int g_pipe[2] = {-1, -1};
std::atomic<bool> g_signalled{false};
bool g_pending = false;
struct sigaction g_old_term, g_old_int;

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Async-signal-safe: a lock-free store and write(2) only; errno is kept for the interrupted code.
void OnSignal(int) {
  const int saved = errno;
  g_signalled.store(true);
  const char byte = 1;
  if (g_pipe[1] >= 0 && ::write(g_pipe[1], &byte, 1) < 0) {
    // A full pipe already holds a wake-up.
  }
  errno = saved;
}

}  // namespace

void InstallEndSignals() {
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_pipe[0] = g_pipe[1] = -1;
    return;
  }
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, &g_old_term);
  ::sigaction(SIGINT, &sa, &g_old_int);
}

void RemoveEndSignals() {
  if (g_pipe[0] < 0) return;
  ::sigaction(SIGTERM, &g_old_term, nullptr);
  ::sigaction(SIGINT, &g_old_int, nullptr);
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
  g_signalled.store(false);
  g_pending = false;
}

int EndSignalFd() { return g_pipe[0]; }

bool HandleEndSignal() {
  if (g_signalled.exchange(false)) {
    char buf[64];
    while (g_pipe[0] >= 0 && ::read(g_pipe[0], buf, sizeof buf) > 0) {
    }
    g_pending = true;
  }
  if (!g_pending) return false;
  // The program is ending already (a cancelled modal form may have ended it): nothing more to do.
  if (Application->Terminated) {
    g_pending = false;
    return false;
  }
  bool modal = false;
  for (int i = 0; i < Screen->FormCount; ++i) {
    TCustomForm* f = Screen->Forms[i];
    if (f->Modal()) {
      modal = true;
      if (f->ModalResult == mrNone) f->ModalResult = mrCancel;
    }
  }
  if (modal) {
    // The loops look again once the modal loops have ended.
    OnSignal(0);
    return false;
  }
  g_pending = false;
  if (TCustomForm* main = Application->MainForm)
    main->Close();
  else
    Application->Terminate();
  return true;
}

}  // namespace vcl
