#pragma once
// The rack and panel choice of the line editor's top bar (display mode): the items of the two
// combos, built from the rack records and from the rows of the window's rack view. The handlers
// that fill and choose are TForm23's (kopfauswahl.cpp).
#include <vector>

#include "platform/vcl/core/types.h"

class TStringGrid;

namespace kopfauswahl {

// The rack combo's item of a rack record: the name (field 1), followed by "  (" + location
// (field 3) + ")" when the record has a location; "" for a record without a name.
String SchrankEintrag(const String& satz);

// The panel combo's items, one per panel row of a rack grid (row 4 on) that has a number and height
// units above 0, a type with "_" that is neither "[leer]" nor "USV_Notstrom", and a name:
// name + " - " + type + " (HE: " + height units + "  -  Nr: " + number + ")". `gewaehlt` is the
// position of the item whose name is `aktuell` (-1 when none is).
struct PanelAuswahl {
  std::vector<String> eintraege;
  int gewaehlt = -1;
};
PanelAuswahl PanelEintraege(const TStringGrid* g, const String& aktuell);

// The first row from 4 on whose name (column 5, trimmed) is `panel`; 4 when none is.
int PanelZeile(const TStringGrid* g, const String& panel);

// The column the rack combo is sorted by: field t of the column list `felder` (field 1 when t is
// not above 0), "01_Schrankname" when that field is empty.
String SortSpalte(const String& felder, int t);

}  // namespace kopfauswahl
