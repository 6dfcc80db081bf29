#pragma once
// The scanner's exports: the shared export front end and writer (app/reports/exporttext.h,
// exportformate.h) under the scanner's rules: every export needs right 55 ("Vorlagen aufrufen"), a
// column list names its field numbers from its field 2 on (field 1 is the caller's), a named file
// must exist whatever its ending, and the HTML page names no maker. The settings (export program,
// separator, HTML settings) are the program's general options, as for every program.
#include "app/reports/exportformate.h"
#include "platform/vcl/core/types.h"

class TObject;

namespace scanner {

ExportRegeln Exportregeln();

// The front end: Art the kind of Quelle, Modus the writer's mode (1 export program, 20 text
// editor, 30 HTML page, 40 RTF program), Listenkopf 30 or 100 for a header line before lists,
// zThema the title, zPara a file, a column list ("|x|3|1|") or "". Returns the text file's name;
// "" without right 55; "ERROR FILE" for a named file that does not exist; "ERROR" after a failure.
String Exportieren(int Art, int Modus, int Listenkopf, const String& zThema, const String& zPara, TObject* Quelle);

// The writer on its own (an information panel saved as RTF opened with mode 40, for instance):
// Modus as above (also 2 and 11), Dateiart how zDatei is read (1 text, 2 RTF, 3 HTML file).
String Exportieren(int Modus, int Dateiart, const String& zThema, const String& zDatei);

}  // namespace scanner
