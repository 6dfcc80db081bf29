#pragma once
// The format writer: turns the export text file into the output the user asked for (export
// program, text editor, CSV, HTML page, RTF viewer, XML file) and opens it.
#include <functional>
#include <iosfwd>

#include "platform/vcl/core/types.h"

class TStrings;
class TStringList;

// What sets one program's exports apart from Velorin_6's (the defaults): the right every export
// needs, the first field of a column list that holds a field number (the fields before it are the
// caller's own), whether a named ".rtf" file must exist as well, and whether the HTML page names
// the maker (its author line and the contact lines under the table).
struct ExportRegeln {
  int Recht = 56;
  int ListeAb = 1;
  bool RtfPruefen = false;
  bool Hersteller = true;
};

// p1: 1 export program, 2 and 20 text editor, 11 ";"-separated text in the editor, 30 HTML page,
// 40 RTF viewer, 50 XML file opened, 51 XML file not opened; other values write nothing.
// p2: what zDatei names (1 text file, 2 RTF, 3 HTML, 4 XML file); a name holding ".txt" is always the
// text file. Above 8 it is the separator's character code of modes 1 and 11 (9: tabs). For mode
// 40 any non-empty zDatei is the RTF file.
// Returns the text file's path, "ERROR EXPORTPROGRAMM" when mode 1 finds no export program,
// "ERROR" after a failure box captioned "FunktionAllgemein.h: Exportieren".
String Exportieren(int p1, int p2, const String& zThema, const String& zDatei);
// The same on the lines the front end has just written to the text file Geschrieben: when that is
// the text file these arguments name, the lines are taken as they are (and may be changed) instead
// of reading the file back.
String Exportieren(int p1, int p2, const String& zThema, const String& zDatei, const String& Geschrieben,
                   TStringList& Zeilen);
// Both under another program's rules.
String Exportieren(const ExportRegeln& Regeln, int p1, int p2, const String& zThema, const String& zDatei);
String Exportieren(const ExportRegeln& Regeln, int p1, int p2, const String& zThema, const String& zDatei,
                   const String& Geschrieben, TStringList& Zeilen);

// Whether the writer, called with these arguments on the lines the front end made for the text
// file Geschrieben, writes that file itself from them (modes 1 and 11): the front end then need
// not write it first.
bool TextAusZeilen(int p1, int p2, const String& zDatei, const String& Geschrieben, const TStringList& Zeilen);

// The separator conversion of modes 1 and 11 for one line: the outer "|" go, the fields are joined
// by Trenner, and a field holding the separator, a quote or a line break is quoted (RFC 4180).
String TrennerZeile(const String& Zeile, char Trenner);

// Writes the lines to a file (CR LF) under a temporary name beside it and renames it into place,
// so a failed write never leaves half a file under the name.
void ZeilenErsetzen(const TStrings& Zeilen, const String& Datei);
// The same for a file written through `schreiben`.
void StromErsetzen(const String& Datei, const std::function<void(std::ostream&)>& schreiben);
void DatenErsetzen(const String& Daten, const String& Datei);
// Opens an export's file with the desktop's program. When no program shows it (learned once
// xdg-open has ended, without waiting for it), a box and the status log name where the export was
// written: Geschrieben, or Datei itself when empty. The box tells "no program for the file" (exit
// code 3) from "the program found could not be started" (any other failure).
void ExportZeigen(const String& Datei, const String& Geschrieben = String());
// The box of a text export whose export program (`Programm`, the option "ExportPrg") is not set or
// not found; it also names where the export was written (Datei).
void ExportprogrammFehlt(const String& Programm, const String& Datei);
// Opens a document or folder with the desktop's program; a failure is written to the status log.
bool DokumentOeffnen(const String& Pfad);
