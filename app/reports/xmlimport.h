#pragma once
// Reading the XML export file back: the header flags and the module from the file's first lines,
// the records through libxml2 (a file that is not well-formed is refused), and the device record
// step that creates or updates one device.
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"

class TRichEdit;
struct XMLDialogZustand;

// The header of an import file: flags and module found in its first nine lines.
struct XMLKopf {
  bool CData = false;
  bool Sonder = false;
  int Modul = 0;                    // 1 devices, 2 lines, 3 tenants, 4 racks, 0 unknown
  String ModulName = "unbekannt";   // "Gerät", "Leitung", "Mandant", "Schrank"
  String Element;                   // record element: "gerät", "leitung", "mandant", "schrank"
};
XMLKopf XMLKopfLesen(const std::vector<String>& Zeilen);

// One record of the file: the field-number text of its FeldID element (each number followed by
// ";"; "" when the record has none) and its non-empty values in order, as the record text
// "|v1|v2|...|".
struct XMLSatz {
  String Nummern;
  String Text;
  int Zeile = 0;  // line of the record's start tag
  bool MitNummern = false;
};

// Parses Datei (read as Windows code page whatever its declaration says; "&nbsp;" stands for a
// blank) and collects the records of the element Element. Values in CDATA sections are taken
// whole; with Sonder their entity forms are turned back; the characters 143 and 144 become CR and
// LF again. False with a message in Fehler when the file is not well-formed XML.
bool XMLSaetzeLesen(const String& Datei, const String& Element, bool Sonder, std::vector<XMLSatz>& Saetze,
                    String& Fehler);

// The device record step on the hand-over in z (zXMLDatensatz, zXMLFelder): creates a missing
// device, refuses a protected one (and, unless overwriting is on, an existing one), then writes
// every field of the record, one statement per field. Status shows each statement. Returns -1
// imported, 0 not imported, 99 stop the import.
int GeraetSatzImportieren(XMLDialogZustand& z, TRichEdit* Info, const std::function<void(const String&)>& Status);
