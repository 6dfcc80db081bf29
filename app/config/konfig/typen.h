#pragma once
// The types and status pages' data work on type colour entries ("|Router (RT)|160|2||": name with
// its bracketed code, background colour, text colour mode 0 automatic, 1 black, 2 white).
#include "platform/vcl/core/classes.h"
#include "platform/vcl/graphics/colors.h"

// The order column of a types or status table: field 1 of the setting ([Datenbank] FeldGerTyp /
// FeldGerStat) when it names one of the table's columns ("|a|b|c", as the column read gives them),
// else "01_Bezeichnung".
String TypenSpalte(const String& FeldEinstellung, const String& Spalten);

// The text colour of a mode on a background, in decimal: 1 black, 2 white, else a shade 127 steps
// away from the background.
String TextFarbe(int Modus, TColor Hintergrund);

// "|<background>|<text colour>|" of the entry named Name in a colour list (Status: the status list),
// with the lists' fallback for a name that is not in it.
String FarbenVon(const String& Liste, bool Status, const String& Name);

// Name and code (without brackets) of an entry as its edit controls show them.
void EintragZerlegen(const String& Eintrag, String& Name, String& Kuerzel);

// The first entry that holds " " + Kuerzel + "|" but not Schluessel ("|Name (CO)|"); "" when the
// code is free.
String KuerzelVergeben(const TStrings& Liste, const String& Schluessel, const String& Kuerzel);
