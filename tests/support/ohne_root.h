#pragma once
// Cases that only mean something for a user without special rights (root writes into read-only
// files and folders all the same), as the tests run as root in CI: AlsNutzer runs the case in a
// forked child that first gives the named paths and then itself to the unprivileged user "nobody".
// The child's assertions are printed as usual and reach the parent through the exit code, so a
// failed assertion of the case fails the test; so does a message box the case left unread, which
// the parent cannot see. Run by another user, the case runs in place.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>

#include <gtest/gtest.h>

#include "platform/vcl/forms/headless.h"

namespace testsupport {

inline void AlsNutzer(std::initializer_list<std::filesystem::path> pfade, const std::function<void()>& fall) {
  if (::geteuid() != 0) {
    fall();
    return;
  }
  const passwd* pw = ::getpwnam("nobody");
  const uid_t uid = pw ? pw->pw_uid : 65534;
  const gid_t gid = pw ? pw->pw_gid : 65534;
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0) << "fork";
  if (kind == 0) {
    int code = 0;
    try {
      for (const auto& p : pfade) {
        if (::chown(p.c_str(), uid, gid) != 0) throw std::runtime_error("chown " + p.string());
        for (const auto& e : std::filesystem::recursive_directory_iterator(p))
          if (::lchown(e.path().c_str(), uid, gid) != 0) throw std::runtime_error("chown " + e.path().string());
      }
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
        throw std::runtime_error("no change to the user nobody");
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()->result();
      const int vorher = test->total_part_count();
      auto* kopflos = dynamic_cast<vcl::HeadlessBackend*>(&vcl::CurrentBackend());
      const size_t boxen = kopflos ? kopflos->Boxes.Unseen().size() : 0;
      fall();
      for (int i = vorher; i < test->total_part_count(); ++i)
        if (test->GetTestPartResult(i).failed()) code = 1;
      if (kopflos) {
        const std::vector<vcl::RecordedBox> ungelesen = kopflos->Boxes.Unseen();
        for (size_t i = boxen; i < ungelesen.size(); ++i) {
          std::cout << "unexpected message box in the case as user nobody: \"" << ungelesen[i].Caption << "\": \""
                    << ungelesen[i].Text << "\"" << std::endl;
          code = 1;
        }
      }
    } catch (const std::exception& e) {
      std::cout << "the case as user nobody ended with: " << e.what() << std::endl;
      code = 2;
    }
    std::cout.flush();
    std::fflush(nullptr);
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the case run as user nobody failed (its assertions are printed above), status " << status;
}

}  // namespace testsupport
