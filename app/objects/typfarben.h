#pragma once
// Type and status colours: the colour pair of a device type or status text from the main window's
// colour lists, and the readable text colour for a background.
#include "platform/vcl/core/types.h"

// Mode 1: colour pair "|background|text colour|" of a type name from the type list; mode 11: the
// same from the status list; mode 2: the text colour (decimal) for the background number Text with
// text colour code Code (0 automatic, 1 black, 2 white); modes 0, 3 to 10 and negative: the type
// fallback entry; 12 and above: the status fallback entry. An empty Text gives "|0|255|".
String FarbeErmitteln(int Modus, int Code, const String& Text);
