// Velorin_6: on a display the windows appear through the Qt backend; without one (or when the
// program is built without Qt) it runs on the headless backend.
#include "app/mainwindow/programmstart.h"
#include "platform/qt/run.h"
#include "platform/win/system.h"

int main(int argc, char** argv) {
  // The database password lives in this process: no core file and no peeking by other processes.
  ProtectProcessMemory();
  return vcl::qt::RunOnScreenIfDisplay(argc, argv, [] { return ProgrammStart(); });
}
