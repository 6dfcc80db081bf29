// Velorin_5, the previous release: the main program's windows with the symbol panels, under its
// own title and lock "Velorin 5".
#include "app/mainwindow/programmstart.h"
#include "platform/qt/run.h"
#include "platform/win/system.h"
#include "previous/symbolpanels.h"

int main(int argc, char** argv) {
  // The database password lives in this process: no core file and no peeking by other processes.
  ProtectProcessMemory();
  return vcl::qt::RunOnScreenIfDisplay(argc, argv,
                                       [] { return ProgrammStart(velorin5::kTitel, velorin5::SymbolpanelsAnlegen); });
}
