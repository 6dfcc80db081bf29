#pragma once
// The rack reports (Schrankinhalt) as the rack tab and the rack menu start them, through one seam
// that tests replace with a recorder.
#include <functional>

#include "platform/vcl/core/types.h"

class TRichEdit;

using SchrankinhaltFunktion =
    std::function<void(int Modus, int P2, const String& Schrank, const String& Text, TRichEdit* Ziel)>;
// Empty: the rack contents report itself runs.
extern SchrankinhaltFunktion SchrankinhaltAufruf;
void SchrankBericht(int Modus, const String& Schrank, TRichEdit* Ziel, const String& Text = "");
