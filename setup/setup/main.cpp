// Setup_KX6: on a display its window appears through the Qt backend; without one it runs on the
// headless backend.
#include <cstdlib>

#include "platform/vcl/forms/backend.h"
#include "setup/setup/setupform.h"

#ifdef VELORIN_WITH_QT
#include "platform/qt/screen.h"
#endif

int main(int argc, char** argv) {
#ifdef VELORIN_WITH_QT
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    if (v && *v) {
      vcl::qt::ScreenBackend screen(argc, argv);
      vcl::SetBackend(&screen);
      const int rc = setupkx6::SetupStart();
      vcl::SetBackend(nullptr);
      return rc;
    }
  }
#else
  (void)argc;
  (void)argv;
#endif
  return setupkx6::SetupStart();
}
