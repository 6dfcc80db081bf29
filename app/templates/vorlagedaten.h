#pragma once
// The template window's data work without controls: its settings, the template sets file, the
// template file, the three readers that turn files into devices (template file, the scanner's
// hand-over file, Advanced IP Scanner exports), the foreign data file with its separator and column
// order, and the check of a whole file before anything is written.
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "platform/vcl/core/types.h"

namespace vorlage {

// The window's settings, kunde.ini [Template], and what it keeps while it is open.
struct Zustand {
  int KoordX = 10, KoordY = 10, KoordB = 400, KoordH = 400;
  // Kept only: read and written back. The window's lists draw fixed lines, whatever these say.
  bool RahmenZ = false, RahmenS = false, ZeileGrau = true;
  bool Feldnamen = false, Tabulator = true, DateiZeit = true, DateiOpen = false, DateiExport = false;
  String TempPfad;  // template folder, ending with its separator
  String TemplTitel, TemplMaske;
  int TemplIndex = -1;
  String OptScanner, OptAdvanIP;
  bool Kopfzeile = true, Vorhanden = true, Abfrage = true;
  String SortIDs, ExportFile;

  // Not stored: the current field mask, the foreign file's separator, the last drag's positions.
  String Maske;
  char Trenner = '\t';
  int iLast1 = -1, iLast2 = -1;
};

// The rows of [Template] but the four window keys and TempPfad (rules of their own).
const std::vector<einstellung::Zeile<Zustand>>& Einstellungen();
// The default marks of both outside formats: 20 characters, "1" at 1, 10, 12 and 20.
String StandardMarken();

// The system entry, which no import may create or change.
inline constexpr const char* kSystemeintrag = "__Systemeintrag__";

// ---- Text files -----------------------------------------------------------------------------

// A file read as lines of the system code page. A file in UTF-8 (it decodes as such and holds a
// character beyond ASCII) is turned into CP1252. Lines holding a NUL byte or a character CP1252
// cannot carry are listed in Fremdzeilen (1-based); such a file is not text.
struct Textdatei {
  bool Da = false;
  std::vector<String> Zeilen;
  std::vector<int> Fremdzeilen;
};
Textdatei TextLesen(const String& Pfad);

// ---- Template sets ----------------------------------------------------------------------------

// The set lines of the file (lines starting with "|"); none when it does not exist.
std::vector<String> SaetzeLesen(const String& Datei);
// Writes the non-empty lines, sorted and each once, CP1252 with CR LF.
void SaetzeSchreiben(const String& Datei, const std::vector<String>& Zeilen);
// A set or list name must not hold the characters that separate the stored records.
bool NameErlaubt(const String& Name);
// The mask of a set line; empty when the line has none.
String SatzMaske(const String& Zeile);
String SatzName(const String& Zeile);

// ---- Template file ----------------------------------------------------------------------------

// The lines of a template file for the marked fields (1-based numbers): title form "NN  title"
// ("(keine Angabe)" for an empty title) or, with Spaltennamen given, the column name of the
// field; then a TAB when wanted and " =".
std::vector<String> VorlageZeilen(const std::vector<int>& Felder, const String& Titel, const String& Spaltennamen,
                                  bool Tabulator);
// The file name in the template folder, with the time stamp in front when wanted.
String VorlageDatei(const String& Ordner, const String& Stempel);

// ---- Readers ----------------------------------------------------------------------------------

// One device as a reader found it: its name, its template lines (the name line first) with their
// marks, and the line of the file it came from. Fehler says why it cannot be imported.
struct Geraet {
  String Name;
  std::vector<String> Zeilen;
  std::vector<bool> Marken;
  int Zeile = 1;
  String Fehler;
};

// The value behind the first " =" of a template line, trimmed; the field number of its first two
// characters (0 when they are no number).
String Wert(const String& Zeile);
int FeldNummer(const String& Zeile);
// Character n of a mark mask keeps the item checked unless it is "0".
bool Markiert(const String& Maske, int n);

// The kind of a file: the scanner's hand-over file (by "tw-zarazuderud" in its path), an Advanced
// IP Scanner export (first line with a TAB but no " ="), or a template file.
enum class Art { Vorlage, Scanner, AdvancedIP };
Art ArtErkennen(const String& Pfad, const std::vector<String>& Zeilen);

// Template file: one device from every line holding " =" (all checked).
Geraet VorlageLesen(const std::vector<String>& Zeilen);
// Scanner hand-over file: one device per line beginning with "|" (fields 4 name, 5 address,
// 6 adapter, 9 comment); Advanced IP Scanner: one per TAB line after the title line (columns 8, 1,
// 11, 12). The marks come from the mask of the format.
std::vector<Geraet> ScannerLesen(const std::vector<String>& Zeilen, const String& Maske);
std::vector<Geraet> AdvancedIPLesen(const std::vector<String>& Zeilen, const String& Maske);

// The reasons a device cannot be imported: an empty or system name, and, with the column count
// known (> 0), a checked line whose field number names no column.
String Pruefen(const Geraet& g, int Spalten);

// ---- Foreign data -----------------------------------------------------------------------------

// The separator by the path (TAB; ";" for ".csv", then "|" for ".dat") and then by the first data
// line ("|", TAB, ";", "," in this order; none keeps the one given).
char TrennerAusPfad(const String& Pfad);
char TrennerAusZeile(const String& Zeile, char Vorgabe);
// The row records of the data lines: empty lines give none, short lines and lines without the
// separator become "<ERROR: line>"; Nummern gets each row's line number (1-based).
std::vector<String> Fremdsaetze(const std::vector<String>& Zeilen, bool Kopfzeile, char Trenner,
                                std::vector<int>* Nummern = nullptr);
// The standard column order for n device fields, and the file column of device field E.
String Standardordnung(int n);
int Spalte(const String& Ordnung, int E);
// The device record of n fields of a row record by the column order (each value trimmed).
String NeuerSatz(const String& Satz, const String& Ordnung, int n);
// The reasons a row cannot be imported (error row, empty or system name).
String ZeilePruefen(const String& Satz, const String& NeuerSatz);

// The sort list's entries: "NN  value of file column NN in the first row" or the "(Feld ohne
// Inhalt: title)" text; and the order read back from entries in list order.
std::vector<String> Sortiereintraege(const String& Ordnung, const String& ErsterSatz, const String& Titel, int n);
String OrdnungAus(const std::vector<String>& Eintraege);

// The default record of a device that a template creates (n fields).
String Standardsatz(const String& Name, const String& Stempel, int n);

}  // namespace vorlage
