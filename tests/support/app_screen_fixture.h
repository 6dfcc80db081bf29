#pragma once
// The program's screen tests (Qt backend, offscreen unless a display is set): the test's own folder,
// a recording launcher so that no real program starts, the main window Form1 and the progress
// window Form99, the further forms a test names, and a timer that closes every message box as a
// user would and keeps its text: a box closed so counts as expected only once the test has read
// its text (Boxtexte). TearDown frees all of it again, the forms in reverse order.
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/foundation/progress.h"
#include "app/mainwindow/mainform.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/win/process.h"

namespace screentest {

class AppScreenTest : public ScreenTest {
 protected:
  // The folder <temp>/<name>_<pid>, created empty, then the launcher, Form1 and Form99. With
  // `programmOrdner` the folder is the program folder as well: the window's start takes its
  // folders from there, so the settings it writes at the end stay out of the build tree and out
  // of later runs.
  void HauptfensterAnlegen(const std::string& name, bool programmOrdner = false) {
    dir_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    if (programmOrdner) SetProgramFolderForTests(dir_.string() + "/");
    programmOrdner_ = programmOrdner;
    SetLauncher(std::make_unique<RecordingLauncher>());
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

  // From now on every 30 ms: an open popup goes to Popup(), a modal window's box text is added to
  // `texte` (the test reads it there) and the window goes to Antworten(), which by default leaves
  // it to be closed.
  void BoxenSchliessen() {
    helfer.callOnTimeout([this] {
      if (QWidget* p = QApplication::activePopupWidget(); p && Popup(p)) return;
      if (QWidget* modal = QApplication::activeModalWidget()) {
        texte.Aufnehmen(qobject_cast<QMessageBox*>(modal));
        if (!Antworten(modal)) modal->close();
      }
    });
    helfer.start(30);
  }
  // A popup for the test to handle (true) or to leave open (false).
  virtual bool Popup(QWidget*) { return false; }
  // A modal window the test answered or leaves open (true) or that is to be closed (false).
  virtual bool Antworten(QWidget*) { return false; }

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
    SetLauncher(nullptr);
    if (programmOrdner_) SetProgramFolderForTests("");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }

  std::filesystem::path dir_;
  QTimer helfer;
  Boxtexte texte;

 private:
  bool programmOrdner_ = false;
  std::vector<std::function<void()>> formen_;
};

}  // namespace screentest
