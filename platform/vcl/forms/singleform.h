#pragma once
// The start of a program of one window: the application's title, the window as main form and the
// message loop; an error that escapes shows the standard exception box.
#include "platform/vcl/forms/vcl.h"

template <class T>
int RunSingleFormProgram(const String& title, T*& form) {
  try {
    Application->Initialize();
    Application->Title = title;
    Application->MainFormOnTaskBar = true;
    Application->CreateForm(form);
    Application->Run();
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (Exception& e) {
    Application->ShowException(&e);
  }
  return 0;
}
