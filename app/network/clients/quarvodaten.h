#pragma once
// The data side of the help-desk order list: status words, symbols and options, the orders listed
// from the order file, the search range and the order information text.
#include <vector>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"

namespace quarvo {

// The order list's settings, kunde.ini [Quarvo_HD].
struct Optionen {
  bool Status[8] = {false, true, true, false, true, true, true, true};
  kit::Gitterstil Stil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = true};  // the list's look
  bool AutoLoad = true, GrossKlein = false, SucheGelb = true;
  int KoordX = 10, KoordY = 10, KoordB = 800, KoordH = 600;
};
void OptionenLesen(const String& KundeIni, Optionen& O);
// The options, and the window's place only with `MitLage`.
void OptionenSchreiben(const String& KundeIni, const Optionen& O, bool MitLage);

// The words searched in field 4, the option texts of the check list (items 1 to 14, item 0 the
// header), the legend captions and the symbol numbers.
extern const char* const kWoerter[8];
extern const char* const kOptionstexte[15];
extern const char* const kLegende[8];
extern const int kSymbole[8];

// The title record and widths the main window gives the grid at the start.
extern const char* const kTitel;
extern const char* const kBreiten;

// Whether an order with status text `Status` is listed, and its symbol number (the last word that
// matches decides; none matching: listed with -1).
bool Gelistet(const String& Status, const Optionen& O, int& Symbol);
// The listed orders of the order file's lines, each record with field 20 set to its symbol number.
std::vector<String> Auftraege(const std::vector<String>& Zeilen, const Optionen& O);

// The range box's entries for a title record: "00  [alle Bereiche]", then "%2.2d  title" up to the
// first empty title (at most 24).
std::vector<String> Bereiche(const String& Titel);
// The range number at the start of an entry (0 when there is none).
int Bereichsnummer(const String& Eintrag);
// Fields left out of a search restricted to `Bereich`: "|1|...|19|" without it; "" for 0.
String Ausnahmen(int Bereich);
// The information box text of an order: per column its title padded to 30, "\t: ", field, "\r".
String Auftragsinfo(const String& Titel, const String& Auftrag, int Spalten);
// Whether a cell text counts as a search hit for the yellow colouring.
bool Treffer(const String& Zelle, const String& Suche, bool GrossKlein);

}  // namespace quarvo
