#pragma once
// Time stamps of the current local time in the numbered formats that journals, records and file
// names keep.
#include "platform/vcl/core/types.h"

// Modes 0 to 12: the current time in that format, followed by two blanks unless Option is "!!"
// (other modes: the empty text, likewise followed by two blanks). Mode 50: the number of whole
// days between the date at the start of Option ("dd.mm.yyyy") and now, "?" for an empty Option.
String ZeitStempel(int Modus, const String& Option);
