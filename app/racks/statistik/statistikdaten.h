#pragma once
// The statistics window's data rules: its settings rows, the lines of the column analysis, the
// chart type of a choice, the filter label and the workbook handed to the spreadsheet program.
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "platform/vcl/core/types.h"

class SpreadsheetApp;
class TStringGrid;

namespace statistik {

// The window's keys of kunde.ini [Statistik], each named by its key.
struct Einstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 800, KoordH = 600;
  String Programm;
  int Chart = 0;
  bool Legende = false, Anzahl = false;
};
// The window's bounds (written only while the program keeps window positions).
const std::vector<einstellung::Zeile<Einstellungen>>& Lage();
// Chart type and chart options ("Programm" has the export program as its default and is read in code).
const std::vector<einstellung::Zeile<Einstellungen>>& Schluessel();

// One line of "Analyse.txt" ("|value|count|percent%|"): the fields trimmed, the percentage without
// "%" as a number (0 when not a number), the count as a number (0 when not a number).
struct Wert {
  String Name, Anzahl;
  int Prozent = 0;
  long long Zahl = 0;
};
Wert ZeileLesen(const String& Zeile);

// The chart type number of a chart item: its first two characters as a number, 0 when not one.
int Diagrammtyp(const String& Eintrag);

// The filter the label shows: type + " / " + text when the type is set and not "[Alle...", else
// the text alone.
String Filter(const String& Typ, const String& Text);

// The workbook of the statistic list `Liste` (row records in column 0, row 0 the titles) under
// the choice text `Auswahl`: the calls the spreadsheet program gets, in their order; `Chart` 0
// makes no chart.
void MappeFuellen(SpreadsheetApp& Mappe, const TStringGrid* Liste, const String& Auswahl, long long Summe, int Chart);

// The workbook's file: temporary folder + "excel_Statistik " + choice + ".xlsx".
String Mappendatei(const String& TempPfad, const String& Auswahl);

}  // namespace statistik
