#pragma once
// Every forms test starts and ends with a fresh headless script.
#include <gtest/gtest.h>

#include "platform/vcl/forms/vcl.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { Headless()->Reset(); }
  void TearDown() override { Headless()->Reset(); }
  vcl::HeadlessBackend* H() { return Headless(); }
};
