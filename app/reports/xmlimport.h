#pragma once
// Reading the XML export file back: the header flags and the module from the file's first lines,
// the records line by line as the export lays them out (a file in another layout is refused), and
// the device record step that creates or updates one device.
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"

class TRichEdit;
struct XMLDialogZustand;

// The header of an import file: flags and module found in its first nine lines, each mark on a
// line of its own; of several record tags the last in the order devices, lines, tenants, racks
// wins.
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

// Reads the records of Kopf.Element from the file's lines (Windows code page, whatever the
// declaration says). The reader relies on the export's layout, not on XML in general: a record tag
// on a line of its own, one element per line inside a record, element names not looked at (any
// column title will do), the last FeldID element of a record its field numbers. A value is the
// element's text or its CDATA sections joined; with Kopf.Sonder its entity forms are turned back
// (nothing else is expanded); the characters 143 and 144 become CR and LF again. False, with the
// line and reason in Fehler and no records, when the file leaves that layout: a line inside a
// record that is no single element, a record tag sharing its line, records not closed, a null
// byte, or a file that does not end with "</elemente>" (cut off).
bool XMLSaetzeLesen(const std::vector<String>& Zeilen, const XMLKopf& Kopf, std::vector<XMLSatz>& Saetze,
                    String& Fehler);

// The device record step on the hand-over in z (zXMLDatensatz, zXMLFelder): creates a missing
// device, refuses a protected one (and, unless overwriting is on, an existing one). A device is
// written whole by one statement: a new one as one INSERT of its defaults and the record's fields,
// an existing one as one UPDATE of the record's fields; the journal entry of a new device is added
// to z.zBerichte for the caller to append. Status shows the statement. Returns -1
// imported, 0 not imported, 99 stop the import.
int GeraetSatzImportieren(XMLDialogZustand& z, TRichEdit* Info, const std::function<void(const String&)>& Status);
