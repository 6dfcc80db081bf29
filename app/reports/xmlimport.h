#pragma once
// Reading the XML export file back: the header flags and the module from the file's first lines,
// the records line by line as the export lays them out (a file in another layout is refused), and
// the device record step that creates or updates one device.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"

class TRichEdit;
struct XMLDialogZustand;
namespace stapel {
class Transaktion;
}

// The header of an import file: flags and module found in its first nine lines, each mark on a
// line of its own; of several record tags the last in the order devices, lines, tenants, racks
// wins.
struct XMLKopf {
  bool CData = false;
  bool Sonder = false;
  int Modul = 0;                   // 1 devices, 2 lines, 3 tenants, 4 racks, 0 unknown
  String ModulName = "unbekannt";  // "Gerät", "Leitung", "Mandant", "Schrank"
  String Element;                  // record element: "gerät", "leitung", "mandant", "schrank"
};
XMLKopf XMLKopfLesen(const std::vector<String>& Zeilen);

// The lines of a file read whole, as views into Daten: CR LF, LF and a lone CR each end a line, a
// last line without an end counts (as a string list loads a file).
std::vector<std::string_view> XMLZeilen(std::string_view Daten);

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
bool XMLSaetzeLesen(const std::vector<std::string_view>& Zeilen, const XMLKopf& Kopf, std::vector<XMLSatz>& Saetze,
                    String& Fehler);
bool XMLSaetzeLesen(const std::vector<String>& Zeilen, const XMLKopf& Kopf, std::vector<XMLSatz>& Saetze,
                    String& Fehler);

// The device record step on the hand-over in z (zXMLDatensatz, zXMLFelder): creates a missing
// device, refuses a protected one (and, unless overwriting is on, an existing one). A device is
// written whole by one statement: a new one as one INSERT of its defaults and the record's fields,
// an existing one as one UPDATE of the record's fields; the journal entry of a new device is added
// to z.zBerichte for the caller to append. Status shows the statement. Returns -1
// imported, 0 not imported, 99 stop the import.
int GeraetSatzImportieren(XMLDialogZustand& z, TRichEdit* Info, const std::function<void(const String&)>& Status);

// How XMLSaetzeImportieren runs the records of a file.
struct XMLImportLauf {
  bool Geraete = false;  // device records: written in Stapel's batches and counted
  bool Frage = false;    // every record is confirmed first (the batch is committed before asking)
  // New devices are inserted together (see XMLSaetzeImportieren); only for devices without the
  // question and while statements are not traced into the window.
  bool Zusammen = false;
  String ModulName;
  // The single step of the record in z.zXMLDatensatz: -1 imported, 0 not, 99 stop the import.
  std::function<int()> Einzeln;
  std::function<void(const String&)> Status;
  // Appends z.zBerichte to the journal and empties it (after a commit).
  std::function<void()> Berichten;
};

// Imports the records in file order: a record without field numbers or name is passed over with
// its line in Info, every other one is shown in Info and taken by Lauf.Einzeln; the imported devices
// are counted (the result), each counted after it is written, Stapel committing its batches.
// With Lauf.Zusammen the devices of a batch are looked up by one locking read first (names compared
// as the name column's collation compares them): a device it finds new (no row of that name, no
// earlier device of the batch of the same name) waits and is inserted with the others of its batch
// by one multi-row INSERT (one INSERT per device when that fails); a present one (no earlier device
// of the batch of the same name) is refused while protected or while overwriting is off, else its
// fields wait and are written with the others of its batch by one UPDATE (when that fails, every
// waiting device is written alone in file order, a failed UPDATE asking whether to go on); any
// other device takes Lauf.Einzeln after what waits is written. Each device ends as the single
// step would end it: the same lines in Info in the same order, the same journal entries, the same
// count; Info gets a batch's lines once it is written. Importiert tells whether a device was
// imported; a step that gives 99 ends the run. The run commits its last batch before it returns.
// A batch lost with the link (or whose COMMIT failed) is rolled back on the server: its devices get
// a red line "Gerät nicht eingetragen" each and leave the count and the journal; the run goes on
// in a new batch.
int XMLSaetzeImportieren(const std::vector<XMLSatz>& Saetze, XMLDialogZustand& z, TRichEdit* Info,
                         const XMLImportLauf& Lauf, stapel::Transaktion& Stapel, bool& Importiert);
