#pragma once
// The ground of every screen test fixture (Qt backend, offscreen unless a display is set): a fixed
// clock (Wednesday 16.12.2026, 09:05:07.042, as in the headless tests; a test may move `now`), so
// that the times a window shows, and with them its pictures, are the same in every run; a
// launcher that records the starts, so that no test starts a real program; on request the test's
// own folder (also as the program folder) and the program's parameters; a timer that closes every
// message box as a user would and keeps its text (`texte`: such a box counts as expected only
// once the test has read it). Its TearDown stops the timer, undoes the clock, the launcher, the program
// folder and the parameters, removes the folder and then makes the checks every screen test ends
// with (ScreenTest: a box the test neither answered nor read fails it). A derived fixture frees
// the forms it made first and then calls BildschirmTest::TearDown().
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/paths.h"
#include "platform/win/process.h"

namespace screentest {

class BildschirmTest : public ScreenTest {
 protected:
  void SetUp() override {
    now = EncodeDate(2026, 12, 16) + EncodeTime(9, 5, 7, 42);
    SetNowProvider([this] { return now; });
    LauncherSetzen<RecordingLauncher>();
  }
  void TearDown() override {
    helfer.stop();
    SetLauncher(nullptr);
    launcher = nullptr;
    ResetNowProvider();
    if (parameter_) SetParamsForTests({});
    if (programmOrdner_) SetProgramFolderForTests("");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }

  // The system clock again, for a test that must see time pass.
  void SystemUhr() { ResetNowProvider(); }

  // A launcher of another kind in place of the recording one; `launcher` is left empty unless it
  // is a recording launcher.
  template <class L>
  L* LauncherSetzen() {
    auto l = std::make_unique<L>();
    L* roh = l.get();
    launcher = dynamic_cast<RecordingLauncher*>(static_cast<Launcher*>(roh));
    SetLauncher(std::move(l));
    return roh;
  }

  // The folder <temp>/<name>_<pid>, made empty with the given subfolders; TearDown removes it.
  // Every test runs in a program of its own, so the process id keeps the folders apart.
  void TestordnerAnlegen(const std::string& name, std::initializer_list<const char*> unter = {}) {
    dir_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const char* u : unter) std::filesystem::create_directories(dir_ / u);
  }
  // The test folder (or its subfolder `unter`) as the program folder: a window's start takes its
  // folders from there, so what it writes stays out of the build tree and out of later runs.
  void ProgrammOrdnerSetzen(const std::string& unter = "") {
    SetProgramFolderForTests(dir_.string() + "/" + (unter.empty() ? "" : unter + "/"));
    programmOrdner_ = true;
  }
  // The program's parameters as a start with them gives them.
  void ParameterSetzen(const std::vector<String>& args) {
    SetParamsForTests(args);
    parameter_ = true;
  }

  // From now on every 30 ms: an open popup goes to Popup(), a modal window's box text is added to
  // `texte` (the test reads it there) and the window goes to Antworten(), which by default leaves
  // it to be closed; with `nurBoxen` only message boxes are closed, other modal windows stay for
  // the test to answer.
  void BoxenSchliessen(bool nurBoxen = false) {
    helfer.callOnTimeout([this, nurBoxen] {
      if (QWidget* p = QApplication::activePopupWidget(); p && Popup(p)) return;
      if (QWidget* modal = QApplication::activeModalWidget()) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        texte.Aufnehmen(box);
        if (!Antworten(modal) && (box || !nurBoxen)) modal->close();
      }
    });
    helfer.start(30);
  }
  // A popup for the test to handle (true) or to leave open (false).
  virtual bool Popup(QWidget*) { return false; }
  // A modal window the test answered or leaves open (true) or that is to be closed (false).
  virtual bool Antworten(QWidget*) { return false; }

  TDateTime now;
  std::filesystem::path dir_;
  RecordingLauncher* launcher = nullptr;
  QTimer helfer;
  Boxtexte texte;

 private:
  bool programmOrdner_ = false;
  bool parameter_ = false;
};

}  // namespace screentest
