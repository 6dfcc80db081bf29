#pragma once
// The address page's data work: address records ("|" + 20 fields + "|", the row of the table
// adressen without FELD_ID) and how the list shows them.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

// The last row of the list, for a new address.
extern const char* const kNeueAdresse;

// The built-in sample address the list shows when the table yields none.
String BeispielAdresse();

// The text colour of row-text field f (the address field f - 1; 1 is the row number).
TColor AdressFarbe(int Feldnummer);

// The row-text field that list column Spalte shows: entry Spalte + 1 of the column order, or
// Spalte + 1 when that entry is missing or no number.
int SpalteFeld(const String& Folge, int Spalte);

// A name an address can be stored under: not empty and not the new-address row's "<neu...".
bool AdressNameGueltig(const String& Name);
