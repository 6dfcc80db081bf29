#pragma once
// The system check's data work without controls: its settings in [System] of kunde.ini, the result
// tree as a flat list of nodes, the four check runs (devices, racks, active components, lines), the
// look-up key of a result entry and the report file.
//
// The runs read each compared column once per run instead of one statement per row, each value with
// the server's weight string in the column's collation (the key "=" compares by), so two values
// are equal exactly when the server finds them equal. The tree is the one the per-row statements
// give.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TRichEdit;

namespace pruefung {

// ---- Settings ---------------------------------------------------------------------------------

struct Zustand {
  int StartX = 5, StartY = 5, StartB = 900, StartH = 600;
  bool oTabStatus = false, oAusgeblGera = true, oEbeneAufkl = true, oStatusAkt = true;
  bool oGeraet1 = true, oGeraet2 = true, oGeraet3 = true, oGeraet4 = true, oGeraet5 = true, oGeraet6 = true,
       oGeraet7 = true;
  bool oSchrank1 = true, oSchrank2 = true, oSchrank3 = true, oSchrank4 = true, oSchrank5 = true, oSchrank6 = true;
  bool oNetz1 = true, oNetz2 = true, oNetz3 = true, oNetz4 = true, oNetz5 = true, oNetz6 = true;
  bool oKomponenten1 = true, oKomponenten2 = true, oKomponenten3 = true;
};

// The flags of one check list in list order (item 1 first): group 1 devices, 2 racks,
// 3 components, 4 lines, 0 the run options.
std::vector<bool Zustand::*> Flaggen(int Liste);

// The window's place (StartX, StartY, StartB, StartH) and the 23 flags but the component options.
const std::vector<einstellung::Zeile<Zustand>>& Einstellungen();
const std::vector<einstellung::Zeile<Zustand>>& Platz();
// Reads every flag; each component option falls back on the older common key "Komponenten".
void Lesen(const TIniFile& ini, Zustand& z);
void FlaggenSchreiben(TIniFile& ini, const Zustand& z);

// ---- Result tree ------------------------------------------------------------------------------

struct Knoten {
  int Ebene = 0;
  String Text;
  int Bild = 0;
  bool operator==(const Knoten&) const = default;
};

// The nodes of a run in tree order, and the run's count for the title.
struct Baum {
  std::vector<Knoten> Liste;
  int Anzahl = 0;
};

// ---- Runs -------------------------------------------------------------------------------------

// One examined row of a source list: its record (column 0) and whether the list hides it.
struct Quelle {
  String Satz;
  bool Versteckt = false;
};
// The rows a run examines of the rows 1 to the last of its source list, which the window reads
// (pruefung::Listenzeilen, pruefung.h): all of them, the first four in debug mode.
std::vector<Quelle> Quellzeilen(std::vector<Quelle> Zeilen, bool Debug);

// What a run needs beside its rows and flags.
struct Lauf {
  std::vector<Quelle> Zeilen;
  String Objekttabelle = "geraete", Objekteinzahl = "Gerät";
  bool Debug = false;
  // The status rich edit the database layer writes its statements into (may be nullptr).
  TRichEdit* Log = nullptr;
  // Called before row i (1-based) with the row count; lets the window move its bar and messages.
  std::function<void(int i)> Fortschritt;
  // A status line (empty function: none).
  std::function<void(const String&)> Status;
};

// The runs add to `b` (entries added before an exception stay in it) and set its count at the end.
void Geraete(const Lauf& l, const Zustand& z, Baum& b);
void Schraenke(const Lauf& l, const Zustand& z, Baum& b);
void Komponenten(const Lauf& l, const Zustand& z, Baum& b);
void Netze(const Lauf& l, const Zustand& z, Baum& b);

// The entries of the socket and patch check: the socket, then the patches (at most 25 fields in
// all), empty ones left out.
std::vector<String> DosePatchEintraege(const String& Dose, const String& Patches);

// ---- Result look-up and report ----------------------------------------------------------------

// The record key in an entry's text: the ten characters after the first "  [" (without one, the
// characters 3 to 12), trimmed and cut before "]"; -1 when that is no whole number.
int Schluessel(const String& Text);

// The report file's bytes: each node's text after one tab per level, CR LF after each line.
String BerichtText(const std::vector<Knoten>& k);
// The nodes of a report: the level is the number of leading tabs or blanks. Reading stops at a
// line more than one level deeper than the line before it (the first line must be of level 0):
// `Fehlerzeile` then holds its 1-based number (0 when every line was read).
std::vector<Knoten> BerichtLesen(const String& Text, int& Fehlerzeile);

// The tree colour and the overview document's line colour of a picture.
TColor Baumfarbe(int Bild);
TColor Dokumentfarbe(int Bild);

}  // namespace pruefung
