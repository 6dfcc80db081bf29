#pragma once
// The column analysis: how often each value occurs in chosen fields of the visible rows of the
// device list.
#include "platform/vcl/core/types.h"

class TRichEdit;

// Modus selects the built-in column mask when Maske is empty (1 type, 2 location, 3 area,
// 4 connection type, 5 port status, any other all five); only the first 20 positions of a mask
// count. Ausgabe 1 writes "Analyse.txt" (tab form) and opens it, 2 writes it in pipe form only,
// any other value builds the report in Ziel ("" = the main window's working rich edit), saves it as
// "Analyse.rtf" and shows it. Returns "" (nothing without right 12; a failure box captioned
// "Funktion::Analyse()").
String Analyse(int Modus, int Ausgabe, const String& Maske, const String& Titel, TRichEdit* Ziel);
