// Velorin_6: on a display the windows appear through the Qt backend; without one (or when the
// program is built without Qt) it runs on the headless backend.
#include <cstdlib>

#include "app/mainwindow/programstart.h"
#include "platform/vcl/forms/backend.h"
#include "platform/win/system.h"

#ifdef VELORIN_WITH_QT
#include "platform/qt/screen.h"
#endif

namespace {

bool DisplayVorhanden() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The database password lives in this process: no core file and no peeking by other processes.
  ProtectProcessMemory();
#ifdef VELORIN_WITH_QT
  if (DisplayVorhanden()) {
    vcl::qt::ScreenBackend screen(argc, argv);
    vcl::SetBackend(&screen);
    const int rc = ProgrammStart();
    vcl::SetBackend(nullptr);
    return rc;
  }
#else
  (void)argc;
  (void)argv;
  (void)DisplayVorhanden;
#endif
  return ProgrammStart();
}
