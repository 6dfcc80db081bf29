#pragma once
// Every foundation test starts with a fresh headless script, a main window Form1, the progress
// window Form99, a fixed clock (Wednesday 16.12.2026, 09:05:07.042; tests may move `now`) and a
// recording launcher, so that no test starts a real program. A test ends with a clean script:
// no script failure recorded, every scripted answer used.
#include <gtest/gtest.h>

#include <memory>

#include "app/foundation/progress.h"
#include "app/mainwindow/mainform.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"
#include "support/headless_checks.h"

class FoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Headless()->Reset();
    now = EncodeDate(2026, 12, 16) + EncodeTime(9, 5, 7, 42);
    SetNowProvider([this] { return now; });
    auto rec = std::make_unique<RecordingLauncher>();
    launcher = rec.get();
    SetLauncher(std::move(rec));
    velorin6::Form1 = new velorin6::TForm1(nullptr);
    Form99 = new TForm99(nullptr);
  }
  void TearDown() override {
    ExpectCleanScript();
    delete Form99;
    Form99 = nullptr;
    delete velorin6::Form1;
    velorin6::Form1 = nullptr;
    SetLauncher(nullptr);
    launcher = nullptr;
    ResetNowProvider();
    Headless()->Reset();
  }
  vcl::HeadlessBackend* H() { return Headless(); }

  TDateTime now;
  RecordingLauncher* launcher = nullptr;
};
