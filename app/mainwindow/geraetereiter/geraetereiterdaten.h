#pragma once
// Data rules of the device tab, free of controls: the list's column order, the input masks and
// adapter address layouts, lock, protection and change stamps, history lines, sub-record lists
// and the split of a type or status text into name and code.
#include <vector>

#include "platform/vcl/core/types.h"

class TStringGrid;

namespace geraete {

constexpr const char* kSystemeintrag = "__Systemeintrag__";
constexpr const char* kBearbeitet = " - wird zur Zeit bearbeitet";
constexpr int kFelder = 61;  // fields of a device record: 60 data fields and SCHUTZ

// The record field that display column `spalte` shows: field spalte+1 of the column order
// (trimmed) when it is a number, else spalte+1.
int SpaltenFeld(const String& spaltenfolge, int spalte);
// Splits the field numbers of a column order once, for drawing many cells.
std::vector<int> SpaltenFelder(const String& spaltenfolge, int spalten);

// A type or status text "Name (CODE)": the part before the first " (" trimmed, and the code from
// there on trimmed ("" without " (").
void NameUndCode(const String& text, String& name, String& code);

// The input mask number: the whole number at the start of the mask name ("10 Nur Auswahl ..." 10).
int MaskenNummer(const String& maskenName);
// The name of mask `maske` ("0 Keine Einschränkung" for an unknown number).
String MaskenName(int maske);
// The typed key after mask `maske`: the key, a replaced key, or 0 when it is dropped.
char MaskeTaste(int maske, char taste);
// A 12-character adapter address in layout 1 to 4; any other text or layout stays as it is.
String MACFormat(const String& wert, int aufbau);

// Stamps: the change stamp "<time> > <user>", the protection text "... (PC: <computer>)" and the
// lock text, which adds " - wird zur Zeit bearbeitet  ". `zeit` is the ZeitStempel format 12 text.
String Aenderungsstempel(const String& zeit, const String& benutzer);
String Schutztext(const String& zeit, const String& benutzer, const String& computer);
String Sperrtext(const String& zeit, const String& benutzer, const String& computer);

// The history line of a save: the stamp, " => " and the record as it was, cut after the first "|"
// that a sub-record list follows, "|" as "°", CR and LF as 143 and 144, trimmed.
String Historienzeile(const String& stempel, const String& vorher);
// The record of a history line (from " => " on, "°" as "|"), "" when the line holds no " => ".
String HistorienDatensatz(const String& zeile, String& stempel);

// "~~~" then each non-empty entry of column 0 (rows 1 on) sorted case-insensitively with "|" as
// "°", each followed by "~~~".
String Unterliste(TStringGrid* grid);

// The number of fields of a pipe record (the "|" after field 0 not counted).
int Feldanzahl(const String& satz);

// The device record of the system entry built with the time stamp of format 1.
String Systemeintrag(const String& zeit1);

}  // namespace geraete
