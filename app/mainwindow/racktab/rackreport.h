#pragma once
// The rack reports (Schrankinhalt) as the rack tab starts them. The report itself belongs to the
// rack report functions; until they are part of the program, a start runs nothing.
#include <functional>

#include "platform/vcl/core/types.h"

class TRichEdit;

using SchrankinhaltFunktion =
    std::function<void(int Modus, int P2, const String& Schrank, const String& Text, TRichEdit* Ziel)>;
// The installed report function; empty while none is installed (tests install a recorder).
extern SchrankinhaltFunktion SchrankinhaltAufruf;
void SchrankBericht(int Modus, const String& Schrank, TRichEdit* Ziel, const String& Text = "");
