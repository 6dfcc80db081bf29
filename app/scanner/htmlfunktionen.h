#pragma once
// The scanner's HTML functions (Funktionenallgemein): table cells of an export, the one-page view
// of a record text with its links, and the text conversions: the reports' dispatcher
// (app/reports/htmlfunktionen.h) with the text tools' modes and device links. Pages are built in the
// main window's memo frm1_memHTML; the device tables are titled by the device grid's titles.
#include "platform/vcl/core/types.h"

namespace scanner {

// Modus 1: Text in HTML form ("<" and ">" as "«" and "»", "&", quotes, umlauts and "ß" as entities).
//       2: appends n (0 counts as 1) cells of the pipe record Text to frm1_memHTML, trimmed, an
//          empty one as "&#160;", aligned by the codes of the pipe record Ausrichtung (0 left,
//          1 right, 2 center); returns Text.
//       3, 30: the page of Text as "export.html" in the temporary folder; 3 opens it. Returns "".
//       4 to 9: Text with its first link field of the kind Marke converted (4 file/jpeg, 5 mail,
//          6 the first field left over in red, 7 web, 8 image, 9 device with its row of `geraete`;
//          an empty Marke is the mode's own); only file, http, https and mailto addresses become
//          links.
//       10: umlauts and "ß" written in two letters.  Any other mode: Text unchanged.
// A failure shows a box captioned "FunktionAllgemein: HTML_Funktionen()" and gives "".
String HTML_Funktionen(int Modus, int n, const String& Text, const String& Marke, const String& Ausrichtung);

}  // namespace scanner
