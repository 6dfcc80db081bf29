#pragma once
// Runs forms on the on-screen backend under Qt's offscreen platform (unless a display is set):
// one QApplication and backend for the whole test program; screenshots go to
// <build>/screens/<name>.png. A modal window (a message box, a dialog, a modal form) that the
// test's own answering leaves open for 10 s is closed and fails the test: no test waits for ever on
// a box it did not expect. A box the test's own timer closed (Boxtexte) counts as expected only
// once the test has read its text; the rest fail the test at its end as well.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/view.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"

namespace screentest {

vcl::qt::ScreenBackend& Backend();

// The modal windows the guard closed in this test so far ("<title>": "<box text>"), taken out: a
// test of the guard itself does not fail for them.
std::vector<std::string> UnbeantworteteNehmen();
// Sets how long the guard waits before it closes a modal window (ms) and gives the previous value;
// for the guard's own test, which need not wait the full time.
int WachfristSetzen(int ms);

// The texts of the message boxes that a test's timer closed as a user would, in order. Such a box
// counts as expected only once the test has read its text: find() and Lesen() read the boxes whose
// text holds the part looked for, Alle() reads them all, and empty() says whether none is left
// unread (and reads the rest, which the test's check of it then names). When the list goes (with
// its fixture) the boxes nobody read are noted, and the test fails for them at its end.
class Boxtexte {
 public:
  Boxtexte() = default;
  Boxtexte(const Boxtexte&) = delete;
  Boxtexte& operator=(const Boxtexte&) = delete;
  ~Boxtexte();
  // Notes the box once, however often a timer finds it still open.
  void Aufnehmen(QMessageBox* box);
  void Hinzu(std::string text);
  // Where `teil` stands in all texts ("<text>; " each), as std::string::find gives it.
  size_t find(const std::string& teil) const;
  // Whether a box's text holds `teil`.
  bool Lesen(const std::string& teil) const { return find(teil) != std::string::npos; }
  bool empty() const;
  std::string Alle() const;
  // The number of boxes so far, without reading them.
  size_t Anzahl() const { return texte_.size(); }
  // The texts of the boxes with the error icon, without reading them.
  std::vector<std::string> Fehlerboxen() const;
  // Shows the texts in a failure message without reading them.
  friend std::ostream& operator<<(std::ostream& os, const Boxtexte& t);

 private:
  std::string Verbunden() const;
  std::vector<std::string> texte_;
  std::vector<bool> fehler_;
  mutable std::vector<bool> gelesen_;
  QPointer<QMessageBox> letzte_;
};

// The texts of closed boxes that no test read, taken out: a test of Boxtexte itself does not fail
// for them.
std::vector<std::string> UngeleseneNehmen();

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
  // Gives a program timer its tick now, as the end of its interval would (the next tick counts
  // from here), and lets Qt handle what the tick started: a test need not wait for it in real time.
  // A timer that does not run fails the test.
  static void Tick(TTimer* timer);
  // What `ms` of waiting would run, without the wait: the events waiting, then the ticks of the
  // program's timers due within `ms` in the order they are due (each with the events it posted).
  static void Elapse(int ms);
  // Turns the wheel over the control's widget (its viewport for a scroll area) by `delta` (120 a
  // notch, negative towards the user) at its centre, as the window system delivers it; then settles.
  static void Wheel(const TControl* c, int delta);
  // The widget a user's pointer meets over the control: a scroll area's viewport, else W(c).
  static QWidget* Surface(const TControl* c);
  // Grabs the form's window, writes it as <build>/screens/<name>.png and returns it.
  static QImage Shot(const TCustomForm* form, const char* name);
  // The same for a widget of its own, such as an open popup menu (as it stands, without settling).
  static QImage Shot(QWidget* widget, const char* name);
  // Closes the open modal window as a user would and keeps a message box's text in `texts`; with
  // `boxesOnly`, other modal windows stay for the test to answer.
  static void CloseModal(Boxtexte& texts, bool boxesOnly = false);
};

}  // namespace screentest
