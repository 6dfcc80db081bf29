#pragma once
// What the reports and exports read of the running program and the few values they write back:
// every access to the main window of this area goes through this file, so the rest of the area
// sees only plain values and controls.
#include "app/foundation/byname.h"
#include "platform/vcl/core/types.h"

class TComponent;
class TControl;
class TRichEdit;
class TStringGrid;
class TStrings;

// The program's settings and state as an export, an analysis, a template or the XML import read
// them at the start of a call.
struct ProgrammDaten {
  // Folders, each ending with its separator.
  String TempPfad, VorlagenPfad, KundeIni;
  String ProgTitel, Version;  // version text: field 1 of the version list, trimmed
  // Object type: table, plural and singular, column titles and column names of the device list.
  String ObjektTabelle, ObjektMehrzahl, ObjektEinzahl, TGeraete, FeldGeraet, FeldSchrank;
  String Hochkomma;   // identifier quote of the database settings
  String Abteilung;   // department record of the templates
  String FilterText;  // text of the device list's filter box
  bool Debug = false;
  bool Verbunden = false;    // status bar panel 5 holds "0"
  bool Beobachter = false;   // observer mode: no data may be changed
  bool Koordinaten = false;  // window places are stored
  int BalkenSchritt = 1;
  // Export settings.
  String HTMLDaten, ExportPrg, ExportVorl;
  int ExportID = 9;
  // XML settings.
  String XMLCoding;
  bool XMLSonder = false;
  int XMLCData = 1;
};

ProgrammDaten ProgrammLesen();

// Values the exports write back into the program's settings.
void HTMLDatenSetzen(const String& Daten);
void XMLEinstellungenSetzen(const String& Coding, bool Sonder, int CData);

// The main window as owner of run-time controls and as the window that dialogs disable.
TComponent* Hauptfenster();
// A component of the main window by its name; nullptr when the window or the component is missing.
// The name stands in the caller's by-name table (app/foundation/byname.h).
TComponent* HauptElement(const char* Name);
template <class T>
T* HauptElementAls(const char* Name) {
  return Element<T>(::Hauptfenster(), Name);
}
// A hidden rich edit of the main window used as a working document ("frm1_rtfPseudo",
// "frm1_rtf3_Anzeige"); created on the main window under that name when it is not there yet.
TRichEdit* ArbeitsRichEdit(const char* Name);
// The main window's status log, the device list and the HTML buffer memo's lines (nullptr when
// missing).
TRichEdit* StatusLog();
TStringGrid* Geraeteliste();
TStrings* HTMLPuffer();
// The current device's record (field grid, column 1 of row 0); "" when there is none.
String AktuellerGeraeteDatensatz();
// Shows page Index of the main window's page control of that name (a missing control is passed
// over); the index of its shown page, -1 when it is missing.
void HauptSeiteZeigen(const char* Seiten, int Index);
int HauptSeiteIndex(const char* Seiten);
// Shows the device list: the tab "Geräte" and its page "Liste".
void GeraetelisteZeigen();
// Writes a red line to the status log (a program that could not start, for instance).
void StatusFehler(const String& Text);
// A value as an escaped SQL string literal for the main connection (which must be open).
String SqlText(const String& Wert);
