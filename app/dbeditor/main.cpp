// Ternwick_DB_Editor, the database editor: on a display its windows appear through the Qt backend;
// without one (or when built without Qt) it runs on the headless backend.
#include <cstdlib>

#include "app/dbeditor/programmstart.h"
#include "platform/vcl/forms/backend.h"

#ifdef VELORIN_WITH_QT
#include "platform/qt/screen.h"
#endif

int main(int argc, char** argv) {
#ifdef VELORIN_WITH_QT
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    if (!v || !*v) continue;
    vcl::qt::ScreenBackend screen(argc, argv);
    vcl::SetBackend(&screen);
    const int rc = dbeditor::ProgrammStart();
    vcl::SetBackend(nullptr);
    return rc;
  }
#else
  (void)argc;
  (void)argv;
#endif
  return dbeditor::ProgrammStart();
}
