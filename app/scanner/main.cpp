// Ternwick_Zarazuderud, the network scanner: on a display its windows appear through the Qt
// backend; without one (or when built without Qt) it runs on the headless backend.
#include "app/scanner/programmstart.h"
#include "platform/qt/run.h"
#include "platform/win/system.h"

int main(int argc, char** argv) {
  // The database password lives in this process: no core file and no peeking by other processes.
  ProtectProcessMemory();
  return vcl::qt::RunOnScreenIfDisplay(argc, argv, [] { return scanner::ProgrammStart(); });
}
