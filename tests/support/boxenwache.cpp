// Part of every test program: a message box that a test neither scripted nor read fails that test.
// The headless backend answers such a box with its default button and goes on, so without this
// check a box the program should never show (a stray error, an exception a handler let through)
// passes every test that does not look for it.
#include <gtest/gtest.h>

#include "platform/vcl/forms/headless.h"

namespace {

vcl::HeadlessBackend* Kopflos() { return dynamic_cast<vcl::HeadlessBackend*>(&vcl::CurrentBackend()); }

class Boxenwache : public ::testing::EmptyTestEventListener {
  // Boxes of an earlier test (one that did not reset the backend) are not this test's.
  void OnTestStart(const ::testing::TestInfo&) override {
    if (vcl::HeadlessBackend* h = Kopflos()) h->Boxes.Forget();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    vcl::HeadlessBackend* h = Kopflos();
    if (!h) return;
    for (const vcl::RecordedBox& b : h->Boxes.Unseen())
      ADD_FAILURE() << "unexpected message box (neither answered nor read by the test): \"" << b.Caption << "\": \""
                    << b.Text << "\"" << (b.Where.empty() ? "" : " (" + b.Where + ")");
    h->Boxes.Forget();
  }
};

[[maybe_unused]] const bool g_wache = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Boxenwache);
  return true;
}();

}  // namespace
