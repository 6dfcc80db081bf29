#pragma once
// A workstation killed in the middle of a bulk write: the work runs in a child process that
// kills itself with SIGKILL right after the n-th record the bulk write has written (the seam
// stapel::Schreibpunkt), before that record's batch may be committed. The child must open its own
// database connection: a connection shared with the parent would outlive the kill.
#include <mysql.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "app/foundation/stapel.h"
#include "support/testdb.h"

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

// The link of `verbindung` lost right after the n-th record a bulk write has written, before that
// record's batch may be committed: `andere` ends its session (KILL), as a server restart or a cut
// cable would; the next statement finds the link gone. For the lifetime of the object.
class LinkVerlust {
 public:
  LinkVerlust(int n, TSQLConnection* verbindung, TSQLConnection* andere) {
    stapel::SetSchreibpunkt([n, verbindung, andere, geschrieben = 0]() mutable {
      if (++geschrieben == n) testdb::Exec(andere, "KILL " + std::to_string(mysql_thread_id(verbindung->Handle())));
    });
  }
  ~LinkVerlust() { stapel::SetSchreibpunkt(nullptr); }
  LinkVerlust(const LinkVerlust&) = delete;
  LinkVerlust& operator=(const LinkVerlust&) = delete;
};

}  // namespace abbruch
