#pragma once
// Operations every list grid needs: sorting the rows by one field of their row records, and
// bringing the marked row or the last row into view.
#include "platform/vcl/core/types.h"

class TStringGrid;

// iModus 20: sort by field iNum of the row records in column 0 (dates dd.mm.yyyy [hh:mm:ss] and
//            percentages sort by their value unless the program window compares every key as
//            text, SortiertDatumUndProzent);
//        2:  sort by field iNum of the record built from every cell of a row (field k = column k-1);
//        30: bring the marked row into view; 31: bring the last row into view; 32: make the first
//            row a filter left visible (height above 0) the top row (iNum 1: say so when it is
//            visible already).
// zText is the direction of the sorting modes: a number other than 0 or "True" means descending.
// Returns the empty text; failures are shown in a box captioned
// "FunktionenAllgemein::GridFunktionen()", and the grid, the progress window and the cursor are
// restored on every exit.
String GridFunktionen(int iModus, int iNum, const String& zText, TStringGrid* Grid);

namespace foundation {
// The sort key of a row record field in mode 20 (already trimmed; empty becomes "ZZZZZZ"):
// dates become yyyymmdd[hhmmss], percentages 100 + the number.
String GridSortKey(const String& key, bool datesAndPercentages);
// A yes/no value written as text: a number other than 0 or "True" in any letter case is yes.
bool TextIsYes(const String& text);
}  // namespace foundation
