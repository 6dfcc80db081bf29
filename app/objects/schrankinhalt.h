#pragma once
// The rack contents report: a rack as readable text in a rich edit (short and long slot lists, the
// rack's lines, lines per port, devices per port, base data), stored as "Schrankdaten.rtf" in the
// temporary folder; and the data modes that hand back the rack record or parts of it.
#include "platform/vcl/core/types.h"

class TObject;

// Modus: 1 short form, 2 long form, 5 lines, 6 lines per port, 7 devices per port, 10 base data
// (any other report value: the common head only); 95 the layout string (field 40), 96 "|" and fields
// 1 to 34, 97 "|" and fields 1 to 20, 98 the rack record, 99 the rack record also written as the
// caption of the label Ziel.
// NichtOeffnen 0 opens the stored report afterwards. Schrank: a rack name (may be followed by
// "  (" and its location), a rack record (holds "|"), or "" for the rack of the active window.
// Ruhig "!!": no message for a rack that is not found. Ziel: the rich edit of the report modes.
// Returns the data of modes 95 to 99, else "" (also when no rack is found and after an error).
String Schrankinhalt(int Modus, int NichtOeffnen, const String& Schrank, const String& Ruhig, TObject* Ziel);
