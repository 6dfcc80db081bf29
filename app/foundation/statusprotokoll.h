#pragma once
// Status log lines: one formatted line appended to a rich edit (the main window's status log or
// the status pane of a dialog).
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

// Appends " " + Text (mode 100 and above: the time stamp of format 12 and two more blanks in
// place of the blank) in the given colour, size (0 = 8 points), font ("" = Courier New) and style
// (0 bold, 1 italic, 2 underline, 3 strike-out, other numbers regular), then (mode, or mode - 100)
// empty lines. Returns 1, or 0 after a message box when Control is no rich edit.
int TextRTF(int Modus, TColor Farbe, int Groesse, const String& Schrift, int Stil, TObject* Control,
            const String& Text);
