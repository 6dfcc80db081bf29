#pragma once
// The rack's pictures without a window: how a picture file and a position are written into the
// rack record's fields 7 (site plan), 8 (floor plan with its position suffix) and 12 (photo).
#include "platform/vcl/core/types.h"

namespace schrankbild {

// A field value split into the file (trimmed text before " (") and the position suffix (from
// " (" on, at most 20 characters, trimmed); without " (" the whole value is the file.
void ZusatzTrennen(const String& wert, String& datei, String& zusatz);
// The floor plan's value after a new file was chosen: the file, two blanks and the old suffix,
// trimmed, so an earlier position stays.
String EtagenplanMitZusatz(const String& datei, const String& zusatz);
// The floor plan's value for a position: the file with the suffix "  (X/Y)" when X or Y is above
// 0, else the bare file (which removes an earlier position).
String EtagenplanPosition(const String& datei, int X, int Y);
// A stored file as a path: a name without a folder lies in the graphics folder.
String Aufgeloest(const String& datei, const String& grafikPfad);

}  // namespace schrankbild
