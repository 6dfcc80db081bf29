// Reading the port hit areas back: which device lies under the mouse in a rack grid cell.
#include "app/foundation/pipe.h"
#include "app/objects/rackdraw/rackdraw.h"
#include "platform/vcl/core/sysutils.h"

namespace rackdraw {

std::optional<Trefferflaeche> FlaecheSuchen(const String& flaechen, int x, int y,
                                            const std::function<void()>& vorJeder) {
  for (int i = 1; i <= 999; ++i) {
    if (vorJeder) vorJeder();
    const String e = DateiPipe(1, i, flaechen, "!!");
    if (e.empty()) break;
    const String felder = "|" + StringReplace(e, ";", "|", rfReplaceAll) + "|";
    const int x1 = StrToIntDef(DateiPipe(1, 1, felder, "!!"), 0), y1 = StrToIntDef(DateiPipe(1, 2, felder, "!!"), 0),
              x2 = StrToIntDef(DateiPipe(1, 3, felder, "!!"), 0), y2 = StrToIntDef(DateiPipe(1, 4, felder, "!!"), 0);
    if (x1 < x && x < x2 && y1 < y && y < y2) return Trefferflaeche{x1, y1, DateiPipe(1, 5, felder, "")};
  }
  return std::nullopt;
}

}  // namespace rackdraw
