/*
 * Answers questions about the host, the user and an attached tracer from system calls and /proc,
 * and closes the process's memory to others; the functions share no state.
 */
#include "platform/win/system.h"

#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/core/cp1252.h"

String ComputerName() {
  char buf[256] = {};
  // One byte less than the buffer, so a cut name still ends in zero.
  if (::gethostname(buf, sizeof buf - 1) != 0) return String();
  std::string name = buf;
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  return Utf8ToCp1252(name);
}

String UserName() {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  // A missing entry is no error: the call returns 0 and leaves `found` null.
  if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name) {
    return Utf8ToCp1252(found->pw_name);
  }
  const char* user = std::getenv("USER");
  return user ? Utf8ToCp1252(user) : String();
}

bool IsDebuggerPresent() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // "TracerPid:" has 10 characters; the number behind it is 0 without a tracer.
    if (line.rfind("TracerPid:", 0) == 0) return std::strtol(line.c_str() + 10, nullptr, 10) != 0;
  }
  return false;
}

void ProtectProcessMemory() {
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}
