#pragma once
// A whole transaction run once more when the server rolled it back for a conflict: a deadlock on
// one server, or on a Galera cluster a write set that lost certification against another node's
// write (both error 1213; the server has undone the whole transaction then). A lock-wait timeout
// (1205) and every other error reach the caller as they are: waiting once more would only wait
// again, and the caller reports them.
#include <utility>

#include "platform/dbx/sqlexpr.h"

namespace konflikt {

constexpr int kKonflikt = 1213;

// The transactions run again since the program started (for the status log and the tests).
int Wiederholungen();
void Gezaehlt();

// Runs `transaktion` (which starts, writes and commits, and rolls back what it opened before it
// throws) and, after a 1213, once more from its start; a second 1213 is thrown to the caller.
template <class F>
auto EinmalWiederholt(F&& transaktion) -> decltype(transaktion()) {
  try {
    return transaktion();
  } catch (const dbx::EServerError& e) {
    if (e.ErrorCode != kKonflikt) throw;
  }
  Gezaehlt();
  return transaktion();
}

}  // namespace konflikt
