// Reading the port hit areas back: which device lies under the mouse in a rack grid cell.
#include <algorithm>

#include "app/foundation/pipe.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/sysutils.h"

namespace rackdraw {

std::optional<Trefferflaeche> FlaecheSuchen(const String& flaechen, int x, int y,
                                            const std::function<void()>& vorJeder) {
  // The list's separators are found once, so a cell of 999 areas is read in one pass; an area's
  // parts (x1;y1;x2;y2;device) are read in place.
  const PipeFelder liste(flaechen);
  for (int i = 1; i <= 999; ++i) {
    if (vorJeder) vorJeder();
    const std::string_view e = liste.Feld(i, true);
    if (e.empty()) break;
    std::string_view teil[5];
    size_t start = 0;
    for (int n = 0; n < 5 && start <= e.size(); ++n) {
      const size_t p = std::min(e.find(';', start), e.size());
      teil[n] = e.substr(start, p - start);
      start = p + 1;
    }
    auto zahl = [&](int n) { return StrToIntDef(Trim(teil[n]), 0); };
    const int x1 = zahl(0), y1 = zahl(1), x2 = zahl(2), y2 = zahl(3);
    if (x1 < x && x < x2 && y1 < y && y < y2) return Trefferflaeche{x1, y1, String(teil[4])};
  }
  return std::nullopt;
}

}  // namespace rackdraw
