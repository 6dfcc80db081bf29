#pragma once
// Active components as texts: the component record, its element list (field 20), the element
// entry, the element types, the cell records of the editor's cell grid and the rules that build
// the grid from the element list. No window is involved; the editor (akeditor.h) and its tests
// work on these functions.
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

namespace akomp {

// ---- Element types ---------------------------------------------------------------------------

struct ElementTyp {
  int Nr = 0;   // palette row + 1, symbol picture Nr - 1
  String Name;  // shown in the palette
  String Kurz;  // component word (element field 4)
  int Art = 0;  // kind code (element field 2)
};
// The seventeen types in palette order.
const std::vector<ElementTyp>& ElementTypen();
// Layer of a kind: 1 for the blind plates (kinds 1 to 3), else 2.
int Ebene(int art);
// True for the kinds that spread to the right (1 and 4); all others spread downwards.
bool NachRechts(int art);
// Only kinds 11 and 12 are ports.
inline bool IstPort(int art) { return art == 11 || art == 12; }

// ---- Records and element lists -----------------------------------------------------------------

// The template of a new component record (fields 1 to 3 are filled by the caller).
extern const char* const kNeuerSatz;
// The editor reads at most this many element entries.
constexpr int kMaxElemente = 1999;
// The editor's cell table holds at most this many cells.
constexpr int kMaxZellen = 4999;

// The element entries of a field-20 text, each a pipe record ("|" restored), up to `max` entries,
// stopping at the first empty list field.
std::vector<String> ElementeLesen(const String& liste, int max = kMaxElemente);
// The field-20 text of entries: "~~~" + entry with "°" for "|" + "~~~" ...; no entry gives "~~~".
String ElementeSchreiben(const std::vector<String>& eintraege);

// A value may enter a record only when it holds neither "|" nor "°" nor "~~~".
bool WertErlaubt(const String& wert);
// The message shown when a value is refused.
String WertAbgelehnt(const String& wert);

// Height units of an HE text ("1.5" or "1,5"); throws EConvertError when it is no number.
double HEZahl(const String& he);
// Rows of the cell grid: trunc(HE × 2), at least 1.
int Reihen(const String& he);
// Columns: the integer of the slot field, 0 when it is below 1 or no number.
int Spalten(const String& slots);

// Position "Y-X" of an entry: row before the first "-", column from the up to three characters
// after it; 0 for what is no number.
void Position(const String& pos, int& y, int& x);

// The hand-back text to the rack editor: "Komp_" + whole HE + "HE_" + name (1.5 gives 1).
String Rueckgabe(const String& he, const String& name);

// ---- Cell records ------------------------------------------------------------------------------

struct Zelle {
  String Text1, Text2;  // layer-1 and layer-2 element, "|" written as "°"
  int Index1 = 0, Index2 = 0, Spanne1 = 0, Spanne2 = 0;
  int Klasse = 0;  // 2: last element written covers the whole HE, else 1; 0 none
  int Spalte = 0, Reihe = 0;
  const String& Text(int ebene) const { return ebene == 1 ? Text1 : Text2; }
};
// The cell record text "|l1|l2|i1|i2|s1|s2||class|column|row|" (the template is "|||||||||0|0|").
String ZellSatz(const Zelle& z);

// The grid of a component: rows × columns cells, numbered row by row. Refuses (false, with the
// message in `fehler`) a grid of more than kMaxZellen cells.
struct Gitter {
  int Reihen = 0, Spalten = 0;
  std::vector<Zelle> Zellen;  // index (row - 1) × columns + column - 1
  Zelle* At(int reihe, int spalte) {
    if (reihe < 1 || spalte < 1 || reihe > Reihen || spalte > Spalten) return nullptr;
    return &Zellen[static_cast<size_t>((reihe - 1) * Spalten + spalte - 1)];
  }
};
bool GitterAnlegen(int reihen, int spalten, Gitter& g, String& fehler);
// Writes the entries into the cells, in list order (later entries overwrite in their layer).
void ElementeEintragen(Gitter& g, const std::vector<String>& eintraege);

// ---- Editing rules ----------------------------------------------------------------------------

// A new element entry of the type at (y, x): panel assignment "0", span "1", port ID the position
// for ports, colour "clSilver", comment "<Ihr Text>" for kind 20.
String NeuesElement(const ElementTyp& typ, int y, int x);
// Panel assignment of a new element by its anchor row r of `reihen` rows.
String Zuordnung(const String& zuordnung, int r, int reihen);
// The next port ID after p in the scheme (0, 1, 2); false when scheme 0 cannot count p up.
bool PortIDWeiter(int schema, const String& p, String& weiter);
extern const char* const kSchemaText[3];
// The span choices of an element of kind `art` anchored at (y, x): cells free in its layer or
// covered by the element itself (its text starts with "°" + pos + "°").
std::vector<String> Spannen(Gitter& g, int art, int y, int x, const String& pos);
// The panel-assignment choices for anchor row r of `reihen` rows.
std::vector<String> ZuordnungsAuswahl(int r, int reihen);

// Element colours of the drawing: layer 1 (no number or white give 0xE0E0E0) and layer 2 (no
// number gives 0, empty or "0" white, or 0xE0E0E0 for kinds below 4 and kind 12).
TColor FarbeEbene1(const String& text);
TColor FarbeEbene2(const String& text, int art);

}  // namespace akomp
