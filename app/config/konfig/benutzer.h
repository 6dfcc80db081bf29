#pragma once
// The users page's data work on user records (plain pipe records "|name|password hash|rights|time|
// login|"): entering, removing, one right for all, the administrator rule and the rights strings.
#include <vector>

#include "platform/vcl/core/classes.h"

// The rights string of check marks: 100 characters, character N "1" when mark N - 1 is set.
String RechteAusMarken(const std::vector<bool>& Marken);

// Marks from a source text: mark i is set when character i + 1 is a digit other than "0".
std::vector<bool> MarkenAusText(const String& Text, int Anzahl);

// Index of the first record whose field 1 (trimmed) is Name exactly; -1 when there is none.
int BenutzerIndex(const TStrings& Liste, const String& Name);

// The record holds right 1 (its rights string, field 3 trimmed, begins with "1").
bool IstAdministrator(const String& Datensatz);
bool HatAdministrator(const TStrings& Liste);

// The first record that begins with "|" + Name + "|" removed, Datensatz appended.
void BenutzerErsetzen(TStringList& Liste, const String& Name, const String& Datensatz);
// The first record that begins with "|" + Name + "|" removed; false when there is none.
bool BenutzerEntfernen(TStringList& Liste, const String& Name);
// Character Recht of every record's rights string becomes Zustand (a shorter string is filled up
// with "0" first) and field 4 becomes Zeit.
void RechtFuerAlle(TStringList& Liste, int Recht, char Zustand, const String& Zeit);

// The validation of "Benutzerdaten eintragen" in its order (name, passwords, rights): the message
// of the first check that fails, "" when all pass. Two empty passwords pass for an existing user
// (the stored password is kept).
String BenutzerEingabePruefen(const String& Name, const String& Pass1, const String& Pass2, const String& Rechte,
                              bool Vorhanden);

extern const char* const kLetzterAdministrator;
