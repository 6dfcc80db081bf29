#pragma once
// The lines of the options file "Optionen_kx6.dat" (one pipe record per line: number, group mark,
// kind, caption, default, from, to, info, value), read without the dialog, and the loader that
// every program's options page runs to show them in its option tree.
#include <functional>
#include <vector>

#include "platform/vcl/core/classes.h"

class TTreeView;

// Field 1 trimmed as an integer; 998 when it is no number.
int OptionNummer(const String& Zeile);
// Field 2 trimmed as an integer; 99 when it is missing or no number. Above 100 the line is a group.
int OptionGruppe(const String& Zeile);

// The value of an option line. It is the last field, and it may hold "|" itself (the editor's
// filter characters end in one), so it runs from behind the ninth "|" up to the line's last "|",
// as it stands (blanks and quotes kept). A value without "|" is field 9 of the pipe record, as
// every options file has always stored it.
String OptionWertLesen(const String& Zeile);
// The line with Wert as its value: fields 1 to 8 kept (missing ones added empty), then Wert and
// the closing "|".
String OptionWertSchreiben(const String& Zeile, const String& Wert);

// The first line whose field 1 is Nummer gets Wert as its value; false when there is none.
bool OptionInZeilen(TStrings& Zeilen, int Nummer, const String& Wert);

// Most entries a choice list (kind 6) offers: a range from a damaged line (0 to 2,000,000,000)
// would otherwise fill the combo box for minutes and take gigabytes.
constexpr int kOptionListeMax = 10000;
// The choice list of a kind 6 line: the whole numbers from field 6 up to field 7 minus 1 (a field
// that is no number counts as 0), at most kOptionListeMax of them.
std::vector<String> OptionListe(const String& Zeile);

// What the loader does with an option line that stands before the first group line, where the
// tree has no place for it (empty: the line is skipped silently).
using OptionOhneGruppe = std::function<void(const String& Zeile)>;

// Loads the options file Datei into the option tree and into Zeilen, the page's working copy of
// the file. The lines are taken in order: number 999 ends the list (the lines after it stay in the
// copy, unshown); a group line (group mark above 100) becomes a top-level node captioned with
// field 4; an option line (1 to 997) a node of the number in three digits, two blanks and field 4
// below the last group, and its value becomes Wert(number) in the copy; an option line before
// the first group goes to OhneGruppe; any other line is skipped. The file itself is not written.
// A missing file shows "Kann Optionsdatei nicht laden!?" with its name, leaves tree and copy as
// they were and gives false.
bool OptionenLaden(const String& Datei, TTreeView& Baum, TStrings& Zeilen,
                   const std::function<String(int Nummer)>& Wert, const OptionOhneGruppe& OhneGruppe);
