#pragma once
// The export front end: writes what a control shows (grid, memo, rich edit, list) as an export text
// file of pipe-record lines plus an RTF copy into the temporary folder, and hands both to the format
// writer (exportformate.h).
#include "app/reports/exportformate.h"
#include "platform/vcl/core/types.h"

class TObject;

// Art: the control's kind (0 rich edit as text, 1 grid of row records, 2 field grid, 3 memo,
// 4 rich edit with its formatting, 5 file list, 6 list box, 7 plain grid without hidden rows,
// 8 plain grid, 9 check list; any other kind writes nothing). Modus: the writer's mode.
// Listenkopf 30 or 100 starts the lists of kinds 5, 6 and 9 with a header line; above 8 it is the
// separator's character code of modes 1 and 11. zPara: a
// column-ID list ("|1|3|5|", kind 1 only), a file name, or "".
// Returns the text file's path; "" when the export right is missing; "ERROR FILE" for a named file
// that does not exist; "ERROR" after a failure box captioned "FunktionAllgemein.h: Exportieren".
String Exportieren(int Art, int Modus, int Listenkopf, const String& zThema, const String& zPara, TObject* Quelle);
// The same under another program's rules (app/reports/exportformate.h): its export right, where its
// column lists start, whether a named ".rtf" file is checked too; the writer gets the rules.
String Exportieren(const ExportRegeln& Regeln, int Art, int Modus, int Listenkopf, const String& zThema,
                   const String& zPara, TObject* Quelle);
