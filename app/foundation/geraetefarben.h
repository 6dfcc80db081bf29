#pragma once
// The colours of a device record's field in the lists that show device records: by the field's
// number, a text colour, and for the system entry and a field 19 that begins with "!" also the
// background.
#include "app/foundation/farben.h"
#include "platform/vcl/core/types.h"

namespace farbe {

// Field `Feld` (1 = the name) with its text: sets Schrift, and Hintergrund where the field asks for
// one; other fields leave both as they are.
inline void GeraeteFeld(int Feld, const String& Text, TColor& Hintergrund, TColor& Schrift) {
  switch (Feld) {
    case 1:
      Schrift = clGreen;
      if (Text == "__Systemeintrag__") {
        Hintergrund = kHellgrau;
        Schrift = clRed;
      }
      break;
    // clang-format off
    case 4: case 5: case 6: Schrift = clMaroon; break;
    case 7: case 21: Schrift = clGray; break;
    case 8: Schrift = clNavy; break;
    case 9: Schrift = clBlue; break;
    // clang-format on
    case 19:
      if (!Text.empty() && Text[0] == '!') Hintergrund = clRed, Schrift = clWhite;
      break;
    case 20: Schrift = clPurple; break;
    default: break;
  }
}

}  // namespace farbe
