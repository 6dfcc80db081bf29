#pragma once
// Column layouts of the list grids: titles and widths kept as rows of the table "felder" (one row per
// list and kind, named like "Adressen_Titel" or "Geraete_Breite"), applied to string grids.
#include "platform/vcl/core/types.h"

class TStringGrid;

// Modes below 10 read the row `name` of `table` ("felder" when empty) and give its layout record:
// the row's FELD_ID as field 0, then the values of its value columns (the name column taken out),
// "" when there is no such row or the query failed.
//   0: the default text when it is not empty, else the layout record.
//   1: cell (0, number) of the grid := the layout record.
//   2: column widths from the layout record; a column without a width gets `number`.
//   3..9: the layout record.
// Modes from 10 on read nothing: `table` is a titles record, `name` a widths record.
//   10: cell (0, number) := the titles record. 11: column widths from the widths record, a column
//   without a width gets `number`. 12: both. Result "ok".
//   21: the current widths of the grid as "|w0|w1|...|". Other modes from 13 on: "ok".
// A failure shows a message box and gives "".
String FeldDaten(int mode, int number, const String& table, const String& name, const String& def, TStringGrid* grid);
