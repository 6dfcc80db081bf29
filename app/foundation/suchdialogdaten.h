#pragma once
// The data rules of the search and list dialog (TForm6, app/search/suchdialog.h): the term syntax of the search
// (OR by default, "+" AND, "-" NOT, "'" literal, "%" a blank, "*NN=>" one field), the words "and",
// "or" and "not", the search history, the list modes with their titles, masks and source grids, the
// hand-over caption of each caller and the dialog's settings of [Suchen6].
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/types.h"

class TStrings;

namespace suche {

// ---- Term search ----------------------------------------------------------------------------------

// The terms of a search text in their groups, in the text's order (already in lower case unless
// the search respects case). `Feldbegriffe`: a term "*NN=>text" searches field NN only.
struct Begriffe {
  std::vector<String> Und, Nicht, Oder;
  bool Feldbegriffe = true;
};

// The two notations of a search text, both split at every blank ("+" AND, "-" NOT, no sign OR).
// `Filter` (the search and list dialogs of Velorin_6 and the scanner): the fields 1 to 10, an empty
// field gives no term, "'" takes a term as it is, "%" stands for a blank, "*NN=>text" is a field
// term. `Token` (the database editor's search): the fields 1 to 49 up to the first empty one (two
// blanks in a row end the terms), no other signs.
enum class Notation { Filter, Token };

// Splits a search text into its terms by the notation and sorts them into their groups.
Begriffe Zerlegen(const String& Text, bool GrossKlein, Notation N = Notation::Filter);

// The groups made ready for many rows. A term is found in a row record as a substring of the
// whole record, or, for a field term "*NN=>text", in field NN (trimmed) only. With `Klein` the
// record is compared in lower case (ANSI rules; the terms are lower case already). An empty term
// is never found.
// How often each byte occurs in a sample of the records to be searched (Stichprobe).
using Haeufigkeit = std::array<uint32_t, 256>;

// The byte counts of up to 512 of the `Anzahl` records, taken evenly over them; `Satz(i)` gives
// record i (0 .. Anzahl - 1).
Haeufigkeit Stichprobe(int Anzahl, const std::function<std::string_view(int)>& Satz);

class Filter {
 public:
  // With the byte counts of a sample of the records, a term ignoring case is looked for first by
  // its byte that is rarest there; without them, by the German letter order.
  Filter(const Begriffe& b, bool Klein, const Haeufigkeit* Zaehler = nullptr);
  // True when a row record passes: no NOT term, every AND term, and one OR term when there are
  // OR terms.
  bool Passt(std::string_view Satz) const;

 private:
  struct Term {
    String text;                      // the term as given
    int feld = -1;                    // the field of a field term, -1 for the whole record
    size_t von = 0;                   // where the text to find starts in `text`
    size_t anker = 0;                 // the byte of the text to find that is looked for first (the rarest)
    unsigned char varianten[4] = {};  // the bytes whose lower case is that byte
    int anzahl = 0;
  };
  static Term Vorbereiten(const String& t, bool Klein, bool Feldbegriffe, const Haeufigkeit* Zaehler);
  bool Gefunden(std::string_view Satz, const Term& t) const;
  bool KleinSuchen(std::string_view Text, const Term& t) const;

