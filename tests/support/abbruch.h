#pragma once
// A workstation killed in the middle of a bulk write: the work runs in a child process that
// kills itself with SIGKILL right after the n-th record the bulk write has written (the seam
// stapel::Schreibpunkt), before that record's batch may be committed. The child must open its own
// database connection: a connection shared with the parent would outlive the kill.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "app/foundation/stapel.h"

namespace abbruch {

// True when the child died by the kill at record n (false: it ended on its own or could not start).
inline bool GetoetetBeimSchreiben(int n, const std::function<void()>& arbeit) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    int geschrieben = 0;
    stapel::SetSchreibpunkt([&geschrieben, n] {
      if (++geschrieben == n) ::raise(SIGKILL);
    });
    try {
      arbeit();
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace abbruch
