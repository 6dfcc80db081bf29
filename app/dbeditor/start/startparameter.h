#pragma once
// The database editor's command line: the options are found as plain texts anywhere in the whole
// command line in lower case (program path included), their values run from after the "=" to the
// first blank.
#include "platform/vcl/core/types.h"

namespace dbeditor {

// The whole command line in lower case (umlauts included), as the options are searched in it.
String KommandozeileKlein(const String& Kommandozeile);

// The program's arguments (not its path, whose folder names might hold an option's text), each
// after a blank, in lower case.
String StartArgumente();

// True when the command line holds the option text (" -debug", "-showtab=", ...).
bool StartOption(const String& Kommandozeile, const String& Option);

// The value of an option that is followed by one character (the "="): from after that character to
// the first blank, double quotes removed, trimmed; "" when the option is missing.
String StartWert(const String& Kommandozeile, const String& Option);

// The page index (0 … 7) of "-showtab=": the two characters after the "=", trimmed; not a number
// counts as 1, a page outside 1 … Seiten is the first page. -1 without the option.
int StartSeite(const String& Kommandozeile, int Seiten = 8);

// The profile file of "-profile=" below the profile folder: the rest of the command line cut after
// its first ".txt", quotes removed, trimmed; "" when that names no plain file name of the folder (an
// empty name, a folder part or ".." are refused).
String StartProfil(const String& Kommandozeile, const String& ProfilPfad);

}  // namespace dbeditor
