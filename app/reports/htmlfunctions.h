#pragma once
// The HTML page of a record's remark text with its links, and the small HTML and XML text
// conversions the export writers and the XML import share.
#include "platform/vcl/core/types.h"

class TStrings;

// Modes:
//   1  the HTML form of Text ("<" and ">" become "«" and "»", umlauts and "ß" named entities);
//   2  appends Anzahl (at least 1) table cells of the pipe record Text to the HTML buffer, returns Text;
//   3  writes the record page of the remark Text as "export.html" in the temporary folder and opens
//      it; returns "";
//   4, 5, 7, 8, 9  Text (one line in HTML form) with its first link of the kind converted
//      (4 file and jpeg, 5 mail, 7 web, 8 image, 9 device); extra lines go to the buffer first;
//   6  Text with its first bracketed part highlighted;
//   11 Text in XML entity form;  12 the entity forms turned back.
// Anzahl and Prefix are used as the modes say; Puffer is the HTML buffer (nullptr = the main
// window's buffer memo). Any failure shows a box captioned "FunktionAllgemein: HTML_Funktionen()"
// and returns "".
String HTML_Funktionen(int Modus, int Anzahl, const String& Text, const String& Prefix, const String& Weiter,
                       TStrings* Puffer = nullptr);

// The page of mode 3 into Puffer, saved as "export.html" in the temporary folder: with Geraete the
// "geraet=" references become device tables (their left cells the fields of Titel, else of the
// program's device titles); with Oeffnen the page is opened.
String HTMLTextSeite(const String& Text, TStrings* Puffer, bool Geraete, bool Oeffnen, const String& Titel = String());
// The first link of one kind in a line in HTML form converted (Art 4 file/jpeg with its Prefix,
// 5 mail, 7 web, 8 image, 9 device, 6 the first bracketed part highlighted); Titel as above.
String HTMLLink(int Art, const String& Zeile, const String& Prefix, TStrings* Puffer, const String& Titel = String());

// The pieces, also used directly by the writers.
String HTMLForm(const String& Text);
void HTMLZellen(TStrings* Puffer, int Anzahl, const String& Datensatz);
// Anzahl (0 counts as 1) cells of the pipe record Datensatz, an empty one as "&#160;", aligned by
// the codes of the pipe record Ausrichtung (0 or missing left, 1 right, 2 center); with Trimmen
// each value trimmed first.
void HTMLZellen(TStrings* Puffer, int Anzahl, const String& Datensatz, const String& Ausrichtung, bool Trimmen);
// Umlauts and "ß" written in two letters ("ae" ... "ss"), in the order ä ö ü Ä Ö Ü ß.
String Zweibuchstaben(const String& Text);
String XMLEntitaeten(const String& Wert);
String XMLEntitaetenZurueck(const String& Wert);
