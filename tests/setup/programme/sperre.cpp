// Stands in for a main program that starts: takes the single-copy lock "Velorin 6", tells the test
// its process id through the FIFO named in VELORIN_TEST_MELDUNG and runs until it is ended (at the
// latest with the test that started it).
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/win/instance.h"

int main() {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  SingleInstance instanz("Velorin 6");
  if (!instanz.IsFirst()) return 1;
  if (const char* fifo = std::getenv("VELORIN_TEST_MELDUNG")) {
    const int fd = ::open(fifo, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      const std::string pid = std::to_string(::getpid()) + "\n";
      (void)!::write(fd, pid.data(), pid.size());
      ::close(fd);
    }
  }
  for (;;) ::pause();
}
