#include "platform/win/instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Each test gets its own runtime folder, so tests and real programs never meet.
class Instance : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/velorin-instance-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    runtime_ = tmpl;
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old) saved_ = old;
    hadOld_ = old != nullptr;
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  }
  void TearDown() override {
    if (hadOld_)
      ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(runtime_);
  }

  // Runs `body` in a second process and returns its exit code.
  static int InOtherProcess(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string runtime_;
  std::string saved_;
  bool hadOld_ = false;
};

TEST_F(Instance, SecondProcessFindsTheFirstAndBringsItToTheFront) {
  SingleInstance first("Velorin 6");
  ASSERT_TRUE(first.IsFirst());
  int activations = 0;
  first.OnActivate = [&] { ++activations; };
  EXPECT_EQ(first.PollActivation(), 0);

  // The second copy sees the lock taken, asks the first, and ends.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SingleInstance second("Velorin 6");
    if (second.IsFirst()) ::_exit(1);
    ::_exit(second.ActivateFirst() ? 0 : 2);
  }
  EXPECT_EQ(first.PollActivation(10000), 1);
  EXPECT_EQ(activations, 1);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // Another title is another program.
  EXPECT_EQ(InOtherProcess([] { return SingleInstance("Ternwick DB_Editor").IsFirst() ? 0 : 1; }), 0);

  // After Release (updater hand-over) a new copy is the first.
  first.Release();
  EXPECT_EQ(InOtherProcess([] { return SingleInstance("Velorin 6").IsFirst() ? 0 : 1; }), 0);
  EXPECT_EQ(first.PollActivation(), 0);
}

TEST_F(Instance, TheLockEndsWithTheProcessThatHeldIt) {
  // The child takes the lock and ends without any cleanup.
  EXPECT_EQ(InOtherProcess([] {
              SingleInstance* leaked = new SingleInstance("Velorin 6");
              return leaked->IsFirst() ? 0 : 1;
            }),
            0);
  SingleInstance again("Velorin 6");
  EXPECT_TRUE(again.IsFirst());
  // Its socket file was left behind; the new first copy listens anyway.
  int activations = 0;
  again.OnActivate = [&] { ++activations; };
  EXPECT_EQ(InOtherProcess([] { return SingleInstance("Velorin 6").ActivateFirst() ? 0 : 1; }), 0);
  EXPECT_EQ(again.PollActivation(10000), 1);
  EXPECT_EQ(activations, 1);
}

TEST_F(Instance, FilesArePrivateAndNamedSafely) {
  SingleInstance first("../Velorin/6");
  ASSERT_TRUE(first.IsFirst());
  const std::string dir = runtime_ + "/velorin";
  struct stat st;
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((dir + "/_Velorin_6.sock").c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(fs::exists(dir + "/_Velorin_6.lock"));
  EXPECT_EQ(std::distance(fs::directory_iterator(runtime_), fs::directory_iterator()), 1);

  // A folder someone else could enter is closed first.
  first.Release();
  ::chmod(dir.c_str(), 0777);
  SingleInstance again("../Velorin/6");
  EXPECT_TRUE(again.IsFirst());
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Instance, OnlyTheFixedRequestActivates) {
  SingleInstance first("Velorin 6");
  ASSERT_TRUE(first.IsFirst());
  int activations = 0;
  first.OnActivate = [&] { ++activations; };
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string path = runtime_ + "/velorin/Velorin 6.sock";
  std::strcpy(addr.sun_path, path.c_str());
  for (const char* text : {"HELLO\n", "ACTIVATE\nACTIVATE\n", "ACTIV"}) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::send(fd, text, std::strlen(text), 0), static_cast<ssize_t>(std::strlen(text)));
    ::close(fd);
  }
  EXPECT_EQ(first.PollActivation(200), 0);
  EXPECT_EQ(activations, 0);
}

}  // namespace

TEST(InstanceLock, SeenHeldWhileACopyRunsWithoutBeingTaken) {
  char tmpl[] = "/tmp/velorin-lockheld-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  ::setenv("XDG_RUNTIME_DIR", tmpl, 1);
  EXPECT_FALSE(InstanceLockHeld("Velorin 6"));  // no lock file yet
  {
    SingleInstance first("Velorin 6");
    ASSERT_TRUE(first.IsFirst());
    EXPECT_TRUE(InstanceLockHeld("Velorin 6"));
    EXPECT_FALSE(InstanceLockHeld("Velorin 5"));
    first.Release();
    EXPECT_FALSE(InstanceLockHeld("Velorin 6"));
  }
  // Looking did not take the lock: a new copy is the first.
  EXPECT_FALSE(InstanceLockHeld("Velorin 6"));
  SingleInstance again("Velorin 6");
  EXPECT_TRUE(again.IsFirst());
  again.Release();
  ::unsetenv("XDG_RUNTIME_DIR");
  fs::remove_all(tmpl);
}