  std::vector<Term> und_, nicht_, oder_;
  bool klein_;
};

// The highlight list of the result grid: "0|" (case ignored) or "1|", then every AND and OR term
// with "|" behind it (a field term with its text from character 6).
String Hervorhebung(const Begriffe& b, bool GrossKlein);

// Whether a cell text holds one of the terms of a highlight list (its fields 1 to 49 up to the
// first empty one), in lower case when the list starts with "0".
bool Hervorgehoben(const String& Hervorhebung, const String& Text);

// The groups as the debug mode shows them before searching.
String Uebersicht(const Begriffe& b, const String& Text);

// The words " and ", " not " and " or " between two terms, written in lower case, replaced by the
// search's notation ("A and B" -> "A +B", "A not B" -> "A -B", "A or B" -> "A B"); the text
// trimmed. `Ersetzt` tells whether a word was replaced.
String Wortoperatoren(const String& Text, bool& Ersetzt);

// A history list, newest first: a non-empty text that is not yet in it (compared without regard to
// case) goes to the top; a list that then holds more than `Max` entries loses its last one. Returns
// true when the text was added. The search histories keep 25 texts, the scanner's host box 51.
constexpr int kVerlaufMax = 25;
bool InVerlauf(std::vector<String>& Verlauf, const String& Text, int Max = kVerlaufMax);
bool InVerlauf(TStrings& Verlauf, const String& Text, int Max = kVerlaufMax);

// The search text with a field number inserted for the field menu: the number as two digits and
// "=>" after the first `Pos` characters (0 counts as 1) of the trimmed text.
String FeldEinfuegen(const String& Text, int Pos, int Feld);

// The information box on the search terms; Bereich adds the rule of the field term ("*3=..."),
// which the scanner's dialog explains.
String Information(bool Bereich = false);

// ---- List modes -----------------------------------------------------------------------------------

// The grid a list mode reads.
enum class Quelle { Geraeteliste, Schrankliste, SchrankGeraete, Zubehoerlinks, PanelzoomGeraete };

struct Listenmodus {
  String Titel;
  Quelle Gitter = Quelle::Geraeteliste;
  String Maske;              // "1" shows field k (column k - 1)
  TColor Farbe;              // the result grid's fixed colour
  bool Persoenlich = false;  // shows the personal-list panel
};

// The title, source, mask and colour of list mode `Modus` (0 and unknown values: the search face).
Listenmodus Modus(int Modus, const String& PersoTitel, const String& PersoMaske);

// A mask of `Laenge` characters with "1" at the given positions (counted from 1) and in the given
// ranges.
String Maske(int Laenge, std::initializer_list<std::pair<int, int>> Bereiche);

// ---- Caller --------------------------------------------------------------------------------------

// The hand-over button of a caller: its caption and font, and whether it is shown at all (never
// while the caption holds "<").
struct Uebergabe {
  String Caption;
  bool Fett = false;
  bool Sichtbar() const { return Caption.find('<') == String::npos; }
};
Uebergabe Knopf(int Aufrufer, int Listenmodus, const String& Einzahl);

// What the hand-over of a caller does: the record goes into a receiving control (whole or only its
// trimmed name), or the row is selected in a grid of the main window.
enum class Ziel { Datensatzdialog, Patchdialog, Paneldaten, Zubehoer, Bemerkung, Hauptfenster };
Ziel Uebergabeziel(int Aufrufer);
// The text a receiving control takes from row record R.
String Uebergabetext(int Aufrufer, const String& R);

// ---- Settings [Suchen6] -------------------------------------------------------------------------

struct Einstellungen {
  int StartX = 5, StartY = 5, StartB = 900, StartH = 600;
  kit::Gitterstil Stil;  // the result list's look
  bool GrossKlein = false, ListAusgeb = false, SuchAusgeb = true;
  std::vector<String> Verlauf;  // Filter_1 ... Filter_25, the empty ones left out
  String Aktuell, PersoTitel, PersoMaske;
  int PersoIndex = 0;
};

// Reads [Suchen6] of the settings file; missing keys (or a missing file) give the defaults.
Einstellungen Lesen(const String& Ini);
// Writes [Suchen6]; the bounds only when `Koordinaten` is on. Filter_1 to Filter_25 are always all
// written.
void Schreiben(const String& Ini, const Einstellungen& e, bool Koordinaten);

// The stored bounds corrected for the screen: X or Y below 1, or beyond the desktop, becomes 1;
// the size is at least 640 x 480.
TRect Fenster(const Einstellungen& e, int DesktopB, int DesktopH);

}  // namespace suche
