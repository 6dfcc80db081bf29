#pragma once
// Every foundation test starts on the ground of support/kopflos_fixture.h (fresh headless script,
// fixed clock, recording launcher; a clean script at the end) with a main window Form1 and the
// progress window Form99.
#include <gtest/gtest.h>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "support/kopflos_fixture.h"

class FoundationTest : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    velorin6::Form1 = new velorin6::TForm1(nullptr);
    Form99 = new TForm99(nullptr);
  }
  void TearDown() override {
    delete Form99;
    Form99 = nullptr;
    delete velorin6::Form1;
    velorin6::Form1 = nullptr;
    KopflosTest::TearDown();
  }
};
