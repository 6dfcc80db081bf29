#pragma once
// The XML export file: records of devices, racks, panels, lines or tenants, one element per line,
// as the program's XML import reads them back.
#include "platform/vcl/core/types.h"

class TStrings;
struct ProgrammDaten;

// Builds the file from the lines of an export text file (line 0 the control line, then a title
// row and row records for a list export, or title/value lines for a record export) into Puffer and
// writes it to Datei under a temporary name that is then renamed. Uses the XML settings of p (an
// empty encoding becomes "ISO-8859-1", also in the program's settings).
void XMLDateiSchreiben(const TStrings& Zeilen, const String& zThema, const String& Datei, ProgrammDaten& p,
                       TStrings& Puffer);

// A value inside a CDATA section: a "]]>" in it is split across two sections.
String CDataWert(const String& Wert);
