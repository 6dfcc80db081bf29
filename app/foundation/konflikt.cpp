/*
 * Counts repeated transactions in one atomic shared by the process, so threads may count
 * concurrently.
 */
#include "app/foundation/konflikt.h"

#include <atomic>

namespace konflikt {

namespace {
std::atomic<int>& Zaehler() {
  static std::atomic<int> n{0};
  return n;
}
}  // namespace

int Wiederholungen() { return Zaehler().load(); }
void Gezaehlt() { ++Zaehler(); }

}  // namespace konflikt
