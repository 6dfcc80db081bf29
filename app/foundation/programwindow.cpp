#include "app/foundation/programwindow.h"

namespace {
ProgramWindow* registered = nullptr;
}  // namespace

ProgramWindow* Program() { return registered; }

void RegisterProgramWindow(ProgramWindow* Window) { registered = Window; }

void UnregisterProgramWindow(ProgramWindow* Window) {
  if (registered == Window) registered = nullptr;
}
