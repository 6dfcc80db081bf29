#include "platform/win/system.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

TEST(System, ComputerNameIsTheFirstLabelOfTheHostName) {
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  const String name = ComputerName();
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name.find('.'), String::npos);
  EXPECT_EQ(std::string(host).substr(0, name.size()), name);
}

TEST(System, UserNameComesFromTheUserDatabase) {
  const passwd* pw = ::getpwuid(::geteuid());
  ASSERT_NE(pw, nullptr);
  EXPECT_EQ(UserName(), pw->pw_name);
}

TEST(System, SeesATracer) {
  EXPECT_FALSE(IsDebuggerPresent());
  // A child that asks to be traced by us must see its tracer.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(2);
    ::_exit(IsDebuggerPresent() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "tracing is not allowed here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(System, AProtectedProcessLeavesNoCoreFile) {
  // A child that would write a core file crashes; it runs in a scratch folder.
  const std::string dir = ::testing::TempDir() + "core_" + std::to_string(::getpid());
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  for (bool geschuetzt : {false, true}) {
    SCOPED_TRACE(geschuetzt ? "protected" : "unprotected");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
      ::setrlimit(RLIMIT_CORE, &unlimited);
      if (::chdir(dir.c_str()) != 0) ::_exit(3);
      if (geschuetzt) ProtectProcessMemory();
      ::abort();
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (geschuetzt) {
      EXPECT_FALSE(WCOREDUMP(status));
    } else if (!WCOREDUMP(status)) {
      // The machine may allow no core file at all (hard limit 0): then only the settings can tell.
      rlimit hard{};
      ::getrlimit(RLIMIT_CORE, &hard);
      EXPECT_EQ(hard.rlim_max, 0u) << "an unprotected child should have dumped core";
    }
  }
  std::filesystem::remove_all(dir);
  // The settings themselves, in a child (they cannot be undone in this process).
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ProtectProcessMemory();
    rlimit r{};
    ::getrlimit(RLIMIT_CORE, &r);
    ::_exit(::prctl(PR_GET_DUMPABLE) == 0 && r.rlim_cur == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
