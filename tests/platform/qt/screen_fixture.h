#pragma once
// Runs forms on the on-screen backend under Qt's offscreen platform (unless a display is set):
// one QApplication and backend for the whole test program; screenshots go to
// <build>/screens/<name>.png. A modal window (a message box, a dialog, a modal form) that the
// test's own answering leaves open for 10 s is closed and fails the test: no test waits for ever on
// a box it did not expect.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/view.h"
#include "platform/vcl/forms/forms.h"

namespace screentest {

vcl::qt::ScreenBackend& Backend();

// The modal windows the guard closed in this test so far ("<title>": "<box text>"), taken out: a
// test of the guard itself does not fail for them.
std::vector<std::string> UnbeantworteteNehmen();
// Sets how long the guard waits before it closes a modal window (ms) and gives the previous value;
// for the guard's own test, which need not wait the full time.
int WachfristSetzen(int ms);

// Unicode text in tests (UTF-16 literals are not touched by the CP1252 execution charset).
inline QString Q(const char16_t* s) { return QString::fromUtf16(s); }

class ScreenTest : public ::testing::Test {
 public:
  void TearDown() override;

  // The widget that shows a control (its window for a form).
  static QWidget* W(const TControl* c);
  template <class T>
  static T* W(const TControl* c) {
    return qobject_cast<T*>(W(c));
  }
  // Mirrors the forms now and lets Qt handle what is waiting.
  static void Settle();
  // Grabs the form's window, writes it as <build>/screens/<name>.png and returns it.
  static QImage Shot(const TCustomForm* form, const char* name);
  // Closes the open modal window as a user would and keeps a message box's text in `texts`
  // ("<text>; " each); with `boxesOnly`, other modal windows stay for the test to answer.
  static void CloseModal(std::string& texts, bool boxesOnly = false);
};

}  // namespace screentest
