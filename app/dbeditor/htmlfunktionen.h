#pragma once
// The database editor's HTML functions: special characters as entities, table cells, a text page
// with its marked references as links, and umlauts written in two letters: the reports' dispatcher
// (app/reports/htmlfunktionen.h) with the text tools' modes, without device links.
#include "platform/vcl/core/types.h"

namespace dbeditor {

// Modus 1: Text in HTML form ("<" and ">" as "«" and "»", "&", quotes, umlauts and "ß" as entities).
//       2: appends n (0 counts as 1) cells of the pipe record Text to frm1_memHTML, trimmed, an
//          empty one as "&#160;", aligned by the codes of the pipe record Weiter (0 left, 1 right,
//          2 center); returns Text.
//       3, 30: the page of Text (references "file=", "jpeg=", "image=", "mail=", "web=" as links,
//          a marked part " - " in red) as "export.html" in the temporary folder; 3 opens it.
//       4, 5, 7, 8: Text with its first reference of the kind Marke as a link (file/jpeg, mail, web,
//          image; an empty Marke is the mode's own); only file, http, https and mailto addresses
//          become links.
//       6: Text with its first marked part in red.  10: umlauts and "ß" written in two letters.
//       Any other mode: Text unchanged. A failure shows a box and gives "".
String HTML_Funktionen(int Modus, int n, const String& Text, const String& Marke, const String& Weiter);

}  // namespace dbeditor
