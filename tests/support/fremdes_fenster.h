#pragma once
// A program window of another program: a plain form with the shared state and nothing of
// Velorin_6's main window (no host of any area). It registers itself while it exists. Its answers
// are plain fields a test sets.
#include "app/foundation/programwindow.h"
#include "platform/vcl/forms/forms.h"

namespace testprogramm {

class FremdesFenster : public TForm, public ProgramWindow {
 public:
  FremdesFenster() : TForm(nullptr) { RegisterProgramWindow(this); }
  ~FremdesFenster() override { UnregisterProgramWindow(this); }
  TForm* Window() override { return this; }
  String RechtName(int) override { return String(); }
  TRichEdit* StatusLog() override { return nullptr; }
  TStatusBar* StatusBar() override { return nullptr; }
  ConnectControls Connect() override { return {}; }
  TImageList* Symbols() override { return nullptr; }
  TOpenDialog* FileDialog() override { return nullptr; }
  void ConnectCommand() override {}
  bool AskLogin(String&, String&) override { return false; }
  String OnlineSince() override { return online; }
  bool ObserverMode() override { return beobachter; }
  String ComputerCaption() override { return computer; }
  bool Connected() override { return false; }

  String online, computer = "pc";
  bool beobachter = false;
};

}  // namespace testprogramm
