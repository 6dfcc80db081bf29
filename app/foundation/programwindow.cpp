#include "app/foundation/programwindow.h"

namespace {
ProgramWindow* registered = nullptr;
unsigned generation = 1;
}  // namespace

ProgramWindow* Program() { return registered; }

void RegisterProgramWindow(ProgramWindow* Window) {
  registered = Window;
  ++generation;
}

void UnregisterProgramWindow(ProgramWindow* Window) {
  if (registered != Window) return;
  registered = nullptr;
  ++generation;
}

unsigned ProgramWindowGeneration() { return generation; }
