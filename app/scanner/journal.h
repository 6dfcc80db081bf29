#pragma once
// The scanner's journal: one line per event appended to a monthly file of its kind in the journal
// folder (zBerichtePfad of the program window, "yyyy-mm" and two blanks before the kind's file
// name), and the same line in the main window's journal pane "frm1_rtf5_Logbuch" in the kind's
// colour. The line and the append are the shared journal's (app/reports/journal.h).
#include "platform/vcl/core/types.h"

namespace scanner {

// The file name of a kind (1 "Bericht_1_Allgemein.txt", 2 "Bericht_2_Eintragsdaten.txt",
// 3 "Bericht_3_Konfiguration.txt"); "" for any other kind.
String BerichtDatei(int Art);
// The current month's file of a kind: zBerichtePfad + ZeitStempel mode 8 + BerichtDatei(Art); ""
// for a kind without a file.
String BerichtMonatsdatei(int Art);

// Typ 1 opens the journal folder, Typ 2 the current month's file of Art; Typ 3 appends the entry
// Text to that file and to the journal pane. Any other type does nothing. Returns 1, or 0 after a
// message box captioned "FunktionenAllgemein::BerichtFunktion()" (a kind without a file for types
// 2 and 3, a folder that cannot be written, no program window).
int BerichtFunktion(int Typ, int Art, const String& Text);

}  // namespace scanner
