#pragma once
// The search of every list, text pane and file list: finds the next occurrence of a term after
// the current position and offers to go on from the beginning at the end; and the look-up of the
// grid row whose record holds a value in a field.
#include "platform/vcl/core/types.h"

class TControl;

// iModus 1:  string grid of row records (column 0), from the marked row on; iNum 1 skips hidden
//            rows (height 0); zAusnahme is a pipe record of record fields that are not searched;
//        2:  memo, 3: rich edit, from the caret on; 4: file list, from the selected item on;
//        5:  tree view, from the node after the selected one on (by absolute index); a node found
//            is made visible and selected, and expanded with all its children when the program
//            window's oSuchEbene is on;
//        10: look-up: the first row (from 1) whose record field iNum equals zSuche, as decimal
//            text, or "-1";
//        11: as 1, but the first matching row's record is returned (nothing selected, no second
//            pass from the top; "" without a match).
// Button gets the caption "Weiter..." after a hit and "Suchen" once the wrap question was asked
// (may be nullptr). oCase: compare case-sensitively (else both sides are lowered).
// Failures show a box captioned "Funktion SuchenControl()" and return the empty text; the
// progress window and the cursor are restored on every exit.
String SuchenControl(int iModus, int iNum, const String& zSuche, const String& zAusnahme, TObject* Control,
                     TControl* Button, bool oCase);
