#pragma once
// The personal lists of the search and list dialog: named column masks kept one per line as
// "|name|mask|" in "Persönliche_Listen.txt" of the customer folder's Konfiguration folder (CP1252,
// CR LF), always written whole, sorted, each line once and without empty lines.
#include <vector>

#include "platform/vcl/core/types.h"

namespace listen {

// The file of the personal lists in the customer folder `KundePfad` (ending with a separator).
String Datei(const String& KundePfad);

// The lines of the file that start with "|", in file order; a missing file gives none.
std::vector<String> Laden(const String& Datei);

// The lines as the file keeps them: without empty lines, sorted, each only once.
std::vector<String> Ordnen(const std::vector<String>& Zeilen);
// Writes the ordered lines as the whole file (the folder is created when missing).
void Schreiben(const String& Datei, const std::vector<String>& Zeilen);

// The line of a personal list.
inline String Zeile(const String& Name, const String& Maske) { return "|" + Name + "|" + Maske + "|"; }

// True when a name can be kept as one field of a line: no "|", "°" or "~".
bool NameErlaubt(const String& Name);
// The answer to a name that cannot be kept.
extern const char* const kNameUngueltig;

// The mask of `Felder` fields from another mask: "1" where that mask holds a number above 0.
// Field 1 is always shown.
String Angleichen(const String& Maske, int Felder);

}  // namespace listen
