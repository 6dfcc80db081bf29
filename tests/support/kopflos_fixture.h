#pragma once
// The ground of every headless test fixture: a fresh headless script, a fixed clock (Wednesday
// 16.12.2026, 09:05:07.042; a test may move `now`), a launcher of the fixture's kind that records
// the starts, so that no test starts a real program, and on request a temporary folder of the
// test's own. Its TearDown makes the checks every test ends with: the script is clean (no script
// failure, every scripted answer used, no by-name look-up outside the tables; headless_checks.h),
// and a box the test neither answered nor read fails it (tests/support/boxenwache.cpp, run for
// every test at its end; Reset() keeps those boxes for it). A derived fixture frees what it made
// first and then calls KopflosTest<>::TearDown(), which also undoes the clock, the launcher and
// the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/vcl/core/datetime.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"
#include "support/headless_checks.h"

template <class L = RecordingLauncher>
class KopflosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Headless()->Reset();
    now = EncodeDate(2026, 12, 16) + EncodeTime(9, 5, 7, 42);
    SetNowProvider([this] { return now; });
    auto l = std::make_unique<L>();
    launcher = l.get();
    SetLauncher(std::move(l));
  }
  void TearDown() override {
    ExpectCleanScript();
    SetLauncher(nullptr);
    launcher = nullptr;
    ResetNowProvider();
    if (!dir.empty()) std::filesystem::remove_all(dir);
    Headless()->Reset();
  }

  // The folder <temp>/<name>_<pid>_<test>, made empty with the given subfolders; TearDown removes
  // it. The test's name keeps the folders of tests run side by side apart.
  void TestordnerAnlegen(const std::string& name, std::initializer_list<const char*> unter = {}) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : test)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()) + "_" + test);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* u : unter) std::filesystem::create_directories(dir / u);
  }
  static vcl::HeadlessBackend* H() { return Headless(); }

  TDateTime now;
  L* launcher = nullptr;
  std::filesystem::path dir;
};
