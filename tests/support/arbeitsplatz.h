#pragma once
// A second workstation for tests against the private server: a forked child process that runs the
// program's own code on a connection of its own. The child inherits the parent's connection socket
// and must never use it (a statement or a closing handshake there would act on the parent's
// session): the program window's connection and query are replaced by new ones first.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "app/foundation/programwindow.h"
#include "support/testdb.h"

namespace arbeitsplatz {

// In the child: a new connection as root to `database` for the program window.
inline void EigeneVerbindung(ProgramWindow* f, const String& database) {
  auto* c = new TSQLConnection;
  c->Params->Values["HostName"] = testdb::Socket();
  c->Params->Values["User_Name"] = "root";
  c->Params->Values["Database"] = database;
  c->LoginPrompt = false;
  c->Open();
  f->frm1_sqlConnect1 = c;
  f->frm1_sqlQuery1 = new TSQLQuery;
  f->frm1_sqlQuery1->SQLConnection = c;
}

// Starts `werk` in a child with its own connection to `database` and gives the child's pid. The
// child ends with exit code 0 when `werk` gives true, 1 when it gives false or throws, or dies
// where `werk` kills it; it never returns into the test.
inline pid_t Starten(ProgramWindow* f, const String& database, const std::function<bool()>& werk) {
  const pid_t kind = fork();
  if (kind == 0) {
    bool ok = false;
    try {
      EigeneVerbindung(f, database);
      ok = werk();
    } catch (...) {
    }
    _exit(ok ? 0 : 1);
  }
  return kind;
}

// The wait status of the child `kind`.
inline int Warten(pid_t kind) {
  int status = -1;
  if (kind > 0) waitpid(kind, &status, 0);
  return status;
}

// Starts `werk` as Starten does and waits for the child: its wait status.
inline int Lauf(ProgramWindow* f, const String& database, const std::function<bool()>& werk) {
  return Warten(Starten(f, database, werk));
}

// The wait status of a child that ended with exit code 0.
inline bool Erfolgreich(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// The wait status of a child that was killed with SIGKILL.
inline bool Getoetet(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

}  // namespace arbeitsplatz
