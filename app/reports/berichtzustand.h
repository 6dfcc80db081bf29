#pragma once
// Settings and state of the reports and exports that belong to no window: the maker's contact
// lines of the HTML export and the fields of the XML dialog that outlive one showing.
#include <vector>

#include "platform/vcl/core/types.h"

struct ExportEinstellungen {
  // The contact lines under every HTML export.
  String HerstellerName = "Ternwick";
  String HerstellerWeb = "https://www.ternwick.example/";
  String HerstellerMail = "support@ternwick.example";
};

// The program's one set of export settings.
ExportEinstellungen& Exporteinstellungen();

// The XML dialog's options and the hand-over between its reader and its record steps.
struct XMLDialogZustand {
  bool oExplorer = false;         // open the target folder after an export
  bool oShowFile = false;         // open the copied file after an export
  bool oVorhanden = false;        // existing devices are overwritten
  bool oAbfrageE = false;         // every record is confirmed
  bool oMeldungen = false;        // failure messages of the import are shown
  String zXMLDatensatz;           // field numbers + "***" + record text of the record being imported
  String zXMLFelder;              // column names of the imported module's table
  std::vector<String> zBerichte;  // journal entries of written devices, appended once their batch is committed
};
