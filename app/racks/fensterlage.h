#pragma once
// What the rack windows' settings share: reading and writing a settings table whose position keys
// are written only while the main window keeps positions (the bounds come from FensterLage).
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "platform/vcl/core/inifiles.h"

namespace fensterlage {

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
