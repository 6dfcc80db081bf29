#pragma once
// A program's entry on the screen: on a display (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set)
// the windows appear through the Qt backend where the program is built with it (VELORIN_WITH_QT);
// otherwise, or without a display, the program runs on the headless backend.
#include <cstdlib>
#include <functional>

#include "platform/vcl/forms/backend.h"

#ifdef VELORIN_WITH_QT
#include "platform/qt/screen.h"
#endif

namespace vcl::qt {

inline bool DisplayPresent() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

inline int RunOnScreenIfDisplay(int argc, char** argv, const std::function<int()>& start) {
#ifdef VELORIN_WITH_QT
  if (DisplayPresent()) {
    ScreenBackend screen(argc, argv);
    SetBackend(&screen);
    const int rc = start();
    SetBackend(nullptr);
    return rc;
  }
#else
  (void)argc;
  (void)argv;
#endif
  return start();
}

}  // namespace vcl::qt
