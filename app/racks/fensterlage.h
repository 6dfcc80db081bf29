#pragma once
// What the rack windows' settings share: the window's bounds on a screen and reading and writing a
// settings table whose position keys are written only while the main window keeps positions.
#include <algorithm>
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/graphics/types.h"

namespace fensterlage {

// Left and top below 1 or beyond the screen become 1; the size is at least `minB` x `minH`.
inline TRect Fenster(int x, int y, int b, int h, int minB, int minH, int bildschirmBreite, int bildschirmHoehe) {
  if (x < 1 || x > bildschirmBreite) x = 1;
  if (y < 1 || y > bildschirmHoehe) y = 1;
  return TRect(x, y, x + std::max(b, minB), y + std::max(h, minH));
}

// The rows of `lage` (the position keys) and of `immer` from the file.
template <class O>
O Lesen(const String& iniDatei, const std::vector<einstellung::Zeile<O>>& lage,
        const std::vector<einstellung::Zeile<O>>& immer) {
  TIniFile ini(iniDatei);
  O e;
  einstellung::Lesen(ini, e, lage);
  einstellung::Lesen(ini, e, immer);
  return e;
}

// The rows of `immer` into the file, those of `lage` only with `koordinaten`.
template <class O>
void Schreiben(const String& iniDatei, const O& e, const std::vector<einstellung::Zeile<O>>& lage,
               const std::vector<einstellung::Zeile<O>>& immer, bool koordinaten) {
  TIniFile ini(iniDatei);
  ini.BeginUpdate();
  if (koordinaten) einstellung::Schreiben(ini, e, lage);
  einstellung::Schreiben(ini, e, immer);
  ini.UpdateFile();
}

}  // namespace fensterlage
