#pragma once
// The program's screen tests (Qt backend, offscreen unless a display is set), on the ground every
// screen fixture stands on (support/bildschirm_fixture.h: the fixed clock, the recording launcher,
// the test's own folder, the box-closing timer and the checks at the end): the main window Form1
// and the progress window Form99, and the further forms a test names. TearDown frees the forms in
// reverse order, then the ground.
#include <functional>
#include <string>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/extctrls.h"
#include "support/bildschirm_fixture.h"

namespace screentest {

class AppScreenTest : public BildschirmTest {
 protected:
  // The clock and the launcher, the folder <temp>/<name>_<pid>, created empty, then Form1 and
  // Form99. With `programmOrdner` the folder is the program folder as well: the window's start
  // takes its folders from there, so the settings it writes at the end stay out of the build tree
  // and out of later runs.
  void HauptfensterAnlegen(const std::string& name, bool programmOrdner = false) {
    BildschirmTest::SetUp();
    TestordnerAnlegen(name);
    if (programmOrdner) ProgrammOrdnerSetzen();
    velorin6::Form1 = new velorin6::TForm1(nullptr);
    Form99 = new TForm99(nullptr);
  }

  // Creates a further form into its global pointer; TearDown frees it before Form99 and Form1.
  template <class T>
  void FormAnlegen(T*& form) {
    form = new T(nullptr);
    formen_.push_back([&form] {
      delete form;
      form = nullptr;
    });
  }

  // The main window as the user finds it once the start is over: its first show puts the start
  // page in front and disables it; the start timer rests, the page is gone, the window enabled.
  void StartBeendet() {
    velorin6::Form1->Show();
    Settle();
    velorin6::Form1->frm1_tmrPrgStart->Enabled = false;
    velorin6::Form1->frm1_panInfoTafel->Visible = false;
    velorin6::Form1->Enabled = true;
    Screen->Cursor = crDefault;
  }

  void TearDown() override {
    helfer.stop();
    for (auto f = formen_.rbegin(); f != formen_.rend(); ++f) (*f)();
    formen_.clear();
    delete Form99;
    Form99 = nullptr;
    delete velorin6::Form1;
    velorin6::Form1 = nullptr;
    BildschirmTest::TearDown();
  }

 private:
  std::vector<std::function<void()>> formen_;
};

}  // namespace screentest
