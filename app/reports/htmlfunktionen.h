#pragma once
// The HTML functions of every program (one dispatcher over the sets of modes they differ in): the
// HTML page of a remark text with its links, and the small HTML and XML text conversions the
// export writers and the XML import share.
#include "platform/vcl/core/types.h"

class TStrings;

// The two sets of modes of the programs' HTML functions. Both: 1 the HTML form of Text ("<" and
// ">" become "«" and "»", "&", quotes, umlauts and "ß" named entities); 3 writes the page of the
// remark Text as "export.html" in the temporary folder and opens it, returns ""; 4, 5, 7, 8, 9
// Text (one line in HTML form) with its first link of the prefix Marke converted (4 file and
// jpeg, 5 mail, 7 web, 8 image, 9 device; an empty Marke is the mode's own prefix "file=",
// "mail=", "web=", "image=", "geraet="), extra lines go to the buffer first; 6 Text with its
// first bracketed part highlighted.
enum class HTMLModi {
  // Velorin_6's: 2 appends Anzahl (at least 1) left-aligned table cells of the pipe record Text to
  // the buffer (an empty field between two others as "&#160;"), returns Text; 11 Text in XML
  // entity form; 12 the entity forms turned back; any other mode "".
  Hauptprogramm,
  // The scanner's and the database editor's: 2 appends Anzahl (0 counts as 1) cells of the pipe
  // record Text, an empty one as "&#160;", aligned by the codes of the pipe record Weiter (0 left,
  // 1 right, 2 center), returns Text; 30 the page of mode 3, not opened; 10 umlauts and "ß"
  // written in two letters; any other mode Text unchanged.
  Werkzeug,
};

// What a program's HTML functions are made of.
struct HTMLArt {
  // The HTML buffer; nullptr: the program window's buffer memo, else a list of the call's own.
  TStrings* Puffer = nullptr;
  HTMLModi Modi = HTMLModi::Hauptprogramm;
  // Device links: "geraet=" on the page and mode 9 make the device's table (its left cells the
  // program's device titles). Without them the link stays text and mode 9 is any other mode.
  bool Geraete = true;
};

// The HTML function of a program of that kind. Any failure shows a box captioned
// "FunktionAllgemein: HTML_Funktionen()" and returns "".
String HTMLFunktion(const HTMLArt& Art, int Modus, int Anzahl, const String& Text, const String& Marke,
                    const String& Weiter);

// Velorin_6's HTML functions: HTMLFunktion of its kind, into Puffer (nullptr = the main window's
// buffer memo).
String HTML_Funktionen(int Modus, int Anzahl, const String& Text, const String& Prefix, const String& Weiter,
                       TStrings* Puffer = nullptr);

// The pieces, also used directly by the writers.
String HTMLForm(const String& Text);
void HTMLZellen(TStrings* Puffer, int Anzahl, const String& Datensatz);
// Anzahl (0 counts as 1) cells of the pipe record Datensatz, each value trimmed, an empty one as
// "&#160;", aligned by the codes of the pipe record Ausrichtung (0 or missing left, 1 right,
// 2 center).
void HTMLZellen(TStrings* Puffer, int Anzahl, const String& Datensatz, const String& Ausrichtung);
// Umlauts and "ß" written in two letters ("ae" ... "ss"), in the order ä ö ü Ä Ö Ü ß.
String Zweibuchstaben(const String& Text);
String XMLEntitaeten(const String& Wert);
String XMLEntitaetenZurueck(const String& Wert);
